#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class BackgroundLabel;
class CHistoryEntry;
class QLabel;
class QResizeEvent;

// An owner's offer of his team's general manager's post to the human manager (a renewal at his
// own team): the team's facts and money on the left, the owner's mood and reply on the right.
// The offer is made on the first fill and kept on the owner; ACTION "Accept Offer" takes it.
class ApplyForJobScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kApplyForJob;

  explicit ApplyForJobScreen(QWidget* parent);
  ApplyForJobScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ApplyForJobScreen() override;

  void SaveToHistory() override;

  // The payroll of the team's players without a tryout contract, truncated.
  static qint32 ActiveRosterPayroll(qint32 team);

  const qint32 managerIndex;
  const qint32 teamIndex;
  bool offerShown = true;  // kept in the history
  bool demand = true;

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void ReloadUpperArea();
  void openHomeScreen(bool fromHistory);
  void updateActionMenu(ScreenId screenId, qint32 value);
  void ReloadTeamLeaueMenu();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void updateScreen() override;
  // Accepts the offered post.
  void ContinueSlot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void SetValue(const char* name, const QString& text);

  BackgroundLabel* teamPanel = nullptr;
  BackgroundLabel* ownerPanel = nullptr;
};
