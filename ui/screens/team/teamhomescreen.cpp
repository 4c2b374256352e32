/*
 * Builds the nine panels of a team's home page once and then refills their labels and tables each
 * time updateScreen runs. setupUi creates the labels under fixed object names taken from the
 * tables at the top, and the Show methods reach them again through Find and SetText, so those
 * tables are the link between building and filling. updateScreen looks up the selected team first,
 * because the Show methods read it from the team member and put dashes, blanks or empty tables
 * when it is null. Player totals are shared state: ShowLeaders and ShowForm read the same fields
 * for different stretches, each after its own query.
 */
#include "ui/screens/team/teamhomescreen.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/contentarea.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhome.h"
#include "world/teams/teamtypes.h"

namespace {

// Indexes into panels, in the order of the titles array in setupUi; moving a value here without
// moving its title puts the heading over another panel's content.
enum Panel { kStandings, kNextGames, kLeaders, kRankings, kInjuries, kHot, kNot, kAffiliations, kParents };

// setupUi steps its rows by the same 20 pixels, written there as literals, so changing only this
// value makes rows overlap or leaves gaps.
constexpr int kRowHeight = 20;
const QColor kShownTeamColour(147, 15, 15);

// The scoring categories: leader code, heading, photo and the three rows' name and number labels.
struct Category {
  // Used twice: GetSeasonPlayers gets it to pick the list, and ShowLeaders compares it to choose
  // which total to print. A code other than 518 or 519 prints points.
  int code;
  // Marked for translation here and translated by tr() in setupUi; the context in the macro has to
  // stay the class name or the lookup finds nothing.
  const char* heading;
  const char* photo;
  // Object names given to the labels in setupUi and searched for by SetText, which skips a name it
  // cannot find, so a misspelling shows up only as a row that stays empty.
  const char* names[3];
  const char* numbers[3];
};
// clang-format off
const Category kCategories[3] = {
    {518, QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals"), "_PlayerPicOne",
     {"_GoalsOne", "_GoalsTwo", "_GoalsThree"}, {"_GoalsOneNumber", "_GoalsTwoNumber", "_GoalsThreeNumber"}},
    {519, QT_TRANSLATE_NOOP("TeamHomeScreen", "Assists"), "_PlayerPicTwo",
     {"_AssistsOne", "_AssistsTwo", "_AssistsThree"}, {"_AssistsOneNumber", "_AssistsTwoNumber", "_AssistsThreeNumber"}},
    {521, QT_TRANSLATE_NOOP("TeamHomeScreen", "Points"), "_PlayerPicThree",
     {"_PointsOne", "_PointsTwo", "_PointsThree"}, {"_PointsOneNumber", "_PointsTwoNumber", "_PointsThreeNumber"}},
};

// The ranked statistics: caption, value and rank labels, ranking kind and decimals.
struct Ranking {
  const char* caption;
  const char* value;
  const char* rank;
  int kind;
  // Passed to ConvertDoubleToString with the value: Goals / Game asks for 2, Power Play % for 1
  // and the plain counts for 0.
  int decimals;
};
// setupUi creates the rows with a literal count of nine while ShowRankings walks the whole array,
// so a change in length has to be made in both places.
const Ranking kRankingRows[9] = {
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals"), "_TeamGoals", "_TeamGoalsRank", 0, 0},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals / Game"), "_TeamGoalsGame", "_TeamGoalsGameRank", 16, 2},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals Against"), "_TeamGoalsAgainst", "_TeamGoalsAgainstRank", 3, 0},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals Against / Game"), "_TeamGoalsAgainstGame", "_TeamGoalsAgainstGameRank", 12, 2},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Shots / Game"), "_TeamShotsGame", "_TeamShotsGameRank", 11, 0},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Shots Against / Game"), "_TeamShotsAgainstGame", "_TeamShotsAgainstGameRank", 13, 0},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "PIM / Game"), "_TeamPimGame", "_TeamPimGameRank", 14, 0},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Power Play %"), "_TeamPowerPlay", "_TeamPowerplayRank", 8, 1},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Penalty Killing %"), "_TeamPenaltyKilling", "_TeamPenaltyKillingRank", 9, 1},
};
// clang-format on

const char* const kInjuryNames[6] = {"_InjuryOne",  "_InjuryTwo",  "_InjuryThree",
                                     "_InjuryFour", "_InjuryFive", "_InjurySix"};
// Runs parallel to kInjuryNames: the same index gives the name line and the info line of one
// injury.
const char* const kInjuryInfos[6] = {"_InjuryOneInfo",  "_InjuryTwoInfo",  "_InjuryThreeInfo",
                                     "_InjuryFourInfo", "_InjuryFiveInfo", "_InjurySixInfo"};
const char* const kHotNames[5] = {"_HotOne", "_HotTwo", "_HotThree", "_HotFour", "_HotFive"};
const char* const kNotNames[5] = {"_NotOne", "_NotTwo", "_NotThree", "_NotFour", "_NotFive"};

// The four labels of a team entry (logo, name, record, league), entry by entry.
const char* const kAffiliationEntries[4][4] = {
    {"_AffiliationOnePic", "_AffiliationOneName", "_AffiliationOneStats", "_AffiliationOneLeague"},
    {"_AffiliationTwoPic", "_AffiliationTwoName", "_AffiliationTwoStats", "_AffiliationTwoLeague"},
    {"_AffiliationThreePic", "_AffiliationThreeName", "_AffiliationThreeStats", "_AffiliationThreeLeague"},
    {"_AffiliationFourPic", "_AffiliationFourName", "_AffiliationFourStats", "_AffiliationFourLeague"},
};
// Keeps the column order of kAffiliationEntries, since ShowTeamEntry takes a row of either table
// and treats index 0 as the logo and 1 to 3 as texts.
const char* const kParentEntries[4][4] = {
    {"_ParentOnePic", "_ParentOneName", "_ParentOneStats", "_ParentOneLeague"},
    {"_ParentTwoPic", "_ParentTwoName", "_ParentTwoStats", "_ParentTwoLeague"},
    {"_ParentThreePic", "_ParentThreeName", "_ParentThreeStats", "_ParentThreeLeague"},
    {"_ParentFourPic", "_ParentFourName", "_ParentFourStats", "_ParentFourLeague"},
};

// A row label of its class on the panel; a link label shows rich text (the link builders escape
// the names) and hands its links to the screen, any other label shows plain text.
QLabel* AddRow(TeamHomeScreen* screen, QWidget* panel, bool alternate, const char* name, QRect geometry,
               bool link = false) {
  // The casts give both branches the common type QLabel*, which the conditional operator needs for
  // two different classes.
  QLabel* label =
      alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(panel)) : static_cast<QLabel*>(new BoxRowLabel(panel));
  // A null name is for fixed text, such as the ranking captions, that no Show method has to find
  // again.
  if (name) label->setObjectName(QLatin1String(name));
  // Widths are computed from the panel's width and can fall below zero: a caption of width rw - 90
  // on an 80 pixel panel would get -10, and becomes 0 here.
  label->setGeometry(geometry.x(), geometry.y(), qMax(0, geometry.width()), geometry.height());
  if (link) {
    label->setTextFormat(Qt::RichText);
    // Connects signal to signal, so a clicked link leaves the screen as openLabelLink without a
    // slot in between.
    QObject::connect(label, &QLabel::linkActivated, screen, &TeamHomeScreen::openLabelLink);
  } else {
    // QLabel guesses the format by default; fixing it keeps a league name that contains a tag from
    // being drawn as markup.
    label->setTextFormat(Qt::PlainText);
  }
  return label;
}

QLabel* AddPicture(QWidget* panel, const char* name, int x, int y) {
  auto* picture = new QLabel(panel);
  picture->setObjectName(QLatin1String(name));
  picture->setGeometry(x, y, 50, 50);
  // Stretches whatever pixmap is set to the 50 by 50 label, without keeping its proportions.
  picture->setScaledContents(true);
  return picture;
}

// A table with its own header in a panel, as both tables of the left column are built.
Table* AddTable(TeamHomeScreen* screen, QWidget* panel, Header*& header, int heightLess) {
  // The header goes back through the reference parameter into the screen's own member, while the
  // table is returned.
  header = new Header(panel);
  header->setObjectName(QStringLiteral("Header"));
  auto* table = new Table(panel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setHeader(header);
  // The table starts 5 pixels down, so a heightLess of 10 leaves 5 pixels free at the bottom of
  // the panel and 15 leaves 10.
  table->setGeometry(0, 5, panel->width(), qMax(0, panel->height() - heightLess));
  // Rows keep the order in which they are added; ShowStandings sorts once by itself after filling.
  table->setSortingEnabled(false);
  table->setIconSize(QSize(26, 18));
  QObject::connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  QObject::connect(table, &Table::BackSlotClicked, screen, &TeamHomeScreen::BackSlotClicked);
  QObject::connect(table, &Table::NextSlotClicked, screen, &TeamHomeScreen::NextSlotClicked);
  return table;
}

// "LW <link> (GP: 5,  GR: 74,  PTS: 6)": the player's line over the stretch his totals now hold.
QString FormLine(const CPlayer& player) {
  // The line is shown as rich text, so the position is escaped here, while the link already is
  // markup and must not be.
  const QString position = player.GetPositionAbbreviation(false).toHtmlEscaped();
  const QString& link = player.GetHtmlLink(true, false, false);
  if (player.position == kPositionGoalie) {
    const CGoalieStatTotals& totals = player.goalieTotals;
    const int games = totals.gamesPlayed;
    // All values go into one arg() call, which replaces the markers in a single pass; with chained
    // calls a "%3" inside a player's name would be taken for a marker. Without games the rating is
    // 0 instead of a division by zero.
    return QStringLiteral("%1 %2 (GP: %3,  GR: %4,  GAA: %5)")
        .arg(position, link, QString::number(games),
             ConvertDoubleToString(0, games > 0 ? totals.gameScoreSum / games : 0.0),
             ConvertDoubleToString(2, totals.goalsAgainstAverage));
  }
  const CSkaterStatTotals& totals = player.skaterTotals;
  const int games = totals.gamesPlayed;
  // The rating is the average game score: a sum of 370 over 5 games gives 74.
  return QStringLiteral("%1 %2 (GP: %3,  GR: %4,  PTS: %5)")
      .arg(position, link, QString::number(games),
           ConvertDoubleToString(0, games > 0 ? totals.gameScoreSum / games : 0.0), QString::number(totals.points));
}

// The font size in pixels that fits the form line into its label (a long name on a narrow
// screen), down to 10 pixels; 0 when the skin's size fits.
int FittedLineSize(QLabel* label, const QString& text) {
  // A style sheet's font reaches the label only when it is polished; without this the measurement
  // could use the default font.
  label->ensurePolished();
  QFont font = label->font();
  font.setBold(true);  // the link, the widest part, is bold
  // Tags take no room on the screen, so the width is measured on the visible text alone.
  const QString plain = PlainTextOfRich(text);
  const int room = label->width() - 10;
  // A font set in points reports -1 from QFont::pixelSize; QFontInfo gives the pixel size really
  // in use.
  int size = QFontInfo(font).pixelSize();
  font.setPixelSize(qMax(1, size));
  if (QFontMetrics(font).horizontalAdvance(plain) <= room) return 0;
  while (size > 10 && QFontMetrics(font).horizontalAdvance(plain) > room) font.setPixelSize(--size);
  // At 10 pixels the loop stops even if the line is still too wide. From 13 it tries 13, 12 and 11
  // and returns the first that fits, or 10. A skin size of 10 or less comes back unchanged.
  return size;
}

// Takes a QVariant so that a number is stored in the cell as a number and not as its text.
void SetCentred(QTreeWidgetItem* item, int column, const QVariant& value) {
  item->setData(column, Qt::DisplayRole, value);
  item->setTextAlignment(column, int(Qt::AlignCenter));
}

}  // namespace

TeamHomeScreen::TeamHomeScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  teamIndex = g_SelectedTeam;
  setupUi();
}

TeamHomeScreen::TeamHomeScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  teamIndex = HistoryParam(entry, 0, g_SelectedTeam);
  setupUi();
}

// With WA_DeleteOnClose, closing the page ends here, so every way of leaving it records a history
// entry.
TeamHomeScreen::~TeamHomeScreen() { SaveToHistory(); }

// The team goes in as the first parameter, the position 0 that the history constructor reads back.
void TeamHomeScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex}); }

// Order matters: the panels have to exist and be placed before anything is put on them, because
// rows and tables take their sizes from the panels, and the first fill comes last, when all labels
// can be found.
void TeamHomeScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  const char* titles[kPanelCount] = {"",           "",           "SCORING LEADERS", "RANKINGS",    "CURRENT INJURIES",
                                     "WHO'S HOT?", "WHO'S NOT?", "AFFILIATIONS",    "PARENT TEAMS"};
  for (int n = 0; n < kPanelCount; ++n) panels[n] = new BackgroundLabel(this, QLatin1String(titles[n]));
  PlacePanels();

  standingsTable = AddTable(this, panels[kStandings], standingsHeader, 10);
  // Five visible columns and the hidden one with the team's index; the count has to be set before
  // a column can be hidden.
  standingsTable->setColumnCount(6);
  standingsTable->setColumnHidden(kTeamIdColumn, true);
  standingsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(standingsTable, &QTreeWidget::itemClicked, this, &TeamHomeScreen::OpenTeamSlot);
  nextGamesTable = AddTable(this, panels[kNextGames], nextGamesHeader, 15);
  nextGamesTable->setColumnCount(5);
  nextGamesTable->setColumnHidden(3, true);
  nextGamesTable->setColumnHidden(4, true);
  nextGamesTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  QWidget* leaders = panels[kLeaders];
  const int lw = leaders->width();
  for (int k = 0; k < 3; ++k) {
    const Category& c = kCategories[k];
    auto* heading = new HeaderLabelDialogBlack(leaders);
    heading->setTextFormat(Qt::PlainText);
    // Each category takes 80 pixels: a heading and three rows of 20. For k = 1 the heading is at
    // 115 and the rows at 135, 155 and 175, which ends just where the next heading starts, at 195.
    heading->setGeometry(70, 35 + 80 * k, qMax(0, lw - 70), kRowHeight);
    heading->setText(tr(c.heading));
    AddPicture(leaders, c.photo, 10, 55 + 80 * k);
    for (int r = 0; r < 3; ++r) {
      const int y = 55 + 80 * k + 20 * r;
      AddRow(this, leaders, r == 1, c.names[r], QRect(70, y, lw - 105, kRowHeight), true);
      AddRow(this, leaders, r == 1, c.numbers[r], QRect(lw - 35, y, 35, kRowHeight))->setAlignment(Qt::AlignCenter);
    }
  }

  QWidget* rankings = panels[kRankings];
  const int rw = rankings->width();
  for (int i = 0; i < 9; ++i) {
    const Ranking& r = kRankingRows[i];
    const int y = 35 + 20 * i;
    const bool alternate = i % 2 == 0;
    // The three labels share the row without overlap: value from 3 to 45, caption from 45 to rw -
    // 45, rank from there to rw - 3.
    AddRow(this, rankings, alternate, r.value, QRect(3, y, 42, kRowHeight))->setAlignment(Qt::AlignCenter);
    QLabel* caption = AddRow(this, rankings, alternate, nullptr, QRect(45, y, rw - 90, kRowHeight));
    caption->setAlignment(Qt::AlignCenter);
    caption->setText(tr(r.caption));
    AddRow(this, rankings, alternate, r.rank, QRect(rw - 45, y, 42, kRowHeight))->setAlignment(Qt::AlignCenter);
  }

  QWidget* injuries = panels[kInjuries];
  for (int j = 0; j < 6; ++j) {
    // An injury takes two lines, so entries step by 40 pixels: the sixth has its name at 235 and
    // its info at 255.
    AddRow(this, injuries, true, kInjuryNames[j], QRect(3, 35 + 40 * j, injuries->width() - 3, kRowHeight), true);
    AddRow(this, injuries, false, kInjuryInfos[j], QRect(0, 55 + 40 * j, injuries->width() - 3, kRowHeight))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  for (int p : {kHot, kNot}) {
    QWidget* form = panels[p];
    const char* const* names = p == kHot ? kHotNames : kNotNames;
    for (int i = 0; i < 5; ++i)
      AddRow(this, form, i % 2 == 0, names[i], QRect(3, 35 + 20 * i, form->width() - 3, kRowHeight), true);
  }

  for (int p : {kAffiliations, kParents}) {
    QWidget* box = panels[p];
    // A pointer to rows of four names, so that one loop can build from either table.
    const char* const(*entries)[4] = p == kAffiliations ? kAffiliationEntries : kParentEntries;
    for (int j = 0; j < 4; ++j) {
      const int y0 = 35 + 60 * j;
      const bool odd = j % 2 == 0;  // entries 1 and 3
      AddPicture(box, entries[j][0], 5, y0);
      // Name and league share a shade and the record between them takes the other; the next entry
      // starts with the opposite shade, so the stripes run on across entries.
      AddRow(this, box, odd, entries[j][1], QRect(60, y0, box->width() - 60, kRowHeight), true);
      AddRow(this, box, !odd, entries[j][2], QRect(60, y0 + 20, box->width() - 60, kRowHeight));
      AddRow(this, box, odd, entries[j][3], QRect(60, y0 + 40, box->width() - 60, kRowHeight));
    }
  }
  updateScreen();
}

// Places four columns with 5 pixel gaps, split into an upper and a lower row. For 1000 by 620: c
// is 250, top 335 and bottom 270, so the columns start at 5, 260, 515 and 770. The last one takes
// the remaining width, 225, and the lower panels run from 345 to 615.
void TeamHomeScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  const int c = w / 4;
  const int top = int(h / 1.85);
  const int bottom = h - top - 15;
  const int half = bottom / 2;
  const int xs[4] = {5, c + 10, 2 * c + 15, 3 * c + 20};
  const int widths[4] = {c, c, c, qMax(0, w - (3 * c + 20) - 5)};
  const int tops[4] = {kStandings, kLeaders, kInjuries, kAffiliations};
  const int bottoms[4] = {kNextGames, kRankings, kHot, kParents};
  for (int col = 0; col < 4; ++col) {
    panels[tops[col]]->setGeometry(xs[col], 5, widths[col], qMax(0, top));
    panels[bottoms[col]]->setGeometry(xs[col], top + 10, widths[col], qMax(0, bottom));
  }
  // Replaces the full lower height the loop has just given this panel, since the third column
  // holds two panels below. In the 620 pixel example Hot runs from 345 to 480 and Not from 485 to
  // 615.
  panels[kHot]->setGeometry(xs[2], top + 10, widths[2], qMax(0, half));
  panels[kNot]->setGeometry(xs[2], top + half + 15, widths[2], qMax(0, h - top - half - 20));
}

void TeamHomeScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The array starts out null, so a resize that arrives before setupUi has made the panels is
  // ignored here.
  if (panels[0]) PlacePanels();
}

// Searches the whole tree below the screen, panels included, and returns null for an unknown name.
// Label names therefore have to be unique across all nine panels.
QLabel* TeamHomeScreen::Find(const char* name) const { return findChild<QLabel*>(QLatin1String(name)); }

void TeamHomeScreen::SetText(const char* name, const QString& text) {
  if (QLabel* label = Find(name)) label->setText(text);
}

// The team pointer is looked up anew on each refresh and not kept from the last one. A null league
// or team is passed on, since the Show methods handle both.
void TeamHomeScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);
  team = GetTeamByIndex(teamIndex);
  if (!team && g_trace_mode) TraceLog(QStringLiteral("Team Home Screen - Team -> NULL "));
  CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  standingsTable->setHeaderStyle(team);
  nextGamesTable->setHeaderStyle(team);

  ShowLeaders();
  ShowRankings(league);
  ShowInjuries();
  ShowForm();
  ShowAffiliations();
  ShowStandings(league);
  ShowNextGames(league);
}

void TeamHomeScreen::ShowLeaders() {
  QList<CPlayer*> list;
  for (const Category& c : kCategories) {
    // One list serves all three categories, so it is emptied first; with no team it then stays
    // empty and the rows show dashes.
    list.clear();
    if (team) team->GetSeasonPlayers(list, c.code, 0);
    if (!list.isEmpty()) {
      if (QLabel* photo = Find(c.photo)) photo->setPixmap(list.first()->GetPhotoPixmap());
    }
    for (int r = 0; r < 3; ++r) {
      if (r < list.size()) {
        const CPlayer* player = list.at(r);
        // Read right after the query for this category, because ShowForm later reads the same
        // totals for another stretch of games.
        const CSkaterStatTotals& totals = player->skaterTotals;
        const int value = c.code == 518 ? totals.goals : c.code == 519 ? totals.assists : totals.points;
        SetText(c.names[r], player->GetHtmlLink(true, false, false));
        SetText(c.numbers[r], QString::number(value));
      } else {
        SetText(c.names[r], QStringLiteral("-"));
        SetText(c.numbers[r], QStringLiteral("-"));
      }
    }
  }
}

void TeamHomeScreen::ShowRankings(const CLeague* league) {
  for (const Ranking& r : kRankingRows) {
    // A rank needs both the team and a league to compare it in; if either is missing, the row
    // shows dashes.
    if (!team || !league) {
      SetText(r.value, QStringLiteral("-"));
      SetText(r.rank, QStringLiteral("-"));
      continue;
    }
    const TeamRank rank = RankTeamInLeague(*league, *team, r.kind);
    SetText(r.rank, GetRankText(rank));
    SetText(r.value, ConvertDoubleToString(r.decimals, rank.value));
  }
}

void TeamHomeScreen::ShowInjuries() {
  const QList<CPlayer*> injured = team ? team->GetInjuredPlayers() : QList<CPlayer*>();
  // Walks the six rows and not the injured, so rows left from a longer list are overwritten and a
  // seventh injury is not shown.
  for (int j = 0; j < 6; ++j) {
    if (j < injured.size()) {
      SetText(kInjuryNames[j], injured.at(j)->GetHtmlLink(true, false, false));
      SetText(kInjuryInfos[j], injured.at(j)->GetInjuryText());
    } else {
      SetText(kInjuryNames[j], QStringLiteral("-"));
      SetText(kInjuryInfos[j], QString());
    }
  }
}

void TeamHomeScreen::ShowForm() {
  // Both lists judge the same stretch, so the totals the second call leaves hold for both.
  const QList<CPlayer*> hot = team ? team->GetFormPlayers(false) : QList<CPlayer*>();
  const QList<CPlayer*> cold = team ? team->GetFormPlayers(true) : QList<CPlayer*>();
  // The lines shown; all of them share the size that fits the longest.
  QList<QLabel*> shown;
  // 0 means that no line has needed shrinking so far.
  int size = 0;
  for (int p = 0; p < 2; ++p) {
    const QList<CPlayer*>& list = p == 0 ? hot : cold;
    const char* const* names = p == 0 ? kHotNames : kNotNames;
    for (int i = 0; i < 3; ++i) {
      QLabel* label = Find(names[i]);
      if (!label) continue;
      // The first row stays visible even for an empty list, to say "Nobody"; the second and third
      // disappear when there is no player for them.
      if (i > 0 && i >= list.size()) {
        label->hide();
        continue;
      }
      const QString line = i < list.size() ? FormLine(*list.at(i)) : QStringLiteral("Nobody");
      label->setText(line);
      // Drops the size set by the previous refresh, so that FittedLineSize measures from the
      // skin's own font; otherwise a line once shrunk could never grow back.
      label->setStyleSheet(QString());
      if (i > 0) label->show();
      const int fitted = FittedLineSize(label, line);
      // Keeps the smallest size any line needed: results of 12, 0 and 11 give 11 for all of them.
      if (fitted > 0) size = size > 0 ? qMin(size, fitted) : fitted;
      shown << label;
    }
  }
  // All lines fit, and their sheets were already cleared above, so the skin's size stays.
  if (size <= 0) return;
  const QString sheet = QStringLiteral("QLabel { font-size: %1px; }").arg(size);
  for (QLabel* label : shown) label->setStyleSheet(sheet);
}

// A null team blanks the entry, which also clears what an earlier team left there.
void TeamHomeScreen::ShowTeamEntry(const char* const names[4], CTeam* shown) {
  QLabel* logo = Find(names[0]);
  if (!shown) {
    if (logo) logo->hide();
    for (int i = 1; i < 4; ++i) SetText(names[i], QString());
    return;
  }
  // The logo may have been hidden by an empty entry before, so it is shown again explicitly.
  if (logo) {
    logo->setPixmap(shown->GetLogoPixmap());
    logo->show();
  }
  SetText(names[1], shown->GetHtmlLink(true, false, false));
  SetText(names[2], shown->GetRecordSummaryText());
  const CLeague* league = GetLeagueByIndex(shown->league);
  SetText(names[3], league ? league->name : QString());
}

void TeamHomeScreen::ShowAffiliations() {
  // The two limits differ: at a height of 768 four farm teams but only three parents are filled,
  // and the fourth parent appears from 900 on.
  const int farms = g_ScreenHeight > 760 ? 4 : 3;
  for (int n = 1; n <= farms; ++n)
    ShowTeamEntry(kAffiliationEntries[n - 1], team ? GetTeamByIndex(team->GetFarmTeamIndex(n)) : nullptr);
  const int parents = g_ScreenHeight >= 900 ? 4 : 3;
  for (int n = 0; n < parents; ++n) {
    // Parents are counted from 0 and farm teams from 1. A negative slot means no parent and gives
    // a blank entry.
    const qint32 slot = team ? team->parentTeams[n] : -1;
    ShowTeamEntry(kParentEntries[n], slot >= 0 ? GetTeamByIndex(slot) : nullptr);
  }
}

void TeamHomeScreen::ShowStandings(CLeague* league) {
  // Hidden while it is refilled and shown again after EndFill, which has to close the BeginFill
  // below on every path.
  standingsTable->hide();
  standingsTable->BeginFill();
  // Decides both the heading and the rows: with conferences only the team's own is listed,
  // otherwise -1 is passed and the heading is the league's abbreviation.
  const bool conferences = league && league->CountConferences() > 0;
  const QString third = conferences ? QStringLiteral("CONFERENCE")
                        : league    ? league->abbreviation.toUpper()
                                    : QString();
  SetTableColumns(standingsTable, {35, 35, 0, 35, 35},
                  {tr("POS"), QStringLiteral(" "), third, tr("GP"), tr("P"), QString()});
  for (int c = 0; c < 5; ++c) standingsTable->headerItem()->setTextAlignment(c, int(Qt::AlignLeft | Qt::AlignVCenter));
  g_SortColPosition = -1;
  g_SortColLastName = -1;
  if (team && league) {
    const QList<CTeam*> teams = GetHomeStandingsTeams(*league, conferences ? team->conference : -1);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(teams.size());
    for (CTeam* row : teams) {
      auto* item = new TableItem(nullptr);
      SetCentred(item, 0, int(row->seasonLine.Counter(kStatPlace)));
      item->setIcon(1, QIcon(row->GetLogoPixmap()));
      item->setTextAlignment(1, int(Qt::AlignLeft | Qt::AlignVCenter));
      item->setText(2, row->GetName(false));
      item->setTextAlignment(2, int(Qt::AlignLeft | Qt::AlignVCenter));
      // Marks the page's own team among the rows, compared by id.
      if (row->id == team->id) item->setForeground(2, kShownTeamColour);
      SetCentred(item, 3, row->seasonLine.Games());
      SetCentred(item, 4, int(row->seasonLine.Counter(kStatPoints)));
      // The hidden cell is what OpenTeamSlot reads to learn which team was clicked.
      item->setData(kTeamIdColumn, Qt::DisplayRole, row->id);
      rows.append(item);
    }
    // The table takes ownership of the items, so they are not deleted here.
    standingsTable->addTopLevelItems(rows);
    standingsTable->sortItems(0, Qt::AscendingOrder);
  }
  standingsTable->EndFill();
  standingsTable->show();
}

void TeamHomeScreen::ShowNextGames(const CLeague* league) {
  SetTableColumns(nextGamesTable, {120, 35, 0}, {tr("DATE"), QStringLiteral(" "), tr("NEXT GAMES")});
  nextGamesTable->headerItem()->setTextAlignment(0, int(Qt::AlignLeft | Qt::AlignVCenter));
  nextGamesTable->BeginFill();
  if (team && league) {
    const QDate today = WorldDate();
    // The number of games asked for follows from the table's current height, so the panels have to
    // be placed before this runs.
    const QList<CGame*> games = GetNextLeagueGames(*league, team->id, GetNextGamesLimit(nextGamesTable->height()));
    QList<QTreeWidgetItem*> rows;
    for (const CGame* game : games) {
      const bool home = game->homeTeam == team->id;
      // The opponent is the other side of the game; if that team cannot be found, the row still
      // appears, with an empty abbreviation.
      const int opponentId = home ? game->awayTeam : game->homeTeam;
      const CTeam* opponent = GetTeamByIndex(opponentId);
      const QString abbreviation = opponent ? opponent->abbreviation : QString();
      auto* item = new TableItem(nullptr);
      // Compared with the world's date, not the computer's: on 9 March a game on 10 March reads
      // "Tomorrow" and one on 11 March shows its date.
      item->setText(0, game->date == today              ? QStringLiteral("Today")
                       : game->date == today.addDays(1) ? QStringLiteral("Tomorrow")
                                                        : ConvertDateToShortString(game->date));
      item->setIcon(1, QIcon());
      item->setTextAlignment(1, int(Qt::AlignCenter));
      item->setText(2, (home ? QStringLiteral("vs %1") : QStringLiteral("@ %1")).arg(abbreviation));
      item->setTextAlignment(2, int(Qt::AlignCenter));
      item->setData(4, Qt::DisplayRole, opponentId);
      rows.append(item);
    }
    nextGamesTable->addTopLevelItems(rows);
  }
  nextGamesTable->EndFill();
  nextGamesTable->show();
}

void TeamHomeScreen::OpenTeamSlot(QTreeWidgetItem* item, int /*button*/) {
  if (!item) return;
  bool ok = false;
  // A cell without an id gives an empty string, which fails the conversion and clears ok, so it is
  // not mistaken for team 0.
  const int id = item->data(kTeamIdColumn, Qt::DisplayRole).toString().toInt(&ok);
  if (!ok || id < 0 || !GetTeamByIndex(id)) return;
  // Set before the signal, because directly connected slots run during the emit and have to find
  // the new selection.
  g_SelectedTeam = id;
  emit openRosterScreen(false, -1);
}
