#pragma once
#include <QtGlobal>

// A rating group's composite on the 0..1000 scale: its rating sum's share of the largest sum,
// rounded half up and kept at most 1000 (0 for a sum of 0). Sums below kCompositeTableSize are
// read from a table filled at compile time; ratings of 1..20 keep every group's sum inside it.
constexpr int kCompositeTableSize = 256;

struct CompositeTable {
  constexpr explicit CompositeTable(double largestSum) : values{} {
    for (int sum = 1; sum < kCompositeTableSize; ++sum) {
      // The share rounded half up; the value is positive, so truncation floors it.
      const double rounded = static_cast<double>(static_cast<long long>(sum / largestSum * 1000.0 + 0.5));
      values[sum] = rounded >= 1000.0 ? quint16{1000} : static_cast<quint16>(rounded);
    }
  }
  quint16 values[kCompositeTableSize];
};

// Groups of seven ratings (largest sum 140) and the eleven goaltending ratings (220).
inline constexpr CompositeTable kSevenRatingComposites(140.0);
inline constexpr CompositeTable kElevenRatingComposites(220.0);
