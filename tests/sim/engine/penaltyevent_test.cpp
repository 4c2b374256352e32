#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/file_bytes.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {

// The league's list in the file's order: Hooking 0, Hi-Sticking 1, Roughing 2, the double minor
// 3, the major 4, fighting 5, misconduct 6, game misconduct 7.
const QByteArray kPenaltiesCsv =
    "Hooking,0,2,9999,0,0,1,1,1,1\n"
    "Hi-Sticking,0,2,9999,0,0,1,3,3,3\n"
    "Roughing,0,2,9999,0,0,1,0,0,0\n"
    "Hi-Sticking,5,4,9999,0,0,1,1,1,1\n"
    "Boarding,1,5,9999,0,0,0,1,1,1\n"
    "Fighting,4,5,9999,0,0,0,1,1,1\n"
    "Misconduct,2,10,9999,0,0,0,1,1,1\n"
    "Game Misconduct,3,10,9999,0,0,0,1,1,1\n";
constexpr qint32 kHooking = 0, kHiSticking = 1, kDoubleMinor = 3, kMajor = 4, kMisconduct = 6, kGameMisconduct = 7;

// The engine game in normal play, the home side with the puck in the neutral zone and the away
// left defenceman facing the carrier; the league's penalty list read from a penalties.csv.
struct PenaltyGame {
  PenaltyGame() : g(world.BuildEngineGame()), sim(*g_CSim) {
    FillChoiceLists();
    sim.restartKind = kRestartPlay;
    sim.Clock = 1000;
    sim.puckSide = kHomeSide;
    sim.actingPlayer = sim.OnIcePlayers[kHomeSide][kSlotCentre];
    sim.secondPlayer = defender();
    LoadPenalties(kPenaltiesCsv);
    RandSeedValue(17);
  }

  void LoadPenalties(const QByteArray& csv) {
    qDeleteAll(g.league->penaltyTypes);
    g.league->penaltyTypes.clear();
    const QString path = QDir(dir.path()).filePath(QStringLiteral("penalties.csv"));
    ASSERT_TRUE(WriteFileBytes(path, csv));
    QString error;
    ASSERT_TRUE(ReadPenaltyTypesCsv(path, g.league->penaltyTypes, &error)) << error.toStdString();
  }
  void SetRating(int side, GameRating rating, quint16 value) {
    for (CPlayer* p : sim.OnIcePlayers[side])
      if (p) p->gameRatings[rating] = value;
  }
  CPlayer* defender() const { return sim.OnIcePlayers[kAwaySide][kSlotLeftDefence]; }
  const CGameEvent* Event(int fromLast) const {
    const int n = g.game->events.size();
    return n > fromLast ? g.game->events.at(n - 1 - fromLast) : nullptr;
  }

  FixtureWorld world;
  EngineGame g;
  CSim& sim;
  QTemporaryDir dir;
};

class PenaltyEvent : public ::testing::Test, public PenaltyGame {};

const CSkaterGameLine& Line(const CPlayer* p) { return *p->currentSkaterGameLine; }

// Draws that make the away defender facing the carrier the offender: the puck side's roll
// (100 is above 20 - Temperament) and the defender's own roll of 1.
constexpr double kDefenderOffends[] = {0.99, 0.0};
}  // namespace

TEST_F(PenaltyEvent, NoDefenderCallsNothing) {
  sim.secondPlayer = nullptr;
  sim.EventSeconds = 4;
  EXPECT_EQ(sim.PenaltyEvent(kHomeSide), QStringLiteral("No Defender - no Penalty"));
  EXPECT_EQ(sim.EventSeconds, 4);
  EXPECT_EQ(sim.restartKind, kRestartPlay);
  EXPECT_EQ(sim.penaltyCalled, 0);
  EXPECT_TRUE(g.game->events.isEmpty());
  EXPECT_TRUE(sim.penaltyList[kAwaySide].isEmpty());
  EXPECT_TRUE(sim.penaltyList[kHomeSide].isEmpty());
}

// Over many calls: a puck side whose calmest skater has Temperament 20 is never penalized, every
// call leaves one waiting entry, and a Hi-Sticking minor becomes the double minor 15 % of the time.
TEST_F(PenaltyEvent, SeededCallsPenalizeTheDefendersAndDoubleSomeHighSticks) {
  SetRating(kHomeSide, kGameTemperament, 20);
  SetRating(kAwaySide, kGameSportsmanship, 20);  // no severe calls, no misconducts
  RandSeedValue(2024);
  int hiSticks = 0;
  int doubles = 0;
  for (int call = 0; call < 5000; ++call) {
    sim.penaltyList[kAwaySide].clear();
    sim.PuckZone = 11;
    sim.PenaltyEvent(kHomeSide);
    ASSERT_TRUE(sim.penaltyList[kHomeSide].isEmpty()) << call;
    ASSERT_EQ(sim.penaltyList[kAwaySide].size(), 1) << call;
    const PenaltyEntry& entry = sim.penaltyList[kAwaySide].first();
    ASSERT_EQ(entry[kPenaltyStarted], 0);
    ASSERT_EQ(entry[kPenaltyMisconduct], -1);
    if (entry[kPenaltyType] == kHiSticking) ++hiSticks;
    if (entry[kPenaltyType] == kDoubleMinor) ++doubles;
  }
  EXPECT_EQ(g.game->events.size(), 5000);
  const double share = static_cast<double>(doubles) / (hiSticks + doubles);
  EXPECT_NEAR(share, 0.15, 0.02) << hiSticks << " " << doubles;
  EXPECT_TRUE(sim.misconductPlayers.isEmpty());
  EXPECT_TRUE(sim.ejectedPlayers.isEmpty());
}

// Each kind of call from scripted draws (the defender's Sportmanship 0): the text, the events,
// the offender's statistics and lists, and the box entry.
TEST(PenaltyEventCalls, KindsWriteTextEventsStatisticsAndBox) {
  struct Case {
    const char* name;
    double draws[4];  // after kDefenderOffends; the handler draws no more than it needs
    qint32 type;
    qint32 second;  // the misconduct's type, -1 none
    const char* text;
  };
  const Case cases[] = {
      {"minor", {0.5, 0.9, 0.1}, kHooking, -1, "#We have a two minute minor penalty to %1 for hooking."},
      {"double minor",
       {0.5, 0.9, 0.5, 0.15},
       kDoubleMinor,
       -1,
       "#We have a four minute double minor penalty to %1 for hi-sticking."},
      {"hi-sticking stays a minor",
       {0.5, 0.9, 0.5, 0.16},
       kHiSticking,
       -1,
       "#We have a two minute minor penalty to %1 for hi-sticking."},
      {"major", {0.01, 0.6}, kMajor, -1, "#We have a five minute major penalty to %1 for boarding."},
      {"major and ejection",
       {0.01, 0.4},
       kMajor,
       kGameMisconduct,
       "#We have a five minute major penalty to %1 for boarding.#%1 is out of the game!"},
      {"minor and misconduct",
       {0.5, 0.05, 0.5},
       kHiSticking,
       kMisconduct,
       "#We have a two minute minor penalty to %1 for hi-sticking."
       "#Looks like there is an additional Misconduct penalty."},
  };
  for (const Case& c : cases) {
    PenaltyGame t;
    CPlayer* offender = t.defender();
    offender->gameRatings[kGameSportsmanship] = 0;
    t.sim.Period = 1;
    t.sim.PuckZone = 4;  // a side-lane zone: no faceoff draw
    QString text;
    {
      ScopedRandScript script(
          {kDefenderOffends[0], kDefenderOffends[1], c.draws[0], c.draws[1], c.draws[2], c.draws[3]});
      text = t.sim.PenaltyEvent(kHomeSide);
    }
    SCOPED_TRACE(c.name);
    const QString name = offender->GetLastName();
    EXPECT_EQ(text, QString::fromUtf8(c.text).arg(name) + QStringLiteral("#And we'll have a faceoff."));
    EXPECT_EQ(t.sim.restartKind, kRestartFaceoff);
    EXPECT_EQ(t.sim.penaltyCalled, 1);
    EXPECT_EQ(t.sim.PuckZone, 4);

    // The called penalty, then the misconduct.
    ASSERT_EQ(t.g.game->events.size(), c.second < 0 ? 1 : 2);
    const CGameEvent& call = *t.g.game->events.first();
    EXPECT_EQ(call.kind, 3);
    EXPECT_EQ(call.value, c.type);
    EXPECT_EQ(call.time, t.sim.GetPeriodElapsedSeconds(1000, 2));
    EXPECT_EQ(call.period, 2);
    EXPECT_EQ(call.team, t.g.away.team->id);
    EXPECT_EQ(call.person1, offender->id);
    EXPECT_EQ(call.person3, -1);
    const PenaltyEntry& entry = t.sim.penaltyList[kAwaySide].first();
    ASSERT_EQ(t.sim.penaltyList[kAwaySide].size(), 1);
    EXPECT_TRUE(t.sim.penaltyList[kHomeSide].isEmpty());
    EXPECT_EQ(entry[kPenaltyType], c.type);
    const CSkaterGameLine& line = Line(offender);
    const bool major = c.type == kMajor;
    EXPECT_EQ(line.minorPenalties, major ? 0 : 1);
    EXPECT_EQ(line.majorPenalties, major ? 1 : 0);
    EXPECT_EQ(line.misconducts, c.second == kMisconduct ? 1 : 0);
    EXPECT_EQ(line.gameMisconducts, c.second == kGameMisconduct ? 1 : 0);
    const int called = c.type == kDoubleMinor ? 4 : major ? 5 : 2;
    EXPECT_EQ(line.penaltyMinutes, called + (c.second < 0 ? 0 : 10));
    EXPECT_EQ(t.sim.misconductPlayers, c.second == kMisconduct ? QList<CPlayer*>{offender} : QList<CPlayer*>{});
    EXPECT_EQ(t.sim.ejectedPlayers, c.second == kGameMisconduct ? QList<CPlayer*>{offender} : QList<CPlayer*>{});
    if (c.second < 0) {
      EXPECT_EQ(call.person2, -1);
      EXPECT_EQ(entry[kPenaltyServer], offender->id);
      EXPECT_EQ(entry[kPenaltyMisconduct], -1);
    } else {
      // The weakest away forward on the ice sits for him.
      const CPlayer* server = nullptr;
      for (int slot : {kSlotLeftWing, kSlotCentre, kSlotRightWing}) {
        const CPlayer* p = t.sim.OnIcePlayers[kAwaySide][slot];
        if (!server || p->overallRating < server->overallRating) server = p;
      }
      EXPECT_EQ(call.person2, server->id);
      EXPECT_EQ(entry[kPenaltyServer], server->id);
      EXPECT_EQ(entry[kPenaltyMisconduct], offender->id);
      const CGameEvent& second = *t.g.game->events.last();
      EXPECT_EQ(second.kind, 3);
      EXPECT_EQ(second.value, c.second);
      EXPECT_EQ(second.person1, offender->id);
      EXPECT_EQ(second.person2, -1);
      EXPECT_EQ(second.person3, -1);
    }
  }
}

// The minor's pick reads the weight column of the puck side's situation, whatever side offends.
TEST_F(PenaltyEvent, MinorPickFollowsThePuckSidesSituation) {
  LoadPenalties(
      "Even,0,2,9999,0,0,1,1,0,0\n"
      "Short,0,2,9999,0,0,1,0,1,0\n"
      "Power,0,2,9999,0,0,1,0,0,1\n"
      "Boarding,1,5,9999,0,0,0,1,1,1\n");
  const struct {
    int strength;
    int side;
    qint32 type;
  } cases[] = {
      {kFiveOnFive, kHomeSide, 0},      {kFourOnFour, kAwaySide, 0},      {kThreeOnThree, kHomeSide, 0},
      {kHomeFiveOnFour, kHomeSide, 2},  {kHomeFiveOnThree, kAwaySide, 1}, {kAwayFiveOnFour, kAwaySide, 2},
      {kAwayFiveOnThree, kHomeSide, 1}, {kHomeFiveOnFour, kAwaySide, 1},
  };
  SetRating(kAwaySide, kGameSportsmanship, 20);
  SetRating(kHomeSide, kGameSportsmanship, 20);
  for (const auto& c : cases) {
    sim.penaltyList[kAwaySide].clear();
    sim.penaltyList[kHomeSide].clear();
    sim.Strength = c.strength;
    sim.secondPlayer = sim.OnIcePlayers[1 - c.side][kSlotLeftDefence];
    sim.PuckZone = 4;
    {
      ScopedRandScript script({0.99, 0.0, 0.5, 0.9, 0.5});
      sim.PenaltyEvent(c.side);
    }
    ASSERT_EQ(sim.penaltyList[1 - c.side].size(), 1) << c.strength << " " << c.side;
    EXPECT_EQ(sim.penaltyList[1 - c.side].first()[kPenaltyType], c.type) << c.strength << " " << c.side;
  }
}

TEST_F(PenaltyEvent, PuckGoesToTheFaceoffSpotOfItsZone) {
  SetRating(kAwaySide, kGameSportsmanship, 20);
  // Per zone 1..24 the spot with the lane draw toward lane 0, then toward lane 2.
  const int spots[24][2] = {{4, 4},   {4, 6},   {6, 6},   {4, 4},   {4, 6},   {6, 6},   {4, 4},   {4, 6},
                            {6, 6},   {10, 10}, {10, 12}, {12, 12}, {13, 13}, {13, 15}, {15, 15}, {19, 19},
                            {19, 21}, {21, 21}, {19, 19}, {19, 21}, {21, 21}, {19, 19}, {19, 21}, {21, 21}};
  for (int zone = 1; zone <= 24; ++zone) {
    for (int toward = 0; toward < 2; ++toward) {
      sim.PuckZone = zone;
      {
        // Hooking drawn as the minor, then the lane draw.
        ScopedRandScript script({0.99, 0.0, 0.5, 0.9, 0.1, toward ? 0.51 : 0.5});
        sim.PenaltyEvent(kHomeSide);
      }
      EXPECT_EQ(sim.PuckZone, spots[zone - 1][toward]) << zone << " " << toward;
    }
  }
}

// A misconduct whose penalty minutes are 0 credits nothing but still sends him to the list.
TEST_F(PenaltyEvent, ZeroMinuteMisconductCreditsNothingButListsThePlayer) {
  LoadPenalties(
      "Hooking,0,2,9999,0,0,1,1,1,1\n"
      "Misconduct,2,10,0,0,0,0,1,1,1\n");
  CPlayer* offender = defender();
  offender->gameRatings[kGameSportsmanship] = 0;
  {
    ScopedRandScript script({0.99, 0.0, 0.5, 0.05, 0.5});
    sim.PenaltyEvent(kHomeSide);
  }
  EXPECT_EQ(g.game->events.size(), 2);
  EXPECT_EQ(Line(offender).misconducts, 0);
  EXPECT_EQ(Line(offender).minorPenalties, 1);
  EXPECT_EQ(Line(offender).penaltyMinutes, 2);
  EXPECT_EQ(sim.misconductPlayers, QList<CPlayer*>{offender});
}

// A lookup that finds no type makes no record: no severe call without a major, no misconduct
// without its type or without a teammate to serve the called penalty.
TEST_F(PenaltyEvent, MissingTypeOrServerSkipsTheRecordItNeeds) {
  g_trace_mode = true;
  TraceResetForTests();
  LoadPenalties("Hooking,0,2,9999,0,0,1,1,1,1\n");
  CPlayer* offender = defender();
  offender->gameRatings[kGameSportsmanship] = 0;
  sim.EventSeconds = 0;
  {
    ScopedRandScript script({0.99, 0.0, 0.01, 0.6});  // a major
    EXPECT_EQ(sim.PenaltyEvent(kHomeSide), QString());
  }
  EXPECT_TRUE(g.game->events.isEmpty());
  EXPECT_TRUE(sim.penaltyList[kAwaySide].isEmpty());
  EXPECT_EQ(sim.restartKind, kRestartPlay);
  EXPECT_EQ(sim.penaltyCalled, 0);
  EXPECT_EQ(sim.EventSeconds, 1);
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("No penalty type of kind 1")));

  {
    ScopedRandScript script({0.99, 0.0, 0.5, 0.05, 0.5});  // a minor with a misconduct
    EXPECT_FALSE(sim.PenaltyEvent(kHomeSide).contains(QStringLiteral("Misconduct")));
  }
  ASSERT_EQ(g.game->events.size(), 1);
  ASSERT_EQ(sim.penaltyList[kAwaySide].size(), 1);
  EXPECT_EQ(sim.penaltyList[kAwaySide].first()[kPenaltyServer], offender->id);
  EXPECT_EQ(sim.penaltyList[kAwaySide].first()[kPenaltyMisconduct], -1);
  EXPECT_TRUE(sim.misconductPlayers.isEmpty());

  // With the misconduct type but the offender alone on the ice.
  LoadPenalties(
      "Hooking,0,2,9999,0,0,1,1,1,1\n"
      "Misconduct,2,10,9999,0,0,0,1,1,1\n");
  sim.penaltyList[kAwaySide].clear();
  for (int slot = 0; slot < kOnIceSlots; ++slot)
    if (sim.OnIcePlayers[kAwaySide][slot] != offender) sim.OnIcePlayers[kAwaySide][slot] = nullptr;
  FillChoiceLists();
  {
    ScopedRandScript script({0.99, 0.0, 0.5, 0.05, 0.5});
    sim.PenaltyEvent(kHomeSide);
  }
  ASSERT_EQ(sim.penaltyList[kAwaySide].size(), 1);
  EXPECT_EQ(sim.penaltyList[kAwaySide].first()[kPenaltyServer], offender->id);
  EXPECT_EQ(g.game->events.last()->person2, -1);
  EXPECT_TRUE(sim.misconductPlayers.isEmpty());
  g_trace_mode = false;
}
