/*
 * Fills a table with one row per game of g_SelectedTeam and turns team names and scores into
 * links. The links carry the indexes as text, which openLabelLinkSlot parses back, checks and
 * copies into the global selection before it asks for another screen. The row current at a click
 * is remembered, saved with the history entry and used to scroll when the screen is restored.
 * Table rows keep the order of the collected games, which the scrolling relies on.
 */
#include "ui/screens/team/teamschedulescreen.h"

#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/teamschedule.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

const char kWinnerStyle[] = "color: #002232;text-decoration:none;font-weight:bold";
const char kLinkStyle[] = "color: #0171A5;text-decoration:none;font-weight:bold";

// Only the text is escaped, since a name may hold characters that mean something in rich text;
// href and style come from numbers and constants. The three values are replaced in one arg call,
// so a "%1" inside a name is not replaced again.
QString Link(const QString& href, const char* style, const QString& text) {
  return QStringLiteral("<a href=\"%1\" style=\"%2\">%3</a>").arg(href, QLatin1String(style), text.toHtmlEscaped());
}

QString TeamLink(const CTeam* shown, quint16 id, bool winner) {
  const QString name = shown ? shown->GetFullName(-1) : QString();
  return Link(QStringLiteral("Team#%1").arg(id), winner ? kWinnerStyle : kLinkStyle, name);
}

QIcon LogoIcon(CTeam* shown) { return shown ? QIcon(shown->GetLogoPixmap()) : QIcon(); }

// The number after the first "#" of a link; false when there is none.
bool LinkNumbers(const QString& link, QStringList* parts) {
  // "Score#12_3" gives "12" and "3", "Team#5" gives "5", and "Team#" gives false. The parts are
  // not checked to be numbers, so callers test both their count and the conversion.
  const int hash = link.indexOf(QLatin1Char('#'));
  if (hash < 0 || hash == link.size() - 1) return false;
  *parts = link.mid(hash + 1).split(QLatin1Char('_'));
  return true;
}

}  // namespace

TeamScheduleScreen::TeamScheduleScreen(QWidget* parent) : ScreenBase(parent, kScreenId), team(g_SelectedTeam) {
  setupUi();
}

TeamScheduleScreen::TeamScheduleScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  // The team is replaced by g_SelectedTeam in the first updateScreen; the row survives and decides
  // where that refresh scrolls.
  team = HistoryParam(entry, 0, g_SelectedTeam);
  rememberedRow = HistoryParam(entry, 1, 0);
  setupUi();
}

TeamScheduleScreen::~TeamScheduleScreen() { SaveToHistory(); }

void TeamScheduleScreen::SaveToHistory() { PushScreenHistory(screenId, {team, rememberedRow}); }

void TeamScheduleScreen::setupUi() {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  panel = new BackgroundLabel(this, QString());
  auto* header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  table = new Table(panel);
  table->setObjectName(QStringLiteral("NoHover"));
  table->setUniformRowHeights(true);
  table->setIconSize(QSize(50, 25));
  table->setHeader(header);
  // Sorting would break the match between a row number and its place in the list of games, on
  // which lastPlayedRow and the scrolling depend.
  table->setSortingEnabled(false);
  connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  connect(table, &Table::BackSlotClicked, this, &TeamScheduleScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &TeamScheduleScreen::NextSlotClicked);
  PlaceWidgets();
  updateScreen();
}

// The table is a child of the panel, so its position counts from the panel's corner. At height 600
// the panel is 590 high and the table runs from 5 to 576, leaving 14 below it.
void TeamScheduleScreen::PlaceWidgets() {
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  table->setGeometry(0, 5, qMax(0, width() - 10), qMax(0, height() - 29));
}

void TeamScheduleScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The panel is created after the first setGeometry in setupUi, so a resize before that has
  // nothing to place.
  if (panel) PlaceWidgets();
}

void TeamScheduleScreen::updateScreen() {
  team = g_SelectedTeam;
  CTeam* shown = GetTeamByIndex(team);
  if (!shown && g_trace_mode) TraceLog(QStringLiteral("TeamScheduleScreen - Team -> NULL "));
  table->setHeaderStyle(shown);
  emit UpdateUpperAreaInfo(-1, -1, team, -1, -1);
  table->hide();
  table->BeginFill();
  // Seven visible columns plus the two hidden ones that hold the game index and the tournament.
  table->setColumnCount(9);
  SetTableColumns(table, {150, 125, 50, 0, 50, 0, 75},
                  {tr("DATE"), tr("TYPE"), QStringLiteral(" "), tr("AWAY TEAM"), QStringLiteral(" "), tr("HOME TEAM"),
                   tr("SCORE")});
  for (int column = 0; column < 6; ++column)
    table->headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
  table->headerItem()->setTextAlignment(6, Qt::AlignCenter);
  for (int column = kGameIndexColumn; column <= kTournamentColumn; ++column) table->setColumnHidden(column, true);

  const QList<TeamScheduleGame> games = CollectTeamSchedule(shown);
  for (const TeamScheduleGame& entry : games) {
    const CGame& game = *entry.game;
    CTeam* away = GetTeamByIndex(game.awayTeam);
    CTeam* home = GetTeamByIndex(game.homeTeam);
    auto* item = new TableItem(table);
    item->setText(0, ConvertDateToShortString(game.date));
    item->setTextAlignment(0, int(Qt::AlignLeft | Qt::AlignVCenter));
    item->setText(1, game.GetTypeName());
    item->setTextAlignment(1, int(Qt::AlignLeft | Qt::AlignVCenter));
    item->setIcon(2, LogoIcon(away));
    item->setTextAlignment(2, int(Qt::AlignCenter));
    item->setIcon(4, LogoIcon(home));
    item->setTextAlignment(4, int(Qt::AlignCenter));
    const QString score =
        game.played ? QStringLiteral("%1 - %2").arg(game.awayGoals).arg(game.homeGoals) : QStringLiteral("-");
    // The winner's name gets its own colour. A level score such as 2 - 2 marks neither side, as
    // both comparisons are strict.
    const QString links[3] = {
        TeamLink(away, game.awayTeam, game.awayGoals > game.homeGoals),
        TeamLink(home, game.homeTeam, game.homeGoals > game.awayGoals),
        Link(QStringLiteral("Score#%1_%2").arg(entry.index).arg(entry.tournament), kLinkStyle, score)};
    const int columns[3] = {3, 5, 6};
    for (int i = 0; i < 3; ++i) {
      // These cells are labels rather than item text, so each can hold its own link. setItemWidget
      // hands the label to the table, which frees it with the row.
      auto* label = new QLabel(table);
      label->setObjectName(QStringLiteral("table_click"));
      label->setTextFormat(Qt::RichText);
      label->setText(links[i]);
      label->setAlignment(columns[i] == 6 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      connect(label, &QLabel::linkActivated, this, &TeamScheduleScreen::openLabelLinkSlot);
      table->setItemWidget(item, columns[i], label);
    }
    item->setData(kGameIndexColumn, Qt::DisplayRole, entry.index);
    item->setData(kTournamentColumn, Qt::DisplayRole, entry.tournament);
  }
  table->EndFill();
  table->show();

  lastPlayedRow = LastPlayedRow(games);
  // A remembered row of 12 scrolls there; 0, the default, and -1 fall back to the latest result.
  // If that is -1 as well, or the row is past the end, topLevelItem is not asked or gives null and
  // the table stays at the top.
  const int row = rememberedRow > 0 ? rememberedRow : lastPlayedRow;
  if (QTreeWidgetItem* item = row >= 0 ? table->topLevelItem(row) : nullptr) table->scrollToItem(item);
}

void TeamScheduleScreen::openLabelLinkSlot(QString link) {
  const QModelIndex current = table->currentIndex();
  // Stored before anything is opened, because opening another screen may destroy this one and the
  // destructor writes this row to the history.
  rememberedRow = current.isValid() ? current.row() : -1;
  QStringList parts;
  if (link.contains(QLatin1String("Team"))) {
    bool ok = false;
    // ok stays false when the link has no number or more than one part, so "Team#5_2" is rejected
    // like an unknown team.
    const int index = LinkNumbers(link, &parts) && parts.size() == 1 ? parts.first().toInt(&ok) : -1;
    if (!ok || !GetTeamByIndex(index)) return;
    // Set before the signal, which carries no team.
    g_SelectedTeam = index;
    emit openRosterScreen(false, -1);
  } else if (link.contains(QLatin1String("Score"))) {
    if (!LinkNumbers(link, &parts) || parts.size() != 2) return;
    bool gameOk = false;
    bool tournamentOk = false;
    const int game = parts.at(0).toInt(&gameOk);
    const int tournament = parts.at(1).toInt(&tournamentOk);
    const CTeam* shown = GetTeamByIndex(team);
    if (!gameOk || !tournamentOk || game < 0 || !shown) return;
    // The index counts within one list of games, so the league of the team shown and the
    // tournament are both needed to find the game.
    const CGame* found = GetGameByIndex(shown->league, tournament, game);
    if (!found) return;
    // Written only once the game is found, so a bad link leaves the selection as it was, and
    // before the signal, which names no game.
    g_CurrentGameTournament = tournament;
    g_CurrentGameIndex = game;
    g_CurrentLeague = shown->league;
    if (found->played) emit openReportScreen(false);
  }
}
