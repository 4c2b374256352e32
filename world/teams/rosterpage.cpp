// The online league's roster page of a team.
#include <QDir>
#include <QTextStream>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/profilepage.h"
#include "world/records/base/money.h"
#include "world/records/base/starvalues.h"
#include "world/records/base/textformat.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
const char* const kIndent = "    ";

// Writes one table cell without a closing tag. The text goes in as it stands, so names and other
// free text must be escaped by the caller. The width is filled in first and the alignment and text
// together afterwards, so a percent sign followed by a digit inside the text is not taken for a
// placeholder.
QString Cell(int width, const char* align, const QString& text) {
  return QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=%1 ALIGN=\"%2\">%3\n")
      .arg(width)
      .arg(QLatin1String(align), text);
}
QString Left(int width, const QString& text) { return Cell(width, "LEFT", text); }
QString Right(int width, const QString& text) { return Cell(width, "RIGHT", text); }

// The nine columns up to the potential stand in the same order as the cells of WritePersonCells,
// and the table's own columns follow. A column added here needs its cell there, or the figures
// slide under the wrong heading.
void WriteHeader(QTextStream& out, const QStringList& statColumns) {
  out << "<TR><TH BGCOLOR=\"#BCCDFF\" ALIGN=\"LEFT\">Position\n";
  out << kIndent << "<TH BGCOLOR=\"#BCCDFF\" ALIGN=\"LEFT\">Name\n";
  out << kIndent << "<TH BGCOLOR=\"#BCCDFF\" ALIGN=\"LEFT\">Nationality\n";
  QStringList right = {QStringLiteral("Age"),     QStringLiteral("Number"),  QStringLiteral("Con. Length"),
                       QStringLiteral("Cap Hit"), QStringLiteral("Ability"), QStringLiteral("Potential")};
  right += statColumns;
  for (const QString& column : right) out << kIndent << "<TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">" << column << "\n";
}

// The cap hit of his current contract as the page shows it.
QString CapHitText(const CPlayer& player, const CContract& contract, const CTeam& team, const CLeague& league) {
  // With a cap in the rules he counts as a franchise player when his franchise is this team or the
  // team he plays for; without rules or a cap only his own team is compared. The answer goes to
  // GetCapHit, so it can change the amount shown.
  const CLeagueRules* rules = RulesOf(&league);
  const bool forFranchise = rules && rules->salaryCap > 0
                                ? player.franchiseTeamId == team.id || player.franchiseTeamId == player.team
                                : player.team == player.franchiseTeamId;
  return ConvertMoneyToString(static_cast<qint32>(contract.GetCapHit(&player, forFranchise, true)));
}

// The cells every row starts with, up to the potential; `ratingWidth` is the width of the two
// rating cells.
void WritePersonCells(QTextStream& out, const CPlayer& player, const CTeam& team, const CLeague& league,
                      int ratingWidth) {
  // An unknown nation is caught before the lookup and gives an empty cell.
  const CNation* nation = player.nationality == kNoNation ? nullptr : GetNationByIndex(player.nationality);
  // Without a current contract the length and cap hit cells are still written, but empty, so that
  // the ratings and statistics stay under their headings.
  const CContract* contract = player.GetContract(false, false);
  // The link is relative and leads from the page's folder to the players folder beside it. The
  // name is escaped here because the cell takes this markup unchanged.
  const QString profile = QStringLiteral("<A HREF=\"../players/%1\">%2</A>")
                              .arg(PageHref(ProfilePageFileName(player)), player.GetFullName().toHtmlEscaped());
  out << "<TR>" << Left(50, player.GetPositionAbbreviation(false));
  out << kIndent << Left(150, profile);
  out << kIndent << Left(150, nation ? nation->GetName().toHtmlEscaped() : QString());
  out << kIndent << Right(70, QString::number(player.GetAge()));
  out << kIndent << Right(70, QString::number(player.jersey));
  out << kIndent << Right(90, contract ? QStringLiteral("%1 years").arg(contract->GetYearsRemaining()) : QString());
  out << kIndent << Right(90, contract ? CapHitText(player, *contract, team, league).toHtmlEscaped() : QString());
  // Both ratings are this team's estimates of the player, not his true values, so the page of
  // another team could rate him differently.
  out << kIndent
      << Right(ratingWidth, ConvertRatingToStarCode(&player, &team, player.GetEstimatedAbility(&team)).toHtmlEscaped());
  out << kIndent
      << Right(ratingWidth,
               ConvertRatingToStarCode(&player, &team, player.GetEstimatedPotential(&team)).toHtmlEscaped());
}

// The values must come in the order of the column list given to WriteHeader, six in both tables.
void WriteStatCells(QTextStream& out, const QStringList& values) {
  for (const QString& value : values) out << kIndent << Right(50, value);
}
}  // namespace

// Builds the whole page in memory and hands it over in one piece at the end. Without a league
// nothing is written, since the head, the navigation and the file name need one.
void CTeam::WriteRosterHtml(const QDir& folder, const CLeague* league) const {
  if (!league) return;
  QList<CPlayer*> skaters;
  QList<CPlayer*> goalies;
  for (CPlayer* p : g_PlayerList) {
    // Membership goes by team alone: the roster status and the waiver flag are not looked at, so
    // injured players and those on waivers are listed too.
    if (!p || p->team != id || p->retired || p->removed) continue;
    (p->position == kPositionGoalie ? goalies : skaters).append(p);
  }
  // Skaters of equal position keep their order from the world's player list. Goalies need no
  // sorting by position and stay in that order.
  std::stable_sort(skaters.begin(), skaters.end(), SortPlayersByPositionAsc);

  // Without a world state the season is 0, and the statistics are then looked up for that season.
  const int season = g_WorldState ? g_WorldState->Season : 0;
  const QString fullName = GetFullName(-1).toHtmlEscaped();
  QString page;
  QTextStream out(&page);
  out << PageHead(*league);
  out << "<H1>" << fullName << " Roster</H1>\n";
  out << LeagueNavigation(*league, true) << "\n\n<BR><BR>";

  // The columns after the contract read this season's regular-season lines in this league.
  out << "<H3>" << fullName << " Skater</H3>\n<TABLE BORDER=0>\n";
  WriteHeader(out, {QStringLiteral("GP"), QStringLiteral("G"), QStringLiteral("A"), QStringLiteral("PTS"),
                    QStringLiteral("\u00B1"), QStringLiteral("PIM")});
  for (const CPlayer* p : skaters) {
    QList<CSkaterStatLine*> lines;
    // The lookup can give several lines for one season, so they are added up before the row is
    // written. A player without a line still gets his row.
    p->GetSkaterSeasonLines(lines, season, league->id, -1, kStatRegularSeason, -1);
    CSkaterStatTotals t;
    for (const CSkaterStatLine* line : lines) t.Add(*line);
    // Only the width of the two rating cells differs between the tables: 70 for skaters and 90 for
    // goalies.
    WritePersonCells(out, *p, *this, *league, 70);
    WriteStatCells(out, {QString::number(t.gamesPlayed), QString::number(t.goals), QString::number(t.assists),
                         QString::number(t.points), QString::number(t.plusMinus), QString::number(t.penaltyMinutes)});
  }
  out << "</TABLE>\n";

  out << "<H3>" << fullName << " Goalies</H3>\n<TABLE BORDER=0>\n";
  WriteHeader(out, {QStringLiteral("GP"), QStringLiteral("Min"), QStringLiteral("W"), QStringLiteral("L"),
                    QStringLiteral("OT"), QStringLiteral("S%")});
  for (const CPlayer* p : goalies) {
    QList<CGoalieStatLine*> lines;
    p->GetGoalieSeasonLines(lines, season, league->id, -1, kStatRegularSeason, -1);
    CGoalieStatTotals t;
    for (const CGoalieStatLine* line : lines) t.Add(*line);
    WritePersonCells(out, *p, *this, *league, 90);
    // Ice time is summed in seconds and turned into a time text only here, so no rounding builds
    // up over the lines.
    WriteStatCells(out, {QString::number(t.gamesPlayed), ConvertSecondsToTimeString(t.secondsPlayed, true),
                         QString::number(t.wins), QString::number(t.losses), QString::number(t.overtimeLosses),
                         ConvertPctToString(t.savePercentage)});
  }
  // The page is complete only after the closing tags and the flush, so the file is written last.
  out << "</TABLE>\n</BODY>\n</HTML>";
  out.flush();
  WritePageFile(folder, RosterPageFileName(*this, *league), page);
}
