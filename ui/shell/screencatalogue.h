#pragma once
#include <QWidget>

#include "ui/shell/uitypes.h"

class BaseScreen;
class CHistoryEntry;
class ScreenBase;

// One row per full screen: its id, its class, how the shell builds it with default arguments
// and from a history entry, the function that wires its signals (screenwiring.cpp) and the
// screen manager's slot that opens it.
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
};

// Every full screen, ordered by id.
const ScreenCatalogueRow* ScreenCatalogueBegin();
const ScreenCatalogueRow* ScreenCatalogueEnd();
// The row of a screen id; null for an id that names no screen.
const ScreenCatalogueRow* FindScreenRow(ScreenId id);
