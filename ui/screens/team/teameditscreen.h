#pragma once
#include <QColor>

#include "ui/shell/screenbase.h"
#include "world/teams/teamedit.h"

class CHistoryEntry;
class ComboBox;
class QLabel;
class QPushButton;
class QResizeEvent;
class Table;

// The commissioner's editor of the selected team: names, city, the eight colours, market, fan
// loyalty, arena and attendance, the arena's own record, and the owners of the team's picks in
// its league's two drafts for three draft years. Opening and refreshing only read the team;
// SAVE writes everything at once through ApplyTeamEdits, for a commissioner only.
class TeamEditScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamEdit;

  explicit TeamEditScreen(QWidget* parent);
  TeamEditScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamEditScreen() override;

  void SaveToHistory() override;

  int teamIndex = -1;
  int arenaIndex = -1;  // the arena chosen in the arena list; -1 "None"
  TeamColourKind pendingColour = kPrimaryColour;
  QColor workingColours[kTeamColourKinds];

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openColorPicker(QColor colour);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  void updateArena();
  void saveSlot();
  void setArena(int row);
  void setPrimaryColor();
  void setSecondaryColor();
  void setThirdColor();
  void setHelmetMainColor();
  void setHelmetSecondColor();
  void setJerseyMainColor();
  void setJerseySecondColor();
  void setJerseyThirdColor();
  void colorSelected(QColor colour);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void PlacePanels();
  void PickColour(TeamColourKind kind);
  void FillSwatch(TeamColourKind kind);
  void FillDraftTable(Table* table, bool second);
  QVector<TeamPickOwner> ReadDraftTable(const Table* table, bool second) const;
  void ShowFinances(bool shown);
  QLabel* AddCaption(QWidget* panel, int y, bool alternate, const QString& caption, const char* name = nullptr);
  template <class Field>
  Field* AddField(QWidget* panel, int y, bool alternate, const QString& caption, const char* name,
                  const char* captionName = nullptr);
  template <class Field>
  Field* Find(const char* name) const;

  QVector<TeamPickOwner> shownPicks[2];  // the rows of the two draft tables as last filled
  QLabel* panels[4] = {};
  Table* draftTables[2] = {};
  QLabel* swatches[kTeamColourKinds] = {};
  QPushButton* saveButton = nullptr;
};
