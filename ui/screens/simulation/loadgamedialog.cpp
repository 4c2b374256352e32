#include "ui/screens/simulation/loadgamedialog.h"

#include <QListWidget>

#include "world/records/database/savedgames.h"

LoadGameDialog::LoadGameDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                               const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  int top = 60;
  if (!message.isEmpty()) {
    auto* text = new QLabel(panel);
    text->setObjectName(QStringLiteral("dialog_text"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setGeometry(65, top, qMax(0, width - 130), 40);
    text->setText(message);
    top += 50;
  }
  games = new QListWidget(panel);
  games->setObjectName(QStringLiteral("saved_games"));
  games->setGeometry(65, top, qMax(0, width - 130), qMax(0, height - top - 60));
  if (g_SavedGames) {
    for (const CSavedGameEntry* entry : *g_SavedGames)
      if (entry && !entry->removed && !entry->name.isEmpty()) games->addItem(entry->name);  // item texts are plain
  }
}

QString LoadGameDialog::ChosenGame() const {
  const QListWidgetItem* item = games->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

void LoadGameDialog::okReactionSlot() {
  const QString name = ChosenGame();
  if (!name.isEmpty()) emit closeLoadGameDialog(name);
}

void LoadGameDialog::deleteButtonSlot() {}
