/*
 * Looks colours up in the constant skin palette, by name or by value, and derives contrast ratios
 * from the relative luminance of two colours.
 */
#include "world/skin/palette.h"

#include <cmath>

QColor SkinPaletteColour(QLatin1String name) {
  for (const SkinColour& colour : kSkinPalette)
    if (name == QLatin1String(colour.name)) return QColor(QLatin1String(colour.hex));
  return QColor();
}

bool IsSkinPaletteColour(const QColor& colour) {
  for (const SkinColour& entry : kSkinPalette)
    if (QColor(QLatin1String(entry.hex)).rgb() == colour.rgb()) return true;
  return false;
}

namespace {
double Channel(int value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Channel(colour.red()) + 0.7152 * Channel(colour.green()) + 0.0722 * Channel(colour.blue());
}
}  // namespace

// Black and white give (1 + 0.05) / (0 + 0.05) = 21 and equal colours give 1; the order of the
// arguments does not matter.
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
