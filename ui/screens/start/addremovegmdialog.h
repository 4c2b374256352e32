#pragma once
#include "ui/shell/screenbase.h"

class CPersonal;
class ContextMenu;
class QAction;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class ManagerTable;

// Lists the human managers of the open game. Everyone may add a default manager; a manager in
// commissioner mode may release a manager to computer control or move him to another team from
// the menu of a row's TEAM cell. Every action changes the world at once; there is no OK.
class AddRemoveGmDialog : public BaseDialog {
  Q_OBJECT

 public:
  AddRemoveGmDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                    const QString& okText, const QString& cancelText, const QString& helpText);

  ManagerTable* m_ManagerTable = nullptr;
  CPersonal* m_SelectedManager = nullptr;  // the manager last clicked
  ContextMenu* m_ContextMenu = nullptr;
  QMenu* m_TeamMenu = nullptr;  // "Select Team" of the menu's last opening
  QPushButton* addButton = nullptr;
  QPushButton* closeButton = nullptr;

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  // Closed while nobody has the turn (the manager who had it was released): the choice of the
  // manager who plays must follow.
  void openSelectGmDialog(bool required);

 public slots:
  void OpenManagerSlot(QTreeWidgetItem* item, int column);
  void updateDialog();
  void openContextMenu();
  void SetGmToAISlot();
  void ChangeTeam(QAction* action);
  void AddManagerSlot();
  void CloseDialogSlot();
  void okReactionSlot() override;

 private:
  // The selected manager while he is still a human manager of the personnel list, else null.
  CPersonal* SelectedManager() const;

  bool m_moving = false;  // a move runs (pending events are processed inside it)
};
