#pragma once
#include <QString>

// The program settings that outlive a game.
class CSettings {
 public:
  CSettings() = default;
  QString current_skin = QStringLiteral("default");
  bool metric_system = false;
  quint16 date_format = 0;  // 0 month name first, 1 day first
};

extern CSettings* g_CSettings;
