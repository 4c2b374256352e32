/*
 * Holds the table behind the leaderboards: one row per statistic with its codes, titles, ranking
 * predicate, value reader, format and games minimums. Callers get a row from FindLeaderboardStat
 * or LeaderboardBoards and pass it to the other functions, which branch on the row's fields and
 * not on its code. Values and games are read from the player's skaterTotals or goalieTotals, so
 * those have to be calculated for the wanted season or career first. The rows sit in one constant
 * list that lives until the program ends, so pointers to them can be kept.
 */
#include "world/leagues/leaderboardstats.h"

#include <QCoreApplication>

#include "world/players/player.h"
#include "world/records/base/textformat.h"

namespace {

// Three rows use it as their service code: goalie games and both rates. The rates keep 606 and 605
// in `code`, so a lookup of 611 finds Games Played and not a rate.
constexpr int kGoalieGamesCode = 611;

// The readers share one signature so that a row can store a plain function pointer; counts become
// double and are turned back into whole numbers by FormatLeaderboardValue.
double Goals(const CPlayer& p) { return p.skaterTotals.goals; }
double Assists(const CPlayer& p) { return p.skaterTotals.assists; }
double Points(const CPlayer& p) { return p.skaterTotals.points; }
double PlusMinus(const CPlayer& p) { return p.skaterTotals.plusMinus; }
double FaceoffsWon(const CPlayer& p) { return p.skaterTotals.faceoffsWon; }
double Hits(const CPlayer& p) { return p.skaterTotals.hits; }
double PenaltyMinutes(const CPlayer& p) { return p.skaterTotals.penaltyMinutes; }
double PowerPlayGoals(const CPlayer& p) { return p.skaterTotals.powerPlayGoals; }
double ShortHandedGoals(const CPlayer& p) { return p.skaterTotals.shortHandedGoals; }
double SkaterGames(const CPlayer& p) { return p.skaterTotals.gamesPlayed; }
double Wins(const CPlayer& p) { return p.goalieTotals.wins; }
double Losses(const CPlayer& p) { return p.goalieTotals.losses; }
double SavePercentage(const CPlayer& p) { return p.goalieTotals.savePercentage; }
double Shutouts(const CPlayer& p) { return p.goalieTotals.shutouts; }
double GoalieGames(const CPlayer& p) { return p.goalieTotals.gamesPlayed; }
double GoalsAgainstAverage(const CPlayer& p) { return p.goalieTotals.goalsAgainstAverage; }

using G = LeaderboardGroup;
using F = LeaderboardFormat;

// clang-format off
const QList<LeaderboardStat> kStats = {
    {G::kSkater, 0, 518, QT_TRANSLATE_NOOP("Leaderboards", "Goals"), QT_TRANSLATE_NOOP("Leaderboards", "GOALS"),
     SortPlayersByGoalsDesc, Goals, F::kCount, false, 0, 0, 518},
    {G::kSkater, 1, 519, QT_TRANSLATE_NOOP("Leaderboards", "Assists"), QT_TRANSLATE_NOOP("Leaderboards", "ASSISTS"),
     SortPlayersByAssistsDesc, Assists, F::kCount, false, 0, 0, 519},
    {G::kSkater, 2, 521, QT_TRANSLATE_NOOP("Leaderboards", "Points"), QT_TRANSLATE_NOOP("Leaderboards", "POINTS"),
     SortPlayersByPointsDesc, Points, F::kCount, false, 0, 0, 521},
    {G::kSkater, 3, 510, QT_TRANSLATE_NOOP("Leaderboards", "Plus/Minus"),
     QT_TRANSLATE_NOOP("Leaderboards", "PLUS/MINUS"), SortPlayersByPlusMinusDesc, PlusMinus, F::kCount, false, 0, 0,
     510},
    {G::kSkater, 4, 502, QT_TRANSLATE_NOOP("Leaderboards", "Faceoffs Won"),
     QT_TRANSLATE_NOOP("Leaderboards", "FACEOFFS WON"), SortPlayersByFaceoffsWonDesc, FaceoffsWon, F::kCount, false, 0,
     0, 502},
    {G::kSkater, 5, 512, QT_TRANSLATE_NOOP("Leaderboards", "Hits"), QT_TRANSLATE_NOOP("Leaderboards", "HITS"),
     SortPlayersByHitsDesc, Hits, F::kCount, false, 0, 0, 512},
    {G::kSkater, 6, 511, QT_TRANSLATE_NOOP("Leaderboards", "Penalty Minutes"),
     QT_TRANSLATE_NOOP("Leaderboards", "PENALTY MINUTES"), SortPlayersByPenaltyMinutesDesc, PenaltyMinutes, F::kCount,
     false, 0, 0, 511},
    {G::kSkater, 7, 528, QT_TRANSLATE_NOOP("Leaderboards", "Power Play Goals"),
     QT_TRANSLATE_NOOP("Leaderboards", "POWER PLAY GOALS"), SortPlayersByPowerPlayGoalsDesc, PowerPlayGoals, F::kCount,
     false, 0, 0, 528},
    {G::kSkater, 8, 529, QT_TRANSLATE_NOOP("Leaderboards", "Shorthanded Goals"),
     QT_TRANSLATE_NOOP("Leaderboards", "SHORTHANDED GOALS"), SortPlayersByShorthandedGoalsDesc, ShortHandedGoals,
     F::kCount, false, 0, 0, 529},
    {G::kSkater, 9, 520, QT_TRANSLATE_NOOP("Leaderboards", "Games Played"),
     QT_TRANSLATE_NOOP("Leaderboards", "GAMES PLAYED"), SortPlayersByGamesPlayedDesc, SkaterGames, F::kCount, false, 0,
     0, 520},
    {G::kGoalie, 0, 601, QT_TRANSLATE_NOOP("Leaderboards", "Wins"), QT_TRANSLATE_NOOP("Leaderboards", "WINS"),
     SortGoaliesByWinsDesc, Wins, F::kCount, false, 0, 0, 601},
    {G::kGoalie, 1, 602, QT_TRANSLATE_NOOP("Leaderboards", "Losses"), QT_TRANSLATE_NOOP("Leaderboards", "LOSSES"),
     SortGoaliesByLossesDesc, Losses, F::kCount, false, 0, 0, 602},
    {G::kGoalie, 2, 606, QT_TRANSLATE_NOOP("Leaderboards", "Save Percentage"),
     QT_TRANSLATE_NOOP("Leaderboards", "SAVE PERCENTAGE"), SortGoaliesBySavePctDesc, SavePercentage,
     F::kSavePercentage, false, 25, 201, kGoalieGamesCode},
    {G::kGoalie, 3, 607, QT_TRANSLATE_NOOP("Leaderboards", "Shutouts"), QT_TRANSLATE_NOOP("Leaderboards", "SHUTOUTS"),
     SortGoaliesByShutoutsDesc, Shutouts, F::kCount, false, 0, 0, 607},
    {G::kGoalie, 4, 611, QT_TRANSLATE_NOOP("Leaderboards", "Games Played"),
     QT_TRANSLATE_NOOP("Leaderboards", "GAMES PLAYED"), SortGoaliesByGamesPlayedDesc, GoalieGames, F::kCount, false, 0,
     0, kGoalieGamesCode},
    {G::kGoalie, 5, 605, QT_TRANSLATE_NOOP("Leaderboards", "Goals Against Average"),
     QT_TRANSLATE_NOOP("Leaderboards", "GOALS AGAINST AVERAGE"), SortGoaliesByGoalsAgainstAvgAsc, GoalsAgainstAverage,
     F::kAverage, true, 26, 201, kGoalieGamesCode},
};
// clang-format on

}  // namespace

// The list is built during static initialisation, so a static initialiser in another file could
// still see it empty.
const QList<LeaderboardStat>& LeaderboardStats() { return kStats; }

const LeaderboardStat* FindLeaderboardStat(int code) {
  for (const LeaderboardStat& stat : kStats)
    if (stat.code == code) return &stat;
  return nullptr;
}

QList<const LeaderboardStat*> LeaderboardBoards(LeaderboardGroup group) {
  QList<const LeaderboardStat*> boards;
  // The order comes from the rows' places in kStats; `board` is not consulted, so a new row has to
  // stand where its board number says.
  for (const LeaderboardStat& stat : kStats)
    if (stat.group == group) boards.append(&stat);
  return boards;
}

QString LeaderboardTitle(const LeaderboardStat& stat) {
  // The table only marks its texts for translation; the lookup happens here on every call and must
  // use the same context name as the marks, or the untranslated text comes back.
  return QCoreApplication::translate("Leaderboards", stat.title);
}

QString LeaderboardColumnTitle(const LeaderboardStat& stat) {
  return QCoreApplication::translate("Leaderboards", stat.columnTitle);
}

double LeaderboardValue(const LeaderboardStat& stat, const CPlayer* player) {
  // The 0.0 of a missing player fails IsBoardValue. Where the smaller value ranks first, 0.0 would
  // beat every positive average, so that test has to come before a comparison.
  return player ? stat.value(*player) : 0.0;
}

int LeaderboardGames(const LeaderboardStat& stat, const CPlayer* player) {
  if (!player) return 0;
  return stat.group == LeaderboardGroup::kSkater ? player->skaterTotals.gamesPlayed : player->goalieTotals.gamesPlayed;
}

bool BeatsLeaderboardValue(const LeaderboardStat& stat, double value, double other) {
  // On a tie neither value beats the other. For the goals-against average 2.10 beats 2.35.
  return stat.smallerFirst ? value < other : value > other;
}

bool MeetsRateMinimum(const LeaderboardStat& stat, int gamesPlayed, bool career) {
  // Reaching the minimum is enough: 25 games qualify a season's save percentage and 24 do not, and
  // a career rate needs 201.
  return gamesPlayed >= (career ? stat.careerMinimumGames : stat.seasonMinimumGames);
}

QString FormatLeaderboardValue(const LeaderboardStat& stat, double value) {
  // There is no default case, so a compiler that checks enum switches can report a format added
  // without a branch.
  switch (stat.format) {
    case LeaderboardFormat::kSavePercentage:
      return ConvertPctToString(value);
    case LeaderboardFormat::kAverage:
      return ConvertDoubleToString(2, value);
    case LeaderboardFormat::kCount:
      break;
  }
  return QString::number(qRound64(value));
}
