// Rebuilds a team's line units during a game from the skaters still available.
#include <algorithm>
#include <iterator>

#include "sim/sim.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/lineuproster.h"
#include "world/teams/lineupsort.h"
#include "world/teams/team.h"

namespace {

// Room for a side's skaters; a dressed list holds far fewer.
constexpr int kMaxSkaters = 40;

constexpr int kProtectLeadMode = 0;  // CTeam::GetGameApproach
constexpr int kAttackMode = 2;
constexpr quint16 kVeryPhysicalCoach = 0;

constexpr int kTopRating = 20;
constexpr int kFirstMoveThreshold = 15;
constexpr int kFourOnFourCentre = 15;  // a C rating that earns the four-on-four bonus

// A star plays a fourth-line shift as well, up to 1996.
constexpr int kLastDoubleShiftYear = 1996;
constexpr double kDoubleShiftStar = 9.8;
constexpr double kDoubleShiftCandidate = 8.0;

constexpr int kLines = 4;
constexpr int kPairs = 4;
constexpr int kForwardUnit = 3;  // LW, C, RW
constexpr int kLW = 0, kC = 1, kRW = 2;
constexpr int kPairUnit = 2;  // left, right
constexpr int kFourOnFourUnit = 4;
constexpr int kFourOnFourUnits = 2;
constexpr int kPowerPlayUnit = 5;  // LW, C, RW, LD, RD
constexpr int kPointSlot = 3, kFifthSlot = 4;
constexpr int kPenaltyKill4Unit = 4;  // F1, F2, LD, RD
constexpr int kPenaltyKill4Units = 3;
constexpr int kPenaltyKill3Unit = 3;  // F, LD, RD
constexpr int kPenaltyKill3Units = 2;
// Below these pool sizes units 2 and 3 may reuse players of the earlier units.
constexpr int kDistinctForwards[kPenaltyKill4Units] = {0, 4, 6};
constexpr int kDistinctSkaters[kPenaltyKill4Units] = {0, 8, 12};

static_assert(kLines * kForwardUnit == kForwardLineSlots, "four lines of three");
static_assert(kPairs * kPairUnit == kDefenceLineSlots, "four pairs");
static_assert(kFourOnFourUnits * kFourOnFourUnit == kFourOnFourLineSlots, "two four-on-four units");
static_assert(2 * kPowerPlayUnit == kPowerPlayLineSlots && 2 * kPowerPlayUnit == kPowerPlay4LineSlots,
              "two power-play units");
static_assert(kPenaltyKill4Units * kPenaltyKill4Unit == kPenaltyKillLineSlots, "three four-man units");
static_assert(kPenaltyKill3Units * kPenaltyKill3Unit == kPenaltyKill3LineSlots, "two three-man units");

int SlotPosition(int slot) { return kPositionLeftWing + slot; }
int Rating(const CPlayer* p, int position) { return p->GetPositionRating(position, 0); }
int SlotRating(const CPlayer* p, int slot) { return Rating(p, SlotPosition(slot)); }

// A plain loop over the few places: std::find's unrolled search is a call of its own.
bool Holds(CPlayer* const* places, int count, const CPlayer* p) {
  for (int i = 0; i < count; ++i)
    if (places[i] == p) return true;
  return false;
}
int CountRole(CPlayer* const* unit, quint16 role) {
  return static_cast<int>(
      std::count_if(unit, unit + kForwardUnit, [role](const CPlayer* p) { return p && p->majorRole == role; }));
}
int FirstEmpty(CPlayer* const* unit) {
  for (int slot = 0; slot < kForwardUnit; ++slot)
    if (!unit[slot]) return slot;
  return -1;
}

template <int N>
void ClearList(CPlayer* (&list)[N]) {
  std::fill(list, list + N, nullptr);
}

// +6 for a defensive type, else +2 for a balanced one, else -1 for an offensive one.
double KillRoleBonus(const CPlayer* p) {
  if (p->IsDefensiveType()) return 6.0;
  if (p->IsBalancedType()) return 2.0;
  return p->IsOffensiveType() ? -1.0 : 0.0;
}

// A pool of candidates with its room inside.
class Pool {
 public:
  int size() const { return m_count; }
  bool isEmpty() const { return m_count == 0; }
  CPlayer* at(int i) const { return m_items[i]; }
  CPlayer* head() const { return m_count ? m_items[0] : nullptr; }
  CPlayer* const* begin() const { return m_items; }
  CPlayer* const* end() const { return m_items + m_count; }
  bool contains(const CPlayer* p) const { return Holds(m_items, m_count, p); }
  void append(CPlayer* p) {
    if (m_count < kMaxSkaters) m_items[m_count++] = p;
  }
  void removeAt(int i) {
    std::copy(m_items + i + 1, m_items + m_count, m_items + i);
    --m_count;
  }
  void removeHead() {
    if (m_count) removeAt(0);
  }
  // The orders of SortPlayersBySortScoreDesc and the others with the keys compared in line: the
  // same answers give the same sort.
  void SortDesc() { std::sort(m_items, m_items + m_count, lineupsort::BySortScoreDesc()); }
  void SortAsc() { std::sort(m_items, m_items + m_count, lineupsort::BySortScoreAsc()); }
  void SortSecondDesc() { std::sort(m_items, m_items + m_count, lineupsort::BySecondSortScoreDesc()); }

 private:
  CPlayer* m_items[kMaxSkaters] = {};
  int m_count = 0;
};

// One pass of the builder over one side.
class LineBuild {
 public:
  LineBuild(CSim& sim, CTeam& team, int side)
      : m_sim(sim),
        m_team(team),
        m_side(side),
        m_league(GetLeagueByIndex(team.league)),
        m_coach(FindCoach(team)),
        m_mode(team.GetGameApproach(sim.Game)) {}

  void Run();

 private:
  // What the build reads of a skater, fixed while it runs: his value (from his own records, his
  // club, its league and the date, none of which the build writes) and the marks of his template.
  using Facts = CSim::LineFacts;

  static const CPersonal* FindCoach(const CTeam& team) {
    if (const CPersonal* coach = GetPersonalByIndex(team.headCoach)) return coach;
    if (const CPersonal* coach = GetPersonalByIndex(team.GetAssistantCoachIndex())) return coach;
    return GetPersonalByIndex(team.generalManager);
  }

  const Facts& FactsOf(const CPlayer* p) const {
    // Found through his dressed index first: a player dressed twice has the same facts twice.
    const unsigned dressedIndex = p ? static_cast<unsigned>(p->savedRatingsIndex) : ~0u;
    if (dressedIndex < kIndexedDressed) {
      const int at = m_factsOfDressed[dressedIndex];
      if (at >= 0 && m_facts[at].player == p) return m_facts[at];
    }
    static const Facts kNone;
    for (int i = 0; i < m_skaterCount; ++i)
      if (m_facts[i].player == p) return m_facts[i];
    return kNone;
  }
  // The game's kept facts of the dressed player at index i, while the game keeps them and they
  // are his; null otherwise.
  const Facts* KeptFacts(int i, const CPlayer* p) const {
    if (!m_sim.lineFactsKept || i >= m_sim.lineFacts.size()) return nullptr;
    const Facts& kept = m_sim.lineFacts.at(i);
    return kept.player == p ? &kept : nullptr;
  }
  double Value(const CPlayer* p) const { return FactsOf(p).value; }
  bool EnforcerMark(const CPlayer* p) const { return m_marksEnforcers && FactsOf(p).enforcerTemplate; }
  bool OffensiveTemplate(const CPlayer* p) const { return FactsOf(p).offensiveTemplate; }

  void GatherSkaters();
  void Balance();
  CPlayer* FillForwardUnit(Pool& pool, CPlayer** unit, CPlayer** mirror, CPlayer* doubleShift, bool powerPlay);
  CPlayer* FirstForwardWithBest(int position, const CPlayer* not1, const CPlayer* not2) const;
  void BuildForwardLines();
  void BuildDefencePairs();
  void BuildFourOnFour();
  void BuildPowerPlay();
  void PickKillDefence(Pool& defence, CPlayer** list, int listSize, int unit, int unitSize, bool relaxed, bool sort);
  void BuildPenaltyKill();
  void BuildExtraAttackers();
  void CollectPairPlayers(Pool& pool) const;

  CSim& m_sim;
  CTeam& m_team;
  int m_side;
  const CLeague* m_league;
  const CPersonal* m_coach;
  int m_mode;
  Facts m_facts[kMaxSkaters];
  int m_skaterCount = 0;
  static constexpr unsigned kIndexedDressed = 64;
  qint8 m_factsOfDressed[kIndexedDressed];  // per dressed index his entry of m_facts; -1 none
  bool m_marksEnforcers = false;            // the coach minds enforcers' templates
  Pool m_forwards;                          // F
  Pool m_defence;                           // D
};

void LineBuild::GatherSkaters() {
  const CGame& game = *m_sim.Game;
  const QLatin1String enforcer("Enf");
  const QLatin1String offensive("Off");
  m_marksEnforcers = m_coach && m_coach->playerPreference != kVeryPhysicalCoach;
  const int dressed = game.dressedPlayers.size();
  std::fill_n(m_factsOfDressed, kIndexedDressed, qint8(-1));
  for (int i = 0; i < dressed && m_skaterCount < kMaxSkaters; ++i) {
    CPlayer* p = game.dressedPlayers.at(i);
    if (!p || p->gameSide != m_side || p->outOfGame || p->misconductTimeLeft != -1 || p->position == kPositionGoalie)
      continue;
    if (static_cast<unsigned>(i) < kIndexedDressed) m_factsOfDressed[i] = static_cast<qint8>(m_skaterCount);
    Facts& facts = m_facts[m_skaterCount++];
    if (const Facts* kept = KeptFacts(i, p)) {
      facts = *kept;
    } else {
      facts = Facts();
      facts.player = p;
      facts.value = p->CalcGameDevelopmentAmount(game.type);
      if (const CPlayerTemplate* archetype = GetTemplateByIndex(p->archetype)) {
        facts.enforcerTemplate = archetype->name.contains(enforcer);
        facts.offensiveTemplate = archetype->name.contains(offensive);
        facts.forwardTemplate = archetype->IsForward();
      }
      if (m_sim.lineFactsKept) {
        if (i >= m_sim.lineFacts.size()) m_sim.lineFacts.resize(i + 1);
        m_sim.lineFacts[i] = facts;
      }
    }
    if (IsDefencePosition(p->position))
      m_defence.append(p);
    else if (IsForwardPosition(p->position))
      m_forwards.append(p);
    else
      continue;
    p->sortScore = facts.value;
  }
}

// Moves the surplus of one group to the other: from a threshold of 15 down, each player met
// in the group's ascending order whose rating at one of the other group's positions reaches it.
void LineBuild::Balance() {
  const int wanted = DefenceWanted(m_skaterCount);
  Pool* from = nullptr;
  Pool* to = nullptr;
  int moves = 0;
  if (m_defence.size() > wanted) {
    from = &m_defence;
    to = &m_forwards;
    moves = m_defence.size() - wanted;
  } else if (m_defence.size() < wanted) {
    from = &m_forwards;
    to = &m_defence;
    moves = wanted - m_defence.size();
  } else {
    return;
  }
  const bool toForwards = to == &m_forwards;
  const auto reaches = [toForwards](const CPlayer* p, int t) {
    if (toForwards)
      return Rating(p, kPositionLeftWing) >= t || Rating(p, kPositionCentre) >= t || Rating(p, kPositionRightWing) >= t;
    return Rating(p, kPositionLeftDefence) >= t || Rating(p, kPositionRightDefence) >= t;
  };
  from->SortAsc();
  for (int t = kFirstMoveThreshold; t >= 1 && moves > 0; --t) {
    for (int i = 0; i < from->size() && moves > 0;) {
      if (reaches(from->at(i), t)) {
        to->append(from->at(i));
        from->removeAt(i);
        --moves;
      } else {
        ++i;
      }
    }
  }
}

CPlayer* LineBuild::FirstForwardWithBest(int position, const CPlayer* not1, const CPlayer* not2) const {
  for (CPlayer* p : m_forwards)
    if (p->GetBestPosition() == position && p != not1 && p != not2) return p;
  return nullptr;
}

// Fills the three forward slots of `unit` (and the same slots of `mirror`, when given) from the
// pool; returns the first pick. A power-play unit leaves a second pick without a forward best
// position out.
CPlayer* LineBuild::FillForwardUnit(Pool& pool, CPlayer** unit, CPlayer** mirror, CPlayer* doubleShift,
                                    bool powerPlay) {
  const auto put = [unit, mirror](int slot, CPlayer* p) {
    unit[slot] = p;
    if (mirror) mirror[slot] = p;
  };

  // First pick: his best forward position, else where he is rated highest (LW, C, RW on ties).
  CPlayer* first = nullptr;
  if (!pool.isEmpty()) {
    first = doubleShift ? doubleShift : pool.head();
    const int best = first->GetBestPosition();
    int slot = kRW;
    if (IsForwardPosition(best)) {
      slot = best - kPositionLeftWing;
    } else {
      const int lw = SlotRating(first, kLW), c = SlotRating(first, kC), rw = SlotRating(first, kRW);
      if (lw >= c && lw >= rw)
        slot = kLW;
      else if (c >= rw)
        slot = kC;
    }
    put(slot, first);
    if (!doubleShift) pool.removeHead();
  }

  // Second pick: a player for one of the two open positions, one Goalscorer and one Playmaker
  // to a line.
  int open[2] = {-1, -1};
  for (int slot = 0, found = 0; slot < kForwardUnit && found < 2; ++slot)
    if (!unit[slot]) open[found++] = slot;
  const bool scorerOnLine = CountRole(unit, kGoalscorer) > 0;
  const bool playmakerOnLine = CountRole(unit, kPlaymaker) > 0;
  for (CPlayer* q : pool) {
    const int best = q->GetBestPosition();
    const bool fits = IsForwardPosition(best) && ((open[0] >= 0 && SlotPosition(open[0]) == best) ||
                                                  (open[1] >= 0 && SlotPosition(open[1]) == best));
    if (!fits) q->sortScore -= kTopRating;
    if (scorerOnLine && q->majorRole == kGoalscorer) q->sortScore -= 1.0;
    if (playmakerOnLine && q->majorRole == kPlaymaker) q->sortScore -= 1.0;
  }
  pool.SortDesc();
  if (CPlayer* q = pool.head()) {
    const int lw = SlotRating(q, kLW), c = SlotRating(q, kC), rw = SlotRating(q, kRW);
    int target = -1;
    switch (q->GetBestPosition()) {
      case kPositionLeftWing:
        target = !unit[kLW] ? kLW : c >= rw ? kC : kRW;
        break;
      case kPositionCentre:
        target = !unit[kC] ? kC : lw >= rw ? kLW : kRW;
        break;
      case kPositionRightWing:
        target = !unit[kRW] ? kRW : lw >= c ? kLW : kC;
        break;
      default:
        if (powerPlay)
          target = -1;
        else if (unit[kLW])
          target = rw < c ? kC : kRW;
        else if (unit[kC])
          target = rw < lw ? kLW : kRW;
        else
          target = lw > c ? kLW : kC;
        break;
    }
    if (target >= 0 && !unit[target]) put(target, q);
    pool.removeHead();
  }

  // Third pick: scored for the first open position.
  const int third = FirstEmpty(unit);
  const auto rolePenalty = [](int onLine) { return onLine >= 2 ? 4.0 : onLine == 1 ? 1.0 : 0.0; };
  const int scorers = CountRole(unit, kGoalscorer);
  const int playmakers = CountRole(unit, kPlaymaker);
  for (CPlayer* q : pool) {
    q->sortScore = Value(q) - (third >= 0 ? kTopRating - SlotRating(q, third) : kTopRating);
    if (q->majorRole == kGoalscorer) q->sortScore -= rolePenalty(scorers);
    if (q->majorRole == kPlaymaker) q->sortScore -= rolePenalty(playmakers);
  }
  pool.SortDesc();
  if (!pool.isEmpty()) {
    if (third >= 0) put(third, pool.head());
    pool.removeHead();
  }

  // An emptied pool repeats forwards of the whole group: a centre, then right wings.
  if (pool.isEmpty()) {
    if (!unit[kC]) put(kC, FirstForwardWithBest(kPositionCentre, nullptr, nullptr));
    if (!unit[kRW]) put(kRW, FirstForwardWithBest(kPositionRightWing, unit[kC], nullptr));
    if (!unit[kLW]) put(kLW, FirstForwardWithBest(kPositionRightWing, unit[kC], unit[kRW]));
  }
  return first;
}

void LineBuild::BuildForwardLines() {
  Pool pool;
  for (CPlayer* p : m_forwards) {
    if (m_mode == kAttackMode) {
      if (p->IsOffensiveType()) p->sortScore += 1.0;
      if (p->IsDefensiveType()) p->sortScore -= 1.0;
    } else if (m_mode == kProtectLeadMode) {
      if (p->IsDefensiveType()) p->sortScore += 1.0;
      if (p->IsOffensiveType()) p->sortScore -= 1.0;
    }
    if (EnforcerMark(p)) p->sortScore -= 2.0;
    if (p->gameEnergy == 0) p->sortScore -= 2.0;
    if (IsDefencePosition(p->position)) p->sortScore -= 2.0;
    pool.append(p);
  }
  pool.SortDesc();

  const int lines = std::min(kLines, (m_forwards.size() + kForwardUnit - 1) / kForwardUnit);
  const int year = WorldDate().year();
  CPlayer* star = nullptr;
  for (int line = 0; line < lines; ++line) {
    CPlayer* doubleShift = nullptr;
    if (line == 3 && star && !pool.isEmpty() && year <= kLastDoubleShiftYear &&
        pool.head()->GetEstimatedAbility(&m_team, m_league) <= kDoubleShiftCandidate &&
        star->GetEstimatedAbility(&m_team, m_league) >= kDoubleShiftStar)
      doubleShift = star;
    CPlayer* first =
        FillForwardUnit(pool, m_sim.ForwardLines[m_side] + kForwardUnit * line, nullptr, doubleShift, false);
    if (line == 0) star = first;
  }
}

void LineBuild::BuildDefencePairs() {
  Pool pool;
  for (CPlayer* p : m_defence) {
    p->sortScore = Value(p) - (EnforcerMark(p) ? 2.0 : 0.0) - (p->gameEnergy == 0 ? 2.0 : 0.0) -
                   (IsForwardPosition(p->position) ? 2.0 : 0.0) +
                   (p->defensiveRead + p->acceleration + p->stickchecking + p->positioning) / 30.0;
    pool.append(p);
  }
  pool.SortDesc();

  const int pairs = std::min(kPairs, (m_defence.size() + kPairUnit - 1) / kPairUnit);
  for (int j = 0; j < pairs; ++j) {
    CPlayer** pair = m_sim.DefenceLines[m_side] + kPairUnit * j;
    if (CPlayer* d = pool.head()) {
      const int best = d->GetBestPosition();
      pair[best == kPositionLeftDefence || best == kPositionLeftWing ? 0 : 1] = d;
      pool.removeHead();
    }
    const int open = !pair[1] ? kPositionRightDefence : !pair[0] ? kPositionLeftDefence : -1;
    const CPlayer* partner = pair[0] ? pair[0] : pair[1];
    const bool offensivePartner = partner && partner->IsOffensiveType();
    for (CPlayer* q : pool) {
      q->sortScore = Value(q) - (open >= 0 ? (kTopRating - Rating(q, open)) * 0.5 : 0.0);
      if (offensivePartner && q->IsOffensiveType()) q->sortScore -= 1.0;
    }
    pool.SortDesc();
    if (CPlayer* q = pool.head()) {
      if (!pair[0])
        pair[0] = q;
      else if (!pair[1])
        pair[1] = q;
      pool.removeHead();
    }
    // An emptied pool repeats right defencemen of the whole group.
    if (pool.isEmpty()) {
      const auto firstRight = [this](const CPlayer* excluded) -> CPlayer* {
        for (CPlayer* p : m_defence)
          if (p->GetBestPosition() == kPositionRightDefence && p != excluded) return p;
        return nullptr;
      };
      if (!pair[1]) pair[1] = firstRight(nullptr);
      if (!pair[0]) pair[0] = firstRight(pair[1]);
    }
  }
}

// Four on four: the two best of forward line u with pair u.
void LineBuild::BuildFourOnFour() {
  for (int u = 0; u < kFourOnFourUnits; ++u) {
    CPlayer* const* line = m_sim.ForwardLines[m_side] + kForwardUnit * u;
    CPlayer** unit = m_sim.FourOnFourLines[m_side] + kFourOnFourUnit * u;
    for (int slot = 0; slot < kForwardUnit; ++slot)
      if (CPlayer* p = line[slot]) p->sortScore = Value(p) + (Rating(p, kPositionCentre) >= kFourOnFourCentre ? 1 : 0);
    if (line[kLW] && line[kC] && line[kRW]) {
      const double lw = line[kLW]->sortScore, c = line[kC]->sortScore, rw = line[kRW]->sortScore;
      if (c >= lw && rw >= lw) {
        unit[0] = line[kC];
        unit[1] = line[kRW];
      } else if (lw >= c && rw >= c) {
        unit[0] = line[kLW];
        unit[1] = line[kRW];
      } else {
        unit[0] = line[kLW];
        unit[1] = line[kC];
      }
    }
    unit[2] = m_sim.DefenceLines[m_side][kPairUnit * u];
    unit[3] = m_sim.DefenceLines[m_side][kPairUnit * u + 1];
  }
}

// The players of the side's defence pairs, each once, in slot order.
void LineBuild::CollectPairPlayers(Pool& pool) const {
  for (CPlayer* p : m_sim.DefenceLines[m_side])
    if (p && !pool.contains(p)) pool.append(p);
}

void LineBuild::BuildPowerPlay() {
  CPlayer** pp4 = m_sim.PowerPlayLines[m_side];
  CPlayer** pp3 = m_sim.PowerPlay4Lines[m_side];

  // Forwards: the same three in both lists.
  Pool pool;
  for (CPlayer* p : m_forwards) {
    p->sortScore += (p->IsOffensiveType() ? 1.0 : 0.0) - (p->IsDefensiveType() ? 1.0 : 0.0) -
                    (EnforcerMark(p) ? 2.0 : 0.0) - (p->gameEnergy == 0 ? 2.0 : 0.0) -
                    (IsDefencePosition(p->position) ? 2.0 : 0.0) + (OffensiveTemplate(p) ? 2.0 : 0.0) +
                    0.25 * p->offensiveRead +
                    (p->shootingRange + p->agility + p->gettingOpen + p->offensiveRead) / 30.0;
    pool.append(p);
  }
  pool.SortDesc();
  for (int base : {0, kPowerPlayUnit}) FillForwardUnit(pool, pp4 + base, pp3 + base, nullptr, true);

  // The first unit's point man from the pairs.
  Pool points;
  CollectPairPlayers(points);
  for (CPlayer* p : points)
    p->sortScore = Value(p) + (p->IsOffensiveType() ? 2.0 : 0.0) + (OffensiveTemplate(p) ? 2.0 : 0.0);
  points.SortDesc();
  if (CPlayer* p = points.head()) pp4[kPointSlot] = pp3[kPointSlot] = p;

  // The fifth skater: five on three by the second score, five on four by the score.
  Pool rest;
  const auto scoreRest = [this](CPlayer* p, double defenceBonus) {
    const double base = Value(p) + (p->IsOffensiveType() ? 3.0 : 0.0) -
                        ((p->IsDefensiveType() || p->majorRole == kEnforcer) ? 2.0 : 0.0);
    p->secondSortScore = base;
    p->sortScore = base + defenceBonus + (OffensiveTemplate(p) ? 2.0 : 0.0);
  };
  for (CPlayer* p : m_forwards)
    if (!Holds(pp4, kPowerPlayLineSlots, p)) {
      scoreRest(p, 0.0);
      rest.append(p);
    }
  for (CPlayer* p : m_defence)
    if (!Holds(pp4, kPowerPlayLineSlots, p)) {
      scoreRest(p, 1.0);
      rest.append(p);
    }
  rest.SortSecondDesc();
  if (CPlayer* p = rest.head()) pp3[kFifthSlot] = p;
  rest.SortDesc();
  if (CPlayer* p = rest.head()) pp4[kFifthSlot] = p;

  // Too few players for two distinct units: the first unit's skaters join the rest pool and the
  // second unit only has to differ from itself.
  int candidates = rest.size();
  for (CPlayer* p : points)
    if (!rest.contains(p)) ++candidates;
  const bool shortage = candidates < kPowerPlayUnit;
  if (shortage) {
    for (int slot = 0; slot < kPowerPlayUnit; ++slot) {
      CPlayer* p = pp4[slot];
      if (!p) continue;
      scoreRest(p, 0.0);
      p->sortScore += IsDefencePosition(p->position) ? 2.0 : 0.0;
      if (!rest.contains(p)) rest.append(p);
    }
    rest.SortDesc();
  }
  const auto notYetIn = [shortage](CPlayer* const* list, const CPlayer* p) {
    return shortage ? !Holds(list + kPowerPlayUnit, kPowerPlayUnit, p) : !Holds(list, kPowerPlayLineSlots, p);
  };

  // The second unit's point: the walk stops once both lists have one.
  CPlayer*& point4 = pp4[kPowerPlayUnit + kPointSlot];
  CPlayer*& point3 = pp3[kPowerPlayUnit + kPointSlot];
  for (CPlayer* p : points) {
    if (notYetIn(pp4, p)) point4 = p;
    if (notYetIn(pp3, p)) point3 = p;
    if (point4 && point3) break;
  }

  // The second unit's fifth skater.
  for (CPlayer* p : rest)
    if (notYetIn(pp4, p)) {
      pp4[kPowerPlayUnit + kFifthSlot] = p;
      break;
    }
  rest.SortSecondDesc();
  for (CPlayer* p : rest)
    if (notYetIn(pp3, p)) {
      pp3[kPowerPlayUnit + kFifthSlot] = p;
      break;
    }
}

// The two defencemen of a penalty-kill unit: the first eligible of the pool to his side, the
// others marked down for the side left open, then the first eligible to the open side.
void LineBuild::PickKillDefence(Pool& defence, CPlayer** list, int listSize, int unit, int unitSize, bool relaxed,
                                bool sort) {
  CPlayer** own = list + unitSize * unit;
  CPlayer*& left = own[unitSize - 2];
  CPlayer*& right = own[unitSize - 1];
  if (sort) defence.SortDesc();
  // Who is eligible, found once: the first pick, into an empty slot, only makes him ineligible.
  bool eligible[kMaxSkaters];
  for (int i = 0; i < defence.size(); ++i) {
    const CPlayer* p = defence.at(i);
    eligible[i] = relaxed ? !Holds(own, unitSize, p) : !Holds(list, listSize, p);
  }
  int open = kPositionRightDefence;
  for (int i = 0; i < defence.size(); ++i)
    if (eligible[i]) {
      CPlayer* p = defence.at(i);
      if (p->GetBestPosition() == kPositionLeftDefence) {
        left = p;
      } else {
        right = p;
        open = kPositionLeftDefence;
      }
      for (int j = 0; j < defence.size(); ++j) eligible[j] = eligible[j] && defence.at(j) != p;
      break;
    }
  for (int i = 0; i < defence.size(); ++i)
    if (eligible[i]) defence.at(i)->sortScore -= kTopRating - Rating(defence.at(i), open);
  for (int i = 0; i < defence.size(); ++i)
    if (eligible[i]) {
      if (!left)
        left = defence.at(i);
      else if (!right)
        right = defence.at(i);
      break;
    }
}

void LineBuild::BuildPenaltyKill() {
  CPlayer** pk4 = m_sim.PenaltyKillLines[m_side];
  CPlayer** pk3 = m_sim.PenaltyKill3Lines[m_side];

  Pool forwards;
  for (CPlayer* p : m_forwards) {
    p->sortScore = Value(p) + KillRoleBonus(p) + 0.25 * p->positioning;
    p->secondSortScore = p->sortScore;
    p->sortScore += p->faceoffs / 6.0 + (p->defensiveRead + p->acceleration + p->stickchecking + p->positioning) / 30.0;
    forwards.append(p);
  }
  Pool defence;
  CollectPairPlayers(defence);
  for (CPlayer* p : defence) p->sortScore = Value(p) + KillRoleBonus(p);
  const int skaters = forwards.size() + defence.size();

  for (int u = 0; u < kPenaltyKill4Units; ++u) {
    CPlayer** own = pk4 + kPenaltyKill4Unit * u;
    const bool relaxedForwards = forwards.size() < kDistinctForwards[u];
    const auto eligible = [&](const CPlayer* p) {
      return relaxedForwards ? !Holds(own, kPenaltyKill4Unit, p) : !Holds(pk4, kPenaltyKillLineSlots, p);
    };
    // The faceoff man: the eligible forward with the highest C rating of 1..20, the pool order on
    // ties.
    forwards.SortDesc();
    if (!own[0]) {
      CPlayer* faceoffMan = nullptr;
      int best = 0;
      for (CPlayer* p : forwards) {
        const int rating = Rating(p, kPositionCentre);
        if (rating > best && rating <= kTopRating && eligible(p)) {
          faceoffMan = p;
          best = rating;
        }
      }
      own[0] = faceoffMan;
    }
    forwards.SortDesc();
    for (CPlayer* p : forwards)
      if (eligible(p)) {
        own[1] = p;
        break;
      }
    PickKillDefence(defence, pk4, kPenaltyKillLineSlots, u, kPenaltyKill4Unit, skaters < kDistinctSkaters[u], true);
  }

  // Three on five: the two best forwards of the last sort; the defencemen in the order the
  // four-man units left.
  for (int u = 0; u < kPenaltyKill3Units && u < forwards.size(); ++u) pk3[kPenaltyKill3Unit * u] = forwards.at(u);
  for (int u = 0; u < kPenaltyKill3Units; ++u)
    PickKillDefence(defence, pk3, kPenaltyKill3LineSlots, u, kPenaltyKill3Unit, skaters < kDistinctSkaters[u], false);
}

void LineBuild::BuildExtraAttackers() {
  Pool pool;
  for (const Pool* group : {&m_forwards, &m_defence})
    for (CPlayer* p : *group) {
      p->sortScore = Value(p) + (FactsOf(p).forwardTemplate ? 2.0 : 0.0);
      pool.append(p);
    }
  pool.SortDesc();
  for (int slot = 0; slot < kExtraAttackerSlots && slot < pool.size(); ++slot)
    m_sim.ExtraAttackers[m_side][slot] = pool.at(slot);
}

void LineBuild::Run() {
  const int side = m_side;
  ClearList(m_sim.ForwardLines[side]);
  ClearList(m_sim.DefenceLines[side]);
  ClearList(m_sim.FourOnFourLines[side]);
  ClearList(m_sim.PowerPlayLines[side]);
  ClearList(m_sim.PowerPlay4Lines[side]);
  ClearList(m_sim.PenaltyKillLines[side]);
  ClearList(m_sim.PenaltyKill3Lines[side]);
  ClearList(m_sim.ExtraAttackers[side]);

  GatherSkaters();
  Balance();
  BuildForwardLines();
  BuildDefencePairs();
  BuildFourOnFour();
  BuildPowerPlay();
  BuildPenaltyKill();
  BuildExtraAttackers();
}

}  // namespace

void CSim::RebuildLines(CTeam* team) {
  if (!Game || !team) return;
  const int side = team == AwayTeam ? kAwaySide : kHomeSide;
  LineBuild(*this, *team, side).Run();
}
