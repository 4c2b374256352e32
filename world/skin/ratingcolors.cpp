#include "world/skin/ratingcolors.h"

#include <iterator>

namespace {
// The colour steps from the bottom up; the last one has no upper bound.
constexpr const char* kRatingColors[] = {"#A20000", "#FF3333", "#FF9933", "#000000",
                                         "#6C90D1", "#003EAF", "#66B76C", "#00870A"};
constexpr int kPercentTops[] = {10, 30, 50, 65, 80, 90, 98};
constexpr int kAttributeTops[] = {4, 6, 8, 10, 12, 14, 16};
static_assert(std::size(kPercentTops) + 1 == std::size(kRatingColors), "one top per step below the last");
static_assert(std::size(kAttributeTops) + 1 == std::size(kRatingColors), "one top per step below the last");

// The first step whose top the value does not pass.
template <size_t N>
QColor StepColor(int value, const int (&tops)[N]) {
  size_t step = 0;
  while (step < N && value > tops[step]) ++step;
  return QColor(QLatin1String(kRatingColors[step]));
}
}  // namespace

QColor GetPercentRatingColor(int value) { return StepColor(value, kPercentTops); }

QColor GetAttributeRatingColor(int rating) { return StepColor(rating, kAttributeTops); }

QString ConvertColorToRgbaString(const QColor& color) {
  return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}
