/*
 * Lets a commissioner create a player in the current league, then selects him and opens his
 * profile. The constructor lays out the fields and fills the nation box, whose rows are sorted by
 * name but carry the nation's index in g_NationList. SelectedNation reads that index back,
 * UpdateOk uses it to enable OK only while league and nation exist, and okReactionSlot passes it
 * on with the other fields when OK is pressed.
 */
#include "ui/screens/playeredit/createplayerdialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playeredit.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"

namespace {

constexpr int kRowHeight = 23;
constexpr int kNationListHeight = 298;
constexpr int kDefaultQuality = 3;

template <typename Label>
Label* AddLabel(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* label = new Label(parent);
  // Plain text keeps characters such as '<' in a translated caption from being read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setGeometry(geometry);
  return label;
}

// With no current human manager the answer is false.
bool IsCommissioner() {
  const CPersonal* manager = GetCurrentHumanManager();
  return manager && manager->commissioner;
}

}  // namespace

CreatePlayerDialog::CreatePlayerDialog(QWidget* parent, int width, int height, const QString& title,
                                       const QString& message, const QString& okText, const QString& cancelText,
                                       const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  AddLabel<HeaderLabelDialog>(panel, tr("BASIC INFO"), {35, 75, 120, kRowHeight});
  AddLabel<BoxRowLabel>(panel, tr("First Name"), {35, 98, 120, kRowHeight});
  firstName = new LineEdit(panel);
  firstName->setObjectName(QStringLiteral("firstName"));
  firstName->setGeometry(155, 98, 170, kRowHeight);
  firstName->setText(QStringLiteral("Joe"));
  firstName->setMaxLength(CPlayer::kMaxTypedNameLength);
  AddLabel<BoxRowLabel>(panel, tr("Last Name"), {345, 98, 80, kRowHeight});
  lastName = new LineEdit(panel);
  lastName->setObjectName(QStringLiteral("lastName"));
  lastName->setGeometry(425, 98, 170, kRowHeight);
  lastName->setText(QStringLiteral("Average"));
  lastName->setMaxLength(CPlayer::kMaxTypedNameLength);
  AddLabel<BoxRowLabel>(panel, tr("Use Random Name"), {35, 121, 120, kRowHeight});
  randomName = new QCheckBox(panel);
  randomName->setObjectName(QStringLiteral("randomName"));
  randomName->setGeometry(155, 121, 20, kRowHeight);

  AddLabel<BoxRowLabel>(panel, tr("Main Position"), {35, 144, 120, kRowHeight});
  positionCombo = new ComboBox(panel);
  positionCombo->setObjectName(QStringLiteral("positonCombo"));
  positionCombo->setGeometry(155, 144, 170, kRowHeight);
  // The row number itself is handed to CreateRequestedPlayer as the position, from 0 for the
  // goalie to 5 for the right wing, so the order of these items must not change.
  positionCombo->addItems(
      {tr("Goalie"), tr("Left Defender"), tr("Right Defender"), tr("Left Wing"), tr("Center"), tr("Right Wing")});
  AddLabel<BoxRowLabel>(panel, tr("Quality"), {345, 144, 80, kRowHeight});
  qualityBox = new SpinBox(panel);
  qualityBox->setObjectName(QStringLiteral("qualityBox"));
  qualityBox->setGeometry(425, 144, 50, kRowHeight);
  qualityBox->setRange(kMinRequestedQuality, kMaxRequestedQuality);
  qualityBox->setValue(kDefaultQuality);

  AddLabel<BoxRowLabel>(panel, tr("Nationality"), {35, 168, 120, kRowHeight});
  nationCombo = new ComboBox(panel);
  nationCombo->setObjectName(QStringLiteral("natCombo"));
  nationCombo->setGeometry(155, 168, 170, kRowHeight);
  nationCombo->view()->setMinimumHeight(kNationListHeight);
  auto* nations = new QStandardItemModel(this);
  for (int i = 0; i < g_NationList.size(); ++i) {
    const CNation* nation = g_NationList.at(i);
    if (!nation) continue;
    auto* item = new QStandardItem(QIcon(QPixmap::fromImage(nation->GetFlag())), nation->GetName());
    // The list index is stored because rows stop matching it: an empty entry at 3 puts nation 4 in
    // row 3, and sorting then moves the rows again.
    item->setData(i, Qt::UserRole);
    nations->appendRow(item);
  }
  auto* sorted = new QSortFilterProxyModel(nationCombo);
  sorted->setSourceModel(nations);
  sorted->sort(0, Qt::AscendingOrder);
  nationCombo->setModel(sorted);
  const CLeague* league = GetLeagueByIndex(g_CurrentLeague);
  const int preset = league ? nationCombo->findData(int(league->nationIndex), Qt::UserRole) : -1;
  // Starts on the league's own nation, else on the first row, else on no selection when the list
  // is empty.
  nationCombo->setCurrentIndex(preset >= 0 ? preset : (nationCombo->count() > 0 ? 0 : -1));
  // Connected after the preset, so filling the box does not call UpdateOk; the constructor calls
  // it once itself for the starting state.
  connect(nationCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CreatePlayerDialog::UpdateOk);
  UpdateOk();
}

// Gives -1 when nothing is selected or the stored index no longer leads to a nation, which in turn
// disables OK.
int CreatePlayerDialog::SelectedNation() const {
  const QVariant data = nationCombo->currentData(Qt::UserRole);
  return data.isValid() && GetNationByIndex(data.toInt()) ? data.toInt() : -1;
}

void CreatePlayerDialog::UpdateOk() {
  if (okButton) okButton->setEnabled(GetLeagueByIndex(g_CurrentLeague) && SelectedNation() >= 0);
}

// For anyone but a commissioner OK just closes the dialog. With the random box ticked, the typed
// names are not passed on. A negative id leaves the dialog open and the selection unchanged.
void CreatePlayerDialog::okReactionSlot() {
  if (!IsCommissioner()) {
    emit closeDialog();
    return;
  }
  const bool random = randomName->isChecked();
  const qint32 id =
      CreateRequestedPlayer(g_CurrentLeague, SelectedNation(), positionCombo->currentIndex(), qualityBox->value(),
                            random ? QString() : firstName->text(), random ? QString() : lastName->text());
  if (id < 0) return;  // OK is disabled for what CreateRequestedPlayer refuses
  // The signal carries no player; the profile takes him from g_SelectedPlayer, so the selection
  // comes first.
  g_SelectedPlayer = id;
  emit openPlayerInfoScreen(false, false, 0);
  emit closeDialog();
}
