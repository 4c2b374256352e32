/*
 * Gives the open world's options one numeric interface: reading and writing both switch on the
 * option to reach its field in g_WorldState. A write is checked per option, then goes through
 * Store, which raises the event only on a real change. Aging speed travels as a list entry, not as
 * the stored number.
 */
#include "world/records/store/worldoptions.h"

#include <cmath>

#include "world/records/store/worldevents.h"
#include "world/records/store/worldstate.h"

namespace {
// Must stay ascending, as AgingSpeedIndex stops at the first entry not below the speed.
constexpr quint16 kAgingSpeeds[] = {30, 35, 40, 45};
constexpr quint16 kFastestAging = 50;

// `value` as a whole number from 0 to `max`, or false.
bool WholeNumber(double value, double max, quint16* out) {
  // The range test comes before the cast, which is undefined for a double that quint16 cannot
  // hold.
  if (!std::isfinite(value) || value < 0 || value > max || std::floor(value) != value) return false;
  *out = static_cast<quint16>(value);
  return true;
}

template <class T>
bool Store(T& field, T value) {
  // An unchanged value still counts as accepted, so true does not mean that an event went out.
  if (field == value) return true;
  field = value;
  EmitWorldEvent(WorldOptionsEdited{});
  return true;
}
}  // namespace

quint16 AgingSpeedForIndex(int index) { return index >= 0 && index < 4 ? kAgingSpeeds[index] : kFastestAging; }

// Rounds up to an entry, so 32 shows as 1, and storing entry 1 again makes it 35.
int AgingSpeedIndex(quint16 speed) {
  for (int i = 0; i < 4; ++i)
    if (speed <= kAgingSpeeds[i]) return i;
  return 4;
}

double WorldOptionValue(WorldOption option) {
  if (!g_WorldState) return 0;
  const CWorldState& s = *g_WorldState;
  switch (option) {
    case WorldOption::kInjuriesEnabled:
      return s.InjuriesEnabled;
    case WorldOption::kInjuryFrequency:
      return s.InjuryFrequency;
    case WorldOption::kTrainingInjuryFrequency:
      return s.TrainingInjuryFrequency;
    case WorldOption::kDevelopmentEnabled:
      return s.DevelopmentEnabled;
    case WorldOption::kPlayerPeakAge:
      return s.PlayerPeakAge;
    case WorldOption::kPhysicalPeakAge:
      return s.PhysicalPeakAge;
    case WorldOption::kAgingSpeed:
      return AgingSpeedIndex(s.AgingSpeed);
    case WorldOption::kAutosaveFrequency:
      return s.AutosaveFrequency;
    case WorldOption::kBlindMode:
      return s.BlindMode;
    case WorldOption::kIgnoreGames:
      return s.IgnoreGames;
    case WorldOption::kFaceGeneration:
      return s.FaceGenerationEnabled;
    case WorldOption::kNoBeardFrequency:
      return s.NoBeardFrequency;
  }
  return 0;
}

bool SetWorldOption(WorldOption option, double value) {
  // NaN has to stop here: it compares unequal to 0 and would switch a flag on.
  if (!g_WorldState || !std::isfinite(value)) return false;
  CWorldState& s = *g_WorldState;
  quint16 whole = 0;
  switch (option) {
    case WorldOption::kInjuriesEnabled:
      return Store(s.InjuriesEnabled, value != 0);
    case WorldOption::kDevelopmentEnabled:
      return Store(s.DevelopmentEnabled, value != 0);
    case WorldOption::kBlindMode:
      return Store(s.BlindMode, value != 0);
    case WorldOption::kIgnoreGames:
      return Store(s.IgnoreGames, value != 0);
    case WorldOption::kFaceGeneration:
      return Store(s.FaceGenerationEnabled, value != 0);
    case WorldOption::kInjuryFrequency:
      return value >= 0 && Store(s.InjuryFrequency, value);
    case WorldOption::kTrainingInjuryFrequency:
      return value >= 0 && Store(s.TrainingInjuryFrequency, value);
    case WorldOption::kPlayerPeakAge:
      // The short circuit keeps `whole` from being stored unless WholeNumber has set it.
      return WholeNumber(value, 65535, &whole) && Store(s.PlayerPeakAge, whole);
    case WorldOption::kPhysicalPeakAge:
      return WholeNumber(value, 65535, &whole) && Store(s.PhysicalPeakAge, whole);
    case WorldOption::kAgingSpeed:
      // Entry 2 stores 40, while 7 becomes 4 and stores 50; testing the range first keeps huge
      // values out of the int cast.
      return std::floor(value) == value &&
             Store(s.AgingSpeed, AgingSpeedForIndex(value >= 0 && value < 4 ? int(value) : 4));
    case WorldOption::kAutosaveFrequency:
      return WholeNumber(value, 4, &whole) && Store(s.AutosaveFrequency, whole);
    case WorldOption::kNoBeardFrequency:
      return WholeNumber(value, 100, &whole) && Store(s.NoBeardFrequency, whole);
  }
  return false;
}
