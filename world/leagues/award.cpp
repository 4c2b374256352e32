/*
 * Streams one award and finds the icon of its kind; past winners lie in one flat list, four values
 * to an entry.
 */
#include "world/leagues/award.h"

#include <QFileInfo>
#include <QPixmap>

#include "world/records/base/intlists.h"
#include "world/records/store/fwd.h"
#include "world/records/store/streamutil.h"
#include "world/skin/skinfiles.h"

void CAward::Read(QDataStream& in) {
  in >> name >> description >> kind >> secondFlag >> isEnabled >> count;
  ReadCountedList(in, winners);
}

// Fields go out in the order Read takes them; a change to one alone would misread what follows.
void CAward::Write(QDataStream& out) const {
  out << name << description << kind << secondFlag << isEnabled << count;
  WriteCountedList(out, winners);
}

qint32 CAward::GetIntTable4Value(quint16 row, quint16 column) const {
  static_assert(kWinnerEntrySize == 4, "winner entries are rows of a four-wide table");
  // The leading :: reaches the free function, as this method hides its name.
  return ::GetIntTable4Value(winners, row, column, kNoIndex);
}

QString CAward::GetIconFileName() const { return QFileInfo(AwardIconFilePath(kind)).fileName(); }

QPixmap CAward::GetIcon() const {
  const QString file = AwardIconFilePath(kind);
  const QString skin = GetSkinPath();
  if (file.isEmpty() || skin.isEmpty()) return QPixmap();
  return QPixmap(skin + file);
}
