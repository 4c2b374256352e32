#pragma once
#include <QDate>

#include "ui/shell/screenbase.h"

class CPersonal;
class ComboBox;
class LineEdit;
class QAction;
class QCheckBox;
class QMenu;
class QTreeWidgetItem;
class Table;

// Sets up the human managers of a new game: name, nationality, birth date, job, team or none,
// start reputation, play mode and turn password of each, in records of the personnel list that
// the dialog creates. OK checks the managers against the online-league rules, runs the new
// game's initialisation, saves the game and hands it to the shell.
class AddManagerDialog : public BaseDialog {
  Q_OBJECT

 public:
  AddManagerDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                   const QString& okText, const QString& cancelText, const QString& helpText);

  CPersonal* editedManager = nullptr;
  int editedManagerIndex = -1;
  int chosenTeam = -1;  // team id; -1 = "Start Unemployed"
  QDate birthDate;
  int newestBirthYear = 0;
  bool messageShown = false;  // an online-league check has shown its message

  LineEdit* firstNameEdit = nullptr;
  LineEdit* lastNameEdit = nullptr;
  LineEdit* nickNameEdit = nullptr;
  ComboBox* nationCombo = nullptr;
  ComboBox* dayCombo = nullptr;
  ComboBox* monthCombo = nullptr;
  ComboBox* yearCombo = nullptr;
  QCheckBox* commissionerBox = nullptr;
  QCheckBox* cannotBeFiredBox = nullptr;
  QCheckBox* fogOfWarBox = nullptr;
  ComboBox* jobCombo = nullptr;
  QPushButton* teamButton = nullptr;
  QMenu* teamMenu = nullptr;
  ComboBox* reputationCombo = nullptr;
  QCheckBox* usePasswordBox = nullptr;
  LineEdit* password1Edit = nullptr;
  LineEdit* password2Edit = nullptr;
  QLabel* managersHeader = nullptr;
  Table* managersTable = nullptr;
  QPushButton* addButton = nullptr;
  QMenu* contextMenu = nullptr;

 signals:
  void StartGame();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void closeAddManagerDialog();
  void openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help);
  // A refused password change or a failed save.
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void okReactionSlot() override;
  void saveChanges(bool refresh);
  void saveChanges() { saveChanges(true); }
  void updateDialog();
  void addManagerSlot();
  void OpenManagerSlot(QTreeWidgetItem* item, int column);
  void openContextMenu();
  void removeManagerSlot();
  void SelectTeam(QAction* action);
  void updateTeamMenu();
  void change_rep_combo();
  void EditBirthdayDay(int index);
  void EditBirthdayMonth(int index);
  void EditBirthdayYear(int index);

 private:
  void BuildLayout();
  void FillNationCombo();
  void FillBirthdayCombos();
  void FillManagersTable();
  // Writes the fields into the edited manager. False when the password fields were refused
  // (their message is shown, the previous password and flag stay); `onOk` also refuses a
  // checked "Use Password" without any password.
  bool WriteFields(bool refresh, bool onOk);
  bool WritePassword(bool onOk);
  // Every field and button of the panel, or only OK (after the initialisation ran).
  void SetFieldsEnabled(bool enabled);
  // The birth date with the year, month and day given; the first of that month when the day does
  // not exist in it.
  void SetBirthDateParts(int year, int month, int day);
  // Steps 23 and 24 of the OK: the save, then the hand-over to the shell.
  void SaveAndStart();

  int m_firstCreated = 0;          // personnel index of the first record this dialog created
  bool m_running = false;          // an OK is under way (pending events run inside it)
  bool m_initialized = false;      // the initialisation ran; a further OK only retries the save
  bool m_fieldsLocked = false;     // the fields reached the manager for the initialisation
  bool m_passwordPending = false;  // "Use Password" checked, nothing typed yet
};
