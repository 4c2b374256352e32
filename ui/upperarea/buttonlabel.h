#pragma once
#include <QLabel>

// The sub-button bar of a screen group, held by the top bar while the group's screens show. Its
// buttons come with the top bar's own issue; until then it only remembers its state.
class ButtonLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ButtonLabel(QWidget* parent);

  int activeIndex = -1;  // the sub-button marked as active
  bool retired = false;  // the player screens' retired flag
  qint32 season = -1;    // the season the history screens show

 public slots:
  // Marks sub-button `index` as the active one.
  void updateDialog(int index, bool retiredPlayer);
};
