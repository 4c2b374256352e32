// The player editor's frame: its construction, the page buttons and switching, the panels' places
// at every size, the browse slots and the page signals.
#include "ui/screens/playeredit/playereditscreen.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>

#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
// Sets up the editor, places its panels and switches between its two pages. Both constructors end
// in SetupUi, which creates and places the panels, has the Build methods fill them, indexes the
// named widgets in fields and finally loads the player. That order matters, as the builders need
// panel widths and the load needs the index. The panels of both pages exist all the time and share
// the same space; page decides which set showActiveWidget makes visible. Browsing changes the
// player and reloads the same widgets.
constexpr int kButtonY = 6;
constexpr int kButtonHeight = 25;

// Indexed by the panel constants, so the order must match them. Panels below kBioPanels belong to
// the bio page, the rest to the attributes page.
const char* const kPanelTitles[PlayerEditScreen::kPanelCount] = {
    QT_TRANSLATE_NOOP("PlayerEditScreen", "PERSONAL DETAILS"),
    QT_TRANSLATE_NOOP("PlayerEditScreen", "POSITIONS"),
    QT_TRANSLATE_NOOP("PlayerEditScreen", "CONTRACT"),
    QT_TRANSLATE_NOOP("PlayerEditScreen", "STATUS"),
    QT_TRANSLATE_NOOP("PlayerEditScreen", "LEAGUE RIGHTS"),
    QT_TRANSLATE_NOOP("PlayerEditScreen", "HIDDEN ATTRIBUTES"),
    QT_TRANSLATE_NOOP("PlayerEditScreen", "MENTAL ATTRIBUTES"),
    QT_TRANSLATE_NOOP("PlayerEditScreen", "PHYSICAL ATTRIBUTES"),
    QT_TRANSLATE_NOOP("PlayerEditScreen", "OFFENSE ATTRIBUTES"),
    QT_TRANSLATE_NOOP("PlayerEditScreen", "DEFENSE ATTRIBUTES"),
    QT_TRANSLATE_NOOP("PlayerEditScreen", "GOALIE ATTRIBUTES"),
};

// Falls back to the computer's date while the world has none, so the year lists still get a
// sensible end.
int WorldYear() {
  const QDate date = WorldDate();
  return date.isValid() ? date.year() : QDate::currentDate().year();
}

QPushButton* PageButton(QWidget* screen, const QString& text, int x, int width) {
  auto* button = new QPushButton(text, screen);
  button->setObjectName(QStringLiteral("action_button"));
  button->setGeometry(x, kButtonY, width, kButtonHeight);
  return button;
}
}  // namespace

PlayerEditScreen::PlayerEditScreen(QWidget* parent) : ScreenBase(parent, kScreenId), playerIndex(g_SelectedPlayer) {
  SetupUi();
}

// Entry 0 is the player index, at the place where SaveToHistory puts it; the current selection
// serves as the fallback.
PlayerEditScreen::PlayerEditScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), playerIndex(HistoryParam(entry, 0, g_SelectedPlayer)) {
  SetupUi();
}

// The editor never enters the navigation history: nothing calls SaveToHistory.
PlayerEditScreen::~PlayerEditScreen() = default;

void PlayerEditScreen::SaveToHistory() { PushScreenHistory(screenId, {playerIndex}); }

void PlayerEditScreen::SetupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  // The buttons are placed from the right edge, so the geometry must be set first. At a width of
  // 1000 they cover 895 to 995, 760 to 890 and 625 to 755, with gaps of 5 pixels.
  const int w = width();
  saveButton = PageButton(this, tr("SAVE"), w - 105, 100);
  attributesButton = PageButton(this, tr("ATTRIBUTES"), w - 240, 130);
  bioButton = PageButton(this, tr("BIO / CONTRACT"), w - 375, 130);
  for (QPushButton* button : {attributesButton, bioButton}) button->setCheckable(true);
  connect(saveButton, &QPushButton::clicked, this, &PlayerEditScreen::saveSlot);
  connect(attributesButton, &QPushButton::clicked, this, &PlayerEditScreen::openAttributesWidget);
  connect(bioButton, &QPushButton::clicked, this, &PlayerEditScreen::openBioWidget);

  for (int i = 0; i < kBioPanels; ++i) panels[i] = new BackgroundLabel(this, tr(kPanelTitles[i]));
  // Built after the LEAGUE RIGHTS panel, the scroll area lies over its lower part.
  rightsContent = new QWidget();
  rightsContent->setObjectName(QStringLiteral("transparent"));
  rightsArea = new QScrollArea(this);
  rightsArea->setObjectName(QStringLiteral("transparent"));
  rightsArea->setFrameShape(QFrame::NoFrame);
  // The content keeps the size BuildRights gives it, and the area scrolls when that is too tall.
  rightsArea->setWidgetResizable(false);
  rightsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rightsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  for (int i = kBioPanels; i < kPanelCount; ++i) panels[i] = new BackgroundLabel(this, tr(kPanelTitles[i]));
  const int parentHeight = parentWidget() ? parentWidget()->height() : height();
  // Must come before the builders, which read the panels' widths.
  PlacePanels(static_cast<int>(parentHeight / 2.7));

  BuildPersonalDetails();
  BuildPositions();
  BuildContract();
  BuildStatus();
  BuildRights();
  BuildAttributes();
  // The leading underscore marks the widgets to be looked up by name. A widget created after this
  // loop, or named without the underscore, does not get into fields.
  for (QWidget* child : findChildren<QWidget*>())
    if (child->objectName().startsWith(QLatin1Char('_'))) fields.insert(child->objectName(), child);

  // The year limits must be set before the combos are filled. In world year 2024 the newest birth
  // year is 2014 and the newest injury year 2024.
  birthday->newestYear = WorldYear() - 10;
  injuryDate->newestYear = WorldYear();
  const CPlayer* player = GetPlayerByIndex(playerIndex);
  if (player) birthday->date = player->birthDate;
  // updateScreen returns early without a player, so the birthday combos are filled here in any
  // case.
  birthday->Refill();
  updateScreen();
}

// b = PW / 3 - 10; the bio page's upper panels are PH / 2.7 high, the attributes page's
// `attributeHeight`; each column's lower panel ends 5 pixels above the bottom.
void PlayerEditScreen::PlacePanels(int attributeHeight) {
  const QWidget* parent = parentWidget();
  const int parentWidth = parent ? parent->width() : width();
  const int parentHeight = parent ? parent->height() : height();
  const int b = parentWidth / 3 - 10;
  const int w = width();
  const int h = height();
  const int bioHeight = static_cast<int>(parentHeight / 2.7);
  // The third column takes what the other two leave. With screen and parent both 1200 wide, b is
  // 390 and third 400, so the columns run from 5 to 395, 400 to 790 and 795 to 1195.
  const int third = w - 2 * b - 20;
  const int hA = attributeHeight;
  panels[kPersonalDetails]->setGeometry(5, 35, b, bioHeight);
  panels[kPositions]->setGeometry(5, bioHeight + 40, b, h - bioHeight - 45);
  panels[kContract]->setGeometry(b + 10, 35, b, h - 40);
  panels[kStatus]->setGeometry(2 * b + 15, 35, third, 110);
  panels[kLeagueRights]->setGeometry(2 * b + 15, 150, third, h - 155);
  // Starts 35 pixels below the top of the LEAGUE RIGHTS panel to leave its title free, and ends
  // level with it at h - 5.
  rightsArea->setGeometry(2 * b + 15, 185, third, h - 190);
  panels[kHidden]->setGeometry(5, 35, b, hA);
  panels[kOffense]->setGeometry(5, hA + 40, b, h - hA - 45);
  panels[kMental]->setGeometry(b + 10, 35, b, hA);
  panels[kDefense]->setGeometry(b + 10, hA + 40, b, h - hA - 45);
  panels[kGoalie]->setGeometry(2 * b + 15, 35, third, hA);
  panels[kPhysical]->setGeometry(2 * b + 15, hA + 40, third, h - hA - 45);
}

void PlayerEditScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // A resize can arrive before SetupUi has made the panels, and PlacePanels uses them without a
  // check.
  if (!parentWidget() || !panels[0]) return;
  // Puts the screen back to the content area's geometry. If that changes the size, another resize
  // event follows, which then finds the size right and ends the chain.
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  // The upper attribute panels get a larger share here than the bio panels: a height of 800 gives
  // 421. PlacePanels works out the bio height itself, so that page is not affected by this value.
  PlacePanels(static_cast<int>(height() / 1.9));
}

void PlayerEditScreen::openBioWidget() {
  page = 0;
  showActiveWidget();
}

void PlayerEditScreen::openAttributesWidget() {
  page = 1;
  showActiveWidget();
}

void PlayerEditScreen::showActiveWidget() {
  // Any other page number leaves the visible panels as they are. openPlayerEditScreen narrows its
  // page to quint16, so a -1 arrives as 65535 and stops here too.
  if (page > 1) return;
  const bool bio = page == 0;
  // Clicking a checkable button that is already checked unchecks it, so the state is set again on
  // every call.
  bioButton->setChecked(bio);
  attributesButton->setChecked(!bio);
  // A panel is shown when its side of kBioPanels matches the page; on the attributes page both
  // sides of the comparison are false for the later panels.
  for (int i = 0; i < kPanelCount; ++i) panels[i]->setVisible((i < kBioPanels) == bio);
  // The scroll area is a sibling of its panel and not a child, so hiding the panel would leave it
  // on screen.
  rightsArea->setVisible(bio);
}

void PlayerEditScreen::load_next_player() {
  // Without a next player everything stays as it is, including unsaved entries; otherwise the
  // reload overwrites them.
  const CPlayer* next = GetNextBrowsePerson();
  if (!next) return;
  // The shared selection moves along with the editor's own index, so the two do not drift apart.
  playerIndex = g_SelectedPlayer = next->id;
  emit updateUpperAreaInfo(-1, -1, -1, playerIndex, -1);
  updateScreen();
}

void PlayerEditScreen::load_prev_player() {
  const CPlayer* previous = GetPrevBrowsePerson();
  if (!previous) return;
  playerIndex = g_SelectedPlayer = previous->id;
  emit updateUpperAreaInfo(-1, -1, -1, playerIndex, -1);
  updateScreen();
}

// None of these signals carries playerIndex; the browse slots keep g_SelectedPlayer equal to it.
void PlayerEditScreen::openPlayerInfoSlot() { emit openPlayerInfoScreen(false, false, 0); }
void PlayerEditScreen::openPlayerSeasonstatsSlot() { emit openPlayerSeasonstatsScreen(false); }
void PlayerEditScreen::openPlayerCareerstatsSlot() { emit openPlayerCareerstatsScreen(false); }
void PlayerEditScreen::openPlayerScoutingSlot() { emit openPlayerScoutingScreen(false); }
void PlayerEditScreen::openPlayerContractSlot() { emit openPlayerContractScreen(false); }
void PlayerEditScreen::openPlayerHistorySlot() { emit openPlayerHistoryScreen(false); }
void PlayerEditScreen::openPlayerRatingsSlot() { emit openPlayerRatingsScreen(false); }
