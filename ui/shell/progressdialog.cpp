#include "ui/shell/progressdialog.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>

#include "ui/widgets/decorations/decorations.h"
#include "world/records/base/hints.h"

namespace {
// Fills the widgets it watches with the panel's background before they paint, and makes them
// opaque where the panel paints a solid one: a new step then repaints the step text and the bar
// alone, not the panel with its shadow and the dialogs and screens beneath the overlay.
class PanelFill : public QObject {
 public:
  PanelFill(QLabel* panel, QObject* parent) : QObject(parent), m_panel(panel) {}

  void Watch(QWidget* widget) { widget->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    // After the style's polish, which sets the attribute anew.
    if (event->type() == QEvent::Show || event->type() == QEvent::StyleChange) {
      widget->setAttribute(Qt::WA_OpaquePaintEvent, PanelIsSolid());
    } else if (event->type() == QEvent::Paint && widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
      QPainter painter(widget);
      for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
        painter.fillRect(rect, m_panel->palette().brush(m_panel->backgroundRole()));
    }
    return false;
  }

 private:
  // A styled panel with a solid background; any other shows what lies beneath it.
  bool PanelIsSolid() const {
    m_panel->ensurePolished();
    const QBrush brush = m_panel->palette().brush(m_panel->backgroundRole());
    return m_panel->testAttribute(Qt::WA_StyledBackground) && brush.style() == Qt::SolidPattern &&
           brush.color().alpha() == 255;
  }

  QLabel* m_panel;
};
}  // namespace

// The step text, the bar and the hint lie on the overlay above the panel, outside its shadow
// effect, which would draw the whole panel again at every change of a child.
ProgressDialog::ProgressDialog(QWidget* parent, int maximum)
    : BaseDialog(parent, 580, 260, QString(), QString(), QString(), QString(), QString()) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  auto* wait = new QLabel(panel);
  wait->setObjectName(QStringLiteral("dialog_header"));
  wait->setGeometry(60, 20, 200, 20);
  wait->setText(tr("Please Wait ..."));
  const QPoint onPanel = panel->pos();
  auto* fill = new PanelFill(panel, this);
  stepText = new QLabel(this);
  stepText->setObjectName(QStringLiteral("progress_text"));
  stepText->setTextFormat(Qt::PlainText);
  stepText->setAlignment(Qt::AlignCenter);
  stepText->setGeometry(QRect(10, 85, 540, 30).translated(onPanel));
  fill->Watch(stepText);
  bar = new QProgressBar(this);
  bar->setGeometry(QRect(20, 115, 540, 30).translated(onPanel));
  bar->setAlignment(Qt::AlignCenter);
  bar->setRange(0, qMax(maximum, 0));
  bar->setValue(0);
  fill->Watch(bar);
  // The hint changes seldom: it stays transparent, and under the bar, whose lower edge it
  // overlaps (where its text, centred in its height, does not reach), so that the bar has nothing
  // above it to draw again.
  hintText = new QLabel(this);
  hintText->setObjectName(QStringLiteral("hint_text"));
  hintText->setTextFormat(Qt::PlainText);
  hintText->setWordWrap(true);
  hintText->setGeometry(QRect(20, 135, 540, 100).translated(onPanel));
  hintText->setText(g_CurrentHint);
  hintText->stackUnder(bar);
}

void ProgressDialog::setProgress(int value, const QString& text) {
  bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
  stepText->setText(text);
  hintText->setText(g_CurrentHint);
}
