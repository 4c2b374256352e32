/*
 * Shows a team's facts beside its owner's answer to the current human manager, who can take the
 * offer from here. Build creates the labels under fixed object names and leaves the values empty;
 * updateScreen makes the offer, then finds the labels by those names and fills them. ContinueSlot
 * checks the offer again and accepts it. The screen keeps only the indices of manager and team,
 * and each step looks the records up afresh through TermsOf.
 */
#include "ui/screens/manager/applyforjobscreen.h"

#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/contentarea.h"
#include "ui/shell/moveprogress.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/rowlabels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/person.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/managerpost.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kRowHeight = 20;
constexpr quint16 kNoLeagueNation = 9999;
const QString kNone = QStringLiteral("-");

// The team panel's rows from y 35: the caption, the value label's name and whether the value is
// a link.
const struct {
  // Marked for translation here and translated by tr() in Build.
  const char* caption;
  // Null for the nation, whose row gets two labels of its own, a flag and a name.
  const char* value;
  bool link;
} kTeamRows[] = {
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "Team"), "_Team", true},
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "League"), "_League", false},
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "Nation"), nullptr, false},
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "Team Owner"), "_Teamowner", true},
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "Patience"), "_Patience", false},
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "Season Objective"), "_Objective", false},
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "Payroll Budget"), "PayrollBudget", false},
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "Current Payroll"), "CurrentPayroll", false},
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "Payroll (Active Roster)"), "PayrollActiveRoster", false},
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "Salary Cap"), "SalaryCap", false},
    {QT_TRANSLATE_NOOP("ApplyForJobScreen", "Money Remaining"), "SalaryCapSpare", false},
};

// Returns the label it was given, so that creating, naming and placing fit in one expression. The
// name must match the one updateScreen looks for.
QLabel* NamedLabel(QLabel* label, const char* name, const QRect& geometry) {
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  return label;
}

// The records one step works with, each of which may be null. Without a team there is no owner or
// league either, as both are reached through it.
struct Terms {
  CPersonal* manager = nullptr;
  CTeam* team = nullptr;
  CPersonal* owner = nullptr;
  CLeague* league = nullptr;
};

Terms TermsOf(qint32 managerIndex, qint32 teamIndex) {
  Terms terms;
  terms.manager = GetHumanManager(managerIndex);
  terms.team = GetTeamByIndex(teamIndex);
  if (terms.team) {
    terms.owner = GetPersonalByIndex(terms.team->GetOwnerIndex());
    terms.league = GetLeagueByIndex(terms.team->league);
  }
  return terms;
}
}  // namespace

// The team is the one selected when the screen opens; a later change of g_SelectedTeam does not
// affect this page. Without a current human manager the index is kNoIndex.
ApplyForJobScreen::ApplyForJobScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId),
      managerIndex(GetCurrentHumanManager() ? GetCurrentHumanManager()->id : kNoIndex),
      teamIndex(g_SelectedTeam) {
  Build();
}

ApplyForJobScreen::ApplyForJobScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId),
      managerIndex(GetCurrentHumanManager() ? GetCurrentHumanManager()->id : kNoIndex),
      teamIndex(g_SelectedTeam) {
  // Only this flag comes from the entry; manager and team are taken from the present state, as in
  // the other constructor. An entry without the flag counts as offer shown.
  offerShown = HistoryParam(entry, 0, 1) != 0;
  Build();
}

ApplyForJobScreen::~ApplyForJobScreen() { SaveToHistory(); }

void ApplyForJobScreen::SaveToHistory() { PushScreenHistory(screenId, {offerShown ? 1 : 0}); }

void ApplyForJobScreen::Build() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  const int w = width();
  const int h = height();
  teamPanel = new BackgroundLabel(this, tr("TEAM INFO"));
  teamPanel->setGeometry(5, 5, w / 2, h / 2);
  // Both parts are cut to whole pixels: a panel 501 wide gives 200 and 300.
  const int c = static_cast<int>(0.4 * teamPanel->width());
  const int d = static_cast<int>(0.6 * teamPanel->width());
  // The eleven rows start at 35 and step by 20, so the last one runs from 235 to 255 and the panel
  // must be at least that high to show them all.
  int y = 35;
  bool alternate = true;
  for (const auto& row : kTeamRows) {
    QLabel* caption = NewRowLabel(teamPanel, alternate);
    caption->setText(tr(row.caption));
    caption->setGeometry(0, y, c, kRowHeight);
    // A link and the flag with its name lie over a label in the row's colours.
    if (row.link || !row.value) NewRowLabel(teamPanel, alternate)->setGeometry(c, y, d, kRowHeight);
    // Three kinds of value: a link gets a clickable rich-text label, a named value a plain row
    // label, and the nation a flag cell of 25 pixels with the name in the rest.
    if (row.link) {
      auto* link = NamedLabel(new StandartLabelClick(teamPanel), row.value, QRect(c, y, d, kRowHeight));
      link->setTextFormat(Qt::RichText);
      connect(link, &QLabel::linkActivated, this, &ApplyForJobScreen::openLabelLink);
    } else if (row.value) {
      NamedLabel(NewRowLabel(teamPanel, alternate), row.value, QRect(c, y, d, kRowHeight));
    } else {
      NamedLabel(NewRowLabel(teamPanel, alternate), "_Nation", QRect(c, y, 25, kRowHeight))
          ->setAlignment(Qt::AlignCenter);
      NamedLabel(NewRowLabel(teamPanel, alternate), "_NationInfo", QRect(c + 25, y, d - 25, kRowHeight));
    }
    y += kRowHeight;
    alternate = !alternate;
  }

  // Looked up here only for the panel's title, which updateScreen does not change later.
  const Terms terms = TermsOf(managerIndex, teamIndex);
  ownerPanel = new BackgroundLabel(this, tr("%1:").arg(terms.owner ? terms.owner->GetFullName() : kNone));
  const int left = teamPanel->width();
  ownerPanel->setGeometry(left + 10, 5, qMax(0, w - left - 15), h / 4);
  const int pw = ownerPanel->width();
  // The caption and the icon share the panel's last 150 pixels; the icon ends 10 inside its edge.
  auto* mood = new QLabel(tr("Negotiation Mood: "), ownerPanel);
  mood->setTextFormat(Qt::PlainText);
  mood->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  mood->setGeometry(pw - 150, 5, 140, 20);
  auto* icon = NamedLabel(new QLabel(ownerPanel), "_HeaderBox3", QRect(pw - 150, 6, 140, 20));
  icon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Stops 150 pixels short of the panel's right edge, the part that the mood caption and icon take
  // up.
  auto* reply = NamedLabel(new QLabel(ownerPanel), "clip_content_background",
                           QRect(5, 35, qMax(0, pw - 150), qMax(0, ownerPanel->height() - 50)));
  reply->setWordWrap(true);
  reply->setTextFormat(Qt::RichText);
  reply->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Puts the screen back on the content area whatever size it was given. Setting a geometry that is
// already in place sends no new resize event, so this does not go on calling itself.
void ApplyForJobScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
}

// Searches all panels of the screen; a name that no label has is skipped silently.
void ApplyForJobScreen::SetValue(const char* name, const QString& text) {
  if (QLabel* label = findChild<QLabel*>(QString::fromLatin1(name))) label->setText(text);
}

// Goes through the whole player list and adds the current salaries of the team's players, leaving
// out empty entries, retired players and those on a tryout contract. The sum is cut to a whole
// number only at the end.
qint32 ApplyForJobScreen::ActiveRosterPayroll(qint32 team) {
  double total = 0.0;
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && !player->retired && player->team == team && !player->HasTryoutContract())
      total += player->GetCurrentSalary(0, false);
  return static_cast<qint32>(total);
}

void ApplyForJobScreen::updateScreen() {
  emit updateActionMenu(kScreenId, -1);
  const Terms terms = TermsOf(managerIndex, teamIndex);
  CTeam* team = terms.team;
  const CPersonal* owner = terms.owner;
  // Has to come before the owner's offered salary, offered length and remaining answers are read
  // below. It runs on every refresh, not just the first.
  if (terms.manager && team) MakeOwnerOffer(*terms.manager, team);

  SetValue("_Team", team ? team->GetHtmlLink(true, false, false) : kNone);
  SetValue("_League", terms.league ? terms.league->name : kNone);
  // A league may carry kNoLeagueNation instead of a nation; it is then not looked up, and the row
  // shows "-" for both flag and name.
  const CNation* nation = terms.league && terms.league->nationIndex != kNoLeagueNation
                              ? GetNationByIndex(terms.league->nationIndex)
                              : nullptr;
  // Used without a check, like the other labels found by name in this method, so Build must keep
  // creating them under these names.
  QLabel* flag = findChild<QLabel*>(QStringLiteral("_Nation"));
  if (nation)
    flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
  else
    flag->setText(kNone);
  SetValue("_NationInfo", nation ? nation->GetName() : kNone);
  SetValue("_Teamowner", owner ? owner->GetHtmlLink(true, false, false) : kNone);
  SetValue("_Patience", owner ? owner->GetPatienceText(false) : kNone);
  SetValue("_Objective", team ? team->GetOwnerGoalText() : kNone);
  SetValue("PayrollBudget", team ? ConvertMoneyToString(team->payrollBudget) : kNone);
  SetValue("CurrentPayroll", team ? ConvertMoneyToString(team->GetPayroll(true, false)) : kNone);
  // Separate from the team's own payroll figure above; the money remaining under the cap is worked
  // out from this one.
  const qint32 activePayroll = team ? ActiveRosterPayroll(team->id) : 0;
  SetValue("PayrollActiveRoster", team ? ConvertMoneyToString(activePayroll) : kNone);
  const CLeagueRules* rules = RulesOf(terms.league);
  // Missing rules count as a cap of 0, and a cap of 0 or less is shown as "No Salary Cap".
  const qint32 cap = rules ? rules->salaryCap : 0;
  SetValue("SalaryCap", cap > 0 ? ConvertMoneyToString(cap) : tr("No Salary Cap"));
  QLabel* spare = findChild<QLabel*>(QStringLiteral("SalaryCapSpare"));
  if (cap > 0 && team) {
    // With a cap of 80 million, a payroll of 75 million leaves 5 million in green and one of 82
    // million gives minus 2 million in red. Exactly 0 is still green.
    const qint32 left = cap - activePayroll;
    spare->setText(ConvertMoneyToString(left));
    spare->setStyleSheet(left >= 0 ? QStringLiteral("QLabel { color : green; }")
                                   : QStringLiteral("QLabel { color : red; }"));
  } else {
    spare->setText(kNone);
    // The label is reused on each refresh, so an earlier green or red has to be removed.
    spare->setStyleSheet(QString());
  }

  QLabel* mood = findChild<QLabel*>(QStringLiteral("_HeaderBox3"));
  QLabel* reply = findChild<QLabel*>(QStringLiteral("clip_content_background"));
  if (owner && terms.manager) {
    // Each answer left moves the icon by three: 2 left asks for icon 6.
    mood->setPixmap(GetMoodIconPixmap(owner->answersLeft * 3));
    reply->setText(
        terms.owner->GetJobNegotiationAnswer(owner->offeredSalary, owner->offeredLength, offerShown, demand));
  } else {
    // No offer without an owner: the page says so instead.
    mood->clear();
    // With a manager, the text tells a team without an owner from no team at all; without a
    // manager it stays empty.
    reply->setText(terms.manager
                       ? ManagerPostRefusalText(team ? ManagerPostRefusal::kNoOwner : ManagerPostRefusal::kNoTeam)
                       : QString());
  }
}

void ApplyForJobScreen::ContinueSlot() {
  const Terms terms = TermsOf(managerIndex, teamIndex);
  if (!terms.manager) return;
  // Checked before anything changes: a refusal shows its reason and leaves the page open.
  const ManagerPostRefusal refusal = CheckOwnerOffer(*terms.manager, terms.team);
  if (refusal != ManagerPostRefusal::kNone) {
    emit openMessageDialog(tr("Accept Offer"), ManagerPostRefusalText(refusal), tr("OK"), QString(), QString());
    return;
  }
  // The post is taken before the two signals, so the menu and the home screen are loaded with it
  // in place. The temporary progress object lives until this call returns.
  AcceptOwnerOffer(*terms.manager, terms.team, EventLoopMoveProgress(this));
  emit ReloadTeamLeaueMenu();
  emit openHomeScreen(false);
}
