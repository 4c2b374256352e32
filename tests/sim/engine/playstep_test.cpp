#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {

// What the scripted chooser and handlers of a test do.
struct EventScript {
  int code = 6;
  int chooserCalls = 0;
  QStringList texts;         // returned by the handler calls in order, then the empty text
  QList<int> reboundAfter;   // reboundState left by each handler call, then 0
  QList<bool> reboundFlags;  // the rebound flag of each handler call
  bool loosensPuck = false;  // the handler leaves the puck loose
  int zoneAfter = 0;         // PuckZone the handler leaves; 0 keeps it
  std::function<void(CSim&)> onChoose;
};
EventScript script;

int ScriptedChoice(CSim& sim, int) {
  ++script.chooserCalls;
  if (script.onChoose) script.onChoose(sim);
  return script.code;
}

QString ScriptedEvent(CSim& sim, int, int, bool rebound) {
  const int call = script.reboundFlags.size();
  script.reboundFlags << rebound;
  sim.reboundState = static_cast<qint16>(script.reboundAfter.value(call, 0));
  if (script.loosensPuck) sim.LoosenPuck();
  if (script.zoneAfter) sim.PuckZone = script.zoneAfter;
  return script.texts.value(call);
}

class PlayStep : public ::testing::Test {
 protected:
  PlayStep() {
    script = EventScript();
    sim.playOverrides.chooseEvent = ScriptedChoice;
    sim.playOverrides.runEvent = ScriptedEvent;
    sim.CommentaryEnabled = false;
    sim.restartKind = 11;
    sim.EventSeconds = 0;
  }

  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
};

TEST_F(PlayStep, PhaseDecidesThePieceOfPlayAndTheClockNeverRunsBelowZero) {
  const struct {
    const char* name;
    int clock, kind, seconds;
    int clockAfter, kindAfter, secondsAfter, chooserCalls;
  } cases[] = {
      {"period over: the first period ends, the second opens next", 0, 11, 5, 1200, 1, 0, 0},
      {"period opening: a faceoff follows, no seconds", 100, 1, 7, 100, 10, 0, 0},
      {"phase without a branch: only the clock", 100, 0, 5, 95, 0, 5, 0},
      {"one second left, three spent: clamped", 1, 0, 3, 0, 0, 1, 0},
      {"exactly the seconds left", 3, 0, 3, 0, 0, 3, 0},
      {"normal play", 100, 11, 0, 100, 11, 0, 1},
  };
  for (const auto& c : cases) {
    script.chooserCalls = 0;
    sim.Clock = c.clock;
    sim.restartKind = c.kind;
    sim.EventSeconds = c.seconds;
    sim.shotOutcome = 3;
    RandSeedValue(5);
    {
      ScopedRandScript pace({0.0, 1.0});  // the defender's ticket, then no extra second
      sim.PlayStep();
    }
    EXPECT_EQ(sim.Clock, c.clockAfter) << c.name;
    EXPECT_EQ(sim.restartKind, c.kindAfter) << c.name;
    EXPECT_EQ(sim.EventSeconds, c.secondsAfter) << c.name;
    EXPECT_EQ(script.chooserCalls, c.chooserCalls) << c.name;
    EXPECT_EQ(sim.shotOutcome, -1) << c.name;
  }
}

TEST_F(PlayStep, TheTenMinuteMarkOfTheThirdPeriodReappliesTheGameplansForTheLastTenMinutes) {
  CTacticTemplate* early = world.AddTacticTemplate(QStringLiteral("Early"));
  CTacticTemplate* late = world.AddTacticTemplate(QStringLiteral("Late"));
  for (CTeam* team : {g.home.team, g.away.team}) {
    team->humanControlled = true;
    for (auto& phase : team->gameplan)
      for (quint16& entry : phase) entry = kNoGameplanTemplate;
  }
  const int tied = 2;
  g.home.team->gameplan[2][tied] = static_cast<quint16>(early->id);
  g.home.team->gameplan[3][tied] = static_cast<quint16>(late->id);
  g.away.team->gameplan[3][tied] = static_cast<quint16>(early->id);

  const struct {
    int period, clock, seconds;
    bool reapplied;
  } cases[] = {
      {2, 601, 2, true},  {2, 602, 2, true},  {2, 610, 10, true}, {2, 602, 1, false},
      {2, 600, 2, false}, {1, 601, 2, false}, {3, 601, 2, false},
  };
  for (const auto& c : cases) {
    sim.TacticTemplateId(kHomeSide) = sim.TacticTemplateId(kAwaySide) = -1;
    sim.Period = c.period;
    sim.Clock = c.clock;
    sim.EventSeconds = c.seconds;
    sim.restartKind = 0;
    sim.PlayStep();
    const std::string name = std::to_string(c.period) + "/" + std::to_string(c.clock) + "-" + std::to_string(c.seconds);
    EXPECT_EQ(sim.Clock, c.clock - c.seconds) << name;
    // The home gameplan of the last ten minutes, not of the first half of the period.
    EXPECT_EQ(sim.TacticTemplateId(kHomeSide), c.reapplied ? late->id : -1) << name;
    EXPECT_EQ(sim.TacticTemplateId(kAwaySide), c.reapplied ? early->id : -1) << name;
  }
}

TEST_F(PlayStep, TheEventTextIsSplitIntoLinesAtEveryHash) {
  const struct {
    int code;
    const char* text;
    QStringList lines;
    int handlerCalls;
  } cases[] = {
      {10, "Pass.#Taken.##", {"Pass.", "Taken.", "", ""}, 1},
      {7, "Offside.", {"Offside."}, 1},
      {3, "", {""}, 1},
      {6, "never asked", {""}, 0},
  };
  sim.CommentaryEnabled = true;  // as in a live game
  for (const auto& c : cases) {
    script.code = c.code;
    script.texts = QStringList{QString::fromLatin1(c.text)};
    script.reboundFlags.clear();
    sim.PuckZone = 14;
    sim.puckSide = kAwaySide;
    sim.previousEventCode = -1;
    EXPECT_EQ(sim.PlayStep(), c.lines) << c.code;
    EXPECT_EQ(script.reboundFlags.size(), c.handlerCalls) << c.code;
    EXPECT_EQ(sim.previousEventCode, c.code);
    EXPECT_EQ(sim.EventCode, c.code);
    EXPECT_EQ(sim.puckSideAtStepStart, kAwaySide);
    EXPECT_EQ(sim.PreviousPuckZone, 14);
  }

  // A background game without commentary keeps no empty lines; it still splits a text.
  sim.CommentaryEnabled = false;
  script.code = 3;
  script.reboundFlags.clear();
  script.texts = QStringList{QString(), QStringLiteral("Takeaway.")};
  EXPECT_TRUE(sim.PlayStep().isEmpty());
  EXPECT_EQ(sim.PlayStep(), QStringList{QStringLiteral("Takeaway.")});
}

// The step builds its lines in a list it keeps for the next step: a list handed out, kept or
// let go, holds its own step's lines whatever the steps after it add.
TEST_F(PlayStep, TheLinesOfAStepStayAsTheyWereAfterTheStepsThatFollow) {
  sim.CommentaryEnabled = true;
  script.code = 10;
  script.texts =
      QStringList{QStringLiteral("Pass.#Taken."), QStringLiteral("Again."), QStringLiteral("Wide.#Out.#Iced.")};
  const QStringList kept = sim.PlayStep();
  (void)sim.PlayStep();  // let go at once: its room serves the next step
  const QStringList third = sim.PlayStep();
  EXPECT_EQ(kept, (QStringList{QStringLiteral("Pass."), QStringLiteral("Taken.")}));
  EXPECT_EQ(third, (QStringList{QStringLiteral("Wide."), QStringLiteral("Out."), QStringLiteral("Iced.")}));
  EXPECT_EQ(sim.PlayStep(), QStringList{QString()});
  EXPECT_EQ(kept.size(), 2);
  EXPECT_EQ(third.size(), 3);
}

TEST_F(PlayStep, ASaveWithAReboundShootsAgainInTheSameStep) {
  const struct {
    const char* name;
    QList<int> reboundAfter;
    QList<bool> flags;
    QStringList lines;
  } cases[] = {
      {"rebound", {1, 0}, {false, true}, {"Shot.", "Saved.", "Rebound."}},
      {"no rebound", {0}, {false}, {"Shot.", "Saved."}},
      {"already over", {2}, {false}, {"Shot.", "Saved."}},
      {"a handler that keeps asking", {1, 1, 1}, {false, true}, {"Shot.", "Saved.", "Rebound."}},
  };
  for (const auto& c : cases) {
    script = EventScript();
    script.code = 0;
    script.texts = QStringList{QStringLiteral("Shot.#Saved."), QStringLiteral("#Rebound."), QStringLiteral("#Again.")};
    script.reboundAfter = c.reboundAfter;
    EXPECT_EQ(sim.PlayStep(), c.lines) << c.name;
    EXPECT_EQ(script.reboundFlags, c.flags) << c.name;
    if (c.reboundAfter.last() != 1) {
      EXPECT_EQ(sim.reboundState, 2) << c.name;
    }
  }
}

TEST_F(PlayStep, ALoosePuckIsRacedForInTheStepThatLeftItAndEveryStepAfter) {
  for (int side : {kAwaySide, kHomeSide}) sim.SetPositionTargets(side, side == sim.puckSide, sim.PuckZone);
  int secondsAtChoice = -1;
  script.code = 3;
  script.loosensPuck = true;
  script.onChoose = [&secondsAtChoice](CSim& s) { secondsAtChoice = s.EventSeconds; };
  RandSeedValue(11);
  sim.PlayStep();
  EXPECT_EQ(sim.previousEventCode, 3);
  EXPECT_EQ(sim.EventSeconds, secondsAtChoice + 2);

  // A step that begins with the puck loose chooses no event and keeps the last event's code.
  sim.loosePuck = 1;
  sim.actingPlayer = nullptr;
  sim.previousEventCode = 10;
  sim.EventSeconds = 0;
  sim.Clock = 500;
  script.chooserCalls = 0;
  sim.PlayStep();
  EXPECT_EQ(script.chooserCalls, 0);
  EXPECT_EQ(sim.previousEventCode, 10);
  EXPECT_EQ(sim.EventSeconds, 2);
  EXPECT_EQ(sim.Clock, 498);
}

// With commentary a race in the step that left the puck loose gives its lines behind the
// event's, as the two texts joined by a '#' would: no empty line for an empty event text, and none
// for a race that says nothing.
TEST_F(PlayStep, ARacesLinesFollowTheEventsLines) {
  CTextLibrary::SetRequestHandler([](const CTextRequest&) { return QStringLiteral("Won.#Twice"); });
  const QString marker = QStringLiteral("\u00A7\u00A7");
  const struct {
    const char* text;
    bool nobody;  // the away side has nobody on the ice to send
    QStringList eventLines;
  } cases[] = {
      {"Pass.#Lost.", false, {"Pass.", "Lost."}},
      {"Lost.", false, {"Lost."}},
      {"", false, {}},
      {"Pass.#Lost.", true, {"Pass.", "Lost."}},
  };
  sim.CommentaryEnabled = true;
  for (const auto& c : cases) {
    script = EventScript();
    script.code = 3;
    script.loosensPuck = true;
    script.texts = QStringList{QString::fromLatin1(c.text)};
    sim.loosePuck = 0;
    sim.PuckZone = 11;
    sim.puckSide = kHomeSide;
    if (c.nobody) std::fill_n(sim.OnIcePlayers[kAwaySide], kOnIceSlots, nullptr);
    for (int side : {kAwaySide, kHomeSide}) sim.SetPositionTargets(side, side == sim.puckSide, sim.PuckZone);
    RandSeedValue(11);
    const QStringList lines = sim.PlayStep();
    ASSERT_GE(lines.size(), c.eventLines.size()) << c.text;
    EXPECT_EQ(lines.mid(0, c.eventLines.size()), c.eventLines) << c.text;
    const QStringList race = lines.mid(c.eventLines.size());
    if (c.nobody) {
      EXPECT_TRUE(race.isEmpty()) << c.text;
    } else {
      const QList<QStringList> outcomes = {
          {"Won.", "Twice"}, {marker + "Won.", "Twice"}, {QStringLiteral("||The puck is still loose!")}};
      EXPECT_TRUE(outcomes.contains(race)) << c.text << ": " << race.join('|').toStdString();
    }
  }
}

TEST_F(PlayStep, APlayerOutOfPositionPlaysOneStepScaledAndTheNextFromHisSavedRatings) {
  CPlayer* defenceman = g.home.defencemen[2];  // a left defenceman
  CPlayer* forward = g.away.forwards[6];       // a left wing
  sim.SetOnIce(kHomeSide, kSlotLeftWing, defenceman);
  sim.SetOnIce(kAwaySide, kSlotLeftDefence, forward);
  for (CPlayer* p : {defenceman, forward}) {
    for (quint16& r : p->gameRatings) r = 10;
    p->shiftEnergy = 75;  // no fatigue band
    p->gameEnergy = 1000;
  }
  defenceman->gameRatings[kGameGettingOpen] = 9;  // 4.5 rounds up
  defenceman->SetPositionRating(kPositionLeftWing, 10);
  forward->SetPositionRating(kPositionLeftDefence, 20);
  sim.SaveGameRatings();

  quint16 seen[2][kGameRatingCount] = {};
  script.onChoose = [&](CSim&) {
    std::copy(std::begin(defenceman->gameRatings), std::end(defenceman->gameRatings), seen[0]);
    std::copy(std::begin(forward->gameRatings), std::end(forward->gameRatings), seen[1]);
  };
  sim.PlayStep();

  // Half his reads and skills (fatigue takes one more off the defensive ones), a sharper and
  // shorter shot.
  EXPECT_EQ(seen[0][kGameGettingOpen], 5);
  EXPECT_EQ(seen[0][kGamePassing], 5);
  EXPECT_EQ(seen[0][kGameOffensiveRead], 5);
  EXPECT_EQ(seen[0][kGameChecking], 4);
  EXPECT_EQ(seen[0][kGamePositioning], 4);
  EXPECT_EQ(seen[0][kGameDefensiveRead], 4);
  EXPECT_EQ(seen[0][kGameShootingAccuracy], 15);
  EXPECT_EQ(seen[0][kGameShootingRange], 3);
  // A forward on the blue line at full position rating: only the shot changes.
  EXPECT_EQ(seen[1][kGameGettingOpen], 10);
  EXPECT_EQ(seen[1][kGameShootingAccuracy], 3);
  EXPECT_EQ(seen[1][kGameShootingRange], 15);

  for (const CPlayer* p : {defenceman, forward}) {
    for (int r = kGameScreening; r <= kGameFighting; ++r)
      EXPECT_EQ(p->gameRatings[r], r == kGameGettingOpen && p == defenceman ? 9 : 10) << r;
    EXPECT_EQ(p->gameRatings[kGameTeamplayer], p->teamplayer);
    EXPECT_EQ(p->gameRatings[kGamePassShootTendency], p->passShootTendency);
  }
}

TEST_F(PlayStep, ThePaceOfThePuckCarriersUnitMayAddASecond) {
  // Home has the puck. Nobody near the puck: the defender is drawn from one ticket (first
  // draw), then the pace draw.
  const struct {
    int tempo;
    double draw;
    int seconds;
  } cases[] = {{2, 0.15, 1}, {2, 0.16, 0}, {0, 0.44, 1}, {0, 0.46, 0}, {4, 0.049, 1}, {4, 0.05, 0}};
  for (const auto& c : cases) {
    sim.LineTactic(kHomeSide, kTacticTempo, 0) = static_cast<qint16>(c.tempo);
    sim.LineTactic(kAwaySide, kTacticTempo, 0) = 2;
    sim.EventSeconds = 0;
    int seconds = -1;
    script.onChoose = [&seconds](CSim& s) { seconds = s.EventSeconds; };
    ScopedRandScript draws({0.0, c.draw});
    sim.PlayStep();
    EXPECT_EQ(seconds, c.seconds) << c.tempo << " " << c.draw;
    EXPECT_EQ(draws.Left(), 0);
  }
}

TEST_F(PlayStep, APuckLeftOutsideTheRinkIsTraced) {
  TraceResetForTests();
  g_trace_mode = true;
  script.code = 11;
  script.zoneAfter = 25;
  sim.PlayStep();
  g_trace_mode = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("Match Engine - Puck out of zone index!")));
}

}  // namespace

// The step's slot, shooting and fatigue changes are remembered per slot: whatever input changes
// between steps, a step sees the ratings it would see without the memory, and different ones.
TEST_F(PlayStep, AStepsRatingsFollowEveryChangeOfTheirInputs) {
  CPlayer* skater = g.home.defencemen[2];  // a left defenceman
  sim.SetOnIce(kHomeSide, kSlotLeftWing, skater);
  for (quint16& r : skater->gameRatings) r = 12;
  skater->shiftEnergy = 75;  // no fatigue band
  skater->gameEnergy = 1000;
  skater->SetPositionRating(kPositionLeftWing, 10);
  sim.SaveGameRatings();

  QVector<quint16> seen;
  script.onChoose = [&](CSim&) {
    seen = QVector<quint16>(std::begin(skater->gameRatings), std::end(skater->gameRatings));
  };
  const auto step = [&] {
    RandSeedValue(3);
    sim.PlayStep();
    return seen;
  };
  const auto forgotten = [&] {
    for (auto& side : sim.stepRatings)
      for (CSim::StepRatings& memo : side) memo.key = -1;
    for (auto& rows : sim.playerStepRatings)
      for (CSim::StepRatings& memo : rows) memo.key = -1;
    return step();
  };
  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"a rating changed in place", [&] { skater->gameRatings[kGamePassing] = 17; }},
      {"his teamplayer value", [&] { skater->gameRatings[kGameTeamplayer] = skater->teamplayer = 3; }},
      {"his slot's position rating", [&] { skater->SetPositionRating(kPositionLeftWing, 5); }},
      {"a fatigue band", [&] { skater->shiftEnergy = 20; }},
      {"his game energy spent", [&] { skater->gameEnergy = 0; }},
      {"another slot",
       [&] {
         sim.RemoveFromIce(skater);
         sim.SetOnIce(kHomeSide, kSlotLeftDefence, skater);
       }},
      {"the extra attacker's slot",
       [&] {
         sim.RemoveFromIce(skater);
         sim.SetOnIce(kHomeSide, kSlotExtra, skater);
       }},
  };
  QVector<quint16> before = step();
  for (const auto& c : changes) {
    // A rating changed in place lasts only until the step's end: it is changed again before the
    // step that forgets.
    c.change();
    const QVector<quint16> remembered = step();
    c.change();
    EXPECT_EQ(remembered, forgotten()) << c.name;
    EXPECT_NE(remembered, before) << c.name;
    before = remembered;
  }
}

// A skater back in his slot after another one played there finds the changes he had in his own
// memory; whatever input changed meanwhile, or whoever holds his entry now, the step sees the
// ratings it would see without any memory.
TEST_F(PlayStep, AReturningSkatersRatingsFollowEveryChangeOfTheirInputs) {
  CPlayer* skater = g.home.defencemen[2];  // a left defenceman at left wing
  CPlayer* other = g.home.defencemen[4];   // the third pair's, off the ice: the same key there
  sim.RemoveFromIce(other);
  sim.SetOnIce(kHomeSide, kSlotLeftWing, skater);
  for (CPlayer* p : {skater, other}) {
    for (quint16& r : p->gameRatings) r = 12;
    p->shiftEnergy = 75;  // no fatigue band
    p->gameEnergy = 1000;
  }
  for (CPlayer* p : {skater, other}) p->SetPositionRating(kPositionLeftWing, 10);
  QVector<quint16> seen;
  CPlayer* watched = skater;
  script.onChoose = [&](CSim&) {
    seen = QVector<quint16>(std::begin(watched->gameRatings), std::end(watched->gameRatings));
  };
  const auto step = [&] {
    RandSeedValue(3);
    sim.PlayStep();
    return seen;
  };
  const auto inSlot = [&](CPlayer* p) {
    sim.RemoveFromIce(skater);
    sim.RemoveFromIce(other);
    sim.SetOnIce(kHomeSide, kSlotLeftWing, p);
    watched = p;
  };
  const struct {
    const char* name;
    std::function<void()> change;
    bool otherReturns;  // the other skater comes back instead, with the entry the change gave him
  } changes[] = {
      {"nothing", [] {}, false},
      {"a rating changed in place", [&] { skater->gameRatings[kGamePassing] = 17; }, false},
      {"his teamplayer value", [&] { skater->gameRatings[kGameTeamplayer] = skater->teamplayer = 3; }, false},
      {"his slot's position rating", [&] { skater->SetPositionRating(kPositionLeftWing, 5); }, false},
      {"a fatigue band", [&] { skater->shiftEnergy = 20; }, false},
      {"his game energy spent", [&] { skater->gameEnergy = 0; }, false},
      {"his saved entry",
       [&] {
         skater->gameRatings[kGameChecking] = 4;
         sim.SaveGameRatings();
       },
       false},
      {"his entry held by another player with other ratings",
       [&] {
         // Not his entry: the step's end leaves his ratings as the step made them.
         other->savedRatingsIndex = skater->savedRatingsIndex;
         for (quint16& r : other->gameRatings) r = 12;
         other->gameRatings[kGamePassing] = 15;
       },
       true},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    sim.SaveGameRatings();
    inSlot(skater);
    step();
    inSlot(other);
    step();
    c.change();
    CPlayer* const returning = c.otherReturns ? other : skater;
    inSlot(returning);
    const QVector<quint16> remembered = step();
    // A change in place lasts only until the step's end: it is made again for the step that
    // forgets.
    c.change();
    for (auto& side : sim.stepRatings)
      for (CSim::StepRatings& memo : side) memo.key = -1;
    for (auto& rows : sim.playerStepRatings)
      for (CSim::StepRatings& memo : rows) memo.key = -1;
    EXPECT_EQ(remembered, step());
    other->savedRatingsIndex = -1;
  }
}

// The choosers' lists hold each side's players of the step's ice in slot order, whatever the ice
// and the lists were at the step before: the side with the puck as it is when the event is
// chosen, the other side (reordered by the challenger draw) by its members.
TEST_F(PlayStep, TheChoosersListsAreTheIceOfTheStepInSlotOrder) {
  const auto iceOf = [&](int side) {
    std::vector<CPlayer*> ice;
    for (CPlayer* p : sim.OnIcePlayers[side])
      if (p) ice.push_back(p);
    return ice;
  };
  const auto listOf = [&](int side) {
    return std::vector<CPlayer*>(sim.choiceLists[side].begin(), sim.choiceLists[side].end());
  };
  const auto sorted = [](std::vector<CPlayer*> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  std::vector<CPlayer*> seen[kSides];
  script.onChoose = [&](CSim&) {
    for (int side : {kHomeSide, kAwaySide}) seen[side] = listOf(side);
    // A chooser's sort leaves the lists in another order.
    for (OnIceList& list : sim.choiceLists) std::reverse(list.begin(), list.end());
  };
  CPlayer* const firstCentre = sim.OnIcePlayers[kHomeSide][kSlotCentre];
  const struct {
    const char* name;
    std::function<void()> change;
  } steps[] = {
      {"the opening ice", [] {}},
      {"the same ice after a reordering chooser", [] {}},
      {"a skater replaced", [&] { sim.SetOnIce(kHomeSide, kSlotCentre, g.home.forwards[10]); }},
      {"a slot left empty", [&] { sim.RemoveFromIce(sim.OnIcePlayers[kAwaySide][kSlotLeftWing]); }},
      {"the extra attacker's slot taken", [&] { sim.SetOnIce(kAwaySide, kSlotExtra, g.away.forwards[9]); }},
      {"the opening centre back", [&] { sim.SetOnIce(kHomeSide, kSlotCentre, firstCentre); }},
      {"the puck to the other side", [&] { sim.puckSide = static_cast<quint8>(1 - sim.puckSide); }},
  };
  for (const auto& s : steps) {
    s.change();
    const int puck = sim.puckSide;
    const std::vector<CPlayer*> ice[kSides] = {iceOf(kAwaySide), iceOf(kHomeSide)};
    sim.Clock = 600;
    script.chooserCalls = 0;
    RandSeedValue(5);
    sim.PlayStep();
    ASSERT_EQ(script.chooserCalls, 1) << s.name;
    EXPECT_EQ(seen[puck], ice[puck]) << s.name;
    EXPECT_EQ(sorted(seen[1 - puck]), sorted(ice[1 - puck])) << s.name;
  }
}

// The goalies off the ice are restored once after the entries are packed and then left as they
// are: their ratings stay the saved ones across the changes that could leave the kept goalies
// stale, each checked after the step that follows it.
TEST_F(PlayStep, TheGoaliesOffTheIceHoldTheirSavedRatingsAfterEveryStep) {
  CPlayer* const starter = sim.homeGoalie;
  CPlayer* const backup = sim.homeBackupGoalie;
  ASSERT_TRUE(starter && backup && sim.awayGoalie && sim.awayBackupGoalie);
  const auto offsetFromSaved = [&](const CPlayer* p) {
    const auto& values = sim.savedRatingValues[p->savedRatingsIndex];
    int differ = p->gameRatings[kGameTeamplayer] != p->teamplayer ? 1 : 0;
    differ += p->gameRatings[kGamePassShootTendency] != p->passShootTendency ? 1 : 0;
    for (int r = 0; r < kSavedGameRatings; ++r) differ += p->gameRatings[kGameScreening + r] != values[r] ? 1 : 0;
    return differ;
  };
  // What a set-up leaves: the form roll lowers the game copy of Teamplayer below his value.
  const auto rollForm = [&](CPlayer* p) {
    p->gameRatings[kGameTeamplayer] = static_cast<quint16>(p->teamplayer > 1 ? p->teamplayer - 1 : 2);
  };
  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"the first step of a game", [] {}},
      {"a step with the same goalies", [] {}},
      {"a new game's set-up with the same goalies",
       [&] {
         for (CPlayer* p : {starter, backup}) rollForm(p);
         sim.SaveGameRatings();
       }},
      {"the goalies swapped", [&] { std::swap(sim.homeGoalie, sim.homeBackupGoalie); }},
      {"the backup as extra attacker",
       [&] {
         sim.SetOnIce(kHomeSide, kSlotExtra, sim.homeBackupGoalie);
         sim.homeBackupGoalie->shiftEnergy = 20;  // a fatigue band
       }},
      {"the backup off the ice again", [&] { sim.RemoveFromIce(sim.homeBackupGoalie); }},
      {"a saved entry changed",
       [&] {
         for (QList<qint32>& entry : sim.savedGameRatings)
           if (entry.value(0) == starter->id) entry[1 + kGameGlove - kGameScreening] = 3;
         sim.savedRatingsChanged = 1;
       }},
      {"the starter pulled",
       [&] {
         sim.pulledGoalie[kHomeSide] = sim.homeGoalie;
         sim.homeGoalie = nullptr;
       }},
  };
  for (const auto& c : changes) {
    c.change();
    sim.Clock = 600;
    RandSeedValue(7);
    sim.PlayStep();
    for (const CPlayer* p : {starter, backup, sim.awayGoalie, sim.awayBackupGoalie})
      EXPECT_EQ(offsetFromSaved(p), 0) << c.name << ": " << p->id;
  }
  EXPECT_EQ(starter->gameRatings[kGameGlove], 3);
}
