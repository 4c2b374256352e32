#pragma once
#include <QHash>
#include <QString>
#include <memory>

#include "ui/shell/screenbase.h"
#include "ui/widgets/input/editorfields.h"

class CHistoryEntry;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QWidget;

// The commissioner's editor of one player's record on two pages: BIO / CONTRACT (personal details,
// positions, contract, status, league rights) and ATTRIBUTES (hidden, mental, physical, offense,
// defense and goalie attributes with the three potentials). Loading only reads the record; SAVE
// writes both pages at once through the world's player edit. It never enters the navigation
// history.
class PlayerEditScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kPlayerEdit;

  // The panels, bio page first; kBioPanels of them on page 0.
  enum Panel {
    kPersonalDetails,
    kPositions,
    kContract,
    kStatus,
    kLeagueRights,
    kHidden,
    kMental,
    kPhysical,
    kOffense,
    kDefense,
    kGoalie,
    kPanelCount
  };
  static constexpr int kBioPanels = kHidden;

  explicit PlayerEditScreen(QWidget* parent);
  PlayerEditScreen(const CHistoryEntry& entry, QWidget* parent);
  ~PlayerEditScreen() override;

  void SaveToHistory() override;

  quint16 page = 0;              // 0 the bio page, 1 the attributes page; the screen manager writes it
  int playerIndex = -1;          // the edited player in the player list
  int selectedTeam = -1;         // "Current Team" as chosen; -1 a free agent
  int selectedFranchise = -1;    // "Contracted To" as chosen; -1 a free agent
  bool freeAgentChosen = false;  // "Free Agent" picked on one of the two since the last load
  std::unique_ptr<DateCombos> birthday;
  std::unique_ptr<DateCombos> injuryDate;

  QLabel* panels[kPanelCount] = {};
  QScrollArea* rightsArea = nullptr;
  QPushButton* saveButton = nullptr;
  QPushButton* attributesButton = nullptr;
  QPushButton* bioButton = nullptr;
  QPushButton* teamButton = nullptr;
  QPushButton* franchiseButton = nullptr;
  QMenu* teamMenu = nullptr;
  QMenu* franchiseMenu = nullptr;

 signals:
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openDoneDialog(int id);
  void openRosterLimitDialog(int code, int team);
  void openRosterScreen(bool fromHistory, int mode);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void openPlayerSeasonstatsScreen(bool fromHistory);
  void openPlayerCareerstatsScreen(bool fromHistory);
  void openPlayerScoutingScreen(bool fromHistory);
  void openPlayerContractScreen(bool fromHistory);
  void openPlayerHistoryScreen(bool fromHistory);
  void openPlayerRatingsScreen(bool fromHistory);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  // Fills every widget from the player (playeredit_data.cpp).
  void updateScreen() override;
  // Writes both pages into the player and says "Saved!"; a commissioner's only.
  void saveSlot();
  void SelectTeam(QAction* action);
  void SelectFranchise(QAction* action);
  void EditBirthdayDay(int index);
  void EditBirthdayMonth(int index);
  void EditBirthdayYear(int index);
  void updateBirthdayCombos();
  void EditInjuryDay(int index);
  void EditInjuryMonth(int index);
  void EditInjuryYear(int index);
  void updateInjuryCombos();

  void openBioWidget();
  void openAttributesWidget();
  // Shows the panels of the current page and hides the others.
  void showActiveWidget();
  // Edit the next or previous player of the browse list; nothing on an empty list.
  void load_next_player();
  void load_prev_player();
  void openPlayerInfoSlot();
  void openPlayerSeasonstatsSlot();
  void openPlayerCareerstatsSlot();
  void openPlayerScoutingSlot();
  void openPlayerContractSlot();
  void openPlayerHistorySlot();
  void openPlayerRatingsSlot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetupUi();
  void PlacePanels(int attributeHeight);
  // The rows of each page (playeredit_bio.cpp, playeredit_attributes.cpp).
  void BuildPersonalDetails();
  void BuildPositions();
  void BuildContract();
  void BuildStatus();
  void BuildRights();
  void BuildAttributes();
  void FillMenus();
  // The named field, from the index made once the rows stand: a search of the whole tree, menus
  // included, for each of some 150 fields would cost more than the save itself.
  template <class T>
  T* Find(const QString& name) const {
    return qobject_cast<T*>(fields.value(name));
  }

  QWidget* rightsContent = nullptr;
  QHash<QString, QWidget*> fields;
};
