#pragma once
#include "world/records/base/settings.h"

// Installs a settings record with the given currency and date format for one test.
class ScopedFormatSettings {
 public:
  ScopedFormatSettings(quint16 currency, quint16 dateFormat) : m_saved(g_CSettings) {
    m_settings.currency = currency;
    m_settings.date_format = dateFormat;
    g_CSettings = &m_settings;
  }
  ~ScopedFormatSettings() { g_CSettings = m_saved; }
  ScopedFormatSettings(const ScopedFormatSettings&) = delete;
  ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

 private:
  CSettings m_settings;
  CSettings* m_saved;
};
