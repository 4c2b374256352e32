/*
 * Sorts the world's nations into two groups with ready-made icons and fills combo boxes from them,
 * so one sorted list can serve several boxes.
 */
#include "ui/screens/fictional/wizardwidgets.h"

#include <QComboBox>
#include <QPixmap>
#include <algorithm>

#include "world/order/geographyorder.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace wizard {
namespace {
// Nations whose top quality threshold lies above this produce top players.
constexpr double kMajorNationThreshold = 0.0008;
}  // namespace

NationList SortedNations() {
  QList<CNation*> major;
  QList<CNation*> other;
  for (CNation* nation : qAsConst(g_NationList)) {
    // Empty slots in the nation list are skipped. The comparison below is strict: a value of
    // exactly 0.0008 counts as other.
    if (!nation) continue;
    (nation->qualityValues[0] > kMajorNationThreshold ? major : other).append(nation);
  }
  std::sort(major.begin(), major.end(), SortNationsByName);
  std::sort(other.begin(), other.end(), SortNationsByName);
  auto entries = [](const QList<CNation*>& nations) {
    QList<NationEntry> out;
    out.reserve(nations.size());
    for (const CNation* nation : nations) {
      const QImage flag = nation->GetFlag();
      out.append({flag.isNull() ? QIcon() : QIcon(QPixmap::fromImage(flag)), nation->GetName(), nation->GetIndex()});
    }
    return out;
  };
  return {entries(major), entries(other)};
}

void FillNationCombo(QComboBox* combo, const NationList& nations) {
  for (const NationEntry& entry : nations.major) combo->addItem(entry.flag, entry.name, entry.index);
  // The separator takes a row of its own: after 3 major nations it is row 3 and the others start
  // at row 4. Read the nation from the item data, not from the row.
  if (!nations.major.isEmpty() && !nations.other.isEmpty()) combo->insertSeparator(combo->count());
  for (const NationEntry& entry : nations.other) combo->addItem(entry.flag, entry.name, entry.index);
}

}  // namespace wizard
