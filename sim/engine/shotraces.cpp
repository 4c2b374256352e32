// The races of both sides for the puck after a missed or blocked shot, and the statistics
// counters the two shot paths credit.
#include "sim/engine/shotraces.h"

#include <algorithm>

#include "sim/engine/textlines.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/game.h"

namespace {
// The markers behind the '#' of a situation line and of a changed possession.
const QString kWhereTail = QString(2, QChar(0xA7));
const QString kPossessionTail = QStringLiteral("$$");

// The players of both sides in the race zone and next to it; a side with nobody there has its
// nearest player instead.
struct RaceField {
  OnIceList attackersAt, attackersNext, defendersAt, defendersNext;
  CPlayer* nearestAttacker = nullptr;
  CPlayer* nearestDefender = nullptr;
};

void GatherRaceField(const CSim& sim, int side, RaceField& field) {
  const int zone = sim.PuckZone;
  sim.GetPlayersAround(side, zone, field.attackersAt, field.attackersNext);
  sim.GetPlayersAround(1 - side, zone, field.defendersAt, field.defendersNext);
  if (field.attackersAt.isEmpty() && field.attackersNext.isEmpty())
    field.nearestAttacker = sim.GetNearestPlayer(side, zone);
  if (field.defendersAt.isEmpty() && field.defendersNext.isEmpty())
    field.nearestDefender = sim.GetNearestPlayer(1 - side, zone);
}

double TermOf(const CPlayer& p, const CSim::RaceTerm& term) {
  double sum = 0.0;
  for (int i = 0; i < 3; ++i) sum += term.weights[i] * p.gameRatings[term.ratings[i]];
  return sum;
}

double SideSum(const OnIceList& at, const OnIceList& next, const CSim::RaceTerm& term) {
  double full = 0.0, half = 0.0;
  for (const CPlayer* p : at) full += TermOf(*p, term);
  for (const CPlayer* p : next) half += TermOf(*p, term);
  return full + 0.5 * half;
}

int TruncatedWithin(double value, int low, int high) {
  const int v = static_cast<int>(value);
  return v < low ? low : (v > high ? high : v);
}

// Action code for the player who gains or keeps the puck in the zone.
quint16 PuckGainCode(int zone) { return zone <= 9 ? 18 : (zone <= 15 ? 19 : 8); }

// The race's line behind a '#' and the marker `tail`.
void AddLine(const CSim& sim, CEventText& text, const QString& tail, CSim::RaceLine line, const CPlayer* first) {
  if (!sim.CommentaryEnabled || !line || !sim.Game) return;
  if (tail.isEmpty())
    text.AddLine((sim.Game->*line)(first, sim.secondPlayer));
  else
    text.AddLine(tail, (sim.Game->*line)(first, sim.secondPlayer));
}

void AddSituationLine(const CSim& sim, CEventText& text, CSim::RaceLine line, CSim::RaceHeadline headline) {
  if (!sim.CommentaryEnabled || !sim.Game) return;
  if (line)
    text.AddLine(kWhereTail, (sim.Game->*line)(sim.actingPlayer, sim.secondPlayer));
  else if (headline)
    text.AddLine(kWhereTail, (sim.Game->*headline)());
  else
    text.AddLine(kWhereTail);
}

// Nobody of the side can take the puck: it stays loose.
void LeaveLoose(CSim& sim, CEventText& text, CSim::RaceLine line) {
  sim.LoosenPuck();
  AddLine(sim, text, QString(), line, nullptr);
}

void AttackingRecovery(CSim& sim, const RaceField& field, CSim::RaceLine line, CEventText& text) {
  CPlayer* recoverer = field.nearestAttacker ? field.nearestAttacker
                                             : sim.ChooseByReadTickets(field.attackersAt, field.attackersNext, true);
  if (!recoverer) {
    LeaveLoose(sim, text, nullptr);
    return;
  }
  CPlayer* previous = sim.actingPlayer;
  if (recoverer != previous) {
    sim.RecordCompletedPass(previous, recoverer);
    if (!previous) sim.lastPasser = sim.ChoosePasser(sim.puckSide);
  }
  recoverer->AddGameScore(PuckGainCode(sim.PuckZone));
  AddLine(sim, text, kPossessionTail, line, sim.actingPlayer);
}

void DefendingRecovery(CSim& sim, const RaceField& field, CSim::RaceLine line, CEventText& text) {
  // Chosen from the players gathered before the zone is seen from the other end.
  CPlayer* recoverer = field.nearestDefender ? field.nearestDefender
                                             : sim.ChooseByReadTickets(field.defendersAt, field.defendersNext, false);
  if (!recoverer) {
    LeaveLoose(sim, text, nullptr);
    return;
  }
  sim.lastPasser = sim.secondLastPasser = nullptr;
  sim.FlipPuckZone();
  sim.puckSide = sim.puckSide == 1 ? 0 : 1;
  sim.actingPlayer = recoverer;
  recoverer->AddGameScore(PuckGainCode(sim.PuckZone));
  sim.lastPasser = sim.ChoosePasser(sim.puckSide);
  AddLine(sim, text, kPossessionTail, line, sim.actingPlayer);
}
}  // namespace

CSim::ThreeWayRace DeepScramble() {
  CSim::ThreeWayRace race = {};
  race.defenceBase = 50.0;
  race.defenceForDefenders = {{kGameStrength, kGameBravery, kGameBalance}, {1.0, 0.25, 0.25}};
  race.defenceForAttackers = {{kGameBravery, kGameStrength, kGameBalance}, {1.0, 0.25, 0.25}};
  race.attackBase = 50.0;
  race.attackForAttackers = {{kGameAcceleration, kGameBravery, kGameBravery}, {1.0, 0.5, 0.0}};
  race.attackForDefenders = {{kGameAgility, kGameStrength, kGameStrength}, {1.0, 0.5, 0.0}};
  return race;
}

CSim::ThreeWayRace HighScramble(bool top, double attackBase) {
  const int skating = top ? kGameAcceleration : kGameAgility;
  CSim::ThreeWayRace race = {};
  race.defenceBase = 40.0;
  race.defenceForDefenders = {{kGameDefensiveRead, skating, kGameChecking}, {1.0, 0.25, 0.25}};
  race.defenceForAttackers = {{kGameOffensiveRead, skating, kGamePuckHandling}, {1.0, 0.25, 0.25}};
  race.attackBase = attackBase;
  if (top)
    race.attackForAttackers = {{kGameOffensiveRead, kGamePuckHandling, kGameGettingOpen}, {1.0, 0.25, 0.25}};
  else
    race.attackForAttackers = {{kGameGettingOpen, kGamePuckHandling, kGamePuckHandling}, {1.0, 0.5, 0.0}};
  race.attackForDefenders = {{kGameDefensiveRead, kGameChecking, kGameChecking}, {0.5, 1.0, 0.0}};
  return race;
}

int OutOfZoneBand(int roll) {
  if (roll > 80) return 1;
  if (roll > 60) return 2;
  if (roll > 40) return 3;
  if (roll > 20) return 4;
  return 5;
}

int OutOfZoneZone(CSim& sim, int band, PuckLane lane) {
  const int firstLane = 3 * (band - 1) + 1;
  switch (lane) {
    case PuckLane::kCentre:
      return firstLane + 1;
    case PuckLane::kSame:
      return sim.PuckTowardLaneTwo() ? firstLane + 2 : firstLane;
    case PuckLane::kOpposite:
      break;
  }
  return sim.PuckTowardLaneTwo() ? firstLane : firstLane + 2;
}

CSim::TwoWayRace OutOfZoneRace(int band) {
  static const double kBases[5] = {95.0, 90.0, 85.0, 80.0, 75.0};
  static const double kAccelerationWeights[5] = {0.25, 0.25, 0.5, 0.75, 1.0};
  const int i = band < 1 ? 0 : (band > 5 ? 4 : band - 1);
  CSim::TwoWayRace race = {};
  race.base = kBases[i];
  race.k = kAccelerationWeights[i];
  race.defendingSeconds = i == 3 ? 2 : 1;
  race.attackingSeconds = 1;
  return race;
}

void CSim::CreditSkaterCounter(CPlayer* player, quint16 CSkaterGameLine::*counter) {
  if (!player || !Game) return;
  ClearStatDelta();
  StatDelta.*counter = 1;
  player->AddSkaterGameStats(StatDelta, *Game);
}

namespace {
// Whether the counter is one of the game line's on- and off-ice counters, which no season line keeps.
bool IsIceCounter(quint16 CSkaterGameLine::*counter) {
#define VKR_IS_COUNTER(name) counter == &CSkaterGameLine::name ||
  return VKR_SKATER_ICE_COUNTERS(VKR_IS_COUNTER) false;
#undef VKR_IS_COUNTER
}

// CreditSkaterCounter of an ice counter with its common path in place: once his season line is
// open (or the game keeps none), the add of the delta is the counter's step on the game line and
// the delta's zero game score on both lines; the game's first credit opens the season line
// through the full add.
void CreditIceCounter(CSim& sim, CPlayer* p, quint16 CSkaterGameLine::*counter, bool keepsSeasonLines) {
  if (keepsSeasonLines && !p->currentSkaterSeasonLine) {
    sim.CreditSkaterCounter(p, counter);
    return;
  }
  const double zeroScore = CSkaterGameLine().gameScore;
  if (keepsSeasonLines) p->currentSkaterSeasonLine->gameScoreSum += zeroScore;
  if (CSkaterGameLine* line = p->currentSkaterGameLine) {
    line->*counter = static_cast<quint16>(line->*counter + 1);
    line->gameScore += zeroScore;
  }
}

// The off-ice counters kept lazily, in the order of CSim::offIceEvents.
constexpr quint16 CSkaterGameLine::*kLazyOffIceCounters[CSim::kOffIceCounters] = {
    &CSkaterGameLine::offIceShotsFor,      &CSkaterGameLine::offIceShotsAgainst, &CSkaterGameLine::offIceMissedFor,
    &CSkaterGameLine::offIceMissedAgainst, &CSkaterGameLine::offIceBlockedFor,   &CSkaterGameLine::offIceBlockedAgainst,
    &CSkaterGameLine::offIceGoalsFor,      &CSkaterGameLine::offIceGoalsAgainst};

// The counter's place in kLazyOffIceCounters; -1 for any other.
int OffIceCounterIndex(quint16 CSkaterGameLine::*counter) {
  for (int k = 0; k < CSim::kOffIceCounters; ++k)
    if (kLazyOffIceCounters[k] == counter) return k;
  return -1;
}

// Whether the dressed walk of CreditSideCounters credits the player off the ice when he is not
// on it: a skater of the side.
bool CountsOffIce(const CPlayer* p, int side) { return p->gameSide == side && p->position != kPositionGoalie; }
}  // namespace

void CSim::StartOffIceCounters() {
  offIceLazy = false;
  if (!Game) return;
  // Each dressed player once, found at his saved index, and every skater's season line open (the
  // eager credit opens it through the full add): then an off-ice credit only steps his counter.
  const QList<CPlayer*>& dressed = Game->dressedPlayers;
  const bool keepsSeasonLines = gameKeepsSeasonLines;
  for (int i = 0; i < dressed.size(); ++i) {
    const CPlayer* p = dressed.at(i);
    if (p && (p->savedRatingsIndex != i || (keepsSeasonLines && p->IsSkater() && !p->currentSkaterSeasonLine))) return;
  }
  std::fill(&offIceEvents[0][0], &offIceEvents[0][0] + kSides * kOffIceCounters, 0);
  offIceOnEvents.fill({}, dressed.size());
  for (int side : {kHomeSide, kAwaySide})
    offIceSkaters[side] = static_cast<int>(
        std::count_if(dressed.begin(), dressed.end(), [side](const CPlayer* p) { return p && CountsOffIce(p, side); }));
  offIceLazy = true;
}

void CSim::SettleOffIceCounters() {
  if (!offIceLazy) return;
  PayOffIceCounters();
  offIceLazy = false;
}

void CSim::PayOffIceCounters() {
  if (!offIceLazy || !Game) return;
  // Without an event since the last payment nobody is owed anything.
  if (std::all_of(&offIceEvents[0][0], &offIceEvents[0][0] + kSides * kOffIceCounters,
                  [](quint16 n) { return n == 0; }))
    return;
  const QList<CPlayer*>& dressed = Game->dressedPlayers;
  for (int i = 0; i < dressed.size() && i < offIceOnEvents.size(); ++i) {
    CPlayer* p = dressed.at(i);
    if (!p || (p->gameSide != kHomeSide && p->gameSide != kAwaySide) || !CountsOffIce(p, p->gameSide)) continue;
    CSkaterGameLine* line = p->currentSkaterGameLine;
    if (!line) continue;
    const quint16* events = offIceEvents[p->gameSide];
    const std::array<quint16, kOffIceCounters>& on = offIceOnEvents.at(i);
    for (int k = 0; k < kOffIceCounters; ++k) {
      quint16 CSkaterGameLine::*counter = kLazyOffIceCounters[k];
      line->*counter = static_cast<quint16>(line->*counter + events[k] - on[k]);
    }
  }
  std::fill(&offIceEvents[0][0], &offIceEvents[0][0] + kSides * kOffIceCounters, 0);
  offIceOnEvents.fill({});
}

void CSim::CreditSideCounters(int side, quint16 CSkaterGameLine::*onIce, quint16 CSkaterGameLine::*offIce) {
  if (!Game || side < 0 || side >= kSides) return;
  // A lazily kept off-ice counter is an ice counter: the longer test of offIce is then left out.
  const int offIceIndex = offIceLazy ? OffIceCounterIndex(offIce) : -1;
  const bool inPlace = IsIceCounter(onIce) && (offIceIndex >= 0 || IsIceCounter(offIce));
  const bool keepsSeasonLines = gameKeepsSeasonLines;
  const int lazyCounter = inPlace ? offIceIndex : -1;
  if (lazyCounter >= 0) {
    // The on-ice credits as below; the side's event is counted, and for each of its dressed
    // skaters on the ice (once each) that it found him there. The dressed walk would credit the
    // others, if any, off the ice, and the delta would be left as that credit left it.
    // The counts and the dressed list are taken once: crediting a player changes neither.
    const OnIceList& onList = choiceLists[side];
    std::array<quint16, kOffIceCounters>* const onEvents = offIceOnEvents.data();
    const int onEventCount = offIceOnEvents.size();
    const QList<CPlayer*>::const_iterator dressed = Game->dressedPlayers.constBegin();
    const CPlayer* seen[OnIceList::kCapacity];
    int seenCount = 0;
    int dressedOn = 0;
    bool onCredited = false;
    for (CPlayer* p : onList) {
      if (!p) continue;
      CreditIceCounter(*this, p, onIce, keepsSeasonLines);
      onCredited = true;
      if (std::find(seen, seen + seenCount, p) != seen + seenCount) continue;
      seen[seenCount++] = p;
      const int i = p->savedRatingsIndex;
      if (!CountsOffIce(p, side) || i < 0 || i >= onEventCount || dressed[i] != p) continue;
      ++onEvents[i][lazyCounter];
      ++dressedOn;
    }
    ++offIceEvents[side][lazyCounter];
    quint16 CSkaterGameLine::*last = dressedOn < offIceSkaters[side] ? offIce : onCredited ? onIce : nullptr;
    if (last) {
      ClearStatDelta();
      StatDelta.*last = 1;
    }
    return;
  }
  quint16 CSkaterGameLine::*last = nullptr;
  const auto credit = [&](CPlayer* p, quint16 CSkaterGameLine::*counter) {
    if (!inPlace) {
      CreditSkaterCounter(p, counter);
      return;
    }
    CreditIceCounter(*this, p, counter, keepsSeasonLines);
    last = counter;
  };
  const OnIceList& onList = choiceLists[side];
  qint32 onIds[OnIceList::kCapacity];
  int onCount = 0;
  for (CPlayer* p : onList) {
    if (!p) continue;
    credit(p, onIce);
    onIds[onCount++] = p->id;
  }
  for (CPlayer* p : qAsConst(Game->dressedPlayers)) {
    if (!p || p->gameSide != side || p->position == kPositionGoalie) continue;
    const qint32 id = p->id;
    if (std::find(onIds, onIds + onCount, id) == onIds + onCount) credit(p, offIce);
  }
  // The delta as the last credit left it.
  if (last) {
    ClearStatDelta();
    StatDelta.*last = 1;
  }
}

void CSim::RunTwoWayRace(int side, const TwoWayRace& race, QString& text) {
  AppendEventText(text, [&](CEventText& lines) { RunTwoWayRace(side, race, lines); });
}

void CSim::RunThreeWayRace(int side, const ThreeWayRace& race, QString& text) {
  AppendEventText(text, [&](CEventText& lines) { RunThreeWayRace(side, race, lines); });
}

void CSim::RunTwoWayRace(int side, const TwoWayRace& race, CEventText& text) {
  RaceField field;
  GatherRaceField(*this, side, field);
  const RaceTerm skating = {{kGameAcceleration, kGameSpeed, kGameSpeed}, {race.k, 1.0, 0.0}};
  const int r = TruncatedWithin(race.base + SideSum(field.attackersAt, field.attackersNext, skating) -
                                    SideSum(field.defendersAt, field.defendersNext, skating),
                                50, 99);
  AddSituationLine(*this, text, race.situation, race.headline);
  if (PercentRoll() > r) {
    EventSeconds += race.defendingSeconds;
    DefendingRecovery(*this, field, race.defenceLine, text);
  } else {
    EventSeconds += race.attackingSeconds;
    AttackingRecovery(*this, field, race.attackLine, text);
  }
}

void CSim::RunThreeWayRace(int side, const ThreeWayRace& race, CEventText& text) {
  RaceField field;
  GatherRaceField(*this, side, field);
  const int d =
      TruncatedWithin(race.defenceBase + SideSum(field.defendersAt, field.defendersNext, race.defenceForDefenders) -
                          SideSum(field.attackersAt, field.attackersNext, race.defenceForAttackers),
                      15, 80);
  const int t =
      TruncatedWithin(race.attackBase + SideSum(field.attackersAt, field.attackersNext, race.attackForAttackers) -
                          SideSum(field.defendersAt, field.defendersNext, race.attackForDefenders),
                      15, 80);
  AddSituationLine(*this, text, race.situation, nullptr);
  const int roll = PercentRoll();
  EventSeconds += race.rollSeconds;
  if (roll <= d)
    DefendingRecovery(*this, field, race.defenceLine, text);
  else if (roll <= d + t)
    AttackingRecovery(*this, field, race.attackLine, text);
  else
    LeaveLoose(*this, text, race.looseLine);
}
