#pragma once
#include "ui/shell/screenbase.h"

// A yes-or-no question; the question id says what Yes does. Until the answers are built it shows
// the message as plain text, and Yes and No close it; only the saved-game deletion (id 11) has its
// text and its answer.
class QuestionDialog : public BaseDialog {
  Q_OBJECT

 public:
  QuestionDialog(QWidget* parent, int questionId, int width, int height, const QString& title, const QString& message,
                 const QString& okText, const QString& cancelText);

  static constexpr int kDeleteSavedGame = 11;

  int questionId;
  QLabel* text;

 public slots:
  void okReactionSlot() override;

 signals:
  void ReloadTeamStaffScreen();
  void updateMainScreen();
  void finalizeDraftPick();
  void finalizeDraftProtection();
  void deleteSavedGame();
  void openHomeScreen(bool fromHistory);
  void updateManagerMenu();
  void deleteAllMessages();
  void simToEnd();
  void submitContractOffer();
};
