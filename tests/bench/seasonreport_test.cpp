// The seasons bench's pure pieces: the reference file reader, the JSON rows and a league's
// realism figures from a small played schedule.
#include "bench/seasons/seasonreport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "bench/seasons/seasonfigures.h"
#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

TEST(SeasonReport, ReferenceFiguresReadGoodLinesAndNameTheBadOne) {
  QList<ReferenceFigure> figures;
  QString error;
  ASSERT_TRUE(ReadReferenceFigures("# comment\nfigure,value,source\n\nsavePct, 0.915 ,NHL\ngoalsPerTeamGame,2.73,x\n",
                                   &figures, &error))
      << qPrintable(error);
  ASSERT_EQ(figures.size(), 2);
  EXPECT_EQ(figures.at(0).figure, QStringLiteral("savePct"));
  EXPECT_DOUBLE_EQ(figures.at(0).value, 0.915);
  EXPECT_EQ(figures.at(0).source, QStringLiteral("NHL"));

  struct Case {
    const char* text;
    const char* line;
  };
  for (const Case& c :
       {Case{"figure,value,source\nsavePct,high,x\n", "line 2"}, Case{"figure,value,source\nsavePct,0.9\n", "line 2"},
        Case{"h\n#c\nsavePct,0.9,x,y\n", "line 3"}, Case{"h\n,0.9,x\n", "line 2"}}) {
    EXPECT_FALSE(ReadReferenceFigures(c.text, &figures, &error)) << c.text;
    EXPECT_TRUE(error.contains(QLatin1String(c.line))) << qPrintable(error);
  }
}

TEST(SeasonReport, JsonRowsCarryEveryFigureAndNullForASeasonWithoutTheContinueCheck) {
  SeasonRow checked;
  checked.season = 2015;
  checked.continueRun = true;
  checked.continueIdentical = true;
  checked.realism.taken = true;
  checked.realism.savePct = 0.9125;
  SeasonRow unchecked;
  unchecked.season = 2016;
  const QJsonObject root =
      QJsonDocument::fromJson(SeasonsJson(QStringLiteral("W.quick"), 7, {checked, unchecked})).object();
  EXPECT_EQ(root.value(QStringLiteral("world")).toString(), QStringLiteral("W.quick"));
  EXPECT_EQ(root.value(QStringLiteral("seed")).toInt(), 7);
  const QJsonArray seasons = root.value(QStringLiteral("seasons")).toArray();
  ASSERT_EQ(seasons.size(), 2);
  const QJsonObject first = seasons.at(0).toObject();
  for (const char* key : {"season", "invariantBreaks", "sidesDressedShort", "shortestActiveRoster", "players",
                          "medianRosterAge", "wallSeconds", "peakMB", "continueIdentical", "realism"})
    EXPECT_TRUE(first.contains(QLatin1String(key))) << key;
  const QJsonObject realism = first.value(QStringLiteral("realism")).toObject();
  for (const RealismField& f : RealismFields()) EXPECT_TRUE(realism.contains(QLatin1String(f.key))) << f.key;
  EXPECT_DOUBLE_EQ(realism.value(QStringLiteral("savePct")).toDouble(), 0.9125);
  EXPECT_TRUE(first.value(QStringLiteral("continueIdentical")).toBool());
  EXPECT_TRUE(seasons.at(1).toObject().value(QStringLiteral("continueIdentical")).isNull());
}

namespace {
void AddEvent(CGame* game, int period) {
  CGameEvent event;
  event.kind = 2;
  event.period = static_cast<quint16>(period);
  game->AddEvent(event);
}

void AddSkaterLine(CPlayer* p, const CLeague& league, int season, int goals, int assists, int fights) {
  auto* line = new CSkaterStatLine();
  line->season = static_cast<quint16>(season);
  line->league = static_cast<quint16>(league.id);
  line->competition = 1;
  line->goals = static_cast<quint16>(goals);
  line->assists = static_cast<quint16>(assists);
  line->fights = static_cast<quint16>(fights);
  p->skaterSeasonLines << line;
}
}  // namespace

// Two played games (one in regulation, one won in overtime) and one unplayed: figures per
// team-game of the played ones, past regulation and overtime from the games' events, points and
// fights from the players' lines of this season and league only.
TEST(SeasonFigures, LeagueRealismCountsThePlayedRegularSeasonGames) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("L"));
  CTeam* a = world.AddTeam(league->id);
  CTeam* b = world.AddTeam(league->id);
  CLeague* other = world.AddLeague(QStringLiteral("Other"));
  CTeam* c = world.AddTeam(other->id);
  for (CTeam* t : {a, b, c}) t->active = true;
  CGame* regulation = world.AddScheduleGame(league, QDate(2015, 10, 1), a->id, b->id);
  CGame* overtime = world.AddScheduleGame(league, QDate(2015, 10, 2), b->id, a->id);
  world.AddScheduleGame(league, QDate(2015, 10, 3), a->id, b->id);
  regulation->played = overtime->played = true;
  regulation->homeGoals = 3;
  overtime->homeGoals = 2;
  overtime->awayGoals = 1;
  AddEvent(regulation, 2);
  AddEvent(overtime, 4);
  // Six goals on 60 shots over four team-games; the other league's team counts nothing.
  for (CTeam* t : {a, b, c}) {
    t->seasonLine.Counter(kStatGoalsFor) = t->seasonLine.Counter(kStatGoalsAgainst) = 3;
    t->seasonLine.Counter(kStatShots) = 30;
    t->seasonLine.Counter(kStatPowerPlayChances) = 4;
    t->seasonLine.Counter(kStatPowerPlayGoals) = 1;
  }
  CPlayer* scorer = world.AddPlayer(a->id);
  AddSkaterLine(scorer, *league, 2015, 2, 1, 1);
  AddSkaterLine(scorer, *league, 2014, 9, 9, 0);  // last season
  AddSkaterLine(world.AddPlayer(b->id), *league, 2015, 0, 1, 1);
  AddSkaterLine(world.AddPlayer(c->id), *other, 2015, 9, 9, 0);

  const RealismRow r = LeagueRealism(*league, 2015);
  ASSERT_TRUE(r.taken);
  EXPECT_EQ(r.games, 2);
  EXPECT_DOUBLE_EQ(r.goalsPerTeamGame, 1.5);
  EXPECT_DOUBLE_EQ(r.shotsPerTeamGame, 15.0);
  EXPECT_DOUBLE_EQ(r.savePct, 0.9);
  EXPECT_DOUBLE_EQ(r.powerPlaysPerTeamGame, 2.0);
  EXPECT_DOUBLE_EQ(r.powerPlayPct, 0.25);
  EXPECT_DOUBLE_EQ(r.pastRegulationPct, 0.5);
  EXPECT_DOUBLE_EQ(r.decidedInOvertimePct, 1.0);
  EXPECT_DOUBLE_EQ(r.topScorerPoints, 3.0);
  EXPECT_DOUBLE_EQ(r.fightsVsSetting, 0.5 / league->fightsPerGame);  // one fight, both fighters' lines
  EXPECT_DOUBLE_EQ(r.goalsVsSetting, 3.0 / league->GetGoalsPerGame());
  EXPECT_FALSE(RegularSeasonDone(*league));
}

// The penalties set against the league's setting are those its penalty calls gave: a misconduct
// added to a call, fighting majors and a scuffle's roughing pair come from other rates.
TEST(SeasonFigures, PenaltiesAgainstTheSettingCountThePenaltyCalls) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("L"));
  CTeam* a = world.AddTeam(league->id);
  CTeam* b = world.AddTeam(league->id);
  for (CTeam* t : {a, b}) t->active = true;
  const auto addType = [&](const char* name, quint16 kind, quint16 minutes) {
    CPenaltyType* t = world.AddPenaltyType(league, QLatin1String(name), minutes);
    t->situation = kind;
    return static_cast<quint16>(t->id);
  };
  const quint16 roughing = addType("Roughing", 0, 2), hooking = addType("Hooking", 0, 2);
  const quint16 major = addType("Boarding", 1, 5), misconduct = addType("Misconduct", 2, 10);
  const quint16 fighting = addType("Fighting", 4, 5), doubleMinor = addType("Spearing", 5, 4);
  const auto penalty = [](CGame* g, quint16 type, const CTeam* team, quint16 time) {
    CGameEvent e;
    e.kind = 3;
    e.value = type;
    e.period = 1;
    e.time = time;
    e.team = static_cast<quint16>(team->id);
    g->AddEvent(e);
  };
  CGame* first = world.AddScheduleGame(league, QDate(2015, 10, 1), a->id, b->id);
  CGame* second = world.AddScheduleGame(league, QDate(2015, 10, 2), b->id, a->id);
  first->played = second->played = true;
  penalty(first, hooking, a, 100);
  penalty(first, roughing, a, 200);  // a scuffle's pair
  penalty(first, roughing, b, 200);
  penalty(first, roughing, b, 300);  // a called roughing minor, then one against the other side
  penalty(first, roughing, a, 301);
  penalty(first, fighting, a, 400);
  penalty(first, fighting, b, 400);
  penalty(second, major, b, 100);
  penalty(second, misconduct, b, 100);
  penalty(second, doubleMinor, a, 200);
  penalty(second, hooking, a, 300);  // one side's two calls at one moment are two calls
  penalty(second, hooking, a, 300);

  const RealismRow r = LeagueRealism(*league, 2015);
  ASSERT_TRUE(r.taken);
  EXPECT_DOUBLE_EQ(r.penaltiesVsSetting, 3.5 / league->GetPenaltiesPerGame());  // 7 calls in 2 games
}

// The median age is that of every player under contract with a club of a played professional
// league, and beside it with the junior leagues' clubs too, read from the players: a club's
// position lists keep what its last roster count found, so a junior club between its seasons
// lists only a few of its players.
TEST(SeasonFigures, MedianAgeCountsThePlayersOfPlayedAndJuniorClubs) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 11, 15));
  CLeague* played = world.AddLeague(QStringLiteral("Played"));
  played->isPlayable = true;
  CLeague* junior = world.AddLeague(QStringLiteral("Junior"));
  junior->juniorType = kMajorJuniorLeague;
  CLeague* unplayed = world.AddLeague(QStringLiteral("Unplayed"));
  CTeam* pro = world.AddTeam(played->id);
  CTeam* juniorClub = world.AddTeam(junior->id);
  CTeam* other = world.AddTeam(unplayed->id);
  CTeam* gone = world.AddTeam(played->id);
  for (CTeam* t : {pro, juniorClub, other}) t->active = true;
  gone->active = false;
  const auto add = [&world](CTeam* team, int age, quint16 status) {
    CPlayer* p = world.AddPlayer(team ? team->id : -1);
    p->birthDate = QDate(2015 - age, 1, 1);
    if (team) world.AddContract(p, team->id, status, {1000});
    return p;
  };
  for (int age : {27, 30, 32}) add(pro, age, CContract::kCurrent);
  for (int age : {17, 18}) add(juniorClub, age, CContract::kCurrent);
  world.AddPlayer(juniorClub->id)->AddTryoutContract(juniorClub->id);  // on a tryout, born 1975
  add(pro, 45, CContract::kEnded);                                     // on the club, his contract over
  add(juniorClub, 46, CContract::kNext);                               // signed for next season only
  add(other, 40, CContract::kCurrent);                                 // a club of a league nobody plays
  add(gone, 41, CContract::kCurrent);                                  // a club no longer in the world
  add(pro, 42, CContract::kCurrent)->retired = true;                   // retired
  pro->goalies << add(nullptr, 50, CContract::kCurrent);               // a free agent the lists still hold

  const RosteredAges ages = MedianRosteredAges();
  EXPECT_DOUBLE_EQ(ages.professional, 30.0);  // 27, 30 and 32
  EXPECT_DOUBLE_EQ(ages.withJuniors, 27.0);   // 17, 18, 27, 30 and 32
}
