/*
 * Builds and runs the form for a scout's assignment. The constructor lays the widgets out by hand
 * and fills them from the scout's first stored job, or from defaults when he has none. The target
 * lives in the region, league and team fields; the Select slots change those and call
 * updateJobDialog, which rebuilds the lists from them. The other choices live in the widgets,
 * found again by object name, until okReactionSlot gathers them into one ScoutJobCriteria. The
 * combo slots listen to activated, so selecting a row in code doesn't set them off.
 */
#include "ui/screens/staff/addscoutjobdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGraphicsDropShadowEffect>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

constexpr int kRowHeight = 23;
constexpr int kMinYear = 1900;
// Caps both the length list and the clamp that turns stored days into one of its rows.
constexpr int kMaxWeeks = 16;

// One combo row: value is an index into a world list, and green marks a region or league inside
// the scout's scouting area.
struct Entry {
  QString text;
  int value;
  bool green;
};

// " - " first, then the entries sorted by text; the item data carries the value.
void FillCombo(QComboBox* combo, QList<Entry> entries, int selected) {
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.text < b.text; });
  combo->clear();
  combo->addItem(QStringLiteral(" - "), -1);
  for (const Entry& entry : entries) {
    combo->addItem(entry.text, entry.value);
    if (entry.green) combo->setItemData(combo->count() - 1, QColor(Qt::green), Qt::ForegroundRole);
  }
  // A selected value of -1 finds the " - " row; a value absent from the list makes findData return
  // -1, which leaves nothing selected.
  combo->setCurrentIndex(combo->findData(selected));
}

template <typename T>
T* Place(T* widget, int x, int y, int width, int height = kRowHeight) {
  widget->setGeometry(x, y, width, height);
  return widget;
}

QLabel* PlainLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The name is the key by which later methods find the widget through findChild. A name that
// differs there yields null, and the method then skips the widget or takes a default without any
// message.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QDoubleSpinBox* StarBox(QWidget* parent, const char* name, double value) {
  auto* box = Named(new QDoubleSpinBox(parent), name);
  box->setRange(0.0, 8.0);
  box->setDecimals(1);
  box->setSingleStep(0.5);
  box->setValue(value);
  return box;
}

}  // namespace

AddScoutJobDialog::AddScoutJobDialog(QWidget* parent, int scoutIndex, int width, int height, const QString& title,
                                     const QString& message, const QString& okText, const QString& cancelText,
                                     const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText), staff(scoutIndex) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  scout = GetPersonalByIndex(staff);
  const bool job = HasJob();
  if (job) {
    region = int(JobValue(0));
    league = int(JobValue(1));
    team = int(JobValue(2));
  }
  const int w = qMax(0, width - 65);
  const int year = WorldDate().year();

  Place(Named(PlainLabel(panel, QString()), "info"), 30, 75, w, 420);
  Place(new HeaderLabelDialog(panel), 30, 75, w)->setText(tr("REGION / LEAGUE / TEAM / DRAFT / SHORTLIST"));
  Place(new BoxAlternateRowLabel(panel), 30, 98, w)->setText(tr("Region"));
  auto* regionCombo = Place(Named(new ComboBox(panel), "_RegionCombo"), 130, 98, 245);
  QList<Entry> regions;
  // In a historical world the list holds just the " - " row. Otherwise regions without stateRegion
  // are left out, and the item data keeps the position in g_RegionList, so sorting by name doesn't
  // disturb the lookup.
  if (WorldGameMode() != kHistoricalWorld) {
    for (int i = 0; i < g_RegionList.size(); ++i) {
      const CRegion* r = g_RegionList.at(i);
      if (!r || !r->stateRegion) continue;
      regions.append({r->GetName(), i, scout && scout->IsInScoutingArea(r, nullptr, nullptr)});
    }
  }
  FillCombo(regionCombo, regions, region);
  connect(regionCombo, qOverload<int>(&QComboBox::activated), this, &AddScoutJobDialog::SelectRegion);

  Place(new BoxRowLabel(panel), 30, 121, 100)->setText(tr("League"));
  leagueCombo = Place(new ComboBox(panel), 130, 121, 245);
  connect(leagueCombo, qOverload<int>(&QComboBox::activated), this, &AddScoutJobDialog::SelectLeague);
  Place(PlainLabel(panel, tr("Team")), 400, 121, 45);
  auto* teamCombo = Place(Named(new ComboBox(panel), "_TeamCombo"), 445, 121, 210);
  connect(teamCombo, qOverload<int>(&QComboBox::activated), this, &AddScoutJobDialog::SelectTeam);

  auto* shortlist = Place(Named(new QCheckBox(tr("Shortlist"), panel), "_Shortlist"), 30, 144, w);
  // Among the stored flags 7, 15, 16 and 18 a value of 0 means set. The check state goes in before
  // the connect, because SelectShortlist would otherwise clear the targets just read from the job.
  shortlist->setChecked(job && JobValue(16) == 0.0);
  connect(shortlist, &QCheckBox::stateChanged, this, &AddScoutJobDialog::SelectShortlist);
  auto* freeAgents = Place(Named(new CheckBoxWhite(panel), "_FreeAgents"), 30, 167, 220);
  freeAgents->setText(tr("Free Agents"));
  freeAgents->setChecked(job && JobValue(18) == 0.0);
  connect(freeAgents, &QCheckBox::stateChanged, this, &AddScoutJobDialog::SelectFreeAgents);

  Place(new HeaderLabelDialog(panel), 30, 195, w)->setText(tr("SCOUTING PRIORITIES"));
  Place(new BoxAlternateRowLabel(panel), 30, 218, w);
  auto* useYears = Place(Named(new QCheckBox(tr("Use Range By Birth Year"), panel), "_UseBirthYear"), 30, 218, 245);
  Place(PlainLabel(panel, tr("Min. Year")), 305, 218, 60);
  auto* minYear = Place(Named(new SpinBox(panel), "_MinYear"), 365, 218, 90);
  Place(PlainLabel(panel, tr("Max. Year")), 480, 218, 60);
  auto* maxYear = Place(Named(new SpinBox(panel), "_MaxYear"), 540, 218, 90);
  // The range precedes the values because a QSpinBox starts at 0 to 99 and would cut a year down
  // to 99. qMax keeps the upper bound from falling under the lower one in a game year before 1900.
  for (QSpinBox* box : {static_cast<QSpinBox*>(minYear), static_cast<QSpinBox*>(maxYear)})
    box->setRange(kMinYear, qMax(kMinYear, year));
  minYear->setValue(job && JobValue(4) > 0 ? int(JobValue(4)) : kMinYear);
  maxYear->setValue(job && JobValue(5) > 0 ? int(JobValue(5)) : year);
  connect(useYears, &QCheckBox::stateChanged, this, &AddScoutJobDialog::UseBirthYear);
  useYears->setChecked(job && (JobValue(4) > -1 || JobValue(5) != -1));
  // setChecked emits nothing when the state doesn't change, so an unticked box needs this call to
  // grey out the years.
  UseBirthYear();

  auto* usePosition = Place(Named(new CheckBoxWhite(panel), "_UsePosition"), 30, 241, 245);
  usePosition->setText(tr("Use Position"));
  Place(PlainLabel(panel, tr("Position")), 305, 241, 60);
  auto* positionCombo = Place(Named(new ComboBox(panel), "_PositionCombo"), 365, 241, 200);
  // The order is the stored position code less one: "Left Wing" sits at index 6 and is kept as 7.
  // okReactionSlot and updateJobDialog both rely on it.
  positionCombo->addItems({tr("Goalie"), tr("Skater"), tr("Defense"), tr("Forwards"), tr("Left Defender"),
                           tr("Right Defender"), tr("Left Wing"), tr("Center"), tr("Right Wing")});
  // Adding items to an empty combo selects the first, so the choice is cleared to keep Goalie from
  // showing as picked.
  positionCombo->setCurrentIndex(-1);
  usePosition->setChecked(job && JobValue(6) > -1);
  connect(usePosition, &QCheckBox::stateChanged, this, &AddScoutJobDialog::UsePosition);
  UsePosition();

  Place(new BoxAlternateRowLabel(panel), 30, 264, w);
  auto* useDraft = Place(Named(new QCheckBox(tr("Use Draft Eligibility"), panel), "_UseDraft"), 30, 264, 245);
  Place(PlainLabel(panel, tr("Draft")), 305, 264, 60);
  auto* draftCombo = Place(Named(new ComboBox(panel), "_DraftCombo"), 365, 264, 200);
  {
    // The drafts on offer are at most the two named by the league of the scout's team. Without a
    // scout, team or league the list stays empty, and okReactionSlot then stores -1 even if the
    // box is ticked.
    const CTeam* own = scout ? GetTeamByIndex(scout->team) : nullptr;
    const CLeague* ownLeague = own ? GetLeagueByIndex(own->league) : nullptr;
    QList<Entry> drafts;
    if (ownLeague) {
      for (int i = 0; i < g_DraftList.size(); ++i) {
        const CDraft* d = g_DraftList.at(i);
        if (d && (i == ownLeague->draftIndex || i == ownLeague->secondDraftIndex)) drafts.append({d->name, i, false});
      }
    }
    std::stable_sort(drafts.begin(), drafts.end(), [](const Entry& a, const Entry& b) { return a.text < b.text; });
    for (const Entry& entry : drafts) draftCombo->addItem(entry.text, entry.value);
  }
  draftCombo->setEnabled(false);
  connect(useDraft, &QCheckBox::stateChanged, this, &AddScoutJobDialog::UseDraft);
  // The slot is already connected, so ticking the box also enables the combo. A stored draft that
  // isn't in the list leaves nothing selected.
  if (job && JobValue(3) > -1) {
    useDraft->setChecked(true);
    draftCombo->setCurrentIndex(draftCombo->findData(int(JobValue(3))));
  }

  auto* rights = Place(Named(new CheckBoxWhite(panel), "_UseRights"), 30, 287, 150);
  rights->setText(tr("Rights Available"));
  rights->setChecked(job && JobValue(7) == 0.0);
  auto* foreigners = Place(Named(new CheckBoxWhite(panel), "_UseForeigners"), 200, 287, 220);
  foreigners->setText(tr("Do not include foreign players"));
  foreigners->setChecked(job && JobValue(15) == 0.0);

  Place(new BoxAlternateRowLabel(panel), 30, 310, w);
  Place(new BoxRowLabel(panel), 30, 310, 100)->setText(tr("Min. Ability"));
  Place(StarBox(panel, "_MinAbility", job ? JobValue(9) : 0.0), 130, 310, 90);
  Place(new BoxRowLabel(panel), 245, 310, 100)->setText(tr("Max. Ability"));
  Place(StarBox(panel, "_MaxAbility", job ? JobValue(10) : 8.0), 345, 310, 90);
  Place(new BoxRowLabel(panel), 30, 333, 100)->setText(tr("Min. Potential"));
  Place(StarBox(panel, "_MinPotential", job ? JobValue(11) : 0.0), 130, 333, 90);
  Place(new BoxRowLabel(panel), 245, 333, 100)->setText(tr("Max. Potential"));
  Place(StarBox(panel, "_MaxPotential", job ? JobValue(12) : 8.0), 345, 333, 90);

  Place(new BoxAlternateRowLabel(panel), 30, 356, w);
  auto* ability = Place(Named(new QRadioButton(tr("Scout for Ability"), panel), "_UseAbility"), 30, 356, 130);
  auto* potential = Place(Named(new QRadioButton(tr("Scout for Potential"), panel), "_UsePotential"), 205, 356, 150);
  auto* quality = Place(Named(new QRadioButton(tr("Scout for Quality"), panel), "_UseQuality"), 30, 379, 130);
  auto* quantity = Place(Named(new QRadioButton(tr("Scout for Quantity"), panel), "_UseQuantity"), 205, 379, 150);
  // Radio buttons under one parent exclude each other by default; two groups split them into two
  // separate choices, focus and method.
  auto* focusGroup = new QButtonGroup(this);
  focusGroup->addButton(ability);
  focusGroup->addButton(potential);
  auto* methodGroup = new QButtonGroup(this);
  methodGroup->addButton(quality);
  methodGroup->addButton(quantity);
  // Defaults first: checking the other button of an exclusive group unchecks this one, so a stored
  // job overrides them.
  ability->setChecked(true);
  quality->setChecked(true);
  if (job && JobValue(8) == 1.0) potential->setChecked(true);
  if (job && JobValue(14) == 1.0) quantity->setChecked(true);

  Place(new HeaderLabelDialog(panel), 30, 407, w)->setText(tr("ASSINGMENT LENGTH"));
  Place(new BoxAlternateRowLabel(panel), 30, 430, w);
  Place(new BoxRowLabel(panel), 30, 430, 175)->setText(tr("Length of the Assignment"));
  auto* lengthCombo = Place(Named(new ComboBox(panel), "_LengthCombo"), 245, 430, 160);
  lengthCombo->addItem(tr("1 Week"));
  for (int weeks = 2; weeks <= kMaxWeeks; ++weeks) lengthCombo->addItem(tr("%1 Weeks").arg(weeks));
  const double days = job ? JobValue(13) : 7.0;
  // Rounds stored days up to whole weeks and clamps to 1 to 16: 10 days give ceil(1.43) = 2, so
  // index 1, "2 Weeks". NaN and infinity are caught first, as converting NaN to int is undefined.
  const int weeks = std::isfinite(days) ? int(std::clamp(std::ceil(days / 7.0), 1.0, double(kMaxWeeks))) : 1;
  lengthCombo->setCurrentIndex(weeks - 1);
  Place(PlainLabel(panel, tr("Report back every")), 450, 430, 125);
  auto* feedbackCombo = Place(Named(new ComboBox(panel), "_FeedbackCombo"), 585, 430, 160);
  feedbackCombo->addItems({tr("Week"), tr("2 Weeks"), tr("4 Weeks"), tr("End of Assignment")});
  const double report = job ? JobValue(17) : 3.0;
  // The stored code is the row itself, so 2 shows "4 Weeks". Anything outside 0 to 3, NaN
  // included, falls back to "End of Assignment".
  feedbackCombo->setCurrentIndex(report >= 0.0 && report <= 3.0 ? int(report) : 3);

  updateJobDialog();
}

bool AddScoutJobDialog::HasJob() const { return scout && scout->assignmentCount != 0; }

double AddScoutJobDialog::JobValue(int n) const { return scout ? scout->GetScoutJobValue(0, n) : -1.0; }

// Rebuilds the league and team lists from the three target fields and reselects these, so a slot
// must set the fields before calling it. The region list keeps its entries, as they don't depend
// on the other choices.
void AddScoutJobDialog::updateJobDialog() {
  auto* regionCombo = panel->findChild<QComboBox*>(QStringLiteral("_RegionCombo"));
  auto* teamCombo = panel->findChild<QComboBox*>(QStringLiteral("_TeamCombo"));
  auto* positionCombo = panel->findChild<QComboBox*>(QStringLiteral("_PositionCombo"));
  if (!regionCombo || !teamCombo || !positionCombo || !leagueCombo) return;
  regionCombo->setCurrentIndex(regionCombo->findData(region));

  QList<Entry> leagues;
  for (int i = 0; i < g_LeagueList.size(); ++i) {
    const CLeague* l = g_LeagueList.at(i);
    if (l) leagues.append({l->name, i, scout && scout->IsInScoutingArea(nullptr, l, nullptr)});
  }
  FillCombo(leagueCombo, leagues, league);

  QList<Entry> teams;
  // Teams are listed for a chosen league alone and must be active; with no league the combo holds
  // just " - ".
  if (league >= 0) {
    for (int i = 0; i < g_TeamList.size(); ++i) {
      const CTeam* t = g_TeamList.at(i);
      if (t && t->active && t->league == league) teams.append({t->GetFullName(), i, false});
    }
  }
  FillCombo(teamCombo, teams, team);

  UseBirthYear();
  // Codes 1 to 9 map to rows 0 to 8, so 7 selects "Left Wing"; other codes clear the choice. With
  // no job the combo is left as it stands.
  if (HasJob()) positionCombo->setCurrentIndex(JobValue(6) >= 1 && JobValue(6) <= 9 ? int(JobValue(6)) - 1 : -1);
  UsePosition();
}

void AddScoutJobDialog::SelectRegion(int index) {
  auto* combo = panel->findChild<QComboBox*>(QStringLiteral("_RegionCombo"));
  region = combo ? combo->itemData(index).toInt() : -1;
  // itemData at -1 is an invalid variant, whose toInt gives 0, a real list position; this puts it
  // back to none.
  if (!combo || index < 0) region = -1;
  // A region and a league exclude each other as target, and a team goes with its league.
  league = team = -1;
  updateJobDialog();
}

void AddScoutJobDialog::SelectLeague(int index) {
  league = index >= 0 ? leagueCombo->itemData(index).toInt() : -1;
  region = team = -1;
  updateJobDialog();
}

// The league stays set: the team list is built from it, and picking " - " here leaves the league
// alone as target.
void AddScoutJobDialog::SelectTeam(int index) {
  auto* combo = panel->findChild<QComboBox*>(QStringLiteral("_TeamCombo"));
  team = combo && index >= 0 ? combo->itemData(index).toInt() : -1;
  region = -1;
  updateJobDialog();
}

// Runs for a click on either box and for the change it makes to the other. Ticking Shortlist while
// Free Agents is ticked disables the lists, then unticks Free Agents, which enters here again;
// that inner call finds Shortlist ticked and so leaves the lists disabled. They are enabled again
// when neither box is ticked.
void AddScoutJobDialog::SelectTargetExclusive(bool shortlistFirst) {
  auto* shortlist = panel->findChild<QCheckBox*>(QStringLiteral("_Shortlist"));
  auto* freeAgents = panel->findChild<QCheckBox*>(QStringLiteral("_FreeAgents"));
  if (!shortlist || !freeAgents) return;
  QCheckBox* own = shortlistFirst ? shortlist : freeAgents;
  QCheckBox* other = shortlistFirst ? freeAgents : shortlist;
  region = league = team = -1;
  QList<QWidget*> lists = {panel->findChild<QComboBox*>(QStringLiteral("_RegionCombo")), leagueCombo,
                           panel->findChild<QComboBox*>(QStringLiteral("_TeamCombo"))};
  if (own->isChecked()) {
    for (QWidget* list : lists)
      if (list) list->setEnabled(false);
    other->setChecked(false);
  } else if (!other->isChecked()) {
    for (QWidget* list : lists)
      if (list) list->setEnabled(true);
  }
  updateJobDialog();
}

void AddScoutJobDialog::SelectShortlist() { SelectTargetExclusive(true); }

void AddScoutJobDialog::SelectFreeAgents() { SelectTargetExclusive(false); }

// Disabling keeps the numbers in the boxes, so ticking again brings them back; okReactionSlot
// looks at the check box, not at the enabled state.
void AddScoutJobDialog::UseBirthYear() {
  auto* check = panel->findChild<QCheckBox*>(QStringLiteral("_UseBirthYear"));
  const bool on = check && check->isChecked();
  for (const char* name : {"_MinYear", "_MaxYear"})
    if (auto* box = panel->findChild<QSpinBox*>(QString::fromLatin1(name))) box->setEnabled(on);
}

void AddScoutJobDialog::UsePosition() {
  auto* check = panel->findChild<QCheckBox*>(QStringLiteral("_UsePosition"));
  if (auto* combo = panel->findChild<QComboBox*>(QStringLiteral("_PositionCombo")))
    combo->setEnabled(check && check->isChecked());
}

void AddScoutJobDialog::UseDraft() {
  auto* check = panel->findChild<QCheckBox*>(QStringLiteral("_UseDraft"));
  if (auto* combo = panel->findChild<QComboBox*>(QStringLiteral("_DraftCombo")))
    combo->setEnabled(check && check->isChecked());
}

void AddScoutJobDialog::okReactionSlot() {
  const auto checked = [this](const char* name) {
    auto* button = panel->findChild<QAbstractButton*>(QString::fromLatin1(name));
    return button && button->isChecked();
  };
  const auto combo = [this](const char* name) { return panel->findChild<QComboBox*>(QString::fromLatin1(name)); };
  const auto spin = [this](const char* name) { return panel->findChild<QSpinBox*>(QString::fromLatin1(name)); };
  const auto stars = [this](const char* name) {
    auto* box = panel->findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
    return box ? box->value() : 0.0;
  };
  // Without a scout nothing is stored, yet the signals below are still sent.
  if (scout) {
    ScoutJobCriteria c;
    c.region = region;
    c.league = league;
    c.team = team;
    QComboBox* position = combo("_PositionCombo");
    // Back to the stored code: row 6 gives 7, and -1 means the filter is off or nothing is picked.
    c.positionFilter =
        checked("_UsePosition") && position && position->currentIndex() >= 0 ? position->currentIndex() + 1 : -1;
    c.scoutForAbility = !checked("_UsePotential");
    c.scoutForQuality = !checked("_UseQuantity");
    QComboBox* draft = combo("_DraftCombo");
    c.draft = checked("_UseDraft") && draft && draft->currentIndex() >= 0 ? draft->currentData().toInt() : -1;
    // When unticked, both years keep the defaults of ScoutJobCriteria.
    if (checked("_UseBirthYear") && spin("_MinYear") && spin("_MaxYear")) {
      c.earliestBirthYear = spin("_MinYear")->value();
      c.latestBirthYear = spin("_MaxYear")->value();
    }
    c.rightsAvailable = checked("_UseRights");
    c.noForeignPlayers = checked("_UseForeigners");
    c.shortlist = checked("_Shortlist");
    c.freeAgents = checked("_FreeAgents");
    QComboBox* length = combo("_LengthCombo");
    QComboBox* feedback = combo("_FeedbackCombo");
    // Row 3, "4 Weeks", gives 7 * (3 + 1) = 28 days, which the constructor turns back into row 3.
    c.lengthDays = 7 * ((length ? qMax(0, length->currentIndex()) : 0) + 1);
    c.reportBack = feedback ? qMax(0, feedback->currentIndex()) : 3;
    c.lowestAbility = stars("_MinAbility");
    c.highestAbility = stars("_MaxAbility");
    c.lowestPotential = stars("_MinPotential");
    c.highestPotential = stars("_MaxPotential");
    scout->SetScoutingAssignment(c);
  }
  emit updateMainScreen();  // scouting jobs say nothing on the event stream
  emit closeDialog();
}
