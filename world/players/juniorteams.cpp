// Junior-age rule and send-downs to junior teams. Not built yet: neutral answers.
#include "world/players/player.h"

bool CPlayer::IsJuniorAgeEligible() const { return false; }

bool CPlayer::SendDownToJuniorTeam(CTeam* /*team*/) { return false; }
