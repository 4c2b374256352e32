#pragma once
#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QStyle>
#include <QWidget>

// Base of every panel of the live game screen: a frameless child widget painted by the style
// sheet of its object name, dragged around the screen by its top band. The styled background
// (rounded borders are costly to draw) is kept in a picture until the panel's size, state or
// style changes. Where that background is one opaque colour inside its border, the panel fills
// that part and draws only the border from the picture, and the screen behind skips it.
class Module : public QWidget {
  Q_OBJECT

 public:
  // Height of the band that grabs the panel; the band spans the panel's width.
  static constexpr int kDragBandHeight = 60;

  explicit Module(QWidget* parent);

  bool IsDragging() const { return dragging; }
  QPoint DragOffset() const { return dragOffset; }
  // The part of the panel that its background paints in one opaque colour, in its own
  // coordinates; empty until the panel has painted in its present size, state and style.
  QRect OpaqueRect() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPoint dragOffset;
  QStyle::State CurrentState() const;

  QPixmap background;
  QStyle::State backgroundState;
  QRect interior;  // where `background` is `interiorColour` alone; empty when it is not one colour
  QColor interiorColour;
  bool dragging = false;
};
