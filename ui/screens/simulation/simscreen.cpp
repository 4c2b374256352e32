/*
 * Builds the screen that is watched while a simulation runs: eight panels with leaders, standings
 * and news, or in their place one of three playoff views. The constructor creates every widget
 * once in a fixed order, panels before tables and round flags before brackets, and ends with a
 * first fill through UpdateSimScreen. From then on ShowView only toggles visibility between the
 * panels and the overlays, and remembers its choice for resizeEvent. Qt parent links own all the
 * widgets. The stop button only passes a request on to the simulation.
 */
#include "ui/screens/simulation/simscreen.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/panels/playoffstandartlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/simulationstop.h"
#include "world/teams/team.h"

int g_SimScreenAnimationCalls = 0;
int g_SimScreenStandingsCalls = 0;
int g_SimScreenOtherCalls = 0;

// Logs the three counters in one line when g_trace_mode is set and does nothing otherwise.
// Printing leaves the counters as they are.
void TraceSimScreenCalls() {
  if (!g_trace_mode) return;
  TraceLog(QStringLiteral("UpdateSimScreen: animation only=%1, standings=%2, else=%3")
               .arg(g_SimScreenAnimationCalls)
               .arg(g_SimScreenStandingsCalls)
               .arg(g_SimScreenOtherCalls));
}

namespace {

// Round codes of the bracket items.
constexpr int kFinal = 0;
constexpr int kSemifinals = 1;
constexpr int kQuarterfinals = 2;
// These codes count back from the final, so a larger code is an earlier round. They index
// m_roundHidden, and AddBracketItem accepts only 0 to 3.
constexpr int kRoundOf16 = 3;

constexpr int kLeaderColumns = 6;      // rank, logo, player, team, value, player id
// The one-conference and two-conference layouts share this count, so the team id stays in column
// 10 although they show ten and eight columns.
constexpr int kStandingsColumns = 11;  // .. team id in column 10
constexpr int kGroupColumns = 18;      // .. team id in column 17

// Wide enough for ".915", "2.45" and "OTL" in the skin's table font.
constexpr int kValueWidth = 40;
constexpr int kTiesWidth = 36;

// Pads the number to two digits: a stem ending in "_" with 1 gives "_01", with 12 "_12". The stem
// is inserted before the number, so it must not contain a place marker such as %1.
QString Line(const QString& stem, int n) { return QStringLiteral("%1%2").arg(stem).arg(n, 2, 10, QLatin1Char('0')); }

// The tables' shared set-up: no focus, no selection, no sorting, no vertical scroll bar.
Table* MakeTable(QWidget* parent, const QString& objectName, bool withHeader, const QRect& rect) {
  // The table belongs to its parent widget, so callers keep the pointer but never delete it.
  auto* table = new Table(parent);
  table->setObjectName(objectName);
  if (withHeader) {
    auto* header = new Header(table);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
  }
  table->setUniformRowHeights(false);
  table->setIconSize(QSize(26, 14));
  table->setSortingEnabled(false);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setFocusPolicy(Qt::NoFocus);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setGeometry(rect);
  return table;
}

// Heads the column after the losses. Without rules, or with no overtime played, it is "T". An
// overtime that may end in a draw also gives "T" as long as pointsLossOvertime is not negative:
// with overtimeDraw set, a value of 1 gives "T" and -1 gives "OTL". Overtime without draws gives
// "OTL".
QString TiesLabel(const CLeagueRules* rules) {
  if (!rules) return QStringLiteral("T");
  if (rules->overtimeLength == 0 || (rules->overtimeDraw && rules->pointsLossOvertime >= 0)) return QObject::tr("T");
  return QObject::tr("OTL");
}

// Heads the ranking column: the percentage where the rules rank by it, otherwise points, which is
// also the answer without rules.
QString LastLabel(const CLeagueRules* rules) {
  return rules && rules->RanksByWinPercentage() ? QObject::tr("PCT") : QObject::tr("P");
}

// The bounds test lets callers loop over columns that a table may not have. The second standings
// table relies on it, since it gets no columns of its own in a league with one conference.
void AlignHeader(Table* table, int column, Qt::Alignment alignment) {
  if (column < table->columnCount()) table->headerItem()->setTextAlignment(column, alignment);
}

}  // namespace

SimScreen::SimScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  // Closing the screen deletes it together with all its children, so no pointer to it may be used
  // after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  leagueIndex = g_CurrentLeague;
  league = GetLeagueByIndex(leagueIndex);
  // A game of several human managers starts without a current manager record.
  if (const CPersonal* manager = GetPersonalByIndex(g_CurrentManager))
    if (manager->GetTeamIndex() >= 0) m_managerTeamIndex = manager->GetTeamIndex();
  // The team may be null. BuildTables allows for that and falls back to conference 0.
  managerTeam = GetTeamByIndex(m_managerTeamIndex);

  setObjectName(GetScreenObjectName());
  // The geometry comes first because the panels and brackets below are measured from width() and
  // height(). While the widget is still hidden, Qt holds back its resize event, so resizeEvent
  // does not touch panels that do not exist yet.
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  const int w = width();
  const int h = height();
  // Decided once, because the leader tables get their columns from it. Code that fills them must
  // follow the same flag: the value goes in column 4 when it is set and in column 3 when it is
  // not.
  m_wideLeaders = g_ScreenWidth >= 1280;

  auto* animation = new QLabel(this);
  animation->setObjectName(QStringLiteral("sim_animation"));
  animation->setGeometry(5, 0, w - 5, 25);
  auto* stopButton = new QPushButton(tr("Press ESC or click to stop sim!"), this);
  stopButton->setGeometry(w - 185, 0, 180, 23);
  // Without focus the button cannot take the keyboard, so a key press such as ESC is not swallowed
  // by it after a click.
  stopButton->setFocusPolicy(Qt::NoFocus);
  if (g_CSettings) stopButton->setStyleSheet(g_CSettings->style_normal_no_team);
  connect(stopButton, &QPushButton::clicked, this, &SimScreen::StopSim);

  // The order matters: the leader tables take their size from panels that BuildPanels has already
  // placed.
  BuildPanels(w, h);
  BuildTables(w, h);

  // The rounds the bracket tournament does not play keep their items hidden.
  CTournament* bracket = nullptr;
  if (league) {
    // The tournament from GetPlayoffTournament(true) counts only while it is running. In every
    // other case the second call decides, and its result may be null, which leaves the round flags
    // at their initial values.
    CTournament* pre = league->GetPlayoffTournament(true);
    bracket = pre && pre->isRunning ? pre : league->GetPlayoffTournament(false);
  }
  if (bracket) {
    // The tournament's arrays hold the final last while the codes here start from it, so kRounds -
    // 1 - code converts between them: code 2, the quarterfinals, reads entry kRounds - 3. The two
    // early rounds are hidden when no wins are needed, the semifinals when their round has no
    // name. The final is never hidden here.
    m_roundHidden[kRoundOf16] = bracket->winsNeeded[CTournament::kRounds - 1 - kRoundOf16] == 0;
    m_roundHidden[kQuarterfinals] = bracket->winsNeeded[CTournament::kRounds - 1 - kQuarterfinals] == 0;
    m_roundHidden[kSemifinals] = bracket->roundNames[CTournament::kRounds - 1 - kSemifinals].isEmpty();
  }
  // AddBracketItem reads the round flags while it creates each item, so they must be set by now.
  // All three brackets are built whatever the league's format, which lets ShowView switch between
  // them without creating anything.
  BuildTwoConferenceBracket(w, h);
  BuildOneConferenceBracket(w, h);
  BuildGroupBracket(w, h);

  animationFrame = 1;
  // The first fill comes last because it may touch any of the widgets built above.
  UpdateSimScreen(true, false);
}

SimScreen::~SimScreen() = default;

void SimScreen::SaveToHistory() {}

// Left empty on purpose of this override: content is refreshed through the UpdateSimScreen
// overloads instead.
void SimScreen::updateScreen() {}

void SimScreen::UpdateSimScreen(bool standings) { UpdateSimScreen(standings, false); }

void SimScreen::UpdateSimScreen() { UpdateSimScreen(false, false); }

// Only files the request. The screen is neither closed nor changed here.
void SimScreen::StopSim() { RequestSimulationStop(); }

void SimScreen::BuildPanels(int w, int h) {
  // Stacking: the eight panels, then the four overlays.
  goalsPanel = new BackgroundLabel(this, QString());
  assistsPanel = new BackgroundLabel(this, QString());
  pointsPanel = new BackgroundLabel(this, QString());
  standingsPanel = new BackgroundLabel(this, QString());
  newsPanel = new BackgroundLabel(this, QString());
  goalieWinsPanel = new BackgroundLabel(this, QString());
  savePctPanel = new BackgroundLabel(this, QString());
  gaaPanel = new BackgroundLabel(this, QString());
  // The panels need their final size before BuildTables runs, as the tables inside are sized from
  // them.
  PlacePanels(w, h);

  bracketOverlay = new BackgroundLabelTransparent(this, QString());
  bracketOverlay->setGeometry(25, 25, w - 30, h - 30);
  twoConferenceBracketOverlay = new BackgroundLabelTransparent(this, QString());
  twoConferenceBracketOverlay->setGeometry(5, 25, w - 30, h - 30);
  groupStandingsOverlay = new BackgroundLabelTransparent(this, QString());
  groupStandingsOverlay->setGeometry(5, 25, w - 10, h / 3 - 35);
  groupBracketOverlay = new BackgroundLabelTransparent(this, QString());
  groupBracketOverlay->setGeometry(5, h / 3 - 5, w - 10, h - h / 3);
  // A child that is hidden explicitly stays hidden when the screen is shown, so the screen opens
  // on the panels until ShowView picks a bracket.
  for (QWidget* overlay : {bracketOverlay, twoConferenceBracketOverlay, groupStandingsOverlay, groupBracketOverlay})
    overlay->hide();
}

// Three columns with gaps of 5 pixels. For 1000 by 700, l is 200, m 600, k 504, a 219 and r 815:
// the left panels start at y 25, 249 and 473, the standings span x 210 to 810, and the right
// column is 180 wide. The last panel of a column takes what integer division leaves over, so each
// column ends at h - 5.
void SimScreen::PlacePanels(int w, int h) {
  const int l = w * 2 / 10;
  const int m = w * 6 / 10;
  const int k = h * 72 / 100;
  const int a = h / 3 - 14;
  const int r = l + m + 15;
  goalsPanel->setGeometry(5, 25, l, a);
  assistsPanel->setGeometry(5, a + 30, l, a);
  pointsPanel->setGeometry(5, 2 * a + 35, l, h - 2 * a - 40);
  standingsPanel->setGeometry(l + 10, 25, m, k);
  newsPanel->setGeometry(l + 10, k + 30, m, h - k - 35);
  goalieWinsPanel->setGeometry(r, 25, w - r - 5, a);
  savePctPanel->setGeometry(r, a + 30, w - r - 5, a);
  gaaPanel->setGeometry(r, 2 * a + 35, w - r - 5, h - 2 * a - 40);
}

void SimScreen::BuildTables(int w, int h) {
  // The same fractions as in PlacePanels. Both places have to change together, or the tables no
  // longer fit their panels.
  const int m = w * 6 / 10;
  const int k = h * 72 / 100;
  const int conferences = league ? league->CountConferences() : 0;
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;

  auto leaderTable = [this](BackgroundLabel* panel, const QString& value) {
    Table* table =
        MakeTable(panel, QStringLiteral("NoHover"), true, QRect(0, 5, panel->width() - 5, panel->height() - 10));
    table->setColumnCount(kLeaderColumns);
    // The narrow layout drops the team and moves the value into its place, column 3, hiding the
    // unused column 4. Column 5 is hidden in both layouts and keeps the player id with the row.
    if (m_wideLeaders) {
      SetTableColumns(table, {15, 25, 0, 45, kValueWidth}, {QString(), QString(), tr("PLAYER"), tr("TEAM"), value});
    } else {
      SetTableColumns(table, {15, 25, 0, kValueWidth}, {QString(), QString(), tr("PLAYER"), value});
      table->hideColumn(4);
    }
    table->hideColumn(5);
    const int valueColumn = m_wideLeaders ? 4 : 3;
    for (int c = 1; c <= 3; ++c)
      if (c != valueColumn) AlignHeader(table, c, Qt::AlignLeft | Qt::AlignVCenter);
    AlignHeader(table, valueColumn, Qt::AlignCenter);
    return table;
  };
  goalsTable = leaderTable(goalsPanel, tr("G"));
  assistsTable = leaderTable(assistsPanel, tr("A"));
  pointsTable = leaderTable(pointsPanel, tr("PTS"));

  // Two conferences share the width with a gap of 5: m = 600 gives s = 297, so the second table
  // starts at 302. A single conference gets the full 595.
  const int s = conferences > 1 ? (m - 5) / 2 : m - 5;
  standingsTable = MakeTable(standingsPanel, QStringLiteral("NoHoverSmall"), false, QRect(0, 5, s, k - 10));
  groupStandingsTable = MakeTable(groupStandingsOverlay, QStringLiteral("NoHover"), false, QRect(0, 5, w - 10, k - 15));
  standingsTable2 = MakeTable(standingsPanel, QStringLiteral("NoHoverSmall"), false, QRect(s + 5, 5, s, k - 10));
  // Starts hidden, since a league with one conference has no use for it.
  standingsTable2->hide();

  // The group table describes the tournament standings that the playoff view writes.
  groupStandingsTable->setColumnCount(kGroupColumns);
  {
    const CTournament* group = league ? league->GetInterleagueTournament() : nullptr;
    const QString name = group ? group->GetName().toUpper() : QString();
    // A negative points value blanks the heading but keeps the column, so the column numbers stay
    // the same under all rules. Without rules both headings appear.
    const bool lossOt = !rules || rules->pointsLossOvertime >= 0;
    const bool lossPs = !rules || rules->pointsLossShootout >= 0;
    SetTableColumns(groupStandingsTable, {35, 35, 0, 50, 50, 50, 55, 55, 50, 55, 55, 45, 70, 70, 45, 55, 0, 0},
                    {tr("Pos"), QStringLiteral(" "), name, tr("Games"), tr("Wins"), tr("Losses"),
                     lossOt ? tr("Loss OT") : QString(), lossPs ? tr("Loss PS") : QString(), tr("Points"),
                     tr("Goals F"), tr("Goals A"), tr("Diff"), tr("Home"), tr("Away"), tr("S/O"), tr("Streak")});
    groupStandingsTable->header()->setSectionResizeMode(16, QHeaderView::Fixed);
    groupStandingsTable->hideColumn(16);
    groupStandingsTable->hideColumn(17);
  }

  if (conferences > 1) {
    // The manager's conference first (conference 0 without a team), then the first other one.
    const int own = managerTeam ? managerTeam->conference : 0;
    // The search accepts only a valid conference number. If the team's is out of range, first
    // stays -1, its heading is empty and the second table takes conference 0. With three
    // conferences and own = 2 the tables show 2 and 0. Having more than one conference guarantees
    // that second is valid.
    int first = -1;
    for (int c = 0; c < conferences && first < 0; ++c)
      if (c == own) first = c;
    int second = 0;
    while (second == first) ++second;
    const QString names[2] = {first >= 0 ? league->GetConferenceName(first).toUpper() : QString(),
                              league->GetConferenceName(second).toUpper()};
    Table* tables[2] = {standingsTable, standingsTable2};
    for (int i = 0; i < 2; ++i) {
      tables[i]->setColumnCount(kStandingsColumns);
      SetTableColumns(tables[i], {20, 25, 0, 30, 30, 30, kTiesWidth, 45},
                      {QString(), QString(), names[i], tr("GP"), tr("W"), tr("L"), TiesLabel(rules), LastLabel(rules)});
      // Columns 8 and 9 carry goals only in the one-conference layout. Column 10 is hidden in both
      // because it holds the team id.
      for (int c = 8; c < kStandingsColumns; ++c) tables[i]->hideColumn(c);
    }
  } else {
    standingsTable->setColumnCount(kStandingsColumns);
    SetTableColumns(standingsTable, {25, 35, 0, 35, 35, 35, 35, 35, 35, 55},
                    {QString(), QString(), league ? league->name.toUpper() : QString(), tr("GP"), tr("W"), tr("L"),
                     TiesLabel(rules), tr("G"), tr("GA"), LastLabel(rules)});
    standingsTable->hideColumn(10);
  }
  for (Table* table : {standingsTable, standingsTable2}) {
    AlignHeader(table, 1, Qt::AlignLeft | Qt::AlignVCenter);
    AlignHeader(table, 2, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 4; c < table->columnCount(); ++c) AlignHeader(table, c, Qt::AlignRight | Qt::AlignVCenter);
  }

  newsTable = MakeTable(newsPanel, QStringLiteral("NoHover"), true, QRect(0, 5, m - 5, h - k - 47));
  newsTable->setColumnCount(3);
  SetTableColumns(newsTable, {20, 0, 90}, {QString(), tr("LEAGUE NEWS"), tr("DATE")});
  for (int c = 0; c < 3; ++c) AlignHeader(newsTable, c, Qt::AlignLeft | Qt::AlignVCenter);

  goalieWinsTable = leaderTable(goalieWinsPanel, tr("W"));
  savePctTable = leaderTable(savePctPanel, tr("SV%"));
  gaaTable = leaderTable(gaaPanel, tr("GAA"));
}

// Creates one series box or one piece of connecting line, owned by the overlay. The builders drop
// the returned pointer, so the object name is what identifies an item later: names and numbering
// must stay in step with the code that looks them up.
QLabel* SimScreen::AddBracketItem(QWidget* overlay, bool box, const QString& name, int x, int y, int width, int height,
                                  int round) {
  QLabel* item = box ? static_cast<QLabel*>(new PlayoffStandartLabel(overlay)) : new PlayoffLabel(overlay);
  item->setObjectName(name);
  item->setGeometry(x, y, width, height);
  // An explicit hide() survives showing the overlay, so an unplayed round stays invisible when
  // ShowView brings the bracket up. A round outside 0 to 3 skips the test and leaves the item
  // visible.
  if (round >= 0 && round < 4 && m_roundHidden[round]) item->hide();
  return item;
}

void SimScreen::BuildTwoConferenceBracket(int w, int /*h*/) {
  QWidget* o = twoConferenceBracketOverlay;
  // Seven columns, three from each side and the final between them. For w = 1000, span is 970, bw
  // 129 and e 842; the left boxes start at x 15, 149 and 283, the right ones at 842, 708 and 574,
  // and the final at 428. The y values are fixed pixels, so the height plays no part.
  const int span = w - 30;
  const int bw = span / 7 - 9;
  const int e = span - bw + 1;
  const int firstY[4] = {25, 140, 255, 370};
  // Round of sixteen: four series on each side, each box with its two line pieces.
  const int lineY[4] = {63, 207, 293, 437};
  // The upper series of a pair bends down and the lower one up towards the next box. The first
  // riser runs from y 63 to 77, the second from 195 to 209, and the quarterfinal box between them
  // covers 82 to 187.
  const int riseY[4] = {63, 195, 293, 425};
  const int rightRiseY[4] = {63, 193, 293, 423};
  for (int i = 0; i < 4; ++i) {
    AddBracketItem(o, true, QStringLiteral("2confs_r4_game%1").arg(i + 1), 15, firstY[i], bw, 105, kRoundOf16);
    // Each series uses two consecutive numbers, the horizontal piece odd and the riser even. The
    // left side takes 01 to 08, the right 09 to 16, the quarterfinals 17 to 24 and the semifinals
    // 25 to 28.
    AddBracketItem(o, false, Line(QStringLiteral("Highlights_line_2cons_"), 2 * i + 1), bw + 20, lineY[i], 70, 2,
                   kRoundOf16);
    AddBracketItem(o, false, Line(QStringLiteral("Highlights_line_2cons_"), 2 * i + 2), bw + 90, riseY[i], 2, 14,
                   kRoundOf16);
  }
  for (int i = 0; i < 4; ++i) {
    AddBracketItem(o, true, QStringLiteral("2confs_r4_game%1").arg(i + 5), e, firstY[i], bw, 105, kRoundOf16);
    AddBracketItem(o, false, Line(QStringLiteral("Highlights_line_2cons_"), 2 * i + 9), e - 75, lineY[i], 70, 2,
                   kRoundOf16);
    AddBracketItem(o, false, Line(QStringLiteral("Highlights_line_2cons_"), 2 * i + 10), e - 75, rightRiseY[i], 2, 14,
                   kRoundOf16);
  }
  // Later siblings are stacked above earlier ones, so the boxes of the following rounds lie over
  // this label. Each bracket overlay has its own ChampIcon, so a search by name has to start from
  // the overlay and not from the screen.
  auto* champion = new QLabel(o);
  champion->setObjectName(QStringLiteral("ChampIcon"));
  champion->setGeometry(w / 2 - 200, 5, 401, 489);
  // Quarterfinals.
  const int quarterY[2] = {82, 312};
  const int quarterLineY[2] = {120, 379};
  const int quarterRiseY[2] = {120, 309};
  const int rightQuarterRiseY[2] = {120, 307};
  for (int i = 0; i < 2; ++i) {
    AddBracketItem(o, true, QStringLiteral("2confs_r3_game%1").arg(i + 1), bw + 20, quarterY[i], bw, 105,
                   kQuarterfinals);
    AddBracketItem(o, false, Line(QStringLiteral("Highlights_line_2cons_"), 17 + 2 * i), 2 * bw + 25, quarterLineY[i],
                   70, 2, kQuarterfinals);
    AddBracketItem(o, false, Line(QStringLiteral("Highlights_line_2cons_"), 18 + 2 * i), 2 * bw + 95, quarterRiseY[i],
                   2, 72, kQuarterfinals);
  }
  for (int i = 0; i < 2; ++i) {
    AddBracketItem(o, true, QStringLiteral("2confs_r3_game%1").arg(i + 3), e - bw - 5, quarterY[i], bw, 105,
                   kQuarterfinals);
    AddBracketItem(o, false, Line(QStringLiteral("Highlights_line_2cons_"), 21 + 2 * i), e - bw - 80, quarterLineY[i],
                   70, 2, kQuarterfinals);
    AddBracketItem(o, false, Line(QStringLiteral("Highlights_line_2cons_"), 22 + 2 * i), e - bw - 80,
                   rightQuarterRiseY[i], 2, 72, kQuarterfinals);
  }
  // Semifinals, one on each side, and the final in the middle.
  AddBracketItem(o, true, QStringLiteral("2confs_r2_game1"), 2 * bw + 25, 197, bw, 105, kSemifinals);
  AddBracketItem(o, false, QStringLiteral("Highlights_line_2cons_25"), 3 * bw + 30, 235, 70, 2, kSemifinals);
  AddBracketItem(o, false, QStringLiteral("Highlights_line_2cons_26"), 3 * bw + 100, 235, 2, 9, kSemifinals);
  AddBracketItem(o, true, QStringLiteral("2confs_r2_game2"), e - 2 * bw - 10, 197, bw, 105, kSemifinals);
  AddBracketItem(o, false, QStringLiteral("Highlights_line_2cons_27"), e - 2 * bw - 85, 235, 70, 2, kSemifinals);
  AddBracketItem(o, false, QStringLiteral("Highlights_line_2cons_28"), e - 2 * bw - 85, 235, 2, 9, kSemifinals);
  AddBracketItem(o, true, QStringLiteral("2confs_r1_game1"), 3 * bw + 41, 249, bw, 105, kFinal);
}

void SimScreen::BuildOneConferenceBracket(int w, int /*h*/) {
  QWidget* o = bracketOverlay;
  // Four columns read from left to right. For w = 1000, bw is 235 and the boxes start at x 5, 245,
  // 485 and 723.
  const int bw = (w - 30) / 4 - 7;
  auto* champion = new QLabel(o);
  champion->setObjectName(QStringLiteral("ChampIcon"));
  champion->setGeometry(w / 2 - 200, 5, 401, 489);
  const QString stem = QStringLiteral("Highlights_line_");
  const int sixteenY[8] = {5, 68, 131, 194, 257, 320, 383, 446};
  const int sixteenLineY[8] = {19, 112, 145, 238, 271, 364, 397, 490};
  // A line leaves the upper box of a pair 14 pixels below its top and the lower box 44 below. For
  // the first pair that is y 19 and 112, with risers from 19 to 31 and 100 to 112 around the next
  // box at 36 to 94.
  const int sixteenRiseY[8] = {19, 100, 145, 226, 271, 352, 397, 478};
  for (int i = 0; i < 8; ++i) {
    AddBracketItem(o, true, QStringLiteral("r4_game%1").arg(i + 1), 5, sixteenY[i], bw, 58, kRoundOf16);
    AddBracketItem(o, false, Line(stem, 2 * i + 1), bw + 10, sixteenLineY[i], 20, 2, kRoundOf16);
    AddBracketItem(o, false, Line(stem, 2 * i + 2), bw + 30, sixteenRiseY[i], 2, 12, kRoundOf16);
  }
  const int quarterY[4] = {36, 162, 288, 414};
  const int quarterLineY[4] = {50, 206, 302, 458};
  const int quarterRiseY[4] = {50, 162, 302, 414};
  for (int i = 0; i < 4; ++i) {
    AddBracketItem(o, true, QStringLiteral("r3_game%1").arg(i + 1), bw + 10, quarterY[i], bw, 58, kQuarterfinals);
    AddBracketItem(o, false, Line(stem, 17 + 2 * i), 2 * bw + 15, quarterLineY[i], 20, 2, kQuarterfinals);
    AddBracketItem(o, false, Line(stem, 18 + 2 * i), 2 * bw + 35, quarterRiseY[i], 2, 44, kQuarterfinals);
  }
  const int semiY[2] = {99, 351};
  const int semiLineY[2] = {113, 395};
  const int semiRiseY[2] = {113, 288};
  for (int i = 0; i < 2; ++i) {
    AddBracketItem(o, true, QStringLiteral("r2_game%1").arg(i + 1), 2 * bw + 15, semiY[i], bw, 58, kSemifinals);
    AddBracketItem(o, false, Line(stem, 25 + 2 * i), 3 * bw + 20, semiLineY[i], 20, 2, kSemifinals);
    AddBracketItem(o, false, Line(stem, 26 + 2 * i), 3 * bw + 40, semiRiseY[i], 2, 107, kSemifinals);
  }
  AddBracketItem(o, true, QStringLiteral("r1_game1"), 3 * bw + 18, 225, bw, 58, kFinal);
}

void SimScreen::BuildGroupBracket(int w, int /*h*/) {
  QWidget* o = groupBracketOverlay;
  // Three rounds only, but still quarter-width columns: w = 1000 gives gw = 240 and boxes at x 5,
  // 250 and 493.
  const int gw = (w - 10) / 4 - 7;
  auto* champion = new QLabel(o);
  champion->setObjectName(QStringLiteral("ChampIcon"));
  champion->setGeometry(w / 2 - 200, 5, 401, 489);
  const QString stem = QStringLiteral("Highlights_line_group_");
  // In the group layout the boxes with r3 are the quarterfinals, and so on.
  const int quarterY[4] = {5, 90, 175, 260};
  const int quarterLineY[4] = {30, 145, 200, 315};
  // These risers reach into the area of the next box: the first runs from y 30 to 110 while the
  // semifinal box covers 47 to 127. The box is created afterwards and therefore lies on top, so
  // the order of the loops matters.
  const int quarterRiseY[4] = {30, 67, 200, 237};
  for (int i = 0; i < 4; ++i) {
    AddBracketItem(o, true, QStringLiteral("group_r3_game%1").arg(i + 1), 5, quarterY[i], gw, 80, kQuarterfinals);
    AddBracketItem(o, false, Line(stem, 2 * i + 1), gw + 5, quarterLineY[i], 20, 2, kQuarterfinals);
    AddBracketItem(o, false, Line(stem, 2 * i + 2), gw + 25, quarterRiseY[i], 2, 80, kQuarterfinals);
  }
  const int semiY[2] = {47, 217};
  const int semiLineY[2] = {72, 272};
  const int semiRiseY[2] = {72, 114};
  for (int i = 0; i < 2; ++i) {
    AddBracketItem(o, true, QStringLiteral("group_r2_game%1").arg(i + 1), gw + 10, semiY[i], gw, 80, kSemifinals);
    AddBracketItem(o, false, Line(stem, 9 + 2 * i), 2 * gw + 10, semiLineY[i], 20, 2, kSemifinals);
    AddBracketItem(o, false, Line(stem, 10 + 2 * i), 2 * gw + 30, semiRiseY[i], 2, 160, kSemifinals);
  }
  AddBracketItem(o, true, QStringLiteral("group_r1_game1"), 2 * gw + 13, 132, gw, 80, kFinal);
}

// Exactly one view is up at a time. The group view is the one made of two overlays, its standings
// above its bracket.
void SimScreen::ShowView(View view) {
  shownView = view;
  const bool panels = view == View::Panels;
  for (QWidget* panel :
       {goalsPanel, assistsPanel, pointsPanel, standingsPanel, newsPanel, goalieWinsPanel, savePctPanel, gaaPanel})
    panel->setVisible(panels);
  bracketOverlay->setVisible(view == View::OneConference);
  twoConferenceBracketOverlay->setVisible(view == View::TwoConferences);
  groupBracketOverlay->setVisible(view == View::Group);
  groupStandingsOverlay->setVisible(view == View::Group);
}

void SimScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  if (QWidget* owner = parentWidget()) {
    // The screen follows its parent's size, less the upper area. When it already fits, the test
    // fails and the layout below runs, which is what ends the round of nested resize events.
    const QRect area(g_ContentLeft, g_ContentTop, owner->width(), owner->height() - int(g_UpperAreaHeight));
    if (geometry() != area) {
      setGeometry(area);
      return;  // the move delivers its own resize
    }
  }
  const int w = width();
  const int h = height();
  PlacePanels(w, h);
  bracketOverlay->setGeometry(5, 25, w - 10, h - 30);
  twoConferenceBracketOverlay->setGeometry(5, 25, w - 10, h - 30);
  // The bracket the last full refresh chose stays in view.
  bracketOverlay->setVisible(shownView == View::OneConference);
  twoConferenceBracketOverlay->setVisible(shownView == View::TwoConferences);
}
