#pragma once
#include <QStringList>
#include <QWidget>
#include <memory>

#include "world/masterdb/masterimport.h"

class QTableWidget;
class QTreeWidgetItem;
class Table;

// The modern-game wizard over the master database of real leagues: a plain panel ("Popup") of
// 900 x 550 whose pages are direct children found by object name. The first press of a start
// button reads the database, sets up the new world and shows Create User; each later press of
// "continue" moves one page on: Select Team, then the world creation.
class StartGameDialog : public QWidget {
  Q_OBJECT

 public:
  explicit StartGameDialog(QWidget* parent);
  ~StartGameDialog() override;

  // Steps (m_Step).
  static constexpr int kSelectDatabase = 0;
  static constexpr int kLeagueDetail = 1;
  static constexpr int kCreateUser = 6;
  static constexpr int kSelectTeam = 8;

  int m_Step = kSelectDatabase;
  qint16 m_Nation = 0;
  quint16 m_League = 0;
  quint16 m_FavTeamLeague = 0;
  quint16 m_ManagerPicIndex = 0;
  qint32 m_FavTeam = -1;
  qint32 m_Team = 0;
  bool m_Historical = false;
  quint16 m_RosterSet = 0;
  quint16 m_Database = 0;
  Table* m_TeamTable = nullptr;
  Table* m_PlayerTable = nullptr;
  QTableWidget* m_LeagueDetailTable = nullptr;
  std::unique_ptr<MasterImport> m_Import;  // the records read, until the set-up moves them
  QStringList m_DatabaseFiles;
  QStringList m_ManagerPics;
  bool m_OpeningDay = false;
  bool m_StartPending = true;
  bool m_CreatingWorld = false;  // step 8 has begun: a further press of "continue" does nothing

 signals:
  void CreateGame();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void CreateScreen();
  void UpdateScreen();
  void ShowDatabase(int index);
  void SelectNation(int row);
  void SelectLeague(int row);
  void SelectFavTeamLeague(int row);
  void SelectFavTeam(int row);
  void SelectRosterSet(int index);
  void ChangeTeamSlot(QTreeWidgetItem* item, int column);
  void NextPicSlot();
  void PrevPicSlot();
  void Current2015Start();
  void OpeningDayStart();
  void Final2014Start();
  void HistoricalStart();
  void ContinueSlot();
  void import();
  void CheckString(QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DatedStart(const char* trace, bool openingDay, int season, int database);
  MasterStart Start() const;
  FictionalProgress Progress();
  // Hides and schedules for deletion the first child of that class and name; none: nothing.
  template <class W>
  void RemoveWidget(const char* name);
  void CreateSelectDatabase();
  void CreateLeagueDetail();
  void CreateCreateUser();
  void CreateSelectTeam();
  void UpdateSelectTeam();
  void UpdateCreateUser();
  void ShowManagerPicture();
  // The world creation of the Select Team step: the world made playable, written as a quick
  // start (a failure is reported) and started.
  void CreateWorldStep();
};
