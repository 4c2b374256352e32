// The player's profile page of the online league's HTML export.
#include "world/players/profilepage.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QUrl>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/filenames.h"
#include "world/records/base/money.h"
#include "world/records/base/trace.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/person.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Ceiling for the ratings on the page: a scouted 25 is shown as 21, a 14 stays 14.
constexpr int kMaxShownRating = 21;

// Cells are opened here but not closed anywhere: HTML lets the next cell or row end the one
// before, so the writers only emit opening tags.
const char* const kHeaderCell = "<TH BGCOLOR=\"#BCCDFF\" ALIGN=\"LEFT\">";
const char* const kValueIndent = "    ";

QString LabelCell(int width) { return QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=%1 ALIGN=\"LEFT\">").arg(width); }
QString RatingCell() { return QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=50 ALIGN=\"CENTER\">"); }

// The link to the team's roster page, or "Free Agents" without the team or its league.
QString TeamCell(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league ? TeamPageLink(*team, *league, "../") : QStringLiteral("Free Agents");
}

// One label cell and one value cell. The value goes out as it is, because a team value is already
// a finished link that escaping at output would turn into visible markup; plain text must
// therefore be escaped when the pair is filled.
struct PersonalPair {
  const char* label;
  int labelWidth;
  int valueWidth;
  QString value;  // already escaped
};

// Holds which member to read, not a value, so one constant table serves every player and is
// applied with this->* while the page is written.
struct RatingPair {
  const char* label;  // null: an empty pair
  quint16 CPlayer::*rating;
};

// The goalie column is the longest with 11 ratings and sets the row count. Shorter columns are
// filled up with empty pairs, since HTML tables are written row by row.
constexpr int kRatingRows = 11;
constexpr int kRatingColumns = 5;

// Columns: mental, physical, offensive, defensive, goalie.
const RatingPair kRatingTable[kRatingRows][kRatingColumns] = {
    {{"Aggression", &CPlayer::aggression},
     {"Acceleration", &CPlayer::acceleration},
     {"Screening", &CPlayer::screening},
     {"Checking", &CPlayer::checking},
     {"Positioning", &CPlayer::goaliePositioning}},
    {{"Bravery", &CPlayer::bravery},
     {"Agility", &CPlayer::agility},
     {"Getting Open", &CPlayer::gettingOpen},
     {"Faceoffs", &CPlayer::faceoffs},
     {"Passing", &CPlayer::goaliePassing}},
    {{"Determination", &CPlayer::determination},
     {"Balance", &CPlayer::balance},
     {"Passing", &CPlayer::passing},
     {"Hitting", &CPlayer::hitting},
     {"Pokecheck", &CPlayer::pokecheck}},
    {{"Teamplayer", &CPlayer::teamplayer},
     {"Speed", &CPlayer::speed},
     {"Puck Handling", &CPlayer::puckHandling},
     {"Positioning", &CPlayer::positioning},
     {"Blocker", &CPlayer::blocker}},
    {{"Leadership", &CPlayer::leadership},
     {"Stamina", &CPlayer::stamina},
     {"Shooting Accuracy", &CPlayer::shootingAccuracy},
     {"Shot Blocking", &CPlayer::shotBlocking},
     {"Glove", &CPlayer::glove}},
    {{"Temperament", &CPlayer::temperament},
     {"Strength", &CPlayer::strength},
     {"Shooting Range", &CPlayer::shootingRange},
     {"Stickchecking", &CPlayer::stickchecking},
     {"Recovery", &CPlayer::recovery}},
    {{"Professionalism", &CPlayer::professionalism},
     {"Fighting", &CPlayer::fighting},
     {"Offensive Read", &CPlayer::offensiveRead},
     {"Defensive Read", &CPlayer::defensiveRead},
     {"Rebound", &CPlayer::rebound}},
    {{"Mental Toughness", &CPlayer::mentalToughness},
     {nullptr, nullptr},
     {nullptr, nullptr},
     {nullptr, nullptr},
     {"Puckhandling", &CPlayer::goaliePuckhandling}},
    {{"Stamina", &CPlayer::goalieStamina},
     {nullptr, nullptr},
     {nullptr, nullptr},
     {nullptr, nullptr},
     {"Low Shots", &CPlayer::lowShots}},
    {{nullptr, nullptr},
     {nullptr, nullptr},
     {nullptr, nullptr},
     {nullptr, nullptr},
     {"Skating", &CPlayer::goalieSkating}},
    {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {"Reflexes", &CPlayer::reflexes}},
};

// Indexed with the same column number as kRatingTable, so both must keep the same order.
const char* const kRatingHeaders[kRatingColumns] = {"Mental Ratings", "Physical Ratings", "Offensive Ratings",
                                                    "Defensive Ratings", "Goalie Ratings"};
}  // namespace

// The text is cut before it is cleaned. Two texts that differ only after the first 100 characters
// get the same stem, and so the same file.
QString PageFileStem(const QString& text) { return SafeFileNameText(text.left(kPageStemLength)); }

// Percent-encoding yields plain ASCII, so the Latin-1 conversion loses nothing; a blank becomes
// %20.
QString PageHref(const QString& fileName) { return QString::fromLatin1(QUrl::toPercentEncoding(fileName)); }

// The name rests on the key alone, so a renamed player keeps his page and a new export overwrites
// the old one.
QString ProfilePageFileName(const CPlayer& player) {
  return PageFileStem(player.uniqueKey) + QStringLiteral("_profile.html");
}

// TeamPageLink builds its target with this same function, so a roster page must be stored under
// this name for links to reach it.
QString RosterPageFileName(const CTeam& team, const CLeague& league) {
  return QStringLiteral("%1_%2_%3_roster.html")
      .arg(PageFileStem(team.GetName(true)), PageFileStem(team.nickname), PageFileStem(league.abbreviation));
}

QString StandingsPageFileName(const CLeague& league) {
  return PageFileStem(league.abbreviation) + QStringLiteral("_standings.html");
}

QString SchedulePageFileName(const CLeague& league) {
  return PageFileStem(league.abbreviation) + QStringLiteral("_schedule.html");
}

// Name and fixed words are joined first and escaped together, so a league name with "&" or "<"
// cannot break the title.
QString PageHead(const CLeague& league) {
  return QStringLiteral("<HTML>\n<HEAD>\n<TITLE>%1</TITLE>\n</HEAD>\n<BODY>\n")
      .arg(QStringLiteral("%1 VKR Online League").arg(league.name).toHtmlEscaped());
}

QString LeagueNavigation(const CLeague& league, bool up) {
  const QString folder = up ? QStringLiteral("../") : QString();
  const QString abbreviation = league.abbreviation.toHtmlEscaped();
  // All values go into one arg call, which fills the places in a single pass. With chained calls,
  // a "%20" from an encoded file name would itself be taken for a numbered place.
  return QStringLiteral("<A HREF=\"%1%2\">%3 Standings</A> | <A HREF=\"%1%4\">%3 Schedule</A>")
      .arg(folder, PageHref(StandingsPageFileName(league)), abbreviation, PageHref(SchedulePageFileName(league)));
}

// The prefix is inserted unescaped and must end in a slash, because "teams/" follows directly.
QString TeamPageLink(const CTeam& team, const CLeague& league, const char* prefix) {
  return QStringLiteral("<A HREF=\"%1teams/%2\">%3</A>")
      .arg(QLatin1String(prefix), PageHref(RosterPageFileName(team, league)), team.GetFullName(-1).toHtmlEscaped());
}

// Markup characters are ASCII and pass through unchanged, so names have to be escaped before they
// get here. The plus-minus sign, U+00B1, becomes "&#177;".
QByteArray EncodePageText(const QString& page) {
  QByteArray out;
  // A lower bound only: each reference takes more bytes than the character it replaces, and the
  // array grows as needed.
  out.reserve(page.size());
  for (int i = 0; i < page.size(); ++i) {
    const QChar c = page.at(i);
    if (c.unicode() < 0x80) {
      out.append(static_cast<char>(c.unicode()));
      continue;
    }
    uint code = c.unicode();
    // Characters beyond U+FFFF take two QChars, and ++i consumes the second half so that it is not
    // written again: D83D DE00 becomes "&#128512;". A half without its partner is written under
    // its own number.
    if (c.isHighSurrogate() && i + 1 < page.size() && page.at(i + 1).isLowSurrogate())
      code = QChar::surrogateToUcs4(c, page.at(++i));
    out.append("&#").append(QByteArray::number(code)).append(';');
  }
  return out;
}

// An existing page is emptied on opening, so a failed write does not bring the old one back. The
// folder must already exist, since QFile does not create it. Flushing before the result is
// returned lets an error in the buffered bytes, such as a full disk, count as failure.
bool WritePageFile(const QDir& folder, const QString& fileName, const QString& page) {
  const QString path = PathInsideFolder(folder, fileName);
  if (path.isEmpty()) return false;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = EncodePageText(page);
  return file.write(bytes) == bytes.size() && file.flush();
}

// Gathers the texts first, then writes the personal table and the ratings table into one string,
// which is stored in a single step at the end. Without a league no file is created, because title
// and navigation need it.
void CPlayer::WriteProfilePage(const QDir& folder, const CLeague* league) const {
  if (!league) {
    if (g_trace_mode) TraceLog(QStringLiteral("WriteProfilePage - League -> NULL "));
    return;
  }
  const CNation* nation = nationality == kNoNation ? nullptr : GetNationByIndex(nationality);
  const CCity* city = GetCityByIndex(birthCity);
  QString length;
  QString salary;
  // Without a current contract both texts stay empty, but their cells are still written, so the
  // table keeps its shape.
  if (GetContract(false, false)) {
    length = QString::number(GetContractLength(true)) + QStringLiteral(" years");
    salary = ConvertMoneyToString(GetCapHit(2));
  }
  const auto escaped = [](const QString& text) { return text.toHtmlEscaped(); };

  // Three rows of four pairs. The loops below rely on these sizes, and a missing nation or city
  // shows as "-".
  const PersonalPair personal[3][4] = {
      {{"Date of Birth", 100, 150, escaped(GetBirthDateText())},
       {"Height", 120, 100, escaped(GetHeightText())},
       {"Team", 100, 163, TeamCell(GetTeamByIndex(team))},
       {"Contracted To", 110, 164, TeamCell(GetTeamByIndex(franchiseTeamId))}},
      {{"City of Birth", 100, 150, city ? escaped(city->GetNameWithState()) : QStringLiteral("-")},
       {"Weight", 120, 100, escaped(GetWeightText())},
       {"Happiness", 100, 150, escaped(GetMoodTextForMood(mood))},
       {"Salary", 110, 150, escaped(salary)}},
      {{"Nationality", 100, 150, nation ? escaped(nation->GetName()) : QStringLiteral("-")},
       {"Shoots / Catches", 120, 100, escaped(GetHandednessText())},
       {"Team Role", 100, 150, escaped(ConvertSupplementaryRoleToString(supplementaryRole))},
       {"Contract Length", 110, 150, escaped(length)}},
  };

  QString page;
  QTextStream out(&page);
  out << PageHead(*league);
  out << "<H1>" << GetNameWithNumber().toHtmlEscaped() << "</H1>\n";
  out << "<H3>" << GetInfoLine().toHtmlEscaped() << "</H3>\n";
  // The links climb one folder here and in TeamCell, so `folder` has to lie directly below the
  // folder with the standings and schedule pages.
  out << LeagueNavigation(*league, true) << "\n\n";
  out << "<BR><BR><TABLE BORDER=0>\n";

  out << "<TR>" << kHeaderCell << "Personal Details\n";
  // The title cell plus seven blank ones make eight, matching four pairs of two cells below.
  for (int i = 0; i < 7; ++i) out << kValueIndent << kHeaderCell << "\n";
  for (const auto& row : personal) {
    for (int p = 0; p < 4; ++p) {
      out << (p == 0 ? "<TR>" : "\t") << LabelCell(row[p].labelWidth) << row[p].label << "\n";
      out << kValueIndent << LabelCell(row[p].valueWidth) << row[p].value << "\n";
    }
  }
  out << "</TABLE>\n";

  out << "<TABLE BORDER=0>\n";
  for (int c = 0; c < kRatingColumns; ++c) {
    out << (c == 0 ? "<TR>" : kValueIndent) << kHeaderCell << kRatingHeaders[c] << "\n";
    // A blank header above the value cells; without it, the second group's title would stand over
    // the first group's numbers.
    out << kValueIndent << kHeaderCell << "\n";
  }
  // The ratings as his own team sees them.
  const CTeam* own = GetTeamByIndex(team);
  for (const auto& row : kRatingTable) {
    for (int c = 0; c < kRatingColumns; ++c) {
      const RatingPair& pair = row[c];
      const char* lead = c == 0 ? "<TR>" : "\t";
      // An empty pair still writes its two cells. In the last row only "Reflexes" is filled, and
      // the eight blank cells before it keep it under the goalie header.
      if (!pair.label) {
        out << lead << LabelCell(150) << " \n";
        out << "\t" << RatingCell() << " \n";
        continue;
      }
      const int shown = std::min(GetScoutedRating(own, this->*pair.rating), kMaxShownRating);
      out << lead << LabelCell(150) << pair.label << "\n";
      out << kValueIndent << RatingCell() << shown << "\n";
    }
  }
  out << "</TABLE>\n</BODY>\n</HTML>";
  out.flush();
  WritePageFile(folder, ProfilePageFileName(*this), page);
}
