// Statistical game days of leagues that are not played game by game: every team plays on paper
// and its players' lines grow from the league's scoring figures and their ratings.
#include <QVector>
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
constexpr qint64 kBestGoalieBonus = 1000000;
constexpr double kMaxGoalieStrength = 1.22;
constexpr int kGameSeconds = 3600;
// Goals and assists of one skater's game: each further one is a third as likely, so a few
// draws end every loop; the cap only guards against absurd league figures.
constexpr int kMaxPointsPerKind = 20;

// The figures every skater of the league shares on a game day.
struct GameDayFigures {
  int dressedSkaters = 0;  // D
  double goalsPerSkater = 0.0;
  double assistsPerSkater = 0.0;
  double scoringDivisor = 1.0;
  double penaltiesPerGame = 0.0;
  double shotsPerGame = 0.0;  // saves and goals of every shot kind and rebounds
};

GameDayFigures FiguresOf(const CLeague& league, const CLeagueRules& rules) {
  GameDayFigures f;
  f.dressedSkaters = rules.eligibleSkaters;
  double goals = league.reboundGoals;
  double saves = league.reboundSaves;
  for (int kind = 0; kind < 3; ++kind) {
    goals += league.shotGoals[kind];
    saves += league.shotSaves[kind];
  }
  f.goalsPerSkater = goals / (2.0 * f.dressedSkaters);
  f.assistsPerSkater = f.goalsPerSkater * league.assistsPerGoal;
  // Strong rating references make scoring harder; a divisor at or below zero would turn the
  // scale round, so it stays at least 1.
  f.scoringDivisor = std::max(1.0, 1950.0 - 3.0 * league.rankingValues[2] - league.rankingValues[1]);
  f.penaltiesPerGame = league.penaltiesPerGame;
  f.shotsPerGame = goals + saves;
  return f;
}

// Draws until a fresh draw is not below the chance, which falls to a third after each success.
int CountDiminishingEvents(double chance) {
  int count = 0;
  while (count < kMaxPointsPerKind && RandUnit() < chance) {
    ++count;
    chance /= 3.0;
  }
  return count;
}

// One penalty of `minutes` on both lines, counted by its kind on both.
void AddPenalty(CSkaterStatLine& season, CSkaterGameLine& game, int minutes, quint16& seasonKind, quint16& gameKind) {
  season.penaltyMinutes = static_cast<quint16>(season.penaltyMinutes + minutes);
  game.penaltyMinutes = static_cast<quint16>(game.penaltyMinutes + minutes);
  ++seasonKind;
  ++gameKind;
}

// Penalty minutes of the game from his temper and the league's penalty rate, as misconducts,
// majors and minors.
void AddPenalties(const CPlayer& p, const GameDayFigures& f, CSkaterStatLine& season, CSkaterGameLine& game) {
  const double u = (20.0 - p.temperament + 2.0 * p.aggression) / 3.0;
  double r = u < 18.0 ? u * 0.007 : (u - 17.0) * 0.05 + 0.119;
  r = r * f.penaltiesPerGame / 6.27;
  if (r < 0.027) r = p.aggression / 100.0 + 0.27;
  int k = qRound(RandUnit() * 280.0 / f.dressedSkaters * r);
  while (k > 4) {
    if (k > 9) {
      AddPenalty(season, game, 10, season.misconducts, game.misconducts);
      k -= 10;
    }
    if (k > 4) {
      AddPenalty(season, game, 5, season.majorPenalties, game.majorPenalties);
      k -= 5;
    }
  }
  int minors = 0;
  if (k == 4)
    minors = 2;
  else if (k == 3 || k == 2)
    minors = 1;
  else if (k == 1)
    minors = RandUnit() < 0.5 ? 1 : 0;
  for (int i = 0; i < minors; ++i) AddPenalty(season, game, 2, season.minorPenalties, game.minorPenalties);
}

// Base minutes by his estimated ability (1..11) for the team.
int BaseMinutes(bool defenceman, double ability) {
  static constexpr int kDefence[] = {22, 20, 15, 10, 5};
  static constexpr int kForward[] = {19, 17, 14, 9, 1};
  const int* table = defenceman ? kDefence : kForward;
  if (ability > 9) return table[0];
  if (ability > 8) return table[1];
  if (ability > 7) return table[2];
  if (ability > 6) return table[3];
  return table[4];
}

void PlaySkaterGame(CPlayer& p, const CTeam& team, const CLeague& league, const GameDayFigures& f, quint16 gameDay) {
  CSkaterStatLine* season = nullptr;
  CSkaterGameLine* game = p.AddSimulatedSkaterGame(gameDay, &season);
  if (!game || !season) return;
  ++season->gamesPlayed;
  game->gamesPlayed = 1;

  const bool defenceman = IsDefencePosition(p.position);
  double m = (2.0 * p.GetOffensiveRating(false) + p.GetPhysicalRating(false)) / f.scoringDivisor;
  m = m > 1.0 ? 1.0 + 2.0 * (m - 1.0) : m * m;
  if (defenceman) m *= 1.5;
  const double goalBase = (defenceman ? 0.42 : 1.58) * f.goalsPerSkater;
  const double assistBase = (defenceman ? 0.78 : 1.22) * f.assistsPerSkater;
  const int t = p.passShootTendency;
  const int goals = CountDiminishingEvents(m * (goalBase + (20 - t) / 10.0 * goalBase) / 2.0);
  const int assists = CountDiminishingEvents(m * (assistBase + t / 10.0 * assistBase) / 2.0);
  season->goals = static_cast<quint16>(season->goals + goals);
  game->goals = static_cast<quint16>(game->goals + goals);
  season->assists = static_cast<quint16>(season->assists + assists);
  game->assists = static_cast<quint16>(game->assists + assists);

  AddPenalties(p, f, *season, *game);

  const double minutes = BaseMinutes(defenceman, p.GetEstimatedAbility(&team, &league)) + 1 + 10.0 * RandUnit();
  const int second = static_cast<int>(std::trunc((defenceman ? 0.07 : 0.1) * minutes));
  const int third = static_cast<int>(std::trunc((defenceman ? 0.13 : 0.09) * minutes));
  const int even = static_cast<int>(std::trunc(minutes)) - second - third;
  season->evenStrengthTime += 60 * even;
  game->evenStrengthTime += 60 * even;
  season->powerPlayTime += 60 * second;
  game->powerPlayTime += 60 * second;
  season->shortHandedTime += 60 * third;
  game->shortHandedTime += 60 * third;

  const qint32 seconds = game->evenStrengthTime + game->powerPlayTime + game->shortHandedTime;
  const qint32 points = game->goals + game->assists + game->powerPlayGoals + game->powerPlayAssists +
                        game->shortHandedGoals + game->shortHandedAssists;
  p.RollCoachingProgress(nullptr, seconds, points, &league);
}

// Draws of the game: how many of the dressed skaters' D chances fall below `chance`.
int CountGoals(int draws, double chance) {
  int count = 0;
  for (int i = 0; i < draws; ++i)
    if (RandUnit() < chance) ++count;
  return count;
}

void PlayGoalieGame(CPlayer& p, const CLeague& league, const GameDayFigures& f, quint16 gameDay) {
  CGoalieStatLine* season = nullptr;
  CGoalieGameLine* game = p.AddSimulatedGoalieGame(gameDay, &season);
  if (!game || !season) return;
  ++season->gamesPlayed;
  game->gamesPlayed = 1;
  season->secondsPlayed += kGameSeconds;
  game->secondsPlayed += kGameSeconds;

  const double divisor = league.prestige * 650.0 * 4.0;
  double strength = kMaxGoalieStrength;
  if (divisor > 0.0)
    strength = std::min(kMaxGoalieStrength, (3.0 * p.GetGoalieRating() + p.GetMentalRating(false)) / divisor);
  // A goalie without strength lets every chance in.
  const double againstChance = strength > 0.0 ? f.goalsPerSkater / strength : std::numeric_limits<double>::infinity();
  const int against = CountGoals(f.dressedSkaters, againstChance);
  season->goalsAgainst = static_cast<quint16>(season->goalsAgainst + against);
  game->goalsAgainst = static_cast<quint16>(game->goalsAgainst + against);
  if (against == 0) {
    ++season->shutouts;
    ++game->shutouts;
  }
  const int scored = CountGoals(f.dressedSkaters, f.goalsPerSkater);
  quint16 CGoalieStatLine::*seasonOutcome = &CGoalieStatLine::wins;
  quint16 CGoalieGameLine::*gameOutcome = &CGoalieGameLine::wins;
  if (scored < against || (scored == against && RandUnit() >= 0.5)) {
    const bool lost = scored < against;
    seasonOutcome = lost ? &CGoalieStatLine::losses : &CGoalieStatLine::overtimeLosses;
    gameOutcome = lost ? &CGoalieGameLine::losses : &CGoalieGameLine::overtimeLosses;
  }
  ++(season->*seasonOutcome);
  ++(game->*gameOutcome);

  double shots = 0.0;
  for (int i = 0; i < f.dressedSkaters; ++i) shots += RandUnit() * f.shotsPerGame / f.dressedSkaters;
  const int shotsAgainst = std::max(static_cast<int>(std::ceil(shots)), against);
  season->shotsAgainst = static_cast<quint16>(season->shotsAgainst + shotsAgainst);
  game->shotsAgainst = static_cast<quint16>(game->shotsAgainst + shotsAgainst);
}

bool PlaysForTeam(const CPlayer* p, const CTeam& team) { return p && !p->retired && p->team == team.id; }

void PlayTeamGameDay(const CTeam& team, const CLeague& league, const GameDayFigures& f, quint16 gameDay) {
  const QVector<CPlayer*> candidates = RosterCandidates(team.id);
  // Goalie weights, in candidate order; the best goalie's carries a large bonus so that he
  // usually plays. Kept here: the players' own scratch values belong to other daily steps.
  QVector<QPair<CPlayer*, qint64>> goalies;
  qint64 total = kBestGoalieBonus;
  int best = -1;
  qint64 bestWeight = 0;
  for (CPlayer* p : candidates) {
    if (!PlaysForTeam(p, team)) continue;
    if (p->position == kPositionGoalie) {
      const qint64 rating = static_cast<qint64>(p->GetGoalieRating()) + p->GetMentalRating(false);
      const qint64 weight = rating * rating;
      goalies.append({p, weight});
      total += weight;
      if (weight > bestWeight) {
        if (best >= 0) goalies[best].second -= kBestGoalieBonus;
        best = goalies.size() - 1;
        goalies[best].second += kBestGoalieBonus;
        bestWeight = weight;
      }
      continue;
    }
    const double dressChance = 1.0 - (20 - p->injuryProneness / 10) / 100.0;
    if (RandUnit() < dressChance) PlaySkaterGame(*p, team, league, f, gameDay);
  }

  if (league.isOtherLeague) {
    for (const auto& goalie : qAsConst(goalies)) {
      const double first = RandUnit();
      if (100.0 * first < 30.0 * RandUnit() + 52.0) PlayGoalieGame(*goalie.first, league, f, gameDay);
    }
    return;
  }
  qint64 passed = 0;
  for (const auto& goalie : qAsConst(goalies)) {
    if (static_cast<double>(total) * RandUnit() < static_cast<double>(goalie.second + passed)) {
      PlayGoalieGame(*goalie.first, league, f, gameDay);
      return;
    }
    passed += goalie.second;
  }
}
}  // namespace

void CLeague::SimulateGameDayStatistics(quint16 gameDay) {
  const CLeagueRules* rules = RulesOf(this);
  if (!rules || rules->eligibleSkaters == 0) return;
  const GameDayFigures figures = FiguresOf(*this, *rules);
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == id) PlayTeamGameDay(*team, *this, figures, gameDay);
}
