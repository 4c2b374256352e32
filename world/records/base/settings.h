#pragma once
#include <QDataStream>
#include <QDateTime>
#include <QList>
#include <QString>

// The program settings that outlive a game, kept in "settings.dat" in the preferences folder.
// The file is the bare record (no header, no version), so its stream format is fixed here.
constexpr int kSettingsStreamVersion = QDataStream::Qt_5_15;
constexpr int kPageHelpCount = 13;
constexpr int kHighlightFilterCount = 8;
constexpr int kHomePanelCount = 7;

class CSettings {
 public:
  CSettings();

  // Reads the record in file order. False when the file ends early or is damaged; the fields
  // read before the break keep the stored values, the others keep their current values.
  bool Read(QDataStream& in);
  // Writes the record with the three program-wide values; false when the stream failed.
  bool Write(QDataStream& out) const;

  void SetAllPageHelp(bool show);
  void SetLastGameName(const QString& name);

  QString current_skin;  // not stored
  bool windowed;
  // 1st, 2nd, 3rd period, overtime, penalty shots, even strength, power play, short handed
  bool highlight_filters[kHighlightFilterCount];
  bool team_colors;  // set to true after every load
  QDateTime last_modified;
  qint32 version_major;
  qint32 version_minor;
  qint32 version_build;
  bool metric_system;
  quint16 home_panels[kHomePanelCount];
  quint16 shader_mode;  // 2 shaders, 1 no shaders, 0 3D disabled

  // Style-sheet fragments of the current skin (not stored).
  QString style_normal;
  QString style_active;
  QString style_normal_no_team;
  QString style_active_no_team;
  QString style_disabled;
  QString style_table_header_team_color;
  QString style_table_header_normal;
  QString style_upper_area_menu_quick;
  QString style_upper_area_menu_button;
  QString style_upper_area_menu;
  QString style_header_team_color;
  QString style_finish_today_button;
  QString style_pbp;
  QString style_shot_marker;
  QString style_goal_marker;
  QString style_goal_marker_text;

  quint8 clock_speed;
  quint8 pbp_speed;
  quint8 watch_mode;  // 0 full game .. 5 scoring summary
  bool user_advance;
  bool always_caps;
  bool zoom_out;
  bool enable_facegen;  // takes effect at the next start
  QString window_size;  // "Maximized" or "W * H"
  quint16 currency;     // 0 US$, 1 C$, 2 euro
  quint16 date_format;  // 0 month name first, 1 day first
  QList<bool> page_help;
  bool assistant_gm;
  QString last_game_name;
  quint16 language;  // 0 English, 1 German, 2 French
};

extern CSettings* g_CSettings;

// Program-wide values stored in "settings.dat" with the record.
extern quint16 g_RenderingModeSetting;  // 0 renderer's default, 1..3 forced
extern qint32 g_LogoCacheMode;          // 0 disabled, 1 normal, 2 cache all

// Path of "settings.dat" in the preferences folder; empty when that folder is not set.
QString SettingsFilePath();

// Read and write "settings.dat" for g_CSettings. Failures go to the trace only.
bool LoadSettings();
bool SaveSettings();

// Creates g_CSettings with the start-up values and reads "settings.dat"; when the file is
// missing or unreadable it writes a new one from the current values (a file read in part keeps
// what was read before the break). Returns whether the file was read (false: the user data wants
// a fresh installation). A file that is there but does not read whole, or a new file that cannot
// be written, sets *problem ("settings.dat: damaged or incomplete, ..."); a first start (no file)
// is none. May be null.
bool InitSettingsAtStartup(QString* problem = nullptr);
