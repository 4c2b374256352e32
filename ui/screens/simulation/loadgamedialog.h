#pragma once
#include "ui/shell/screenbase.h"

class QTreeWidgetItem;
class Table;

// The saved games of the catalogue in its own order. A click marks a row and shows its league and
// date; OK hands its folder to the loader (closeLoadGameDialog); DELETE asks first (question 11)
// and the answer's deleteSavedGame reaches deleteButtonSlot. Once the question was asked the
// dialog is detached and closes itself.
class LoadGameDialog : public BaseDialog {
  Q_OBJECT

 public:
  LoadGameDialog(QWidget* parent, int height, const QString& header, const QString& message, const QString& okText,
                 const QString& cancelText, const QString& help);

  // Column 3 of a row: the index of its entry in g_SavedGames (user role); column 4 its row number.
  static constexpr int kEntryColumn = 3;
  static constexpr int kRowColumn = 4;

  void FillSavedGameList();

  Table* list;
  QLabel* leagueLabel;
  QLabel* dateLabel;
  QPushButton* deleteButton;
  int rowChosen = -1;
  quint16 rowCount = 0;
  bool detached = false;

 signals:
  void openQuestionDialog(int question);
  void closeLoadGameDialog(QString folder);
  void openMessageDialog(QString header, QString text, QString ok, QString cancel, QString help);

 public slots:
  void SelectSave(QTreeWidgetItem* item, int column);
  void deleteButtonClickedSlot();
  void deleteButtonSlot();
  void okReactionSlot() override;
  void cancelReactionSlot() override;

 private:
  void EnableChoice(bool enabled);
};
