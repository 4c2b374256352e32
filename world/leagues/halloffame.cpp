// The hall of fame's yearly nomination and induction.
#include "world/leagues/halloffame.h"

#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/statlines.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

constexpr int kInductionMonth = 6;
constexpr int kInductionDay = 26;
constexpr int kDaysPerYear = 365;
constexpr quint16 kRegularSeason = 1;
constexpr quint16 kAutomatic = 1;
constexpr quint16 kCommittee = 2;
// More ballots than any vote needs: every ballot inducts or drops a nominee, or ends the vote.
constexpr int kMaxBallots = 1000;

// CareerOf fills one side only: goals to plusMinus for a skater, wins to saves for a goalie, and
// the fields of the other kind stay 0. The counts are quint16, so a sum beyond 65535 would wrap.
struct Career {
  quint16 games = 0;
  quint16 goals = 0;
  quint16 assists = 0;
  quint16 points = 0;
  qint32 plusMinus = 0;
  quint16 wins = 0;
  quint16 shutouts = 0;
  qint64 shotsAgainst = 0;
  qint64 saves = 0;
  // No shots gives 0.0 instead of a division by zero, which fails the percentage test unless the
  // minimum is itself 0. 27000 saves of 30000 shots give 0.9, just under the default minimum of
  // 0.91.
  double SavePercentage() const { return shotsAgainst > 0 ? static_cast<double>(saves) / shotsAgainst : 0.0; }
};

// Both tests are exact: a prestige of 0.99 excludes the season, and so does an index without a
// league. The prestige is read at the time of the call, so changing a league's prestige changes
// the totals of seasons long past.
bool CountsForCareer(quint16 competition, quint16 leagueIndex) {
  if (competition != kRegularSeason) return false;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  return league && league->prestige == 1.0;
}

bool IsGoalie(const CPlayer& player) { return player.position == kPositionGoalie; }

// His regular-season totals in the leagues of prestige 1.0.
Career CareerOf(const CPlayer& player) {
  Career c;
  if (IsGoalie(player)) {
    for (const CGoalieStatLine* line : player.goalieSeasonLines) {
      if (!line || !CountsForCareer(line->competition, line->league)) continue;
      c.games = static_cast<quint16>(c.games + line->gamesPlayed);
      c.wins = static_cast<quint16>(c.wins + line->wins);
      c.shutouts = static_cast<quint16>(c.shutouts + line->shutouts);
      c.shotsAgainst += line->shotsAgainst;
      // Saves are derived from the line: 1500 shots and 120 goals against add 1380.
      c.saves += line->shotsAgainst - line->goalsAgainst;
    }
    return c;
  }
  for (const CSkaterStatLine* line : player.skaterSeasonLines) {
    if (!line || !CountsForCareer(line->competition, line->league)) continue;
    c.games = static_cast<quint16>(c.games + line->gamesPlayed);
    c.goals = static_cast<quint16>(c.goals + line->goals);
    c.assists = static_cast<quint16>(c.assists + line->assists);
    c.points = static_cast<quint16>(c.points + line->goals + line->assists);
    c.plusMinus += line->plusMinus;
  }
  return c;
}

struct Rung {
  double factor;
  int grade;
};
using Ladder = std::initializer_list<Rung>;

// Nomination ladders: the grade of the first rung from the top that the total reaches.
const Ladder kLadderA = {{2.0, 6}, {1.75, 5}, {1.5, 4}, {1.25, 3}, {1.1, 2}, {1.0, 1}};
const Ladder kLadderB = {{2.0, 4}, {1.5, 3}, {1.1, 2}, {1.0, 1}};
const Ladder kLadderC = {{2.0, 6}, {1.5, 4}, {1.25, 3}, {1.1, 2}, {1.0, 1}};
// Vote ladders.
const Ladder kLadderD = {{2.5, 9}, {2.25, 6}, {2.0, 5}, {1.75, 4}, {1.5, 3}, {1.25, 2}, {1.1, 1}, {1.0, 0}};
const Ladder kLadderE = {{2.5, 3}, {1.5, 2}, {1.1, 1}, {1.0, 0}};
const Ladder kLadderF = {{2.0, 3}, {1.5, 2}, {1.1, 1}, {1.0, 0}};
const Ladder kLadderG = {{2.0, 5}, {1.5, 3}, {1.25, 2}, {1.1, 1}, {1.0, 0}};

// The rungs must run from the highest factor down, since the first one reached wins. With a
// minimum of 450 on kLadderA, 600 goals miss factor 1.5 (675) but reach 1.25 (562.5), so the grade
// is 3. A minimum of 0 makes each threshold 0, and a value from 0 up takes the top grade.
int GradeOf(double value, double minimum, const Ladder& ladder) {
  for (const Rung& rung : ladder)
    if (value >= rung.factor * minimum) return rung.grade;
  return 0;
}

// The criteria a candidate meets and his nomination score.
struct Grades {
  int criteria = 0;
  int score = 0;
  void Add(double value, double minimum, const Ladder& ladder) {
    // A missed minimum leaves both counters alone. One met exactly still scores 1, because each
    // nomination ladder ends in factor 1.0 with grade 1.
    if (value < minimum) return;
    ++criteria;
    score += GradeOf(value, minimum, ladder);
  }
};

// Measures a player against the four minimums of his kind. The number met decides whether he
// qualifies; the score only ranks a committee's candidates.
Grades NominationGrades(const CPlayer& player, const CHallOfFame& hall) {
  const Career c = CareerOf(player);
  Grades g;
  if (IsGoalie(player)) {
    g.Add(c.games, hall.minGamesGoalie, kLadderB);
    g.Add(c.wins, hall.minWinsGoalie, kLadderC);
    g.Add(c.shutouts, hall.minShutoutsGoalie, kLadderC);
    // The percentage has no ladder: reaching the minimum is worth one criterion and one point,
    // however far above it he is.
    if (c.SavePercentage() >= hall.minSavePctGoalie) {
      ++g.criteria;
      ++g.score;
    }
    return g;
  }
  const int best = player.GetBestPosition();
  if (best >= kPositionLeftWing && best <= kPositionRightWing) {
    g.Add(c.goals, hall.minGoalsForward, kLadderA);
    g.Add(c.plusMinus, hall.minPlusMinusForward, kLadderA);
    g.Add(c.points, hall.minPointsForward, kLadderA);
    g.Add(c.assists, hall.minAssistsForward, kLadderB);
  } else {
    g.Add(c.goals, hall.minGoalsDefence, kLadderA);
    g.Add(c.plusMinus, hall.minPlusMinusDefence, kLadderA);
    g.Add(c.points, hall.minPointsDefence, kLadderA);
    g.Add(c.games, hall.minGamesDefence, kLadderB);
  }
  return g;
}

// Vote ladders give 0 at factor 1.0, so merely meeting a minimum earns nothing here and points
// start at 1.1 times it. 1400 games against a minimum of 700 is factor 2.0, worth 3 on kLadderF.
int VoteGrade(double value, double minimum, const Ladder& ladder) {
  return value < minimum ? 0 : GradeOf(value, minimum, ladder);
}

// The sum picks the nominee's band in CastBallot. The ladders cap a goalie at 3 + 5 + 5 = 13 and a
// skater at 9 + 9 + 9 + 3 = 30, so only a skater can pass 20 and claim all the votes left.
int VoteScore(const CPlayer& player, const CHallOfFame& hall) {
  const Career c = CareerOf(player);
  if (IsGoalie(player))
    return VoteGrade(c.games, hall.minGamesGoalie, kLadderF) + VoteGrade(c.wins, hall.minWinsGoalie, kLadderG) +
           VoteGrade(c.shutouts, hall.minShutoutsGoalie, kLadderG);
  if (player.position == kPositionLeftDefence || player.position == kPositionRightDefence)
    return VoteGrade(c.goals, hall.minGoalsDefence, kLadderD) +
           VoteGrade(c.plusMinus, hall.minPlusMinusDefence, kLadderD) +
           VoteGrade(c.points, hall.minPointsDefence, kLadderD) + VoteGrade(c.games, hall.minGamesDefence, kLadderE);
  return VoteGrade(c.goals, hall.minGoalsForward, kLadderD) +
         VoteGrade(c.plusMinus, hall.minPlusMinusForward, kLadderD) +
         VoteGrade(c.points, hall.minPointsForward, kLadderD) + VoteGrade(c.assists, hall.minAssistsForward, kLadderE);
}

// The votes of one ballot, nominee by nominee in order.
QList<int> CastBallot(const QList<CPlayer*>& nominees, int votes) {
  // Nominees draw in turn from one shared pool, so the caller must have stored the vote scores in
  // sortValue and sorted the list best first.
  QList<int> cast;
  int left = votes;
  for (const CPlayer* nominee : nominees) {
    const int score = nominee->sortValue;
    // He takes the whole remainder when his score is over 20, or when no more than his guaranteed
    // k votes are left.
    int given = left;
    if (score <= 20) {
      const int k = score >= 16 ? 8 : score >= 11 ? 6 : 4;
      // With 18 votes, a leader on 14 points and a draw of 0.5 gets 6 + 6 = 12. A second on 9
      // points with the same draw gets 4 + 1 = 5 of the 6 left, and a third takes the last one.
      if (left > k) given = k + static_cast<int>(RandUnit() * (left - k));
    }
    given = std::min(given, left);
    cast.append(given);
    left -= given;
  }
  // Votes nobody took go to the leader, so a ballot hands out exactly `votes` and a sole nominee
  // receives them all.
  if (!cast.isEmpty()) cast[0] += left;
  return cast;
}

// Repeats ballots over a shrinking list. Each one inducts a single nominee, or drops those below
// the keep quota, or changes nothing and ends the vote.
void HoldCommitteeVote(CHallOfFame& hall) {
  QList<CPlayer*> nominees;
  for (qint32 id : hall.nominees)
    if (CPlayer* player = GetRetiredPlayerByIndex(id)) nominees.append(player);
  // This replaces the nomination score in sortValue, the field that both the sort and CastBallot
  // read.
  for (CPlayer* nominee : nominees) nominee->sortValue = VoteScore(*nominee, hall);
  std::stable_sort(nominees.begin(), nominees.end(), SortPlayersBySortValueDesc);

  const double n = hall.nomineeCount;
  // Quotas are cut to whole votes and stay fixed as the list shrinks, because each ballot hands
  // out nomineeCount votes again. For 18 that is 13 to induct (from 13.5) and 9 to stay.
  const int inductQuota = static_cast<int>(n / 100.0 * 75.0);
  const int keepQuota = static_cast<int>(n / 100.0 * 50.0);
  int inducted = 0;
  for (int ballot = 0; ballot < kMaxBallots && !nominees.isEmpty(); ++ballot) {
    const QList<int> votes = CastBallot(nominees, hall.nomineeCount);
    int chosen = -1;
    if (inducted < hall.maxInducteesPerYear)
      for (int i = 0; i < nominees.size() && chosen < 0; ++i)
        if (votes.at(i) >= inductQuota) chosen = i;
    // The votes match positions before takeAt, so after an induction the rest need a fresh ballot.
    if (chosen >= 0) {
      CPlayer* inductee = nominees.takeAt(chosen);
      hall.AddInductee(inductee->id);
      EmitWorldEvent(HallOfFameInducted{inductee->id, true});
      if (++inducted >= hall.maxInducteesPerYear) return;
      continue;
    }
    QList<CPlayer*> kept;
    for (int i = 0; i < nominees.size(); ++i)
      if (votes.at(i) >= keepQuota) kept.append(nominees.at(i));
    // Nobody was inducted or dropped, as when two nominees split 18 votes 9 to 9. Those left are
    // not inducted.
    if (kept.size() == nominees.size()) return;
    nominees = kept;
  }
}

}  // namespace

CHallOfFame::CHallOfFame() {
  // An invalid QDate has year 0, which would put the induction in year 1, so a default world
  // state's date stands in before the world has one.
  const QDate today = WorldDate().isValid() ? WorldDate() : CWorldState().Date;
  inductionDate = QDate(today.year() + 1, kInductionMonth, kInductionDay);
}

bool CHallOfFame::IsInducted(const CPlayer* player) const {
  if (!player) return false;
  // Steps over the years: compared as ids, an induction in 2005 would make the player with id 2005
  // look inducted.
  for (int i = 0; i < inductees.size(); i += 2)
    if (inductees.at(i) == player->id) return true;
  return false;
}

// The id and year must go in together, as readers step through the list by two. Duplicates are not
// checked here; SelectHallOfFameNominees leaves out players already inducted.
void CHallOfFame::AddInductee(qint32 playerId) {
  inductees << playerId << WorldDate().year();
  ++inducteeCount;
}

// Only appends to the nominees, so HoldHallOfFameInduction, which empties them, has to run between
// two selections.
void SelectHallOfFameNominees() {
  CHallOfFame* hall = g_HallOfFame;
  if (!hall || (hall->inductionType != kAutomatic && hall->inductionType != kCommittee)) return;
  const QDate today = WorldDate();
  QList<CPlayer*> qualified;
  for (CPlayer* player : g_RetiredPlayerList) {
    // Years count as 365 days and the limit must be passed: with 3 years, day 1095 is too early
    // and day 1096 qualifies. An invalid date yields 0 days and is skipped too.
    if (!player || player->auxDateA.daysTo(today) <= static_cast<qint64>(hall->yearsRetired) * kDaysPerYear) continue;
    if (hall->IsInducted(player)) continue;
    const Grades grades = NominationGrades(*player, *hall);
    if (grades.criteria < hall->minCriteria) continue;
    player->sortValue = grades.score;
    qualified.append(player);
  }
  // Everyone qualified goes in, unsorted and without an event; nomineeCount limits only the
  // committee's list.
  if (hall->inductionType == kAutomatic) {
    for (const CPlayer* player : qualified) hall->nominees.append(player->id);
    return;
  }
  // The sort comes before the cut to nomineeCount, so the lowest scores fall away. Equal scores
  // keep the order of the retired list.
  std::stable_sort(qualified.begin(), qualified.end(), SortPlayersBySortValueDesc);
  for (int i = 0; i < qualified.size() && i < hall->nomineeCount; ++i) hall->nominees.append(qualified.at(i)->id);
  EmitWorldEvent(HallOfFameNomineesNamed{});
}

void HoldHallOfFameInduction() {
  CHallOfFame* hall = g_HallOfFame;
  if (!hall) return;
  if (hall->inductionType == kAutomatic) {
    for (qint32 id : hall->nominees) {
      CPlayer* player = GetRetiredPlayerByIndex(id);
      if (!player) continue;
      hall->AddInductee(id);
      EmitWorldEvent(HallOfFameInducted{id, false});
    }
  } else if (hall->inductionType == kCommittee) {
    HoldCommitteeVote(*hall);
  }
  // Runs for every induction type, so nominees who were voted down must qualify again next time.
  hall->nominees.clear();
}

namespace {
// The whole-number field of a criterion, with its largest value; null for the save percentage.
quint16* CriterionField(CHallOfFame& h, HallOfFameCriterion criterion, double* max) {
  *max = 65535;
  switch (criterion) {
    case HallOfFameCriterion::kInductionType:
      *max = kCommittee;
      return &h.inductionType;
    case HallOfFameCriterion::kYearsRetired:
      return &h.yearsRetired;
    case HallOfFameCriterion::kMinCriteria:
      *max = 4;
      return &h.minCriteria;
    case HallOfFameCriterion::kMinGamesGoalie:
      return &h.minGamesGoalie;
    case HallOfFameCriterion::kMinWinsGoalie:
      return &h.minWinsGoalie;
    case HallOfFameCriterion::kMinShutoutsGoalie:
      return &h.minShutoutsGoalie;
    // This field is a double, so no quint16 pointer can name it. Null sends both callers to
    // minSavePctGoalie.
    case HallOfFameCriterion::kMinSavePctGoalie:
      return nullptr;
    case HallOfFameCriterion::kMinGamesDefence:
      return &h.minGamesDefence;
    case HallOfFameCriterion::kMinPointsDefence:
      return &h.minPointsDefence;
    case HallOfFameCriterion::kMinGoalsDefence:
      return &h.minGoalsDefence;
    case HallOfFameCriterion::kMinPlusMinusDefence:
      return &h.minPlusMinusDefence;
    case HallOfFameCriterion::kMinPointsForward:
      return &h.minPointsForward;
    case HallOfFameCriterion::kMinGoalsForward:
      return &h.minGoalsForward;
    case HallOfFameCriterion::kMinAssistsForward:
      return &h.minAssistsForward;
    case HallOfFameCriterion::kMinPlusMinusForward:
      return &h.minPlusMinusForward;
  }
  return nullptr;
}
}  // namespace

double HallOfFameCriterionValue(HallOfFameCriterion criterion) {
  if (!g_HallOfFame) return 0;
  double max = 0;
  const quint16* field = CriterionField(*g_HallOfFame, criterion, &max);
  return field ? *field : g_HallOfFame->minSavePctGoalie;
}

bool SetHallOfFameCriterion(HallOfFameCriterion criterion, double value) {
  // NaN has to be refused here, since it would slip through the later `value > 1` test and be
  // stored.
  if (!g_HallOfFame || !std::isfinite(value) || value < 0) return false;
  double max = 0;
  quint16* field = CriterionField(*g_HallOfFame, criterion, &max);
  if (field) {
    // The range is checked before the cast, because converting a double that quint16 cannot hold
    // is undefined. 450.5 fails the whole-number test.
    if (value > max || std::floor(value) != value) return false;
    // An unchanged value counts as success but sends no event.
    if (*field == quint16(value)) return true;
    *field = quint16(value);
  } else {
    if (value > 1) return false;
    if (g_HallOfFame->minSavePctGoalie == value) return true;
    g_HallOfFame->minSavePctGoalie = value;
  }
  EmitWorldEvent(HallOfFameRulesEdited{});
  return true;
}
