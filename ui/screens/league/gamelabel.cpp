/*
 * Builds the boxes of a league's day strip and starts or reports the game behind a box.
 * ScrollLabel takes the day's index pairs from ListStripGames, makes one GameLabel per pair, sets
 * its two indices and then calls ShowGame, which looks the game up and lays out the cells. A box
 * keeps indices, not a game pointer, so openGameSlot looks the game up again. Both button slots
 * write the indices to g_CurrentGameIndex and g_CurrentGameTournament before they emit, and
 * ScrollLabel re-emits the signals of its boxes as its own.
 */
#include "ui/screens/league/gamelabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/shell/basescreen.h"
#include "ui/shell/gamestart.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kBoxWidth = 408;
constexpr int kBoxHeight = 100;
// Box width plus a gap of 7 pixels. StripBoxesPerRow and SetGameLabel both break rows by this
// step, so their conditions must stay the same.
constexpr int kBoxStepX = 415;
constexpr int kRowStep = 110;
constexpr int kFirstRowY = 5;
constexpr int kAwayRowY = 23;
constexpr int kHomeRowY = 48;
constexpr int kPeriods = 5;  // 1..3 regulation, 4 overtime, 5 shootout

// Whether the tournament's games go into the league's strip.
bool BelongsToLeague(const CTournament& t, int league) {
  // `league` is a league id here, not an index into the league list; ListStripGames passes
  // league->id.
  return t.leagueId == league || t.secondLeagueId == league ||
         (t.kind == kTournamentInterleague && t.IncludesLeague(league));
}

QLabel* AddCell(QWidget* parent, bool home, int x, int y, int w, int h, Qt::Alignment alignment, const QString& text) {
  QLabel* cell = home ? static_cast<QLabel*>(new BoxAlternateRowLabel(parent)) : new BoxRowLabel(parent);
  cell->setGeometry(x, y, w, h);
  cell->setAlignment(alignment);
  // Plain text, so that a team name with markup characters shows as it is written.
  cell->setTextFormat(Qt::PlainText);
  cell->setText(text);
  return cell;
}

QLabel* AddHeader(QWidget* parent, int x, int w, const QString& text, Qt::Alignment alignment = Qt::AlignCenter) {
  auto* header = new QLabel(parent);
  header->setObjectName(QStringLiteral("scheduleHeader"));
  header->setGeometry(x, 3, w, 20);
  header->setAlignment(alignment);
  header->setTextFormat(Qt::PlainText);
  header->setText(text);
  return header;
}

void AddLogo(QWidget* parent, int y, CTeam* team) {
  auto* logo = new QLabel(parent);
  logo->setGeometry(3, y, 25, 25);
  logo->setAlignment(Qt::AlignCenter);
  logo->setScaledContents(true);
  if (team) logo->setPixmap(team->GetLogoPixmap());
}

// Gives the file's strings the same translation context as the class's own tr().
QString Tr(const char* text) { return QCoreApplication::translate("GameLabel", text); }

}  // namespace

QVector<QPair<int, int>> ListStripGames(int leagueIndex, const QDate& day) {
  QVector<QPair<int, int>> games;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  // Invalid QDates compare equal, so without this test an invalid day would match games that have
  // no date.
  if (!league || !day.isValid()) return games;
  for (int i = 0; i < league->schedule.size(); ++i) {
    const CGame* game = league->schedule.at(i);
    if (game && game->date == day) games.append({-1, i});
  }
  for (int t = 0; t < g_TournamentList.size(); ++t) {
    const CTournament* tournament = g_TournamentList.at(t);
    if (!tournament || !BelongsToLeague(*tournament, league->id)) continue;
    // Games from index 65536 on are not listed, so g stays within 0 to 65535.
    const int n = qMin(tournament->games.size(), 65536);
    for (int g = 0; g < n; ++g) {
      const CGame* game = tournament->games.at(g);
      if (game && game->date == day) games.append({t, g});
    }
  }
  return games;
}

// Counts the first box, then one more for each step that still leaves room for a further box and
// 11 spare pixels. At width 1280 the limit is 1269: 830 and 1245 are below it, 1660 is not, which
// gives 3 boxes. At 841 the limit is 830, which 830 does not pass, so 1 box remains.
int StripBoxesPerRow(int areaWidth) {
  int boxes = 1;
  for (int x = 0; x + 2 * kBoxStepX < areaWidth - 11; x += kBoxStepX) ++boxes;
  return boxes;
}

GameLabel::GameLabel(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  // Created before the cells of ShowGame, so that these stack above it where they overlap.
  picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("boxScore"));
  picture->setGeometry(28, 0, 93, 77);
  picture->setScaledContents(true);
}

void GameLabel::ShowGame() {
  CGame* game = GetGameByIndex(g_CurrentLeague, tournamentIndex, gameIndex);
  // Without a game the box keeps its bare picture, and button stays null.
  if (!game || gameIndex < 0) return;
  const bool tournamentGame = tournamentIndex >= 0;
  CTeam* away = GetTeamByIndex(game->awayTeam);
  CTeam* home = GetTeamByIndex(game->homeTeam);
  const QString typeText = QStringLiteral(" ") + game->GetTypeName();

  if (!game->played) {
    typeHeader = AddHeader(this, 4, tournamentGame ? 325 : 275, typeText, Qt::AlignLeft | Qt::AlignVCenter);
    const int xs[] = {279, 309, 339, 369};
    const int ws[] = {30, 30, 30, 31};
    const char* texts[] = {"1", "2", "3", "T"};
    for (int c = 0; c < 4; ++c) AddHeader(this, xs[c], ws[c], QLatin1String(texts[c]));
  } else {
    typeHeader = AddHeader(this, 4, 185, typeText, Qt::AlignLeft | Qt::AlignVCenter);
    const int xs[] = {186, 216, 246, 276, 306, 368};
    const int ws[] = {30, 30, 30, 30, 62, 33};
    const QString texts[] = {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), Tr("OT"), Tr("SO"), Tr("T")};
    for (int c = 0; c < kCellCount; ++c) AddHeader(this, xs[c], ws[c], texts[c]);
  }

  CTeam* const teams[2] = {away, home};
  const int rowY[2] = {kAwayRowY, kHomeRowY};
  const Qt::Alignment nameAlign = Qt::AlignLeft | Qt::AlignVCenter;
  for (int row = 0; row < 2; ++row) {
    AddLogo(this, rowY[row], teams[row]);
    const QString name = teams[row] ? teams[row]->GetFullName(-1) : QString();
    const int nameWidth = game->played ? 185 : (row == 0 ? 279 : 280);
    // The name reaches under the number cells: in a played game it ends at 38 + 185 = 223 while
    // the first number starts at 184. The numbers are created later and so cover the end of a long
    // name; keep this order.
    names[row] = AddCell(this, row == 1, 38, rowY[row], nameWidth, 25, nameAlign, name);
  }

  if (!game->played) {
    // A game not yet played has no overtime or shootout column, so those two entries of cells stay
    // null.
    const int xs[] = {278, 308, 338, 368};
    const int ws[] = {30, 30, 30, 31};
    const Cell kinds[] = {kPeriod1, kPeriod2, kPeriod3, kTotal};
    for (int row = 0; row < 2; ++row)
      for (int c = 0; c < 4; ++c)
        cells[row][kinds[c]] =
            AddCell(this, row == 1, xs[c], rowY[row], ws[c], 25, Qt::AlignCenter, QStringLiteral(" - "));
  } else {
    bool overtime = false;
    bool shootout = false;
    // Indexed by the event's period, 1 to 5; column 0 is unused. Period p + 1 therefore goes into
    // cell p below.
    int goals[2][kPeriods + 1] = {};
    for (const CGameEvent* event : game->events) {
      if (!event) continue;
      if (event->period == 4) overtime = true;
      if (event->period == 5) shootout = true;
      // Only events of kind 2 count. A team other than the away team counts for the home row.
      if (event->kind == 2 && event->period >= 1 && event->period <= kPeriods)
        ++goals[event->team == game->awayTeam ? 0 : 1][event->period];
    }
    // The shootout column shows who won it, not the shots scored: 3 to 2 becomes 1 to 0. Equal
    // counts stay as they are.
    if (goals[0][5] > goals[1][5]) {
      goals[0][5] = 1;
      goals[1][5] = 0;
    } else if (goals[1][5] > goals[0][5]) {
      goals[1][5] = 1;
      goals[0][5] = 0;
    }
    // The totals are the game's stored result, not the sum of the cells beside them.
    const int totals[2] = {game->awayGoals, game->homeGoals};
    for (int row = 0; row < 2; ++row) {
      const bool h = row == 1;
      for (int p = 0; p < 3; ++p)
        cells[row][p] =
            AddCell(this, h, 184 + 30 * p, rowY[row], 30, 25, Qt::AlignCenter, QString::number(goals[row][p + 1]));
      // Blank when no event falls into period 4, so a 0 means an overtime with events but no goal
      // by this team. The shootout cell does the same for period 5.
      cells[row][kOvertime] = AddCell(this, h, 274, rowY[row], 30, 25, Qt::AlignCenter,
                                      overtime ? QString::number(goals[row][4]) : QString());
      cells[row][kShootout] = AddCell(this, h, 304, rowY[row], 62, 25, Qt::AlignCenter,
                                      shootout ? QString::number(goals[row][5]) : QString());
      cells[row][kTotal] = AddCell(this, h, 366, rowY[row], 31, 25, Qt::AlignCenter, QString::number(totals[row]));
    }
    button = new QPushButton(Tr("Report"), this);
    button->setObjectName(QStringLiteral("action_button"));
    button->setGeometry(321, 75, 75, 21);
    connect(button, &QPushButton::clicked, this, &GameLabel::openReportScreenSlot);
    return;
  }

  // Only a game of the world's current day can be started; on other days an unplayed game has no
  // button.
  if (!g_WorldState || game->date != g_WorldState->Date) return;
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  // Decides the button's text alone; "Play" and "View" both run openGameSlot.
  const bool own = manager && manager->GetTeamIndex() >= 0 && game->Involves(manager->GetTeamIndex());
  button = new QPushButton(own ? Tr("Play") : Tr("View"), this);
  button->setObjectName(QStringLiteral("action_button"));
  button->setGeometry(323, 75, 75, 21);
  connect(button, &QPushButton::clicked, this, &GameLabel::openGameSlot);
}

void GameLabel::SetBackgroundPic(QPixmap& pixmap) { picture->setPixmap(pixmap); }

// The selection is stored first, because a directly connected receiver runs inside the emit.
void GameLabel::openReportScreenSlot() {
  g_CurrentGameIndex = gameIndex;
  g_CurrentGameTournament = tournamentIndex;
  emit openReportScreen(false);
}

void GameLabel::openGameSlot() {
  CGame* game = GetGameByIndex(g_CurrentLeague, tournamentIndex, gameIndex);
  CLeague* league = GetLeagueByIndex(g_CurrentLeague);
  if (!game || !league) return;
  CTournament* tournament = tournamentIndex >= 0 ? GetTournamentByIndex(tournamentIndex) : nullptr;
  // Set before the start is tried, and kept even when the start is refused.
  g_CurrentGameIndex = gameIndex;
  g_CurrentGameTournament = tournamentIndex;
  const LiveGameStart result = StartScheduledGame(*league, *game, tournament);
  if (result == LiveGameStart::kStarted) {
    emit openGamePreviewScreen();
    return;
  }
  const QString text = LiveGameRefusalText(result);
  // A refusal without a text passes silently.
  if (!text.isEmpty()) emit openMessageDialog(Tr("Attention!"), text, QStringLiteral("OK"), QString(), QString());
}

// A plain QWidget subclass does not draw its style sheet background by itself.
void GameLabel::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }

ScrollLabel::ScrollLabel(QWidget* parent) : QWidget(parent) { SetGameLabel(); }

void ScrollLabel::SetGameLabel() {
  for (const QPair<int, int>& entry : ListStripGames(g_CurrentLeague, g_ScheduleShownDate)) {
    auto* label = new GameLabel(this);
    label->tournamentIndex = entry.first;
    label->gameIndex = entry.second;
    label->ShowGame();
    labels.append(label);
    // The signal has two overloads, so the bool one must be named for its address to be
    // unambiguous.
    connect(label, qOverload<bool>(&GameLabel::openReportScreen), this,
            qOverload<bool>(&ScrollLabel::openReportScreen));
    connect(label, &GameLabel::openGameScreen, this, &ScrollLabel::openGameScreen);
    connect(label, &GameLabel::openGamePreviewScreen, this, &ScrollLabel::openGamePreviewScreen);
    connect(label, &GameLabel::openMessageDialog, this, &ScrollLabel::openMessageDialog);
  }
  count = 0;
  int x = 0;
  int y = kFirstRowY;
  for (GameLabel* label : qAsConst(labels)) {
    label->setGeometry(x, y, kBoxWidth, kBoxHeight);
    label->setObjectName(QStringLiteral("boxScore"));
    // Goes right while the next box fits, otherwise starts a new row. At content width 1000, x = 0
    // passes (830 < 989) and x = 415 does not (1245), so rows hold 2 boxes.
    if (x + 2 * kBoxStepX < g_ContentWidth - 11) {
      x += kBoxStepX;
    } else {
      x = 0;
      y += kRowStep;
    }
    ++count;
  }
}
