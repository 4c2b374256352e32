/*
 * Lists the quick-start folders that hold an info file and starts a new game from the one picked.
 * A click reaches OpenGameSlot, which sets chosenIndex and calls updateDialog; that reads the info
 * file, shows the description and sets m_infoRead, on which the OK button depends. okReactionSlot
 * then checks the typed name and emits okReaction. An index into folderNames, kept in a hidden
 * column, ties each row to its folder.
 */
#include "ui/screens/simulation/loadquickstartdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstart.h"
#include "world/records/database/quickstartsave.h"

namespace {
// A folder of more entries than this lists only the first ones.
constexpr int kMaxQuickstartFolders = 10000;
// The type of a start from a folder the starter is given by name.
constexpr USHORT kNamedQuickstart = 9999;
}  // namespace

LoadQuickstartDialog::LoadQuickstartDialog(QWidget* parent, int width, int height, const QString& title,
                                           const QString& message, const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()) {
  panel->setGraphicsEffect(CreateDropShadowEffect());

  list = new Table(panel);
  // Installed before the columns are set up, because a tree view keeps column widths and hidden
  // columns in its header and a later replacement would lose them.
  auto* header = new Header(list);
  list->setHeader(header);
  connect(header, &Header::changeEnter, list, &Table::prepareTooltip);
  list->setObjectName(QStringLiteral("alternate_row_color"));
  list->setGeometry(25, 75, 550, 175);
  list->setUniformRowHeights(true);
  list->setIconSize(QSize(70, 15));
  list->setSortingEnabled(false);
  list->setHeaderStyle();
  list->setColumnCount(2);
  SetTableColumns(list, {-300, 0}, {tr("Select a Quickstart Game"), QString()});
  // The hidden column holds the row's index into folderNames.
  list->hideColumn(1);
  connect(list, &QTreeWidget::itemClicked, this, &LoadQuickstartDialog::OpenGameSlot);

  auto* caption = new QLabel(panel);
  caption->setObjectName(QStringLiteral("panel_profile_label"));
  caption->setTextFormat(Qt::PlainText);
  caption->setGeometry(25, 270, 275, 20);
  caption->setText(tr("Enter a Name for the Game"));
  nameEdit = new LineEdit(panel);
  nameEdit->setObjectName(QStringLiteral("panel_profile_label_black"));
  nameEdit->setGeometry(300, 270, 275, 20);
  nameEdit->setText(tr("New Game"));

  auto* descriptionCaption = new HeaderLabelDialogBlack(panel);
  descriptionCaption->setTextFormat(Qt::PlainText);
  descriptionCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  descriptionCaption->setGeometry(25, 300, 550, 20);
  descriptionCaption->setText(tr("Description of the selected Quickstart Game"));
  descriptionBox = new QTextEdit(panel);
  descriptionBox->setObjectName(QStringLiteral("dialog_header"));
  descriptionBox->setGeometry(25, 320, 550, 100);
  descriptionBox->setReadOnly(true);
  descriptionBox->setAcceptRichText(false);

  const QString root = QuickstartGamesFolderPath();
  // Without a folder the list and folderNames stay empty, so no index passes the range checks and
  // OK remains disabled.
  if (!root.isEmpty()) {
    const QDir folder(root);
    folderNames = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (folderNames.size() > kMaxQuickstartFolders) folderNames = folderNames.mid(0, kMaxQuickstartFolders);
    list->BeginFill();
    for (int i = 0; i < folderNames.size(); ++i) {
      const QString& name = folderNames.at(i);
      // A folder without the info file gets no row but keeps its place in folderNames. With three
      // folders of which the second is skipped, the two rows store the indexes 0 and 2, so a row
      // number must not be used as an index.
      if (!QFileInfo(QDir(folder.filePath(name)).filePath(kQuickstartInfoFile)).isFile()) continue;
      auto* item = new TableItem(list);
      auto* label = new QLabel(list);
      label->setObjectName(QStringLiteral("panel_profile_label"));
      label->setTextFormat(Qt::PlainText);  // a folder name
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      // Drops the last six characters, whatever they are: "Demo.quick" shows as "Demo". A shorter
      // name gives an empty label, since left() with a negative count would return the whole name.
      label->setText(name.left(qMax(0, name.size() - 6)));
      list->setItemWidget(item, 0, label);
      item->setData(1, Qt::DisplayRole, i);
    }
    list->EndFill();
  }
  // 0 is only a starting value and not a choice: m_infoRead is still false, so okReactionSlot does
  // nothing until a row was clicked.
  chosenIndex = 0;
  if (okButton) okButton->setEnabled(false);
}

void LoadQuickstartDialog::OpenGameSlot(QTreeWidgetItem* item, int) {
  if (!item) return;
  bool ok = false;
  const int i = item->data(1, Qt::DisplayRole).toInt(&ok);
  // A row without a usable index leaves the earlier choice and its description in place.
  if (!ok || i < 0 || i >= folderNames.size()) return;
  chosenIndex = i;
  // The row's label covers the row's own selection colours: it shows the mark itself.
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    QTreeWidgetItem* each = list->topLevelItem(row);
    QWidget* label = list->itemWidget(each, 0);
    if (!label) continue;
    label->setProperty("chosen", each == item);
    // A style sheet rule that depends on a property is not evaluated again when the property
    // changes; unpolishing and polishing the label applies it anew.
    label->style()->unpolish(label);
    label->style()->polish(label);
  }
  updateDialog();
}

// Reads the chosen folder's info file again on each call. A failed read empties the description
// and the name, so nothing of the earlier choice lingers.
void LoadQuickstartDialog::updateDialog() {
  QuickstartInfo info;
  const QString root = QuickstartGamesFolderPath();
  // The range checks stand before the read because at() needs a valid index; the && chain stops at
  // the first failure.
  m_infoRead = !root.isEmpty() && chosenIndex >= 0 && chosenIndex < folderNames.size() &&
               ReadQuickstartInfo(QDir(root).filePath(folderNames.at(chosenIndex)), &info);
  description = m_infoRead ? info.description : QString();
  quickstartName = m_infoRead ? info.name : QString();
  descriptionBox->setPlainText(description);
  // A file that cannot be read whole names no quick start to start from.
  if (okButton) okButton->setEnabled(m_infoRead);
}

void LoadQuickstartDialog::okReactionSlot() {
  // Repeats the condition of the OK button, so the slot also holds back when it is called some
  // other way.
  if (!m_infoRead) return;
  // A name the rules refuse is told over the dialog, which keeps what was typed.
  const QString refusal = DATABASE::GameNameRefusal(nameEdit->text().simplified());
  // An empty refusal means the name is accepted. The check ignores outer blanks and collapses
  // inner ones: "  New   Game " is judged as "New Game".
  if (!refusal.isEmpty()) {
    emit openMessageDialog(tr("Error!"), refusal, tr("OK"), QString(), QString());
    return;
  }
  // The file name is built from the name in the info file and not from the folder's: "Demo" gives
  // "Demo.quick". The game's name goes out as typed.
  emit okReaction(nameEdit->text(), quickstartName + QStringLiteral(".quick"), kNamedQuickstart);
}
