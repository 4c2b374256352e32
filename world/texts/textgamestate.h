#pragma once
#include <QtGlobal>

// The values of the match in progress that text conditions and tokens read. The match engine
// keeps them under these names (CSim derives from this).
struct CTextGameState {
  qint32 PuckZone = 11;          // 1..24
  qint32 PreviousPuckZone = 11;  // the puck zone at the start of the current step
  quint8 goalieHeldPuck = 0;     // condition 52
  quint8 faceoffWonByHome = 0;   // "game faceoff won"
  quint16 stateNumber = 0;       // read by condition 46; nothing sets it
  bool stateFlagB = false;       // condition 47 needs both; nothing sets them
  bool stateFlagC = false;
};

// The match in progress: the simulation object hands itself in when it sets up a game and
// withdraws in its destructor. Null without one; every value then reads 0.
extern const CTextGameState* g_TextGameState;
