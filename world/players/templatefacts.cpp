/*
 * Turns a template's name and forward status into bit masks and keeps them by template index. Both
 * public functions look the template up first, then take their mask from the kept entry, which is
 * filled with both masks at once. An index outside the kept range is read directly from the
 * template without being stored.
 */
#include "world/players/templatefacts.h"

#include <QString>
#include <vector>

#include "world/players/playertemplate.h"
#include "world/records/store/worldlists.h"

namespace {

constexpr int kMaxKept = 4096;  // templates further on are read every time

quint8 ReadWords(const CPlayerTemplate& archetype) {
  const QString& name = archetype.name;
  // The search is case-sensitive and matches anywhere in the name, so one name can set several
  // bits.
  const auto has = [&name](const char* word) { return name.contains(QLatin1String(word)); };
  quint8 words = 0;
  if (has("Def")) words |= kWordDefensive;
  if (has("Two")) words |= kWordTwoWay;
  if (has("Off")) words |= kWordOffensive;
  if (has("Phy")) words |= kWordPhysical;
  if (has("Enf")) words |= kWordEnforcer;
  if (has("Tec")) words |= kWordTechnical;
  if (archetype.IsForward()) words |= kWordForward;
  return words;
}

quint8 ReadRoleWords(const CPlayerTemplate& archetype) {
  const QString& name = archetype.name;
  quint8 words = 0;
  if (name.contains(QLatin1String("Goa"))) words |= kWordGoalscoring;
  if (name.contains(QLatin1String("Play"))) words |= kWordPlaymaking;
  return words;
}

struct Entry {
  QString name;
  quint8 words = 0;
  quint8 roleWords = 0;
  bool read = false;
};

// The kept entry of the template at `index` (below kMaxKept), read again when its name changed.
const Entry& EntryOf(int index, const CPlayerTemplate& archetype) {
  // Each thread has its own entries, so no lock is needed. A returned reference holds only until a
  // later call in that thread grows the vector; the callers copy the byte out at once.
  thread_local std::vector<Entry> entries;
  if (index >= static_cast<int>(entries.size())) entries.resize(static_cast<size_t>(index) + 1);
  Entry& entry = entries[static_cast<size_t>(index)];
  // The entry holds a reference to the name it read: the same block is the same text.
  const bool sameName = entry.name.constData() == archetype.name.constData() || entry.name == archetype.name;
  // The `read` flag is needed because a fresh entry's blank name would otherwise match a template
  // without a name, and its masks would never be read.
  if (!entry.read || !sameName) {
    entry.name = archetype.name;
    entry.words = ReadWords(archetype);
    entry.roleWords = ReadRoleWords(archetype);
    entry.read = true;
  }
  return entry;
}

}  // namespace

quint8 TemplateWordsOf(int index) {
  const CPlayerTemplate* archetype = GetTemplateByIndex(index);
  if (!archetype) return 0;
  if (index < 0 || index >= kMaxKept) return ReadWords(*archetype);
  return EntryOf(index, *archetype).words;
}

quint8 TemplateRoleWordsOf(int index) {
  const CPlayerTemplate* archetype = GetTemplateByIndex(index);
  if (!archetype) return 0;
  if (index < 0 || index >= kMaxKept) return ReadRoleWords(*archetype);
  return EntryOf(index, *archetype).roleWords;
}
