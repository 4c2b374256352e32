// What the game preview shows: the game set up in the engine, read and never written.
#include <QLabel>

#include "sim/sim.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/arena.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/textformat.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// These values index the local away/home pairs as well as the engine's line arrays, so they have
// to agree with the engine's order of sides.
constexpr int kAway = 0;
constexpr int kHome = 1;

// Finds the label by object name among all descendants of root and does nothing if there is none,
// so a mistyped name simply leaves a label unchanged. L must be the class the label was created
// with, or a base of it.
template <class L = QLabel>
void SetLabel(QWidget* root, const QString& name, const QString& text) {
  if (L* label = root->findChild<L*>(name)) label->setText(text);
}

// A club name wider than its label is cut with an ellipsis, the whole name in the tool tip: the two
// heading labels overlap by a few pixels, so a full-width name would run into the other.
void SetClubNameLabel(QWidget* root, const QString& name, const QString& text) {
  QLabel* label = root->findChild<QLabel*>(name);
  if (!label) return;
  // Polishing first applies the style sheet's font; otherwise the width could be measured with a
  // different font from the one drawn.
  label->ensurePolished();
  // Ten pixels of the label's width are kept free: a label 200 wide cuts the name at 190.
  label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, label->width() - 10)));
  label->setToolTip(text);
}

void SetPicture(QWidget* root, const QString& name, const QPixmap& picture) {
  if (QLabel* label = root->findChild<QLabel*>(name)) label->setPixmap(picture);
}

QString SideKey(int side) { return side == kHome ? QStringLiteral("home") : QStringLiteral("away"); }

QString AbbreviationOf(int teamIndex) {
  const CTeam* team = GetTeamByIndex(teamIndex);
  return team ? team->abbreviation : QString();
}

// The game's arena, else the home club's.
const CArena* PreviewArena(const CGame& game, const CTeam* home) {
  // A negative arena index is not looked up. An index that finds no arena also falls through to
  // the home club's, and the result can still be null.
  if (const CArena* arena = game.arena >= 0 ? GetArenaByIndex(game.arena) : nullptr) return arena;
  return home && home->arena >= 0 ? GetArenaByIndex(home->arena) : nullptr;
}

// One row of the rankings panel. The key is the name of the title label, and with "_away" or
// "_home" added it names the two value labels; kind is the number handed to GetTeamRanking.
struct RankingRow {
  const char* key;
  const char* title;
  int kind;
};
// Keys and order have to match the key list in GamePreviewScreen::setupUi, because a row's
// position decides which label class is looked up. The titles are only marked for translation
// here; updateScreen translates them with tr when it shows them.
const RankingRow kRankingRows[] = {
    {"goals_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals"), 0},
    {"goals_pp_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals PP"), 1},
    {"goals_sh_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals SH"), 2},
    {"goals_against_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals Against"), 3},
    {"goals_against_pp_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals Against PP"), 4},
    {"goals_against_sh_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals Against SH"), 5},
    {"pp_perc_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "PP%"), 8},
    {"sh_perc_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "PK%"), 9},
};

// "245 (3)", "18 (t-7)"; "-" for a club that is not ranked in the league.
QString RankingText(const QList<CTeam*>& sorted, const CTeam& team) {
  bool tied = false;
  // The place comes from the sorted list and the tie flag is filled in by the same call. A place
  // of 0 or less means unranked, which is also the answer for the empty list.
  const int place = CLeague::GetStandingsPlace(sorted, team.id, tied);
  if (place <= 0) return QStringLiteral("-");
  const QString rank = tied ? QStringLiteral("t-%1").arg(place) : QString::number(place);
  return QStringLiteral("%1 (%2)").arg(ConvertDoubleToString(0, team.statValue), rank);
}

// "F. One (ABC) makes his league debut today."; with more, a list joined by commas and "and".
QString DebutText(const QList<const CPlayer*>& debutants) {
  // Gives the short name with the club's abbreviation; a player whose club isn't found gets empty
  // brackets.
  const auto piece = [](const CPlayer* p) {
    return QStringLiteral("%1 (%2)").arg(p->GetShortName(), AbbreviationOf(p->team));
  };
  if (debutants.size() == 1) return piece(debutants.first()) + QStringLiteral(" makes his league debut today.");
  QString text;
  const int n = debutants.size();
  // The last two names are joined by "and", earlier ones by commas. With three players, i = 0
  // gives "A (X), ", i = 1 gives "B (Y) " and i = 2 gives "and C (Z) ". The list must not be
  // empty, or only the closing words would remain; FillGameFacts checks that before the call.
  for (int i = 0; i < n; ++i) {
    if (i < n - 2)
      text += piece(debutants.at(i)) + QStringLiteral(", ");
    else if (i == n - 2)
      text += piece(debutants.at(i)) + QStringLiteral(" ");
    else
      text += QStringLiteral("and ") + piece(debutants.at(i)) + QStringLiteral(" ");
  }
  return text + QStringLiteral("are making their league debuts today.");
}

// One kind of career milestone. The total must be greater than above, and its remainder after
// division by step is compared with from: equal to it if exact is set, otherwise at least as
// large. The total function only reads figures already stored in the player, so they have to be
// calculated beforehand.
struct MilestonePass {
  bool goalies;
  int (*total)(const CPlayer&);
  int above;
  int step;
  int from;  // the remainder from which the milestone is in reach
  bool exact;
  const char* what;
};
// A skater with 145 goals has remainder 45 and qualifies for 150, while 144 does not. The lower
// limit shuts out the first round numbers: 47 goals would fit by remainder but are not above 75.
// Wins and shutouts count only when exactly one short, such as 99 wins for 100.
const MilestonePass kMilestonePasses[] = {
    {false, [](const CPlayer& p) { return int(p.skaterTotals.goals); }, 75, 50, 45, false, "goals"},
    {false, [](const CPlayer& p) { return int(p.skaterTotals.assists); }, 75, 50, 45, false, "assists"},
    {false, [](const CPlayer& p) { return int(p.skaterTotals.points); }, 75, 50, 45, false, "points"},
    {true, [](const CPlayer& p) { return int(p.goalieTotals.wins); }, 75, 50, 49, true, "wins"},
    {true, [](const CPlayer& p) { return int(p.goalieTotals.shutouts); }, 25, 25, 24, true, "shutouts"},
    {true, [](const CPlayer& p) { return int(p.goalieTotals.saves); }, 2000, 1000, 960, false, "saves"},
};

void AddFact(Table* table, const QString& text) {
  auto* row = new TableItem(table);
  row->setText(0, text);
}

// Adds one row for the debutants together, then one for each milestone in reach. Rows are grouped
// by kind of milestone, and a player close to several gets several rows.
void FillGameFacts(Table* table, const CGame& game, const CLeague& league) {
  QList<const CPlayer*> debutants;
  for (const CPlayer* p : game.dressedPlayers)
    if (p && p->IsLeagueDebut(quint16(league.id))) debutants << p;
  if (!debutants.isEmpty()) AddFact(table, DebutText(debutants));

  // Career totals are calculated for each dressed player before the passes read them. They go into
  // the same skaterTotals and goalieTotals that the goalie and star cards use, so updateScreen has
  // to turn those cards into text before it comes here.
  for (CPlayer* p : game.dressedPlayers) {
    if (!p) continue;
    if (p->position == kPositionGoalie)
      p->CalcGoalieCareerTotals(league.id, -1);
    else
      p->CalcSkaterCareerTotals(league.id, -1);
  }
  for (const MilestonePass& pass : kMilestonePasses) {
    for (const CPlayer* p : game.dressedPlayers) {
      // Each pass is for goalies or for skaters, never both, which also matches the kind of totals
      // calculated above.
      if (!p || (p->position == kPositionGoalie) != pass.goalies) continue;
      const int x = pass.total(*p);
      const int rest = x % pass.step;
      if (x <= pass.above || (pass.exact ? rest != pass.from : rest < pass.from)) continue;
      AddFact(table, QStringLiteral("%1 (%2) could reach %3 %4 (currently %5).")
                         .arg(p->GetFullName(), AbbreviationOf(p->team))
                         .arg((x / pass.step + 1) * pass.step)
                         .arg(QLatin1String(pass.what))
                         .arg(x));
    }
  }
}

}  // namespace

// Fills the widgets that setupUi created and named, so it can run again at any time after that.
// Only the tables are emptied on a refill; a label keeps its old text unless it is set again.
void GamePreviewScreen::updateScreen() {
  const CSim* sim = g_CSim;
  CGame* game = sim ? sim->Game : nullptr;
  CTeam* club[2] = {sim ? sim->AwayTeam : nullptr, sim ? sim->HomeTeam : nullptr};
  // Without a game or either club the screen stays as it is. Past this line sim is known to be
  // set, so the later parts use it without a check.
  if (!game || !club[kAway] || !club[kHome]) return;
  CLeague* league = GetLeagueByIndex(game->league);
  // Falls back on the home club's league. That can fail too, so the parts below that need a league
  // test for it.
  if (!league) league = GetLeagueByIndex(club[kHome]->league);
  // Today's game is already in the players' regular-season lines of a regular-season game of
  // the league; the figures before today leave it out.
  const int today = game->type == CGame::kRegularSeason && league && game->league == league->id ? 1 : 0;

  // 1. Heading.
  SetLabel(
      this, QStringLiteral("BoxHeaderLabel"),
      QStringLiteral("%1: %2 at %3")
          .arg(ConvertDateToWeekdayString(WorldDate()), club[kAway]->GetFullName(-1), club[kHome]->GetFullName(-1)));

  // 2. GAME PREVIEW.
  QString between[2];
  // Fills both record strings, away first; without a league they stay empty and blank their
  // labels.
  if (league)
    league->GetHeadToHeadRecordString(club[kAway]->id, club[kHome]->id, between[kAway], between[kHome], game->type);
  for (int side : {kAway, kHome}) {
    const QString key = SideKey(side);
    SetPicture(this, QStringLiteral("logo_") + key, club[side]->GetLogoPixmap());
    SetClubNameLabel(this, QStringLiteral("name_team_") + key, club[side]->GetFullName(-1).toUpper());
    SetLabel(this, QStringLiteral("record_team_") + key, club[side]->GetRecordSummaryText().toUpper());
    SetLabel(this, QStringLiteral("record_between_") + key, between[side]);
  }
  SetLabel(this, QStringLiteral("at"), tr("AT"));
  const CArena* arena = PreviewArena(*game, club[kHome]);
  SetLabel(this, QStringLiteral("arena"), arena ? arena->name : QStringLiteral("-"));
  SetLabel(this, QStringLiteral("attendance"),
           tr("Attendance: %1").arg(ConvertNumberToGroupedString(game->attendance)));

  // 3. RANKINGS.
  SetLabel<BoxRowLabel>(this, QStringLiteral("away_abb"), club[kAway]->abbreviation);
  SetLabel<BoxRowLabel>(this, QStringLiteral("home_abb"), club[kHome]->abbreviation);
  int rowIndex = 0;
  // Each ranking is fetched once and used for both clubs. Without a league the titles still appear
  // and the values are blank.
  for (const RankingRow& row : kRankingRows) {
    const QString key = QLatin1String(row.key);
    const QString title = tr(row.title);
    // Rows 0, 2, 4 and so on are of the alternate class, the same rule by which setupUi created
    // them.
    const bool alternate = rowIndex++ % 2 == 0;
    QList<CTeam*> sorted;
    if (league) league->GetTeamRanking(sorted, row.kind);
    for (int k = 0; k < 3; ++k) {
      // The three cells of a row, for example "goals_rnk", "goals_rnk_away" and "goals_rnk_home".
      const QString name = k == 0 ? key : key + QLatin1Char('_') + SideKey(k == 1 ? kAway : kHome);
      const QString text = k == 0 ? title : league ? RankingText(sorted, *club[k == 1 ? kAway : kHome]) : QString();
      if (alternate)
        SetLabel<BoxAlternateRowLabel>(this, name, text);
      else
        SetLabel<BoxRowLabel>(this, name, text);
    }
  }

  // 4. HEAD-TO-HEAD: the played meetings of the two clubs in the league schedule.
  headToHeadTable->BeginFill();
  headToHeadTable->setColumnCount(3);
  SetTableColumns(headToHeadTable, {120, 90, -90}, {tr("LAST GAMES"), QString(), QString()});
  if (league) {
    // Walks the whole schedule in its own order, so the rows appear in that order too. Entries
    // that are null or not yet played are skipped.
    for (int i = 0; i < league->schedule.size(); ++i) {
      const CGame* meeting = league->schedule.at(i);
      if (!meeting || !meeting->played) continue;
      const bool same = meeting->homeTeam == game->homeTeam && meeting->awayTeam == game->awayTeam;
      const bool reversed =
          meeting->homeTeam == game->awayTeam && league->GetScheduleGameAwayTeamId(i) == game->homeTeam;
      // A meeting counts at either club's arena. The row keeps that meeting's own away and home
      // clubs, so the goals in the last column read in the same order as the abbreviations.
      if (!same && !reversed) continue;
      auto* row = new TableItem(headToHeadTable);
      row->setText(0, ConvertDateToShortString(league->GetScheduleGameDate(i)));
      row->setText(1,
                   QStringLiteral("%1 @ %2").arg(AbbreviationOf(meeting->awayTeam), AbbreviationOf(meeting->homeTeam)));
      row->setText(2, QStringLiteral("%1 - %2").arg(meeting->awayGoals).arg(meeting->homeGoals));
      row->setTextAlignment(1, Qt::AlignCenter);
      row->setTextAlignment(2, Qt::AlignCenter);
    }
  }
  headToHeadTable->EndFill();
  headToHeadTable->show();

  // Passed to the totals calculations in place of a league id when no league was found.
  const int totalsLeague = league ? league->id : -1;

  // 5. STARTING GOALIES.
  CPlayer* goalies[2] = {sim->awayGoalie, sim->homeGoalie};
  const QStringList goalieTitles{tr("GS"), tr("Wins"), tr("Losses"), tr("SV%")};
  const QStringList goalieKeys{QStringLiteral("gp"), QStringLiteral("wins"), QStringLiteral("losses"),
                               QStringLiteral("svpct")};
  for (int side : {kAway, kHome}) {
    const QString prefix = QStringLiteral("goalie_") + SideKey(side);
    SetLabel(this, prefix + QStringLiteral("_header"), club[side]->GetFullName(-1));
    // The captions are set before the goalie is tested, so a side without a starter still shows
    // its headings.
    for (int i = 0; i < goalieKeys.size(); ++i)
      SetLabel(this, prefix + QLatin1Char('_') + goalieKeys.at(i), goalieTitles.at(i));
    CPlayer* goalie = goalies[side];
    if (!goalie) continue;
    SetPicture(this, prefix + QStringLiteral("_pic"), goalie->GetPhotoPixmap());
    SetLabel(this, prefix, QStringLiteral("%1 #%2").arg(goalie->GetFullName()).arg(goalie->jersey));
    // The calculation stores its result in the goalie himself; the reference below reads that
    // store, so the values must be taken before his totals are calculated again.
    goalie->CalcGoalieGameTotals(totalsLeague, -1, -1, kStatRegularSeason, -1);
    const CGoalieStatTotals& t = goalie->goalieTotals;
    // Only the number of starts is corrected for today's game: 31 starts with today's included
    // show as 30.
    const QString values[4] = {QString::number(int(t.gamesStarted) - today), QString::number(t.wins),
                               QString::number(t.losses), ConvertPctToString(t.savePercentage)};
    for (int i = 0; i < 4; ++i)
      SetLabel(this, prefix + QLatin1Char('_') + goalieKeys.at(i) + QStringLiteral("_val"), values[i]);
  }

  // 6. STAR PLAYERS: each side's strongest skater as his own club sees him.
  CPlayer* stars[2] = {nullptr, nullptr};
  double best[2] = {0.0, 0.0};
  // Goalies and players of neither club are passed over. The comparison is strict and starts at
  // 0.0, so on a tie the first player listed stays, and a side where no ability is above zero has
  // no star.
  for (CPlayer* p : game->dressedPlayers) {
    if (!p || p->position == kPositionGoalie) continue;
    for (int side : {kAway, kHome}) {
      if (p->team != club[side]->id) continue;
      const double ability = p->GetEstimatedAbility(club[side], nullptr);
      if (ability > best[side]) {
        best[side] = ability;
        stars[side] = p;
      }
    }
  }
  const QStringList starTitles{tr("GP"), tr("Goals"), tr("Assists"), tr("Points")};
  const QStringList starKeys{QStringLiteral("gp"), QStringLiteral("goals"), QStringLiteral("assists"),
                             QStringLiteral("points")};
  for (int side : {kAway, kHome}) {
    const QString prefix = QStringLiteral("captain_") + SideKey(side);
    SetLabel(this, prefix + QStringLiteral("_header"), club[side]->GetFullName(-1));
    for (int i = 0; i < starKeys.size(); ++i)
      SetLabel(this, prefix + QLatin1Char('_') + starKeys.at(i), starTitles.at(i));
    CPlayer* star = stars[side];
    if (!star) continue;
    SetPicture(this, prefix + QStringLiteral("_pic"), star->GetPhotoPixmap());
    SetLabel(this, prefix, QStringLiteral("%1 #%2").arg(star->GetFullName()).arg(star->jersey));
    star->CalcSkaterGameTotals(totalsLeague, -1, -1, kStatRegularSeason, -1);
    const CSkaterStatTotals& t = star->skaterTotals;
    // As with the goalies, today's game is taken off the games played and the other figures are
    // shown as calculated.
    const int values[4] = {int(t.gamesPlayed) - today, t.goals, t.assists, t.points};
    for (int i = 0; i < 4; ++i)
      SetLabel(this, prefix + QLatin1Char('_') + starKeys.at(i) + QStringLiteral("_val"), QString::number(values[i]));
  }

  // 7. GAME FACTS, in a regular-season game.
  gameFactsTable->BeginFill();
  gameFactsTable->setColumnCount(1);
  SetTableColumns(gameFactsTable, {-120}, {tr("GAME FACTS")});
  // In other kinds of game the table is still begun, titled and ended, so facts from an earlier
  // fill don't remain.
  if (league && game->type == CGame::kRegularSeason) FillGameFacts(gameFactsTable, *game, *league);
  gameFactsTable->EndFill();
  gameFactsTable->show();

  // 8. The even-strength lines.
  static const QStringList lines{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"),
                                 QStringLiteral("Four")};
  const auto shortName = [](const CPlayer* p) { return p ? p->GetShortName() : QStringLiteral("-"); };
  for (int side : {kAway, kHome}) {
    const QString key = SideKey(side);
    // The engine keeps a side's lines in one flat list, three forwards to a line and two defenders
    // to a pair. For k = 2 the forwards are entries 6, 7 and 8 and the defenders 4 and 5.
    for (int k = 0; k < 4; ++k) {
      // Gives stems such as "awayLineTwo"; with "C" added that is the name setupUi gave the
      // centre's label.
      const QString stem = key + QStringLiteral("Line") + lines.at(k);
      SetLabel(this, stem + QStringLiteral("LW"), shortName(sim->ForwardLines[side][3 * k]));
      SetLabel(this, stem + QStringLiteral("C"), shortName(sim->ForwardLines[side][3 * k + 1]));
      SetLabel(this, stem + QStringLiteral("RW"), shortName(sim->ForwardLines[side][3 * k + 2]));
      // There are four forward lines but only three pairs; going on with k = 3 would read defence
      // entries 6 and 7 and look for labels that were not created.
      if (k == 3) continue;
      SetLabel(this, stem + QStringLiteral("LD"), shortName(sim->DefenceLines[side][2 * k]));
      SetLabel(this, stem + QStringLiteral("RD"), shortName(sim->DefenceLines[side][2 * k + 1]));
    }
  }
}
