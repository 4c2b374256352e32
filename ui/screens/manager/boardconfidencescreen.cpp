/*
 * Builds three titled panels once and refills them from the human manager's standing on each
 * update. Build creates the panels, places them, adds the rows and ends with updateScreen. The two
 * sides meet only through object names: Build names a value label and updateScreen finds it again
 * by that name, so a renamed label must change in both places. GetManagerStanding supplies the
 * team and the owner, and either may be null, in which case their rows show "-". The staff
 * selection is carried along for the history alone and affects nothing on display.
 */
#include "ui/screens/manager/boardconfidencescreen.h"

#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/rowlabels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/skin/skinfiles.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/managerstanding.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kRowHeight = 20;
const QString kNone = QStringLiteral("-");

// The owner panel's text rows, top to bottom from y 35.
const char* const kOwnerRows[][2] = {
    {QT_TRANSLATE_NOOP("BoardConfidenceScreen", "Name"), "_Name"},
    {QT_TRANSLATE_NOOP("BoardConfidenceScreen", "Age"), "_Age"},
    {QT_TRANSLATE_NOOP("BoardConfidenceScreen", "Date of Birth"), "_DateOfBirth"},
    {QT_TRANSLATE_NOOP("BoardConfidenceScreen", "City of Birth"), "_City"},
    {QT_TRANSLATE_NOOP("BoardConfidenceScreen", "Nationality"), nullptr},
    {QT_TRANSLATE_NOOP("BoardConfidenceScreen", "Job"), "_Job"},
    {QT_TRANSLATE_NOOP("BoardConfidenceScreen", "Reputation"), "_NatPop"},
    {QT_TRANSLATE_NOOP("BoardConfidenceScreen", "Patience"), nullptr},
};

// Plain text format keeps a name that contains markup characters from being rendered as rich text.
QLabel* NamedLabel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

BoardConfidenceScreen::BoardConfidenceScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), selectedStaff(g_SelectedStaff) {
  Build();
}

// Delegating builds and fills the whole screen first, then the entry's value replaces the
// selection. No second updateScreen is needed because no label depends on selectedStaff.
BoardConfidenceScreen::BoardConfidenceScreen(const CHistoryEntry& entry, QWidget* parent)
    : BoardConfidenceScreen(parent) {
  selectedStaff = HistoryParam(entry, 0, g_SelectedStaff);
}

BoardConfidenceScreen::~BoardConfidenceScreen() { SaveToHistory(); }

void BoardConfidenceScreen::SaveToHistory() { PushScreenHistory(screenId, {selectedStaff}); }

void BoardConfidenceScreen::Build() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  panels[0] = new BackgroundLabel(this, QStringLiteral("YOUR CONTRACT"));
  panels[1] = new BackgroundLabel(this, QStringLiteral("TEAMOWNER"));
  panels[2] = new BackgroundLabel(this, QStringLiteral("JOB SECURITY"));
  // The panels need their sizes before any row is added, since AddRow splits panel->width() into
  // its two columns.
  PlacePanels();

  AddRow(panels[0], 35, true, QT_TR_NOOP("Team"), "_Team");
  AddRow(panels[0], 55, false, QT_TR_NOOP("Salary"), "_Salary");
  AddRow(panels[0], 75, true, QT_TR_NOOP("Contract Expiry"), "_SignedThrough");

  QWidget* owner = panels[1];
  // Both shares are truncated separately, so they can fall a pixel short of the panel: a width of
  // 333 gives 133 and 199, together 332.
  const int c = static_cast<int>(0.4 * owner->width());
  const int d = static_cast<int>(0.6 * owner->width());
  for (int row = 0; row < 8; ++row) {
    const int y = 35 + kRowHeight * row;
    QLabel* value = AddRow(owner, y, row % 2 == 0, kOwnerRows[row][0], kOwnerRows[row][1]);
    // The nationality row at y 115 has an unnamed value label that serves as the row's background.
    // The flag and the nation's name are created after it and therefore lie on top, sharing its
    // width as 25 and d - 25.
    if (row == 4) {
      NamedLabel(owner, "_Nation", QRect(c, y, 25, kRowHeight))->setAlignment(Qt::AlignCenter);
      NamedLabel(owner, "_NationInfo", QRect(c + 25, y, d - 25, kRowHeight));
    }
    // The patience row starts at y 175, so a bar 16 high at 177 sits centred in the 20-pixel row.
    // Creation order is stacking order: bar background, coloured rating, then the digit on top.
    if (row == 7) {
      value->setText(QString());
      NamedLabel(owner, "_Box2BarBg2", QRect(c + 5, 177, d - 10, 16))->setScaledContents(true);
      NamedLabel(owner, "_Box2Rating2", QRect(c + 5, 177, d - 10, 16));
      NamedLabel(owner, "_Box2Digit2", QRect(c, 175, 35, kRowHeight))->setAlignment(Qt::AlignCenter);
    }
  }

  // The bar runs between a "-" and a "+" inside the value column.
  QWidget* security = panels[2];
  // With a width of 333, sc is 133 and sd is 199: the "-" covers 138 to 153, the bar 153 to 312
  // and the "+" 312 to 327. The qMax on the bar's width stops it going negative in a very narrow
  // panel.
  const int sc = static_cast<int>(0.4 * security->width());
  const int sd = static_cast<int>(0.6 * security->width());
  AddRow(security, 35, true, QT_TR_NOOP("Season Objective"), "_SeasonObjective");
  AddRow(security, 55, false, QT_TR_NOOP("Job Security"), nullptr);
  NamedLabel(security, "_Box3Minus", QRect(sc + 5, 55, 15, kRowHeight))->setText(QStringLiteral("-"));
  NamedLabel(security, "_Box3BarBg1", QRect(sc + 20, 57, qMax(0, sd - 40), 16))->setScaledContents(true);
  NamedLabel(security, "_Box3Rating1", QRect(sc + 20, 57, qMax(0, sd - 40), 16));
  NamedLabel(security, "_Box3Plus", QRect(sc + sd - 20, 55, 15, kRowHeight))->setText(QStringLiteral("+"));
  for (const char* name : {"_Box3Minus", "_Box3Plus"})
    findChild<QLabel*>(QString::fromLatin1(name))->setAlignment(Qt::AlignCenter);

  updateScreen();
}

// The caption is translated here, so it must be marked for translation in this class's context, as
// the owner table does. A null valueName leaves the value label unnamed, out of reach of SetValue.
QLabel* BoardConfidenceScreen::AddRow(QWidget* panel, int y, bool alternate, const char* caption,
                                      const char* valueName) {
  const int c = static_cast<int>(0.4 * panel->width());
  const int d = static_cast<int>(0.6 * panel->width());
  QLabel* label = NewRowLabel(panel, alternate);
  label->setText(tr(caption));
  label->setGeometry(0, y, c, kRowHeight);
  QLabel* value = NewRowLabel(panel, alternate);
  value->setGeometry(c, y, d, kRowHeight);
  if (valueName) value->setObjectName(QString::fromLatin1(valueName));
  return value;
}

// For 1000 by 800, the contract panel is 333 by 200 at (5, 5), the owner panel starts at y 210 and
// is 585 high, leaving 5 pixels below, and the security panel starts at x 343. Only the panels are
// placed here; their rows keep the geometry they got in Build.
void BoardConfidenceScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  panels[0]->setGeometry(5, 5, w / 3, h / 4);
  const int h1 = panels[0]->height();
  panels[1]->setGeometry(5, h1 + 10, w / 3, qMax(0, h - h1 - 15));
  panels[2]->setGeometry(panels[1]->width() + 10, 5, w / 3, h1);
}

// The content area's geometry is imposed again whatever size was asked for. The panels are null
// until Build creates them, hence the check.
void BoardConfidenceScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  if (panels[0]) PlacePanels();
}

// The search goes down through the panels, so names must be unique across the whole screen. An
// unknown name is silently ignored.
void BoardConfidenceScreen::SetValue(const char* name, const QString& text) {
  if (QLabel* label = findChild<QLabel*>(QString::fromLatin1(name))) label->setText(text);
}

void BoardConfidenceScreen::updateScreen() {
  CPersonal* manager = GetCurrentHumanManager();
  const ManagerStanding standing = GetManagerStanding(manager);
  const CTeam* team = standing.team;
  const int season = g_CSim ? g_CSim->Season : 0;

  SetValue("_Team", team ? team->GetFullName() : kNone);
  SetValue("_Salary", team ? ConvertMoneyToString(manager->salary) : kNone);
  // Having no team is folded into the same negative value as having no expiry season, so one test
  // below covers both.
  const int expiry = team ? ContractExpirySeason(*manager, season) : -1;
  SetValue("_SignedThrough", expiry < 0 ? kNone : QString::number(expiry));
  SetValue("_SeasonObjective", team ? team->GetOwnerGoalText() : kNone);
  FillOwner(standing.owner);

  const QPixmap background = LoadRatingBarBackground();
  for (const char* name : {"_Box3BarBg1", "_Box2BarBg2"}) {
    QLabel* bar = findChild<QLabel*>(QString::fromLatin1(name));
    bar->setPixmap(background);
    bar->show();
  }
  QLabel* security = findChild<QLabel*>(QStringLiteral("_Box3Rating1"));
  QLabel* patience = findChild<QLabel*>(QStringLiteral("_Box2Rating2"));
  const CPersonal* owner = standing.owner;
  // Without an owner the old bar styles stay in place, but both ratings are hidden just below, so
  // only the empty bar background shows. Confidence is first converted to a bar step, while
  // patience is used directly as one.
  if (owner) {
    security->setStyleSheet(RatingBarStyle(JobSecurityStep(owner->confidence)));
    patience->setStyleSheet(RatingBarStyle(owner->patience));
  }
  security->setVisible(owner);
  patience->setVisible(owner);
  SetValue("_Box2Digit2", owner ? QString::number(owner->patience) : kNone);
}

// Accepts null and then shows "-" in each text row. The nation and city are looked up only for a
// usable index, so an owner without a birth city still gets his other rows.
void BoardConfidenceScreen::FillOwner(const CPersonal* owner) {
  const CNation* nation =
      owner && owner->GetNationIndex() != kNoNation ? GetNationByIndex(owner->GetNationIndex()) : nullptr;
  const CCity* city = owner && owner->GetBirthCityIndex() >= 0 ? GetCityByIndex(owner->GetBirthCityIndex()) : nullptr;
  SetValue("_Name", owner ? owner->GetFullName() : kNone);
  SetValue("_Age", owner ? QString::number(owner->GetAge()) : kNone);
  SetValue("_DateOfBirth", owner ? owner->GetBirthDateText() : kNone);
  SetValue("_City", city ? city->GetNameWithStateAndNation() : kNone);
  SetValue("_Job", owner ? owner->GetRoleName() : kNone);
  SetValue("_NatPop", owner ? ConvertExperienceToString(owner->reputation) : kNone);
  // The flag is cleared when there is no nation, otherwise the picture of a previously shown owner
  // would remain.
  QLabel* flag = findChild<QLabel*>(QStringLiteral("_Nation"));
  if (nation)
    flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
  else
    flag->clear();
  SetValue("_NationInfo", nation ? nation->GetName() : kNone);
}
