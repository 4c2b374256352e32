/*
 * Checks the HTML links and head-to-head records that a CLeague builds as text. Each test puts a
 * LinkWorld on top of a FixtureWorld, adds games as needed and compares whole links or their
 * endings. Game links are told from the side of the current manager's team, so g_CurrentManager
 * and that manager's team have to be set before one is requested. The link builders return
 * references to buffers that later calls reuse, so a text that must last has to be copied.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Completes the opening tag of a game link: a test joins the href part, this string, the caption
// and the closing tag.
const QString kGameStyle = QStringLiteral(" style=\"color: #FFFFFF;text-decoration:none;font-weight:bold\">");

// A league of three teams; the human manager with the turn runs `own`.
struct LinkWorld {
  // The league is added first and gets id 0, which the phase link test relies on. Abbreviations in
  // mixed case such as "Abc" make it visible whether a text was upper-cased. The pointers refer to
  // objects of the passed world, so that world has to outlive this struct.
  explicit LinkWorld(FixtureWorld& world) {
    league = world.AddLeague(QStringLiteral("North League"));
    league->abbreviation = QStringLiteral("NL");
    own = world.AddTeam(league->id);
    own->name = QStringLiteral("Own City");
    own->abbreviation = QStringLiteral("Own");
    rival = world.AddTeam(league->id);
    rival->name = QStringLiteral("Rival Town");
    rival->nickname = QStringLiteral("Rockets");
    rival->abbreviation = QStringLiteral("Abc");
    third = world.AddTeam(league->id);
    third->abbreviation = QStringLiteral("THD");
    manager = world.AddHumanManager(own->id);
    g_CurrentManager = static_cast<quint16>(manager->id);
  }
  // Goals are given as home and away, not as own and rival. The returned game can still be
  // altered, for example to add events or to break a team id.
  CGame* AddGame(FixtureWorld& world, const CTeam* home, const CTeam* away, int homeGoals, int awayGoals,
                 bool played = true, int type = CGame::kRegularSeason) {
    CGame* game = world.AddScheduleGame(league, QDate(2014, 10, 3), home->id, away->id, type);
    game->homeGoals = static_cast<quint16>(homeGoals);
    game->awayGoals = static_cast<quint16>(awayGoals);
    game->played = played;
    return game;
  }
  CLeague* league = nullptr;
  CTeam* own = nullptr;
  CTeam* rival = nullptr;
  CTeam* third = nullptr;
  CPersonal* manager = nullptr;
};

// A played game counts as decided after regulation through the periods of its events: the
// head-to-head test uses period 4 for overtime and period 5 for a shootout.
void AddEventInPeriod(CGame* game, quint16 period) {
  CGameEvent event;
  event.kind = 2;
  event.period = period;
  game->AddEvent(event);
}

}  // namespace

TEST(LeagueLinks, APlayedGameReadsItsResultFromTheManagersSideWithTheWinnersScoreFirst) {
  FixtureWorld world;
  LinkWorld w(world);
  w.AddGame(world, w.own, w.rival, 3, 2);
  EXPECT_EQ(w.league->GetGameLinkText(0, nullptr),
            QStringLiteral("<a href=game_result#0") + kGameStyle + QStringLiteral("WON VS ABC, 3-2</a>"));

  struct Case {
    bool managerHome;
    int homeGoals;
    int awayGoals;
    const char* caption;
  };
  const Case cases[] = {
      {true, 1, 4, "LOST VS ABC, 4-1"},  {true, 2, 2, "DRAWN VS ABC, 2-2"},  {false, 1, 5, "WON AT ABC, 5-1"},
      {false, 3, 0, "LOST AT ABC, 3-0"}, {false, 4, 4, "DRAWN AT ABC, 4-4"},
  };
  for (const Case& c : cases) {
    // Home games read VS and away games AT. A home game lost 1-4 must read 4-1, because the
    // winner's score leads whichever side the manager is on.
    const CGame* game = c.managerHome ? w.AddGame(world, w.own, w.rival, c.homeGoals, c.awayGoals)
                                      : w.AddGame(world, w.rival, w.own, c.homeGoals, c.awayGoals);
    const QString link = w.league->GetGameLinkText(game->id, nullptr);
    // The space after the number keeps game 1 from matching a link to game 10.
    EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=game_result#%1 ").arg(game->id))) << link.toStdString();
    EXPECT_TRUE(link.endsWith(kGameStyle + QLatin1String(c.caption) + QStringLiteral("</a>"))) << link.toStdString();
  }
}

TEST(LeagueLinks, TournamentAndComingGamesLinkToTheirPages) {
  FixtureWorld world;
  LinkWorld w(world);
  world.AddTournament();  // so that the playoffs' id is not 0
  CTournament* playoffs = world.AddTournament();
  // Takes place 0 in the tournament, so the final is game 1 and a lookup that ignores the number
  // would find the wrong game.
  world.AddTournamentGame(playoffs, QDate(2015, 4, 10), w.third->id, w.rival->id);
  CGame* final = world.AddTournamentGame(playoffs, QDate(2015, 4, 12), w.rival->id, w.own->id);
  final->played = true;
  final->homeGoals = 1;
  final->awayGoals = 2;
  EXPECT_EQ(w.league->GetGameLinkText(1, playoffs),
            QStringLiteral("<a href=game_result_po#1#1") + kGameStyle + QStringLiteral("WON AT ABC, 2-1</a>"));
  // The same game now counts as coming: the link leads to another page, and the caption shows the
  // full team name without a score.
  final->played = false;
  EXPECT_EQ(w.league->GetGameLinkText(1, playoffs),
            QStringLiteral("<a href=page#7") + kGameStyle + QStringLiteral("AT RIVAL TOWN</a>"));

  // A coming league game names the other team, by its nickname when the team shows it.
  w.AddGame(world, w.own, w.rival, 0, 0, false);
  EXPECT_EQ(w.league->GetGameLinkText(0, nullptr),
            QStringLiteral("<a href=page#7") + kGameStyle + QStringLiteral("VS RIVAL TOWN</a>"));
  w.rival->alwaysNickname = true;
  EXPECT_TRUE(w.league->GetGameLinkText(0, nullptr).endsWith(QStringLiteral(">VS ROCKETS</a>")));
}

TEST(LeagueLinks, NamesAreUpperCasedThenEscaped) {
  FixtureWorld world;
  LinkWorld w(world);
  w.rival->name = QStringLiteral("Tom & <b>Jerry</b>");
  w.AddGame(world, w.own, w.rival, 0, 0, false);
  const QString coming = w.league->GetGameLinkText(0, nullptr);
  // Escaping has to come last. Upper-casing afterwards would turn &amp; into &AMP; and damage the
  // entities.
  EXPECT_TRUE(coming.endsWith(QStringLiteral(">VS TOM &amp; &lt;B&gt;JERRY&lt;/B&gt;</a>"))) << coming.toStdString();
  EXPECT_FALSE(coming.contains(QStringLiteral("<B>")));

  w.rival->abbreviation = QStringLiteral("<i>");
  w.AddGame(world, w.rival, w.own, 1, 0);
  EXPECT_TRUE(w.league->GetGameLinkText(1, nullptr).endsWith(QStringLiteral(">LOST AT &lt;I&gt;, 1-0</a>")));

  w.league->name = QStringLiteral("A&B <League>");
  w.league->abbreviation = QStringLiteral("a&b");
  // The header link escapes the league name but keeps its case, while the phase link does both to
  // the abbreviation.
  EXPECT_TRUE(w.league->GetHeaderLink(-1).endsWith(QStringLiteral(">A&amp;B &lt;League&gt;</a>")));
  EXPECT_TRUE(w.league->GetPhaseLink().endsWith(QStringLiteral(">A&amp;B REGULAR SEASON</a>")));
  QString recordOwn, recordRival;
  w.league->GetHeadToHeadRecordString(w.own->id, w.rival->id, recordOwn, recordRival, 0);
  // The unplayed game 0 is skipped, so only the 1-0 loss at the rival counts.
  EXPECT_EQ(recordOwn, QStringLiteral("0-1-0 vs. <i>"));  // plain text, as typed
}

TEST(LeagueLinks, AGameLinkIsEmptyWithoutAManagerOrAGameOfHisTeam) {
  FixtureWorld world;
  LinkWorld w(world);
  w.AddGame(world, w.own, w.rival, 3, 2);
  w.AddGame(world, w.rival, w.third, 3, 2);
  w.AddGame(world, w.own, w.rival, 3, 2)->awayTeam = 999;  // names no team
  CTournament* playoffs = world.AddTournament();
  world.AddTournamentGame(playoffs, QDate(2015, 4, 10), w.own->id, w.rival->id);

  // The league has games 0 to 2, so -1 and 3 lie just outside on either side.
  EXPECT_TRUE(w.league->GetGameLinkText(-1, nullptr).isEmpty());
  EXPECT_TRUE(w.league->GetGameLinkText(3, nullptr).isEmpty());
  EXPECT_TRUE(w.league->GetGameLinkText(1, nullptr).isEmpty());  // not his team's
  EXPECT_TRUE(w.league->GetGameLinkText(2, nullptr).isEmpty());
  // A tournament game number is cut to 16 bits, so -1 becomes 65535, which no game has, and 65536
  // wraps to game 0.
  EXPECT_TRUE(w.league->GetGameLinkText(-1, playoffs).isEmpty());      // 65535
  EXPECT_FALSE(w.league->GetGameLinkText(65536, playoffs).isEmpty());  // taken as 0

  w.manager->team = -1;
  EXPECT_TRUE(w.league->GetGameLinkText(0, nullptr).isEmpty());
  // The team is restored so that the next empty links can only come from the manager number.
  w.manager->team = w.own->id;
  g_CurrentManager = 7;  // names nobody
  EXPECT_TRUE(w.league->GetGameLinkText(0, nullptr).isEmpty());
  g_CurrentManager = kNoManager;
  EXPECT_TRUE(w.league->GetGameLinkText(0, nullptr).isEmpty());
}

TEST(LeagueLinks, EachLinkKindHandsOutThreeTextsInTurn) {
  FixtureWorld world;
  LinkWorld w(world);
  for (int g = 0; g < 4; ++g) w.AddGame(world, w.own, w.rival, g + 1, 0);
  // Held by reference on purpose, since the test compares addresses. Code that keeps such a
  // reference sees its text replaced by the third later call of the same builder.
  const QString& first = w.league->GetGameLinkText(0, nullptr);
  const QString& second = w.league->GetGameLinkText(1, nullptr);
  const QString& third = w.league->GetGameLinkText(2, nullptr);
  EXPECT_NE(&first, &second);
  EXPECT_NE(&second, &third);
  EXPECT_NE(&first, &third);
  EXPECT_TRUE(first.endsWith(QStringLiteral("1-0</a>")));
  EXPECT_TRUE(second.endsWith(QStringLiteral("2-0</a>")));
  // The fourth call takes the first buffer again, so `first` now reads 4-0 while `third` still
  // shows its own game.
  const QString& fourth = w.league->GetGameLinkText(3, nullptr);
  EXPECT_EQ(&fourth, &first);
  EXPECT_TRUE(first.endsWith(QStringLiteral("4-0</a>")));
  EXPECT_TRUE(third.endsWith(QStringLiteral("3-0</a>")));

  // The other builders keep rings of their own.
  const QString& header = w.league->GetHeaderLink(-1);
  const QString& phase = w.league->GetPhaseLink();
  EXPECT_NE(&header, &second);
  EXPECT_NE(&phase, &second);
  EXPECT_TRUE(second.endsWith(QStringLiteral("2-0</a>")));
  w.league->GetHeaderLink(1);
  w.league->GetHeaderLink(2);
  // The fourth header link since `header` was taken, counting that one, so it lands in the same
  // buffer, which now shows season 3/4.
  EXPECT_EQ(&w.league->GetHeaderLink(3), &header);
  EXPECT_TRUE(header.contains(QStringLiteral(" 3/4</a>")));
}

TEST(LeagueLinks, TheHeaderLinkShowsTheSeasonFromZeroOn) {
  FixtureWorld world;
  LinkWorld w(world);
  // Takes id 1 after LinkWorld's league 0, so the tested league has id 2 and its link must carry
  // that number.
  world.AddLeague(QStringLiteral("First"));
  CLeague* league = world.AddLeague(QStringLiteral("Second League"));
  const QString style =
      QStringLiteral(" style=\"color: #FFFFFF; font-family: Arimo; font-size: 30px; text-decoration:none;\">");
  EXPECT_EQ(league->GetHeaderLink(2014),
            QStringLiteral("<a href=league#2") + style + QStringLiteral("Second League 2014/2015</a>"));
  EXPECT_EQ(league->GetHeaderLink(-1),
            QStringLiteral("<a href=league#2") + style + QStringLiteral("Second League</a>"));
  // Season 0 is a real season and is shown; the -1 above leaves the years out.
  EXPECT_TRUE(league->GetHeaderLink(0).endsWith(QStringLiteral(">Second League 0/1</a>")));
}

TEST(LeagueLinks, ThePhaseLinkShowsTheAbbreviationAndPhaseInUpperCase) {
  FixtureWorld world;
  LinkWorld w(world);
  w.league->abbreviation = QStringLiteral("nl");
  // Spelled out here because this link writes its colour in lower case, so kGameStyle would not
  // match.
  const QString start =
      QStringLiteral("<a href=league#0 style=\"color: #ffffff;text-decoration:none;font-weight:bold\">");
  const struct {
    quint16 phase;
    // Phase 7 has no name, and the caption then ends in the space after the abbreviation.
    const char* shown;
  } cases[] = {{0, "NL REGULAR SEASON"}, {1, "NL PLAYOFFS"}, {2, "NL OFFSEASON"}, {3, "NL PRESEASON"}, {7, "NL "}};
  for (const auto& c : cases) {
    w.league->seasonPhase = c.phase;
    EXPECT_EQ(w.league->GetPhaseLink(), start + QLatin1String(c.shown) + QStringLiteral("</a>")) << c.phase;
  }
}

TEST(LeagueLinks, HeadToHeadCountsPlayedGamesOfTheTypeBetweenTheTwo) {
  FixtureWorld world;
  LinkWorld w(world);
  QString recordOwn, recordRival;
  w.league->GetHeadToHeadRecordString(w.own->id, w.rival->id, recordOwn, recordRival, 0);
  EXPECT_EQ(recordOwn, QStringLiteral("0-0-0 vs. Abc"));
  EXPECT_EQ(recordRival, QStringLiteral("0-0-0 vs. Own"));

  w.AddGame(world, w.own, w.rival, 4, 1);                       // own wins in regulation
  AddEventInPeriod(w.AddGame(world, w.rival, w.own, 2, 3), 4);  // own wins in overtime
  CGame* shootout = w.AddGame(world, w.own, w.rival, 2, 3);     // rival wins the shootout
  AddEventInPeriod(shootout, 3);
  AddEventInPeriod(shootout, 5);
  w.AddGame(world, w.rival, w.own, 2, 2);                          // a draw
  w.AddGame(world, w.rival, w.own, 9, 0, false);                   // not played
  w.AddGame(world, w.rival, w.own, 9, 0, true, CGame::kPlayoffs);  // another type
  w.AddGame(world, w.own, w.third, 0, 9);                          // another opponent
  w.AddGame(world, w.third, w.rival, 0, 9);

  w.league->GetHeadToHeadRecordString(w.own->id, w.rival->id, recordOwn, recordRival, 0);
  // The columns are wins, regulation losses, and draws together with overtime or shootout losses.
  // Own has wins of 4-1 and 3-2, then the lost shootout and the draw in the last column. For the
  // rival, that shootout is a win and the overtime defeat joins the draw, giving 1-1-2.
  EXPECT_EQ(recordOwn, QStringLiteral("2-0-2 vs. Abc"));
  EXPECT_EQ(recordRival, QStringLiteral("1-1-2 vs. Own"));
  // The output strings follow the order of the team ids, so both pairs are swapped together.
  w.league->GetHeadToHeadRecordString(w.rival->id, w.own->id, recordRival, recordOwn, CGame::kPlayoffs);
  EXPECT_EQ(recordRival, QStringLiteral("1-0-0 vs. Own"));
  EXPECT_EQ(recordOwn, QStringLiteral("0-1-0 vs. Abc"));

  // Old text shows that both strings are overwritten even when a team is unknown. The opponent
  // part is then left out for both sides.
  recordOwn = recordRival = QStringLiteral("stale");
  w.league->GetHeadToHeadRecordString(w.own->id, 99, recordOwn, recordRival, 0);
  EXPECT_EQ(recordOwn, QStringLiteral("0-0-0"));
  EXPECT_EQ(recordRival, QStringLiteral("0-0-0"));
  w.league->GetHeadToHeadRecordString(-1, w.rival->id, recordOwn, recordRival, 0);
  EXPECT_EQ(recordOwn, QStringLiteral("0-0-0"));
  EXPECT_EQ(recordRival, QStringLiteral("0-0-0"));
}
