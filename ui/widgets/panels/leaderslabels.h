#pragma once
#include <QLabel>
#include <QList>
#include <QString>

class BoxAlternateRowLabel;
class BoxRowLabel;
class CLeague;
class CPlayer;
class Table;
class QTreeWidgetItem;

// The box of one statistic's leaders on the league statistics screen: a heading, the leader
// with photo, team logo, name link and value, and a table of the next players. The statistic
// is a leaderboard code (518 goals ... 604 goalie time); the caller fills the candidates' totals.
class LeagueLeadersLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LeagueLeadersLabel(QWidget* parent);

  // Sorts `players` in place by the code's order and shows them; an unknown code leaves the
  // heading empty and the list as it is. Faceoff percentage (501) lists only the players with
  // more faceoffs than six times the league's played games per active team.
  void FillLeaders(const CLeague* league, int code, QList<CPlayer*>& players);

 signals:
  void openLabelLink(QString link);
  void openPlayerInfoScreen(bool fromTransfer, bool fromTrade, int view = 0);
  void openPlayerContextMenu();
  void OpenPlayerPopup(QTreeWidgetItem* item, int column);
  void ClosePlayerPopup();

 public slots:
  // The row's player becomes the selected one; the rank column opens his profile, any other
  // column his menu.
  void OpenPlayerInfoSlot(QTreeWidgetItem* item, int column);

 private:
  QLabel* m_heading;
  QLabel* m_photo;
  BoxAlternateRowLabel* m_value;
  QLabel* m_logo;
  BoxRowLabel* m_name;
  Table* m_table;
};

// The smaller box of the history screens: a heading, the leader's photo and the top three with
// their values.
class HistoryLeadersLabel : public QLabel {
  Q_OBJECT

 public:
  explicit HistoryLeadersLabel(QWidget* parent);

  // Sorts `players` in place by the code's order and shows the first three who played at least
  // `minimumGames`; while fewer than three qualify the minimum is halved, down to 0.
  void FillLeaders(int code, QList<CPlayer*>& players, quint16 minimumGames);

 signals:
  void openLabelLink(QString link);

 private:
  QLabel* m_heading;
  QLabel* m_photo;
  QLabel* m_players[3];
  QLabel* m_values[3];
};
