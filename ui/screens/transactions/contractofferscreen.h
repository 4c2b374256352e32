/*
 * Declares a page that edits one CContract for one player. Input widgets hold the proposed values,
 * public slots respond to changes in them, and CollectTerms gathers the values into a
 * ContractOfferTerms. Two display paths exist: ShowMatchMode takes a contract it may only read,
 * while ShowNormalMode takes one it may change. Availability of the page's actions is reported
 * outward through signals carrying a bool.
 */
#pragma once
#include <QVector>

#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

// Forward declarations suffice because the class holds these types by pointer or names them in
// signatures. ContractOfferTerms is returned by value, so its full definition has to be included
// wherever CollectTerms is defined or called.
class CHistoryEntry;
class CContract;
class CLeague;
class CLeagueRules;
class CPlayer;
class CTeam;
class CheckBoxWhite;
class ComboBox;
class MoneySpinBox;
class PlayerPersonalDetailsLabel;
class QCheckBox;
class QLabel;
struct ContractOfferTerms;

// The contract negotiation of the human manager's team with the selected player: the team's
// money, the player's details, his answer and mood, and the offer's length, salaries and clauses.
// The actions come from the top bar's action menu.
class ContractOfferScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kContractOffer;

  explicit ContractOfferScreen(QWidget* parent);
  ContractOfferScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ContractOfferScreen() override;

  void SaveToHistory() override;

  // The offer being edited; null when the page has none.
  CContract* Offer() const;
  // Both getters hand back the stored flag and compute nothing, so a caller sees the state as it
  // was last set.
  bool IsMatchPending() const { return m_matchPending; }
  bool IsBlocked() const { return m_blocked; }

 signals:
  void openHelpPage(int page);
  void ReloadUpperArea();
  void openLabelLink(QString link);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openHomeScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openQuestionDialog(int id, QString text);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateActionMenu(ScreenId screenId, qint32 value);
  void openBackSlot();
  // The class keeps no buttons of its own for these actions, so whoever shows them has to be
  // connected to learn when each may be used.
  void enableSubmitOffer(bool on);
  void enableSubmitOfferSheet(bool on);
  void enableMatchOffer(bool on);
  void enableAskForResponse(bool on);
  void enableMeedDemand(bool on);

 public slots:
  void updateScreen() override;
  void SelectLength(int index);
  void ContinueSlot();
  void SelectTerminationClause(int index);
  void AskForRespond();
  void MeetDemand();
  void UpdateContinueButton();
  void SetTwoWay();
  void SetMinorOption();
  void GenerateEvenNumber();
  void MatchOfferSheetSlot();
  void SubmitOfferSheetSlot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void BuildFinancePanel();
  void BuildOfferPanel();
  void PlaceWidgets();
  void PlaceClauses(int rows);
  void FillFinances();
  void ShowMatchMode(const CContract& sheet);
  void ShowNormalMode(CContract& offer);
  void SwitchOffFour();
  void ShowOfferSheetButtons(const CContract& offer);
  void SetBoxValue(MoneySpinBox* box, qint32 value);
  ContractOfferTerms CollectTerms() const;
  MoneySpinBox* MajorBox(int year) const;
  MoneySpinBox* MinorBox(int year) const;
  bool IsOwnRestrictedPlayer() const;
  bool OwnsFranchise() const;

  // The initialisers give both constructors the same starting state; an index of -1 lies outside
  // every list, so it can't be mistaken for a real entry.
  int m_playerIndex = -1;
  bool m_freshView = true;
  CPlayer* m_player = nullptr;
  int m_playerId = -1;  // m_player's id, to find him again on the way out
  CTeam* m_team = nullptr;
  CLeague* m_league = nullptr;
  const CLeagueRules* m_rules = nullptr;
  CLeague* m_farmLeague = nullptr;
  const CLeagueRules* m_farmRules = nullptr;
  int m_offerIndex = -1;
  // Pointer to const, which fits ShowMatchMode: the terms of the sheet can be shown but not edited
  // through it.
  const CContract* m_offerSheet = nullptr;
  // Starts at 0, below m_minLength's 1, so an unset length differs from a valid one. With
  // m_maxLength also 0, the allowed range is empty until it is filled in.
  qint16 m_length = 0;
  int m_maxLength = 0;
  int m_minLength = 1;
  int m_rows = 0;  // year rows built
  // -1 stands apart from 0, which is a real combo box index.
  int m_termination = -1;
  qint32 m_room = 0;
  bool m_blocked = false;
  bool m_lengthChanged = false;
  bool m_justAsked = false;
  bool m_twoWayForced = false;
  bool m_matchPending = false;
  bool m_uncounted = true;

  // Widget pointers start as null, so code that can run before the page is built, such as a
  // resize, is able to test them.
  PlayerPersonalDetailsLabel* m_details = nullptr;
  QLabel* m_financePanel = nullptr;
  QLabel* m_namePanel = nullptr;
  QLabel* m_offerPanel = nullptr;
  QLabel* m_moodCaption = nullptr;
  QLabel* m_moodIcon = nullptr;
  QLabel* m_message = nullptr;
  QVector<QLabel*> m_financeCaptions;
  QVector<QLabel*> m_financeValues;
  QVector<QLabel*> m_offerCaptions;  // contract type, years, two way, salary header
  QLabel* m_typeLabel = nullptr;
  ComboBox* m_lengthCombo = nullptr;
  CheckBoxWhite* m_twoWayBox = nullptr;
  QVector<QLabel*> m_majorLabels;
  QVector<MoneySpinBox*> m_majorBoxes;
  QVector<QLabel*> m_minorLabels;
  QVector<MoneySpinBox*> m_minorBoxes;
  QLabel* m_clauseHeader = nullptr;
  QLabel* m_minorOptionLabel = nullptr;
  QCheckBox* m_minorOptionBox = nullptr;
  QLabel* m_terminationLabel = nullptr;
  ComboBox* m_terminationCombo = nullptr;
  QLabel* m_ntcLabel = nullptr;
  QCheckBox* m_ntcBox = nullptr;
  QLabel* m_nmcLabel = nullptr;
  CheckBoxWhite* m_nmcBox = nullptr;
  QLabel* m_roleLabel = nullptr;
  ComboBox* m_roleCombo = nullptr;
  QLabel* m_subRoleLabel = nullptr;
  ComboBox* m_subRoleCombo = nullptr;
};
