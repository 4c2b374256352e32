#pragma once
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QStyle>
#include <QVector>
#include <QWidget>

// Base of every panel of the live game screen: a frameless child widget painted by the style
// sheet of its object name, dragged around the screen by its top band. The styled background
// (rounded borders are costly to draw) is kept in a picture until the panel's size, state or
// style changes. Where that background is one opaque colour inside its border, the panel fills
// that part and draws only the border from the picture (its opaque parts copied, the rounded
// corners blended), and the screen behind skips it; a picture clear throughout is not drawn.
// Over that part and the opaque parts of the border the panel also keeps a picture of its
// children that paint the same pixels as at the last paint (labels, buttons, check boxes and
// combo boxes not under the mouse, focused or pressed), drawn in one blit while their own paints
// are skipped (each pixel is written once: the fill leaves out what the picture covers); a child
// that changes is drawn into the picture again, and one that changes at every paint paints
// itself, unless it is a TextChangeArea whose text alone changed: then the part it names is drawn
// again, straight from the child's text over the fill when nothing else kept paints there.
class QPainter;
class TextChangeArea;

// The format of the picture the painter draws into (invalid when it is neither an image nor a
// pixmap): a kept picture made in it holds the pixels a widget would paint in place and blends as
// it would there.
QImage::Format PainterTargetFormat(QPainter& painter);
// Whether an event a watched widget receives may change how it looks, beyond what its look reads
// directly (style, palette, font, properties, children, activation …): a kept picture of it is
// made again.
bool ChangesKeptLook(QEvent::Type type);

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
  // Whether children are drawn from the kept picture (on by default); off, each paints itself.
  void SetKeepsChildPictures(bool on);
  bool KeepsChildPictures() const { return keepsChildPictures; }
  // Leaves `child` out of the kept picture: it paints itself at every paint. For one that moves
  // or changes at most ticks, where each change would draw what lies under it again.
  void PaintAlways(QWidget* child);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What a child and its descendants paint from, as far as it can be read; equal looks paint
  // alike. One entry per widget, the child first.
  struct WidgetLook {
    const QWidget* widget = nullptr;
    QRect geometry;
    bool visible = false;
    quint32 state = 0;   // enabled, checked, current index …
    quint64 layout = 0;  // a label's alignment, margin and indent; a button's icon size
    qint64 paletteKey = 0, pictureKey = 0;
    int changes = 0;
    QFont font;
    QString text, styleSheet, objectName;
    bool operator==(const WidgetLook& o) const;
  };
  using ChildLook = QVector<WidgetLook>;
  struct KeptChild {
    QPointer<QWidget> widget;
    QRect rect;  // in the panel
    ChildLook look;
  };
  struct LookHistory {
    ChildLook look;
    bool changedLast = false;
  };

  // Whether two looks of one widget without descendants differ in their text alone.
  static bool LooksAlikeButText(const ChildLook& a, const ChildLook& b);
  // Reads the look of `child`; false when it cannot be kept in a picture now.
  bool ReadChildLook(QWidget* child, ChildLook& look);
  bool ReadWidgetLook(QWidget* widget, ChildLook& look, bool active);
  // Brings the picture of the kept children up to date; the region they cover, in the panel.
  QRegion UpdateKeptChildren(QImage::Format format);
  void RenderKeptChildren(const QRegion& area);
  // A kept child whose text alone changed, and the part of the panel that changed with it.
  struct Retexted {
    QWidget* widget = nullptr;
    TextChangeArea* area = nullptr;
    QRect rect;  // in the panel
    QRegion part;
  };
  // Draws the changed parts into the picture as the children's texts over what lies under them,
  // without a render; false, drawing nothing, unless each part is its child's alone among the
  // kept children and each child paints its text alone.
  bool PaintRetexted(const QVector<Retexted>& changes);
  // Renders the kept children within `area` by one render of the panel; false, drawing nothing,
  // where that would not draw them as alone.
  bool RenderKeptInOnePass(const QRegion& area);
  // What the panel paints within `area` of its inside and opaque border.
  void FillUnderChildren(QPainter& painter, const QRegion& area) const;
  void SetCovered(const QSet<QWidget*>& widgets);
  void DropKeptChildren();
  // A child or descendant leaves the panel (or is destroyed).
  void ForgetWidget(QObject* object);

  QVector<KeptChild> keptChildren;
  QHash<const QObject*, LookHistory> lookHistory;
  QSet<const QObject*> alwaysPainted;       // children never kept (PaintAlways)
  QHash<const QObject*, int> changeCounts;  // the widgets this panel watches, with their style events
  // Keyed by object: a widget being destroyed is a QObject by the time its removal is told.
  QSet<const QObject*> covered;                               // whose paints the picture stands for
  QHash<const QObject*, QPointer<QWidget>> quietBackgrounds;  // covered widgets whose background Qt would paint
  QRegion keptArea;                                           // where the kept children lie
  QImage childPicture;                                        // the panel's size, at its place
  bool capturing = false;
  bool keepsChildPictures = true;

  QPoint dragOffset;
  QStyle::State CurrentState() const;

  // Splits the border (the picture outside `interior`) into its opaque parts and the corners.
  void SplitBorder(const QImage& drawn);

  QPixmap background;
  QImage opaqueBackground;       // `background` without its alpha: the opaque border parts are copied from it
  QRegion opaqueBorder;          // outside `interior`, opaque throughout
  QRegion blendedBorder;         // the rest outside `interior`, blended
  bool clearBackground = false;  // without an interior: the picture is transparent throughout
  QStyle::State backgroundState;
  QRect interior;  // where `background` is `interiorColour` alone; empty when it is not one colour
  QColor interiorColour;
  bool dragging = false;
};
