// The league editor's commissioner actions and its structure, competition and draft slots.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "ui/screens/league/leagueeditscreen.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/selection.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueactions.h"
#include "world/leagues/tournament.h"
#include "world/records/store/worldlists.h"

// Shared gate of the plain league actions: the slots below hand over a function, and it runs on
// leagueIndex only after MayAct agrees. A new action of the same signature needs just a one-line
// slot.
void LeagueEditScreen::RunAction(bool (*action)(qint32)) {
  if (!MayAct()) return;
  action(leagueIndex);
}

void LeagueEditScreen::calcContractSlot() { RunAction(AllocateLeagueContracts); }
void LeagueEditScreen::resetInjuriesSlot() { RunAction(ResetLeagueInjuries); }
void LeagueEditScreen::resetContentmentSlot() { RunAction(ResetLeagueHappiness); }
void LeagueEditScreen::cpuManagerSlot() { RunAction(RunLeagueComputerManagers); }
void LeagueEditScreen::clearRosterSlot() { RunAction(ClearLeagueRosters); }

// Only asks for the dialog through a signal; nothing in the league changes in this slot.
void LeagueEditScreen::createPlayerSlot() {
  if (MayAct()) emit openCreatePlayerDialog();
}

void LeagueEditScreen::expandLeagueSlot() {
  if (MayAct()) emit openExpandLeagueDialog(leagueIndex);
}

void LeagueEditScreen::generateScheduleSlot() {
  if (!MayAct()) return;
  // Each outcome but kNoLeague gets a message. The empty strings leave the cancel and help texts
  // of openMessageDialog blank.
  switch (GenerateLeagueSchedule(leagueIndex)) {
    case ScheduleGeneration::kGenerated:
      emit openMessageDialog(tr("Attention"), tr("New Schedule generated!"), tr("OK"), QString(), QString());
      break;
    case ScheduleGeneration::kFailed:
      emit openMessageDialog(tr("Error"), tr("Invalid Schedule generated!"), tr("OK"), QString(), QString());
      break;
    case ScheduleGeneration::kSeasonUnderway:
      emit openMessageDialog(tr("Error"), tr("The regular season has begun: its schedule stays."), tr("OK"), QString(),
                             QString());
      break;
    case ScheduleGeneration::kNoLeague:
      break;
  }
}

// The action reports its progress through the callback as step and count. The lambda captures
// locals by reference, so the action may call it only while it runs and must not keep it for
// later.
void LeagueEditScreen::RunNamingAction(bool (*action)(qint32, const std::function<void(int, int)>&), int extraSteps) {
  if (!MayAct()) return;
  const QString text = tr("Create Names");
  bool opened = false;
  action(leagueIndex, [&](int step, int count) {
    // The total is known only at the first report, so the dialog opens here and not before the
    // action. With a count of 40 and 10 extra steps the bar opens with 50.
    if (!opened) {
      opened = true;
      emit OpenProgressBar(count + extraSteps);
    }
    emit UpdateProgressBar(step, text);
    // The action holds the thread until it returns; handling the pending events at each report
    // lets the progress dialog repaint meanwhile.
    QCoreApplication::processEvents();
  });
  // An action that never reported opened no dialog, so there is none to close.
  if (opened) emit CloseProgressBar();
}

void LeagueEditScreen::randomPlayerNamesSlot() { RunNamingAction(RandomizeLeaguePlayerNames, 10); }
void LeagueEditScreen::randomPersonnelNamesSlot() { RunNamingAction(RandomizeLeagueStaffNames, 0); }

// The league's schedule as a template of the "schedules" folder.
void LeagueEditScreen::exportScheduleSlot() {
  if (!MayAct()) return;
  CLeague* league = GetLeagueByIndex(leagueIndex);
  if (!league) return;
  // Handed to ExportSchedule to fill; on failure its text becomes the body of the message.
  QString error;
  if (league->ExportSchedule(&error))
    emit openMessageDialog(tr("Attention"), tr("Schedule exported!"), tr("OK"), QString(), QString());
  else
    emit openMessageDialog(tr("Error"), error, tr("OK"), QString(), QString());
}

void LeagueEditScreen::eraseCareerStatsSlot() {}

// --- structure: staged until the save ---

void LeagueEditScreen::add_conf_slot() {
  // The order of the tests matters, here and in the slots below: without commissioner rights
  // staging is never touched. The widgets are refilled only when staging accepts the change, so a
  // refused one leaves them as they are.
  if (MayAct() && staging.AddConference()) updateLeagueEditScreen();
}
void LeagueEditScreen::add_div_slot(int conference) {
  if (MayAct() && staging.AddDivision(conference)) updateLeagueEditScreen();
}
void LeagueEditScreen::remove_conf_slot(int conference) {
  if (MayAct() && staging.RemoveConference(conference)) updateLeagueEditScreen();
}
// Takes a slot number, unlike add_div_slot, which takes a conference; the two are not
// interchangeable.
void LeagueEditScreen::remove_div_slot(int slot) {
  if (MayAct() && staging.RemoveDivision(slot)) updateLeagueEditScreen();
}
void LeagueEditScreen::add_team_slot(int slot) {
  if (MayAct() && staging.AddTeam(slot)) updateLeagueEditScreen();
}
void LeagueEditScreen::remove_team_slot(int team) {
  if (MayAct() && staging.MarkTeamForRemoval(team)) updateLeagueEditScreen();
}
void LeagueEditScreen::remove_team_slot_final(int team) {
  if (MayAct()) staging.RemoveTeamNow(team);
}

// --- competitions: at once ---

namespace {
// Checks no rights itself, so every caller must ask MayAct first. The screen is reloaded only when
// the add or remove call returns true.
void Competition(LeagueEditScreen& screen, bool add, LeagueCompetition kind) {
  if (add ? AddLeagueCompetition(screen.leagueIndex, kind) : RemoveLeagueCompetition(screen.leagueIndex, kind))
    screen.updateLeagueEditScreen();
}
}  // namespace

void LeagueEditScreen::addPlayoffsSlot() {
  if (MayAct()) Competition(*this, true, LeagueCompetition::kPlayoffs);
}
void LeagueEditScreen::addPrePlayoffsSlot() {
  if (MayAct()) Competition(*this, true, LeagueCompetition::kPrePlayoffs);
}
void LeagueEditScreen::addRelegationSlot() {
  if (MayAct()) Competition(*this, true, LeagueCompetition::kRelegation);
}
void LeagueEditScreen::addInterleagueSlot() {
  if (MayAct()) Competition(*this, true, LeagueCompetition::kInterleague);
}
void LeagueEditScreen::removePlayoffsSlot() {
  if (MayAct()) Competition(*this, false, LeagueCompetition::kPlayoffs);
}
void LeagueEditScreen::removePrePlayoffsSlot() {
  if (MayAct()) Competition(*this, false, LeagueCompetition::kPrePlayoffs);
}
void LeagueEditScreen::removeRelegationSlot() {
  if (MayAct()) Competition(*this, false, LeagueCompetition::kRelegation);
}

// Unlike the other removals, this one removes nothing itself: it puts a question to the user.
// Without a league or an interleague tournament no question appears.
void LeagueEditScreen::removeInterleagueSlot() {
  if (!MayAct()) return;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  const CTournament* tournament = league ? league->GetInterleagueTournament() : nullptr;
  if (!tournament) return;
  // The signal carries only the question's id, so the tournament travels in this global. It must
  // be set before the emit, since a directly connected receiver runs at once.
  g_CurrentGameTournament = tournament->id;
  emit openQuestionDialog(QuestionDialog::kDeleteTournament);
}

// --- the draft views: no layout builds their widgets yet ---

namespace {

// Object names of one draft view. The position in names is the contract: FillDraftView reads 0 as
// the name, 1 as the rounds, 3 as the day and 4 as the month. Its array and loop also use the
// length of 15, so change them together.
struct DraftView {
  const char* combo;
  const char* names[15];
};
// Row 0 serves setDraftOne and updateDraftOne, row 1 the second view. Both rows must list their
// names in the same order.
const DraftView kDraftViews[2] = {
    {"_DraftOneCombo",
     {"_DraftName", "_DraftRounds", "_UndraftedEligibility", "_DraftDateDay", "_DraftDateMonth", "_DraftOrderType",
      "_DraftNationOneCombo", "_DraftRegionOneCombo", "_DraftMinimumAge1", "_DraftMaximumAge1",
      "_DraftSecondNationRegion", "_DraftNationTwoCombo", "_DraftRegionTwoCombo", "_DraftMinimumAge2",
      "_DraftMaximumAge2"}},
    {"_DraftTwoCombo",
     {"_DraftTwoName", "_DraftTwoRounds", "_UndraftedEligibilityTwo", "_DraftTwoDateDay", "_DraftTwoDateMonth",
      "_DraftTwoOrderType", "_DraftTwoNationOneCombo", "_DraftTwoRegionOneCombo", "_DraftTwoMinimumAge1",
      "_DraftTwoMaximumAge1", "_DraftTwoSecondNationRegion", "_DraftTwoNationTwoCombo", "_DraftTwoRegionTwoCombo",
      "_DraftTwoMinimumAge2", "_DraftTwoMaximumAge2"}},
};

// Shows the view's widgets filled from the draft, or hides them without one. Widgets the layout
// does not build are passed over.
void FillDraftView(QWidget* root, const DraftView& view, const CDraft* draft) {
  QWidget* widgets[15];
  for (int i = 0; i < 15; ++i) {
    widgets[i] = root->findChild<QWidget*>(QString::fromLatin1(view.names[i]));
    if (widgets[i]) widgets[i]->setVisible(draft != nullptr);
  }
  // The return comes after the loop, so that a missing draft still hides the widgets.
  if (!draft) return;
  // qobject_cast gives null for a null pointer or another widget class, so each field is filled
  // only if its widget exists with the expected type.
  if (auto* name = qobject_cast<QLabel*>(widgets[0])) name->setText(draft->name);
  if (auto* rounds = qobject_cast<QSpinBox*>(widgets[1])) rounds->setValue(draft->rounds);
  // A draft on 26 June puts 26 in the day box and 6 in the month box; a spin box clamps a value
  // outside its range.
  if (auto* day = qobject_cast<QSpinBox*>(widgets[3])) day->setValue(draft->date.day());
  if (auto* month = qobject_cast<QSpinBox*>(widgets[4])) month->setValue(draft->date.month());
}

}  // namespace

void LeagueEditScreen::setDraftOne(int row) {
  if (auto* combo = findChild<QComboBox*>(QString::fromLatin1(kDraftViews[0].combo))) {
    // The draft's index is the item's data, not its row: if row 2 carries 17, firstDraft becomes
    // 17. Without the combo the earlier choice stays.
    firstDraft = combo->itemData(row).toInt();
    updateDraftOne();
  }
}

void LeagueEditScreen::setDraftTwo(int row) {
  if (auto* combo = findChild<QComboBox*>(QString::fromLatin1(kDraftViews[1].combo))) {
    secondDraft = combo->itemData(row).toInt();
    updateDraftTwo();
  }
}

// Redraws from the stored index, so it can also be called without a new selection. A null draft
// hides the view.
void LeagueEditScreen::updateDraftOne() { FillDraftView(this, kDraftViews[0], GetDraftByIndex(firstDraft)); }
void LeagueEditScreen::updateDraftTwo() { FillDraftView(this, kDraftViews[1], GetDraftByIndex(secondDraft)); }

void LeagueEditScreen::SelectLeague(QAction* action) {
  // A number chooses that league id, shown as "None"; the league menu's own entries come with
  // the league button.
  bool number = false;
  // The flag, not the value, tells whether a number was given, because 0 is also a possible league
  // id. It stays false for a null action and for data that does not convert.
  const int value = action ? action->data().toInt(&number) : 0;
  if (!number) return;
  // Stored before the button is looked up, so the choice holds even when no such button exists.
  chosenLeague = value;
  if (auto* button = findChild<QPushButton*>(QStringLiteral("_LeagueButton"))) button->setText(tr("None"));
}
