/*
 * Lists the players close to a career milestone: updateScreen asks FindMilestonePlayers for the
 * categories and writes a title row for each, followed by one row per player found. The
 * constructors only build the widgets, so the table stays empty until updateScreen runs; setSkater
 * and setGoalies change the view and run it again. Clicks on a team link or a player row store the
 * target in a global selection first and then emit a signal that does not name it. The destructor
 * records the league and view last shown.
 */
#include "ui/screens/league/milestonewatchscreen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/players/milestones.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr int kColumns = 8;
constexpr int kSteps = 1 + kMilestoneCategories;

// Pending events are handled between the steps of a refill, user input excepted: a click then
// would start another refill inside this one.
void ProcessPendingEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

MilestoneWatchScreen::MilestoneWatchScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  setupUi();
}

MilestoneWatchScreen::MilestoneWatchScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  // Read in the order SaveToHistory pushes them. The league holds only until the first
  // updateScreen, which takes g_CurrentLeague instead.
  leagueIndex = HistoryParam(entry, 0, g_CurrentLeague);
  // Any stored value other than 0 becomes 1, the value setGoalies uses, so a stored 3 also opens
  // the goalies.
  view = HistoryParam(entry, 1, 0) == 0 ? 0 : 1;
  setupUi();
}

MilestoneWatchScreen::~MilestoneWatchScreen() { SaveToHistory(); }

void MilestoneWatchScreen::SaveToHistory() { PushScreenHistory(screenId, {leagueIndex, int(view)}); }

void MilestoneWatchScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  panel = new BackgroundLabel(this, QString());
  header = new Header(panel);
  header->setObjectName(QStringLiteral("Header"));
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table = new Table(panel);
  table->setObjectName(QStringLiteral("NoHover"));
  table->setHeader(header);
  table->setSortingEnabled(false);
  table->setIconSize(QSize(70, 15));
  table->setColumnCount(kColumns);
  connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  connect(table, &Table::BackSlotClicked, this, &MilestoneWatchScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &MilestoneWatchScreen::NextSlotClicked);
  // Places the panel and table at once, without waiting for a real resize; the null event marks
  // this direct call.
  resizeEvent(nullptr);
}

// A null event is not passed to the base class. The panel is still null if a resize arrives before
// setupUi has created it. A screen of 800 x 600 gives a panel of 790 x 585 and a table of 790 x
// 575.
void MilestoneWatchScreen::resizeEvent(QResizeEvent* event) {
  if (event) ScreenBase::resizeEvent(event);
  if (!panel) return;
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 15));
  table->setGeometry(0, 5, panel->width(), qMax(0, panel->height() - 10));
}

void MilestoneWatchScreen::updateScreen() {
  leagueIndex = g_CurrentLeague;
  // Hidden until the refill is complete, because events handled on the way could otherwise paint a
  // table that is half built.
  table->hide();
  table->BeginFill();
  // The widths and captions both need eight entries, one for each of kColumns. The last has no
  // caption, as it holds the player id and is hidden below.
  SetTableColumns(
      table, {0, 55, 55, 185, 110, 110, 110, 0},
      {tr("PLAYER"), tr("NAT"), tr("AGE"), tr("TEAM"), tr("MILESTONE"), tr("CURRENT"), tr("NEEDS"), QString()});
  table->setColumnHidden(kIdColumn, true);

  emit OpenProgressBar(kSteps);
  const bool skaters = view == kMilestoneSkaters;
  const QList<MilestoneCategory> categories = FindMilestonePlayers(leagueIndex, view, [&](int step) {
    emit UpdateProgressBar(step, tr("Processing"));
    // Only the skater search handles events between its steps; for goalies they wait until the
    // rows are in.
    if (skaters) ProcessPendingEvents();
  });
  for (const MilestoneCategory& category : categories) {
    AddCategoryRow(category);
    for (const MilestoneHit& hit : category.hits) AddPlayerRow(category, hit);
  }
  table->EndFill();
  ProcessPendingEvents();
  emit CloseProgressBar();
  table->show();
}

// Puts a label in each visible column, 0 to 6, so that the whole row gets the header look, though
// only the first has text. The id column stays empty, which is why OpenPlayerSlot does nothing for
// a title row.
void MilestoneWatchScreen::AddCategoryRow(const MilestoneCategory& category) {
  auto* item = new TableItem(table);
  for (int c = 0; c < kIdColumn; ++c) {
    auto* label = new HeaderLabel(table);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (c == 0) label->setText(tr(category.rule->title));
    table->setItemWidget(item, c, label);
  }
}

// Needs a hit with a player, which is used without a check. A missing nation leaves the flag cell
// blank and a missing team shows "-".
void MilestoneWatchScreen::AddPlayerRow(const MilestoneCategory& category, const MilestoneHit& hit) {
  const CPlayer& player = *hit.player;
  auto* item = new TableItem(table);

  auto* name = new QLabel(table);
  name->setObjectName(QStringLiteral("TableClick"));
  name->setTextFormat(Qt::RichText);
  name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  name->setText(QString(player.GetHtmlLink(true, false, false)));
  // Player links are passed on to the receiver of the signal as they are, while team links are
  // handled by this screen's own slot.
  connect(name, &QLabel::linkActivated, this, &MilestoneWatchScreen::openLabelLink);
  table->setItemWidget(item, 0, name);

  auto* flag = new QLabel(table);
  flag->setAlignment(Qt::AlignCenter);
  if (const CNation* nation = GetNationByIndex(player.GetNationIndex())) {
    flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
    flag->setToolTip(PlainToolTip(nation->GetName()));
  }
  table->setItemWidget(item, 1, flag);

  item->setData(2, Qt::DisplayRole, player.GetAge());
  item->setTextAlignment(2, Qt::AlignCenter);

  if (const CTeam* team = GetTeamByIndex(player.GetTeamIndex())) {
    auto* link = new QLabel(table);
    link->setObjectName(QStringLiteral("table_click"));
    link->setTextFormat(Qt::RichText);
    // The link carries the id in the form openLabelLinkSlot reads, such as "Team#12". The name is
    // escaped because the label shows rich text and would take a "<" or "&" in it for markup.
    link->setText(QStringLiteral("<a href=\"Team#%1\" style=\"color: #0171A5;text-decoration:none;font-weight:bold\">"
                                 "%2</a>")
                      .arg(team->id)
                      .arg(team->GetFullName(-1).toHtmlEscaped()));
    connect(link, &QLabel::linkActivated, this, &MilestoneWatchScreen::openLabelLinkSlot);
    table->setItemWidget(item, 3, link);
  } else {
    item->setText(3, QStringLiteral("-"));
  }

  // The unit is a text pattern whose placeholder takes the number: with "%1 goals", 500 becomes
  // "500 goals".
  const QString unit = tr(category.rule->unit);
  item->setText(4, unit.arg(hit.milestone));
  item->setText(5, unit.arg(hit.current));
  item->setText(6, unit.arg(hit.needs));
  // OpenPlayerSlot reads this cell back as text to find the player, so it has to be filled even
  // though it is hidden.
  item->setData(kIdColumn, Qt::DisplayRole, player.GetId());
}

void MilestoneWatchScreen::setSkater() {
  view = 0;
  updateScreen();
}

void MilestoneWatchScreen::setGoalies() {
  view = 1;
  updateScreen();
}

// "Team#12" gives 12, while "Team#" and "Team#x" fail the number conversion. The team is looked up
// before it is stored, so a bad link leaves g_SelectedTeam unchanged.
void MilestoneWatchScreen::openLabelLinkSlot(QString link) {
  if (!link.contains(QStringLiteral("Team"))) return;
  const int hash = link.indexOf(QLatin1Char('#'));
  if (hash < 0) return;
  bool ok = false;
  const int team = link.mid(hash + 1).toInt(&ok);
  if (!ok || team < 0 || !GetTeamByIndex(team)) return;
  g_SelectedTeam = team;
  emit openRosterScreen(false, -1);
}

void MilestoneWatchScreen::OpenPlayerSlot(QTreeWidgetItem* item, int /*column*/) {
  if (!item) return;
  bool ok = false;
  const int player = item->text(kIdColumn).toInt(&ok);
  if (!ok || player < 0 || !GetPlayerByIndex(player)) return;
  // Set before the signal, which carries no player index.
  g_SelectedPlayer = player;
  emit openPlayerInfoScreen(false, false, 0);
}
