#include "world/records/base/filenames.h"

#include <QDir>

QString ConvertTextToFileName(const QString& text) {
  static const QString kReplaced = QStringLiteral(" \"'/\\:*?<>|&,\r\n\t");
  QString out = text.toLower().trimmed();
  for (QChar& c : out)
    if (kReplaced.contains(c)) c = QLatin1Char('_');
  return out;
}

QString SafeFileNameText(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('_'))
      c = QLatin1Char('_');
  }
  return out;
}

QString PathInsideFolder(const QDir& folder, const QString& fileName) {
  if (fileName.isEmpty()) return QString();
  const QString base = QDir::cleanPath(folder.absolutePath());
  const QString path = QDir::cleanPath(folder.absoluteFilePath(fileName));
  const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
  if (!path.startsWith(prefix) || path.size() <= prefix.size()) return QString();
  return path;
}
