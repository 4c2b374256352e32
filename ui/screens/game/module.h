#pragma once
#include <QPoint>
#include <QWidget>

// Base of every panel of the live game screen: a frameless child widget painted by the style
// sheet of its object name, dragged around the screen by its top band.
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

 private:
  QPoint dragOffset;
  bool dragging = false;
};
