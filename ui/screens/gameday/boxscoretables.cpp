// The middle band of the box score: the period summaries, the shootout, the skaters and the
// goalies of both clubs.
#include <QIcon>

#include "ui/screens/gameday/boxscorebuild.h"
#include "ui/screens/gameday/boxscorelabel.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/textformat.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Three periods plus six overtimes.
constexpr int kSections = 9;
constexpr int kTableRow = 22;
constexpr int kSummaryRow = 21;
constexpr quint16 kNoPenaltyType = 9999;

// The section of an event: periods 1 to 3, then overtimes 0 to 5 as sections 4 to 9; 0 for none.
int SectionOf(const CGameEvent& e) {
  // Period 4 with overtime 0 is section 4 and with overtime 5 section 9. A shootout event has
  // period 5 and gets 0, so it never enters the period tables.
  if (e.period >= 1 && e.period <= 3) return e.period;
  if (e.period == 4 && e.overtime <= kSections - 4) return 4 + e.overtime;
  return 0;
}

// A row without a player gets no id, and a click on it then has nobody to open.
void SetPlayerId(QTreeWidgetItem* item, const CPlayer* player) {
  if (player) item->setData(kBoxscoreIdColumn, Qt::DisplayRole, player->id);
}

QString FullNameOf(int index) {
  const CPlayer* player = GetPlayerByIndex(index);
  return player ? player->GetFullName() : QString();
}

QString StrengthText(quint16 strength) {
  if (strength == 2) return QStringLiteral("PP");
  if (strength == 3) return QStringLiteral("SH");
  return QStringLiteral("ES");
}

// "Name (Type, N Minutes)"; the name alone without a type or with one past the league's list.
QString PenaltyText(const CPlayer& player, quint16 type, const CLeague* league) {
  QString text = player.GetFullName();
  // The type is an index into the league's list, so its size is checked before the lookup; 9999
  // marks a penalty without a type.
  if (type == kNoPenaltyType || !league || type >= league->penaltyTypes.size()) return text;
  const CPenaltyType* penalty = league->penaltyTypes.at(type);
  if (!penalty) return text;
  return text + QStringLiteral(" (%1, %2 Minutes)").arg(penalty->name).arg(penalty->minutes);
}

QIcon LogoIcon(CTeam* team) { return team ? QIcon(team->GetLogoPixmap()) : QIcon(); }

// The side of a listed event: home when it is credited to the home club, else away.
int HomeTestSide(const ScrollBoxLabel::Build& b, int team) {
  // Without a home club object the id stored in the game decides. A team that matches neither club
  // counts as away.
  const int home = b.club[kBoxHome] ? b.club[kBoxHome]->id : int(b.game->homeTeam);
  return team == home ? kBoxHome : kBoxAway;
}

void AlignRight(QTreeWidgetItem* item, int from, int to) {
  for (int c = from; c <= to; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

// Common base of all box score tables. Sorting stays off, so rows keep the order they are added in
// unless the caller sorts them itself. Widths and labels run in parallel, one of each per column.
Table* MakeBoxscoreTable(ScrollBoxLabel* box, QWidget* parent, const QList<int>& widths, const QStringList& labels) {
  auto* table = new Table(parent);
  auto* header = new Header(table);
  header->setObjectName(QStringLiteral("Header"));
  // The tables are sized for rows of 22 pixels, the head included.
  header->setFixedHeight(kTableRow);
  table->setHeader(header);
  // The player summary's style sheet selects its tables by this name.
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setSortingEnabled(false);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setIconSize(QSize(30, 18));
  table->setColumnCount(widths.size());
  SetTableColumns(table, widths, labels);
  QObject::connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  QObject::connect(table, &QTreeWidget::itemClicked, box, &ScrollBoxLabel::OpenPlayerSlot);
  return table;
}

// Goes through the whole event list twice for each section, once for goals and once for penalties,
// and stacks the sections downwards with y. It also adds to b.penalties, so a second call on the
// same Build would count them twice.
int ScrollBoxLabel::BuildPeriodSummaries(Build& b) {
  const CGame& game = *b.game;
  // A penalty's type is only meaningful in the list of the league the game belongs to; the league
  // of the build stands in when that one is not found.
  const CLeague* penaltyLeague = GetLeagueByIndex(game.league);
  if (!penaltyLeague) penaltyLeague = b.league;
  const QString awayHead = b.Abbreviation(kBoxAway).toUpper();
  const QString homeHead = b.Abbreviation(kBoxHome).toUpper();
  // Declared outside the section loop so that the score carries over: an away goal in period 1 and
  // another in period 2 show 1-0 and then 2-0. This relies on the events being stored in playing
  // order.
  int running[2] = {0, 0};
  int y = 0;
  for (int s = 1; s <= kSections; ++s) {
    const QString title = s >= 4 ? tr("OT %1 SUMMARY").arg(s - 3) : tr("PERIOD %1 SUMMARY").arg(s);
    // The panel is created before its two tables. All three share periodsBox as parent, and a
    // later sibling lies on top, so the tables stay visible over the background.
    auto* panel = new BackgroundLabel(periodsBox, title);
    panel->setObjectName(QStringLiteral("period_%1").arg(s));

    Table* goals =
        MakeBoxscoreTable(this, periodsBox, {75, 75, 0, 200, 200, 75, 75},
                          {tr("TIME"), tr("TEAM"), tr("SCORER"), tr("ASSIST"), tr("ASSIST"), awayHead, homeHead});
    goals->setObjectName(QStringLiteral("alternate_row_color"));
    goals->setProperty("section", s);
    goals->setProperty("kind", QStringLiteral("goals"));
    int goalCount = 0;
    for (const CGameEvent* e : game.events) {
      // Kind 2 is a goal and kind 3 a penalty. The event's value depends on it: the strength for a
      // goal, the penalty type for a penalty.
      if (e->kind != 2 || SectionOf(*e) != s) continue;
      ++goalCount;
      const int side = HomeTestSide(b, e->team);
      // Raised before the row is filled, so the row shows the score after this goal.
      ++running[side];
      auto* row = new TableItem(goals);
      row->setText(0, ConvertSecondsToTimeString(e->time, false));
      row->setIcon(1, LogoIcon(b.club[side]));
      row->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
      if (const CPlayer* scorer = GetPlayerByIndex(e->person1)) {
        row->setText(2, QStringLiteral("%1 (%2)").arg(scorer->GetFullName(), StrengthText(e->value)));
        SetPlayerId(row, scorer);
      }
      row->setText(3, FullNameOf(e->person2));
      row->setText(4, FullNameOf(e->person3));
      row->setData(5, Qt::DisplayRole, running[kBoxAway]);
      row->setData(6, Qt::DisplayRole, running[kBoxHome]);
      row->setTextAlignment(5, Qt::AlignCenter);
      row->setTextAlignment(6, Qt::AlignCenter);
    }
    // The extra row is the header: three goals take 22 * 4 = 88 pixels. Without goals the height
    // is 0 and the header disappears too.
    const int goalsHeight = goalCount ? kTableRow * (goalCount + 1) : 0;
    goals->setGeometry(0, y + 35, b.width, goalsHeight);

    Table* penalties = MakeBoxscoreTable(this, periodsBox, {75, 75, 0}, {tr("TIME"), tr("TEAM"), tr("PENALTY")});
    penalties->setProperty("section", s);
    penalties->setProperty("kind", QStringLiteral("penalties"));
    int penaltyCount = 0;
    for (const CGameEvent* e : game.events) {
      if (e->kind != 3 || SectionOf(*e) != s) continue;
      ++penaltyCount;
      const int side = HomeTestSide(b, e->team);
      ++b.penalties[side];
      auto* row = new TableItem(penalties);
      row->setText(0, ConvertSecondsToTimeString(e->time, false));
      row->setIcon(1, LogoIcon(b.club[side]));
      row->setTextAlignment(1, 0);
      if (const CPlayer* player = GetPlayerByIndex(e->person1)) {
        row->setText(2, PenaltyText(*player, e->value, penaltyLeague));
        SetPlayerId(row, player);
      }
    }
    const int penaltiesHeight = penaltyCount ? kTableRow * (penaltyCount + 1) : 0;
    // Starts right below the goals table, or in its place when that has no height.
    penalties->setGeometry(0, y + 35 + goalsHeight, b.width, penaltiesHeight);

    // With three goals and two penalties the panel is 88 + 66 + 40 = 194 high and the next section
    // starts 204 lower, a gap of 10.
    panel->setGeometry(0, y, b.width, goalsHeight + penaltiesHeight + 40);
    // Periods 1 to 3 stay visible even when empty; an overtime without events is hidden but still
    // moves y by 5. A game without any listed event therefore returns 3 * 50 + 6 * 5 = 180.
    if (s >= 4 && !goalCount && !penaltyCount) {
      panel->hide();
      goals->hide();
      penalties->hide();
      y += 5;
    } else {
      y += goalsHeight + penaltiesHeight + 50;
    }
  }
  return y;
}

// Lists every event of period 5 as an attempt, a goal when its kind is 2 and a miss otherwise. The
// attempt count and the shown flag are left in the Build.
void ScrollBoxLabel::BuildShootoutSummary(Build& b) {
  const CGame& game = *b.game;
  Table* table = MakeBoxscoreTable(
      this, shootoutBox, {75, 0, 100, 75, 75},
      {tr("TEAM"), tr("SCORER"), tr("RESULT"), b.Abbreviation(kBoxAway).toUpper(), b.Abbreviation(kBoxHome).toUpper()});
  int scored[2] = {0, 0};
  for (const CGameEvent* e : game.events) {
    if (e->period != 5) continue;
    ++b.shootoutAttempts;
    const int side = HomeTestSide(b, e->team);
    auto* row = new TableItem(table);
    row->setIcon(0, LogoIcon(b.club[side]));
    row->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    if (const CPlayer* shooter = GetPlayerByIndex(e->person1)) {
      row->setText(1, shooter->GetFullName());
      SetPlayerId(row, shooter);
    }
    // Counted before the cells are set, so each row holds the tally including its own attempt.
    if (e->kind == 2) ++scored[side];
    row->setText(2, e->kind == 2 ? tr("SCORE") : tr("MISS"));
    row->setData(3, Qt::DisplayRole, scored[kBoxAway]);
    row->setData(4, Qt::DisplayRole, scored[kBoxHome]);
    row->setTextAlignment(3, Qt::AlignCenter);
    row->setTextAlignment(4, Qt::AlignCenter);
  }
  // Goals decide this, not attempts: a shootout in which nobody scored gets a table of height 0
  // although its attempts were counted.
  b.shootoutShown = scored[kBoxAway] + scored[kBoxHome] > 0;
  // Five attempts give 22 * 5 + 22 = 132, the last 22 being the header.
  if (b.shootoutShown)
    table->setGeometry(5, 35, b.width, kTableRow * b.shootoutAttempts + 22);
  else
    table->setGeometry(5, 35, b.width, 0);
}

// Puts the away table above the home table, one row per skater. The lists of players and game
// lines in the Build must already be filled.
void ScrollBoxLabel::BuildPlayerSummary(Build& b) {
  QList<int> widths{40, 0, 60};
  // Makes 3 + 18 = 21 columns, numbered 0 to 20. One more would be number 21, where the rows keep
  // the player id, and would show it.
  for (int i = 0; i < 18; ++i) widths << 40;
  int y = 35;
  for (int side : {kBoxAway, kBoxHome}) {
    const QString clubName = b.club[side] ? b.club[side]->GetFullName(-1).toUpper() : QString();
    Table* table = MakeBoxscoreTable(this, playerSummaryBox, widths,
                                     {tr("POS"), clubName, tr("GR"),  tr("G"),  tr("A"),   tr("+/-"), tr("SOG"),
                                      tr("MS"),  tr("BS"), tr("PIM"), tr("HT"), tr("TK"),  tr("GV"),  tr("SHF"),
                                      tr("TOT"), tr("PP"), tr("SH"),  tr("EV"), tr("FOW"), tr("FOL"), tr("FO%")});
    table->setProperty("side", side);
    // Times of an hour and more fill the 40-pixel columns: the cells keep no side padding.
    table->setStyleSheet(QStringLiteral("#alternate_row_color::item { padding: 1px 0px; }"));
    const QList<CPlayer*>& players = b.skaters[side];
    for (int i = 0; i < players.size(); ++i) {
      const CPlayer* p = players.at(i);
      // Players and lines are parallel lists: entry i of one belongs to entry i of the other, and
      // neither may be null.
      const CSkaterGameLine& l = *b.skaterLines[side].at(i);
      auto* row = new TableItem(table);
      row->setText(0, p->GetPositionAbbreviation(false));
      row->setText(1, p->GetFullName());
      if (b.live)
        row->setData(2, Qt::DisplayRole, p->gameScore);
      else
        row->setText(2, ConvertDoubleToString(0, l.gameScore));
      // The order is that of the labels from G to SHF, columns 3 to 13. A new figure needs its
      // label, its width and a higher loop limit as well.
      const int numbers[] = {l.goals,          l.assists, l.plusMinus, l.shots,     l.missedShots, l.shotsBlocked,
                             l.penaltyMinutes, l.hits,    l.takeaways, l.giveaways, l.shifts};
      for (int k = 0; k < 11; ++k) row->setData(3 + k, Qt::DisplayRole, numbers[k]);
      row->setText(14, ConvertSecondsToTimeString(l.evenStrengthTime + l.powerPlayTime + l.shortHandedTime, false));
      row->setText(15, ConvertSecondsToTimeString(l.powerPlayTime, false));
      row->setText(16, ConvertSecondsToTimeString(l.shortHandedTime, false));
      row->setText(17, ConvertSecondsToTimeString(l.evenStrengthTime, false));
      row->setData(18, Qt::DisplayRole, int(l.faceoffsWon));
      // Converted to int before subtracting, so the result is signed. With 7 won of 12, 5 are lost
      // and the share is about 58.3.
      row->setData(19, Qt::DisplayRole, int(l.faceoffs) - int(l.faceoffsWon));
      // A skater without faceoffs gets a dash, which also avoids dividing by zero.
      row->setText(
          20, l.faceoffs ? ConvertDoubleToString(1, double(l.faceoffsWon) / l.faceoffs * 100.0) : QStringLiteral("-"));
      SetPlayerId(row, p);
      for (int c = 0; c < 2; ++c) row->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
      AlignRight(row, 2, 20);
    }
    // For 18 skaters this is 21 * 20 = 420 pixels; y moves on by the same amount for the home
    // table.
    const int height = kSummaryRow * (players.size() + 2);
    table->setGeometry(0, y, b.width, height);
    g_TableIdColumn = kBoxscoreIdColumn;
    // Sorting comes after all rows are filled. From here a row's position no longer matches the
    // index in the player list, and the hidden id identifies the player.
    table->sortItems(0, Qt::AscendingOrder);
    y += height;
  }
}

// Places both clubs side by side, away on the left. Each pass goes through all dressed players and
// picks the goalies of its own club. In a stored game the club is the one in the goalie's line, so
// a goalie who has changed teams since is still listed where he played.
void ScrollBoxLabel::BuildGoalieSummary(Build& b) {
  const CGame& game = *b.game;
  const int wh = b.width / 2;
  for (int side : {kBoxAway, kBoxHome}) {
    const QString clubName = b.club[side] ? b.club[side]->GetFullName(-1).toUpper() : QString();
    Table* table = MakeBoxscoreTable(
        this, goalieSummaryBox, {40, 0, 40, 40, 40, 40, 40, 40, 40},
        {tr("POS"), clubName, tr("GR"), tr("SA"), tr("GA"), tr("SV"), tr("SV%"), tr("TOI"), tr("PIM")});
    table->setProperty("side", side);
    // A width of 1001 gives the away table 500 pixels and the home table 496, starting at 505.
    if (side == kBoxAway)
      table->setGeometry(0, 35, wh, 63);
    else
      table->setGeometry(wh + 5, 35, qMax(0, b.width - wh - 5), 63);
    // Checked after the table is made and placed, so the headers appear even when no goalies are
    // listed.
    if (game.type == CGame::kAllStarGame || !b.club[side]) continue;
    for (const CPlayer* p : game.dressedPlayers) {
      if (!p) continue;
      const CGoalieGameLine* l = b.GoalieLine(*p);
      // A running game lists every dressed goalie of the club, played or not.
      const bool listed =
          b.live ? p->team == b.club[side]->id : l && l->gamesPlayed == 1 && int(l->team) == b.club[side]->id;
      // In a running game a goalie can count as listed without having a line, so the line is
      // tested here before it is read.
      if (!l || !listed || p->GetBestPosition() != 0) continue;
      // 30 shots with 3 goals against make 27 saves, a share of 0.9.
      const int saves = int(l->shotsAgainst) - int(l->goalsAgainst);
      auto* row = new TableItem(table);
      row->setText(0, p->GetPositionAbbreviation(false));
      row->setText(1, p->GetShortName());
      row->setText(2, ConvertDoubleToString(0, l->gameScore));
      row->setData(3, Qt::DisplayRole, int(l->shotsAgainst));
      row->setData(4, Qt::DisplayRole, int(l->goalsAgainst));
      row->setData(5, Qt::DisplayRole, saves);
      // No shots would mean dividing by zero, so the text is fixed for that case.
      row->setText(6, l->shotsAgainst ? ConvertPctToString(double(saves) / l->shotsAgainst) : QStringLiteral(".000"));
      row->setData(7, Qt::DisplayRole, ConvertSecondsToTimeString(l->secondsPlayed, false));
      row->setData(8, Qt::DisplayRole, int(l->penaltyMinutes));
      SetPlayerId(row, p);
      for (int c = 0; c < 2; ++c) row->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
      AlignRight(row, 2, 8);
    }
  }
}
