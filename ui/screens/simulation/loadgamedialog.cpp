/*
 * Lists the entries of g_SavedGames and lets one be loaded or deleted. FillSavedGameList stores
 * each entry's catalogue index in its row, SelectSave marks the clicked row, and EntryOf turns the
 * current row back into an entry. Deleting takes two steps: deleteButtonClickedSlot asks the
 * question and deleteButtonSlot carries the deletion out. The detached flag, set once the question
 * is asked, decides whether the dialog closes itself or leaves that to the receiver of
 * closeDialog.
 */
#include "ui/screens/simulation/loadgamedialog.h"

#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <QPushButton>

#include "ui/shell/questiondialog.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/tables/table.h"
#include "world/records/database/gamefiles.h"
#include "world/records/database/savedgames.h"
#include "world/records/person.h"

namespace {
const QColor kChosenColour(147, 15, 15);
const QColor kOtherColour(0, 0, 0);

// The catalogue entry a row shows; null when the catalogue changed under it.
CSavedGameEntry* EntryOf(const QTreeWidgetItem* item) {
  if (!item || !g_SavedGames) return nullptr;
  // A row without a stored number would convert to 0; ok tells this apart from the real index 0,
  // so the first entry is not picked by mistake.
  bool ok = false;
  const int index = item->data(LoadGameDialog::kEntryColumn, Qt::UserRole).toInt(&ok);
  return ok && index >= 0 && index < g_SavedGames->size() ? g_SavedGames->at(index) : nullptr;
}
}  // namespace

LoadGameDialog::LoadGameDialog(QWidget* parent, int height, const QString& header, const QString& message,
                               const QString& okText, const QString& cancelText, const QString& help)
    : BaseDialog(parent, 800, height, header, message, okText, cancelText, help) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  const int w = panel->width();
  const int h = panel->height();
  // A panel 800 wide gives a list of 558 pixels. The labels then start at 578 and are 800 - 558 -
  // 30 = 212 wide, which leaves 10 pixels at the right edge.
  const int listWidth = static_cast<int>(w / 4.3 * 3);
  list = new Table(panel);
  list->setObjectName(QStringLiteral("alternate_row_color"));
  // A panel of less than 150 pixels gets a list of height 0 and not a negative one.
  list->setGeometry(15, 70, listWidth, qMax(0, h - 150));
  list->setUniformRowHeights(true);
  list->setSortingEnabled(false);
  list->setHeaderStyle();
  connect(list, &QTreeWidget::itemClicked, this, &LoadGameDialog::SelectSave);

  // The chosen row's league and date beside the list, as wide as the panel leaves them: a league
  // name such as "Transcontinental Hockey League" needs more than the list's 150 pixels.
  const int sideWidth = qMax(150, w - listWidth - 30);
  leagueLabel = new QLabel(panel);
  leagueLabel->setObjectName(QStringLiteral("_League"));
  leagueLabel->setTextFormat(Qt::PlainText);
  leagueLabel->setGeometry(listWidth + 20, 200, sideWidth, 20);
  dateLabel = new QLabel(panel);
  dateLabel->setObjectName(QStringLiteral("_Date"));
  dateLabel->setTextFormat(Qt::PlainText);
  dateLabel->setGeometry(listWidth + 20, 220, sideWidth, 20);

  deleteButton = new QPushButton(tr("DELETE"), panel);
  deleteButton->setObjectName(QStringLiteral("dialog_button_delete"));
  deleteButton->setGeometry(10, h - 45, 97, 33);
  connect(deleteButton, &QPushButton::clicked, this, &LoadGameDialog::deleteButtonClickedSlot);

  // Comes last because filling clears the two labels and sets the state of the delete button,
  // which must exist by then.
  FillSavedGameList();
}

void LoadGameDialog::EnableChoice(bool enabled) {
  if (okButton) okButton->setEnabled(enabled);
  deleteButton->setEnabled(enabled);
}

void LoadGameDialog::FillSavedGameList() {
  list->clear();
  list->setColumnCount(3);
  SetTableColumns(list, {170, -130, 100}, {tr("Game"), tr("League"), tr("Date")});
  rowCount = 0;
  if (g_SavedGames) {
    // rowCount is 16 bits wide; stopping at 0xFFFF keeps it from wrapping to 0 and giving two rows
    // the same number.
    for (int i = 0; i < g_SavedGames->size() && rowCount < 0xFFFF; ++i) {
      const CSavedGameEntry* entry = g_SavedGames->at(i);
      // Skipped entries make row numbers and catalogue indexes drift apart: if entry 1 of three is
      // removed, rows 0 and 1 store the indexes 0 and 2.
      if (!entry || entry->removed || entry->name.isEmpty()) continue;
      auto* item = new TableItem(list);
      item->setText(0, entry->name);
      item->setText(1, entry->league);
      item->setText(2, entry->date.isValid() ? entry->date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
      // Columns 3 and 4 lie beyond the three columns of the list, so the item carries these
      // numbers without showing them.
      item->setData(kEntryColumn, Qt::UserRole, i);
      item->setData(kRowColumn, Qt::DisplayRole, int(rowCount));
      ++rowCount;
    }
  }
  leagueLabel->clear();
  dateLabel->clear();
  EnableChoice(rowChosen != -1);
}

// rowChosen serves only as a flag here: it becomes 0 for whichever row is clicked, and -1 means no
// choice. Which save is meant comes from the list's current item.
void LoadGameDialog::SelectSave(QTreeWidgetItem* item, int) {
  rowChosen = 0;
  const int chosen = item ? item->data(kRowColumn, Qt::DisplayRole).toInt() : 0;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = list->topLevelItem(i);
    const QColor colour = row->data(kRowColumn, Qt::DisplayRole).toInt() == chosen ? kChosenColour : kOtherColour;
    // Every row is coloured again on each click, which also takes the mark off the row chosen
    // before.
    for (int column = 0; column < 3; ++column) row->setForeground(column, colour);
    if (row->data(kRowColumn, Qt::DisplayRole).toInt() == chosen) {
      // A name longer than the room is cut with an ellipsis and shows whole in the tool tip.
      const QString league = row->text(1);
      const QString shown = leagueLabel->fontMetrics().elidedText(league, Qt::ElideRight, leagueLabel->width());
      leagueLabel->setText(shown);
      // The paragraph tag makes the tip rich text, so the league name is escaped to show its
      // characters literally. A name that fits clears the tip left by an earlier row.
      leagueLabel->setToolTip(shown == league ? QString() : QStringLiteral("<p>%1</p>").arg(league.toHtmlEscaped()));
      dateLabel->setText(row->text(2));
    }
  }
  EnableChoice(true);
}

void LoadGameDialog::okReactionSlot() {
  if (rowChosen == -1) return;
  const CSavedGameEntry* entry = EntryOf(list->currentItem());
  if (!entry) return;
  // The receiver of the signal may delete this dialog; the guarded pointer is then null and no
  // member is touched afterwards.
  QPointer<LoadGameDialog> self(this);
  emit closeLoadGameDialog(entry->folder);
  if (self && (detached || IsWorldOpen())) close();
}

void LoadGameDialog::cancelReactionSlot() {
  if (detached)
    close();
  else
    emit closeDialog();
}

void LoadGameDialog::deleteButtonClickedSlot() {
  emit openQuestionDialog(QuestionDialog::kDeleteSavedGame);
  // Nothing in this class clears the flag again, so the dialog closes itself from here on,
  // whatever the answer to the question was.
  detached = true;
}

void LoadGameDialog::deleteButtonSlot() {
  if (rowChosen == -1) return;
  CSavedGameEntry* entry = EntryOf(list->currentItem());
  if (!entry) return;
  // On a refusal the list and the choice stay as they are, and only the message is sent.
  if (DeleteSavedGame(*entry) == SavedGameDeletion::kOpenGameRefused) {
    detached = true;
    emit openMessageDialog(tr("Error!"), tr("The open game cannot be deleted!"), tr("OK"), QString(), QString());
    return;
  }
  // Reset before the refill, because FillSavedGameList enables the buttons according to rowChosen.
  rowChosen = -1;
  FillSavedGameList();
}
