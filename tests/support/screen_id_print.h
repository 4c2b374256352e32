#pragma once
// Screen ids in test messages and failed expectations: their numbers.
#include <ostream>

#include "ui/shell/uitypes.h"

inline std::ostream& operator<<(std::ostream& out, ScreenId id) { return out << static_cast<int>(id); }
