/*
 * Runs one home-screen panel whose content can be switched from a menu. A static table describes
 * each content: its titles, the child widgets it needs, the click handler and the function that
 * fills it. Switching always takes two steps in this order: createLabel deletes the old children
 * and makes the new ones, then updateContent reads the world into m_ctx, places the frame and
 * calls the fill function. Rows and links carry ids in hidden columns or link text; the slots turn
 * these back into global selections and then emit a signal to open a screen, so the globals must
 * be set before the signal.
 */
#include "ui/widgets/panels/homescreenlabel.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

#include "ui/shell/selection.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/leagueorder.h"
#include "world/records/base/settings.h"
#include "world/records/game.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// Object names by which DeleteFinanceRows finds its labels. A row label whose name is missing here
// would stay on the panel after a switch to another content.
const char* const kFinanceRowNames[] = {
    "BudgetHeader",       "PayrollBudgetRnk",        "PayrollBudget",       "MoneyFAsHeader",
    "AvailableMoneyFas",  "PayrollActiveRosterHead", "PayrollActiveRoster", "PlayerPayrollHeader",
    "CurrentPayrollRnk",  "CurrentPayroll",          "MoneyExtHeader",      "AvailableMoneyExtensions",
    "SalaryCapSpareHead", "SalaryCapSpare",
};

// Must match the column order in FillStandings, where column 2 takes the club name.
constexpr int kStandingsNameColumn = 2;
// Lies just past the five shown columns and holds the club's position in g_TeamList, not its id
// field.
constexpr int kStandingsTeamColumn = 5;
// The item delegate's text margins on both sides of a cell.
constexpr int kCellTextMargins = 8;

// The paragraph tag makes Qt treat the tip as rich text, which is why the name has to be escaped.
QString FullNameTip(const CTeam& team) { return QStringLiteral("<p>%1</p>").arg(team.GetFullName().toHtmlEscaped()); }

// Gives a club link cell the club's full name as its tool tip while the cell is narrower than
// the link; the table sets the cell's width when it lays out its rows.
class ClippedLinkTip : public QObject {
 public:
  // The label is the parent, so the filter is destroyed with it and callers need not keep the
  // pointer.
  ClippedLinkTip(QLabel* label, const CTeam& team) : QObject(label), m_tip(FullNameTip(team)) {
    label->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The wanted width is compared anew on each resize. A link that needs 120 pixels gets the tip
    // in a cell of 90 and loses it again when the cell grows to 130.
    if (event->type() == QEvent::Resize) {
      auto* label = static_cast<QLabel*>(watched);
      label->setToolTip(label->sizeHint().width() > label->width() ? m_tip : QString());
    }
    // Returning false lets the label handle the event as usual.
    return false;
  }

 private:
  QString m_tip;
};

// The standings' club names that their column cuts short carry the full name as tool tip.
void TipClippedStandingsNames(QTreeWidget* table) {
  // The margins are taken off first because the delegate draws the text inside them. A column of
  // 100 pixels has room for 92, so a name 95 wide counts as cut although it is narrower than the
  // column.
  const int room = table->header()->sectionSize(kStandingsNameColumn) - kCellTextMargins;
  const QFontMetrics metrics(table->font());
  for (int i = 0; i < table->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = table->topLevelItem(i);
    const CTeam* team = GetTeamByIndex(item->data(kStandingsTeamColumn, Qt::DisplayRole).toInt());
    const bool cut = metrics.horizontalAdvance(item->text(kStandingsNameColumn)) > room;
    // An empty tip is set for names that fit, which removes one left from a time when the column
    // was narrower.
    item->setToolTip(kStandingsNameColumn, team && cut ? FullNameTip(*team) : QString());
  }
}

void SetHeaderAlignment(QTreeWidget* table, const QList<Qt::Alignment>& alignment) {
  for (int c = 0; c < alignment.size(); ++c)
    table->headerItem()->setData(c, Qt::TextAlignmentRole, static_cast<int>(alignment[c]));
}

void SetCellAlignment(QTreeWidgetItem* item, int column, Qt::Alignment horizontal) {
  item->setTextAlignment(column, horizontal | Qt::AlignVCenter);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so pointers to its
// entries may be kept. An entry sets either fill or fillKind, never both; fillKind also receives
// the content id, which lets FillPlayerList and FillLeaders serve several contents. A null menu
// text keeps an entry out of the menu, as with the next game.
const QList<HomescreenLabel::ContentInfo>& HomescreenLabel::Contents() {
  using H = HomescreenLabel;
  static const QList<ContentInfo> contents = {
      {kHomePanelNextGame, nullptr, "NEXT GAME", "", LinkTarget::Standings, Children::NextGame, nullptr,
       &H::FillNextGame, nullptr},
      {kHomePanelStandings, "Standings", "STANDINGS", "STANDINGS", LinkTarget::Standings, Children::Standings,
       &H::OpenTeamSlot, &H::FillStandings, nullptr},
      {kHomePanelYesterdaysScores, "Yesterdays Scores", "YESTERDAY'S SCORES", "SCHEDULE", LinkTarget::Schedule,
       Children::Scores, nullptr, &H::FillYesterdaysScores, nullptr},
      {kHomePanelWaivers, "Waivers", "WAIVERS", "WAIVERS", LinkTarget::Waivers, Children::PlayerTable,
       &H::OpenPlayerWaiverSlot, nullptr, &H::FillPlayerList},
      {kHomePanelShortlist, "Shortlist", "SHORTLIST", "SHORTLIST", LinkTarget::Shortlist, Children::PlayerTable,
       &H::OpenPlayerSlot, nullptr, &H::FillPlayerList},
      {kHomePanelNews, "News", "NEWS", "NEWS", LinkTarget::News, Children::News, &H::changeNewsItem, &H::FillNews,
       nullptr},
      {kHomePanelTasks, "Tasks", "TASKS", "TASKS", LinkTarget::News, Children::Tasks, nullptr, &H::FillTasks, nullptr},
      {kHomePanelOpenOffers, "Open Offers", "OPEN OFFERS", "FREE AGENT CENTRE", LinkTarget::TransferCenter,
       Children::Offers, &H::OpenPlayerOfferSlot, nullptr, &H::FillPlayerList},
      {kHomePanelFinances, "Finances", "FINANCES", "FINANCES", LinkTarget::Finances, Children::Finances, nullptr,
       &H::FillFinances, nullptr},
      {kHomePanelInjuries, "Injuries", "INJURIES", "ROSTER", LinkTarget::Roster, Children::PlayerTable,
       &H::OpenPlayerSlot, nullptr, &H::FillPlayerList},
      {kHomePanelTeamLeaderPoints, "Team Leader Points", "POINT TEAM LEADERS", "ROSTER", LinkTarget::Roster,
       Children::PlayerTable, &H::OpenPlayerSlot, nullptr, &H::FillLeaders},
      {kHomePanelTeamLeaderGoals, "Team Leader Goals", "GOAL TEAM LEADERS", "ROSTER", LinkTarget::Roster,
       Children::PlayerTable, &H::OpenPlayerSlot, nullptr, &H::FillLeaders},
      {kHomePanelTeamLeaderAssists, "Team Leader Assists", "ASSIST TEAM LEADERS", "ROSTER", LinkTarget::Roster,
       Children::PlayerTable, &H::OpenPlayerSlot, nullptr, &H::FillLeaders},
      {kHomePanelLeagueLeaderPoints, "League Leader Points", "POINT LEAGUE LEADERS", "LEADER", LinkTarget::LeagueStats,
       Children::PlayerTable, &H::OpenPlayerSlot, nullptr, &H::FillLeaders},
      {kHomePanelLeagueLeaderGoals, "League Leader Goals", "GOAL LEAGUE LEADERS", "LEADER", LinkTarget::LeagueStats,
       Children::PlayerTable, &H::OpenPlayerSlot, nullptr, &H::FillLeaders},
      {kHomePanelLeagueLeaderAssists, "League Leader Assists", "ASSIST LEAGUE LEADERS", "LEADER",
       LinkTarget::LeagueStats, Children::PlayerTable, &H::OpenPlayerSlot, nullptr, &H::FillLeaders},
      {kHomePanelLeagueLeaderWins, "League Leader Wins", "WIN LEAGUE LEADERS", "LEADER", LinkTarget::LeagueStatsGoalie,
       Children::PlayerTable, &H::OpenPlayerSlot, nullptr, &H::FillLeaders},
      {kHomePanelLeagueLeaderSavePct, "League Leader Save Pct", "SAVE PCT LEAGUE LEADERS", "LEADER",
       LinkTarget::LeagueStatsGoalie, Children::PlayerTable, &H::OpenPlayerSlot, nullptr, &H::FillLeaders},
  };
  return contents;
}

// Gives null for an id not in the table, for example one from stored settings; both createLabel
// and updateContent then leave the panel without content.
const HomescreenLabel::ContentInfo* HomescreenLabel::FindContent(short content) {
  for (const ContentInfo& info : Contents())
    if (info.content == content) return &info;
  return nullptr;
}

// Includes the bracket that closes the opening anchor tag, so it must come directly after the link
// target and before the visible text.
const char* HomescreenLabel::LinkStyle() { return " style=\"color: #0171A5;text-decoration:none;font-weight:bold\">"; }

HomescreenLabel::HomescreenLabel(QWidget* parent, short content, int panel)
    : QLabel(parent), m_panel(panel), m_content(content) {
  m_title = new QLabel(this);
  m_title->setObjectName(QStringLiteral("BoxHeaderLabel"));
  m_title->setTextFormat(Qt::PlainText);
  m_menuButton = new QPushButton(this);
  m_menuButton->setObjectName(QStringLiteral("drop_down_home"));
  m_linkButton = new QPushButton(this);
  m_linkButton->setObjectName(QStringLiteral("text_link_button"));

  m_menu = new QMenu(this);
  // The action carries the content id, so selectContent depends neither on the translated text nor
  // on the menu order.
  for (const ContentInfo& info : Contents()) {
    if (!info.menuText) continue;
    QAction* action = m_menu->addAction(tr(info.menuText));
    action->setData(static_cast<int>(info.content));
  }
  m_menuButton->setMenu(m_menu);
  connect(m_menu, &QMenu::triggered, this, &HomescreenLabel::selectContent);

  // The children have to exist before updateContent runs, because the fill functions return early
  // when their widget is null.
  createLabel();
  updateContent();
}

// Empties the list of pointers only; the messages themselves are not deleted here.
HomescreenLabel::~HomescreenLabel() { m_messages.clear(); }

void HomescreenLabel::selectContent(QAction* action) {
  if (!action) return;
  m_content = static_cast<short>(action->data().toInt());
  // Panels are numbered from 1 and the settings array from 0, so panel 1 is stored in slot 0. A
  // panel outside the range still switches its content, but the choice is not saved.
  if (g_CSettings && m_panel >= 1 && m_panel <= kHomePanelCount) {
    g_CSettings->home_panels[m_panel - 1] = static_cast<quint16>(m_content);
    SaveSettings();  // a failed write keeps the old file; the choice lives on in memory
  }
  createLabel();
  updateContent();
}

void HomescreenLabel::DeleteFinanceRows() {
  for (const char* name : kFinanceRowNames) {
    const QString objectName = QString::fromLatin1(name);
    // Several with one name may exist if a row was made twice; remove them all.
    const QList<QLabel*> found = findChildren<QLabel*>(objectName);
    // The search returns a list of its own, so deleting labels during the loop does not disturb
    // it. The casts limit the deletion to the two row label types, should another label share a
    // name.
    for (QLabel* label : found)
      if (qobject_cast<BoxRowLabel*>(label) || qobject_cast<BoxAlternateRowLabel*>(label)) delete label;
  }
}

void HomescreenLabel::createLabel() {
  // The header goes before the table, and the tasks text before its scroll area, because the table
  // and the area own them. In the reverse order the owner would delete its child first and the
  // second delete would hit a dead pointer.
  delete m_header;
  m_header = nullptr;
  delete m_table;
  m_table = nullptr;
  delete m_tasksText;
  m_tasksText = nullptr;
  delete m_tasksArea;
  m_tasksArea = nullptr;
  DeleteFinanceRows();
  m_awayLink = m_homeLink = m_awayRecord = m_homeRecord = nullptr;
  m_upperGameHeader = m_lowerGameHeader = nullptr;

  // An unknown content stops here with the old children gone and no new ones made.
  const ContentInfo* info = FindContent(m_content);
  if (!info) return;
  switch (info->children) {
    case Children::NextGame:
      CreateNextGameSet();
      break;
    case Children::Tasks:
      MakeTasksArea();
      break;
    case Children::Finances:
      CreateFinanceRows();
      break;
    case Children::None:
      break;
    // The remaining kinds all use a tree table and differ only in the settings MakeTable gives it.
    default:
      MakeTable(*info);
      break;
  }
}

// Expects that createLabel has just removed the former table and header, since both pointers are
// overwritten. Signals are connected here once per table and vanish with it.
void HomescreenLabel::MakeTable(const ContentInfo& info) {
  m_table = new Table(this);
  m_header = new Header(this);
  m_table->setHeader(m_header);
  connect(m_header, &Header::changeEnter, m_table, &Table::prepareTooltip);

  bool popup = false;
  switch (info.children) {
    case Children::Standings:
      m_table->setObjectName(QStringLiteral("alternate_row_color"));
      m_table->setSortingEnabled(false);
      m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      // Whether a name is cut depends on the column width, so the tips are worked out again when
      // the name column changes. The table is read through the member at that moment, hence the
      // null check.
      connect(m_header, &QHeaderView::sectionResized, this, [this](int section) {
        if (section == kStandingsNameColumn && m_table) TipClippedStandingsNames(m_table);
      });
      break;
    case Children::Scores:
      m_table->setObjectName(QStringLiteral("NoHover"));
      m_table->setUniformRowHeights(false);
      m_table->setSortingEnabled(false);
      break;
    case Children::PlayerTable:
      m_table->setObjectName(QStringLiteral("alternate_row_color"));
      m_table->setIconSize(QSize(70, 15));
      m_table->setSortingEnabled(true);
      popup = true;
      break;
    case Children::News:
      m_table->setObjectName(QStringLiteral("alternate_row_color"));
      m_table->setIconSize(QSize(26, 14));
      m_table->setSortingEnabled(false);
      break;
    case Children::Offers:
      m_table->setObjectName(QStringLiteral("alternate_row_color"));
      m_table->setIconSize(QSize(26, 14));
      m_table->setSortingEnabled(false);
      popup = true;
      break;
    default:
      break;
  }
  // Yesterday's scores have no row handler, because their cells hold link labels that react by
  // themselves.
  if (info.rowClick) connect(m_table, &QTreeWidget::itemClicked, this, info.rowClick);
  if (popup) {
    // OpenPlayerPopup is also the name of a signal taking a player number and a flag, so the
    // overload has to be picked by its parameters.
    connect(m_table, &QTreeWidget::itemEntered, this,
            qOverload<QTreeWidgetItem*, int>(&HomescreenLabel::OpenPlayerPopup));
    connect(m_table, &Table::ClosePlayerPopup, this, &HomescreenLabel::ClosePlayerPopup);
  }
}

void HomescreenLabel::MakeTasksArea() {
  m_tasksArea = new QScrollArea(this);
  m_tasksArea->setObjectName(QStringLiteral("scheduleArea"));
  m_tasksArea->setFrameShape(QFrame::NoFrame);
  // FillTasks computes the label's size itself, and a resizable area would override it.
  m_tasksArea->setWidgetResizable(false);
  m_tasksArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Starts as a child of the panel and passes to the scroll area in FillTasks.
  m_tasksText = new QLabel(this);
  m_tasksText->setObjectName(QStringLiteral("transparent"));
  m_tasksText->setWordWrap(true);
  // Without this flag the label would not react to clicks on its links, and linkActivated would
  // not fire.
  m_tasksText->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  m_tasksText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect(m_tasksText, &QLabel::linkActivated, this, &HomescreenLabel::openLabelLink);
}

void HomescreenLabel::ReadContext() {
  // Starting from an empty context keeps pointers from the previous fill from surviving when a
  // lookup below is skipped.
  m_ctx = Context();
  m_ctx.manager = GetPersonalByIndex(g_CurrentManager);
  if (m_ctx.manager) m_ctx.team = GetTeamByIndex(m_ctx.manager->team);
  // Without a team the panel falls back to the league at index 0, so standings and scores can
  // still be filled.
  m_ctx.league = m_ctx.team ? GetLeagueByIndex(m_ctx.team->league) : GetLeagueByIndex(0);
  if (m_ctx.league) m_ctx.rules = GetRulesByIndex(m_ctx.league->rulesIndex);
  // The size is a snapshot: the frame and the tasks area are laid out from it, and a later resize
  // shows only after the next updateContent.
  m_ctx.width = width();
  m_ctx.height = height();
}

void HomescreenLabel::ConnectLinkButton(LinkTarget target) {
  // updateContent comes here on every refresh, so the old connections must go first. Otherwise one
  // click would open the screen several times, or open that of an earlier content as well.
  disconnect(m_linkButton, &QPushButton::clicked, nullptr, nullptr);
  switch (target) {
    case LinkTarget::Standings:
      // The lambda drops the checked flag that clicked sends, which a direct connection could pass
      // on as the signal's first argument.
      connect(m_linkButton, &QPushButton::clicked, this, [this] { emit openStandingsScreen(); });
      break;
    case LinkTarget::Schedule:
      connect(m_linkButton, &QPushButton::clicked, this, [this] { emit openScheduleScreen(); });
      break;
    case LinkTarget::Waivers:
      connect(m_linkButton, &QPushButton::clicked, this, &HomescreenLabel::openWaiverSlot);
      break;
    case LinkTarget::Shortlist:
      connect(m_linkButton, &QPushButton::clicked, this, &HomescreenLabel::openShortlistSlot);
      break;
    case LinkTarget::News:
      connect(m_linkButton, &QPushButton::clicked, this, [this] { emit openManagerNewsScreen(); });
      break;
    case LinkTarget::TransferCenter:
      connect(m_linkButton, &QPushButton::clicked, this, [this] { emit openTransferCenterScreen(); });
      break;
    case LinkTarget::Finances:
      connect(m_linkButton, &QPushButton::clicked, this, [this] { emit openFinanceScreen(); });
      break;
    case LinkTarget::Roster:
      connect(m_linkButton, &QPushButton::clicked, this, [this] { emit openRosterScreen(); });
      break;
    case LinkTarget::LeagueStats:
      connect(m_linkButton, &QPushButton::clicked, this, &HomescreenLabel::openLeagueStatsSlot);
      break;
    case LinkTarget::LeagueStatsGoalie:
      connect(m_linkButton, &QPushButton::clicked, this, &HomescreenLabel::openLeagueStatsGoalieSlot);
      break;
  }
}

void HomescreenLabel::PlaceFrame(const ContentInfo& info) {
  const int w = m_ctx.width;
  const int h = m_ctx.height;
  m_title->setText(QString::fromLatin1(info.title));
  m_title->setGeometry(0, 5, 350, 20);
  m_menuButton->setGeometry(w - 35, 8, 15, 15);
  m_linkButton->setText(QString::fromLatin1(info.linkText));
  // Both sizes end 20 pixels from the right edge; the longer text just starts further left. In a
  // panel 400 wide the button covers 230 to 380 for the open offers and 260 to 380 otherwise.
  if (info.content == kHomePanelOpenOffers)
    m_linkButton->setGeometry(w - 170, h - 25, 150, 20);
  else
    m_linkButton->setGeometry(w - 140, h - 25, 120, 20);
  ConnectLinkButton(info.target);
  // Set on each pass rather than only hidden for the tasks, so the button comes back after a
  // switch to another content.
  m_linkButton->setVisible(info.content != kHomePanelTasks);
  // Leaves 30 pixels above for the title and 30 below for the link: a panel 300 high gives a table
  // of 240.
  if (m_table && info.children != Children::NextGame) m_table->setGeometry(0, 30, w, h - 60);
}

// Refreshes the panel without rebuilding its children, so it may be called again whenever the
// world changes. The context must be read first, since the frame and the fill functions work from
// m_ctx and not from the globals behind it.
void HomescreenLabel::updateContent() {
  ReadContext();
  if (m_table) {
    m_table->hide();
    m_table->clear();
  }
  const ContentInfo* info = FindContent(m_content);
  if (info) {
    // Content 1 lays out its own frame.
    if (info->children != Children::NextGame) PlaceFrame(*info);
    // The member pointer from the table is called on this object; a content with fillKind gets its
    // id passed along.
    if (info->fill)
      (this->*info->fill)();
    else if (info->fillKind)
      (this->*info->fillKind)(info->content);
  }
  if (m_table) m_table->setHeaderStyle(m_ctx.team);
}

QIcon HomescreenLabel::TeamLogoIcon(const CTeam* team) {
  QIcon icon(QStringLiteral(" "));
  // Without a team the icon gets no pixmap and the cell shows no logo. The cast is there because
  // the logo getter is called on a non-const team.
  if (team) icon.addPixmap(const_cast<CTeam*>(team)->GetLogoPixmap(), QIcon::Normal, QIcon::Off);
  return icon;
}

// Puts a clickable club name into a cell. For team 12 the link target is Team#12, which
// openLabelLinkSlot takes apart again at the hash sign, so both sides must keep the same form.
QLabel* HomescreenLabel::SetTeamLinkCell(QTreeWidgetItem* item, int column, int teamId) {
  if (!item || !m_table) return nullptr;
  const CTeam* team = GetTeamByIndex(teamId);
  auto* label = new QLabel(this);
  label->setObjectName(QStringLiteral("table_click"));
  label->setTextFormat(Qt::RichText);
  // An unknown team still gets a label, but one without text or link.
  if (team) {
    label->setText(QStringLiteral("<a href=Team#%1").arg(teamId) + QString::fromLatin1(LinkStyle()) +
                   team->GetName(false).toHtmlEscaped() + QStringLiteral("</a>"));
    new ClippedLinkTip(label, *team);
  }
  connect(label, &QLabel::linkActivated, this, &HomescreenLabel::openLabelLinkSlot);
  // The table takes ownership of the label, which therefore goes away when the rows are cleared.
  m_table->setItemWidget(item, column, label);
  return label;
}

void HomescreenLabel::FillStandings() {
  if (!m_table) return;
  CLeague* league = m_ctx.league;
  // -1 stands for the whole league. Only a league with conferences narrows the list, to the
  // conference of the manager's team, or to conference 0 when there is no team.
  int conference = -1;
  QString third;
  if (league && league->CountConferences() != 0) {
    third = QStringLiteral("CONFERENCE");
    conference = m_ctx.team ? m_ctx.team->conference : 0;
  } else if (league) {
    third = league->abbreviation.toUpper();
  }
  // Has to run before the rows are made, because they read the place and the points from the
  // team's season line.
  if (league) league->CalculateStandings(conference, -1, 1, false);

  m_table->setColumnCount(5);
  SetTableColumns(m_table, {35, 23, -90, 35, 35}, {tr("POS"), QStringLiteral(" "), third, tr("GP"), tr("P")});
  SetHeaderAlignment(m_table, {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight});

  if (league) {
    for (int i = 0; i < g_TeamList.size(); ++i) {
      CTeam* team = g_TeamList[i];
      if (!team || !team->active || team->league != league->id) continue;
      if (conference != -1 && team->conference != conference) continue;
      const CTeamStatLine& line = team->seasonLine;
      int games = 0;
      // Games played are not read from a counter but added up from the seven kinds of result. With
      // 20 wins, 10 losses, 3 overtime wins, 2 overtime losses and 1 shootout win the cell shows
      // 36.
      for (int c : {kStatWins, kStatLosses, kStatOvertimeWins, kStatOvertimeLosses, kStatShootoutWins,
                    kStatShootoutLosses, kStatTies})
        games += line.Counter(c);
      auto* item = new TableItem(m_table);
      item->setData(0, Qt::DisplayRole, static_cast<int>(line.Counter(kStatPlace)));
      item->setIcon(1, TeamLogoIcon(team));
      item->setText(2, team->GetName(false));
      item->setData(3, Qt::DisplayRole, games);
      item->setData(4, Qt::DisplayRole, static_cast<int>(line.Counter(kStatPoints)));
      // The list position, taken from the loop and not from the team's id; OpenTeamSlot and the
      // tool tips read it back.
      item->setData(5, Qt::DisplayRole, i);
      if (team == m_ctx.team) item->setForeground(2, QColor(147, 15, 15));
      SetCellAlignment(item, 0, Qt::AlignHCenter);
      SetCellAlignment(item, 1, Qt::AlignLeft);
      SetCellAlignment(item, 2, Qt::AlignLeft);
      SetCellAlignment(item, 3, Qt::AlignHCenter);
      SetCellAlignment(item, 4, Qt::AlignHCenter);
    }
  }
  // The sort globals stand at -1 during the sort by place and are then set to 0, the column that
  // was sorted.
  g_SortColPosition = -1;
  g_SortColLastName = -1;
  m_table->sortItems(0, Qt::AscendingOrder);
  g_SortColPosition = 0;
  g_SortColLastName = 0;
  // Runs after the rows exist, because the column widths were set while the table was still empty
  // and the resize signal found no names to check.
  TipClippedStandingsNames(m_table);
  m_table->show();
}

void HomescreenLabel::FillYesterdaysScores() {
  if (!m_table) return;
  const QDate today = WorldDate();
  const QDate yesterday = today.addDays(-1);
  // Despite the panel's title, games already played today are taken as well; games without a
  // result are left out.
  auto wanted = [&](const CGame* game) {
    return game && game->played && (game->date == yesterday || game->date == today);
  };
  QList<CGame*> games;
  if (CLeague* league = m_ctx.league) {
    for (int i = 0; i < league->GetScheduleSize(); ++i) {
      CGame* game = league->schedule.value(i);
      if (wanted(game)) games.append(game);
    }
  }
  for (CTournament* tournament : g_TournamentList) {
    if (!tournament || tournament->leagueId != static_cast<int>(g_CurrentLeague)) continue;
    for (CGame* game : tournament->games)
      if (wanted(game)) games.append(game);
  }
  // A stable sort keeps games of one date in the order they were collected: league games in
  // schedule order first, then tournament games.
  std::stable_sort(games.begin(), games.end(), SortGamesByDateAsc);

  m_table->setColumnCount(7);
  SetTableColumns(m_table, {23, -75, 23, -75, 50},
                  {QStringLiteral(" "), tr("AWAY TEAM"), QStringLiteral(" "), tr("HOME TEAM"), tr("SCORE")});
  SetHeaderAlignment(m_table, {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignHCenter});
  // Columns 5 and 6 hold the game id and the tournament as data only.
  for (int c = 5; c < 7; ++c) m_table->setColumnHidden(c, true);

  for (CGame* game : games) {
    // Turns any negative value into -1, so the link and the hidden column have one form for a
    // league game.
    const int tournament = game->tournament < 0 ? -1 : game->tournament;
    auto* item = new TableItem(m_table);
    item->setIcon(0, TeamLogoIcon(GetTeamByIndex(game->awayTeam)));
    item->setIcon(2, TeamLogoIcon(GetTeamByIndex(game->homeTeam)));
    SetTeamLinkCell(item, 1, game->awayTeam);
    SetTeamLinkCell(item, 3, game->homeTeam);
    auto* score = new QLabel(this);
    score->setObjectName(QStringLiteral("table_click"));
    score->setTextFormat(Qt::RichText);
    score->setAlignment(Qt::AlignCenter);
    // The target joins the game id and the tournament with an underscore. League game 345 becomes
    // Score#345_-1, which openLabelLinkSlot splits into 345 and -1. The goals follow the columns,
    // with the away team first.
    score->setText(QStringLiteral("<a href=Score#") + QStringLiteral("%1_%2").arg(game->id).arg(tournament) +
                   QString::fromLatin1(LinkStyle()) +
                   QStringLiteral("%1 - %2").arg(game->awayGoals).arg(game->homeGoals) + QStringLiteral("</a>"));
    connect(score, &QLabel::linkActivated, this, &HomescreenLabel::openLabelLinkSlot);
    m_table->setItemWidget(item, 4, score);
    item->setData(5, Qt::DisplayRole, static_cast<int>(game->id));
    item->setData(6, Qt::DisplayRole, tournament);
    SetCellAlignment(item, 0, Qt::AlignHCenter);
    SetCellAlignment(item, 1, Qt::AlignLeft);
    SetCellAlignment(item, 2, Qt::AlignHCenter);
    SetCellAlignment(item, 3, Qt::AlignLeft);
    SetCellAlignment(item, 4, Qt::AlignHCenter);
  }
  m_table->show();
}

void HomescreenLabel::OpenTeamSlot(QTreeWidgetItem* item, int column) {
  // Only the place column opens the roster; clicks on the logo, name or numbers do nothing.
  if (!item || column != 0) return;
  bool ok = false;
  const int team = item->text(5).toInt(&ok);
  // The conversion result is checked because a failed one gives 0, which is a valid team position.
  if (!ok || team < 0) return;
  g_SelectedTeam = team;
  emit openRosterScreen(false, -1);
}

// Handles the club and score links in table cells. It first moves the global selection to the
// manager's own team and league, then lets the link replace what it names. A malformed link
// therefore ends without opening a screen but leaves the selection on the manager's team.
void HomescreenLabel::openLabelLinkSlot(QString link) {
  CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (CTeam* team = manager ? GetTeamByIndex(manager->team) : nullptr) {
    g_SelectedTeam = manager->team;
    if (CLeague* league = GetLeagueByIndex(team->league)) {
      g_CurrentLeague = static_cast<quint16>(team->league);
      const qint32 nation = league->GetHomeNationId();
      // Negative values must be kept out before the cast, as -1 would turn into 65535 in a
      // quint16.
      if (nation >= 0 && nation != kNoLeague) g_CurrentNation = static_cast<quint16>(nation);
    }
  }
  const int hash = link.indexOf(QLatin1Char('#'));
  if (link.contains(QLatin1String("Team"))) {
    // A hash sign at the very end means that no number follows.
    if (hash == link.size() - 1) return;
    bool ok = false;
    const int team = (hash < 0 ? link : link.mid(hash + 1)).toInt(&ok);
    if (!ok || team < 0) return;
    g_SelectedTeam = team;
    emit openRosterScreen(false, -1);
  } else if (link.contains(QLatin1String("Score"))) {
    if (hash < 0 || hash == link.size() - 1) return;
    const QStringList parts = link.mid(hash + 1).split(QLatin1Char('_'));
    bool gameOk = false;
    // Starts as true so that a link without an underscore is accepted and counts as a league game
    // with tournament -1.
    bool tournamentOk = true;
    const int game = parts.value(0).toInt(&gameOk);
    const int tournament = parts.size() > 1 ? parts.value(1).toInt(&tournamentOk) : -1;
    if (!gameOk || !tournamentOk || game < 0) return;
    g_CurrentGameIndex = game;
    g_CurrentGameTournament = tournament;
    // The game is looked up in g_CurrentLeague, which was just set to the manager's league above.
    // The report opens only if the game is found and has been played.
    const CGame* played = GetGameByIndex(g_CurrentLeague, tournament, game);
    if (played && played->played) emit openReportScreen(false);
  }
}

void HomescreenLabel::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  bool ok = false;
  // Column 9 carries the player's number in the player tables, and the rows must fill it for
  // clicks and popups to work. Text that is no number ends the call before the selection changes.
  const int player = item->text(9).toInt(&ok);
  if (!ok) return;
  g_SelectedPlayer = player;
  // The first column opens the player's page directly; any other column opens the context menu for
  // the player just selected.
  if (column == 0)
    emit openPlayerInfoScreen(false, false, 0);
  else
    emit openPlayerContextMenu();
}

void HomescreenLabel::OpenPlayerWaiverSlot(QTreeWidgetItem* item, int column) { OpenPlayerSlot(item, column); }

void HomescreenLabel::OpenPlayerOfferSlot(QTreeWidgetItem* item, int column) {
  CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  // Offers need a manager with a team; otherwise the click is ignored and the selected player
  // stays as it was.
  if (!manager || !GetTeamByIndex(manager->team)) return;
  OpenPlayerSlot(item, column);
}

void HomescreenLabel::changeNewsItem(QTreeWidgetItem* item, int /*column*/) {
  if (!item) return;
  // Reads back the pointer that FillNews stored in this column and role.
  auto* message = reinterpret_cast<CMessage*>(item->data(23, Qt::UserRole).value<quintptr>());
  // The pointer is only compared with the current list before it is used, so a row whose message
  // has left the list is ignored without touching its memory.
  if (!message || !m_messages.contains(message)) return;
  // Remembered so that the next FillNews draws this message in dark red.
  m_highlightedMessage = message->messageId;
  emit openManagerNewsScreen(false, m_highlightedMessage);
}

void HomescreenLabel::OpenPlayerPopup(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // Entering the second column opens the popup for the row's player, and entering any other column
  // closes it. Unlike a click, this leaves g_SelectedPlayer unchanged.
  if (column == 1) {
    bool ok = false;
    const int player = item->text(9).toInt(&ok);
    if (ok && player >= 0) emit OpenPlayerPopup(player, false);
  } else {
    emit ClosePlayerPopup();
  }
}

// Emits the same signal as the club links, which pass -1; the second argument alone makes the
// difference.
void HomescreenLabel::openShortlistSlot() { emit openRosterScreen(false, -15); }

void HomescreenLabel::openWaiverSlot() { emit openLeagueRosterScreen(false, -4); }

void HomescreenLabel::openLeagueStatsSlot() { emit openLeagueStatsScreen(false, 0); }

// Used by the wins and save percentage contents, while the points, goals and assists of the league
// go through the slot above with 0.
void HomescreenLabel::openLeagueStatsGoalieSlot() { emit openLeagueStatsScreen(false, 2); }
