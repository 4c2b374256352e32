// The player editor's load and save: every widget filled from the player, the team and franchise
// menus, the two dates, and SAVE through the world's player edit.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "ui/screens/playeredit/playeredit_fields.h"
#include "ui/screens/playeredit/playereditscreen.h"
#include "ui/widgets/helpers/shortcuttext.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playeredit.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Moves a player's data between the world and the widgets by way of a PlayerEdits value.
// updateScreen reads the record into one and spreads it over the widgets; saveSlot reads the
// record afresh, overwrites it from the widgets and passes it to ApplyPlayerEdits. Team, franchise
// and the free agent choice have no widget that holds their value, so the members selectedTeam,
// selectedFranchise and freeAgentChosen carry them from load or menu to save. The two dates live
// likewise in their DateCombos objects.
bool IsCommissioner() {
  const CPersonal* manager = GetCurrentHumanManager();
  return manager && manager->commissioner;
}

// An index without a team, such as -1, reads as "Free Agent". Qt buttons treat an ampersand in
// their text as a shortcut marker, hence the detour through ShortcutSafeText for team names.
QString TeamText(int teamIndex) {
  const CTeam* team = GetTeamByIndex(teamIndex);
  return team ? ShortcutSafeText(team->GetFullName(-1)) : PlayerEditScreen::tr("Free Agent");
}

void SelectData(QComboBox* combo, int data) {
  // findData gives -1 when no item carries the value, and that index clears the selection. A null
  // combo is ignored, which covers league rights without a row on the page.
  if (combo) combo->setCurrentIndex(combo->findData(data));
}

int CurrentData(const QComboBox* combo, int fallback) {
  bool isInt = false;
  // isInt stays false when nothing is selected or the data is no number, and the fallback is
  // returned. Together with SelectData this lets a stored nation that has no item come through a
  // save unchanged.
  const int value = combo && combo->currentIndex() >= 0 ? combo->currentData().toInt(&isInt) : fallback;
  return isInt ? value : fallback;
}

QString Name(const char* name) { return QString::fromLatin1(name); }
}  // namespace

void PlayerEditScreen::FillMenus() {
  const auto fullLeague = [](const CLeague& league) { return league.isFullLeague; };
  const auto activeTeam = [](const CTeam& team) { return team.active; };
  FillTeamChoiceMenu(teamMenu, fullLeague, activeTeam, true);
  FillTeamChoiceMenu(franchiseMenu, fullLeague, activeTeam, true);
}

void PlayerEditScreen::updateScreen() {
  // Set before the player is looked up, so the button is right even when there is no player to
  // load.
  saveButton->setEnabled(IsCommissioner());
  const CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player) return;
  const PlayerEdits e = ReadPlayerEdits(*player);
  // The dates go in first; the combos show them once the two Refill calls at the end have run.
  birthday->date = e.birthDate;
  injuryDate->date = e.injuryDate;

  Find<QLineEdit>("_FirstName")->setText(e.firstName);
  Find<QLineEdit>("_LastName")->setText(e.lastName);
  Find<QLineEdit>("_NickName")->setText(e.nickname);
  Find<QLineEdit>("_City")->setText(e.city);
  Find<QSpinBox>("_Height")->setValue(e.height);
  Find<QSpinBox>("_Weight")->setValue(e.weight);
  Find<QSpinBox>("_Contentment")->setValue(e.contentment);
  Find<QSpinBox>("_Reputation")->setValue(e.reputation);
  SelectData(Find<QComboBox>("_NationOneCombo"), e.nation);
  SelectData(Find<QComboBox>("_NationTwoCombo"), e.secondNation);
  Find<QCheckBox>("_RightHander")->setChecked(e.rightHanded);
  for (int i = 0; i < kEditedPositions; ++i) Find<QSpinBox>(Name(kEditorPositionFields[i]))->setValue(e.positions[i]);

  FillMenus();
  // A fresh load drops menu choices not yet saved, also when the user browses on to another
  // player.
  selectedTeam = e.team;
  selectedFranchise = e.franchise;
  freeAgentChosen = false;
  // Without a current team he shows his franchise's name, and keeps it unless the user frees him.
  teamButton->setText(TeamText(e.team >= 0 ? e.team : e.franchise));
  franchiseButton->setText(TeamText(e.franchise));
  // With a tryout contract neither menu can be opened, so a save hands back the team and franchise
  // loaded above.
  const bool tryout = player->HasTryoutContract();
  teamButton->setEnabled(!tryout);
  franchiseButton->setEnabled(!tryout);

  Find<QCheckBox>("_NTC")->setChecked(e.noTrade);
  Find<QCheckBox>("_NMC")->setChecked(e.noMovement);
  // The first salary year is the current season. With season 2024, row 3 is labelled 2026/2027.
  const int season = g_WorldState ? g_WorldState->Season : WorldDate().year();
  for (int i = 1; i <= kEditedSalaryYears; ++i) {
    const int year = season + i - 1;
    Find<QLabel>(QStringLiteral("_Year%1").arg(i))->setText(QStringLiteral("%1/%2").arg(year).arg(year + 1));
    Find<QSpinBox>(QStringLiteral("_Major%1").arg(i))->setValue(e.salaries[i - 1][0]);
    Find<QSpinBox>(QStringLiteral("_Minor%1").arg(i))->setValue(e.salaries[i - 1][1]);
  }
  SelectData(Find<QComboBox>("_TerminationClause"), e.terminationLeague);
  SelectData(Find<QComboBox>("_Injury"), e.injuryType);
  Find<QSpinBox>("_InjuryLength")->setValue(e.injuryLength);
  for (auto it = e.rights.constBegin(); it != e.rights.constEnd(); ++it)
    SelectData(Find<QComboBox>(QStringLiteral("_Rights_%1").arg(it.key())), it.value());
  // An attribute without a box on the page is skipped here and in saveSlot, and so keeps its
  // stored value.
  for (auto it = e.attributes.constBegin(); it != e.attributes.constEnd(); ++it)
    if (auto* spin = Find<QSpinBox>(it.key())) spin->setValue(it.value());
  updateBirthdayCombos();
  updateInjuryCombos();
}

void PlayerEditScreen::saveSlot() {
  const CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player || !IsCommissioner()) return;
  // Starting from the current record keeps whatever the page has no widget for.
  PlayerEdits e = ReadPlayerEdits(*player);
  e.firstName = Find<QLineEdit>("_FirstName")->text();
  e.lastName = Find<QLineEdit>("_LastName")->text();
  e.nickname = Find<QLineEdit>("_NickName")->text();
  e.city = Find<QLineEdit>("_City")->text();
  // An invalid date leaves the birth date just read from the record in place.
  if (birthday->date.isValid()) e.birthDate = birthday->date;
  e.height = quint16(Find<QSpinBox>("_Height")->value());
  e.weight = quint16(Find<QSpinBox>("_Weight")->value());
  e.contentment = quint16(Find<QSpinBox>("_Contentment")->value());
  e.reputation = quint16(Find<QSpinBox>("_Reputation")->value());
  for (int i = 0; i < kEditedPositions; ++i)
    e.positions[i] = quint16(Find<QSpinBox>(Name(kEditorPositionFields[i]))->value());
  e.rightHanded = Find<QCheckBox>("_RightHander")->isChecked();
  // The casts to quint16 rely on the item data and spin box ranges staying within 0 to 65535.
  e.nation = quint16(CurrentData(Find<QComboBox>("_NationOneCombo"), e.nation));
  e.secondNation = quint16(CurrentData(Find<QComboBox>("_NationTwoCombo"), e.secondNation));
  e.team = selectedTeam;
  e.franchise = selectedFranchise;
  // A team of -1 can simply have been loaded that way, so this flag tells a deliberate release
  // from a player who had no current team to begin with.
  e.freeAgentChosen = freeAgentChosen;
  e.noTrade = Find<QCheckBox>("_NTC")->isChecked();
  e.noMovement = Find<QCheckBox>("_NMC")->isChecked();
  for (int i = 1; i <= kEditedSalaryYears; ++i) {
    e.salaries[i - 1][0] = Find<QSpinBox>(QStringLiteral("_Major%1").arg(i))->value();
    e.salaries[i - 1][1] = Find<QSpinBox>(QStringLiteral("_Minor%1").arg(i))->value();
  }
  // Here nothing selected means none, so the fallback is -1 and not the stored value.
  e.terminationLeague = CurrentData(Find<QComboBox>("_TerminationClause"), -1);
  e.injuryType = CurrentData(Find<QComboBox>("_Injury"), -1);
  e.injuryLength = quint16(Find<QSpinBox>("_InjuryLength")->value());
  e.injuryDate = injuryDate->date;
  // Values are replaced in place and no key is added, so the leagues handled are those that
  // ReadPlayerEdits delivered.
  for (auto it = e.rights.begin(); it != e.rights.end(); ++it)
    it.value() = CurrentData(Find<QComboBox>(QStringLiteral("_Rights_%1").arg(it.key())), it.value());
  for (auto it = e.attributes.begin(); it != e.attributes.end(); ++it)
    if (const auto* spin = Find<QSpinBox>(it.key())) it.value() = spin->value();
  // On refusal the page keeps the user's entries and no message appears. On success the reload
  // shows what the record now holds and resets freeAgentChosen.
  if (!ApplyPlayerEdits(playerIndex, e)) return;
  updateScreen();
  emit openMessageDialog(tr("Attention"), tr("Saved!"), tr("OK"), QString(), QString());
}

// "Free Agent" carries -1; a team's entry its index.
void PlayerEditScreen::SelectTeam(QAction* action) {
  if (!action) return;
  // An index that no longer leads to a team is treated like "Free Agent". Nothing reaches the
  // player before SAVE.
  selectedTeam = GetTeamByIndex(action->data().toInt()) ? action->data().toInt() : -1;
  if (selectedTeam < 0) freeAgentChosen = true;
  teamButton->setText(TeamText(selectedTeam));
}

void PlayerEditScreen::SelectFranchise(QAction* action) {
  if (!action) return;
  selectedFranchise = GetTeamByIndex(action->data().toInt()) ? action->data().toInt() : -1;
  // Freeing him from the franchise sets the same flag as freeing him from the team.
  if (selectedFranchise < 0) freeAgentChosen = true;
  franchiseButton->setText(TeamText(selectedFranchise));
}

// The slots pass the combo index on to the date group, whose date member saveSlot reads; the date
// combos themselves are not consulted when saving.
void PlayerEditScreen::EditBirthdayDay(int index) { birthday->EditDay(index); }
void PlayerEditScreen::EditBirthdayMonth(int index) { birthday->EditMonth(index); }
void PlayerEditScreen::EditBirthdayYear(int index) { birthday->EditYear(index); }
void PlayerEditScreen::updateBirthdayCombos() { birthday->Refill(); }
void PlayerEditScreen::EditInjuryDay(int index) { injuryDate->EditDay(index); }
void PlayerEditScreen::EditInjuryMonth(int index) { injuryDate->EditMonth(index); }
void PlayerEditScreen::EditInjuryYear(int index) { injuryDate->EditYear(index); }
void PlayerEditScreen::updateInjuryCombos() { injuryDate->Refill(); }
