#include "ui/screens/start/selectgmdialog.h"

#include <QListWidget>

#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

SelectGmDialog::SelectGmDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                               const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  managers = new QListWidget(panel);
  managers->setObjectName(QStringLiteral("manager_list"));
  managers->setGeometry(65, 60, qMax(0, width - 130), qMax(0, height - 120));
  for (CPersonal* manager : g_HumanManagerList) {
    const int index = g_PersonalList.indexOf(manager);
    if (!manager || index < 0) continue;
    auto* item = new QListWidgetItem(manager->GetFullName(), managers);  // item texts are plain
    item->setData(Qt::UserRole, index);
  }
}

void SelectGmDialog::okReactionSlot() {
  const QListWidgetItem* item = managers->currentItem();
  if (!item || !item->isSelected()) return;
  const int index = item->data(Qt::UserRole).toInt();
  const CPersonal* manager = GetPersonalByIndex(index);
  if (!manager) return;
  // A turn guarded by a password is not handed over here: the password question comes with its
  // own dialog, and until then such a manager cannot be chosen.
  if (manager->IsPasswordGuarded()) return;
  g_CurrentManager = quint16(index);
  emit UpdateUpperAreaInfo(-1, -1, -1, -1, index);
  emit updateUpperAreaButtons();
  emit OpenLeagueMenu();
  emit updateMainScreen();
  emit closeDialog();
}
