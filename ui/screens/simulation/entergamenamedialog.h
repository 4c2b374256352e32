#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class ComboBox;
class LineEdit;

// Asks for the name of a new game and the database it starts from. OK hands both on through
// okReaction, and the receiver closes the dialog; a name the game name rules refuse is told in a
// message over the dialog instead.
class EnterGameNameDialog : public BaseDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 450;
  static constexpr int kHeight = 250;
  static constexpr int kMaxNameLength = 131;

  EnterGameNameDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
                      const QString& cancelText, const QString& helpText, const QString& initialText);

  LineEdit* nameEdit;

 signals:
  void okReaction(QString name, QString file, USHORT database);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void okReactionSlot() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
