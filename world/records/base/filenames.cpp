/*
 * Makes and checks file names and paths, formats and parses small texts, and picks or copies
 * picture files. CopyFileAs sends both names through PathInsideFolder and gives up when either
 * comes back empty. FindSeasonPicture reduces the wanted name and each candidate to base names,
 * ranks them with SeasonPictureRank and keeps the best.
 */
#include "world/records/base/filenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QString ConvertTextToFileName(const QString& text) {
  static const QString kReplaced = QStringLiteral(" \"'/\\:*?<>|&,\r\n\t");
  // Trimming comes before the replacement, so outer blanks vanish instead of becoming "_": " FC
  // Ulm " gives "fc_ulm".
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
  // The closing slash keeps a sibling out: "/data/logos2/a.png" does not count as inside
  // "/data/logos". A root folder already ends in one.
  const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
  if (!path.startsWith(prefix) || path.size() <= prefix.size()) return QString();
  return path;
}

QString FormatByteSize(qint32 bytes) {
  if (bytes < 1) return QStringLiteral("0 byte");
  if (bytes < 1024) return QStringLiteral("%1 bytes").arg(bytes);
  // Whole division: 2047 bytes show as "1.00 KB", while MB and GB keep their fractions.
  const qint32 k = bytes / 1024;
  if (k < 1024) return QStringLiteral("%1 KB").arg(static_cast<double>(k), 0, 'f', 2);
  const double m = k / 1024.0;
  if (m < 1024) return QStringLiteral("%1 MB").arg(m, 0, 'f', 2);
  return QStringLiteral("%1 GB").arg(m / 1024.0, 0, 'f', 2);
}

void ParseDigitRuns(const QString& text, qint32* first, qint32* second, qint32* third, qint32* fourth) {
  qint32* outputs[] = {first, second, third, fourth};
  for (qint32* out : outputs)
    if (out) *out = -1;
  int stored = 0;
  QString digits;
  for (const QChar c : text) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      digits.append(c);
      continue;
    }
    if (digits.isEmpty()) continue;
    bool ok = false;
    const qint32 value = digits.toInt(&ok, 10);
    // A run too big for qint32 gives -1 but still uses up its place, so the later numbers do not
    // shift.
    if (outputs[stored]) *outputs[stored] = ok ? value : -1;
    digits.clear();
    if (++stored == 4) return;
  }
}

void CapitalizeWordStarts(QString* text) {
  bool inWord = false;
  for (QChar& c : *text) {
    if (c.isLetter()) {
      // Any non-letter ends a word, so "o'neil 3rd" becomes "O'Neil 3Rd".
      if (!inWord) c = c.toUpper();
      inWord = true;
    } else {
      inWord = false;
    }
  }
}

QString GetFileBaseName(const QString& path) {
  const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  const QString name = path.mid(slash + 1);
  const int dot = name.indexOf(QLatin1Char('.'));
  return dot < 0 ? name : name.left(dot);
}

bool CopyFileAs(const QDir& source, const QString& name, const QDir& target, const QString& targetName) {
  const QString from = PathInsideFolder(source, name);
  const QString to = PathInsideFolder(target, targetName);
  if (from.isEmpty() || to.isEmpty() || !QFileInfo(from).isFile()) return false;
  const QString part = to + QStringLiteral(".part");
  // QFile::copy and QFile::rename do not overwrite, so a leftover part file and later the old
  // target must be removed first.
  QFile::remove(part);
  if (!QFile::copy(from, part)) return false;
  QFile::remove(to);
  if (QFile::rename(part, to)) return true;
  QFile::remove(part);
  return false;
}

namespace {
// The rank of one picture's base name b for base, year and away; 0 when it does not match.
int SeasonPictureRank(const QString& base, const QString& b, int year, bool away) {
  const QString awayTag = QStringLiteral("_away");
  QString plain = base;
  bool isAway = false;
  if (away && plain.endsWith(awayTag)) plain.chop(awayTag.size());
  QString rest;
  if (b.startsWith(base, Qt::CaseInsensitive)) {
    rest = b.mid(base.size());
    isAway = away && base.endsWith(awayTag);
  } else if (away && b.startsWith(plain, Qt::CaseInsensitive)) {
    rest = b.mid(plain.size());
  } else {
    return 0;
  }
  static const QRegularExpression single(QStringLiteral("^_(\\d{4})$"));
  static const QRegularExpression range(QStringLiteral("^_(\\d{4})-(\\d{4})$"));
  int rank = 0;
  QRegularExpressionMatch m;
  if ((m = range.match(rest)).hasMatch()) {
    const int from = m.captured(1).toInt(), to = m.captured(2).toInt();
    if (from == year)
      rank = 32;
    else if (from <= year && year <= to)
      rank = 30;
  } else if ((m = single.match(rest)).hasMatch()) {
    const int y = m.captured(1).toInt();
    if (y == year)
      rank = 34;
    else if (y < year)
      rank = 20;
  } else if (rest.isEmpty() || rest.startsWith(QLatin1Char('_'))) {
    // A longer team name must not match: for base "ulm", "ulm_old" ranks 10 but "ulmer" gives 0.
    rank = 10;
  }
  // The ranks above are even and a match on the "_away" name adds 1, so away only decides between
  // equals. For base "ulm_away" and 2014 with away set, "ulm_away_2014" gets 35, "ulm_2014" 34 and
  // "ulm_away_2013-2015" 31.
  return rank > 0 && isAway ? rank + 1 : rank;
}
}  // namespace

bool FindSeasonPicture(const QDir& folder, QString* name, qint16 year, bool away) {
  if (!name) return false;
  const QString base = GetFileBaseName(*name);
  if (base.isEmpty()) return false;
  const QStringList files =
      folder.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
  QString best;
  int bestRank = 0, bestYear = -1;
  for (const QString& file : files) {
    const QString b = GetFileBaseName(file);
    const int rank = SeasonPictureRank(base, b, year, away);
    if (rank == 0) continue;
    // Among earlier seasons the latest wins.
    const int y = rank / 2 == 10 ? b.right(4).toInt() : -1;
    // Files come in name order and a full tie changes nothing, so the first name wins.
    if (rank > bestRank || (rank == bestRank && y > bestYear)) {
      best = file;
      bestRank = rank;
      bestYear = y;
    }
  }
  if (best.isEmpty()) return false;
  *name = best;
  return true;
}
