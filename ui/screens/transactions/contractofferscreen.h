#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The contract negotiation with the selected player. A titled page until its content is built.
class ContractOfferScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 32;

  explicit ContractOfferScreen(QWidget* parent);
  ContractOfferScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ContractOfferScreen() override;

  void SaveToHistory() override;

 signals:
  void openLabelLink(QString link);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openHomeScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openQuestionDialog(int id, QString text);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateActionMenu(USHORT screenId, qint32 value);
  void openBackSlot();
  void enableSubmitOffer(bool on);
  void enableSubmitOfferSheet(bool on);
  void enableMatchOffer(bool on);
  void enableAskForResponse(bool on);
  void enableMeedDemand(bool on);

 public slots:
  void updateScreen() override;
  void ContinueSlot();
  void SubmitOfferSheetSlot();
  void MatchOfferSheetSlot();
  void AskForRespond();
  void MeetDemand();
};
