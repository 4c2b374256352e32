// Stoppages: offside, a frozen puck, the puck over the glass. Each sets the faceoff spot and
// stops play.
#include "sim/engine/enginerandom.h"
#include "sim/engine/zones.h"
#include "sim/sim.h"
#include "world/records/game.h"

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
  PuckZone = StoppageFaceoffSpot(PuckZone, [] { return EngineRandUnit() > 0.5; });
  if (CommentaryEnabled && Game) text = Game->GetCommentary255(actingPlayer, secondPlayer);
  EventSeconds += 4;
  StopPlayForFaceoff(text);
  return text;
}

QString CSim::PuckOverGlassEvent() {
  QString text;
  PuckZone = StoppageFaceoffSpot(PuckZone, [this] { return PuckTowardLaneTwo(); });
  if (CommentaryEnabled)
    text = actingPlayer && Game ? Game->GetCommentary503(actingPlayer, secondPlayer)
                                : QStringLiteral("Puck goes over the glass!");
  EventSeconds += 1;
  StopPlayForFaceoff(text);
  return text;
}
