#pragma once
#include <QLabel>

class CPlayer;

// A row of full and half rating stars: the player's ability (silver) or his potential (gold) as
// the team of the current human manager sees it, half a star per rating point, at most five.
// The stars are child labels of this one.
class StarLabel : public QLabel {
  Q_OBJECT

 public:
  // Shows the stars of `player` (may be null) at once, in the small size when asked.
  StarLabel(QWidget* parent, CPlayer* player, bool potential, bool small);

  // Replaces the shown stars; nothing without a player. Stars are 25 x 25, 15 x 15 with
  // `small`, 13 x 15 with `small` and `smaller`.
  void SetStars(CPlayer* player, bool potential, bool small, bool smaller);
};
