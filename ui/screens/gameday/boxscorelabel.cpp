// The box score builder: the game's tallies, the top band, the stacking of every panel and
// the bottom band. The middle band's tables are in boxscoretables.cpp.
#include "ui/screens/gameday/boxscorelabel.h"

#include <QCommonStyle>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidgetItem>

#include "sim/sim.h"
#include "ui/screens/gameday/boxscorebuild.h"
#include "ui/shell/basescreen.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/textformat.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/teams/team.h"

namespace {

// Lays out the box score of one game, running or stored, as framed panels of labels. SetBoxscore
// looks up the game, gathers its events and skater lines into a Build, makes the frames, hands
// that Build to the middle-band builders and then places the lower panels by the heights that
// result. The Build is local to that call; what outlasts it are the child widgets and
// contentHeight. PlaceBoxscoreInScrollArea reads contentHeight, so SetBoxscore has to run first.
// Clicks on player rows come back through OpenPlayerSlot, which sets a global player id and emits
// a signal.
constexpr int kRowHeight = 20;
// The heading and the two club rows lie one kRowHeight apart, at 35, 55 and 75, so they end at 95,
// inside frames about 100 high. Change these values together with kRowHeight.
constexpr int kHeadY = 35;
constexpr int kAwayY = 55;
constexpr int kHomeY = 75;
constexpr int kNumberColumn = 25;

// A label of class L with plain text.
template <class L>
L* TextCell(QWidget* parent, int x, int y, int w, int h, const QString& text, Qt::Alignment align = {}) {
  // The plain format keeps characters such as < or & in a name from being read as markup, which
  // QLabel's automatic format could do.
  auto* label = new L(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  // An empty alignment leaves the label class's own setting in place.
  if (align) label->setAlignment(align);
  // Callers compute widths by subtraction, which can go below zero in a narrow window; such a cell
  // gets width 0.
  label->setGeometry(x, y, qMax(0, w), h);
  return label;
}

// Returns the cell so that the caller can name it or change its number later.
template <class L>
L* NumberCell(QWidget* parent, int x, int y, int w, int value) {
  auto* label = new L(parent);
  label->setNum(value);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(x, y, qMax(0, w), kRowHeight);
  return label;
}

QLabel* LogoCell(QWidget* parent, int x, int y, CTeam* team) {
  auto* logo = new QLabel(parent);
  logo->setGeometry(x, y, 50, 50);
  // The pixmap is stretched to the 50 by 50 cell whatever its own size; without a team the cell
  // stays blank.
  logo->setScaledContents(true);
  if (team) logo->setPixmap(team->GetLogoPixmap());
  return logo;
}

QLabel* StarIcon(QWidget* parent, int x, int y) {
  auto* icon = new QLabel(parent);
  icon->setGeometry(x, y, 20, 20);
  icon->setScaledContents(true);
  icon->setPixmap(LoadStarIcon(true));
  return icon;
}

// The text of one star: the skater's goals and assists, the goalie's saves and save percentage.
QString StarText(const ScrollBoxLabel::Build& b, const CPlayer* star) {
  // A star not yet chosen in a running game shows a dash, while a stored game without one shows
  // nothing.
  if (!star) return b.live ? QStringLiteral("-") : QString();
  // The club is taken from the game line's team, not from the player's present club, so a later
  // move to another club doesn't change the text of a stored game.
  const auto clubOf = [](int team) {
    const CTeam* club = GetTeamByIndex(team);
    return club ? club->abbreviation : QString();
  };
  // Position 0 is the goalie; other positions are read from the skater line.
  if (star->GetBestPosition() != 0) {
    const CSkaterGameLine* line = b.SkaterLine(*star);
    if (!line) return QStringLiteral("-");
    return QStringLiteral("%1 (%2 - %3)  G: %4,  A: %5")
        .arg(star->GetShortName(), clubOf(line->team), star->GetPositionAbbreviation(false))
        .arg(line->goals)
        .arg(line->assists);
  }
  const CGoalieGameLine* line = b.GoalieLine(*star);
  if (!line) return QStringLiteral("-");
  // Both counts are made int before subtracting, so the result is signed. With 30 shots and 3
  // goals against, saves are 27 and the percentage is 27 / 30 * 100 = 90.
  const int saves = int(line->shotsAgainst) - int(line->goalsAgainst);
  // No shots against gives a dash, which also avoids a division by zero.
  const QString percentage =
      line->shotsAgainst ? ConvertDoubleToString(1, double(saves) / line->shotsAgainst * 100.0) : QStringLiteral("-");
  return QStringLiteral("%1 (%2 - %3) SV: %4, SV%: %5")
      .arg(star->GetShortName(), clubOf(line->team), star->GetPositionAbbreviation(false))
      .arg(saves)
      .arg(percentage);
}

// Prefers the arena stored with the game, if its index lies in the list and the entry isn't null,
// then the home club's arena. The result can be null, and the caller shows a dash for it.
const CArena* GameArena(const CGame& game, const CTeam* home) {
  if (game.arena >= 0 && game.arena < g_ArenaList.size() && g_ArenaList.at(game.arena))
    return g_ArenaList.at(game.arena);
  if (home && home->arena >= 0) return GetArenaByIndex(home->arena);
  return nullptr;
}

// The city of the first active club that plays in the arena, else the home club's.
const CCity* GameCity(const CArena* arena, const CTeam* home) {
  if (arena) {
    for (const CTeam* team : g_TeamList) {
      if (!team || !team->active || team->arena < 0 || team->arena != int(arena->id)) continue;
      if (const CCity* city = GetCityByIndex(team->city)) return city;
      // The search ends at the first active club in this arena even when its city isn't found; the
      // home club's city is then used.
      break;
    }
  }
  return home && home->city >= 0 ? GetCityByIndex(home->city) : nullptr;
}

}  // namespace

// Whatever isn't the away club's id counts as home, including an id that belongs to neither club.
// With away id 7, team 7 gives kBoxAway and team 12 gives kBoxHome.
int ScrollBoxLabel::Build::SideOf(int team) const { return game && team == int(game->awayTeam) ? kBoxAway : kBoxHome; }

QString ScrollBoxLabel::Build::Abbreviation(int side) const {
  return club[side] ? club[side]->abbreviation : QString();
}

QString ScrollBoxLabel::Build::Link(int side) const {
  return club[side] ? club[side]->GetHtmlLink(true, false, false) : QString();
}

// A running game reads the line the player carries now; a stored one is looked up by league,
// tournament and game id, so those keys must be filled in before. The tournament stays an int
// because -1 stands for none. Callers check the result for null.
CSkaterGameLine* ScrollBoxLabel::Build::SkaterLine(const CPlayer& player) const {
  if (live) return player.currentSkaterGameLine;
  return player.FindSkaterGameLine(quint16(lineLeague), lineTournament, quint16(gameId));
}

// Chooses between current and stored line as SkaterLine does, with the same keys.
CGoalieGameLine* ScrollBoxLabel::Build::GoalieLine(const CPlayer& player) const {
  if (live) return player.currentGoalieGameLine;
  return player.FindGoalieGameLine(quint16(lineLeague), lineTournament, quint16(gameId));
}

ScrollBoxLabel::ScrollBoxLabel(QWidget* parent) : QWidget(parent) {}

// Wraps a box that SetBoxscore has already built. The scroll area owns the box from setWidget on,
// so the caller must not delete it separately.
QScrollArea* PlaceBoxscoreInScrollArea(QWidget* screen, ScrollBoxLabel* box, int areaHeight, int boxWidth) {
  auto* area = new QScrollArea(screen);
  // Within the screen, so that the last rows and the scroll bar's end are never below its edge.
  area->setGeometry(0, 53, g_ContentWidth, qMax(0, qMin(areaHeight, screen->height() - 53)));
  area->setWidget(box);
  auto* plain = new QCommonStyle;
  // QWidget::setStyle takes no ownership, so the area is made the style's parent and deletes it
  // with itself.
  plain->setParent(area);
  area->setStyle(plain);
  // The box gets its full content height, and the area scrolls whatever doesn't fit. A
  // contentHeight of 0, left when no game was found, makes the box empty.
  box->setGeometry(0, 53, qMax(0, boxWidth), box->contentHeight);
  box->show();
  area->show();
  return area;
}

// Returns false for a null item and for a row whose id column holds no number, so such rows don't
// open a player. In the second case *id is set to 0; with a null item it is left alone.
bool ScrollBoxLabel::RowPlayerId(const QTreeWidgetItem* item, int* id) {
  if (!item) return false;
  bool number = false;
  *id = item->text(kBoxscoreIdColumn).toInt(&number);
  return number;
}

void ScrollBoxLabel::OpenPlayerSlot(QTreeWidgetItem* item, int) {
  int id = 0;
  if (!RowPlayerId(item, &id)) return;
  // The signal doesn't carry the player's id, so the global has to be set before it is emitted.
  g_SelectedPlayer = id;
  emit openPlayerInfoScreen(false, false, 0);
}

// Reads live, leagueIndex, tournamentIndex and gameIndex, which must be set beforehand. The
// numbered steps depend on their order: tallies feed the panels, frame widths feed the cells, and
// the middle band decides where the lower panels go.
void ScrollBoxLabel::SetBoxscore() {
  Build b;
  b.live = live;
  // Set first, so that the early return without a game leaves a height of 0 and not one from an
  // earlier build.
  contentHeight = 0;

  // 1. Look-ups.
  b.league = GetLeagueByIndex(leagueIndex);
  if (!b.league && g_trace_mode) TraceLog(QStringLiteral("BoxscoreScreen - League -> NULL "));
  // A running game needs no tournament look-up. Otherwise a tournament that is found takes
  // precedence over the league when the game is fetched.
  const CTournament* tournament = live ? nullptr : GetTournamentByIndex(tournamentIndex);
  if (live)
    b.game = g_CSim ? g_CSim->Game : nullptr;
  else if (tournament)
    b.game = GetGameByIndex(-1, tournamentIndex, gameIndex);
  else if (b.league)
    b.game = GetGameByIndex(b.league->id, -1, gameIndex);
  if (!b.game) {
    if (g_trace_mode) TraceLog(QStringLiteral("BoxscoreScreen - Game -> NULL "));
    return;
  }
  CGame& game = *b.game;
  b.club[kBoxAway] = game.GetSideTeam(false);
  b.club[kBoxHome] = game.GetSideTeam(true);
  // These three keys drive SkaterLine and GoalieLine, so they must be set before the skaters are
  // listed. Without a league object the game's own league id is used.
  b.lineLeague = b.league ? b.league->id : game.league;
  b.lineTournament = tournament ? tournament->id : -1;
  b.gameId = game.id;

  // 2. Tallies.
  for (const CGameEvent* e : game.events) {
    // Period 4 is overtime and 5 the shootout. An event of any kind in them sets the flag, so an
    // overtime without goals still gets its column.
    if (e->period == 4) b.overtime = true;
    if (e->period == 5) b.shootout = true;
    const int side = b.SideOf(e->team);
    if (e->period >= 1 && e->period <= 4) {
      if (e->kind == 2) ++b.goals[side][e->period - 1];
      // A goal also counts as a shot: 28 events of kind 1 and 3 of kind 2 give 31 shots.
      if (e->kind == 1 || e->kind == 2) ++b.shots[side][e->period - 1];
    } else if (e->period == 5 && e->kind == 2) {
      ++b.shootoutResult[side];
    }
  }
  // A decided shootout is shown as 1 to 0, not by its goals: 3 against 2 becomes 1 and 0. Equal
  // counts stay as they are.
  if (b.shootoutResult[kBoxAway] != b.shootoutResult[kBoxHome]) {
    const bool awayWon = b.shootoutResult[kBoxAway] > b.shootoutResult[kBoxHome];
    b.shootoutResult[kBoxAway] = awayWon ? 1 : 0;
    b.shootoutResult[kBoxHome] = awayWon ? 0 : 1;
  }

  // The listed skaters and their side totals.
  if (game.type != CGame::kAllStarGame) {
    for (CPlayer* player : game.dressedPlayers) {
      if (!player) continue;
      CSkaterGameLine* line = b.SkaterLine(*player);
      // A running game lists a skater under his own club, whatever his position.
      if (!line || (!live && player->GetBestPosition() == 0)) continue;
      const int team = live ? player->team : int(line->team);
      // A player whose team matches neither club enters no list. Players and lines are appended
      // together, so the same index in both lists means the same skater.
      for (int side : {kBoxAway, kBoxHome}) {
        if (b.club[side] && team == b.club[side]->id) {
          b.skaters[side] << player;
          b.skaterLines[side] << line;
        }
      }
    }
  }
  // Sums are kept in 16 bits; the additions run as int and are cast back, so a total past 65535
  // would wrap.
  struct Totals {
    quint16 shots = 0, pim = 0, hits = 0, giveaways = 0, takeaways = 0, faceoffsWon = 0, powerPlayGoals = 0;
  } totals[2];
  for (int side : {kBoxAway, kBoxHome}) {
    for (const CSkaterGameLine* line : b.skaterLines[side]) {
      Totals& t = totals[side];
      t.shots = quint16(t.shots + line->shots);
      t.pim = quint16(t.pim + line->penaltyMinutes);
      t.hits = quint16(t.hits + line->hits);
      t.giveaways = quint16(t.giveaways + line->giveaways);
      t.takeaways = quint16(t.takeaways + line->takeaways);
      t.faceoffsWon = quint16(t.faceoffsWon + line->faceoffsWon);
      t.powerPlayGoals = quint16(t.powerPlayGoals + line->powerPlayGoals);
    }
  }

  // 3. Top band frames.
  const int w = g_ContentWidth;
  // The widths build on each other, so the frames are sized from left to right. At a content width
  // of 1024, FINAL is int(445.2 - 30) = 415 wide, STARS 290, and SCORING starts at 415 + 290 + 15
  // = 720 with 1024 - 290 - 415 - 45 = 274.
  finalBox = new BackgroundLabel(this, tr("FINAL"));
  finalBox->setGeometry(5, 0, int(w / 2.3 - 30), 100);
  starsBox = new BackgroundLabel(this, tr("STARS"));
  starsBox->setGeometry(finalBox->width() + 10, 0, int(w / 3.2 - 30), 100);
  scoringBox = new BackgroundLabel(this, tr("SCORING"));
  scoringBox->setGeometry(finalBox->width() + starsBox->width() + 15, 0,
                          qMax(0, w - starsBox->width() - finalBox->width() - 45), 100);
  gameInfoBox = new BackgroundLabel(this, tr("GAME INFORMATION"));
  gameInfoBox->setGeometry(5, finalBox->height() + 5, finalBox->width(), 100);
  teamStatsBox = new BackgroundLabel(this, tr("TEAM STATISTICS"));
  teamStatsBox->setGeometry(gameInfoBox->width() + 10, finalBox->height() + 5, qMax(0, w - gameInfoBox->width() - 40),
                            100);
  periodsBox = new BackgroundLabel(this, QString());
  periodsBox->setObjectName(QStringLiteral("no_bg"));
  periodsBox->setGeometry(5, gameInfoBox->height() + finalBox->height() + 10, qMax(0, w - 35), 100);
  // These five frames get no geometry yet, because their place depends on the height of the period
  // sections, known after step 10.
  shootoutBox = new BackgroundLabel(this, tr("SHOOTOUT SUMMARY"));
  playerSummaryBox = new BackgroundLabel(this, tr("PLAYER SUMMARY"));
  goalieSummaryBox = new BackgroundLabel(this, tr("GOALIE SUMMARY"));
  shotsBox = new BackgroundLabel(this, tr("SHOTS ON GOAL"));
  powerPlayBox = new BackgroundLabel(this, tr("POWER PLAY SUMMARY"));

  // 4. FINAL: away on the left, home on the right.
  {
    // Each half holds a 50 pixel logo, the name and a 20 pixel score. With a width of 415, h is
    // 207 - 75 = 132: the away name runs from 55 to 187, its score to 207, and the home half
    // starts there.
    const int h = finalBox->width() / 2 - 75;
    const int scores[2] = {game.awayGoals, game.homeGoals};
    for (int side : {kBoxAway, kBoxHome}) {
      const int x = side == kBoxAway ? 0 : h + 75;
      if (b.club[side]) LogoCell(finalBox, x, 35, b.club[side]);
      auto* name = new BoxAlternateRowLabel(finalBox);
      name->setTextFormat(Qt::RichText);
      // A full name wider than its cell ("Québec City Roughnecks" at 1024 pixels) shows the
      // club's name without the nickname.
      if (b.club[side]) SetClubLinkToFit(name, *b.club[side], h);
      name->setGeometry(x + 55, 35, qMax(0, h), kRowHeight);
      connect(name, &QLabel::linkActivated, this, &ScrollBoxLabel::openLabelLink);
      auto* score = new BoxAlternateRowLabel(finalBox);
      score->setNum(scores[side]);
      score->setGeometry(x + h + 55, 35, 20, kRowHeight);
      TextCell<BoxRowLabel>(finalBox, x + 55, 55, h, kRowHeight,
                            b.club[side] ? b.club[side]->GetRecordSummaryText() : QString());
    }
  }

  // 5. STARS.
  {
    const int t = starsBox->width() - 60;
    // The icons of the three rows end at x 60, where the text begins; one, two and three icons
    // mark the first, second and third star. An all-star game gets this one icon and no names.
    StarIcon(starsBox, 40, 35);
    if (game.type != CGame::kAllStarGame) {
      StarIcon(starsBox, 20, 55);
      StarIcon(starsBox, 40, 55);
      StarIcon(starsBox, 0, 75);
      StarIcon(starsBox, 20, 75);
      StarIcon(starsBox, 40, 75);
      TextCell<BoxAlternateRowLabel>(starsBox, 60, 35, t, kRowHeight, StarText(b, GetPlayerByIndex(game.stars[0])));
      TextCell<BoxRowLabel>(starsBox, 60, 55, t, kRowHeight, StarText(b, GetPlayerByIndex(game.stars[1])));
      TextCell<BoxAlternateRowLabel>(starsBox, 60, 75, t, kRowHeight, StarText(b, GetPlayerByIndex(game.stars[2])));
    }
  }

  // 6. SCORING.
  {
    const int x = scoringBox->width();
    QStringList heads{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // A shootout brings the OT column with it even if no overtime event was recorded.
    if (b.overtime || b.shootout) heads << QStringLiteral("OT");
    if (b.shootout) heads << QStringLiteral("SO");
    heads << QStringLiteral("T");
    // The team column takes what the number columns leave: 274 wide with six heads gives 274 - 150
    // = 124.
    const int n = x - kNumberColumn * heads.size();
    TextCell<HeaderLabel>(scoringBox, 0, kHeadY, n, kRowHeight, tr("TEAM"), Qt::AlignCenter);
    // The name cells span the whole row. The number cells are made after them, and Qt stacks later
    // siblings on top, so the numbers stay visible.
    TextCell<BoxRowLabel>(scoringBox, 0, kAwayY, x, kRowHeight, b.Abbreviation(kBoxAway));
    TextCell<BoxAlternateRowLabel>(scoringBox, 0, kHomeY, x, kRowHeight, b.Abbreviation(kBoxHome));
    for (int i = 0; i < heads.size(); ++i) {
      const int cx = n + kNumberColumn * i;
      const QString& head = heads.at(i);
      TextCell<HeaderLabel>(scoringBox, cx, kHeadY, kNumberColumn, kRowHeight, head, Qt::AlignCenter);
      int values[2];
      int cw = 20;
      if (i < 3) {
        values[kBoxAway] = b.goals[kBoxAway][i];
        values[kBoxHome] = b.goals[kBoxHome][i];
        cw = kNumberColumn;
      } else if (head == QLatin1String("OT")) {
        // Index 3 of the tallies is overtime. The column is told by its text, since T moves from
        // fourth to fifth or sixth place.
        values[kBoxAway] = b.goals[kBoxAway][3];
        values[kBoxHome] = b.goals[kBoxHome][3];
      } else if (head == QLatin1String("SO")) {
        values[kBoxAway] = b.shootoutResult[kBoxAway];
        values[kBoxHome] = b.shootoutResult[kBoxHome];
      } else {
        // The total is the game's own score, not the sum of the columns to its left.
        values[kBoxAway] = game.awayGoals;
        values[kBoxHome] = game.homeGoals;
      }
      NumberCell<BoxRowLabel>(scoringBox, cx, kAwayY, cw, values[kBoxAway])
          ->setObjectName(QStringLiteral("scoring_away_") + head);
      NumberCell<BoxAlternateRowLabel>(scoringBox, cx, kHomeY, cw, values[kBoxHome])
          ->setObjectName(QStringLiteral("scoring_home_") + head);
    }
  }

  // 7. GAME INFORMATION.
  {
    const int v = gameInfoBox->width() - 150;
    const CArena* arena = GameArena(game, b.club[kBoxHome]);
    const CCity* city = GameCity(arena, b.club[kBoxHome]);
    TextCell<BoxAlternateRowLabel>(gameInfoBox, 0, 35, 150, kRowHeight, tr("Arena"));
    TextCell<BoxAlternateRowLabel>(gameInfoBox, 150, 35, v, kRowHeight, arena ? arena->name : QStringLiteral("-"))
        ->setObjectName(QStringLiteral("arena"));
    TextCell<BoxRowLabel>(gameInfoBox, 0, 55, 150, kRowHeight, tr("Location"));
    TextCell<BoxRowLabel>(gameInfoBox, 150, 55, v, kRowHeight, city ? city->GetName() : QStringLiteral("-"))
        ->setObjectName(QStringLiteral("location"));
    TextCell<BoxAlternateRowLabel>(gameInfoBox, 0, 75, 150, kRowHeight, tr("Attendance"));
    TextCell<BoxAlternateRowLabel>(gameInfoBox, 150, 75, v, kRowHeight, ConvertNumberToGroupedString(game.attendance))
        ->setObjectName(QStringLiteral("attendance"));
  }

  // 8. TEAM STATISTICS frame.
  const QStringList statHeads{tr("SHOTS"), tr("PIM"), tr("HITS"), tr("GA"), tr("TA"), tr("FOW")};
  // Runs parallel to statHeads and to the values of step 12; a new statistic needs the same
  // position in all three and a higher loop limit.
  const QStringList statKeys{QStringLiteral("shots"), QStringLiteral("pim"), QStringLiteral("hits"),
                             QStringLiteral("ga"),    QStringLiteral("ta"),  QStringLiteral("fow")};
  {
    const int c = teamStatsBox->width() / 6;
    for (int k = 0; k < 6; ++k) {
      TextCell<HeaderLabel>(teamStatsBox, k * c, kHeadY, c, kRowHeight, statHeads.at(k));
      // Left empty here and filled in step 12, which finds the cell by this name and by its label
      // class.
      TextCell<BoxRowLabel>(teamStatsBox, k * c, kAwayY, c, kRowHeight, QString())
          ->setObjectName(statKeys.at(k) + QStringLiteral("_away"));
      TextCell<BoxAlternateRowLabel>(teamStatsBox, k * c, kHomeY, c, kRowHeight, QString())
          ->setObjectName(statKeys.at(k) + QStringLiteral("_home"));
    }
  }

  // 9. Row sort settings of the tables.
  ResetRowSortRegisters();
  // The registers are global and may hold another table's columns, so they are set before the
  // builders run.
  g_SortColPosition = 0;
  g_SortColLastName = 1;

  // 10. The middle band.
  b.width = periodsBox->width();
  // The penalty counts and the shootout fields of b still have their defaults here. Steps 11 and
  // 14 read them, so the builders must come first.
  const int periodsHeight = BuildPeriodSummaries(b);
  BuildShootoutSummary(b);
  BuildPlayerSummary(b);
  BuildGoalieSummary(b);

  // 11. Stacking.
  const int W = b.width;
  periodsBox->setGeometry(5, periodsBox->y(), W, periodsHeight + 5);
  // With a period height of 400 and the frame at 210, y is 610. A stored shootout of 3 attempts
  // adds 22 * 3 + 62 = 128, which makes 738.
  int y = periodsBox->y() + periodsHeight;
  if (b.shootoutShown) {
    shootoutBox->setGeometry(5, y - 15, W, 22 * b.shootoutAttempts + 62);
    // The space reserved in a running game is smaller than the frame's height: 90 against 128 for
    // 3 attempts.
    y += live ? 20 * b.shootoutAttempts + 30 : 22 * b.shootoutAttempts + 62;
  } else {
    shootoutBox->hide();
    if (live) y -= 30;
  }
  // Grows by 21 pixels per listed skater, with two more rows counted in: 18 skaters a side give 21
  // * 38 + 87 = 885.
  playerSummaryBox->setGeometry(5, y, W, 21 * (b.skaters[kBoxAway].size() + b.skaters[kBoxHome].size() + 2) + 87);
  const int y2 = y + playerSummaryBox->height() + 5;
  goalieSummaryBox->setGeometry(5, y2, W, 108);
  const int y3 = y2 + 108 + 5;
  const int wh = W / 2;
  shotsBox->setGeometry(5, y3, qMax(0, wh - 5), 101);
  powerPlayBox->setGeometry(wh + 5, y3, qMax(0, W - wh), 101);
  // The bottom frames are 101 high, and 5 more pixels are left below them. This is the height the
  // scroll area gives the box.
  contentHeight = y3 + 106;

  // 12. TEAM STATISTICS values.
  for (int side : {kBoxAway, kBoxHome}) {
    const Totals& t = totals[side];
    // The order must be that of statKeys, because k picks both the cell and the value.
    const int values[6] = {t.shots, t.pim, t.hits, t.giveaways, t.takeaways, t.faceoffsWon};
    const QString suffix = side == kBoxAway ? QStringLiteral("_away") : QStringLiteral("_home");
    for (int k = 0; k < 6; ++k) {
      // The class has to match the one made in step 8: BoxRowLabel for away, BoxAlternateRowLabel
      // for home. After a change on one side only, findChild returns null and the cell stays blank
      // without an error.
      QLabel* cell = side == kBoxAway ? static_cast<QLabel*>(findChild<BoxRowLabel*>(statKeys.at(k) + suffix))
                                      : static_cast<QLabel*>(findChild<BoxAlternateRowLabel*>(statKeys.at(k) + suffix));
      if (cell) cell->setText(QStringLiteral("%1: %2").arg(b.Abbreviation(side)).arg(values[k]));
    }
  }

  // 13. SHOTS ON GOAL.
  {
    const int s = shotsBox->width();
    QStringList heads{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // This panel has no shootout column, and OT depends on overtime events alone, unlike in
    // SCORING.
    if (b.overtime) heads << QStringLiteral("OT");
    heads << QStringLiteral("T");
    const int club = s - kNumberColumn * heads.size();
    TextCell<HeaderLabel>(shotsBox, 0, kHeadY, club, kRowHeight, QString(), Qt::AlignCenter);
    for (int side : {kBoxAway, kBoxHome}) {
      QLabel* name = side == kBoxAway ? static_cast<QLabel*>(new BoxRowLabel(shotsBox))
                                      : static_cast<QLabel*>(new BoxAlternateRowLabel(shotsBox));
      name->setTextFormat(Qt::RichText);
      name->setText(b.Link(side));
      name->setGeometry(0, side == kBoxAway ? kAwayY : kHomeY, qMax(0, club), kRowHeight);
      connect(name, &QLabel::linkActivated, this, &ScrollBoxLabel::openLabelLink);
    }
    for (int i = 0; i < heads.size(); ++i) {
      const int cx = club + kNumberColumn * i;
      TextCell<HeaderLabel>(shotsBox, cx, kHeadY, kNumberColumn, kRowHeight, heads.at(i), Qt::AlignCenter);
      int values[2] = {0, 0};
      for (int side : {kBoxAway, kBoxHome}) {
        if (heads.at(i) == QLatin1String("T")) {
          // Adds the periods shown: 9, 11 and 8 shots plus 2 in overtime give 30.
          for (int p = 0; p < (b.overtime ? 4 : 3); ++p) values[side] += b.shots[side][p];
        } else {
          // Here i is also the period index, because OT, when present, is the fourth head and T is
          // handled above.
          values[side] = b.shots[side][i];
        }
      }
      NumberCell<BoxRowLabel>(shotsBox, cx, kAwayY, kNumberColumn, values[kBoxAway])
          ->setObjectName(QStringLiteral("shots_away_") + heads.at(i));
      NumberCell<BoxAlternateRowLabel>(shotsBox, cx, kHomeY, kNumberColumn, values[kBoxHome])
          ->setObjectName(QStringLiteral("shots_home_") + heads.at(i));
    }
  }

  // 14. POWER PLAY SUMMARY.
  {
    const int e = powerPlayBox->width();
    TextCell<HeaderLabel>(powerPlayBox, 0, kHeadY, e - 100, kRowHeight, QString(), Qt::AlignCenter);
    TextCell<HeaderLabel>(powerPlayBox, e - 100, kHeadY, 50, kRowHeight, tr("PPG"), Qt::AlignCenter);
    TextCell<HeaderLabel>(powerPlayBox, e - 50, kHeadY, 50, kRowHeight, tr("PPO"), Qt::AlignCenter);
    for (int side : {kBoxAway, kBoxHome}) {
      const int y = side == kBoxAway ? kAwayY : kHomeY;
      QLabel* name = side == kBoxAway ? static_cast<QLabel*>(new BoxRowLabel(powerPlayBox))
                                      : static_cast<QLabel*>(new BoxAlternateRowLabel(powerPlayBox));
      name->setTextFormat(Qt::RichText);
      name->setText(b.Link(side));
      name->setGeometry(0, y, e, kRowHeight);
      connect(name, &QLabel::linkActivated, this, &ScrollBoxLabel::openLabelLink);
      const QString key = side == kBoxAway ? QStringLiteral("_away") : QStringLiteral("_home");
      const int other = side == kBoxAway ? kBoxHome : kBoxAway;
      // The branches make different label classes, so one is cast to QLabel* to give the
      // conditional a common type.
      QLabel* ppg = side == kBoxAway ? static_cast<QLabel*>(NumberCell<BoxRowLabel>(powerPlayBox, e - 100, y, 50, 0))
                                     : NumberCell<BoxAlternateRowLabel>(powerPlayBox, e - 100, y, 50, 0);
      ppg->setNum(int(totals[side].powerPlayGoals));
      ppg->setObjectName(QStringLiteral("ppg") + key);
      QLabel* ppo = side == kBoxAway ? static_cast<QLabel*>(NumberCell<BoxRowLabel>(powerPlayBox, e - 50, y, 50, 0))
                                     : NumberCell<BoxAlternateRowLabel>(powerPlayBox, e - 50, y, 50, 0);
      // A club's opportunities are the other side's penalties: if away was penalised 4 times and
      // home 3 times, away shows 3 and home 4.
      ppo->setNum(b.penalties[other]);
      ppo->setObjectName(QStringLiteral("ppo") + key);
    }
  }
}
