/*
 * Fills two leader boxes for a numeric statistic code: one shows a league's leader above a table
 * of runners-up, the other a top three for a history. Both look the code up in a shared table that
 * gives the heading, the sort order and the value to show, and they may read the same code
 * differently. Each constructor creates the child widgets once; a fill then sorts the caller's
 * list in place, drops unsuitable players, and sets geometry and text from the box's current size.
 * A fill is therefore needed again after a resize or a change in the statistics.
 */
#include "ui/widgets/panels/leaderslabels.h"

#include <QPixmap>
#include <algorithm>

#include "ui/widgets/labels/labelfit.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/records/base/textformat.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

using Comparator = bool (*)(const CPlayer*, const CPlayer*);

// Separates what is displayed from the numeric codes. A new entry needs a case in Count, or, if it
// is shown as text, one in both IsText and ValueText; otherwise it falls through to Count's
// default and shows 0.
enum class Value {
  kGoals,
  kAssists,
  kPoints,
  kShots,
  kPlusMinus,
  kFaceoffPct,
  kShotsBlocked,
  kPenaltyMinutes,
  kPowerPlayGoals,
  kShorthandedGoals,
  kWins,
  kLosses,
  kOvertimeLosses,
  kGoalsAgainst,
  kGoalsAgainstAverage,
  kSaves,
  kSavePct,
  kShutouts,
  kGoalieGames,
  kGoalieMinutes
};

// A statistic as the two boxes know it; a null heading: that box does not know the code.
struct LeaderCode {
  // Search key of FindCode, which takes the first match, so a code must appear in one row only.
  int code;
  const char* leagueHeading;
  const char* historyHeading;
  // Passed to std::sort, so it must be a strict ordering; the order and the value beside it have
  // to name the same statistic, or the column would look unsorted.
  Comparator leagueOrder;
  Value leagueValue;
  // Null in the rows whose historyHeading is null, which is why the history box tests the heading
  // before it sorts.
  Comparator historyOrder;
  Value historyValue;
};

// The two halves of a row may differ: code 606 ranks and shows saves in the league box but save
// percentage in the history box. Goals against average is the one statistic sorted ascending,
// since the lowest value leads.
const LeaderCode kCodes[] = {
    {518, "GOALS", "GOAL LEADERS", SortPlayersByGoalsDesc, Value::kGoals, SortPlayersByGoalsDesc, Value::kGoals},
    {519, "ASSISTS", "ASSIST LEADERS", SortPlayersByAssistsDesc, Value::kAssists, SortPlayersByAssistsDesc,
     Value::kAssists},
    {521, "POINTS", "POINT LEADERS", SortPlayersByPointsDesc, Value::kPoints, SortPlayersByPointsDesc, Value::kPoints},
    {524, "SHOTS", nullptr, SortPlayersByShotsDesc, Value::kShots, nullptr, Value::kShots},
    {510, "PLUS/MINUS", nullptr, SortPlayersByPlusMinusDesc, Value::kPlusMinus, nullptr, Value::kPlusMinus},
    {501, "FACEOFF PCT", nullptr, SortPlayersByFaceoffPctDesc, Value::kFaceoffPct, nullptr, Value::kFaceoffPct},
    {509, "SHOTS BLOCKED", nullptr, SortPlayersByShotsBlockedDesc, Value::kShotsBlocked, nullptr, Value::kShotsBlocked},
    {511, "PENALTY MINUTES", nullptr, SortPlayersByPenaltyMinutesDesc, Value::kPenaltyMinutes, nullptr,
     Value::kPenaltyMinutes},
    {528, "POWER PLAY GOALS", nullptr, SortPlayersByPowerPlayGoalsDesc, Value::kPowerPlayGoals, nullptr,
     Value::kPowerPlayGoals},
    {529, "SHORTHANDED GOALS", nullptr, SortPlayersByShorthandedGoalsDesc, Value::kShorthandedGoals, nullptr,
     Value::kShorthandedGoals},
    {601, "WINS", "WIN LEADERS", SortGoaliesByWinsDesc, Value::kWins, SortGoaliesByWinsDesc, Value::kWins},
    {602, "LOSSES", nullptr, SortGoaliesByLossesDesc, Value::kLosses, nullptr, Value::kLosses},
    {603, "TIES / OT LOSSES", nullptr, SortGoaliesByTiesOrOtLossesDesc, Value::kOvertimeLosses, nullptr,
     Value::kOvertimeLosses},
    {605, "GOALS AGAINST", nullptr, SortGoaliesByGoalsAgainstDesc, Value::kGoalsAgainst, nullptr, Value::kGoalsAgainst},
    {613, "GOALS AGAINST AVG.", "GOALS AGAINST AVG LEADERS", SortGoaliesByGoalsAgainstAvgAsc,
     Value::kGoalsAgainstAverage, SortGoaliesByGoalsAgainstAvgAsc, Value::kGoalsAgainstAverage},
    {606, "SAVES", "SAVE PCT LEADERS", SortGoaliesBySavesDesc, Value::kSaves, SortGoaliesBySavePctDesc,
     Value::kSavePct},
    {614, "SAVE PCTG", nullptr, SortGoaliesBySavePctDesc, Value::kSavePct, nullptr, Value::kSavePct},
    {607, "SHUTOUTS", "SHUTOUT LEADERS", SortGoaliesByShutoutsDesc, Value::kShutouts, SortGoaliesByShutoutsDesc,
     Value::kShutouts},
    {611, "GAMES PLAYED", nullptr, SortGoaliesByGamesPlayedDesc, Value::kGoalieGames, nullptr, Value::kGoalieGames},
    {604, "TIME ON ICE", nullptr, SortGoaliesByMinutesDesc, Value::kGoalieMinutes, nullptr, Value::kGoalieMinutes},
};

// Returns a pointer into the static table, so nobody frees it. An unknown code gives null, which
// both fills accept and turn into an empty heading.
const LeaderCode* FindCode(int code) {
  for (const LeaderCode& c : kCodes)
    if (c.code == code) return &c;
  return nullptr;
}

// The whole-number statistics; the others are shown as text.
qint64 Count(const CPlayer& p, Value value) {
  const CSkaterStatTotals& s = p.skaterTotals;
  const CGoalieStatTotals& g = p.goalieTotals;
  switch (value) {
    case Value::kGoals:
      return s.goals;
    case Value::kAssists:
      return s.assists;
    case Value::kPoints:
      return s.points;
    case Value::kShots:
      return s.shots;
    case Value::kPlusMinus:
      return s.plusMinus;
    case Value::kShotsBlocked:
      return s.shotsBlocked;
    case Value::kPenaltyMinutes:
      return s.penaltyMinutes;
    case Value::kPowerPlayGoals:
      return s.powerPlayGoals;
    case Value::kShorthandedGoals:
      return s.shortHandedGoals;
    case Value::kWins:
      return g.wins;
    case Value::kLosses:
      return g.losses;
    case Value::kOvertimeLosses:
      return g.overtimeLosses;
    case Value::kGoalsAgainst:
      return g.goalsAgainst;
    case Value::kSaves:
      return g.saves;
    case Value::kShutouts:
      return g.shutouts;
    case Value::kGoalieGames:
      return g.gamesPlayed;
    // Reached by the four values that IsText names; they are not whole numbers to be read here,
    // and ValueText formats them before it would call Count.
    default:
      return 0;
  }
}

// Must list the same values as the explicit cases in ValueText, because the league table uses it
// to choose between a text cell and a numeric one.
bool IsText(Value value) {
  return value == Value::kFaceoffPct || value == Value::kGoalsAgainstAverage || value == Value::kSavePct ||
         value == Value::kGoalieMinutes;
}

// The value as a box shows it: the league box plain numbers, the history box grouped ones.
QString ValueText(const CPlayer& p, Value value, bool grouped) {
  switch (value) {
    case Value::kFaceoffPct:
      return ConvertDoubleToString(1, p.skaterTotals.faceoffPercentage);
    case Value::kGoalsAgainstAverage:
      return ConvertDoubleToString(2, p.goalieTotals.goalsAgainstAverage);
    case Value::kSavePct:
      return ConvertPctToString(p.goalieTotals.savePercentage);
    case Value::kGoalieMinutes:
      return ConvertSecondsToTimeString(p.goalieTotals.secondsPlayed, true);
    default:
      break;
  }
  // Everything without its own format above is a plain count. Grouping goes through an int, while
  // the ungrouped path keeps all 64 bits.
  const qint64 n = Count(p, value);
  return grouped ? ConvertNumberToGroupedString(static_cast<int>(n)) : QString::number(n);
}

// More faceoffs than six times the league's played games per active team (the played games
// themselves without active teams).
int FaceoffThreshold(const CLeague* league) {
  // Without a league the threshold is 0, so a single faceoff is enough to be listed.
  if (!league) return 0;
  int played = 0;
  for (int i = 0; i < league->GetScheduleSize(); ++i)
    if (league->IsScheduleGamePlayed(i)) ++played;
  const int teams = league->GetTeamCount(-1, -1);
  // The division comes first and drops the remainder: 410 played games and 30 teams give 13, so
  // the threshold is 78 and a player needs at least 79 faceoffs. The test on teams also prevents a
  // division by zero.
  return 6 * (teams > 0 ? played / teams : played);
}

// Placeholder for a missing player or value in both boxes.
const QString kNone = QStringLiteral("-");

// The heading and the photo both boxes start with.
QLabel* MakeHeading(QLabel* box) {
  // The box becomes the Qt parent and deletes the label with itself.
  auto* heading = new QLabel(box);
  heading->setObjectName(QStringLiteral("BoxHeaderLabel"));
  heading->setTextFormat(Qt::PlainText);
  return heading;
}

QLabel* MakePhoto(QLabel* box) {
  auto* photo = new QLabel(box);
  photo->setObjectName(QStringLiteral("_PlayerPic"));
  photo->setScaledContents(true);
  return photo;
}
// Used only to work out how many rows fit; it does not set the height of a row.
constexpr int kRowHeight = 22;
// Hidden last column that carries the player's id from FillLeaders to OpenPlayerInfoSlot. The
// column count is derived from it, so visible columns must stay below this index.
constexpr int kIdColumn = 4;

}  // namespace

// LeagueLeadersLabel

LeagueLeadersLabel::LeagueLeadersLabel(QWidget* parent) : QLabel(parent) {
  m_heading = MakeHeading(this);
  m_photo = MakePhoto(this);
  m_value = new BoxAlternateRowLabel(this);
  m_value->setObjectName(QStringLiteral("_Value"));
  m_value->setAlignment(Qt::AlignCenter);
  m_value->setTextFormat(Qt::PlainText);
  m_logo = new QLabel(this);
  m_logo->setObjectName(QStringLiteral("_TeamPic"));
  m_logo->setScaledContents(true);
  m_name = new BoxRowLabel(this);
  m_name->setObjectName(QStringLiteral("_Name"));
  m_name->setAlignment(Qt::AlignCenter);
  m_name->setTextFormat(Qt::RichText);
  // Without this flag the label would not react to clicks on the link in the player's name, and
  // linkActivated would not fire.
  m_name->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(m_name, &QLabel::linkActivated, this, &LeagueLeadersLabel::openLabelLink);

  m_table = new Table(this);
  m_table->setObjectName(QStringLiteral("alternate_row_color"));
  auto* header = new Header(m_table);
  header->setObjectName(QStringLiteral("Header"));
  m_table->setHeader(header);
  m_table->setUniformRowHeights(false);
  m_table->setIconSize(QSize(26, 14));
  // Rows must stay in the order they are added, because the rank in column 0 is written as a fixed
  // number.
  m_table->setSortingEnabled(false);
  m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(m_table, &QTreeWidget::itemClicked, this, &LeagueLeadersLabel::OpenPlayerInfoSlot);
  connect(m_table, &QTreeWidget::itemEntered, this, &LeagueLeadersLabel::OpenPlayerPopup);
  connect(m_table, &Table::ClosePlayerPopup, this, &LeagueLeadersLabel::ClosePlayerPopup);
}

// Shows the first player left after sorting and filtering in the upper part, and the following
// ones as table rows starting at rank 2. The caller's list is reordered but keeps its entries,
// since filtering goes into a separate list.
void LeagueLeadersLabel::FillLeaders(const CLeague* league, int code, QList<CPlayer*>& players) {
  const LeaderCode* c = FindCode(code);
  if (c) std::sort(players.begin(), players.end(), c->leagueOrder);
  QList<CPlayer*> shown;
  // A percentage from a handful of faceoffs could top the list, so this code alone demands a
  // minimum number. Filtering after the sort keeps the ranking intact.
  if (code == 501) {
    const int threshold = FaceoffThreshold(league);
    for (CPlayer* p : qAsConst(players))
      if (p && p->skaterTotals.faceoffs > threshold) shown << p;
  } else {
    for (CPlayer* p : qAsConst(players))
      if (p) shown << p;
  }
  CPlayer* leader = shown.isEmpty() ? nullptr : shown.first();
  const int w = width();
  const int h = height();

  m_heading->setGeometry(0, 5, 350, 20);
  m_heading->setText(c ? QString::fromLatin1(c->leagueHeading) : QString());
  m_value->setGeometry(50, 35, w - 105, 20);
  m_value->setText(leader && c ? ValueText(*leader, c->leagueValue, false) : kNone);
  m_name->setGeometry(50, 55, w - 105, 20);
  m_name->setText(leader ? leader->GetHtmlLink(false, false, false) : kNone);
  FitLabelText(m_name);
  m_photo->setGeometry(5, 35, 40, 44);
  if (leader) m_photo->setPixmap(leader->GetPhotoPixmap());
  m_logo->setGeometry(w - 50, 35, 45, 40);
  CTeam* team = leader ? GetTeamByIndex(leader->team) : nullptr;
  if (team)
    m_logo->setPixmap(team->GetLogoPixmap());
  else
    m_logo->clear();

  // Deletes the rows of the previous fill, so item pointers kept from before are no longer valid.
  m_table->clear();
  m_table->setGeometry(0, 80, w, h - 85);
  m_table->setColumnCount(kIdColumn + 1);
  SetTableColumns(m_table, {20, 20, 0, 35}, {tr("P"), QString(), tr("Name"), QString()});
  m_table->setColumnHidden(kIdColumn, true);
  // A box 300 high gives a table of 215, and 215 / 22 allows 9. As the loop starts at 1, that
  // makes 8 rows, ranks 2 to 9. The clamp to 0 covers a box lower than the 85 taken off for the
  // upper part.
  const int rows = std::min<int>(std::max(0, m_table->height()) / kRowHeight, shown.size());
  for (int i = 1; i < rows; ++i) {
    // Nulls were dropped while building this list, so the row code dereferences without testing.
    CPlayer* p = shown.at(i);
    auto* row = new TableItem(m_table);
    row->setData(0, Qt::DisplayRole, i + 1);
    if (CTeam* own = GetTeamByIndex(p->team))
      row->setIcon(1, QIcon(own->GetLogoPixmap()));
    else
      row->setText(1, tr("FA"));
    row->setText(2, p->GetShortName());
    // An unknown code fills neither branch and leaves the value cell empty.
    if (c && !IsText(c->leagueValue))
      row->setData(3, Qt::DisplayRole, Count(*p, c->leagueValue));
    else if (c)
      row->setText(3, ValueText(*p, c->leagueValue, false));
    row->setData(kIdColumn, Qt::DisplayRole, p->id);
    row->setTextAlignment(1, Qt::AlignCenter);
    row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  }
  m_table->show();
}

void LeagueLeadersLabel::OpenPlayerInfoSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // Set before either signal is emitted, because neither carries the player and a directly
  // connected receiver runs during the emit. A click on the rank asks for the info screen, a click
  // on any other column for the context menu.
  g_SelectedPlayer = item->data(kIdColumn, Qt::DisplayRole).toInt();
  if (column == 0)
    emit openPlayerInfoScreen(false, false, 0);
  else
    emit openPlayerContextMenu();
}

// HistoryLeadersLabel

HistoryLeadersLabel::HistoryLeadersLabel(QWidget* parent) : QLabel(parent) {
  m_heading = MakeHeading(this);
  m_photo = MakePhoto(this);
  for (int r = 0; r < 3; ++r) {
    // The middle row gets the other label class, giving alternating rows. The cast is needed
    // because the two branches of the conditional would otherwise have unrelated pointer types.
    QLabel* player = r == 1 ? static_cast<QLabel*>(new BoxRowLabel(this)) : new BoxAlternateRowLabel(this);
    QLabel* value = r == 1 ? static_cast<QLabel*>(new BoxRowLabel(this)) : new BoxAlternateRowLabel(this);
    player->setObjectName(QStringLiteral("_Player%1").arg(r + 1));
    player->setTextFormat(Qt::RichText);
    player->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    value->setObjectName(QStringLiteral("_Value%1").arg(r + 1));
    value->setTextFormat(Qt::PlainText);
    connect(player, &QLabel::linkActivated, this, &HistoryLeadersLabel::openLabelLink);
    m_players[r] = player;
    m_values[r] = value;
  }
}

// Ranks the players who reach a minimum number of games, lowering that minimum until three
// qualify. With fewer than three players in total, the remaining rows show the placeholder.
void HistoryLeadersLabel::FillLeaders(int code, QList<CPlayer*>& players, quint16 minimumGames) {
  const LeaderCode* c = FindCode(code);
  const bool known = c && c->historyHeading;
  if (known) std::sort(players.begin(), players.end(), c->historyOrder);
  // The larger of the two counts lets skaters and goalies pass through the same test.
  const auto games = [](const CPlayer* p) {
    return std::max<int>(p->skaterTotals.gamesPlayed, p->goalieTotals.gamesPlayed);
  };
  // Halving reaches 0 within 16 rounds.
  int minimum = minimumGames;
  QList<CPlayer*> qualified;
  for (;;) {
    // Each round rescans the whole list, so the earlier result has to go or its players would
    // appear twice.
    qualified.clear();
    for (CPlayer* p : qAsConst(players))
      if (p && games(p) >= minimum) qualified << p;
    // With a minimum of 20, two players at 25 games and one at 11, the first round finds two and
    // the second, at 10, finds all three. At 0 the loop must end whatever the count, since halving
    // changes nothing any more.
    if (minimum == 0 || qualified.size() >= 3) break;
    minimum /= 2;
  }

  const int w = width();
  m_heading->setGeometry(0, 5, 350, 20);
  m_heading->setText(known ? QString::fromLatin1(c->historyHeading) : QString());
  for (int r = 0; r < 3; ++r) {
    // Rows sit at 35, 55 and 75, beside the photo of the first player.
    const int y = 35 + 20 * r;
    CPlayer* p = r < qualified.size() ? qualified.at(r) : nullptr;
    if (r == 0) {
      m_photo->setGeometry(5, 35, 56, 51);
      if (p) m_photo->setPixmap(p->GetPhotoPixmap());
    }
    m_players[r]->setGeometry(66, y, w - 121, 20);
    m_players[r]->setText(p ? p->GetHtmlLink(true, p->retired, true) : kNone);
    FitLabelText(m_players[r]);
    m_values[r]->setGeometry(w - 65, y, 65, 20);
    m_values[r]->setText(p && c ? ValueText(*p, c->historyValue, true) : kNone);
  }
}
