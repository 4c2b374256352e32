#include "sim/engine/textlines.h"

#include <gtest/gtest.h>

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
}  // namespace
