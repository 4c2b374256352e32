#pragma once
#include <QWidget>

// The key facts of the selected team in a panel over the current screen; its button closes it.
// A titled panel until its content is built. It has no screen id and no history entry.
class TeamInfoScreen : public QWidget {
  Q_OBJECT

 public:
  explicit TeamInfoScreen(QWidget* parent);
};
