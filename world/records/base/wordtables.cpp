#include "world/records/base/wordtables.h"

#include <QCoreApplication>

namespace {
template <std::size_t N>
QString Word(const char* const (&table)[N], quint16 value) {
  if (value >= N) return QString();
  return QCoreApplication::translate("Words", table[value]);
}
}  // namespace

QString ConvertMajorRoleToString(quint16 role, bool shortForm) {
  static const char* const kLong[] = {
      QT_TRANSLATE_NOOP("Words", "None"),
      QT_TRANSLATE_NOOP("Words", "Offensive Forward"),
      QT_TRANSLATE_NOOP("Words", "Playmaker"),
      QT_TRANSLATE_NOOP("Words", "Goalscorer"),
      QT_TRANSLATE_NOOP("Words", "Power Forward"),
      QT_TRANSLATE_NOOP("Words", "Offensive Defenceman"),
      QT_TRANSLATE_NOOP("Words", "Two-Way Forward"),
      QT_TRANSLATE_NOOP("Words", "Agitator"),
      QT_TRANSLATE_NOOP("Words", "Enforcer"),
      QT_TRANSLATE_NOOP("Words", "Two-Way Defenceman"),
      QT_TRANSLATE_NOOP("Words", "Checking Forward"),
      QT_TRANSLATE_NOOP("Words", "Grinder"),
      QT_TRANSLATE_NOOP("Words", "Defensive Defenceman"),
      QT_TRANSLATE_NOOP("Words", "Starting Goalie"),
      QT_TRANSLATE_NOOP("Words", "Backup Goalie"),
  };
  // Narrow screens shorten three of the words.
  if (shortForm && (role == 1 || role == 5 || role == 12)) {
    static const char* const kShort[] = {
        QT_TRANSLATE_NOOP("Words", "Off. Forward"),
        QT_TRANSLATE_NOOP("Words", "Off. Defenceman"),
        QT_TRANSLATE_NOOP("Words", "Def. Defenceman"),
    };
    return QCoreApplication::translate("Words", kShort[role == 1 ? 0 : role == 5 ? 1 : 2]);
  }
  return Word(kLong, role);
}

QString ConvertSupplementaryRoleToString(quint16 role) {
  static const char* const kWords[] = {
      QT_TRANSLATE_NOOP("Words", "None"),
      QT_TRANSLATE_NOOP("Words", "Franchise Player"),
      QT_TRANSLATE_NOOP("Words", "Star Player"),
      QT_TRANSLATE_NOOP("Words", "Leader"),
      QT_TRANSLATE_NOOP("Words", "Blue-Chip Prospect"),
      QT_TRANSLATE_NOOP("Words", "Prospect"),
      QT_TRANSLATE_NOOP("Words", "Fringe Prospect"),
      QT_TRANSLATE_NOOP("Words", "Policeman"),
      QT_TRANSLATE_NOOP("Words", "Depth"),
  };
  return Word(kWords, role);
}
