#include "world/leagues/playableleagues.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "fixtures/fixture_world.h"
#include "fixtures/playable_world.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

QStringList Abbreviations(const QList<CLeague*>& leagues) {
  QStringList out;
  for (const CLeague* league : leagues) out << league->abbreviation;
  return out;
}

CLeague* ByAbbreviation(const QString& abbreviation) {
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league->abbreviation == abbreviation) return league;
  return nullptr;
}

// The full leagues that are not playable, in list order.
QStringList NotPlayable() {
  QStringList out;
  for (const CLeague* league : qAsConst(g_LeagueList))
    if (!league->isPlayable) out << league->abbreviation;
  return out;
}

// "-OHL" makes OHL not playable, "+OHL" playable; the leagues the last click changed.
QStringList Click(const QStringList& clicks, const QList<CLeague*>& listed) {
  QList<CLeague*> changed;
  for (const QString& click : clicks) {
    CLeague* league = ByAbbreviation(click.mid(1));
    if (!league) ADD_FAILURE() << qPrintable(click);
    if (league) changed = ChangeLeaguePlayable(*league, click.startsWith(QLatin1Char('+')), listed);
  }
  return Abbreviations(changed);
}

class PlayableLeagues : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildPlayableWorld(world);
    listed = GetListedPlayableLeagues();
  }
  QStringList Click(const QStringList& clicks) { return ::Click(clicks, listed); }
  FixtureWorld world;
  PlayableWorld w;
  QList<CLeague*> listed;
};

TEST_F(PlayableLeagues, ListsPlayableFullLeaguesByQualityAndTheirNationsByName) {
  EXPECT_EQ(Abbreviations(listed), (QStringList{"NHL", "KHL", "SHL", "SML", "AHL", "ALL", "VHL", "EIHL", "WHL", "OHL",
                                                "QMJHL", "MESTIS", "EPIHL", "NIHL-NM", "NIHL-S1", "SUO"}));
  QStringList nations;
  for (const CNation* nation : GetNationsWithPlayableLeagues()) nations << nation->name;
  EXPECT_EQ(nations, (QStringList{"Canada", "Finland", "Great Britain", "Russia", "Sweden", "The United States"}));
}

TEST(PlayableLeagueRules, TieAndFollowRules) {
  const struct {
    QStringList clicks;
    QStringList notPlayable;  // afterwards, besides the Norwegian league
    QStringList changed;      // by the last click
  } cases[] = {
      {{"-OHL"}, {"OHL", "WHL", "QMJHL"}, {"OHL", "WHL", "QMJHL"}},
      {{"-OHL", "+WHL"}, {}, {"WHL", "OHL", "QMJHL"}},
      {{"-QMJHL"}, {"OHL", "WHL", "QMJHL"}, {"QMJHL", "WHL", "OHL"}},
      {{"-EIHL"}, {"EIHL", "EPIHL", "NIHL-NM", "NIHL-S1"}, {"EIHL", "EPIHL", "NIHL-NM", "NIHL-S1"}},
      {{"-EIHL", "+NIHL-S1"}, {"NIHL-NM"}, {"NIHL-S1", "EIHL", "EPIHL"}},
      {{"-EIHL", "+EPIHL"}, {"NIHL-NM", "NIHL-S1"}, {"EPIHL", "EIHL"}},
      {{"-EPIHL"}, {"EPIHL", "NIHL-NM", "NIHL-S1"}, {"EPIHL", "NIHL-NM", "NIHL-S1"}},
      {{"-NIHL-NM"}, {"NIHL-NM"}, {"NIHL-NM"}},
      {{"-ALL"}, {"ALL"}, {"ALL"}},
      {{"-SHL"}, {"SHL", "ALL"}, {"SHL", "ALL"}},
      {{"-SHL", "+ALL"}, {}, {"ALL", "SHL"}},
      {{"-SML"}, {"SML", "MESTIS", "SUO"}, {"SML", "MESTIS", "SUO"}},
      {{"-SML", "+MESTIS"}, {"SUO"}, {"MESTIS", "SML"}},
      {{"-SML", "+SUO"}, {}, {"SUO", "SML", "MESTIS"}},
      {{"-MESTIS"}, {"MESTIS", "SUO"}, {"MESTIS", "SUO"}},
      {{"-SUO"}, {"SUO"}, {"SUO"}},
      {{"+SHL"}, {}, {}},  // already playable: nothing moves
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    BuildPlayableWorld(world);
    const QList<CLeague*> listed = GetListedPlayableLeagues();
    const QString where = c.clicks.join(' ');
    EXPECT_EQ(Click(c.clicks, listed), c.changed) << qPrintable(where);
    EXPECT_EQ(NotPlayable(), c.notPlayable + QStringList{"GET"}) << qPrintable(where);
    for (const CLeague* league : qAsConst(g_LeagueList))
      EXPECT_NE(league->isPlayable, league->leftUnplayed) << qPrintable(where + ": " + league->abbreviation);
  }
}

// A rule reaches only the leagues the dialog lists, and never a base league: every league whose
// flag moves is one the set-up then meets.
TEST_F(PlayableLeagues, RulesLeaveUnlistedAndBaseLeaguesAlone) {
  SetLeaguePlayable(*w.mestis, false);
  w.vhl->abbreviation = QStringLiteral("QMJHL");  // a base league that looks tied
  listed = GetListedPlayableLeagues();
  ASSERT_FALSE(listed.contains(w.mestis));

  EXPECT_EQ(Click({"-SML"}), (QStringList{"SML", "SUO"}));
  EXPECT_EQ(Click({"+SUO"}), (QStringList{"SUO", "SML"}));
  EXPECT_FALSE(w.mestis->isPlayable);
  EXPECT_TRUE(w.mestis->leftUnplayed);

  EXPECT_EQ(Abbreviations(ChangeLeaguePlayable(*w.ohl, false, listed)), (QStringList{"OHL", "WHL", "QMJHL"}));
  EXPECT_TRUE(w.vhl->isPlayable);
}

TEST_F(PlayableLeagues, SelectAndDeselectAllSkipTheBaseLeaguesAndTheRules) {
  SetListedLeaguesPlayable(listed, false);
  EXPECT_EQ(NotPlayable(), (QStringList{"NHL", "AHL", "OHL", "WHL", "QMJHL", "EIHL", "EPIHL", "NIHL-NM", "NIHL-S1",
                                        "SHL", "ALL", "SML", "MESTIS", "SUO", "GET"}));
  EXPECT_TRUE(w.khl->isPlayable);
  EXPECT_TRUE(w.vhl->isPlayable);
  EXPECT_TRUE(w.nhl->leftUnplayed);
  SetListedLeaguesPlayable(listed, true);
  EXPECT_EQ(NotPlayable(), QStringList{"GET"});  // the unlisted league stays as it was
  EXPECT_FALSE(w.nhl->leftUnplayed);
}

TEST_F(PlayableLeagues, ApplyDropsTheLeaguesThatAreNotPlayed) {
  Click({"-OHL", "-ALL"});
  const int players = g_PlayerList.size();
  QStringList log;
  PlayableLeaguesHooks hooks;
  hooks.progress = [&](int step) { log << QStringLiteral("step %1").arg(step); };
  hooks.keptLeague = [&](CLeague& league) { log << league.abbreviation; };
  hooks.keptTeam = [&](CTeam& team) { log << team.name; };
  ApplyPlayableLeagues(listed, hooks);

  // One active club plays on, so the fourth step comes at the first team (half = 0).
  EXPECT_EQ(log, (QStringList{"step 2", "NHL", "KHL", "SHL", "SML", "AHL", "VHL", "EIHL", "MESTIS", "EPIHL", "NIHL-NM",
                              "NIHL-S1", "SUO", "step 3", "step 4", w.shlClub->name}));

  // Tournaments: the dropped leagues' are disabled; the SHL relegation takes the two places its
  // link drew from ALL straight from ALL; a tournament of no league is left as it was.
  EXPECT_TRUE(w.ohlPlayoffs->isRemoved);
  EXPECT_TRUE(w.allPreRelegation->isRemoved);
  EXPECT_FALSE(w.shlRelegation->isRemoved);
  EXPECT_EQ(w.shlRelegation->linkedTournamentId, -1);
  EXPECT_EQ(w.shlRelegation->teamsFromLinkedOtherLeague, 0);
  EXPECT_EQ(w.shlRelegation->teamsFromSecondLeague, 3);
  EXPECT_EQ(w.shlRelegation->teamsFromLeague, 2);
  EXPECT_FALSE(w.stray->isRemoved);
  EXPECT_EQ(w.stray->linkedTournamentId, 99);
  EXPECT_EQ(w.stray->teamsFromLinkedOtherLeague, 3);

  // Post-season dates see the cut link: the relegation three days after SHL's last game.
  EXPECT_EQ(w.shlRelegation->startDate, QDate(2015, 10, 4));
  EXPECT_EQ(w.shlEvent->date, QDate(2015, 10, 4));
  EXPECT_FALSE(w.shlEvent->isDeleted);
  EXPECT_EQ(w.shl->schedule.size(), 1);

  // The dropped OHL loses its calendar and games; events of no league stay.
  EXPECT_TRUE(w.ohlEvent->isDeleted);
  EXPECT_FALSE(w.anyLeagueEvent->isDeleted);
  EXPECT_TRUE(w.ohl->schedule.isEmpty());

  // Franchise rosters of active teams of dropped leagues are emptied; the players stay.
  EXPECT_TRUE(w.ohlA->franchiseRoster.isEmpty());
  EXPECT_TRUE(w.ohlB->franchiseRoster.isEmpty());
  EXPECT_TRUE(w.allClub->franchiseRoster.isEmpty());
  EXPECT_EQ(w.allInactive->franchiseRoster.size(), 2);
  EXPECT_EQ(w.shlClub->franchiseRoster.size(), 2);
  EXPECT_EQ(g_PlayerList.size(), players);
}

TEST(PlayableLeaguesEmpty, ApplyOnAnEmptyWorldStillReportsEachStep) {
  FixtureWorld world;
  EXPECT_TRUE(GetListedPlayableLeagues().isEmpty());
  EXPECT_TRUE(GetNationsWithPlayableLeagues().isEmpty());
  QList<int> steps;
  PlayableLeaguesHooks hooks;
  hooks.progress = [&](int step) { steps << step; };
  ApplyPlayableLeagues({}, hooks);
  EXPECT_EQ(steps, (QList<int>{2, 3, 4}));
  ApplyPlayableLeagues({nullptr});  // no hooks, a null entry
}

}  // namespace
