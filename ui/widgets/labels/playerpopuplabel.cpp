/*
 * Shows a player on a card of fixed size: photo, names, stars, averaged ratings and a small table
 * of recent seasons. The constructor places the labels once. SetPlayer empties the table, writes
 * the labels it finds by object name, then has FillCategories and FillSeasons do the rest. The
 * four rating values are kept as members instead, because their object names change with the
 * rating to pick a colour. The table is sorted while the global row-sort registers are switched
 * off, so the card leaves other tables' sorting as it was.
 */
#include "ui/widgets/labels/playerpopuplabel.h"

#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <array>

#include "ui/widgets/labels/starlabel.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/base/textformat.h"
#include "world/records/geography.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The content ends at x 350 and y 160, which leaves a margin of 5 pixels to the right and below.
constexpr int kWidth = 355;
constexpr int kHeight = 165;
constexpr int kPhotoWidth = 57;
constexpr int kTextLeft = kPhotoWidth + 10;  // 67
constexpr int kTextWidth = 350 - kTextLeft;  // 283
// Truncated from 70.75, and the eighth below from 35.375. The small corrections in the constructor
// make up for what is lost.
constexpr int kQuarter = kTextWidth / 4;     // 70
constexpr int kEighth = kTextWidth / 8;      // 35
constexpr int kRowHeight = 18;
constexpr int kShownSeasons = 3;

// The figure of a rating sum over `count` ratings, rounded half up.
int RatingFigure(int sum, int count) { return (2 * sum + count) / (2 * count); }

// The regular-season lines a card shows: the newest three lines by the season order, counted
// whether or not their team still exists, of which those with a team are kept.
template <class Line>
QList<const Line*> RecentRegularSeasons(const QList<Line*>& lines, bool (*newestFirst)(const Line*, const Line*)) {
  // Null entries are dropped before the sort, so neither the order nor the loop below meets one.
  // The pointers returned belong to the player's own list.
  QList<const Line*> sorted;
  for (const Line* line : lines)
    if (line) sorted.append(line);
  // Stable, so lines the order holds equal keep their sequence from the list, and the cut after
  // three lines gives the same result on each call.
  std::stable_sort(sorted.begin(), sorted.end(), newestFirst);
  QList<const Line*> shown;
  int counted = 0;
  for (const Line* line : sorted) {
    // Lines of other competitions are passed over before the count and do not use up one of the
    // three places.
    if (line->competition != kStatRegularSeason) continue;
    // Counted before the team is checked: if the second newest line's team is gone, the card shows
    // two rows and does not reach for the fourth line.
    if (++counted > kShownSeasons) break;
    if (GetTeamByIndex(line->team)) shown.append(line);
  }
  return shown;
}

// The row-sort registers belong to the screen under the card: a sort of the card's table runs
// with all of them off and leaves them as they were.
class RowSortRegistersOff {
 public:
  // Saves the registers and turns them off for the lifetime of the object; the destructor puts
  // them back however the scope is left.
  RowSortRegistersOff() {
    for (int i = 0; i < static_cast<int>(registers.size()); ++i) {
      saved[i] = *registers[i];
      *registers[i] = -1;
    }
    // Saved though it is not changed here, so that a value written to it during the sort is undone
    // as well.
    savedColumn = g_RowSortColumn;
  }
  ~RowSortRegistersOff() {
    for (int i = 0; i < static_cast<int>(registers.size()); ++i) *registers[i] = saved[i];
    g_RowSortColumn = savedColumn;
  }
  // A copy would write the saved values back a second time, possibly over newer ones.
  RowSortRegistersOff(const RowSortRegistersOff&) = delete;
  RowSortRegistersOff& operator=(const RowSortRegistersOff&) = delete;

 private:
  // The size must match `saved`, which the loops index by this array's length. A size raised
  // without a new entry would leave a null pointer that the constructor then follows.
  const std::array<int*, 17> registers = {&g_SortColPosition,
                                          &g_SortColLastName,
                                          &g_SortColOverall,
                                          &g_SortColPotential,
                                          &g_SortColContentment,
                                          &g_SortColNationName,
                                          &g_SortColNationPopulation,
                                          &g_SortColCapHit,
                                          &g_SortColNumeric1,
                                          &g_SortColNumeric2,
                                          &g_SortColNumeric3,
                                          &g_SortColNumeric4,
                                          &g_SortColNumeric5,
                                          &g_SortColHomeAttendanceTotal,
                                          &g_SortColAwayAttendanceTotal,
                                          &g_SortColHomeAttendanceAverage,
                                          &g_SortColAwayAttendanceAverage};
  std::array<int, 17> saved{};
  int savedColumn = 0;
};

// Shared first columns of a season row: years, team name of that season, league abbreviation.
TableItem* AddSeasonRow(Table* table, quint16 season, quint16 teamIndex, quint16 leagueIndex) {
  // The table owns the row, and clearing the table at the next SetPlayer deletes it.
  auto* row = new TableItem(table);
  // Season 2030 reads "2030-2031".
  row->setText(0, QStringLiteral("%1-%2").arg(season).arg(season + 1));
  const CTeam* team = GetTeamByIndex(teamIndex);
  // Asks for the name the team had in that season, which may differ from its present one.
  row->setText(1, team ? team->GetNameInSeason(season) : QString());
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  row->setText(2, league ? league->abbreviation : QString());
  return row;
}

// Stores the value as a number and not as text, so that it can be ordered by size: as text, "9"
// would come after "10".
void SetNumber(TableItem* row, int column, int value) { row->setData(column, Qt::DisplayRole, value); }

// The three text columns, years, team and league, stand left and the figures right.
void AlignRow(TableItem* row, int columns) {
  for (int column = 0; column < columns; ++column)
    row->setTextAlignment(column, (column < 3 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

// Qt does not apply a style sheet again when an object name changes. Unpolishing and polishing
// makes it match the rules anew, and update repaints the label.
void Restyle(QWidget* widget) {
  widget->style()->unpolish(widget);
  widget->style()->polish(widget);
  widget->update();
}
}  // namespace

// The bounds belong to the lower level: 4 is very_low, 5 and 8 are low, 9 to 11 have no level, 12
// and 15 are high, and 16 is very_high. FillCategories uses the result as an object name, so the
// strings have to match the style sheet.
QString GetRatingLevelName(int value) {
  if (value < 5) return QStringLiteral("very_low");
  if (value <= 8) return QStringLiteral("low");
  if (value <= 11) return QString();
  if (value <= 15) return QStringLiteral("high");
  return QStringLiteral("very_high");
}

PlayerPopupLabel::PlayerPopupLabel(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("PlayerPopup"));
  setGeometry(0, 0, kWidth, kHeight);

  auto* photo = new QLabel(this);
  photo->setObjectName(QStringLiteral("player_pic"));
  photo->setGeometry(5, 23, kPhotoWidth, 51);
  photo->setAlignment(Qt::AlignHCenter);
  photo->setScaledContents(true);

  auto* title = new QLabel(this);
  title->setObjectName(QStringLiteral("BoxHeaderLabelSmallBold"));
  title->setTextFormat(Qt::PlainText);
  title->setGeometry(kTextLeft, 5, kTextWidth, kRowHeight);

  auto* flag = new QLabel(this);
  flag->setObjectName(QStringLiteral("Nationality"));
  // Covers 332 to 350, the right end of the title's area. It is created after the title and so
  // lies above it.
  flag->setGeometry(332, 5, 18, 18);
  flag->setScaledContents(true);

  auto* info = new BoxAlternateRowLabel(this);
  info->setObjectName(QStringLiteral("playerInfo"));
  info->setTextFormat(Qt::PlainText);
  info->setGeometry(kTextLeft, 23, kTextWidth, kRowHeight);

  // Star row: caption a quarter less 13, stars a quarter plus 5, caption a quarter plus 3.
  const int starY = 41;
  auto* talent = new BoxRowLabel(this);
  talent->setObjectName(QStringLiteral("talent"));
  talent->setGeometry(kTextLeft, starY, kQuarter - 13, kRowHeight);
  talent->setText(QStringLiteral("Talent"));
  // Built without a player; SetPlayer hands one over. The third argument is the one that differs
  // for the potential stars below, as does the second argument of SetStars.
  auto* talentStars = new StarLabel(this, nullptr, false, true);
  talentStars->setObjectName(QStringLiteral("talent_img"));
  // QRect::right() is the last pixel inside, x + width - 1, hence the + 1. The row runs 67, 124,
  // 199, 272 and ends at 347.
  talentStars->setGeometry(talent->geometry().right() + 1, starY, kQuarter + 5, kRowHeight);
  auto* potential = new BoxRowLabel(this);
  potential->setObjectName(QStringLiteral("potential"));
  potential->setGeometry(talentStars->geometry().right() + 1, starY, kQuarter + 3, kRowHeight);
  potential->setText(QStringLiteral("Potential"));
  auto* potentialStars = new StarLabel(this, nullptr, true, true);
  potentialStars->setObjectName(QStringLiteral("potential_img"));
  potentialStars->setGeometry(potential->geometry().right() + 1, starY, kQuarter + 5, kRowHeight);

  // Category row: caption an eighth plus 5, value an eighth less 5 (the last an eighth less 2).
  BoxAlternateRowLabel** values[4] = {&cat1, &cat2, &cat3, &cat4};
  // Moves on by the widths just placed. Three pairs of 40 + 30 reach 277, and the last pair of 40
  // + 33 ends at 350, the edge of the text area.
  int x = kTextLeft;
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("cat%1").arg(i + 1);
    auto* caption = new BoxAlternateRowLabel(this);
    caption->setObjectName(name);
    caption->setTextFormat(Qt::PlainText);
    caption->setGeometry(x, 59, kEighth + 5, kRowHeight);
    x += kEighth + 5;
    auto* value = new BoxAlternateRowLabel(this);
    // This name lasts until the first fill, which replaces it with a level name. From then on the
    // value can be reached through its member alone.
    value->setObjectName(name + QStringLiteral("_val"));
    value->setTextFormat(Qt::PlainText);
    const int width = i == 3 ? kEighth - 2 : kEighth - 5;
    value->setGeometry(x, 59, width, kRowHeight);
    x += width;
    *values[i] = value;
  }

  seasonTable = new Table(this);
  seasonTable->setObjectName(QStringLiteral("NoHover"));
  auto* header = new Header(seasonTable);
  header->setObjectName(QStringLiteral("Header"));
  seasonTable->setHeader(header);
  // Set on the new header, after it has taken the place of the table's own.
  header->setMinimumSectionSize(1);  // the narrow columns hold their widths
  seasonTable->setGeometry(5, 77, 345, 83);
  seasonTable->setFocusPolicy(Qt::NoFocus);
  seasonTable->setSelectionMode(QAbstractItemView::NoSelection);
  seasonTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With sorting on, rows would move while they are being filled. FillSeasons sorts once, when
  // they are complete.
  seasonTable->setSortingEnabled(false);
  connect(header, &Header::changeEnter, seasonTable, &Table::prepareTooltip);
}

// The table is emptied before the player is tested, so a call without one removes the season rows
// and marks the card as showing nobody; the labels keep their content.
void PlayerPopupLabel::SetPlayer(CPlayer* player) {
  seasonTable->clear();
  if (!player) {
    shownIndex = -1;
    return;
  }
  shownIndex = player->id;

  // The lookups are used unchecked, so these names have to stay equal to those given in the
  // constructor.
  findChild<QLabel*>(QStringLiteral("player_pic"))->setPixmap(player->GetPhotoPixmap());
  findChild<QLabel*>(QStringLiteral("BoxHeaderLabelSmallBold"))->setText(player->GetRosterLine());

  QLabel* flag = findChild<QLabel*>(QStringLiteral("Nationality"));
  if (const CNation* nation = GetNationByIndex(player->nationality)) {
    flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
    flag->setToolTip(PlainToolTip(nation->GetName()));
  } else {
    // Reached when the nationality index finds no nation.
    flag->clear();  // setText of an empty text would keep the last flag
    flag->setToolTip(QString());
  }

  findChild<QLabel*>(QStringLiteral("playerInfo"))->setText(player->GetBioLine());
  // The stars are the manager's team's estimates; the figures below are the true ratings.
  findChild<StarLabel*>(QStringLiteral("talent_img"))->SetStars(player, false, true, true);
  findChild<StarLabel*>(QStringLiteral("potential_img"))->SetStars(player, true, true, true);
  FillCategories(*player);
  FillSeasons(*player);
}

// A goalie has two figures and a skater four. The four slots are all visited for both, so that a
// goalie shown after a skater leaves none of the skater's figures behind.
void PlayerPopupLabel::FillCategories(const CPlayer& player) {
  struct Figure {
    QString caption;
    int sum;
    // The number of ratings that go into the sum. It has to match the function called for `sum`,
    // or the average is off.
    int count;
  };
  QList<Figure> figures;
  if (player.position == kPositionGoalie) {
    figures = {{QStringLiteral("GOA"), player.SumGoaltendingRatings(), 11},
               {QStringLiteral("MEN"), player.SumGoalieMentalRatings(), 7}};
  } else {
    figures = {{QStringLiteral("OFF"), player.SumOffensiveRatings(), 7},
               {QStringLiteral("DEF"), player.SumDefensiveRatings(), 7},
               {QStringLiteral("PHY"), player.SumPhysicalRatings(), 7},
               {QStringLiteral("MEN"), player.SumMentalRatings(), 7}};
  }
  BoxAlternateRowLabel* values[4] = {cat1, cat2, cat3, cat4};
  for (int i = 0; i < 4; ++i) {
    // Unlike the values, the captions keep their names cat1 to cat4 and can be searched for.
    QLabel* caption = findChild<QLabel*>(QStringLiteral("cat%1").arg(i + 1), Qt::FindDirectChildrenOnly);
    // Stays empty for an unused slot, which takes the last player's colour name off the label.
    QString level;
    if (i < figures.size()) {
      // A sum of 80 over 7 gives (160 + 7) / 14 = 11, which has no level; a sum of 81 gives 169 /
      // 14 = 12, which is high.
      const int figure = RatingFigure(figures.at(i).sum, figures.at(i).count);
      caption->setText(figures.at(i).caption);
      values[i]->setText(QString::number(figure));
      level = GetRatingLevelName(figure);
    } else {
      caption->clear();
      values[i]->clear();
    }
    // The style sheet colours a figure by the label's object name.
    if (values[i]->objectName() != level) {
      // Done just when the level differs, as restyling is the costly part. The name has to change
      // first, because Restyle matches the style rules against it.
      values[i]->setObjectName(level);
      Restyle(values[i]);
    }
  }
}

// Sets up the columns for the player's kind before it adds rows: 11 for a goalie, 10 for a skater.
// The last column has no caption and a width of 0; it carries the season as a number for the sort.
void PlayerPopupLabel::FillSeasons(const CPlayer& player) {
  const bool goalie = player.position == kPositionGoalie;
  const QStringList labels = goalie ? QStringList{QStringLiteral("YEAR"),
                                                  QStringLiteral("TM"),
                                                  QStringLiteral("LG"),
                                                  QStringLiteral("GP"),
                                                  QStringLiteral("GAA"),
                                                  QStringLiteral("SV%"),
                                                  QStringLiteral("SO"),
                                                  QStringLiteral("W"),
                                                  QStringLiteral("L"),
                                                  QStringLiteral("T"),
                                                  QString()}
                                    : QStringList{QStringLiteral("YEAR"), QStringLiteral("TEAM"),
                                                  QStringLiteral("LG"),   QStringLiteral("GP"),
                                                  QStringLiteral("G"),    QStringLiteral("A"),
                                                  QStringLiteral("PTS"),  QStringLiteral("PIM"),
                                                  QStringLiteral("+/-"),  QString()};
  // One width per label, in the same order. They add up to 344 for a goalie and 345 for a skater,
  // which fills the table's 345 pixels.
  const QList<int> widths = goalie ? QList<int>{70, 38, 50, 27, 30, 34, 25, 24, 23, 23, 0}
                                   : QList<int>{70, 45, 50, 30, 30, 30, 30, 30, 30, 0};
  // The column count comes first, since the modes, widths and captions below apply to columns that
  // exist.
  seasonTable->setColumnCount(labels.size());
  // A stretching column of the other kind's layout must not keep its mode.
  seasonTable->header()->setSectionResizeMode(QHeaderView::Fixed);
  SetTableColumns(seasonTable, widths, labels);
  seasonTable->setHeaderStyle(GetTeamByIndex(player.team));

  // The sort uses this column because the visible years are text.
  const int seasonColumn = labels.size() - 1;
  if (goalie) {
    for (const CGoalieStatLine* line :
         RecentRegularSeasons(player.goalieSeasonLines, SortGoalieSeasonLinesBySeasonDesc)) {
      TableItem* row = AddSeasonRow(seasonTable, line->season, line->team, line->league);
      // A new total for each line, so the average and the save percentage derived by Add are those
      // of this season alone.
      CGoalieStatTotals totals;
      totals.Add(*line);
      SetNumber(row, 3, line->gamesPlayed);
      row->setText(4, ConvertDoubleToString(2, totals.goalsAgainstAverage));
      row->setText(5, ConvertPctToString(totals.savePercentage));
      SetNumber(row, 6, line->shutouts);
      SetNumber(row, 7, line->wins);
      SetNumber(row, 8, line->losses);
      SetNumber(row, 9, line->overtimeLosses);
      // The sort key, in the column of width 0.
      SetNumber(row, 10, line->season);
      AlignRow(row, labels.size());
    }
  } else {
    for (const CSkaterStatLine* line :
         RecentRegularSeasons(player.skaterSeasonLines, SortSkaterSeasonLinesBySeasonDesc)) {
      TableItem* row = AddSeasonRow(seasonTable, line->season, line->team, line->league);
      SetNumber(row, 3, line->gamesPlayed);
      SetNumber(row, 4, line->goals);
      SetNumber(row, 5, line->assists);
      SetNumber(row, 6, line->goals + line->assists);
      SetNumber(row, 7, line->penaltyMinutes);
      SetNumber(row, 8, line->plusMinus);
      // The sort key again, one column earlier than for a goalie.
      SetNumber(row, 9, line->season);
      AlignRow(row, labels.size());
    }
  }
  // Needs a name: an unnamed object would be destroyed at the end of this statement, before the
  // sort. This one lives to the end of the function.
  RowSortRegistersOff plainOrder;
  // Puts the newest season on top.
  seasonTable->sortItems(seasonColumn, Qt::DescendingOrder);
}
