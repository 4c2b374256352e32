/*
 * Edits one human manager's settings in four panels: profile and login, news subscriptions, the
 * events that stop auto-play, and who controls each area of a team. Most controls write at once
 * through the manager settings functions, while the login fields and the assignment of scouts wait
 * until the screen is destroyed. The widgets are built once for the manager current at that time;
 * his id is kept and the record is looked up again for each action. updateScreen goes the other
 * way and loads stored values into the widgets without writing them back. The team chosen in the
 * fourth panel decides whether an area change goes to the manager's own flags or to a farm team's.
 */
#include "ui/screens/manager/manageroptionsscreen.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/basescreen.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/rowlabels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/geography.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/managersettings.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Rows in the panels start at kFirstRow and are kRowHeight apart, so row 8 lies at 35 + 20 * 8 =
// 195. Several builders write such results as plain numbers, which must follow if either value
// changes.
constexpr int kRowHeight = 20;
constexpr int kFirstRow = 35;
// The three constants are button ids in the shared group: the news boxes run up to 10 and the stop
// boxes from 11 to 15.
constexpr int kShortlistBox = 10;
constexpr int kFirstStopBox = 11;
constexpr int kLastStopBox = 15;

// One row of the team control panel. The area is the index into the control flags and areaBoxes
// and need not equal the row's position in the table.
struct AreaRow {
  const char* caption;
  const char* objectName;
  int area;
};
// In the order of their rows, from y 75.
const AreaRow kAreaRows[] = {
    {QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Setting Lineups"), "_LineupBox", kAreaLineup},
    {QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Setting Tactics"), "_TacticsBox", kAreaTactics},
    {QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Roster Moves (Demotions, Promotions etc)"), "_RosterMovesBox",
     kAreaRosterMoves},
    {QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Transactions (Signing, Releasing Players etc)"), "_TransactionsBox",
     kAreaTransactions},
    {QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Initiate and react to trades"), "_TradesBox", kAreaTrades},
    {QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Draft Players"), "_DraftBox", kAreaDraft},
    {QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Scouting"), "_ScoutingBox", kAreaScouting},
    {QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Setting Training"), "_TrainingBox", kAreaTraining},
};

// One news check box. The id ties it to a manager option through BoxOption; y also decides the row
// shading, and right picks the column.
struct NewsBox {
  int id;
  int y;
  bool right;
  const char* objectName;
  const char* text;
};
const NewsBox kNewsBoxes[] = {
    {1, 75, false, "_General_League_News", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "General league news")},
    {2, 75, true, "_Trade_Transaction", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Trade & transactions")},
    {3, 95, false, "_Contract_News", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Contract news")},
    {4, 95, true, "_BNN_News_Stories", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Special news stories")},
    {5, 115, false, "_Game_Performances", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Game performances")},
    {6, 115, true, "_Special_Accomplishments", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Special accomplishments")},
    {7, 135, false, "_Major_Awards", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Major awards")},
    {8, 135, true, "_Minor_Awards", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Minor awards")},
    {9, 155, false, "_Injury_News", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "Injury news")},
    {10, 155, true, "_Shortlisted_Player",
     QT_TRANSLATE_NOOP("ManagerOptionsScreen", "News involving shortlisted players")},
};

// Object name and text of the stop boxes. Entry i gets button id 11 + i, so the order must be that
// of the manager's stop options and the length must cover ids 11 to 15.
const char* const kStopBoxes[][2] = {
    {"_Injury_Break", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "When a player is injured:")},
    {"_DTD_Injury_Break", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "When a player suffers a DTD injury:")},
    {"_DL_Break", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "When a player is eligible to come off the DL")},
    {"_PM_Break", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "When you receive a personal message")},
    {"_Trade_Break", QT_TRANSLATE_NOOP("ManagerOptionsScreen", "When you receive a trade proposal")},
};

// The manager's option behind check box `id` (1..15): the news categories, the shortlist, then
// the stops, in the order of ManagerOption.
int BoxOption(int id) { return id - 1; }
// Box 10 has to be option 9, the shortlist, and box 15 option 14, the last one. An option added
// without a box, or a shifted id, stops the build here.
static_assert(kShortlistBox - 1 == kOptionShortlistNews && kLastStopBox == kManagerOptionCount,
              "the check boxes follow the manager's options");

// A team without a league gives empty brackets. Both values go into one arg call, so a "%2" inside
// a team name is not taken for a placeholder.
QString TeamItemText(const CTeam& team) {
  const CLeague* league = GetLeagueByIndex(team.league);
  return QStringLiteral("%1 (%2)").arg(team.GetFullName(-1), league ? league->abbreviation : QString());
}
}  // namespace

ManagerOptionsScreen::ManagerOptionsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) { Build(); }

// The history entry carries no values for this screen, so coming back builds it afresh for whoever
// is the current manager then.
ManagerOptionsScreen::ManagerOptionsScreen(const CHistoryEntry&, QWidget* parent) : ManagerOptionsScreen(parent) {}

// Carries out what was held back while the screen was open. The input fields can still be read
// here, as Qt deletes child widgets only later, in the base class destructor.
ManagerOptionsScreen::~ManagerOptionsScreen() {
  if (CPersonal* manager = Manager()) {
    CTeam* team = ManagerTeam();
    // The area is tested again at this point: the pending mark alone does not prove that the
    // computer still handles scouting.
    if (pendingScoutAssignment && team && team->IsAreaHandledByAi(kAreaScouting)) team->KiAssignScouts();
    ApplyLogin(*manager);
  }
  SaveToHistory();
}

void ManagerOptionsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

// Looked up on each call, so no pointer to the record is kept between two events.
CPersonal* ManagerOptionsScreen::Manager() const { return GetHumanManager(managerIndex); }

// Null stands for a manager without a team; the profile then shows "Unemployed" and the team box a
// single "Main Team" entry.
CTeam* ManagerOptionsScreen::ManagerTeam() const {
  const CPersonal* manager = Manager();
  return manager ? GetTeamByIndex(manager->team) : nullptr;
}

// Null means "use the manager's own settings". With own team 12, a selection of 12 gives null and
// a selection of 40 gives that farm team.
CTeam* ManagerOptionsScreen::SelectedFarm() const {
  CTeam* selected = GetTeamByIndex(selectedTeam);
  const CTeam* own = ManagerTeam();
  return selected && selected != own ? selected : nullptr;
}

void ManagerOptionsScreen::Build() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  panels[0] = new BackgroundLabel(this, QStringLiteral("PROFILE"));
  panels[1] = new BackgroundLabel(this, QStringLiteral("NEWS SUBSCRIPTION SETTINGS"));
  panels[2] = new BackgroundLabel(this, QStringLiteral("EXIT AUTO-PLAY..."));
  panels[3] = new BackgroundLabel(this, QStringLiteral("TEAM CONTROL SETTINGS"));
  // Must come before the builders, which work out their column widths from the panel sizes.
  PlacePanels();

  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  // Without a human manager only the four empty panels exist. The control pointers then stay null,
  // which is why updateScreen tests teamBox and ApplyLogin tests its fields.
  if (!manager || !manager->humanManager) return;
  // From here on the screen belongs to this manager, even if the current manager changes while it
  // is open.
  managerIndex = manager->id;
  pendingScoutAssignment = false;
  // Read once and needed by BuildTeamControl, which locks most areas for a head coach.
  headCoach = manager->role == kRoleHeadCoach;
  group = new QButtonGroup(this);
  // A button group is exclusive by default, which would let only one of the fifteen boxes be
  // checked at a time.
  group->setExclusive(false);
  BuildProfile();
  BuildNews();
  BuildAutoPlay();
  BuildTeamControl();
  // idClicked is sent for clicks by the user and not for setChecked, so loading the stored values
  // does not write them back.
  connect(group, &QButtonGroup::idClicked, this, &ManagerOptionsScreen::changeSubsciptions);
  // The builders leave the name labels, the check boxes in the group and the two thresholds unset;
  // this fills them.
  updateScreen();
}

// Splits the area into two columns and two rows. At 1000 by 600 the upper left panel is 500 by 300
// at (5, 5), the right column starts at 510 and is 485 wide, and the lower row starts at 310 and
// is 285 high, leaving 5 pixels at the edges.
void ManagerOptionsScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  panels[0]->setGeometry(5, 5, w / 2, h / 2);
  const int w1 = panels[0]->width();
  const int h1 = panels[0]->height();
  panels[1]->setGeometry(5, h / 2 + 10, w / 2, qMax(0, h - h / 2 - 15));
  panels[2]->setGeometry(w1 + 10, 5, qMax(0, w - (w1 + 10) - 5), h1);
  panels[3]->setGeometry(w1 + 10, h1 + 10, qMax(0, w - (w1 + 10) - 5), qMax(0, h - h1 - 15));
}

void ManagerOptionsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // Holds the screen to the content area. Setting a geometry the widget already has sends no new
  // resize event, so the call does not go on repeating itself.
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  PlacePanels();
}

// Lays eleven caption rows with a value label beside each, then puts the input controls over the
// value labels of the rows that can be edited. The captions take 40 percent of the width and the
// values 60.
void ManagerOptionsScreen::BuildProfile() {
  const CPersonal* manager = Manager();
  QWidget* panel = panels[0];
  const int c = static_cast<int>(0.4 * panel->width());
  const int d = static_cast<int>(0.6 * panel->width());
  const char* const captions[] = {
      QT_TR_NOOP("First Name"),   QT_TR_NOOP("Last Name"), QT_TR_NOOP("Nick Name"),      QT_TR_NOOP("Date of Birth"),
      QT_TR_NOOP("Nationality"),  QT_TR_NOOP("Password"),  QT_TR_NOOP("Enter Password"), QT_TR_NOOP("Confirm Password"),
      QT_TR_NOOP("Current Team"), QT_TR_NOOP("Play Mode"), QT_TR_NOOP("Fog of War")};
  const char* const labelNames[] = {"_FirstName", "_LastName", "_NickName", "_DOB", "_Nationality"};
  // The controls below use the y values of these rows: row 5 is 135 (use password), 6 and 7 are
  // 155 and 175 (the two password fields), 9 is 215 (commissioner) and 10 is 235 (hidden ratings).
  // Moving a caption means moving its control too.
  for (int row = 0; row < 11; ++row) {
    const int y = kFirstRow + kRowHeight * row;
    const bool alternate = row % 2 == 0;
    QLabel* caption = NewRowLabel(panel, alternate);
    caption->setText(tr(captions[row]));
    caption->setGeometry(0, y, c, kRowHeight);
    // A label row holds its value; an input row gets the row's background behind the input.
    QLabel* value = NewRowLabel(panel, alternate);
    value->setGeometry(c, y, d, kRowHeight);
    // updateScreen finds the labels by these names and silently skips a name it does not find, so
    // a rename has to be made in both places.
    if (row < 5) value->setObjectName(QString::fromLatin1(labelNames[row]));
    if (row == 8) value->setObjectName(QStringLiteral("_Team"));
  }

  useBox = new CheckBoxWhite(panel);
  useBox->setObjectName(QStringLiteral("_UsePassword"));
  useBox->setText(tr("Use password for login"));
  // Not connected to any slot: the box and the two fields are read once, by ApplyLogin, when the
  // screen closes.
  useBox->setChecked(manager->hasPassword);
  useBox->setGeometry(c, 135, d, kRowHeight);
  // Loops over the addresses of the two members, so that one body creates both fields; comparing
  // the address picks the y. Both start empty, so a stored password is not displayed.
  for (LineEdit** edit : {&passwordOne, &passwordTwo}) {
    *edit = new LineEdit(panel);
    (*edit)->setEchoMode(QLineEdit::Password);
    (*edit)->setGeometry(c, edit == &passwordOne ? 155 : 175, d, 19);
  }
  passwordOne->setObjectName(QStringLiteral("_PasswordOne"));
  passwordTwo->setObjectName(QStringLiteral("_PasswordTwo"));

  commishBox = new CheckBoxWhite(panel);
  commishBox->setObjectName(QStringLiteral("_CommishMode"));
  commishBox->setText(tr("Commissioner Mode"));
  // Set before the connection is made, because stateChanged also fires for changes made by code
  // and would write the value straight back.
  commishBox->setChecked(manager->commissioner);
  commishBox->setGeometry(c, 215, d, kRowHeight);
  connect(commishBox, &QCheckBox::stateChanged, this, &ManagerOptionsScreen::changeCommishState);
  blindBox = new QCheckBox(panel);
  blindBox->setObjectName(QStringLiteral("_BlindMode"));
  blindBox->setText(tr("Hide Player Ratings"));
  // This setting is read from the world state and not from the manager, and shows as off while
  // there is no world state.
  blindBox->setChecked(g_WorldState && g_WorldState->BlindMode);
  blindBox->setGeometry(c, 235, d, kRowHeight);
  connect(blindBox, &QCheckBox::stateChanged, this, &ManagerOptionsScreen::changeBlindMode);
  // Needs both boxes to exist, so it comes last.
  ApplyPlayModeState();
}

void ManagerOptionsScreen::BuildNews() {
  const CPersonal* manager = Manager();
  QWidget* panel = panels[1];
  const int c = static_cast<int>(0.4 * panel->width());
  const int d = static_cast<int>(0.6 * panel->width());
  auto* subscribe = new QLabel(tr("Subscribe to:"), panel);
  subscribe->setTextFormat(Qt::PlainText);
  subscribe->setGeometry(0, 35, c, kRowHeight);
  newsBox = new ComboBox(panel);
  newsBox->setObjectName(QStringLiteral("_News_Subscription"));
  newsBox->setGeometry(c, 35, d, kRowHeight);
  newsBox->view()->setMinimumHeight(75);
  for (const char* text :
       {QT_TR_NOOP("No news, only personal messages"), QT_TR_NOOP("News from your team only"),
        QT_TR_NOOP("News from your entire organization"), QT_TR_NOOP("News from your league"),
        QT_TR_NOOP("News from your league & organization"), QT_TR_NOOP("News from the entire world")})
    newsBox->addItem(tr(text));
  // A stored level outside the list is pulled to the nearest entry: with six entries, 9 becomes 5.
  // It is set before the connection because currentIndexChanged also fires for changes made by
  // code.
  newsBox->setCurrentIndex(qBound(0, manager->newsSubscription, newsBox->count() - 1));
  connect(newsBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &ManagerOptionsScreen::changeNewsSubsription);
  auto* includes = new QLabel(tr("Subscriptions include::"), panel);
  includes->setTextFormat(Qt::PlainText);
  includes->setGeometry(0, 55, c + d, kRowHeight);

  for (const NewsBox& item : kNewsBoxes) {
    // Turns the y back into a row number for the shading: 75 gives 0 and a plain box, 95 gives 1
    // and a white one.
    const int row = (item.y - 75) / kRowHeight;
    QCheckBox* box = row % 2 == 1 ? new CheckBoxWhite(panel) : new QCheckBox(panel);
    box->setObjectName(QString::fromLatin1(item.objectName));
    // The doubling comes after tr, so that the lookup still uses the text as it was marked for
    // translation. "Trade && transactions" is drawn with a single "&".
    box->setText(tr(item.text).replace(QLatin1Char('&'), QStringLiteral("&&")));  // no mnemonic
    box->setGeometry(item.right ? c : 5, item.y, item.right ? d : c, kRowHeight);
    // Adding the box to the group under its id is all that is needed: the group's one connection
    // saves it and updateScreen loads it.
    group->addButton(box, item.id);
  }
}

void ManagerOptionsScreen::BuildAutoPlay() {
  QWidget* panel = panels[2];
  const int e = static_cast<int>(0.5 * panel->width());
  // 15 - 11 + 1 gives five boxes, one for each entry of kStopBoxes.
  for (int i = 0; i < kLastStopBox - kFirstStopBox + 1; ++i) {
    QCheckBox* box = i % 2 == 1 ? new CheckBoxWhite(panel) : new QCheckBox(panel);
    box->setObjectName(QString::fromLatin1(kStopBoxes[i][0]));
    box->setText(tr(kStopBoxes[i][1]));
    box->setGeometry(5, kFirstRow + kRowHeight * i, 2 * e, kRowHeight);
    group->addButton(box, kFirstStopBox + i);
  }
  injuryBox = new ComboBox(panel);
  injuryBox->setObjectName(QStringLiteral("_InjuryThreshold"));
  // The position in this list is the stored threshold, so an entry put in the middle would change
  // the meaning of values already saved. The same holds for the performance list below.
  for (const char* text : {QT_TR_NOOP("No Injury Limit"), QT_TR_NOOP("Out for at least 3 days"),
                           QT_TR_NOOP("Out for at least 5 days"), QT_TR_NOOP("Out for at least 1 week"),
                           QT_TR_NOOP("Out for at least 2 weeks"), QT_TR_NOOP("Out for at least 3 weeks"),
                           QT_TR_NOOP("Out for at least 1 month"), QT_TR_NOOP("Out 2 months or more")})
    injuryBox->addItem(tr(text));
  // The check boxes span the whole panel. This combo lies over the right half of the first one and
  // dtdBox, at y 55, over that of the second; being created later, they are on top.
  injuryBox->setGeometry(e, 35, qMax(0, e - 1), 19);
  injuryBox->view()->setMinimumHeight(75);
  // Uses activated, which is sent only for a choice by the user, so updateScreen can set the index
  // without causing a write.
  connect(injuryBox, qOverload<int>(&QComboBox::activated), this, &ManagerOptionsScreen::changeInjuryFilter);
  dtdBox = new ComboBox(panel);
  dtdBox->setObjectName(QStringLiteral("_DtdThreshold"));
  for (const char* text :
       {QT_TR_NOOP("No Limit"), QT_TR_NOOP("Min. 5% performance drop"), QT_TR_NOOP("Min. 10% performance drop"),
        QT_TR_NOOP("Min. 15% performance drop"), QT_TR_NOOP("Min. 20% performance drop"),
        QT_TR_NOOP("Min. 25% performance drop"), QT_TR_NOOP("30% or more performance drop")})
    dtdBox->addItem(tr(text));
  dtdBox->setGeometry(e, 55, qMax(0, e - 1), 19);
  dtdBox->view()->setMinimumHeight(75);
  connect(dtdBox, qOverload<int>(&QComboBox::activated), this, &ManagerOptionsScreen::changeDtdFilter);
}

void ManagerOptionsScreen::BuildTeamControl() {
  const CPersonal* manager = Manager();
  QWidget* panel = panels[3];
  const int e = static_cast<int>(0.5 * panel->width());
  const CTeam* own = ManagerTeam();
  // The screen opens on the manager's own team, or on -1 when he has none.
  selectedTeam = own ? own->id : -1;
  selectedIndex = 0;

  QLabel* select = NewRowLabel(panel, true);
  select->setText(tr("Select Team:"));
  select->setGeometry(0, 35, e, kRowHeight);
  teamBox = new ComboBox(panel);
  teamBox->setObjectName(QStringLiteral("_TeamBox"));
  teamBox->setGeometry(e, 35, e, kRowHeight);
  if (own) {
    teamBox->addItem(TeamItemText(*own), own->id);
    for (const CTeam* farm : own->GetFarmTeams(true)) teamBox->addItem(TeamItemText(*farm), farm->id);
  } else {
    teamBox->addItem(tr("Main Team"), -1);
  }
  teamBox->setCurrentIndex(0);
  // Connected only after filling: the first addItem already changes the current index and would
  // call changeTeam before the area boxes exist.
  connect(teamBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &ManagerOptionsScreen::changeTeam);

  // Listed in the row order of kAreaRows. Each handler passes a fixed area, so a row moved in one
  // table and not in the other would write to the wrong area.
  void (ManagerOptionsScreen::*const handlers[kManagementAreaCount])(int) = {
      &ManagerOptionsScreen::changeLineupSetting,      &ManagerOptionsScreen::changeTacticsSetting,
      &ManagerOptionsScreen::changeRosterMovesSetting, &ManagerOptionsScreen::changeTransactionSetting,
      &ManagerOptionsScreen::changeTradeSetting,       &ManagerOptionsScreen::changeDraftSetting,
      &ManagerOptionsScreen::changeScoutingSetting,    &ManagerOptionsScreen::changeTrainingSetting};
  for (int row = 0; row < kManagementAreaCount; ++row) {
    const AreaRow& item = kAreaRows[row];
    const int y = 75 + kRowHeight * row;
    QLabel* caption = NewRowLabel(panel, row % 2 == 0);
    caption->setText(tr(item.caption));
    caption->setToolTip(caption->text());  // the long captions run under the combo in narrow windows
    caption->setGeometry(0, y, e, kRowHeight);
    auto* box = new ComboBox(panel);
    box->setObjectName(QString::fromLatin1(item.objectName));
    // Entry 0 is the manager himself and entry 1 the assistant. The handlers and updateScreen
    // depend on this: index 0 means human control.
    box->addItem(manager->GetFullName());
    box->addItem(tr("Assistant"));
    box->setGeometry(e, y, e, 19);
    box->setCurrentIndex(manager->controlFlags[item.area] ? 0 : 1);
    box->setEnabled(!HeadCoachLocked(item.area));
    connect(box, qOverload<int>(&QComboBox::activated), this, handlers[row]);
    // Stored by area and not by row, as updateScreen goes through the areas.
    areaBoxes[item.area] = box;
  }
}

// A head coach may change only lineups and tactics; for other roles nothing is locked. ChangeArea
// asks this too, so the rule does not rest on the disabled box alone.
bool ManagerOptionsScreen::HeadCoachLocked(int area) const {
  return headCoach && area != kAreaLineup && area != kAreaTactics;
}

// Shared by the build and by the commissioner box, whose change can alter whether the play mode
// may still be changed. Without a manager both boxes are disabled.
void ManagerOptionsScreen::ApplyPlayModeState() {
  const CPersonal* manager = Manager();
  const bool open = manager && MayChangePlayMode(*manager);
  if (commishBox) commishBox->setEnabled(open);
  if (blindBox) blindBox->setEnabled(open);
}

// Loads the stored values into the controls, and is called again after a change of team or of the
// whole team control, since either can alter every area box.
void ManagerOptionsScreen::updateScreen() {
  CPersonal* manager = Manager();
  if (!manager || !teamBox) return;
  emit updateActionMenu(kScreenId, -1);

  // Finds a label by its object name; a name that is not found is ignored.
  auto setValue = [this](const char* name, const QString& text) {
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) label->setText(text);
  };
  setValue("_FirstName", manager->GetFirstName());
  setValue("_LastName", manager->GetLastName());
  setValue("_NickName", manager->GetThirdName());
  setValue("_DOB", QStringLiteral("%1 (%2)").arg(manager->GetBirthDateText(), manager->GetAgeText()));
  const CNation* nation =
      manager->GetNationIndex() == kNoNation ? nullptr : GetNationByIndex(manager->GetNationIndex());
  setValue("_Nationality", nation ? nation->GetName() : QStringLiteral("-"));
  const CTeam* own = ManagerTeam();
  setValue("_Team", own ? own->GetFullName(-1) : tr("Unemployed"));

  // Keeps the group quiet until the function returns. The combos set below need no blocker,
  // because their slots listen to activated. The news and team boxes, which listen to
  // currentIndexChanged, are not touched here.
  const QSignalBlocker blocker(group);
  for (QAbstractButton* button : group->buttons())
    button->setChecked(ManagerOptionValue(*manager, BoxOption(group->id(button))));
  // The news category boxes are greyed while the manager takes no news, but they keep their check
  // marks, so the choice is back when he subscribes again.
  for (int id = 1; id <= NewsCategory::kCount; ++id)
    if (QAbstractButton* button = group->button(id)) button->setEnabled(manager->newsSubscription != kNewsNone);

  // Both thresholds are held within their lists, and each can be changed only while the stop it
  // belongs to is switched on.
  injuryBox->setCurrentIndex(qBound(0, manager->injuryStopThreshold, injuryBox->count() - 1));
  injuryBox->setEnabled(manager->stopOnInjury);
  dtdBox->setCurrentIndex(qBound(0, manager->dayToDayStopThreshold, dtdBox->count() - 1));
  dtdBox->setEnabled(manager->stopOnDayToDayInjury);

  // Null here means that the boxes show the manager's own flags; otherwise they show the farm
  // team's control row.
  const CTeam* farm = SelectedFarm();
  const int row = farm ? FindFarmControlRow(*manager, farm->id) : -1;
  for (int area = 0; area < kManagementAreaCount; ++area) {
    ComboBox* box = areaBoxes[area];
    if (!box) continue;
    // For a farm team these three areas show the assistant and are greyed, whatever the stored row
    // says.
    const bool farmLocked = farm && (area == kAreaTrades || area == kAreaDraft || area == kAreaScouting);
    bool human = manager->controlFlags[area];
    if (farm) human = !farmLocked && manager->GetFarmControl(row, area);
    box->setCurrentIndex(human ? 0 : 1);
    box->setEnabled(!farmLocked && !HeadCoachLocked(area));
  }
}

// The one path behind the eight area slots. It stores the new flag for the own team or the
// selected farm team, and then lets the computer take up the area if it was handed over. If the
// setter refuses, nothing else happens.
void ManagerOptionsScreen::ChangeArea(int area, int index) {
  CPersonal* manager = Manager();
  if (!manager || area < 0 || area >= kManagementAreaCount || HeadCoachLocked(area)) return;
  const bool human = index == 0;
  // Either an index of 0 or a selection that is not a farm team leads to the manager's own
  // settings.
  CTeam* farm = selectedIndex == 0 ? nullptr : SelectedFarm();
  CTeam* team = nullptr;
  if (!farm) {
    if (!SetManagerAreaControl(manager->id, area, human)) return;
    team = ManagerTeam();
  } else {
    // Trades, draft and scouting of a farm team stay with the assistant.
    if (!SetManagerFarmAreaControl(manager->id, farm->id, area, human)) return;
    team = farm;
  }
  // The flag comes first: the team's operations act only while the area is the computer's.
  if (index == 1 && team && area == kAreaTransactions) team->CloseUnagreedOffers();
  // Runs only when the area goes to the assistant; taking it back changes nothing but the flag.
  if (index == 1 && team && area == kAreaTraining) team->KiAssignTrainingFocus(true);
  // Scouting waits for the destructor. Switching to the assistant and back leaves the mark false,
  // so trying the box out does not reassign scouts. Farm teams never set it.
  if (!farm && area == kAreaScouting) pendingScoutAssignment = index == 1;
}

// Each area has its own slot because activated passes only the chosen index and not which box it
// came from.
void ManagerOptionsScreen::changeLineupSetting(int index) { ChangeArea(kAreaLineup, index); }
void ManagerOptionsScreen::changeTacticsSetting(int index) { ChangeArea(kAreaTactics, index); }
void ManagerOptionsScreen::changeTrainingSetting(int index) { ChangeArea(kAreaTraining, index); }
void ManagerOptionsScreen::changeRosterMovesSetting(int index) { ChangeArea(kAreaRosterMoves, index); }
void ManagerOptionsScreen::changeTransactionSetting(int index) { ChangeArea(kAreaTransactions, index); }
void ManagerOptionsScreen::changeTradeSetting(int index) { ChangeArea(kAreaTrades, index); }
void ManagerOptionsScreen::changeDraftSetting(int index) { ChangeArea(kAreaDraft, index); }
void ManagerOptionsScreen::changeScoutingSetting(int index) { ChangeArea(kAreaScouting, index); }

// Switches all the areas of the selected team in one call and then does the same follow-up work as
// ChangeArea.
void ManagerOptionsScreen::setTeamControl(bool human) {
  CPersonal* manager = Manager();
  if (!manager) return;
  CTeam* farm = selectedIndex == 0 ? nullptr : SelectedFarm();
  if (!farm) {
    SetManagerTeamControl(manager->id, kNoIndex, human);
    // May be set too freely here, as the destructor checks again whether the computer really
    // handles scouting.
    pendingScoutAssignment = !human;
    if (CTeam* team = ManagerTeam()) {
      // Reads the stored flag and not the argument, so the follow-up depends on who holds the area
      // after the call.
      if (!manager->controlFlags[kAreaTransactions]) team->CloseUnagreedOffers();
      if (!manager->controlFlags[kAreaTraining]) team->KiAssignTrainingFocus(true);
    }
  } else {
    SetManagerTeamControl(manager->id, farm->id, human);
    if (ManagerTeam()) {
      if (farm->IsAreaHandledByAi(kAreaTransactions)) farm->CloseUnagreedOffers();
      if (farm->IsAreaHandledByAi(kAreaTraining)) farm->KiAssignTrainingFocus(true);
    }
  }
  updateScreen();  // team control says nothing on the event stream
}

void ManagerOptionsScreen::setTeamControlToAi() { setTeamControl(false); }
void ManagerOptionsScreen::setTeamControlToHuman() { setTeamControl(true); }

void ManagerOptionsScreen::changeTeam(int index) {
  if (!teamBox || index < 0 || index >= teamBox->count()) return;
  bool ok = false;
  const int id = teamBox->itemData(index).toInt(&ok);
  // An entry whose id finds no team, such as the "Main Team" one with -1, selects -1, and
  // SelectedFarm then gives null.
  selectedTeam = ok && GetTeamByIndex(id) ? id : -1;
  selectedIndex = static_cast<quint16>(index);
  // The area boxes still show the previous team until they are loaded again.
  updateScreen();
}

void ManagerOptionsScreen::changeSubsciptions(int id) {
  CPersonal* manager = Manager();
  if (!manager || !group) return;
  // By the time idClicked arrives the box has already toggled, so isChecked gives the new value to
  // store.
  QAbstractButton* button = group->button(id);
  if (!button || !SetManagerOption(manager->id, BoxOption(id), button->isChecked())) return;
}

void ManagerOptionsScreen::changeNewsSubsription(int level) {
  CPersonal* manager = Manager();
  // If the level is not accepted, the category boxes keep their present state.
  if (!manager || !SetManagerNewsSubscription(manager->id, level)) return;
  for (int id = 1; id <= NewsCategory::kCount; ++id)
    if (QAbstractButton* button = group->button(id)) button->setEnabled(level != kNewsNone);
}

void ManagerOptionsScreen::changeInjuryFilter(int index) {
  if (CPersonal* manager = Manager()) SetManagerInjuryStopThreshold(manager->id, index);
}

void ManagerOptionsScreen::changeDtdFilter(int index) {
  if (CPersonal* manager = Manager()) SetManagerDayToDayStopThreshold(manager->id, index);
}

void ManagerOptionsScreen::changeCommishState(int state) {
  CPersonal* manager = Manager();
  // Qt passes 0 for an unchecked box, so any other state means on.
  if (!manager || !SetManagerCommissioner(manager->id, state != 0)) return;
  // The change may itself decide whether the play mode is still open, so both boxes are set again.
  ApplyPlayModeState();
}

void ManagerOptionsScreen::changeBlindMode(int state) {
  if (const CPersonal* manager = Manager()) SetManagerBlindMode(manager->id, state != 0);
}

void ManagerOptionsScreen::ApplyLogin(CPersonal& manager) {
  // The fields are missing when the screen was built without a human manager.
  if (!useBox || !passwordOne || !passwordTwo) return;
  // Called from the destructor, so the password fields count as they stand on leaving, and
  // half-typed input is not applied earlier. The outcome decides what follows: kNoGuard unticks
  // the box, and kMismatch tells the user that the two entries differ.
  const LoginChange change = ApplyLoginChoice(manager, useBox->isChecked(), passwordOne->text(), passwordTwo->text());
  if (change == LoginChange::kNoGuard) useBox->setChecked(false);
  if (change == LoginChange::kMismatch)
    emit openMessageDialog(tr("Attention!"), tr("The passwords do not match."), QString(), tr("Cancel"), QString());
}
