#pragma once
#include <QComboBox>
#include <QObject>

#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"

class QWidget;

// A player table under `parent` with a sortable header of its own, created as the screen's child,
// on the statistics split `split`, with icons `iconHeight` pixels high; the header's hover feeds
// the table's tooltips.
PlayerTable* NewPlayerTable(QWidget* screen, QWidget* parent, Header*& header, int split, int iconHeight);

// A NewPlayerTable whose clicks and hovers go to the screen's OpenPlayerSlot and
// OpenPlayerPopupSlot, and whose back, next and popup closing go on as the screen's signals of
// the same names.
template <class Screen>
PlayerTable* AddPlayerTable(Screen* screen, QWidget* parent, Header*& header, int split, int iconHeight) {
  PlayerTable* table = NewPlayerTable(screen, parent, header, split, iconHeight);
  QObject::connect(table, &PlayerTable::itemClicked, screen, &Screen::OpenPlayerSlot);
  QObject::connect(table, &PlayerTable::itemEntered, screen, &Screen::OpenPlayerPopupSlot);
  QObject::connect(table, &PlayerTable::BackSlotClicked, screen, &Screen::BackSlotClicked);
  QObject::connect(table, &PlayerTable::NextSlotClicked, screen, &Screen::NextSlotClicked);
  QObject::connect(table, &PlayerTable::ClosePlayerPopup, screen, &Screen::ClosePlayerPopup);
  return table;
}

// The hidden statistics split chooser under `parent`: "Regular Season" (1) and "Playoffs" (5),
// translated in the screen's context, on the playoffs where `split` is 5; a choice goes to the
// screen's TableSplitSlot.
template <class Screen>
ComboBox* AddSplitBox(Screen* screen, QWidget* parent, int split) {
  auto* box = new ComboBox(parent);
  box->addItem(Screen::tr("Regular Season"), 1);
  box->addItem(Screen::tr("Playoffs"), 5);
  box->setCurrentIndex(split == 5 ? 1 : 0);
  box->hide();
  QObject::connect(box, qOverload<int>(&QComboBox::activated), screen, &Screen::TableSplitSlot);
  return box;
}

// Shows or hides the split chooser and puts it on `split` where it lists that split.
void ShowSplitBox(QComboBox& box, bool shown, int split);
