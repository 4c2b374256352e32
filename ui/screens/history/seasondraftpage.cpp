/*
 * Builds and fills the pick table that two kinds of draft screen share. The widgets must exist
 * before Place, FillSeasons, SetColumns and FillRows touch them, so Build comes first. The team
 * column flag set there steers both the titles and the row cells, which have to agree column by
 * column. Clicks on player and club links are not handled here: each link label is passed to a
 * hook supplied by the caller.
 */
#include "ui/screens/history/seasondraftpage.h"

#include <QAbstractItemView>
#include <QLabel>
#include <algorithm>

#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/textformat.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kStatColumns = 6;  // "GP" to "+/-" or "SV%"

QString SeasonText(int season) { return QStringLiteral("%1/%2").arg(season).arg(season + 1); }
}  // namespace

void SeasonDraftPage::BuildChoosers() {
  seasonBox = new ComboBox(main.panel);
  viewBox = new ComboBox(main.panel);
  viewBox->addItem(QObject::tr("Skater Stats"));
  viewBox->addItem(QObject::tr("Goalie Stats"));
  viewBox->view()->setMinimumHeight(46);
  main.table->setFocusPolicy(Qt::NoFocus);
  main.table->setSelectionMode(QAbstractItemView::NoSelection);
  main.table->setIconSize(QSize(70, 15));
}

void SeasonDraftPage::Place(const QSize& screenSize) {
  main.panel->setGeometry(HistoryMainPanelRect(screenSize.width(), screenSize.height()));
  const int pw = main.panel->width();
  // The table starts 35 pixels down, under the choosers, and ends 10 above the panel's bottom: a
  // panel 500 high gives 455. The clamp keeps a very small panel from producing a negative height.
  main.table->setGeometry(0, 35, pw, qMax(0, main.panel->height() - 45));
  seasonBox->setGeometry(pw - 155, 5, 150, 25);
  viewBox->setGeometry(pw - 310, 5, 150, 25);
}

// Takes the list by value because it is sorted here. A season missing from the list gives index -1
// from findData, which the clamp turns into the first entry. The caller should go on with the
// returned season, since it can differ from the one asked for. Setting the index in code does not
// emit activated, so no season slot runs.
int SeasonDraftPage::FillSeasons(QList<int> seasons, int season) {
  std::stable_sort(seasons.begin(), seasons.end(), [](int a, int b) { return SeasonText(a) < SeasonText(b); });
  seasonBox->clear();
  for (int s : qAsConst(seasons)) seasonBox->addItem(SeasonText(s), s);
  seasonBox->setCurrentIndex(qMax(0, seasonBox->findData(season)));
  return seasonBox->count() > 0 ? seasonBox->currentData().toInt() : season;
}

void SeasonDraftPage::SetColumns(int view, const QString& draftName) {
  const bool goalies = view == 1;
  QStringList titles{QObject::tr("RND"),  QObject::tr("OVER."), QObject::tr("POS"),
                     draftName.toUpper(), QObject::tr("Nat"),   QObject::tr("GP")};
  if (goalies)
    titles << QObject::tr("W") << QObject::tr("L") << QObject::tr("T/OL") << QObject::tr("GAA") << QObject::tr("SV%");
  else
    titles << QObject::tr("G") << QObject::tr("A") << QObject::tr("P") << QObject::tr("PIM") << QObject::tr("+/-");
  // Titles and widths must stay equally long: 4 widths here, 7 from the loop (nation, games and
  // five statistics), then 2 with the team column or 1 without, making 13 or 12. The -1 belongs to
  // the name column.
  QList<int> widths{45, 45, 45, -1};
  for (int i = 0; i < 1 + kStatColumns; ++i) widths << 50;
  if (teamColumn) {
    titles << QObject::tr("TEAM") << QObject::tr("FROM");
    widths << 175 << 175;
  } else {
    titles << QObject::tr("FROM");
    widths << 255;
  }
  SetHistoryColumns(main.table, widths, widths, titles);
  for (int i = 0; i < titles.size(); ++i)
    main.table->headerItem()->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
}

void SeasonDraftPage::FillRows(const QList<SeasonDraftPick>& picks, int view, const CLeague* league,
                               const std::function<void(QLabel*)>& playerLink,
                               const std::function<void(QLabel*)>& clubLink) {
  Table* table = main.table;
  const int leagueId = league ? league->id : -1;
  for (const SeasonDraftPick& pick : picks) {
    // Each pick must carry a player, as the pointer is dereferenced unchecked.
    CPlayer& p = *pick.player;
    auto* item = new QTreeWidgetItem;
    // Rounds and overall positions count from 0 in the pick and from 1 on screen, so round 0 reads
    // 1.
    item->setData(kRound, Qt::DisplayRole, pick.round + 1);
    item->setData(kOverall, Qt::DisplayRole, pick.overall + 1);
    item->setText(kPosition, p.GetPositionAbbreviation(false));
    // Needed in both views, because the skater view also takes a goalie's games played from these
    // totals.
    p.CalcGoalieSeasonTotals(0, leagueId, -1, 1, -1);
    QString stats[kStatColumns];
    if (view == 1) {
      const CGoalieStatTotals& g = p.goalieTotals;
      stats[0] = QString::number(g.gamesPlayed);
      stats[1] = QString::number(g.wins);
      stats[2] = QString::number(g.losses);
      stats[3] = QString::number(g.overtimeLosses);
      stats[4] = ConvertDoubleToString(2, g.goalsAgainstAverage);
      stats[5] = ConvertPctToString(g.savePercentage);
    } else {
      const int goalieGames = p.goalieTotals.gamesPlayed;
      p.CalcSkaterSeasonTotals(0, leagueId, -1, 1, -1);
      const CSkaterStatTotals& s = p.skaterTotals;
      stats[0] = QString::number(p.IsSkater() ? s.gamesPlayed : goalieGames);
      stats[1] = QString::number(s.goals);
      stats[2] = QString::number(s.assists);
      stats[3] = QString::number(s.points);
      stats[4] = QString::number(s.penaltyMinutes);
      stats[5] = QString::number(s.plusMinus);
    }
    // Six values from kGames (5) fill columns 5 to 10, ending just before kTeam (11).
    for (int i = 0; i < kStatColumns; ++i) item->setText(kGames + i, stats[i]);
    AlignCells(item, kFlagCell, {kRound, kOverall, kNation});
    AlignCells(item, kTextCell, {kPosition, kName});
    for (int column = kGames; column <= kTeam; ++column) item->setTextAlignment(column, static_cast<int>(kNumberCell));
    // The item has to be in the tree before any widget can be set on its cells.
    table->addTopLevelItem(item);

    QLabel* name = SetLinkCell(table, item, kName, HistoryPlayerLinkText(p, p.retired), QStringLiteral("TableClick"));
    playerLink(name);
    auto* flag = new QLabel(table);
    flag->setAlignment(Qt::AlignCenter);
    flag->resize(table->columnWidth(kNation), 20);  // as SetLinkCell: no first layout at its own size
    if (const CNation* nation = GetNationByIndex(p.GetNationIndex())) {
      flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
      flag->setToolTip(nation->GetName().toHtmlEscaped());
    }
    table->setItemWidget(item, kNation, flag);
    // An index that names no team leaves the cell without a label, and the hook is not called.
    const auto club = [&](int column, int team) {
      const QString text = SeasonDraftClubLink(team);
      if (!text.isEmpty()) clubLink(SetLinkCell(table, item, column, text));
    };
    if (teamColumn) club(kTeam, pick.team);
    club(FromColumn(), pick.from);
  }
}

QString SeasonDraftClubLink(int team) {
  const CTeam* club = GetTeamByIndex(team);
  return club ? HistoryLinkText(QStringLiteral("Team"), club->id, club->GetFullName(-1)) : QString();
}
