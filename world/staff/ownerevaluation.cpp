// The owner's judgement of his general manager: monthly in the regular season, and at the
// season's close.
#include <QList>
#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/leagues/tournament.h"
#include "world/order/teamorder.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kHiredDaysBeforeJudged = 30;
constexpr int kEarlyDays = 31;
constexpr int kFormDays = 30;
// With fewer recent games than this, no review is announced.
constexpr int kMinFormGames = 4;
constexpr int kTopGoal = 4;
constexpr int kWorstBand = 5;
constexpr int kMaxConfidence = 100;

// The band t (1 best .. 5) of the team among the active teams of its league and conference.
int StandingBand(const CTeam& team, const CLeague& league) {
  QList<CTeam*> table;
  for (CTeam* other : TeamsOfLeague(team.league))
    if (other && other->active && other->league == team.league && other->conference == team.conference) table << other;
  const CLeagueRules* rules = GetRulesByIndex(league.rulesIndex);
  std::stable_sort(table.begin(), table.end(),
                   rules && rules->RanksByWinPercentage() ? SortTeamsByWinPctDesc : SortTeamsByPointsDesc);
  const int index = table.indexOf(const_cast<CTeam*>(&team));
  // A team missing from the table is placed 99th, which is band 5 in a table of 30.
  const double place = index < 0 ? 99.0 : index + 1.0;
  const double n = table.size();
  // The limits are strict: among 30 teams place 5 is band 1, place 6 already band 2, and place 24
  // falls to band 5.
  if (place < 0.2 * n) return 1;
  if (place < 0.4 * n) return 2;
  if (place < 0.6 * n) return 3;
  if (place < 0.8 * n) return 4;
  return kWorstBand;
}

// Moves the band by the distance d to the playoff line (0 or less: inside); the goal is met
// when the team is inside for goals 1 and 2.
void ApplyPlayoffLine(int goal, double d, int& t, bool& goalMet) {
  // Goal 0 can only worsen the band: 5 outside the line, at least 4 when less than 5 inside. Goals
  // 1 and 2 also improve it. With goal 1, a gap of 3 lifts band 5 to 4, and a gap of -7 lifts band
  // 4 to 2.
  if (goal == 0) {
    if (d > 0 && t < 5)
      t = 5;
    else if (d > -5 && d <= 0 && t < 4)
      t = 4;
  } else if (goal == 1) {
    if (d < -5 && t > 2)
      t = 2;
    else if (d <= 0 && t > 3)
      t = 3;
    else if (d <= 5 && t > 4)
      t = 4;
    else if (d > 10 && t < 4)
      t = 4;
    // Goal 1 replaces the verdict the caller made from the band; goal 2 below can only turn it to
    // true.
    goalMet = d <= 0;
  } else if (goal == 2) {
    if (d < -5 && t > 1)
      t = 1;
    else if (d <= 0 && t > 2)
      t = 2;
    else if (d <= 5 && t > 3)
      t = 3;
    else if (d > 15 && t < 4)
      t = 4;
    if (d <= 0) goalMet = true;
  }
}

// Goal must be 0 to 4 and t 1 to 5, as both index the tables. For goal 2, band 3 and q = 2 the
// change is 5 - 2 = 3.
int MonthlyChange(int goal, int t, int q) {
  static const int kFirstBand[] = {8, 10, 12, 14, 15};
  // Bands 2 to 5 lose q on top.
  static const int kOtherBands[][4] = {{5, 3, -3, -5}, {8, 4, -2, -4}, {10, 5, 0, -2}, {12, 7, 3, 0}, {13, 8, 4, 0}};
  if (t == 1) return kFirstBand[goal];
  return kOtherBands[goal][t - 2] - q;
}

double SeasonEndFactor(int goal, int t, int patience, bool hasPlayoffs, int round) {
  static const double kBandFactors[][5] = {{1.1, 1.05, 0.9, 0.85, 0.8},
                                           {1.15, 1.075, 0.93, 0.86, 0.82},
                                           {1.17, 1.1, 0.95, 0.91, 0.89},
                                           {1.25, 1.2, 1.1, 0.95, 0.92}};
  static const double kRoundFactors[][3] = {{1.1, 0.95, 0.9}, {1.2, 1.1, 1.05}, {1.25, 1.15, 1.1}, {1.35, 1.25, 1.2}};
  static const double kMissedFactors[][4] = {{0.9, 0.85, 0.8, 0.75}, {0.97, 0.9, 0.85, 0.8}, {0.99, 0.95, 0.9, 0.87}};
  // Goals 3 and 4 share the last row.
  const int row = std::min(goal, 3);
  const double byBand = kBandFactors[row][t - 1];
  if (!hasPlayoffs) return byBand;
  if (round == -1) {
    // These goals have no row in kMissedFactors, so missing the playoffs is judged by the band.
    if (row == 3) return byBand;
    // More patience softens the miss: goal 1 with patience 12 gives 0.9, with patience 5 only 0.8.
    const int column = patience > 15 ? 0 : patience > 10 ? 1 : patience > 5 ? 2 : 3;
    return kMissedFactors[row][column];
  }
  // The round must be at least 1 here; from the third on, all share the last column. Goal 0 and
  // round 2 give 0.95.
  return kRoundFactors[row][std::min(round, 3) - 1];
}

// Wins, regulation losses and ties or losses beyond regulation of the team's league games played
// in the last 30 days; the number of games.
int CountRecentForm(const CTeam& team, const CLeague& league, const QDate& today, int& w, int& l, int& o) {
  w = l = o = 0;
  int games = 0;
  for (const CGame* game : league.schedule) {
    if (!game || !game->played || !game->Involves(team.id)) continue;
    // A game exactly 30 days old still counts.
    if (game->date > today || game->date.daysTo(today) > kFormDays) continue;
    ++games;
    const bool home = game->homeTeam == team.id;
    const int own = home ? game->homeGoals : game->awayGoals;
    const int other = home ? game->awayGoals : game->homeGoals;
    // Extra time is recognised by an event in period 4 or later. It matters for losses alone: they
    // move from l to o, while a win stays a win.
    const bool extra =
        std::any_of(game->events.begin(), game->events.end(), [](const CGameEvent* e) { return e && e->period >= 4; });
    if (own > other)
      ++w;
    else if (own == other || extra)
      ++o;
    else
      ++l;
  }
  return games;
}

// Grades wins against regulation losses, 1 being best; o plays no part. Multiplying instead of
// dividing copes with zero losses, where a single win gives grade 1. With goal 1, 7 wins and 5
// losses miss 8.75 but beat 6.25: grade 2. Without a win the grade is 5.
int FormGrade(int goal, int w, int l) {
  static const double kRatios[][4] = {{2.0, 1.5, 1.0, 0.7}, {1.75, 1.25, 1.0, 0.55}, {1.5, 1.0, 0.7, 0.4}};
  const int row = goal == 0 ? 0 : goal <= 2 ? 1 : 2;
  for (int g = 0; g < 4; ++g)
    if (w > kRatios[row][g] * l) return g + 1;
  return 5;
}

}  // namespace

// Runs on the owner's record and moves his confidence in the general manager. A monthly call adds
// a change and may announce a review; a season-end call multiplies by a factor and announces
// nothing.
void CPersonal::EvaluateSeasonPerformance(bool seasonEnd) {
  CTeam* own = GetTeamByIndex(team);
  if (!own || !g_WorldState || id == g_CurrentManager) return;
  const CLeague* league = GetLeagueByIndex(own->league);
  if (!league) return;
  CPersonal* manager = GetPersonalByIndex(own->generalManager);
  // Second way to the manager when the stored index leads to no one.
  if (!manager) manager = GetPersonalByIndex(own->GetGeneralManagerIndex());
  if (!manager) return;
  const QDate today = g_WorldState->Date;
  const QDate hired = manager->GetLastHireDate();
  // A manager hired 29 days ago is spared, one hired 30 days ago is judged.
  if (!hired.isValid() || hired.daysTo(today) < kHiredDaysBeforeJudged) return;

  const QDate firstGame = league->GetFirstRegularSeasonGameDate();
  // Also true before the first game, and without a valid one, since QDate::daysTo then gives 0.
  const bool early = firstGame.daysTo(today) <= kEarlyDays;
  // Capped because the goal indexes the five-row tables of MonthlyChange.
  const int goal = std::min<int>(own->ownerGoal, kTopGoal);
  int t = StandingBand(*own, *league);
  // Goal 2 accepts bands 1 and 2. Settled before ApplyPlayoffLine moves the band, which may then
  // overrule it.
  bool goalMet = goal >= t;
  const CTournament* playoffs = league->GetPlayoffTournament(false);
  if (playoffs && goal <= 2) {
    double d = own->GetPointsGapToTarget();
    const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
    // Scales the gap so that a win weighs 3 points under each of these systems, which lets one set
    // of limits serve them all.
    if (rules && rules->pointsWin == 1) d *= 3.0;
    if (rules && rules->pointsWin == 2) d *= 1.5;
    ApplyPlayoffLine(goal, d, t, goalMet);
  }

  int c = confidence;
  if (!seasonEnd) {
    // Impatience costs extra: patience 20 or more gives 0, patience 8 gives 4.
    const int q = std::max(0, (20 - static_cast<int>(patience)) / 3);
    double value = c + MonthlyChange(goal, t, q);
    // The first draw picks the sign, the second the size, up to 2 points. A confidence of 50 with
    // a change of 3 ends between 51 and 55, its fraction dropped.
    const double first = RandUnit();
    const double r = RandUnit();
    value += first < 0.5 ? 2.0 * r : -2.0 * r;
    c = static_cast<int>(value);
  } else {
    const int round = playoffs ? playoffs->GetRoundReachedByTeam(own->id) : -1;
    // Confidence 70 with goal 1, patience 8 and missed playoffs is multiplied by 0.85 and cut to
    // 59.
    c = static_cast<int>(c * SeasonEndFactor(goal, t, patience, playoffs != nullptr, round));
  }
  // Kept on its scale: a season-end factor above 1 would otherwise carry it past 100.
  confidence = static_cast<quint16>(std::max(0, std::min(kMaxConfidence, c)));

  // By now the confidence is stored for every team; the rest merely builds the review for a
  // human-controlled one.
  if (seasonEnd || !own->humanControlled) return;
  int w = 0, l = 0, o = 0;
  if (CountRecentForm(*own, *league, today, w, l, o) < kMinFormGames) return;
  // In the first month the standing band stands in for the form grade.
  const int grade = early ? t : FormGrade(goal, w, l);
  const QString record = QStringLiteral("%1-%2-%3").arg(w).arg(l).arg(o);
  EmitWorldEvent(OwnerReviewedManager{own->id, manager->id, static_cast<quint16>(t), static_cast<quint16>(grade),
                                      record, goalMet});
}
