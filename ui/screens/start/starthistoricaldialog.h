#pragma once
#include "ui/shell/screenbase.h"
#include "world/historical/historicalworld.h"

class HeaderLabelDialog;
class LineEdit;

// Starts a historical game: the opener's first OK reads the shipped historical world behind the
// progress bar, then the page offers its seasons, the world options and the game's name; OK
// builds the world of the chosen season and hands over to the add-manager dialog.
class StartHistoricalDialog : public BaseDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 700;
  static constexpr int kHeight = 480;

  StartHistoricalDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                        const QString& okText, const QString& cancelText, const QString& helpText);
  ~StartHistoricalDialog() override;

  // 0 before the historical world is read, 1 once the page is built.
  int stage() const { return m_Stage; }
  const HistoricalSource& source() const { return m_Source; }

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openAddManagerDialog();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void closeStartDialog();

 public slots:
  void import();
  void createDialog();
  void okReactionSlot() override;
  void cancelReactionSlot() override;

 private:
  FictionalProgress MakeProgress();
  void ShowError(const QString& text);
  HistoricalOptions ReadPage() const;

  HistoricalSource m_Source;
  int m_Stage = 0;
  LineEdit* m_NameEdit = nullptr;
  HeaderLabelDialog* m_NameHeader = nullptr;
  int m_Season = 0;
  bool m_ErrorShown = false;
  bool m_Working = false;  // the reading or the set-up is under way
  bool m_WorldClosed = false;
};
