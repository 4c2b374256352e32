#include "ui/widgets/labels/labelfit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVariant>
#include <cmath>

#include "ui/widgets/tables/table.h"

namespace {

bool IsRich(const QLabel& label) {
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

int RichWidth(const QLabel& label, const QString& html) {
  QTextDocument doc;
  doc.setDefaultFont(label.font());
  doc.setDocumentMargin(0);
  doc.setHtml(html);
  return static_cast<int>(std::ceil(doc.idealWidth()));
}

// The tool tip of a label whose text was cut: the whole text, before a tool tip it had.
QString FullTextTip(const QLabel& label, const QString& full) {
  const QString before = label.toolTip();
  const QString tip = PlainToolTip(full);
  if (before.isEmpty()) return tip;
  if (PlainTextOfRich(before).contains(full)) return before;
  return tip + before;
}

// What a label cut by FitLabelText shows, its whole text and the tool tip it had: fitted again
// (its geometry changed), it starts from these.
constexpr char kShownText[] = "fitShownText";
constexpr char kWholeText[] = "fitWholeText";
constexpr char kTipBefore[] = "fitTipBefore";
constexpr char kTipSet[] = "fitTipSet";  // the tool tip the cut gave

void Cut(QLabel* label, const QString& whole, const QString& shown, const QString& tip) {
  label->setProperty(kShownText, shown);
  label->setProperty(kWholeText, whole);
  label->setProperty(kTipBefore, label->toolTip());
  label->setProperty(kTipSet, tip);
  label->setToolTip(tip);
  label->setText(shown);
}

}  // namespace

void FitLabelText(QLabel* label) {
  if (!label || label->wordWrap()) return;
  // A label cut before goes back to its whole text, unless a new one was set since, and to the tool
  // tip it had, unless its caller set another since.
  if (label->property(kShownText).isValid()) {
    if (label->property(kShownText).toString() == label->text()) label->setText(label->property(kWholeText).toString());
    if (label->toolTip() == label->property(kTipSet).toString())
      label->setToolTip(label->property(kTipBefore).toString());
  }
  label->setProperty(kShownText, QVariant());
  const QString text = label->text();
  const int room = label->contentsRect().width() - 2 * label->margin();
  if (text.isEmpty() || room <= 0) return;
  if (!IsRich(*label)) {
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(text) <= room) return;
    QString shown = metrics.elidedText(text, Qt::ElideRight, room);
    // "Contract …" reads as "Contract…".
    const int mark = static_cast<int>(shown.size()) - 1;
    if (mark > 0 && shown.at(mark) == QChar(0x2026)) {
      QString head = shown.left(mark);
      while (!head.isEmpty() && head.back().isSpace()) head.chop(1);
      shown = head + QChar(0x2026);
    }
    Cut(label, text, shown, FullTextTip(*label, text));
    return;
  }
  if (RichWidth(*label, text) <= room) return;
  // The first link's text, between "<a ...>" and "</a>".
  const int open = text.indexOf(QLatin1String("<a "), 0, Qt::CaseInsensitive);
  const int from = open < 0 ? -1 : text.indexOf(QLatin1Char('>'), open) + 1;
  const int to = from <= 0 ? -1 : text.indexOf(QLatin1String("</a>"), from, Qt::CaseInsensitive);
  if (to < 0) return;
  const QString name = QTextDocumentFragment::fromHtml(text.mid(from, to - from)).toPlainText();
  const auto with = [&](int keep) {
    QString head = name.left(keep);
    while (!head.isEmpty() && head.back().isSpace()) head.chop(1);
    return text.left(from) + (head + QChar(0x2026)).toHtmlEscaped() + text.mid(to);
  };
  // The longest start of the name that fits with the ellipsis: a bisection over its length.
  int low = 0, high = static_cast<int>(name.size()) - 1;
  while (low < high) {
    const int mid = (low + high + 1) / 2;
    if (RichWidth(*label, with(mid)) <= room)
      low = mid;
    else
      high = mid - 1;
  }
  Cut(label, text, with(low), FullTextTip(*label, PlainTextOfRich(text)));
}

QString WholeLabelText(const QLabel* label) {
  if (!label) return QString();
  const QVariant shown = label->property(kShownText);
  return shown.isValid() && shown.toString() == label->text() ? label->property(kWholeText).toString() : label->text();
}
