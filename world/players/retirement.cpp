// A player's retirement: every list that can hold him is cleaned and his contracts close; on
// 30 June his record leaves the active list for the retired list (or is wiped for reuse), and
// a player of 22 or more may start a staff career.
#include <QtGlobal>
#include <algorithm>

#include "world/gm/tradehistory.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/rightsindex.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

quint16 g_NewStaffFromPlayers = 0;

namespace {
constexpr int kStaffCareerMinAge = 22;
constexpr double kStaffCareerOdds = 150.0;  // a chance of 2 in 150
constexpr qint32 kRoleScout = 4;
constexpr qint32 kRoleAssistantCoach = 5;
constexpr quint16 kScoutMinimum = 10;
constexpr qint32 kRetiredListMark = 1;  // an award winner entry naming a retired-list index

// Rows of the position-rating table.
constexpr int kGoalieRow = 0;
constexpr int kLeftDefenceRow = 1;
constexpr int kRightDefenceRow = 2;
constexpr int kLeftWingRow = 3;
constexpr int kCentreRow = 4;
constexpr int kRightWingRow = 5;

bool IsRetirementDay(const QDate& date) { return date.month() == 6 && date.day() == 30; }

// Removes every row of `width` values whose first value is the player id; the rows left.
quint16 RemoveRowsOf(QList<qint32>& rows, int width, qint32 playerId) {
  for (int at = 0; at + width <= rows.size();) {
    if (rows.at(at) == playerId)
      rows.erase(rows.begin() + at, rows.begin() + at + width);
    else
      at += width;
  }
  return static_cast<quint16>(std::min(rows.size() / width, 65535));
}

// The line with the highest season and, within it, the highest order; the first of equals.
template <class Line>
const CSeasonLineKey* LatestLine(const QList<Line*>& lines) {
  const CSeasonLineKey* latest = nullptr;
  for (const Line* line : lines) {
    if (!line) continue;
    if (!latest || line->season > latest->season || (line->season == latest->season && line->order > latest->order))
      latest = line;
  }
  return latest;
}

// The team of his latest season line (goalie lines for a goalie); null when it names no team.
CTeam* LatestSeasonLineTeam(const CPlayer& player) {
  const CSeasonLineKey* line =
      player.IsSkater() ? LatestLine(player.skaterSeasonLines) : LatestLine(player.goalieSeasonLines);
  return line ? GetTeamByIndex(line->team) : nullptr;
}

// The leagues of his season lines (goalie lines for a goalie) that exist.
QList<const CLeague*> SeasonLineLeagues(const CPlayer& player) {
  QList<const CLeague*> leagues;
  auto collect = [&leagues](const auto& lines) {
    for (const auto* line : lines)
      if (line)
        if (const CLeague* league = GetLeagueByIndex(line->league)) leagues << league;
  };
  if (player.IsSkater())
    collect(player.skaterSeasonLines);
  else
    collect(player.goalieSeasonLines);
  return leagues;
}

// A record that other records should remember: a fictional or historical world keeps every
// player, a modern one those who played in a playable league.
bool BelongsInRetiredList(const CPlayer& player) {
  if (g_WorldState && (g_WorldState->GameMode == kFictionalWorld || g_WorldState->GameMode == kHistoricalWorld))
    return true;
  for (const CLeague* league : SeasonLineLeagues(player))
    if (league->isPlayable) return true;
  return false;
}

// References by player id that would name the record taking over his slot: the teams' draft
// lists, pending offers, recent trades and waiver claims, the leagues' waiver wires and the open
// trade offers.
void ClearIdReferences(CPlayer& player) {
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    team->draftList.removeAll(&player);
    team->negotiationCount = RemoveRowsOf(team->negotiationList, kNegotiationFields, player.id);
    team->recentTradesCount = RemoveRowsOf(team->recentTrades, kRecentTradeFields, player.id);
    for (qint32& slot : team->waiverClaims)
      if (slot == player.id) slot = kNoPlayerSlot;
  }
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league) league->RemoveFromWaivers(player.id);
  player.onWaivers = false;
  player.waiverClaims.clear();
  player.CancelTradeOffers();
}

// A record that leaves the active list (or is wiped for reuse) must be named by no list of the
// active world: whatever the retirement left behind goes, every entry of him.
void DropEveryReference(CPlayer& player) {
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    for (QList<CPlayer*>* list :
         {&team->franchiseRoster, &team->goalies, &team->defencemen, &team->forwards, &team->protectionList,
          &team->reserveList, &team->drafteesToSign, &team->draftedPlayers, &team->signingCandidates, &team->roleList})
      list->removeAll(&player);
    team->RemoveFromLines(player.id);
    team->RemoveFromCaptaincy(player.id);
    team->reSignList.removeAll(player.id);
  }
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league) league->RemoveFromTradingBlock(&player);
  for (CDraft* draft : qAsConst(g_DraftList))
    if (draft) draft->prospects.removeAll(&player);
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff) continue;
    staff->scoutingTargets.removeAll(&player);
    staff->scoutedPlayers.removeAll(&player);
    staff->shortList.removeAll(&player);
  }
  ClearIdReferences(player);
}

// The cap hit a retirement charge books: the contract's own, else the one its salaries give.
qint32 RetirementChargeOf(const CContract& contract, const CPlayer& player) {
  if (contract.fixedCapHit > 0) return contract.fixedCapHit;
  return static_cast<qint32>(contract.GetCapHit(&player, true, false));
}

void TraceLeftovers(const CPlayer& player) {
  if (!g_trace_mode) return;
  const QString today = ConvertDateToLongString(WorldDate(), true);
  const QString name = player.GetFullName();
  auto trace = [&](const QList<CPlayer*>& list, const char* text) {
    for (const CPlayer* entry : list)
      if (entry && entry->id == player.id) TraceLog(QString::fromLatin1(text).arg(name, today));
  };
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    trace(team->franchiseRoster, "Retired Player on Franchise Roster %1 (%2)");
    trace(team->forwards, "Retired Player on Roster Def %1 (%2)");
    trace(team->defencemen, "Retired Player on Roster Def %1 (%2)");
    trace(team->goalies, "Retired Player on Roster Def %1 (%2)");
    trace(team->protectionList, "Retired Player on Protected %1 (%2)");
  }
}

// One draw u: the value of the first band that u lies below, else `last`.
struct Band {
  double below;
  quint16 value;
};
template <int N>
quint16 DrawBand(const Band (&bands)[N], quint16 last) {
  const double u = RandUnit();
  for (const Band& band : bands)
    if (u < band.below) return band.value;
  return last;
}

// trunc of a random real in [0, 5], kept on the 0..4 scale.
quint16 DrawStyleValue() { return static_cast<quint16>(std::min(4, static_cast<int>(RandScaled(5.0)))); }

void DrawStyles(CPersonal& staff, const CPlayer& player) {
  if (!player.IsSkater()) {
    staff.tactic = DrawBand({{0.5, 1}, {0.9, 2}}, 3);
    staff.playerPreference = DrawBand({{0.2, 3}, {0.8, 2}}, 1);
    return;
  }
  const CPlayerTemplate* archetype = GetTemplateByIndex(player.archetype);
  if (!archetype) return;  // the values of the fictional generation stay
  const QString& name = archetype->name;
  if (name.contains(QLatin1String("Off")))
    staff.tactic = DrawBand({{0.25, 2}, {0.95, 3}}, 4);
  else if (name.contains(QLatin1String("Two")))
    staff.tactic = DrawBand({{0.2, 1}, {0.8, 2}}, 3);
  else if (name.contains(QLatin1String("Def")))
    staff.tactic = DrawBand({{0.25, 2}, {0.95, 1}}, 0);
  else
    staff.tactic = DrawStyleValue();
  if (name.contains(QLatin1String("Tec")))
    staff.playerPreference = DrawBand({{0.1, 4}, {0.8, 3}}, 2);
  else if (name.contains(QLatin1String("Bal")))
    staff.playerPreference = DrawBand({{0.2, 3}, {0.8, 2}}, 1);
  else if (name.contains(QLatin1String("Phy")))
    staff.playerPreference = DrawBand({{0.1, 0}, {0.8, 1}}, 2);
  else if (name.contains(QLatin1String("Enf")))
    staff.playerPreference = DrawBand({{0.3, 0}}, 1);
  else
    staff.playerPreference = DrawStyleValue();
}

quint16 Trunc(double value) { return static_cast<quint16>(std::max(0.0, value)); }

// His staff values from his playing profile, each its own draw, in a fixed order.
void DrawStaffValues(CPersonal& staff, const CPlayer& player) {
  double prestige = 0.0;
  for (const CLeague* league : SeasonLineLeagues(player)) prestige = std::max(prestige, league->prestige);
  const int leadership = player.leadership;
  const int forward = std::max({player.GetPositionRating(kLeftWingRow), player.GetPositionRating(kCentreRow),
                                player.GetPositionRating(kRightWingRow)});
  const int defence = std::max(player.GetPositionRating(kLeftDefenceRow), player.GetPositionRating(kRightDefenceRow));
  const int goalie = player.GetPositionRating(kGoalieRow);

  staff.reputation = Trunc(RandUnit() * 50.0 * prestige + leadership);
  double sum = 0.0;
  for (int i = 0; i < 4; ++i) sum += RandUnit();
  staff.patience = Trunc(4.0 + 5.0 * sum);
  staff.negotiatingSkill = Trunc(RandUnit() * 15.0 + 1.0);
  staff.playerManagement = std::min<quint16>(20, Trunc(1.0 + RandUnit() * 10.0 + leadership / 3));
  sum = RandUnit();
  sum += RandUnit();
  staff.financialPatience = Trunc(2.0 + 5.0 * sum);
  staff.coachOffence = std::min<quint16>(20, Trunc(RandUnit() * 0.5 * forward + 11.0));
  staff.coachDefence = std::min<quint16>(20, Trunc(RandUnit() * 0.5 * defence + 11.0));
  staff.coachGoalies = Trunc(RandUnit() * 0.5 * goalie + 6.0);
  staff.coachProspects = Trunc(RandUnit() * 15.0 + 1.0);
  staff.offensiveSkills = Trunc(RandUnit() * qRound(player.offensivePotential / 160.0) + 6.0);
  staff.defensiveSkills = Trunc(RandUnit() * qRound(player.defensivePotential / 160.0) + 6.0);
  staff.physicalTraining = Trunc(RandUnit() * 15.0 + 1.0);
  staff.scoutAbilities = Trunc(1.0 + RandUnit() * 15.0 * prestige);
  staff.scoutPotential = Trunc(1.0 + RandUnit() * 15.0 * prestige);
}

void DrawHome(CPersonal& staff, const CPlayer& player) {
  const CCity* city = GetCityByIndex(player.birthCity);
  if (RandUnit() < 0.8) {
    staff.homeRegion = kNoIndex;
  } else if (city) {
    if (const CRegion* region = city->PickRandomRegion()) staff.homeRegion = region->GetId();
  }
  if (city && staff.homeRegion == kNoIndex)
    if (const CState* state = GetStateByIndex(city->stateIndex)) staff.homeState = state->id;
}

// Scout when his scouting values weigh at least his two best coaching values, else assistant.
void ChooseStaffRole(CPersonal& staff) {
  const int scouting = staff.scoutAbilities + staff.scoutPotential;
  quint16 coaching[] = {staff.coachDefence, staff.coachOffence, staff.coachGoalies, staff.coachProspects};
  std::sort(std::begin(coaching), std::end(coaching), [](quint16 a, quint16 b) { return a > b; });
  if (scouting >= coaching[0] + coaching[1]) {
    staff.role = kRoleScout;
    staff.scoutAbilities = std::max(staff.scoutAbilities, kScoutMinimum);
    staff.scoutPotential = std::max(staff.scoutPotential, kScoutMinimum);
  } else {
    staff.role = kRoleAssistantCoach;
  }
}

// The new staff member the player becomes: a fictional one with his identity and values drawn
// from his playing profile.
CPersonal* StartStaffCareer(const CPlayer& player) {
  auto* staff = new CPersonal();
  staff->id = g_PersonalList.size();
  g_PersonalList.append(staff);
  staff->GenerateFictionalStaff(-1, -1);
  staff->firstName = player.firstName;
  staff->lastName = player.lastName;
  staff->thirdName = player.thirdName;
  staff->firstNameId = player.firstNameId;
  staff->lastNameId = player.lastNameId;
  staff->thirdNameId = player.thirdNameId;
  staff->birthDate = player.birthDate;
  staff->birthCity = player.birthCity;
  staff->nationality = player.nationality;
  staff->secondNationality = player.secondNationality;
  staff->weight = player.weight;
  staff->height = player.height;
  staff->favouriteTeam1 = player.favouriteTeam1;
  staff->favouriteTeam2 = player.favouriteTeam2;
  staff->dislikedTeam = player.dislikedTeam;
  staff->teamBoundValue = player.teamBoundValue;
  ++g_NewStaffFromPlayers;
  DrawStaffValues(*staff, player);
  DrawStyles(*staff, player);
  DrawHome(*staff, player);
  ChooseStaffRole(*staff);
  return staff;
}

// The blank record that keeps his slot (and id) in the active list.
CPlayer* MakePlaceholder(const CPlayer& player) {
  auto* placeholder = new CPlayer();
  placeholder->removed = true;
  placeholder->retired = true;
  placeholder->nationality = player.nationality;
  const int ratings = std::min(placeholder->positionRatings.size(), player.positionRatings.size());
  for (int i = 0; i < ratings; ++i) placeholder->positionRatings[i] = player.positionRatings.at(i);
  placeholder->position = placeholder->GetBestPosition();
  placeholder->id = player.id;
  placeholder->statusYear = 0;
  return placeholder;
}

// Award winner entries (-1, season, winner id, list selector) of players naming the old id.
void MoveAwardsToRetiredList(qint32 oldId, qint32 retiredIndex) {
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league) continue;
    for (CAward* award : league->awards) {
      if (!award || award->kind == kAwardBestGeneralManager) continue;
      for (int i = 0; i + CAward::kWinnerEntrySize <= award->winners.size(); i += CAward::kWinnerEntrySize) {
        if (award->winners.at(i + 2) != oldId || award->winners.at(i + 3) != 0) continue;
        award->winners[i + 2] = retiredIndex;
        award->winners[i + 3] = kRetiredListMark;
      }
    }
  }
}
}  // namespace

void CPlayer::Retire() {
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league) league->RemoveFromTradingBlock(this);
  for (CDraft* draft : qAsConst(g_DraftList))
    if (draft) draft->prospects.removeOne(this);
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff) continue;
    staff->scoutingTargets.removeOne(this);
    staff->scoutedPlayers.removeOne(this);
  }
  for (CTeam* club : qAsConst(g_TeamList)) {
    if (!club) continue;
    club->drafteesToSign.removeOne(this);
    club->draftedPlayers.removeOne(this);
    club->signingCandidates.removeOne(this);
    club->roleList.removeOne(this);
  }
  rights.clear();
  NoteRightsChange(this);
  qDeleteAll(scoutingReports);  // complete type here: the reports' destructors free their texts
  scoutingReports.clear();

  CTeam* current = GetTeamByIndex(team);
  CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  if (current) {
    current->RemoveFromLines(id);
    current->RemoveFromCaptaincy(id);
    const CContract* contract = GetContract(false, false);
    if (contract && contract->HasRetirementCharge()) {
      const int years = std::min<int>(contract->GetYearsRemaining(), current->compensationSchedule.size());
      const qint32 charge = RetirementChargeOf(*contract, *this);
      for (int year = 0; year < years; ++year) current->compensationSchedule[year] += charge;
    }
    current->goalies.removeOne(this);
    current->defencemen.removeOne(this);
    current->forwards.removeOne(this);
    current->reSignList.removeOne(id);
  }
  for (CPersonal* staff : qAsConst(g_PersonalList))
    if (staff) staff->RemoveFromShortList(id);

  for (CContract& contract : contracts) {
    if (contract.status == CContract::kCurrent || contract.status == CContract::kNext) {
      contract.status = CContract::kEnded;
    } else if (contract.status == CContract::kOpenOffer) {
      contract.status = CContract::kClosedOffer;
      if (CTeam* offering = GetTeamByIndex(contract.teamId))
        offering->openOfferSalaries -= std::max(contract.GetSalary(0, CContract::kMajor), 0);  // -1: no such year
    }
  }
  if (current || franchise) RemoveFromFranchiseRoster();
  ClearIdReferences(*this);

  answered = false;
  NoteRosterMove(this);
  franchiseTeamId = kNoIndex;
  team = kNoIndex;
  removed = false;
  retired = true;
  statusYear = 0;
  TraceLeftovers(*this);

  if (IsRetirementDay(WorldDate())) {
    MoveToRetiredList(franchise, true);
    return;
  }
  const CTeam* last = franchise ? franchise : LatestSeasonLineTeam(*this);
  if (last) AddTransactionHistoryEntry(id, kNoIndex, CPlayerTransaction::kRetired, last->id, QString());
}

void CPlayer::MoveToRetiredList(CTeam* fromTeam, bool withEntry) {
  if (inRetiredList || GetPlayerByIndex(id) != this) {
    if (g_trace_mode) TraceLog(QStringLiteral("MoveToRetiredList - %1 not in the player list").arg(GetFullName()));
    return;
  }
  CPersonal* staff = nullptr;
  if (GetAge() >= kStaffCareerMinAge && RandUnit() * kStaffCareerOdds < 2.0) staff = StartStaffCareer(*this);
  DropEveryReference(*this);
  if (!BelongsInRetiredList(*this)) {
    WipeForReuse();
    return;
  }

  const qint32 oldId = id;
  const qint32 retiredIndex = g_RetiredPlayerList.size();
  g_RetiredPlayerList.append(this);
  if (!fromTeam) fromTeam = LatestSeasonLineTeam(*this);
  CPlayer* placeholder = MakePlaceholder(*this);
  MoveTradeHistoryToRetired(oldId, retiredIndex);
  activeId = oldId;
  id = retiredIndex;
  retired = true;
  if (staff) staff->formerPlayerId = retiredIndex;

  PlayerRetired retirement;
  retirement.player = retiredIndex;
  if (fromTeam) {
    retirement.team = fromTeam->id;
    retirement.league = GetLeagueByIndex(fromTeam->league) ? fromTeam->league : kNoIndex;
  }
  if (staff) retirement.staff = staff->id;
  EmitWorldEvent(retirement);
  for (CPlayerTransaction* entry : qAsConst(transactionHistory))
    if (entry && entry->player == oldId) entry->player = retiredIndex;
  MoveAwardsToRetiredList(oldId, retiredIndex);

  NoteRosterMove(this);
  franchiseTeamId = kNoIndex;
  team = kNoIndex;
  inRetiredList = true;
  if (fromTeam && withEntry)
    AddTransactionHistoryEntry(id, kNoIndex, CPlayerTransaction::kRetiredList, fromTeam->id, QString());
  g_PlayerList[oldId] = placeholder;
}
