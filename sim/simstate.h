#pragma once
#include <QtGlobal>
#include <array>

#include "sim/engine/fixedlist.h"
#include "world/teams/teamtypes.h"

// Sizes of the game-time tables held by CSim.

constexpr int kSides = 2;                                     // per-side lists: 0 away, 1 home
constexpr int kOnIceSlots = 6;                                // 0 LW, 1 C, 2 RW, 3 LD, 4 RD, 5 extra attacker
constexpr int kRinkZones = 24;                                // three lanes x eight bands
constexpr int kSimZoneSituations = kSides * kZoneSituations;  // per side and tactical situation
constexpr int kIcetimeShares = 56;
constexpr int kLineTacticSettings = 6;
constexpr int kLineTacticSlots = 15;
constexpr int kLineTactics = kSides * kLineTacticSettings * kLineTacticSlots;  // 180
constexpr int kZoneCounters = 20;
constexpr int kShootoutShooters = 5;
constexpr int kSavedGameRatings = 32;  // the game copies Screening .. Fighting a step restores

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

// Sides of every per-side table.
constexpr int kAwaySide = 0;
constexpr int kHomeSide = 1;
constexpr bool IsSide(int side) { return side == kAwaySide || side == kHomeSide; }

// On-ice slots.
constexpr int kSlotLeftWing = 0, kSlotCentre = 1, kSlotRightWing = 2, kSlotLeftDefence = 3, kSlotRightDefence = 4,
              kSlotExtra = 5;

// Game phases (CSim::restartKind): what the next play step does.
enum RestartKind : int {
  kRestartOpenPeriod = 1,       // open a period, then a faceoff
  kRestartSuddenDeathGoal = 6,  // overtime decided by a goal: the game ends at the next step
  kRestartShootoutNext = 7,     // the shootout is announced
  kRestartShootoutAttempt = 8,  // every play step takes one attempt
  kRestartShootoutDecided = 9,  // the game ends at the next step
  kRestartFaceoff = 10,         // a faceoff at PuckZone
  kRestartPlay = 11,            // play running
};

// Event codes of normal play: the event chooser's result and the play step's dispatch.
enum EventKind : int {
  kEventShot = 0,
  kEventPenalty,
  kEventFight,
  kEventGiveaway,
  kEventTakeaway,
  kEventHit,
  kEventNone,  // no event: the step only spends its time
  kEventOffside,
  kEventFrozenPuck,
  kEventPuckOverGlass,
  kEventPass,
  kEventMove,
  kEventDumpIn,
  kEventClear,
  kEventIcing,
  kEventNoPlay,  // no zone on the rink, or a possession draw beyond every weight
};

// Strength states.
// The event weight multipliers (CSim::EngineMultipliers): the defending side's checking effort
// and the attacking side's risk taking on giveaways, takeaways and shots, and the attacking
// side's tempo on the length of a step.
enum EngineMultiplier : int {
  kMultiplierCheckingGiveaway,
  kMultiplierCheckingTakeaway,
  kMultiplierCheckingShot,
  kMultiplierRiskGiveaway,
  kMultiplierRiskTakeaway,
  kMultiplierRiskShot,
  kMultiplierTempo,
  kEngineMultipliers
};

enum StrengthState : int {
  kFiveOnFive = 0,
  kFourOnFour = 1,
  kThreeOnThree = 2,
  kHomeFiveOnFour = 3,
  kHomeFiveOnThree = 4,
  kAwayFiveOnFour = 5,
  kAwayFiveOnThree = 6,
};

// Unit indexes: 0..14 the units of the tactic block, 15..18 the defence pairs.
constexpr int kFirstLineUnit = 0;
constexpr int kFirstPowerPlay4Unit = 4;  // five on four
constexpr int kFirstPowerPlay3Unit = 6;  // five on three
constexpr int kFirstPenaltyKill4Unit = 8;
constexpr int kFirstPenaltyKill3Unit = 11;
constexpr int kFirstFourOnFourUnit = 13;
constexpr int kFirstPairUnit = 15;

constexpr int kChallengeTickets = 20;

// Per side, the ice-time targets of the tactic block in IcetimeShares: forward lines (minutes),
// defence pairs (minutes), then the shares of the special units (percent).
constexpr int kForwardLineTargets = 4;
constexpr int kDefencePairTargets = 4;
constexpr int kSpecialTeamShares = 20;
constexpr int kIcetimeSharesPerSide = kForwardLineTargets + kDefencePairTargets + kSpecialTeamShares;
static_assert(kIcetimeSharesPerSide * kSides == kIcetimeShares, "the two sides fill the ice-time table");

// The six per-unit settings of LineTactics, in template order.
enum LineTacticSetting : int {
  kTacticZoneEntry = 0,   // 0 "Dump", 1 "Skate", 2 "Pass"
  kTacticCheckingEffort,  // 0 "Very Passive" .. 4 "Very Active"
  kTacticShotPass,        // 0 "Shoot", 1 "Neutral", 2 "Pass"
  kTacticPhysicalPlay,    // 0 "Avoid Penalties", 1 "Normal Play", 2 "Physical Play"
  kTacticRiskTaking,      // 0 "Very Low-Risk" .. 4 "Very High-Risk"
  kTacticTempo,           // 0 "Very Low" .. 4 "Very High"
};

// One penalty of a side's list: started flag (0 waiting, 1 running), the id of the player who
// serves it, 0, the penalty type's index in the league, the id of a player whose 10-minute
// misconduct begins when it ends (-1 none).
enum PenaltyEntryField : int {
  kPenaltyStarted = 0,
  kPenaltyServer,
  kPenaltyReserved,
  kPenaltyType,
  kPenaltyMisconduct,
  kPenaltyEntryFields
};
using PenaltyEntry = std::array<qint32, kPenaltyEntryFields>;

// One situation's zone assignments: per puck zone (0..23) the target zone of each on-ice slot.
using ZoneRows = quint8[kRinkZones][kOnIceSlots];

class CPlayer;
// A side's players on the ice, in slot order.
using OnIceList = FixedList<CPlayer*, kOnIceSlots>;
// Slot indexes of one side.
using SlotList = FixedList<int, kOnIceSlots>;
// Receiver tickets of a pass: at most five receivers of a few dozen tickets each.
constexpr int kPassTicketRoom = 256;
using PassTickets = TicketList<CPlayer*, kOnIceSlots, kPassTicketRoom>;
