/*
 * Builds the strip of league, team and draft controls at the top of the window and turns clicks
 * into signals that open screens. createDialog makes the widgets once and ends in updateDialog,
 * which restyles them, decides what is enabled and refills the draft buttons and both picker menus
 * from the world's lists. The selection lives in globals (g_CurrentLeague, g_SelectedTeam,
 * g_SelectedDraft), not in the widgets. A pick or an arrow click writes its global first, then
 * emits updateUpperArea and updateMainScreen, then runs updateDialog so the strip shows the new
 * state. The draft signals name no draft, so g_SelectedDraft has to be set before they are
 * emitted.
 */
#include "ui/upperarea/teamleaguemenu.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidgetAction>
#include <algorithm>
#include <functional>

#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/helpers/shortcuttext.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/order/leagueorder.h"
#include "world/order/teamorder.h"
#include "world/records/base/settings.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Screens narrower than this get the narrow layout, where part of the team and league columns
// moves into "more..." menus; a width of exactly 1280 is still wide.
constexpr int kWideWidth = 1280;
constexpr int kBackgroundAlpha = 100;
constexpr int kNoGroup = 9999;             // continent group of a league without a nation
constexpr int kLeaguesOfTheWorldPage = 2;  // the overlay page of the world button
constexpr int kColumnButtonWidth = 115;
constexpr int kDraftButtonWidth = 135;
constexpr int kRowHeight = 17;

CPersonal* Manager() { return GetPersonalByIndex(g_CurrentManager); }

// Null stands for "no club" throughout this code: a missing manager and a team index that finds no
// team end the same way.
CTeam* TeamOf(const CPersonal* manager) { return manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr; }

// Null when no league is selected, so callers test the result before reading from it.
// g_CurrentLeague is unsigned 16 bit, hence the bound kNoLeague instead of a test for a negative
// value.
CLeague* CurrentLeague() { return g_CurrentLeague < kNoLeague ? GetLeagueByIndex(g_CurrentLeague) : nullptr; }

bool MultipleManagers() { return g_WorldState && g_WorldState->MultipleManagers; }

int SeasonYear() { return g_WorldState ? g_WorldState->Season : 0; }

bool IsCommissioner(const CPersonal* manager) { return manager && manager->commissioner; }

// The draft at a league's draft index; null for -1, outside the list or a null entry.
CDraft* DraftAt(qint32 index) { return GetDraftByIndex(index); }

// The first draft of the draft list that meets the test; null when none does.
CDraft* FirstDraft(const std::function<bool(const CDraft&)>& test) {
  // List order decides between several matches, and null entries are skipped before the test sees
  // them, so the tests can take a reference.
  for (CDraft* draft : qAsConst(g_DraftList))
    if (draft && test(*draft)) return draft;
  return nullptr;
}

CDraft* FirstOf(std::initializer_list<CDraft*> drafts) {
  // The order of the arguments is the order of preference; null arguments are passed over.
  for (CDraft* draft : drafts)
    if (draft) return draft;
  return nullptr;
}

// Writes the draft's place in the draft list to g_SelectedDraft; nothing for null.
void SelectDraft(const CDraft* draft) {
  // The cast only lets indexOf compare the pointer with the list's element type; the draft is not
  // changed. A draft that is not in the list gives -1, and the earlier selection then stays in
  // force.
  const int index = draft ? g_DraftList.indexOf(const_cast<CDraft*>(draft)) : -1;
  if (index >= 0) g_SelectedDraft = index;
}

// The yes/no form of the question; TodaysEvent below returns the event itself, for callers that
// need its text. Both answer "nothing today" for a null league.
bool EventDueToday(int kind, const CLeague* league) { return league && HasLeagueEventToday(kind, league->id); }

CLeagueEvent* TodaysEvent(int kind, const CLeague* league) {
  return league ? FindLeagueEventToday(kind, league->id) : nullptr;
}

// The continent group of a league: that of its nation; kNoGroup without a nation; -1 when the
// nation index names no nation.
int ContinentGroup(const CLeague& league) {
  // kNoGroup serves twice: as the lowest nation index that means "no nation" and as the group
  // returned for it. A league with nationIndex 9999 therefore never reaches the nation lookup.
  if (league.nationIndex >= kNoGroup) return kNoGroup;
  const CNation* nation = GetNationByIndex(league.nationIndex);
  return nation ? nation->continentIndex : -1;
}

// The nation whose continent group the league menu offers: the current nation, else the one
// named "The United States"; null when neither exists.
const CNation* ReferenceNation() {
  // The lookup by name runs only when the current nation's index finds nothing, so a valid current
  // nation always wins.
  if (const CNation* nation = GetNationByIndex(g_CurrentNation)) return nation;
  return GetNationByIndex(GetNationIndexByName(GeographyNames::UnitedStates()));
}

}  // namespace

// The strip starts at x 425 and stops 5 pixels short of the right edge: on a screen 1280 wide it
// is 850 wide and ends at 1275. createDialog comes last and already fills the controls, so the
// world globals are read during construction.
TeamLeagueMenu::TeamLeagueMenu(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setObjectName(QStringLiteral("menu_popup_bg"));
  setGeometry(425, 34, g_ScreenWidth - 430, 110);
  createDialog();
}

// Works the answer out afresh from the world state on every call. updateDialog uses it to enable
// the button and openTradeOfferSlot asks again at the click.
bool TeamLeagueMenu::IsTradeOfferAllowed() {
  const CPersonal* manager = Manager();
  const CTeam* team = TeamOf(manager);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  const QDate today = WorldDate();
  bool allowed = false;
  // With several managers the commissioner flag alone decides here; the selected team, the
  // league's trading rule and the deadline are not consulted.
  if (MultipleManagers()) {
    allowed = IsCommissioner(manager);
  } else {
    // A single manager can offer trades only while his own club is the selected team. The deadline
    // day itself still counts: with a deadline equal to today the comparison holds, and one day
    // later it fails.
    allowed = team && team->id == g_SelectedTeam && rules && rules->trading &&
              (!rules->hasTradingDeadline || rules->tradingDeadline >= today);
  }
  // A historical world's first days of July: no trades before a pending expansion draft.
  if (league && WorldGameMode() == kHistoricalWorld && today.month() == 7 && today.day() <= 2) {
    // This can only take permission away, and it does so for a commissioner too. On July 1 an
    // expansion draft dated July 1 or later blocks trades; from July 3 the date test above skips
    // this check altogether.
    const CLeagueEvent* expansion = FindLastLeagueEvent(kEventExpansionDraft, league->id);
    if (expansion && expansion->date >= today) allowed = false;
  }
  return allowed;
}

bool TeamLeagueMenu::IsTeamEditAllowed() { return IsCommissioner(Manager()); }

// Needs both the commissioner flag and a current league in its offseason phase, so the answer can
// change when another league is picked as well as when time advances.
bool TeamLeagueMenu::IsLeagueEditAllowed() {
  const CLeague* league = CurrentLeague();
  return IsCommissioner(Manager()) && league && league->seasonPhase == kPhaseOffseason;
}

// The object name is what style sheet rules can match, so several buttons share one name on
// purpose and the name does not identify a button. The menu is the parent and deletes the button
// with itself.
QPushButton* TeamLeagueMenu::AddButton(const char* objectName, int x, int y, int w, int h, const QString& text,
                                       const QString& tip) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QLatin1String(objectName));
  button->setGeometry(x, y, w, h);
  button->setCursor(Qt::PointingHandCursor);
  if (!tip.isEmpty()) button->setToolTip(tip);
  return button;
}

// Plain text format keeps Qt from reading a caption as rich text. An empty caption is used for the
// thin divider lines, which are labels one pixel wide.
QLabel* TeamLeagueMenu::AddLabel(const char* objectName, int x, int y, int w, int h, const QString& text) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QLatin1String(objectName));
  label->setGeometry(x, y, w, h);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Runs its body once; later calls return at the flag. The flag must be set before the closing
// updateDialog, which does nothing while it is false. The layout is chosen here from the screen
// width and is not reconsidered later.
void TeamLeagueMenu::createDialog() {
  if (created) return;
  created = true;
  narrow = g_ScreenWidth < kWideWidth;
  // Tooltips that only the wide layout's buttons carry.
  auto wide = [this](const QString& tip) { return narrow ? QString() : tip; };
  // The slots take no argument, so the checked state that QPushButton::clicked sends is dropped.
  auto clicked = [this](QPushButton* button, void (TeamLeagueMenu::*slot)()) {
    connect(button, &QPushButton::clicked, this, slot);
  };
  // The menu belongs to its picker button and lives as long as it does. Refills clear and reuse
  // this same menu, so the connection to its triggered signal is made just once.
  auto pickerMenu = [this](QPushButton* picker) {
    auto* menu = new QMenu(picker);
    menu->setObjectName(QStringLiteral("complexMenu"));
    menu->setFixedWidth(275);
    picker->setMenu(menu);
    return menu;
  };

  // The league row.
  leagueBack = AddButton("upper_area_back_button", 8, 11, 11, 8, QString());
  clicked(leagueBack, &TeamLeagueMenu::leagueBackSlot);
  leagueNext = AddButton("upper_area_next_button", 20, 11, 11, 8, QString());
  clicked(leagueNext, &TeamLeagueMenu::leagueNextSlot);
  leaguePicker = AddButton("upperAreaDropDownButton", 40, 9, 200, 15, QString());
  leagueMenu = pickerMenu(leaguePicker);
  // One connection serves all entries: the triggered action carries the league id in its data, and
  // SelectLeague reads it from there.
  connect(leagueMenu, &QMenu::triggered, this, &TeamLeagueMenu::SelectLeague);
  clicked(AddButton("upper_area_home", 245, 9, 12, 12, QString(), tr("League Home")),
          &TeamLeagueMenu::openLeagueHomeScreen);
  clicked(AddButton("world_button", 265, 10, 12, 12, QString(), tr("Leagues of the World")),
          &TeamLeagueMenu::openWorldPopup);

  // The team row.
  teamBack = AddButton("upper_area_back_button", 8, 31, 11, 8, QString());
  clicked(teamBack, &TeamLeagueMenu::teamBackSlot);
  teamNext = AddButton("upper_area_next_button", 20, 31, 11, 8, QString());
  clicked(teamNext, &TeamLeagueMenu::teamNextSlot);
  teamPicker = AddButton("upperAreaDropDownButton", 40, 29, 200, 15, QString());
  teamMenu = pickerMenu(teamPicker);
  teamMenu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
  connect(teamMenu, &QMenu::triggered, this, &TeamLeagueMenu::selectTeam);
  clicked(AddButton("upper_area_home", 245, 29, 12, 12, QString(), tr("Team Home")),
          &TeamLeagueMenu::openTeamHomeScreen);

  // The five square buttons.
  const struct {
    const char* name;
    const char* caption;
    const char* tip;
    void (TeamLeagueMenu::*slot)();
  } squares[] = {
      {"roster_button", "Roster", "The players currently on the team, viewable in a number of different formats.<br>",
       &TeamLeagueMenu::openRosterSlot},
      {"lines_button", "Lines",
       "The players who are currently in the active lineup, arranged by their lines and defensive pairs.<br>",
       &TeamLeagueMenu::openLinesSlot},
      {"tactic_button", "Tactics", "The team's tactics and overall gameplan for the upcoming game.",
       &TeamLeagueMenu::openTacticsSlot},
      {"schedule_button", "Schedule", "The list of games the team will play this season.",
       &TeamLeagueMenu::openTeamScheduleSlot},
      {"history_button", "History", "The team's all-time history and player records.",
       &TeamLeagueMenu::openTeamHistoryCareerSlot},
  };
  // The squares stand side by side without gaps: x runs 8, 58, 108, 158, 208, and the last one
  // ends at 258.
  int x = 8;
  for (const auto& s : squares) {
    clicked(AddButton(s.name, x, 60, 50, 50, tr(s.caption), tr(s.tip)), s.slot);
    x += 50;
  }

  // A column of buttons 115 wide at y 30, 45, ...
  auto columnButton = [&](int column, int row, const QString& caption, const QString& tip,
                          void (TeamLeagueMenu::*slot)()) {
    // Rows are 15 apart but 17 high, so neighbours overlap by two pixels. Row 4 lands at y 90.
    QPushButton* button =
        AddButton("upperAreaButton", column, 30 + 15 * row, kColumnButtonWidth, kRowHeight, caption, tip);
    clicked(button, slot);
    return button;
  };
  // Sits at y 90, the place of row 4, so a column with a "more..." button has room for rows 0 to 3
  // only. The button and menu are handed back through the reference parameters into the class's
  // fields.
  auto moreMenu = [&](int column, QPushButton*& button, QMenu*& menu) {
    button = AddButton("upperAreaButton", column, 90, kColumnButtonWidth, kRowHeight, tr("more..."));
    menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("complexMenuNoIcon"));
    menu->setFixedWidth(kColumnButtonWidth);
    button->setMenu(menu);
  };
  // Returns the action so that the caller can keep those whose enabled state changes later; the
  // other results are dropped.
  auto entry = [this](QMenu* menu, const QString& caption, void (TeamLeagueMenu::*slot)()) {
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };

  // The team column(s).
  AddLabel("upperAreaText", 302, 5, 102, 25, tr("TEAM"));
  AddLabel("white_line", 298, 12, 1, 93, QString());
  const int t1 = 300;
  columnButton(t1, 0, narrow ? tr("Unsign. Draftees") : tr("Unsigned Draftees"),
               tr("Players the team owns the rights to, but does not have under contract.<br>"),
               &TeamLeagueMenu::openUnsignedDrafteesSlot);
  columnButton(t1, 1, tr("Possible FAs"),
               tr("Players currently contracted to the team who will become free agents the next July 1 if they "
                  "are not re-signed first.<br>"),
               &TeamLeagueMenu::openPossibleFreeAgentsSlot);
  // Kept in a field because updateDialog switches it on and off. It is made in both layouts, which
  // is why updateDialog uses it without a null test.
  tradeOfferButton =
      columnButton(t1, 2, tr("Trade Offer"), tr("The interface for negotiating a trade with another team."),
                   &TeamLeagueMenu::openTradeOfferSlot);
  columnButton(t1, 3, tr("Transactions"),
               tr("The list of the team's transactions from the last season.  Warning: the load time can become "
                  "very slow after several seasons of transactions have accumulated.<br>"),
               &TeamLeagueMenu::openTeamTransactionsSlot);
  const QString freeAgentTip =
      tr("The offseason list of the available free agents, offers the team has made, and recent signings in this "
         "league.<br>");
  const QString financeTip = tr("A detailed breakdown of the team's finances.");
  const QString personnelTip = tr("The team's non-playing staff.<br>");
  const QString salaryTip =
      tr("A listing of the contracts the team currently has with its players, in a year-by-year format.<br>");
  const QString scoutingTip = tr("The interface for assigning the team's scouts to various tasks and regions.<br>");
  const QString teamEditTip =
      tr("Open the editing interface to change various details about the team (requires commissioner mode to be "
         "on.)<br>");
  // Each branch fills its own set of fields: actions in the narrow layout, buttons in the wide
  // one. Code that uses these fields later has to test them for null.
  if (narrow) {
    moreMenu(t1, teamMoreButton, teamMoreMenu);
    freeAgentEntry = entry(teamMoreMenu, tr("Free Agent Centre"), &TeamLeagueMenu::openTransferCenterSlot);
    entry(teamMoreMenu, tr("Finances"), &TeamLeagueMenu::openFinanceSlot);
    entry(teamMoreMenu, tr("Personnel"), &TeamLeagueMenu::openPersonnelSlot);
    entry(teamMoreMenu, tr("Salary Obligations"), &TeamLeagueMenu::openSalaryObligationsSlot);
    entry(teamMoreMenu, tr("Scouting"), &TeamLeagueMenu::openScoutingSlot);
    teamEditEntry = entry(teamMoreMenu, tr("Edit"), &TeamLeagueMenu::openTeamEditSlot);
  } else {
    freeAgentButton =
        columnButton(t1, 4, tr("Free Agent Centre"), wide(freeAgentTip), &TeamLeagueMenu::openTransferCenterSlot);
    // 300 plus the column width of 115, so the second team column begins exactly where the first
    // ends.
    const int t2 = 415;
    columnButton(t2, 0, tr("Finances"), wide(financeTip), &TeamLeagueMenu::openFinanceSlot);
    columnButton(t2, 1, tr("Personnel"), wide(personnelTip), &TeamLeagueMenu::openPersonnelSlot);
    columnButton(t2, 2, tr("Salary Obligations"), wide(salaryTip), &TeamLeagueMenu::openSalaryObligationsSlot);
    columnButton(t2, 3, tr("Scouting"), wide(scoutingTip), &TeamLeagueMenu::openScoutingSlot);
    teamEditButton = columnButton(t2, 4, tr("Edit"), wide(teamEditTip), &TeamLeagueMenu::openTeamEditSlot);
  }

  // The league column(s).
  const int l1 = narrow ? 400 : 545;
  AddLabel("upperAreaText", l1 + 2, 5, 100, 25, tr("LEAGUE"));
  AddLabel("white_line", l1 - 2, 12, 1, 93, QString());
  columnButton(l1, 0, tr("Standings"), tr("The current league standings."), &TeamLeagueMenu::openStandingsSlot);
  columnButton(l1, 1, tr("Schedule"), tr("A day-by-day view of the schedule for all the teams in the league.<br>"),
               &TeamLeagueMenu::openLeagueScheduleSlot);
  columnButton(l1, 2, tr("Front Office"),
               tr("Various lists of players who may be currently available for trades or signings, or are "
                  "currently injured.<br>"),
               &TeamLeagueMenu::openLeagueRosterSlot);
  columnButton(l1, 3, tr("Milestones"),
               tr("A list of players who are close to reaching significant career achievements.<br>"),
               &TeamLeagueMenu::openMilestoneWatchSlot);
  const QString statsTip = tr("Various statistical displays for the players and teams in this league.<br>");
  const QString eventsTip =
      tr("Significant events, such as trading deadlines and drafts, that are scheduled for this league.<br>");
  const QString rulesTip =
      tr("Various rules and regulations of the league, affecting both on- and off-ice activities.<br>");
  const QString historyTip = tr("The league's all-time history and player records.");
  const QString leagueEditTip =
      tr("Open the editing interface to change various details about the league (requires commissioner mode to be "
         "on.)<br>");
  // The same split as for the team column: the narrow layout keeps leagueEditEntry, the wide one
  // leagueEditButton, and updateDialog enables whichever exists.
  if (narrow) {
    moreMenu(l1, leagueMoreButton, leagueMoreMenu);
    entry(leagueMoreMenu, tr("Stats"), &TeamLeagueMenu::openLeagueStatsSlot);
    entry(leagueMoreMenu, tr("Events"), &TeamLeagueMenu::openLeagueEventsSlot);
    entry(leagueMoreMenu, tr("Rules"), &TeamLeagueMenu::openLeagueInfoSlot);
    entry(leagueMoreMenu, tr("History"), &TeamLeagueMenu::openLeagueHistorySlot);
    leagueEditEntry = entry(leagueMoreMenu, tr("Edit"), &TeamLeagueMenu::openLeagueEditSlot);
  } else {
    columnButton(l1, 4, tr("Stats"), wide(statsTip), &TeamLeagueMenu::openLeagueStatsSlot);
    const int l2 = 625;
    columnButton(l2, 0, tr("Events"), wide(eventsTip), &TeamLeagueMenu::openLeagueEventsSlot);
    columnButton(l2, 1, tr("Rules"), wide(rulesTip), &TeamLeagueMenu::openLeagueInfoSlot);
    columnButton(l2, 2, tr("History"), wide(historyTip), &TeamLeagueMenu::openLeagueHistorySlot);
    leagueEditButton = columnButton(l2, 3, tr("Edit"), wide(leagueEditTip), &TeamLeagueMenu::openLeagueEditSlot);
  }

  // The draft column: three draft logs and today's event.
  const int d = narrow ? 480 : 705;
  AddLabel("upperAreaText", d, 5, 120, 25, tr("DRAFT LOGS"));
  AddLabel("white_line", d - 4, 12, 1, 93, QString());
  // Index b ties a button to its slot. Each slot looks its draft up again at the click with the
  // same order of preference that UpdateDraftLogs uses for the button's text, so the two must be
  // changed together.
  void (TeamLeagueMenu::*logSlots[3])() = {&TeamLeagueMenu::openDraftLogSlot, &TeamLeagueMenu::openDraftLogTwoSlot,
                                           &TeamLeagueMenu::openDraftLogThreeSlot};
  // The buttons stand at y 25, 40 and 55 and start without text; UpdateDraftLogs gives them names
  // or hides them.
  for (int b = 0; b < 3; ++b) {
    draftLogButtons[b] = AddButton("upperAreaButton", d, 25 + 15 * b, kDraftButtonWidth, kRowHeight, QString(),
                                   tr("View the picks made in previous drafts."));
    clicked(draftLogButtons[b], logSlots[b]);
  }
  eventCaption = AddLabel("upperAreaText", d, 70, 120, 25, tr("TODAY'S EVENT"));
  // The draft, protection and release buttons share one rectangle under the caption. They start
  // hidden, and UpdateTodaysEvent shows what the day calls for.
  draftButton = AddButton("upperAreaButton", d, 90, kDraftButtonWidth, kRowHeight, QString());
  // openDraftScreen exists both as this slot without arguments and as a signal taking a bool.
  // qOverload<> picks the slot; without it the member address would be ambiguous.
  connect(draftButton, &QPushButton::clicked, this, qOverload<>(&TeamLeagueMenu::openDraftScreen));
  protectionButton = AddButton("upperAreaButton", d, 90, kDraftButtonWidth, kRowHeight, QString());
  clicked(protectionButton, &TeamLeagueMenu::openDraftProtectionSlot);
  releaseButton = AddButton("upperAreaButton", d, 90, kDraftButtonWidth, kRowHeight, QString());
  clicked(releaseButton, &TeamLeagueMenu::openEditReleasePlayersSlot);
  for (QPushButton* button : {draftButton, protectionButton, releaseButton}) button->hide();

  updateDialog();
}

// Brings the whole strip in line with the globals and can be called at any time, since it does
// nothing before the widgets exist. It is more than a repaint: UpdateTodaysEvent may change
// g_SelectedDraft, and both menus are emptied and rebuilt.
void TeamLeagueMenu::updateDialog() {
  if (!created) return;
  CPersonal* manager = Manager();
  CTeam* managerTeam = TeamOf(manager);
  CTeam* selected = GetTeamByIndex(g_SelectedTeam);

  // 1. The style: the selected team's colours when team colours are on.
  const bool colors = selected && g_CSettings && g_CSettings->team_colors;
  // Team colours need a selected team as well as the setting. Without settings the style sheet is
  // emptied, which removes an earlier one.
  setStyleSheet(colors ? UpperArea::TeamColoredStyle(g_CSettings->style_upper_area_menu, *selected, kBackgroundAlpha)
                       : (g_CSettings ? g_CSettings->style_table_header_normal : QString()));

  // 2.-4. The enabled states.
  const bool teamEdit = IsTeamEditAllowed();
  const bool leagueEdit = IsLeagueEditAllowed();
  // The null tests stand for the layout: only the button or only the menu entry was made.
  if (teamEditButton) teamEditButton->setEnabled(teamEdit);
  if (teamEditEntry) teamEditEntry->setEnabled(teamEdit);
  if (leagueEditButton) leagueEditButton->setEnabled(leagueEdit);
  if (leagueEditEntry) leagueEditEntry->setEnabled(leagueEdit);
  // The first test is needed: with no manager's club and no selected team both pointers are null,
  // and the comparison alone would enable the entry.
  if (freeAgentEntry) freeAgentEntry->setEnabled(managerTeam && managerTeam == selected);
  tradeOfferButton->setEnabled(IsTradeOfferAllowed());

  UpdateDraftLogs();
  UpdateTodaysEvent();
  FillLeagueMenu();
  FillTeamMenu();
  emit updateSubButtons(-1);
}

// Chooses up to three different kinds of draft for the log buttons, in the order entry, second,
// current, initial. With an entry draft and a current draft but no second draft, buttons one and
// two show and the third is hidden. Without a league all three are hidden.
void TeamLeagueMenu::UpdateDraftLogs() {
  const CLeague* league = CurrentLeague();
  CDraft* logs[3] = {};
  if (league) {
    CDraft* entry = DraftAt(league->draftIndex);
    CDraft* second = DraftAt(league->secondDraftIndex);
    CDraft* initial = DraftAt(league->initialDraftIndex);
    CDraft* current = league->GetCurrentDraft();
    if (entry) {
      logs[0] = entry;
      // The third button is filled only when a second draft exists; otherwise the current or
      // initial draft moves up to the second button.
      if (second) {
        logs[1] = second;
        logs[2] = FirstOf({current, initial});
      } else if (current) {
        logs[1] = current;
      } else if (initial && initial->date.year() == SeasonYear()) {
        logs[1] = initial;
      }
    } else {
      // Without an entry draft a single button is filled, even if more than one of the other
      // drafts exists.
      logs[0] = FirstOf({second, current, initial});
    }
  }
  for (int b = 0; b < 3; ++b) {
    if (logs[b]) draftLogButtons[b]->setText(ShortcutSafeText(tr("%1 Log").arg(logs[b]->name)));
    draftLogButtons[b]->setVisible(logs[b] != nullptr);
  }
}

// A null draft leaves caption and button as they are, which after the hiding in UpdateTodaysEvent
// means hidden.
void TeamLeagueMenu::ShowDraftButton(const CDraft* draft) {
  if (!draft) return;
  eventCaption->show();
  draftButton->setText(ShortcutSafeText(draft->name));
  draftButton->show();
}

// Decides which event button appears and, for most draft events, selects the draft in advance. The
// checks run in a fixed order and later ones overwrite earlier ones: if an entry draft and an
// initial draft fall on the same day, the button and g_SelectedDraft end up with the initial
// draft.
void TeamLeagueMenu::UpdateTodaysEvent() {
  const CPersonal* manager = Manager();
  const CTeam* managerTeam = TeamOf(manager);
  const CTeam* selected = GetTeamByIndex(g_SelectedTeam);
  const CLeague* league = CurrentLeague();
  // A commissioner without a club may still open the entry and initial drafts in a world with
  // several managers; the second draft below insists on a club.
  const bool actsForClub = managerTeam || (MultipleManagers() && IsCommissioner(manager));
  // Everything but the release button is hidden first, so the checks below only ever need to show
  // things. The release button is set either way by its own branch.
  eventCaption->hide();
  draftButton->hide();
  protectionButton->hide();
  CDraft* entry = league ? DraftAt(league->draftIndex) : nullptr;

  if (manager && league) {
    // All parts must hold for this branch. On draft day without a club to act for, or without a
    // draft at the index, the chain goes on to the protection and expansion events.
    if (actsForClub && TodaysEvent(kEventDraft, league) && entry) {
      SelectDraft(entry);
      ShowDraftButton(entry);
    } else if (EventDueToday(kEventProtectionLists, league)) {
      // A selected expansion team gets no protection button. The branch counts as taken all the
      // same, so an expansion draft on the same day is not looked at.
      if (!(selected && selected->expansionTeam)) {
        SelectDraft(
            FirstDraft([&](const CDraft& d) { return d.isExpansionDraft && d.expansionLeagueId == league->id; }));
        eventCaption->show();
        const CLeagueEvent* event = TodaysEvent(kEventProtectionLists, league);
        protectionButton->setText(ShortcutSafeText(event ? event->text : QString()));
        protectionButton->show();
      }
    } else if (EventDueToday(kEventExpansionDraft, league)) {
      // The season test passes over expansion drafts of other years. The draft is only named here;
      // openDraftScreen repeats this search at the click and selects it then.
      const CDraft* expansion = FirstDraft([&](const CDraft& d) {
        return d.isExpansionDraft && d.expansionLeagueId == league->id && d.draftYear == SeasonYear();
      });
      ShowDraftButton(expansion ? expansion : entry);
    }
  }

  // Needs no manager, unlike the events around it, so it stands outside the manager test above and
  // before the early return below.
  if (EventDueToday(kEventReleasePlayers, league)) {
    eventCaption->show();
    const CLeagueEvent* event = TodaysEvent(kEventReleasePlayers, league);
    releaseButton->setText(ShortcutSafeText(event ? event->text : QString()));
    releaseButton->show();
  } else {
    releaseButton->hide();
  }

  if (!manager || !league) return;
  CDraft* second = DraftAt(league->secondDraftIndex);
  // Runs after the entry draft check and replaces its text and selection when both fall on one
  // day.
  if (managerTeam && TodaysEvent(kEventSecondDraft, league) && second) {
    SelectDraft(second);
    ShowDraftButton(second);
  }
  CDraft* initial = DraftAt(league->initialDraftIndex);
  if (actsForClub && TodaysEvent(kEventInitialDraft, league) && initial) {
    SelectDraft(initial);
    ShowDraftButton(initial);
  }
}

// Rebuilds the menu and leagueList together in the same order, so the arrow slots step through
// exactly what the menu shows.
void TeamLeagueMenu::FillLeagueMenu() {
  leagueMenu->clear();
  leagueList.clear();
  // A historical world lists every league, inactive ones included. Elsewhere only full leagues of
  // the reference nation's continent group appear, and without such a nation the list stays empty.
  if (WorldGameMode() == kHistoricalWorld) {
    for (CLeague* league : qAsConst(g_LeagueList))
      if (league) leagueList.append(league);
  } else if (const CNation* nation = ReferenceNation()) {
    const int group = nation->continentIndex;
    for (CLeague* league : qAsConst(g_LeagueList))
      if (league && league->isFullLeague && ContinentGroup(*league) == group) leagueList.append(league);
  }
  // Leagues that the comparison ranks as equal keep their order from g_LeagueList, so the arrows
  // do not jump between refills.
  std::stable_sort(leagueList.begin(), leagueList.end(), SortLeaguesByQualityDesc);

  if (const CLeague* league = CurrentLeague()) leaguePicker->setText(ShortcutSafeText(league->name.toUpper()));
  // Stays 0 when the current league is not in the list, as with a league from another continent
  // group. The next arrow then goes to index 1 and the back arrow to the last entry.
  leaguePosition = 0;
  for (int i = 0; i < leagueList.size(); ++i) {
    CLeague* league = leagueList.at(i);
    QString text = league->name;
    // Can appear only in a historical world, because the other list takes full leagues alone.
    if (!league->isFullLeague) text += tr(" (inactive)");
    QAction* action = leagueMenu->addAction(QIcon(league->GetLogoPixmap()), ShortcutSafeText(text));
    action->setData(league->id);
    if (league->id == g_CurrentLeague) leaguePosition = i;
  }
}

void TeamLeagueMenu::AddTeamEntry(CTeam* team) {
  // The team id in the action's data is all that selectTeam gets to know about the entry.
  QAction* action = teamMenu->addAction(QIcon(team->GetLogoPixmap()), ShortcutSafeText(team->GetFullName(-1)));
  action->setData(team->id);
}

void TeamLeagueMenu::AddTeamMenuHeader(const QString& text) {
  // The action takes over the label, and the menu owns the action, so clearing the menu removes
  // both. A header carries no data, so it could not select a team even if it were triggered: the
  // number conversion fails.
  auto* header = new QWidgetAction(teamMenu);
  auto* label = new QLabel(text);
  label->setObjectName(QStringLiteral("headerBlackUpperArea"));
  label->setTextFormat(Qt::PlainText);
  header->setDefaultWidget(label);
  teamMenu->addAction(header);
}

// The menu holds the manager's club, its farm teams and then the current league's active teams; a
// club can appear twice, for example the manager's own club while its league is current. teamList
// holds the last group alone, so the arrows never step to a farm team outside the current league.
void TeamLeagueMenu::FillTeamMenu() {
  teamMenu->clear();
  teamList.clear();
  farmList.clear();
  const CPersonal* manager = Manager();
  CTeam* managerTeam = TeamOf(manager);
  const CLeague* league = CurrentLeague();
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->league == g_CurrentLeague) teamList.append(team);
  std::stable_sort(teamList.begin(), teamList.end(), SortTeamsByName);
  // farmList stays empty without a club, and the farm section with its header is then left out.
  if (managerTeam) {
    for (CTeam* farm : managerTeam->GetFarmTeams(false))
      if (farm) farmList.append(farm);
    std::stable_sort(farmList.begin(), farmList.end(), SortTeamsByName);
  }

  if (const CTeam* selected = GetTeamByIndex(g_SelectedTeam))
    teamPicker->setText(ShortcutSafeText(selected->GetFullName(-1).toUpper()));
  if (managerTeam) AddTeamEntry(managerTeam);
  if (!farmList.isEmpty()) {
    AddTeamMenuHeader(managerTeam ? tr("%1 FARM TEAMS").arg(managerTeam->GetFullName(-1).toUpper()) : tr("FARM TEAMS"));
    for (CTeam* farm : qAsConst(farmList)) AddTeamEntry(farm);
  }
  // Marks the selected team's place among the league's teams; 0 when it is not one of them, as
  // after picking a farm team of another league.
  teamPosition = 0;
  if (!teamList.isEmpty()) {
    AddTeamMenuHeader(league && TodaysEvent(kEventInitialDraft, league)
                          ? tr("%1 TEAMS").arg(league->abbreviation.toUpper())
                          : tr("TEAMS"));
    for (int i = 0; i < teamList.size(); ++i) {
      AddTeamEntry(teamList.at(i));
      if (teamList.at(i)->id == g_SelectedTeam) teamPosition = i;
    }
  }
}

// Also called with null by the league arrows, which have already written g_CurrentLeague; then
// only the signals and the refresh run. The id must be read before updateDialog, since the refill
// clears the menu and deletes the action.
void TeamLeagueMenu::SelectLeague(QAction* action) {
  if (action) {
    bool ok = false;
    const int index = action->data().toInt(&ok);
    // A league that no longer resolves leaves the current one in place, yet the signals and the
    // refresh still follow.
    if (ok && GetLeagueByIndex(index)) {
      g_CurrentLeague = quint16(index);
      const int position = leagueList.indexOf(GetLeagueByIndex(index));
      if (position >= 0) leaguePosition = position;
    }
  }
  // The other arguments are -1 because only the league has changed here.
  emit updateUpperArea(-1, g_CurrentLeague, -1, -1, -1);
  emit updateMainScreen();
  updateDialog();
}

// The team counterpart of SelectLeague, with null again meaning that g_SelectedTeam is already
// set. It does not touch g_CurrentLeague, so picking a farm team of another league leaves the
// league row as it was.
void TeamLeagueMenu::selectTeam(QAction* action) {
  if (action) {
    bool ok = false;
    const int index = action->data().toInt(&ok);
    if (ok && GetTeamByIndex(index)) {
      g_SelectedTeam = index;
      const int position = teamList.indexOf(GetTeamByIndex(index));
      if (position >= 0) teamPosition = position;
    }
  }
  emit updateUpperArea(-1, -1, g_SelectedTeam, -1, -1);
  emit updateMainScreen();
  updateDialog();
}

// Wraps round: in a list of 12, position 0 goes to 11. The qMin keeps the index inside the list if
// the stored position lies past its end. An empty list returns before any signal.
void TeamLeagueMenu::leagueBackSlot() {
  if (leagueList.isEmpty()) return;
  const int last = leagueList.size() - 1;
  leaguePosition = leaguePosition <= 0 ? last : qMin(leaguePosition - 1, last);
  g_CurrentLeague = quint16(leagueList.at(leaguePosition)->id);
  SelectLeague(nullptr);
}

void TeamLeagueMenu::leagueNextSlot() {
  if (leagueList.isEmpty()) return;
  // The last position, or one past it, wraps to 0.
  leaguePosition = leaguePosition >= leagueList.size() - 1 ? 0 : leaguePosition + 1;
  g_CurrentLeague = quint16(leagueList.at(leaguePosition)->id);
  SelectLeague(nullptr);
}

void TeamLeagueMenu::teamBackSlot() {
  // Differs from the league arrows: an empty list skips the step but still sends the signals and
  // refreshes, with the selected team unchanged.
  if (!teamList.isEmpty()) {
    const int last = teamList.size() - 1;
    teamPosition = teamPosition <= 0 ? last : qMin(teamPosition - 1, last);
    g_SelectedTeam = teamList.at(teamPosition)->id;
  }
  selectTeam(nullptr);
}

// Wraps from the last team to the first. Writing the global before the call matters, because
// selectTeam(nullptr) sends whatever g_SelectedTeam holds.
void TeamLeagueMenu::teamNextSlot() {
  if (!teamList.isEmpty()) {
    teamPosition = teamPosition >= teamList.size() - 1 ? 0 : teamPosition + 1;
    g_SelectedTeam = teamList.at(teamPosition)->id;
  }
  selectTeam(nullptr);
}

// Tries the drafts in the order that fills the first log button. If none exists the earlier
// selection stays, and the screen is opened in either case.
void TeamLeagueMenu::openDraftLogSlot() {
  if (const CLeague* league = CurrentLeague())
    SelectDraft(FirstOf({DraftAt(league->draftIndex), DraftAt(league->secondDraftIndex), league->GetCurrentDraft(),
                         DraftAt(league->initialDraftIndex)}));
  emit openDraftLogScreen(false);
}

// Leaves the entry draft out, as that one belongs to the first button.
void TeamLeagueMenu::openDraftLogTwoSlot() {
  if (const CLeague* league = CurrentLeague())
    SelectDraft(
        FirstOf({DraftAt(league->secondDraftIndex), league->GetCurrentDraft(), DraftAt(league->initialDraftIndex)}));
  emit openDraftLogScreen(false);
}

// Matches the third button, which is shown only beside an entry and a second draft.
void TeamLeagueMenu::openDraftLogThreeSlot() {
  if (const CLeague* league = CurrentLeague())
    SelectDraft(FirstOf({league->GetCurrentDraft(), DraftAt(league->initialDraftIndex)}));
  emit openDraftLogScreen(false);
}

void TeamLeagueMenu::openDraftProtectionSlot() {
  const QDate today = WorldDate();
  // Takes the first expansion draft of the current league dated after today; one held today does
  // not count. When none is found, the draft chosen by UpdateTodaysEvent remains selected.
  SelectDraft(FirstDraft(
      [&](const CDraft& d) { return d.expansionLeagueId == g_CurrentLeague && d.isExpansionDraft && d.date > today; }));
  emit openProtectPlayersScreen(false);
}

// Settles g_SelectedDraft from today's events before emitting the signal of the same name. The
// initial draft goes first, then the expansion, second and entry drafts, so the initial draft wins
// here as it does in the button's text.
void TeamLeagueMenu::openDraftScreen() {
  if (const CLeague* league = CurrentLeague()) {
    if (EventDueToday(kEventInitialDraft, league)) {
      // Finds the draft by its flag and league id, not through the league's initialDraftIndex as
      // the button text does.
      SelectDraft(FirstDraft([&](const CDraft& d) { return d.isInitialDraft && d.expansionLeagueId == league->id; }));
    } else if (EventDueToday(kEventExpansionDraft, league)) {
      // The draft the button names: this season's expansion draft, else the entry draft.
      const CDraft* expansion = FirstDraft([&](const CDraft& d) {
        return d.isExpansionDraft && d.expansionLeagueId == league->id && d.draftYear == SeasonYear();
      });
      SelectDraft(expansion ? expansion : DraftAt(league->draftIndex));
    } else {
      // The league's draft indexes count in the same list as g_SelectedDraft, so the number can be
      // copied without a search.
      g_SelectedDraft = EventDueToday(kEventSecondDraft, league) ? league->secondDraftIndex : league->draftIndex;
    }
  }
  emit openDraftScreen(false);
}

void TeamLeagueMenu::openEditReleasePlayersSlot() { emit openRemovePlayersScreen(false); }

// From here on the plain slots change no state and only pass the click on as a signal.
void TeamLeagueMenu::openLeagueHomeScreen() { emit openLeagueHome(false); }
void TeamLeagueMenu::openWorldPopup() { emit openComplexMenu(kLeaguesOfTheWorldPage); }
void TeamLeagueMenu::openTeamHomeScreen() { emit openTeamHome(false); }
void TeamLeagueMenu::openRosterSlot() { emit openRosterScreen(false, -1); }
void TeamLeagueMenu::openLinesSlot() { emit openLineupScreen(false); }
void TeamLeagueMenu::openTacticsSlot() { emit openTacticsScreen(false); }
void TeamLeagueMenu::openTeamScheduleSlot() { emit openTeamScheduleScreen(false); }
void TeamLeagueMenu::openTeamHistoryCareerSlot() { emit openTeamHistoryCareerScreen(false); }
void TeamLeagueMenu::openUnsignedDrafteesSlot() { emit openUnsignedDrafteesScreen(false); }
void TeamLeagueMenu::openPossibleFreeAgentsSlot() { emit openPossibleFreeAgentsScreen(false); }

void TeamLeagueMenu::openTradeOfferSlot() {
  // The button's state dates from the last updateDialog, so the permission is worked out again at
  // the click.
  if (!IsTradeOfferAllowed()) return;
  // Drops any offer selected earlier before the screen opens.
  g_SelectedTradeOffer = -1;
  emit openTradeOfferScreen(false);
}

void TeamLeagueMenu::openTeamTransactionsSlot() { emit openTeamTransactionsScreen(false); }
void TeamLeagueMenu::openTransferCenterSlot() { emit openTransferCenterScreen(false, false); }
void TeamLeagueMenu::openFinanceSlot() { emit openFinanceScreen(false); }
void TeamLeagueMenu::openPersonnelSlot() { emit openTeamStaffScreen(false); }
void TeamLeagueMenu::openSalaryObligationsSlot() { emit openSalaryObligationsScreen(false, true); }
void TeamLeagueMenu::openScoutingSlot() { emit openScoutingScreen(false); }

void TeamLeagueMenu::openTeamEditSlot() {
  // Repeats the check because the entry's enabled state is only as recent as the last refresh.
  if (IsTeamEditAllowed()) emit openTeamEditScreen(false);
}

void TeamLeagueMenu::openStandingsSlot() { emit openStandingsScreen(false, 0); }
void TeamLeagueMenu::openLeagueScheduleSlot() { emit openLeagueScheduleScreen(false); }
void TeamLeagueMenu::openLeagueRosterSlot() { emit openLeagueRosterScreen(false, -5); }
void TeamLeagueMenu::openMilestoneWatchSlot() { emit openMilestoneWatchScreen(false, 0); }
void TeamLeagueMenu::openLeagueStatsSlot() { emit openLeagueStatsScreen(false, 0); }
void TeamLeagueMenu::openLeagueEventsSlot() { emit openLeagueEventsScreen(false); }
void TeamLeagueMenu::openLeagueInfoSlot() { emit openLeagueInfoScreen(false); }
void TeamLeagueMenu::openLeagueHistorySlot() { emit openLeagueHistoryCareerScreen(false); }

void TeamLeagueMenu::openLeagueEditSlot() {
  // Tested again for the same reason; here the league or its season phase may have changed as
  // well.
  if (IsLeagueEditAllowed()) emit openLeagueEditScreen(false, 0);
}

// Qt does not draw a style sheet background for a QWidget subclass by itself, so the paint event
// has to do it.
void TeamLeagueMenu::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
