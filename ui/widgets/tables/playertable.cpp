#include "ui/widgets/tables/playertable.h"

#include <QCoreApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/shell/screenstate.h"
#include "ui/widgets/labels/starlabel.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertablevalues.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kPageRows = 100;
// A table up to this long (about two views of rows) makes its cell widgets at once; a longer one,
// a page of 100 among them, makes them as its rows come into view: each widget costs a style
// sheet polish, and a hundred rows of them took most of a refill.
constexpr int kEagerWidgetRows = 40;
const QColor kRightsColor(0, 150, 0);

void WriteHiddenColumns(const PlayerKind& kind, QTreeWidgetItem& item, const CPlayer& player) {
  item.setData(kind.hiddenColumn, Qt::DisplayRole, player.GetId());
  if (kind.indexOnly) return;
  item.setData(kind.hiddenColumn + 1, Qt::DisplayRole, player.retired ? 1 : 0);
  item.setData(kind.hiddenColumn + 2, Qt::DisplayRole, player.sortValue);
}

// Removes every row. The cell widgets go at once: left to the view they would be deleted later
// one by one, each searching the whole event queue.
void ClearRows(QTreeWidget* table) {
  for (int row = 0; row < table->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = table->topLevelItem(row);
    for (int column = 0; column < table->columnCount(); ++column) delete table->itemWidget(item, column);
  }
  table->clear();
}

void ApplyKindRegisters(const PlayerKindRegisters& r) {
  ResetRowSortRegisters();
  g_SortColContentment = r.contentment;
  g_SortColNationName = r.nationName;
  g_SortColOverall = r.overall;
  g_SortColPotential = r.potential;
  g_SortColCapHit = r.capHit;
}
}  // namespace

// Shared columns

QString TableText(const char* text) { return QCoreApplication::translate("PlayerTable", text); }

QString YesNo(bool value) { return value ? TableText("Yes") : TableText("No"); }

void PlayerCell::Text(const QString& text) { item.setText(column, text); }
void PlayerCell::Number(int value) { item.setData(column, Qt::DisplayRole, value); }
void PlayerCell::Icon(const QPixmap& picture) { item.setIcon(column, QIcon(picture)); }
void PlayerCell::Widget(std::function<QWidget*(QWidget* parent)> make) {
  if (fill.pendingWidgets)
    fill.pendingWidgets->append({&item, column, std::move(make)});
  else if (QWidget* widget = make(fill.table))
    fill.table->setItemWidget(&item, column, widget);
}
void PlayerCell::Color(const QColor& color) { item.setForeground(column, color); }

QString Column0Label(const PlayerFillContext& fill) {
  return fill.column0Mode <= 1 ? QStringLiteral("DRE") : TableText("CTR");
}

void WriteColumn0(PlayerCell& cell) {
  switch (cell.fill.column0Mode) {
    case 0:
      cell.Icon(cell.player.GetDressedIcon());
      break;
    case 1:
      cell.Number(cell.fill.runningNumber);
      break;
    default:
      cell.Number(cell.player.irlDaysLeft);
      break;
  }
}

void WritePosition(PlayerCell& cell) { cell.Text(cell.player.GetPositionAbbreviation(false)); }

void WriteShortName(PlayerCell& cell) { cell.Text(cell.player.GetShortNameWithTags(cell.fill.nameTags, -1)); }

void WriteAge(PlayerCell& cell) { cell.Number(cell.player.GetAge()); }

namespace {
// A widget cell of the row's player, made from his record when the row is shown: a player gone
// from the world by then leaves the cell empty.
void PlayerWidget(PlayerCell& cell, std::function<QWidget*(QWidget*, CPlayer&)> make) {
  const int id = cell.player.GetId();
  cell.Widget([id, make = std::move(make)](QWidget* parent) -> QWidget* {
    CPlayer* player = GetPlayerByIndex(id);
    return player ? make(parent, *player) : nullptr;
  });
}

QLabel* CentredLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  return label;
}
}  // namespace

void WriteStatusLabel(PlayerCell& cell) {
  PlayerWidget(cell, [](QWidget* parent, CPlayer& player) {
    QLabel* label = CentredLabel(parent);
    label->setPixmap(player.GetInjuryIcon());
    label->setToolTip(PlainToolTip(GetInjuryToolTipText(player)));
    return label;
  });
}

void WriteNationLabel(PlayerCell& cell) {
  PlayerWidget(cell, [](QWidget* parent, CPlayer& player) {
    QLabel* label = CentredLabel(parent);
    if (const CNation* nation = GetNationByIndex(player.GetNationIndex())) {
      label->setPixmap(QPixmap::fromImage(nation->GetFlag()));
      label->setToolTip(PlainToolTip(nation->GetName()));
    }
    return label;
  });
}

void WriteMoodLabel(PlayerCell& cell) {
  PlayerWidget(cell, [](QWidget* parent, CPlayer& player) {
    QLabel* label = CentredLabel(parent);
    label->setPixmap(GetPlayerMoodIcon(player));
    label->setToolTip(player.GetMoodSummaryHtml());
    return label;
  });
}

void WriteAbilityStars(PlayerCell& cell) {
  PlayerWidget(cell, [](QWidget* parent, CPlayer& player) { return new StarLabel(parent, &player, false, true); });
}

void WritePotentialStars(PlayerCell& cell) {
  PlayerWidget(cell, [](QWidget* parent, CPlayer& player) { return new StarLabel(parent, &player, true, true); });
}

void WriteScoutingLevel(PlayerCell& cell) { cell.Text(GetScoutingLevelText(cell.player, cell.fill.viewerTeam)); }

void WriteHeight(PlayerCell& cell) { cell.Text(cell.player.GetHeightText()); }

void WriteWeight(PlayerCell& cell) { cell.Text(cell.player.GetWeightText()); }

void WriteMajorRole(PlayerCell& cell) { cell.Text(ConvertMajorRoleToString(cell.player.majorRole)); }

const PlayerKind* FindPlayerKind(int kind) {
  static const QVector<PlayerKind> kinds = [] {
    QVector<PlayerKind> all;
    AddGeneralPlayerKinds(all);
    AddContractPlayerKinds(all);
    AddLineupPlayerKinds(all);
    AddLineupStatsPlayerKinds(all);
    AddRatingPlayerKinds(all);
    AddStatisticsPlayerKinds(all);
    return all;
  }();
  for (const PlayerKind& k : kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

int GetLineupInfoKind(bool gameLineup) {
  if (g_ScreenWidth < 1280) return gameLineup ? 43 : 32;
  return gameLineup ? 42 : 31;
}

// PlayerTable

PlayerTable::PlayerTable(QWidget* parent) : QTreeWidget(parent), dragPicture(180, 20) {
  SetUpTableWidget(this);
  setSortingEnabled(false);
  dragPicture.fill(Qt::transparent);
  // Rows removed by any means take their waiting widgets with them.
  connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { lazyWidgets.clear(); });
  connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex& parent, int first, int last) {
            if (lazyWidgets.isEmpty()) return;
            if (parent.isValid()) return;  // the rows are top-level items
            for (int row = first; row <= last; ++row) lazyWidgets.remove(topLevelItem(row));
          });
}

// The model outlives the members: its reset at teardown must not reach them.
PlayerTable::~PlayerTable() { disconnect(model(), nullptr, this, nullptr); }

void PlayerTable::EnableHeaderSorting() {
  tableTeam = -1;
  QHeaderView* h = header();
  h->setStretchLastSection(false);
  h->setSortIndicatorShown(true);
  h->setSectionsClickable(true);
  connect(h, &QHeaderView::sectionClicked, this, &PlayerTable::customSortByColumn, Qt::UniqueConnection);
}

void PlayerTable::RestoreLastSort() {
  header()->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  customSortByColumn(header()->sortIndicatorSection());
}

void PlayerTable::customSortByColumn(int column) {
  ClearRows(this);
  lazyWidgets.clear();
  const Qt::SortOrder order = header()->sortIndicatorOrder();
  PlayerSortContext context;
  context.rules = RulesOf(GetTeamLeagueForSeason(GetTeamByIndex(g_SelectedTeam), season));
  context.statisticsLeague = statisticsLeague;
  context.split = statisticsSplit;
  const PlayerKind* kind = FindPlayerKind(tableKind);
  if (kind && kind->beforeSort) kind->beforeSort(players, context);
  if (kind && column >= 0 && column < kind->columns.size() && kind->columns.at(column).sort) {
    const PlayerSortPair pair = kind->columns.at(column).sort(context);
    const PlayerSortOrder& before = order == Qt::AscendingOrder ? pair.ascending : pair.descending;
    if (before) std::sort(players.begin(), players.end(), std::cref(before));
  }
  g_LastSortColumn = column;
  g_LastSortAscending = order == Qt::AscendingOrder;
  FillTable(column0Mode, statisticsSplit);
}

void PlayerTable::FillTable(quint16 mode, int split) {
  column0Mode = mode;
  statisticsSplit = split;
  setUpdatesEnabled(false);
  ClearRows(this);
  lazyWidgets.clear();

  PlayerFillContext fill;
  fill.table = this;
  fill.column0Mode = mode;
  fill.statisticsLeague = statisticsLeague;
  fill.nameTags = nameTagFlag != 0;
  fill.viewer = GetPersonalByIndex(g_CurrentManager);
  fill.viewerTeam = fill.viewer ? GetTeamByIndex(fill.viewer->GetTeamIndex()) : nullptr;
  if (g_SelectedTeam == -1) g_SelectedTeam = 0;
  fill.selectedTeam = GetTeamByIndex(g_SelectedTeam);
  fill.tableTeam = tableTeam >= 0 ? GetTeamByIndex(tableTeam) : fill.selectedTeam;
  const QString style = GetTableHeaderStyle(teamColoredHeader ? fill.tableTeam : nullptr);
  if (styleSheet() != style) setStyleSheet(style);
  fill.tableRules = RulesOf(GetTeamLeagueForSeason(fill.tableTeam, season));

  if (const PlayerKind* kind = FindPlayerKind(tableKind)) {
    ApplyKindRegisters(kind->registers);
    const bool narrow = g_ScreenWidth < 1280;
    QList<int> widths;
    QStringList labels;
    for (const PlayerColumn& c : kind->columns) {
      widths << (narrow ? c.narrowWidth : c.wideWidth);
      if (c.labelRule)
        labels << c.labelRule(fill);
      else
        labels << (c.plainLabel ? QString::fromLatin1(c.label) : TableText(c.label));
    }
    // New columns would shift the sort indicator; it stays on the column it names.
    const int indicator = header()->sortIndicatorSection();
    const Qt::SortOrder indicatorOrder = header()->sortIndicatorOrder();
    setColumnCount(widths.size());
    FitTableColumns(this, widths, labels, width());
    if (header()->sortIndicatorSection() != indicator) header()->setSortIndicator(indicator, indicatorOrder);
    QTreeWidgetItem* head = headerItem();
    for (int i = 0; i < kind->columns.size(); ++i) {
      const Qt::Alignment a = kind->columns.at(i).alignment.header;
      head->setData(i, Qt::TextAlignmentRole, a ? QVariant(int(a)) : QVariant());
    }

    int start = 0;
    int end = players.size();
    if (page >= 0) {
      start = page * kPageRows;
      end = start + kPageRows;
      if (start >= players.size()) {
        page = 0;
        start = 0;
        end = players.size();
      }
    }
    end = std::min(end, static_cast<int>(players.size()));
    QList<QTreeWidgetItem*> rows;
    QVector<PlayerFillContext::PendingWidget> widgets;
    fill.pendingWidgets = &widgets;
    for (int row = start; row < end; ++row) {
      CPlayer& player = *players.at(row);
      fill.runningNumber = row - start + 1;
      auto* item = new TableItem(nullptr);
      rows << item;
      for (int col = 0; col < kind->columns.size(); ++col) {
        const PlayerColumn& c = kind->columns.at(col);
        PlayerCell cell{fill, *item, col, player};
        if (c.write) c.write(cell);
        if (c.alignment.cell) item->setTextAlignment(col, int(c.alignment.cell));
      }
      WriteHiddenColumns(*kind, *item, player);
      if (kind->rightsColumn >= 0 && IsRightsHeldByViewerTeam(player, fill.viewerTeam))
        item->setForeground(kind->rightsColumn, kRightsColor);
    }
    addTopLevelItems(rows);
    if (rows.size() <= kEagerWidgetRows) {
      for (const PlayerFillContext::PendingWidget& w : qAsConst(widgets))
        if (QWidget* widget = w.make(this)) setItemWidget(w.item, w.column, widget);
    } else {
      for (PlayerFillContext::PendingWidget& w : widgets) lazyWidgets[w.item].append({w.column, std::move(w.make)});
    }
  }
  setUpdatesEnabled(true);
}

void PlayerTable::MakeCellWidgets(QTreeWidgetItem* item) {
  const auto found = lazyWidgets.find(item);
  if (found == lazyWidgets.end()) return;
  const QVector<LazyWidget> cells = std::move(found.value());
  lazyWidgets.erase(found);
  for (const LazyWidget& cell : cells)
    if (QWidget* widget = cell.make(this)) setItemWidget(item, cell.column, widget);
}

void PlayerTable::EnsureCellWidgets() {
  while (!lazyWidgets.isEmpty()) MakeCellWidgets(lazyWidgets.begin().key());
}

bool PlayerTable::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Paint && !lazyWidgets.isEmpty()) {
    // The rows about to be painted get their widgets; the walk ends below the viewport.
    executeDelayedItemsLayout();
    const int bottom = viewport()->height();
    for (QTreeWidgetItem* item = itemAt(0, 0); item; item = itemBelow(item)) {
      if (visualItemRect(item).top() > bottom) break;
      MakeCellWidgets(item);
    }
  }
  return QTreeWidget::viewportEvent(event);
}

void PlayerTable::prepareTooltip(int column) { PrepareHeaderTooltip(this, column, tooltipHeaderText); }

void PlayerTable::mousePressEvent(QMouseEvent* event) {
  if (HandleTablePress(this, drag, event)) QTreeWidget::mousePressEvent(event);
}

void PlayerTable::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidgetItem* item = itemAt(event->pos());
  switch (event->button()) {
    case Qt::LeftButton:
      lastClickedColumn = columnAt(event->pos().x());
      emit itemClicked(item, 0);
      break;
    case Qt::RightButton:
      emit itemClicked(item, 1);
      break;
    case Qt::BackButton:
      if (IsHistoryBackAllowed()) emit BackSlotClicked();
      break;
    case Qt::ForwardButton:
      if (IsHistoryNextAllowed()) emit NextSlotClicked();
      break;
    default:
      break;
  }
}

void PlayerTable::mouseMoveEvent(QMouseEvent* event) {
  StorePopupAnchor(this, event->pos());
  if (!(dragEnabled() && event->buttons() == Qt::LeftButton)) {
    QTreeWidget::mouseMoveEvent(event);
    return;
  }
  const QString text = GetTableDragText(this, drag, event);
  if (text.isEmpty()) return;
  bool ok = false;
  const int index = text.section(QLatin1Char('/'), 1).toInt(&ok);
  const CPlayer* player = ok ? GetPlayerByIndex(index) : nullptr;
  if (!player) return;
  dragPicture.fill(Qt::transparent);
  {
    QPainter painter(&dragPicture);
    painter.setFont(QFont(QStringLiteral("Arimo"), 10));
    painter.setPen(Qt::black);
    painter.drawText(QRect(20, 0, 160, 20), player->GetFullName());
  }
  if (!player->dressed) return;
  emit dragStarted(index);
  auto* data = new QMimeData();
  data->setText(text);
  auto* dragObject = new QDrag(this);
  dragObject->setMimeData(data);
  dragObject->setPixmap(dragPicture);
  RunDrag(dragObject);
}

void PlayerTable::leaveEvent(QEvent* /*event*/) { emit ClosePlayerPopup(); }

void PlayerTable::RunDrag(QDrag* dragObject) { dragObject->exec(Qt::CopyAction); }
