#pragma once
#include <QFileInfo>
#include <memory>

#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"
#include "world/teams/tactictemplate.h"

class CHistoryEntry;
class CTeam;
class LineEdit;
class QLabel;
class TacticSettingsEditor;
class TacticsPanels;
class ZoneBoard;

// The world's tactic templates, one at a time: the tactics screen's editor and rink work on a
// working copy of the edited template (name, settings, zone table), and only the template
// commands (save, save as new, create, copy from the team, export, import) change the world.
// For a team the manager may not edit, the controls stay visible with their values but disabled.
class TacticTemplatesScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTacticTemplates;

  explicit TacticTemplatesScreen(QWidget* parent);
  TacticTemplatesScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TacticTemplatesScreen() override;

  void SaveToHistory() override;

  TacticSettingsEditor* Editor() const { return editor; }
  ZoneBoard* Board() const { return board; }
  LineEdit* NameField() const { return nameField; }
  // The position of the edited template in the world's list; -1 for none.
  int EditedTemplate() const { return editedTemplate; }
  // The working copy: its name, settings and zone table are what the controls show.
  const CTacticTemplate& Working() const { return working; }

 signals:
  void OpenPlayerPopup(int player, bool retired);
  void OpenPlayerPopup(int player, bool retired, bool offset);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openStaffScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openLineupScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTrainingScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void updateTacticTemplateMenu(ScreenId screenId, int value);
  void enableTacticTemplateMenu();
  void disableTacticTemplateMenu();

 public slots:
  void updateScreen() override;
  // A negative index loads the first offered template; one past the list leaves no edited
  // template. A template chosen from the menu loads only while the manager may edit the team.
  void SelectTemplateSlot(int index);
  void NameChanged(const QString& name);
  void SaveSettingsSlot(bool showMessage);
  void SaveSettingsSlot();
  void SaveAsSlot();
  void NewTacticTemplateSlot();
  void CopyTacticTemplate();
  void IniPlayerZones();
  void ExportSettingsSlot();
  void importTacticTemplateSlot(QFileInfo file);
  void OpenPlayerPopupSlot(int player, bool retired);
  void OpenPlayerPopupSlot(int player);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void LayOutNameRow();
  // Makes the template at `id` the edited one and loads it into the working copy.
  void LoadTemplate(int id);
  void Message(const QString& text);
  CTeam* ShownTeam() const;
  bool MayEditShownTeam() const;

  int teamIndex = -1;
  int initialUnit = 0;
  int editedTemplate = -1;
  CTacticTemplate working;
  std::unique_ptr<TacticsPanels> panels;
  ZoneBoard* board = nullptr;
  TacticSettingsEditor* editor = nullptr;
  QLabel* nameCaption = nullptr;
  LineEdit* nameField = nullptr;
};
