#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/texts/textlibrary.h"

namespace {

const QString kMarker(2, QChar(0xA7));
const QString kStillLoose = QStringLiteral("||The puck is still loose!");

// The RandUnit value that makes a percent roll of r (1..100); 1.0 gives 101.
double RollOf(int r) { return r > 100 ? 1.0 : (r - 0.5) / 100.0; }

enum class Outcome { kOtherSideTakes, kSideKeeps, kStillLoose };

// The race between the centres of both sides: nobody else stands in a zone, so each side's
// candidate is its centre.
class LoosePuck : public ::testing::Test {
 protected:
  LoosePuck() {
    for (int side : {kAwaySide, kHomeSide}) std::fill_n(sim.onIceTargetZones[side], kOnIceSlots, quint16(0));
    sim.CommentaryEnabled = false;
    sim.loosePuck = 1;
    sim.EventSeconds = 0;
    sim.lastPasser = g.home.forwards[2];  // no assist candidate drawn
    sim.previousEventCode = 6;
    sim.shotOutcome = -1;
  }

  CPlayer* Centre(int side) { return sim.OnIcePlayers[side][kSlotCentre]; }

  // The side that had the puck at the start of the step, the puck's zone and where the two
  // candidates stand (0: not in any zone).
  void Place(int side, int puckZone, int ownZone, int otherZone) {
    sim.puckSide = static_cast<quint8>(side);
    sim.puckSideAtStepStart = side;
    sim.PuckZone = puckZone;
    sim.onIceTargetZones[side][kSlotCentre] = static_cast<quint16>(ownZone);
    sim.onIceTargetZones[1 - side][kSlotCentre] = static_cast<quint16>(otherZone);
    for (int s : {kAwaySide, kHomeSide}) {
      sim.choiceLists[s].clear();
      for (CPlayer* p : sim.OnIcePlayers[s])
        if (p) sim.choiceLists[s].append(p);
    }
  }

  static void Rate(CPlayer* p, int level) {
    for (GameRating r : {kGameStrength, kGamePuckHandling, kGameDetermination, kGameAcceleration, kGameSpeed})
      p->gameRatings[r] = static_cast<quint16>(level);
  }

  Outcome Race(int roll, QString& text) {
    ScopedRandScript draw({RollOf(roll)});
    sim.RunLoosePuckRace(text);
    if (sim.loosePuck) return Outcome::kStillLoose;
    return sim.puckSide == sim.puckSideAtStepStart ? Outcome::kSideKeeps : Outcome::kOtherSideTakes;
  }

  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
};

TEST_F(LoosePuck, ChancesFollowStrengthReachAndRatingsWithinOneToNinetyNine) {
  const auto O = Outcome::kOtherSideTakes;
  const auto S = Outcome::kSideKeeps;
  const auto L = Outcome::kStillLoose;
  const struct {
    const char* name;
    int side, strength, ownZone, otherZone, ownLevel, otherLevel, roll;
    Outcome outcome;
  } cases[] = {
      // Even strength, alike in the puck's zone: 40 + Acceleration each.
      {"even, alike", kHomeSide, 0, 11, 11, 10, 10, 1, O},
      {"even, alike", kHomeSide, 0, 11, 11, 10, 10, 50, O},
      {"even, alike", kHomeSide, 0, 11, 11, 10, 10, 51, S},
      {"even, alike", kHomeSide, 0, 11, 11, 10, 10, 100, S},
      {"even, alike", kHomeSide, 0, 11, 11, 10, 10, 101, L},
      // Own candidate two zones off (0.5), the other's next to the puck (0.75): 57 and 35.
      {"reach", kAwaySide, 0, 17, 14, 10, 10, 57, O},
      {"reach", kAwaySide, 0, 17, 14, 10, 10, 58, S},
      {"reach", kAwaySide, 0, 17, 14, 10, 10, 92, S},
      {"reach", kAwaySide, 0, 17, 14, 10, 10, 93, L},
      // A hopeless candidate still has 1 in 100; the other side at most 99.
      {"hopeless", kHomeSide, 0, 11, 11, 1, 20, 99, O},
      {"hopeless", kHomeSide, 0, 11, 11, 1, 20, 100, S},
      {"hopeless", kHomeSide, 0, 11, 11, 1, 20, 101, L},
      // Power plays weigh for the side that had the puck on it: 45/35 and 50/30.
      {"home 5 on 4", kHomeSide, 3, 11, 11, 10, 10, 45, O},
      {"home 5 on 4", kHomeSide, 3, 11, 11, 10, 10, 46, S},
      {"home 5 on 3", kHomeSide, 4, 11, 11, 10, 10, 40, O},
      {"home 5 on 3", kHomeSide, 4, 11, 11, 10, 10, 41, S},
      {"away 5 on 4", kAwaySide, 5, 11, 11, 10, 10, 45, O},
      {"away 5 on 4", kAwaySide, 5, 11, 11, 10, 10, 46, S},
      {"away 5 on 3", kAwaySide, 6, 11, 11, 10, 10, 40, O},
      {"away 5 on 3", kAwaySide, 6, 11, 11, 10, 10, 41, S},
      {"home had it, away power play", kHomeSide, 5, 11, 11, 10, 10, 50, O},
      {"home had it, away power play", kHomeSide, 5, 11, 11, 10, 10, 51, S},
      {"away had it, home power play", kAwaySide, 4, 11, 11, 10, 10, 50, O},
      {"away had it, home power play", kAwaySide, 4, 11, 11, 10, 10, 51, S},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.name) + " roll " + std::to_string(c.roll);
    sim.loosePuck = 1;
    sim.EventSeconds = 0;
    sim.Strength = c.strength;
    sim.actingPlayer = nullptr;
    Place(c.side, 11, c.ownZone, c.otherZone);
    Rate(Centre(c.side), c.ownLevel);
    Rate(Centre(1 - c.side), c.otherLevel);
    QString text;
    ASSERT_EQ(Race(c.roll, text), c.outcome) << name;
    EXPECT_EQ(sim.EventSeconds, 2) << name;
    switch (c.outcome) {
      case Outcome::kOtherSideTakes:
        EXPECT_EQ(sim.actingPlayer, Centre(1 - c.side)) << name;
        EXPECT_EQ(sim.PuckZone, 14) << name;  // counted from the new side's end
        EXPECT_TRUE(text.isEmpty()) << name;
        break;
      case Outcome::kSideKeeps:
        EXPECT_EQ(sim.actingPlayer, Centre(c.side)) << name;
        EXPECT_EQ(sim.PuckZone, 11) << name;
        EXPECT_TRUE(text.isEmpty()) << name;
        break;
      case Outcome::kStillLoose:
        EXPECT_EQ(sim.actingPlayer, nullptr) << name;
        EXPECT_EQ(sim.PuckZone, 11) << name;
        EXPECT_EQ(text, kStillLoose) << name;  // built with commentary off too
        break;
    }
  }
}

TEST_F(LoosePuck, TheWinnerIsCreditedByTheZoneHeTakesItInAndGetsAnAssistCandidate) {
  const struct {
    int zone;
    bool otherSideTakes;
    quint16 code;
  } cases[] = {{16, false, 8}, {12, false, 19}, {9, false, 18}, {9, true, 8}, {16, true, 18}, {13, true, 19}};
  for (const auto& c : cases) {
    sim.loosePuck = 1;
    sim.lastPasser = nullptr;
    Place(kHomeSide, c.zone, c.zone, c.zone);
    Rate(Centre(kHomeSide), 10);
    Rate(Centre(kAwaySide), 10);
    CPlayer* winner = Centre(c.otherSideTakes ? kAwaySide : kHomeSide);
    const double before = winner->gameScore;
    QString text;
    Race(c.otherSideTakes ? 1 : 100, text);
    const double after = winner->gameScore;
    winner->gameScore = before;
    winner->AddGameScore(c.code);
    EXPECT_DOUBLE_EQ(after, winner->gameScore) << c.zone << " " << c.otherSideTakes;
    ASSERT_NE(sim.lastPasser, nullptr);
    EXPECT_NE(sim.lastPasser, winner);
    EXPECT_EQ(sim.lastPasser->gameSide, winner->gameSide);
  }
}

TEST_F(LoosePuck, RecoveryLinesFollowTheEventThatLeftThePuckLoose) {
  sim.CommentaryEnabled = true;
  const struct {
    const char* name;
    int previous, shotOutcome;
    bool otherSideTakes;
    const char* before;
    QString after;
  } cases[] = {
      // The general text marks a change of possession; the phrase builders' texts are empty.
      {"general, other side", 6, -1, true, "", kMarker},
      {"general after a step's text", 11, -1, true, "Moved.", "Moved.#" + kMarker},
      {"general, side keeps", 6, -1, false, "Moved.", "Moved.#"},
      {"shot whose outcome the step reset", 0, -1, true, "", kMarker},
      {"hit", 5, -1, true, "Hit.", "Hit.#"},
      {"pass", 10, 2, true, "", ""},
      {"dump in", 12, -1, true, "", ""},
      {"clear", 13, -1, true, "", ""},
      {"missed shot", 0, 2, true, "", ""},
      {"blocked shot", 0, 3, true, "", ""},
      {"regained rebound", 0, 4, true, "", ""},
  };
  for (const auto& c : cases) {
    sim.loosePuck = 1;
    sim.previousEventCode = c.previous;
    sim.shotOutcome = c.shotOutcome;
    Place(kHomeSide, 11, 11, 11);
    Rate(Centre(kHomeSide), 10);
    Rate(Centre(kAwaySide), 10);
    QString text = QString::fromLatin1(c.before);
    Race(c.otherSideTakes ? 1 : 100, text);
    EXPECT_EQ(text, c.after) << c.name;
  }

  // A general text of several lines is cut after its second and always marked; an event's own
  // text is kept whole.
  CTextLibrary::SetRequestHandler([](const CTextRequest& r) {
    return r.category == 253 ? QStringLiteral("One#Two#Three") : QStringLiteral("Own#Text");
  });
  const struct {
    int previous;
    bool otherSideTakes;
    const char* before;
    QString after;
  } lines[] = {
      {6, true, "", kMarker + "One#Two"},
      {6, false, "Moved.", "Moved.#" + kMarker + "One#Two"},
      {5, true, "Hit.", "Hit.#Own#Text"},
  };
  for (const auto& c : lines) {
    sim.loosePuck = 1;
    sim.previousEventCode = c.previous;
    sim.shotOutcome = -1;
    Place(kHomeSide, 11, 11, 11);
    Rate(Centre(kHomeSide), 10);
    Rate(Centre(kAwaySide), 10);
    QString text = QString::fromLatin1(c.before);
    Race(c.otherSideTakes ? 1 : 100, text);
    EXPECT_EQ(text, c.after) << c.previous << " " << c.before;
  }
  CTextLibrary::SetRequestHandler([](const CTextRequest&) { return QString(); });

  // Still loose: the line goes after the step's text.
  sim.loosePuck = 1;
  Place(kHomeSide, 11, 11, 11);
  QString text = QStringLiteral("Shot wide.");
  EXPECT_EQ(Race(101, text), Outcome::kStillLoose);
  EXPECT_EQ(text, "Shot wide.#" + kStillLoose);

  // With commentary off a recovery adds nothing.
  sim.CommentaryEnabled = false;
  text = QStringLiteral("Moved.");
  EXPECT_EQ(Race(1, text), Outcome::kOtherSideTakes);
  EXPECT_EQ(text, "Moved.");
}

TEST_F(LoosePuck, ASideWithNobodyToSendLeavesThePuckLooseWithoutALine) {
  sim.CommentaryEnabled = true;
  QString text;
  // Home skaters on the ice, but none of them stands in any zone.
  Place(kHomeSide, 11, 0, 11);
  sim.RunLoosePuckRace(text);
  EXPECT_TRUE(text.isEmpty());
  EXPECT_EQ(sim.loosePuck, 1);
  EXPECT_EQ(sim.EventSeconds, 2);

  // Nobody of the away side on the ice.
  Place(kHomeSide, 11, 11, 11);
  std::fill_n(sim.OnIcePlayers[kAwaySide], kOnIceSlots, nullptr);
  sim.RunLoosePuckRace(text);
  EXPECT_TRUE(text.isEmpty());
  EXPECT_EQ(sim.loosePuck, 1);
  EXPECT_EQ(sim.EventSeconds, 4);
  EXPECT_EQ(sim.puckSide, kHomeSide);
  EXPECT_EQ(sim.PuckZone, 11);
}

}  // namespace
