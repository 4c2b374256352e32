#pragma once
#include <QObject>
#include <QString>

// The player actions of the screens that list players: the manager's shortlist and the starts of
// a trade, a transfer and a contract offer. Each acts on the selected player (g_SelectedPlayer)
// for the current human manager (g_CurrentManager) and his own team, changes no player, team or
// contract, and answers through the signals, which the owning screen passes on as its own.
// Without a manager record, a player or (for the offers) the manager's team, nothing happens.
class PlayerOfferActions : public QObject {
  Q_OBJECT

 public:
  explicit PlayerOfferActions(QObject* parent);

 signals:
  // The shortlist changed: the screen refreshes.
  void shortListChanged();
  // The offer to open is g_SelectedTradeOffer.
  void openTradeOfferScreen(bool fromHistory);
  // The contract offer screen works on g_SelectedPlayer.
  void openOfferContractScreen(bool fromHistory);
  // A refusal: "Attention!", the message escaped for the rich-text message dialog, "", "Cancel", "".
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void addToShortListSlot();
  void removeFromShortListSlot();
  // Takes up the manager's own open offer about the player, else starts one (OpenTradeOfferForPlayer).
  void openTradeOfferSlot();
  // Refused for a foreigner while the team's active roster takes no more; else as the trade, for money.
  void openTransferSlot();
  // Refused while the computer handles the manager's transactions, when the player is not
  // available to sign (unless he plays for the team), or for a foreigner over the limit.
  void openOfferContractSlot();

 private:
  void Refuse(const QString& message);
  void OpenOffer(int offer);
};
