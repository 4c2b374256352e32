#include "world/players/overallweights.h"

#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "support/player_ratings.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/store/worldlists.h"

namespace {

struct Overall {
  quint16 rating;
  quint16 potential;
  bool operator==(const Overall& o) const { return rating == o.rating && potential == o.potential; }
};

Overall OverallOf(CPlayer& p) {
  p.CalcOverallRating(true);
  return {p.overallRating, p.overallPotential};
}

class OverallWeightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.LoadPlayerTemplates();
    // A template with no weight in some groups: those groups count plainly.
    CPlayerTemplate* sparse = world.AddPlayerTemplate(QStringLiteral("Sparse Centre"));
    sparse->screening = 20;
    sparse->professionalism = 0;
    sparse->reflexes = 7;
    quint32 seed = 12345;
    const auto next = [&seed](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 16) % static_cast<quint32>(range));
    };
    // Every template (and none) for a goalie, a defenceman and a forward of varied ratings.
    for (int archetype = -1; archetype < g_TemplateList.size(); ++archetype) {
      for (int position : {kPositionGoalie, kPositionLeftDefence, kPositionCentre}) {
        CPlayer* p = world.AddPlayer();
        p->position = position;
        p->archetype = archetype;
        p->birthDate = QDate(1995, 3, 1);
        for (Rating r : kEveryPlayerRating) p->*r = static_cast<quint16>(1 + next(20));
        p->positionRatings = QVector<quint16>(2 * kPositionRatingRows, 0);
        p->positionRatings[2 * next(kPositionCount)] = 15;
        p->offensivePotential = p->defensivePotential = p->goaliePotential = static_cast<quint16>(300 + next(600));
        players.append(p);
      }
    }
  }

  QVector<Overall> All() {
    QVector<Overall> values;
    for (CPlayer* p : players) values.append(OverallOf(*p));
    return values;
  }

  FixtureWorld world;
  QList<CPlayer*> players;
};

// The kept weights give the ratings of the division done call by call, at the first and at a
// later use of each template.
TEST_F(OverallWeightsTest, KeptWeightsRateAsTheDivisionDoes) {
  ASSERT_GT(g_TemplateList.size(), 10);
  const QVector<Overall> plain = All();
  const OverallWeightsScope scope;
  EXPECT_EQ(All(), plain) << "first use";
  EXPECT_EQ(All(), plain) << "kept";
}

// A template changed between two scopes is read afresh by the next one, and nested scopes keep
// the table of the outermost.
TEST_F(OverallWeightsTest, TheNextScopeReadsAChangedTemplate) {
  CPlayer& centre = *players.at(3 * (g_TemplateList.size() - 1) + 2 + 3);  // the sparse template's forward
  ASSERT_EQ(centre.archetype, g_TemplateList.size() - 1);
  Overall before{};
  {
    const OverallWeightsScope outer;
    before = OverallOf(centre);
    {
      const OverallWeightsScope inner;
      EXPECT_EQ(OverallOf(centre), before);
    }
    EXPECT_EQ(OverallOf(centre), before);
  }
  CPlayerTemplate* sparse = g_TemplateList.last();
  sparse->screening = 0;
  sparse->offensiveRead = 20;
  sparse->strength = 15;
  const Overall changed = OverallOf(centre);
  ASSERT_FALSE(changed == before) << "the change must show in the rating";
  const OverallWeightsScope next;
  EXPECT_EQ(OverallOf(centre), changed);
}

}  // namespace
