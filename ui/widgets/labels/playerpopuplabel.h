#pragma once
#include <QLabel>
#include <QString>

class BoxAlternateRowLabel;
class CPlayer;
class Table;

// The style-sheet name of a rating figure: below 5 "very_low", 5 to 8 "low", 9 to 11 none,
// 12 to 15 "high", 16 and above "very_high".
QString GetRatingLevelName(int value);

// The one floating card that shows a player while the pointer rests on him: photo, name line,
// flag, age and build, talent and potential stars, four rating figures and his last three
// regular seasons. The screen manager owns, places and shows it.
class PlayerPopupLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PlayerPopupLabel(QWidget* parent);

  // Fills the card for `player` (from the active or the retired list); null empties the table
  // and forgets the shown player.
  void SetPlayer(CPlayer* player);

  // The id of the player last filled in (-1 none) and whether the screen manager took him from
  // the retired list; a retired and an active player may share an id.
  int shownIndex = -1;
  bool shownRetired = false;

  Table* seasonTable = nullptr;
  // The value labels of the four rating figures.
  BoxAlternateRowLabel* cat1 = nullptr;
  BoxAlternateRowLabel* cat2 = nullptr;
  BoxAlternateRowLabel* cat3 = nullptr;
  BoxAlternateRowLabel* cat4 = nullptr;

 private:
  void FillCategories(const CPlayer& player);
  void FillSeasons(const CPlayer& player);
};
