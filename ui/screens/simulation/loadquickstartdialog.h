#pragma once
#include <QStringList>

#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class LineEdit;
class QTextEdit;
class QTreeWidgetItem;
class Table;

// Chooses a quick-start world of "quickstart_games" and the name of the new game begun from it;
// CREATE GAME hands both to the game starter, which checks them and closes the dialog.
class LoadQuickstartDialog : public BaseDialog {
  Q_OBJECT

 public:
  LoadQuickstartDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                       const QString& okText, const QString& cancelText);

  QTextEdit* descriptionBox = nullptr;
  Table* list = nullptr;
  LineEdit* nameEdit = nullptr;
  QStringList folderNames;  // the folders of the quick-start folder, sorted by name
  int chosenIndex = 0;
  QString description;
  QString quickstartName;

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void okReaction(QString name, QString file, USHORT kind);

 public slots:
  void okReactionSlot() override;
  void updateDialog();
  void OpenGameSlot(QTreeWidgetItem* item, int column);

 private:
  bool m_infoRead = false;  // the chosen quick start's "info.dat" was read whole
};
