#pragma once
// What a player sees of a shown screen: no text and no control cut by the screen or by the box it
// lies in, no two of them over each other, no label's text wider than the label, and an elided
// text with its whole text in the tool tip. Pictures, bars and empty labels are the background:
// they may lie under anything. Each fault is one line.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace layoutcheck {

inline QString NameOf(const QWidget* w) {
  const QString name = w->objectName();
  return QStringLiteral("%1%2").arg(QLatin1String(w->metaObject()->className()),
                                    name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

inline QString RectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Qt's own composite widgets keep their parts to themselves.
inline bool IsControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
         (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

inline bool IsRich(const QLabel& label) {
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// The size the label's text takes laid out on its lines.
inline QSize TextSize(const QLabel& label) {
  if (IsRich(label)) {
    QTextDocument doc;
    doc.setDefaultFont(label.font());
    doc.setDocumentMargin(0);
    doc.setHtml(label.text());
    return {static_cast<int>(std::ceil(doc.idealWidth())), static_cast<int>(std::ceil(doc.size().height()))};
  }
  const QFontMetrics metrics(label.font());
  const QStringList lines = label.text().split(QLatin1Char('\n'));
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return {widest, metrics.height() * static_cast<int>(lines.size())};
}

// Where the label draws its text, in its own coordinates, by its alignment.
inline QRect TextRect(const QLabel& label) {
  const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  const QSize size = TextSize(label);
  const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  int x = room.left();
  if (align & Qt::AlignRight) x = room.right() + 1 - size.width();
  if (align & Qt::AlignHCenter) x = room.left() + (room.width() - size.width()) / 2;
  int y = room.top() + (room.height() - size.height()) / 2;
  if (align & Qt::AlignTop) y = room.top();
  if (align & Qt::AlignBottom) y = room.bottom() + 1 - size.height();
  // A text taller than its label is drawn from the label's middle outwards: only its width counts.
  QRect text(QPoint(x, y), size);
  text.setTop(std::max(text.top(), 0));
  text.setBottom(std::min(text.bottom(), label.height() - 1));
  return text;
}

// QFontMetrics::elidedText's mark.
inline bool Elided(const QString& text) { return text.contains(QChar(0x2026)); }

struct Content {
  const QWidget* widget;
  QRect at;  // in the screen's coordinates
};

struct Walk {
  QWidget* screen = nullptr;
  QStringList* faults = nullptr;
  std::vector<Content> contents;

  void Label(const QLabel& label, const QRect& clip) {
    const QString text = label.text();
    if (text.isEmpty() || !label.pixmap(Qt::ReturnByValue).isNull()) return;  // a picture or a bar
    if (label.wordWrap()) return;
    const QSize size = TextSize(label);
    const int room = label.contentsRect().width() - 2 * label.margin();
    // A pixel for the rounding of the font's advances.
    if (size.width() > room + 1)
      *faults << QStringLiteral("%1 shows \"%2\" in %3 px, needs %4")
                     .arg(NameOf(&label), text.left(60))
                     .arg(room)
                     .arg(size.width());
    if (Elided(text) && label.toolTip().isEmpty())
      *faults << QStringLiteral("%1 elides \"%2\" without its whole text in the tool tip")
                     .arg(NameOf(&label), text.left(60));
    Placed(&label, TextRect(label), clip);
  }

  // A text or a control at `local` in `w`: it must lie within `clip`, and goes to the contents.
  void Placed(const QWidget* w, const QRect& local, const QRect& clip) {
    const QRect at = local.translated(w->mapTo(screen, QPoint(0, 0)));
    if (!clip.adjusted(-1, -1, 1, 1).contains(at))
      *faults
          << QStringLiteral("%1 at %2 is cut: it shows within %3").arg(NameOf(w), RectText(at), RectText(clip & at));
    contents.push_back({w, at});
  }

  // The shown children of `parent`, whose visible area in the screen is `clip`.
  void Children(QWidget& parent, const QRect& clip) {
    for (QWidget* child : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!child->isVisible() || child->isWindow() || child->width() <= 0 || child->height() <= 0) continue;
      const QRect at(child->mapTo(screen, QPoint(0, 0)), child->size());
      if (auto* label = qobject_cast<QLabel*>(child)) {
        Label(*label, clip);
      } else if (qobject_cast<QCheckBox*>(child) || qobject_cast<QRadioButton*>(child)) {
        // Its box and text, from the left; the rest of its width is empty.
        Placed(child, QRect(0, 0, std::min(child->sizeHint().width(), child->width()), child->height()), clip);
      } else if (IsControl(child)) {
        Placed(child, child->rect(), clip);
      } else if (qobject_cast<QScrollArea*>(child) && !clip.adjusted(-1, -1, 1, 1).contains(at)) {
        *faults << QStringLiteral("%1 at %2 is cut: it shows within %3")
                       .arg(NameOf(child), RectText(at), RectText(clip & at));
      }
      if (auto* scroll = qobject_cast<QScrollArea*>(child)) {
        // The content scrolls: it is cut by nothing but its own edges.
        if (QWidget* content = scroll->widget())
          Children(*content, QRect(content->mapTo(screen, QPoint(0, 0)), content->size()));
      } else if (!IsControl(child)) {
        Children(*child, clip & at);
      }
    }
  }

  // Texts and controls over each other (a pixel's touch is none); a widget's own parts are not.
  void Overlaps() {
    for (std::size_t i = 0; i < contents.size(); ++i)
      for (std::size_t j = i + 1; j < contents.size(); ++j) {
        const Content& a = contents[i];
        const Content& b = contents[j];
        const QRect both = a.at & b.at;
        if (both.width() <= 1 || both.height() <= 1) continue;
        if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) continue;
        *faults << QStringLiteral("%1 at %2 and %3 at %4 overlap")
                       .arg(NameOf(a.widget), RectText(a.at), NameOf(b.widget), RectText(b.at));
      }
  }
};

// The faults of the shown `screen`, whose visible part is `visible` (its own coordinates; its
// rect by default).
inline QStringList Faults(QWidget& screen, QRect visible = QRect()) {
  QStringList faults;
  Walk walk{&screen, &faults, {}};
  walk.Children(screen, visible.isNull() ? screen.rect() : visible);
  walk.Overlaps();
  return faults;
}

}  // namespace layoutcheck
