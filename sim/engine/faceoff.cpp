// The faceoff.
#include "sim/engine/enginerandom.h"
#include "sim/engine/textlines.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/game.h"

namespace {
// Development codes.
constexpr quint16 kPowerPlayFaceoff = 22;
constexpr quint16 kWonDefensiveZone = 13, kWonNeutralZone = 14, kWonOffensiveZone = 7;
constexpr quint16 kLostDefensiveZone = 33, kLostNeutralZone = 34, kLostOffensiveZone = 26;

// A missing taker draws with no Faceoffs and gets no credits.
int FaceoffRating(const CPlayer* taker) { return taker ? taker->gameRatings[kGameFaceoffs] : 0; }
}  // namespace

void CSim::TakeFaceoff(QStringList& lines) {
  lastPasser = secondLastPasser = actingPlayer = nullptr;
  puckSide = 1;
  loosePuck = 0;
  shotKind = -1;
  EventCode = kEventNone;

  int powerPlaySide = -1;
  if (Strength == kHomeFiveOnFour || Strength == kHomeFiveOnThree)
    powerPlaySide = kHomeSide;
  else if (Strength == kAwayFiveOnFour || Strength == kAwayFiveOnThree)
    powerPlaySide = kAwaySide;
  if (powerPlaySide >= 0)
    for (CPlayer* p : OnIcePlayers[powerPlaySide])
      if (p) p->AddGameScore(kPowerPlayFaceoff);

  // The centre takes the draw unless he was thrown out of the last one or is missing.
  const auto takerOf = [this](int side, quint8& barred) {
    CPlayer* taker = nullptr;
    if (barred) {
      taker = PickFaceoffSubstitute(side);
      barred = 0;
    } else {
      taker = OnIcePlayers[side][kSlotCentre];
      if (!taker) taker = PickFaceoffSubstitute(side);
    }
    return taker;
  };
  homeFaceoffTaker = takerOf(kHomeSide, homeTakerBarred);
  awayFaceoffTaker = takerOf(kAwaySide, awayTakerBarred);
  CPlayer* homeTaker = homeFaceoffTaker;
  CPlayer* awayTaker = awayFaceoffTaker;

  const int h = FaceoffRating(homeTaker);
  const int a = FaceoffRating(awayTaker);
  const int roll = static_cast<int>(EngineRandUnit() * (h + a + 5) + 1);
  if (roll <= h + a) {
    const int side = roll <= h ? kHomeSide : kAwaySide;
    CPlayer* winner = side == kHomeSide ? homeTaker : awayTaker;
    CPlayer* loser = side == kHomeSide ? awayTaker : homeTaker;
    // A taker who wins has a rating above 0, so he exists.
    const bool defensive = PuckZone <= 9;
    const bool neutral = PuckZone >= 10 && PuckZone <= 15;
    winner->AddGameScore(defensive ? kWonDefensiveZone : neutral ? kWonNeutralZone : kWonOffensiveZone);
    if (loser) loser->AddGameScore(defensive ? kLostDefensiveZone : neutral ? kLostNeutralZone : kLostOffensiveZone);
    faceoffWonByHome = side == kHomeSide ? 1 : 0;
    if (CommentaryEnabled) AppendTextLines(lines, Game->GetFaceoffWonText(winner, loser));

    actingPlayer = PickRandomOnIcePlayer(side);
    if (!actingPlayer)
      loosePuck = 1;  // nobody of the side is on the ice to take the puck
    else if (actingPlayer != winner)
      lastPasser = winner;

    for (CPlayer* taker : {homeTaker, awayTaker}) {
      if (!taker) continue;
      ClearStatDelta();
      StatDelta.faceoffs = 1;
      if (taker == winner) StatDelta.faceoffsWon = 1;
      taker->AddSkaterGameStats(StatDelta, *Game);
    }

    if (side != puckSideAtStepStart) FlipPuckZone();
    restartKind = kRestartPlay;
    puckSide = static_cast<quint8>(side);
    EventSeconds = 1;
    return;
  }

  // Waved off: one or both takers are sent out; a centre sent out sits out his side's next draw.
  const double u = EngineRandUnit();
  const bool awayOut = u <= 0.45 || u > 0.9;
  const bool homeOut = u > 0.45;
  if (awayOut && awayTaker && awayTaker == OnIcePlayers[kAwaySide][kSlotCentre]) awayTakerBarred = 1;
  if (homeOut && homeTaker && homeTaker == OnIcePlayers[kHomeSide][kSlotCentre]) homeTakerBarred = 1;
  if (CommentaryEnabled) {
    if (homeOut)
      AppendTextLines(lines, Game->GetFaceoffResultText(homeTaker, awayTaker));
    else
      AppendTextLines(lines, Game->GetFaceoffResultText(awayTaker, homeTaker));
  }
  restartKind = kRestartFaceoff;
  EventSeconds = 1;
}
