#pragma once
#include <QWidget>

class QCheckBox;
class QPushButton;
class TextEdit;

// The assistant manager's greeting (page -1) or a screen's help (its screen id), as a plain
// 600 x 400 panel: the screen around it stays usable, and its close button closes and deletes it.
class HelpDialog : public QWidget {
  Q_OBJECT

 public:
  HelpDialog(QWidget* parent, int page);

  // The page's rich text: a bold title and its paragraphs; empty for a page without help.
  static QString PageText(int page);
  // Where the panel sits in a window of the size given.
  static QRect PlacePopup(int windowWidth, int windowHeight);

  int page;
  QCheckBox* showBox = nullptr;
  TextEdit* text = nullptr;
  QPushButton* closeButton = nullptr;

 public slots:
  void DisableAssistantGmSlot();
  void DisablePageHelpSlot();

 protected:
  void paintEvent(QPaintEvent* event) override;
};
