// The lineup's readings of template names: kept from one call to the next, read again once a
// name has changed.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

const QList<int> kLineupNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

int TemplateIndex(CPlayerTemplate* archetype) { return g_TemplateList.indexOf(archetype); }

QList<int> Slice(const QList<int>& list, int from, int count) { return list.mid(from, count); }

}  // namespace

// A defensive, physical head coach: each template's words give its bonus, asked over and over
// in turn, and a renamed template gives its new name's.
TEST(LineupWords, DressValueReadsEachTemplatesWordsAndFollowsARename) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  club.headCoach->tactic = 0;
  club.headCoach->playerPreference = 0;
  club.league->fightsPerGame = 0.0;  // no fighting bonus on top
  CPlayer* player = club.Numbered(10);
  player->archetype = TemplateIndex(world.AddPlayerTemplate(QStringLiteral("Sniper")));
  const double plain = player->CalcDressValue(nullptr);
  const struct {
    const char* name;
    double bonus;
  } cases[] = {{"Defensive Defenceman", 0.5}, {"Two-Way Forward", 0.15},  {"Enforcer", 1.0},
               {"Physical Forward", 1.0},     {"Technical Forward", 0.0}, {"Offensive Forward", 0.0}};
  QList<CPlayerTemplate*> templates;
  for (const auto& c : cases) templates << world.AddPlayerTemplate(QString::fromLatin1(c.name));
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < templates.size(); ++i) {
      SCOPED_TRACE(cases[i].name);
      player->archetype = TemplateIndex(templates.at(i));
      EXPECT_NEAR(player->CalcDressValue(nullptr) - plain, cases[i].bonus, 1e-9);
    }
  }
  templates.at(2)->name = QStringLiteral("Two-Way Sniper");  // no longer an enforcer
  player->archetype = TemplateIndex(templates.at(2));
  EXPECT_NEAR(player->CalcDressValue(nullptr) - plain, 0.15, 1e-9);
}

// One build with an enforcer centre and an "Off" defenceman: each template's word moves its own
// player (the enforcer drops off line one, the defenceman takes the 5-on-4 fifth spot). Renamed,
// the next build reads the new names.
TEST(LineupWords, LineBuildReadsEachTemplateOnceAndAfreshNextBuild) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  CTeam& team = *club.team;
  club.DressExactly(kLineupNumbers);
  club.Numbered(3)->majorRole = 5;  // an offensive defenceman keeps the point
  club.Numbered(12)->ability = 7.9;
  CPlayerTemplate* offensive = world.AddPlayerTemplate(QStringLiteral("Off Defenceman"));
  CPlayerTemplate* enforcer = world.AddPlayerTemplate(QStringLiteral("Enforcer"));
  club.Numbered(7)->archetype = TemplateIndex(offensive);
  club.Numbered(11)->archetype = TemplateIndex(enforcer);

  team.KiSetLines();
  EXPECT_EQ(Slice(club.NumbersIn(team.forwardLines), 0, 3), (QList<int>{10, 14, 12}));
  EXPECT_EQ(club.NumbersIn(team.powerPlay54).at(4), 7);

  offensive->name = QStringLiteral("Defenceman");
  enforcer->name = QStringLiteral("Centre");
  team.KiSetLines();
  EXPECT_EQ(Slice(club.NumbersIn(team.forwardLines), 0, 3), (QList<int>{10, 11, 12}));
  EXPECT_NE(club.NumbersIn(team.powerPlay54).at(4), 7);
}
