// A league's reference levels, match-engine tuning and money values.

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// ratingLevels: groups mental, physical, offense, defense, goalie, each with the minimum,
// average, good and maximum level.
constexpr int kLevelsPerGroup = 4;
// Multiplied by kLevelsPerGroup in Slot, so the order here is the layout of ratingLevels; moving a
// group would make the stored numbers mean something else.
enum LevelGroup : int { kMentalLevels = 0, kPhysicalLevels, kOffenseLevels, kDefenseLevels, kGoalieLevels };
enum LevelKind : int { kMinLevel = 0, kAverageLevel, kGoodLevel, kMaxLevel };

// GetMaximumSalary returns this when the league has no rules or a cap of zero or less.
constexpr qint32 kNoCapMaximumSalary = 10000000;
constexpr int kAbilityExtremes = 5;
// Start value of the places for the smallest ratings. It has to lie above real ratings, so that
// each rating found sorts in front of the places still unfilled.
constexpr quint16 kNoSmallestAbility = 9999;

// Example: the good defense level is 3 * 4 + 2 = 14, and the goalie maximum is 4 * 4 + 3 = 19, the
// last of the 20 entries.
constexpr int Slot(LevelGroup group, LevelKind kind) { return group * kLevelsPerGroup + kind; }

quint16 StoredLevel(const quint16 (&levels)[20], LevelGroup group, LevelKind kind) { return levels[Slot(group, kind)]; }

// Turns a stored level into the display scale, where one point stands for 50 stored ones. Dividing
// by a double keeps the fraction for qRound: 1274 gives 25.48 and so 25, while 1275 gives 25.5 and
// so 26.
quint16 DisplayLevel(const quint16 (&levels)[20], LevelGroup group, LevelKind kind) {
  return static_cast<quint16>(qRound(StoredLevel(levels, group, kind) / 50.0));
}

// Whatever is neither goalie nor defence gets the offense group, and so does a position number
// outside the known range.
LevelGroup GroupForPosition(int position) {
  if (position == kPositionGoalie) return kGoalieLevels;
  if (position == kPositionLeftDefence || position == kPositionRightDefence) return kDefenseLevels;
  return kOffenseLevels;
}

// The group's level, or with `withMentalPhysical` the truncated mean of the physical, group
// and mental levels of that kind.
quint16 PositionLevel(const quint16 (&levels)[20], int position, LevelKind kind, bool withMentalPhysical) {
  const LevelGroup group = GroupForPosition(position);
  if (!withMentalPhysical) return StoredLevel(levels, group, kind);
  // Adding three quint16 values is done in int, so the sum can't wrap at 65535. Levels of 500, 600
  // and 602 add up to 1702, and the mean is cut from 567.33 to 567.
  const int sum = StoredLevel(levels, kPhysicalLevels, kind) + StoredLevel(levels, group, kind) +
                  StoredLevel(levels, kMentalLevels, kind);
  return static_cast<quint16>(sum / 3);
}

// A rounded mean stored into `target`; a group without members keeps its value.
void StoreMean(quint16& target, qint64 sum, int count) {
  // The division is done in double, so a half is rounded up: a sum of 10 over 4 members gives 2.5
  // and stores 3.
  if (count > 0) target = static_cast<quint16>(qRound(static_cast<double>(sum) / count));
}

// The league's active teams; with `budgetedOnly` only those with a payroll budget above 0.
QList<const CTeam*> ActiveTeams(int league, bool budgetedOnly) {
  QList<const CTeam*> teams;
  for (const CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != league) continue;
    if (budgetedOnly && team->payrollBudget <= 0) continue;
    teams.append(team);
  }
  return teams;
}

template <class Value>
qint32 TruncatedMean(const QList<const CTeam*>& teams, Value value) {
  // Without teams the result is 0, which also keeps the division below from running on a zero
  // count.
  if (teams.isEmpty()) return 0;
  // A double sum has room for many 32-bit money values; the fraction of the mean is dropped at the
  // end.
  double sum = 0.0;
  for (const CTeam* team : teams) sum += value(*team);
  return static_cast<qint32>(sum / teams.size());
}

// A player belongs to a league through his team. A null player, or one whose team index finds no
// team, is in no league, so callers may pass candidates unchecked.
bool PlaysInLeague(const CPlayer* player, int league) {
  const CTeam* team = player ? GetTeamByIndex(player->team) : nullptr;
  return team && team->league == league;
}

// Holds a large 64-bit amount at 2147483647, where a plain cast would change it to an unrelated
// number.
qint32 ClampToInt32(qint64 value) {
  return static_cast<qint32>(std::min<qint64>(value, std::numeric_limits<qint32>::max()));
}
}  // namespace

// These getters return the display scale, rounded by DisplayLevel. The position methods further
// down return stored levels, about 50 times as large, so the two must not be compared or mixed.
quint16 CLeague::GetMentalMinLevel() const { return DisplayLevel(ratingLevels, kMentalLevels, kMinLevel); }
quint16 CLeague::GetMentalAverageLevel() const { return DisplayLevel(ratingLevels, kMentalLevels, kAverageLevel); }
quint16 CLeague::GetMentalGoodLevel() const { return DisplayLevel(ratingLevels, kMentalLevels, kGoodLevel); }
quint16 CLeague::GetMentalMaxLevel() const { return DisplayLevel(ratingLevels, kMentalLevels, kMaxLevel); }
quint16 CLeague::GetPhysicalMinLevel() const { return DisplayLevel(ratingLevels, kPhysicalLevels, kMinLevel); }
quint16 CLeague::GetPhysicalAverageLevel() const { return DisplayLevel(ratingLevels, kPhysicalLevels, kAverageLevel); }
quint16 CLeague::GetPhysicalGoodLevel() const { return DisplayLevel(ratingLevels, kPhysicalLevels, kGoodLevel); }
quint16 CLeague::GetPhysicalMaxLevel() const { return DisplayLevel(ratingLevels, kPhysicalLevels, kMaxLevel); }
quint16 CLeague::GetOffenseMinLevel() const { return DisplayLevel(ratingLevels, kOffenseLevels, kMinLevel); }
quint16 CLeague::GetOffenseAverageLevel() const { return DisplayLevel(ratingLevels, kOffenseLevels, kAverageLevel); }
quint16 CLeague::GetOffenseGoodLevel() const { return DisplayLevel(ratingLevels, kOffenseLevels, kGoodLevel); }
quint16 CLeague::GetOffenseMaxLevel() const { return DisplayLevel(ratingLevels, kOffenseLevels, kMaxLevel); }
quint16 CLeague::GetDefenseMinLevel() const { return DisplayLevel(ratingLevels, kDefenseLevels, kMinLevel); }
quint16 CLeague::GetDefenseAverageLevel() const { return DisplayLevel(ratingLevels, kDefenseLevels, kAverageLevel); }
quint16 CLeague::GetDefenseGoodLevel() const { return DisplayLevel(ratingLevels, kDefenseLevels, kGoodLevel); }
quint16 CLeague::GetDefenseMaxLevel() const { return DisplayLevel(ratingLevels, kDefenseLevels, kMaxLevel); }
quint16 CLeague::GetGoalieMinLevel() const { return DisplayLevel(ratingLevels, kGoalieLevels, kMinLevel); }
quint16 CLeague::GetGoalieAverageLevel() const { return DisplayLevel(ratingLevels, kGoalieLevels, kAverageLevel); }
quint16 CLeague::GetGoalieGoodLevel() const { return DisplayLevel(ratingLevels, kGoalieLevels, kGoodLevel); }
quint16 CLeague::GetGoalieMaxLevel() const { return DisplayLevel(ratingLevels, kGoalieLevels, kMaxLevel); }

quint16 CLeague::GetMinRatingForPosition(int position) const {
  return PositionLevel(ratingLevels, position, kMinLevel, false);
}

quint16 CLeague::GetAverageRatingForPosition(int position, bool withMentalPhysical) const {
  return PositionLevel(ratingLevels, position, kAverageLevel, withMentalPhysical);
}

int CLeague::GetQualityLevel(int position) const {
  constexpr double kPotentialPerQuality = 75.0;  // a quality grade's base potential
  // A position outside the known range is the way to ask for no particular position: it takes the
  // mean of the offense and defense averages, with the half dropped.
  const bool known = position >= kPositionGoalie && position < kPositionCount;
  const int level = known ? StoredLevel(ratingLevels, GroupForPosition(position), kAverageLevel)
                          : (StoredLevel(ratingLevels, kOffenseLevels, kAverageLevel) +
                             StoredLevel(ratingLevels, kDefenseLevels, kAverageLevel)) /
                                2;
  // The limits catch both ends: a level of 0 would give grade 0 and becomes 1, and 800 would give
  // 11 and becomes 10.
  return std::max(1, std::min(10, qRound(level / kPotentialPerQuality)));
}

quint16 CLeague::GetGoodRatingForPosition(int position, bool withMentalPhysical) const {
  return PositionLevel(ratingLevels, position, kGoodLevel, withMentalPhysical);
}

quint16 CLeague::GetMaxRatingForPosition(int position) const {
  return PositionLevel(ratingLevels, position, kMaxLevel, false);
}

// Refreshes the average slot of each rating group, plus the hitting and shooting range averages,
// from the players now in the league. The minimum, good and maximum slots stay as they are. It
// adds up in a single pass and divides at the end, since each mean has its own head count.
void CLeague::CalculateAverageRatings() {
  qint64 mental = 0, physical = 0, offense = 0, defense = 0, hitting = 0;
  qint64 forwardRange = 0, otherRange = 0;
  int players = 0, skaters = 0, forwards = 0, others = 0;
  QList<CPlayer*> goalies;
  for (CPlayer* player : LeaguePlayerCandidates(id)) {
    if (!player || player->retired || !PlaysInLeague(player, id)) continue;
    ++players;
    mental += player->GetMentalRating(false);
    // Goalies count in the mental mean but in none of the skater means. Their rating goes into
    // sortValue for the sort below, which overwrites whatever an earlier sort left in that field.
    if (player->GetBestPosition() == kPositionGoalie) {
      player->sortValue = player->GetGoalieRating();
      goalies.append(player);
      continue;
    }
    ++skaters;
    offense += player->GetOffensiveRating(false);
    defense += player->GetDefensiveRating(false);
    physical += player->GetPhysicalRating(false);
    hitting += player->hitting;
    // This relies on the position numbers: left wing and those above it count as forwards, those
    // below as the other group. It reads the listed position, whereas the goalie test above asks
    // for the best one.
    if (player->position >= kPositionLeftWing) {
      forwardRange += player->shootingRange;
      ++forwards;
    } else {
      otherRange += player->shootingRange;
      ++others;
    }
  }

  // Two goalies per team count, the best first.
  std::sort(goalies.begin(), goalies.end(), SortPlayersBySortValueDesc);
  int teams = 0;
  for (const CTeam* team : g_TeamList)
    if (team && team->league == id) ++teams;
  // With 30 teams and 75 goalies the best 60 count; with 3 teams and 5 goalies all 5 do. The team
  // count includes inactive teams.
  const int counted = std::min(2 * teams, static_cast<int>(goalies.size()));
  qint64 goalie = 0;
  for (int i = 0; i < counted; ++i) goalie += goalies.at(i)->sortValue;

  StoreMean(ratingLevels[Slot(kMentalLevels, kAverageLevel)], mental, players);
  StoreMean(ratingLevels[Slot(kPhysicalLevels, kAverageLevel)], physical, skaters);
  StoreMean(ratingLevels[Slot(kOffenseLevels, kAverageLevel)], offense, skaters);
  StoreMean(ratingLevels[Slot(kDefenseLevels, kAverageLevel)], defense, skaters);
  // The divisor is the number of goalies added up, not the number found, so weak reserves don't
  // pull the level down.
  StoreMean(ratingLevels[Slot(kGoalieLevels, kAverageLevel)], goalie, counted);
  StoreMean(hittingAverage, hitting, skaters);
  StoreMean(forwardShootingRangeAverage, forwardRange, forwards);
  StoreMean(defenceShootingRangeAverage, otherRange, others);
}

// Derives the four ability marks from the overall ratings of the league's players in one pass,
// holding just five values at each end in place of sorting the whole list.
void CLeague::CalculateAbilityLevels() {
  // The five smallest ascending and the five largest descending; unfilled places keep their
  // start values.
  quint16 smallest[kAbilityExtremes], largest[kAbilityExtremes];
  std::fill(std::begin(smallest), std::end(smallest), kNoSmallestAbility);
  std::fill(std::begin(largest), std::end(largest), quint16(0));
  qint64 sum = 0;
  qint64 count = 0;
  for (const CPlayer* player : LeaguePlayerCandidates(id)) {
    if (!PlaysInLeague(player, id)) continue;
    const quint16 v = player->overallRating;
    sum += v;
    ++count;
    // Finds the first place holding a larger value, so equal ratings go behind each other and each
    // takes a place of its own. With 300, 320 and three unfilled places, a 310 goes to index 1 and
    // moves 320 to index 2.
    quint16* low = std::upper_bound(std::begin(smallest), std::end(smallest), v);
    if (low != std::end(smallest)) {
      // Shifts the tail one place to the right and drops the last value. The ranges overlap, so
      // the copy has to run from the back.
      std::copy_backward(low, std::end(smallest) - 1, std::end(smallest));
      *low = v;
    }
    // The array descends, so the search needs the reversed comparison to match its order.
    quint16* high = std::upper_bound(std::begin(largest), std::end(largest), v, std::greater<quint16>());
    if (high != std::end(largest)) {
      std::copy_backward(high, std::end(largest) - 1, std::end(largest));
      *high = v;
    }
  }
  // A league without players takes the stored offense levels instead, which also avoids dividing
  // by a count of zero.
  if (count == 0) {
    abilityLow = StoredLevel(ratingLevels, kOffenseLevels, kMinLevel);
    abilityAverage = StoredLevel(ratingLevels, kOffenseLevels, kAverageLevel);
    abilityGood = StoredLevel(ratingLevels, kOffenseLevels, kGoodLevel);
    abilityTop = StoredLevel(ratingLevels, kOffenseLevels, kMaxLevel);
    return;
  }
  int topSum = 0;
  for (quint16 v : largest) topSum += v;
  abilityAverage = static_cast<quint16>(sum / count);
  abilityLow = smallest[kAbilityExtremes - 1];
  // The sum is divided in whole numbers before the 0.95 applies. A top sum of 4053 gives 810, then
  // 769.5, cut to 769.
  const int top = static_cast<int>(topSum / kAbilityExtremes * 0.95);
  abilityTop = static_cast<quint16>(top);
  // The good mark lies 65 percent of the way from average to top: with an average of 500 and a top
  // of 769 it is 674.85, stored as 674.
  abilityGood = static_cast<quint16>((top - abilityAverage) * 0.65 + abilityAverage);
}

// Averages over the played games of the league's own schedule; tournament games are not in it.
// Before the first played game the old price stays.
void CLeague::UpdateAverageTicketPrice() {
  double sum = 0.0;
  int played = 0;
  for (const CGame* game : schedule) {
    if (!game || !game->played) continue;
    sum += game->ticketPrice;
    ++played;
  }
  if (played > 0) averageTicketPrice = sum / played;
}

double CLeague::GetGoalsPerGame() const { return shotGoals[0] + shotGoals[1] + shotGoals[2] + reboundGoals; }

double CLeague::GetShotsPerGame() const {
  return GetGoalsPerGame() + shotSaves[0] + shotSaves[1] + shotSaves[2] + reboundSaves;
}

// Moves the scoring rate to `value` while shots per game stay the same: each goal added to a kind
// of shot is taken from its saves. Rebound goals are not touched, so they are the lowest rate that
// can be reached.
void CLeague::SetGoalsPerGame(double value) {
  // Taken before the loop, which overwrites the goals that the shares are measured against.
  const double shares = shotGoals[0] + shotGoals[1] + shotGoals[2];
  // Shot goals never go negative; without goals to share the kinds get equal parts.
  const double target = std::max(0.0, value - reboundGoals);
  // With goals of 3, 2 and 1, rebound goals of 0.5 and a value of 3.5, the target is 3. The kinds
  // become 1.5, 1 and 0.5, and their saves rise by the same amounts.
  for (int k = 0; k < 3; ++k) {
    const double goals = shares > 0.0 ? shotGoals[k] / shares * target : target / 3.0;
    // This must come before the next line, because the difference needs the old goals.
    shotSaves[k] -= goals - shotGoals[k];
    shotGoals[k] = goals;
  }
}

// Leaves out teams without a payroll budget, which GetMeanPayrollBudget counts: budgets of 40, 20
// and 0 give 30 here and 20 there.
qint32 CLeague::GetAveragePayrollBudget() const {
  return TruncatedMean(ActiveTeams(id, true), [](const CTeam& t) { return t.payrollBudget; });
}

// The filter looks at the payroll budget, so a team with a payroll budget but no staff budget
// still counts, as 0.
qint32 CLeague::GetAverageStaffBudget() const {
  return TruncatedMean(ActiveTeams(id, true), [](const CTeam& t) { return t.staffBudget; });
}

qint32 CLeague::GetMeanLocalTvRevenue() const {
  return TruncatedMean(ActiveTeams(id, false), [](const CTeam& t) { return t.localTvRevenue; });
}

qint32 CLeague::GetMeanPayrollBudget() const {
  return TruncatedMean(ActiveTeams(id, false), [](const CTeam& t) { return t.payrollBudget; });
}

// Estimates a team's payroll by filling the league's rosters with the best players who have no
// franchise team, adding up their salary demands and sharing the sum among the active teams.
qint32 CLeague::GetExpectedTeamPayroll() const {
  const QList<const CTeam*> teams = ActiveTeams(id, false);
  if (teams.isEmpty()) return 0;
  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  const int rosterSize = rules ? rules->activeRoster : 0;
  QList<CPlayer*> freePlayers;
  for (CPlayer* player : g_PlayerList)
    if (player && !player->retired && player->franchiseTeamId < 0) freePlayers.append(player);
  std::sort(freePlayers.begin(), freePlayers.end(), SortPlayersByAbilityDesc);
  // Ten teams with a roster of 23 want 231 players, or fewer if the list is shorter. Without rules
  // the roster size is 0 and one player is priced.
  const int wanted = std::min(teams.size() * rosterSize + 1, freePlayers.size());
  qint64 sum = 0;
  // All demands are asked on behalf of the first active team, which stands in for the whole
  // league.
  for (int i = 0; i < wanted; ++i) sum += freePlayers.at(i)->CalcSalaryDemand(this, teams.first(), true, false, true);
  return ClampToInt32(sum / teams.size());
}

qint32 CLeague::GetMaximumSalary() const {
  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  // A widened product keeps a large cap from overflowing: a cap of 81500050 at 20 percent gives
  // 815000 * 20 = 16300000.
  if (!rules || rules->salaryCap <= 0) return kNoCapMaximumSalary;
  // extraValue3 is the rules' maximum-salary percentage; the cap's last two digits drop first.
  return ClampToInt32(static_cast<qint64>(rules->salaryCap / 100) * rules->extraValue3);
}

// The reputation needed rises with prestige, tested from the top down. The first step needs
// exactly 1.0, so 0.99 asks for 55. Outside game mode 0, or without a world state, nothing is
// required.
quint16 CLeague::GetRequiredManagerReputation() const {
  if (!g_WorldState || g_WorldState->GameMode != 0) return 0;
  if (prestige == 1.0) return 70;
  if (prestige >= 0.75) return 55;
  if (prestige >= 0.5) return 31;
  if (prestige >= 0.25) return 11;
  return 0;
}

// Returns fixed English text, unlike GetSeasonPhaseName, which goes through the translator.
QString CLeague::GetJuniorTypeName() const {
  switch (juniorType) {
    case 0:
      return QStringLiteral("Major Junior League");
    case 1:
      return QStringLiteral("European Junior League");
    case 2:
      return QStringLiteral("College League");
    case 3:
      return QStringLiteral("Junior A League");
    default:
      return QStringLiteral("Junior League");
  }
}

QString CLeague::GetSeasonPhaseName() const {
  switch (seasonPhase) {
    case kPhaseRegularSeason:
      return QCoreApplication::translate("CLeague", "Regular Season");
    case kPhasePlayoffs:
      return QCoreApplication::translate("CLeague", "Playoffs");
    case kPhaseOffseason:
      return QCoreApplication::translate("CLeague", "Offseason");
    case kPhasePreseason:
      return QCoreApplication::translate("CLeague", "Preseason");
    // An unknown phase gives an empty name, so GetPhaseLink then shows the abbreviation alone.
    default:
      return QString();
  }
}
