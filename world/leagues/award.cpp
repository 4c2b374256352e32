#include "world/leagues/award.h"

#include <QDir>
#include <QPixmap>

#include "world/records/base/folders.h"
#include "world/records/base/intlists.h"
#include "world/records/store/fwd.h"
#include "world/records/store/streamutil.h"

namespace {
const char* const kIconFiles[kAwardKindCount] = {"award_mvp.png",
                                                 "award_playoff_mvp.png",
                                                 "award_best_goalie.png",
                                                 "award_best_defender.png",
                                                 "award_best_rookie.png",
                                                 "award_best_gm.png",
                                                 "award_best_defensive_forward.png",
                                                 "award_goals.png",
                                                 "award_points.png",
                                                 "award_plusminus.png",
                                                 "award_save_percentage.png",
                                                 "award_goals_against.png"};
// The skin whose icons are shown.
const char* const kSkinFolder = "default";
}  // namespace

void CAward::Read(QDataStream& in) {
  in >> name >> description >> kind >> secondFlag >> isEnabled >> count;
  ReadCountedList(in, winners);
}

void CAward::Write(QDataStream& out) const {
  out << name << description << kind << secondFlag << isEnabled << count;
  WriteCountedList(out, winners);
}

qint32 CAward::GetIntTable4Value(quint16 row, quint16 column) const {
  static_assert(kWinnerEntrySize == 4, "winner entries are rows of a four-wide table");
  return ::GetIntTable4Value(winners, row, column, kNoIndex);
}

QString CAward::GetIconFileName() const {
  return kind < kAwardKindCount ? QString::fromLatin1(kIconFiles[kind]) : QString();
}

QPixmap CAward::GetIcon() const {
  const QString file = GetIconFileName();
  if (file.isEmpty() || g_FolderList.size() <= VKR_APP) return QPixmap();
  QDir dir(g_FolderList.at(VKR_APP));
  return QPixmap(dir.filePath(QStringLiteral("skins/%1/awards/%2").arg(QLatin1String(kSkinFolder), file)));
}
