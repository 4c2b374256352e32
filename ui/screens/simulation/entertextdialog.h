#pragma once
#include "ui/shell/screenbase.h"

class LineEdit;

// Asks for one line of free text and hands it on through okReaction; the receiver closes the
// dialog.
class EnterTextDialog : public BaseDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 450;
  static constexpr int kHeight = 190;
  static constexpr int kMaxTextLength = 131;

  EnterTextDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
                  const QString& cancelText, const QString& helpText, const QString& initialText);

  LineEdit* textEdit;

 signals:
  void okReaction(QString text, QString second);

 public slots:
  void okReactionSlot() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
