#pragma once
#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/shell/screenbase.h"

class UpperArea;
class GameScreen;
class ProgressDialog;
class PlayerPopupLabel;
class StartScreen;

typedef unsigned short USHORT;

// Geometry of the content area in which screens place themselves.
extern int g_ContentLeft;
extern int g_ContentTop;
extern int g_ContentWidth;
extern int g_ContentHeight;
extern quint16 g_UpperAreaHeight;  // room kept for the top bar: 235 at start, 0 in a live game
extern QPoint g_PopupPos;          // where the player pop-up goes

constexpr quint16 kUpperAreaHeight = 235;

// The screen ids of the game day, which the shortcuts leave alone.
bool IsGameDayScreen(int screenId);

// The main window's central widget: owner of the one current screen, the current dialog, the
// progress dialog, the top bar, the live game screen, the background and the player pop-up.
// Every switch, dialog and shortcut goes through its slots.
class BaseScreen : public QWidget {
  Q_OBJECT

 public:
  explicit BaseScreen(QWidget* parent);

  void UpdateContentArea();
  int SetUpperAreaVisible(bool show);
  // The keyboard shortcuts of one released key; true when the key was handled.
  bool HandleShortcutKey(int key);
  // Starts the portrait renderer; false when it cannot run.
  bool init_facegen();

  QPointer<BaseDialog> currentDialog;
  QPointer<ScreenBase> currentScreen;
  QPointer<ProgressDialog> progressDialog;
  QPointer<UpperArea> upperArea;
  QPointer<GameScreen> gameScreen;
  QPointer<QLabel> background;
  QPointer<PlayerPopupLabel> playerPopup;
  QPointer<StartScreen> startScreen;  // the start screen while it is shown
  QString startupProblem;             // what the start-up could not do, for the user

 signals:
  void ReloadRosterScreen();
  void ReloadNewsScreen();
  void ReloadScoutScreen();
  void ReloadTradeOfferScreen();
  void ReloadTeamStaffScreen();
  void ReloadStartScreen();
  void updateOfficeScreen();
  void updateUpperAreaGame();
  void ReloadUpperArea();
  void updateActiveScreen(int value);
  void updateActiveScreen();
  void updateUpperArea(int a, int b, int c, int d, int e);
  void updateUpperAreaButtons();
  void startModernGame(QString name, QString file, USHORT kind);
  void postTweet(QString author, QString text);
  void updateHomeScreen();
  void updateSimMenu();
  void BackSlotClicked();
  void NextSlotClicked();
  void skipSelectDb();
  void importDb();
  void finalizeDraftPick();
  void finalizeDraftProtection();
  void deleteSavedGame();
  void colorSelected(QColor colour);
  void openSaveTacticsDialog();
  void openExportTacticsDialog();
  void setTeamControlToHuman(bool human);
  void clearLines();
  void askAssistant();
  void setupOrg();
  void ReloadTeamLeagueMenu();
  void updateLeagueEditScreen();
  void closeMessageDialog();
  void simToEnd();
  void SelectTacticTemplate(int index);
  void deleteNews();
  void nextNews();
  void prevNews();

 public slots:
  void startup();
  void OpenPlayerPopup(int player, bool retired, bool offset);
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void updateMainScreen(bool fromShortcut);
  void openStartScreen(bool fromHistory);
  void openCloseGameDialog();
  void closeDialog();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openProgressDialog(int steps);
  void updateProgressDialog(int step, QString text);
  void closeProgressDialog();
  void openSimScreen();
  void updateSimScreen(int league, bool a, bool b, bool c);
  void UpdateUpperAreaInfo(int a, int b, int c, int d, int e);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void ConnectUpperArea();
};
