/*
 * Builds the four-page preferences panel and passes each control's change straight to the global
 * settings. The constructor creates the rows of all pages at once as hidden, named children of
 * contentLabel; showDialog then shows those that PageRows lists for CurrentPage and hides the
 * others. The slots find their control again by the same object name, so a name has to agree
 * between the constructor, PageRows and the slot. Some values go to g_CSettings, which may be
 * null, and others to globals of their own.
 */
#include "ui/screens/simulation/settingsdialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "faces/facerenderer.h"
#include "ui/shell/programstart.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/helpers/desktopopener.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kPanelWidth = 625;
constexpr int kPanelHeight = 490;
constexpr int kContentWidth = 573;
// The division comes first and drops the remainder: 573 / 10 is 57, so a label is 57 * 4 = 228
// wide. Labels start at x 5 and end at 233, exactly where the value column begins; that column
// ends at 233 + 337 = 570, inside the 573 of the content.
constexpr int kLabelWidth = (kContentWidth / 10) * 4;      // 228
constexpr int kValueWidth = (kContentWidth / 10) * 6 - 5;  // 337
constexpr int kValueX = kLabelWidth + 5;                   // 233
constexpr int kRowHeight = 20;
// Pages run from 0 to 3. A further page needs a case in PageRows, a button in showDialog's array
// and a slot that selects it.
constexpr int kPageCount = 4;

// L picks the label class and with it the look of the row. The label starts hidden and is reached
// later only through its object name, so no pointer is returned.
template <class L>
void AddRowLabel(QWidget* content, const char* name, const QString& text, int y, int width) {
  auto* label = new L(content);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setGeometry(5, y, width, kRowHeight);
  label->hide();
}

ComboBox* AddValueCombo(QWidget* content, const char* name, int y, int viewHeight) {
  auto* combo = new ComboBox(content);
  combo->setObjectName(QLatin1String(name));
  combo->setGeometry(kValueX, y, kValueWidth, kRowHeight);
  // The minimum height applies to the popup list, not to the closed combo box, which stays one row
  // high.
  combo->view()->setMinimumHeight(viewHeight);
  combo->hide();
  return combo;
}

// C allows another check box class for a single row. The state is set before the caller can
// connect anything, so the initial value does not trigger a change slot.
template <class C = QCheckBox>
QCheckBox* AddValueCheck(QWidget* content, const char* name, int y, bool checked, int x = kValueX) {
  auto* box = new C(content);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(x, y, kValueWidth, kRowHeight);
  box->setChecked(checked);
  box->hide();
  return box;
}

// Unlike the row helpers this does not hide its widget: the page buttons stay visible on every
// page, and showDialog sets the visibility of the troubleshooting buttons itself.
QPushButton* AddActionButton(QWidget* content, const QString& text, const QRect& at) {
  auto* button = new QPushButton(text, content);
  button->setObjectName(QStringLiteral("action_button"));
  button->setGeometry(at);
  return button;
}

// The item whose user data is `data` made current; none when no item has it.
void SelectByData(QComboBox* combo, int data) { combo->setCurrentIndex(combo->findData(data)); }

// The teams of the global list that hold a logo now; none without a world.
int TeamsWithLogo() {
  if (!g_Database) return 0;
  int held = 0;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->HasLogo()) ++held;
  return held;
}
}  // namespace

// These untranslated texts are what window_size holds, and their order is also the order of the
// combo box. SelectResolution relies on that: index 1 stores "1024 * 768".
const QStringList& SettingsDialog::WindowSizes() {
  static const QStringList sizes = {
      QStringLiteral("Maximized"),   QStringLiteral("1024 * 768"),  QStringLiteral("1280 * 1024"),
      QStringLiteral("1600 * 1200"), QStringLiteral("1152 * 864"),  QStringLiteral("1280 * 768"),
      QStringLiteral("1280 * 800"),  QStringLiteral("1360 * 768"),  QStringLiteral("1440 * 900"),
      QStringLiteral("1680 * 1050"), QStringLiteral("1920 * 1200"), QStringLiteral("2560 * 1600"),
      QStringLiteral("1920 * 1080"), QStringLiteral("1600 * 900")};
  return sizes;
}

// Each name must equal an object name given in the constructor. showDialog skips a name it cannot
// find, so a row with a mismatched name simply stays hidden.
QStringList SettingsDialog::PageRows(int page) {
  switch (page) {
    case 0:
      return {QStringLiteral("current_skin"),    QStringLiteral("current_skin_combo"),
              QStringLiteral("display_mode"),    QStringLiteral("display_mode_combo"),
              QStringLiteral("window_size"),     QStringLiteral("window_size_combo"),
              QStringLiteral("metric_system"),   QStringLiteral("metric_system_val"),
              QStringLiteral("window_size_info")};
    case 1:
      return {QStringLiteral("logo_cache"), QStringLiteral("logo_cache_combo")};
    case 2:
      return {
          QStringLiteral("shader_mode"),        QStringLiteral("shader_mode_combo"), QStringLiteral("render_mode"),
          QStringLiteral("render_mode_combo"),  QStringLiteral("always_caps"),       QStringLiteral("always_caps_val"),
          QStringLiteral("zoom_out"),           QStringLiteral("zoom_out_val"),      QStringLiteral("enable_facegen"),
          QStringLiteral("enable_facegen_val"), QStringLiteral("note_fg_restart")};
    case 3:
      return {QStringLiteral("debug_trace"), QStringLiteral("debug_trace_val")};
    default:
      return {};
  }
}

SettingsDialog::SettingsDialog(QWidget* parent, int, int, const QString& title, const QString& message,
                               const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, kPanelWidth, kPanelHeight, title, message, okText, cancelText, helpText) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  // Without global settings the controls show the values of a default CSettings, and the slots
  // that write to g_CSettings then leave the choice unsaved.
  const CSettings defaults;
  const CSettings& s = g_CSettings ? *g_CSettings : defaults;

  contentLabel = new QLabel(panel);
  contentLabel->setGeometry(15, 90, kContentWidth, 313);
  interfaceButton = AddActionButton(contentLabel, tr("INTERFACE"), QRect(0, 0, 100, 30));
  miscButton = AddActionButton(contentLabel, tr("MISC"), QRect(105, 0, 100, 30));
  facegenButton = AddActionButton(contentLabel, tr("FACEGEN"), QRect(210, 0, 100, 30));
  troubleshootingButton = AddActionButton(contentLabel, tr("TROUBLESHOOTING"), QRect(315, 0, 150, 30));
  connect(interfaceButton, &QPushButton::clicked, this, &SettingsDialog::openInterfaceSlot);
  connect(miscButton, &QPushButton::clicked, this, &SettingsDialog::openMiscSlot);
  connect(facegenButton, &QPushButton::clicked, this, &SettingsDialog::openFacegenSlot);
  connect(troubleshootingButton, &QPushButton::clicked, this, &SettingsDialog::openHelpSlot);
  const QString restartNote = tr("Note: You must start the game again for the changes to take effect!");

  // INTERFACE
  AddRowLabel<BoxAlternateRowLabel>(contentLabel, "current_skin", QStringLiteral("Current Skin"), 54, kLabelWidth);
  ComboBox* skin = AddValueCombo(contentLabel, "current_skin_combo", 54, 75);
  skin->addItem(s.current_skin);
  // The skin list holds just the current skin and is disabled, so this row only displays it.
  skin->setEnabled(false);
  AddRowLabel<PanelProfileLabel>(contentLabel, "display_mode", tr("Display Mode"), 185, kLabelWidth);
  ComboBox* display = AddValueCombo(contentLabel, "display_mode_combo", 185, 75);
  display->addItems({tr("Windowed"), tr("Full Screen")});
  display->setCurrentIndex(s.windowed ? 0 : 1);
  AddRowLabel<BoxAlternateRowLabel>(contentLabel, "window_size", tr("Window Size"), 205, kLabelWidth);
  ComboBox* size = AddValueCombo(contentLabel, "window_size_combo", 205, 120);
  size->addItem(tr("Maximized"));
  // The first entry is added in translation, so the untranslated "Maximized" is cut off here with
  // mid(1). Both lists keep the same length and the same indexes.
  size->addItems(WindowSizes().mid(1));
  const int sizeAt = WindowSizes().indexOf(s.window_size);
  // A stored size that is not in the list gives -1. The box then stays on its first entry, and the
  // setting keeps its text until the user picks a size.
  if (sizeAt >= 0) size->setCurrentIndex(sizeAt);
  AddRowLabel<BoxAlternateRowLabel>(contentLabel, "metric_system", tr("Use Metric System"), 245, kLabelWidth);
  QCheckBox* metric = AddValueCheck(contentLabel, "metric_system_val", 245, s.metric_system);
  AddRowLabel<PanelProfileLabel>(contentLabel, "window_size_info", restartNote, 275, kContentWidth);
  // The signal activated comes only from a choice by the user, so setting a combo box's index in
  // code never writes back to the settings.
  connect(size, qOverload<int>(&QComboBox::activated), this, &SettingsDialog::SelectResolution);
  connect(display, qOverload<int>(&QComboBox::activated), this, &SettingsDialog::SelectDisplayMode);
  connect(metric, &QCheckBox::stateChanged, this, &SettingsDialog::UseMetricSystem);

  // MISC
  AddRowLabel<BoxAlternateRowLabel>(contentLabel, "logo_cache", QStringLiteral("Logo cache mode"), 54, kLabelWidth);
  ComboBox* logos = AddValueCombo(contentLabel, "logo_cache_combo", 54, 45);
  logos->addItem(QStringLiteral("Cache disabled (slow)"), 0);
  logos->addItem(QStringLiteral("Normal cache"), 1);
  logos->addItem(QStringLiteral("Cache all logos (high memory usage)"), 2);
  // The mode is matched by user data, not by position. A value that no entry carries leaves the
  // box without a selection.
  SelectByData(logos, g_LogoCacheMode);
  connect(logos, qOverload<int>(&QComboBox::activated), this, &SettingsDialog::SelectLogoCache);

  // FACEGEN
  AddRowLabel<BoxAlternateRowLabel>(contentLabel, "shader_mode", QStringLiteral("OpenGL Shader Mode"), 54, kLabelWidth);
  ComboBox* shader = AddValueCombo(contentLabel, "shader_mode_combo", 54, 45);
  // The data runs against the positions here: index 0 holds mode 2 and index 2 holds mode 0.
  // SelectShaderMode therefore has to look up the data and must not use the index as the mode.
  shader->addItem(QStringLiteral("Shader Mode"), 2);
  shader->addItem(QStringLiteral("No Shader Mode"), 1);
  shader->addItem(QStringLiteral("3D Disabled"), 0);
  SelectByData(shader, s.shader_mode);
  AddRowLabel<BoxRowLabel>(contentLabel, "render_mode", QStringLiteral("Facegen rendering mode"), 75, kLabelWidth);
  ComboBox* render = AddValueCombo(contentLabel, "render_mode_combo", 75, 45);
  render->addItem(QStringLiteral("Use default rendering mode"), 0);
  for (int mode = 1; mode <= 3; ++mode) render->addItem(QStringLiteral("Force rendering mode %1").arg(mode), mode);
  SelectByData(render, g_RenderingModeSetting);
  AddRowLabel<BoxAlternateRowLabel>(contentLabel, "always_caps", tr("Use caps for players"), 95, 258);
  QCheckBox* caps = AddValueCheck(contentLabel, "always_caps_val", 95, s.always_caps);
  AddRowLabel<BoxRowLabel>(contentLabel, "zoom_out", tr("Zoom out player pics"), 115, 258);
  QCheckBox* zoom = AddValueCheck<CheckBoxWhite>(contentLabel, "zoom_out_val", 115, s.zoom_out);
  AddRowLabel<BoxAlternateRowLabel>(contentLabel, "enable_facegen", tr("Enable Facegen"), 135, 258);
  QCheckBox* facegen = AddValueCheck(contentLabel, "enable_facegen_val", 135, s.enable_facegen);
  AddRowLabel<PanelProfileLabel>(contentLabel, "note_fg_restart", restartNote, 165, kContentWidth);
  connect(shader, qOverload<int>(&QComboBox::activated), this, &SettingsDialog::SelectShaderMode);
  connect(render, qOverload<int>(&QComboBox::activated), this, &SettingsDialog::SelectRenderMode);
  connect(caps, &QCheckBox::stateChanged, this, &SettingsDialog::EnableAlwaysCaps);
  connect(zoom, &QCheckBox::stateChanged, this, &SettingsDialog::EnableZoomOut);
  connect(facegen, &QCheckBox::stateChanged, this, &SettingsDialog::EnableFacegen);

  // TROUBLESHOOTING
  AddRowLabel<BoxAlternateRowLabel>(contentLabel, "debug_trace", tr("Enable debug trace"), 54, 258);
  QCheckBox* trace = AddValueCheck(contentLabel, "debug_trace_val", 54, false, 263);
  connect(trace, &QCheckBox::stateChanged, this, &SettingsDialog::EnableDebugTrace);
  // The slot is already connected at this point. With tracing on, the box changes from unchecked
  // to checked and EnableDebugTrace runs once, writing the same true back to g_trace_mode; with
  // tracing off nothing changes and no signal comes.
  trace->setChecked(g_trace_mode);
  traceFileButton = AddActionButton(contentLabel, tr("Open trace file"), QRect(5, 84, 230, 23));
  custDataButton = AddActionButton(contentLabel, tr("Open customizable data folder"), QRect(5, 114, 230, 23));
  settingsFolderButton = AddActionButton(contentLabel, tr("Open settings folder"), QRect(5, 144, 230, 23));
  aboutButton = AddActionButton(contentLabel, tr("About this game"), QRect(5, 174, 230, 23));
  connect(traceFileButton, &QPushButton::clicked, this, &SettingsDialog::OpenTraceFileSlot);
  connect(custDataButton, &QPushButton::clicked, this, &SettingsDialog::OpenCustDataSlot);
  connect(settingsFolderButton, &QPushButton::clicked, this, &SettingsDialog::OpenSettingsSlot);
  connect(aboutButton, &QPushButton::clicked, this, &SettingsDialog::OpenAboutDialogSlot);
  // This label exists only with the developer tools on and is not listed in PageRows, so
  // showDialog looks it up separately. Its counts are taken once, when the dialog is built.
  if (g_DeveloperTools) {
    AddRowLabel<BoxAlternateRowLabel>(
        contentLabel, "team_logos_in_mem",
        QStringLiteral("Teams: %1 Logos in mem: %2").arg(g_TeamList.size()).arg(TeamsWithLogo()), 199, kLabelWidth);
  }
  showDialog();
}

// Sets the visibility of every page's rows, not just those of the page being left, so it gives the
// right result whichever page was shown before. A page number of 4 or more changes nothing.
void SettingsDialog::showDialog() {
  if (CurrentPage >= kPageCount) return;
  for (int page = 0; page < kPageCount; ++page) {
    for (const QString& name : PageRows(page))
      if (QWidget* row = contentLabel->findChild<QWidget*>(name)) row->setVisible(page == CurrentPage);
  }
  const bool troubleshooting = CurrentPage == 3;
  for (QPushButton* button : {traceFileButton, custDataButton, settingsFolderButton, aboutButton})
    button->setVisible(troubleshooting);
  if (QWidget* logos = contentLabel->findChild<QWidget*>(QStringLiteral("team_logos_in_mem")))
    logos->setVisible(troubleshooting);
  QPushButton* const pageButtons[kPageCount] = {interfaceButton, miscButton, facegenButton, troubleshootingButton};
  // Qt clears a button's down state when the mouse is released, before clicked is sent. Setting it
  // again here keeps the current page's button looking pressed.
  for (int page = 0; page < kPageCount; ++page) pageButtons[page]->setDown(page == CurrentPage);
}

void SettingsDialog::openInterfaceSlot() {
  CurrentPage = 0;
  showDialog();
}

void SettingsDialog::openMiscSlot() {
  CurrentPage = 1;
  showDialog();
}

void SettingsDialog::openFacegenSlot() {
  CurrentPage = 2;
  showDialog();
}

void SettingsDialog::openHelpSlot() {
  CurrentPage = 3;
  showDialog();
}

// A missing check box counts as not checked.
bool SettingsDialog::Checked(const char* name) const {
  const QCheckBox* box = contentLabel->findChild<QCheckBox*>(QLatin1String(name));
  return box && box->isChecked();
}

QVariant SettingsDialog::ItemData(const char* combo, int index) const {
  const QComboBox* list = contentLabel->findChild<QComboBox*>(QLatin1String(combo));
  // An unknown combo name is answered like a bad index, so callers need only the one isValid()
  // test before they use the mode.
  if (!list || index < 0 || index >= list->count()) return QVariant();
  return list->itemData(index);
}

void SettingsDialog::SelectResolution(int index) {
  if (!g_CSettings || index < 0 || index >= WindowSizes().size()) return;
  g_CSettings->window_size = WindowSizes().at(index);
}

void SettingsDialog::SelectDisplayMode(int index) {
  // Index 0 is the windowed entry and 1 the full-screen one; another index leaves the setting as
  // it is.
  if (!g_CSettings || (index != 0 && index != 1)) return;
  g_CSettings->windowed = index == 0;
}

void SettingsDialog::UseMetricSystem() {
  if (g_CSettings) g_CSettings->metric_system = Checked("metric_system_val");
}

void SettingsDialog::SelectLogoCache(int index) {
  const QVariant data = ItemData("logo_cache_combo", index);
  if (!data.isValid()) return;
  const int mode = data.toInt();
  // Only 0 and 2 are taken as they are; another number becomes 1, the normal cache. The mode is a
  // global of its own, so this works without g_CSettings.
  g_LogoCacheMode = mode == 0 || mode == 2 ? mode : 1;
}

void SettingsDialog::SelectShaderMode(int index) {
  const QVariant data = ItemData("shader_mode_combo", index);
  if (!data.isValid() || !g_CSettings) return;
  const int mode = data.toInt();
  // A running renderer switches at once. Without one the mode is only stored in the settings.
  if (g_FaceRenderer && mode >= 0 && mode <= 2) g_FaceRenderer->UseShaderLevel(mode);
  g_CSettings->shader_mode = quint16(mode);
}

void SettingsDialog::SelectRenderMode(int index) {
  const QVariant data = ItemData("render_mode_combo", index);
  if (data.isValid()) g_RenderingModeSetting = quint16(data.toUInt());
}

void SettingsDialog::EnableAlwaysCaps(int) {
  if (g_CSettings) g_CSettings->always_caps = Checked("always_caps_val");
}

void SettingsDialog::EnableZoomOut(int) {
  if (g_CSettings) g_CSettings->zoom_out = Checked("zoom_out_val");
}

// The setting is written before init_facegen goes out, so a directly connected receiver already
// sees the new value. The signal is sent only for switching on without a renderer, while the
// restart message appears for switching on and off alike.
void SettingsDialog::EnableFacegen(int) {
  const bool on = Checked("enable_facegen_val");
  if (g_CSettings) g_CSettings->enable_facegen = on;
  if (on && !g_FaceRenderer) emit init_facegen();
  // Set before the signal, so that a receiver called directly finds the flag already true.
  OtherDialogOpened = true;
  emit openMessageDialogLong(tr("Attention"),
                             tr("You have to quit the game and restart for the changes to take effect."), tr("OK"),
                             QString(), QString());
}

void SettingsDialog::EnableDebugTrace(int) { g_trace_mode = Checked("debug_trace_val"); }

void SettingsDialog::OpenTraceFileSlot() {
  // The trace is written into "debug" of the custom-data folder (OpenTraceFile at start-up).
  const QString folder = g_FolderList.value(VKR_CUST_DATA);
  // An empty folder would turn the path into one relative to the working directory, so nothing is
  // opened then.
  if (!folder.isEmpty()) OpenLocalPathWithDesktop(QDir(folder).filePath(QStringLiteral("debug/vkr_trace.txt")));
}

void SettingsDialog::OpenCustDataSlot() { OpenLocalPathWithDesktop(g_FolderList.value(VKR_CUST_DATA)); }

void SettingsDialog::OpenSettingsSlot() { OpenLocalPathWithDesktop(g_FolderList.value(VKR_PREF_DATA)); }

void SettingsDialog::OpenAboutDialogSlot() {
  OtherDialogOpened = true;
  emit OpenAboutDialog();
}

void SettingsDialog::okReactionSlot() {
  // The slots have already put the values in memory, so OK has nothing to collect from the
  // controls before writing.
  SaveSettings();  // a failed write is in the trace; the values stay in memory
  close();
}

void SettingsDialog::cancelReactionSlot() { close(); }
