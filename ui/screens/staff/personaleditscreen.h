#pragma once
#include <QDate>
#include <memory>

#include "ui/shell/screenbase.h"
#include "ui/widgets/input/editorfields.h"

class CHistoryEntry;
class ComboBox;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QResizeEvent;

// The commissioner's editor of one staff record: names, birth, nationality, contentment,
// reputation, the coaching preferences, his team with salary and contract length, and twelve
// attributes. Opening and refreshing only read the record; SAVE writes every field at once and
// moves him when another team (or none) was chosen.
class PersonalEditScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kPersonalEdit;

  explicit PersonalEditScreen(QWidget* parent);
  PersonalEditScreen(const CHistoryEntry& entry, QWidget* parent);
  ~PersonalEditScreen() override;

  void SaveToHistory() override;

  int staffIndex = -1;                   // the edited record in the personnel list
  int chosenTeam = -1;                   // the team picked in the team menu; -1 a free agent
  int topYear = 0;                       // the first year of the year list: the world year minus 10
  std::unique_ptr<DateCombos> birthday;  // the birth date being edited

 signals:
  void openHelpPage(int page);
  void openOfferContractScreen(bool fromHistory);
  void ReloadUpperArea();
  void openLabelLink(QString link);
  void openRosterScreen(bool fromHistory, int mode);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void openStaffInfoScreen(bool fromHistory);

 public slots:
  void EditBirthdayYear(int index);
  void EditBirthdayMonth(int index);
  void EditBirthdayDay(int index);
  void updateBirthdayCombos();
  void updateScreen() override;
  // The editor browses no other staff member.
  void load_prev_player() {}
  void load_next_player() {}
  void saveSlot();
  void SelectTeam(QAction* action);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void PlacePanels(bool resized);
  void FillNationCombo();
  void FillTeamMenu();
  // The caption of row `y` of `panel` in the row style of its place.
  QLabel* AddCaption(QWidget* panel, int y, bool alternate, const char* caption);
  // A caption and, beside it, a new field named `name`.
  template <class Field>
  Field* AddField(QWidget* panel, int y, bool alternate, const char* caption, const char* name);
  template <class Field>
  Field* Find(const char* name) const;

  QLabel* panels[3] = {};
  QMenu* teamMenu = nullptr;
  QPushButton* teamButton = nullptr;
  QPushButton* saveButton = nullptr;
};
