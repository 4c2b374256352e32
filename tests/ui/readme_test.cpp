// The README tells what the program does not do yet: its list of the pages and dialogs not built
// is the catalogue's placeholder pages and the empty dialogs, and its layout line names the
// source tree's folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <functional>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/placeholder_checks.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/shell_harness.h"

namespace {

QString ReadmeText() {
  QFile file(TestSourceDir() + QStringLiteral("/README.md"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  return QString::fromUtf8(file.readAll());
}

// The names of the paragraph that begins with `lead` and runs to its closing full stop: the names
// after its first colon, split at the commas.
QStringList ReadmeList(const QString& readme, const QString& lead) {
  const int start = readme.indexOf(lead);
  if (start < 0) return {};
  const int colon = readme.indexOf(QLatin1Char(':'), start);
  const int end = readme.indexOf(QStringLiteral(".\n"), colon);
  if (colon < 0 || end < 0) return {};
  QStringList names;
  for (const QString& name : readme.mid(colon + 1, end - colon - 1).split(QLatin1Char(','))) names << name.simplified();
  return names;
}

}  // namespace

TEST(Readme, ItsPagesNotBuiltAreTheCataloguePlaceholders) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  QStringList placeholders;
  QStringList empty;
  for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
    ScreenBase* screen = row->fresh(shell.manager);
    const QString title = PlaceholderTitle(*screen);
    // "No Info Available" is the contract offer's own page when no player is chosen.
    if (!title.isEmpty() && title != QLatin1String("No Info Available")) placeholders << title;
    if (screen->findChildren<QWidget*>().isEmpty()) empty << QLatin1String(row->className);
    delete screen;
  }
  RunDeferredDeletes();
  EXPECT_TRUE(empty.isEmpty()) << "pages with nothing on them: " << qPrintable(empty.join(QStringLiteral(", ")));

  const QString readme = ReadmeText();
  ASSERT_FALSE(readme.isEmpty());
  QStringList listed = ReadmeList(readme, QStringLiteral("Not built yet"));
  EXPECT_EQ(listed.size(), QSet<QString>(listed.begin(), listed.end()).size()) << "a page listed twice";
  const auto caseless = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
  std::sort(placeholders.begin(), placeholders.end(), caseless);
  std::sort(listed.begin(), listed.end(), caseless);
  QStringList unlisted;
  for (const QString& title : placeholders)
    if (!listed.contains(title)) unlisted << title;
  QStringList built;
  for (const QString& name : listed)
    if (!placeholders.contains(name)) built << name;
  EXPECT_EQ(listed, placeholders) << "not in the README: " << qPrintable(unlisted.join(QStringLiteral(", ")))
                                  << "\nlisted but no placeholder: " << qPrintable(built.join(QStringLiteral(", ")));
}

TEST(Readme, ItListsNoEmptyDialogAndTheLastStandInsHaveTheirContent) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  // The dialogs that opened with their title and buttons only until they were built.
  const struct {
    const char* name;
    std::function<void(BaseScreen&)> open;
  } dialogs[] = {
      {"Filter", [](BaseScreen& m) { m.openFilterDialog(); }},
      {"Manage Online League", [](BaseScreen& m) { m.openCreateTeamFileDialog(); }},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    d.open(*shell.manager);
    const QList<QWidget*> open = shell.manager->OpenDialogs();
    ASSERT_FALSE(open.isEmpty());
    auto* dialog = qobject_cast<BaseDialog*>(open.last());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(IsEmptyDialog(*dialog));
    shell.manager->closeDialog();
    RunDeferredDeletes();
  }
  EXPECT_TRUE(ReadmeList(ReadmeText(), QStringLiteral("Empty dialogs")).isEmpty());
}

TEST(Readme, ItsLayoutNamesTheFoldersOfTheTree) {
  const QString readme = ReadmeText();
  const int at = readme.indexOf(QStringLiteral("## Layout"));
  ASSERT_GE(at, 0);
  const QString layout = readme.mid(at);
  const QDir root(TestSourceDir());
  // Every folder named (`name/`, and a world folder's parts in brackets after `world/`) exists.
  static const QRegularExpression folder(QStringLiteral("`([a-z_]+)/`"));
  QStringList named;
  for (auto it = folder.globalMatch(layout); it.hasNext();) {
    const QString name = it.next().captured(1);
    named << name;
    EXPECT_TRUE(root.exists(name)) << qPrintable(name);
  }
  static const QRegularExpression parts(QStringLiteral("`world/` [^(]*\\(([^)]*)\\)"));
  const QRegularExpressionMatch world = parts.match(layout);
  ASSERT_TRUE(world.hasMatch());
  static const QRegularExpression part(QStringLiteral("`([a-z_]+)`"));
  QStringList worldParts;
  for (auto it = part.globalMatch(world.captured(1)); it.hasNext();) worldParts << it.next().captured(1);
  QStringList worldFolders = QDir(root.filePath(QStringLiteral("world"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  worldParts.sort();
  worldFolders.sort();
  EXPECT_EQ(worldParts, worldFolders);
  // And every folder of the tree's top that the checkout holds is named.
  for (const QString& top : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (top.startsWith(QLatin1String("build"))) continue;  // build output, not sources
    EXPECT_TRUE(named.contains(top)) << qPrintable(top) << " is not in the layout line";
  }
}
