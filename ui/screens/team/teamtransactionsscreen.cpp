/*
 * Turns a team's season of transactions into table rows of label widgets. Both constructors set
 * the team, season and row before BuildLayout makes the widgets, and updateScreen then does the
 * filling: it collects the rows with progress reports, adds a heading where the date changes and
 * hands each entry to AddRow. The selected team is shared through g_SelectedTeam, which
 * updateScreen rereads on each refresh. Two hidden columns carry the player index from AddRow to
 * OpenPlayerSlot. Team, remembered row and season go to the history when the screen is destroyed.
 */
#include "ui/screens/team/teamtransactionsscreen.h"

#include <QApplication>
#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/contentarea.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradehistory.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamtransactions.h"

namespace {

// Begins with the quote that closes the href value, so it has to follow the team number directly
// in the link built by AddRow.
const char kTeamLinkStyle[] = "\" style=\"color: #0171A5;text-decoration:none;font-weight:bold\">";

// The format is set before the text, so QLabel does not have to detect it: names passed as
// PlainText show any markup characters literally.
QLabel* CellLabel(QWidget* parent, const QString& text, Qt::TextFormat format) {
  auto* label = new QLabel(parent);
  label->setTextFormat(format);
  label->setText(text);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// Without a world state the year of the world date stands in for the season.
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }

}  // namespace

TeamTransactionsScreen::TeamTransactionsScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam), season(CurrentSeason()) {
  BuildLayout();
}

// Reads the values in the order SaveToHistory writes them: 0 team, 1 row, 2 season. The
// initialisers supply the fallbacks for missing values.
TeamTransactionsScreen::TeamTransactionsScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam), season(CurrentSeason()) {
  // The global is set along with the member because FillSeasonCombo and updateScreen look the team
  // up through g_SelectedTeam; this has to happen before BuildLayout.
  g_SelectedTeam = teamIndex = HistoryParam(entry, 0, teamIndex);
  rememberedRow = qMax(0, HistoryParam(entry, 1, 0));
  season = HistoryParam(entry, 2, season);
  BuildLayout();
}

TeamTransactionsScreen::~TeamTransactionsScreen() { SaveToHistory(); }

void TeamTransactionsScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex, rememberedRow, season}); }

// Runs once, from either constructor, and fills the season combo but not the table. PlacePanel
// needs the panel, table and combo, so it comes after all three are made.
void TeamTransactionsScreen::BuildLayout() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  panel = new BackgroundLabel(this, QString());
  auto* header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  table = new Table(panel);
  table->setObjectName(QStringLiteral("NoHover"));
  table->setUniformRowHeights(true);
  table->setIconSize(QSize(70, 15));
  table->setHeader(header);
  table->setSortingEnabled(false);
  // Six columns, 0 to 5: four visible ones and the two hidden index columns.
  table->setColumnCount(kRetiredColumn + 1);
  connect(table, &Table::BackSlotClicked, this, &TeamTransactionsScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &TeamTransactionsScreen::NextSlotClicked);
  seasonCombo = new ComboBox(panel);
  seasonCombo->setObjectName(QStringLiteral("_seasonCombo"));
  // QComboBox::activated fires on a user's choice and not on setCurrentIndex, so FillSeasonCombo
  // can select a season without starting a refresh.
  connect(seasonCombo, qOverload<int>(&QComboBox::activated), this, &TeamTransactionsScreen::TableContentSlot);
  PlacePanel();
  FillSeasonCombo();
}

// In a screen of 1000 by 700 the panel is 990 by 690, the table 990 by 647 from y 35, and the
// combo starts at x 835, ending 5 pixels short of the table's right edge. The qMax calls keep
// sizes from going negative in tiny windows.
void TeamTransactionsScreen::PlacePanel() {
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  table->setGeometry(0, 35, qMax(0, width() - 10), qMax(0, height() - 53));
  seasonCombo->setGeometry(qMax(0, table->width() - 155), 5, 150, 25);
}

void TeamTransactionsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // Forces the screen back to the content area. Setting an unchanged geometry causes no further
  // resize, so this does not loop. The check below covers a resize that comes before BuildLayout
  // has made the panel.
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  if (panel) PlacePanel();
}

// The item data holds the plain year, which TableContentSlot reads back; the text is just its
// display form. findData gives -1 for a season not in the list, and qMax turns that into the first
// entry.
void TeamTransactionsScreen::FillSeasonCombo() {
  seasonCombo->clear();
  for (const int year : TeamTransactionSeasons(GetTeamByIndex(g_SelectedTeam), CurrentSeason()))
    seasonCombo->addItem(ConvertYearToSeasonString(quint16(year)), year);
  seasonCombo->setCurrentIndex(qMax(0, seasonCombo->findData(season, Qt::UserRole)));
}

void TeamTransactionsScreen::TableContentSlot(int index) {
  bool ok = false;
  // An index outside the combo yields an invalid variant, so ok is false and the season and table
  // stay as they are.
  const int year = seasonCombo->itemData(index, Qt::UserRole).toInt(&ok);
  if (!ok) return;
  season = year;
  updateScreen();
}

// Refills the whole table for g_SelectedTeam and the current season. The table is hidden
// meanwhile, and BeginFill is paired with EndFill and show on both ways out, including the one for
// a missing team.
void TeamTransactionsScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  const CTeam* team = GetTeamByIndex(teamIndex);
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);
  table->hide();
  table->BeginFill();
  table->setColumnCount(kRetiredColumn + 1);
  // Narrow windows give the team and transaction columns up to the deal descriptions.
  SetTableColumns(table, g_ScreenWidth >= 1280 ? QList<int>{175, 175, 0, 250} : QList<int>{150, 150, 0, 235}, {});
  table->setColumnHidden(kPlayerColumn, true);
  table->setColumnHidden(kRetiredColumn, true);
  if (!team) {
    if (g_trace_mode) TraceLog(QStringLiteral("TeamTransactionsScreen: no team %1").arg(teamIndex));
    table->EndFill();
    table->show();
    return;
  }
  // The collecting code knows nothing of this screen; these callbacks translate its steps into the
  // progress signals.
  TeamTransactionProgress progress;
  progress.open = [this](int steps) { emit OpenProgressBar(steps); };
  progress.update = [this](int step) {
    emit UpdateProgressBar(step, tr("Processing"));
    // Lets pending events run between steps so the progress display can repaint while the
    // collecting still holds the thread.
    QApplication::processEvents();
  };
  progress.close = [this] { emit CloseProgressBar(); };
  // The season is an int but the collector takes 16 bits, so it is bounded first rather than
  // wrapped.
  const QList<TeamTransactionRow> rows = CollectTeamTransactions(team, quint16(qBound(0, season, 65535)), progress);
  // Starting from tomorrow makes the first row differ from lastDate and get a heading. A heading
  // is added on a change of date, so entries of one day must be adjacent: 5 May, 5 May, 3 May
  // gives two headings.
  QDate lastDate = WorldDate().addDays(1);
  for (const TeamTransactionRow& row : rows) {
    if (row.entry.date != lastDate) {
      AddDateHeader(row.entry.date);
      lastDate = row.entry.date;
    }
    AddRow(row);
  }
  table->EndFill();
  table->show();
  // The remembered row counts top-level items, date headings included. A shorter list may no
  // longer have it; topLevelItem then returns null and nothing scrolls.
  if (QTreeWidgetItem* item = table->topLevelItem(rememberedRow)) table->scrollToItem(item);
}

// A heading is an ordinary table item whose first four cells are covered by labels, with the date
// itself as the caption of the player column.
void TeamTransactionsScreen::AddDateHeader(const QDate& date) {
  auto* item = new TableItem(table);
  // The -1 in the two hidden columns is what makes OpenPlayerSlot ignore a click on a heading.
  for (int column = 0; column <= kRetiredColumn; ++column) item->setData(column, Qt::DisplayRole, -1);
  const QString texts[] = {tr("OLD TEAM"), tr("NEW TEAM"), ConvertDateToLongString(date, false).toUpper(),
                           tr("TRANSACTION")};
  for (int column = 0; column < 4; ++column) {
    auto* label = new HeaderLabel(table);
    label->setTextFormat(Qt::PlainText);
    label->setText(texts[column]);
    if (column >= 2) label->setObjectName(QStringLiteral("no_padding"));
    if (column < 3) label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setItemWidget(item, column, label);
  }
}

// Works out both team cells and the action text first and creates the table item last, so an entry
// that is skipped on the way leaves no blank row behind.
void TeamTransactionsScreen::AddRow(const TeamTransactionRow& row) {
  const CPlayerTransaction& entry = row.entry;
  const quint8 kind = entry.kind;
  // Kinds 3, 4 and 5 and those above kTryoutSigning get no row.
  const bool shown = kind <= CPlayerTransaction::kTryoutSigning && kind != 3 && kind != 4 && kind != 5;
  if (!shown) return;
  // Code 14 names a retired record whatever list it came through.
  const bool retired = row.retired || kind == CPlayerTransaction::kRetiredList;
  // Active and retired players are looked up by separate functions, so the index means nothing
  // without the retired flag; it is carried on to the link and the hidden columns below.
  const CPlayer* player = retired ? GetRetiredPlayerByIndex(entry.player) : GetPlayerByIndex(entry.player);
  if (!player) return;
  // In an entry firstTeam is the new team and secondTeam the old one, the reverse of the column
  // order.
  const CTeam* newTeam = GetTeamByIndex(entry.firstTeam);
  const CTeam* oldTeam = GetTeamByIndex(entry.secondTeam);

  // Builds an anchor such as Team#12, which openLabelLinkSlot takes apart. The name is escaped
  // because the label is rich text; a team that is not found becomes a plain dash.
  auto link = [this](const CTeam* team) -> QLabel* {
    if (!team) return CellLabel(table, QStringLiteral("-"), Qt::PlainText);
    QLabel* label = CellLabel(table,
                              QStringLiteral("<a href=\"Team#%1").arg(team->id) + QLatin1String(kTeamLinkStyle) +
                                  team->GetFullName(-1).toHtmlEscaped() + QStringLiteral("</a>"),
                              Qt::RichText);
    label->setObjectName(QStringLiteral("table_click"));
    connect(label, &QLabel::linkActivated, this, &TeamTransactionsScreen::openLabelLinkSlot);
    return label;
  };
  auto plain = [this](const QString& text) { return CellLabel(table, text, Qt::PlainText); };
  // Names the old team without a link, or shows the fallback when there was none.
  auto nameOr = [&](const CTeam* team, const QString& fallback) {
    return plain(team ? team->GetFullName(-1) : fallback);
  };

  QLabel* oldCell = nullptr;
  QLabel* newCell = nullptr;
  QString action = entry.text;
  // A transfer entry without text of its own is described through the trade history. If that deal
  // is not found, the action reads as a trade and the middle cell stays empty.
  const bool trade = kind == CPlayerTransaction::kTransfer && entry.text.isEmpty();
  const CTradeHistoryEntry* deal = trade ? GetTradeHistoryEntry(row.tradeIndex) : nullptr;
  // The action starts as the entry's own text, so the cases that assign nothing, such as signings
  // and promotions, show what was recorded.
  switch (kind) {
    case CPlayerTransaction::kSigning:
      oldCell = nameOr(oldTeam, tr("Free Agent"));
      newCell = link(newTeam);
      break;
    case CPlayerTransaction::kTryoutSigning:
      oldCell = nameOr(oldTeam, tr("Tryout Player"));
      newCell = link(newTeam);
      break;
    case CPlayerTransaction::kTransfer:
    case 2:
    case CPlayerTransaction::kToInjuryList:
    case CPlayerTransaction::kFromInjuryList:
      oldCell = link(oldTeam);
      newCell = link(newTeam);
      if (trade) action = deal && deal->isTransfer ? tr("Transfer") : tr("Trade");
      if (kind == 2) action = tr("Picked up from Waivers");
      if (kind == CPlayerTransaction::kToInjuryList) action = tr("To Injury Reserve List");
      if (kind == CPlayerTransaction::kFromInjuryList) action = tr("From Injury Reserve List");
      break;
    case CPlayerTransaction::kRetired:
    case CPlayerTransaction::kRetiredList:
      oldCell = plain(QStringLiteral("-"));
      newCell = plain(QStringLiteral("-"));
      action = tr("Retired");
      break;
    case CPlayerTransaction::kReleased:
    case CPlayerTransaction::kLeftTeam:
      oldCell = link(oldTeam);
      newCell = plain(QStringLiteral("-"));
      if (kind == CPlayerTransaction::kLeftTeam) action = tr("Becomes Free Agent");
      break;
    case CPlayerTransaction::kExtension: {
      oldCell = plain(QStringLiteral("-"));
      newCell = link(newTeam);
      action = tr("Contract Extension");
      // Salary and remaining years are added when the player has such a contract; otherwise the
      // general wording above stays.
      if (const CContract* next = player->GetContract(true, false))
        action = QStringLiteral("Contract Ext. - %1 / %2")
                     .arg(ConvertMoneyToString(next->GetAverageSalary(false)), next->GetYearsRemainingText());
      break;
    }
    case CPlayerTransaction::kPromoted:
    case CPlayerTransaction::kSentDown:
      oldCell = link(oldTeam);
      // A player sent down with no new team gets an empty cell, where link would have shown a
      // dash.
      newCell = kind == CPlayerTransaction::kSentDown && entry.firstTeam < 0 ? plain(QString()) : link(newTeam);
      break;
    default:
      return;
  }

  auto* item = new TableItem(table);
  table->setItemWidget(item, 0, oldCell);
  table->setItemWidget(item, 1, newCell);
  QLabel* middle = nullptr;
  if (trade) {
    QString text = deal ? deal->GetHtmlDescription() : QString();
    // Drops the start of the description by count, 10 characters for a transfer and 7 otherwise,
    // so these numbers depend on how GetHtmlDescription begins. On an empty string this does
    // nothing.
    text.remove(0, deal && deal->isTransfer ? 10 : 7);
    middle = CellLabel(table, text, Qt::RichText);
    middle->setToolTip(text);  // a deal of many players runs past the column
  } else {
    middle = CellLabel(
        table,
        QStringLiteral("%1 %2").arg(player->GetPositionAbbreviation(false), player->GetHtmlLink(true, retired, false)),
        Qt::RichText);
  }
  // Links in this cell are passed on through the openLabelLink signal, unlike the team cells,
  // whose links are handled here by openLabelLinkSlot.
  connect(middle, &QLabel::linkActivated, this, &TeamTransactionsScreen::openLabelLink);
  table->setItemWidget(item, 2, middle);
  table->setItemWidget(item, 3, plain(action));
  // One of the two hidden columns gets the player's id and the other -1, which tells
  // OpenPlayerSlot which list to use.
  item->setData(kPlayerColumn, Qt::DisplayRole, retired ? -1 : player->id);
  item->setData(kRetiredColumn, Qt::DisplayRole, retired ? player->id : -1);
}

void TeamTransactionsScreen::openLabelLinkSlot(QString link) {
  if (!link.contains(QLatin1String("Team"))) return;
  // For Team#12 the hash is at 4 and the rest, 12, is the index. A link with no hash, or nothing
  // after it, is ignored.
  const int hash = link.indexOf(QLatin1Char('#'));
  if (hash < 0 || hash == link.size() - 1) return;
  bool ok = false;
  const int index = link.mid(hash + 1).toInt(&ok);
  if (!ok || !GetTeamByIndex(index)) return;
  // The signal carries no team, so the selection is set before it is emitted.
  g_SelectedTeam = index;
  emit openRosterScreen(false, -1);
}

void TeamTransactionsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button) {
  // Stored before the button is checked, so any click reported here updates the row kept for the
  // history. Without a current row, -1 becomes 0.
  rememberedRow = qMax(0, table->currentIndex().row());
  if (button != 0 || !item) return;
  bool ok = false;
  const int active = item->data(kPlayerColumn, Qt::DisplayRole).toInt(&ok);
  if (ok && active >= 0 && GetPlayerByIndex(active)) {
    g_SelectedPlayer = active;
    emit openPlayerInfoScreen(false, false, 0);
    return;
  }
  const int retired = item->data(kRetiredColumn, Qt::DisplayRole).toInt(&ok);
  if (ok && retired >= 0 && GetRetiredPlayerByIndex(retired)) {
    // g_SelectedPlayer holds an index of either list; the true passed with the signal marks it as
    // a retired one.
    g_SelectedPlayer = retired;
    emit openPlayerInfoScreen(false, true, 0);
  }
}
