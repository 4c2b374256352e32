#pragma once
#include <QtGlobal>

#include "world/teams/teamtypes.h"

// Sizes of the game-time tables held by CSim.

constexpr int kSides = 2;                                     // per-side lists: 0 away, 1 home
constexpr int kOnIceSlots = 6;                                // 0 LW, 1 C, 2 RW, 3 LD, 4 RD, 5 goal (or extra attacker)
constexpr int kRinkZones = 24;                                // three lanes x eight bands
constexpr int kSimZoneSituations = kSides * kZoneSituations;  // per side and tactical situation
constexpr int kEngineMultipliers = 7;
constexpr int kIcetimeShares = 56;
constexpr int kLineTacticSettings = 6;
constexpr int kLineTacticSlots = 15;
constexpr int kLineTactics = kSides * kLineTacticSettings * kLineTacticSlots;  // 180
constexpr int kZoneCounters = 20;
constexpr int kShootoutShooters = 5;

// Slots per side of the line-unit lists: the team's line sizes.
constexpr int kDefenceLineSlots = kDefencePairSlots;
constexpr int kPowerPlayLineSlots = kPowerPlay54Slots;
constexpr int kPowerPlay4LineSlots = kPowerPlay53Slots;
constexpr int kPenaltyKillLineSlots = kPenaltyKill45Slots;
constexpr int kPenaltyKill3LineSlots = kPenaltyKill35Slots;
constexpr int kFourOnFourLineSlots = kFourOnFourSlots;

// Constructor values of the six line-tactic settings (offense zone entry, checking effort,
// shooting versus passing, physical instructions, offense risk taking, tempo).
constexpr qint16 kLineTacticDefaults[kLineTacticSettings] = {1, 2, 1, 1, 2, 2};
