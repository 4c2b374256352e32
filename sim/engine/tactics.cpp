// Gameplans and the computer's in-game tactics.
#include "sim/engine/tactics.h"

#include <algorithm>

#include "sim/engine/enginerandom.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kUnsetGameplanEntry = 0xFFFF;  // -1 as stored
constexpr int kThirdPeriod = 2;
constexpr int kSecondHalfSeconds = 600;
// Template setting (1-based) of each special-team share of the block: per unit the forwards'
// share, then the defenders'; the template keeps per situation the forwards first.
constexpr int kShareSettings[kSpecialTeamShares] = {14, 16, 15, 17, 18, 20, 19, 21, 22, 25,
                                                    23, 26, 24, 27, 28, 30, 29, 31, 32, 33};
constexpr int kFirstLineTacticSetting = 34;  // zone entry of unit 0; six groups of fifteen follow

struct SideScore {
  int side = kAwaySide;
  int own = 0;
  int opponent = 0;
};

SideScore ScoreOf(const CSim& sim, const CTeam* team) {
  SideScore s;
  s.side = sim.SideOf(team);
  const int home = sim.Game->homeGoals, away = sim.Game->awayGoals;
  s.own = s.side == kHomeSide ? home : away;
  s.opponent = s.side == kHomeSide ? away : home;
  return s;
}

int GameplanPhase(int period, int clock) {
  if (period == 0) return 0;
  if (period == 1) return 1;
  if (period == kThirdPeriod && clock > kSecondHalfSeconds) return 2;
  return 3;
}

int GameplanScoreState(int diff) {
  if (diff >= 2) return 0;
  if (diff == 1) return 1;
  if (diff == 0) return 2;
  if (diff == -1) return 3;
  return 4;
}

// Attack need added by the head coach's offensive preference (0 Very Defensive .. 4).
int CoachNeed(const CTeam* team) {
  const CPersonal* coach = GetPersonalByIndex(team->headCoach);
  if (!coach) return 0;
  constexpr int kNeed[5] = {-3, -1, 0, 1, 3};
  return coach->tactic < 5 ? kNeed[coach->tactic] : 0;
}

int LeagueScoringNeed(const CLeague* league) {
  if (!league) return 0;
  const double goals = league->GetGoalsPerGame();
  if (goals > 7.5) return 3;
  if (goals >= 7.01) return 2;
  if (goals >= 6.5) return 1;
  return 0;
}

int CategoryForNeed(int need) {
  if (need >= 8) return 0;
  if (need >= 3) return 1;
  if (need >= -2) return 4;
  return 2;
}

// -1, 0 or +1 as the side's mean base Aggression is below, equal to or above the other side's;
// 0 when a side has no dressed players.
int AggressionEdge(const CGame& game, int side) {
  qint64 sum[kSides] = {0, 0};
  qint64 count[kSides] = {0, 0};
  for (const CPlayer* p : game.dressedPlayers) {
    if (!p) continue;
    const int s = p->gameSide == kHomeSide ? kHomeSide : kAwaySide;
    sum[s] += p->aggression;
    ++count[s];
  }
  const int other = 1 - side;
  if (count[side] == 0 || count[other] == 0) return 0;
  const qint64 own = sum[side] * count[other], theirs = sum[other] * count[side];
  return own > theirs ? 1 : (own < theirs ? -1 : 0);
}

int KindForRoll(int roll) {
  if (roll >= 6) return 0;
  if (roll >= 1) return 2;
  return 1;
}

// The templates the computer may choose: those of (category, kind), or with none of those, of
// the category alone. Walked in list order without a copy of the list.
class Candidates {
 public:
  Candidates(int category, int kind) : m_category(category), m_kind(kind) {
    m_count = Count();
    if (m_count == 0) {
      m_kind = -1;
      m_count = Count();
    }
  }
  int size() const { return m_count; }
  // The n-th candidate, skipping the one at position `skipped` (-1 none).
  CTacticTemplate* At(int n, int skipped = -1) const {
    int position = 0;
    for (CTacticTemplate* t : qAsConst(g_TacticTemplateList)) {
      if (!Fits(t)) continue;
      if (position != skipped) {
        if (n == 0) return t;
        --n;
      }
      ++position;
    }
    return nullptr;
  }
  // Position of the first candidate with the id; -1 none.
  int PositionOf(qint32 id) const {
    int position = 0;
    for (const CTacticTemplate* t : qAsConst(g_TacticTemplateList)) {
      if (!Fits(t)) continue;
      if (t->id == id) return position;
      ++position;
    }
    return -1;
  }

 private:
  bool Fits(const CTacticTemplate* t) const { return t && t->FitsSituation(m_category, m_kind); }
  int Count() const {
    int n = 0;
    for (const CTacticTemplate* t : qAsConst(g_TacticTemplateList))
      if (Fits(t)) ++n;
    return n;
  }
  int m_category;
  int m_kind;
  int m_count = 0;
};

// The first of the four lines (or pairs) with an empty slot and a non-zero target gives its
// minutes away: the first loses them, the second gives them to the first, the third half to the
// first and the rest to the second, the fourth a third each to the first two and the rest to
// the third.
void MoveMinutesOfFirstIncompleteUnit(CPlayer* const* unitSlots, int unitSize, qint16* minutes) {
  for (int unit = 0; unit < 4; ++unit) {
    bool complete = true;
    for (int i = 0; i < unitSize; ++i)
      if (!unitSlots[unit * unitSize + i]) complete = false;
    const int t = minutes[unit];
    if (complete || t == 0) continue;
    const auto gain = [minutes](int to, int m) { minutes[to] = static_cast<qint16>(minutes[to] + m); };
    switch (unit) {
      case 1:
        gain(0, t);
        break;
      case 2:
        gain(0, t / 2);
        gain(1, t - t / 2);
        break;
      case 3:
        gain(0, t / 3);
        gain(1, t / 3);
        gain(2, t - 2 * (t / 3));
        break;
      default:
        break;
    }
    minutes[unit] = 0;
    return;
  }
}

// Index integer(r x n) for a fresh draw; n or more for the largest draw.
int DrawIndex(int n) { return static_cast<int>(EngineRandUnit() * n); }
}  // namespace

void ApplyGameplan(CTeam* team) {
  CSim& sim = *g_CSim;
  if (!team || !sim.Game) return;
  const SideScore score = ScoreOf(sim, team);
  const quint16 entry =
      team->gameplan[GameplanPhase(sim.Period, sim.Clock)][GameplanScoreState(score.own - score.opponent)];
  if (entry == kNoGameplanTemplate || entry == kUnsetGameplanEntry) return;
  const CTacticTemplate* tmpl = GetTacticTemplateByIndex(entry);
  if (!tmpl) return;
  ApplyTemplateToSide(tmpl, score.side);
  RebalanceIceTime(score.side);
}

void ChooseComputerTactic(CTeam* team) {
  CSim& sim = *g_CSim;
  if (!team || !sim.Game) return;
  const SideScore score = ScoreOf(sim, team);
  int need = (score.opponent - score.own) * (sim.Period + 1);
  need += CoachNeed(team);
  need += LeagueScoringNeed(sim.League);
  const int category = CategoryForNeed(need);
  const int roll = static_cast<int>(EngineRandUnit() * 5 + 1) + AggressionEdge(*sim.Game, score.side);
  const int kind = KindForRoll(roll);

  const qint32 current = std::max<qint32>(sim.TacticTemplateId(score.side), 0);
  const CTacticTemplate* kept = GetTacticTemplateByIndex(current);
  const bool keep = score.own >= score.opponent && kept && kept->FitsSituation(category, kind);
  if (!keep) {
    const Candidates candidates(category, kind);
    const int n = candidates.size();
    const int index = DrawIndex(n);
    if (index < n) {
      const CTacticTemplate* pick = candidates.At(index);
      if (pick && pick->id == current && n >= 2) {
        const int again = DrawIndex(n - 1);
        if (again < n - 1) pick = candidates.At(again, candidates.PositionOf(current));
      }
      ApplyTemplateToSide(pick, score.side);
    }
  }
  RebalanceIceTime(score.side);
}

void ApplyTemplateToSide(const CTacticTemplate* tmpl, int side) {
  if (!tmpl) return;
  ApplyTacticSettingsToSide(tmpl->settings, tmpl->zoneTable, tmpl->id, side);
}

void ApplyTacticSettingsToSide(const TacticSettings& settings, const ZoneTable& zones, qint32 templateId, int side) {
  CSim& sim = *g_CSim;
  const auto setting = [&settings](int number) { return static_cast<qint16>(settings[number - 1]); };
  sim.TacticTemplateId(side) = templateId;
  sim.ShotTargeting(side) = setting(1);
  sim.tacticSetting1[side] = setting(2);
  sim.tacticSetting2[side] = setting(3);
  sim.PullGoalieSeconds(side)[0] = setting(4);
  sim.PullGoalieSeconds(side)[1] = setting(5);
  for (int i = 0; i < kForwardLineTargets; ++i) sim.ForwardLineMinutes(side)[i] = setting(6 + i);
  for (int i = 0; i < kDefencePairTargets; ++i) sim.DefencePairMinutes(side)[i] = setting(10 + i);
  for (int i = 0; i < kSpecialTeamShares; ++i) sim.SpecialTeamShares(side)[i] = setting(kShareSettings[i]);
  for (int group = 0; group < kLineTacticSettings; ++group)
    for (int unit = 0; unit < kLineTacticSlots; ++unit)
      sim.LineTactic(side, static_cast<LineTacticSetting>(group), unit) =
          setting(kFirstLineTacticSetting + group * kLineTacticSlots + unit);
  for (int s = 0; s < kZoneSituations; ++s) {
    auto& rows = sim.ZoneAssignments(side, s);
    for (int z = 0; z < kRinkZones; ++z)
      for (int p = 0; p < kOnIceSlots; ++p) rows[z][p] = zones[ZoneCell(s, z, p)];
  }
}

void RebalanceIceTime(int side) {
  if (side != kAwaySide && side != kHomeSide) return;
  CSim& sim = *g_CSim;
  MoveMinutesOfFirstIncompleteUnit(sim.ForwardLines[side], 3, sim.ForwardLineMinutes(side));
  MoveMinutesOfFirstIncompleteUnit(sim.DefenceLines[side], 2, sim.DefencePairMinutes(side));
}

void ApplyTacticsToBothTeams() {
  for (CTeam* team : {g_CSim->AwayTeam, g_CSim->HomeTeam}) {
    if (!team) continue;
    if (team->IsAreaHandledByAi(kTacticsArea))
      ChooseComputerTactic(team);
    else
      ApplyGameplan(team);
  }
}
