// Home-screen panel: player lists, finance rows and leader lists.
#include <QColor>
#include <QIcon>
#include <QTreeWidgetItem>
#include <algorithm>

#include "ui/shell/screenstate.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/money.h"
#include "world/records/base/textformat.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Holds the player id of a row. The lists here show at most five columns (0 to 4), and a tree item
// keeps data past the column count without displaying it, so the id travels with the row unseen.
constexpr int kIdColumn = 9;
constexpr int kShortlistCode = -15;
constexpr int kLeaderRows = 50;
const QColor kInactiveOfferColour(95, 95, 95);

// One finance row: its labels (header, optional rank, value) and its row style.
struct FinanceRow {
  // The header, rank and value fields are object names of labels, not texts to display.
  const char* header;
  const char* rank;  // null: the row has no rank label
  const char* value;
  // Only marked for translation in the table; PlaceFinanceRows translates it when it sets the
  // header.
  const char* text;
  bool alternate;
};

// The order here is the order on screen. CreateFinanceRows gives these object names to the labels
// and FillFinances spells the value and rank names out again, so a renamed entry must be changed
// there too, or its label is no longer found and stays unfilled.
const FinanceRow kFinanceRows[] = {
    {"BudgetHeader", "PayrollBudgetRnk", "PayrollBudget", QT_TRANSLATE_NOOP("HomescreenLabel", "Budget"), true},
    {"PlayerPayrollHeader", "CurrentPayrollRnk", "CurrentPayroll",
     QT_TRANSLATE_NOOP("HomescreenLabel", "Player Payroll"), false},
    {"MoneyFAsHeader", nullptr, "AvailableMoneyFas", QT_TRANSLATE_NOOP("HomescreenLabel", "Avail. money for FAs"),
     true},
    {"MoneyExtHeader", nullptr, "AvailableMoneyExtensions",
     QT_TRANSLATE_NOOP("HomescreenLabel", "Avail. money for Ext."), false},
    {"PayrollActiveRosterHead", nullptr, "PayrollActiveRoster", QT_TRANSLATE_NOOP("HomescreenLabel", "Cap Hit"), true},
    {"SalaryCapSpareHead", nullptr, "SalaryCapSpare", QT_TRANSLATE_NOOP("HomescreenLabel", "Salary Cap Space"), false},
};

// The cast gives both branches of the conditional a common pointer type. The parent owns the
// label, and show() is needed because a child added to a panel already on screen stays hidden
// until it is shown.
QLabel* MakeRowLabel(QWidget* parent, bool alternate, const char* name) {
  QLabel* label = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(parent)) : new BoxRowLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->show();
  return label;
}

// Room the value column keeps when a header needs more than its share: the rank and a money text.
constexpr int kValueRoom = 130;
// Added when a header is measured and taken off again when it is elided, so both places must use
// the same value.
constexpr int kHeaderPadding = 12;

void PlaceFinanceRows(QWidget* panel) {
  const int w = panel->width();
  // The headers take 40 % of a panel, more on a narrow one when their texts need it and the
  // values keep their room; a text still too long is elided and whole in its tooltip.
  int needed = 0;
  for (const FinanceRow& r : kFinanceRows)
    needed = std::max(needed, panel->fontMetrics().horizontalAdvance(HomescreenLabel::tr(r.text)) + kHeaderPadding);
  // Example with needed = 140: a panel 300 wide has a 40 % share of 120, but min(140, 170) = 140
  // wins and leaves 160 for the values. At 200 wide, min(140, 70) = 70 loses to the share of 80,
  // and the header is elided.
  const int labelWidth = std::max(static_cast<int>(w * 0.4), std::min(needed, w - kValueRoom));
  const int valueWidth = w - labelWidth;
  // Starts at 1, so the first row lies at y = 30 and the next at 50.
  int row = 1;
  for (const FinanceRow& r : kFinanceRows) {
    const int y = 10 + 20 * row++;
    if (auto* header = panel->findChild<QLabel*>(QString::fromLatin1(r.header))) {
      const QString text = HomescreenLabel::tr(r.text);
      const QString shown = header->fontMetrics().elidedText(text, Qt::ElideRight, labelWidth - kHeaderPadding);
      header->setText(shown);
      // An empty tooltip is set when the text fits, which removes the one left from a narrower
      // layout.
      header->setToolTip(shown == text ? QString() : text);
      header->setGeometry(0, y, labelWidth, 20);
    }
    QLabel* rank = r.rank ? panel->findChild<QLabel*>(QString::fromLatin1(r.rank)) : nullptr;
    QLabel* value = panel->findChild<QLabel*>(QString::fromLatin1(r.value));
    if (rank) rank->setGeometry(labelWidth, y, 50, 20);
    // A row without a rank gives those 50 pixels to its value. With labelWidth 140 and w 300, the
    // value runs from 190 to 300 beside a rank and from 140 to 300 without one.
    if (value) {
      if (r.rank)
        value->setGeometry(labelWidth + 50, y, valueWidth - 50, 20);
      else
        value->setGeometry(labelWidth, y, valueWidth, 20);
    }
  }
}

// Money text; green from 1, red below 0, the colour left as it was for exactly 0.
void SetSignedMoney(QLabel* label, qint32 amount) {
  if (!label) return;
  label->setText(ConvertMoneyToString(amount));
  if (amount >= 1)
    label->setStyleSheet(QStringLiteral("QLabel { color : green; }"));
  else if (amount < 0)
    label->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
}

void SetColumns(Table* table, const QList<int>& widths, const QStringList& labels,
                const QList<Qt::Alignment>& headerAlign) {
  // The labels decide the number of columns. Alignments are applied up to the shorter of the two
  // lists, so a short headerAlign leaves the later headers as they were.
  table->setColumnCount(labels.size());
  SetTableColumns(table, widths, labels);
  QTreeWidgetItem* header = table->headerItem();
  for (int i = 0; i < headerAlign.size() && i < labels.size(); ++i)
    header->setTextAlignment(i, headerAlign.at(i) | Qt::AlignVCenter);
}

// The row joins the table through the constructor; no later call adds it. Callers fill the visible
// cells afterwards.
TableItem* AddPlayerRow(Table* table, const CPlayer& player) {
  auto* item = new TableItem(table);
  item->setData(kIdColumn, Qt::DisplayRole, player.id);
  return item;
}

void SetCell(QTreeWidgetItem* item, int column, const QString& text, Qt::Alignment align = Qt::AlignLeft) {
  item->setText(column, text);
  // Setting an alignment replaces the whole flag set, so vertical centring has to be added each
  // time.
  item->setTextAlignment(column, align | Qt::AlignVCenter);
}

// A null entry counts as skipped, so a player who passes this test can be dereferenced.
bool IsSkippedByScans(const CPlayer* player) { return !player || player->retired || player->removed; }

QString LeagueAbbreviationOf(const CPlayer& player) {
  // Goes from player to team to league; a break at either step gives "-".
  const CTeam* team = GetTeamByIndex(player.team);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league ? league->abbreviation : HomescreenLabel::tr("-");
}

// The team of the first of his contract entries that carries the top-offer flag.
QString TopOfferAbbreviation(const CPlayer& player) {
  for (const CContract& contract : player.contracts) {
    // The first flagged entry decides. If its team is not found the answer is "-", and later
    // entries are not tried.
    if (!contract.preferredOffer) continue;
    const CTeam* team = GetTeamByIndex(contract.teamId);
    return team ? team->abbreviation : QStringLiteral("-");
  }
  return QStringLiteral("-");
}

}  // namespace

// Run this once, before FillFinances. A second call would add another set of labels under the same
// names, and findChild returns just one label for a name.
void HomescreenLabel::CreateFinanceRows() {
  for (const FinanceRow& r : kFinanceRows) {
    MakeRowLabel(this, r.alternate, r.header);
    if (r.rank) MakeRowLabel(this, r.alternate, r.rank);
    MakeRowLabel(this, r.alternate, r.value);
  }
  PlaceFinanceRows(this);
}

void HomescreenLabel::FillFinances() {
  // Repeated on each fill so that widths and elision follow the panel's present size.
  PlaceFinanceRows(this);  // also the header texts
  auto label = [this](const char* name) { return findChild<QLabel*>(QString::fromLatin1(name)); };

  const CTeam* team = m_ctx.team;
  // Without a team each rank and value shows "-", while the headers stay in place.
  if (!team) {
    for (const FinanceRow& r : kFinanceRows) {
      if (r.rank)
        if (QLabel* rank = label(r.rank)) rank->setText(tr("-"));
      if (QLabel* value = label(r.value)) value->setText(tr("-"));
    }
    return;
  }
  const CLeague* league = GetLeagueByIndex(team->league);
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  // A missing league, missing rules and a cap of 0 are treated alike: the two cap rows show "-"
  // and the other rows are filled as usual.
  const bool hasCap = rules && rules->salaryCap > 0;

  if (QLabel* l = label("PayrollBudgetRnk")) l->setText(team->GetPayrollBudgetRankText());
  if (QLabel* l = label("PayrollBudget")) l->setText(ConvertMoneyToString(team->payrollBudget));
  if (QLabel* l = label("CurrentPayrollRnk")) l->setText(team->GetPayrollRankText());
  if (QLabel* l = label("CurrentPayroll")) l->setText(ConvertMoneyToString(team->GetPayroll(true, false)));
  SetSignedMoney(label("AvailableMoneyFas"), team->GetPayrollRoom(true));
  SetSignedMoney(label("AvailableMoneyExtensions"), team->GetPayrollSpareAfterExpiries());
  // The same call as for the player payroll row, told apart by its second argument.
  if (QLabel* l = label("PayrollActiveRoster"))
    l->setText(hasCap ? ConvertMoneyToString(team->GetPayroll(true, true)) : tr("-"));
  if (hasCap)
    SetSignedMoney(label("SalaryCapSpare"), team->GetCapSpace(false));
  else if (QLabel* l = label("SalaryCapSpare"))
    l->setText(tr("-"));
}

// Builds one of four lists in the shared table. A case that lacks its team or league leaves by
// break, not return, because BeginFill must be matched by EndFill and the sort and visibility
// steps below still have to run.
void HomescreenLabel::FillPlayerList(HomePanelContent content) {
  if (!m_table) return;
  Table* table = m_table;
  const CTeam* team = m_ctx.team;
  const QString yes = tr("YES");
  const QString no = tr("NO");
  table->BeginFill();
  // The position column sorts by playing position; no tie by name.
  g_TableIdColumn = kIdColumn;
  // These sort settings are globals, and FillLeaders gives them other values, so they are set
  // again on each fill and must be in place before sortItems.
  g_SortColPosition = 0;
  g_SortColLastName = -1;

  switch (content) {
    case kHomePanelWaivers: {
      // Chooses both the column title and the amount in each row, so the two must use the same
      // flag.
      const bool hasCap = m_ctx.rules && m_ctx.rules->salaryCap > 0;
      SetColumns(table, {35, -90, 80, 55}, {tr("POS"), tr("NAME"), hasCap ? tr("CAP HIT") : tr("SALARY"), tr("PICKED")},
                 {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft});
      if (!m_ctx.league) break;
      const QVector<qint32>& pairs = m_ctx.league->waiverSlots;
      // The list is flat and read in pairs, of which the first number is the player's id. The i +
      // 1 test drops an unpaired last entry: with 5 numbers, i takes 0 and 2.
      for (int i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs.at(i) < 0) continue;
        const CPlayer* player = GetPlayerByIndex(pairs.at(i));
        const CContract* contract = player ? player->GetContract(false, false) : nullptr;
        // Covers a player not found as well as one without a contract; neither gets a row.
        if (!contract) continue;
        const qint32 amount =
            hasCap ? static_cast<qint32>(contract->GetCapHit(player, true, false)) : contract->GetAverageSalary(false);
        TableItem* item = AddPlayerRow(table, *player);
        SetCell(item, 0, player->GetPositionAbbreviation(false));
        SetCell(item, 1, player->GetShortName());
        SetCell(item, 2, ConvertMoneyToString(amount), Qt::AlignRight);
        // Tells whether the panel's own team has a waiver entry for him; without a team it is NO.
        SetCell(item, 3, team && team->CheckWaiverForPlayer(player->id) ? yes : no);
      }
      break;
    }
    case kHomePanelShortlist: {
      SetColumns(table, {45, -75, 60}, {tr("POS"), tr("NAME"), tr("LEAGUE")},
                 {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft});
      // The result arrives in the global g_PlayerBrowseList, which the loop reads, so nothing may
      // refill that list in between.
      GetPlayerListByKind(kShortlistCode, -1, 0, &g_PlayerFilter);
      for (const CPlayer* player : qAsConst(g_PlayerBrowseList)) {
        if (!player) continue;
        TableItem* item = AddPlayerRow(table, *player);
        SetCell(item, 0, player->GetPositionAbbreviation(false));
        SetCell(item, 1, player->GetShortNameWithTags(true, -1));
        SetCell(item, 2, LeagueAbbreviationOf(*player));
      }
      break;
    }
    case kHomePanelOpenOffers: {
      SetColumns(table, {30, -90, 75, 35, 50}, {tr("POS"), tr("NAME"), tr("ANNUAL"), tr("TOP"), tr("ACTIVE")},
                 {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft});
      if (!team) break;
      for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (IsSkippedByScans(player)) continue;
        const int offerIndex = team->GetContractOffer(player->id);
        // The index points into the player's own contract list. It is checked at both ends because
        // at() must not be given an index outside the list.
        if (offerIndex < 0 || offerIndex >= player->contracts.size()) continue;
        const CContract& offer = player->contracts.at(offerIndex);
        const qint32 salary = offer.GetAverageSalary(false);
        // An offer with an average salary of 0 or less gets no row.
        if (salary < 1) continue;
        TableItem* item = AddPlayerRow(table, *player);
        SetCell(item, 0, player->GetPositionAbbreviation(false));
        SetCell(item, 1, player->GetShortName());
        SetCell(item, 2, ConvertMoneyToString(salary), Qt::AlignRight);
        // This names the team behind the flagged entry, which need not be the panel's team.
        SetCell(item, 3, TopOfferAbbreviation(*player), Qt::AlignHCenter);
        SetCell(item, 4, offer.active ? yes : no, Qt::AlignHCenter);
        // The loop greys the five visible cells, 0 to 4, and has to grow with the column list
        // above.
        if (!offer.active)
          for (int c = 0; c <= 4; ++c) item->setForeground(c, kInactiveOfferColour);
      }
      break;
    }
    case kHomePanelInjuries: {
      SetColumns(table, {45, -55, 100}, {tr("POS"), tr("NAME"), tr("REC. TIME")},
                 {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft});
      // Cleared even when there is no team, so that players left by another list do not appear as
      // injured here.
      g_PlayerBrowseList.clear();
      if (team) {
        for (CPlayer* player : qAsConst(g_PlayerList)) {
          if (!player || player->injury < 0) continue;
          // One test with "or", so a player who matches through both fields is added once.
          if (player->franchiseTeamId == team->id || player->team == team->id) g_PlayerBrowseList.append(player);
        }
      }
      for (const CPlayer* player : qAsConst(g_PlayerBrowseList)) {
        TableItem* item = AddPlayerRow(table, *player);
        SetCell(item, 0, player->GetPositionAbbreviation(false));
        SetCell(item, 1, player->GetShortNameWithTags(true, -1));
        // Stays "-" when the injury type is not found. For a known type the career-ending flag
        // goes before the days left.
        QString time = tr("-");
        if (GetInjuryTypeByIndex(player->injury))
          time = player->careerEndingInjury ? tr("Career Ending") : ConvertDaysToDurationString(player->injuryDaysLeft);
        SetCell(item, 2, time);
      }
      break;
    }
    default:
      break;
  }

  table->sortItems(0, Qt::AscendingOrder);
  table->EndFill();
  // Just the open offers list is hidden without a team; the others stay visible, even when empty.
  table->setVisible(content != kHomePanelOpenOffers || team);
}

// Looks the content up in a small table that supplies the source, the statistic, the order and the
// column title. Content without an entry leaves the table widget untouched.
void HomescreenLabel::FillLeaders(HomePanelContent content) {
  if (!m_table) return;
  struct Leader {
    HomePanelContent content;
    bool team;
    int code;
    bool (*order)(const CPlayer*, const CPlayer*);
    const char* header;
  };
  // The code is used twice: to ask for the players and, in the switch below, to pick the number
  // shown. A new code therefore needs its own case there, or the row would show the save
  // percentage.
  static const Leader kLeaders[] = {
      {kHomePanelTeamLeaderPoints, true, 521, SortPlayersByPointsDesc, QT_TR_NOOP("PTS")},
      {kHomePanelTeamLeaderGoals, true, 518, SortPlayersByGoalsDesc, QT_TR_NOOP("GOALS")},
      {kHomePanelTeamLeaderAssists, true, 519, SortPlayersByAssistsDesc, QT_TR_NOOP("ASSISTS")},
      {kHomePanelLeagueLeaderPoints, false, 521, SortPlayersByPointsDesc, QT_TR_NOOP("PTS")},
      {kHomePanelLeagueLeaderGoals, false, 518, SortPlayersByGoalsDesc, QT_TR_NOOP("GOALS")},
      {kHomePanelLeagueLeaderAssists, false, 519, SortPlayersByAssistsDesc, QT_TR_NOOP("ASSISTS")},
      {kHomePanelLeagueLeaderWins, false, 601, SortGoaliesByWinsDesc, QT_TR_NOOP("WINS")},
      {kHomePanelLeagueLeaderSavePct, false, 606, SortGoaliesBySavePctDesc, QT_TR_NOOP("SV%")},
  };
  const Leader* leader = nullptr;
  for (const Leader& l : kLeaders)
    if (l.content == content) leader = &l;
  if (!leader) return;

  QList<CPlayer*> players;
  // Without the team or league the list stays empty, and the table shows its headings alone.
  if (leader->team) {
    if (m_ctx.team) m_ctx.team->GetSeasonPlayers(players, leader->code, 0);
  } else if (m_ctx.league) {
    m_ctx.league->GetLeaderboard(players, leader->code, 0);
  }
  // Must come before the sort, since the row loop, like the order functions, works on the pointers
  // without a null test.
  players.removeAll(nullptr);
  // Sorted before the list is cut to kLeaderRows, so the cut keeps the best. std::sort does not
  // preserve the order of equal players.
  std::sort(players.begin(), players.end(), leader->order);

  Table* table = m_table;
  table->BeginFill();
  // Every column compares by its cells.
  g_TableIdColumn = kIdColumn;
  g_SortColPosition = -1;
  g_SortColLastName = -1;
  SetColumns(table, {30, 30, 30, -40, 45}, {tr("P"), QString(), tr("POS"), tr("NAME"), tr(leader->header)},
             {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});
  // With 72 players 50 rows are made, with 12 just 12.
  const int rows = std::min<int>(players.size(), kLeaderRows);
  for (int i = 0; i < rows; ++i) {
    const CPlayer* player = players.at(i);
    TableItem* item = AddPlayerRow(table, *player);
    // Stored as a number, since as text "10" would come before "2".
    item->setData(0, Qt::DisplayRole, i + 1);
    // A player whose team is not found is shown as "FA" in place of a logo.
    if (const CTeam* playsFor = GetTeamByIndex(player->team))
      item->setIcon(1, TeamLogoIcon(playsFor));
    else
      item->setText(1, tr("FA"));
    item->setTextAlignment(1, Qt::AlignCenter);
    item->setText(2, player->GetPositionAbbreviation(false));
    item->setText(3, player->GetFullName());
    switch (leader->code) {
      case 521:
        item->setData(4, Qt::DisplayRole, int(player->skaterTotals.points));
        break;
      case 518:
        item->setData(4, Qt::DisplayRole, int(player->skaterTotals.goals));
        break;
      case 519:
        item->setData(4, Qt::DisplayRole, int(player->skaterTotals.assists));
        break;
      case 601:
        item->setData(4, Qt::DisplayRole, int(player->goalieTotals.wins));
        break;
      default:
        // With the entries above only code 606 arrives here. Its value is a formatted text, while
        // the counts are stored as numbers.
        item->setText(4, ConvertPctToString(player->goalieTotals.savePercentage));
        break;
    }
    item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
  }
  // The statistic is in column 4 whichever leader list is shown.
  table->sortItems(4, Qt::DescendingOrder);
  table->EndFill();
  table->show();
}
