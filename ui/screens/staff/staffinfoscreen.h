#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CPersonal;
class ComboBox;
class QResizeEvent;
class QTreeWidgetItem;
class Table;

// The profile of the selected staff member: personal details, score, contract and the three
// rating panels, his career summed by league or tournament for the competition chosen in the
// combo box, and his job history. A league row opens that league's home screen, a job row that
// team's roster. Reads only.
class StaffInfoScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kStaffInfo;
  // Hidden columns of the two tables: the league id of a career row (-1 tournaments and the
  // total), the team index of a job row.
  static constexpr int kLeagueColumn = 12;
  static constexpr int kTeamColumn = 5;

  explicit StaffInfoScreen(QWidget* parent);
  // Back to the staff member the entry saved, who becomes the selected one again.
  StaffInfoScreen(const CHistoryEntry& entry, QWidget* parent);
  ~StaffInfoScreen() override;

  void SaveToHistory() override;

  // 1 regular season, 5 playoffs, 4 pre-season.
  quint16 RecordType() const { return recordType; }
  Table* CareerTable() const { return careerTable; }
  Table* JobTable() const { return jobTable; }
  ComboBox* CompetitionBox() const { return competition; }

 signals:
  void openPersonalEditScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openLeagueHomeScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
  void TableSplitSlot(int index);
  void OpenLeagueSlot(QTreeWidgetItem* item, int column);
  void OpenTeamSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  StaffInfoScreen(int staff, QWidget* parent);
  void setupUi();
  // The eight panels for rating panels `ratingHeight` high.
  void PlacePanels(int ratingHeight);
  void AddRow(QWidget* panel, int y, bool alternate, const char* caption, const char* valueName);
  void AddBar(QWidget* panel, int y, const char* caption, const QString& prefix);
  void BuildCareerTable(QWidget* panel);
  void BuildJobTable(QWidget* panel);
  void SetValue(const char* name, const QString& text);
  void FillPersonal(const CPersonal* staff);
  void FillBars(const CPersonal* staff);
  void FillCareer(const CPersonal* staff);
  void FillJobs(const CPersonal* staff);

  int historyStaff = -1;  // the staff member shown when the screen was built; kept for the history
  quint16 recordType = 1;
  QWidget* panels[8] = {};
  Table* careerTable = nullptr;
  ComboBox* competition = nullptr;
  Table* jobTable = nullptr;
};
