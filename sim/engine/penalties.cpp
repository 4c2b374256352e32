// The penalties called against each side in a game.
#include <algorithm>

#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/penaltytype.h"

namespace {
constexpr qint32 kNoPenaltyType = 9999;

// The league's penalty type at `index`; null without a league, for 9999 or an index outside its list.
const CPenaltyType* PenaltyTypeAt(const CLeague* league, qint32 index) {
  if (!league || index == kNoPenaltyType || index < 0 || index >= league->penaltyTypes.size()) return nullptr;
  return league->penaltyTypes.at(index);
}
}  // namespace

// Records the penalty only; the player's clock is started separately by StartPenaltyTimer.
// Appending keeps the list in call order, which GetPenaltyTypeOfPlayer relies on.
void CSim::AddPenalty(int side, qint32 playerId, qint32 typeIndex, qint32 misconductPlayerId) {
  if (!IsSide(side)) return;
  PenaltyEntry entry{};
  entry[kPenaltyStarted] = 0;
  entry[kPenaltyServer] = playerId;
  entry[kPenaltyReserved] = 0;
  entry[kPenaltyType] = typeIndex;
  entry[kPenaltyMisconduct] = misconductPlayerId;
  penaltyList[side].append(entry);
}

// An unknown type or null player changes nothing, so a clock already running goes on.
void CSim::StartPenaltyTimer(CPlayer* player, quint16 typeIndex) {
  const CPenaltyType* type = PenaltyTypeAt(League, typeIndex);
  if (!player || !type) return;
  // The clock counts seconds: a 4-minute type sets 240. It overwrites time left from an earlier
  // penalty.
  player->penaltyTimeLeft = static_cast<qint32>(type->minutes) * 60;
  player->penaltyFlag = type->flag3 ? 1 : 0;
  WatchPenaltyClock(player);
}

const CPenaltyType* CSim::GetPenaltyTypeOfPlayer(int side, qint32 playerId) const {
  if (!IsSide(side)) return nullptr;
  // The loop runs to the end on purpose: with several entries for the player, the latest one
  // counts.
  const PenaltyEntry* last = nullptr;
  for (const PenaltyEntry& entry : penaltyList[side])
    if (entry[kPenaltyServer] == playerId) last = &entry;
  return last ? PenaltyTypeAt(League, (*last)[kPenaltyType]) : nullptr;
}

// Drops every entry the player serves and keeps the others in order. Entries naming him only as
// the misconduct player stay.
void CSim::RemovePenaltiesOfPlayer(int side, qint32 playerId) {
  if (!IsSide(side)) return;
  QVector<PenaltyEntry>& list = penaltyList[side];
  list.erase(std::remove_if(list.begin(), list.end(),
                            [playerId](const PenaltyEntry& entry) { return entry[kPenaltyServer] == playerId; }),
             list.end());
}

// The trailing space lets the next word follow directly; other lengths, such as 10, give an empty
// text.
QString CSim::PenaltyMinutesText(quint16 minutes) {
  switch (minutes) {
    case 2:
      return QStringLiteral("two minute minor ");
    case 4:
      return QStringLiteral("four minute double minor ");
    case 5:
      return QStringLiteral("five minute major ");
    default:
      return {};
  }
}
