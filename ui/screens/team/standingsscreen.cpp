/*
 * Shows one league's standings in the chosen view and rebuilds the content on each update. The
 * constructors create the panels and the bracket boxes once in setupUi; updateScreen then takes
 * the current league, adapts the view to its structure and lets showStandings clear and refill the
 * table. The division, conference and league views differ in how they group the teams and which
 * places they mark, and share the code for heading and team rows. Each row carries a team id,
 * which a click turns into the selected team for the roster screen. On destruction the league and
 * view go into the history, from which the second constructor restores the view.
 */
#include "ui/screens/team/standingsscreen.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QResizeEvent>

#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/helpers/columntooltips.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// Lies past the at most sixteen visible cells of a row. Heading rows store -1 here and team rows
// the team's id.
constexpr int kStandingsIdColumn = 17;
// These are the numbers of indices tried, not of divisions or conferences present; an index with
// an empty name is skipped. One at or above the limit would not be shown.
constexpr int kStandingsDivisionSlots = 32;
constexpr int kStandingsConferenceSlots = 8;
const QColor kStandingsManagerColour(147, 15, 15);

// The column widths of a table of 16, 15 or 14 headings; 0 stretches.
QList<int> StandingsWidths(int headings) {
  // Thirteen columns are fixed, and overtime losses, shootout losses and ties add one each.
  // AddTeamRows falls back to the tie column when neither loss column is used, so its rows fill 14
  // to 16 cells.
  if (headings >= 16) return {35, 35, 0, 55, 50, 55, 60, 60, 55, 60, 60, 55, 60, 60, 60, 50};
  if (headings == 15) return {35, 35, 0, 55, 50, 55, 60, 60, 55, 60, 60, 55, 60, 60, 60};
  QList<int> widths{35, 35, 0, 55, 50, 55, 60, 55, 60, 60, 55, 60, 60, 60};
  return widths.mid(0, headings);
}

int Counter(const CTeam& team, int number) { return team.seasonLine.Counter(number); }

void SetBold(QTreeWidgetItem* item, int column) {
  QFont font = item->font(column);
  font.setBold(true);
  item->setFont(column, font);
}

}  // namespace

StandingsScreen::StandingsScreen(QWidget* parent) : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  setAttribute(Qt::WA_DeleteOnClose);
  setupUi();
  updateScreen();
}

StandingsScreen::StandingsScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(quint16(HistoryParam(entry, 0, g_CurrentLeague))) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Has to be set before updateScreen, which checks the view against the league and draws it. The
  // positions 0 and 1 match the order SaveToHistory writes.
  view = quint16(HistoryParam(entry, 1, 0));
  setupUi();
  updateScreen();
}

// WA_DeleteOnClose makes closing the screen delete it, so closing is also what records it in the
// history.
StandingsScreen::~StandingsScreen() { SaveToHistory(); }

void StandingsScreen::SaveToHistory() { PushScreenHistory(screenId, {int(leagueIndex), int(view)}); }

void StandingsScreen::TakeScreenArea() { setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight); }

// Negative sizes are cut to 0, so callers can subtract margins without checking how small the
// screen is.
void StandingsScreen::SetPanelGeometry(QWidget* panel, int x, int y, int width, int height) {
  panel->setGeometry(x, y, qMax(0, width), qMax(0, height));
}

void StandingsScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  // The order matters from here on: the screen's size gives the panels theirs, and the bracket
  // builders at the end read the panel widths to place their boxes.
  TakeScreenArea();
  const int w = width();
  const int h = height();
  tablePanel = new BackgroundLabel(this, QString());
  bracketPanel = new BackgroundLabelTransparent(this, QString());
  twoConferencePanel = new BackgroundLabelTransparent(this, QString());
  groupPanel = new BackgroundLabelTransparent(this, QString());
  for (QWidget* panel : {static_cast<QWidget*>(tablePanel), static_cast<QWidget*>(bracketPanel),
                         static_cast<QWidget*>(twoConferencePanel), static_cast<QWidget*>(groupPanel)})
    SetPanelGeometry(panel, 5, 5, w - 5, h - 10);
  twoConferencePanel->hide();
  groupPanel->hide();

  table = new Table(tablePanel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setUniformRowHeights(false);
  table->setIconSize(QSize(35, 23));
  table->setGeometry(0, 5, qMax(0, w - 10), qMax(0, h - 25));
  // Rows must stay in the order they are added, because places are numbered while filling and
  // heading rows stand between groups of teams.
  table->setSortingEnabled(false);
  connect(table, &QTreeWidget::itemClicked, this, &StandingsScreen::OpenTeamSlot);
  connect(table, &Table::BackSlotClicked, this, &StandingsScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &StandingsScreen::NextSlotClicked);

  BuildOneConferenceBracket();
  BuildTwoConferenceBracket();
  BuildGroupBracket();
}

void StandingsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // TakeScreenArea sets the size before the panels exist, so a resize without panels has nothing
  // to lay out.
  if (!tablePanel) return;
  for (QWidget* panel : {static_cast<QWidget*>(tablePanel), static_cast<QWidget*>(bracketPanel),
                         static_cast<QWidget*>(twoConferencePanel), static_cast<QWidget*>(groupPanel)})
    SetPanelGeometry(panel, 5, 5, width() - 10, height() - 10);
}

void StandingsScreen::updateScreen() {
  leagueIndex = g_CurrentLeague;
  league = GetLeagueByIndex(leagueIndex);
  if (league) {
    const int c = league->CountConferences();
    const int d = league->CountDivisions();
    // A view the league cannot fill is replaced. Without conferences and divisions, every view
    // before kPlayoffsView becomes the league view; if just one of the two is missing, its view
    // changes to the other. Tournament views are left alone.
    if (c == 0 && d == 0) {
      if (view < kPlayoffsView) view = kLeagueView;
    } else if (d == 0) {
      if (view == kDivisionView) view = kConferenceView;
    } else if (c == 0) {
      if (view == kConferenceView) view = kDivisionView;
    }
  }
  showStandings();
  // Sent after the correction above, so that the buttons get the view actually shown and not the
  // one asked for.
  emit updateSubButtons(int(view));
}

StandingsScreen::Lookups StandingsScreen::LookUp() const {
  Lookups l;
  if (!league) return l;
  l.playoffs = league->GetPlayoffTournament(false);
  l.prePlayoffs = league->GetPlayoffTournament(true);
  CTournament* preRelegation = league->GetPreRelegationTournament();
  // A pre-relegation tournament that takes its teams from the top is treated as absent, which
  // changes the marked places in the tables that use this lookup.
  l.preRelegation = preRelegation && !preRelegation->takeFromTop ? preRelegation : nullptr;
  l.relegation = league->GetRelegationTournament();
  l.rules = GetRulesByIndex(league->rulesIndex);
  if (const CPersonal* manager = GetPersonalByIndex(g_CurrentManager)) l.managerTeam = manager->GetTeamIndex();
  return l;
}

void StandingsScreen::SetColumns() {
  QStringList headings;
  // The two -1 ask for the heading of the whole league. It fixes the column count for every view,
  // and AddHeadingRow cuts longer headings to it.
  league->GetStandingsHeader(headings, -1, -1);
  table->setColumnCount(headings.size());
  SetTableColumns(table, StandingsWidths(headings.size()), headings);
}

void StandingsScreen::showStandings() {
  tablePanel->show();
  bracketPanel->hide();
  twoConferencePanel->hide();
  groupPanel->hide();
  SetPanelGeometry(tablePanel, 5, 5, width() - 10, height() - 10);
  table->setGeometry(0, 5, tablePanel->width(), qMax(0, tablePanel->height() - 15));
  // Stays hidden while it is filled. Each view that uses the table shows it at the end, and a view
  // with just a bracket leaves it hidden.
  table->hide();
  table->clear();
  if (!league) return;

  const Lookups lookups = LookUp();
  SetColumns();
  // Holds back repaints while rows are added one by one. The views return to this method even when
  // they find nothing to show, so updates are switched on again below.
  table->setUpdatesEnabled(false);
  switch (view) {
    case kDivisionView:
      ShowDivisionView(lookups);
      break;
    case kConferenceView:
      ShowConferenceView(lookups);
      break;
    case kLeagueView:
      ShowLeagueView(lookups);
      break;
    default:
      if (view <= kPreRelegationView) ShowTournamentView(lookups);
  }
  table->setUpdatesEnabled(true);
}

// The heading is an ordinary row with a label in each cell, which lets one table hold several
// headings. Its id of -1 makes a click on it do nothing.
void StandingsScreen::AddHeadingRow(const QStringList& headings, bool centred) {
  auto* item = new TableItem(table);
  item->setData(kStandingsIdColumn, Qt::DisplayRole, -1);
  const int columns = qMin(headings.size(), table->columnCount());
  for (int c = 0; c < columns; ++c) {
    auto* label = new HeaderLabel(table);
    label->setTextFormat(Qt::PlainText);
    label->setText(headings.at(c));
    label->setToolTip(GetColumnTooltipText(headings.at(c)));
    // The | binds tighter than the ?:, so the vertical flag joins just the left and right cases;
    // AlignCenter already includes it.
    label->setAlignment(centred ? Qt::AlignCenter : (c < 3 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    table->setItemWidget(item, c, label);
  }
}

void StandingsScreen::AddTeamRows(const QList<CTeam*>& teams, const Lookups& lookups, const QList<int>& marks) {
  const qint32 pOt = lookups.rules ? lookups.rules->pointsLossOvertime : 0;
  const qint32 pSo = lookups.rules ? lookups.rules->pointsLossShootout : 0;
  const qint32 pT = lookups.rules ? lookups.rules->pointsTie : 0;
  // These flags must agree with the headings the league supplies, or cells end up under the wrong
  // one. With 1 point for both overtime and shootout losses there is one shared column; with 1 and
  // 0 shootout losses count as plain losses; with no points for either, or for ties, the tie
  // column appears.
  const bool otColumn = pOt >= 1;
  const bool soColumn = pSo > 0 && pSo != pOt;
  const bool soInOt = pSo > 0 && pSo == pOt;
  const bool tieColumn = pT > 0 || (!otColumn && !soColumn);
  const bool byPct = lookups.rules && lookups.rules->RanksByWinPercentage();
  int place = 0;
  for (CTeam* team : teams) {
    if (!team) continue;
    ++place;
    const int wins = Counter(*team, kStatWins);
    const int losses = Counter(*team, kStatLosses);
    const int otw = Counter(*team, kStatOvertimeWins);
    const int otl = Counter(*team, kStatOvertimeLosses);
    const int sow = Counter(*team, kStatShootoutWins);
    const int sol = Counter(*team, kStatShootoutLosses);
    const int ties = Counter(*team, kStatTies);
    // Home counters 29 .. 35 hold the seven results in the order of 21 .. 27.
    const int homeWins =
        Counter(*team, kStatHomeWins) + Counter(*team, kStatHomeWins + 2) + Counter(*team, kStatHomeWins + 4);
    const int homeLosses = Counter(*team, kStatHomeWins + 1);
    const int homeOtSo = Counter(*team, kStatHomeWins + 3) + Counter(*team, kStatHomeWins + 5);
    const int homeTies = Counter(*team, kStatHomeTies);
    const int goalsFor = Counter(*team, kStatGoalsFor) + sow;
    const int goalsAgainst = Counter(*team, kStatGoalsAgainst);

    auto* item = new TableItem(table);
    item->setData(0, Qt::DisplayRole, place);
    SetBold(item, 0);
    item->setIcon(1, QIcon(team->GetLogoPixmap()));
    item->setText(2, team->GetFullName(-1));
    SetBold(item, 2);
    item->setData(3, Qt::DisplayRole, wins + losses + otw + otl + sow + sol + ties);
    item->setData(4, Qt::DisplayRole, wins + otw + sow);
    // A loss kind without its own column counts as a loss.
    item->setData(5, Qt::DisplayRole, losses + (otColumn ? 0 : otl) + (pSo > 0 ? 0 : sol));
    int c = 6;
    if (otColumn) item->setData(c++, Qt::DisplayRole, otl + (soInOt ? sol : 0));
    if (soColumn) item->setData(c++, Qt::DisplayRole, sol);
    if (tieColumn) item->setData(c++, Qt::DisplayRole, ties);
    // Percentage and points share column c, so the columns after it do not depend on the ranking
    // rule.
    if (byPct)
      item->setText(c, ConvertPctToString(team->GetWinPercentage()));
    else
      item->setData(c, Qt::DisplayRole, Counter(*team, kStatPoints));
    SetBold(item, c);
    item->setData(c + 1, Qt::DisplayRole, goalsFor);
    item->setData(c + 2, Qt::DisplayRole, goalsAgainst);
    item->setData(c + 3, Qt::DisplayRole, goalsFor - goalsAgainst);
    item->setText(c + 4, ConvertHomeAwayRecordToString(league, quint16(homeWins), quint16(homeLosses),
                                                       quint16(homeOtSo), quint16(homeTies)));
    // The home wins already include overtime and shootout, so they are taken from the sum of all
    // three: 20 + 3 + 2 wins with 14 at home give 11 away. A home count above its total would wrap
    // to a large number in quint16.
    item->setText(
        c + 5, ConvertHomeAwayRecordToString(league, quint16(wins + otw + sow - homeWins), quint16(losses - homeLosses),
                                             quint16(otl + sol - homeOtSo), quint16(ties - homeTies)));
    item->setText(c + 6, ConvertRecordPairToString(quint16(sow), quint16(sol)));
    item->setData(kStandingsIdColumn, Qt::DisplayRole, team->id);
    for (int col = 3; col < 20; ++col) item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    if (team->id == lookups.managerTeam) {
      item->setForeground(1, kStandingsManagerColour);
      item->setForeground(2, kStandingsManagerColour);
    }
    // Marks are places counted from 1 within this call. A value of -1 or one beyond the last team
    // matches no row, so callers can add marks without checking them.
    if (marks.contains(place)) item->setSelected(true);
  }
}

void StandingsScreen::ShowDivisionView(const Lookups& lookups) {
  for (int d = 0; d < kStandingsDivisionSlots; ++d) {
    if (league->GetDivisionName(d).isEmpty()) continue;
    QStringList headings;
    league->GetStandingsHeader(headings, d, -1);
    AddHeadingRow(headings);
    QList<CTeam*> teams;
    league->GetSortedStandings(teams, -1, d);
    AddTeamRows(teams, lookups, {});
  }
  table->show();
}

int StandingsScreen::SecondLeagueMark(int teams) const {
  for (const CTournament* t : g_TournamentList) {
    // The first tournament that names this league as its second one decides, and later ones are
    // not looked at. If its owner league relegates 2 teams, a table of 14 gets the mark 14 - 2 =
    // 12; without relegation teams the result is -1.
    if (!t || t->secondLeagueId != league->id) continue;
    const CLeagueRules* ownerRules = RulesOf(GetLeagueByIndex(t->leagueId));
    if (GetLeagueByIndex(t->leagueId) && ownerRules && ownerRules->relegationTeams != 0)
      return teams - ownerRules->relegationTeams;
    return -1;
  }
  return -1;
}

void StandingsScreen::ShowConferenceView(const Lookups& lookups) {
  const CTournament* playoffs = lookups.playoffs;
  const bool leadersCase = playoffs && playoffs->calcPartMode == 1 && playoffs->numDivLeaderSeededParticipants == 3 &&
                           league->CountDivisions() == 4 && league->CountConferences() == 2;
  for (int c = 0; c < kStandingsConferenceSlots; ++c) {
    if (league->GetConferenceName(c).isEmpty()) continue;
    QStringList headings;
    league->GetStandingsHeader(headings, -1, c);
    AddHeadingRow(headings);
    QList<CTeam*> teams;
    league->GetSortedStandings(teams, c, -1);
    const int n = teams.size();
    QList<int> marks;
    // With a start round of 8 and a pre-playoff round starting with 4 teams, half of those 4
    // places are still open, so the mark is 8 - 2 = 6. The leadersCase layout gets no playoff
    // mark.
    if (playoffs && playoffs->calcPartMode == 1 && !leadersCase) {
      int p = playoffs->GetStartRoundSize(true);
      if (lookups.prePlayoffs) p -= lookups.prePlayoffs->GetStartRoundSize(false) / 2;
      marks << p;
    }
    if (lookups.rules && lookups.rules->relegationTeams != 0) marks << n - lookups.rules->relegationTeams;
    marks << SecondLeagueMark(n);
    AddTeamRows(teams, lookups, marks);
  }
  table->show();
}

void StandingsScreen::ShowLeagueView(const Lookups& lookups) {
  QStringList headings;
  league->GetStandingsHeader(headings, -1, -1);
  AddHeadingRow(headings);
  QList<CTeam*> teams;
  league->GetSortedStandings(teams, -1, -1);
  const int n = teams.size();
  int p = -1;
  int q = -1;
  if (lookups.playoffs && lookups.playoffs->calcPartMode == 0)
    p = lookups.playoffs->GetStartRoundSize(false) - (lookups.prePlayoffs ? lookups.playoffs->qualifierPlaces : 0);
  if (lookups.prePlayoffs && league->CountConferences() == 0) q = p + lookups.prePlayoffs->participantCount;
  if (p == -1 && q == -1) {
    const CTournament* remembered = nullptr;
    for (const CTournament* t : g_TournamentList) {
      if (!t) continue;
      // Stopping here makes the order of the list matter: the tournament remembered is the last
      // one before this point that lists the league. Its places are split evenly, so 16
      // participants from 4 leagues mark place 4.
      if (t->secondLeagueId == league->id) break;
      if (t->leagueIds.contains(league->id)) remembered = t;
    }
    if (remembered && !remembered->leagueIds.isEmpty()) p = remembered->participantCount / remembered->leagueIds.size();
  }
  QList<int> marks{p, q, SecondLeagueMark(n)};
  if (lookups.rules && lookups.rules->relegationTeams != 0) {
    // The number from the rules is the fallback; a pre-relegation tournament's participants come
    // first, then the relegation tournament's teams from this league. With 14 teams and 4
    // participants the mark is on place 10, the last one outside that group.
    int x = lookups.rules->relegationTeams;
    if (lookups.preRelegation)
      x = lookups.preRelegation->participantCount;
    else if (lookups.relegation)
      x = lookups.relegation->teamsFromLeague;
    marks << n - x;
  }
  AddTeamRows(teams, lookups, marks);
  table->show();
}

void StandingsScreen::OpenTeamSlot(QTreeWidgetItem* item, int /*button*/) {
  if (!item) return;
  bool ok = false;
  const int id = item->data(kStandingsIdColumn, Qt::DisplayRole).toInt(&ok);
  // Covers a row without an id, a heading row with -1 and an id that no longer finds a team; in
  // each case the selection stays as it was.
  if (!ok || id < 0 || !GetTeamByIndex(id)) return;
  // Has to be set before the signal, which does not carry the team's id.
  g_SelectedTeam = id;
  emit openRosterScreen(false, -1);
}
