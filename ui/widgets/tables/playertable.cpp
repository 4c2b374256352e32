/*
 * Sorts, pages and fills the player table, and holds cell writers that its kinds can share. A sort
 * takes its direction from the header, puts the player list in order, notes the choice in globals
 * and ends in FillTable, which gathers league, teams and viewer into one context and passes on the
 * range of players to write. A kind number leads to a set of columns built once for the whole
 * program. Cells that need a widget keep the player's id and look him up again when it is made.
 */
#include "ui/widgets/tables/playertable.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalMapper>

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

// These registers are globals, so they describe the kind begun last. The reset comes first so that
// it cannot undo the five values set after it.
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

int PlayerFillContext::IdOf(const CPlayer& player) { return player.GetId(); }
CPlayer* PlayerFillContext::RecordAt(int index) { return GetPlayerByIndex(index); }

// The label follows the modes of WriteColumn0: DRE for the icon of 0 and the running number of 1,
// CTR for the days left shown from 2 upwards.
QString Column0Label(const PlayerFillContext& fill) {
  return fill.column0Mode <= 1 ? QStringLiteral("DRE") : TableText("CTR");
}

void WriteColumn0(PlayerCell& cell) {
  switch (cell.fill.column0Mode) {
    case 0:
      cell.Icon(cell.record.GetDressedIcon());
      break;
    case 1:
      cell.Number(cell.fill.runningNumber);
      break;
    default:
      cell.Number(cell.record.irlDaysLeft);
      break;
  }
}

void WritePosition(PlayerCell& cell) { cell.Text(cell.record.GetPositionAbbreviation(false)); }

void WriteShortName(PlayerCell& cell) { cell.Text(cell.record.GetShortNameWithTags(cell.fill.nameTags, -1)); }

void WriteAge(PlayerCell& cell) { cell.Number(cell.record.GetAge()); }

namespace {
// A widget cell of the row's player, made from his record when the row is shown: a player gone
// from the world by then leaves the cell empty. A retired player's id indexes the retired list.
void PlayerWidget(PlayerCell& cell, std::function<QWidget*(QWidget*, CPlayer&)> make) {
  // Only the id and the list flag are kept, not the player's address, because in a long table the
  // widget may be made well after this call.
  const int id = cell.record.GetId();
  const bool retired = cell.record.inRetiredList;
  cell.Widget([id, retired, make = std::move(make)](QWidget* parent) -> QWidget* {
    CPlayer* player = retired ? GetRetiredPlayerByIndex(id) : GetPlayerByIndex(id);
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
    // Without a nation the label stays empty but is still returned.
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
    // Set without PlainToolTip, unlike the other two labels, so that its markup is shown as
    // formatting.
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

void WriteScoutingLevel(PlayerCell& cell) { cell.Text(GetScoutingLevelText(cell.record, cell.fill.viewerTeam)); }

void WriteHeight(PlayerCell& cell) { cell.Text(cell.record.GetHeightText()); }

void WriteWeight(PlayerCell& cell) { cell.Text(cell.record.GetWeightText()); }

void WriteMajorRole(PlayerCell& cell) {
  cell.Text(ConvertMajorRoleToString(cell.record.majorRole, UsesShortWordForms()));
}

const PlayerKind* FindPlayerKind(int kind) {
  // Built on the first call and constant afterwards, so the pointers returned below stay valid for
  // the rest of the run.
  static const QVector<PlayerKind> kinds = [] {
    QVector<PlayerKind> all;
    AddGeneralPlayerKinds(all);
    AddContractPlayerKinds(all);
    AddLineupPlayerKinds(all);
    AddLineupStatsPlayerKinds(all);
    AddRatingPlayerKinds(all);
    AddStatisticsPlayerKinds(all);
    AddTrainingPlayerKinds(all);
    AddHistoryPlayerKinds(all);
    AddDraftLogPlayerKinds(all);
    return all;
  }();
  for (const PlayerKind& k : kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

int GetLineupInfoKind(bool gameLineup) {
  // The same limit as fill.narrow: a width of 1279 gives kind 43 or 32, and 1280 gives 42 or 31.
  if (g_ScreenWidth < 1280) return gameLineup ? 43 : 32;
  return gameLineup ? 42 : 31;
}

// PlayerTable

PlayerTable::PlayerTable(QWidget* parent) : ColumnTable(parent), dragPicture(180, 20) {
  SetUpTableWidget(this);
  // Qt's own sorting would move the items by their cell text. Here the player list is sorted and
  // the rows are written anew.
  setSortingEnabled(false);
  dragPicture.fill(Qt::transparent);
  eagerWidgetRows = kEagerWidgetRows;
}

const PlayerKind* PlayerTable::KindOf(int kind) const { return FindPlayerKind(kind); }

void PlayerTable::EnableHeaderSorting() {
  // With -1, sorting and filling fall back to g_SelectedTeam.
  tableTeam = -1;
  SortRecordTableByHeader(*this);
}

void PlayerTable::RestoreLastSort() {
  // The indicator is set first because customSortByColumn reads the direction from the header.
  header()->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  customSortByColumn(header()->sortIndicatorSection());
}

void PlayerTable::customSortByColumn(int column) {
  ClearRows();
  const Qt::SortOrder order = header()->sortIndicatorOrder();
  PlayerSortContext context;
  context.rules = RulesOf(GetTeamLeagueForSeason(GetTeamByIndex(g_SelectedTeam), season));
  context.statisticsLeague = statisticsLeague;
  context.split = statisticsSplit;
  context.season = season;
  context.kind = tableKind;
  context.tableTeam = tableTeam >= 0 ? GetTeamByIndex(tableTeam) : GetTeamByIndex(g_SelectedTeam);
  SortRecords(players, column, order, context);
  // Kept in globals, not in the table, so RestoreLastSort can bring the choice back in another
  // table as well.
  g_LastSortColumn = column;
  g_LastSortAscending = order == Qt::AscendingOrder;
  FillTable(column0Mode, statisticsSplit);
}

void PlayerTable::FillTable(quint16 mode, int split) {
  column0Mode = mode;
  statisticsSplit = split;
  PlayerFillContext fill;
  fill.table = this;
  fill.narrow = g_ScreenWidth < 1280;
  fill.column0Mode = mode;
  fill.statisticsLeague = statisticsLeague;
  fill.nameTags = nameTagFlag != 0;
  fill.season = season;
  fill.viewer = GetPersonalByIndex(g_CurrentManager);
  fill.viewerTeam = fill.viewer ? GetTeamByIndex(fill.viewer->GetTeamIndex()) : nullptr;
  // This changes the global itself, so team 0 stays selected after the fill.
  if (g_SelectedTeam == -1) g_SelectedTeam = 0;
  fill.selectedTeam = GetTeamByIndex(g_SelectedTeam);
  fill.tableTeam = tableTeam >= 0 ? GetTeamByIndex(tableTeam) : fill.selectedTeam;
  const QString style = GetTableHeaderStyle(teamColoredHeader ? fill.tableTeam : nullptr);
  // Setting a style sheet makes Qt style the widget again, so an unchanged one is skipped.
  if (styleSheet() != style) setStyleSheet(style);
  fill.tableRules = RulesOf(GetTeamLeagueForSeason(fill.tableTeam, season));

  int start = 0;
  int end = players.size();
  // A negative page means no paging. Page 2 covers 200 up to 300, and the end may lie beyond the
  // list: with 250 players it is still 300.
  if (page >= 0 && CurrentKind()) {
    start = page * kPageRows;
    end = start + kPageRows;
    if (start >= players.size()) {
      page = 0;
      start = 0;
      end = players.size();
    }
  }
  FillRecords(players, fill, start, end);
}

void PlayerTable::MapTrainingBox(QCheckBox* box, int group, int person) {
  if (!box || group < 0 || group >= 5) return;
  // A reference to the array slot, so the mapper made below is stored and serves every later box
  // of its group.
  QSignalMapper*& mapper = trainingMappers[group];
  if (!mapper) {
    using Signal = void (PlayerTable::*)(QString);
    // The position is the group number, so the order must follow the kFocus values.
    static constexpr Signal kSignals[5] = {&PlayerTable::changeMentalTraining, &PlayerTable::changePhysicalTraining,
                                           &PlayerTable::changeOffensiveTraining, &PlayerTable::changeDefensiveTraining,
                                           &PlayerTable::changeGoalieTraining};
    mapper = new QSignalMapper(this);
    // Queued, so the slot runs after the box's own signal has finished; a refill it causes cannot
    // delete the box in the middle of that signal.
    connect(mapper, &QSignalMapper::mappedString, this, kSignals[group], Qt::QueuedConnection);
  }
  // WriteTrainingBox sets the tick before calling this, so filling in the stored state sends no
  // training change.
  connect(box, &QCheckBox::stateChanged, mapper, qOverload<>(&QSignalMapper::map));
  mapper->setMapping(box, QString::number(person));
}

void PlayerTable::BeginKind(const PlayerKind& kind) { ApplyKindRegisters(kind.data.registers); }

void PlayerTable::LayOutColumns(const QList<int>& widths, const QStringList& labels) {
  FitTableColumns(this, widths, labels, width());
}

void PlayerTable::FinishRow(const PlayerKind& kind, QTreeWidgetItem& item, const CPlayer& player,
                            const PlayerFillContext& fill) {
  // With idColumn 19, retired goes to column 20 and sortValue to 21.
  if (!kind.data.indexOnly) {
    item.setData(kind.idColumn + 1, Qt::DisplayRole, player.retired ? 1 : 0);
    item.setData(kind.idColumn + 2, Qt::DisplayRole, player.sortValue);
  }
  if (kind.data.rightsColumn >= 0 && IsRightsHeldByViewerTeam(player, fill.viewerTeam))
    item.setForeground(kind.data.rightsColumn, kRightsColor);
}

void PlayerTable::prepareTooltip(int column) { PrepareHeaderTooltip(this, column, tooltipHeaderText); }

void PlayerTable::mousePressEvent(QMouseEvent* event) {
  if (HandleTablePress(this, drag, event)) QTreeWidget::mousePressEvent(event);
}

void PlayerTable::mouseReleaseEvent(QMouseEvent* event) {
  // Stored before the release is handled, so whatever that sets off finds the column of this
  // click. Beyond the last column it is -1.
  if (event->button() == Qt::LeftButton) lastClickedColumn = columnAt(event->pos().x());
  ReleaseOnRecordTable(*this, *event);
}

void PlayerTable::mouseMoveEvent(QMouseEvent* event) {
  StorePopupAnchor(this, event->pos());
  // The left button must be the only one held; any other combination is an ordinary move.
  if (!(dragEnabled() && event->buttons() == Qt::LeftButton)) {
    QTreeWidget::mouseMoveEvent(event);
    return;
  }
  const QString text = GetTableDragText(this, drag, event);
  if (text.isEmpty()) return;
  bool ok = false;
  // Takes all that follows the first slash: "a/42" gives 42, while "a/42/7" fails to convert and
  // no drag starts.
  const int index = text.section(QLatin1Char('/'), 1).toInt(&ok);
  const CPlayer* player = ok ? GetPlayerByIndex(index) : nullptr;
  if (!player) return;
  // The picture is reused for each drag, so the previous name is wiped first.
  dragPicture.fill(Qt::transparent);
  {
    // The block ends the painter before the picture is given to the drag.
    QPainter painter(&dragPicture);
    painter.setFont(QFont(QStringLiteral("Arimo"), 10));
    painter.setPen(Qt::black);
    painter.drawText(QRect(20, 0, 160, 20), player->GetFullName());
  }
  if (!player->dressed) return;
  // Sent before RunDrag, because exec returns only when the drag is over.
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
