#pragma once
#include <QtGlobal>

// The options of the open world that the game settings change, each in its own field of
// g_WorldState.
enum class WorldOption : quint8 {
  kInjuriesEnabled,          // InjuriesEnabled: 0 off, else on
  kInjuryFrequency,          // InjuryFrequency, from 0
  kTrainingInjuryFrequency,  // TrainingInjuryFrequency, from 0
  kDevelopmentEnabled,       // DevelopmentEnabled
  kPlayerPeakAge,            // PlayerPeakAge, years
  kPhysicalPeakAge,          // PhysicalPeakAge, years
  kAgingSpeed,               // AgingSpeed by its list entry: AgingSpeedForIndex
  kAutosaveFrequency,        // AutosaveFrequency, 0 daily to 4 never
  kBlindMode,                // BlindMode
  kIgnoreGames,              // IgnoreGames
  kFaceGeneration,           // FaceGenerationEnabled
  kNoBeardFrequency,         // NoBeardFrequency, a share of 0 to 100
};

// An option of the open world or a beard style's frequency changed (a world event).
struct WorldOptionsEdited {
  static constexpr const char* kName = "WorldOptionsEdited";
};

// The aging speed that list entry `index` stands for: 30, 35, 40 or 45 for 0 to 3, else 50.
quint16 AgingSpeedForIndex(int index);
// The entry that shows `speed`: 0 up to 30, 1 up to 35, 2 up to 40, 3 up to 45, else 4.
int AgingSpeedIndex(quint16 speed);
// The option's current value (flags 0 or 1, the aging speed as its entry); 0 without a world state.
double WorldOptionValue(WorldOption option);
// Stores `value` in the option's field, narrowed to its width, and says WorldOptionsEdited when
// the field changed. False, with nothing changed, without a world state or for a value the field
// cannot hold (not a whole number for a whole-number field, negative, or beyond its range).
bool SetWorldOption(WorldOption option, double value);
