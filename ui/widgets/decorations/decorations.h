#pragma once
#include <QString>

class QGraphicsDropShadowEffect;

// Shared decorations of screens, dialogs and panels.

// A new drop shadow without parent: colour (49, 49, 49), opaque, blur radius 30, offset 2 to
// the right and 2 down. setGraphicsEffect takes ownership.
QGraphicsDropShadowEffect* CreateDropShadowEffect();

// "HomeScreen": every full screen takes this object name, so that one style-sheet rule paints
// all screen backgrounds.
QString GetScreenObjectName();
// The live game screen's object name by the window's width class: "GameScreen" (below
// 1280), "GameScreen1280" or "GameScreen1900"; the skin styles each layout.
QString GetGameScreenObjectName();

// The style sheet of a rating bar's fill label: the skin's bar picture of `value`
// (GetRatingBarImageName) stretched over the label. The path is quoted, so that no character of
// the folder name can end the url.
QString RatingBarStyle(int value);
