// Page 6 of the player profile: the complete history, the last year's transactions, the awards
// and the injuries.
#include <QHeaderView>
#include <QLabel>

#include "ui/screens/player/playerinfo_cells.h"
#include "ui/screens/player/playerpages.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerhistory.h"
#include "world/players/playertypes.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/textformat.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

enum HistoryView { kCompleteHistory, kTransactions, kAwards, kInjuries };

template <class LabelClass>
void AddHistoryCell(QTreeWidget* table, QTreeWidgetItem* row, int column, const QString& text) {
  auto* label = new LabelClass();  // the cell takes it
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setAlignment(Qt::AlignLeft);
  label->resize(1, 1);  // a sized label is not laid out to its text when the cell shows it
  table->setItemWidget(row, column, label);
}

// A column per width; without labels the header is hidden.
void SetHistoryHeader(QTreeWidget* table, const QList<int>& widths, const QList<const char*>& labels) {
  QStringList texts;
  for (const char* label : labels) texts << ProfileText(label);
  table->setColumnCount(widths.size());
  table->header()->setSectionResizeMode(QHeaderView::Fixed);
  SetTableColumns(table, widths, texts);
  table->setHeaderHidden(labels.isEmpty());
  if (!labels.isEmpty()) SetProfileHeaderAlignment(table, {Qt::AlignLeft});
}

}  // namespace

void PlayerPagesScreen::FillHistoryPage() {
  Table* history = historyTables[0];
  Table* complete = historyTables[1];
  const CPlayer& p = *shownPlayer;
  Table* shown = history;
  const HistoryWording wording = layout.inGame ? HistoryWording::kInGame : HistoryWording::kProfile;
  for (Table* table : historyTables) StyleProfileTable(table, playerTeam);
  if (historyView >= kCompleteHistory && historyView <= kInjuries) {
    for (Table* table : historyTables) {
      table->BeginFill();
      table->hide();
    }
    switch (historyView) {
      case kCompleteHistory: {
        shown = complete;
        SetHistoryHeader(complete, {120, -100, 1}, {});
        ClearRowSortRegisters();  // nothing orders the rows by a player record
        // The rows first, then their sentences: a cell widget placed while rows are still being
        // added lays the whole table out again.
        const QList<CompleteHistoryRow> entries = BuildCompleteHistory(p, retired, wording);
        QList<QTreeWidgetItem*> rows;
        for (const CompleteHistoryRow& entry : entries) {
          auto* row = new TableItem(complete);
          row->setText(0, entry.dateText);
          row->setData(2, Qt::DisplayRole, qint64(entry.date.toJulianDay()));
          rows << row;
        }
        for (int r = 0; r < entries.size(); ++r) {
          const CompleteHistoryRow& entry = entries.at(r);
          if (entry.sentence.isEmpty()) continue;
          auto* sentence = new QLabel();  // the cell takes it
          sentence->setTextFormat(entry.linked ? Qt::RichText : Qt::PlainText);
          sentence->setText(entry.sentence);
          if (entry.linked) ConnectLink(sentence);
          sentence->resize(1, 1);  // a sized label is not laid out to its text when the cell shows it
          complete->setItemWidget(rows.at(r), 1, sentence);
        }
        break;
      }
      case kTransactions: {
        SetHistoryHeader(history, {175, 175, -100, 230}, {});
        const QDate today = WorldDate();
        for (const TransactionViewRow& entry : BuildTransactionView(p, retired, today, wording)) {
          auto* row = new TableItem(history);
          row->setSizeHint(0, QSize(1, 20));  // room for the padded labels of the skin
          // The ledger's sort values, under the labels where no cell paints them.
          for (int c = 0; c < (entry.dateRow ? 5 : 4); ++c) row->setData(c, Qt::UserRole, -1);
          if (entry.dateRow) {
            const QString texts[4] = {tr("Old Team"), tr("New Team"), ConvertDateToLongString(entry.date, true),
                                      tr("Transaction")};
            for (int c = 0; c < 4; ++c) AddHistoryCell<HeaderLabel>(history, row, c, texts[c]);
            continue;
          }
          AddHistoryCell<StandartLabelPadding>(history, row, 0, entry.oldTeam);
          AddHistoryCell<StandartLabelPadding>(history, row, 1, entry.newTeam);
          AddHistoryCell<StandartLabelHead>(history, row, 2, entry.player);
          AddHistoryCell<StandartLabelPadding>(history, row, 3, entry.transaction);
          row->setData(4, Qt::DisplayRole, p.id);
        }
        break;
      }
      case kAwards:
        SetHistoryHeader(history, {100, -100, 250}, {"Season", "League", "Award"});
        for (const AwardWin& win : FindAwardWins(p)) {
          auto* row = new TableItem(history);
          row->setText(0, ConvertYearToSeasonString(quint16(win.season)));
          row->setText(1, win.league->name);
          row->setText(2, win.award->name);
        }
        break;
      case kInjuries: {
        SetHistoryHeader(history, {130, -100, 250}, {"Date", "Injury", "Length"});
        const int injuries = qMin(int(p.injuryHistoryCount), p.injuryHistory.size() / kInjuryHistoryFields);
        for (int r = 0; r < injuries; ++r) {
          const qint32* v = p.injuryHistory.constData() + r * kInjuryHistoryFields;
          const CInjuryType* type = GetInjuryTypeByIndex(quint16(v[0]));
          auto* row = new TableItem(history);
          row->setText(0, ConvertDateToShortString(QDate(v[2], v[3], v[4])));
          row->setText(1, type ? CapitalizeWords(type->GetName()) : QString());
          row->setText(2, ConvertDaysToDurationString(quint16(v[1])));
        }
        break;
      }
    }
    for (Table* table : historyTables) table->EndFill();
    shown->show();
  }
  history->show();
  // The complete history lies above the other table.
  if (shown == complete) complete->raise();
}
