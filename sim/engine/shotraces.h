#pragma once
#include "sim/sim.h"

// The race forms that the missed-shot and blocked-shot paths share; the callers add the lines
// and the seconds of the roll.

// A scramble deep in the attacking end, bases 50: D the defenders' Strength + Bravery / 4 +
// Balance / 4 against the attackers' Bravery + Strength / 4 + Balance / 4, T the attackers'
// Acceleration + Bravery / 2 against the defenders' Agility + Strength / 2.
CSim::ThreeWayRace DeepScramble();
// A scramble high in the attacking end, D base 40. At the top (zones 16-18) the skating rating
// is Acceleration and T reads the play (Offensive Read + Puckhandling / 4 + Getting Open / 4);
// in front of the net Agility, and T is getting open (Getting Open + Puckhandling / 2). Either
// T takes off the defenders' Defensive Read / 2 + Checking.
CSim::ThreeWayRace HighScramble(bool top, double attackBase);

// Where the puck leaves the attacking zone to: the lane relative to the shot's lane.
enum class PuckLane { kSame, kCentre, kOpposite };
// The band 1 (own end) .. 5 that a percent roll picks: above 80 band 1, then steps of 20.
int OutOfZoneBand(int roll);
// The zone of that band and lane; the same and opposite lanes draw the lane-two pick.
int OutOfZoneZone(CSim& sim, int band, PuckLane lane);
// The two-way race of a band: base 95 .. 75 and the Acceleration weight; one second for either
// outcome, two for a defending win in band 4. Lines are left to the caller.
CSim::TwoWayRace OutOfZoneRace(int band);
