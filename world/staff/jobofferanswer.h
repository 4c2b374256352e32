#pragma once
#include "world/records/store/fwd.h"

// A manager turned the club's job offer down: its owner's confidence falls by 25 when it is
// above 25. Nothing without the club or its owner.
void DeclineJobOffer(CTeam* offeringTeam);
