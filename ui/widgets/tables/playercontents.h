#pragma once
#include <QList>

class QComboBox;

// One view of the player lists' content combo: its text, its table kind (-1 a separator) and
// whether it is a detailed view, which blind mode does not offer.
struct PlayerContentEntry {
  const char* text;
  int content;
  bool detailed;
};

// The views of the league rosters and the possible free agents, in combo order with the
// separators; blind mode leaves out the detailed ratings and the separator after them.
QList<const PlayerContentEntry*> OfferedPlayerContents(bool blind);
// The table kind at a combo index (-1 at a separator or past the end), and the index of a kind
// (-1 when the combo offers none).
int PlayerContentOfIndex(int index, bool blind);
int IndexOfPlayerContent(int content, bool blind);
// Empties the combo and fills it with the offered views, translated, separators in place.
void FillPlayerContentBox(QComboBox& box, bool blind);
