/*
 * Builds the panel from which the manager auto-plays the calendar to a date or league event, or
 * starts his club's game of today. updateDialog fills the event buttons from ListedSimEvents and
 * keeps today's unplayed game, which startGame looks up again before StartLiveGame sets it up in
 * g_CSim and records it in the current-game globals. The auto-play buttons simulate nothing
 * themselves: their slots emit progressWorld with a code, or open the date dialog. Buttons, slots
 * and the kept game are those of the last updateDialog, so it has to run again when the date, the
 * club or the events change.
 */
#include "ui/upperarea/simmenu.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "sim/sim.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/order/leagueorder.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The buttons are created once and reused by number. Events beyond the tenth are not shown.
constexpr int kEventButtons = 10;
constexpr int kEventsPerColumn = 5;
// Event n goes down its column from y 30 in steps of 15, and the sixth starts the second column:
// event 7 sits at x 395, y 45.
constexpr int kFirstColumnX = 150;
constexpr int kColumnStep = 245;
constexpr int kRowTop = 30;
constexpr int kRowStep = 15;
constexpr int kMenuAlpha = 100;

CPersonal* ActiveManager() { return g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager); }
CTeam* ManagerClub() {
  const CPersonal* manager = ActiveManager();
  return manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
}
// The club's league, or the first league of the world without a club.
CLeague* ManagerLeague() {
  // The fallback to league 0 applies only without a club; a club whose league is not found gives
  // null.
  const CTeam* club = ManagerClub();
  return club ? GetLeagueByIndex(club->league) : GetLeagueByIndex(0);
}

// Names the SimMenu context explicitly, so the free functions here and the members find their
// texts in the same place.
QString Tr(const char* text) { return QCoreApplication::translate("SimMenu", text); }

// The time buttons and the play button share one object name, so a style rule reaches them
// together. Code therefore has to hold them by pointer, as a search by name could not tell them
// apart.
QPushButton* AddButton(QWidget* parent, const char* name, int x, int y, int w, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(x, y, w, 17);
  return button;
}

QLabel* AddLabel(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(x, y, w, h);
  // Keeps a text with angle brackets from being taken for rich text.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

// A nickname, or the name for a club without one.
QString ShownNickname(const CTeam* team) {
  if (!team) return QString();
  return team->nickname.isEmpty() ? team->name : team->nickname;
}

}  // namespace

// Returns the first game found, which may already be played; callers test that themselves.
CGame* FindTodaysClubGame(const CTeam& club, CTournament** tournament) {
  // Cleared first, so each early return and a plain league game leave it null.
  if (tournament) *tournament = nullptr;
  const CLeague* league = GetLeagueByIndex(club.league);
  if (!league || club.id < 0) return nullptr;
  // The league's own schedule goes before the tournaments. If the club has a game in both today,
  // the league game is returned.
  if (CGame* game = league->GetTodaysGameOfTeam(club.id)) return game;
  CTournament* const tournaments[] = {league->GetPlayoffTournament(true), league->GetPlayoffTournament(false),
                                      league->GetRelegationTournament(), league->GetRelegationUpTournament(),
                                      league->GetInterleagueTournament()};
  for (CTournament* candidate : tournaments) {
    // A league need not have each of these tournaments; those missing are skipped.
    if (!candidate) continue;
    if (CGame* game = candidate->GetTodaysGameOfTeam(club.id)) {
      if (tournament) *tournament = candidate;
      return game;
    }
  }
  return nullptr;
}

QList<CLeagueEvent*> ListedSimEvents(const CLeague* league, const CLeagueRules* rules) {
  QList<CLeagueEvent*> listed;
  if (!league || !rules || !g_WorldState) return listed;
  const QDate today = g_WorldState->Date;
  // Either flag is enough to keep the trading deadline in the list.
  const bool trading = rules->trading || rules->extraFlag2;
  for (CLeagueEvent* event : qAsConst(g_LeagueEventList)) {
    if (!event || event->isDeleted || event->isProcessed || event->ownerId != league->id) continue;
    // Strictly after today: an event dated today is no longer a target, one dated tomorrow is.
    if (!event->date.isValid() || event->date <= today) continue;
    // The season date itself still counts. Without a valid one there is no upper limit.
    if (league->seasonDate.isValid() && event->date > league->seasonDate) continue;
    // The release-players day is no target of its own.
    if (event->kind == kEventOfferSheets || event->kind == kEventReleasePlayers) continue;
    if (event->kind == kEventTradingDeadline && !trading) continue;
    if (event->kind == kEventTransferDeadline && !rules->transfersOtherLeagues) continue;
    listed.append(event);
  }
  // Events of the same day keep their order in the world list, so repeated calls give the same
  // button the same event.
  std::stable_sort(listed.begin(), listed.end(), SortLeagueEventsByDateAsc);
  return listed;
}

// Checks lineups, sets the game up and only then writes the current-game globals, so a refused or
// failed start leaves those globals as they were.
LiveGameStart StartLiveGame(CTeam& own, CGame& game, CTournament* tournament) {
  // Set up live already and left at its preview: the same game goes on, set up once.
  const bool setUp = g_CSim && g_CSim->IsLiveGameOpen() && g_CSim->Game == &game;
  if (!setUp) {
    // CheckLineup returns true when something is wrong. The manager's own club is only refused and
    // never changed, so that he can put it right himself.
    if (own.CheckLineup(false)) return LiveGameStart::kLineupRefused;
    if (!own.IsForeignerLimitKept()) return LiveGameStart::kForeignersRefused;
    for (int id : {int(game.awayTeam), int(game.homeTeam)}) {
      CTeam* team = GetTeamByIndex(id);
      // A computer-run rival with a bad lineup gets his roster put in order instead of stopping
      // the game. A human-controlled rival is left as he is.
      if (team && team != &own && !team->humanControlled && team->CheckLineup(false)) team->KiCheckRoster(true);
    }
  }
  CLeague* league = GetLeagueByIndex(own.league);
  // A game already set up skips StartGame, which keeps its progress; it still needs the simulation
  // and the league.
  if (!g_CSim || !league || (!setUp && !g_CSim->StartGame(league, &game, tournament))) {
    if (g_bDebug) TraceLog(QStringLiteral("Start Game - the game of %1 could not be set up").arg(own.id));
    return LiveGameStart::kSetupFailed;
  }
  g_CurrentLeague = quint16(league->id);
  g_CurrentGameIndex = game.id;
  // -1 marks a league game; otherwise the number comes from the game itself.
  g_CurrentGameTournament = tournament ? game.tournament : -1;
  return LiveGameStart::kStarted;
}

QString LiveGameRefusalText(LiveGameStart result) {
  switch (result) {
    case LiveGameStart::kLineupRefused:
      return Tr("Please check your lineup.");
    case LiveGameStart::kForeignersRefused:
      return Tr("Too many Foreigner on Active Roster.");
    default:
      // A failed setup has no text, so startGame shows no message for it.
      return QString();
  }
}

SimMenu::SimMenu(UpperArea* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setObjectName(QStringLiteral("menu_popup_bg"));
  // The width leaves 5 pixels at the right: on a screen 1280 wide the panel is 850 wide and ends
  // at x 1275.
  setGeometry(425, 34, g_ScreenWidth - 430, 110);
  createDialog();
}

// Runs once, from the constructor. Positions given here for the play button and the time buttons
// are only a start, as updateDialog places them anew.
void SimMenu::createDialog() {
  AddLabel(this, "upper_area_advanced_icon", 8, 12, 9, 9, QString())->hide();
  AddLabel(this, "upperAreaText", 8, 5, 135, 25, QStringLiteral("AUTO-PLAY UNTIL..."));
  nextGameButton = AddButton(this, "upperAreaButton", 8, 30, 135, QStringLiteral("Next Game"));
  connect(nextGameButton, &QPushButton::clicked, this, &SimMenu::simToGameSlot);
  specificDateButton = AddButton(this, "upperAreaButton", 8, 45, 135, QStringLiteral("Specific Date"));
  connect(specificDateButton, &QPushButton::clicked, this, &SimMenu::simToDateSlot);
  nextWeekButton = AddButton(this, "upperAreaButton", 8, 60, 135, QStringLiteral("Next Week"));
  connect(nextWeekButton, &QPushButton::clicked, this, &SimMenu::simWeekSlot);
  nextMonthButton = AddButton(this, "upperAreaButton", 8, 75, 135, QStringLiteral("Next Month"));
  connect(nextMonthButton, &QPushButton::clicked, this, &SimMenu::simMonthSlot);
  nextYearButton = AddButton(this, "upperAreaButton", 8, 90, 135, QStringLiteral("Next Year"));
  connect(nextYearButton, &QPushButton::clicked, this, &SimMenu::simYearSlot);

  AddLabel(this, "upper_area_advanced_icon", 153, 12, 9, 9, QString())->hide();
  AddLabel(this, "upperAreaText", 153, 5, 275, 25, QStringLiteral("AUTO-PLAY TO EVENT..."));

  gameIcon = AddLabel(this, "upper_area_advanced_icon", 638, 12, 9, 9, QString());
  gameIcon->hide();
  gameCaption = AddLabel(this, "upperAreaText", 638, 5, 275, 25, QStringLiteral("TODAY'S GAME"));
  playGameButton = AddButton(this, "upperAreaButton", 638, 30, 135, QStringLiteral("Play Game"));
  connect(playGameButton, &QPushButton::clicked, this, &SimMenu::startGame);

  // The numbered names are how EventButton finds these buttons, so they must exist before
  // updateDialog is called below.
  for (int i = 1; i <= kEventButtons; ++i) {
    auto* button = new UpperAreaButton(this);
    button->setObjectName(QStringLiteral("upperAreaButton_%1").arg(i));
  }
  updateDialog(true);
}

QPushButton* SimMenu::EventButton(int number) const {
  // The null for number 11 is what ends the loop in updateDialog when more than ten events are
  // listed.
  if (number < 1 || number > kEventButtons) return nullptr;
  return findChild<QPushButton*>(QStringLiteral("upperAreaButton_%1").arg(number));
}

// With start true the shown event buttons are also enabled. With false they keep the state that
// enableSimMenu or disableSimMenu gave them.
void SimMenu::updateDialog(bool start) {
  const CTeam* selected = g_SelectedTeam >= 0 ? GetTeamByIndex(g_SelectedTeam) : nullptr;
  if (selected && g_CSettings && g_CSettings->team_colors)
    setStyleSheet(UpperArea::TeamColoredStyle(g_CSettings->style_upper_area_menu, *selected, kMenuAlpha));
  else
    setStyleSheet(QString());

  for (int i = 1; i <= kEventButtons; ++i) {
    QPushButton* button = EventButton(i);
    if (!button) continue;
    // The buttons are reused, so the slot of the last run has to go. Otherwise one click would
    // also send the event that this button showed before.
    disconnect(button, &QPushButton::clicked, this, nullptr);
    button->hide();
  }

  CLeague* league = ManagerLeague();
  const CLeagueRules* rules = RulesOf(league);
  int x = kFirstColumnX;
  int y = kRowTop;
  int count = 0;
  for (CLeagueEvent* event : ListedSimEvents(league, rules)) {
    // count goes up before the lookup because the buttons are numbered from 1.
    QPushButton* button = EventButton(++count);
    if (!button) break;
    button->setGeometry(x, y, 240, 17);
    button->setText(QStringLiteral("%1: %2").arg(ConvertDateToShortString(event->date), event->text));
    button->show();
    if (start) button->setEnabled(true);
    void (SimMenu::*slot)() = nullptr;
    switch (event->kind) {
      case kEventDraft:
        slot = &SimMenu::simDraftSlot;
        break;
      case kEventTradingDeadline:
        slot = &SimMenu::simTradingDeadlineSlot;
        break;
      case kEventTransferDeadline:
        slot = &SimMenu::simTransferDeadlineSlot;
        break;
      case kEventPreseasonStart:
        slot = &SimMenu::simPreSeasonSlot;
        break;
      case kEventRegularSeasonStart:
        slot = &SimMenu::simOpeningDaySlot;
        break;
      case kEventAllStarAnnouncement:
        slot = &SimMenu::simAllstarAnnouncementSlot;
        break;
      case kEventPlayoffs:
        slot = &SimMenu::simPlayoffsSlot;
        break;
      case kEventPrePlayoffs:
        slot = &SimMenu::simPrePlayoffsSlot;
        break;
      case kEventRelegation:
        slot = &SimMenu::simRelegationSlot;
        break;
      case kEventLowerLeagueRelegation:
        slot = &SimMenu::simRelegationUpSlot;
        break;
      case kEventPreRelegation:
        slot = &SimMenu::simPreRelegationSlot;
        break;
      case kEventInterleagueTournament:
        slot = &SimMenu::simInterleagueTournamentSlot;
        break;
      case kEventSecondDraft:
        slot = &SimMenu::simDraftTwoSlot;
        break;
      case kEventFreeAgentsFile:
        slot = &SimMenu::simFaFileSlot;
        break;
      case kEventAllStarGame:
        slot = &SimMenu::simAllstarGameSlot;
        break;
      default:
        break;
    }
    // An event kind without a case above still shows its date and text, but its button is
    // connected to nothing.
    if (slot) connect(button, &QPushButton::clicked, this, slot);
    // Holds once, after the fifth event; from the sixth on only y moves.
    if (count == kEventsPerColumn) {
      x += kColumnStep;
      y = kRowTop;
    } else {
      y += kRowStep;
    }
  }

  // The column of today's game follows the events.
  if (count == kEventsPerColumn) x -= kColumnStep;
  int buttonRow = kRowTop;
  // On a wide screen today's game gets the next column. Five events have already moved x to 395,
  // which is taken back to 150 above, so the game goes to 395; six events leave x at 395 and put
  // it at 640.
  if (g_ScreenWidth >= 1280) {
    x += kColumnStep;
    gameIcon->setGeometry(x, 12, 9, 9);
    gameCaption->setGeometry(x, 5, 275, 25);
  } else {
    // On a narrow screen the game goes lower down instead. Up to five events leave x at 150, which
    // is moved to 440; with more it stays at 395.
    if (x == kFirstColumnX) x = 440;
    gameIcon->setGeometry(x, 77, 9, 9);
    gameCaption->setGeometry(x, 70, 275, 25);
    buttonRow = 90;
  }

  // Cleared first, so that without a club no game of an earlier run is kept.
  todaysGame = nullptr;
  todaysTournament = nullptr;
  const CTeam* club = ManagerClub();
  if (club) todaysGame = FindTodaysClubGame(*club, &todaysTournament);
  // A game already played counts as none: the play button goes and Next Game comes back.
  if (todaysGame && !todaysGame->played) {
    const bool home = todaysGame->homeTeam == club->id;
    const QString rival = ShownNickname(GetTeamByIndex(home ? todaysGame->awayTeam : todaysGame->homeTeam));
    playGameButton->setText(Tr("Play Game ") + (home ? Tr("vs ") : Tr("at ")) + rival);
    playGameButton->setGeometry(x, buttonRow, 240, 17);
    playGameButton->show();
  } else {
    todaysGame = nullptr;
    todaysTournament = nullptr;
    playGameButton->hide();
  }

  QPushButton* const fixed[] = {specificDateButton, nextWeekButton, nextMonthButton, nextYearButton};
  int fixedY = kRowTop;
  // Next Game takes the first row and pushes the others down by one: Specific Date then starts at
  // y 45 instead of 30, and Next Year ends up at 90 instead of 75.
  if (club && !todaysGame) {
    nextGameButton->setGeometry(5, kRowTop, 135, 17);
    nextGameButton->show();
    fixedY += kRowStep;
  } else {
    nextGameButton->hide();
  }
  for (QPushButton* button : fixed) {
    button->setGeometry(5, fixedY, 135, 17);
    fixedY += kRowStep;
  }
}

void SimMenu::SetButtonsEnabled(bool on) {
  for (QPushButton* button :
       {nextGameButton, specificDateButton, nextWeekButton, nextMonthButton, nextYearButton, playGameButton})
    button->setEnabled(on);
  CLeague* league = ManagerLeague();
  // Counts with the same list as updateDialog, so only buttons with an event are switched; hidden
  // ones are left alone.
  const int listed = qMin(int(ListedSimEvents(league, RulesOf(league)).size()), kEventButtons);
  for (int i = 1; i <= listed; ++i)
    if (QPushButton* button = EventButton(i)) button->setEnabled(on);
}

void SimMenu::enableSimMenu() { SetButtonsEnabled(true); }
void SimMenu::disableSimMenu() { SetButtonsEnabled(false); }

void SimMenu::startGame() {
  CTeam* club = ManagerClub();
  if (!todaysGame || !club) return;
  // The stored game must still be today's game of the club and unplayed.
  CTournament* tournament = nullptr;
  // The kept pointer is only compared, never read, so a game that has since been replaced ends the
  // start here.
  CGame* game = FindTodaysClubGame(*club, &tournament);
  if (!game || game != todaysGame || game->played) return;
  const LiveGameStart result = StartLiveGame(*club, *game, tournament);
  if (result == LiveGameStart::kStarted) {
    emit openGamePreviewScreen();
    return;
  }
  const QString text = LiveGameRefusalText(result);
  if (!text.isEmpty()) emit openMessageDialog(Tr("Attention!"), text, QStringLiteral("OK"), QString(), QString());
}

// Spans and the next game have fixed negative codes, which the receiver of progressWorld must
// know.
void SimMenu::simWeekSlot() { emit progressWorld(-2); }
void SimMenu::simMonthSlot() { emit progressWorld(-3); }
void SimMenu::simYearSlot() { emit progressWorld(-4); }
void SimMenu::simToGameSlot() { emit progressWorld(-6); }
// From here on the slots send the event kind and not the event or its date, so two listed events
// of one kind send the same value.
void SimMenu::simDraftSlot() { emit progressWorld(kEventDraft); }
void SimMenu::simTradingDeadlineSlot() { emit progressWorld(kEventTradingDeadline); }
void SimMenu::simTransferDeadlineSlot() { emit progressWorld(kEventTransferDeadline); }
void SimMenu::simPreSeasonSlot() { emit progressWorld(kEventPreseasonStart); }
void SimMenu::simOpeningDaySlot() { emit progressWorld(kEventRegularSeasonStart); }
void SimMenu::simAllstarAnnouncementSlot() { emit progressWorld(kEventAllStarAnnouncement); }
void SimMenu::simPlayoffsSlot() { emit progressWorld(kEventPlayoffs); }
void SimMenu::simPrePlayoffsSlot() { emit progressWorld(kEventPrePlayoffs); }
void SimMenu::simRelegationSlot() { emit progressWorld(kEventRelegation); }
void SimMenu::simRelegationUpSlot() { emit progressWorld(kEventLowerLeagueRelegation); }
void SimMenu::simPreRelegationSlot() { emit progressWorld(kEventPreRelegation); }
void SimMenu::simInterleagueTournamentSlot() { emit progressWorld(kEventInterleagueTournament); }
void SimMenu::simDraftTwoSlot() { emit progressWorld(kEventSecondDraft); }
void SimMenu::simFaFileSlot() { emit progressWorld(kEventFreeAgentsFile); }
void SimMenu::simAllstarGameSlot() { emit progressWorld(kEventAllStarGame); }
// Sends no progress itself; the date has to be chosen in the dialog first.
void SimMenu::simToDateSlot() { emit openSimToDateDialog(); }

// Qt does not draw a style sheet background for a plain QWidget subclass by itself, so without
// this the team colours would not show behind the buttons.
void SimMenu::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
