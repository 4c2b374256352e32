#pragma once
#include "ui/shell/screenbase.h"

// The editor of the selected player's record, by page. It never enters the navigation history. A
// titled page until its content is built.
class PlayerEditScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kPlayerEdit;

  explicit PlayerEditScreen(QWidget* parent);
  ~PlayerEditScreen() override;

  void SaveToHistory() override;

  quint16 page = 0;  // the page shown; the screen manager writes it

 signals:
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openRosterLimitDialog(int code, int team);
  void openRosterScreen(bool fromHistory, int mode);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  // Shows the widgets of the current page.
  void showActiveWidget();
};
