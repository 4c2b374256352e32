/*
 * Turns world records into the texts, icons and modes that player tables show. Records are looked
 * up by index, and a missing one mostly ends in a placeholder such as "-" or an empty text. The
 * salary cell works in two steps: a mode is chosen from the contract's team, the franchise team,
 * the club and the salary cap, and that mode then picks the amount. The statistics refresh differs
 * from the rest, as it recalculates totals held in the player himself.
 */
#include "world/players/playertablevalues.h"

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/money.h"
#include "world/records/base/textformat.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/person.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {
// Missing rules count as no cap, so callers may pass null.
bool HasCap(const CLeagueRules* rules) { return rules && rules->salaryCap > 0; }
}  // namespace

QString GetJerseyNumberText(const CPlayer& player) { return QStringLiteral("#%1").arg(player.jersey); }

QPixmap GetPlayerMoodIcon(const CPlayer& player) {
  return QPixmap(GetMoodIconPath(GetMoodIconNameForMood(player.GetMood())));
}

QString GetInjuryToolTipText(const CPlayer& player) {
  const CInjuryType* type = player.injury >= 0 ? GetInjuryTypeByIndex(player.injury) : nullptr;
  if (!type) return QString();
  return QStringLiteral("%1 (%2 left)")
      .arg(CapitalizeWords(type->GetName()), ConvertDaysToDurationString(player.injuryDaysLeft));
}

QString GetBirthplaceText(const CPlayer& player) {
  const CCity* city = player.GetBirthCityIndex() >= 0 ? GetCityByIndex(player.GetBirthCityIndex()) : nullptr;
  if (!city) return QStringLiteral(" ");
  const CNation* nation = GetNationByIndex(city->GetNationIndex());
  if (nation) {
    const QString name = nation->GetName();
    // The two nations are recognised by name, so GeographyNames has to return the same spelling as
    // the nation records.
    if (name == GeographyNames::UnitedStates() || name == GeographyNames::Canada()) return city->GetNameWithState();
  }
  return city->GetName();
}

QString GetScoutingLevelText(const CPlayer& player, const CTeam* viewerTeam) {
  if (!viewerTeam) return QString();
  const CScoutingReport* report = viewerTeam->FindScoutingReport(&player);
  if (!report) return QStringLiteral("E");
  switch (report->state) {
    case 0:
    case 1:
      return QStringLiteral("D");
    case 2:
      return QStringLiteral("C");
    case 3:
      return QStringLiteral("B");
    case 4:
      return QStringLiteral("A");
    default:
      return QString();
  }
}

bool IsRightsHeldByViewerTeam(const CPlayer& player, const CTeam* viewerTeam) {
  if (!viewerTeam || player.GetTeamIndex() == viewerTeam->id) return false;
  return player.GetRightsTeam(viewerTeam->league) == viewerTeam->id;
}

bool IsPlayerOfManagedTeam(const CPlayer& player, const CTeam* managerTeam) {
  const CTeam* team = GetTeamByIndex(player.GetTeamIndex());
  // The parent question is put to the player's club, not to the manager's team, so managing a farm
  // club does not bring in the parent club's players.
  return team && managerTeam && (team == managerTeam || team->IsParentTeam(managerTeam->id));
}

const CLeague* GetTeamLeagueForSeason(const CTeam* team, int season) {
  if (!team) return nullptr;
  // The sign is checked before the cast: as quint16, season -1 would ask for 65535.
  if (season >= 0)
    if (const CTeamHistoryEntry* entry = team->GetHistoryEntry(static_cast<quint16>(season)))
      return GetLeagueByIndex(entry->seasonLeague);
  return GetLeagueByIndex(team->league);
}

const CLeagueRules* GetContractTeamRules(const CContract& contract) {
  const CTeam* team = GetTeamByIndex(contract.GetTeamId());
  return team ? RulesOf(GetLeagueByIndex(team->league)) : nullptr;
}

// The contract's team is compared with the table team first; only when it is another club do the
// franchise team and the player's present club decide.
int GetCapHitCellMode(const CPlayer& player, const CTeam* tableTeam, const CLeagueRules* tableRules,
                      const CTeam* viewerTeam) {
  const CContract* contract = player.GetContract(false, false);
  if (!contract || player.HasTryoutContract()) return kCapHitCellHidden;
  // Without a table team no index can stand for it.
  if (!tableTeam) return kCapHitCellOtherClub;
  const qint32 table = tableTeam->id;
  if (contract->GetTeamId() == table) {
    if (!HasCap(tableRules)) return 2;
    // With table team 7 holding the contract, franchise 7 gives mode 1; franchise 3 gives 1 when
    // he plays for team 3 and 0 when he plays for team 5.
    return player.franchiseTeamId == table || player.franchiseTeamId == player.GetTeamIndex() ? 1 : 0;
  }
  if (player.franchiseTeamId == table || player.GetTeamIndex() == table) {
    const bool franchiseIsViewer = viewerTeam && player.franchiseTeamId == viewerTeam->id;
    // The && binds before the ?:, so mode 1 needs both a cap in the contract team's league and the
    // viewer as franchise team; tableRules play no part here.
    return HasCap(GetContractTeamRules(*contract)) && franchiseIsViewer ? 1 : 2;
  }
  return kCapHitCellOtherClub;
}

QString GetCapHitCellText(const CPlayer& player, const CTeam* tableTeam, const CLeagueRules* tableRules,
                          const CTeam* viewerTeam) {
  const int mode = GetCapHitCellMode(player, tableTeam, tableRules, viewerTeam);
  if (mode == kCapHitCellHidden) return QStringLiteral("-");
  if (mode == kCapHitCellOtherClub) return ConvertMoneyToString(0);
  // Both negative codes have returned above, so the cast only sees 0, 1 or 2.
  return ConvertMoneyToString(player.GetCapHit(static_cast<quint16>(mode)));
}

QString GetContractLengthCellText(const CPlayer& player) {
  const CContract* contract = player.GetContract(false, false);
  if (!contract || player.HasTryoutContract()) return QStringLiteral("-");
  return contract->GetYearsRemainingText();
}

QString GetFranchiseAbbreviationText(const CPlayer& player) {
  const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  return franchise ? franchise->abbreviation : QStringLiteral("-");
}

QString GetFranchiseTeamNameText(const CPlayer& player) {
  const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  return franchise ? franchise->GetFullName(-1) : QStringLiteral("-");
}

QString GetTeamDraftPickText(const CPlayer& player, const CTeam* team) {
  if (!team) return QString();
  for (int row = 0; row < player.GetDraftRecordCount(); ++row) {
    if (player.GetDraftRecordValue(row, kDraftRecordTeam) != team->id) continue;
    // Round and picks are stored from zero, the year as it is: stored 0, 4 and 34 read as Round 1,
    // Pick 5, Overall: 35.
    return QStringLiteral("Round %1, Pick %2, Overall: %3, Year: %4")
        .arg(player.GetDraftRecordValue(row, kDraftRecordRound) + 1)
        .arg(player.GetDraftRecordValue(row, kDraftRecordPick) + 1)
        .arg(player.GetDraftRecordValue(row, kDraftRecordOverallPick) + 1)
        .arg(player.GetDraftRecordValue(row, kDraftRecordYear));
  }
  return QString();
}

void RefreshStatisticsTotals(CPlayer& player, int statisticsLeague, int split, bool goalie) {
  auto calc = [&](int league, int tournament, int type) {
    if (goalie)
      player.CalcGoalieGameTotals(league, tournament, -1, type, -1);
    else
      player.CalcSkaterGameTotals(league, tournament, -1, type, -1);
  };
  if (split == 1 || split == 4) {
    // These two split values are passed on unchanged as the game type, so the two sets of numbers
    // have to stay equal.
    calc(statisticsLeague, -1, split);
    return;
  }
  if (split != 5) return;
  const CLeague* league = GetLeagueByIndex(statisticsLeague);
  const CTournament* playoffs = league ? league->GetPlayoffTournament(false) : nullptr;
  if (playoffs) {
    // Playoff games are keyed by tournament, so the league is left at -1.
    calc(-1, playoffs->id, 5);
  } else if (goalie) {
    // Without this the totals of an earlier calculation would stay and pass for playoff figures.
    player.ClearGoalieTotals();
  } else {
    player.ClearSkaterTotals();
  }
}
