#pragma once
#include <QLabel>

class CPlayer;

// The small card that shows one player when the mouse rests on his name.
class PlayerPopupLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PlayerPopupLabel(QWidget* parent);

  // Shows `player` (list index `index`); null clears the card.
  void Fill(const CPlayer* player, int index, bool retired);

  int shownIndex = -1;
  bool shownRetired = false;
};
