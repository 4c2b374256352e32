#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The profile of the selected player, by page. A titled page until its content is built.
class PlayerInfoScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 13;

  PlayerInfoScreen(QWidget* parent, bool retired, int page);
  PlayerInfoScreen(const CHistoryEntry& entry, QWidget* parent);
  ~PlayerInfoScreen() override;

  void SaveToHistory() override;

  qint32 page = 0;       // the page shown; the screen manager writes it
  bool retired = false;  // the player is read from the retired players; the screen manager writes it

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openOfferContractScreen(bool fromHistory);
  void openReportScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openRosterLimitDialog(int code, int team);
  void openRosterScreen(bool fromHistory, int mode);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired);
  void updateActionMenu(USHORT screenId, qint32 value);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openLeagueHistorySeasonScreen(bool fromHistory, int season);
  void openLeagueHistorySeasonDraftScreen(bool fromHistory, int season, int draft);
  void updateSubBackAndForth(bool on);
  void updatePictureMenu(USHORT screenId, int value);

 public slots:
  void updateScreen() override;
};
