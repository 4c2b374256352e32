#pragma once
#include "ui/shell/screenbase.h"

// A yes-or-no question; the question id sets the title, the text, a money warning and what Yes
// does. Staff hires and releases change the world on Yes; the other questions emit the signal
// the asking screen waits for.
class QuestionDialog : public BaseDialog {
  Q_OBJECT

 public:
  // `message` is the text of the offer-sheet question (15); the others make their own.
  QuestionDialog(QWidget* parent, int questionId, int width, int height, const QString& title, const QString& message,
                 const QString& okText, const QString& cancelText);

  static constexpr int kHireHeadCoach = 0;
  static constexpr int kReleaseHeadCoach = 1;
  static constexpr int kHireScout = 2;
  static constexpr int kReleaseScout = 3;
  static constexpr int kNoQuestion = 4;
  static constexpr int kHireAssistantCoach = 5;
  static constexpr int kReleaseAssistantCoach = 6;
  static constexpr int kResign = 7;
  static constexpr int kDeleteTournament = 8;
  static constexpr int kPickPlayer = 9;
  static constexpr int kProtectPlayer = 10;
  static constexpr int kDeleteSavedGame = 11;
  static constexpr int kPickPlayerWithDemand = 12;
  static constexpr int kDeleteAllMessages = 13;
  static constexpr int kFinishGame = 14;
  static constexpr int kOfferSheetCompensation = 15;

  int questionId;
  QLabel* title;
  QLabel* line1;
  QLabel* text;               // the question itself
  QLabel* warning = nullptr;  // only when the team cannot pay

  // The salary asked by the staff member a hire question names, drawn once when it opens.
  qint32 demand = 0;

 public slots:
  void okReactionSlot() override;

 signals:
  void ReloadTeamStaffScreen();
  void updateMainScreen();
  void finalizeDraftPick();
  void finalizeDraftProtection();
  void deleteSavedGame();
  void openHomeScreen(bool fromHistory);
  void updateUpperArea(int nation, int league, int team, int player, int staff);
  void updateManagerMenu();
  void deleteAllMessages();
  void simToEnd();
  void submitContractOffer();

 private:
  void FillTexts(const QString& message);
  QString PickText(bool withLength) const;
  bool PerformStaffMove();

  // The staff member and the team a staff question was opened for; -1 when it lacks either.
  qint32 staffIndex = -1;
  qint32 teamIndex = -1;
};
