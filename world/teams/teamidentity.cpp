// Team identity: the unique abbreviation, the image file names made from the name, and the
// colour sets of "teamcolours.csv".

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include "world/records/base/filenames.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

const QString kColourFileName = QStringLiteral("teamcolours.csv");
// Must match the rows of AbbreviationCandidate, numbered 0 to 35.
constexpr int kAbbreviationCandidates = 36;
constexpr int kColourFields = 8;

// Candidate c of the abbreviation builder; empty when the row's needs are not met.
QString AbbreviationCandidate(int c, const QString& n, const QString& k) {
  const auto triple = [](QChar a, QChar b, QChar d) { return QStringLiteral("%1%2%3").arg(a).arg(b).arg(d); };
  const auto digit = [](int d) { return QChar('0' + d); };
  const int nl = n.size();
  const bool hasNick = !k.isEmpty();
  // The rows go from the most natural form to the most artificial, and a row whose letters are
  // missing gives an empty text. For "Boston" and "Bears", rows 0 to 4 give "Bos", "Bot", "Bst",
  // "Bea" and "BoB"; the caller turns them into capitals.
  if (c == 0) return nl >= 3 ? triple(n[0], n[1], n[2]) : QString();
  if (c == 1) return nl >= 4 ? triple(n[0], n[1], n[3]) : QString();
  if (c == 2) return nl >= 4 ? triple(n[0], n[2], n[3]) : QString();
  if (c == 3) return k.size() >= 3 ? triple(k[0], k[1], k[2]) : QString();
  if (c == 4) return nl >= 3 && hasNick ? triple(n[0], n[1], k[0]) : QString();
  if (c == 5) return nl >= 3 && hasNick ? triple(n[0], n[2], k[0]) : QString();
  if (c == 6) return nl >= 4 && hasNick ? triple(n[0], n[3], k[0]) : QString();
  if (c == 7) return nl >= 5 && hasNick ? triple(n[0], n[4], k[0]) : QString();
  // Rows 8 to 14 add the digits 1 to 7, here "BB1" to "BB7". The offset in each numbered row keeps
  // the digit a single character.
  if (c <= 14) return nl >= 1 && hasNick ? triple(n[0], k[0], digit(c - 7)) : QString();
  // Rows 15 to 23 give the digits 1 to 9, "Bo1" to "Bo9", and need no nickname.
  if (c <= 23) return nl >= 2 ? triple(n[0], n[1], digit(c - 14)) : QString();
  if (c <= 30) return nl >= 4 ? triple(n[0], n[3], digit(c - 24)) : QString();
  return nl >= 5 ? triple(n[0], n[4], digit(c - 30)) : QString();
}

bool AbbreviationTaken(const QString& candidate) {
  for (const CTeam* team : g_TeamList) {
    // Inactive teams count too, and so does the team being named if it is in the list, so its
    // present abbreviation is not given to it again. The comparison minds case, which is why
    // candidates arrive in capitals.
    if (team && (team->abbreviation == candidate || team->abbreviation2 == candidate)) return true;
  }
  return false;
}

bool AbbreviationRefused(const QString& candidate) {
  // Letters are taken from the name by position, so a name such as "St. Louis" yields "St." and
  // "St " first; both are refused and later rows get their turn.
  for (QChar c : {QChar('.'), QChar('/'), QChar('-'), QChar(' ')}) {
    if (candidate.contains(c)) return true;
  }
  return AbbreviationTaken(candidate);
}

// The text as a lower-case file name stem: dots, blanks and the characters a file name cannot
// hold become "_".
QString ImageFileStem(const QString& text) {
  QString stem = text;
  stem.replace(QLatin1Char('.'), QLatin1Char('_'));
  return SafeFileNameText(ConvertTextToFileName(stem));
}

QString ImageFileName(const QString& text) { return ImageFileStem(text) + QStringLiteral(".png"); }

// The name, then a blank and the nickname when there is one.
QString FullNameText(const CTeam& team) {
  return team.nickname.isEmpty() ? team.name : team.name + QLatin1Char(' ') + team.nickname;
}

// The colour file: the custom data folder's copy, else the shipped one.
QString ColourFilePath() { return CustomOrShippedDataFile(QStringLiteral("database/") + kColourFileName); }

}  // namespace

void CTeam::CreateUniqueAbbreviation() {
  // The first candidate that passes is put into all three abbreviation fields. If none of the rows
  // passes, the old abbreviations stay.
  for (int c = 0; c < kAbbreviationCandidates; ++c) {
    const QString candidate = AbbreviationCandidate(c, name, nickname).toUpper();
    if (candidate.isEmpty() || AbbreviationRefused(candidate)) continue;
    abbreviation = candidate;
    abbreviation2 = candidate;
    abbreviation3 = candidate;
    return;
  }
}

QString CTeam::GetLogoFileName(bool withExtension) const {
  const QString stem = ImageFileStem(FullNameText(*this));
  // An empty stem gives an empty name even with the extension asked for, never a bare ".png";
  // LoadTeamLogos skips a team whose name is empty. It uses the form without extension as the key
  // for both "<key>.png" and names starting with "<key>_".
  if (stem.isEmpty()) return QString();
  return withExtension ? stem + QStringLiteral(".png") : stem;
}

QString CTeam::GetJacketImageName() const { return ImageFileName(QStringLiteral("jacket_") + FullNameText(*this)); }

QString CTeam::GetJerseyImageName() const { return ImageFileName(QStringLiteral("jersey_") + FullNameText(*this)); }

QString CTeam::GetCapImageName() const { return ImageFileName(QStringLiteral("cap_") + FullNameText(*this)); }

QString CTeam::GetHelmetImageName(bool nicknameOnly, bool away, bool goalie) const {
  const QString prefix = goalie ? QStringLiteral("helmet_g_") : QStringLiteral("helmet_");
  const QString base = nicknameOnly ? nickname : FullNameText(*this);
  // The parts are joined before the conversion, so the prefix and suffix pass through it as well.
  // An away goalie helmet for "Boston Bears" becomes "helmet_g_boston_bears_away.png".
  return ImageFileName(prefix + base + (away ? QStringLiteral("_away") : QString()));
}

bool CTeam::SetColoursFromColourFile(QString* problem) {
  QFile file(ColourFilePath());
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    if (problem) *problem = kColourFileName + QStringLiteral(": missing");
    return false;
  }
  QTextStream stream(&file);
  stream.setCodec("UTF-8");
  QStringList lines;
  bool usable = false;
  while (!stream.atEnd()) {
    lines << stream.readLine();
    // One field that QColor accepts, such as "red" or "#ff0000", makes the file usable. The
    // reading still goes on to the end, because the draw below is made among all the lines.
    if (usable) continue;
    for (const QString& field : lines.last().split(QLatin1Char(';')))
      if (QColor::isValidColor(field.trimmed())) usable = true;
  }
  if (!usable) {
    if (problem) *problem = kColourFileName + QStringLiteral(": no usable lines");
    return false;
  }
  // The draw counts from 1, hence the step back to a list index. The list cannot be empty here,
  // since a usable file has at least one line.
  const QStringList fields = lines.at(RandRange1(lines.size()) - 1).split(QLatin1Char(';'));
  QColor* colours[kColourFields] = {&primaryColor, &secondaryColor, &textColor,    &jerseyColor1,
                                    &jerseyColor2, &jerseyColor3,   &helmetColor1, &helmetColor2};
  // The order of the array is the order of the fields in a line. A short line or a field that is
  // no colour leaves the team's present colour in that place, and fields beyond the eighth are
  // ignored.
  for (int i = 0; i < kColourFields && i < fields.size(); ++i) {
    const QColor colour(fields.at(i).trimmed());
    if (colour.isValid()) *colours[i] = colour;
  }
  return true;
}
