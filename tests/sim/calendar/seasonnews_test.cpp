// A regular season of the fixture world with the game's own template file: the news of every
// day is posted on that day and reads as text.
#include <gtest/gtest.h>

#include <QList>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "fixtures/scenarios.h"
#include "sim/sim.h"
#include "support/shipped_texts.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/injury.h"
#include "world/records/message.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/texts/textlibrary.h"

namespace {
// The injury items in the store.
int InjuryItemCount() {
  int count = 0;
  for (const CMessage* m : PostedMessages())
    if (m->category == 8) ++count;
  return count;
}

TEST(SeasonNews, EveryReportedDayHasItsNewsAndNoTextIsAnError) {
  FixtureWorld world;
  const SeasonWorld s = world.BuildSeasonWorld(20);
  world.OpenGame();
  ShippedTextLibrary texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;
  RandSeedValue(37);
  // A hard season of strong players: injuries worth a report come on most weeks.
  g_WorldState->InjuryFrequency = 40.0;
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->team >= 0) SetAllRatings(*p, 17);
  ASSERT_TRUE(LoadInjuryTypes(InjuryTypesPath()));
  // The day of every injury item, noted as the news of an injury is posted.
  QList<QDate> injuryReports;
  int itemsSoFar = InjuryItemCount();
  auto observer = SubscribeWorldEvent<PlayerInjured>(WorldSubscriberRank::kObserver, [&](const PlayerInjured&) {
    const int items = InjuryItemCount();
    for (; itemsSoFar < items; ++itemsSoFar) injuryReports << WorldDate();
  });

  const QDate first = sim.Date;
  const int before = PostedMessages().size();  // the standard world's own items
  PlaySeason(world, s, 2);

  const QList<CMessage*> posted = PostedMessages().mid(before);
  EXPECT_FALSE(posted.isEmpty());
  EXPECT_FALSE(injuryReports.isEmpty()) << "the season reports no injury";
  QList<QDate> injuryNewsDays;
  for (CMessage* m : posted) {
    EXPECT_GE(m->date, first);
    EXPECT_LE(m->date, sim.Date);
    if (m->category == 8) injuryNewsDays << m->date;
    const QString subject = m->GetSubject();
    const QString body = m->GetBody();
    EXPECT_FALSE(subject.isEmpty());
    EXPECT_FALSE(subject.contains(QStringLiteral("#Error"), Qt::CaseInsensitive)) << subject.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("#Error"), Qt::CaseInsensitive)) << body.toStdString();
  }
  // Every injury item came of an injury of its own day.
  EXPECT_EQ(injuryNewsDays, injuryReports);
}
}  // namespace
