#include "world/leagues/award.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include "world/records/base/folders.h"
#include "world/records/base/intlists.h"
#include "world/records/store/fwd.h"
#include "world/records/store/streamutil.h"
#include "world/skin/skinfiles.h"

namespace {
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

QString CAward::GetIconFileName() const { return QFileInfo(AwardIconFilePath(kind)).fileName(); }

QPixmap CAward::GetIcon() const {
  const QString file = AwardIconFilePath(kind);
  if (file.isEmpty() || g_FolderList.size() <= VKR_APP) return QPixmap();
  QDir dir(g_FolderList.at(VKR_APP));
  return QPixmap(dir.filePath(QStringLiteral("skins/%1/%2").arg(QLatin1String(kSkinFolder), file)));
}
