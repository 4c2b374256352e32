#include "world/players/templatefacts.h"

#include "world/players/playertemplate.h"
#include "world/records/store/worldlists.h"

quint8 TemplateFacts::Of(int index) {
  const CPlayerTemplate* archetype = GetTemplateByIndex(index);
  if (!archetype) return 0;
  if (index >= kMaxKept) return read_(*archetype);
  if (index >= static_cast<int>(entries_.size())) entries_.resize(static_cast<size_t>(index) + 1);
  Entry& entry = entries_[static_cast<size_t>(index)];
  if (!entry.read || entry.name != archetype->name) {
    entry.name = archetype->name;
    entry.facts = read_(*archetype);
    entry.read = true;
  }
  return entry.facts;
}
