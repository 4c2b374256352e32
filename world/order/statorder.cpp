#include "world/order/statorder.h"

#include <algorithm>

#include "world/order/ordering.h"
#include "world/players/player.h"

namespace {

// Larger first by a statistic of the player's totals; a missing player counts 0.
template <class Key>
bool StatDesc(const CPlayer* a, const CPlayer* b, Key key) {
  const double keyA = a ? static_cast<double>(key(*a)) : 0.0;
  const double keyB = b ? static_cast<double>(key(*b)) : 0.0;
  return KeyThenLastName(keyA, keyB, true, a, b);
}

template <class T>
bool SkaterDesc(const CPlayer* a, const CPlayer* b, T CSkaterStatTotals::*field) {
  return StatDesc(a, b, [field](const CPlayer& p) { return p.skaterTotals.*field; });
}

template <class T>
bool GoalieDesc(const CPlayer* a, const CPlayer* b, T CGoalieStatTotals::*field) {
  return StatDesc(a, b, [field](const CPlayer& p) { return p.goalieTotals.*field; });
}

}  // namespace

bool SortPlayersByFaceoffsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::faceoffs);
}
bool SortPlayersByFaceoffsWonDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::faceoffsWon);
}
bool SortPlayersByShotsBlockedDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::shotsBlocked);
}
bool SortPlayersByPlusMinusDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::plusMinus);
}
bool SortPlayersByPenaltyMinutesDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::penaltyMinutes);
}
bool SortPlayersByHitsDesc(const CPlayer* a, const CPlayer* b) { return SkaterDesc(a, b, &CSkaterStatTotals::hits); }
bool SortPlayersByFightsWonDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::fightsWon);
}
bool SortPlayersByGoalsDesc(const CPlayer* a, const CPlayer* b) { return SkaterDesc(a, b, &CSkaterStatTotals::goals); }
bool SortPlayersByAssistsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::assists);
}
bool SortPlayersByGamesPlayedDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::gamesPlayed);
}

bool SortPlayersByPointsDesc(const CPlayer* a, const CPlayer* b) {
  static const CSkaterStatTotals kNone;
  const CSkaterStatTotals& ta = a ? a->skaterTotals : kNone;
  const CSkaterStatTotals& tb = b ? b->skaterTotals : kNone;
  if (ta.points != tb.points) return ta.points > tb.points;
  if (ta.goals != tb.goals) return ta.goals > tb.goals;
  if (ta.gamesPlayed != tb.gamesPlayed) return ta.gamesPlayed < tb.gamesPlayed;
  return LastNameBefore(a, b);
}

bool SortPlayersByPowerPlayPointsDesc(const CPlayer* a, const CPlayer* b) {
  return StatDesc(a, b,
                  [](const CPlayer& p) { return p.skaterTotals.powerPlayGoals + p.skaterTotals.powerPlayAssists; });
}
bool SortPlayersByShorthandedPointsDesc(const CPlayer* a, const CPlayer* b) {
  return StatDesc(a, b,
                  [](const CPlayer& p) { return p.skaterTotals.shortHandedGoals + p.skaterTotals.shortHandedAssists; });
}
bool SortPlayersByShotsDesc(const CPlayer* a, const CPlayer* b) { return SkaterDesc(a, b, &CSkaterStatTotals::shots); }
bool SortPlayersByAvgTimeOnIceDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::averageTimeOnIce);
}
bool SortPlayersByPowerPlayGoalsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::powerPlayGoals);
}
bool SortPlayersByShorthandedGoalsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::shortHandedGoals);
}
bool SortPlayersByGameWinningGoalsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::gameWinningGoals);
}

bool SortGoaliesByWinsDesc(const CPlayer* a, const CPlayer* b) { return GoalieDesc(a, b, &CGoalieStatTotals::wins); }
bool SortGoaliesByLossesDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::losses);
}
bool SortGoaliesByTiesOrOtLossesDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::overtimeLosses);
}
bool SortGoaliesByMinutesDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::secondsPlayed);
}
bool SortGoaliesByGoalsAgainstDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::goalsAgainst);
}
bool SortGoaliesBySavesDesc(const CPlayer* a, const CPlayer* b) { return GoalieDesc(a, b, &CGoalieStatTotals::saves); }
bool SortGoaliesByShutoutsDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::shutouts);
}
bool SortGoaliesByGoalsDesc(const CPlayer* a, const CPlayer* b) { return GoalieDesc(a, b, &CGoalieStatTotals::goals); }
bool SortGoaliesByAssistsDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::assists);
}
bool SortGoaliesByPenaltyMinutesDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::penaltyMinutes);
}
bool SortGoaliesByGamesPlayedDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::gamesPlayed);
}
bool SortGoaliesByPointsDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::points);
}
bool SortGoaliesBySavePctDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::savePercentage);
}

PlayerOrder GetLeaderboardOrder(int code) {
  struct CodeOrder {
    int code;
    PlayerOrder order;
  };
  static const CodeOrder kOrders[] = {{501, SortPlayersByFaceoffsDesc},
                                      {502, SortPlayersByFaceoffsWonDesc},
                                      {509, SortPlayersByShotsBlockedDesc},
                                      {510, SortPlayersByPlusMinusDesc},
                                      {511, SortPlayersByPenaltyMinutesDesc},
                                      {512, SortPlayersByHitsDesc},
                                      {516, SortPlayersByFightsWonDesc},
                                      {518, SortPlayersByGoalsDesc},
                                      {519, SortPlayersByAssistsDesc},
                                      {520, SortPlayersByGamesPlayedDesc},
                                      {521, SortPlayersByPointsDesc},
                                      {522, SortPlayersByPowerPlayPointsDesc},
                                      {523, SortPlayersByShorthandedPointsDesc},
                                      {524, SortPlayersByShotsDesc},
                                      {526, SortPlayersByAvgTimeOnIceDesc},
                                      {528, SortPlayersByPowerPlayGoalsDesc},
                                      {529, SortPlayersByShorthandedGoalsDesc},
                                      {530, SortPlayersByGameWinningGoalsDesc},
                                      {601, SortGoaliesByWinsDesc},
                                      {602, SortGoaliesByLossesDesc},
                                      {603, SortGoaliesByTiesOrOtLossesDesc},
                                      {604, SortGoaliesByMinutesDesc},
                                      {605, SortGoaliesByGoalsAgainstDesc},
                                      {606, SortGoaliesBySavesDesc},
                                      {607, SortGoaliesByShutoutsDesc},
                                      {608, SortGoaliesByGoalsDesc},
                                      {609, SortGoaliesByAssistsDesc},
                                      {610, SortGoaliesByPenaltyMinutesDesc},
                                      {611, SortGoaliesByGamesPlayedDesc},
                                      {612, SortGoaliesByPointsDesc}};
  for (const CodeOrder& entry : kOrders)
    if (entry.code == code) return entry.order;
  return nullptr;
}

void SortByLeaderboardCode(QList<CPlayer*>& players, int code) {
  if (const PlayerOrder order = GetLeaderboardOrder(code)) std::stable_sort(players.begin(), players.end(), order);
}
