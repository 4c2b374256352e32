// The computer's line builder: every slot vector of the lineup from the dressed players. Each
// step scores the players into their sort score and sorts on it; ties go to the last names.
#include <QDate>
#include <QPair>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <vector>

#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/estimates.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/templatefacts.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/lineuproster.h"
#include "world/teams/lineupsort.h"
#include "world/teams/team.h"

namespace {

// A lineup's lists hold a few dozen players: they live on the stack.
using PlayerList = QVarLengthArray<CPlayer*, 48>;

// Major roles the builder tells apart.
constexpr quint16 kPlaymakerRole = 2;
constexpr quint16 kGoalscorerRole = 3;
constexpr quint16 kEnforcerRole = 8;
constexpr quint16 kVeryPhysicalCoach = 0;  // physical preference that keeps enforcers in the lineup
constexpr int kDefensiveApproach = 0;      // CTeam::GetGameApproach
constexpr int kAttackingApproach = 2;

constexpr int kMaxForwardLines = 4;
constexpr int kMaxDefencePairs = 4;
constexpr int kForwardUnitSize = 3;  // LW, C, RW
constexpr int kPowerPlayUnit2 = 5;   // first slot of the second power-play unit
constexpr int kPointManSlot = 3;
constexpr int kFifthSkaterSlot = 4;
constexpr int kSecondPointSlot = 8;
constexpr int kSecondFifthSlot = 9;
constexpr int kPenaltyKill45Units = 3;
constexpr int kPenaltyKill45UnitSize = 4;  // forward, forward, LD, RD
constexpr int kPenaltyKill35Units = 2;
constexpr int kPenaltyKill35UnitSize = 3;  // forward, LD, RD
// Pool sizes from which the second and third penalty-kill units take players not yet used in
// the vector: forwards by the forward pool, defencemen by both pools together.
constexpr int kDistinctForwards[] = {0, 4, 6};
constexpr int kDistinctSkaters[] = {0, 8, 12};
constexpr int kFourOnFourUnits = 2;
constexpr double kOffPositionPenalty = 20.0;
constexpr int kTopRating = 20;
constexpr int kFirstMoveThreshold = 15;  // the moves between the defence and forward lists start here
constexpr int kFourOnFourCentre = 15;    // a C rating that earns the 4-on-4 bonus

// Double shifting of the best forward on the fourth line, before 1997 only.
constexpr int kLastDoubleShiftYear = 1996;
constexpr double kDoubleShiftStar = 9.8;
constexpr double kDoubleShiftCandidate = 8.0;

// The league's stored average defence level: in ratingLevels, four levels (minimum, average, good,
// maximum) per group, the defence group fourth.
constexpr int kDefenceAverageLevel = 3 * 4 + 1;

void SortByScore(PlayerList& list) { StableSortShort(list.begin(), list.end(), lineupsort::BySortScoreDesc()); }
void SortByScoreAscending(PlayerList& list) { StableSortShort(list.begin(), list.end(), lineupsort::BySortScoreAsc()); }
void SortBySecondScore(PlayerList& list) {
  StableSortShort(list.begin(), list.end(), lineupsort::BySecondSortScoreDesc());
}

CPlayer* TakeAt(PlayerList& list, int i) {
  CPlayer* player = list.at(i);
  list.remove(i);
  return player;
}
CPlayer* TakeFirst(PlayerList& pool) { return pool.isEmpty() ? nullptr : TakeAt(pool, 0); }

bool IsDefensiveOrEnforcer(const CPlayer& player) {
  return player.IsDefensiveType() || player.majorRole == kEnforcerRole;
}

// +6 for a defensive role, else +2 for a balanced one, else -1 for an offensive one.
double PenaltyKillRoleBonus(const CPlayer& player) {
  if (player.IsDefensiveType()) return 6.0;
  if (player.IsBalancedType()) return 2.0;
  return player.IsOffensiveType() ? -1.0 : 0.0;
}

// Moves up to `count` players from `from` to the end of `to`: for a threshold from 15 down to
// 1, each player met in list order whose rating reaches it.
void MoveVersatilePlayers(PlayerList& from, PlayerList& to, int count, int (*rating)(const CPlayer&)) {
  int moved = 0;
  for (int threshold = kFirstMoveThreshold; threshold >= 1 && moved < count; --threshold) {
    for (int i = 0; i < from.size() && moved < count;) {
      if (rating(*from.at(i)) >= threshold) {
        to << TakeAt(from, i);
        ++moved;
      } else {
        ++i;
      }
    }
  }
}

// A forward unit in slot order LW, C, RW.
struct ForwardUnit {
  CPlayer* members[kForwardUnitSize] = {};
  CPlayer* firstPick = nullptr;

  bool Has(const CPlayer* player) const {
    return std::find(std::begin(members), std::end(members), player) != std::end(members);
  }
  bool IsOpen(int slot) const { return members[slot] == nullptr; }
  int CountRole(quint16 role) const {
    return static_cast<int>(std::count_if(std::begin(members), std::end(members),
                                          [role](const CPlayer* p) { return p && p->majorRole == role; }));
  }
  int FirstOpen() const {
    for (int slot = 0; slot < kForwardUnitSize; ++slot)
      if (IsOpen(slot)) return slot;
    return -1;
  }
};

int SlotPosition(int slot) { return kPositionLeftWing + slot; }
int PositionSlot(int position) { return position - kPositionLeftWing; }

// His rating at a unit slot.
// His rating at a row of the position table, as GetPositionRating(position) reads it, in line:
// every caller names a row (LD .. RW).
quint16 RatingAt(const CPlayer& player, int position) {
  const int index = 2 * position;
  return index < player.positionRatings.size() ? player.positionRatings.constData()[index] : quint16{0};
}

int SlotRating(const CPlayer& player, int slot) { return RatingAt(player, SlotPosition(slot)); }

// The first pick's slot: his own when his best position is a forward one, else where he is
// rated highest (LW, then C, on equal ratings).
int FirstPickSlot(const CPlayer& player, int best) {
  if (IsForwardPosition(best)) return PositionSlot(best);
  const int lw = SlotRating(player, 0), c = SlotRating(player, 1), rw = SlotRating(player, 2);
  if (lw >= c && lw >= rw) return 0;
  return c >= lw && c >= rw ? 1 : 2;
}

// The second pick's slot, -1 when he has none; the caller tests that it is open.
int SecondPickSlot(const CPlayer& player, int best, const ForwardUnit& unit) {
  const int lw = SlotRating(player, 0), c = SlotRating(player, 1), rw = SlotRating(player, 2);
  if (IsForwardPosition(best) && unit.IsOpen(PositionSlot(best))) return PositionSlot(best);
  switch (best) {
    case kPositionLeftWing:
      return c >= rw ? 1 : 2;
    case kPositionCentre:
      return lw >= rw ? 0 : 2;
    case kPositionRightWing:
      return lw >= c ? 0 : 1;
    default: {
      // The open slot he is rated higher at; of equal ratings the later one.
      int chosen = -1;
      for (int slot = 0; slot < kForwardUnitSize; ++slot)
        if (unit.IsOpen(slot) && (chosen < 0 || SlotRating(player, slot) >= SlotRating(player, chosen))) chosen = slot;
      return chosen;
    }
  }
}

// What one build knows: the team, the game type, the coach and the game approach, with each
// player's game value computed once.
class LineBuild {
 public:
  // `roster`: the club team's lineup roster read already, or null to read it here.
  LineBuild(CTeam& team, const CGame* game, const LineupRoster* roster)
      : m_team(team),
        m_roster(roster),
        m_league(GetLeagueByIndex(team.league)),
        m_gameType(game ? game->type : 0),
        m_valueView(GameValueViewOf(team.id, m_gameType)),
        m_coach(FindCoach(team)),
        m_approach(team.GetGameApproach(game)) {}

  void Run();

 private:
  static const CPersonal* FindCoach(const CTeam& team) {
    if (const CPersonal* coach = GetPersonalByIndex(team.headCoach)) return coach;
    if (const CPersonal* coach = GetPersonalByIndex(team.GetAssistantCoachIndex())) return coach;
    return GetPersonalByIndex(team.generalManager);
  }

  // What the build reads of a player, each read once: nothing in a build changes them.
  struct Facts {
    const CPlayer* player = nullptr;
    bool valued = false;
    bool estimated = false;  // his ability estimate is known (from the dressing)
    double value = 0.0;      // his game value; before it, his ability estimate when known
    int best = -2;           // his best position; -2 not read yet
    int words = -1;          // the words of his template's name (TemplateWordsOf); -1 not read yet
  };
  Facts& FactsOf(const CPlayer& player) {
    // Looked up by address in a small open table; past half full the rest go to a list.
    const quintptr address = reinterpret_cast<quintptr>(&player);
    unsigned slot = static_cast<unsigned>((static_cast<quint64>(address >> 4) * 0x9E3779B97F4A7C15ull) >> 57);
    for (;; slot = (slot + 1) % kFactSlots) {
      const CPlayer* known = m_facts[slot].player;
      if (known == &player) return m_facts[slot];
      if (!known) break;
    }
    for (Facts& known : m_overflowFacts)
      if (known.player == &player) return known;
    if (m_factCount < kFactSlots / 2) {
      ++m_factCount;
      m_facts[slot].player = &player;
      return m_facts[slot];
    }
    // A reference into the list holds until the next player is added: callers fill it first.
    m_overflowFacts.append(Facts());
    m_overflowFacts.last().player = &player;
    return m_overflowFacts.last();
  }
  double Value(const CPlayer& player) {
    Facts& facts = FactsOf(player);
    if (!facts.valued) {
      if (player.team != m_team.id)
        facts.value = player.CalcGameDevelopmentAmount(m_gameType);
      else if (facts.estimated)
        facts.value = GameValueGiven(player, m_valueView, facts.value);
      else
        facts.value = GameValue(player, m_valueView);
      facts.valued = true;
    }
    return facts.value;
  }
  int Best(const CPlayer& player) {
    Facts& facts = FactsOf(player);
    if (facts.best == -2) facts.best = player.GetBestPosition();
    return facts.best;
  }
  // The first player of `list` with that best position who is not on the unit.
  CPlayer* FirstWithBestPosition(const PlayerList& list, int position, const ForwardUnit& unit) {
    for (CPlayer* player : list)
      if (Best(*player) == position && !unit.Has(player)) return player;
    return nullptr;
  }
  bool HasWord(const CPlayer& player, quint8 word) {
    Facts& facts = FactsOf(player);
    if (facts.words < 0) facts.words = TemplateWordsOf(player.archetype);
    return (facts.words & word) != 0;
  }
  bool IsEnforcer(const CPlayer& player) {
    return m_coach && m_coach->playerPreference != kVeryPhysicalCoach && HasWord(player, kWordEnforcer);
  }
  double EstimatedAbility(const CPlayer& player) const { return player.GetEstimatedAbility(&m_team, m_league); }

  void GatherPlayers(PlayerList& goalieList, PlayerList& skaters);
  void SplitSkaters(const PlayerList& skaters);
  ForwardUnit PickForwardUnit(PlayerList& pool, CPlayer* doubleShift);
  void BuildForwardLines();
  void BuildDefencePairs();
  void BuildFourOnFour();
  void BuildPowerPlay();
  void BuildPenaltyKill();
  void BuildExtraAttackersAndShootout();

  CTeam& m_team;
  const LineupRoster* m_roster;
  const CLeague* m_league;
  quint16 m_gameType;
  GameValueView m_valueView;  // for the team's own players
  const CPersonal* m_coach;
  int m_approach;
  static constexpr unsigned kFactSlots = 128;  // the hash above keeps 7 bits
  Facts m_facts[kFactSlots];
  unsigned m_factCount = 0;
  QVarLengthArray<Facts, 8> m_overflowFacts;
  PlayerList m_forwards;     // in the order of the forward pool's first sort
  PlayerList m_defence;      // in the order of the defence pool's first sort
  PlayerList m_pairPlayers;  // the players of the defence pairs, each once, in slot order
};

void LineBuild::GatherPlayers(PlayerList& goalieList, PlayerList& skaters) {
  const CTeam& team = m_team;
  const auto take = [&](CPlayer& player) {
    if (player.position == kPositionGoalie) {
      player.sortScore = Value(player);
      goalieList << &player;
    } else {
      skaters << &player;
    }
  };
  if (team.teamKind == kClubTeam) {
    LineupRoster read;
    if (!m_roster) ReadLineupRoster(team, read);
    for (const LineupCandidate& candidate : m_roster ? *m_roster : read) {
      if (!candidate.player->dressed) continue;
      if (candidate.valued) {
        // What the dressing read of him: the estimate is the one the game value asks for.
        Facts& facts = FactsOf(*candidate.player);
        facts.estimated = true;
        facts.value = candidate.estimated;
        facts.best = candidate.best;
        facts.words = candidate.words;
      }
      take(*candidate.player);
    }
  } else if (team.teamKind == kAllStarTeam) {
    QSet<const CPlayer*> seen;
    for (CPlayer* player : team.allStarRoster) {
      if (!player || seen.contains(player)) continue;
      seen.insert(player);
      take(*player);
    }
  }
}

void LineBuild::SplitSkaters(const PlayerList& skaters) {
  for (CPlayer* player : skaters) {
    if (IsDefencePosition(player->position))
      m_defence << player;
    else if (IsForwardPosition(player->position))
      m_forwards << player;
    else
      continue;
    player->sortScore = Value(*player);
  }
  const int wanted = DefenceWanted(skaters.size());
  if (m_defence.size() > wanted) {
    SortByScoreAscending(m_defence);
    MoveVersatilePlayers(m_defence, m_forwards, m_defence.size() - wanted, BestForwardRating);
  } else if (m_defence.size() < wanted) {
    SortByScoreAscending(m_forwards);
    MoveVersatilePlayers(m_forwards, m_defence, wanted - m_defence.size(), BestDefenceRating);
  }
}

ForwardUnit LineBuild::PickForwardUnit(PlayerList& pool, CPlayer* doubleShift) {
  ForwardUnit unit;
  CPlayer* first = doubleShift ? doubleShift : TakeFirst(pool);
  if (first) {
    unit.firstPick = first;
    unit.members[FirstPickSlot(*first, Best(*first))] = first;

    // Second pick: the two open positions first, one scorer or playmaker to a line.
    for (CPlayer* player : qAsConst(pool)) {
      const int best = Best(*player);
      if (!IsForwardPosition(best) || !unit.IsOpen(PositionSlot(best))) player->sortScore -= kOffPositionPenalty;
      if (player->majorRole == kGoalscorerRole && first->majorRole == kGoalscorerRole) player->sortScore -= 1.0;
      if (player->majorRole == kPlaymakerRole && first->majorRole == kPlaymakerRole) player->sortScore -= 1.0;
    }
    SortByScore(pool);
    if (CPlayer* second = TakeFirst(pool)) {
      const int slot = SecondPickSlot(*second, Best(*second), unit);
      if (slot >= 0 && unit.IsOpen(slot)) unit.members[slot] = second;
    }

    // Third pick: the first open position, scored afresh.
    const int target = unit.FirstOpen();
    if (target >= 0) {
      const int scorers = unit.CountRole(kGoalscorerRole);
      const int playmakers = unit.CountRole(kPlaymakerRole);
      const auto rolePenalty = [](int onLine) { return onLine >= 2 ? 4.0 : onLine == 1 ? 1.0 : 0.0; };
      for (CPlayer* player : qAsConst(pool)) {
        player->sortScore = Value(*player) - (kTopRating - SlotRating(*player, target));
        if (player->majorRole == kGoalscorerRole) player->sortScore -= rolePenalty(scorers);
        if (player->majorRole == kPlaymakerRole) player->sortScore -= rolePenalty(playmakers);
      }
      SortByScore(pool);
      if (CPlayer* third = TakeFirst(pool)) unit.members[target] = third;
    }
  }

  // An emptied pool repeats players of the whole forward list: a centre, then a right wing at
  // each wing.
  if (pool.isEmpty()) {
    if (unit.IsOpen(1)) unit.members[1] = FirstWithBestPosition(m_forwards, kPositionCentre, unit);
    if (unit.IsOpen(2)) unit.members[2] = FirstWithBestPosition(m_forwards, kPositionRightWing, unit);
    if (unit.IsOpen(0)) unit.members[0] = FirstWithBestPosition(m_forwards, kPositionRightWing, unit);
  }
  return unit;
}

qint32 IdOf(const CPlayer* player) { return player ? player->id : kNoPlayerSlot; }

void LineBuild::BuildForwardLines() {
  for (CPlayer* player : qAsConst(m_forwards)) {
    if (m_approach == kAttackingApproach) {
      if (player->IsOffensiveType()) player->sortScore += 1.0;
      if (player->IsDefensiveType()) player->sortScore -= 1.0;
    } else if (m_approach == kDefensiveApproach) {
      if (player->IsDefensiveType()) player->sortScore += 0.5;
      if (player->IsOffensiveType()) player->sortScore -= 0.5;
    }
    if (IsEnforcer(*player)) player->sortScore -= 2.0;
    if (IsDefencePosition(player->position)) player->sortScore -= 2.0;
  }
  SortByScore(m_forwards);
  PlayerList pool = m_forwards;
  const int lines = std::min(kMaxForwardLines, (static_cast<int>(m_forwards.size()) + 2) / 3);
  CPlayer* star = nullptr;  // the first pick of the first line
  for (int line = 0; line < lines; ++line) {
    CPlayer* doubleShift = nullptr;
    if (line == 3 && star && !pool.isEmpty() && WorldDate().year() <= kLastDoubleShiftYear &&
        EstimatedAbility(*pool.first()) <= kDoubleShiftCandidate && EstimatedAbility(*star) >= kDoubleShiftStar)
      doubleShift = star;
    const ForwardUnit unit = PickForwardUnit(pool, doubleShift);
    if (line == 0) star = unit.firstPick;
    for (int slot = 0; slot < kForwardUnitSize; ++slot)
      m_team.forwardLines[kForwardUnitSize * line + slot] = IdOf(unit.members[slot]);
  }
}

void LineBuild::BuildDefencePairs() {
  CTeam& team = m_team;
  for (CPlayer* player : qAsConst(m_defence)) {
    player->sortScore =
        Value(*player) - (IsEnforcer(*player) ? 2.0 : 0.0) - (IsForwardPosition(player->position) ? 2.0 : 0.0) +
        (player->positioning + player->stickchecking + player->defensiveRead + player->acceleration) / 30.0;
  }
  SortByScore(m_defence);
  PlayerList pool = m_defence;
  const int pairs = std::min(kMaxDefencePairs, (static_cast<int>(m_defence.size()) + 1) / 2);
  for (int pair = 0; pair < pairs; ++pair) {
    CPlayer* sides[2] = {};  // LD, RD
    if (CPlayer* first = TakeFirst(pool)) {
      const int best = Best(*first);
      const int side = best == kPositionLeftDefence || best == kPositionLeftWing ? 0 : 1;
      sides[side] = first;
      const int open = 1 - side;
      const int openPosition = open == 0 ? kPositionLeftDefence : kPositionRightDefence;
      for (CPlayer* player : qAsConst(pool)) {
        player->sortScore = Value(*player) - (kTopRating - RatingAt(*player, openPosition)) * 0.5;
        if (player->IsOffensiveType() && first->IsOffensiveType()) player->sortScore -= 1.0;
      }
      SortByScore(pool);
      sides[open] = TakeFirst(pool);
    }
    // An emptied pool repeats right defencemen of the whole list at either side.
    if (pool.isEmpty()) {
      const auto firstRightDefenceOffPair = [&]() -> CPlayer* {
        for (CPlayer* player : qAsConst(m_defence))
          if (Best(*player) == kPositionRightDefence && player != sides[0] && player != sides[1]) return player;
        return nullptr;
      };
      if (!sides[1]) sides[1] = firstRightDefenceOffPair();
      if (!sides[0]) sides[0] = firstRightDefenceOffPair();
    }
    team.defencePairs[2 * pair] = IdOf(sides[0]);
    team.defencePairs[2 * pair + 1] = IdOf(sides[1]);
  }
  for (qint32 number : qAsConst(team.defencePairs))
    if (CPlayer* player = GetPlayerByIndex(number); player && !m_pairPlayers.contains(player)) m_pairPlayers << player;
}

void LineBuild::BuildFourOnFour() {
  CTeam& team = m_team;
  for (int unit = 0; unit < kFourOnFourUnits; ++unit) {
    CPlayer* line[kForwardUnitSize] = {};
    bool complete = true;
    for (int slot = 0; slot < kForwardUnitSize; ++slot) {
      line[slot] = GetPlayerByIndex(team.forwardLines[kForwardUnitSize * unit + slot]);
      complete = complete && line[slot];
    }
    if (complete) {
      double score[kForwardUnitSize];
      for (int slot = 0; slot < kForwardUnitSize; ++slot) {
        score[slot] = Value(*line[slot]) + (RatingAt(*line[slot], kPositionCentre) >= kFourOnFourCentre ? 1.0 : 0.0);
        line[slot]->sortScore = score[slot];
      }
      int left = 2;
      if (score[1] >= score[0] && score[2] >= score[0])
        left = 0;
      else if (score[0] >= score[1] && score[2] >= score[1])
        left = 1;
      int to = 4 * unit;
      for (int slot = 0; slot < kForwardUnitSize; ++slot)
        if (slot != left) team.fourOnFour[to++] = line[slot]->id;
    }
    team.fourOnFour[4 * unit + 2] = team.defencePairs[2 * unit];
    team.fourOnFour[4 * unit + 3] = team.defencePairs[2 * unit + 1];
  }
}

bool HoldsPlayer(const QVector<qint32>& places, const CPlayer* player, int from = 0) {
  for (int i = from; i < places.size(); ++i)
    if (places.at(i) == player->id) return true;
  return false;
}

void LineBuild::BuildPowerPlay() {
  QVector<qint32>& pp54 = m_team.powerPlay54;
  QVector<qint32>& pp53 = m_team.powerPlay53;

  // Forwards: both vectors get the same three of each unit.
  PlayerList pool = m_forwards;
  for (CPlayer* player : qAsConst(pool)) {
    player->sortScore += (player->IsOffensiveType() ? 1.0 : 0.0) - (player->IsDefensiveType() ? 1.0 : 0.0) -
                         (IsEnforcer(*player) ? 2.0 : 0.0) - (IsDefencePosition(player->position) ? 2.0 : 0.0) +
                         0.5 * player->offensiveRead + (HasWord(*player, kWordOffensive) ? 2.0 : 0.0) +
                         (player->shootingRange + player->agility + player->gettingOpen + player->offensiveRead) / 30.0;
  }
  SortByScore(pool);
  for (int base : {0, kPowerPlayUnit2}) {
    const ForwardUnit unit = PickForwardUnit(pool, nullptr);
    for (int slot = 0; slot < kForwardUnitSize; ++slot)
      pp54[base + slot] = pp53[base + slot] = IdOf(unit.members[slot]);
  }

  // The point man of the first unit.
  PlayerList pointMen = m_pairPlayers;
  for (CPlayer* player : qAsConst(pointMen))
    player->sortScore =
        Value(*player) + (player->IsOffensiveType() ? 2.0 : 0.0) + (HasWord(*player, kWordOffensive) ? 2.0 : 0.0);
  SortByScore(pointMen);
  if (!pointMen.isEmpty()) pp54[kPointManSlot] = pp53[kPointManSlot] = pointMen.first()->id;

  // The fifth skater: the 5-on-4 unit by score (with the defenceman's and the "Off" bonus), the
  // 5-on-3 unit by the second score (without them).
  PlayerList fifth;
  const auto addFifth = [&](CPlayer* player, bool defenceman) {
    const double base =
        Value(*player) + (player->IsOffensiveType() ? 3.0 : 0.0) - (IsDefensiveOrEnforcer(*player) ? 2.0 : 0.0);
    player->secondSortScore = base;
    player->sortScore = base + (defenceman ? 1.0 : 0.0) + (HasWord(*player, kWordOffensive) ? 2.0 : 0.0);
    fifth << player;
  };
  for (CPlayer* player : qAsConst(m_forwards))
    if (!HoldsPlayer(pp54, player)) addFifth(player, false);
  for (CPlayer* player : qAsConst(m_defence))
    if (!HoldsPlayer(pp54, player)) addFifth(player, true);
  SortBySecondScore(fifth);
  if (!fifth.isEmpty()) pp53[kFifthSkaterSlot] = fifth.first()->id;
  SortByScore(fifth);
  if (!fifth.isEmpty()) pp54[kFifthSkaterSlot] = fifth.first()->id;

  // Few players: the first unit's skaters may serve the second one too.
  int candidates = fifth.size();
  for (CPlayer* player : qAsConst(pointMen))
    if (!fifth.contains(player)) ++candidates;
  const bool fewPlayers = candidates < 5;
  if (fewPlayers) {
    for (int slot = 0; slot <= kFifthSkaterSlot; ++slot) {
      CPlayer* player = GetPlayerByIndex(pp54.at(slot));
      if (!player || fifth.contains(player)) continue;
      const bool defenceman = m_defence.contains(player);
      player->sortScore = Value(*player) + (defenceman ? 2.0 : 0.0) + (player->IsOffensiveType() ? 3.0 : 0.0) -
                          (IsDefensiveOrEnforcer(*player) ? 2.0 : 0.0) + (HasWord(*player, kWordOffensive) ? 2.0 : 0.0);
      player->secondSortScore = player->sortScore;
      fifth << player;
    }
    SortByScore(fifth);
  }
  const auto used = [fewPlayers](const QVector<qint32>& places, const CPlayer* player) {
    return HoldsPlayer(places, player, fewPlayers ? kPowerPlayUnit2 : 0);
  };

  // The second unit's point and fifth skater; `fifth` stands sorted by score from above.
  for (CPlayer* player : qAsConst(pointMen)) {
    if (pp54.at(kSecondPointSlot) != kNoPlayerSlot && pp53.at(kSecondPointSlot) != kNoPlayerSlot) break;
    const bool free54 = !used(pp54, player), free53 = !used(pp53, player);
    if (free54) pp54[kSecondPointSlot] = player->id;
    if (free53) pp53[kSecondPointSlot] = player->id;
  }
  for (const CPlayer* player : qAsConst(fifth))
    if (!used(pp54, player)) {
      pp54[kSecondFifthSlot] = player->id;
      break;
    }
  SortBySecondScore(fifth);
  for (const CPlayer* player : qAsConst(fifth))
    if (!used(pp53, player)) {
      pp53[kSecondFifthSlot] = player->id;
      break;
    }
}

// A player may take a penalty-kill slot of `unit` (its `unitSize` slots of `places`):
// nowhere in the vector yet while the pools are deep enough for distinct units, else only not
// in this unit.
bool UsableForUnit(const QVector<qint32>& places, const CPlayer* player, int unit, int unitSize, int poolSize,
                   const int (&distinctFrom)[3]) {
  const bool distinct = unit >= 0 && unit < 3 && poolSize >= distinctFrom[unit];
  if (distinct) return !HoldsPlayer(places, player);
  for (int i = unit * unitSize; i < (unit + 1) * unitSize && i < places.size(); ++i)
    if (places.at(i) == player->id) return false;
  return true;
}

void LineBuild::BuildPenaltyKill() {
  QVector<qint32>& pk45 = m_team.penaltyKill45;
  QVector<qint32>& pk35 = m_team.penaltyKill35;
  const double defenceLevel = m_league ? m_league->ratingLevels[kDefenceAverageLevel] : 0.0;

  PlayerList forwards = m_forwards;
  for (CPlayer* player : qAsConst(forwards))
    player->sortScore =
        Value(*player) + PenaltyKillRoleBonus(*player) + 0.25 * player->positioning +
        (player->faceoffs - defenceLevel) / 6.0 +
        (player->defensiveRead + player->acceleration + player->stickchecking + player->positioning) / 30.0;
  PlayerList defence = m_pairPlayers;
  for (CPlayer* player : qAsConst(defence)) player->sortScore = Value(*player) + PenaltyKillRoleBonus(*player);
  const int forwardPool = forwards.size();
  const int bothPools = forwards.size() + defence.size();

  // The two defencemen of a unit from the defence pool in its present order: the first to his
  // side, the others marked down for the side left open. Distinct units are judged by both pools;
  // when the defence pool alone runs out of distinct men, a unit takes one not in it yet.
  const auto pickDefence = [&](QVector<qint32>& places, int unit, int unitSize) {
    const auto usableOf = [&](int pool) {
      return [&places, unit, unitSize, pool](const CPlayer* p) {
        return UsableForUnit(places, p, unit, unitSize, pool, kDistinctSkaters);
      };
    };
    int pool = bothPools;
    const int distinctMen = static_cast<int>(
        std::count_if(defence.cbegin(), defence.cend(), [&](const CPlayer* p) { return usableOf(pool)(p); }));
    if (distinctMen < 2) pool = 0;
    const auto usable = usableOf(pool);
    const int leftSlot = unit * unitSize + unitSize - 2;
    int open = -1;
    for (CPlayer* player : qAsConst(defence)) {
      if (!usable(player)) continue;
      const bool left = Best(*player) == kPositionLeftDefence;
      places[leftSlot + (left ? 0 : 1)] = player->id;
      open = left ? 1 : 0;
      break;
    }
    if (open < 0) return;
    const int openPosition = open == 0 ? kPositionLeftDefence : kPositionRightDefence;
    for (CPlayer* player : qAsConst(defence))
      if (usable(player)) player->sortScore -= kTopRating - RatingAt(*player, openPosition);
    for (CPlayer* player : qAsConst(defence))
      if (usable(player)) {
        places[leftSlot + open] = player->id;
        break;
      }
  };

  // The forwards are sorted once: the units below change only the defencemen's scores.
  SortByScore(forwards);
  for (int unit = 0; unit < kPenaltyKill45Units; ++unit) {
    // The units after this one are still empty: a distinct unit looks for a player up to its own.
    const int filled = kPenaltyKill45UnitSize * (unit + 1);
    const bool distinct = forwardPool >= kDistinctForwards[unit];
    const auto usable = [&](const CPlayer* p) {
      if (!distinct || p->id == kNoPlayerSlot)
        return UsableForUnit(pk45, p, unit, kPenaltyKill45UnitSize, forwardPool, kDistinctForwards);
      const qint32* held = pk45.constData();
      for (int i = 0; i < filled; ++i)
        if (held[i] == p->id) return false;
      return true;
    };
    bool found = false;
    for (int centre = kTopRating; centre >= 1 && !found; --centre)
      for (CPlayer* player : qAsConst(forwards))
        if (usable(player) && RatingAt(*player, kPositionCentre) == centre) {
          pk45[kPenaltyKill45UnitSize * unit] = player->id;
          found = true;
          break;
        }
    for (CPlayer* player : qAsConst(forwards))
      if (usable(player)) {
        pk45[kPenaltyKill45UnitSize * unit + 1] = player->id;
        break;
      }
    SortByScore(defence);
    pickDefence(pk45, unit, kPenaltyKill45UnitSize);
  }

  // 3-on-5: the two best forwards of the last sort, and defencemen in the order the 4-on-5 left.
  for (int unit = 0; unit < kPenaltyKill35Units && unit < forwards.size(); ++unit)
    pk35[kPenaltyKill35UnitSize * unit] = forwards.at(unit)->id;
  for (int unit = 0; unit < kPenaltyKill35Units; ++unit) pickDefence(pk35, unit, kPenaltyKill35UnitSize);
}

void LineBuild::BuildExtraAttackersAndShootout() {
  CTeam& team = m_team;
  PlayerList skaters = m_forwards;
  skaters.append(m_defence.constData(), m_defence.size());
  PlayerList attackers = skaters;
  for (CPlayer* player : qAsConst(attackers)) {
    player->sortScore = Value(*player) + (HasWord(*player, kWordForward) ? 2.0 : 0.0);
  }
  SortByScore(attackers);
  for (int slot = 0; slot < team.extraAttackers.size() && slot < attackers.size(); ++slot)
    team.extraAttackers[slot] = attackers.at(slot)->id;

  for (CPlayer* player : qAsConst(skaters))
    player->sortScore =
        std::trunc(RandScaled(10.0) + 1.0) + player->agility + player->shootingAccuracy + player->puckHandling;
  SortByScore(skaters);
  for (int slot = 0; slot < team.shootoutShooters.size() && slot < skaters.size(); ++slot)
    team.shootoutShooters[slot] = skaters.at(slot)->id;
}

void LineBuild::Run() {
  PlayerList goalieList;
  PlayerList skaters;
  GatherPlayers(goalieList, skaters);

  SortByScore(goalieList);
  for (int slot = 0; slot < m_team.lineupGoalies.size() && slot < goalieList.size(); ++slot)
    m_team.lineupGoalies[slot] = goalieList.at(slot)->id;

  SplitSkaters(skaters);
  BuildForwardLines();
  BuildDefencePairs();
  BuildFourOnFour();
  BuildPowerPlay();
  BuildPenaltyKill();
  BuildExtraAttackersAndShootout();
}

}  // namespace

namespace {

void BuildLines(CTeam& team, const CGame* game, const LineupRoster* roster) {
  // Every vector emptied at its fixed size, so the slot writes below stay inside it.
  team.forwardLines.fill(kNoPlayerSlot, kForwardLineSlots);
  team.defencePairs.fill(kNoPlayerSlot, kDefencePairSlots);
  team.powerPlay54.fill(kNoPlayerSlot, kPowerPlay54Slots);
  team.powerPlay53.fill(kNoPlayerSlot, kPowerPlay53Slots);
  team.penaltyKill45.fill(kNoPlayerSlot, kPenaltyKill45Slots);
  team.penaltyKill35.fill(kNoPlayerSlot, kPenaltyKill35Slots);
  team.fourOnFour.fill(kNoPlayerSlot, kFourOnFourSlots);
  team.extraAttackers.fill(kNoPlayerSlot, kExtraAttackerSlots);
  team.shootoutShooters.fill(kNoPlayerSlot, kShootoutShooterSlots);
  team.lineupGoalies.fill(kNoPlayerSlot, kLineupGoalieSlots);
  LineBuild(team, game, roster).Run();
}

}  // namespace

void CTeam::KiSetLines(const CGame* game) { BuildLines(*this, game, nullptr); }

void SetLines(CTeam& team, const CGame* game, const LineupRoster& roster) { BuildLines(team, game, &roster); }

int DefenceWanted(int skaters) {
  constexpr int kFirstWantedRow = 5;
  constexpr int kDefenceWanted[] = {2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 6, 6, 6, 6, 7, 8, 8, 8, 8, 9};
  const int row = skaters - kFirstWantedRow;
  return row >= 0 && row < static_cast<int>(std::size(kDefenceWanted)) ? kDefenceWanted[row] : 10;
}
