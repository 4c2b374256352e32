#pragma once
#include <QList>
#include <QString>
#include <QWidget>

class CGame;
class CLeague;
class CLeagueEvent;
class CLeagueRules;
class CTeam;
class CTournament;
class QLabel;
class QPushButton;
class UpperArea;

// How a live start of today's game of the manager's club went.
enum class LiveGameStart { kStarted, kLineupRefused, kForeignersRefused, kSetupFailed };

// Starts `game` (of the club's league schedule, or of `tournament`) live for the manager's club
// `own`: refused while the club's lineup has an open slot or breaks the foreigner limit; computer
// clubs of the game with a lineup problem are repaired first. On a start the club's league is
// selected, the game becomes the current one and CSim::StartGame sets it up in that league.
LiveGameStart StartLiveGame(CTeam& own, CGame& game, CTournament* tournament);
// The notice text of a refused start ("Please check your lineup." ...); empty for a start.
QString LiveGameRefusalText(LiveGameStart result);

// The manager's club's unplayed game of today: its league schedule first, then its league's
// pre-playoff, playoff, relegation, promotion and interleague tournaments; `tournament` gets the
// tournament of the game (null for a league game). Null when there is none.
CGame* FindTodaysClubGame(const CTeam& club, CTournament** tournament);

// The calendar events the play menu lists for `league`, by date: not done or deleted, after today
// and not after the league's last day of the league year, no offer-sheet dates, trading and
// transfer deadlines only while the rules allow trades or transfers. Empty without rules.
QList<CLeagueEvent*> ListedSimEvents(const CLeague* league, const CLeagueRules* rules);

// The play popup under the PLAY button: the fixed targets of a run, one button per upcoming
// calendar event of the manager's league, and today's game of his club for live play. A target
// button only emits progressWorld with its code; the top bar runs the advance.
class SimMenu : public QWidget {
  Q_OBJECT

 public:
  explicit SimMenu(UpperArea* parent);

  // Today's game found by the last refill and its tournament; null when none.
  CGame* todaysGame = nullptr;
  CTournament* todaysTournament = nullptr;

  // The fixed children, built once.
  QPushButton* nextGameButton = nullptr;
  QPushButton* specificDateButton = nullptr;
  QPushButton* nextWeekButton = nullptr;
  QPushButton* nextMonthButton = nullptr;
  QPushButton* nextYearButton = nullptr;
  QPushButton* playGameButton = nullptr;
  QLabel* gameIcon = nullptr;  // the column of today's game: icon, caption, button
  QLabel* gameCaption = nullptr;

 public slots:
  void simWeekSlot();
  void simMonthSlot();
  void simYearSlot();
  void simToGameSlot();
  void simDraftSlot();
  void simTradingDeadlineSlot();
  void simTransferDeadlineSlot();
  void simPreSeasonSlot();
  void simOpeningDaySlot();
  void simAllstarAnnouncementSlot();
  void simPlayoffsSlot();
  void simPrePlayoffsSlot();
  void simRelegationSlot();
  void simRelegationUpSlot();
  void simPreRelegationSlot();
  void simInterleagueTournamentSlot();
  void simDraftTwoSlot();
  void simFaFileSlot();
  void simAllstarGameSlot();
  void simToDateSlot();
  // Starts today's game of the manager's club for live play when its lineup allows it.
  void startGame();
  void createDialog();
  // Restyles and refills the popup; `start` enables the event buttons it shows, otherwise
  // each keeps its enabled state.
  void updateDialog(bool start = false);
  void enableSimMenu();
  void disableSimMenu();

 signals:
  void progressWorld(int type);
  void openSimToDateDialog();
  void openGamePreviewScreen();
  void openGameScreen();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The event button "upperAreaButton_<number>" (1 to 10); null past them.
  QPushButton* EventButton(int number) const;
  void SetButtonsEnabled(bool on);
};
