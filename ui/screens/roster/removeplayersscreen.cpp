/*
 * Builds and runs the screen on which a club over its league's limits sheds franchise players.
 * Both constructors end in setupUi, which creates the widgets, settles the club once and runs the
 * first updateScreen; that refresh reads the club's excess, refills the table and then derives the
 * number line and the selectors from the result. A click on a row stores the player in
 * g_SelectedPlayer, which the menu's release action reads later. The sort column and direction
 * live in globals shared with the table code, so they are set before a refresh and saved to
 * history with the screen's own fields.
 */
#include "ui/screens/roster/removeplayersscreen.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "sim/sim.h"
#include "ui/screens/roster/listcontent.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/rosterexcess.h"
#include "world/teams/team.h"

namespace {
// Content codes double as player table kinds: FillTable assigns contentCode straight to tableKind.
constexpr quint16 kInfo = 0;
constexpr quint16 kStatsSummary = 11;

bool IsBlindMode() { return g_CSim && g_CSim->BlindMode; }

// The QString::arg overload that fills several places at once takes strings, not ints.
QString Number(int value) { return QString::number(value); }

// The parent owns the strip. Sibling widgets stack in creation order, so a strip has to be made
// before the buttons, labels and boxes that lie on it.
QLabel* Strip(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* strip = new QLabel(parent);
  strip->setObjectName(QLatin1String(name));
  strip->setGeometry(x, y, w, h);
  return strip;
}

// The manager's club, else the first active club of the league.
int DefaultClub(int league) {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (manager && GetTeamByIndex(manager->GetTeamIndex())) return manager->GetTeamIndex();
  for (const CTeam* team : g_TeamList)
    if (team && team->active && team->league == league) return team->id;
  // With no club the refresh still runs, but leaves the title, the table and the number line
  // empty.
  return kNoIndex;
}
}  // namespace

RemovePlayersScreen::RemovePlayersScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The sort globals must be set before setupUi, whose closing refresh already sorts by them.
  g_TableIdColumn = 1;
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  setupUi();
}

RemovePlayersScreen::RemovePlayersScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Positions 0 to 5 must match the order in which SaveToHistory writes them. The restored league
  // only serves the choice of a default club, since updateScreen takes g_CurrentLeague again.
  leagueIndex = HistoryParam(entry, 0, leagueIndex);
  contentCode = static_cast<quint16>(HistoryParam(entry, 1, kInfo));
  statisticsSplit = static_cast<quint16>(HistoryParam(entry, 2, 1));
  g_LastSortColumn = static_cast<quint16>(HistoryParam(entry, 3, 1));
  g_LastSortAscending = HistoryParam(entry, 4, 1) != 0;
  teamIndex = HistoryParam(entry, 5, kNoIndex);
  setupUi();
}

// Closing deletes the widget (WA_DeleteOnClose), so the state is pushed to history on the way out.
RemovePlayersScreen::~RemovePlayersScreen() { SaveToHistory(); }

void RemovePlayersScreen::SaveToHistory() {
  PushScreenHistory(
      screenId, {leagueIndex, contentCode, statisticsSplit, g_LastSortColumn, g_LastSortAscending ? 1 : 0, teamIndex});
}

void RemovePlayersScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  const int w = g_ContentWidth;
  const int h = g_ContentHeight;
  setGeometry(g_ContentLeft, g_ContentTop, w, h);
  setAttribute(Qt::WA_AlwaysShowToolTips);

  Strip(this, "background_top", 0, 0, w, 28);
  Strip(this, "background_sub", 0, 28, w, 25);
  Strip(this, "background_sub_shadow", 0, 28, w, 25);
  Strip(this, "bottom_bar_bg", 0, h - 26, w, 26);
  Strip(this, "bottom_bar_bg", 0, h - 26, w, 26);

  assistantButton = new QPushButton(tr("ASK ASSISTANT"), this);
  assistantButton->setObjectName(QStringLiteral("action"));
  assistantButton->setGeometry(w - 178, h - 25, 175, 24);
  assistantButton->setEnabled(false);
  connect(assistantButton, &QPushButton::clicked, this, &RemovePlayersScreen::AskAssistant);

  // Right-aligned beside the button, which would otherwise cover the end of the line.
  numberLabel = new QLabel(this);
  numberLabel->setObjectName(QStringLiteral("NumberLabel"));
  numberLabel->setTextFormat(Qt::PlainText);
  numberLabel->setGeometry(0, h - 23, qMax(0, w - 188), 18);
  numberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  contextMenu = new QMenu(this);

  Strip(this, "background_sub", 0, 79, w, 26);
  titleLabel = new QLabel(this);
  titleLabel->setObjectName(QStringLiteral("title_label_no_bg_white"));
  titleLabel->setTextFormat(Qt::PlainText);
  titleLabel->setGeometry(2, 79, qMax(0, w - 5), 26);

  table = NewPlayerTable(this, this, header, statisticsSplit, 15);
  // The table starts below the title band (79 + 26 = 105) and stops one pixel above the bottom
  // bar: with h = 700 it is 568 high and ends at 673, the bar starting at 674.
  table->setGeometry(0, 105, w, qMax(0, h - 132));
  connect(table, &PlayerTable::itemClicked, this, &RemovePlayersScreen::OpenPlayerSlot);
  connect(table, &PlayerTable::itemEntered, this, &RemovePlayersScreen::OpenPlayerPopupSlot);
  connect(table, &PlayerTable::ClosePlayerPopup, this, &RemovePlayersScreen::ClosePlayerPopup);

  Strip(this, "background_top", 0, 54, w, 25);
  contentBox = new ComboBox(this);
  contentBox->setGeometry(w - 132, 55, 130, 22);
  contentBox->view()->setMinimumHeight(252);
  // activated fires only on a choice by the user, so the setCurrentIndex in FillSelectors does not
  // start another refresh.
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &RemovePlayersScreen::TableContentSlot);

  splitBox = AddSplitBox(this, this, statisticsSplit);
  splitBox->setGeometry(w - 265, 55, 130, 22);
  splitBox->view()->setMinimumHeight(34);

  // A club restored from history is kept; otherwise it is chosen here, ahead of the first refresh,
  // and later refreshes leave it alone.
  if (teamIndex == kNoIndex) teamIndex = DefaultClub(leagueIndex);
  updateScreen();
}

bool RemovePlayersScreen::MayRelease() const {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return GetTeamByIndex(teamIndex) && manager && (manager->GetTeamIndex() == teamIndex || manager->commissioner);
}

void RemovePlayersScreen::updateScreen() {
  leagueIndex = g_CurrentLeague;
  const CTeam* team = GetTeamByIndex(teamIndex);
  // Hidden while its rows are rebuilt; FillTable shows it again as its last step.
  table->hide();
  table->clear();
  ResetRowSortRegisters();
  g_SortColPosition = 1;
  g_SortColLastName = 2;

  // The limits are the club's own league's.
  if (team) {
    const RosterExcess excess = CountRosterExcess(*team);
    const QString release = QStringLiteral("RELEASE: ");
    // Three contracts and no foreigners too many reads "RELEASE: 3 players", no contracts and two
    // foreigners "RELEASE: 2 foreigners"; when both are exceeded, the total comes from Players()
    // and the foreigners follow in brackets.
    if (excess.IsMet())
      titleLabel->setText(tr("Your roster is correct."));
    else if (excess.foreigners <= 0)
      titleLabel->setText(release + QStringLiteral("%1 players").arg(excess.contracts));
    else if (excess.contracts <= 0)
      titleLabel->setText(release + QStringLiteral("%1 foreigners").arg(excess.foreigners));
    else
      titleLabel->setText(release +
                          QStringLiteral("%1 players (%2 foreigners)").arg(excess.Players()).arg(excess.foreigners));
  } else {
    titleLabel->clear();
  }

  // Must come before NumberText, which counts the players this call puts into the table.
  FillTable(team);
  numberLabel->setText(team ? NumberText(*team) : QString());
  assistantButton->setEnabled(MayRelease());
  FillSelectors();
}

void RemovePlayersScreen::FillTable(const CTeam* team) {
  // The franchise's players, whatever the search filter says: all of them count.
  g_PlayerBrowseList.clear();
  if (team) {
    // The result arrives in g_PlayerWorkList and is copied from there.
    GetPlayerListByKind(kListFranchise, team->id, 0, nullptr);
    g_PlayerBrowseList = g_PlayerWorkList;
  }
  table->players = g_PlayerBrowseList;

  // The code may come from history. One that is not offered or has no table kind leaves the
  // table's kind and idColumn as they were.
  if (ListContentChoices().PositionOf(contentCode, false) >= 0 && FindPlayerKind(contentCode)) {
    table->tableKind = contentCode;
    // The column moves with the kind, and the click and hover slots read the player index from its
    // text.
    idColumn = static_cast<quint16>(table->IdColumn());
  }
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (IsListStatisticsContent(contentCode) && league) table->statisticsLeague = league->id;
  table->column0Mode = 0;
  // These two views go back to their fixed ascending sort at each refresh; other views keep what
  // the globals hold.
  if (contentCode == kInfo || contentCode == kStatsSummary) {
    g_LastSortColumn = contentCode == kInfo ? 1 : 6;
    g_LastSortAscending = true;
  }
  table->SetIdColumnGlobals();

  const Qt::SortOrder order = g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
  // Set before sorting, because the sort takes its column from the header.
  header->setSortIndicator(g_LastSortColumn, order);
  if (team)
    table->customSortByColumn(header->sortIndicatorSection());
  else
    table->players.clear();  // without a club the table would fall back to the selected team
  header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  header->setSortIndicatorShown(true);
  table->show();
}

QString RemovePlayersScreen::NumberText(const CTeam& team) const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(team.league));
  // The listed players that count against the contract maximum.
  int counted = 0;
  for (const CPlayer* p : table->players)
    if (p && !p->GetTryoutContract()) ++counted;
  const bool capped = rules && rules->salaryCap > 0;
  const QString cap = capped ? ConvertMoneyToString(team.GetSalaryCap(false, true)) : tr("None");
  const QString floor = rules && rules->salaryFloor > 0 ? ConvertMoneyToString(rules->salaryFloor) : tr("None");
  // Only the first entry of the schedule is added to the payroll.
  const qint64 charges = team.compensationSchedule.isEmpty() ? 0 : team.compensationSchedule.first();
  // Added in 64 bits and then clamped to the 32-bit range: 2,000,000,000 + 200,000,000 would
  // overflow an int and is shown as 2,147,483,647.
  const QString salary = ConvertMoneyToString(static_cast<qint32>(
      qBound<qint64>(-2147483647, static_cast<qint64>(team.GetPayroll(true, capped)) + charges, 2147483647)));
  // A maximum of 0, or a league without rules, shows the bare count with no "/ maximum".
  if (!rules || rules->contractMaximum == 0)
    return tr("Number of players: %1 -   Salary: %2  ( Salary Cap: %3 / Floor: %4)")
        .arg(Number(counted), salary, cap, floor);
  return tr("Number of players: %1 / %2 -   Salary: %3  ( Salary Cap: %4 / Floor: %5 )")
      .arg(Number(counted), Number(rules->contractMaximum), salary, cap, floor);
}

void RemovePlayersScreen::FillSelectors() {
  const bool blind = IsBlindMode();
  ListContentChoices().Fill(*contentBox, blind);
  const int index = ListContentChoices().PositionOf(contentCode, blind);
  // A code the box does not offer shows the first entry and hides the split box, while contentCode
  // itself stays unchanged.
  contentBox->setCurrentIndex(index < 0 ? 0 : index);
  splitBox->setVisible(index >= 0 && IsListStatisticsContent(contentCode));
}

void RemovePlayersScreen::TableContentSlot(int index) {
  const int code = ListContentChoices().ViewAt(index, IsBlindMode());
  // An entry without a view keeps the present content, and the refresh sets the box back to it.
  if (code >= 0) contentCode = static_cast<quint16>(code);
  // Column numbers mean different things in different views, so the old sort column is not carried
  // over; the direction is.
  g_LastSortColumn = 1;
  updateScreen();
}

void RemovePlayersScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= splitBox->count()) return;
  statisticsSplit = static_cast<quint16>(splitBox->itemData(index).toInt());
  // The table holds its own copy of the split, which has to change before the refresh.
  table->statisticsSplit = statisticsSplit;
  updateScreen();
}

void RemovePlayersScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button) {
  if (!item) return;
  bool ok = false;
  const int index = item->text(idColumn).toInt(&ok);
  // A row without a numeric index leaves the earlier selection in place.
  if (!ok) return;
  // Stored before either branch, since ReleasePlayerSlot takes the player from this global.
  g_SelectedPlayer = index;
  if (button == 0) {
    emit openPlayerInfoScreen(false, false, 0);
  } else if (button == 1) {
    openContextMenu();
  }
}

void RemovePlayersScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // Only column 2 brings up the popup; entering another column closes it.
  if (column != 2) {
    emit ClosePlayerPopup();
    return;
  }
  bool ok = false;
  const int index = item->text(idColumn).toInt(&ok);
  if (ok && index >= 0) emit OpenPlayerPopup(index, false);
}

void RemovePlayersScreen::openContextMenu() {
  // The one menu is reused, so without clearing it the release action would pile up with each
  // opening.
  contextMenu->clear();
  if (MayRelease()) contextMenu->addAction(tr("Release Player"), this, &RemovePlayersScreen::ReleasePlayerSlot);
  contextMenu->popup(QCursor::pos());
}

// popup() returns at once and the action runs later, so the right to release, the club and the
// player are looked up afresh here.
void RemovePlayersScreen::ReleasePlayerSlot() {
  CTeam* team = GetTeamByIndex(teamIndex);
  CPlayer* player = GetPlayerByIndex(g_SelectedPlayer);
  // Only the club's own players, and only for its manager or a commissioner.
  if (!MayRelease() || !team || !player || player->franchiseTeamId != team->id) return;
  team->ReleasePlayerByManager(player, false);
}

void RemovePlayersScreen::AskAssistant() {
  // Checked again at the click, because the button's enabled state dates from the last refresh.
  if (CTeam* team = GetTeamByIndex(teamIndex); team && MayRelease()) KiCutRosterToLimits(*team);
  updateScreen();
}
