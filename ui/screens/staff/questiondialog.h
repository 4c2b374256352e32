#pragma once
#include "ui/shell/screenbase.h"

// A yes-or-no question; the question id says what Yes does. Until the answers are built it shows
// the message as plain text, and Yes and No close it.
class QuestionDialog : public BaseDialog {
  Q_OBJECT

 public:
  QuestionDialog(QWidget* parent, int questionId, int width, int height, const QString& title, const QString& message,
                 const QString& okText, const QString& cancelText);

  int questionId;
  QLabel* text;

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
