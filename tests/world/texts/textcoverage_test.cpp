// Every text category the program asks for is in the game's template file.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include "support/test_paths.h"
#include "world/texts/textlibrary.h"

namespace {
const QString kSourceDir = TestSourceDir();

// The program's sources (tests excluded), file path to contents.
QMap<QString, QString> ProgramSources() {
  QMap<QString, QString> sources;
  for (const char* folder : {"app", "news", "sim", "ui", "world", "online", "faces"}) {
    QDirIterator it(kSourceDir + QLatin1Char('/') + QLatin1String(folder),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        sources.insert(file.fileName(), QTextStream(&file).readAll());
    }
  }
  return sources;
}

// Category ids asked for, each with a place that asks: the play-by-play builders by their
// names, and GetText calls with a literal id or a named constant.
QMap<int, QString> AskedCategories(const QMap<QString, QString>& sources, QStringList& unresolved) {
  QMap<int, QString> asked;
  const QRegularExpression builder(QStringLiteral("\\bGetCommentary(\\d+)\\b"));
  const QRegularExpression faceoff(QStringLiteral("\\bGetFaceoff(Won|Result)Text\\b"));
  const QRegularExpression literal(QStringLiteral("\\bGetText\\(\\s*(\\d+)\\s*[,)]"));
  const QRegularExpression named(QStringLiteral("\\bGetText\\(\\s*(k[A-Z]\\w*)\\s*[,)]"));
  for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
    const QString& text = it.value();
    for (auto m = builder.globalMatch(text); m.hasNext();) asked.insert(m.next().captured(1).toInt(), it.key());
    for (auto m = faceoff.globalMatch(text); m.hasNext();)
      asked.insert(m.next().captured(1) == QLatin1String("Won") ? 244 : 245, it.key());
    for (auto m = literal.globalMatch(text); m.hasNext();) asked.insert(m.next().captured(1).toInt(), it.key());
    for (auto m = named.globalMatch(text); m.hasNext();) {
      const QString name = m.next().captured(1);
      // The constant's definition anywhere in the sources: "kName = 123" or "kName{123}".
      const QRegularExpression definition(QStringLiteral("\\b%1\\s*(?:=\\s*|\\{\\s*)(\\d+)").arg(name));
      bool found = false;
      for (const QString& other : sources) {
        const QRegularExpressionMatch d = definition.match(other);
        if (d.hasMatch()) {
          asked.insert(d.captured(1).toInt(), it.key());
          found = true;
          break;
        }
      }
      if (!found) unresolved << name + QStringLiteral(" in ") + it.key();
    }
  }
  return asked;
}
}  // namespace

TEST(TextCoverage, EveryAskedCategoryHasATextInTheGamesFile) {
  const QMap<QString, QString> sources = ProgramSources();
  QStringList unresolved;
  const QMap<int, QString> asked = AskedCategories(sources, unresolved);
  EXPECT_TRUE(unresolved.isEmpty()) << unresolved.join(QLatin1Char('\n')).toStdString();
  // The scan sees the builders: the first line of a game and both faceoff lines.
  for (int id : {1, 244, 245, 504}) EXPECT_TRUE(asked.contains(id)) << id;

  CTextLibrary library;
  QString error;
  ASSERT_TRUE(library.LoadFromFolder(kSourceDir + QStringLiteral("/data/text"), &error)) << error.toStdString();
  for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
    const TEXT_CATEGORY* category = library.FindCategory(it.key());
    EXPECT_TRUE(category && !category->entries.isEmpty())
        << "category " << it.key() << " (asked for in " << it.value().toStdString() << ") has no text";
  }
}
