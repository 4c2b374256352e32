/*
 * Shows one team's contract commitments in a table, a column per season, rebuilt from scratch at
 * each refresh. Both constructors settle the view and then run setupUi, which builds the widgets,
 * places them and calls updateScreen for the first fill. updateScreen takes its figures from
 * GetSalaryObligations and lays them out as player rows and total rows. A hidden column carries
 * each row's player index, which is how the click and hover slots know whom a row stands for. The
 * destructor files team, view and row in the history, from which the second constructor reads them
 * back.
 */
#include "ui/screens/roster/salaryobligationsscreen.h"

#include <QResizeEvent>
#include <limits>

#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/salaryobligations.h"
#include "world/teams/team.h"

namespace {

// Fifteen columns: the name in 0, the ten seasons in 1 to 10, and 11 to 14 hidden, the last of
// them holding the player index.
constexpr int kColumnCount = SalaryObligationsScreen::kIdColumn + 1;
constexpr int kSeasonWidth = 85;
constexpr int kNarrowSeasonWidth = 72;
// The amounts of the total rows fill their cells: no indent, a small margin on the right, and in
// the narrower columns of a narrow window a smaller figure.
QString AmountStyle() {
  return g_ScreenWidth >= 1280 ? QStringLiteral(" QLabel { padding-left: 0px; padding-right: 3px; }")
                               : QStringLiteral(" QLabel { padding-left: 0px; padding-right: 3px; font-size: 12px; }");
}

// Gives null for a null team, so callers test the result before reading a rule.
const CLeagueRules* RulesOfTeam(const CTeam* team) { return team ? RulesOf(GetLeagueByIndex(team->league)) : nullptr; }

// Sums are kept in 64 bits but formatted as int, so they are clamped first: 3,000,000,000 is shown
// as 2,147,483,647 instead of wrapping to a negative figure.
QString Money(qint64 amount) {
  return ConvertMoneyToString(
      int(qBound<qint64>(std::numeric_limits<int>::min(), amount, std::numeric_limits<int>::max())));
}

}  // namespace

SalaryObligationsScreen::SalaryObligationsScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  const CLeagueRules* rules = RulesOfTeam(GetTeamByIndex(teamIndex));
  // A league with a salary cap opens on cap hits; one without a cap, or a team without rules,
  // opens on salaries.
  view = rules && rules->salaryCap > 0 ? 1 : 0;
  setupUi();
}

SalaryObligationsScreen::SalaryObligationsScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  teamIndex = HistoryParam(entry, 0, teamIndex);
  // Any stored value other than 1 falls back to the salary view, and a negative row below becomes
  // the first row.
  view = HistoryParam(entry, 1, 0) == 1 ? 1 : 0;
  rememberedRow = qMax(0, HistoryParam(entry, 2, 0));
  setupUi();
}

// Closing deletes the screen through WA_DeleteOnClose, so this is where its state gets recorded. A
// virtual call made here runs this class's own SaveToHistory.
SalaryObligationsScreen::~SalaryObligationsScreen() { SaveToHistory(); }

// The order of the values is the order of the indexes 0, 1 and 2 in the history constructor;
// change both together.
void SalaryObligationsScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex, int(view), rememberedRow}); }

void SalaryObligationsScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  panel = new BackgroundLabel(this, QString());
  header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));

  table = new Table(panel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setUniformRowHeights(true);
  table->setIconSize(QSize(70, 15));
  table->setHeader(header);
  // Row order carries meaning here, as each total stands below the players it sums, so the table
  // must not sort.
  table->setSortingEnabled(false);
  connect(table, &Table::itemClicked, this, &SalaryObligationsScreen::OpenPlayerSlot);
  connect(table, &Table::itemEntered, this, &SalaryObligationsScreen::OpenPlayerPopupSlot);
  connect(table, &Table::BackSlotClicked, this, &SalaryObligationsScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &SalaryObligationsScreen::NextSlotClicked);
  connect(table, &Table::ClosePlayerPopup, this, &SalaryObligationsScreen::ClosePlayerPopup);

  // Placement comes first because SetColumns reads the table's width when the window is narrow.
  PlaceWidgets();
  updateScreen();
}

// The table lies inside the panel with 5 pixels free above and below. The qMax calls keep a very
// small screen from asking for negative sizes.
void SalaryObligationsScreen::PlaceWidgets() {
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  table->setGeometry(0, 5, qMax(0, width() - 10), qMax(0, height() - 20));
}

void SalaryObligationsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceWidgets();
}

// In a window under 1280 the seasons share what is left after 220 pixels for the name, within 72
// to 85: a table 1000 wide gives 780 / 10 = 78, one 900 wide gives 68 and is raised to 72.
void SalaryObligationsScreen::SetColumns() {
  table->setColumnCount(kColumnCount);
  // A narrow window narrows the season columns a little, so the row names keep room.
  const int seasonWidth = g_ScreenWidth >= 1280
                              ? kSeasonWidth
                              : qBound(kNarrowSeasonWidth, (table->width() - 220) / kSeasonColumns, kSeasonWidth);
  QList<int> widths{0};
  QStringList labels{tr("NAME")};
  // With season 2015 the headings run from 2015/2016 to 2024/2025.
  const int year = g_CSim ? g_CSim->Season : 0;
  for (int k = 1; k <= kSeasonColumns; ++k) {
    widths << seasonWidth;
    labels << QStringLiteral("%1/%2").arg(year + k - 1).arg(year + k);
  }
  SetTableColumns(table, widths, labels);
  // Hidden columns still keep their text, so the slots can read the player index from them.
  for (int c = kSeasonColumns + 1; c < kColumnCount; ++c) table->setColumnHidden(c, true);
}

void SalaryObligationsScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  CTeam* team = GetTeamByIndex(teamIndex);
  table->setHeaderStyle(team);
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);

  // The table stays hidden while it is refilled; BeginFill and EndFill must stay paired around the
  // rows, also when there is no team and none are added.
  table->hide();
  table->BeginFill();
  SetColumns();
  const CLeagueRules* rules = RulesOfTeam(team);
  // Without a team, its league or their rules there is nothing to add up.
  if (team && rules) {
    const bool capView = view == 1;
    const SalaryObligations o = GetSalaryObligations(*team, capView, capView, g_PlayerFilter);
    // The order must match the group indexes of SalaryObligations. QT_TR_NOOP only marks the texts
    // for translation; tr() translates them when the row is added.
    const char* const groupNames[SalaryObligations::kGroups] = {
        QT_TR_NOOP("TOTAL FORWARDS"), QT_TR_NOOP("TOTAL DEFENSEMEN"), QT_TR_NOOP("TOTAL GOALTENDERS")};
    for (int g = 0; g < SalaryObligations::kGroups; ++g) {
      for (const ObligationRow& row : o.groups[g]) AddPlayerRow(row, rules->restrictedFreeAgents);
      AddTotalRow(tr(groupNames[g]), o.groupTotals[g], team);
    }
    AddTotalRow(tr("TOTAL ROSTER"), o.roster, team);
    AddTotalRow(tr("BUYOUTS/RETAINED SALARY"), o.charges, team);
    // Cap space and cap difference appear only in the cap view, so the same row number can mean a
    // different row in the other view.
    if (capView) AddTotalRow(tr("SALARY CAP SPACE"), o.capSpace, team);
    for (const ObligationRow& row : o.elsewhere) AddPlayerRow(row, rules->restrictedFreeAgents);
    AddTotalRow(tr("TOTAL TEAM"), o.team, team);
    if (capView) AddTotalRow(tr("SALARY CAP DIF."), o.capDifference, team);
  }
  table->EndFill();
  table->show();
  // Works only after the refill. A remembered row beyond the new end yields null and the table is
  // not scrolled.
  if (QTreeWidgetItem* row = table->topLevelItem(rememberedRow)) table->scrollToItem(row);
}

// The row's player must not be null. The RFA or UFA mark is added only where the league's rules
// know restricted free agents.
void SalaryObligationsScreen::AddPlayerRow(const ObligationRow& row, bool restrictedRules) {
  const CPlayer& p = *row.player;
  auto* item = new TableItem(table);
  QString name =
      g_ScreenWidth >= 1280 ? p.GetPositionAbbreviation(false) + QLatin1Char(' ') + p.GetFullName() : p.GetShortName();
  if (restrictedRules) name += p.unrestrictedFreeAgent ? QStringLiteral(" (UFA)") : QStringLiteral(" (RFA)");
  item->setText(0, name);
  item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
  for (int k = 0; k < kSeasonColumns && k < row.amounts.size(); ++k) {
    // A negative amount means an empty cell, while zero is printed as money.
    if (row.amounts.at(k) >= 0) item->setText(k + 1, Money(row.amounts.at(k)));
    item->setTextAlignment(k + 1, Qt::AlignRight | Qt::AlignVCenter);
  }
  item->setText(kIdColumn, QString::number(p.id));
}

// The index -1 marks the row as no player for both slots. The cells are label widgets laid over
// the item, which the table owns once they are set.
void SalaryObligationsScreen::AddTotalRow(const QString& name, const QVector<qint64>& amounts, CTeam* team) {
  auto* item = new TableItem(table);
  item->setText(kIdColumn, QStringLiteral("-1"));
  const auto place = [&](int column, const QString& text, Qt::Alignment alignment) {
    auto* label = new HeaderLabel(table);
    label->setObjectName(QStringLiteral("header_teamcolor"));
    label->setTextFormat(Qt::PlainText);
    label->setStyle(team);
    // Appended to the sheet that is already on the label, so the earlier styling stays in force;
    // this must follow setStyle.
    if (alignment == Qt::AlignRight) label->setStyleSheet(label->styleSheet() + AmountStyle());
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setText(text);
    table->setItemWidget(item, column, label);
  };
  place(0, name, Qt::AlignLeft);
  // Unlike in player rows, negative amounts are printed, so a cap space below zero stays visible.
  for (int k = 0; k < kSeasonColumns && k < amounts.size(); ++k) place(k + 1, Money(amounts.at(k)), Qt::AlignRight);
}

void SalaryObligationsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button) {
  // Recorded before the button test, so other buttons update it too; no current row gives -1,
  // stored as 0.
  rememberedRow = qMax(0, table->currentIndex().row());
  if (!item || button != 0) return;
  bool ok = false;
  const int id = item->text(kIdColumn).toInt(&ok);
  // A total row or an unknown player sets the selection to -1, and no player screen is opened.
  g_SelectedPlayer = ok && GetPlayerByIndex(id) ? id : -1;
  if (g_SelectedPlayer >= 0) emit openPlayerInfoScreen(false, false, 0);
}

// Only the name column opens the popup; hovering over a season closes it. The index test keeps
// total rows from opening one.
void SalaryObligationsScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != 0) {
    emit ClosePlayerPopup();
    return;
  }
  bool ok = false;
  const int id = item->text(kIdColumn).toInt(&ok);
  if (ok && id >= 0) emit OpenPlayerPopup(id, false);
}
