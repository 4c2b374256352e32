// The scouting report's sentences in the game's template file.
#include <gtest/gtest.h>

#include <QList>
#include <utility>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// Checks the text templates in the data folder against what a scouting report needs from them. The
// first test goes through the categories one by one and resolves the tokens of each entry against
// a fixed set of objects. The second lets CScoutingReport compose a complete report from the same
// folder and examines its six texts. Both look for leftover tokens, and both expect the team-mate
// to be named.
const QString kTextFolder = TestSourceDir() + QStringLiteral("/data/text");

// Every category a report can ask for.
QList<int> ReportCategories() {
  // Both ends are included, so {40, 45} stands for six categories. Numbers in the gaps, such as
  // 74, are not checked; a category newly used by a report has to be added here.
  const std::pair<int, int> ranges[] = {{40, 45}, {61, 73}, {75, 132}, {140, 147}, {163, 196}, {256, 258}};
  QList<int> ids;
  for (const auto& range : ranges)
    for (int id = range.first; id <= range.second; ++id) ids << id;
  return ids;
}

TEST(ScoutingTexts, EveryCategoryAReportUsesHasTextsWhoseTokensResolve) {
  FixtureWorld world;
  const ScoutingClub c = world.BuildScoutingClub();
  const CPlayer* mate = world.AddScoutingMate(c.team, kPositionCentre, 6.0, 6.0, QStringLiteral("Second"));
  CTextLibrary library;
  QString error;
  ASSERT_TRUE(library.LoadFromFolder(kTextFolder, &error)) << error.toStdString();

  // The objects a report passes: the player, the team-mate, the report team and its league.
  CTextContext context;
  // Object and kind at one index belong together, and the order matters: tokens pick an object by
  // position, the team-mate being the second.
  context.objects[0] = static_cast<const CPerson*>(c.player);
  context.kinds[0] = kTextPlayer;
  context.objects[1] = static_cast<const CPerson*>(mate);
  context.kinds[1] = kTextPlayer;
  context.objects[2] = c.team;
  context.kinds[2] = kTextTeam;
  context.objects[3] = c.organisation.league;
  context.kinds[3] = kTextLeague;
  for (int id : ReportCategories()) {
    TEXT_CATEGORY* category = library.FindCategory(id);
    ASSERT_TRUE(category && !category->entries.isEmpty()) << "category " << id << " has no text";
    // The category keeps a pointer to this local context, so it is taken away again at the end of
    // the pass, before the context can go out of scope.
    category->context = &context;
    for (const CTextEntry* entry : category->entries) {
      QString text = entry->GetText();
      // The tokens are replaced in place in a copy; the entry's own text is read again below to
      // see which tokens it had.
      category->ReplaceTokens(text);
      const std::string shown = QStringLiteral("%1-%2: %3").arg(id).arg(entry->id).arg(text).toStdString();
      EXPECT_FALSE(text.trimmed().isEmpty()) << shown;
      EXPECT_FALSE(text.contains(QLatin1String("[%")) || text.contains(QLatin1String("personname")) ||
                   text.contains(QLatin1String("teamname")))
          << shown;
      // Only entries that refer to the second object must show his name; the others may leave the
      // team-mate out.
      if (entry->GetText().contains(QLatin1String("#2]"))) {
        EXPECT_TRUE(text.contains(QLatin1String("Mate Second"))) << shown;
      }
    }
    category->context = nullptr;
  }
}

TEST(ScoutingTexts, AComposedReportReadsAsProse) {
  FixtureWorld world;
  const ScoutingClub c = world.BuildScoutingClub();
  world.AddScoutingMate(c.team, kPositionCentre, 6.0, 8.0, QStringLiteral("Second"));
  c.player->sportsmanship = 3;
  c.player->stamina = 18;
  CTextLibrary library;
  ASSERT_TRUE(library.LoadFromFolder(kTextFolder));
  // Compose takes no library, so the global has to point to one. It points to a local here and
  // must be reset before the test ends, so no assertion that can return early belongs in between.
  g_TextLibrary = &library;
  // The seed fixes the random draws, so repeated runs compose the same report.
  RandSeedValue(11);
  CScoutingReport report;
  report.Compose(c.player, c.team, c.scout, true, true);
  g_TextLibrary = nullptr;

  for (const QByteArray* text : {&report.personalityText, &report.strengthsText, &report.weaknessesText,
                                 &report.abilityText, &report.potentialText, &report.recommendationText}) {
    const QString shown = QString::fromUtf8(*text);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains(QLatin1String("#Error"), Qt::CaseInsensitive) || shown.contains(QLatin1String("[%")))
        << shown.toStdString();
  }
  // The added team-mate plays centre for the same club, and the ability text has to mention him by
  // name.
  EXPECT_TRUE(QString::fromUtf8(report.abilityText).contains(QLatin1String("Mate Second")));
}

}  // namespace
