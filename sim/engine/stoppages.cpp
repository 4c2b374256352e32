// Stoppages: offside, a frozen puck, the puck over the glass. Each sets the faceoff spot and
// stops play.
#include "sim/sim.h"
#include "world/records/base/random.h"
#include "world/records/game.h"

namespace {
// The faceoff spot for a stoppage in `zone`: the nearest circle of its end, or of the neutral
// zone. Where two circles are as near, `towardLaneTwo` is asked which one.
template <typename Draw>
int FaceoffSpot(int zone, Draw towardLaneTwo) {
  switch (zone) {
    case 1:
    case 4:
    case 7:
      return 4;
    case 3:
    case 6:
    case 9:
      return 6;
    case 2:
    case 5:
    case 8:
      return towardLaneTwo() ? 6 : 4;
    case 11:
      return towardLaneTwo() ? 12 : 10;
    case 14:
      return towardLaneTwo() ? 15 : 13;
    case 16:
    case 19:
    case 22:
      return 19;
    case 18:
    case 21:
    case 24:
      return 21;
    case 17:
    case 20:
    case 23:
      return towardLaneTwo() ? 21 : 19;
    default:
      return zone;  // 10, 12, 13, 15 are spots already; anything else stays
  }
}
}  // namespace

QString CSim::OffsideEvent() {
  QString text;
  PuckZone = PuckTowardLaneTwo() ? 15 : 13;
  if (CommentaryEnabled)
    text = actingPlayer && Game ? Game->GetCommentary254(actingPlayer) : QStringLiteral("Offside!");
  EventSeconds += 1;
  StopPlayForFaceoff(text);
  return text;
}

QString CSim::FrozenPuckEvent() {
  QString text;
  if (!actingPlayer) return text;
  if (!secondPlayer) {
    // Nobody to tie him up: play goes on.
    EventSeconds += 1;
    return QStringLiteral("The player keeps the puck (FP)!");
  }
  PuckZone = FaceoffSpot(PuckZone, [] { return RandUnit() > 0.5; });
  if (CommentaryEnabled && Game) text = Game->GetCommentary255(actingPlayer, secondPlayer);
  EventSeconds += 4;
  StopPlayForFaceoff(text);
  return text;
}

QString CSim::PuckOverGlassEvent() {
  QString text;
  PuckZone = FaceoffSpot(PuckZone, [this] { return PuckTowardLaneTwo(); });
  if (CommentaryEnabled)
    text = actingPlayer && Game ? Game->GetCommentary503(actingPlayer, secondPlayer)
                                : QStringLiteral("Puck goes over the glass!");
  EventSeconds += 1;
  StopPlayForFaceoff(text);
  return text;
}
