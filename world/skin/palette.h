#pragma once
#include <QColor>
#include <QLatin1String>

// The one palette of the default skin: every colour of its style sheet, its style templates and
// its drawn pictures is one of these. Team colours come from the teams and are not in it.
struct SkinColour {
  const char* name;
  const char* hex;  // "#RRGGBB"
};

constexpr SkinColour kSkinPalette[] = {
    {"ink", "#0F1B2A"},        // text on light backgrounds
    {"night", "#13233A"},      // the top bar, dark panels
    {"navy", "#1C3455"},       // buttons and headers on dark
    {"steel", "#2F4B6E"},      // table headers, active buttons
    {"slate", "#56677C"},      // secondary text on light
    {"mist", "#C9D5E3"},       // borders, disabled text on dark
    {"frost", "#E3EAF3"},      // alternate rows, hover on light
    {"ice", "#F4F7FB"},        // page background
    {"white", "#FFFFFF"},      // panels, text on dark
    {"red", "#C8102E"},        // accent: the goal light, FINISH TODAY
    {"redDark", "#9E0C24"},    // the accent pressed or hovered
    {"link", "#1F5FA8"},       // links on light
    {"linkLight", "#8CC4FF"},  // links on dark
    {"gold", "#D4A017"},       // gold stars, first place
    {"silver", "#A7B1BC"},     // silver stars
    {"green", "#2E8B57"},      // fit, good mood, positive numbers
    {"amber", "#E08E0B"},      // lightly injured, middling mood
    {"black", "#000000"},      // the transparent key of the rink marker
};

// Text colour over background colour, by palette name: the pairs the skin puts text on. Each
// reaches a contrast ratio of at least 4.5:1.
struct SkinTextPair {
  const char* text;
  const char* background;
};

constexpr SkinTextPair kSkinTextPairs[] = {
    {"ink", "ice"},         {"ink", "frost"},      {"ink", "white"},  {"ink", "mist"},      {"slate", "ice"},
    {"slate", "white"},     {"link", "ice"},       {"link", "white"}, {"link", "frost"},    {"white", "night"},
    {"white", "navy"},      {"white", "steel"},    {"white", "red"},  {"white", "redDark"}, {"mist", "night"},
    {"linkLight", "night"}, {"linkLight", "navy"}, {"gold", "night"}, {"ink", "gold"},
};

// The palette colour of that name; an invalid colour for a name the palette lacks.
QColor SkinPaletteColour(QLatin1String name);
// True when the colour is one of the palette's (alpha ignored).
bool IsSkinPaletteColour(const QColor& colour);
// The contrast ratio of two colours by their relative luminance, 1.0 to 21.0.
double ContrastRatio(const QColor& a, const QColor& b);
