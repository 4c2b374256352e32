#pragma once
// Draws shared by the player generators (playergeneration.cpp).
#include <QtGlobal>

class CPlayer;

// Four draws of 1..100 sorted: his proneness is the middle two added; one of the four
// body-area values takes it, at least 110.
void RollInjuryProneness(CPlayer& player);
// The height table of tryout and requested players: 65 to 78 inches, most 70 to 73.
quint16 DrawGrownHeight();
// Nearest whole number, halves upward.
int RoundHalfUp(double value);
