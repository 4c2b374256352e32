// The tournament views of the standings screen: the layouts of the three brackets, which of
// them a tournament shows, the tournament table and the series boxes.
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>

#include "ui/screens/team/standingsscreen.h"
#include "ui/widgets/helpers/columntooltips.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/panels/playoffstandartlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/leagues/tournamentteams.h"
#include "world/records/base/textformat.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// Must stay equal to the id column that OpenTeamSlot reads, since the rows made here are clicked
// through the same slot. A row has at most sixteen cells, columns 0 to 15, so column 17 does not
// collide with them.
constexpr int kBracketIdColumn = 17;
const QColor kBracketManagerColour(147, 15, 15);

// The number is padded to two digits, so stem "Highlights_line_" and 3 give "Highlights_line_03".
// The builders name the bars with it and SetLines finds them with it, so a change here applies to
// both sides at once.
QString BracketLine(const QString& stem, int n) {
  return QStringLiteral("%1%2").arg(stem).arg(n, 2, 10, QLatin1Char('0'));
}

// Tests that the tournament requires wins in this round, not that a game of it has finished. The
// check on r keeps a negative index out of winsNeeded.
bool RoundPlayed(const CTournament* t, int round) {
  const int r = TournamentRoundIndex(round);
  return r >= 0 && t->winsNeeded[r] > 0;
}

QVector<int> Series(const CTournament* t, int round) { return t->GetRoundSeries(round).toVector(); }

// The panel owns the bar through Qt's parent link, and no pointer is kept. The object name is the
// way back to it, so it has to be unique within the panel.
void AddBar(QWidget* panel, const QString& name, int x, int y, int width, int height) {
  auto* bar = new PlayoffLabel(panel);
  bar->setObjectName(name);
  bar->setGeometry(x, y, width, height);
}

// The x is taken from the screen's width, not the panel's: half of it less 200 puts the middle of
// the 401 wide picture on the screen's middle.
QLabel* AddChampIcon(QWidget* panel, int screenWidth) {
  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ChampIcon"));
  icon->setGeometry(screenWidth / 2 - 200, 5, 401, 489);
  return icon;
}

// Reads statTotals, while the rows of the division, conference and league views count from
// seasonLine.
int Totals(const CTeam* team, int counter) { return team->statTotals.Counter(counter); }

}  // namespace

// Boxes b wide and 61 high in four columns; each later box centred between its two feeders.
void StandingsScreen::BuildOneConferenceBracket() {
  // A quarter of the panel less 7 leaves room for the gaps. With a panel 1000 wide, b is 243 and
  // the last column runs from 747 to 990. The width is clamped at 0 where the box is placed,
  // because a very narrow panel would make b negative.
  QWidget* panel = bracketPanel;
  const int b = panel->width() / 4 - 7;
  auto addBox = [&](const QString& name, int x, int y) {
    auto* box = new PlayoffStandartLabel(panel);
    box->setObjectName(name);
    box->setGeometry(x, y, qMax(0, b), 61);
    connect(box, &PlayoffStandartLabel::openLabelLink, this, &StandingsScreen::openLabelLink);
  };
  const QString stem = QStringLiteral("Highlights_line_");
  // One pair of bars per feeder box: a horizontal one beside it and a vertical one toward the
  // next round's box, downwards from an upper feeder and upwards from a lower one.
  auto addPairs = [&](int first, int feeders, int firstCentre, int step, int x, int rise) {
    // Feeder k takes the numbers first + 2k and first + 2k + 1. In the first round feeder 0 has
    // its centre at 35, so its vertical bar covers 35 to 47; feeder 1 at 98 starts at 98 - 12 + 2
    // = 88 and ends at 100, the lower edge of its own 2 high horizontal bar.
    for (int k = 0; k < feeders; ++k) {
      const int centre = firstCentre + step * k;
      AddBar(panel, BracketLine(stem, first + 2 * k), x, centre, 20, 2);
      AddBar(panel, BracketLine(stem, first + 2 * k + 1), x + 20, k % 2 == 0 ? centre : centre - rise + 2, 2, rise);
    }
  };
  // A step of 63 is the box height of 61 plus a gap of 2. The names r4_game1 to r4_game8 are what
  // DrawOneConferenceBracket looks up later.
  for (int k = 1; k <= 8; ++k) addBox(QStringLiteral("r4_game%1").arg(k), 5, 5 + 63 * (k - 1));
  addPairs(1, 8, 5 + 30, 63, b + 10, 12);
  AddChampIcon(panel, width());
  // The first two feeders have their centres at 35 and 98, and 37 + 30 = 67 lies between them. The
  // next columns follow the same sum: 67 and 193 give 130 = 100 + 30, then 130 and 382 give 256 =
  // 226 + 30. Changing one height or step means recalculating all the later columns.
  for (int k = 1; k <= 4; ++k) addBox(QStringLiteral("r3_game%1").arg(k), b + 10, 37 + 126 * (k - 1));
  addPairs(17, 4, 37 + 30, 126, 2 * b + 15, 43);
  for (int k = 1; k <= 2; ++k) addBox(QStringLiteral("r2_game%1").arg(k), 2 * b + 15, 100 + 252 * (k - 1));
  // The bars are made before the box they lead to, so Qt stacks that box above them and hides the
  // part that runs under it. The bar numbers 1 to 16, 17 to 24 and 25 to 28 are the ranges
  // DrawOneConferenceBracket switches.
  addPairs(25, 2, 100 + 30, 252, 3 * b + 20, 106);
  addBox(QStringLiteral("r1_game1"), 3 * b + 18, 226);
}

// Boxes c wide and 105 high; the first conference on the right, the second on the left.
void StandingsScreen::BuildTwoConferenceBracket() {
  QWidget* panel = twoConferencePanel;
  const int p2 = panel->width();
  // Seven columns share the width: three rounds on each side and the final between them. With a
  // panel 1400 wide, c is 191, the outer right column starts at 1200 and the final at 604.
  const int c = p2 / 7 - 9;
  const int right = p2 - c - 9;
  auto addBox = [&](const QString& name, int x, int y) {
    auto* box = new PlayoffStandartLabel(panel);
    box->setObjectName(name);
    box->setGeometry(x, y, qMax(0, c), 105);
    connect(box, &PlayoffStandartLabel::openLabelLink, this, &StandingsScreen::openLabelLink);
  };
  const QString stem = QStringLiteral("Highlights_line_2cons_");
  // A pair per feeder: a horizontal bar from the feeder's middle toward the centre of the
  // bracket, and a vertical bar toward the next box (down from an upper feeder, up from a lower).
  auto addPair = [&](int number, int feederX, int centreY, bool leftHalf, bool upper, int length, int rise) {
    // On the left the bar starts at the box's right edge; on the right it ends at the box's left
    // edge. The vertical bar stands at the far end, so with c = 191 and a feeder at 5 the
    // horizontal bar covers 196 to 266 and the vertical one starts at 264.
    const int x = leftHalf ? feederX + c : feederX - length;
    AddBar(panel, BracketLine(stem, number), x, centreY, length, 2);
    const int vx = leftHalf ? x + length - 2 : x;
    AddBar(panel, BracketLine(stem, number + 1), vx, upper ? centreY : centreY - rise + 2, 2, rise);
  };
  for (int k = 1; k <= 4; ++k) {
    const int y = 25 + 115 * (k - 1);
    addBox(QStringLiteral("2confs_r4_game%1").arg(k), 5, y);
    addPair(2 * k - 1, 5, y + 52, true, k % 2 == 1, 70, 14);
  }
  // Games 5 to 8 repeat the heights of games 1 to 4 on the other side. Their bars continue the
  // numbering with 9 to 16, so the whole round is one range.
  for (int k = 5; k <= 8; ++k) {
    const int y = 25 + 115 * (k - 5);
    addBox(QStringLiteral("2confs_r4_game%1").arg(k), right, y);
    addPair(2 * k - 1, right, y + 52, false, k % 2 == 1, 70, 14);
  }
  AddChampIcon(panel, width());
  // The middles of the first two feeders are at 77 and 192, and 82 + 52 = 134 lies between them;
  // 312 does the same for 307 and 422.
  const int quarterY[2] = {82, 312};
  for (int k = 0; k < 2; ++k) {
    addBox(QStringLiteral("2confs_r3_game%1").arg(k + 1), c + 10, quarterY[k]);
    addPair(17 + 2 * k, c + 10, quarterY[k] + 52, true, k == 0, 70, 72);
    addBox(QStringLiteral("2confs_r3_game%1").arg(k + 3), right - c - 5, quarterY[k]);
    addPair(21 + 2 * k, right - c - 5, quarterY[k] + 52, false, k == 0, 70, 72);
  }
  addBox(QStringLiteral("2confs_r2_game1"), 2 * c + 15, 197);
  // Both semifinals sit at the same height, so both vertical bars lead down to the final, whose
  // top edge is at 249, level with the semifinals' middle.
  addPair(25, 2 * c + 15, 197 + 52, true, true, 70, 9);
  addBox(QStringLiteral("2confs_r2_game2"), right - 2 * c - 10, 197);
  addPair(27, right - 2 * c - 10, 197 + 52, false, true, 70, 9);
  addBox(QStringLiteral("2confs_r1_game1"), 3 * c + 31, 249);
}

// Boxes g wide and 80 high: quarterfinals, semifinals and the final.
void StandingsScreen::BuildGroupBracket() {
  QWidget* panel = groupPanel;
  const int g = panel->width() / 4 - 7;
  AddChampIcon(panel, width());
  auto addBox = [&](const QString& name, int x, int y) {
    auto* box = new PlayoffStandartLabel(panel);
    box->setObjectName(name);
    box->setGeometry(x, y, qMax(0, g), 80);
    connect(box, &PlayoffStandartLabel::openLabelLink, this, &StandingsScreen::openLabelLink);
  };
  const QString stem = QStringLiteral("Highlights_line_group_");
  // A step of 85 is the box height of 80 plus a gap of 5. The upper bar of a pair covers 45 to 125
  // and the lower one 52 to 132, so the two overlap and look like one line between the feeders.
  for (int k = 1; k <= 4; ++k) {
    const int y = 5 + 85 * (k - 1);
    addBox(QStringLiteral("group_r3_game%1").arg(k), 5, y);
    AddBar(panel, BracketLine(stem, 2 * k - 1), g + 5, y + 40, 20, 2);
    AddBar(panel, BracketLine(stem, 2 * k), g + 25, k % 2 == 1 ? y + 40 : y + 42 - 80, 2, 80);
  }
  const int semiY[2] = {47, 217};
  for (int k = 0; k < 2; ++k) {
    addBox(QStringLiteral("group_r2_game%1").arg(k + 1), g + 10, semiY[k]);
    AddBar(panel, BracketLine(stem, 9 + 2 * k), 2 * g + 10, semiY[k] + 40, 20, 2);
    AddBar(panel, BracketLine(stem, 10 + 2 * k), 2 * g + 30, k == 0 ? semiY[k] + 40 : semiY[k] + 42 - 160, 2, 160);
  }
  addBox(QStringLiteral("group_r1_game1"), 2 * g + 13, 132);
}

// Needs a league that is not null; showStandings returns before this point when there is none. The
// division, conference and league views have no tournament and give null, as does a tournament the
// league lacks.
CTournament* StandingsScreen::ViewTournament() const {
  switch (view) {
    case kPlayoffsView:
      return league->GetPlayoffTournament(false);
    case kPrePlayoffsView:
      return league->GetPlayoffTournament(true);
    case kRelegationView:
      return league->GetRelegationTournament();
    case kTournamentView:
      return league->GetInterleagueTournament();
    case kRelegationUpView:
      return league->GetRelegationUpTournament();
    case kPreRelegationView:
      return league->GetPreRelegationTournament();
    default:
      return nullptr;
  }
}

// Relies on the state showStandings leaves: table panel shown, the three bracket panels hidden,
// the table itself hidden and empty. Without a tournament it returns at once and that empty panel
// stays.
void StandingsScreen::ShowTournamentView(const Lookups& lookups) {
  CTournament* t = ViewTournament();
  if (!t) return;
  const int w = width();
  const int h = height();
  const bool interleague = t->kind == kTournamentInterleague;
  QWidget* knockoutPanel = nullptr;
  // Table and bracket are on screen together here, the table in the upper third. With a height of
  // 600 the table panel is 190 high and the bracket starts at 200 with a height of 395.
  if (interleague && t->hasGroupStage) {
    const int h3 = h / 3;
    SetPanelGeometry(tablePanel, 5, 5, w - 10, h3 - 10);
    SetPanelGeometry(groupPanel, 5, h3, w - 10, h - h3 - 5);
    tablePanel->show();
    groupPanel->show();
    knockoutPanel = groupPanel;
  } else if (interleague) {
    for (QWidget* panel : {static_cast<QWidget*>(tablePanel), static_cast<QWidget*>(twoConferencePanel),
                           static_cast<QWidget*>(groupPanel)})
      SetPanelGeometry(panel, 5, 5, w - 10, h - 10);
    tablePanel->hide();
    bracketPanel->show();
    knockoutPanel = bracketPanel;
  } else {
    for (QWidget* panel : {static_cast<QWidget*>(tablePanel), static_cast<QWidget*>(bracketPanel),
                           static_cast<QWidget*>(twoConferencePanel)})
      SetPanelGeometry(panel, 5, 5, w - 10, h - 10);
    // A round robin keeps the table panel and leaves knockoutPanel null, so none of the drawing
    // branches below is taken. The two-sided bracket needs both calcPartMode 1 and exactly two
    // conferences; other knockouts use the single one.
    if (!t->isRoundRobin) {
      tablePanel->hide();
      groupPanel->hide();
      knockoutPanel = t->calcPartMode == 1 && league->CountConferences() == 2
                          ? static_cast<QWidget*>(twoConferencePanel)
                          : static_cast<QWidget*>(bracketPanel);
      knockoutPanel->show();
    }
  }
  // Has to follow the panel layout above, because the panel may just have shrunk to a third of the
  // height. The 15 covers the 5 above the table and 10 below it.
  table->setGeometry(0, 5, tablePanel->width(), qMax(0, tablePanel->height() - 15));

  if (!interleague && t->isRoundRobin) FillTournamentTable(t, lookups, false);
  if (interleague && t->hasGroupStage) FillTournamentTable(t, lookups, true);

  const bool knockout = interleague ? t->currentRound < 4 : !t->isRoundRobin;
  if (knockoutPanel == groupPanel) {
    if (knockout)
      DrawGroupBracket(t);
    else
      HideBoxes(groupPanel, {});  // still in the group stage: an empty bracket
  } else if (knockout && knockoutPanel == twoConferencePanel) {
    DrawTwoConferenceBracket(t);
  } else if (knockout && knockoutPanel == bracketPanel) {
    DrawOneConferenceBracket(t);
  }
}

void StandingsScreen::FillTournamentTable(CTournament* t, const Lookups& lookups, bool groupStage) {
  const QStringList headings = t->GetStandingsHeader(league->rulesIndex);
  // The headings are compared as translated text, so the context and source text must match those
  // the heading was made with. If they differ, the cell is dropped while its heading stays, and
  // the later cells move one column to the left.
  const bool otColumn = headings.contains(QCoreApplication::translate("CTournament", "Loss OT"));
  const bool soColumn = headings.contains(QCoreApplication::translate("CTournament", "Loss PS"));
  AddHeadingRow(headings, true);

  QList<CTeam*> teams;
  t->GetRoundRobinStandings(teams);
  const int n = teams.size();
  const int k = lookups.rules ? lookups.rules->relegationTeams : 0;
  // Places start at 1, so -1 marks no row. With 2 relegation teams the second row is marked in a
  // group stage or without a pre-relegation tournament; otherwise a table of 6 marks row 6 - 2 =
  // 4.
  int mark = -1;
  if (k != 0) mark = groupStage || !lookups.preRelegation ? k : n - k;

  int place = 0;
  for (CTeam* team : teams) {
    if (!team) continue;
    ++place;
    const int wins = Totals(team, kStatWins) + Totals(team, kStatOvertimeWins) + Totals(team, kStatShootoutWins);
    const int losses = Totals(team, kStatLosses);
    const int otl = Totals(team, kStatOvertimeLosses);
    const int sol = Totals(team, kStatShootoutLosses);
    const int ties = Totals(team, kStatTies);
    const int sow = Totals(team, kStatShootoutWins);
    // Each shootout win adds one goal for the team: 20 goals and 2 shootout wins show as 22.
    const int goalsFor = Totals(team, kStatGoalsFor) + sow;
    const int goalsAgainst = Totals(team, kStatGoalsAgainst);
    // Offsets 0, 2 and 4 from kStatHomeWins are wins in regulation, overtime and shootout; 1, 3
    // and 5 are the matching losses. The away record below is the total less the home part, so 10
    // wins with 6 at home leave 4.
    const int homeWins =
        Totals(team, kStatHomeWins) + Totals(team, kStatHomeWins + 2) + Totals(team, kStatHomeWins + 4);
    const int homeLosses = Totals(team, kStatHomeWins + 1);
    const int homeOtSo = Totals(team, kStatHomeWins + 3) + Totals(team, kStatHomeWins + 5);
    const int homeTies = Totals(team, kStatHomeTies);

    // The cells in the order of the full heading list; a heading left out takes its cell along,
    // so every cell stays under its heading.
    QList<QVariant> cells;
    // The empty value holds the place of the logo column, so that list position and column number
    // stay equal. The loop below skips it and the icon is set separately.
    cells << place << QVariant() << team->GetFullName(-1) << wins + losses + otl + sol << wins << losses;
    if (otColumn) cells << otl;
    if (soColumn) cells << sol;
    cells << int(Totals(team, kStatPoints)) << goalsFor << goalsAgainst << goalsFor - goalsAgainst
          << ConvertHomeAwayRecordToString(league, quint16(homeWins), quint16(homeLosses), quint16(homeOtSo),
                                           quint16(homeTies))
          << ConvertHomeAwayRecordToString(league, quint16(wins - homeWins), quint16(losses - homeLosses),
                                           quint16(otl + sol - homeOtSo), quint16(ties - homeTies))
          << ConvertRecordPairToString(quint16(sow), quint16(sol)) << team->GetStreakText();

    auto* item = new TableItem(table);
    for (int c = 0; c < cells.size(); ++c) {
      if (c == 1) continue;
      item->setData(c, Qt::DisplayRole, cells.at(c));
    }
    item->setIcon(1, QIcon(team->GetLogoPixmap()));
    // Six cells come before the optional ones, so the points are in column 6, 7 or 8. The sum must
    // follow the order in which the cells were added.
    const int pointsColumn = 6 + (otColumn ? 1 : 0) + (soColumn ? 1 : 0);
    for (int c : {0, 2, pointsColumn}) {
      QFont font = item->font(c);
      font.setBold(true);
      item->setFont(c, font);
    }
    item->setData(kBracketIdColumn, Qt::DisplayRole, team->id);
    for (int c = 3; c < 20; ++c) item->setTextAlignment(c, Qt::AlignCenter);
    if (team->id == lookups.managerTeam) {
      item->setForeground(1, kBracketManagerColour);
      item->setForeground(2, kBracketManagerColour);
    }
    // The selection serves as a marker for the boundary row, not as a user's choice.
    if (place == mark) item->setSelected(true);
  }
  table->show();
}

void StandingsScreen::FillBox(QWidget* panel, const QString& name, const QVector<int>& series, int number,
                              CTournament* t, bool nickname, bool compact) {
  // A name without a box in this panel is passed over silently, so a misspelt name shows up just
  // as a box that does not change.
  auto* box = panel->findChild<PlayoffStandartLabel*>(name);
  if (!box) return;
  box->SetSeries({}, 0, nullptr, nickname, compact);
  // The series lie one after another in a flat list, four numbers to each, and number counts from
  // 1. Series 3 therefore starts at index 8.
  box->SetSeries(series, 4 * (number - 1), t, nickname, compact);
  box->show();
}

void StandingsScreen::HideBoxes(QWidget* panel, const QStringList& names) {
  // No names: every box of the panel is emptied and stays shown.
  if (names.isEmpty()) {
    // This path differs from the one for named boxes, which also hides them. An empty list
    // therefore does not mean "hide nothing".
    for (PlayoffStandartLabel* box : panel->findChildren<PlayoffStandartLabel*>()) {
      box->SetSeries({}, 0, nullptr, false, true);
      box->show();
    }
    return;
  }
  for (const QString& name : names) {
    if (auto* box = panel->findChild<PlayoffStandartLabel*>(name)) {
      box->SetSeries({}, 0, nullptr, false, true);
      box->hide();
    }
  }
}

// Both ends of the range are included. A number without a bar in the panel is skipped.
void StandingsScreen::SetLines(QWidget* panel, const QString& stem, int from, int to, bool visible) {
  for (int n = from; n <= to; ++n)
    if (auto* line = panel->findChild<PlayoffLabel*>(BracketLine(stem, n))) line->setVisible(visible);
}

namespace {
// The stem must contain %1, which takes the numbers from 1 to count: "r2_game%1" with 2 gives
// r2_game1 and r2_game2.
QStringList BoxNames(const QString& stem, int count) {
  QStringList names;
  for (int k = 1; k <= count; ++k) names << stem.arg(k);
  return names;
}
}  // namespace

void StandingsScreen::DrawGroupBracket(CTournament* t) {
  QWidget* p = groupPanel;
  const QString stem = QStringLiteral("Highlights_line_group_");
  const QString quarter = QStringLiteral("group_r3_game%1");
  if (RoundPlayed(t, kRoundQuarterfinals)) {
    const QVector<int> s = Series(t, kRoundQuarterfinals);
    // The first two series without a second team: their teams go through, the boxes reorder.
    const bool byes = s.value(2, 0) == -1 && s.value(6, 0) == -1;
    // Entry k is the box that series k + 1 goes to. With byes series 2 moves to box 3, series 3 to
    // box 4 and series 4 to box 2, so the upper pair holds series 1 and 4 and the lower pair
    // series 2 and 3. A list too short to hold both entries reads as 0 and keeps the plain order.
    const int order[4] = {1, byes ? 3 : 2, byes ? 4 : 3, byes ? 2 : 4};
    for (int k = 0; k < 4; ++k) FillBox(p, quarter.arg(order[k]), s, k + 1, t, false, true);
    SetLines(p, stem, 1, 8, true);
  } else {
    HideBoxes(p, BoxNames(quarter, 4));
    SetLines(p, stem, 1, 8, false);
  }
  const QString semi = QStringLiteral("group_r2_game%1");
  if (RoundPlayed(t, kRoundSemifinals)) {
    const QVector<int> s = Series(t, kRoundSemifinals);
    for (int k = 1; k <= 2; ++k) FillBox(p, semi.arg(k), s, k, t, false, true);
    SetLines(p, stem, 9, 12, true);
  } else {
    HideBoxes(p, BoxNames(semi, 2));
    SetLines(p, stem, 9, 12, false);
  }
  if (RoundPlayed(t, kRoundFinal))
    FillBox(p, QStringLiteral("group_r1_game1"), Series(t, kRoundFinal), 1, t, false, true);
  else
    HideBoxes(p, {QStringLiteral("group_r1_game1")});
}

void StandingsScreen::DrawTwoConferenceBracket(CTournament* t) {
  QWidget* p = twoConferencePanel;
  const QString stem = QStringLiteral("Highlights_line_2cons_");
  // Each round lists the first conference's series first; they go to the right half.
  auto round = [&](int code, const QString& boxStem, QList<int> order, int firstLine, int lastLine) {
    if (RoundPlayed(t, code)) {
      const QVector<int> s = Series(t, code);
      // Here the list is read the other way round from the group bracket: entry k names the series
      // that box k + 1 shows.
      for (int k = 0; k < order.size(); ++k) FillBox(p, boxStem.arg(k + 1), s, order.at(k), t, false, false);
      if (firstLine > 0) SetLines(p, stem, firstLine, lastLine, true);
    } else {
      HideBoxes(p, BoxNames(boxStem, order.size()));
      if (firstLine > 0) SetLines(p, stem, firstLine, lastLine, false);
    }
  };
  // Boxes 1 to 4 stand on the left and get series 5 to 8, while boxes 5 to 8 on the right get
  // series 1 to 4. The line ranges must match the numbers given out in BuildTwoConferenceBracket.
  round(kRoundOfSixteen, QStringLiteral("2confs_r4_game%1"), {5, 6, 7, 8, 1, 2, 3, 4}, 1, 16);
  round(kRoundQuarterfinals, QStringLiteral("2confs_r3_game%1"), {3, 4, 1, 2}, 17, 24);
  round(kRoundSemifinals, QStringLiteral("2confs_r2_game%1"), {2, 1}, 25, 28);
  // A first line of 0 means the round has no bars of its own, since nothing follows the final.
  round(kRoundFinal, QStringLiteral("2confs_r1_game%1"), {1}, 0, 0);
}

void StandingsScreen::DrawOneConferenceBracket(CTournament* t) {
  QWidget* p = bracketPanel;
  const QString stem = QStringLiteral("Highlights_line_");
  const bool noLines = t->fixPrevRound && t->calcPartMode == 0;
  // Sets all 28 bars before the rounds are drawn, and each round without wins to play for then
  // hides its own range. Run after the rounds, this call would bring those bars back.
  SetLines(p, stem, 1, 28, !noLines);
  auto round = [&](int code, const QString& boxStem, int series, int firstLine, int lastLine) {
    if (RoundPlayed(t, code)) {
      const QVector<int> s = Series(t, code);
      for (int k = 1; k <= series; ++k) FillBox(p, boxStem.arg(k), s, k, t, true, true);
      if (firstLine > 0 && !noLines) SetLines(p, stem, firstLine, lastLine, true);
    } else {
      HideBoxes(p, BoxNames(boxStem, series));
      if (firstLine > 0) SetLines(p, stem, firstLine, lastLine, false);
    }
  };
  // The series count is both the number of boxes to fill and the number to hide, so it has to
  // equal what BuildOneConferenceBracket created for that round.
  round(kRoundOfSixteen, QStringLiteral("r4_game%1"), 8, 1, 16);
  round(kRoundQuarterfinals, QStringLiteral("r3_game%1"), 4, 17, 24);
  round(kRoundSemifinals, QStringLiteral("r2_game%1"), 2, 25, 28);
  round(kRoundFinal, QStringLiteral("r1_game%1"), 1, 0, 0);
}
