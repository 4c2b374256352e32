#pragma once
#include <QString>
#include <QWidget>

class ComplexMenuDialog;
class QPushButton;
class QScrollArea;

// The leagues-of-the-world picker, page 2 of the complex menu: the world's full leagues as small
// buttons on two pages flipped by two arrows. The first page, "LEAGUES OF THE WORLD", holds a
// block per nation in columns; the second, "NON-PLAYABLE JUNIOR LEAGUES / GENERIC LEAGUES", the
// rest. Each page's content lies in a scroll area at its own positions, so a column beyond the
// page's edge or a block below its foot can be scrolled to. A league's click makes it (and its
// nation) current, asks the popup, the screen and the top bar to follow and ends the menu.
class GameMenuDialog : public QWidget {
  Q_OBJECT

 public:
  explicit GameMenuDialog(ComplexMenuDialog* parent);

  QWidget* firstPage = nullptr;
  QWidget* secondPage = nullptr;

 signals:
  void ReloadTeamLeaueMenu();
  void updateMainScreen();
  void updateUpperArea(int nation, int league, int team, int player, int staff);
  void closeComplexMenu();
  void ReloadUpperArea();

 public slots:
  void createDialog();
  // `text` is a league index in decimal; an index that names no league changes no selection.
  void LeagueChangedSlot(QString text);
  void prevSlot();
  void nextSlot();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A page at 0,0 of the picker's size with its icon and title in a scroll area; its content
  // widget is returned through `content`.
  QWidget* AddPage(const QString& title, int titleWidth, QWidget** content);
  // The two arrows at the page's foot, above its scroll area; `towardsSelf` is disabled.
  void AddArrows(QWidget* page, bool firstPage);
  // A league's button at the content's position, sending its index to LeagueChangedSlot.
  QPushButton* AddLeagueButton(QWidget* content, const char* name, int leagueId, const QString& caption, int x, int y,
                               int width);
  // The content widget sized to its children, at least the page; the scroll area takes it.
  void FinishPage(QWidget* page, QWidget* content);
};
