#pragma once
#include <QLabel>
#include <QString>

class CPlayer;

// The two boxed panels of the player profile screens. Each is built once with its title
// "BoxHeaderLabel" and its rows of caption "BoxRow_<key>" and value "BoxRowContent_<key>"; a
// fill lays the rows out by the box's width (captions 40 %, values 60 %) and writes every
// value, so one box serves player after player.

// "PERSONAL DETAILS": name, nickname, age, birth, city, nationalities, size, handedness, team,
// happiness and roles.
class PlayerPersonalDetailsLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PlayerPersonalDetailsLabel(QWidget* parent = nullptr);

  // Lays out and fills every row; nothing without a player.
  void SetPlayer(CPlayer* player);

 signals:
  // The team link the user followed.
  void openLabelLink(QString link);
};

// "CONTRACT": team, salary, cap hit, expiry, waivers, free-agent type and minor option.
class PlayerContractLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PlayerContractLabel(QWidget* parent = nullptr);

  // Lays out and fills every row; `retired` when the player comes from the retired list (he
  // then has no contract). Nothing without a player.
  void SetPlayer(CPlayer* player, bool retired = false);

 signals:
  void openLabelLink(QString link);
};
