#pragma once
#include <QWidget>

#include "ui/shell/uitypes.h"

class QLabel;

// The start screen: the program's first view. Until its own issue builds the menu it shows the
// program name and version.
class StartScreen : public QWidget {
  Q_OBJECT

 public:
  explicit StartScreen(QWidget* parent);

  bool startupNoticePending = true;  // the one-time start-up notice, consumed by UpdateScreen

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
  void UpdateScreen();
  // Starts a game from a quick-start world; its issue builds it.
  void LoadModernGame(QString gameName, QString quickstartFolder, USHORT kind);
  // Opens the hidden host the portrait renderer draws in; none exists without the renderer.
  void openOffScreenRenderingWidget();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* title;
  QLabel* version;
};
