#include "ui/screens/roster/listcontent.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QList>

namespace {
// Entries in order, before the separators go in; `detailed` entries are not offered in blind mode.
struct Entry {
  const char* text;
  int code;
  bool detailed;
};
const Entry kEntries[] = {
    {QT_TRANSLATE_NOOP("ListContent", "Info"), 0, false},
    {QT_TRANSLATE_NOOP("ListContent", "Contract"), 18, false},
    {QT_TRANSLATE_NOOP("ListContent", "Health Status"), 3, false},
    {QT_TRANSLATE_NOOP("ListContent", "Skater Ratings"), 4, false},
    {QT_TRANSLATE_NOOP("ListContent", "Goalie Ratings"), 5, false},
    {QT_TRANSLATE_NOOP("ListContent", "Mental Ratings"), 6, true},
    {QT_TRANSLATE_NOOP("ListContent", "Physical Ratings"), 7, true},
    {QT_TRANSLATE_NOOP("ListContent", "Offensive Ratings"), 8, true},
    {QT_TRANSLATE_NOOP("ListContent", "Defensive Ratings"), 9, true},
    {QT_TRANSLATE_NOOP("ListContent", "Goalie Ratings"), 10, true},
    {QT_TRANSLATE_NOOP("ListContent", "Stats: Summary"), 11, false},
    {QT_TRANSLATE_NOOP("ListContent", "Stats: Offense"), 12, false},
    {QT_TRANSLATE_NOOP("ListContent", "Stats: Defense"), 13, false},
    {QT_TRANSLATE_NOOP("ListContent", "Stats: Penalties"), 14, false},
    {QT_TRANSLATE_NOOP("ListContent", "Stats: Time On Ice"), 15, false},
    {QT_TRANSLATE_NOOP("ListContent", "Goalie Stats"), 17, false},
};
constexpr int kSeparator = -1;

// The entries' indexes into kEntries in combo order, kSeparator at a separator.
QList<int> ComboEntries(bool blind) {
  QList<int> entries;
  for (int i = 0; i < int(sizeof kEntries / sizeof kEntries[0]); ++i)
    if (!blind || !kEntries[i].detailed) entries << i;
  entries.insert(3, kSeparator);
  entries.insert(6, kSeparator);
  if (!blind) entries.insert(12, kSeparator);
  return entries;
}
}  // namespace

int ListContentOfIndex(int index, bool blind) {
  const QList<int> entries = ComboEntries(blind);
  if (index < 0 || index >= entries.size() || entries.at(index) == kSeparator) return -1;
  return kEntries[entries.at(index)].code;
}

int ListIndexOfContent(int code, bool blind) {
  const QList<int> entries = ComboEntries(blind);
  for (int index = 0; index < entries.size(); ++index)
    if (entries.at(index) != kSeparator && kEntries[entries.at(index)].code == code) return index;
  return -1;
}

void FillListContentBox(QComboBox& box, bool blind) {
  box.clear();
  for (int entry : ComboEntries(blind)) {
    if (entry == kSeparator)
      box.insertSeparator(box.count());
    else
      box.addItem(QCoreApplication::translate("ListContent", kEntries[entry].text));
  }
}

bool IsListStatisticsContent(int code) { return code >= 11 && code <= 17; }
