// The seasons bench's pure pieces: the reference file reader, the JSON rows and a league's
// realism figures from a small played schedule.
#include "bench/seasons/seasonreport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "bench/seasons/keptrecords.h"
#include "bench/seasons/seasonfigures.h"
#include "fixtures/fixture_world.h"
#include "support/instrumented.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/penaltytype.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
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
  for (const char* key :
       {"season", "invariantBreaks", "sidesDressedShort", "shortestActiveRoster", "players", "medianRosterAge",
        "wallSeconds", "peakMB", "continueIdentical", "realism", "daysOverContractMaximum", "staffPerClub",
        "topLeagueAges", "topLeagueBudgets", "gameFolderMB", "gameFolderFiles", "memory"})
    EXPECT_TRUE(first.contains(QLatin1String(key))) << key;
  const QJsonObject pyramid =
      first.value(QStringLiteral("topLeagueAges")).toObject().value(QStringLiteral("pyramid")).toObject();
  for (const char* band : kAgeBandNames) EXPECT_TRUE(pyramid.contains(QLatin1String(band))) << band;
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

// A club is over the maximum as the roster check counts it: tryouts and players of its own who
// play for a club that is not its farm are not counted. Only active clubs of playable leagues
// with a maximum count; each day adds its clubs over, and the worst club is the furthest over.
TEST(SeasonFigures, ContractMaximumDaysCountTheClubsOverTheirRulesMaximum) {
  FixtureWorld world;
  CLeagueRules* rules = world.AddRules();
  rules->contractMaximum = 3;
  CLeagueRules* unlimited = world.AddRules();
  unlimited->contractMaximum = 99;
  CLeague* played = world.AddLeague(QStringLiteral("Played"));
  played->isPlayable = true;
  played->rulesIndex = rules->id;
  CLeague* open = world.AddLeague(QStringLiteral("Open"));
  open->isPlayable = true;
  open->rulesIndex = unlimited->id;
  CLeague* unplayed = world.AddLeague(QStringLiteral("Unplayed"));
  unplayed->rulesIndex = rules->id;
  CTeam* atMaximum = world.AddTeam(played->id);
  CTeam* oneOver = world.AddTeam(played->id);
  CTeam* twoOver = world.AddTeam(played->id);
  CTeam* gone = world.AddTeam(played->id);
  CTeam* noLimit = world.AddTeam(open->id);
  CTeam* elsewhere = world.AddTeam(unplayed->id);
  for (CTeam* t : {atMaximum, oneOver, twoOver, noLimit, elsewhere}) t->active = true;
  gone->active = false;
  const auto sign = [&world](CTeam* t, int n) {
    for (int i = 0; i < n; ++i) world.AddPlayer(t->id);
  };
  sign(atMaximum, 3);
  world.AddPlayer(atMaximum->id)->AddTryoutContract(atMaximum->id);
  world.AddPlayer(elsewhere->id, atMaximum->id);  // his club's, playing for a club not its farm
  sign(oneOver, 4);
  sign(twoOver, 5);
  sign(gone, 9);
  sign(noLimit, 9);
  sign(elsewhere, 9);

  ContractMaximumDays days;
  CountContractMaximumDay(days);
  CountContractMaximumDay(days);
  EXPECT_EQ(days.clubDays, 4);
  EXPECT_TRUE(days.worstClub.startsWith(QStringLiteral("team %1 ").arg(twoOver->id))) << qPrintable(days.worstClub);
  EXPECT_EQ(days.worstCount, 5);
  EXPECT_EQ(days.worstMaximum, 3);
}

// Staff per active club of the playable leagues: a manager who coaches fills both posts, the
// owner counts only among all staff, retired staff and other leagues' clubs not at all; the
// unemployed are general managers, coaches and scouts without a club.
TEST(SeasonFigures, StaffPerClubAveragesThePostsOfThePlayableClubs) {
  FixtureWorld world;
  CLeague* played = world.AddLeague(QStringLiteral("Played"));
  played->isPlayable = true;
  CLeague* unplayed = world.AddLeague(QStringLiteral("Unplayed"));
  CTeam* first = world.AddTeam(played->id);
  CTeam* second = world.AddTeam(played->id);
  CTeam* gone = world.AddTeam(played->id);
  CTeam* other = world.AddTeam(unplayed->id);
  for (CTeam* t : {first, second, other}) t->active = true;
  gone->active = false;
  const auto hire = [&world](int role, const CTeam* t) {
    CPersonal* s = world.AddStaff(role);
    s->team = t ? t->id : -1;
    return s;
  };
  hire(kRoleManagerAndCoach, first);
  hire(kRoleHeadCoach, first)->retired = true;
  for (int role :
       {kRoleGeneralManager, kRoleHeadCoach, kRoleAssistantCoach, kRoleAssistantCoach, kRoleScout, kRoleOwner})
    hire(role, second);
  hire(kRoleScout, other);
  hire(kRoleScout, gone);
  hire(kRoleScout, nullptr);
  hire(kRoleHeadCoach, nullptr);
  hire(kRoleOwner, nullptr);
  hire(kRoleScout, nullptr)->removed = true;

  const StaffPerClub s = TakeStaffPerClub();
  EXPECT_EQ(s.clubs, 2);
  EXPECT_DOUBLE_EQ(s.generalManagers, 1.0);
  EXPECT_DOUBLE_EQ(s.headCoaches, 1.0);
  EXPECT_DOUBLE_EQ(s.assistantCoaches, 1.0);
  EXPECT_DOUBLE_EQ(s.scouts, 0.5);
  EXPECT_DOUBLE_EQ(s.all, 3.5);
  EXPECT_EQ(s.unemployed, 2);
}

// The league's ages are of the players on its active clubs' active rosters; over 30 is 31 on.
TEST(SeasonFigures, LeagueAgesBandTheActiveRosters) {
  struct Band {
    int age, band;
  };
  for (const Band& b : {Band{18, 0}, Band{20, 0}, Band{21, 1}, Band{22, 1}, Band{23, 2}, Band{26, 3}, Band{27, 4},
                        Band{30, 5}, Band{31, 6}, Band{33, 6}, Band{34, 7}, Band{45, 7}})
    EXPECT_EQ(AgeBand(b.age), b.band) << b.age;

  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 11, 15));
  CLeague* top = world.AddLeague(QStringLiteral("Top"));
  CLeague* minor = world.AddLeague(QStringLiteral("Minor"));
  CTeam* club = world.AddTeam(top->id);
  CTeam* farm = world.AddTeam(minor->id);
  CTeam* gone = world.AddTeam(top->id);
  club->active = farm->active = true;
  gone->active = false;
  const auto add = [&world](CTeam* t, int age) {
    CPlayer* p = world.AddPlayer(t->id);
    p->birthDate = QDate(2015 - age, 1, 1);
    p->rosterStatus = kRosterActive;
    return p;
  };
  for (int age : {20, 25, 27, 31, 35}) add(club, age);
  add(club, 40)->rosterStatus = kRosterInjuryReserve;
  add(club, 41)->retired = true;
  add(farm, 42);
  add(gone, 43);

  const LeagueAges a = TakeLeagueAges(*top);
  EXPECT_EQ(a.players, 5);
  EXPECT_DOUBLE_EQ(a.median, 27.0);
  EXPECT_DOUBLE_EQ(a.over30Share, 0.4);
  const int bands[kAgeBands] = {1, 0, 0, 1, 1, 0, 1, 1};
  for (int b = 0; b < kAgeBands; ++b) EXPECT_EQ(a.bands[b], bands[b]) << kAgeBandNames[b];
  EXPECT_EQ(TakeLeagueAges(*minor).players, 1);
}

// Means over the league's active clubs: budgets as stored, the staff's salaries and the salaries
// of the players who play for the club.
TEST(SeasonFigures, LeagueBudgetsAreMeansOverTheActiveClubs) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 11, 15));
  CLeague* top = world.AddLeague(QStringLiteral("Top"));
  CTeam* a = world.AddTeam(top->id);
  CTeam* b = world.AddTeam(top->id);
  CTeam* gone = world.AddTeam(top->id);
  a->active = b->active = true;
  gone->active = false;
  a->payrollBudget = 1000000;
  b->payrollBudget = 3000000;
  gone->payrollBudget = 9000000;
  a->staffBudget = 200000;
  b->staffBudget = 400000;
  CPersonal* coach = world.AddStaff(kRoleHeadCoach);
  coach->team = a->id;
  coach->salary = 300000;
  world.AddContract(world.AddPlayer(b->id), b->id, CContract::kCurrent, {800000});

  const LeagueBudgets m = TakeLeagueBudgets(*top);
  EXPECT_EQ(m.clubs, 2);
  EXPECT_DOUBLE_EQ(m.payrollBudget, 2000000.0);
  EXPECT_DOUBLE_EQ(m.staffBudget, 300000.0);
  EXPECT_DOUBLE_EQ(m.staffPayroll, 150000.0);
  EXPECT_DOUBLE_EQ(m.payroll, 400000.0);
}

TEST(SeasonFigures, FolderSizeCountsTheFilesBelowIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a/b")));
  const auto write = [&dir](const char* name, int bytes) {
    QFile f(QDir(dir.path()).filePath(QLatin1String(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
  };
  write("top.dat", 1024 * 1024);
  write("a/b/deep.dat", 512 * 1024);
  double mb = 0;
  int files = 0;
  TakeFolderSize(dir.path(), &mb, &files);
  EXPECT_EQ(files, 2);
  EXPECT_DOUBLE_EQ(mb, 1.5);
}

// The folder's parts by top-level file or sub-folder, and the message texts that name no saved
// message (an id beyond the count of "messages.dat") beside the saved messages without a text.
TEST(KeptRecords, FolderPartsAndMessageTextsOfAGameFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QDir game(dir.path());
  ASSERT_TRUE(game.mkpath(QStringLiteral("messages")));
  const auto write = [&game](const QString& name, const QByteArray& bytes) {
    QFile f(game.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  QByteArray header;
  QDataStream(&header, QIODevice::WriteOnly) << qint32(1) << qint32(3);
  write(QStringLiteral("messages.dat"), header);
  write(QStringLiteral("players.dat"), QByteArray(100, 'p'));
  for (const char* name : {"message1.txt", "message2.txt", "message7.txt", "notes.txt"})
    write(QStringLiteral("messages/") + QLatin1String(name), "subject\n");
  const QList<FolderPart> parts = TakeFolderParts(game.path());
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts.at(0).name, QStringLiteral("players.dat")) << "largest first";
  EXPECT_EQ(parts.at(1).name, QStringLiteral("messages/"));
  EXPECT_EQ(parts.at(1).files, 4);
  EXPECT_EQ(parts.at(1).bytes, 32);
  const MessageTexts texts = CountMessageTexts(game.path());
  EXPECT_EQ(texts.withoutMessage, 2) << "message7.txt and notes.txt";
  EXPECT_EQ(texts.missing, 1) << "message 3";
}

// Each record counts in its part: the active player's season lines and ended contract, the
// retired player's game line, the news with their loaded texts.
TEST(KeptRecords, MemoryPartsCountTheWorldsRecords) {
  FixtureWorld world;
  DATABASE* db = world.OpenGame();
  CLeague* league = world.AddLeague(QStringLiteral("L"));
  world.AddTeam(league->id);
  CPlayer* active = world.AddPlayer(0);
  active->skaterSeasonLines << new CSkaterStatLine() << new CSkaterStatLine();
  CContract ended;
  ended.status = CContract::kEnded;
  active->contracts << ended;
  CPlayer* retired = world.AddRetiredPlayer();
  retired->skaterGameLines << new CSkaterGameLine();
  auto* posted = new CMessage();
  posted->SetSubject(QStringLiteral("Subject"));
  db->news << posted << new CMessage();
  const MemoryFigures figures = TakeMemoryFigures();
  // The sanitizer's allocator keeps the heap outside the C library's figures.
  if (!kInstrumented) {
    EXPECT_GT(figures.heapMB, 0.0);
  }
  const auto part = [&figures](const char* name) {
    for (const MemoryPart& p : figures.parts)
      if (p.name == QLatin1String(name)) return p;
    ADD_FAILURE() << name;
    return MemoryPart();
  };
  EXPECT_EQ(part("season lines").count, 2);
  EXPECT_GT(part("season lines").fileBytes, 0);
  EXPECT_EQ(part("ended contracts").count, 1);
  EXPECT_TRUE(part("ended contracts").kept);
  EXPECT_EQ(part("game lines of retired players").count, 1);
  EXPECT_EQ(part("game lines of this season").count, 0);
  EXPECT_EQ(part("news records").count, 2);
  EXPECT_EQ(part("news texts held in memory").count, 1);
  EXPECT_FALSE(part("news texts held in memory").kept);
}
