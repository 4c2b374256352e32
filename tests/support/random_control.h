#pragma once
#include <QtGlobal>
#include <initializer_list>

// Reseeds the generator and forces the next RandInt() to return `tempered`
// (4294967295 makes the next RandUnit() exactly 1.0, 0 makes it 0.0).
void ForceNextRandInt(quint32 tempered);
// Reseeds the generator and forces the next RandUnit() draws to these values in [0, 1]
// (0 and 1 exactly, others to within 2^-32).
void ForceNextRandUnits(std::initializer_list<double> units);

// While it lives, the next RandUnit() draws return `units` exactly, in order; then the seeded
// generator goes on. The script is cleared at the end of the scope.
class ScopedRandScript {
 public:
  explicit ScopedRandScript(std::initializer_list<double> units);
  ~ScopedRandScript();
  ScopedRandScript(const ScopedRandScript&) = delete;
  ScopedRandScript& operator=(const ScopedRandScript&) = delete;
  int Left() const;  // scripted values not drawn yet
};
