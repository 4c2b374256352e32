#pragma once
#include <QColor>
#include <QString>

// Colour steps of ratings and style-sheet colour texts. GetRatingColorName, the four-step
// scale of the ratings summary line, is in world/records/base/textformat.h.

// Eight steps from "#A20000" (up to 10) to "#00870A" (99 and more) for a percent value.
QColor GetPercentRatingColor(int value);
// The same eight steps for a 1 to 20 attribute: up to 4 "#A20000" .. 17 and more "#00870A".
QColor GetAttributeRatingColor(int rating);

// "rgba(r,g,b,a)" with components 0 to 255, for colours put into style sheets at run time.
QString ConvertColorToRgbaString(const QColor& color);
