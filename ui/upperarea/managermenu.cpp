/*
 * Builds a popup of three button columns, sized once from the window width, and turns every click
 * into a signal, so the popup opens no screen itself. The constructor places the widget and runs
 * createDialog, which makes the buttons and ends in updateDialog. updateDialog needs those buttons
 * to exist but may run again at any later time, as it changes only visibility, enabled state and
 * style sheet. It reads the current manager, the selected team and the settings from globals on
 * each run.
 */
#include "ui/upperarea/managermenu.h"

#include <QLabel>
#include <QPushButton>

#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// With the popup's left edge at 425 and its width 430 less than the window's, 5 pixels stay free
// on the right: a window of 1280 gives a width of 850 and a right edge at 1275.
constexpr int kPopupX = 425;
constexpr int kPopupY = 34;
constexpr int kPopupMargin = 430;  // the popup's width is the window's less this
constexpr int kPopupHeight = 110;
constexpr int kBackgroundAlpha = 100;
constexpr int kHofSkaterPage = 0;
constexpr int kResignQuestion = 7;

}  // namespace

ManagerMenu::ManagerMenu(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setObjectName(QStringLiteral("menu_popup_bg"));
  setGeometry(kPopupX, kPopupY, g_ScreenWidth - kPopupMargin, kPopupHeight);
  createDialog();
}

// Meant for one run per popup, from the constructor: a second run would add another set of labels
// and buttons over the first and repoint the members to it.
void ManagerMenu::createDialog() {
  auto addHeader = [this](const QString& text, int x, int width) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("upperAreaText"));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(x, 5, width, 25);
  };
  // Rows start 15 pixels apart while a button is 17 high, so neighbours overlap by 2: the row at
  // 30 reaches 47, the next begins at 45.
  auto addButton = [this](const QString& text, int x, int y, int width) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("upperAreaButton"));
    button->setGeometry(x, y, width, 17);
    return button;
  };

  addHeader(QStringLiteral("BASICS"), 8, 135);
  managerOptionsButton = addButton(QStringLiteral("Manager Options"), 8, 30, 135);
  connect(managerOptionsButton, &QPushButton::clicked, this, &ManagerMenu::ManagerOptionsSlot);
  selectGmButton = addButton(QStringLiteral("Select Active GM"), 8, 45, 135);
  // clicked carries a checked flag that a direct connection would pass on as `required`; the
  // lambda fixes the argument at false.
  connect(selectGmButton, &QPushButton::clicked, this, [this] { emit openSelectGmDialog(false); });
  manageGmsButton = addButton(QStringLiteral("Manage Human GMs"), 8, 60, 135);
  connect(manageGmsButton, &QPushButton::clicked, this, &ManagerMenu::openAddRemoveGmsDialog);
  onlineLeagueButton = addButton(QStringLiteral("Manage Online League"), 8, 75, 135);
  connect(onlineLeagueButton, &QPushButton::clicked, this, &ManagerMenu::openCreateTeamFileDialog);

  addHeader(QStringLiteral("YOUR JOB"), 153, 115);
  availableJobsButton = addButton(QStringLiteral("Available Jobs"), 153, 30, 115);
  connect(availableJobsButton, &QPushButton::clicked, this, &ManagerMenu::openAvailableJobsSlot);
  ownerConfidenceButton = addButton(QStringLiteral("Owner Confidence"), 153, 45, 115);
  connect(ownerConfidenceButton, &QPushButton::clicked, this, &ManagerMenu::openOwnerConfidenceSlot);

  addHeader(QStringLiteral("INFO + TOOLS"), 293, 125);
  hallOfFameButton = addButton(QStringLiteral("Hall of Fame"), 293, 30, 125);
  connect(hallOfFameButton, &QPushButton::clicked, this, &ManagerMenu::openHallOfFameSlot);
  gmLeadersButton = addButton(QStringLiteral("GM Leaders"), 293, 45, 125);
  connect(gmLeadersButton, &QPushButton::clicked, this, &ManagerMenu::openGmLeadersSlot);
  exploreWorldButton = addButton(QStringLiteral("Explore Game World"), 293, 60, 125);
  connect(exploreWorldButton, &QPushButton::clicked, this, &ManagerMenu::openExploreGameWorldSlot);
  resignButton = addButton(tr("Resign from Team"), 293, 75, 125);
  connect(resignButton, &QPushButton::clicked, this, &ManagerMenu::openResignSlot);

  // Read once: the popup keeps this choice while it is open.
  const bool several = g_WorldState && g_WorldState->MultipleManagers;
  selectGmButton->setVisible(several);
  manageGmsButton->setVisible(several);
  onlineLeagueButton->setVisible(several);

  // Comes last because it dereferences buttons from all of the columns.
  updateDialog();
}

void ManagerMenu::updateDialog() {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  // A team index alone is not enough: it must also resolve to a team, so a stale or negative index
  // counts as no job.
  const bool employed = manager && manager->GetTeamIndex() >= 0 && GetTeamByIndex(manager->GetTeamIndex());
  ownerConfidenceButton->setVisible(employed);
  resignButton->setVisible(employed);

  // The colours follow the team being viewed, which need not be the one the manager works for.
  const CTeam* team = g_SelectedTeam >= 0 ? GetTeamByIndex(g_SelectedTeam) : nullptr;
  if (team && g_CSettings && g_CSettings->team_colors)
    setStyleSheet(UpperArea::TeamColoredStyle(g_CSettings->style_upper_area_menu, *team, kBackgroundAlpha));
  else
    setStyleSheet(QString());

  manageGmsButton->setEnabled(manager && manager->commissioner);
}

void ManagerMenu::ManagerOptionsSlot() { emit openManagerOptionsScreen(false); }
void ManagerMenu::openOwnerConfidenceSlot() { emit openBoardConfidenceScreen(false); }
void ManagerMenu::openAvailableJobsSlot() { emit openJobOffersScreen(false); }
void ManagerMenu::openHallOfFameSlot() { emit openHofScreen(false, kHofSkaterPage); }
void ManagerMenu::openGmLeadersSlot() { emit openGmLeaderboardsScreen(false); }
void ManagerMenu::openExploreGameWorldSlot() { emit openWorldScreen(false); }
void ManagerMenu::openResignSlot() { emit openQuestionDialog(kResignQuestion); }

// A QWidget subclass does not draw its style sheet background by itself, so without this override
// the team colours would not show behind the buttons.
void ManagerMenu::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
