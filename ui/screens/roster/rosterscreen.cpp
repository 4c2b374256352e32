/*
 * Shows the players of one roster list in a table, with a content combo, a statistics split combo
 * and a line of counts and salary figures. Both constructors end in setupUi, which builds the
 * widgets and makes the first call to updateScreen; a new content or split is stored and then
 * shown by another such call. The refresh fills g_PlayerBrowseList, copies it to the table, sorts
 * it, writes the number line and refills the combos, in that order. The browse list is global, so
 * setupUi saves the earlier one and the destructor gives it back unless a player's page has been
 * opened from this screen.
 */
#include "ui/screens/roster/rosterscreen.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/menus/rostermovecode.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playeredit.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/players/playertablevalues.h"
#include "world/players/playertypes.h"
#include "world/players/trainingfocus.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Content-combo entries in order, before the separators go in; `detailed` entries are not
// offered in blind mode.
struct ContentEntry {
  // Marked for translation here and translated by tr when the combo is filled.
  const char* text;
  // Codes do not follow the combo order: Contract has 18 and stands third.
  quint16 code;
  bool detailed;
};
const ContentEntry kContentEntries[] = {
    {QT_TRANSLATE_NOOP("RosterScreen", "Info"), 0, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Biography"), 1, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Contract"), 18, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Health Status"), 3, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Training"), 19, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Skater Ratings"), 4, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Goalie Ratings"), 5, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Mental Ratings"), 6, true},
    {QT_TRANSLATE_NOOP("RosterScreen", "Physical Ratings"), 7, true},
    {QT_TRANSLATE_NOOP("RosterScreen", "Offensive Ratings"), 8, true},
    {QT_TRANSLATE_NOOP("RosterScreen", "Defensive Ratings"), 9, true},
    {QT_TRANSLATE_NOOP("RosterScreen", "Goalie Ratings"), 10, true},
    {QT_TRANSLATE_NOOP("RosterScreen", "Stats: Summary"), 11, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Stats: Offense"), 12, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Stats: Defense"), 13, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Stats: Penalties"), 14, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Stats: Time On Ice"), 15, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Stats: Advanced"), 16, false},
    {QT_TRANSLATE_NOOP("RosterScreen", "Goalie Stats"), 17, false},
};

struct SplitEntry {
  const char* text;
  // Travels as the combo entry's item data, since the positions 0, 1 and 2 stand for the splits 1,
  // 5 and 4.
  int split;
};
const SplitEntry kSplits[] = {
    {QT_TRANSLATE_NOOP("RosterScreen", "Regular Season"), 1},
    {QT_TRANSLATE_NOOP("RosterScreen", "Playoffs"), 5},
    {QT_TRANSLATE_NOOP("RosterScreen", "Pre-Season"), 4},
};

// Without a simulation the answer is false, so the detailed entries are offered.
bool IsBlindMode() { return g_CSim && g_CSim->BlindMode; }

// The content codes in combo order, -1 at a separator.
QList<int> ComboCodes(bool blind) {
  QList<int> codes;
  for (const ContentEntry& entry : kContentEntries)
    if (!blind || !entry.detailed) codes << entry.code;
  // Each position counts the separators already inserted. In full the combo reads 0, 1, 18, 3, 19,
  // separator, 4, 5, separator, 6 to 10, separator, 11 to 17, which makes 22 entries.
  // FillSelectors must insert at the same positions, or an index would be read as the wrong
  // content.
  codes.insert(5, -1);
  codes.insert(8, -1);
  // In blind mode the five detailed entries are gone, so the statistics follow the second
  // separator directly: code 11 stands at index 9 instead of 15.
  if (!blind) codes.insert(14, -1);
  return codes;
}

bool IsStatisticsContent(int code) { return code >= 11 && code <= 17; }
// The contents whose table reads T's league.
bool NamesLeague(int code) { return IsStatisticsContent(code) || code == RosterScreen::kTraining; }

QString Number(int value) { return QString::number(value); }

const CLeagueRules* RulesOfTeam(const CTeam* team) { return team ? RulesOf(GetLeagueByIndex(team->league)) : nullptr; }

// The injury list shows every injured player of the club: after the injury reserve, the club's
// injured players who stand on another of its lists (a dressed player among them), by the filter.
void AddOtherInjuredPlayers(int teamIndex) {
  for (CPlayer* p : g_PlayerList)
    if (p && !p->removed && !p->retired && p->team == teamIndex && p->injury != kNoInjury &&
        p->rosterStatus != kRosterInjuryReserve && PlayerMatchesSearchFilter(p, g_PlayerFilter))
      g_PlayerBrowseList.append(p);
}
}  // namespace

// Looks the index up in ComboCodes. Outside blind mode index 6 gives code 4, index 5 is a
// separator and gives -1, and index 22 lies past the end and gives -1 as well.
int RosterScreen::ContentOfIndex(int index, bool blind) {
  const QList<int> codes = ComboCodes(blind);
  return index >= 0 && index < codes.size() ? codes.at(index) : -1;
}

// Negative codes are turned away first, because a search for -1 would find the first separator at
// index 5. A detailed code such as 6 is not in the blind list and gives -1 there.
int RosterScreen::IndexOfContent(int code, bool blind) { return code < 0 ? -1 : ComboCodes(blind).indexOf(code); }

RosterScreen::RosterScreen(QWidget* parent, int listMode)
    : ScreenBase(parent, kScreenId), listMode(listMode), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The sort state and the filter are globals, so they must be reset before setupUi, whose first
  // refresh already reads them.
  g_TableIdColumn = 1;
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  ResetPlayerFilter();
  setupUi();
}

// Rebuilds the screen from a history entry. Positions 0 to 6 must match the order in which
// SaveToHistory writes them; the last argument of each call is the fallback. Unlike the
// constructor above, this one leaves the player filter as it stands.
RosterScreen::RosterScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  teamIndex = HistoryParam(entry, 0, teamIndex);
  listMode = HistoryParam(entry, 1, kListActiveRoster);
  contentCode = static_cast<quint16>(HistoryParam(entry, 2, kInfo));
  g_LastSortColumn = static_cast<quint16>(HistoryParam(entry, 3, 1));
  statisticsSplit = static_cast<quint16>(HistoryParam(entry, 4, 1));
  g_LastSortAscending = HistoryParam(entry, 5, 1) != 0;
  rememberedRow = qMax(0, HistoryParam(entry, 6, 0));
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setupUi();
}

RosterScreen::~RosterScreen() {
  // False once OpenPlayerSlot has handed the table's list to the player page: putting the saved
  // list back would then take away the list that page browses.
  if (keepBrowseList) {
    g_PlayerBrowseList = savedBrowseList;
    g_BrowsePos = savedBrowsePos;
  }
  SaveToHistory();
}

void RosterScreen::SaveToHistory() {
  // The history constructor reads these seven values by position, so a new one belongs at the end.
  // The sort direction is stored as 1 or 0 and read back with a test against 0.
  PushScreenHistory(screenId, {teamIndex, listMode, contentCode, g_LastSortColumn, statisticsSplit,
                               g_LastSortAscending ? 1 : 0, rememberedRow});
}

void RosterScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  panel = new BackgroundLabel(this, QString());

  contextMenu = new PlayerContextMenu(this);
  RelayPlayerMenuToScreen(contextMenu, this);

  // This call also supplies header, which SetUpTable needs for the sort indicator.
  table = AddPlayerTable(this, panel, header, statisticsSplit, 16);
  connect(table, &PlayerTable::changeMentalTraining, this, &RosterScreen::changeMentalTraining);
  connect(table, &PlayerTable::changePhysicalTraining, this, &RosterScreen::changePhysicalTraining);
  connect(table, &PlayerTable::changeOffensiveTraining, this, &RosterScreen::changeOffensiveTraining);
  connect(table, &PlayerTable::changeDefensiveTraining, this, &RosterScreen::changeDefensiveTraining);
  connect(table, &PlayerTable::changeGoalieTraining, this, &RosterScreen::changeGoalieTraining);

  numberLabel = new QLabel(panel);
  numberLabel->setObjectName(QStringLiteral("NumberLabel"));
  numberLabel->setTextFormat(Qt::PlainText);

  contentBox = new ComboBox(panel);
  // Qt sends activated for a choice by the user, not for setCurrentIndex, so FillSelectors can
  // refill the combo during a refresh without starting this slot again.
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &RosterScreen::TableContentSlot);

  splitBox = new ComboBox(panel);
  for (const SplitEntry& entry : kSplits) splitBox->addItem(tr(entry.text), entry.split);
  splitBox->setCurrentIndex(0);
  splitBox->hide();
  connect(splitBox, qOverload<int>(&QComboBox::activated), this, &RosterScreen::TableSplitSlot);

  filterButton = new QPushButton(tr("FILTER"), panel);
  filterButton->setObjectName(QStringLiteral("action_button"));
  connect(filterButton, &QPushButton::clicked, this, &RosterScreen::openFilterDialog);

  panel->setGeometry(5, 5, qMax(0, width() - 5), qMax(0, height() - 10));
  PlaceWidgets();

  // Has to come before updateScreen: FillList clears the global list, and a later save would keep
  // this roster's own players instead of the earlier list.
  savedBrowseList = g_PlayerBrowseList;
  savedBrowsePos = g_BrowsePos;
  keepBrowseList = true;
  updateScreen();
}

// The panel must have its geometry first, as its height places the number line, and the table
// comes before the combos, which are set from its right edge. After a resize to 800 by 600 the
// table is 790 by 527, the content combo starts at 635, the split combo at 480, and the number
// line at 567 in a panel 590 high. The lower bound of 0 keeps a very small window from giving the
// table a negative size.
void RosterScreen::PlaceWidgets() {
  const int w = width();
  const int h = height();
  table->setGeometry(0, 35, qMax(0, w - 10), qMax(0, h - 73));
  const int panelHeight = panel->height();
  numberLabel->setGeometry(0, panelHeight - 23, panel->width(), 23);
  contentBox->setGeometry(table->width() - 155, 5, 150, 25);
  contentBox->view()->setMinimumHeight(304);
  splitBox->setGeometry(table->width() - 310, 5, 150, 25);
  splitBox->view()->setMinimumHeight(34);
  filterButton->setGeometry(5, 5, 70, 25);
}

void RosterScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  PlaceWidgets();
}

// Rebuilds everything shown from the globals and the stored choices. The order counts: SetUpTable
// sorts the list FillList has made, and NumberText counts the table's players after that.
void RosterScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  const CTeam* team = GetTeamByIndex(teamIndex);
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  // The shortlist is shown for the manager's own team alone. With another team selected, or with
  // no manager, the screen changes to the active roster; the new mode stays and also goes into the
  // history.
  if (listMode == kListShortlist && (!manager || manager->GetTeamIndex() != teamIndex)) listMode = kListActiveRoster;
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);
  emit updateActionMenu(kScreenId, -1);

  FillList(team);
  SetUpTable(team);
  numberLabel->setText(NumberText(team));
  table->show();
  FillSelectors();
  // The remembered row is a position, not a player, so after a change of list or sorting it may
  // hold someone else. If the list has become shorter, topLevelItem gives null and nothing
  // scrolls.
  if (QTreeWidgetItem* row = table->topLevelItem(rememberedRow)) table->scrollToItem(row);
}

void RosterScreen::FillList(const CTeam* team) {
  g_PlayerBrowseList.clear();
  // Column positions are set anew at each fill, so none stays from another table. Column 2 is also
  // the one on which OpenPlayerPopupSlot opens the popup.
  g_SortColPosition = 1;
  g_SortColLastName = 2;
  g_SortColOverall = -1;
  g_SortColPotential = -1;
  g_SortColContentment = -1;
  g_SortColNationName = -1;
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  // Every list needs the team, its league and the league's rules; without them it stays empty.
  if (team && league && RulesOf(league)) {
    // A mode of zero or more is itself a team index and shows that team's active roster; a
    // negative mode names a list, taken from the selected team or, for waivers, from its league.
    if (listMode >= 0) {
      GetPlayerListByKind(kListActiveRoster, listMode, 0, &g_PlayerFilter);
    } else if (listMode == kListWaivers) {
      const QVector<qint32>& wire = league->waiverSlots;
      // The wire is a flat list that holds a player index at every even position, hence the step
      // of two. Six entries give positions 0, 2 and 4; with five entries the last has no partner
      // and is skipped. These are the whole league's waivers, not just this team's.
      for (int i = 0; i + 1 < wire.size(); i += 2) {
        CPlayer* player = GetPlayerByIndex(wire.at(i));
        if (player && PlayerMatchesSearchFilter(player, g_PlayerFilter)) g_PlayerBrowseList.append(player);
      }
    } else {
      GetPlayerListByKind(listMode, teamIndex, 0, &g_PlayerFilter);
      if (listMode == kListInjuryReserve) AddOtherInjuredPlayers(teamIndex);
    }
  }
  // The table gets its own list of the same player pointers, so SetUpTable can empty it without
  // touching the global one.
  table->players = g_PlayerBrowseList;
  // OpenPlayerSlot reads this mode: with 0 a click in column 0 dresses or scratches the player,
  // with 2 it opens his page, so a click on the injury list dresses nobody.
  table->column0Mode = listMode == kListInjuryReserve ? 2 : 0;
}

void RosterScreen::SetUpTable(const CTeam* team) {
  // A content without a table kind of its own shows the info kind.
  const int kind = FindPlayerKind(contentCode) ? int(contentCode) : int(kInfo);
  table->tableKind = kind;
  idColumn = static_cast<quint16>(table->IdColumn());
  // Other contents leave the table's league as it was last set.
  if (NamesLeague(contentCode) && team && GetLeagueByIndex(team->league)) table->statisticsLeague = team->league;
  if (contentCode == kInfo) table->statisticsSplit = statisticsSplit;
  if (contentCode == kStatsSummary) g_LastSortAscending = true;
  table->SetIdColumnGlobals();

  const Qt::SortOrder order = g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
  // The indicator has to be set before the sort, because its section is what customSortByColumn
  // receives.
  header->setSortIndicator(g_LastSortColumn, order);
  if (team) {
    table->customSortByColumn(header->sortIndicatorSection());
  } else {
    // Without a team the table would fall back to another selection: it only empties.
    table->players.clear();
    table->clear();
  }
  // Column and direction are read from the globals again, not from the order computed above, so a
  // change made during the sort is shown.
  header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  header->setSortIndicatorShown(true);
}

QString RosterScreen::NumberText(const CTeam* team) const {
  const QList<CPlayer*>& listed = table->players;
  const int count = listed.size();
  // The limits and the salary figures belong to this team: the one named by a mode of zero or
  // more, otherwise the selected one.
  const CTeam* shown = listMode >= 0 ? GetTeamByIndex(listMode) : team;
  const CLeagueRules* rules = RulesOfTeam(shown);
  const bool limited = listMode >= 0 || listMode == kListActiveRoster || listMode == kListFranchise ||
                       listMode == kListFranchiseAndRights;
  if (!team || !RulesOfTeam(team) || !shown || !rules || !limited) return tr("Number of players: %1").arg(count);

  if (listMode == kListFranchise) {
    // Players outside the franchise system and tryout contracts do not use up the contract limit.
    // With 50 listed, 2 of them on tryouts and 1 other outside the system, the line shows 47.
    int counted = 0;
    for (const CPlayer* p : listed)
      if (p && !p->IsOutsideFranchiseSystem() && !p->GetTryoutContract()) ++counted;
    return tr("Number of players: %1 / %2").arg(counted).arg(rules->contractMaximum);
  }
  if (listMode == kListFranchiseAndRights) {
    // Here players outside the franchise system do count; tryout contracts alone are left out.
    int counted = 0;
    for (const CPlayer* p : listed)
      if (p && !p->GetTryoutContract()) ++counted;
    return tr("Number of players: %1 / %2").arg(counted).arg(rules->playerProtectedList);
  }

  int dressedCount = 0;
  for (const CPlayer* p : listed)
    if (p && p->dressed) ++dressedCount;
  // From here on the list is an active roster, either the selected team's or that of a team named
  // by index. The first gets translated text, the second fixed English, so a change of wording or
  // markers has to be made in both strings.
  const bool translated = listMode == kListActiveRoster;
  const QString none = translated ? tr("None") : QStringLiteral("None");
  // A cap of zero or less means that the league has none: the line then shows the word for none in
  // place of an amount.
  const bool capped = rules->salaryCap > 0;
  const QString cap = capped ? ConvertMoneyToString(shown->GetSalaryCap(false, true)) : none;
  // Outside the regular season the team's cap carries the off-season allowance; the label says so.
  const CLeague* league = GetLeagueByIndex(shown->league);
  const bool allowance = capped && league && league->seasonPhase != kPhaseRegularSeason;
  const char* capName =
      allowance ? QT_TR_NOOP("Team Salary Cap with Off-Season Allowance") : QT_TR_NOOP("Team Salary Cap");
  const QString capLabel = translated ? tr(capName) : QString::fromLatin1(capName);
  const bool floorShown = translated ? rules->salaryFloor > 0 : capped;
  const QString floor = floorShown ? ConvertMoneyToString(rules->salaryFloor) : none;
  // Just the first entry of the schedule is added to the payroll; an empty schedule adds 0.
  const qint32 charges = shown->compensationSchedule.isEmpty() ? 0 : shown->compensationSchedule.first();
  const QString salary = ConvertMoneyToString(shown->GetPayroll(true, capped) + charges);

  if (rules->countsActiveRoster) {
    const QString text =
        translated ? tr("Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6 / %8)  -   Salary: %4  (%9: "
                        "%5 / Floor: %7)")
                   : QStringLiteral(
                         "Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6 / %8)  -   Salary: %4  "
                         "(%9: %5 / Floor: %7 )");
    // This form of arg replaces all markers in one pass, by number and not by place in the text:
    // the dressed count is the sixth argument and fills %6, though %6 comes before %4 in the line.
    // Nine strings are the most one such call takes, and all nine are used.
    return text.arg(Number(count), Number(shown->GetActiveRosterCount()), Number(rules->activeRoster), salary, cap,
                    Number(dressedCount), floor, Number(rules->playersDressed), capLabel);
  }
  // With no separate active-roster count, the number of listed players is set against the limit
  // itself. That saves one marker, so from the salary on each number is one lower than in the text
  // above.
  const QString text = translated ? tr("Number of players: %1 / %2 (Dressed: %5 / %7)  -   Salary: %3  (%8: %4 / "
                                       "Floor: %6 )")
                                  : QStringLiteral(
                                        "Number of players: %1 / %2 (Dressed: %5 / %7)  -   Salary: %3  "
                                        "(%8: %4 / Floor: %6 )");
  return text.arg(Number(count), Number(rules->activeRoster), salary, cap, Number(dressedCount), floor,
                  Number(rules->playersDressed), capLabel);
}

// Runs at every refresh because the entries depend on blind mode. Clearing the combo loses the
// current entry, so it is found again from contentCode; a content that is not offered selects
// entry 0.
void RosterScreen::FillSelectors() {
  const bool blind = IsBlindMode();
  contentBox->clear();
  for (const ContentEntry& entry : kContentEntries)
    if (!blind || !entry.detailed) contentBox->addItem(tr(entry.text));
  // The same positions as in ComboCodes, counted with the separators already inserted.
  contentBox->insertSeparator(5);
  contentBox->insertSeparator(8);
  if (!blind) contentBox->insertSeparator(14);
  const int index = IndexOfContent(contentCode, blind);
  contentBox->setCurrentIndex(index < 0 ? 0 : index);
  ShowSplitBox(*splitBox, index >= 0 && IsStatisticsContent(contentCode), statisticsSplit);
}

void RosterScreen::TableContentSlot(int index) {
  const int code = ContentOfIndex(index, IsBlindMode());
  // A separator or an index without an entry gives -1 and leaves the content as it is.
  if (code >= 0) contentCode = static_cast<quint16>(code);
  // The column number belongs to the old content and may mean another value in the new one, so
  // sorting starts again at column 1.
  g_LastSortColumn = 1;
  updateScreen();
}

void RosterScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= splitBox->count()) return;
  statisticsSplit = static_cast<quint16>(splitBox->itemData(index).toInt());
  // Needed here because SetUpTable passes the split on for the Info content alone; without this
  // line the statistics would stay on the old split.
  table->statisticsSplit = statisticsSplit;
  updateScreen();
}

void RosterScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != 2) {
    emit ClosePlayerPopup();
    return;
  }
  const int index = table->IndexOfItem(item);
  if (index >= 0) emit OpenPlayerPopup(index, false);
}

void RosterScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button) {
  // Stored ahead of the early returns, so that each click is remembered for the scroll after a
  // refresh and for the history.
  rememberedRow = qMax(0, table->currentIndex().row());
  if (!item) return;
  const int index = table->IndexOfItem(item);
  if (index < 0) return;
  // Button 1 asks for the context menu. The selected player must be set first, as the menu is
  // opened without being told which player it is for.
  if (button == 1) {
    emit ClosePlayerPopup();
    g_SelectedPlayer = index;
    contextMenu->openContextMenu();
    return;
  }
  if (table->lastClickedColumn != 0 || table->column0Mode != 0) {
    g_SelectedPlayer = index;
    // The page browses the global list, which therefore takes over the table's order. Both this
    // and the flag must be set before the signal, since leaving this screen runs the destructor.
    g_PlayerBrowseList = table->players;
    keepBrowseList = false;
    emit ClosePlayerPopup();
    emit openPlayerInfoScreen(false, false, 0);
    return;
  }
  // Reached by a click in column 0 of a table whose column0Mode is 0.
  ToggleDressed(item);
}

// The manager's own club or one of its farm clubs: only their players are dressed or trained here.
bool RosterScreen::MayEditPlayer(const CPlayer& player) const {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return IsPlayerOfManagedTeam(player, manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr);
}

void RosterScreen::ToggleDressed(QTreeWidgetItem* item) {
  const int index = table->IndexOfItem(item);
  CPlayer* player = GetPlayerByIndex(index);
  if (!player) return;
  // Players on the franchise league list are left alone even when the manager may edit them.
  if (!MayEditPlayer(*player) || player->IsOnFranchiseLeagueList()) return;
  if (player->dressed) {
    g_SelectedPlayer = index;
    ScratchPlayer(index);
    return;
  }
  // The two refusals open the limit dialog for the team shown; any other answer is followed by a
  // refresh.
  switch (DressPlayer(index)) {
    case kDressRefusedForeigner:
      emit openRosterLimitDialog(static_cast<int>(RosterMoveCode::DressedForeignersFull), teamIndex);
      break;
    case kDressRefusedFull:
      emit openRosterLimitDialog(static_cast<int>(RosterMoveCode::DressedListFull), teamIndex);
      break;
    default:
      updateScreen();  // dressing says nothing on the event stream
      break;
  }
}

void RosterScreen::ToggleTraining(const QString& player, int area) {
  bool ok = false;
  CPlayer* target = GetPlayerByIndex(player.toInt(&ok));
  // The text must be checked as a number too: toInt gives 0 on failure, and 0 can be the index of
  // another player.
  if (!ok || !target || !MayEditPlayer(*target)) return;
  ToggleTrainingFocus(g_PlayerBrowseList, *target, area);
  updateScreen();  // a training focus says nothing on the event stream
}

void RosterScreen::changeMentalTraining(const QString& player) { ToggleTraining(player, kFocusMental); }

void RosterScreen::changePhysicalTraining(const QString& player) { ToggleTraining(player, kFocusPhysical); }

void RosterScreen::changeOffensiveTraining(const QString& player) { ToggleTraining(player, kFocusOffensive); }

void RosterScreen::changeDefensiveTraining(const QString& player) { ToggleTraining(player, kFocusDefensive); }

void RosterScreen::changeGoalieTraining(const QString& player) { ToggleTraining(player, kFocusGoalie); }
