#include "ui/screens/game/module.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>

#include "ui/widgets/labels/styledlabels.h"

Module::Module(QWidget* parent) : QWidget(parent), dragOffset(0, 0) {
  setWindowFlags(Qt::FramelessWindowHint);
  setAutoFillBackground(true);
}

void Module::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  const QPoint pos = event->pos();
  if (event->button() == Qt::LeftButton && pos.y() < kDragBandHeight && pos.x() >= 0 && pos.x() < width()) {
    raise();
    dragOffset = pos;
    dragging = true;
    event->accept();  // the screen behind the panel does not see the grab
  } else {
    dragging = false;
  }
}

void Module::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  if (!dragging || !parentWidget()) return;
  const QPoint cursor = mapToParent(event->pos());
  if (cursor.x() < 0 || cursor.y() < 0) return;
  move(cursor - dragOffset);
}

namespace {

// The largest rectangle, inset alike from every edge, where `image` holds one opaque colour (its
// centre's); empty when there is none. Insets grow monotonically, so the smallest is searched.
QRect UniformInterior(const QImage& image, QColor* colour) {
  const int w = image.width();
  const int h = image.height();
  if (w < 3 || h < 3 || image.format() != QImage::Format_ARGB32_Premultiplied) return {};
  const QRgb centre = reinterpret_cast<const QRgb*>(image.constScanLine(h / 2))[w / 2];
  if (qAlpha(centre) != 255) return {};
  const auto uniform = [&](int inset) {
    for (int y = inset; y < h - inset; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = inset; x < w - inset; ++x)
        if (line[x] != centre) return false;
    }
    return true;
  };
  int high = (std::min(w, h) - 1) / 2;  // the inset that leaves the centre line alone
  if (!uniform(high)) return {};
  int low = 0;
  while (low < high) {
    const int mid = (low + high) / 2;
    if (uniform(mid)) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  *colour = QColor::fromRgba(centre);
  return QRect(high, high, w - 2 * high, h - 2 * high);
}

}  // namespace

QStyle::State Module::CurrentState() const {
  QStyleOption option;
  option.initFrom(this);
  return option.state;
}

QRect Module::OpaqueRect() const {
  if (background.isNull() || background.size() != size() * devicePixelRatioF() || backgroundState != CurrentState())
    return {};
  return interior;
}

namespace {

bool PaintsOpaque(const QWidget* widget) {
  if (widget->testAttribute(Qt::WA_OpaquePaintEvent) || widget->testAttribute(Qt::WA_PaintOnScreen)) return true;
  if (!widget->autoFillBackground()) return false;
  const QBrush& brush = widget->palette().brush(widget->backgroundRole());
  return brush.style() != Qt::NoBrush && brush.isOpaque();
}

}  // namespace

QImage::Format PainterTargetFormat(QPainter& painter) {
  const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
  if (!device) return QImage::Format_Invalid;
  if (device->devType() == QInternal::Image) return static_cast<const QImage*>(device)->format();
  if (device->devType() == QInternal::Pixmap)
    return static_cast<const QPixmap*>(device)->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                  : QImage::Format_RGB32;
  return QImage::Format_Invalid;
}

bool ChangesKeptLook(QEvent::Type type) {
  switch (type) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::Polish:
    case QEvent::DynamicPropertyChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::EnabledChange:
    case QEvent::ChildAdded:
    case QEvent::ZOrderChange:
    case QEvent::LocaleChange:
    case QEvent::LanguageChange:
    case QEvent::ActivationChange:
      return true;
    default:
      return false;
  }
}

bool Module::WidgetLook::operator==(const WidgetLook& o) const {
  return widget == o.widget && geometry == o.geometry && visible == o.visible && state == o.state &&
         layout == o.layout && paletteKey == o.paletteKey && pictureKey == o.pictureKey && changes == o.changes &&
         font == o.font && text == o.text && styleSheet == o.styleSheet && objectName == o.objectName;
}

bool Module::LooksAlikeButText(const ChildLook& a, const ChildLook& b) {
  if (a.size() != 1 || b.size() != 1) return false;
  WidgetLook retexted = a.first();
  retexted.text = b.first().text;
  return retexted == b.first();
}

bool Module::ReadWidgetLook(QWidget* widget, ChildLook& look, bool active) {
  // Only kinds whose look follows from what is read here; none under the mouse, focused or held.
  if (widget->underMouse() || widget->hasFocus() || PaintsOpaque(widget)) return false;
  WidgetLook read;
  read.widget = widget;
  read.geometry = widget->geometry();
  read.visible = !widget->isHidden();
  quint32 state = (widget->isEnabled() ? 1u : 0u) | (active ? 2u : 0u) |
                  (widget->testAttribute(Qt::WA_SetStyle) ? 4u : 0u) | (uint(widget->layoutDirection()) << 3);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->movie() || label->hasSelectedText() || !label->picture(Qt::ReturnByValue).isNull()) return false;
    read.text = label->text();
    read.pictureKey = label->pixmap(Qt::ReturnByValue).cacheKey();
    state |=
        (uint(label->textFormat()) << 5) | (uint(label->wordWrap()) << 7) | (uint(label->hasScaledContents()) << 8);
    read.layout = (quint64(quint16(label->alignment())) << 32) | (quint64(quint16(label->margin())) << 16) |
                  quint16(label->indent());
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (button->isDown()) return false;
    read.text = button->text();
    read.pictureKey = button->icon().cacheKey();
    state |= (uint(button->isChecked()) << 5) | (uint(button->isCheckable()) << 6);
    if (auto* check = qobject_cast<QCheckBox*>(widget)) state |= uint(check->checkState()) << 7;
    if (auto* push = qobject_cast<QPushButton*>(widget)) {
      if (push->menu()) return false;
      state |= (uint(push->isDefault()) << 9) | (uint(push->isFlat()) << 10);
    }
    read.layout = (quint64(quint32(button->iconSize().width())) << 32) | quint32(button->iconSize().height());
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (combo->isEditable() || (combo->view() && combo->view()->isVisible())) return false;
    read.text = combo->currentText();
    read.pictureKey = combo->itemIcon(combo->currentIndex()).cacheKey();
    state |= (uint(combo->hasFrame()) << 5) | (uint(combo->currentIndex() + 1) << 6);
  } else {
    return false;
  }
  // A graphics effect draws its source on its own terms: such a child paints itself.
  if (widget->graphicsEffect()) return false;
  read.state = state;
  read.paletteKey = widget->palette().cacheKey();
  read.font = widget->font();
  read.styleSheet = widget->styleSheet();
  read.objectName = widget->objectName();
  if (!changeCounts.contains(widget)) {
    changeCounts.insert(widget, 0);
    widget->installEventFilter(this);
  }
  read.changes = changeCounts.value(widget);
  look.append(read);
  for (QObject* object : widget->children()) {
    auto* inner = qobject_cast<QWidget*>(object);
    if (!inner || inner->isWindow()) continue;
    if (!ReadWidgetLook(inner, look, active)) return false;
  }
  return true;
}

bool Module::ReadChildLook(QWidget* child, ChildLook& look) {
  look.clear();
  return ReadWidgetLook(child, look, isActiveWindow());
}

void Module::SetCovered(const QSet<QWidget*>& widgets) {
  for (const QPointer<QWidget>& widget : qAsConst(quietBackgrounds)) {
    if (widget && !widgets.contains(widget)) widget->setAttribute(Qt::WA_NoSystemBackground, false);
  }
  QHash<const QObject*, QPointer<QWidget>> quiet;
  for (QWidget* widget : widgets) {
    if (quietBackgrounds.contains(widget)) {
      quiet.insert(widget, widget);
    } else if ((widget->testAttribute(Qt::WA_StyledBackground) || widget->autoFillBackground()) &&
               !widget->testAttribute(Qt::WA_NoSystemBackground)) {
      // Qt paints that background before the paint the picture stands for.
      widget->setAttribute(Qt::WA_NoSystemBackground, true);
      quiet.insert(widget, widget);
    }
  }
  quietBackgrounds = quiet;
  covered.clear();
  for (QWidget* widget : widgets) covered.insert(widget);
}

void Module::ForgetWidget(QObject* object) {
  alwaysPainted.remove(object);
  changeCounts.remove(object);
  lookHistory.remove(object);
  covered.remove(object);
  const auto quiet = quietBackgrounds.find(object);
  if (quiet != quietBackgrounds.end()) {
    // Still alive: it moved to another parent, where Qt paints its background again.
    if (quiet.value()) quiet.value()->setAttribute(Qt::WA_NoSystemBackground, false);
    quietBackgrounds.erase(quiet);
  }
}

void Module::PaintAlways(QWidget* child) {
  if (!child || child->parentWidget() != this) return;
  alwaysPainted.insert(child);
}

void Module::SetKeepsChildPictures(bool on) {
  keepsChildPictures = on;
  if (!on) DropKeptChildren();
  update();
}

void Module::DropKeptChildren() {
  SetCovered({});
  keptChildren.clear();
  keptArea = QRegion();
  childPicture = QImage();
}

void Module::FillUnderChildren(QPainter& painter, const QRegion& area) const {
  for (const QRect& part : (area & interior)) painter.fillRect(part, interiorColour);
  const QPainter::CompositionMode mode = painter.compositionMode();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& part : (area & opaqueBorder)) painter.drawImage(part.topLeft(), opaqueBackground, part);
  painter.setCompositionMode(mode);
}

bool Module::RenderKeptInOnePass(const QRegion& area) {
  // Under a painter shared with an ancestor's render (a graphics effect draws so), the panel's
  // render of itself would draw there.
  for (const QWidget* widget = this; widget; widget = widget->parentWidget())
    if (widget->graphicsEffect()) return false;
  QSet<const QWidget*> kept;
  for (const KeptChild& child : qAsConst(keptChildren)) kept.insert(child.widget);
  QVector<QWidget*> left;  // the children that paint themselves
  for (QObject* object : children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow() || child->isHidden() || kept.contains(child) || !child->updatesEnabled()) continue;
    // Qt leaves what an opaque child covers out of those below it, kept or not.
    if (PaintsOpaque(child)) return false;
    left.append(child);
  }
  // Qt's walk skips a child whose updates are off, and its children with it; only for this
  // render, which calls no update().
  for (QWidget* child : qAsConst(left)) child->setAttribute(Qt::WA_UpdatesDisabled, true);
  // The panel is in its own paint: that paint has begun its painter, and the render is no
  // repaint of it.
  setAttribute(Qt::WA_WState_InPaintEvent, false);
  render(&childPicture, area.boundingRect().topLeft(), area, QWidget::DrawChildren);
  setAttribute(Qt::WA_WState_InPaintEvent, true);
  for (QWidget* child : qAsConst(left)) child->setAttribute(Qt::WA_UpdatesDisabled, false);
  return true;
}

void Module::RenderKeptChildren(const QRegion& area) {
  // The backgrounds Qt would paint are painted while drawing the picture.
  for (const QPointer<QWidget>& widget : qAsConst(quietBackgrounds))
    if (widget) widget->setAttribute(Qt::WA_NoSystemBackground, false);
  capturing = true;
  // One render of the panel, its own paint only filling under the children, costs what one of
  // a child does: Qt readies the whole window for each.
  if (!RenderKeptInOnePass(area)) {
    {
      QPainter fill(&childPicture);
      FillUnderChildren(fill, area);
    }
    for (const KeptChild& kept : qAsConst(keptChildren)) {
      const QRegion part = area & kept.rect;
      if (part.isEmpty()) continue;
      // The region's top left lands on the target offset.
      kept.widget->render(&childPicture, part.boundingRect().topLeft(), part.translated(-kept.rect.topLeft()),
                          QWidget::DrawChildren);
    }
  }
  capturing = false;
  for (const QPointer<QWidget>& widget : qAsConst(quietBackgrounds))
    if (widget) widget->setAttribute(Qt::WA_NoSystemBackground, true);
}

bool Module::PaintRetexted(const QVector<Retexted>& changes) {
  if (changes.isEmpty()) return false;
  QRegion all;
  for (const Retexted& change : changes) {
    if (!change.area->PaintsTextAlone()) return false;
    // Any other kept child leaves the changed part as the fill under it: it reaches it only
    // where it paints nothing.
    for (const KeptChild& kept : qAsConst(keptChildren)) {
      if (kept.widget == change.widget || !change.part.intersects(kept.rect)) continue;
      auto* other = dynamic_cast<TextChangeArea*>(kept.widget.data());
      if (!other || kept.look.size() != 1 || !other->PaintsTextAlone() ||
          change.part.intersects(other->TextInkRect().translated(kept.rect.topLeft())))
        return false;
    }
    all += change.part;
  }
  QPainter painter(&childPicture);
  FillUnderChildren(painter, all);
  for (const Retexted& change : changes) {
    painter.save();
    painter.translate(change.rect.topLeft());
    change.area->PaintText(painter, change.part.translated(-change.rect.topLeft()));
    painter.restore();
  }
  return true;
}

QRegion Module::UpdateKeptChildren(QImage::Format format) {
  QVector<KeptChild> now;
  const QRect panelRect = rect();
  QVector<QRect> blocked;  // what children painting themselves cover, below those still to come
  ChildLook look;
  for (QObject* object : children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow() || child->isHidden()) continue;
    const QRect rect = child->geometry();
    // Over the panel's opaque parts only: what is drawn under a rounded corner depends on the
    // screen behind the panel.
    bool keep = panelRect.contains(rect) && !blendedBorder.intersects(rect) && child->updatesEnabled() &&
                !alwaysPainted.contains(child) && ReadChildLook(child, look);
    if (keep) {
      LookHistory& history = lookHistory[child];
      const bool lookChanged = !(history.look == look);
      // A child that changes at every paint paints itself, unless it can tell where a new text
      // changed its pixels: then only that part is drawn again.
      const bool retexted =
          lookChanged && dynamic_cast<TextChangeArea*>(child) && LooksAlikeButText(history.look, look);
      keep = !(lookChanged && history.changedLast) || retexted;
      history.changedLast = lookChanged && !retexted;
      if (lookChanged) history.look = look;
    } else {
      lookHistory.remove(child);
    }
    if (keep && std::any_of(blocked.cbegin(), blocked.cend(), [&](const QRect& r) { return r.intersects(rect); }))
      keep = false;
    if (!keep) {
      blocked.append(rect);
      continue;
    }
    KeptChild kept;
    kept.widget = child;
    kept.rect = rect;
    kept.look = look;
    now.append(kept);
  }

  bool whole = childPicture.isNull() || childPicture.format() != format || childPicture.size() != size();
  QRegion dirty;
  QVector<Retexted> retexted;  // the changes that are a new text alone
  bool onlyRetexted = true;
  if (!whole) {
    // Each change dirties its place: a child kept anew, one no longer kept, one changed, and one
    // that changed places with the others kept (off the longest run that kept its order).
    QHash<const QWidget*, int> oldAt;
    for (int i = 0; i < keptChildren.size(); ++i) {
      if (keptChildren[i].widget) {
        oldAt.insert(keptChildren[i].widget, i);
      } else {
        dirty += keptChildren[i].rect;
        onlyRetexted = false;
      }
    }
    QVector<int> common;  // indexes into `now` of the children kept before too
    for (int i = 0; i < now.size(); ++i) {
      const auto found = oldAt.constFind(now[i].widget);
      if (found == oldAt.constEnd()) {
        dirty += now[i].rect;
        onlyRetexted = false;
        continue;
      }
      const KeptChild& old = keptChildren[found.value()];
      if (old.rect != now[i].rect) {
        dirty += old.rect;
        dirty += now[i].rect;
        onlyRetexted = false;
      } else if (!(old.look == now[i].look)) {
        auto* area = dynamic_cast<TextChangeArea*>(now[i].widget.data());
        if (area && LooksAlikeButText(old.look, now[i].look)) {
          const QRegion part = area->TextChangeRegion(old.look.first().text).translated(old.rect.topLeft()) & old.rect;
          dirty += part;
          if (!part.isEmpty()) retexted.append({now[i].widget, area, old.rect, part});
        } else {
          dirty += old.rect;
          onlyRetexted = false;
        }
      }
      common.append(i);
      oldAt[now[i].widget] = -1 - found.value();  // seen
    }
    for (auto it = oldAt.cbegin(); it != oldAt.cend(); ++it) {
      if (it.value() >= 0) {
        dirty += keptChildren[it.value()].rect;
        onlyRetexted = false;
      }
    }
    // The longest run of `common` whose old places rise: those kept their order among themselves.
    const int n = common.size();
    QVector<int> oldPlace(n), tails, tailAt, previous(n, -1);
    for (int i = 0; i < n; ++i) oldPlace[i] = -1 - oldAt.value(now[common[i]].widget);
    for (int i = 0; i < n; ++i) {
      const int length = int(std::lower_bound(tails.begin(), tails.end(), oldPlace[i]) - tails.begin());
      if (length > 0) previous[i] = tailAt[length - 1];
      if (length == tails.size()) {
        tails.append(oldPlace[i]);
        tailAt.append(i);
      } else {
        tails[length] = oldPlace[i];
        tailAt[length] = i;
      }
    }
    QVector<bool> inOrder(n, false);
    for (int i = tailAt.isEmpty() ? -1 : tailAt.last(); i >= 0; i = previous[i]) inOrder[i] = true;
    for (int i = 0; i < n; ++i) {
      if (inOrder[i]) continue;
      const KeptChild& moved = now[common[i]];
      dirty += moved.rect;
      dirty += keptChildren[oldPlace[i]].rect;
      onlyRetexted = false;
    }
  }
  keptChildren = now;
  if (now.isEmpty()) {
    DropKeptChildren();
    return {};
  }
  if (whole) {
    // At the panel's place; only where kept children lie is it ever drawn.
    childPicture = QImage(size(), format);
    QRegion all;
    for (const KeptChild& kept : qAsConst(keptChildren)) all += kept.rect;
    RenderKeptChildren(all);
  } else if (!dirty.isEmpty()) {
    // New texts alone keep the same children, kept alike: the same covered widgets.
    if (onlyRetexted && PaintRetexted(retexted)) return keptArea;
    RenderKeptChildren(dirty);
  } else {
    return keptArea;  // the same children, alike: the same covered widgets
  }
  QSet<QWidget*> widgets;
  keptArea = QRegion();
  for (const KeptChild& kept : qAsConst(keptChildren)) {
    keptArea += kept.rect;
    for (const WidgetLook& part : qAsConst(kept.look)) widgets.insert(const_cast<QWidget*>(part.widget));
  }
  SetCovered(widgets);
  return keptArea;
}

void Module::paintEvent(QPaintEvent* event) {
  if (capturing) {
    // Its own render of the kept children: what lies under them.
    QPainter painter(this);
    FillUnderChildren(painter, event->region());
    return;
  }
  QStyleOption option;
  option.initFrom(this);
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  if (background.isNull() || background.size() != pixels || backgroundState != option.state) {
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    {
      QPainter cache(&drawn);
      style()->drawPrimitive(QStyle::PE_Widget, &option, &cache, this);
    }
    // On a scaled screen the picture's pixels are not the panel's: it is drawn whole.
    interior = ratio == 1.0 ? UniformInterior(drawn, &interiorColour) : QRect();
    SplitBorder(drawn);
    background = QPixmap::fromImage(drawn);
    backgroundState = option.state;
    DropKeptChildren();
  }
  QPainter painter(this);
  if (interior.isEmpty()) {
    DropKeptChildren();
    if (!clearBackground) painter.drawPixmap(0, 0, background);
    return;
  }
  const QImage::Format format = PainterTargetFormat(painter);
  QRegion kept;
  if (keepsChildPictures && (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32)) {
    // A paint away from the kept children paints none of them: the picture waits for one that does.
    const bool away = !childPicture.isNull() && !event->region().intersects(keptArea);
    if (!away) kept = UpdateKeptChildren(format);
  } else {
    DropKeptChildren();
  }
  // The same pixels as drawing the whole picture: the inside is that one opaque colour, and each
  // pixel is written once (the kept children's picture holds that colour around them).
  // Parts the paint does not reach are left out.
  const QRect reached = event->rect();
  for (const QRect& part : QRegion(interior & reached) - kept) painter.fillRect(part, interiorColour);
  for (const QRect& part : kept)
    if (part.intersects(reached)) painter.drawImage(part.topLeft(), childPicture, part);
  // The border: its opaque parts copied (but for the kept children over them), the rest (the
  // rounded corners) blended.
  for (const QRect& part : kept.isEmpty() ? opaqueBorder : opaqueBorder - kept)
    if (part.intersects(reached)) painter.drawImage(part.topLeft(), opaqueBackground, part);
  for (const QRect& part : blendedBorder)
    if (part.intersects(reached)) painter.drawPixmap(part.topLeft(), background, part);
}

void Module::SplitBorder(const QImage& drawn) {
  opaqueBorder = QRegion();
  blendedBorder = QRegion();
  opaqueBackground = QImage();
  clearBackground = false;
  const QRect whole = drawn.rect();
  if (interior.isEmpty()) {
    // A background that is clear throughout draws nothing.
    clearBackground = true;
    for (int y = 0; y < drawn.height() && clearBackground; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
      clearBackground = std::all_of(line, line + drawn.width(), [](QRgb pixel) { return pixel == 0; });
    }
    return;
  }
  const QRegion frame = QRegion(whole) - interior;
  // The bounds of the border's pixels that are not opaque, quadrant by quadrant.
  const QPoint centre = whole.center();
  QRect boxes[4];  // top left, top right, bottom left, bottom right
  for (int y = 0; y < drawn.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    const bool inBand = y < interior.top() || y > interior.bottom();
    for (int x = 0; x < drawn.width(); ++x) {
      if (!inBand && x == interior.left()) x = interior.right() + 1;
      if (x >= drawn.width()) break;
      if (qAlpha(line[x]) == 255) continue;
      QRect& box = boxes[(y > centre.y() ? 2 : 0) + (x > centre.x() ? 1 : 0)];
      box |= QRect(x, y, 1, 1);
    }
  }
  // Every pixel of the border that is not opaque lies in the part of its quadrant from the
  // panel's corner to the far edge of that quadrant's box.
  QRegion corners;
  if (!boxes[0].isEmpty()) corners += QRect(whole.topLeft(), boxes[0].bottomRight());
  if (!boxes[1].isEmpty()) corners += QRect(QPoint(boxes[1].left(), 0), QPoint(whole.right(), boxes[1].bottom()));
  if (!boxes[2].isEmpty()) corners += QRect(QPoint(0, boxes[2].top()), QPoint(boxes[2].right(), whole.bottom()));
  if (!boxes[3].isEmpty()) corners += QRect(boxes[3].topLeft(), whole.bottomRight());
  blendedBorder = frame & corners;
  opaqueBorder = frame - corners;
  if (!opaqueBorder.isEmpty()) opaqueBackground = drawn.convertToFormat(QImage::Format_RGB32);
}

void Module::childEvent(QChildEvent* event) {
  if (event->removed()) ForgetWidget(event->child());
  QWidget::childEvent(event);
}

bool Module::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Paint) {
    if (!capturing && covered.contains(watched)) return true;
  } else if (type == QEvent::ChildRemoved || ChangesKeptLook(type)) {
    if (type == QEvent::ChildRemoved) ForgetWidget(static_cast<QChildEvent*>(event)->child());
    auto found = changeCounts.find(watched);
    if (found != changeCounts.end()) ++found.value();
  }
  return QWidget::eventFilter(watched, event);
}

void Module::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
      background = QPixmap();
      interior = QRect();
      DropKeptChildren();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}
