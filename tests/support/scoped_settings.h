#pragma once
#include "world/records/base/settings.h"

// Installs a fresh settings record for one test, with the given date format; the test sets
// the other fields it needs on `settings`. The previous record comes back at the end.
class ScopedSettings {
 public:
  explicit ScopedSettings(quint16 dateFormat = 0) : m_saved(g_CSettings) {
    settings.date_format = dateFormat;
    g_CSettings = &settings;
  }
  ~ScopedSettings() { g_CSettings = m_saved; }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

  CSettings settings;

 private:
  CSettings* m_saved;
};

// The settings of the money and date formats.
struct ScopedFormatSettings : ScopedSettings {
  ScopedFormatSettings(quint16 currency, quint16 dateFormat) : ScopedSettings(dateFormat) {
    settings.currency = currency;
  }
};
