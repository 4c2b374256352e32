// Period ends and openings, overtime and the shootout.
#include <utility>

#include "sim/engine/enginerandom.h"
#include "sim/engine/tactics.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
// Faceoff zone that period openings and shootout attempts reset the puck to, along with the
// previous zone.
constexpr int kCentreIce = 11;

// Restart codes of the game's last phases.

// Game event kinds of a shootout attempt.
constexpr quint16 kEventShootoutMiss = 1;
constexpr quint16 kEventShootoutGoal = 2;

// Development codes of a shootout attempt.
constexpr quint16 kShooterScores = 12;
constexpr quint16 kShooterMisses = 30;
constexpr quint16 kGoalieBeaten = 49;
constexpr quint16 kGoalieStops = 43;

// Game types matched by neither predicate get an overtime length of 0 in EndPeriod, so they end
// after the third period even when level.
bool PlaysRegularRules(quint16 type) { return type == CGame::kRegularSeason || type == CGame::kPreSeason; }
bool PlaysPlayoffRules(quint16 type) { return type == CGame::kPlayoffs || type == CGame::kRelegation; }

// A missing player rates 0, which lets the shootout formulas run unchanged against an empty net.
int Rating(const CPlayer* player, int rating) { return player ? player->gameRatings[rating] : 0; }

// Games the goalie has played this season in the current competition; 0 without a season line.
int SeasonGamesPlayed(const CPlayer* goalie) {
  return goalie->currentGoalieSeasonLine ? goalie->currentGoalieSeasonLine->gamesPlayed : 0;
}

QString TeamName(const CTeam* team) { return team ? team->name : QString(); }
QString TeamNickname(const CTeam* team) { return team ? team->nickname : QString(); }

// Appends the closing headlines and ends the game.
void AppendFinalScore(CSim& sim, QStringList& lines) {
  const int home = sim.Game->homeGoals;
  const int away = sim.Game->awayGoals;
  lines << QStringLiteral("**The game is over");
  // The winner's goals come first, not the home team's: a 2 - 5 home loss reads "5 - 2" for the
  // away team.
  if (home > away)
    lines << QStringLiteral("**The final score is %1 - %2 for %3").arg(home).arg(away).arg(TeamName(sim.HomeTeam));
  else if (away > home)
    lines << QStringLiteral("**The final score is %1 - %2 for %3").arg(away).arg(home).arg(TeamName(sim.AwayTeam));
  else
    lines << QStringLiteral("**The final score is %1 - %2").arg(home).arg(away);
  // RunPlayStep takes a clock of 0 as a period to end, so -1 marks a finished game instead. The
  // caller must stop stepping at this value: one more step would let AccountClock turn it back
  // into 0.
  sim.Clock = -1;
  // The final whistle: the bench is paid, so the game's lines are whole from here on.
  sim.SettleWholeBench();
}

// A new overtime period of `minutes`, opened by the next play step.
void StartOvertimePeriod(CSim& sim, int minutes) {
  sim.Clock = sim.PeriodLength = minutes * 60;
  // Every overtime is Period 3, however many are played; overtimeCount tells them apart.
  sim.Period = 3;
  sim.EventSeconds = 0;
  ++sim.overtimeCount;
  sim.restartKind = kRestartOpenPeriod;
}

void StartShootout(CSim& sim) {
  // One second is no playing time. It keeps the clock off 0 so that RunPlayStep reaches the
  // attempt instead of EndPeriod, and with EventSeconds at 0 AccountClock leaves it there until an
  // attempt decides the shootout.
  sim.Clock = sim.PeriodLength = 1;
  sim.EventSeconds = 0;
  sim.restartKind = kRestartShootoutAttempt;
  sim.Period = 4;
  sim.shootoutPlayed = 1;
}
}  // namespace

// Runs in the step after the clock reached 0 and moves the game to its next phase. It either sets
// a new clock and restartKind for the following step, ends the game through AppendFinalScore, or
// leaves the clock at 0 to be called once more, as before a shootout under the regular rules.
void CSim::EndPeriod(QStringList& lines) {
  const quint16 type = Game->type;
  const bool level = Game->homeGoals == Game->awayGoals;
  if (Period == 0 || Period == 1) {
    lines << (Period == 0 ? QStringLiteral("**That's the end of the first period")
                          : QStringLiteral("**That's the end of the second period"));
    // The rule is in minutes, the clock in seconds: 20 becomes 1200. The period is opened by the
    // next step, which finds kRestartOpenPeriod.
    Clock = PeriodLength = Rules->periodLength * 60;
    EventSeconds = 0;
    ++Period;
    restartKind = kRestartOpenPeriod;
    return;
  }
  if (Period == 2) {
    const int overtime = PlaysRegularRules(type)   ? Rules->overtimeLength
                         : PlaysPlayoffRules(type) ? Rules->overtimeLengthPlayoffs
                                                   : 0;
    // A level game with an overtime length of 0 ends as a draw here; the shootout rules are read
    // only once an overtime has run out.
    if (!level || overtime == 0) {
      AppendFinalScore(*this, lines);
      return;
    }
    lines << QStringLiteral("**The game is tied and we go to overtime");
    StartOvertimePeriod(*this, overtime);
    return;
  }

  // Overtime and the shootout: a phase the goal path or the shootout left decides first.
  if (restartKind == kRestartShootoutNext) {
    lines << QStringLiteral("**The game will be decided in a shootout.");
    StartShootout(*this);
    return;
  }
  if (restartKind == kRestartSuddenDeathGoal || restartKind == kRestartShootoutDecided) {
    AppendFinalScore(*this, lines);
    return;
  }
  if (Period != 3) return;

  // The overtime clock has run out.
  if (PlaysRegularRules(type)) {
    // For a level game the shootout rule is asked first, then the draw rule; with neither,
    // overtimes repeat until something else ends the game.
    if (!level) {
      AppendFinalScore(*this, lines);
    } else if (Rules->penaltyShots != 0) {
      PuckZone = PreviousPuckZone = kCentreIce;
      lines << QStringLiteral("**The overtime is over!")
            << QStringLiteral("**The final score in regulation time is %1 - %2.")
                   .arg(Game->homeGoals)
                   .arg(Game->awayGoals)
            << QStringLiteral("**We go to the shootout.");
      restartKind = kRestartShootoutNext;  // the clock stays 0: the next step announces the shootout
    } else if (Rules->overtimeDraw) {
      AppendFinalScore(*this, lines);
    } else {
      lines << QStringLiteral("**The game is still tied and we continue overtime");
      StartOvertimePeriod(*this, Rules->overtimeLength);
    }
  } else if (PlaysPlayoffRules(type)) {
    // Here a permitted draw is asked before the shootout, the reverse of the regular branch.
    if (!level || Rules->overtimeDrawPlayoffs) {
      AppendFinalScore(*this, lines);
    } else if (Rules->penaltyShotsPlayoffs != 0) {
      // This sets the clock to 1 at once, so the next step is already the first attempt, without
      // the extra announcing step of the regular rules.
      StartShootout(*this);
      lines << QStringLiteral("**Overtime is over, we go into the Shutout!");
    } else {
      lines << QStringLiteral("**The game is still tied and we continue overtime");
      StartOvertimePeriod(*this, Rules->overtimeLengthPlayoffs);
    }
  }
}

// Resets the per-period state, rests the skaters and introduces the period. RunPlayStep then sets
// the restart to a faceoff, so the puck is dropped in the next step.
void CSim::OpenPeriod(QStringList& lines) {
  PuckZone = PreviousPuckZone = kCentreIce;
  actingPlayer = lastPasser = secondLastPasser = nullptr;
  homeGoalieGoalsThisPeriod = homeGoalieEarlyGoals = homeGoalieLateGoals = 0;
  awayGoalieGoalsThisPeriod = awayGoalieEarlyGoals = awayGoalieLateGoals = 0;
  const bool firstPeriod = Period == 0;
  if (!firstPeriod) lineChangeDue = 1;

  for (CPlayer* p : Game->dressedPlayers) {
    if (!p || !p->IsSkater()) continue;
    // Outstanding bench time is settled before the shift energy is restored, so it is worked out
    // on the energy the skater had before the break.
    SettleBench(p);
    p->RestoreShiftEnergy(0, true);
  }

  // Lines are rebuilt just for teams that leave the lineup to the AI, and before the tactics,
  // which therefore apply to the new lines.
  if (!firstPeriod)
    for (CTeam* team : {AwayTeam, HomeTeam})
      if (team && team->IsAreaHandledByAi(kLineupArea)) RebuildLines(team);
  ApplyTacticsToBothTeams();

  const int home = Game->homeGoals;
  const int away = Game->awayGoals;
  switch (Period) {
    case 0: {
      const QString head = QStringLiteral("**");
      lines << head + Game->GetCommentary1() << head + Game->GetCommentary447(HomeTeam, AwayTeam)
            << head + Game->GetCommentary448();
      const std::pair<CPlayer*, CTeam*> goalies[] = {{homeGoalie, HomeTeam}, {awayGoalie, AwayTeam}};
      for (const auto& [goalie, team] : goalies) {
        if (!goalie) continue;  // an empty net has nobody to introduce
        // A count of 0 or 1 is announced as the first start; the two commentary lines need at
        // least 2.
        if (SeasonGamesPlayed(goalie) > 1)
          lines << head + Game->GetCommentary449(goalie, team) << head + Game->GetCommentary450(goalie);
        else
          lines << head + QStringLiteral("It is the first start of the season for %1.").arg(goalie->GetLastName());
      }
      lines << head + QStringLiteral("We are ready to drop the puck!");
      break;
    }
    case 1:
    case 2: {
      const QString ordinal = Period == 1 ? QStringLiteral("second") : QStringLiteral("third");
      if (home == away)
        lines << QStringLiteral("**We are back for the %1 period. The game is tied at %2").arg(ordinal).arg(home);
      else
        lines << QStringLiteral("**We are back for the %1 period. The home-team %2 %3 the %4 %5 - %6")
                     .arg(ordinal, TeamNickname(HomeTeam),
                          home > away ? QStringLiteral("lead") : QStringLiteral("trail"), TeamNickname(AwayTeam))
                     .arg(home)
                     .arg(away);
      break;
    }
    case 3:
      // Values other than 5 and 4 are played three on three. One score is enough for the line
      // below, because overtime starts only from a level game.
      Strength = overtimeSkaters == 5 ? kFiveOnFive : overtimeSkaters == 4 ? kFourOnFour : kThreeOnThree;
      lines << QStringLiteral("**We are back for Overtime. The game is tied at %1").arg(home);
      break;
    default:
      break;
  }
}

// Plays one attempt for the side whose turn it is, books it, passes the turn and checks for a
// winner. The step is repeated until a winner sets the clock to 0.
void CSim::TakeShootoutAttempt(QStringList& lines) {
  PuckZone = PreviousPuckZone = kCentreIce;
  const quint16 type = Game->type;
  const int rounds = type == CGame::kRegularSeason || type == CGame::kPreSeason || type == CGame::kRelegation
                         ? Rules->penaltyShots
                     : type == CGame::kPlayoffs ? Rules->penaltyShotsPlayoffs
                                                : 0;

  const bool home = homeShootsNext != 0;
  const int side = home ? kHomeSide : kAwaySide;
  puckSideAtStepStart = puckSide = static_cast<quint8>(side);
  qint32& attempts = home ? homeShootoutShots : awayShootoutShots;
  // The counter rises before a shooter is sought, so a side without skaters still uses up its
  // attempt and the shootout can end. n is the attempt's index from 0.
  const int n = ++attempts - 1;
  CPlayer* shooter = nullptr;
  // The chosen list covers the first attempts; a gap in it, or an attempt beyond it, falls to
  // ChooseShootoutShooter.
  if (n < kShootoutShooters && side < ShootoutShooters.size() && n < ShootoutShooters[side].size())
    shooter = ShootoutShooters[side][n];
  if (!shooter) shooter = ChooseShootoutShooter(side);
  if (!shooter) {
    if (g_trace_mode) TraceLog(QStringLiteral("Sim Game - missing SO player"));
    // Every skater of the side has shot: they all may shoot again.
    for (CPlayer* p : Game->dressedPlayers)
      if (p && p->IsSkater() && p->gameSide == side) p->hasShotInShootout = 0;
    shooter = ChooseShootoutShooter(side);
  }
  CTeam* team = home ? HomeTeam : AwayTeam;
  CPlayer* goalie = home ? awayGoalie : homeGoalie;  // null while the net is empty

  if (shooter) {
    lines << Game->GetCommentary508(shooter, team);
    // Without a goalie there is nobody to deke: the shooter shoots.
    const bool shot = goalie ? ChooseBreakawayShot(shooter, goalie) : true;
    const int r = static_cast<int>(EngineRandScaled(100.0)) + 1;
    int chance = 0;
    if (shot) {
      const bool sameHand = goalie && shooter->handedness == goalie->handedness;
      // The draw picks which goalie rating is tested. With the same hand 1 to 20 is blocker, 21 to
      // 60 glove and the rest low shots; with different hands blocker reaches 40 and glove 60.
      const int a = sameHand ? 20 : 40;
      const int b = sameHand ? 40 : 20;
      const int g = Rating(goalie, r <= a ? kGameBlocker : r <= a + b ? kGameGlove : kGameLowShots);
      // Accuracy 15 against agility 16 and glove 14 gives 30 - 16 - 14 + 31 = 31. Into an empty
      // net the same shooter has 61.
      chance = 2 * Rating(shooter, kGameShootingAccuracy) - Rating(goalie, kGameAgility) - g + 31;
      if (CommentaryEnabled) lines << Game->GetCommentary465(shooter, goalie);
    } else {
      const int g = Rating(goalie, r <= 20 ? kGameBlocker : r <= 40 ? kGameGlove : kGameLowShots);
      // A deke weighs agility and puck handling instead: 14 and 15 against positioning 16 and
      // glove 12 give 14 - 16 + 15 - 12 + 31 = 32.
      chance = Rating(shooter, kGameAgility) - Rating(goalie, kGameGoaliePositioning) +
               Rating(shooter, kGamePuckHandling) - g + 31;
      if (CommentaryEnabled) lines << Game->GetCommentary464(shooter, goalie);
    }
    // Even the weakest shooter keeps a small chance; there is no upper bound, so 100 or more is a
    // certain goal.
    if (chance < 3) chance = 3;

    // This is a fresh draw: r above chose the rating and has no say in the outcome.
    const bool goal = EngineRandScaled(100.0) + 1.0 <= chance;
    shooter->AddGameScore(goal ? kShooterScores : kShooterMisses);
    if (goalie) goalie->AddGameScore(goal ? kGoalieBeaten : kGoalieStops);
    // Shootout goals are kept apart from the game score, which gains a single goal once there is a
    // winner.
    if (goal) ++(home ? homeShootoutGoals : awayShootoutGoals);

    CGameEvent event;
    event.kind = goal ? kEventShootoutGoal : kEventShootoutMiss;
    event.period = static_cast<quint16>(Period + 1);
    event.overtime = static_cast<quint16>(qMax(0, overtimeCount - 1));
    event.team = team ? static_cast<quint16>(team->id) : 0;
    event.person1 = shooter->GetId();
    event.person2 = event.person3 = kNoIndex;
    event.person4 = 0;
    Game->AddEvent(event);

    ClearStatDelta();
    StatDelta.shootoutAttempts = 1;
    if (goal) StatDelta.shootoutGoals = 1;
    shooter->AddSkaterGameStats(StatDelta, *Game);
    if (goalie) {
      // The goalie's delta starts from an empty line, so nothing from an earlier shot is added
      // again.
      GoalieDelta = CGoalieGameLine();
      GoalieDelta.shootoutShotsAgainst = 1;
      if (goal) GoalieDelta.shootoutGoalsAgainst = 1;
      goalie->AddGoalieGameStats(GoalieDelta, *Game, true);
    }
    if (CommentaryEnabled && goalie) {
      if (goal)
        lines << (shot ? Game->GetCommentary466(shooter, goalie) : Game->GetCommentary468(shooter, goalie));
      else
        lines << (shot ? Game->GetCommentary467(shooter, goalie) : Game->GetCommentary469(shooter, goalie));
    }
    // Marked for listed shooters too, so that ChooseShootoutShooter does not send them again
    // before the rest of the side has shot.
    shooter->hasShotInShootout = 1;
  }
  // A side without a single skater has its attempt counted as a miss.
  homeShootsNext = home ? 0 : 1;

  const int shotsHome = homeShootoutShots;
  const int shotsAway = awayShootoutShots;
  const int goalsHome = homeShootoutGoals;
  const int goalsAway = awayShootoutGoals;
  int winner = -1;
  // Within the regular rounds a side wins once its lead exceeds the other's remaining attempts:
  // with 3 rounds, home 2 goals and away 0 after 2 shots, 2 > 0 + 1 ends it. Afterwards attempts
  // are compared in pairs. The turn has already passed, so homeShootsNext with equal counts means
  // the away side has just completed a pair.
  if (shotsHome >= rounds && shotsAway >= rounds) {
    if (homeShootsNext && shotsHome == shotsAway && goalsHome != goalsAway)
      winner = goalsHome > goalsAway ? kHomeSide : kAwaySide;
  } else if (goalsHome > goalsAway + (rounds - shotsAway)) {
    winner = kHomeSide;
  } else if (goalsAway > goalsHome + (rounds - shotsHome)) {
    winner = kAwaySide;
  }
  if (winner < 0) return;

  if (winner == kHomeSide) {
    // The winner gets exactly one goal, whatever the shootout score, so the game is no longer
    // level when the final score is written.
    ++Game->homeGoals;
    winningGoalie = homeGoalie;
    overtimeLosingGoalie = awayGoalie;
  } else {
    ++Game->awayGoals;
    winningGoalie = awayGoalie;
    overtimeLosingGoalie = homeGoalie;
  }
  // The loss is held in overtimeLosingGoalie alone; a goalie left in these fields would have a
  // second result for the same game.
  losingGoalie = tiedHomeGoalie = tiedAwayGoalie = nullptr;
  // A clock of 0 sends the next step to EndPeriod, which finds the decided phase and closes the
  // game.
  Clock = 0;
  restartKind = kRestartShootoutDecided;
}

namespace {
// The shots of the season line the game credits: saved with the world, so that a loaded game picks
// the shooters the running one would have (the display totals are scratch sums, filled by whatever
// screen or pass summed last).
int SeasonShots(const CPlayer& p) { return p.currentSkaterSeasonLine ? p.currentSkaterSeasonLine->shots : 0; }
}  // namespace

// Picks the side's skater with the most season shots among those still to shoot. Equal shots go to
// the alphabetically first last name, and a full tie to the one earlier in dressedPlayers. Null
// means that nobody is left, which the caller answers by clearing the side's marks and asking
// again.
CPlayer* CSim::ChooseShootoutShooter(int side) {
  if (!Game) return nullptr;
  CPlayer* best = nullptr;
  for (CPlayer* p : Game->dressedPlayers) {
    if (!p || !p->IsSkater() || p->hasShotInShootout || p->gameSide != side) continue;
    if (!best || SeasonShots(*p) > SeasonShots(*best) ||
        (SeasonShots(*p) == SeasonShots(*best) && p->GetLastName() < best->GetLastName()))
      best = p;
  }
  return best;
}
