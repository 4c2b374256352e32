#pragma once
#include <QWidget>
#include <vector>

#include "ui/shell/uitypes.h"

class ActionMenuBuilder;
class BaseScreen;
class CHistoryEntry;
class ScreenBase;

// One row per full screen: its id, its class, how the shell builds it with default arguments
// and from a history entry, the function that wires its signals and the screen manager's slot
// that opens it, its game-day flags, its ACTION menu and the event kinds that make it stale.
// Each screen group adds its rows (ui/screens/<group>/<group>screens.cpp).
struct ScreenCatalogueRow {
  ScreenId id;
  const char* className;
  ScreenBase* (*fresh)(QWidget* parent);
  // Null for the screens that have no history constructor (they push no history entry either).
  ScreenBase* (*fromHistory)(const CHistoryEntry& entry, QWidget* parent);
  // Null for the screens the shell does not wire.
  void (*wire)(BaseScreen& manager, ScreenBase* screen);
  // Asks the screen manager's slot of the screen for it, with default arguments: what Back and
  // Next call for a history entry of this id.
  void (*open)(BaseScreen& manager, bool fromHistory);
  // A screen of the game day: the shortcuts leave it alone.
  bool gameDay;
  // The screen opens over a live game, the game screen hidden under it; a walk of the catalogue
  // starts a game before it.
  bool overLiveGame;
  // Fills the top bar's ACTION menu for the screen; null for a screen without entries.
  void (*actions)(ActionMenuBuilder& menu);
  // The event kinds (their kName) after which the screen on view re-reads the world: built with
  // RefreshOn<...>() (ui/shell/worldrefresh.h).
  std::vector<const char*> refreshOn;
};

// The screens' catalogue: the rows the groups add, kept in id order.
class ScreenCatalogue {
 public:
  // Adds `row`; false, and the row left out, for an id listed already or no screen's id.
  bool Add(const ScreenCatalogueRow& row);
  // The row of `id`; null for an id that names no listed screen.
  const ScreenCatalogueRow* Find(ScreenId id) const;
  const ScreenCatalogueRow* begin() const { return rows.data(); }
  const ScreenCatalogueRow* end() const { return rows.data() + rows.size(); }

 private:
  std::vector<ScreenCatalogueRow> rows;
};

// The program's catalogue, filled once at program start by RegisterScreenGroups
// (ui/window/screengroups.h).
ScreenCatalogue& ProgramScreenCatalogue();

// Every full screen of the program's catalogue, ordered by id.
const ScreenCatalogueRow* ScreenCatalogueBegin();
const ScreenCatalogueRow* ScreenCatalogueEnd();
// The row of a screen id; null for an id that names no screen.
const ScreenCatalogueRow* FindScreenRow(ScreenId id);

// The builders of a row for a screen whose constructor takes only the parent, or a history entry
// and the parent.
template <class S>
ScreenBase* BuildScreen(QWidget* parent) {
  return new S(parent);
}

template <class S>
ScreenBase* RestoreScreen(const CHistoryEntry& entry, QWidget* parent) {
  return new S(entry, parent);
}
