#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/shell/uitypes.h"

class QLabel;
class QPushButton;

// The hidden top-level window that hosts the portrait renderer's off-screen drawing. It never
// appears on screen and paints nothing.
class OffScreenRenderingWidget : public QWidget {
  Q_OBJECT

 public:
  OffScreenRenderingWidget();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The one off-screen window, null until the start page made one; it outlives the page.
extern QPointer<OffScreenRenderingWidget> g_OffScreenRenderingWidget;
// Closes and deletes the off-screen window, if any (the next one replaces it; the program's end).
void CloseOffScreenRenderingWidget();

// The three web pages of the start page. Their addresses are program settings (the platform
// settings store, keys "web/website", "web/forum", "web/manual"); an empty address disables its
// button.
enum class StartPageLink { kWebsite = 0, kForum = 1, kManual = 2 };
QString StartPageAddress(StartPageLink link);

// The page shown before any game is open and when the user leaves a game for it: continue,
// load, the new-game roads, preferences, credits, web links and exit. Every action but the web
// links ends in a signal the screen manager serves.
class StartScreen : public QWidget {
  Q_OBJECT

 public:
  explicit StartScreen(QWidget* parent);

  // Rows of the two button columns start here and step by kButtonRowStep.
  static constexpr int kFirstButtonRow = 334;
  static constexpr int kButtonRowStep = 70;

  QPushButton* continueButton = nullptr;
  QPushButton* fictionalButton = nullptr;
  QPushButton* loadButton = nullptr;
  QPushButton* ownQuickstartButton = nullptr;
  QPushButton* modernButton = nullptr;
  QPushButton* preferencesButton = nullptr;
  QPushButton* historicalButton = nullptr;
  QPushButton* exitButton = nullptr;
  QPushButton* developerButton = nullptr;  // only with the developer tools, and hidden
  QPushButton* websiteButton = nullptr;
  QPushButton* forumButton = nullptr;
  QPushButton* manualButton = nullptr;
  QPushButton* creditsButton = nullptr;
  QLabel* versionLabel = nullptr;
  bool startupNoticePending = true;  // the one-time notice about slow modes, consumed by UpdateScreen

 signals:
  void openEnterTextDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openEnterGameNameDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help);
  void openLoadGameDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void closeMessageDialog();
  void openAddManagerDialog();
  void openSelectLeaguesDialog();
  void openStartHistoricalGame();
  void openStartFictionalGame();
  void CreateGame();
  void openNewGameDialog(bool unused);
  void openCreditsScreen();
  void openSettingsScreen();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void CloseGame();
  void closeDialog();
  void ContinueGame(QString name);
  void openLoadQuickstartDialog();
  void closeStartScreenFromGame();

 public slots:
  void ContinueGameSlot();
  void LoadGame();
  void StartModernGame();
  void StartFictionalGame();
  void StartHistGame();
  void StartNewGame();
  // Starts a game from a quick-start world (startscreen_quickstart.cpp).
  void LoadModernGame(QString gameName, QString quickstartFolder, USHORT kind);
  void UpdateScreen();
  void openWebpage();
  void openForum();
  void openManual();
  // Opens the hidden window the portrait renderer draws in; none is made without the renderer.
  void openOffScreenRenderingWidget();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Saves and closes the open game, if any, with the progress shown. A failed save or close
  // reports its reason and keeps the game open: false, and the caller stops.
  bool CloseOpenGameFirst();
  // Continue is possible with a game open, or when the last game's folder is in the saved games.
  void UpdateContinueButton();
  void OpenAddress(StartPageLink link);
};
