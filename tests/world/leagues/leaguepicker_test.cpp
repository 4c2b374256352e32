#include "world/leagues/leaguepicker.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

struct LeagueFlags {
  const char* name;
  const CNation* nation;  // null: no nation (9999)
  double prestige;
  bool playable;
  bool full;
  bool generic;
  bool notChosen;
  qint32 junior;
};

QStringList Names(const QList<CLeague*>& leagues) {
  QStringList out;
  for (const CLeague* league : leagues) out << league->name;
  return out;
}

// The standard world's two leagues, playable and professional, in Canada, and the leagues of `flags` added to it.
class LeaguePicker : public ::testing::Test {
 protected:
  void SetUp() override {
    w = world.BuildStandardWorld();
    const Geography& g = w.geography;
    w.leagues.north->nationIndex = quint16(g.nations.canada->index);
    w.leagues.north->prestige = 0.5;
    w.leagues.south->nationIndex = quint16(g.nations.canada->index);
    w.leagues.south->prestige = 0.8;
    for (CLeague* league : {w.leagues.north, w.leagues.south}) {
      league->isPlayable = true;
      league->juniorType = kProfessionalLeague;
    }
    const LeagueFlags flags[] = {
        // name, nation, prestige, playable, full, generic, not chosen, junior link
        {"Canada Junior", g.nations.canada, 0.9, false, true, false, false, kMajorJuniorLeague},
        {"Canada Junior B", g.nations.canada, 0.3, false, true, false, true, kMajorJuniorLeague},
        {"US Generic", g.nations.usa, 0.4, true, true, true, false, kProfessionalLeague},
        {"Sweden Junior", g.nations.sweden, 0.6, false, true, false, false, kEuropeanJuniorLeague},
        {"Finland Minor", g.nations.finland, 0.6, true, false, false, false, kProfessionalLeague},
        {"Russia Junior", g.nations.russia, 0.2, true, true, false, false, kMajorJuniorLeague},
        {"Nowhere Pro", nullptr, 0.7, true, true, false, false, kProfessionalLeague},
        {"Nowhere Generic", nullptr, 0.7, false, true, true, false, kProfessionalLeague},
    };
    for (const LeagueFlags& f : flags) {
      CLeague* league = world.AddLeague(QLatin1String(f.name));
      league->nationIndex = f.nation ? quint16(f.nation->index) : quint16(9999);
      league->prestige = f.prestige;
      league->isPlayable = f.playable;
      league->isFullLeague = f.full;
      league->isOtherLeague = f.generic;
      league->leftUnplayed = f.notChosen;
      league->juniorType = f.junior;
    }
  }
  FixtureWorld world;
  StandardWorld w;
};

// Nations by name past "The ", their leagues best first: playable, not chosen or no junior
// league; a nation whose only full leagues are juniors left unplayed has no block.
TEST_F(LeaguePicker, FirstPageGroupsTheQualifyingLeaguesByNation) {
  const QList<NationLeagues> blocks = GetPickerNationBlocks();
  QStringList nations;
  for (const NationLeagues& block : blocks) nations << block.nation->name;
  EXPECT_EQ(nations,
            (QStringList{QStringLiteral("Canada"), QStringLiteral("Russia"), QStringLiteral("The United States")}));
  ASSERT_EQ(blocks.size(), 3);
  EXPECT_EQ(Names(blocks.at(0).leagues), (QStringList{QStringLiteral("South League"), QStringLiteral("North League"),
                                                      QStringLiteral("Canada Junior B")}));
  EXPECT_EQ(Names(blocks.at(1).leagues), QStringList{QStringLiteral("Russia Junior")});
  EXPECT_EQ(Names(blocks.at(2).leagues), QStringList{QStringLiteral("US Generic")});
}

// Generic leagues (with a nation or without) and junior leagues not playable, by name; a junior
// league not chosen stands on both pages, a playable junior league and a playable league without
// a nation on neither of them here.
TEST_F(LeaguePicker, SecondPageListsGenericAndUnplayedJuniorLeaguesByName) {
  EXPECT_EQ(
      Names(GetPickerOtherLeagues()),
      (QStringList{QStringLiteral("Canada Junior"), QStringLiteral("Canada Junior B"),
                   QStringLiteral("Nowhere Generic"), QStringLiteral("Sweden Junior"), QStringLiteral("US Generic")}));
}

// A league whose nation index lies beyond the nation list belongs to no nation.
TEST_F(LeaguePicker, ALeagueBeyondTheNationListBelongsToNoNation) {
  for (CLeague* league : qAsConst(g_LeagueList)) league->isFullLeague = false;
  CLeague* stray = world.AddLeague(QStringLiteral("Stray"));
  stray->isPlayable = true;
  stray->nationIndex = quint16(g_NationList.size());
  EXPECT_TRUE(GetPickerNationBlocks().isEmpty());
  EXPECT_TRUE(GetPickerOtherLeagues().isEmpty());
}

}  // namespace
