#include "ui/widgets/labels/labelfit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>

#include "ui/widgets/tables/table.h"

namespace {

int RichWidth(const QLabel& label) {
  QTextDocument doc;
  doc.setDefaultFont(label.font());
  doc.setDocumentMargin(0);
  doc.setHtml(label.text());
  return static_cast<int>(doc.idealWidth() + 0.99);
}

}  // namespace

// A plain text is cut to the label with an ellipsis and its whole text in the tool tip; fitted
// again at a width that holds it, it is whole again with the tool tip it had.
TEST(FitLabelText, APlainTextIsCutAndMadeWholeAgain) {
  QLabel label;
  label.setTextFormat(Qt::PlainText);
  label.setText(QStringLiteral("Supplementary Role"));
  label.setToolTip(QStringLiteral("Special duties"));
  const int whole = QFontMetrics(label.font()).horizontalAdvance(label.text());

  label.resize(whole + 10, 20);
  FitLabelText(&label);
  EXPECT_EQ(label.text(), QStringLiteral("Supplementary Role"));
  EXPECT_EQ(label.toolTip(), QStringLiteral("Special duties"));

  label.resize(whole / 2, 20);
  FitLabelText(&label);
  EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << qPrintable(label.text());
  EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), whole / 2);
  EXPECT_EQ(WholeLabelText(&label), QStringLiteral("Supplementary Role"));
  EXPECT_TRUE(PlainTextOfRich(label.toolTip()).startsWith(QStringLiteral("Supplementary Role")));
  EXPECT_TRUE(label.toolTip().contains(QStringLiteral("Special duties")));

  // Narrower still: cut from the whole text, not from the cut one.
  label.resize(whole / 3, 20);
  FitLabelText(&label);
  EXPECT_EQ(WholeLabelText(&label), QStringLiteral("Supplementary Role"));

  label.resize(whole + 10, 20);
  FitLabelText(&label);
  EXPECT_EQ(label.text(), QStringLiteral("Supplementary Role"));
  EXPECT_EQ(label.toolTip(), QStringLiteral("Special duties"));

  // A new text is the whole text.
  label.setText(QStringLiteral("Age"));
  EXPECT_EQ(WholeLabelText(&label), QStringLiteral("Age"));
}

// A cut label given a new text that fits drops the tool tip of the cut, and a tool tip its caller
// set since stays.
TEST(FitLabelText, ANewTextDropsTheToolTipOfTheCut) {
  QLabel label;
  label.setTextFormat(Qt::PlainText);
  label.setText(QStringLiteral("Supplementary Role"));
  label.resize(QFontMetrics(label.font()).horizontalAdvance(label.text()) / 2, 20);
  FitLabelText(&label);
  ASSERT_FALSE(label.toolTip().isEmpty());

  label.setText(QStringLiteral("Age"));
  FitLabelText(&label);
  EXPECT_EQ(label.text(), QStringLiteral("Age"));
  EXPECT_TRUE(label.toolTip().isEmpty()) << qPrintable(label.toolTip());

  label.setText(QStringLiteral("Supplementary Role"));
  FitLabelText(&label);
  label.setText(QStringLiteral("Height"));
  label.setToolTip(QStringLiteral("In feet"));
  FitLabelText(&label);
  EXPECT_EQ(label.toolTip(), QStringLiteral("In feet"));
}

// A link keeps its target and its markup; its text is cut, escaped, and named whole in the tool tip.
TEST(FitLabelText, ALinkKeepsItsTargetAndItsTextIsCut) {
  QLabel label;
  label.setTextFormat(Qt::RichText);
  const QString link = QStringLiteral("<a href=team#8 style=\"font-weight:bold\">Bay &lt;City&gt; Rollers</a>");
  label.setText(link);
  const int whole = RichWidth(label);
  label.resize(whole / 2, 17);
  FitLabelText(&label);
  EXPECT_TRUE(label.text().startsWith(QStringLiteral("<a href=team#8 style=\"font-weight:bold\">")))
      << qPrintable(label.text());
  EXPECT_TRUE(label.text().endsWith(QString(QChar(0x2026)) + QStringLiteral("</a>"))) << qPrintable(label.text());
  EXPECT_LE(RichWidth(label), whole / 2);
  EXPECT_EQ(WholeLabelText(&label), link);
  EXPECT_EQ(PlainTextOfRich(label.toolTip()), QStringLiteral("Bay <City> Rollers"));

  // Word-wrapped labels and texts that fit are left alone.
  QLabel wrapped;
  wrapped.setWordWrap(true);
  wrapped.setText(QStringLiteral("A long text that wraps onto its next lines"));
  wrapped.resize(40, 60);
  FitLabelText(&wrapped);
  EXPECT_EQ(wrapped.text(), QStringLiteral("A long text that wraps onto its next lines"));
  EXPECT_TRUE(wrapped.toolTip().isEmpty());
}
