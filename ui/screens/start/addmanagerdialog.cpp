/*
 * Lets the user create one or more human managers before a new game starts, then initialises and
 * saves that game. One set of fields serves all managers: editedManagerIndex names the record
 * shown, WriteFields copies the fields into it and updateDialog copies it back, so the fields have
 * to be saved before another record is shown. A team picked for one manager drops out of the menu
 * of free teams. OK writes the fields a last time, locks them, runs InitializeNewGame once and
 * then SaveAndStart, which can be repeated after a failed save.
 */
#include "ui/screens/start/addmanagerdialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/helpers/shortcuttext.h"
#include "ui/widgets/input/editorfields.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/helper/newgame.h"
#include "world/leagues/league.h"
#include "world/order/geographyorder.h"
#include "world/order/leagueorder.h"
#include "world/order/teamorder.h"
#include "world/records/base/wordtables.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/staff/staffedit.h"
#include "world/teams/team.h"

namespace {

constexpr int kRowHeight = 20;
constexpr int kBirthYears = 70;
constexpr int kManagerAge = 30;
constexpr int kSaveSteps = 15;
constexpr int kStartSteps = 8;
constexpr double kMajorNationThreshold = 0.0008;
// Each value is stored as the item data of its row, and updateDialog selects a row by exact value.
// A stored reputation that is not in this list leaves the first row selected.
constexpr quint16 kStartReputations[] = {0, 1, 6, 11, 16, 31, 51, 66, 81, 91, 99};

const char* const kInitializing = "Initializing Game";

template <class Label>
Label* AddLabel(QWidget* parent, const QString& text, int x, int y, int width) {
  auto* label = new Label(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setGeometry(x, y, width, kRowHeight);
  return label;
}

ComboBox* AddCombo(QWidget* parent, int x, int y, int width, int listHeight) {
  auto* combo = new ComboBox(parent);
  combo->setGeometry(x, y, width, kRowHeight);
  combo->view()->setMinimumHeight(listHeight);
  return combo;
}

LineEdit* AddLineEdit(QWidget* parent, const QString& name, int x, int y, int width) {
  auto* edit = new LineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(x, y, width, kRowHeight);
  return edit;
}

// The schedule of the old saved games and of a program without a world: the current year.
int WorldYear() {
  const QDate date = WorldDate();
  return date.isValid() ? date.year() : QDate::currentDate().year();
}

}  // namespace

AddManagerDialog::AddManagerDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                                   const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  // The youngest manager offered is kManagerAge years old by calendar year: a world in 2000 gives
  // 1970. BuildLayout fills the year list from this value, so it must be set first.
  newestBirthYear = WorldYear() - kManagerAge;
  birthDate = QDate(newestBirthYear, 6, 28);
  panel->setGraphicsEffect(CreateDropShadowEffect());
  BuildLayout();

  // A world loaded with human managers starts without any.
  ClearHumanManagers();
  // Taken after the old managers are cleared and before the first new one is added.
  // openContextMenu offers no removal for an index below it, and removeManagerSlot hands it to
  // RemoveCreatedManager as well.
  m_firstCreated = g_PersonalList.size();
  updateTeamMenu();
  addManagerSlot();
}

// Places the widgets by fixed rows, 21 pixels apart for a height of 20. The columns come from the
// panel width: at 1000, c is 656, l is 218, f is 436 and fx is 243. The nation, job, reputation,
// fired and fog fields have no connection of their own; WriteFields picks their values up with the
// next save.
void AddManagerDialog::BuildLayout() {
  const int w = panel->width();
  const int c = 2 * w / 3 - 10;
  const int l = c / 3;
  const int f = 2 * l;
  const int fx = 25 + l;

  AddLabel<HeaderLabelDialog>(panel, tr("PERSONAL INFO"), 25, 70, c);
  AddLabel<BoxRowLabel>(panel, tr("First Name"), 25, 91, l);
  firstNameEdit = AddLineEdit(panel, QStringLiteral("_FirstName"), fx, 91, f);
  firstNameEdit->setText(QStringLiteral("Joe"));
  AddLabel<BoxAlternateRowLabel>(panel, tr("Last Name"), 25, 112, l);
  lastNameEdit = AddLineEdit(panel, QStringLiteral("_LastName"), fx, 112, f);
  lastNameEdit->setText(QStringLiteral("Average"));
  AddLabel<BoxRowLabel>(panel, tr("Nick Name"), 25, 133, l);
  nickNameEdit = AddLineEdit(panel, QStringLiteral("_NickName"), fx, 133, f);
  for (LineEdit* edit : {firstNameEdit, lastNameEdit, nickNameEdit})
    connect(edit, &QLineEdit::editingFinished, this, [this] { saveChanges(); });

  AddLabel<BoxAlternateRowLabel>(panel, tr("Nationality"), 25, 154, l);
  nationCombo = AddCombo(panel, fx, 154, f, 298);
  nationCombo->setObjectName(QStringLiteral("_NationCombo"));
  FillNationCombo();

  AddLabel<BoxRowLabel>(panel, tr("Date of Birth"), 25, 175, l);
  dayCombo = AddCombo(panel, fx, 175, f / 4, 298);
  monthCombo = AddCombo(panel, fx + f / 4, 175, f / 2, 150);
  yearCombo = AddCombo(panel, fx + 3 * f / 4, 175, f / 4, 298);
  connect(dayCombo, qOverload<int>(&QComboBox::activated), this, &AddManagerDialog::EditBirthdayDay);
  connect(monthCombo, qOverload<int>(&QComboBox::activated), this, &AddManagerDialog::EditBirthdayMonth);
  connect(yearCombo, qOverload<int>(&QComboBox::activated), this, &AddManagerDialog::EditBirthdayYear);
  FillBirthdayCombos();

  AddLabel<HeaderLabelDialog>(panel, tr("TEAM & PLAY MODE"), 25, 215, c);
  AddLabel<BoxRowLabel>(panel, tr("Play Mode"), 25, 236, l);
  commissionerBox = new QCheckBox(tr("Play in Commissioner Mode"), panel);
  commissionerBox->setObjectName(QStringLiteral("white"));
  commissionerBox->setGeometry(fx, 236, f, kRowHeight);
  connect(commissionerBox, &QCheckBox::stateChanged, this, [this] { saveChanges(); });
  AddLabel<BoxAlternateRowLabel>(panel, QString(), 25, 257, l);
  cannotBeFiredBox = new QCheckBox(tr("Cannot be fired"), panel);
  cannotBeFiredBox->setGeometry(fx, 257, f, kRowHeight);
  fogOfWarBox = new QCheckBox(tr("Fog of War"), panel);
  fogOfWarBox->setObjectName(QStringLiteral("white"));
  fogOfWarBox->setGeometry(fx, 278, f, kRowHeight);
  fogOfWarBox->setToolTip(
      tr("Player attributes are not displayed. You have to use scouting reports and stats to evaluate a player"));
  AddLabel<BoxAlternateRowLabel>(panel, tr("Job"), 25, 299, l);
  jobCombo = AddCombo(panel, fx, 299, f, 40);
  jobCombo->addItem(tr("General Manager + Head Coach"));
  jobCombo->addItem(tr("General Manager"));

  AddLabel<BoxRowLabel>(panel, tr("Select Team"), 25, 320, l);
  teamButton = new QPushButton(tr("Start Unemployed"), panel);
  teamButton->setObjectName(QStringLiteral("LeagueCombo"));
  teamButton->setGeometry(fx, 320, f, kRowHeight);
  teamMenu = new QMenu(teamButton);
  teamMenu->setFixedWidth(f);
  AddLabel<BoxAlternateRowLabel>(panel, tr("Start Reputation"), 25, 341, l);
  reputationCombo = AddCombo(panel, fx, 341, f, 75);
  change_rep_combo();

  AddLabel<HeaderLabelDialog>(panel, tr("PASSWORD"), 25, 381, c);
  AddLabel<BoxRowLabel>(panel, tr("Use Password for Login"), 25, 402, l);
  usePasswordBox = new QCheckBox(tr("Use Password"), panel);
  usePasswordBox->setObjectName(QStringLiteral("white"));
  usePasswordBox->setGeometry(fx, 402, f, kRowHeight);
  connect(usePasswordBox, &QCheckBox::stateChanged, this, [this] { saveChanges(); });
  AddLabel<BoxAlternateRowLabel>(panel, tr("Enter Password"), 25, 423, l);
  password1Edit = AddLineEdit(panel, QStringLiteral("_Password1"), fx, 423, f);
  password1Edit->setEchoMode(QLineEdit::Password);
  AddLabel<BoxRowLabel>(panel, tr("Confirm Password"), 25, 444, l);
  password2Edit = AddLineEdit(panel, QStringLiteral("_Password2"), fx, 444, f);
  password2Edit->setEchoMode(QLineEdit::Password);
  // Only the second field saves when editing ends. A save after the first one would hand
  // ApplyManagerPassword a typed password without its confirmation.
  connect(password2Edit, &QLineEdit::editingFinished, this, [this] { saveChanges(); });

  const int rx = 3 * l + 35;
  managersHeader = AddLabel<HeaderLabelDialog>(panel, tr("ACTIVE HUMAN MANAGERS"), rx, 70, c);
  managersHeader->hide();
  managersTable = new Table(panel);
  auto* header = new Header(managersTable);
  managersTable->setHeader(header);
  connect(header, &Header::changeEnter, managersTable, &Table::prepareTooltip);
  managersTable->setObjectName(QStringLiteral("alternate_row_color"));
  managersTable->setGeometry(rx, 91, 973 - rx, 380);
  managersTable->setUniformRowHeights(false);
  managersTable->setIconSize(QSize(26, 14));
  managersTable->setSortingEnabled(false);
  managersTable->setHeaderStyle();
  connect(managersTable, &QTreeWidget::itemClicked, this, &AddManagerDialog::OpenManagerSlot);

  addButton = new QPushButton(tr("ADD ADDITIONAL MANAGER"), panel);
  addButton->setObjectName(QStringLiteral("dialog_button_cancel"));
  addButton->setGeometry(25, panel->height() - 45, 210, 33);
  connect(addButton, &QPushButton::clicked, this, &AddManagerDialog::addManagerSlot);
  contextMenu = new QMenu(this);
}

// Lists the nations above the threshold first and the rest after a separator, each group by name.
// The separator takes a row of its own, so a row number says nothing about the nation; its id is
// kept as item data and found with findData.
void AddManagerDialog::FillNationCombo() {
  QList<CNation*> major;
  QList<CNation*> other;
  for (CNation* nation : qAsConst(g_NationList)) {
    if (!nation) continue;
    (nation->qualityValues[0] > kMajorNationThreshold ? major : other).append(nation);
  }
  std::sort(major.begin(), major.end(), SortNationsByName);
  std::sort(other.begin(), other.end(), SortNationsByName);
  auto add = [this](const CNation* nation) {
    const QImage flag = nation->GetFlag();
    nationCombo->addItem(flag.isNull() ? QIcon() : QIcon(QPixmap::fromImage(flag)), nation->GetName(), nation->id);
  };
  for (const CNation* nation : qAsConst(major)) add(nation);
  if (!major.isEmpty() && !other.isEmpty()) nationCombo->insertSeparator(nationCombo->count());
  for (const CNation* nation : qAsConst(other)) add(nation);
  // findData gives -1 when the nation is not in the list. Then nothing is selected, and
  // WriteFields leaves profile.nationality at its default.
  nationCombo->setCurrentIndex(nationCombo->findData(int(kDefaultManagerNation)));
}

// Rebuilds all three lists from birthDate, because the number of days depends on month and year:
// February gives 29 rows in 1968 and 28 in 1969.
void AddManagerDialog::FillBirthdayCombos() {
  const QSignalBlocker dayBlock(dayCombo);
  const QSignalBlocker monthBlock(monthCombo);
  const QSignalBlocker yearBlock(yearCombo);
  yearCombo->clear();
  for (int i = 0; i < kBirthYears; ++i) yearCombo->addItem(QString::number(newestBirthYear - i));
  const int yearRow = newestBirthYear - birthDate.year();
  yearCombo->setCurrentIndex(yearRow >= 0 && yearRow < kBirthYears ? yearRow : -1);
  monthCombo->clear();
  const QLocale locale;
  for (int month = 1; month <= 12; ++month) monthCombo->addItem(locale.monthName(month, QLocale::LongFormat));
  monthCombo->setCurrentIndex(birthDate.month() - 1);
  dayCombo->clear();
  for (int day = 1; day <= birthDate.daysInMonth(); ++day) dayCombo->addItem(QString::number(day));
  dayCombo->setCurrentIndex(birthDate.day() - 1);
}

void AddManagerDialog::SetBirthDateParts(int year, int month, int day) {
  if (month < 1 || month > 12) return;
  const QDate date(year, month, day);
  // Changing one part can give a day that does not exist. 31 January moved to February becomes 1
  // February, and 29 February 1968 moved to 1969 becomes 1 February 1969.
  birthDate = date.isValid() ? date : QDate(year, month, 1);
  FillBirthdayCombos();
}

void AddManagerDialog::EditBirthdayDay(int index) {
  if (index < 0) return;
  SetBirthDateParts(birthDate.year(), birthDate.month(), index + 1);
}

void AddManagerDialog::EditBirthdayMonth(int index) {
  if (index < 0 || index > 11) return;
  SetBirthDateParts(birthDate.year(), index + 1, birthDate.day());
}

void AddManagerDialog::EditBirthdayYear(int index) {
  if (index < 0 || index >= kBirthYears) return;
  SetBirthDateParts(newestBirthYear - index, birthDate.month(), birthDate.day());
}

// Offers active teams that no human manager holds, grouped by league. SelectTeam calls this while
// an action of the same menu is still emitting triggered, so the old actions must not be deleted
// on the spot.
void AddManagerDialog::updateTeamMenu() {
  EmptyMenuLater(teamMenu);
  QList<CTeam*> candidates;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && !IsTeamHeldByHuman(team->id)) candidates.append(team);
  std::sort(candidates.begin(), candidates.end(), SortTeamsByName);

  const CTeam* chosen = chosenTeam >= 0 ? GetTeamByIndex(chosenTeam) : nullptr;
  teamButton->setText(chosen ? ShortcutSafeText(chosen->GetFullName()) : tr("Start Unemployed"));

  QAction* unemployed = teamMenu->addAction(tr("Start Unemployed"));
  unemployed->setData(-1);
  connect(unemployed, &QAction::triggered, this, [this, unemployed] { SelectTeam(unemployed); });
  teamMenu->addSeparator();

  QList<CLeague*> leagues;
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isPlayable && league->isFullLeague) leagues.append(league);
  std::sort(leagues.begin(), leagues.end(), SortLeaguesByName);
  for (CLeague* league : qAsConst(leagues)) {
    // In menu and button texts Qt takes & as a shortcut mark, hence ShortcutSafeText for names
    // that may contain one.
    QMenu* sub = teamMenu->addMenu(QIcon(league->GetLogoPixmap()), ShortcutSafeText(league->name));
    for (CTeam* team : qAsConst(candidates)) {
      if (team->league != league->id) continue;
      QAction* action = sub->addAction(QIcon(team->GetLogoPixmap()), ShortcutSafeText(team->GetFullName()));
      action->setData(team->id);
      connect(action, &QAction::triggered, this, [this, action] { SelectTeam(action); });
    }
  }
  teamButton->setMenu(teamMenu);
}

void AddManagerDialog::SelectTeam(QAction* action) {
  if (!action || !editedManager) return;
  const int id = action->data().toInt();
  const CTeam* team = id >= 0 ? GetTeamByIndex(id) : nullptr;
  // A menu built before another manager took the team offers it no more.
  if (id >= 0 && (!team || !team->active || IsTeamHeldByHuman(team->id, editedManager))) return;
  chosenTeam = team ? team->id : -1;
  teamButton->setText(team ? ShortcutSafeText(team->GetFullName()) : tr("Start Unemployed"));
  editedManager->chosenTeam = chosenTeam;
  // The reputation list is rebuilt before saving, because WriteFields reads it: with a team it
  // holds the single entry Automatic. The menu comes last, so that the team just taken is left out
  // and the one given up is offered again.
  change_rep_combo();
  saveChanges(true);
  updateTeamMenu();
}

// A team fixes the reputation: the list then has one disabled entry with the value -1, which
// WriteFields turns into 0. Without a team the user picks a start value, beginning at the first.
void AddManagerDialog::change_rep_combo() {
  reputationCombo->clear();
  if (chosenTeam >= 0) {
    reputationCombo->addItem(tr("Automatic"), -1);
    reputationCombo->setEnabled(false);
    return;
  }
  for (quint16 value : kStartReputations) reputationCombo->addItem(ConvertExperienceToString(value), int(value));
  reputationCombo->setEnabled(true);
  reputationCombo->setCurrentIndex(0);
}

void AddManagerDialog::addManagerSlot() {
  // The fields still belong to the manager shown, so they are saved before editedManager changes;
  // moving the focus also ends an edit in progress in another field. While editedManager is null
  // the save does nothing.
  firstNameEdit->setFocus();
  saveChanges(true);
  CPersonal* manager = AddDefaultHumanManager(DefaultManagerKind::kNewGame, birthDate);
  if (!manager) return;
  editedManager = manager;
  editedManagerIndex = g_PersonalList.indexOf(manager);
  m_passwordPending = false;
  updateDialog();
}

void AddManagerDialog::saveChanges(bool refresh) { WriteFields(refresh, false); }

// Copies the fields into the edited record. The result concerns the password alone: false means it
// was refused, while true also covers the case that there was nothing to write.
bool AddManagerDialog::WriteFields(bool refresh, bool onOk) {
  CPersonal* m = editedManager;
  // The pointer is used only while the list still holds the same record at the stored index.
  // m_fieldsLocked stops further writes once OK has handed the records to the new game.
  if (!m || m_fieldsLocked || GetPersonalByIndex(editedManagerIndex) != m) return true;

  ManagerProfile profile;
  profile.lastName = lastNameEdit->text();
  profile.firstName = firstNameEdit->text();
  profile.nickName = nickNameEdit->text();
  profile.birthDate = birthDate;
  if (nationCombo->currentIndex() >= 0) profile.nationality = int(nationCombo->currentData().toUInt());
  profile.generalManager = jobCombo->currentIndex() == 1;
  profile.commissioner = commissionerBox->isChecked();
  profile.blindMode = fogOfWarBox->isChecked();
  profile.team = chosenTeam;
  if (reputationCombo->currentIndex() >= 0) profile.reputation = std::max(0, reputationCombo->currentData().toInt());
  profile.canBeFired = !cannotBeFiredBox->isChecked();
  ApplyManagerProfile(editedManagerIndex, profile);

  const bool passwordKept = WritePassword(onOk);
  if (refresh) updateDialog();
  return passwordKept;
}

bool AddManagerDialog::WritePassword(bool onOk) {
  CPersonal* m = editedManager;
  const bool use = usePasswordBox->isChecked();
  const QString first = password1Edit->text();
  const QString second = password2Edit->text();
  PasswordChange change;
  // A ticked box with empty fields means different things by moment. While editing, it sets
  // m_passwordPending, which keeps the box ticked through a reload, and counts as accepted; on OK
  // it is refused as an empty password. A manager who already has a password takes the other
  // branch.
  if (use && first.isEmpty() && second.isEmpty() && !m->IsPasswordGuarded()) {
    // "Use Password" checked before anything was typed: the fields wait for the password.
    m_passwordPending = true;
    if (!onOk) return true;
    change = PasswordChange::kEmpty;
  } else {
    change = ApplyManagerPassword(*m, use, first, second);
  }
  m_passwordPending = false;
  const QString refusal = PasswordChangeMessage(change);
  if (refusal.isEmpty()) return true;
  {
    // setChecked would emit stateChanged and so start another save from within this one.
    const QSignalBlocker block(usePasswordBox);
    usePasswordBox->setChecked(m->IsPasswordGuarded());
  }
  password1Edit->clear();
  password2Edit->clear();
  emit openMessageDialog(tr("Attention"), refusal, tr("OK"), QString(), QString());
  return false;
}

// Loads the edited record into the fields, the reverse of WriteFields. The record is looked up
// again by its index, and when it is gone only the table is refilled.
void AddManagerDialog::updateDialog() {
  editedManager = GetPersonalByIndex(editedManagerIndex);
  if (CPersonal* m = editedManager) {
    birthDate = m->GetBirthDate().isValid() ? m->GetBirthDate() : QDate(newestBirthYear, 6, 28);
    chosenTeam = m->chosenTeam;
    // Both boxes save on stateChanged. Without the blockers, setting one would write half-loaded
    // fields back into the record; they last until the end of this block, which covers both
    // setChecked calls below.
    const QSignalBlocker commissionerBlock(commissionerBox);
    const QSignalBlocker passwordBlock(usePasswordBox);
    lastNameEdit->setText(m->lastName ? m->GetLastName() : QString());
    firstNameEdit->setText(m->firstName ? m->GetFirstName() : QString());
    nickNameEdit->setText(m->thirdName ? m->GetThirdName() : QString());
    nationCombo->setCurrentIndex(nationCombo->findData(int(m->GetNationIndex())));
    FillBirthdayCombos();

    cannotBeFiredBox->setChecked(!m->canBeFired);
    // Fog of war is one setting of the world, not of the manager, so each manager shown has the
    // same tick.
    fogOfWarBox->setChecked(g_WorldState && g_WorldState->BlindMode);
    jobCombo->setCurrentIndex(m->role != kRoleManagerAndCoach ? 1 : 0);

    const CTeam* team = chosenTeam >= 0 ? GetTeamByIndex(chosenTeam) : nullptr;
    teamButton->setText(team ? ShortcutSafeText(team->GetFullName()) : tr("Start Unemployed"));
    change_rep_combo();
    if (chosenTeam < 0) {
      const int row = reputationCombo->findData(int(m->reputation));
      if (row >= 0) reputationCombo->setCurrentIndex(row);
    }

    // The stored password is never shown.
    usePasswordBox->setChecked(m->IsPasswordGuarded() || m_passwordPending);
    password1Edit->clear();
    password2Edit->clear();
    commissionerBox->setChecked(m->commissioner);
  }
  FillManagersTable();
}

// Adds one row per human manager, with his index in g_PersonalList in the hidden column 1, from
// where OpenManagerSlot reads it. An index may go stale when a record is added or removed, so both
// paths refill the table through updateDialog.
void AddManagerDialog::FillManagersTable() {
  managersTable->hide();
  managersTable->BeginFill();
  managersTable->setColumnCount(2);
  SetTableColumns(managersTable, {0, 0}, {tr("ACTIVE HUMAN MANAGERS"), QString()});
  managersTable->hideColumn(1);
  for (int i = 0; i < g_PersonalList.size(); ++i) {
    const CPersonal* person = g_PersonalList.at(i);
    if (!person || !person->humanManager) continue;
    const CTeam* team = person->chosenTeam >= 0 ? GetTeamByIndex(person->chosenTeam) : nullptr;
    const QString row = person->GetFullName() + QStringLiteral(" (") + (team ? team->GetFullName() : tr("no team")) +
                        (person->commissioner ? tr(", commissioner)") : QStringLiteral(")"));
    auto* item = new TableItem(managersTable);
    item->setText(0, row);
    item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    item->setToolTip(0, PlainToolTip(row));
    item->setData(1, Qt::DisplayRole, i);
  }
  managersTable->EndFill();
  managersTable->show();
}

void AddManagerDialog::OpenManagerSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  bool valid = false;
  const int index = item->data(1, Qt::DisplayRole).toInt(&valid);
  if (!valid) return;
  // The fields belong to the manager shown; they are saved before another one is shown, for a
  // context click too, so they never reach the wrong record.
  saveChanges(false);
  editedManagerIndex = index;
  m_passwordPending = false;
  updateDialog();
  if (column != 0) openContextMenu();
}

// Removal is offered only while two or more human managers exist, so the last one stays, and only
// for a manager whose index is at or above m_firstCreated.
void AddManagerDialog::openContextMenu() {
  if (CountHumanManagers() < 2 || editedManagerIndex < m_firstCreated) return;
  contextMenu->clear();
  QAction* remove = contextMenu->addAction(tr("Remove Manager"));
  connect(remove, &QAction::triggered, this, &AddManagerDialog::removeManagerSlot);
  contextMenu->popup(QCursor::pos());
}

void AddManagerDialog::removeManagerSlot() {
  const int index = editedManagerIndex;
  const CPersonal* removed = GetPersonalByIndex(index);
  if (!removed || !removed->humanManager || CountHumanManagers() < 2) return;
  // With editedManager null, a save that comes in during the removal writes nothing to the record
  // on its way out. It is set again if the removal is refused.
  editedManager = nullptr;
  if (!RemoveCreatedManager(index, m_firstCreated)) {
    editedManager = GetPersonalByIndex(index);
    return;
  }
  // The nearest human manager before the removed one, else the first after it.
  int next = -1;
  // The list may have become shorter, hence std::min: after removing index 103 from a list now 103
  // long, the search starts at 102. Going up, it starts at the removed index itself, because a
  // later record may have moved into the gap.
  for (int i = std::min(index, int(g_PersonalList.size())) - 1; i >= 0 && next < 0; --i)
    if (g_PersonalList.at(i) && g_PersonalList.at(i)->humanManager) next = i;
  for (int i = index; i < g_PersonalList.size() && next < 0; ++i)
    if (g_PersonalList.at(i) && g_PersonalList.at(i)->humanManager) next = i;
  editedManagerIndex = next;
  m_passwordPending = false;
  // updateDialog comes first because it reloads chosenTeam, which updateTeamMenu shows on the
  // button. The menu then offers the removed manager's team again.
  updateDialog();
  updateTeamMenu();
}

// Runs in order: league rules, final write of the fields, locking, initialisation, save. A refusal
// in the first two steps returns to an editable dialog; after the initialisation, another click on
// OK only repeats the save.
void AddManagerDialog::okReactionSlot() {
  if (m_running) return;  // a click while the pending events of a running OK are processed
  if (m_initialized) {    // the initialisation ran, the save failed: only the save again
    m_running = true;
    SaveAndStart();
    return;
  }

  const OnlineLeagueRefusal refusal = CheckOnlineLeagueRules();
  if (refusal != OnlineLeagueRefusal::kNone) {
    emit openMessageDialogLong(QStringLiteral("Attention"), OnlineLeagueRefusalMessage(refusal), QString(),
                               QStringLiteral("CANCEL"), QString());
    messageShown = true;
    return;
  }

  m_running = true;
  const QString initializing = QString::fromLatin1(kInitializing);
  emit OpenProgressBar(kStartSteps);
  emit UpdateProgressBar(1, initializing);
  if (!WriteFields(true, true)) {
    emit CloseProgressBar();
    m_running = false;
    return;
  }
  // From here on the records are the game's: the fields no longer write them.
  m_fieldsLocked = true;
  SetFieldsEnabled(false);
  emit UpdateProgressBar(2, initializing);
  QCoreApplication::processEvents();

  NewGameCallbacks callbacks;
  callbacks.openProgress = [this](int steps) { emit OpenProgressBar(steps); };
  callbacks.updateProgress = [this](int step, const QString& text) {
    emit UpdateProgressBar(step, text);
    // The initialisation runs inside this slot, so pending events are processed here to repaint
    // the bar. Clicks get through as well, and m_running catches a second OK.
    QCoreApplication::processEvents();
  };
  callbacks.closeProgress = [this] { emit CloseProgressBar(); };
  InitializeNewGame(editedManagerIndex, callbacks);
  m_initialized = true;
  SaveAndStart();
}

// The OK button stays usable for repeating a failed save. Direct children suffice, since Qt
// disables a widget's descendants with it.
void AddManagerDialog::SetFieldsEnabled(bool enabled) {
  for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child != okButton) child->setEnabled(enabled);
}

void AddManagerDialog::SaveAndStart() {
  emit OpenProgressBar(kSaveSteps);
  QString error;
  bool saved = false;
  if (g_Database) {
    // The unique connection keeps a repeated save from adding a second one, which would deliver
    // each progress step twice.
    connect(g_Database, &DATABASE::UpdateProgressBar, this, &AddManagerDialog::UpdateProgressBar, Qt::UniqueConnection);
    saved = g_Database->SaveGame(&error);
  } else {
    error = tr("No game is open.");
  }
  if (!saved) {
    // The game is not started: the user may try OK again, which saves once more.
    emit CloseProgressBar();
    // Released on failure so that OK works again; after a successful save it stays set and further
    // clicks on OK do nothing.
    m_running = false;
    emit openMessageDialog(tr("Error!"), tr("The new game could not be saved:\n%1").arg(error), tr("OK"), QString(),
                           QString());
    return;
  }
  // messageShown is set once the online league rules have refused a start. In that case the dialog
  // emits StartGame and closes itself; otherwise it emits closeAddManagerDialog alone.
  if (messageShown) {
    emit CloseProgressBar();
    emit StartGame();
    close();
  } else {
    emit closeAddManagerDialog();
  }
}
