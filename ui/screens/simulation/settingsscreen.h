#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The game's settings, by page. A titled page until its content is built.
class SettingsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kSettings;

  explicit SettingsScreen(QWidget* parent);
  SettingsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~SettingsScreen() override;

  void SaveToHistory() override;

  quint16 page = 0;  // the page shown; the screen manager reads and writes it

 signals:
  void init_facegen();

 public slots:
  void updateScreen() override;
};
