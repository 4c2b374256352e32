#include "sim/engine/textlines.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
// A text's lines are those of QString::split at '#' with empty parts kept, behind the lines
// already there, whether the text is shared elsewhere or handed over.
TEST(TextLines, LinesAreTheTextSplitAtEveryMark) {
  const char* texts[] = {"", "one", "#", "##", "one#two", "one##three#", "#two", "one#two#three"};
  for (const char* raw : texts) {
    const QString text = QString::fromLatin1(raw);
    QStringList expected{QStringLiteral("before")};
    expected += text.split(QLatin1Char('#'), Qt::KeepEmptyParts);

    QStringList shared{QStringLiteral("before")};
    AppendTextLines(shared, text);
    EXPECT_EQ(shared, expected) << raw;
    // A stream writes a null line apart from an empty one: the lines are stored as split's.
    for (int i = 0; i < shared.size() && i < expected.size(); ++i)
      EXPECT_EQ(shared.at(i).isNull(), expected.at(i).isNull()) << raw << " line " << i;
    EXPECT_EQ(text, QString::fromLatin1(raw)) << "the caller's text is left as it was";

    QStringList handed{QStringLiteral("before")};
    QString own = text;
    own.detach();
    AppendTextLines(handed, std::move(own));
    EXPECT_EQ(handed, expected) << raw;
  }
}

// One write to an event text, and the same on a text kept as one string.
struct TextWrite {
  enum Kind { kPiece, kLine, kMarkedLine, kPutLine, kMark, kChar } kind;
  QString piece;
  QString marker;

  // `handOver`: the piece is a string of its own moved in, as a text request's result is.
  void To(CEventText& text, bool handOver) const {
    QString own = piece;
    if (!own.isEmpty()) own.detach();  // a null or empty piece stays as it is
    switch (kind) {
      case kPiece:
        if (handOver)
          text += std::move(own);
        else
          text += piece;
        break;
      case kLine:
        if (handOver)
          text.AddLine(std::move(own));
        else
          text.AddLine(piece);
        break;
      case kMarkedLine:
        text.AddLine(marker, piece);
        break;
      case kPutLine:
        if (handOver)
          text.PutLine(std::move(own));
        else
          text.PutLine(piece);
        break;
      case kMark:
        text += QLatin1Char('#');
        break;
      case kChar:
        text += QLatin1Char('z');
        break;
    }
  }
  void To(QString& text) const {
    switch (kind) {
      case kPiece:
        text += piece;
        break;
      case kLine:
        AppendTextLine(text, piece);
        break;
      case kMarkedLine:
        AppendTextLine(text, marker, piece);
        break;
      case kPutLine:
        if (!text.isEmpty()) text += QLatin1Char('#');
        text += piece;
        break;
      case kMark:
        text += QLatin1Char('#');
        break;
      case kChar:
        text += QLatin1Char('z');
        break;
    }
  }
};

void ExpectSameLines(const QStringList& got, const QStringList& expected, const char* name) {
  EXPECT_EQ(got, expected) << name;
  for (int i = 0; i < got.size() && i < expected.size(); ++i)
    EXPECT_EQ(got.at(i).isNull(), expected.at(i).isNull()) << name << " line " << i;
}

// Written straight into lines, an event text gives the lines (null or not) that the same writes
// to one string give when it is cut, behind the lines already there; an empty text gives none
// and is null or not as the string; the joined text is the string. Pieces moved in give the same.
TEST(TextLines, EventTextWritesTheLinesOfTheJoinedText) {
  using W = TextWrite;
  const QString empty = QLatin1String("");
  const QString null;
  const QString section = QString(2, QChar(0xA7));
  const struct {
    const char* name;
    std::vector<TextWrite> writes;
  } cases[] = {
      {"nothing", {}},
      {"null piece", {{W::kPiece, null, {}}}},
      {"empty piece", {{W::kPiece, empty, {}}}},
      {"empty then piece", {{W::kPiece, empty, {}}, {W::kPiece, QStringLiteral("a"), {}}}},
      {"pieces grow one line", {{W::kPiece, QStringLiteral("a"), {}}, {W::kPiece, QStringLiteral("bc"), {}}}},
      {"marks in pieces",
       {{W::kPiece, QStringLiteral("#"), {}},
        {W::kPiece, QStringLiteral("##x"), {}},
        {W::kPiece, QStringLiteral("y#"), {}}}},
      {"piece, line, piece",
       {{W::kPiece, QStringLiteral("a"), {}},
        {W::kLine, QStringLiteral("b"), {}},
        {W::kPiece, QStringLiteral("c"), {}}}},
      {"line first", {{W::kLine, QStringLiteral("b"), {}}}},
      {"null and empty lines", {{W::kLine, null, {}}, {W::kLine, empty, {}}, {W::kPiece, QStringLiteral("q"), {}}}},
      {"lines holding marks",
       {{W::kPiece, QStringLiteral("a#b"), {}},
        {W::kLine, QStringLiteral("c#d#"), {}},
        {W::kMarkedLine, QStringLiteral("e#f"), section}}},
      {"marked lines", {{W::kMarkedLine, null, QStringLiteral("$$")}, {W::kMarkedLine, QStringLiteral("g"), section}}},
      {"put lines",
       {{W::kPutLine, QStringLiteral("x"), {}}, {W::kPutLine, empty, {}}, {W::kPutLine, QStringLiteral("y"), {}}}},
      {"put empty first", {{W::kPutLine, empty, {}}}},
      {"put null first", {{W::kPutLine, null, {}}, {W::kPiece, QStringLiteral("r"), {}}}},
      {"marks and characters",
       {{W::kMark, {}, {}}, {W::kChar, {}, {}}, {W::kLine, empty, {}}, {W::kChar, {}, {}}, {W::kMark, {}, {}}}},
      {"character first", {{W::kChar, {}, {}}, {W::kPiece, QStringLiteral("s"), {}}}},
  };
  for (const auto& c : cases) {
    QString joined;
    for (const TextWrite& w : c.writes) w.To(joined);
    QStringList expected{QStringLiteral("before")};
    if (!joined.isEmpty()) AppendTextLines(expected, joined);

    for (bool handOver : {false, true}) {
      SCOPED_TRACE(handOver ? "moved in" : "shared");
      QStringList lines{QStringLiteral("before")};
      CEventText text(lines);
      for (const TextWrite& w : c.writes) w.To(text, handOver);
      ExpectSameLines(lines, expected, c.name);
      EXPECT_EQ(text.isEmpty(), joined.isEmpty()) << c.name;
      if (text.isEmpty()) {
        EXPECT_EQ(text.EmptyText().isNull(), joined.isNull()) << c.name;
      }
      EXPECT_EQ(text.Joined(), joined) << c.name;
      EXPECT_EQ(text.Joined().isNull(), joined.isNull()) << c.name;
    }
  }
}

// After a restart the text that follows is a text of its own: its lines follow the first's.
TEST(TextLines, RestartedEventTextBeginsItsOwnLines) {
  QStringList lines;
  CEventText text(lines);
  text += QStringLiteral("a#b");
  text.Restart();
  EXPECT_TRUE(text.isEmpty());
  EXPECT_TRUE(text.EmptyText().isNull());
  text.PutLine(QStringLiteral("c"));
  text.AddLine(QStringLiteral("d"));
  EXPECT_EQ(lines, (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(text.Joined(), QStringLiteral("c#d"));
}
}  // namespace
