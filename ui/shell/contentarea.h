#pragma once
#include <QPoint>
#include <QtGlobal>

// Geometry of the content area in which screens place themselves (defined in basescreen.cpp).
extern int g_ContentLeft;
extern int g_ContentTop;
extern int g_ContentWidth;
extern int g_ContentHeight;
extern quint16 g_UpperAreaHeight;  // room kept for the top bar: 235 at start, 0 in a live game
extern QPoint g_PopupPos;          // where the player pop-up goes

constexpr quint16 kUpperAreaHeight = 235;
