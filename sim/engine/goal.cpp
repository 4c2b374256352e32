// A goal: scorer, assists, plus/minus and the game record.
#include <cstdlib>

#include "sim/engine/tactics.h"
#include "sim/engine/textlines.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {
constexpr int kCentreFaceoffZone = 11;
// Period counts from 0, so 3 is the fourth period, the first after regulation.
constexpr int kOvertimePeriod = 3;

constexpr quint16 kGoalEventKind = 2;
// Event strength of the scoring side.
constexpr quint16 kEventEven = 1, kEventPowerPlay = 2, kEventShortHanded = 3;

// Season-line counters of the power play.

// Second-assist fill: a home teammate needs a game Passing above this.
constexpr quint16 kFillPassing = 20;

// Game-score action codes.
constexpr quint16 kScoreGoal = 0;
constexpr quint16 kScoreAssist = 1;
constexpr quint16 kScoreOnIceFor = 2;
constexpr quint16 kScorePowerPlayOnIceFor = 3;
constexpr quint16 kScoreOvertimeWinner = 11;
constexpr quint16 kScoreOnIceAgainst = 31;
constexpr quint16 kScorePowerPlayOnIceAgainst = 32;
constexpr quint16 kScoreEmptyNetGoal = 52;
constexpr quint16 kScoreEmptyNetAssist = 53;

enum Situation { kEven, kScoringPowerPlay, kScoringShortHanded };

// The situation seen from the scoring side.
Situation ScoringSituation(int strength, int side) {
  // Strength names the side with more skaters, whoever scores, so it has to be turned round for
  // the scoring side: kAwayFiveOnFour is short-handed for a home goal and a power play for an away
  // goal. Strengths other than these four count as even.
  const bool homeAdvantage = strength == kHomeFiveOnFour || strength == kHomeFiveOnThree;
  const bool awayAdvantage = strength == kAwayFiveOnFour || strength == kAwayFiveOnThree;
  if ((homeAdvantage && side == kHomeSide) || (awayAdvantage && side == kAwaySide)) return kScoringPowerPlay;
  if ((awayAdvantage && side == kHomeSide) || (homeAdvantage && side == kAwaySide)) return kScoringShortHanded;
  return kEven;
}

// The conceding skaters' game-score codes: the defender who faced the scorer, then the others.
struct ConcedingCodes {
  quint16 facing;
  quint16 others;
};
// Indexed by Situation, so the rows must keep the enum's order: even, scoring side on the power
// play, scoring side short-handed.
constexpr ConcedingCodes kConcedingCodes[] = {{60, 60}, {64, 65}, {62, 63}};

void Bump(quint16& counter) { counter = static_cast<quint16>(counter + 1); }
}  // namespace

// Convenience form: runs the overload below with a text buffer and returns what it wrote as a
// string.
QString CSim::GoalScored(int side, quint16 shotKind, bool breakaway, bool deke) {
  return EventTextOf([&](CEventText& text) { GoalScored(side, shotKind, breakaway, deke, text); });
}

// Books one goal of `side`. Scorer and assists come from actingPlayer, lastPasser and
// secondLastPasser, which must still describe the scoring play. Player statistics and the game
// event are written first, then the score is raised, and the goalie decisions and the restart
// follow from the new score. With no scorer the goal still counts, but statistics, event and the
// charge against the conceding side are left out.
void CSim::GoalScored(int side, quint16 shotKind, bool breakaway, bool deke, CEventText& text) {
  shotOnGoalThisStep = 1;
  if (!Game) return;
  CGame& game = *Game;
  ApplyTacticsToBothTeams();

  const int conceding = 1 - side;
  CPlayer* scorer = actingPlayer;
  // Null when the conceding net is empty; the scorer and the assistants then get the empty-net
  // codes.
  CPlayer* goalie = side == kHomeSide ? awayGoalie : homeGoalie;
  const Situation situation = ScoringSituation(Strength, side);

  if (g_trace_mode && ((scorer && (scorer == lastPasser || scorer == secondLastPasser)) ||
                       (lastPasser && lastPasser == secondLastPasser)))
    TraceLog(QStringLiteral("MATCH ENGINE - Scorer and Assist are the same!"));

  if (!scorer) {
    if (g_trace_mode) TraceLog(QStringLiteral("SIM - Not able to determine Goal Scorer"));
  } else {
    // Reads the score before this goal is added: a goal from a tie gives the lead. Each later
    // go-ahead goal overwrites the name, so at 2-2 the scorer of the third goal takes it from
    // whoever made it 1-0.
    if (game.homeGoals == game.awayGoals) gameWinningGoalScorer = scorer;

    // Home goals may credit a teammate on the ice with the second assist.
    if (side == kHomeSide && !secondLastPasser) {
      // The first match in slot order is taken. Set-up stretches ratings above 20 to 3 x value -
      // 40, so the lowest stretched Passing that qualifies is 23, from a 21.
      for (CPlayer* p : OnIcePlayers[kHomeSide]) {
        if (p && p->gameRatings[kGamePassing] > kFillPassing && p != scorer && p != lastPasser) {
          secondLastPasser = p;
          break;
        }
      }
    }
    // Taken after the fill above, so that commentary, statistics and event name the same two
    // players.
    CPlayer* assists[2] = {lastPasser, secondLastPasser};

    if (CommentaryEnabled) text += GetGoalCommentary(side, scorer, assists[0], assists[1], goalie, breakaway, deke);

    scorer->AddGameScore(goalie ? kScoreGoal : kScoreEmptyNetGoal);
    const ConcedingCodes& codes = kConcedingCodes[situation];
    // secondPlayer is the defender who faced the scorer. At even strength both codes are 60, so
    // the distinction matters only with a skater advantage.
    for (CPlayer* p : OnIcePlayers[conceding])
      if (p) p->AddGameScore(p == secondPlayer ? codes.facing : codes.others);

    CTeam* scoringTeam = side == kHomeSide ? HomeTeam : AwayTeam;
    CTeam* concedingTeam = side == kHomeSide ? AwayTeam : HomeTeam;
    CGameEvent event;
    event.kind = kGoalEventKind;
    event.value = kEventEven;
    event.time = static_cast<quint16>(GetPeriodElapsedSeconds(Clock, Period + 1));
    event.period = static_cast<quint16>(Period + 1);
    // The first overtime is stored as 0, like regulation; an overtimeCount of 3 gives 2.
    event.overtime = static_cast<quint16>(qMax(0, overtimeCount - 1));
    event.team = static_cast<quint16>(scoringTeam ? scoringTeam->id : 0);
    // -1 means nobody; the assists and the goalie replace it below when there are any.
    event.person2 = event.person3 = event.person4 = -1;

    const qint32 concedingPenalties = side == kHomeSide ? awayActivePenalties : homeActivePenalties;
    const qint32 scoringPenalties = side == kHomeSide ? homeActivePenalties : awayActivePenalties;
    // Only raises a flag; the penalty counts copied above still include the penalty that is to
    // end.
    if (concedingPenalties != 0) (side == kHomeSide ? endAwayPenalty : endHomePenalty) = 1;

    // StatDelta is one shared record, so it must be cleared before each new use and handed to the
    // players before the next clearing.
    ClearStatDelta();
    StatDelta.shots = 1;
    StatDelta.goals = 1;
    if (situation == kScoringPowerPlay) {
      StatDelta.powerPlayGoals = 1;
      event.value = kEventPowerPlay;
      // A two-man advantage goes on as a power play of its own.
      if (game.type == CGame::kRegularSeason && Period != kOvertimePeriod &&
          concedingPenalties - 1 > scoringPenalties) {
        // The count less the ending penalty must still exceed the scorers' own: 2 against 0 leaves
        // 1 > 0 and opens a new chance, 1 against 0 leaves none.
        if (scoringTeam) Bump(scoringTeam->seasonLine.Counter(kStatPowerPlayChances));
        if (concedingTeam) Bump(concedingTeam->seasonLine.Counter(kStatTimesShortHanded));
      }
    } else if (situation == kScoringShortHanded) {
      StatDelta.shortHandedGoals = 1;
      event.value = kEventShortHanded;
    }
    scorer->AddSkaterGameStats(StatDelta, game);

    // Shots and goals for and against, on and off the ice.
    if (situation == kEven) {
      // Groups 0 and 1 are the scoring side on and off the ice, 2 and 3 the conceding side
      // likewise; each gets one delta shared by its players.
      for (int group = 0; group < 4; ++group) {
        const bool scoringGroup = group < 2;
        const bool onIce = group % 2 == 0;
        const int groupSide = scoringGroup ? side : conceding;
        ClearStatDelta();
        if (scoringGroup && onIce) {
          StatDelta.onIceShotsFor = StatDelta.onIceGoalsFor = 1;
        } else if (scoringGroup) {
          StatDelta.offIceShotsFor = StatDelta.offIceGoalsFor = 1;
        } else if (onIce) {
          StatDelta.onIceShotsAgainst = StatDelta.onIceGoalsAgainst = 1;
        } else {
          StatDelta.offIceShotsAgainst = StatDelta.offIceGoalsAgainst = 1;
        }
        const OnIceList& onIcePlayers = choiceLists[groupSide];
        if (onIce) {
          for (CPlayer* p : onIcePlayers)
            if (p) p->AddSkaterGameStats(StatDelta, game);
        } else {
          // Off the ice means dressed for that side, a skater and not in its choice list, so
          // goalies get no such counts.
          for (CPlayer* p : game.dressedPlayers)
            if (p && p->gameSide == groupSide && p->IsSkater() && !onIcePlayers.contains(p))
              p->AddSkaterGameStats(StatDelta, game);
        }
      }
    }

    event.person1 = scorer->id;
    int x = 0;
    int y = 0;
    GetEventRinkPosition(x, y, shotKind, breakaway);
    event.extra1 = static_cast<quint16>(x);
    event.extra2 = static_cast<quint16>(y);
    if (goalie) event.person4 = goalie->id;

    for (int a = 0; a < 2; ++a) {
      CPlayer* assistant = assists[a];
      if (!assistant) continue;
      assistant->AddGameScore(goalie ? kScoreAssist : kScoreEmptyNetAssist);
      ClearStatDelta();
      StatDelta.assists = 1;
      if (situation == kScoringPowerPlay) StatDelta.powerPlayAssists = 1;
      if (situation == kScoringShortHanded) StatDelta.shortHandedAssists = 1;
      assistant->AddSkaterGameStats(StatDelta, game);
      (a == 0 ? event.person2 : event.person3) = assistant->id;
    }

    // Plus/minus counts at even strength and short-handed, never on the power play.
    if (situation == kScoringPowerPlay) {
      for (CPlayer* p : choiceLists[side])
        if (p) p->AddGameScore(kScorePowerPlayOnIceFor);
      for (CPlayer* p : choiceLists[conceding])
        if (p) p->AddGameScore(kScorePowerPlayOnIceAgainst);
    } else {
      for (int s : {side, conceding}) {
        ClearStatDelta();
        StatDelta.plusMinus = s == side ? 1 : -1;
        for (CPlayer* p : choiceLists[s]) {
          if (!p) continue;
          p->AddSkaterGameStats(StatDelta, game);
          p->AddGameScore(s == side ? kScoreOnIceFor : kScoreOnIceAgainst);
        }
      }
    }

    // Runs before the score is raised. The event is added after it, once all its persons are
    // filled in.
    text += ChargeGoalAgainst(conceding, situation == kScoringPowerPlay, situation == kScoringShortHanded);
    game.AddEvent(event);
  }

  if (side == kHomeSide)
    Bump(game.homeGoals);
  else
    Bump(game.awayGoals);

  // Goalie decisions; an overtime winner ends a sudden-death game.
  const int margin = game.homeGoals - game.awayGoals;
  if (Period == kOvertimePeriod) {
    const bool regularRules = game.type == CGame::kRegularSeason || game.type == CGame::kPreSeason;
    const bool playoffRules = game.type == CGame::kPlayoffs || game.type == CGame::kRelegation;
    // Each pair of game types has its own rule; without Rules, or in another type of game,
    // overtime is not sudden death.
    const bool suddenDeath =
        Rules && ((regularRules && Rules->suddenDeath) || (playoffRules && Rules->suddenDeathPlayoffs));
    if (suddenDeath) {
      if (scorer) scorer->AddGameScore(kScoreOvertimeWinner);
      // A margin of one means the game was tied before this goal. The clock is emptied and the
      // restart kind marks the end.
      if (std::abs(margin) == 1) {
        EventSeconds = 0;
        restartKind = kRestartSuddenDeathGoal;
        Clock = 0;
        overtimeLosingGoalie = goalie;
        winningGoalie = side == kHomeSide ? homeGoalie : awayGoalie;
        // The beaten goalie is kept as overtimeLosingGoalie instead, so he does not also hold a
        // regulation loss.
        losingGoalie = tiedHomeGoalie = tiedAwayGoalie = nullptr;
      }
    }
  } else if (margin == 1 || margin == -1) {
    // Larger margins reach no branch and keep the decision already made: going from 2-1 to 3-1
    // changes nothing here.
    winningGoalie = margin == 1 ? homeGoalie : awayGoalie;
    losingGoalie = margin == 1 ? awayGoalie : homeGoalie;
    tiedHomeGoalie = tiedAwayGoalie = nullptr;
  } else if (margin == 0) {
    // A tying goal withdraws the win and loss until someone leads again.
    tiedHomeGoalie = homeGoalie;
    tiedAwayGoalie = awayGoalie;
    winningGoalie = losingGoalie = nullptr;
  }

  // Only ordinary play turns into a centre face-off; a restart kind already set, such as the
  // sudden-death goal's, stays.
  if (restartKind == kRestartPlay) {
    restartKind = kRestartFaceoff;
    PuckZone = kCentreFaceoffZone;
  }
}
