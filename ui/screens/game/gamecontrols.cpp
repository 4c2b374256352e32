/*
 * Builds the control box for watching a game and turns its widgets' input into signals. A choice
 * of mode, speed or turn-based play is first stored in g_CSettings, if that exists, and then
 * emitted. PLAY and STOP share one place, as do SIM END and END GAME, so the box shows its state
 * by which button is visible. The other methods use the widget pointers untested, so createBox has
 * to run first, which the constructor sees to.
 */
#include "ui/screens/game/gamecontrols.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "sim/sim.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/base/settings.h"

namespace {

QLabel* AddGameMenuLabel(QWidget* panel, const char* objectName, const QRect& rect, const QString& text) {
  // Plain one-line captions, kept laid out between paints.
  auto* label = new KeptTextLabel(panel);
  label->setText(text);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(rect);
  return label;
}

QPushButton* AddGameMenuButton(QWidget* panel, const QRect& rect, const QString& text) {
  auto* button = new QPushButton(text, panel);
  button->setObjectName(QStringLiteral("GameControlButton"));
  button->setGeometry(rect);
  return button;
}

ComboBox* AddGameMenuSelector(QWidget* panel, const QRect& rect, const QStringList& items, int current) {
  auto* box = new ComboBox(panel);
  box->setGeometry(rect);
  // The items carry no data of their own; a choice is identified by its row.
  for (const QString& item : items) box->addItem(item, QString());
  box->view()->setMinimumHeight(34);
  box->setCurrentIndex(current);  // a stored index outside the items leaves the box blank
  return box;
}

}  // namespace

GameMenuBox::GameMenuBox(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

void GameMenuBox::createBox() {
  setObjectName(QStringLiteral("GameBox"));
  AddGameMenuLabel(this, "GameHeader", QRect(0, 0, 232, 23), tr("CONTROLS"));

  const QStringList modes = {tr("Full Game"),       tr("Offense Zone Entry"), tr("All Shots"),
                             tr("Action Expanded"), tr("Action Condensed"),   tr("Scoring Summary")};
  // The row number is the stored setting and the emitted value, so reordering these entries would
  // change what a saved speed means.
  const QStringList speeds = {tr("Very Slow"), tr("Slow"), tr("Normal"), tr("Fast"), tr("Very Fast")};
  const int storedMode = g_CSettings ? g_CSettings->watch_mode : 0;
  // Without settings the box starts with Full Game (row 0) and Normal speed (row 2).
  const int storedPbp = g_CSettings ? g_CSettings->pbp_speed : 2;
  const int storedClock = g_CSettings ? g_CSettings->clock_speed : 2;

  AddGameMenuLabel(this, "GameNormal", QRect(5, 28, 85, 20), tr("Watch Mode"));
  watchModeBox = AddGameMenuSelector(this, QRect(90, 28, 137, 20), modes, storedMode);
  // activated fires only on a user's choice, not on setCurrentIndex, so preselecting a row in code
  // writes no setting and emits nothing.
  connect(watchModeBox, QOverload<int>::of(&QComboBox::activated), this, &GameMenuBox::SetWatchModeSlot);

  AddGameMenuLabel(this, "GameNormal", QRect(5, 51, 85, 20), tr("Pbp Speed"));
  pbpSpeedBox = AddGameMenuSelector(this, QRect(90, 51, 137, 20), speeds, storedPbp);
  connect(pbpSpeedBox, QOverload<int>::of(&QComboBox::activated), this, &GameMenuBox::ChangePbpSpeed);

  AddGameMenuLabel(this, "GameNormal", QRect(5, 74, 85, 20), tr("Clock Speed"));
  clockSpeedBox = AddGameMenuSelector(this, QRect(90, 74, 137, 20), speeds, storedClock);
  connect(clockSpeedBox, QOverload<int>::of(&QComboBox::activated), this, &GameMenuBox::ChangeClockSpeed);

  AddGameMenuLabel(this, "GameNormal", QRect(5, 97, 85, 20), tr("User Advance"));
  userAdvanceCheck = new QCheckBox(this);
  userAdvanceCheck->setObjectName(QStringLiteral("transparent"));
  userAdvanceCheck->setGeometry(90, 97, 137, 20);
  // clicked, unlike toggled, is not emitted by setChecked, so the setChecked call in SetTurnBased
  // does not come back here.
  connect(userAdvanceCheck, &QCheckBox::clicked, this, &GameMenuBox::SetTurnBased);

  playButton = AddGameMenuButton(this, QRect(5, 132, 108, 20), tr("PLAY"));
  connect(playButton, &QPushButton::clicked, this, &GameMenuBox::StartGame);
  // Lies exactly over PLAY and uses the same StartGame connection; changePlayButton keeps one of
  // the two visible.
  stopButton = AddGameMenuButton(this, QRect(5, 132, 108, 20), tr("STOP"));
  connect(stopButton, &QPushButton::clicked, this, &GameMenuBox::StartGame);
  stopButton->hide();
  userAdvanceButton = AddGameMenuButton(this, QRect(118, 132, 111, 20), tr("USER ADVANCE"));
  connect(userAdvanceButton, &QPushButton::clicked, this, &GameMenuBox::updatePbpText);
  // Stays disabled until setUserAdvanceDisabled(false) is called.
  userAdvanceButton->setEnabled(false);
  simEndButton = AddGameMenuButton(this, QRect(5, 157, 108, 20), tr("SIM END"));
  connect(simEndButton, &QPushButton::clicked, this, &GameMenuBox::SimToEndSlot);
  simPeriodEndButton = AddGameMenuButton(this, QRect(118, 157, 111, 20), tr("SIM PERIOD END"));
  connect(simPeriodEndButton, &QPushButton::clicked, this, &GameMenuBox::simToPeriodEnd);
  // Takes the place of SIM END once finishGameSlot has hidden that button.
  endGameButton = AddGameMenuButton(this, QRect(5, 157, 108, 20), tr("END GAME"));
  connect(endGameButton, &QPushButton::clicked, this, &GameMenuBox::finishGame);
  endGameButton->hide();
}

void GameMenuBox::SetWatchModeSlot(int mode) {
  // Stored before the signal goes out, so a receiver that reads the settings finds the new mode.
  // The rows 0 to 5 fit the quint8.
  if (g_CSettings) g_CSettings->watch_mode = static_cast<quint8>(mode);
  emit SetWatchMode(mode);
}

void GameMenuBox::ChangePbpSpeed(int index) {
  if (g_CSettings) g_CSettings->pbp_speed = static_cast<quint8>(index);
  emit SetPbpSpeed(index);
}

void GameMenuBox::ChangeClockSpeed(int index) {
  if (g_CSettings) g_CSettings->clock_speed = static_cast<quint8>(index);
  emit SetClockSpeed(index);
}

void GameMenuBox::SetTurnBased(bool on) {
  // Redundant after a click, but a direct call needs it to bring the check box in line with the
  // passed state.
  userAdvanceCheck->setChecked(on);
  const bool state = userAdvanceCheck->isChecked();
  if (g_CSettings) g_CSettings->user_advance = state;
  emit SetTurnBasedMode(state);
}

// Only asks the question; no simulation is started from here.
void GameMenuBox::SimToEndSlot() { emit openQuestionDialog(kSimToEndQuestion); }

void GameMenuBox::changePlayButton(bool showPlay) {
  playButton->setVisible(showPlay);
  stopButton->setVisible(!showPlay);
}

// Switches the box to its end state: PLAY and STOP stay in place but disabled, and END GAME
// replaces both sim buttons. The three stars are picked last, and only when a simulation exists.
void GameMenuBox::finishGameSlot() {
  playButton->setEnabled(false);
  stopButton->setEnabled(false);
  simEndButton->hide();
  simPeriodEndButton->hide();
  endGameButton->show();
  if (g_CSim) g_CSim->SelectThreeStars();
}

// The flag is inverted: true disables the button, and isUserAdvanceEnabled then returns false.
void GameMenuBox::setUserAdvanceDisabled(bool disabled) { userAdvanceButton->setEnabled(!disabled); }

bool GameMenuBox::isUserAdvanceEnabled() const { return userAdvanceButton->isEnabled(); }
