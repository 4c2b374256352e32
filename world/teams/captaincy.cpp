// The manager's captaincy appointments.
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr int kOfficeCount = 3;  // captain, first alternate, second alternate

// Mood events by office, in office order.
constexpr quint16 kNamedMood[kOfficeCount] = {10, 9, 8};
constexpr quint16 kLostMood[kOfficeCount] = {7, 6, 5};

}  // namespace

void CTeam::AppointCaptaincy(int office, qint32 playerId) {
  if (office < 0 || office >= kOfficeCount) return;
  CPlayer* player = GetPlayerByIndex(playerId);
  if (!player) return;
  qint32* const offices[kOfficeCount] = {&captain, &alternateCaptain1, &alternateCaptain2};
  qint32& target = *offices[office];
  // Named again, the holder loses nothing and takes the office's event once more.
  if (CPlayer* holder = GetPlayerByIndex(target); holder && holder->id != playerId)
    holder->AddMoodEvent(kLostMood[office]);
  target = playerId;
  // Only the first other office he held (in office order) is given up.
  for (int other = 0; other < kOfficeCount; ++other) {
    if (other == office || *offices[other] != playerId) continue;
    *offices[other] = kNoPlayerSlot;
    player->AddMoodEvent(kLostMood[other]);
    break;
  }
  player->AddMoodEvent(kNamedMood[office]);
}
