/*
 * Fills a pop-up with one team's league, finance, arena and affiliation facts, all read once in
 * the constructor, with no later refresh. AddSection and AddRow place the labels at fixed pixel
 * positions, and a fact that cannot be found becomes a dash. The team's index is kept so that the
 * Roster tab can select that team again before it closes the pop-up and asks for the roster.
 */
#include "ui/screens/team/teaminfoscreen.h"

#include <QLabel>
#include <QPushButton>

#include "ui/shell/basescreen.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/selection.h"
#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/base/money.h"
#include "world/records/base/textformat.h"
#include "world/records/base/wordtables.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kRowHeight = 25;
constexpr int kValueWidth = 200;
constexpr int kRuleWidth = 295;
const QString kNone = QStringLiteral("-");

QString OrNone(const QString& text) { return text.isEmpty() ? kNone : text; }
// An unknown index and a team with an empty name both give the dash, so callers can pass an index
// without checking it.
QString TeamName(int index) {
  const CTeam* team = GetTeamByIndex(index);
  return team ? OrNone(team->GetFullName(-1)) : kNone;
}
}  // namespace

TeamInfoScreen::TeamInfoScreen(QWidget* parent) : QWidget(parent), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("StandingsScreen"));
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  // Background and box are created first because later siblings are stacked above earlier ones;
  // made afterwards, they would cover the texts.
  auto* background = new QLabel(this);
  background->setObjectName(QStringLiteral("popupBG"));
  background->setGeometry(0, 3, 1017, 620);
  auto* box = new QLabel(this);
  box->setObjectName(QStringLiteral("boxBlue"));
  box->setGeometry(25, 55, 967, 350);

  CTeam* team = GetTeamByIndex(teamIndex);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const CArena* arena = team ? GetArenaByIndex(team->arena) : nullptr;

  auto* header = new QLabel(this);
  header->setObjectName(QStringLiteral("header"));
  header->setTextFormat(Qt::PlainText);  // the team's name is user data
  header->setText(team ? QStringLiteral("%1:  Team Info").arg(team->GetFullName(-1)) : QStringLiteral("Team Info"));
  // Right of the two tabs, which would cover it at the left of the box.
  header->setGeometry(240, 70, 740, 20);

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("logo"));
  logo->setGeometry(50, 100, 197, 197);
  logo->setAlignment(Qt::AlignCenter);
  if (team) logo->setPixmap(team->GetLogoPixmap());

  auto* info = new QPushButton(QStringLiteral("Team Info"), this);
  info->setObjectName(QStringLiteral("tabdown"));
  info->setGeometry(25, 65, 100, 30);
  // This is the tab of the page already open, so it cannot be clicked.
  info->setEnabled(false);
  auto* roster = new QPushButton(QStringLiteral("Roster"), this);
  roster->setObjectName(QStringLiteral("tab"));
  roster->setGeometry(125, 65, 100, 30);
  connect(roster, &QPushButton::clicked, this, &TeamInfoScreen::openRosterWorldSlot);

  // The dash stays unless the league really has conferences or divisions; only then is the team's
  // number looked up as a name.
  QString conference = kNone;
  QString division = kNone;
  if (league && team && league->CountConferences() > 0)
    conference = OrNone(league->GetConferenceName(team->conference));
  if (league && team && league->CountDivisions() > 0) division = OrNone(league->GetDivisionName(team->division));
  AddSection(QStringLiteral("League Info"), 275, 100, 100);
  AddRow(QStringLiteral("League"), 275, 125, 100, 365, league ? OrNone(league->name) : kNone);
  AddRow(QStringLiteral("Conference"), 275, 150, 100, 365, conference);
  AddRow(QStringLiteral("Division"), 275, 175, 100, 365, division);

  AddSection(QStringLiteral("Finance Info"), 275, 235, 125);
  AddRow(QStringLiteral("Budget"), 275, 260, 100, 365, team ? ConvertMoneyToString(team->payrollBudget) : kNone);
  // The cast brings the payroll to the int in which the amount is formatted.
  AddRow(QStringLiteral("Payroll"), 275, 285, 100, 365,
         team ? ConvertMoneyToString(static_cast<int>(team->GetPayroll(true, false))) : kNone);
  AddRow(QStringLiteral("Budget (Spare)"), 275, 310, 110, 365,
         team ? ConvertMoneyToString(team->GetPayrollRoom(true)) : kNone);
  AddRow(QStringLiteral("Market Size"), 275, 335, 110, 365, team ? ConvertMarketSizeToString(team->market) : kNone);
  AddRow(QStringLiteral("Fan Loyality"), 275, 360, 110, 365, team ? ConvertFanLoyaltyToString(team->fans) : kNone);

  AddSection(QStringLiteral("Arena Info"), 650, 100, 100);
  AddRow(QStringLiteral("Name"), 650, 125, 100, 735, arena ? OrNone(arena->name) : kNone);
  AddRow(QStringLiteral("Capacity"), 650, 150, 100, 735, arena ? ConvertNumberToGroupedString(arena->capacity) : kNone);
  AddRow(QStringLiteral("Quality"), 650, 175, 100, 735, arena ? QStringLiteral("%1 / 5").arg(arena->quality) : kNone);
  AddRow(QStringLiteral("Club Seats"), 650, 200, 100, 735,
         arena ? ConvertNumberToGroupedString(arena->luxuryBoxes) : kNone);

  AddSection(QStringLiteral("Affiliation Info"), 650, 235, 125);
  // Only the first farm team and the first parent are shown: farm teams are numbered from 1, the
  // parent slots from 0.
  AddRow(QStringLiteral("Affiliation"), 650, 260, 100, 735, team ? TeamName(team->GetFarmTeamIndex(1)) : kNone);
  AddRow(QStringLiteral("Affiliation From"), 650, 285, 110, 735, team ? TeamName(team->parentTeams[0]) : kNone);
}

// The rule lies 20 pixels below the title's top and the first row is expected at 25: a section at
// 235 has its rule at 255 and its first row at 260.
void TeamInfoScreen::AddSection(const QString& title, int x, int y, int width) {
  auto* label = new QLabel(title, this);
  label->setObjectName(QStringLiteral("headerBlack"));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setGeometry(x, y, width, kRowHeight);
  auto* rule = new QLabel(this);
  rule->setObjectName(QStringLiteral("blackBG"));
  rule->setGeometry(x - 3, y + 20, kRuleWidth, 2);
  rule->show();
}

// valueX is the left edge of a 200 pixel column with right-aligned text, so values at 365 end at
// 565 and those at 735 end at 935, whatever their length.
void TeamInfoScreen::AddRow(const QString& name, int x, int y, int nameWidth, int valueX, const QString& value) {
  auto* label = new QLabel(name, this);
  label->setObjectName(QStringLiteral("standartBlueBold"));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setGeometry(x, y, nameWidth, kRowHeight);
  auto* text = new QLabel(this);
  text->setTextFormat(Qt::PlainText);  // names of teams, leagues and arenas are user data
  text->setText(value);
  text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  text->setGeometry(valueX, y, kValueWidth, kRowHeight);
}

// The selection is set before the signal so that the roster finds it, and is left alone if the
// team no longer exists. Emitting after close() works because WA_DeleteOnClose deletes the widget
// later, from the event loop, and not inside the call.
void TeamInfoScreen::openRosterWorldSlot() {
  // The roster of the team shown, even when the selection moved behind the pop-up.
  if (GetTeamByIndex(teamIndex)) g_SelectedTeam = teamIndex;
  close();
  emit openRosterScreen(false, -1);
}

// A plain QWidget subclass does not draw its style sheet background by itself, so it has to be
// painted here.
void TeamInfoScreen::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
