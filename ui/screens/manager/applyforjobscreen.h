#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The human manager's application for a post. A titled page until its content is built.
class ApplyForJobScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kApplyForJob;

  explicit ApplyForJobScreen(QWidget* parent);
  ApplyForJobScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ApplyForJobScreen() override;

  void SaveToHistory() override;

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

 public slots:
  void updateScreen() override;
  // Accepts the offered post.
  void ContinueSlot();
};
