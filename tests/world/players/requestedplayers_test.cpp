/*
 * Tests the generation of a player to order, from a league, a nation, a position, a quality and an
 * optional typed name. Request adds an empty player to the fixture world and fills him in, with
 * Sweden as the nation throughout. Much of the result is random, so the tests fix the seed and
 * then check bounds on each player or counts over hundreds of them. The name tests watch the size
 * of the shared name table, which shows whether a typed name was added, reused or dropped.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QVector>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "fixtures/playergen_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"

namespace {

class RequestedPlayers : public ::testing::Test {
 protected:
  CPlayer* Request(const CLeague* league, int position, int quality, const QString& first = QString(),
                   const QString& last = QString()) {
    CPlayer* p = world.AddPlayer(-1, -1);
    p->GenerateRequestedPlayer(league, w.geography.nations.sweden, static_cast<quint16>(position),
                               static_cast<quint16>(quality), first, last);
    return p;
  }

  FixtureWorld world;
  // Declared after world because its initialiser builds into it; members are initialised in this
  // order.
  PlayerGenWorld w = BuildPlayerGenWorld(world);
};

TEST_F(RequestedPlayers, NoEnforcersFromQualityThree) {
  RandSeedValue(41);
  // The template is drawn at random, so one player would prove little; 150 for each quality and
  // position give a wrong template many chances to show up.
  for (int quality = 3; quality <= 5; ++quality)
    for (int position = kPositionLeftDefence; position <= kPositionRightWing; ++position)
      for (int i = 0; i < 150; ++i) {
        CPlayer* p = Request(w.pro, position, quality);
        const CPlayerTemplate* archetype = GetTemplateByIndex(p->archetype);
        ASSERT_TRUE(archetype);
        ASSERT_FALSE(archetype->name.startsWith(QLatin1String("Enf"))) << quality << " " << position;
        ASSERT_EQ(p->position, position);
        ASSERT_EQ(p->nationality, w.geography.nations.sweden->index);
        ASSERT_GE(p->height, 66);  // one inch more in a top league
        ASSERT_LE(p->height, 79);
        ASSERT_GT(p->offensivePotential, 0);
      }
}

TEST_F(RequestedPlayers, ATypedNameIsAddedOnceAndReused) {
  RandSeedValue(43);
  const int before = g_NameList.size();
  CPlayer* first = Request(w.pro, kPositionCentre, 3, QStringLiteral("Zyxwar"), QStringLiteral("Quillborne"));
  // One entry for the first name and one for the last. The player stores only their indexes in the
  // table, so the second request can share them.
  EXPECT_EQ(g_NameList.size(), before + 2);
  EXPECT_EQ(first->GetFullName(), QStringLiteral("Zyxwar Quillborne"));
  CPlayer* second = Request(w.pro, kPositionLeftWing, 2, QStringLiteral("Zyxwar"), QStringLiteral("Quillborne"));
  EXPECT_EQ(g_NameList.size(), before + 2);
  EXPECT_EQ(second->firstNameId, first->firstNameId);
  EXPECT_EQ(second->lastNameId, first->lastNameId);
  EXPECT_TRUE(g_NameList.at(first->firstNameId)->firstName);
  EXPECT_FALSE(g_NameList.at(first->lastNameId)->firstName);
}

TEST_F(RequestedPlayers, TypedNamesAreKeptToBoundedPrintableText) {
  RandSeedValue(45);
  const QString longName(200, QLatin1Char('k'));
  // The tab turns into a space while the control character and the trailing newline disappear,
  // which leaves "An na".
  CPlayer* p = Request(w.pro, kPositionCentre, 3, QStringLiteral("An\tna\x01\n"), longName);
  EXPECT_EQ(p->GetFirstName(), QStringLiteral("An na"));
  EXPECT_EQ(p->GetLastName().size(), CPlayer::kMaxTypedNameLength);

  // Nothing printable left: random names, as with an empty field.
  const int before = g_NameList.size();
  // The surname is typed properly here, yet the table does not grow for it either.
  CPlayer* random = Request(w.pro, kPositionCentre, 3, QStringLiteral("\x02\x03"), QStringLiteral("Smith"));
  EXPECT_EQ(g_NameList.size(), before);
  EXPECT_FALSE(random->GetFirstName().isEmpty());
  // One empty field is enough to drop the other: the typed surname is not used.
  CPlayer* empty = Request(w.pro, kPositionCentre, 3, QString(), QStringLiteral("Quillborne"));
  EXPECT_NE(empty->GetLastName(), QStringLiteral("Quillborne"));
}

TEST_F(RequestedPlayers, AgesByTheLeague) {
  RandSeedValue(47);
  QVector<int> proAges;
  for (int i = 0; i < 300; ++i) {
    CPlayer* junior = Request(w.juniorA, kPositionRightDefence, 2);  // ages 16 to 21
    ASSERT_GE(junior->GetAge(), 16);
    ASSERT_LE(junior->GetAge(), 21);
    CPlayer* pro = Request(w.pro, kPositionGoalie, 4);
    // Counted by birth year, so his birthday within the year cannot shift the bounds or the spread
    // checked below.
    ASSERT_GE(2014 - pro->GetBirthYear(), 19);
    ASSERT_LE(2014 - pro->GetBirthYear(), 39);  // drawn 19..38, a year earlier below the maximum age
    ASSERT_GT(pro->goaliePotential, 0);
    ASSERT_GT(pro->goalieLevel, 0);
    proAges << 2014 - pro->GetBirthYear();
  }
  // Enough young professionals that a world built from these players has no missing generation
  // between its juniors and its players in their prime.
  std::sort(proAges.begin(), proAges.end());
  const int young = static_cast<int>(std::count_if(proAges.begin(), proAges.end(), [](int a) { return a <= 23; }));
  EXPECT_GE(young, 33);  // 11 %
  // The 300 ages are sorted, so index 150 is about the median.
  EXPECT_GE(proAges.at(150), 27);
  EXPECT_LE(proAges.at(150), 30);
  // A spread a little older than a settled league's: over a quarter over 30 and a few veterans of
  // 35 and more, rather than one bulge in the twenties that leaves as a wave.
  const int over30 = static_cast<int>(std::count_if(proAges.begin(), proAges.end(), [](int a) { return a > 30; }));
  // Between 20 and 37 percent of the 300.
  EXPECT_GE(over30, 60);
  EXPECT_LE(over30, 110);
  // Index 290 being 35 or more means that at least ten of the 300 are that old.
  EXPECT_GE(proAges.at(290), 35);

  // Juniors of rules from 15 to 19 spread over those ages, none piled at the oldest drawn.
  w.juniorRules->minimumAge = 15;
  // The rules are changed in place and must be set before the requests below, which draw the ages
  // under them.
  w.juniorRules->maximumAge = 19;
  QMap<int, int> byAge;
  for (int i = 0; i < 400; ++i) ++byAge[Request(w.majorJunior, kPositionCentre, 2)->GetAge()];
  EXPECT_EQ(byAge.firstKey(), 15);
  EXPECT_EQ(byAge.lastKey(), 19);
  // An even spread of 400 players over five ages is 80 each; 140 leaves room for chance but not
  // for a pile at one age.
  for (auto it = byAge.cbegin(); it != byAge.cend(); ++it) EXPECT_LE(it.value(), 140) << it.key();
}

TEST_F(RequestedPlayers, NothingWithoutLeagueOrNation) {
  CPlayer* p = world.AddPlayer(-1, -1);
  p->GenerateRequestedPlayer(nullptr, w.geography.nations.sweden, kPositionCentre, 3, QString(), QString());
  p->GenerateRequestedPlayer(w.pro, nullptr, kPositionCentre, 3, QString(), QString());
  // Both calls work on the same player, so if either had picked a template it would show here.
  EXPECT_EQ(p->archetype, kNoIndex);
}

}  // namespace
