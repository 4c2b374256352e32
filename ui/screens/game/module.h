#pragma once
#include <QPixmap>
#include <QPoint>
#include <QStyle>
#include <QWidget>

// Base of every panel of the live game screen: a frameless child widget painted by the style
// sheet of its object name, dragged around the screen by its top band. The styled background
// (rounded borders are costly to draw) is kept in a picture until the panel's size, state or
// style changes.
class Module : public QWidget {
  Q_OBJECT

 public:
  // Height of the band that grabs the panel; the band spans the panel's width.
  static constexpr int kDragBandHeight = 60;

  explicit Module(QWidget* parent);

  bool IsDragging() const { return dragging; }
  QPoint DragOffset() const { return dragOffset; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPoint dragOffset;
  QPixmap background;
  QStyle::State backgroundState;
  bool dragging = false;
};
