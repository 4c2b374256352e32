#pragma once
#include <QWidget>

class QPaintEvent;

// The key facts of the selected team in a panel over the current screen: its league, conference
// and division, its money, its arena and its affiliations, read once when it opens. Its "Roster"
// tab closes it and opens that team's roster. It has no screen id and no history entry.
class TeamInfoScreen : public QWidget {
  Q_OBJECT

 public:
  explicit TeamInfoScreen(QWidget* parent);

  int teamIndex = -1;  // the team shown

 signals:
  void openRosterScreen(bool fromHistory, int mode);

 public slots:
  void openRosterWorldSlot();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void AddSection(const QString& title, int x, int y, int width);
  void AddRow(const QString& name, int x, int y, int nameWidth, int valueX, const QString& value);
};
