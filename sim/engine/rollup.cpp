// The per-game statistics roll-up at the end of a game.
#include <algorithm>

#include "sim/sim.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {
// Game-score action codes of the end of a game.
constexpr quint16 kScoreShutout = 68;
constexpr quint16 kScoreNoPoint = 69;
constexpr quint16 kScoreNoGoal = 70;
constexpr quint16 kScoreNoAssist = 71;
constexpr quint16 kScoreNoHit = 72;
constexpr quint16 kScoreNoTakeaway = 73;
constexpr quint16 kScoreNoDefensivePlay = 74;
constexpr quint16 kScoreFaceoffsLost = 75;
constexpr quint16 kScoreGoalieLost = 76;

// Coach groups of CTeam::GetBestCoach.
constexpr int kGoalieCoach = 0, kDefenceCoach = 1, kOffenceCoach = 2, kCoachGroups = CTeam::kCoachGroupCount;
constexpr int kScoutSkill = 1;

// Playing time of a regular-season game: below these a player adds to his counter.
constexpr int kForwardShortSeconds = 600;
constexpr int kDefenceShortSeconds = 720;
constexpr int kGoalieShortSeconds = 2700;
constexpr int kSkaterShortGain = 3;
constexpr int kGoalieShortGain = 1;
constexpr int kPlayingTimeDrop = 10;

constexpr int kGoalieLossSeconds = 60;  // in net at least this long to be charged the loss action
constexpr int kRestedGoalieGain = 5;
constexpr int kMaxGoalieConditionLoss = 40;
constexpr int kFullCondition = 100;

int SkaterSeconds(const CSkaterGameLine& line) {
  return line.evenStrengthTime + line.powerPlayTime + line.shortHandedTime;
}

void AddTo(quint16& counter, int amount) { counter = static_cast<quint16>(counter + amount); }

void RaisePlayingTime(CPlayer& p, bool shortOfTime, int gain) {
  p.limitedIceTimeCount = static_cast<quint16>(shortOfTime ? p.limitedIceTimeCount + gain
                                                           : std::max(0, p.limitedIceTimeCount - kPlayingTimeDrop));
}

// The end-of-game actions that a skater's line and role call for.
void ApplySkaterActions(CPlayer& p, const CSkaterGameLine& line) {
  const quint16 role = p.majorRole;
  if (line.goals == 0 && line.assists == 0 && role >= kOffensiveForward && role <= kOffensiveDefenceman)
    p.AddGameScore(kScoreNoPoint);
  if (line.goals == 0 && role == kGoalscorer) p.AddGameScore(kScoreNoGoal);
  if (line.assists == 0 && (role == kPlaymaker || role == kOffensiveDefenceman)) p.AddGameScore(kScoreNoAssist);
  if (line.hits == 0 && (role == kAgitator || role == kGrinder)) p.AddGameScore(kScoreNoHit);
  if (line.takeaways == 0 && role >= kCheckingForward && role <= kDefensiveDefenceman) p.AddGameScore(kScoreNoTakeaway);
  if (line.takeaways == 0 && line.shotsBlocked == 0 && IsDefencePosition(p.position))
    p.AddGameScore(kScoreNoDefensivePlay);
  if (line.faceoffsWon < line.faceoffs - line.faceoffsWon && p.GetBestPosition() == kPositionCentre)
    p.AddGameScore(kScoreFaceoffsLost);
}

void AddSkaterLineToSeasonRecord(CTeam& club, CTeam* opponent, const CSkaterGameLine& line) {
  CTeamStatLine& r = club.seasonLine;
  AddTo(r.Counter(kStatGoalsFor), line.goals);
  AddTo(r.Counter(kStatAssists), line.assists);
  AddTo(r.Counter(kStatPenaltyMinutes), line.penaltyMinutes);
  AddTo(r.Counter(kStatPowerPlayGoals), line.powerPlayGoals);
  AddTo(r.Counter(kStatShortHandedGoals), line.shortHandedGoals);
  AddTo(r.Counter(kStatShots), line.shots);
  AddTo(r.Counter(kStatMissedShots), line.missedShots);
  AddTo(r.Counter(kStatHits), line.hits);
  AddTo(r.Counter(kStatFaceoffs), line.faceoffs);
  AddTo(r.Counter(kStatFaceoffsWon), line.faceoffsWon);
  AddTo(r.Counter(kStatShotsBlocked), line.shotsBlocked);
  AddTo(r.Counter(kStatTakeaways), line.takeaways);
  AddTo(r.Counter(kStatGiveaways), line.giveaways);
  AddTo(r.Counter(kStatPenalties), line.minorPenalties);
  if (opponent) AddTo(opponent->seasonLine.Counter(kStatShotsAgainst), line.shots);
}

void AddGoalieLineToSeasonRecord(CTeam& club, const CGoalieGameLine& line) {
  CTeamStatLine& r = club.seasonLine;
  AddTo(r.Counter(kStatGoalsFor), line.extraCounts[0]);
  AddTo(r.Counter(kStatGoalsAgainst), line.goalsAgainst + line.emptyNetGoalsAgainst);
  AddTo(r.Counter(kStatPowerPlayGoalsAgainst), line.powerPlayGoalsAgainst);
  AddTo(r.Counter(kStatShortHandedGoalsAgainst), line.shortHandedGoalsAgainst);
  AddTo(r.Counter(kStatPenaltyMinutes), line.penaltyMinutes);
}

// A game line into the club's figures: its season record in the regular season, else its line of
// the game's competition.
void CreditClub(CTeam& club, CTeam* opponent, const CSkaterGameLine& line, const CGame& game, bool regularSeason) {
  if (regularSeason)
    AddSkaterLineToSeasonRecord(club, opponent, line);
  else
    club.AddSkaterLineToCompetition(line, game.type, game.tournament);
}

void CreditClub(CTeam& club, const CGoalieGameLine& line, const CGame& game, bool regularSeason) {
  if (regularSeason)
    AddGoalieLineToSeasonRecord(club, line);
  else
    club.AddGoalieLineToCompetition(line, game.type, game.tournament);
}

// A goalie's condition after his time in net: half the seconds (rounded up) less a rest
// allowance, at most 40; a few seconds in net even refresh him a little. His game-day
// freshness (`goalieCondition`) is not charged here.
void ChargeGoalieCondition(CPlayer& p, int seconds) {
  int loss = (seconds + 1) / 2;
  if (seconds > 0) loss -= kRestedGoalieGain;
  loss = std::min(loss, kMaxGoalieConditionLoss);
  p.condition = static_cast<quint16>(std::clamp(p.condition - loss, 0, kFullCondition));
}

// Everything the game set-up prepared in the player for this game.
void ClearGameState(CPlayer& p) {
  p.currentGame = nullptr;
  p.currentSkaterGameLine = nullptr;
  p.currentSkaterSeasonLine = nullptr;
  p.currentGoalieGameLine = nullptr;
  p.currentGoalieSeasonLine = nullptr;
  std::fill(std::begin(p.gameRatings), std::end(p.gameRatings), quint16(0));
  p.gameSide = 0;
  p.gameEnergy = 0;
  p.shiftEnergy = 0;
  p.penaltyTimeLeft = -1;
  p.misconductTimeLeft = -1;
  p.outOfGame = false;
  p.penaltyFlag = 0;
  p.hasShotInShootout = 0;
  p.gameScore = 0.0;
}
}  // namespace

void CSim::RollUpGameStatistics() {
  if (!Game || !HomeTeam || !AwayTeam) return;
  SettleWholeBench();
  CGame& game = *Game;
  const bool regularSeason = game.type == CGame::kRegularSeason;

  const auto addGoalieCredit = [&](CPlayer* goalie, quint16 CGoalieGameLine::*counter) {
    if (!goalie) return;
    GoalieDelta = CGoalieGameLine();
    GoalieDelta.*counter = 1;
    goalie->AddGoalieGameStats(GoalieDelta, game, true);
  };
  // Seconds in net of the side's dressed goalies other than `goalie`.
  const auto othersInNet = [&](int side, const CPlayer* goalie) {
    int seconds = 0;
    for (const CPlayer* p : qAsConst(game.dressedPlayers))
      if (p && p != goalie && p->gameSide == side && p->currentGoalieGameLine)
        seconds += p->currentGoalieGameLine->secondsPlayed;
    return seconds;
  };

  // Decisions.
  addGoalieCredit(winningGoalie, &CGoalieGameLine::wins);
  addGoalieCredit(losingGoalie, &CGoalieGameLine::losses);
  for (CPlayer* goalie : {overtimeLosingGoalie, tiedHomeGoalie, tiedAwayGoalie})
    addGoalieCredit(goalie, &CGoalieGameLine::overtimeLosses);

  // The game-winning goal, only of a decided game and to a scorer of the winner.
  if (gameWinningGoalScorer && game.homeGoals != game.awayGoals &&
      gameWinningGoalScorer->gameSide == (game.homeGoals > game.awayGoals ? kHomeSide : kAwaySide)) {
    ClearStatDelta();
    StatDelta.gameWinningGoals = 1;
    gameWinningGoalScorer->AddSkaterGameStats(StatDelta, game);
  }

  // Shutouts: the goalie in net at the end (or the one pulled from it), when nobody else of
  // his side played in goal.
  for (int side : {kHomeSide, kAwaySide}) {
    const bool home = side == kHomeSide;
    if ((home ? game.awayGoals : game.homeGoals) != 0) continue;
    CPlayer*& net = home ? homeGoalie : awayGoalie;
    if (!net) net = pulledGoalie[side];
    CPlayer* goalie = net;
    if (!goalie || !game.HasPlayer(goalie) || goalie->gameSide != side) continue;
    if (othersInNet(side, goalie) != 0) continue;
    addGoalieCredit(goalie, &CGoalieGameLine::shutouts);
    goalie->AddGameScore(kScoreShutout);
  }
  // The loser of a shootout after a scoreless game conceded no goal in play.
  if (overtimeLosingGoalie && shootoutPlayed && (game.homeGoals == 1 || game.awayGoals == 1)) {
    const int side = game.HasPlayer(overtimeLosingGoalie) ? overtimeLosingGoalie->gameSide : kHomeSide;
    const int conceded = side == kHomeSide ? game.awayGoals : game.homeGoals;
    if (conceded == 1 && othersInNet(side, overtimeLosingGoalie) == 0)
      addGoalieCredit(overtimeLosingGoalie, &CGoalieGameLine::shutouts);
  }

  if (game.stars[0] == kNoIndex) SelectThreeStars();

  CPersonal* coaches[kSides][kCoachGroups] = {};
  for (int side : {kHomeSide, kAwaySide}) {
    const CTeam* club = side == kHomeSide ? HomeTeam : AwayTeam;
    club->GetBestCoaches(coaches[side]);
  }

  // The scouting club and the person who watches for it.
  CTeam* scoutingClub = AwayTeam->IsHumanControlled() ? AwayTeam : HomeTeam->IsHumanControlled() ? HomeTeam : nullptr;
  CPersonal* watcher = nullptr;
  if (scoutingClub) {
    qint32 index = scoutingClub->GetBestScoutIndex(kScoutSkill);
    if (index == kNoIndex) index = scoutingClub->GetHeadCoachIndex();
    watcher = GetPersonalByIndex(index);
  }

  for (CPlayer* p : qAsConst(game.dressedPlayers)) {
    if (!p) continue;
    if (watcher) {
      if (CScoutingReport* report = scoutingClub->FindScoutingReport(p)) {
        report->Compose(p, scoutingClub, watcher, false, true);
      } else {
        auto* fresh = new CScoutingReport();
        fresh->teamId = scoutingClub->id;
        fresh->playerId = p->id;
        fresh->reportId = p->scoutingReports.size();
        p->scoutingReports.append(fresh);
        fresh->Compose(p, scoutingClub, watcher, true, true);
      }
    }

    const int side = p->gameSide == kHomeSide ? kHomeSide : kAwaySide;
    CTeam* club = side == kHomeSide ? HomeTeam : AwayTeam;
    CTeam* opponent = side == kHomeSide ? AwayTeam : HomeTeam;

    if (const CSkaterGameLine* line = p->currentSkaterGameLine) {
      if (regularSeason) {
        const int seconds = SkaterSeconds(*line);
        if (IsForwardPosition(p->position))
          RaisePlayingTime(*p, seconds < kForwardShortSeconds, kSkaterShortGain);
        else if (IsDefencePosition(p->position))
          RaisePlayingTime(*p, seconds < kDefenceShortSeconds, kSkaterShortGain);
        else if (p->position != kPositionGoalie)
          RaisePlayingTime(*p, false, kSkaterShortGain);
      }
      p->ApplyGameConditionLoss();
      ApplySkaterActions(*p, *line);

      ClearStatDelta();
      StatDelta.gameScore = p->gameScore;
      p->AddSkaterGameStats(StatDelta, game);
      p->form = (p->gameScore + p->form) * 0.5;

      const CPersonal* coach = nullptr;
      if (IsDefencePosition(p->position))
        coach = coaches[side][kDefenceCoach];
      else if (IsForwardPosition(p->position))
        coach = coaches[side][kOffenceCoach];
      if (coach) p->RollCoachingProgress(coach, -1, -1, nullptr);

      CreditClub(*club, opponent, *line, game, regularSeason);
    } else if (const CSkaterGameLine* credits = p->FindSkaterCreditLine(game)) {
      // A goalie's shots, goals, assists and hits as a skater count for his club as well.
      CreditClub(*club, opponent, *credits, game, regularSeason);
    }

    if (const CGoalieGameLine* line = p->currentGoalieGameLine) {
      const int seconds = line->secondsPlayed;
      if (regularSeason && p->position == kPositionGoalie)
        RaisePlayingTime(*p, seconds < kGoalieShortSeconds, kGoalieShortGain);
      const int own = side == kHomeSide ? game.homeGoals : game.awayGoals;
      const int other = side == kHomeSide ? game.awayGoals : game.homeGoals;
      if (seconds >= kGoalieLossSeconds && own < other) p->AddGameScore(kScoreGoalieLost);

      GoalieDelta = CGoalieGameLine();
      GoalieDelta.gameScore = p->gameScore;
      p->AddGoalieGameStats(GoalieDelta, game, false);
      if (p->gameScore > 0.0) p->form = (p->gameScore + p->form) * 0.5;

      if (const CPersonal* coach = coaches[side][kGoalieCoach]) p->RollCoachingProgress(coach, -1, -1, nullptr);

      CreditClub(*club, *line, game, regularSeason);

      ChargeGoalieCondition(*p, seconds);
    }

    ClearGameState(*p);

    // Lines he stood in at another position than his best one.
    if (p->position == kPositionGoalie) continue;
    const int lineSide = p->team == HomeTeam->id ? kHomeSide : kAwaySide;
    constexpr quint16 kForwardSlotPositions[3] = {kPositionLeftWing, kPositionCentre, kPositionRightWing};
    for (int slot = 0; slot < kForwardLineSlots; ++slot)
      if (ForwardLines[lineSide][slot] == p && kForwardSlotPositions[slot % 3] != p->GetBestPosition())
        p->PracticePosition(kForwardSlotPositions[slot % 3]);
    for (int slot = 0; slot < kDefenceLineSlots; ++slot) {
      const quint16 position = slot % 2 == 0 ? kPositionLeftDefence : kPositionRightDefence;
      if (DefenceLines[lineSide][slot] == p && position != p->GetBestPosition()) p->PracticePosition(position);
    }
  }

  // Goals into a net nobody guarded count against the club as if a goalie's line held them.
  for (int side : {kHomeSide, kAwaySide}) {
    if (unguardedGoalsAgainst[side] == 0) continue;
    CTeam& club = side == kHomeSide ? *HomeTeam : *AwayTeam;
    CGoalieGameLine unguarded;
    unguarded.goalsAgainst = unguardedGoalsAgainst[side];
    CreditClub(club, unguarded, game, regularSeason);
    unguardedGoalsAgainst[side] = 0;
  }

  for (QVector<PenaltyEntry>& box : penaltyList) box.clear();
}
