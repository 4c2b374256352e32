#pragma once

// The text-template library that commentary and news draw their texts from. The template file
// is not read yet: the library holds no categories.
class CTextLibrary {
 public:
  // Fresh per-game selection state of every category: the game set-up runs it before every
  // game. Nothing to reset while no categories are held.
  void ResetForGame();
};

// The one library of the open game; null while none is loaded.
extern CTextLibrary* g_TextLibrary;
