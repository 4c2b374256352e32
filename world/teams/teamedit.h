#pragma once
#include <QtGlobal>

// Edits of one team on a user's word. Each applies its change and says TeamEdited once; on an
// unknown team, player or value it answers false, changes nothing and says nothing.

// Captaincy offices: the captain and his two alternates.
constexpr int kCaptainOffice = 0;
constexpr int kFirstAlternateOffice = 1;
constexpr int kSecondAlternateOffice = 2;

// Names the player, one of the team's own, to `office` (0..2) with the captaincy mood events of
// CTeam::AppointCaptaincy; false too when he already holds it.
bool AppointTeamCaptain(qint32 team, int office, qint32 player);
