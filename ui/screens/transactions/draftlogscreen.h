#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CDraft;
class CHistoryEntry;
class CLeague;
class ComboBox;
class Header;
class PlayerTable;
class QTreeWidgetItem;

// The players a league picked in a draft in one season, retired players included, with their
// draft data or their regular-season statistics in the league.
class DraftLogScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kDraftLog;
  // The table kind of each view: draft information, skater and goalie statistics.
  static constexpr int kViewKinds[3] = {39, 40, 41};
  // Beside the kinds' id column 16 (the player's index, in the retired list for a retired one).
  static constexpr int kRetiredColumn = 17;  // 1 for a retired player
  static constexpr int kNameColumn = 4;

  explicit DraftLogScreen(QWidget* parent);
  DraftLogScreen(const CHistoryEntry& entry, QWidget* parent);
  ~DraftLogScreen() override;

  void SaveToHistory() override;
  // A change in the world refills the log it shows, in its season.
  void refreshFromWorld() override;

  // Screen state.
  int draftIndex = -1;
  quint16 leagueIndex = 0;
  quint16 season = 0;  // the year of the listed picks' draft records
  quint16 view = 0;    // 0 draft information, 1 skater statistics, 2 goalie statistics
  int rememberedRow = 0;

  // Widgets.
  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;
  PlayerTable* table = nullptr;
  ComboBox* seasonBox = nullptr;
  ComboBox* viewBox = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  // The draft and league of the selection again, the season back to its default, and the fill.
  void updateScreen() override;
  void updateScreenSlot();
  void TableSetSlot(int index);
  void TableContentSlot(int index);
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlaceWidgets();
  void FillSeasonBox();
  CDraft* Draft() const;
  CLeague* League() const;
};
