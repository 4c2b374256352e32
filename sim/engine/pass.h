#pragma once

class CPlayer;

// A pass is a near pass to a teammate close by or an open pass up the ice. True: with this
// percent roll the carrier in `puckZone` makes an open pass (10, 20, 30 or 40 percent by
// band: zones 1-9, 10-15, 16-21, 22-24).
bool IsOpenPass(int puckZone, int roll);

// The base of an open pass's score by strength state and passing side: a power play passes
// more freely.
int GetOpenPassBase(int strength, int side);

// The chance in percent that the pass from carrier to receiver, `distance` zone steps away,
// gets past the defender facing the carrier (his ratings weighted by `defenceFactor`): 100
// without a defender, never below 25.
int GetPassChance(bool open, const CPlayer* carrier, const CPlayer* receiver, const CPlayer* defender,
                  double defenceFactor, int distance, int strength, int side);

// The text category of the pass line, by the puck's new zone, the shot kind drawn there, the
// zone where the step began and the receiver's on-ice slot (-1 off the ice).
int GetPassLineCategory(bool open, int zone, int shotKind, int zoneAtStepStart, int receiverSlot);

// The goal chance in percent of a breakaway shot or deke against the goalie, the draw r
// (1..101) picking the goalie's rating that counts; at least 3.
int GetBreakawayShotChance(const CPlayer* skater, const CPlayer* goalie, int r);
int GetBreakawayDekeChance(const CPlayer* skater, const CPlayer* goalie, int r);
