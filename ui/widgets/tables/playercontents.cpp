#include "ui/widgets/tables/playercontents.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

#define CONTENT(text) QT_TRANSLATE_NOOP("PlayerContents", text)
const PlayerContentEntry kContents[] = {
    {CONTENT("Info"), 0, false},
    {CONTENT("Biography"), 1, false},
    {CONTENT("Contract"), 18, false},
    {CONTENT("Health Status"), 3, false},
    {nullptr, -1, false},
    {CONTENT("Skater Ratings"), 4, false},
    {CONTENT("Goalie Ratings"), 5, false},
    {nullptr, -1, false},
    {CONTENT("Mental Ratings"), 6, true},
    {CONTENT("Physical Ratings"), 7, true},
    {CONTENT("Offensive Ratings"), 8, true},
    {CONTENT("Defensive Ratings"), 9, true},
    {CONTENT("Goalie Ratings"), 10, true},
    {nullptr, -1, true},
    {CONTENT("Stats: Summary"), 11, false},
    {CONTENT("Stats: Offense"), 12, false},
    {CONTENT("Stats: Defense"), 13, false},
    {CONTENT("Stats: Penalties"), 14, false},
    {CONTENT("Stats: Time On Ice"), 15, false},
    {CONTENT("Goalie Stats"), 17, false},
};
#undef CONTENT

}  // namespace

QList<const PlayerContentEntry*> OfferedPlayerContents(bool blind) {
  QList<const PlayerContentEntry*> entries;
  for (const PlayerContentEntry& entry : kContents)
    if (!blind || !entry.detailed) entries << &entry;
  return entries;
}

int PlayerContentOfIndex(int index, bool blind) {
  const QList<const PlayerContentEntry*> entries = OfferedPlayerContents(blind);
  return index >= 0 && index < entries.size() ? entries.at(index)->content : -1;
}

int IndexOfPlayerContent(int content, bool blind) {
  if (content < 0) return -1;
  const QList<const PlayerContentEntry*> entries = OfferedPlayerContents(blind);
  for (int i = 0; i < entries.size(); ++i)
    if (entries.at(i)->content == content) return i;
  return -1;
}

void FillPlayerContentBox(QComboBox& box, bool blind) {
  box.clear();
  for (const PlayerContentEntry* entry : OfferedPlayerContents(blind)) {
    if (entry->content < 0)
      box.insertSeparator(box.count());
    else
      box.addItem(QCoreApplication::translate("PlayerContents", entry->text));
  }
}
