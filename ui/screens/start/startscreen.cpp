/*
 * Builds the start page and turns its button presses into signals for BaseScreen, which opens the
 * dialogs and loads the games. Button positions are calculated once from the screen size, while
 * the Continue button is re-evaluated whenever the page is updated or an open game is closed.
 * Starting a fictional or historical game first saves and closes the open one, and stops if that
 * fails. The link buttons read their addresses from the application settings with built-in
 * fallbacks. The file also owns the single hidden window used for rendering portraits, held in a
 * global pointer.
 */
#include "ui/screens/start/startscreen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <iterator>

#include "faces/facerenderer.h"
#include "faces/facetargets.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "world/helper/appconfig.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/personpictures.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"

// A QPointer becomes null by itself if the widget is destroyed elsewhere, so the test in
// CloseOffScreenRenderingWidget never sees a dangling address.
QPointer<OffScreenRenderingWidget> g_OffScreenRenderingWidget;

namespace {
// The left column covers x 60 to 359 and the right one starts at 430, which leaves a gap of 71
// pixels; a wider button reduces that gap.
constexpr int kBigButtonWidth = 299;
constexpr int kBigButtonHeight = 40;
constexpr int kLeftColumn = 60;
constexpr int kRightColumn = 430;

struct LinkSetting {
  const char* key;
  const char* fallback;
};
// StartPageAddress uses the numeric value of a StartPageLink as the index here, so the entries
// must stay in the order of that enumeration.
constexpr LinkSetting kLinkSettings[] = {
    {"web/website", "https://www.quarnholt.example/velkora2/"},
    {"web/forum", "https://forum.quarnholt.example/velkora2/"},
    {"web/manual", "https://www.quarnholt.example/velkora2/manual/"},
};

// The maker's line after the version.
const char* const kMakerNotice = "Quarnholt and Dranvel Games";

// A bare folder name in the saved games (what the load would open for `name`).
bool SavedGameExists(const QString& name) {
  // Separators are refused so that the name cannot point outside the saved games folder.
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return false;
  // The folder list may not be filled yet; without this check the at() call below would read past
  // its end.
  if (g_FolderList.size() <= VKR_SAVEDGAMES || g_FolderList.at(VKR_SAVEDGAMES).isEmpty()) return false;
  // The suffix is added only when missing, whatever its case: "Season" becomes "Season.lg", while
  // "Season.LG" is kept as it is.
  const QString folder = name.endsWith(QLatin1String(".lg"), Qt::CaseInsensitive) ? name : name + QStringLiteral(".lg");
  if (folder == QLatin1String(".") || folder == QLatin1String("..")) return false;
  return QFileInfo(QDir(g_FolderList.at(VKR_SAVEDGAMES)).filePath(folder)).isDir();
}

// A null name is allowed and leaves the button without an object name, as for the developer
// button.
QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text = QString()) {
  auto* button = new QPushButton(text, parent);
  if (name) button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  return button;
}

QLabel* MakeLogo(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  return label;
}
}  // namespace

// Returns the stored address or, if the key is absent, the fallback. A key stored with nothing but
// spaces is trimmed to an empty string, which switches that link off: the constructor disables its
// button and OpenAddress does nothing.
QString StartPageAddress(StartPageLink link) {
  const int index = int(link);
  if (index < 0 || index >= int(std::size(kLinkSettings))) return QString();
  const LinkSetting& setting = kLinkSettings[index];
  const std::unique_ptr<QSettings> store = OpenAppSettingsStore();
  return store->value(QLatin1String(setting.key), QLatin1String(setting.fallback)).toString().trimmed();
}

// Created without a parent, so the widget is its own top-level window and window() returns the
// widget itself. The portrait targets are set up only if a face renderer exists.
OffScreenRenderingWidget::OffScreenRenderingWidget() : QWidget(nullptr) {
  setObjectName(QStringLiteral("OffScreenRenderingWidget"));
  if (g_FaceRenderer) SetUpPortraitTargets(window());
}

// Deliberately draws nothing of its own.
void OffScreenRenderingWidget::paintEvent(QPaintEvent*) {}

// Does nothing if no such window exists, so it can also be called before creating a new one.
void CloseOffScreenRenderingWidget() {
  if (!g_OffScreenRenderingWidget) return;
  OffScreenRenderingWidget* window = g_OffScreenRenderingWidget;
  // The global is cleared before the window is closed and deleted, so code that runs during the
  // closing already finds no window.
  g_OffScreenRenderingWidget = nullptr;
  window->close();
  delete window;
}

// Builds the whole page from fixed offsets and the global screen size. Nothing here repositions
// the children later, so another screen size needs a new StartScreen.
StartScreen::StartScreen(QWidget* parent) : QWidget(parent) {
  if (g_trace_mode) TraceLog(QStringLiteral("Startup - Startscreen begin!"));
  setAutoFillBackground(true);
  setObjectName(QStringLiteral("StartScreen"));
  const int w = g_ScreenWidth;
  const int h = g_ScreenHeight;
  setGeometry(0, 0, w, h);

  exitButton = MakeButton(this, "start_screen_exit", QRect(w - 95, 15, 80, 20));
  connect(exitButton, &QPushButton::clicked, this, &StartScreen::CloseGame);
  if (g_DeveloperTools) {
    developerButton = MakeButton(this, nullptr, QRect(w - 95, 40, 80, 20), QStringLiteral("Quickstart"));
    connect(developerButton, &QPushButton::clicked, this, &StartScreen::StartNewGame);
    developerButton->hide();
  }
  MakeLogo(this, "start_screen_vkrlogo", QRect(60, 43, 300, 221));

  // Places a button by column and row number; each row lies kButtonRowStep below the one before.
  // The seven buttons fill three rows of two, with the historical one alone in row 3 on the left.
  auto bigButton = [this](const char* name, int column, int row) {
    return MakeButton(this, name,
                      QRect(column, kFirstButtonRow + row * kButtonRowStep, kBigButtonWidth, kBigButtonHeight));
  };
  continueButton = bigButton("start_screen_continue", kLeftColumn, 0);
  fictionalButton = bigButton("start_screen_start_custom", kRightColumn, 0);
  loadButton = bigButton("start_screen_load", kLeftColumn, 1);
  ownQuickstartButton = bigButton("start_screen_start_quickstart", kRightColumn, 1);
  modernButton = bigButton("start_screen_start_modern", kLeftColumn, 2);
  preferencesButton = bigButton("start_screen_preferences", kRightColumn, 2);
  historicalButton = bigButton("start_screen_start_historical", kLeftColumn, 3);
  connect(continueButton, &QPushButton::clicked, this, &StartScreen::ContinueGameSlot);
  connect(fictionalButton, &QPushButton::clicked, this, &StartScreen::StartFictionalGame);
  connect(loadButton, &QPushButton::clicked, this, &StartScreen::LoadGame);
  connect(ownQuickstartButton, &QPushButton::clicked, this, &StartScreen::openLoadQuickstartDialog);
  connect(modernButton, &QPushButton::clicked, this, &StartScreen::StartModernGame);
  connect(preferencesButton, &QPushButton::clicked, this, &StartScreen::openSettingsScreen);
  connect(historicalButton, &QPushButton::clicked, this, &StartScreen::StartHistGame);

  // The x positions below rise by 80, the button width, so the four buttons touch. Each ends 7
  // pixels above the lower edge (30 - 23).
  auto smallButton = [this, h](int x, const QString& text) {
    return MakeButton(this, "start_screen_small", QRect(x, h - 30, 80, 23), text);
  };
  websiteButton = smallButton(60, tr("WEBSITE"));
  forumButton = smallButton(140, tr("FORUMS"));
  manualButton = smallButton(220, tr("MANUAL"));
  creditsButton = smallButton(300, tr("CREDITS"));
  connect(websiteButton, &QPushButton::clicked, this, &StartScreen::openWebpage);
  connect(forumButton, &QPushButton::clicked, this, &StartScreen::openForum);
  connect(manualButton, &QPushButton::clicked, this, &StartScreen::openManual);
  connect(creditsButton, &QPushButton::clicked, this, &StartScreen::openCreditsScreen);
  // The link buttons are judged only here, so a changed address setting affects their enabled
  // state when the page is next built.
  websiteButton->setEnabled(!StartPageAddress(StartPageLink::kWebsite).isEmpty());
  forumButton->setEnabled(!StartPageAddress(StartPageLink::kForum).isEmpty());
  manualButton->setEnabled(!StartPageAddress(StartPageLink::kManual).isEmpty());

  MakeLogo(this, "start_screen_qrnhlogo", QRect(w - 60, h - 50, 40, 41));
  MakeLogo(this, "start_screen_dranvelgameslogo", QRect(w - 125, h - 50, 40, 41));

  versionLabel = new QLabel(this);
  versionLabel->setObjectName(QStringLiteral("start_screen_version"));
  versionLabel->setTextFormat(Qt::PlainText);
  versionLabel->setAlignment(Qt::AlignCenter);
  // The label is 600 wide. At a width of 1280 it covers x 340 to 940 and is centred; at 1024 it
  // covers 262 to 862, which is 50 pixels to the right of the centre.
  versionLabel->setGeometry(w >= 1280 ? w / 2 - 300 : w / 2 - 250, h - 28, 600, 16);
  // Both values go into one arg call, so a percent sign in the version text is not taken for a
  // placeholder of the second value.
  versionLabel->setText(tr("Version %1, %2").arg(GetVersionString(), tr(kMakerNotice)));

  UpdateContinueButton();
  if (g_trace_mode) TraceLog(QStringLiteral("Startup - Start process successfull!"));
}

// Continue is offered when a game is open or the folder of the last game still exists. It has to
// be called again after either changes.
void StartScreen::UpdateContinueButton() {
  const QString last = g_CSettings ? g_CSettings->last_game_name : QString();
  continueButton->setEnabled(g_Database || SavedGameExists(last));
}

void StartScreen::ContinueGameSlot() {
  // An open game is only returned to, not loaded again. BaseScreen connects this signal when the
  // page is visited from a game or a database is open.
  if (g_Database) {
    emit closeStartScreenFromGame();
    return;
  }
  emit ContinueGame(g_CSettings ? g_CSettings->last_game_name : QString());
}

void StartScreen::LoadGame() {
  emit openLoadGameDialog(tr("Load Game"), QString(), QStringLiteral("OK"), QStringLiteral("CANCEL"), QString());
}

// Only asks for a name. The page's LoadModernGame slot runs later, when BaseScreen emits
// startModernGame.
void StartScreen::StartModernGame() {
  emit openEnterGameNameDialog(tr("Enter a name for the game ..."), tr("Name:"), QStringLiteral("OK"),
                               QStringLiteral("CANCEL"), QString());
}

void StartScreen::StartFictionalGame() {
  // The open game has to be gone before the new set-up dialog appears; if it stays open, the user
  // has already seen the reason and nothing further happens.
  if (!CloseOpenGameFirst()) return;
  emit openStartFictionalGame();
}

void StartScreen::StartHistGame() {
  if (!CloseOpenGameFirst()) return;
  emit openStartHistoricalGame();
}

void StartScreen::StartNewGame() { emit openNewGameDialog(false); }

// Returns true when no game is open any more, including when there was none. On false the open
// game is still there and an error has been reported.
bool StartScreen::CloseOpenGameFirst() {
  if (!g_Database) return true;
  // Passes the database's progress on through the page's own signal. After a failed save the same
  // database remains, so a second attempt would connect it twice and double each update without
  // UniqueConnection.
  connect(g_Database, &DATABASE::UpdateProgressBar, this, &StartScreen::UpdateProgressBar, Qt::UniqueConnection);
  QString why;
  const OpenGameClose result = SaveAndCloseOpenGame([this](int steps) { emit OpenProgressBar(steps); },
                                                    [this] { emit CloseProgressBar(); }, &why);
  if (result != OpenGameClose::kClosed) {
    // Saving and closing can fail separately, and the message says which; the reason is filled in
    // by the call above.
    const QString text = result == OpenGameClose::kSaveFailed
                             ? tr("The open game could not be saved, so it stays open:\n%1").arg(why)
                             : tr("The open game could not be closed, so it stays open:\n%1").arg(why);
    emit openMessageDialog(tr("Error!"), text, QStringLiteral("OK"), QString(), QString());
    return false;
  }
  g_UpperAreaHeight = kUpperAreaHeight;
  // The closing can change both things the Continue button depends on, so it is evaluated again at
  // once.
  UpdateContinueButton();
  return true;
}

void StartScreen::UpdateScreen() {
  UpdateContinueButton();
  if (!startupNoticePending) return;
  // Cleared before the modes are checked, so the notice is considered once per page even when
  // there is nothing to list. BaseScreen clears it beforehand for openings that are not at
  // start-up.
  startupNoticePending = false;
  QStringList lines;
  if (g_bDebug) lines << tr(" - Debug mode is active.");
  if (g_trace_mode) lines << tr(" - Debug trace mode is active.");
  if (g_DebugFacegen) lines << tr(" - Facegen debug output mode is active.");
  if (g_DeveloperTools) lines << tr(" - Developer tools are enabled.");
  if (lines.isEmpty()) return;
  QString notice = tr("<b>Your game may be slow:</b>") + QStringLiteral("<br> <br>");
  // qAsConst keeps the range loop from detaching, that is copying, the shared list.
  for (const QString& line : qAsConst(lines)) notice += line + QStringLiteral("<br>");
  emit openMessageDialogLong(QStringLiteral("Attention!"), notice, QStringLiteral("OK"), QString(), QString());
}

void StartScreen::OpenAddress(StartPageLink link) {
  const QString address = StartPageAddress(link);
  if (address.isEmpty()) return;
  // fromUserInput also accepts an address typed without a scheme, which matters because the
  // setting can be edited by hand; what still does not form a valid URL is ignored.
  const QUrl url = QUrl::fromUserInput(address);
  if (url.isValid()) QDesktopServices::openUrl(url);
}

void StartScreen::openWebpage() { OpenAddress(StartPageLink::kWebsite); }
void StartScreen::openForum() { OpenAddress(StartPageLink::kForum); }
void StartScreen::openManual() { OpenAddress(StartPageLink::kManual); }

// Replaces any earlier rendering window, so at most one exists. Without a portrait renderer none
// is created.
void StartScreen::openOffScreenRenderingWidget() {
  if (!g_PortraitRenderer) return;
  CloseOffScreenRenderingWidget();
  auto* window = new OffScreenRenderingWidget();
  window->setGeometry(50, 50, 1152, 512);
  // Must be set before show: Qt then treats the window as shown and gives it its resources, but
  // nothing appears on the screen.
  window->setAttribute(Qt::WA_DontShowOnScreen);
  window->show();
  g_OffScreenRenderingWidget = window;
}

// A QWidget subclass does not draw a style sheet background by itself, so it is painted here.
void StartScreen::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
