// The catalogue of full screens: one row per screen id, added by the screen groups.
#include "ui/shell/screencatalogue.h"

#include <QtGlobal>
#include <algorithm>

bool ScreenCatalogue::Add(const ScreenCatalogueRow& row) {
  const auto before = [](const ScreenCatalogueRow& a, ScreenId id) { return a.id < id; };
  const auto at = std::lower_bound(rows.begin(), rows.end(), row.id, before);
  if (row.id == ScreenId::kNoScreen || (at != rows.end() && at->id == row.id)) {
    qWarning("screen catalogue: the row of %s takes an id listed already", row.className);
    return false;
  }
  rows.insert(at, row);
  return true;
}

const ScreenCatalogueRow* ScreenCatalogue::Find(ScreenId id) const {
  const auto before = [](const ScreenCatalogueRow& a, ScreenId key) { return a.id < key; };
  const auto at = std::lower_bound(rows.begin(), rows.end(), id, before);
  return at != rows.end() && at->id == id ? &*at : nullptr;
}

ScreenCatalogue& ProgramScreenCatalogue() {
  static ScreenCatalogue catalogue;
  return catalogue;
}

const ScreenCatalogueRow* ScreenCatalogueBegin() { return ProgramScreenCatalogue().begin(); }

const ScreenCatalogueRow* ScreenCatalogueEnd() { return ProgramScreenCatalogue().end(); }

const ScreenCatalogueRow* FindScreenRow(ScreenId id) { return ProgramScreenCatalogue().Find(id); }
