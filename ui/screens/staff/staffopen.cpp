// BaseScreen's openers of the staff contract, job application and scout assignment dialogs.
#include "ui/screens/staff/addscoutjobdialog.h"
#include "ui/screens/staff/applyforjobdialog.h"
#include "ui/screens/staff/signstaffdialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/wiringgroups.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Panel sizes of the dialogs whose openers choose them.
constexpr PanelSize kContractSize{650, 300};  // staff contracts and job applications
// Larger than the contract size; used for the scout assignment dialog alone.
constexpr PanelSize kScoutJobSize{900, 550};
}  // namespace

void BaseScreen::openSignStaffDialog() {
  // Checked before anything is created, so a refused call leaves no dialog behind.
  if (RefusedWhileTurnPending("openSignStaffDialog")) return;
  auto* dialog = new SignStaffDialog(this, kContractSize.width, kContractSize.height, tr("Negotiate Contract"),
                                     QString(), tr("OK"), tr("CANCEL"));
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  // The top bar can be absent; the dialog then opens without this connection.
  if (upperArea) connect(dialog, &SignStaffDialog::ReloadTeamLeaueMenu, upperArea, &UpperArea::ReloadTeamLeaueMenu);
  wiring::Progress(*this, dialog);
  connect(dialog, &SignStaffDialog::UpdateUpperArea, this, &BaseScreen::ReloadUpperArea);
  wiring::Action(upperArea.data(), dialog);
  // Comes last, once the dialog's signals are connected.
  RegisterDialog(dialog);
}

void BaseScreen::openApplyForJobDialog() {
  if (RefusedWhileTurnPending("openApplyForJobDialog")) return;
  // No contracts are drawn for a post he may not take.
  const CPersonal* manager = GetCurrentHumanManager();
  // Without a current human manager the result is kNoTeam, so that case takes the same message
  // path as any other refusal and the manager is never dereferenced when null.
  const ManagerPostRefusal refusal =
      manager ? CheckManagerPost(*manager, GetTeamByIndex(g_SelectedTeam)) : ManagerPostRefusal::kNoTeam;
  if (refusal != ManagerPostRefusal::kNone) {
    // The refusal text becomes the message, and the empty cancel and help texts leave OK as the
    // only caption given.
    openMessageDialog(tr("Apply For Job"), ManagerPostRefusalText(refusal), tr("OK"), QString(), QString());
    return;
  }
  auto* dialog = new ApplyForJobDialog(this, kContractSize.width, kContractSize.height, tr("Apply For Job"), QString(),
                                       tr("OK"), tr("CANCEL"));
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  if (upperArea) {
    connect(dialog, &ApplyForJobDialog::ReloadTeamLeaueMenu, upperArea, &UpperArea::ReloadTeamLeaueMenu);
    // Qt calls slots in the order they were connected, so the menu is reloaded before it is
    // opened. Swapping the two lines would open it with its old content.
    connect(dialog, &ApplyForJobDialog::ReloadTeamLeaueMenu, upperArea, &UpperArea::OpenLeagueMenu);
  }
  wiring::Progress(*this, dialog);
  // UpdateUpperAreaInfo is overloaded, so the version with five ints has to be named.
  if (upperArea)
    connect(dialog, &ApplyForJobDialog::updateUpperArea, upperArea,
            qOverload<int, int, int, int, int>(&UpperArea::UpdateUpperAreaInfo));
  connect(dialog, &ApplyForJobDialog::UpdateUpperArea, this, &BaseScreen::ReloadUpperArea);
  wiring::Msg(*this, dialog);
  RegisterDialog(dialog);
}

// Takes the scout as an argument and does not use the global selection. The record is looked up
// first because the title needs his name.
void BaseScreen::openAddScoutJobDialog(int staff) {
  if (RefusedWhileTurnPending("openAddScoutJobDialog")) return;
  const CPersonal* scout = GetPersonalByIndex(staff);
  if (!scout) return;  // no scout to assign
  auto* dialog =
      new AddScoutJobDialog(this, staff, kScoutJobSize.width, kScoutJobSize.height,
                            tr("%1 Assignment").arg(scout->GetFullName()), QString(), tr("Yes"), tr("No"), QString());
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  RegisterDialog(dialog);
}
