/*
 * Builds the popup once, in the constructor: createDialog makes all the buttons, hides those the
 * world state does not call for, spaces the rest for the window's width and colours the popup
 * after the selected team. FitCaptions comes last because it measures the finished row. After that
 * the popup only reacts to clicks. The save slot calls the database itself between two progress
 * signals, while the other slots just emit a request with fixed arguments.
 */
#include "ui/upperarea/gamemenu.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPointer>
#include <QToolButton>

#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/person.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr int kPopupX = 425;
constexpr int kPopupY = 34;
constexpr int kPopupMargin = 430;  // the popup's width is the window's less this
constexpr int kPopupHeight = 110;
constexpr int kRowLeft = 8;
constexpr int kRowTop = 30;
constexpr int kStep = 100;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 70;
constexpr int kButtonGap = 4;  // the least gap when a long row is squeezed into a narrow popup
constexpr int kBackgroundAlpha = 100;
constexpr int kSaveSteps = 15;
constexpr int kSmallestCaptionPixels = 9;
constexpr int kFittedPadding = 1;  // each side, inside the one-pixel border

// When a caption of the row is wider than its button, the whole row takes the largest smaller
// font in which every caption fits, with a narrow padding; a row that fits keeps the skin's look.
void FitCaptions(const QList<QToolButton*>& row) {
  bool fits = true;
  for (QToolButton* button : row) {
    // The style sheet's font and padding take effect on polishing, which otherwise waits until the
    // widget is first shown. Without it the size hint would be measured with the wrong look.
    button->ensurePolished();
    fits = fits && button->sizeHint().width() <= button->width();
  }
  if (fits || row.isEmpty()) return;
  QFont font = row.first()->font();
  // pixelSize() is -1 for a font set in points; QFontInfo then gives the size really used on the
  // screen.
  int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  // Measures each line of a caption by itself, as the captions break at a newline. A button 90
  // wide leaves 90 - 2 * (1 + 1) = 86 pixels for a line.
  auto rowFits = [&row](const QFont& f) {
    const QFontMetrics metrics(f);
    for (const QToolButton* button : row)
      for (const QString& line : button->text().split(QLatin1Char('\n')))
        if (metrics.horizontalAdvance(line) > button->width() - 2 * (1 + kFittedPadding)) return false;
    return true;
  };
  // Goes down one pixel at a time, so the first font that fits is the largest. From 12 it tries
  // 11, 10 and 9 and then stops, even if a caption is still too wide at 9.
  while (pixels > kSmallestCaptionPixels) {
    --pixels;
    font.setPixelSize(pixels);
    if (rowFits(font)) break;
  }
  // The sheet is set on each button, where it takes precedence over the sheet of the popup. All
  // buttons get the same size, so the row stays even.
  const QString sheet =
      QStringLiteral("QToolButton { padding: 2px %1px; font-size: %2px; }").arg(kFittedPadding).arg(pixels);
  for (QToolButton* button : row) button->setStyleSheet(sheet);
}

}  // namespace

GameMenu::GameMenu(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setObjectName(QStringLiteral("menu_popup_bg"));
  // The popup ends 5 pixels before the window's right edge: 425 + (width - 430). A window 1024
  // wide gives a popup of 594.
  setGeometry(kPopupX, kPopupY, g_ScreenWidth - kPopupMargin, kPopupHeight);
  createDialog();
}

void GameMenu::createDialog() {
  auto addButton = [this](const char* name, const QString& caption) {
    // The popup is the parent, so Qt deletes the buttons with it.
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(54, 44));
    button->setText(caption);
    return button;
  };
  saveButton = addButton("save_game", QStringLiteral("Save Current \n Game"));
  connect(saveButton, &QToolButton::clicked, this, &GameMenu::SaveGame);
  saveAsButton = addButton("save_game_as", QStringLiteral("Save Game \n As..."));
  connect(saveAsButton, &QToolButton::clicked, this, &GameMenu::SaveAs);
  quickstartButton = addButton("save_quickstart", QStringLiteral("Save As \n Quickstart"));
  connect(quickstartButton, &QToolButton::clicked, this, &GameMenu::SaveQuickstart);
  settingsButton = addButton("setup_options", QStringLiteral("Setup / Options"));
  connect(settingsButton, &QToolButton::clicked, this, &GameMenu::openGameSettingsSlot);
  startScreenButton = addButton("start_screen", QStringLiteral("Start Screen"));
  connect(startScreenButton, &QToolButton::clicked, this, &GameMenu::openStartScreenSlot);
  onlineLeagueButton = addButton("manage_online_league", QStringLiteral("Manage Online \n League"));
  connect(onlineLeagueButton, &QToolButton::clicked, this, &GameMenu::ManageOnlineLeague);
  exitButton = addButton("exit_game", QStringLiteral("Exit VKR"));
  // The click is wired straight to the CloseGame signal, with no slot in between.
  connect(exitButton, &QToolButton::clicked, this, &GameMenu::CloseGame);

  // Without a world state both flags are false and the two optional buttons stay hidden.
  const bool fresh = g_WorldState && g_WorldState->NewGame;
  const bool several = g_WorldState && g_WorldState->MultipleManagers;
  quickstartButton->setVisible(fresh);
  onlineLeagueButton->setVisible(several);
  saveAsButton->setEnabled(IsWorldOpen());  // the copy needs an open game's folder

  // The shown buttons stand 100 pixels apart from the left, a hidden one leaving no gap. A row
  // too long for a narrow window is squeezed so that its last button stays inside the popup.
  QList<QToolButton*> row = {saveButton, saveAsButton, settingsButton, startScreenButton, exitButton};
  if (fresh) row.insert(2, quickstartButton);
  // The position is taken from the row's present size, so this button lands just before the exit
  // button whether or not the quickstart button was inserted.
  if (several) row.insert(row.size() - 1, onlineLeagueButton);
  int step = kStep;
  int buttonWidth = kButtonWidth;
  const int room = width() - 2 * kRowLeft;
  // In a popup 594 wide the room is 578. Five buttons need 490 and keep the normal step. Six need
  // 590, so the step drops to 488 / 5 = 97 and the buttons keep their width of 90.
  if (row.size() > 1 && (row.size() - 1) * kStep + kButtonWidth > room) {
    step = (room - kButtonWidth) / (row.size() - 1);
    // Below a step of 94 the gap would be under 4 pixels, so the buttons shrink as well. Seven
    // buttons in 578 pixels would get a step of 81; instead the step is 582 / 7 = 83 and the width
    // 79, and the last one ends at 8 + 6 * 83 + 79 = 585.
    if (step < kButtonWidth + kButtonGap) {
      step = (room + kButtonGap) / row.size();
      buttonWidth = step - kButtonGap;
    }
  }
  for (int i = 0; i < row.size(); ++i) row[i]->setGeometry(kRowLeft + i * step, kRowTop, buttonWidth, kButtonHeight);

  const CTeam* team = g_SelectedTeam >= 0 ? GetTeamByIndex(g_SelectedTeam) : nullptr;
  if (team && g_CSettings && g_CSettings->team_colors)
    setStyleSheet(UpperArea::TeamColoredStyle(g_CSettings->style_upper_area_menu, *team, kBackgroundAlpha));
  else
    setStyleSheet(QString());
  // Must follow both the geometry and the style sheet, since the button widths and the skin's font
  // and padding decide whether the captions fit.
  FitCaptions(row);
}

void GameMenu::SaveGame() {
  const QPointer<GameMenu> self(this);  // the save lets events run
  emit OpenProgressBar(kSaveSteps);
  QString why;
  const bool saved = g_Database && g_Database->SaveGame(&why);
  if (!g_Database) why = tr("no game is open");
  // If the popup was deleted during the save, nothing of it may be used any more, and emitting a
  // signal would do so.
  if (!self) return;
  emit CloseProgressBar();
  if (!saved)
    emit openMessageDialog(tr("Error!"), tr("The game could not be saved:\n%1").arg(why), tr("OK"), QString(),
                           QString());
}

void GameMenu::SaveAs() { emit openSaveAsDialog(); }
void GameMenu::SaveQuickstart() { emit openSaveQuickstartDialog(); }
void GameMenu::openGameSettingsSlot() { emit openGameSettingsScreen(false, 0); }
void GameMenu::openStartScreenSlot() { emit openStartScreenFromGame(); }
void GameMenu::ManageOnlineLeague() { emit openCreateTeamFileDialog(); }

// A QWidget subclass does not draw its style sheet background by itself, so it is painted here.
void GameMenu::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
