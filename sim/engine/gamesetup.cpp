// The game set-up: a stored game turned into the match state.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "sim/engine/enginerandom.h"
#include "sim/engine/tactics.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
constexpr int kFirstFreeGoalieYear = 1963;  // before it the goalie order always holds
constexpr quint16 kFullCondition = 100;
// Goalie rolls up to this try the first goalie first. Nothing lowers a goalie's game-day
// freshness below full, so this share (with the rolls above the second's) is the starter's: 74
// per cent, about 61 of 82 games, the busiest of 30 clubs near 69 and over 75 in about one
// season in 500.
constexpr int kFirstGoalieTriedUpTo = 70;
constexpr int kSecondGoalieTriedUpTo = 96;  // up to this the second; above, the goalie order
constexpr int kMaxPractisedRating = 18;     // higher position ratings never rise in a line slot
constexpr int kPractiseChanceBase = 21;     // percent chance 21 - rating
constexpr int kMaxAggression = 20;
constexpr int kStretchFrom = 20;  // game ratings above it are stretched to 3 x value - 40
static_assert(kSavedGameRatings == kGameFighting - kGameScreening + 1, "a saved entry holds Screening .. Fighting");
constexpr int kTopFightersKept = 2;
// Zone situations the team's table does not hand to the game.
constexpr int kUncopiedSituations[] = {10, 11, 16, 17, 20, 21, 24, 25, 26, 27, 30, 31};

// Per-game form groups of game ratings. The game copies keep no coachability: the mental
// group takes the professionalism copy in its place, as the goalie game-day form does.
constexpr GameRating kPhysicalGroup[] = {kGameAcceleration, kGameAgility, kGameBalance, kGameFighting,
                                         kGameSpeed,        kGameStamina, kGameStrength};
constexpr GameRating kMentalGroup[] = {kGameBravery,         kGameDetermination, kGameLeadership, kGameMentalToughness,
                                       kGameProfessionalism, kGameGoalieStamina, kGameTeamplayer, kGameTemperament};
constexpr GameRating kReadsGroup[] = {kGameOffensiveRead, kGameGettingOpen, kGamePositioning, kGameDefensiveRead};
constexpr GameRating kOffenceGroup[] = {kGameGettingOpen, kGameOffensiveRead,    kGamePassing,      kGamePuckHandling,
                                        kGameScreening,   kGameShootingAccuracy, kGameShootingRange};
constexpr GameRating kDefenceTail[] = {kGameChecking,
                                       kGameDefensiveRead,
                                       kGameFaceoffs,
                                       kGameHitting,
                                       kGameStickchecking,
                                       kGamePositioning,
                                       kGameShotBlocking,
                                       kGameBlocker,
                                       kGameGlove,
                                       kGameLowShots,
                                       kGameGoaliePassing,
                                       kGamePokecheck,
                                       kGameGoaliePositioning,
                                       kGameGoaliePuckhandling,
                                       kGameRebound,
                                       kGameRecovery,
                                       kGameReflexes,
                                       kGameGoalieSkating};
constexpr GameRating kFinishGroup[] = {kGameShootingAccuracy, kGamePassing, kGameHitting, kGameShotBlocking};

// Lowers the game ratings by k; none falls below 1 and none is raised.
template <size_t N>
void Lower(quint16* ratings, const GameRating (&group)[N], int k) {
  for (GameRating slot : group)
    if (ratings[slot] > 1) ratings[slot] = static_cast<quint16>(std::max(1, ratings[slot] - k));
}

void RaiseAggression(quint16* ratings) {
  if (ratings[kGameAggression] < kMaxAggression) ++ratings[kGameAggression];
}

double Die(int sides) { return 1.0 + EngineRandUnit() * sides; }
int Roll(int sides) { return static_cast<int>(Die(sides)); }

// The player plays for the team in this game: an all-star team's players are its all-star
// roster, a club's its active players with the dressed flag. A removed person plays for nobody.
bool PlaysFor(const CPlayer& player, const CTeam& team) {
  if (player.removed) return false;
  if (team.teamKind == kAllStarTeam) return team.allStarRoster.contains(const_cast<CPlayer*>(&player));
  return player.team == team.id && player.rosterStatus == kRosterActive && player.dressed;
}

// The players who may dress for either side, in player-list order: two clubs' players from the
// day's roster index, else (an all-star side) the whole list.
QVector<CPlayer*> GameCandidates(const CTeam& home, const CTeam& away) {
  if (home.teamKind == kAllStarTeam || away.teamKind == kAllStarTeam)
    return QVector<CPlayer*>(g_PlayerList.begin(), g_PlayerList.end());
  const QVector<CPlayer*> first = RosterCandidates(home.id);
  const QVector<CPlayer*> second = RosterCandidates(away.id);
  QVector<CPlayer*> merged;
  merged.reserve(first.size() + second.size());
  std::merge(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(merged),
             [](const CPlayer* a, const CPlayer* b) { return a->id < b->id; });
  merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
  return merged;
}

// The side the player dresses for (home first), -1 none.
int DressSide(const CPlayer& player, const CTeam& home, const CTeam& away) {
  if (PlaysFor(player, home)) return kHomeSide;
  if (PlaysFor(player, away)) return kAwaySide;
  return -1;
}

bool IsDressedOn(const CGame& game, const CPlayer* player, int side) {
  return player && player->gameSide == side && game.HasPlayer(player);
}

// The player a team slot names, when he plays for the team.
CPlayer* SlotPlayer(const QVector<qint32>& ids, int slot, const CTeam& team) {
  CPlayer* player = slot < ids.size() ? GetPlayerByIndex(ids.at(slot)) : nullptr;
  return player && PlaysFor(*player, team) ? player : nullptr;
}

struct GoaliePair {
  CPlayer* starter = nullptr;
  CPlayer* backup = nullptr;
};

GoaliePair ChooseGoalies(CPlayer* first, CPlayer* second, int roll, bool fixedOrder) {
  if (second == first) second = nullptr;
  if (fixedOrder || roll > kSecondGoalieTriedUpTo) return first ? GoaliePair{first, second} : GoaliePair{second};
  CPlayer* tried[2] = {first, second};
  if (roll > kFirstGoalieTriedUpTo) std::swap(tried[0], tried[1]);
  for (int i = 0; i < 2; ++i)
    if (tried[i] && tried[i]->goalieCondition == kFullCondition) return {tried[i], tried[1 - i]};
  if (!tried[0] || !tried[1]) return {tried[0] ? tried[0] : tried[1]};
  if (tried[1]->goalieCondition > tried[0]->goalieCondition) return {tried[1], tried[0]};
  return {tried[0], tried[1]};
}

// The goalie order holds: the human manager sets this team's lineup himself, the world is
// before 1963, or the game is neither a regular-season nor a pre-season game.
bool KeepsGoalieOrder(const CTeam& team, const CGame& game) {
  if (WorldDate().year() < kFirstFreeGoalieYear) return true;
  if (game.type != CGame::kRegularSeason && game.type != CGame::kPreSeason) return true;
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  return manager && manager->team == team.id && !team.IsAreaHandledByAi(kLineupArea);
}

// Game leadership of a captain who dresses for the side; 0 for nobody.
int CaptainLeadership(const CGame& game, qint32 id, int side) {
  const CPlayer* player = GetPlayerByIndex(id);
  return IsDressedOn(game, player, side) ? player->gameRatings[kGameLeadership] : 0;
}

QString MissingPart(const CSim& sim, const CTeam* home, const CTeam* away) {
  if (!sim.Game) return QStringLiteral("game");
  if (!sim.League) return QStringLiteral("league");
  if (!sim.Rules) return QStringLiteral("rules");
  if (!home) return QStringLiteral("home team (%1)").arg(sim.Game->homeTeam);
  if (!away) return QStringLiteral("away team (%1)").arg(sim.Game->awayTeam);
  return QString();
}

// Step and result bookkeeping of the previous game back to a game's start.
void ResetMatchState(CSim& s) {
  s.Strength = kFiveOnFive;
  s.overtimeCount = 0;
  s.Period = 0;
  s.EventSeconds = 0;
  s.winningGoalie = s.losingGoalie = s.tiedHomeGoalie = s.tiedAwayGoalie = s.overtimeLosingGoalie = nullptr;
  s.gameWinningGoalScorer = nullptr;
  s.homeShootoutGoals = s.awayShootoutGoals = s.homeShootoutShots = s.awayShootoutShots = 0;
  s.homeShootsNext = 1;
  s.reboundState = 0;
  s.lineChangeDue = s.goalieHeldPuck = s.shotOnGoalThisStep = 0;
  s.endHomePenalty = s.endAwayPenalty = 0;
  s.homeNetEmpty = s.awayNetEmpty = s.homePullPending = s.awayPullPending = 0;
  s.replaceHomeGoalie = s.replaceAwayGoalie = 0;
  s.homeActivePenalties = s.awayActivePenalties = s.homeActiveMajors = s.awayActiveMajors = 0;
  s.homeGoalieGoalsThisPeriod = s.homeGoalieEarlyGoals = s.homeGoalieLateGoals = 0;
  s.awayGoalieGoalsThisPeriod = s.awayGoalieEarlyGoals = s.awayGoalieLateGoals = 0;
  for (int side = 0; side < kSides; ++side) {
    s.currentOffLine[side] = kFirstLineUnit;
    s.currentDefPair[side] = kFirstPairUnit;
    s.currentSpecialUnit[side] = -1;
    s.penaltyList[side].clear();
    s.choiceLists[side].clear();
    std::fill_n(s.OnIcePlayers[side], kOnIceSlots, nullptr);
    std::fill_n(s.onIceTargetZones[side], kOnIceSlots, quint16(0));
  }
  s.homeForwardsChangeDue = s.homeDefenceChangeDue = s.awayForwardsChangeDue = s.awayDefenceChangeDue = 0;
  s.ResetTacticEffects();
  s.defenceFactor = 1.0;
  s.challengeRuns = 0;
  std::fill_n(s.pulledGoalie, kSides, nullptr);
  std::fill_n(s.unguardedGoalsAgainst, kSides, quint16(0));
  s.actingPlayer = s.secondPlayer = s.lastPasser = s.secondLastPasser = nullptr;
  s.homeFaceoffTaker = s.awayFaceoffTaker = nullptr;
  s.homeTakerBarred = s.awayTakerBarred = 0;
  s.faceoffWonByHome = 0;
  s.PuckZone = 11;
  s.penaltyCalled = s.shootoutPlayed = 0;
  s.restartKind = kRestartOpenPeriod;  // the first play step opens the period
  s.puckSide = 1;
  s.puckSideAtStepStart = 1;
  s.loosePuck = 0;
  s.PreviousPuckZone = 11;
  s.HomeGameplanId = s.AwayGameplanId = -1;
  s.shotKind = -1;
  s.previousEventCode = -1;
  s.misconductPlayers.clear();
  s.ejectedPlayers.clear();

  // The team tactics overwrite these in the tactic copy.
  s.shotTargetingHome = s.shotTargetingAway = 0;
  for (int side = 0; side < kSides; ++side) {
    s.tacticSetting1[side] = 0;
    s.tacticSetting2[side] = 5;
    s.PullGoalieSeconds(side)[0] = 60;
    s.PullGoalieSeconds(side)[1] = 90;
  }
  std::fill_n(s.IcetimeShares, kIcetimeShares, qint16(0));
  std::fill_n(s.LineTactics, kLineTactics, qint16(0));
  std::fill_n(s.shootoutMarkers, 6, qint16(99));
}
}  // namespace

CTeam* CSim::GetGameTeam(bool home) const {
  if (!Game) return nullptr;
  const int index = home ? Game->homeTeam : Game->awayTeam;
  return Game->type == CGame::kAllStarGame ? GetAllStarTeamByIndex(index) : GetTeamByIndex(index);
}

bool CSim::SetupGame() {
  CTeam* home = GetGameTeam(true);
  CTeam* away = GetGameTeam(false);
  if (!Game || !League || !Rules || !home || !away) {
    if (g_trace_mode) TraceLog(QStringLiteral("SetupGame - %1 -> NULL ").arg(MissingPart(*this, home, away)));
    return false;
  }
  CGame& game = *Game;

  savedGameRatings.clear();
  if (g_TextLibrary) g_TextLibrary->ResetForGame();
  g_TextGameState = this;  // the text templates read this game; the destructor withdraws it
  ResetMatchState(*this);
  gameKeepsSeasonLines = GameKeepsSeasonLines(game);

  game.league = League->id;
  if (game.type == CGame::kRegularSeason || game.type == CGame::kPreSeason)
    overtimeSkaters = Rules->overtimeSkaters;
  else if (game.type == CGame::kPlayoffs || game.type == CGame::kRelegation)
    overtimeSkaters = Rules->overtimeSkatersPlayoffs;
  game.CalcAttendance();

  ResetLineLists();
  std::memset(ActiveZones, 0, sizeof(ActiveZones));
  std::fill(ZoneCounters.begin(), ZoneCounters.end(), 0);

  homeGoalie = awayGoalie = homeBackupGoalie = awayBackupGoalie = nullptr;
  Clock = PeriodLength = Rules->periodLength * 60;
  HomeTeam = home;
  AwayTeam = away;

  // Goalies: a roll per side, home first, whether or not the goalie order holds.
  for (int side : {kHomeSide, kAwaySide}) {
    const CTeam& team = side == kHomeSide ? *home : *away;
    const int roll = EngineRandPercent();
    const GoaliePair pair = ChooseGoalies(SlotPlayer(team.lineupGoalies, 0, team),
                                          SlotPlayer(team.lineupGoalies, 1, team), roll, KeepsGoalieOrder(team, game));
    (side == kHomeSide ? homeGoalie : awayGoalie) = pair.starter;
    (side == kHomeSide ? homeBackupGoalie : awayBackupGoalie) = pair.backup;
  }
  const auto isChosenGoalie = [this](const CPlayer* p) {
    return p == homeGoalie || p == awayGoalie || p == homeBackupGoalie || p == awayBackupGoalie;
  };

  // Dressing, in player-list order. The list is the one of this set-up only.
  game.dressedPlayers.clear();
  for (CPlayer* p : GameCandidates(*home, *away)) {
    if (!p) continue;
    const int side = DressSide(*p, *home, *away);
    if (side < 0) continue;
    game.dressedPlayers.append(p);
    p->PrepareForGame(Game, League, side == kHomeSide);
    if (p->IsSkater()) {
      p->StartSkaterGameStats(game);
    } else if (p == (side == kHomeSide ? homeGoalie : awayGoalie)) {
      p->StartGoalieGameStats(game, true);
    } else if (p == (side == kHomeSide ? homeBackupGoalie : awayBackupGoalie)) {
      p->StartGoalieGameStats(game, false);
      p->gameScore = 0.0;
    } else {
      // A further goalie sits the game out: no lines of an earlier game stay open for him.
      p->currentGoalieGameLine = nullptr;
      p->currentGoalieSeasonLine = nullptr;
    }
  }
  for (CPlayer* p : qAsConst(game.dressedPlayers)) {
    RollGameForm(p);
    if (!isChosenGoalie(p)) p->InitGameEnergy();
  }

  // Leadership: a side whose captain and alternates both fail a d20 loses composure.
  for (int side : {kHomeSide, kAwaySide}) {
    const CTeam& team = side == kHomeSide ? *home : *away;
    const int captain = CaptainLeadership(game, team.captain, side);
    const int alternates = std::max(CaptainLeadership(game, team.alternateCaptain1, side),
                                    CaptainLeadership(game, team.alternateCaptain2, side));
    if (Roll(20) > captain && Roll(20) > alternates)
      for (CPlayer* p : qAsConst(game.dressedPlayers))
        if (p->gameSide == side) p->LowerComposure();
  }

  for (CPlayer* g : {homeGoalie, awayGoalie, homeBackupGoalie, awayBackupGoalie})
    if (g && g->goalieCondition < kFullCondition) g->ApplyGoalieGameDayForm();

  // Toughness gap: the weaker side's lack of a tough guy shows on both benches.
  int toughest[kSides] = {0, 0};
  for (const CPlayer* p : qAsConst(game.dressedPlayers)) {
    const int value = p->gameRatings[kGameFighting] + p->gameRatings[kGameAggression];
    toughest[p->gameSide] = std::max(toughest[p->gameSide], value);
  }
  const int gap = std::abs(toughest[kHomeSide] - toughest[kAwaySide]);
  if (gap > 0 && Roll(10) <= gap)
    for (CPlayer* p : qAsConst(game.dressedPlayers)) p->LowerPhysicalPresence();

  // Lines from the clubs' slots; a slot naming nobody dressed for the side stays empty.
  for (int side : {kHomeSide, kAwaySide}) {
    const CTeam& team = side == kHomeSide ? *home : *away;
    const auto fill = [&](CPlayer** line, int count, const QVector<qint32>& ids) {
      for (int i = 0; i < count; ++i) {
        CPlayer* p = i < ids.size() ? GetPlayerByIndex(ids.at(i)) : nullptr;
        line[i] = IsDressedOn(game, p, side) ? p : nullptr;
      }
    };
    fill(ForwardLines[side], kForwardLineSlots, team.forwardLines);
    fill(DefenceLines[side], kDefenceLineSlots, team.defencePairs);
    fill(PowerPlayLines[side], kPowerPlayLineSlots, team.powerPlay54);
    fill(PowerPlay4Lines[side], kPowerPlay4LineSlots, team.powerPlay53);
    fill(PenaltyKillLines[side], kPenaltyKillLineSlots, team.penaltyKill45);
    fill(PenaltyKill3Lines[side], kPenaltyKill3LineSlots, team.penaltyKill35);
    fill(FourOnFourLines[side], kFourOnFourLineSlots, team.fourOnFour);
    fill(ExtraAttackers[side], kExtraAttackerSlots, team.extraAttackers);
    QList<CPlayer*>& shooters = ShootoutShooters[side];
    for (int i = 0; i < shooters.size(); ++i) {
      CPlayer* p = i < team.shootoutShooters.size() ? GetPlayerByIndex(team.shootoutShooters.at(i)) : nullptr;
      shooters[i] = IsDressedOn(game, p, side) ? p : nullptr;
    }
  }

  GainLinePositionExperience();

  // Starting units, each skater credited a shift; the goalies stay in their nets, apart from the
  // on-ice slots.
  for (int side : {kHomeSide, kAwaySide}) {
    for (int slot = kSlotLeftWing; slot <= kSlotRightWing; ++slot) SetOnIce(side, slot, ForwardLines[side][slot]);
    SetOnIce(side, kSlotLeftDefence, DefenceLines[side][0]);
    SetOnIce(side, kSlotRightDefence, DefenceLines[side][1]);
  }

  // The clubs' own tactics; the game's tactic setting 2 is kept as 3 + the setting.
  for (int side : {kHomeSide, kAwaySide}) {
    const CTeam& team = side == kHomeSide ? *home : *away;
    ApplyTacticSettingsToSide(team.tacticSettings, team.zoneTable, -1, side);
    const qint16 setting2 = tacticSetting2[side];
    tacticSetting2[side] = setting2 >= 0 && setting2 <= 4 ? static_cast<qint16>(3 + setting2) : qint16(5);
    for (int situation : kUncopiedSituations) std::memset(ZoneAssignments(side, situation), 0, sizeof(ZoneRows));
  }

  // Fighting caps from the league's second ranking value; a side's two top fighters keep cap A.
  const double rank = 20.0 * League->rankingValues[1] / 1400.0;
  const int capA = std::max(1, static_cast<int>(16.0 - rank));
  const int capB = std::max(1, static_cast<int>(10.0 - rank));
  const CPlayer* kept[kSides][kTopFightersKept] = {};
  for (CPlayer* p : qAsConst(game.dressedPlayers)) {
    if (!p->IsSkater()) continue;
    quint16& fighting = p->gameRatings[kGameFighting];
    fighting = static_cast<quint16>(std::min<int>(fighting, capA));
    const CPlayer** top = kept[p->gameSide];
    if (!top[0])
      top[0] = p;
    else if (!top[1])
      top[1] = p;
    else if (fighting > top[0]->gameRatings[kGameFighting])
      top[0] = p;
    else if (fighting > top[1]->gameRatings[kGameFighting])
      top[1] = p;
  }
  for (CPlayer* p : qAsConst(game.dressedPlayers)) {
    const CPlayer* const* top = kept[p->gameSide];
    if (!p->IsSkater() || p == top[0] || p == top[1]) continue;
    quint16& fighting = p->gameRatings[kGameFighting];
    if (fighting == 15 || fighting == 16)
      fighting = 11;
    else if (fighting > capB)
      fighting = static_cast<quint16>(capB);
  }

  for (CPlayer* p : qAsConst(game.dressedPlayers)) {
    if (!p->IsSkater()) continue;
    for (int slot = kGameScreening; slot <= kGameFighting; ++slot) {
      quint16& value = p->gameRatings[slot];
      if (value > kStretchFrom) value = static_cast<quint16>(3 * value - 40);
    }
  }

  SaveGameRatings();
  return true;
}

void CSim::SaveGameRatings() {
  std::fill_n(restoredGoalies, kRestoredGoalies, nullptr);
  savedGameRatings.clear();
  savedRatingPlayers.clear();
  savedRatingValues.clear();
  ++savedRatingsGeneration;
  savedRatingsChanged = 0;
  ResetBenchClock();
  if (!Game) return;
  savedGameRatings.reserve(Game->dressedPlayers.size());
  savedRatingPlayers.reserve(Game->dressedPlayers.size());
  savedRatingValues.reserve(Game->dressedPlayers.size());
  static const QList<qint32> blank = [] {
    QList<qint32> list;
    list.reserve(kSavedGameRatings + 1);
    for (int i = 0; i <= kSavedGameRatings; ++i) list.append(0);
    return list;
  }();
  for (CPlayer* p : qAsConst(Game->dressedPlayers)) {
    p->savedRatingsIndex = savedRatingPlayers.size();
    savedRatingPlayers.append(p);
    std::array<quint16, kSavedGameRatings> values;
    std::copy_n(p->gameRatings + kGameScreening, kSavedGameRatings, values.begin());
    savedRatingValues.append(values);
    // The entry is a copy of a blank one of its size, filled in place after its one detach.
    savedGameRatings.append(blank);
    QList<qint32>::iterator at = savedGameRatings.last().begin();
    *at = p->id;
    for (int r = 0; r < kSavedGameRatings; ++r) *++at = p->gameRatings[kGameScreening + r];
  }
  // A kept memory holds its inputs with it, and is taken only for the same: those left by
  // another game's players need no clearing, the room is only sized.
  playerStepRatings.resize(savedRatingPlayers.size());
  ResetBenchClock();
}

void CSim::RollGameForm(CPlayer* player) {
  if (!player) return;
  quint16* g = player->gameRatings;
  int x = g[kGameConsistency];
  if (Game && Game->type == CGame::kPreSeason) x /= 3;
  if (Die(20) <= x) return;
  const int band = EngineRandPercent();
  const bool mild = Die(20) <= x || Die(40) <= x;
  if (band <= 35) {  // physical
    Lower(g, kPhysicalGroup, mild ? 1 : 2);
    if (!mild) Lower(g, kFinishGroup, 1);
  } else if (band <= 70) {  // mental
    RaiseAggression(g);
    Lower(g, kMentalGroup, mild ? 1 : 2);
    if (!mild) Lower(g, kReadsGroup, 1);
  } else if (band <= 85) {  // broad
    RaiseAggression(g);
    Lower(g, kMentalGroup, 2);
    Lower(g, kReadsGroup, 1);
    if (mild) {
      Lower(g, kReadsGroup, 1);
      return;
    }
    Lower(g, kPhysicalGroup, 1);
    Lower(g, kOffenceGroup, 1);
    Lower(g, kDefenceTail, 1);
  } else {  // full
    Lower(g, kPhysicalGroup, 1);
    if (mild) {
      Lower(g, kFinishGroup, 1);
      return;
    }
    RaiseAggression(g);
    Lower(g, kMentalGroup, 1);
    Lower(g, kOffenceGroup, 1);
    Lower(g, kDefenceTail, 1);
  }
}

void CSim::GainLinePositionExperience() {
  const auto practise = [](CPlayer* player, int position) {
    if (!player) return;
    const int rating = player->GetPositionRating(position);
    if (rating > kMaxPractisedRating) return;
    if (EngineRandPercent() <= kPractiseChanceBase - rating)
      player->SetPositionRating(position, static_cast<quint16>(rating + 1));
  };
  constexpr int kForwardPositions[3] = {kPositionLeftWing, kPositionCentre, kPositionRightWing};
  for (int slot = 0; slot < kForwardLineSlots; ++slot)
    for (int side : {kHomeSide, kAwaySide}) practise(ForwardLines[side][slot], kForwardPositions[slot % 3]);
  for (int slot = 0; slot < kDefenceLineSlots; ++slot)
    for (int side : {kHomeSide, kAwaySide})
      practise(DefenceLines[side][slot], slot % 2 == 0 ? kPositionLeftDefence : kPositionRightDefence);
}
