#pragma once
#include <QList>
#include <functional>

#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class BackgroundLabel;
class CHistoryEntry;
class CLeague;
class CLeagueRules;
class CTeam;
class CTradeOffer;
class ComboBox;
class Header;
class MoneySpinBox;
class PlayerTable;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class Table;
class TextEdit;

// The two-sided trade builder on the offer at g_SelectedTradeOffer: a partner club, the players,
// rights and picks of either club, up to five items and money a side, the scout's view of the
// offer and its submission through the top bar's "Offer Trade".
class TradeOfferScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTradeOffer;
  enum ContentKind : quint16 { kPlayers = 0, kRights = 1, kFirstPicks = 2, kSecondPicks = 3 };

  explicit TradeOfferScreen(QWidget* parent);
  TradeOfferScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TradeOfferScreen() override;

  void SaveToHistory() override;

  // The other side's grade of an offer answered on the spot; tests replace it.
  std::function<quint16(CTradeOffer&)> gradeOffer;

  int shownTeam = -1;
  quint16 viewCode = 0;
  quint16 contentKind = kPlayers;
  bool immediateAnswer = false;
  quint16 split = 1;
  bool moneyTransfer = false;
  int contentIndex = -1;
  int playerTableRow = 0;
  bool openedWithOffer = false;
  bool keepSort = false;
  int partnerTeam = -1;
  int clickedPick = -1;
  int clickedPickTeam = -1;
  int clickedPickTable = 0;  // 1 first pick table, 2 second
  quint16 idColumn = 19;

  TextEdit* answerBox = nullptr;
  ComboBox* teamCombo = nullptr;     // the partner
  ComboBox* teamTwoCombo = nullptr;  // the own side, for a commissioner among several managers
  ComboBox* contentCombo = nullptr;
  ComboBox* viewCombo = nullptr;
  ComboBox* splitCombo = nullptr;
  PlayerTable* playerTable = nullptr;
  Table* picksTable = nullptr;
  Table* offerOneTable = nullptr;
  Table* offerTwoTable = nullptr;
  MoneySpinBox* moneyOne = nullptr;
  MoneySpinBox* moneyTwo = nullptr;
  QPushButton* confirmOne = nullptr;
  QPushButton* confirmTwo = nullptr;
  QMenu* itemMenu = nullptr;  // the add or Remove menu on show

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openHomeScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateActionMenu(ScreenId screenId, qint32 value);
  void enableOfferTrade(bool on);
  void enableFinalizeTrade(bool on);
  void enableForceTrade(bool on);

 public slots:
  void updateScreen() override;
  void OfferTradeSlot();
  bool CheckContractMax();
  void ShowTable();
  void TableContentSlot(int position);
  void TableSetSlot(int position);
  void TableSplitSlot(int position);
  void SelectTeamSlot(int position);
  void SelectTeamTwoSlot(int position);
  void UpdateCombos();
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerOneSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerTwoSlot(QTreeWidgetItem* item, int column);
  void OpenContextMenu();
  void OpenContextOneMenu();
  void OpenContextTwoMenu();
  void AddPlayerSlot();
  void AddRightsSlot();
  void AddPickSlot();
  void AddPickTwoSlot();
  void RemoveOneSlot();
  void RemoveTwoSlot();
  void AddMoneyOneToTrade();
  void AddMoneyTwoToTrade();
  void GenerateEvenNumber();
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlaceWidgets();
  CTradeOffer* Offer() const;
  CTeam* OwnTeam() const;
  bool CommissionerAmongMany() const;
  // Side one when the shown team is the offer's first team, two for its second; else -1.
  int ShownSide() const;
  void AddItem(int kind);
  void RemoveItem(bool sideOne);
  void ItemChanged();
  void FillOfferTable(Table* table, bool sideOne);
  QString AnswerText(CTradeOffer& offer);
  QString GmHeading(const CTeam* team) const;
  void Warn(const QString& text, const QString& button = QStringLiteral("Cancel"));
  void ShowItemMenu(const QString& text, void (TradeOfferScreen::*slot)());
  int FirstTeamEntryCount() const;

  BackgroundLabel* infoPanel = nullptr;
  BackgroundLabel* listPanel = nullptr;
  BackgroundLabel* sideOnePanel = nullptr;
  BackgroundLabel* sideTwoPanel = nullptr;
  Header* header = nullptr;
  int ownTeam = -1;
  int lastMoneyOne = 0;
  int lastMoneyTwo = 0;
  QList<int> teamList;  // the active teams of the own league, sorted by name
};
