#pragma once
#include "ui/shell/screenbase.h"

class CPersonal;
class LineEdit;
class ManagerTable;
class QTimer;
class QTreeWidgetItem;

// Chooses the human manager who has the turn, guarded by his password (or the first
// commissioner's). An empty CANCEL text: the choice cannot be cancelled. OK makes the chosen
// manager the current one; with nobody chosen it does nothing.
class SelectGmDialog : public BaseDialog {
  Q_OBJECT

 public:
  SelectGmDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                 const QString& okText, const QString& cancelText, const QString& helpText);

  // A password check hashes the typed text (PBKDF2, about a quarter of a second). It starts once
  // typing pauses this long and runs on a pool thread; OK stays disabled until it has answered.
  static constexpr int kPasswordCheckDelayMs = 250;

  ManagerTable* m_ManagerTable = nullptr;
  CPersonal* m_SelectedManager = nullptr;
  bool m_OkAllowed = false;
  QLabel* m_PasswordLabel = nullptr;   // "entry_label"
  LineEdit* m_PasswordEdit = nullptr;  // "_Password"
  QTimer* m_PasswordTimer = nullptr;   // the pause after typing that starts the check

  // A typed text whose check has not answered yet.
  bool passwordCheckPending() const { return m_checkPending; }

 signals:
  void updateMainScreen();
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void updateUpperAreaButtons();
  void OpenLeagueMenu();

 public slots:
  void OpenManagerSlot(QTreeWidgetItem* item, int column);
  void updateDialog();
  void okReactionSlot() override;

 private:
  // Every keystroke: OK waits until the check after the pause has answered.
  void PasswordTyped();
  // Starts the check of the typed text for the selected guarded manager on a pool thread.
  void StartPasswordCheck();
  // The answer of check `generation`; older answers are dropped.
  void PasswordChecked(int generation, bool allowed);
  CPersonal* SelectedManager() const;

  int m_checkGeneration = 0;
  bool m_checkPending = false;
};
