// Captain succession when a captain or alternate leaves.
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kCaptainMood = 10;   // captaincy at its highest step
constexpr quint16 kAlternateMood = 9;  // captaincy at its middle step

// The player of `from` moves into `to` (an empty `from` moves too); `from` is left empty.
void MoveUp(qint32& to, qint32& from, quint16 mood) {
  if (CPlayer* player = GetPlayerByIndex(from)) player->AddMoodEvent(mood);
  to = from;
  from = kNoPlayerSlot;
}

}  // namespace

void CTeam::MoveUpCaptains() {
  if (captain == kNoPlayerSlot) MoveUp(captain, alternateCaptain1, kCaptainMood);
  if (alternateCaptain1 == kNoPlayerSlot) MoveUp(alternateCaptain1, alternateCaptain2, kAlternateMood);
  if (captain == kNoPlayerSlot || alternateCaptain1 == kNoPlayerSlot || alternateCaptain2 == kNoPlayerSlot)
    KiChooseCaptains(true, true);
}
