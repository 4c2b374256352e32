// The contract and draft kinds of the player table: 18 "Contract", 20 the draftees' "Draft
// Info" and 26 the draft board's "Draft Info".
#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playerkinds.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertablevalues.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// A contract column: "-" without a current contract.
template <class Writer>
void WithContract(PlayerCell& cell, Writer write) {
  // The writer runs inside this call, so the lambdas handed in may capture the cell by reference.
  // It gets the contract as a reference and needs no null test of its own.
  if (const CContract* contract = cell.record.GetContract(false, false))
    write(*contract);
  else
    cell.Text(QStringLiteral("-"));
}

// A dash has two meanings here: the player has no current contract, or the rules found for the
// contract's team are missing or know no minor option. Yes or No appears when those rules do have
// the option, so a No is a real answer and not a missing one.
void WriteMinorOption(PlayerCell& cell) {
  WithContract(cell, [&cell](const CContract& c) {
    const CLeagueRules* rules = GetContractTeamRules(c);
    cell.Text(rules && rules->minorOption ? YesNo(c.minorOption) : TableText("-"));
  });
}

void WriteNationIcon(PlayerCell& cell) {
  // The index is compared with kNoNation before the lookup, and the lookup's result is tested as
  // well. In both cases without a nation the cell is left unwritten, with neither a flag nor a
  // dash.
  const quint16 nation = cell.record.GetNationIndex();
  if (nation == kNoNation) return;
  if (const CNation* n = GetNationByIndex(nation)) cell.Icon(QPixmap::fromImage(n->GetFlag()));
}

void WriteTeamWithLeague(PlayerCell& cell) {
  // A negative team index means no team and skips the lookup. A null team, from either branch,
  // reads as the translated "Free Agent".
  const CTeam* team = cell.record.GetTeamIndex() >= 0 ? GetTeamByIndex(cell.record.GetTeamIndex()) : nullptr;
  cell.Text(team ? team->GetNameWithLeague() : TableText("Free Agent"));
}

void WriteDraftListPosition(PlayerCell& cell) {
  // Zero stands for both "not on the list" and "no viewer team", so listed positions count from 1.
  // The list is that of the active manager's team, not of the team the table is seen from.
  const quint16 position = cell.fill.viewerTeam ? cell.fill.viewerTeam->GetDraftListPosition(&cell.record) : 0;
  // A position of 3 is written as the number 3; 0 becomes a dash, so an unlisted player does not
  // look as if he stood ahead of the first.
  if (position > 0)
    cell.Number(position);
  else
    cell.Text(QStringLiteral("-"));
}

void WriteShortList(PlayerCell& cell) {
  // Without an active manager nobody counts as listed, and the cell gets a single blank. The short
  // list belongs to the manager himself and is searched by person id, while the draft list above
  // belongs to his team and is asked with the player record.
  const bool listed = cell.fill.viewer && cell.fill.viewer->IsOnShortList(cell.record.GetId());
  cell.Text(listed ? QStringLiteral("X") : QStringLiteral(" "));
}

// The result can be null, and both writers that use it test for that before they read the team.
const CTeam* TeamOf(const CPlayer& player) { return GetTeamByIndex(player.GetTeamIndex()); }

void WriteTeamName(PlayerCell& cell) {
  const CTeam* team = TeamOf(cell.record);
  // The fixed text "FA" fills the cell of a player without a team; the draftees' view spells the
  // same case out as "Free Agent".
  cell.Text(team ? team->GetName(true) : QStringLiteral("FA"));
}

void WriteTeamLeague(PlayerCell& cell) {
  const CTeam* team = TeamOf(cell.record);
  // Two steps can fail, the team and then its league, and both end in the dash. A free agent on
  // the draft board therefore reads "FA" under TEAM and "-" under LEAGUE.
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  cell.Text(league ? league->abbreviation : QStringLiteral("-"));
}
}  // namespace

// Appends the three kinds to the caller's list. The bare numbers behind each column list are
// column positions counted from 0, so inserting, moving or removing a column means checking them
// too.
void AddContractPlayerKinds(QVector<PlayerKind>& kinds) {
  // Twelve columns, 0 to 11. From TYPE on, the cells go through WithContract and show a dash
  // without a contract. That holds for MAJOR ROLE as well, although its writer reads the player
  // and not the contract; the biography view writes the same role without that condition.
  const QVector<PlayerColumn> contract = {
      {"DRE", Column0Label, -40, -40, kAlignLeft, WriteColumn0, nullptr},
      {"POS", nullptr, -40, -40, kAlignLeft, WritePosition,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      {"NAME", nullptr, -145, -145, kAlignLeft, WriteShortName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      {"CONTR. TO", nullptr, 4, 4, kAlignLeft, [](PlayerCell& c) { c.Text(GetFranchiseTeamNameText(c.record)); },
       SortBy<SortPlayersByFranchiseTeamAsc, SortPlayersByFranchiseTeamDesc>},
      {"TYPE", nullptr, 4, 4, kAlignLeft,
       [](PlayerCell& c) { WithContract(c, [&c](const CContract& k) { c.Text(k.GetTypeDescription()); }); },
       SortBy<SortPlayersByContractTypeAsc, SortPlayersByContractTypeDesc>},
      {"MAJOR ROLE", nullptr, 4, 4, kAlignLeft,
       [](PlayerCell& c) { WithContract(c, [&c](const CContract&) { WriteMajorRole(c); }); },
       SortBy<SortPlayersByMajorRoleAsc, SortPlayersByMajorRoleDesc>},
      {"TERM. CL.", nullptr, 2, 2, kAlignLeft,
       [](PlayerCell& c) { WithContract(c, [&c](const CContract& k) { c.Text(k.GetLeagueName()); }); },
       SortBy<SortPlayersByTerminationClauseAsc, SortPlayersByTerminationClauseDesc>},
      {"NTC", nullptr, 1, 1, kAlignLeft,
       [](PlayerCell& c) { WithContract(c, [&c](const CContract& k) { c.Text(YesNo(k.ntcOffered)); }); },
       SortBy<SortPlayersByNoTradeClauseAsc, SortPlayersByNoTradeClauseDesc>},
      {"NMC", nullptr, 1, 1, kAlignLeft,
       [](PlayerCell& c) { WithContract(c, [&c](const CContract& k) { c.Text(YesNo(k.nmcOffered)); }); },
       SortBy<SortPlayersByNoMovementClauseAsc, SortPlayersByNoMovementClauseDesc>},
      {"MINOR OPT.", nullptr, 2, 2, kAlignLeft, WriteMinorOption,
       SortBy<SortPlayersByMinorOptionAsc, SortPlayersByMinorOptionDesc>},
      {"VALUE", nullptr, 2, 2, kAlignLeft,
       [](PlayerCell& c) {
         // The contract serves just as the condition here: the amount comes from the player's own
         // current salary, not from the contract handed to the lambda.
         WithContract(c, [&c](const CContract&) { c.Text(ConvertMoneyToString(c.record.GetCurrentSalary(0, false))); });
       },
       SortBy<SortPlayersBySalaryAsc, SortPlayersBySalaryDesc>},
      {"LENGTH", nullptr, 2, 2, kAlignRight,
       [](PlayerCell& c) { WithContract(c, [&c](const CContract& k) { c.Text(k.GetYearsRemainingText()); }); },
       SortBy<SortPlayersByContractYearsLeftAsc, SortPlayersByContractYearsLeftDesc>},
  };
  PlayerKindRegisters contractRegisters;
  contractRegisters.capHit = 5;
  // 16 is where the hidden columns begin, past the last visible column 11. The false asks for
  // person id, retired mark and sort value there instead of the player index alone, and 2 is NAME,
  // the column drawn green for rights held elsewhere.
  kinds.append({18, contract, 16, {false, 2, contractRegisters}});

  // Eight columns, 0 to 7, without the "DRE" column that leads the other two kinds. SIGNING
  // DEADLINE and PICK take the selected team as an argument, so their text depends on that
  // selection and not on the player alone.
  const QVector<PlayerColumn> draftees = {
      {"POS", nullptr, -40, -40, kAlignLeftHeader, WritePosition,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      {"NAME", nullptr, -145, -145, kAlignLeftHeader, WriteShortName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      {"", nullptr, 1, 1, kAlignCentre, WriteNationIcon, SortBy<SortPlayersByNationAsc, SortPlayersByNationDesc>},
      {"AGE", nullptr, 1, 1, kAlignCentre, WriteAge, SortBy<SortPlayersByAgeAsc, SortPlayersByAgeDesc>},
      {"TEAM", nullptr, 4, 4, kAlignLeftHeader, WriteTeamWithLeague,
       SortBy<SortPlayersByFranchiseTeamWithLeagueAsc, SortPlayersByFranchiseTeamWithLeagueDesc>},
      {"PREFERENCE", nullptr, 3, 3, kAlignLeftHeader, [](PlayerCell& c) { c.Text(c.record.GetAmateurStatusText()); },
       SortBy<SortPlayersByAmateurStatusTextAsc, SortPlayersByAmateurStatusTextDesc>},
      {"SIGNING DEADLINE", nullptr, 4, 4, kAlignLeftHeader,
       [](PlayerCell& c) { c.Text(c.record.GetDraftRightsText(c.fill.selectedTeam)); },
       SortBy<SortPlayersBySigningDeadlineTextAsc, SortPlayersBySigningDeadlineTextDesc>},
      {"PICK", nullptr, 5, 5, kAlignLeftHeader,
       [](PlayerCell& c) { c.Text(GetTeamDraftPickText(c.record, c.fill.selectedTeam)); },
       SortBy<SortPlayersByTeamDraftPickAsc, SortPlayersByTeamDraftPickDesc>},
  };
  // 9 lies past the last visible column 7. The -1 means that no name is drawn green, and the empty
  // braces leave the registers at their start value of -1.
  kinds.append({20, draftees, 9, {false, -1, {}}});

  // Fifteen columns, 0 to 14. SL, ABILITY, POTENTIAL and Lvl pass the comparator named Desc first,
  // so it is the one used for the ascending order; the other sortable columns pass Asc first. DRE
  // and ST. have no sort rule at all.
  const QVector<PlayerColumn> board = {
      {"DRE", Column0Label, -40, -40, kAlignLeft, WriteColumn0, nullptr},
      {"LIST", nullptr, -40, -40, kAlignLeft, WriteDraftListPosition,
       SortBy<SortPlayersByDraftListPositionAsc, SortPlayersByDraftListPositionDesc>},
      {"SL", nullptr, -40, -40, kAlignLeft, WriteShortList,
       SortBy<SortPlayersByShortListDesc, SortPlayersByShortListAsc>},
      {"POS", nullptr, -35, -35, kAlignLeft, WritePosition,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      {"NAME", nullptr, -145, -145, kAlignLeft, WriteShortName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      {"ST.", nullptr, 1, 1, kAlignCentre, WriteStatusLabel, nullptr},
      {"NAT", nullptr, 1, 1, kAlignCentre, WriteNationLabel, SortBy<SortPlayersByNationAsc, SortPlayersByNationDesc>},
      {"AGE", nullptr, 1, 1, kAlignCentre, WriteAge, SortBy<SortPlayersByAgeAsc, SortPlayersByAgeDesc>},
      {"HEIGHT", nullptr, 3, 3, kAlignLeft, WriteHeight, SortBy<SortPlayersByHeightAsc, SortPlayersByHeightDesc>},
      {"WEIGHT", nullptr, 2, 2, kAlignLeft, WriteWeight, SortBy<SortPlayersByWeightAsc, SortPlayersByWeightDesc>},
      {"TEAM", nullptr, 6, 6, kAlignLeft, WriteTeamName,
       SortBy<SortPlayersByFranchiseTeamAsc, SortPlayersByFranchiseTeamDesc>},
      {"LEAGUE", nullptr, 2, 2, kAlignCentreHeader, WriteTeamLeague,
       SortBy<SortPlayersByFranchiseLeagueAsc, SortPlayersByFranchiseLeagueDesc>},
      {"ABILITY", nullptr, 3, 3, kAlignCentre, WriteAbilityStars,
       SortBy<SortPlayersByScoutedAbilityDesc, SortPlayersByScoutedAbilityAsc>},
      {"POTENTIAL", nullptr, 3, 3, kAlignLeftHeader, WritePotentialStars,
       SortBy<SortPlayersByScoutedPotentialDesc, SortPlayersByScoutedPotentialAsc>},
      {"Lvl", nullptr, 1, 1, kAlignCentre, WriteScoutingLevel,
       SortBy<SortPlayersByScoutingLevelDesc, SortPlayersByScoutingLevelAsc>},
  };
  // NAME is column 4 here, since LIST and SL stand ahead of POS, so the green name column is 4 and
  // not 2 as in the contract view. The hidden columns begin at 18, past Lvl at 14.
  kinds.append({26, board, 18, {false, 4, {-1, 4, 10, 11, -1}}});
}
