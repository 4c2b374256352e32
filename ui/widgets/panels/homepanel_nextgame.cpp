// Home-screen panel: the next-game content (widgets and fill).
#include <QPushButton>
#include <algorithm>

#include "sim/sim.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/leagueorder.h"
#include "world/records/arena.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/textformat.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

constexpr int kScheduleRows = 10;
constexpr int kScheduleWidthWithLogos = 190;

// The fact rows: object names of the left label and the value label, and the left text.
struct FactRow {
  const char* label;
  const char* value;
  const char* text;
};
// The order must match the values array in FillNextGame, which is paired with these rows by index.
// The names must match those given in CreateNextGameSet.
const FactRow kFactRows[] = {
    {"Arena", "ArenaValue", QT_TRANSLATE_NOOP("HomescreenLabel", "Arena")},
    {"LastGame", "LastGameValue", QT_TRANSLATE_NOOP("HomescreenLabel", "Last Home Game")},
    {"LastAwayGame", "LastAwayGameValue", QT_TRANSLATE_NOOP("HomescreenLabel", "Last Away Game")},
    {"SeasonRecord", "SeasonRecordValue", QT_TRANSLATE_NOOP("HomescreenLabel", "Season Record")},
};

template <class T>
T* DirectChild(QObject* parent, const char* name) {
  // The search stops at direct children, so a widget of the same name nested deeper is not picked
  // up.
  return parent->findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// A label made without a name cannot be looked up later, so the caller has to keep the returned
// pointer.
QLabel* MakeCentredLabel(QWidget* parent, const char* name = nullptr) {
  auto* label = new QLabel(parent);
  if (name) label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// T selects the row style. Nothing is returned, because FillNextGame finds these labels by name.
template <class T>
void MakeRowLabel(QWidget* parent, const char* name) {
  auto* label = new T(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
}

// "W-L-O, P Points" of the current season, "Point" for exactly one point.
QString RecordLine(const CTeam& team, const CLeague* league) {
  const CTeamStatLine& line = team.seasonLine;
  // Adds the three win counters: 30, 4 and 2 give 36. Overtime and shootout losses are joined in
  // the same way, while ties are passed on separately.
  const auto wins =
      static_cast<quint16>(line.Counter(kStatWins) + line.Counter(kStatOvertimeWins) + line.Counter(kStatShootoutWins));
  const auto overtimeLosses =
      static_cast<quint16>(line.Counter(kStatOvertimeLosses) + line.Counter(kStatShootoutLosses));
  const QString record =
      ConvertHomeAwayRecordToString(league, wins, line.Counter(kStatLosses), overtimeLosses, line.Counter(kStatTies));
  // Read from its own counter, not worked out from the record.
  const quint16 points = line.Counter(kStatPoints);
  const QString form = points == 1 ? HomescreenLabel::tr("%1, %2 Point") : HomescreenLabel::tr("%1, %2 Points");
  return form.arg(record).arg(points);
}

// The game's own arena when it names a valid one, else the home team's; null when neither.
const CArena* GameArena(const CGame& game, const CTeam* home) {
  // Both ends of the range and the entry itself are tested, because the list is indexed directly
  // and may hold null.
  if (game.arena >= 0 && game.arena < g_ArenaList.size() && g_ArenaList.at(game.arena))
    return g_ArenaList.at(game.arena);
  if (home && home->arena >= 0 && home->arena < g_ArenaList.size()) return g_ArenaList.at(home->arena);
  return nullptr;
}

// The day word of the title: TODAY, TOMORROW or IN n DAYS.
QString DayWord(const QDate& date, const QDate& today) {
  if (date == today) return HomescreenLabel::tr("TODAY");
  // The date is expected to be today or later, since the count is unsigned. From the 3rd to the
  // 5th of a month gives "IN 2 DAYS".
  const auto days = static_cast<quint16>(today.daysTo(date));
  if (days == 1) return HomescreenLabel::tr("TOMORROW");
  return QStringLiteral("IN %1 DAYS").arg(days);
}

// Borrows the game from its schedule and remembers where it came from, which FillNextGame stores
// with the row.
struct ScheduledGame {
  CGame* game;
  int tournament;  // -1: the league's own schedule
};

// The team's unplayed games of the league and of the selected league's tournaments, by date.
QList<ScheduledGame> CollectUnplayedGames(const CTeam& team, const CLeague* league) {
  QList<ScheduledGame> games;
  // Without a league just this part is skipped; the tournaments are still searched.
  if (league)
    for (CGame* game : league->schedule)
      if (game && !game->played && game->Involves(team.id)) games.append({game, -1});
  for (int t = 0; t < g_TournamentList.size(); ++t) {
    const CTournament* tournament = g_TournamentList.at(t);
    if (!tournament || tournament->leagueId != static_cast<qint32>(g_CurrentLeague)) continue;
    for (CGame* game : tournament->games)
      if (game && !game->played && game->Involves(team.id)) games.append({game, t});
  }
  // The stable sort keeps games that compare equal in the order they were added: league games
  // first, then tournaments in list order.
  std::stable_sort(games.begin(), games.end(),
                   [](const ScheduledGame& a, const ScheduledGame& b) { return SortGamesByDateAsc(a.game, b.game); });
  return games;
}

}  // namespace

// Creates the widgets without placing them; FillNextGame sets positions and texts and needs this
// to have run first. Widgets are reached later either through a member pointer or by object name,
// so the names here are part of the contract between the two methods.
void HomescreenLabel::CreateNextGameSet() {
  auto* lineH = new BlackBackgroundLabel(this);
  lineH->setObjectName(QStringLiteral("line_h"));
  auto* lineV = new BlackBackgroundLabel(this);
  lineV->setObjectName(QStringLiteral("line_v"));
  m_upperGameHeader = new HeaderLabelDialogBlack(this);
  m_upperGameHeader->setTextFormat(Qt::PlainText);
  m_lowerGameHeader = new HeaderLabelDialogBlack(this);
  m_lowerGameHeader->setTextFormat(Qt::PlainText);

  // Scaling makes a logo of any size fill its square label.
  MakeCentredLabel(this, "_logo_away")->setScaledContents(true);
  // The two club labels are not set to plain text like the records, because their links have to be
  // read as markup.
  m_awayLink = MakeCentredLabel(this);
  connect(m_awayLink, &QLabel::linkActivated, this, &HomescreenLabel::openLabelLink);
  m_awayRecord = MakeCentredLabel(this);
  m_awayRecord->setTextFormat(Qt::PlainText);
  MakeCentredLabel(this, "_homescreen_bold");
  MakeCentredLabel(this, "_logo_home")->setScaledContents(true);
  m_homeLink = MakeCentredLabel(this);
  connect(m_homeLink, &QLabel::linkActivated, this, &HomescreenLabel::openLabelLink);
  m_homeRecord = MakeCentredLabel(this);
  m_homeRecord->setTextFormat(Qt::PlainText);

  m_table = new Table(this);
  m_table->setObjectName(QStringLiteral("NoHover"));
  m_table->setHeaderHidden(true);
  // Keeps the rows in the date order in which they are added.
  m_table->setSortingEnabled(false);
  m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  MakeRowLabel<BoxRowLabel>(this, "Arena");
  MakeRowLabel<BoxRowLabel>(this, "ArenaValue");
  MakeRowLabel<BoxAlternateRowLabel>(this, "LastGame");
  MakeRowLabel<BoxAlternateRowLabel>(this, "LastGameValue");
  MakeRowLabel<BoxRowLabel>(this, "LastAwayGame");
  MakeRowLabel<BoxRowLabel>(this, "LastAwayGameValue");
  MakeRowLabel<BoxAlternateRowLabel>(this, "SeasonRecord");
  MakeRowLabel<BoxAlternateRowLabel>(this, "SeasonRecordValue");
}

// Lays out and fills the panel in one pass: frame, positions, game block, schedule, fact rows. It
// can be called again at a new size or for another team, so each part also resets what an earlier
// call left behind.
void HomescreenLabel::FillNextGame() {
  const int W = m_ctx.width;
  const int H = m_ctx.height;
  // Example for W = 600: L = 360, R = 240, M = 180, F = 150, G = 75, A = 30, B = 210. The away
  // logo is then centred on 75, the "AT" label on 180 and the home logo on 285, evenly spaced in
  // the left part.
  const int L = static_cast<int>(W * 0.6);
  const int R = W - L;
  const int M = L / 2;
  const int Y = static_cast<int>(H * 0.65);
  const int F = M - 30;
  const int G = F / 2;
  const int A = G - 45;
  const int B = A + M;

  // Frame: a wide title, no content menu, a hidden link button to the standings.
  m_title->setText(QStringLiteral("NEXT GAME"));
  m_title->setGeometry(0, 5, 550, 20);
  m_menuButton->setGeometry(W - 35, 8, 15, 15);
  m_menuButton->hide();
  m_linkButton->setText(QString());
  m_linkButton->setGeometry(W - 140, H - 25, 120, 20);
  ConnectLinkButton(LinkTarget::Standings);
  m_linkButton->hide();

  QLabel* lineH = DirectChild<QLabel>(this, "line_h");
  QLabel* lineV = DirectChild<QLabel>(this, "line_v");
  QLabel* logoAway = DirectChild<QLabel>(this, "_logo_away");
  QLabel* logoHome = DirectChild<QLabel>(this, "_logo_home");
  QLabel* bold = DirectChild<QLabel>(this, "_homescreen_bold");
  // If a widget is absent the fill ends here, with just the frame set.
  if (!lineH || !lineV || !logoAway || !logoHome || !bold || !m_table || !m_upperGameHeader || !m_lowerGameHeader ||
      !m_awayLink || !m_homeLink || !m_awayRecord || !m_homeRecord)
    return;

  m_upperGameHeader->setGeometry(5, 25, L, 25);
  m_lowerGameHeader->setGeometry(L, 25, R, 25);
  m_lowerGameHeader->setText(tr("Schedule"));
  // line_h is one pixel wide and divides the left part from the schedule; line_v is one pixel high
  // and lies above the fact rows.
  lineH->setGeometry(L, 25, 1, H - 45);
  lineV->setGeometry(5, Y, L - 10, 1);
  logoAway->setGeometry(A, 55, 90, 90);
  m_awayLink->setGeometry(G - 65, 150, 130, 20);
  m_awayRecord->setGeometry(G - 65, 170, 130, 20);
  bold->setGeometry(F, 55, 60, 90);
  logoHome->setGeometry(B + 30, 55, 90, 90);
  m_homeLink->setGeometry(B + 10, 150, 130, 20);
  m_homeRecord->setGeometry(B + 10, 170, 130, 20);
  m_table->setGeometry(L + 5, 45, R - 10, H - 65);

  CTeam* team = m_ctx.team;
  CGame* game = team ? team->GetNextGame() : nullptr;
  CTeam* home = game ? GetTeamByIndex(game->homeTeam) : nullptr;
  CTeam* away = game ? GetTeamByIndex(game->awayTeam) : nullptr;
  // A game with an unknown team is treated as no game. From here on, a non-null game means that
  // team, home and away are non-null too, and the code below relies on it.
  if (!home || !away) game = nullptr;

  // The game block.
  QLabel* const blockLabels[] = {logoAway, logoHome, bold, m_awayLink, m_homeLink, m_awayRecord, m_homeRecord};
  // A club's full name wider than its label ("New York City Thunder" at 1024 pixels) shows its
  // name without the nickname.
  if (game) {
    const QDate today = g_CSim ? g_CSim->Date : QDate();
    m_title->setText(QStringLiteral("NEXT GAME: %1 (%2)")
                         .arg(ConvertDateToLongString(game->date, true).toUpper(), DayWord(game->date, today)));
    m_upperGameHeader->setText(game->GetTypeName());
    logoAway->setPixmap(away->GetLogoPixmap());
    // Uses the label's width, so the geometry must have been set before this call.
    SetClubLinkToFit(m_awayLink, *away, m_awayLink->width());
    m_awayRecord->setText(RecordLine(*away, m_ctx.league));
    logoHome->setPixmap(home->GetLogoPixmap());
    SetClubLinkToFit(m_homeLink, *home, m_homeLink->width());
    m_homeRecord->setText(RecordLine(*home, m_ctx.league));
    bold->setText(tr("AT"));
    // Needed because an earlier fill without a game may have hidden them.
    for (QLabel* label : blockLabels) label->show();
  } else {
    // The title keeps the bare "NEXT GAME" set at the start.
    m_upperGameHeader->clear();
    for (QLabel* label : blockLabels) label->hide();
  }

  // The schedule: the next ten unplayed games.
  m_table->clear();
  m_table->setColumnCount(5);
  // A narrow panel leaves the logos out and narrows the two-letter game type, so that the
  // opponent's name stays readable.
  const bool narrow = m_table->width() < kScheduleWidthWithLogos;
  SetTableColumns(m_table, {63, 20, 25, -50, narrow ? 30 : 35},
                  {QString(), QStringLiteral(" "), QString(), QString(), QString()});
  // Called with both values, so that the logo column comes back when the panel widens.
  m_table->setColumnHidden(2, narrow);
  if (team) {
    // All unplayed games are collected and sorted first; the loop then takes the earliest ones.
    const QList<ScheduledGame> games = CollectUnplayedGames(*team, m_ctx.league);
    for (int i = 0; i < games.size() && i < kScheduleRows; ++i) {
      const CGame* next = games.at(i).game;
      const bool awayGame = next->awayTeam == team->id;
      const int opponentId = awayGame ? next->homeTeam : next->awayTeam;
      const CTeam* opponent = GetTeamByIndex(opponentId);
      auto* item = new TableItem(m_table);
      for (int column = 0; column < 5; ++column)
        item->setTextAlignment(column,
                               ((column == 2 || column == 4) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
      item->setText(0, ConvertDateToDayMonthString(next->date));
      item->setText(1, awayGame ? tr("A") : tr("H"));
      // If the opponent is not found, the row still shows the date, the venue and the game type,
      // without a logo or link.
      if (opponent) {
        item->setIcon(2, TeamLogoIcon(opponent));
        SetTeamLinkCell(item, 3, opponentId);
      }
      item->setText(4, next->GetTypeAbbreviation());
      // Columns 5 and 6 lie past the five shown and carry data only: the game's id and its source,
      // -1 for the league schedule or else a tournament index.
      item->setData(5, Qt::DisplayRole, static_cast<int>(next->id));
      item->setData(6, Qt::DisplayRole, games.at(i).tournament);
    }
  }
  m_table->show();

  // The fact rows under the game block.
  QString values[4] = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
  if (game) {
    const bool atHome = game->homeTeam == team->id;
    const CTeam* opponent = atHome ? away : home;
    if (const CArena* arena = GameArena(*game, home)) values[0] = arena->name;
    // The two calls differ in their third argument and fill the home and away rows in turn, both
    // for the coming game's type.
    team->GetLastMeetingText(opponent, values[1], 1, game->type);
    team->GetLastMeetingText(opponent, values[2], 2, game->type);
    if (m_ctx.league) {
      QString homeRecord, awayRecord;
      // The records come back in home and away order, so the team's own side is picked afterwards.
      // This row uses the regular season whatever the type of the coming game.
      m_ctx.league->GetHeadToHeadRecordString(home->id, away->id, homeRecord, awayRecord, CGame::kRegularSeason);
      values[3] = atHome ? homeRecord : awayRecord;
    }
  }
  const int y0 = Y + 5;
  // Runs without a game as well, so the rows stay in place and show "-". For H = 400, Y is 260 and
  // the rows start at 265, 285, 305 and 325.
  for (int row = 0; row < 4; ++row) {
    const int y = y0 + 20 * row;
    if (QLabel* label = DirectChild<QLabel>(this, kFactRows[row].label)) {
      label->setGeometry(10, y, M - 10, 20);
      label->setText(tr(kFactRows[row].text));
    }
    if (QLabel* value = DirectChild<QLabel>(this, kFactRows[row].value)) {
      value->setGeometry(M, y, M - 10, 20);
      value->setText(values[row]);
    }
  }
}
