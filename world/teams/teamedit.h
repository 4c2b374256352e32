#pragma once
#include <QtGlobal>

class CTeam;

// Edits of one team on a user's word. Each applies its change and says TeamEdited once; on an
// unknown team, player or value it answers false, changes nothing and says nothing.

// Captaincy offices: the captain and his two alternates.
constexpr int kCaptainOffice = 0;
constexpr int kFirstAlternateOffice = 1;
constexpr int kSecondAlternateOffice = 2;

// Names the player, one of the team's own, to `office` (0..2) with the captaincy mood events of
// CTeam::AppointCaptaincy; the holder of the office is named again.
bool AppointTeamCaptain(qint32 team, int office, qint32 player);

// --- notices seen ---
// The human manager has seen what the team's notice told him, so the next check raises it no
// more. These change no record a screen shows and say nothing.

enum class TeamNotice {
  kInjury,           // the last injured player (lastInjuredPlayer)
  kInjuryReturn,     // the player who may leave the injury list (injuryReturnPlayer)
  kWaiverLoss,       // the player last lost on waivers
  kWaiverGain,       // the player last claimed on waivers
  kExtensionWindow,  // the contract extension window opened
  kRosterChange,     // the roster changed (rosterChanged)
  kPersonalMessage,  // a personal message stops the day advance
  kTradeProposal,    // a trade proposal stops the day advance
};
void SeeTeamNotice(CTeam& team, TeamNotice notice);
