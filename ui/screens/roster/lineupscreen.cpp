#include "ui/screens/roster/lineupscreen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>

#include "ui/screens/roster/lineupslotlabel.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamedit.h"

namespace {
const char* const kLineupContentTexts[] = {
    QT_TRANSLATE_NOOP("LineupScreen", "Info"),
    QT_TRANSLATE_NOOP("LineupScreen", "Offense Stats"),
    QT_TRANSLATE_NOOP("LineupScreen", "Defense Stats"),
    QT_TRANSLATE_NOOP("LineupScreen", "Goalie Stats"),
};
constexpr quint16 kLineupContentCodes[] = {LineupScreen::kInfo, LineupScreen::kOffenseStats,
                                           LineupScreen::kDefenseStats, LineupScreen::kGoalieStats};

// A heading wider than its panel (the right-hand column of a narrow window) gets a smaller font.
void FitPanelTitle(BackgroundLabel* panel) {
  QLabel* title = panel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly);
  if (!title) return;
  title->ensurePolished();
  QFont font = title->font();
  const int room = panel->width() - 12;
  for (int size = font.pixelSize(); size > 9 && QFontMetrics(font).horizontalAdvance(title->text()) > room; --size) {
    font.setPixelSize(size - 1);
    title->setStyleSheet(QStringLiteral("font-size: %1px;").arg(size - 1));
  }
}

bool IsLineupContent(int code) {
  for (quint16 c : kLineupContentCodes)
    if (c == code) return true;
  return false;
}
}  // namespace

int LineupScreen::TableKindOf(quint16 code, int current) {
  if (!IsLineupContent(code)) return current;
  return g_ScreenWidth < 1280 ? code + 1 : code;
}

int LineupScreen::ContentOfIndex(int index) {
  return index >= 0 && index < int(std::size(kLineupContentCodes)) ? kLineupContentCodes[index] : -1;
}

bool LineupScreen::MayEditLines(const CTeam* team) {
  if (!team) return false;
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  if (!manager) return false;
  if (manager->team != kNoIndex && manager->team == team->id) return true;
  if (manager->commissioner && g_WorldState && g_WorldState->MultipleManagers) return true;
  return manager->team != kNoIndex && team->IsParentTeam(manager->team);
}

LineupScreen::LineupScreen(QWidget* parent) : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  g_TableIdColumn = 1;
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  ResetPlayerFilter();
  setupUi();
}

LineupScreen::LineupScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  teamIndex = HistoryParam(entry, 0, teamIndex);
  contentCode = static_cast<quint16>(HistoryParam(entry, 1, kInfo));
  highlightedPlayer = HistoryParam(entry, 2, kNoHighlight);
  statisticsSplit = static_cast<quint16>(HistoryParam(entry, 3, 1));
  g_LastSortColumn = static_cast<quint16>(HistoryParam(entry, 4, 1));
  g_LastSortAscending = HistoryParam(entry, 5, 1) != 0;
  rememberedRow = qMax(0, HistoryParam(entry, 6, 0));
  setupUi();
}

LineupScreen::~LineupScreen() { SaveToHistory(); }

void LineupScreen::SaveToHistory() {
  PushScreenHistory(screenId, {teamIndex, contentCode, highlightedPlayer, statisticsSplit, g_LastSortColumn,
                               g_LastSortAscending ? 1 : 0, rememberedRow});
  highlightedPlayer = -1;
}

void LineupScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  const int w = width();
  const int h = height();
  const int dw = int(w / 3.3);
  const int ew = int(w / 1.8);
  const int rh = h / 4;
  const int gx = dw + ew + 15;
  const int ph = int(h / 6.3);
  const int ux = dw + 10;
  const int ppOneY = rh + 10;
  const int ppTwoY = ppOneY + ph + 5;
  const int fourY = ppTwoY + ph + 5;
  const int killY = fourY + ph + 5;
  const int killWidth = int(w / 2.6);
  const struct {
    const char* title;
    int x, y, width, height;
  } layout[] = {
      {QT_TR_NOOP("DRESSED LIST"), 5, 5, dw, h - 10},
      {QT_TR_NOOP("EVEN STRENGTH"), ux, 5, ew, rh},
      {QT_TR_NOOP("GOALIES"), gx, 5, w - gx - 5, rh},
      {QT_TR_NOOP("POWER PLAY 5 ON 4"), ux, ppOneY, ew, ph},
      {QT_TR_NOOP("EXTRA ATTACKERS"), gx, ppOneY, int(w - gx - 6.5), ph},
      {QT_TR_NOOP("POWER PLAY 5 ON 3"), ux, ppTwoY, ew, ph},
      {QT_TR_NOOP("SHOOTOUT SPOTS"), gx, ppTwoY, w - gx - 5, 2 * ph + 5},
      {QT_TR_NOOP("4 ON 4"), ux, fourY, ew, ph},
      {QT_TR_NOOP("PENALTY KILL 4 ON 5"), ux, killY, killWidth, h - killY - 5},
      {QT_TR_NOOP("PENALTY KILL 3 ON 5"), ux + killWidth + 5, killY, w - (ux + killWidth + 5) - 5, h - killY - 5},
  };
  for (const auto& p : layout) {
    auto* panel = new BackgroundLabel(this, tr(p.title));
    panel->setGeometry(p.x, p.y, qMax(0, p.width), qMax(0, p.height));
    FitPanelTitle(panel);
    panels << panel;
  }

  contextMenu = new PlayerContextMenu(this);
  connect(contextMenu, &PlayerContextMenu::updateActiveSceen, this, &LineupScreen::updateScreen);
  connect(contextMenu, &PlayerContextMenu::openRosterLimitDialog, this, &LineupScreen::openRosterLimitDialog);
  connect(contextMenu, &PlayerContextMenu::openMessageDialog, this, &LineupScreen::openMessageDialog);
  connect(contextMenu, &PlayerContextMenu::openOfferContractScreen, this, &LineupScreen::openOfferContractScreen);
  connect(contextMenu, &PlayerContextMenu::openTradeOfferScreen, this, &LineupScreen::openTradeOfferScreen);

  header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));

  BackgroundLabel* dressed = panels.first();
  table = new LineupDressedTable(dressed);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setHeader(header);
  table->EnableHeaderSorting();
  table->statisticsSplit = statisticsSplit;
  table->setGeometry(0, 35, qMax(0, dressed->width() - 5), qMax(0, dressed->height() - 40));
  table->setIconSize(QSize(70, 16));
  // The narrow number columns would elide "100" to "1…" for the cell margins; the cell itself is wide enough.
  table->setTextElideMode(Qt::ElideNone);
  table->viewport()->setCursor(Qt::DragMoveCursor);
  connect(table, &PlayerTable::itemClicked, this, &LineupScreen::OpenPlayerSlot);
  connect(header, &Header::changeEnter, table, &PlayerTable::prepareTooltip);
  connect(table, &PlayerTable::BackSlotClicked, this, &LineupScreen::BackSlotClicked);
  connect(table, &PlayerTable::NextSlotClicked, this, &LineupScreen::NextSlotClicked);
  connect(table, &PlayerTable::itemEntered, this, &LineupScreen::OpenPlayerPopupSlot);
  connect(table, &PlayerTable::ClosePlayerPopup, this, &LineupScreen::ClosePlayerPopup);

  contentBox = new ComboBox(dressed);
  for (const char* text : kLineupContentTexts) contentBox->addItem(tr(text));
  contentBox->setGeometry(table->width() - 155, 5, 150, 25);
  contentBox->view()->setMinimumHeight(60);
  const int index = int(std::find(std::begin(kLineupContentCodes), std::end(kLineupContentCodes), contentCode) -
                        std::begin(kLineupContentCodes));
  contentBox->setCurrentIndex(index < int(std::size(kLineupContentCodes)) ? index : 0);
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &LineupScreen::TableContentSlot);

  splitBox = new ComboBox(dressed);
  splitBox->setGeometry(table->width() - 310, 5, 150, 25);
  splitBox->view()->setMinimumHeight(34);
  splitBox->setCurrentIndex(0);
  splitBox->hide();
  connect(splitBox, qOverload<int>(&QComboBox::activated), this, &LineupScreen::TableSplitSlot);

  highlightedPlayer = kNoHighlight;
  SetLineupLabel();
  updateScreen();
}

// The screen manager gives the screen its area; the panels keep the geometry they were built with.
void LineupScreen::resizeEvent(QResizeEvent* event) { ScreenBase::resizeEvent(event); }

CTeam* LineupScreen::ShownTeam() const { return GetTeamByIndex(teamIndex); }

void LineupScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  CTeam* team = ShownTeam();
  if (team) SeeTeamNotice(*team, TeamNotice::kInjury);
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);
  emit updateActionMenu(kScreenId, -1);

  editable = MayEditLines(team);
  table->setDragEnabled(editable);
  for (const QList<LineupSlotLabel*>& unit : unitLabels) {
    for (LineupSlotLabel* label : unit) {
      label->setAcceptDrops(editable);
      label->dragEnabled = editable;
      label->clearEnabled = editable;
    }
  }
  ShowLineupTable();
  ShowPlayer();
}

void LineupScreen::ShowLineupTable() {
  teamIndex = g_SelectedTeam;
  const CTeam* team = ShownTeam();
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  table->hide();
  table->clear();

  g_SortColPosition = 1;
  g_SortColLastName = 2;
  g_SortColOverall = -1;
  g_SortColPotential = -1;
  g_SortColContentment = -1;
  g_SortColNationName = -1;

  g_PlayerBrowseList.clear();
  if (team) GetPlayerListByKind(kListDressed, team->id, 0, &g_PlayerFilter);
  table->players = g_PlayerBrowseList;

  if (IsLineupContent(contentCode)) {
    table->tableKind = TableKindOf(contentCode, table->tableKind);
    if (contentCode != kInfo && league) table->statisticsLeague = league->id;
    table->column0Mode = 0;
    g_LastSortColumn = 1;
    g_LastSortAscending = true;
  }
  idColumn = static_cast<quint16>(std::max(0, table->IdColumn()));
  table->SetIdColumnGlobals();

  header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  // Without a team the table's fill would fall back to another selection: it stays empty.
  if (team) table->customSortByColumn(header->sortIndicatorSection());
  header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  header->setSortIndicatorShown(true);
  // Without a team no columns are set: an empty header would show Qt's default "1".
  table->setHeaderHidden(!team);
  table->show();
  if (QTreeWidgetItem* row = table->topLevelItem(rememberedRow)) table->scrollToItem(row);
}

void LineupScreen::TableContentSlot(int index) {
  const int code = ContentOfIndex(index);
  if (code >= 0) contentCode = static_cast<quint16>(code);
  g_LastSortColumn = 1;
  ShowLineupTable();
}

void LineupScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= splitBox->count()) return;
  statisticsSplit = static_cast<quint16>(splitBox->itemData(index).toInt());
  table->statisticsSplit = statisticsSplit;
  updateScreen();
}

void LineupScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button) {
  rememberedRow = qMax(0, table->currentIndex().row());
  if (!item) return;
  const int player = table->IndexOfItem(item);
  if (player < 0) return;
  g_SelectedPlayer = player;
  if (button == 0) {
    g_PlayerBrowseList = table->players;
    emit openPlayerInfoScreen(false, false, 0);
  } else if (button == 1) {
    contextMenu->openContextMenu();
  }
}

void LineupScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != 0) {
    emit ClosePlayerPopup();
    return;
  }
  const int player = table->IndexOfItem(item);
  if (player >= 0) emit OpenPlayerPopup(player, false);
}

void LineupScreen::Message(const QString& text, const QString& ok) {
  emit openMessageDialog(tr("Attention!"), text, ok, QString(), QString());
}

void LineupScreen::ClearLinesSlot() {
  CTeam* team = ShownTeam();
  if (!team || !MayEditLines(team)) return;
  for (int u = 0; u < kLineUnitCount; ++u)
    for (const LineupSlotLabel* label : unitLabels[u]) EmptyLineSlot(*team, LineUnit(u), label->slotIndex);
  ShowPlayer();
}

void LineupScreen::AskAssistantSlot() {
  CTeam* team = ShownTeam();
  if (!team || !MayEditLines(team)) return;
  if (!GetPersonalByIndex(team->GetAssistantCoachIndex())) {
    Message(tr("No Assistant Coach available!"), tr("Ok"));
    return;
  }
  if (!team->HasPlayableRoster()) {
    Message(tr("Not enough players to create lineup!"), tr("Ok"));
    return;
  }
  team->UndressUnavailablePlayers();
  if (team->HasMinimumPlayers()) {
    team->KiSetLines(nullptr);
    updateScreen();  // lines and dressing say nothing on the event stream
    return;
  }
  team->KiSetDressedPlayers(nullptr);
  if (team->HasMinimumPlayers()) {
    team->KiSetLines(nullptr);
    updateScreen();  // lines and dressing say nothing on the event stream
    return;
  }
  updateScreen();
  Message(tr("Not enough players dressed!"), tr("Ok"));
}

void LineupScreen::SetupOrgSlot() {
  CTeam* team = ShownTeam();
  if (!team || !MayEditLines(team)) return;
  team->KiResolveRosterMoves(false);
  const CGame* game = team->GetNextGame();
  if (team->teamKind == kClubTeam) {
    team->KiSetDressedPlayers(nullptr);
    if (team->HasMinimumPlayers() || !team->IsHumanControlled()) team->KiSetLines(game);
  } else if (team->teamKind == kAllStarTeam) {
    team->KiSetLines(game);
  }
  updateScreen();  // lines and dressing say nothing on the event stream
}
