#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/stream_bytes.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/store/worldlists.h"

namespace {
// A centre on a template whose physical values sum to 60 (composite 428), with the career
// years 1990, 1994, 1998, 2004 and 2008 and a physical figure of 500.
struct DevelopmentWorld {
  DevelopmentWorld() {
    CPlayerTemplate* t = world.AddPlayerTemplate(QStringLiteral("TecTwo Centre"));
    t->acceleration = 10;
    t->agility = 12;
    t->balance = 8;
    t->speed = 14;
    t->stamina = 10;
    t->strength = 4;
    t->fighting = 2;
    t->aging = 9;
    t->adaptability = 13;
    player = world.AddPlayer();
    player->position = kPositionCentre;
    player->archetype = 0;
    player->aging = 10;
    const quint16 years[] = {1990, 1994, 1998, 2004, 2008};
    for (int i = 0; i < kTemplateYearCount; ++i) player->templateYears[i] = years[i];
    player->templatePhysicalFigure = 500;
  }
  QList<quint16> Physical() const {
    const CPlayer& p = *player;
    return {p.acceleration, p.agility, p.balance, p.fighting, p.speed, p.stamina, p.strength};
  }

  FixtureWorld world;
  CPlayer* player = nullptr;
};
}  // namespace

TEST(TemplateDevelopment, PlayerWithoutTemplateIsUnchanged) {
  DevelopmentWorld w;
  w.player->archetype = kNoIndex;
  const QByteArray before = WriteBytes(*w.player);
  w.player->ApplyTemplateDevelopment(true);
  EXPECT_EQ(WriteBytes(*w.player), before);
}

TEST(TemplateDevelopment, EmptyGroupIsFilledAndMovedToTheSeasonsLevel) {
  const struct {
    const char* what;
    int season;
    bool initial;
    QList<quint16> physical;  // acceleration, agility, balance, fighting, speed, stamina, strength
  } cases[] = {
      // Between the second and third career years the level is the figure: 500 asks for 70,
      // ten more than the template's 60: each rating once, the first three twice.
      {"at the peak", 1998, true, {12, 14, 10, 3, 15, 11, 5}},
      // The season after 1997 is 1998 as well.
      {"the coming season", 1997, false, {12, 14, 10, 3, 15, 11, 5}},
      // In decline the level is 500 - 75 / 6 x 7 = 412.5: 57.75 asks to take away 60 - 57.
      {"in decline", 2005, true, {9, 11, 7, 2, 14, 10, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DevelopmentWorld w;
    g_CSim->Season = c.season;
    w.player->ApplyTemplateDevelopment(c.initial);
    EXPECT_EQ(w.Physical(), c.physical);
    EXPECT_EQ(w.player->physicalLevel, 0);  // the figure stood in for the target only
  }
}

TEST(TemplateDevelopment, MissingRatingIsScaledToTheTarget) {
  DevelopmentWorld w;
  CPlayer* p = w.player;
  g_CSim->Season = 1998;
  p->templatePhysicalFigure = 0;  // no level to move to
  p->physicalLevel = 600;
  p->acceleration = p->agility = p->balance = p->fighting = p->stamina = p->strength = 9;
  p->ApplyTemplateDevelopment(true);
  EXPECT_EQ(p->speed, 20);  // 14 / 428 x 600 = 19.6
  EXPECT_EQ(p->acceleration, 9);
  EXPECT_EQ(p->physicalLevel, 600);
}

TEST(TemplateDevelopment, PersonalityAgingAndFigures) {
  const struct {
    quint16 aging;
    quint16 expected;
  } agings[] = {{5, 2}, {3, 1}, {1, 6}, {0, 6}};
  for (const auto& a : agings) {
    SCOPED_TRACE(a.aging);
    DevelopmentWorld w;
    CPlayer* p = w.player;
    g_CSim->Season = 1998;
    p->aging = a.aging;
    p->greed = 4;
    p->templateOffensiveFigure = 640;
    p->templateGoalieFigure = 300;
    p->ApplyTemplateDevelopment(true);
    EXPECT_EQ(p->aging, a.expected);
    EXPECT_EQ(p->adaptability, 13);  // unset: the template's
    EXPECT_EQ(p->greed, 4);
    EXPECT_EQ(p->offensivePotential, 640);
    EXPECT_EQ(p->templateGoalieFigure, 0);  // a skater's plan keeps no goaltending figure
    EXPECT_EQ(p->goaliePotential, 0);
  }
}
