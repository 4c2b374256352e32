#pragma once
#include <QString>
#include <QWidget>

class QToolButton;

// The GAME popup under the top bar: one row of tool buttons to save the game (as it is, under
// another name or as a quickstart), open the set-up, go back to the start page, manage the
// online league and leave the program. Only the save works itself; every other button emits a
// signal that the top bar relays to the screen manager. Which buttons show and the colours are
// fixed when the popup is built.
class GameMenu : public QWidget {
  Q_OBJECT

 public:
  explicit GameMenu(QWidget* parent);

  QToolButton* saveButton = nullptr;
  QToolButton* saveAsButton = nullptr;
  QToolButton* quickstartButton = nullptr;  // only before the first day advance
  QToolButton* settingsButton = nullptr;
  QToolButton* startScreenButton = nullptr;
  QToolButton* onlineLeagueButton = nullptr;  // only in a game of several human managers
  QToolButton* exitButton = nullptr;

 signals:
  void ReloadUpperArea();
  void closeComplexMenu();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void CloseGame();
  void openGameSettingsScreen(bool fromHistory, int page);
  void openSaveQuickstartDialog();
  void openSaveAsDialog();
  void openCreateTeamFileDialog();
  void openSelectGmDialog(bool required);
  void openStartScreenFromGame();
  void openAddRemoveGmsDialog();
  // A save that failed, with its reason.
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void createDialog();
  // Writes the open game between one OpenProgressBar(15) and one CloseProgressBar(); a failure
  // is then reported with its reason.
  void SaveGame();
  void SaveAs();
  void SaveQuickstart();
  void openGameSettingsSlot();
  void openStartScreenSlot();
  void ManageOnlineLeague();

 protected:
  void paintEvent(QPaintEvent* event) override;
};
