// Page 3 of the player profile: the current and the renewed contract with their salaries year by
// year, the leagues in which a team holds his rights, and his draft record.
#include <QLabel>

#include "ui/screens/player/playerinfo_cells.h"
#include "ui/screens/player/playerpages.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// The key becomes part of the object names of a row's two labels. BuildContractPage sets those
// names and FillContractPage searches by them, so both must build them the same way. The position
// in the array is also the row's position in the box.
const struct {
  const char* key;
  const char* title;
} kContractRows[6] = {{"AverageSalary", "Average Salary"}, {"Length", "Contract Length"},
                      {"Type", "Contract Type"},           {"TerminationClause", "Termination Clause"},
                      {"NTC", "No Trade Clause"},          {"NMC", "No Movement Clause"}};

// The index of each of the four contract tables.
enum ContractTable { kRightsTable, kYearsTable, kRenewedTable, kDraftTable };

QString Money(qint32 amount) { return ConvertMoneyToString(amount); }

// The minors figure of a slot, else its main figure, else nothing.
QString MinorsFigure(const CContract& contract, int slot) {
  // A negative salary means the slot has no such figure, while 0 is a real amount and is shown.
  // With -1 for the minors and 900000 as the main figure, the main figure is shown.
  const qint32 minor = contract.GetSalary(slot, CContract::kMinor);
  const qint32 major = contract.GetSalary(slot, CContract::kMajor);
  if (minor >= 0) return Money(minor);
  return major >= 0 ? Money(major) : QString();
}

QString MajorFigure(const CContract& contract, int slot) {
  const qint32 major = contract.GetSalary(slot, CContract::kMajor);
  return major >= 0 ? Money(major) : QString();
}

void SetAligned(QTreeWidgetItem* row, int column, const QString& text, Qt::Alignment horizontal) {
  row->setText(column, text);
  SetProfileAlignment(row, column, horizontal);
}

// Does the work of SetProfileColumns for headers the caller has already translated. The alignment
// comes last because it walks the columns the table has by then.
void SetColumns(Table* table, const QList<int>& widths, const QStringList& headers,
                const QList<Qt::Alignment>& alignments) {
  table->setColumnCount(headers.size());
  table->header()->setSectionResizeMode(QHeaderView::Fixed);
  SetTableColumns(table, widths, headers);
  SetProfileHeaderAlignment(table, alignments);
}

}  // namespace

// Creates the two contract boxes on the left and four table boxes, leaving the contents to
// FillContractPage. The space right of contractPanel is halved: a width of 1280 with a panel of
// 200 gives b = 530 and xC = 745, and the right column is again 530 wide. For a height of 800 and
// a top of 40, h1 is 235, h2 is 242, and the last row starts at 527 and is 268 high.
void PlayerPagesScreen::BuildContractPage() {
  const int w = width();
  const int h = height();
  const int l = contractPanel->width();
  const int b = (w - l - 20) / 2;
  const int h1 = int(h / 3.4);
  const int h2 = int(h / 3.3);
  const int xC = l + 10 + b + 5;
  const int top = layout.top;
  const int y2 = top + h1 + 5;
  const int y3 = y2 + h2 + 5;
  AddBox(kContractDetailsBox, QStringLiteral("CONTRACT DETAILS"), l + 10, top, b, h1);
  AddBox(kRenewedContractBox, QStringLiteral("RENEWED CONTRACT DETAILS"), l + 10, y2, b, h2);
  // The titles take a 3.5th of the box, and at least the 130 pixels their longest text needs.
  const int v = qMax(int(b / 3.5), qMin(130, b / 2));
  for (const Box box : {kContractDetailsBox, kRenewedContractBox}) {
    // The suffix keeps the label names of the two boxes apart; FillContractPage appends the same
    // one when it looks them up.
    const QString suffix = box == kRenewedContractBox ? QStringLiteral("Re") : QString();
    for (int i = 0; i < 6; ++i) {
      const QString key = QLatin1String(kContractRows[i].key) + suffix;
      for (const bool content : {false, true}) {
        QLabel* label = i % 2 == 0 ? static_cast<QLabel*>(new BoxAlternateRowLabel(boxes[box]))
                                   : static_cast<QLabel*>(new BoxRowLabel(boxes[box]));
        label->setObjectName((content ? QStringLiteral("BoxRowContent_") : QStringLiteral("BoxRow_")) + key);
        // Rows start 35 pixels down and are 20 high, so the sixth ends at 155. With b = 530 the
        // title takes 151 pixels and the content 379; with b = 200 the title takes 100, half the
        // box.
        label->setGeometry(content ? v : 0, 35 + 20 * i, content ? b - v : v, 20);
        if (!content) label->setText(QLatin1String(kContractRows[i].title));
      }
    }
  }

  // In the order of ContractTable: rights bottom left, then the current years, the renewed years
  // and the draft record down the right side. Reordering one without the other would put the
  // tables in the wrong boxes.
  const QRect tableBoxes[4] = {QRect(l + 10, y3, b, h - y3 - 5), QRect(xC, top, w - xC - 5, h1),
                               QRect(xC, y2, w - xC - 5, h2), QRect(xC, y3, w - xC - 5, h - y3 - 5)};
  for (int i = 0; i < 4; ++i) {
    const QRect& r = tableBoxes[i];
    // The box ids are counted up from kContractTableBox, so the three ids after it have to stay
    // reserved for these tables.
    BackgroundLabel* box = AddBox(kContractTableBox + i, QString(), r.x(), r.y(), r.width(), r.height());
    contractTables[i] = AddTable(box, QStringLiteral("alternate_row_color"), QRect(0, 5, r.width(), r.height() - 10));
    contractTables[i]->setUniformRowHeights(false);
    contractTables[i]->setIconSize(QSize(70, 45));
    contractTables[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // A layout without links leaves the tables unconnected. Otherwise only the rights and draft
  // tables react to clicks; these are the ones whose rows carry ids in undisplayed columns.
  if (!layout.links) return;
  connect(contractTables[kRightsTable], &Table::itemClicked, this, &PlayerPagesScreen::OpenTeamSlot);
  connect(contractTables[kDraftTable], &Table::itemClicked, this, &PlayerPagesScreen::OpenDraftInfoSlot);
}

// Fills the labels and tables BuildContractPage created, so that must have run first, and
// shownPlayer must be set. Each table is hidden, emptied into a new fill, given its columns and
// rows, and shown again, so no half-filled table is painted.
void PlayerPagesScreen::FillContractPage() {
  CPlayer& p = *shownPlayer;
  // True only if the franchise's rules are loaded and set a cap above 0. It switches both the
  // title of the first row and the figure below it.
  const bool cap = franchiseRules && franchiseRules->salaryCap > 0;

  // The two contract boxes.
  for (const Box box : {kContractDetailsBox, kRenewedContractBox}) {
    const bool renewed = box == kRenewedContractBox;
    const CContract* contract = renewed ? nextContract : currentContract;
    const QString suffix = renewed ? QStringLiteral("Re") : QString();
    auto label = [&](const char* prefix, int row) {
      return boxes[box]->findChild<QLabel*>(QLatin1String(prefix) + QLatin1String(kContractRows[row].key) + suffix);
    };
    // A contract without franchise rules counts as unknown too, and its box then shows titles with
    // empty contents.
    const bool known = contract && franchiseRules;
    label("BoxRow_", 0)->setText(known && cap ? tr("Cap Hit") : tr("Average Salary"));
    QStringList texts;
    if (known) {
      // The renewed contract is asked for its own figure, while the current one is read through
      // the player.
      if (renewed)
        texts << Money(cap ? qint32(contract->GetCapHit(&p, true, true)) : contract->GetAverageSalary(false));
      else
        texts << Money(p.GetCapHit(cap ? 1 : 2));
      texts << contract->GetYearsRemainingText() << contract->GetTypeDescription() << contract->GetLeagueName()
            << (contract->ntcOffered ? tr("Yes") : tr("No")) << (contract->nmcOffered ? tr("Yes") : tr("No"));
    }
    label("BoxRow_", 0)->show();
    for (int row = 0; row < 6; ++row) {
      QLabel* content = label("BoxRowContent_", row);
      // Plain text is set before the content, so characters such as "<" in a text are shown and
      // not read as markup.
      content->setTextFormat(Qt::PlainText);
      // value() returns an empty string past the end of the list, so an unknown contract clears
      // whatever the previous player left in the labels.
      content->setText(texts.value(row));
      content->show();
    }
  }

  // The salary column's header: the franchise league's abbreviation.
  const CTeam* franchise = GetTeamByIndex(p.franchiseTeamId);
  // Without a franchise team or its league the header falls back to "Standard Salary".
  const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  const QString salaryHeader =
      franchiseLeague ? QStringLiteral("%1 Salary").arg(franchiseLeague->abbreviation) : tr("Standard Salary");
  const int year = g_WorldState ? g_WorldState->Season : 0;

  Table* years = contractTables[kYearsTable];
  years->hide();
  years->BeginFill();
  SetColumns(years, {-1, 150, 150}, {tr("YEAR"), salaryHeader, tr("MINORS SALARY ")}, {Qt::AlignLeft, Qt::AlignRight});
  if (const CContract* c = currentContract) {
    const int length = c->GetLength();
    // The slot s starts at the contract's current year while k counts seasons from now. With a
    // length of 5, currentYear 2 and season 2014, slots 2, 3 and 4 become 2014/2015, 2015/2016 and
    // 2016/2017. The second limit keeps s within the salary slots.
    for (int s = c->currentYear, k = 0; s < length && s < CContract::kYearSlots; ++s, ++k) {
      auto* row = new TableItem(years);
      SetAligned(row, 0, QStringLiteral("%1/%2").arg(year + k).arg(year + k + 1), Qt::AlignLeft);
      SetAligned(row, 1, MajorFigure(*c, s), Qt::AlignRight);
      SetAligned(row, 2, MinorsFigure(*c, s), Qt::AlignRight);
    }
  }
  years->EndFill();
  years->show();
  StyleProfileTable(years, playerTeam);

  // Rights: a row per full league whose rules keep rights and whose age limit he is within; an
  // entry of a league or rules that is gone is skipped.
  Table* rightsTable = contractTables[kRightsTable];
  rightsTable->hide();
  rightsTable->BeginFill();
  SetColumns(rightsTable, {190, -1}, {tr("LEAGUE"), tr("RIGHTS")}, {Qt::AlignLeft});
  const int age = p.GetAge();
  for (int i = 0; i < p.rights.size() && i < g_LeagueList.size(); ++i) {
    const CPlayer::RightsEntry& entry = p.rights.at(i);
    const int t = entry.second;
    // A value of 0 or more is a team index and -2 stands for rights shown as "All". Other negative
    // values give no row.
    if (t < 0 && t != -2) continue;
    const CLeague* league = GetLeagueByIndex(entry.first);
    const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
    if (!rules || !league->isFullLeague || !rules->leagueRights) continue;
    // A maximum age of 0 or less means no limit, and a player exactly at the limit keeps his row.
    if (rules->maximumAge > 0 && rules->maximumAge < age) continue;
    const CTeam* holder = t >= 0 ? GetTeamByIndex(t) : nullptr;
    // Over the live game a holder that is gone reads "-"; the full profile leaves the row out.
    if (t >= 0 && !holder && !layout.inGame) continue;
    auto* row = new TableItem(rightsTable);
    row->setText(0, league->name);
    SetAligned(row, 1,
               holder   ? holder->GetFullName(-1)
               : t >= 0 ? QStringLiteral("-")
                        : QStringLiteral("All"),
               Qt::AlignLeft);
    // Column 6 lies beyond the two displayed ones and only carries the holder's id, with -1 when
    // there is none.
    row->setData(6, Qt::DisplayRole, holder ? holder->id : -1);
  }
  ClearRowSortRegisters();
  rightsTable->sortItems(0, Qt::AscendingOrder);
  rightsTable->EndFill();
  rightsTable->show();
  StyleProfileTable(rightsTable, playerTeam);

  // Draft record: rows of a drafting team that exists, in order of the draft's name.
  Table* draftTable = contractTables[kDraftTable];
  draftTable->hide();
  draftTable->BeginFill();
  SetColumns(draftTable, {-1, 55, 45, 50, 80}, {tr("DRAFT"), tr("YEAR"), tr("RND"), tr("OVER"), tr("TEAM")},
             {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft});
  // Of a draft record, value 0 is the draft's index, 1 the year, 2 the round, 4 the team's index
  // and 5 the overall pick.
  for (int i = 0; i < p.GetDraftRecordCount(); ++i) {
    const int draftIndex = p.GetDraftRecordValue(i, 0);
    const int teamIndex = p.GetDraftRecordValue(i, 4);
    const CTeam* team = teamIndex >= 0 ? GetTeamByIndex(teamIndex) : nullptr;
    const CDraft* draft = draftIndex >= 0 ? GetDraftByIndex(draftIndex) : nullptr;
    // Same rule as for the rights: the full profile drops a record whose team or draft is gone,
    // and the live game shows "-" in its place.
    if ((!team || !draft) && !layout.inGame) continue;
    auto* row = new TableItem(draftTable);
    SetAligned(row, 0, draft ? draft->name : QStringLiteral("-"), Qt::AlignLeft);
    SetProfileNumber(row, 1, p.GetDraftRecordValue(i, 1));
    // Round and overall pick are stored from 0, so a stored 0 and 11 read as round 1, pick 12.
    SetProfileNumber(row, 2, p.GetDraftRecordValue(i, 2) + 1);
    SetProfileNumber(row, 3, p.GetDraftRecordValue(i, 5) + 1);
    for (int c = 1; c <= 3; ++c) SetProfileAlignment(row, c, Qt::AlignRight);
    SetAligned(row, 4, team ? team->name : QStringLiteral("-"), Qt::AlignLeft);
    row->setData(6, Qt::DisplayRole, team ? team->id : -1);
    // The table displays five columns; 6 and 7 hold the team's and the draft's ids for the click,
    // with -1 for a missing one.
    row->setData(7, Qt::DisplayRole, draft ? draft->id : -1);
  }
  ClearRowSortRegisters();
  draftTable->sortItems(0, Qt::AscendingOrder);
  draftTable->EndFill();
  draftTable->show();
  StyleProfileTable(draftTable, playerTeam);

  // The renewed contract's years from its first slot, from next season on.
  Table* renewed = contractTables[kRenewedTable];
  renewed->hide();
  renewed->BeginFill();
  SetColumns(renewed, {-1, 70, 120, 120}, {tr("RENEWED"), tr("TEAM"), salaryHeader.toUpper(), tr("M. SALARY ")},
             {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});
  if (const CContract* c = nextContract) {
    const CTeam* team = GetTeamByIndex(c->GetTeamId());
    // Limited to the number of salary slots, since j is used directly as the slot below.
    const int remaining = qMin(int(c->GetYearsRemaining()), int(CContract::kYearSlots));
    for (int j = 0; j < remaining; ++j) {
      auto* row = new TableItem(renewed);
      // The first renewed year is the season after the current one: in season 2014, slot 0 is
      // labelled as season 2015. Slots count from 0 here, not from currentYear as in the table of
      // the running contract.
      SetAligned(row, 0, ConvertYearToSeasonString(quint16(year + 1 + j)), Qt::AlignLeft);
      row->setText(1, team ? team->name : QString());
      SetAligned(row, 2, MajorFigure(*c, j), Qt::AlignRight);
      SetAligned(row, 3, MinorsFigure(*c, j), Qt::AlignRight);
    }
  }
  renewed->EndFill();
  renewed->show();
  StyleProfileTable(renewed, playerTeam);
}
