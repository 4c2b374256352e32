#pragma once
#include <QLabel>

class CPlayer;

// A row of full and half rating stars: the player's ability, or his potential, as the active
// manager's team sees it. The stars themselves are not drawn yet: the label stays empty.
class StarLabel : public QLabel {
  Q_OBJECT

 public:
  // Shows the stars of `player` (may be null) at once, in the small size when asked.
  StarLabel(QWidget* parent, CPlayer* player, bool potential, bool small);

  // Replaces the shown stars.
  void SetStars(CPlayer* player, bool potential, bool small, bool smaller);
};
