/*
 * Lays out the pre-game screen by hand from the size of the content area and gives its labels the
 * object names by which updateScreen finds them. The constructor runs setupUi, which creates
 * panels, labels and tables and calls updateScreen as its last step, since the names must exist
 * before they can be filled. Names and label classes are therefore a contract between the two
 * methods: a change on one side alone leaves a label blank. The button in the heading strip passes
 * its click straight on as the signal to open the game.
 */
#include "ui/screens/gameday/gamepreviewscreen.h"

#include <QPushButton>
#include <QResizeEvent>

#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/records/base/navhistory.h"
#include "world/teams/team.h"

namespace {

// Plain text is forced so that a name containing markup characters appears as written. Negative
// sizes, possible when the window is small, become 0. The parent owns the label, so callers may
// ignore the pointer.
template <class L = QLabel>
L* AddLabel(QWidget* parent, const QString& name, int x, int y, int w, int h, bool centred) {
  auto* label = new L(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  if (centred) label->setAlignment(Qt::AlignCenter);
  label->setGeometry(x, y, qMax(0, w), qMax(0, h));
  return label;
}

QLabel* AddPicture(QWidget* parent, const QString& name, int x, int y, int w, int h, bool centred) {
  QLabel* picture = AddLabel(parent, name, x, y, w, h, centred);
  // The picture is stretched to fill the label, whatever its own proportions.
  picture->setScaledContents(true);
  return picture;
}

// A table of the preview filling its panel below the title.
Table* AddPanelTable(QWidget* panel, bool scrollBarOff) {
  auto* table = new Table(panel);
  auto* header = new Header(table);
  header->setObjectName(QStringLiteral("Header"));
  table->setObjectName(QStringLiteral("NoHover"));
  table->setHeader(header);
  // With sorting off, rows stay in the order in which they are added.
  table->setSortingEnabled(false);
  if (scrollBarOff) table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Thirty pixels are kept for the panel's title and ten at the bottom: a panel 250 high gets a
  // table from y 30 to 240.
  table->setGeometry(0, 30, panel->width(), qMax(0, panel->height() - 40));
  QObject::connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  return table;
}

// The two player columns of a panel (goalies or stars) under the prefix given.
void AddPlayerColumns(QWidget* panel, const QString& prefix, const QStringList& keys) {
  // The home column is placed from the right edge, 150 wide with a margin of 5. Each picture is 94
  // wide and starts 28 in from its column's edge, which centres it, as 28 + 94 + 28 = 150.
  const int s = panel->width();
  AddLabel(panel, prefix + QStringLiteral("away_header"), 5, 44, 150, 23, true);
  AddLabel(panel, prefix + QStringLiteral("home_header"), s - 155, 44, 150, 23, true);
  AddPicture(panel, prefix + QStringLiteral("away_pic"), 33, 67, 94, 85, true);
  AddPicture(panel, prefix + QStringLiteral("home_pic"), s - 127, 67, 94, 85, true);
  AddLabel(panel, prefix + QStringLiteral("away"), 5, 157, 150, 23, true);
  AddLabel(panel, prefix + QStringLiteral("home"), s - 155, 157, 150, 23, true);
  for (int i = 0; i < keys.size(); ++i) {
    // The rows begin where the name label ends, 157 + 23 = 180, so four keys reach down to 272.
    const int y = 180 + 23 * i;
    const QString& key = keys.at(i);
    // The plain key names the caption and the key with "_val" the figure beside it; updateScreen
    // builds the same names from the same prefix and keys.
    AddLabel(panel, prefix + QStringLiteral("away_") + key, 0, y, 100, 23, false);
    AddLabel(panel, prefix + QStringLiteral("away_") + key + QStringLiteral("_val"), 100, y, 50, 23, false);
    AddLabel(panel, prefix + QStringLiteral("home_") + key, s - 155, y, 100, 23, false);
    AddLabel(panel, prefix + QStringLiteral("home_") + key + QStringLiteral("_val"), s - 55, y, 50, 23, false);
  }
}

// These words become part of the label names, so they have to match the list of lines in
// updateScreen.
const QStringList kLineNames{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"),
                             QStringLiteral("Four")};

}  // namespace

// The selected team is noted at construction, so the history entry holds that team even if the
// selection has changed by the time the screen closes.
GamePreviewScreen::GamePreviewScreen(QWidget* parent) : ScreenBase(parent, kScreenId), shownTeam(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  setupUi();
}

GamePreviewScreen::~GamePreviewScreen() { SaveToHistory(); }

void GamePreviewScreen::SaveToHistory() { PushScreenHistory(screenId, {shownTeam}); }

void GamePreviewScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // Without a parent there is no size to follow.
  if (!parentWidget()) return;
  const QRect area(g_ContentLeft, g_ContentTop, parentWidget()->width(),
                   qMax(0, parentWidget()->height() - int(g_UpperAreaHeight)));
  // Setting a new size brings on another resize event. The comparison ends that chain, because the
  // second time the geometry already matches.
  if (geometry() != area) setGeometry(area);
}

void GamePreviewScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  const int W = g_ContentWidth;
  const int H = g_ContentHeight;

  // 1. The heading strip.
  auto* strip = new BackgroundLabel(this, QString());
  strip->setGeometry(5, 5, qMax(0, W - 10), 40);
  AddLabel(this, QStringLiteral("BoxHeaderLabel"), 5, 5, 600, 40, false);
  auto* next = new QPushButton(tr("CONTINUE TO GAME"), this);
  next->setObjectName(QStringLiteral("action_button"));
  next->setGeometry(W - 165, 13, 150, 25);
  connect(next, &QPushButton::clicked, this, &GamePreviewScreen::openGameScreen);

  // 2. The panel grid: three columns, the game facts below the line panels.
  const int c = W / 3;
  const int p = int(H / 2.8);
  const int f = p / 2;
  // Panels are given their size at once, because the code below reads their widths to place what
  // goes inside.
  const auto panel = [this](const QString& title, int x, int y, int w, int h) {
    auto* label = new BackgroundLabel(this, title);
    label->setGeometry(x, y, qMax(0, w), qMax(0, h));
    return label;
  };
  gamePreviewPanel = panel(tr("GAME PREVIEW"), 5, 50, c, p);
  rankingsPanel = panel(tr("RANKINGS"), 5, p + 55, c, p);
  headToHeadPanel = panel(tr("HEAD-TO-HEAD"), 5, 2 * p + 60, c, H - 2 * p - 65);
  startingGoaliesPanel = panel(tr("STARTING GOALIES"), c + 10, 50, c, p);
  starPlayersPanel = panel(tr("STAR PLAYERS"), c + 10, p + 55, c, p);
  // The facts panel spans the middle and right columns; with W = 1200 it runs from x 410 to 1195.
  gameFactsPanel = panel(tr("GAME FACTS"), c + 10, 2 * p + 60, W - c - 15, H - 2 * p - 65);
  const int lineX = 2 * c + 15;
  const int lineW = W - 2 * c - 20;
  // The four line panels share the height of two large ones. With f = 151 they start at y 50, 203,
  // 357 and 510, and the last ends at 659, just above the facts panel.
  awayForwardsPanel = panel(tr("AWAY FORWARDS"), lineX, 50, lineW, f - 3);
  awayDefencePanel = panel(tr("AWAY DEFENDERS"), lineX, f + 52, lineW, f - 2);
  homeForwardsPanel = panel(tr("HOME FORWARDS"), lineX, 2 * f + 55, lineW, f - 3);
  homeDefencePanel = panel(tr("HOME DEFENDERS"), lineX, 3 * f + 57, lineW, f - 2);

  // 3. GAME PREVIEW.
  {
    const int G = gamePreviewPanel->width();
    // Two halves for away and home. With G = 400, g is 200 and r is 195, so the home half ends 5
    // short of the panel's edge and overlaps the away half by 5.
    const int g = G / 2;
    const int r = G - g - 5;
    QWidget* pp = gamePreviewPanel;
    // Each logo is centred in its half by taking off half its width of 90: for g = 200 the away
    // logo starts at x 55.
    AddPicture(pp, QStringLiteral("logo_away"), int(g / 2.0 - 45), 30, 90, 90, false);
    AddPicture(pp, QStringLiteral("logo_home"), int(r + g / 2.0 - 45), 30, 90, 90, false);
    AddLabel(pp, QStringLiteral("at"), g, 75, 20, 20, true);
    AddLabel(pp, QStringLiteral("name_team_away"), 0, 125, g, 20, true);
    AddLabel(pp, QStringLiteral("name_team_home"), r, 125, g, 20, true);
    AddLabel(pp, QStringLiteral("record_team_away"), 0, 145, g, 20, true);
    AddLabel(pp, QStringLiteral("record_team_home"), r, 145, g, 20, true);
    AddLabel(pp, QStringLiteral("record_between_away"), 0, 165, g, 20, true);
    AddLabel(pp, QStringLiteral("record_between_home"), r, 165, g, 20, true);
    AddLabel(pp, QStringLiteral("arena"), 0, 205, G, 20, true);
    AddLabel(pp, QStringLiteral("attendance"), 0, 225, G, 20, true);
  }

  // 4. RANKINGS.
  {
    const int t = rankingsPanel->width() / 3;
    QWidget* rp = rankingsPanel;
    AddLabel<BoxRowLabel>(rp, QStringLiteral("stats"), 0, 40, t, 20, false)->setText(tr("Team"));
    AddLabel<BoxRowLabel>(rp, QStringLiteral("away_abb"), t, 40, t, 20, false);
    AddLabel<BoxRowLabel>(rp, QStringLiteral("home_abb"), 2 * t, 40, t, 20, false);
    // The same keys in the same order as kRankingRows, which fills these labels.
    const QStringList keys{QStringLiteral("goals_rnk"),
                           QStringLiteral("goals_pp_rnk"),
                           QStringLiteral("goals_sh_rnk"),
                           QStringLiteral("goals_against_rnk"),
                           QStringLiteral("goals_against_pp_rnk"),
                           QStringLiteral("goals_against_sh_rnk"),
                           QStringLiteral("pp_perc_rnk"),
                           QStringLiteral("sh_perc_rnk")};
    for (int i = 0; i < keys.size(); ++i) {
      const int y = 60 + 20 * i;
      const QString& key = keys.at(i);
      const QString names[3] = {key, key + QStringLiteral("_away"), key + QStringLiteral("_home")};
      for (int k = 0; k < 3; ++k) {
        // Even rows get the alternate class. updateScreen looks the labels up by class as well as
        // by name, so both must follow the same rule.
        if (i % 2 == 0)
          AddLabel<BoxAlternateRowLabel>(rp, names[k], k * t, y, t, 20, false);
        else
          AddLabel<BoxRowLabel>(rp, names[k], k * t, y, t, 20, false);
      }
    }
  }

  // 5. HEAD-TO-HEAD; 6 and 7, the goalies and the stars; 8, GAME FACTS.
  headToHeadTable = AddPanelTable(headToHeadPanel, true);
  AddPlayerColumns(startingGoaliesPanel, QStringLiteral("goalie_"),
                   {QStringLiteral("gp"), QStringLiteral("wins"), QStringLiteral("losses"), QStringLiteral("svpct")});
  AddPlayerColumns(
      starPlayersPanel, QStringLiteral("captain_"),
      {QStringLiteral("gp"), QStringLiteral("goals"), QStringLiteral("assists"), QStringLiteral("points")});
  // The list of facts has no fixed length, so this table keeps its vertical scroll bar policy,
  // unlike the head-to-head table.
  gameFactsTable = AddPanelTable(gameFactsPanel, false);

  // 9. The line panels, titled with the clubs' nicknames.
  const CTeam* away = g_CSim ? g_CSim->AwayTeam : nullptr;
  const CTeam* home = g_CSim ? g_CSim->HomeTeam : nullptr;
  // Without an engine or a club the nickname is empty and the title holds only the word for the
  // position.
  const QString awayName = away ? away->nickname.toUpper() : QString();
  const QString homeName = home ? home->nickname.toUpper() : QString();
  awayForwardsPanel->SetTitle(tr("%1 FORWARDS").arg(awayName));
  awayDefencePanel->SetTitle(tr("%1 DEFENDERS").arg(awayName));
  homeForwardsPanel->SetTitle(tr("%1 FORWARDS").arg(homeName));
  homeDefencePanel->SetTitle(tr("%1 DEFENDERS").arg(homeName));
  // The side's word starts each label name and also picks the panels, so it has to equal what
  // SideKey returns.
  for (const QString& side : {QStringLiteral("away"), QStringLiteral("home")}) {
    BackgroundLabel* forwards = side == QLatin1String("away") ? awayForwardsPanel : homeForwardsPanel;
    BackgroundLabel* defence = side == QLatin1String("away") ? awayDefencePanel : homeDefencePanel;
    const int u = forwards->width() / 3;
    const int v = defence->width() / 2;
    for (int k = 0; k < 4; ++k) {
      const int y = 44 + 23 * k;
      const QString stem = side + QStringLiteral("Line") + kLineNames.at(k);
      AddLabel(forwards, stem + QStringLiteral("LW"), 5, y, u, 23, true);
      AddLabel(forwards, stem + QStringLiteral("C"), u, y, u, 23, true);
      AddLabel(forwards, stem + QStringLiteral("RW"), 2 * u, y, u, 23, true);
      // The fourth row has forwards only, matching the three defence pairs that updateScreen
      // fills.
      if (k == 3) continue;
      AddLabel(defence, stem + QStringLiteral("LD"), 5, y, v, 23, true);
      AddLabel(defence, stem + QStringLiteral("RD"), v, y, v, 23, true);
    }
  }

  // 10.
  updateScreen();
}
