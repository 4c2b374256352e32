#pragma once
#include <QWidget>
#include <vector>

class BaseScreen;
class CHistoryEntry;
class ScreenBase;

// One row per full screen: its id, its class, how the shell builds it with default arguments
// and from a history entry, the function that wires its signals (screenwiring.cpp) and the
// screen manager's slot that opens it, and the event kinds that make it stale.
struct ScreenCatalogueRow {
  int id;
  const char* className;
  ScreenBase* (*fresh)(QWidget* parent);
  // Null for the screens that have no history constructor (they push no history entry either).
  ScreenBase* (*fromHistory)(const CHistoryEntry& entry, QWidget* parent);
  // Null for the screens the shell does not wire.
  void (*wire)(BaseScreen& manager, ScreenBase* screen);
  // Asks the screen manager's slot of the screen for it, with default arguments: what Back and
  // Next call for a history entry of this id.
  void (*open)(BaseScreen& manager, bool fromHistory);
  // The event kinds (their kName) after which the screen on view re-reads the world: built with
  // RefreshOn<...>() (ui/shell/worldrefresh.h).
  std::vector<const char*> refreshOn;
};

// Every full screen, ordered by id.
const ScreenCatalogueRow* ScreenCatalogueBegin();
const ScreenCatalogueRow* ScreenCatalogueEnd();
// The row of a screen id; null for an id that names no screen.
const ScreenCatalogueRow* FindScreenRow(int id);
