/*
 * Answers small questions by scanning the global league, team and template lists once per call,
 * with nothing cached, so a result reflects the lists as they stand. Null entries can occur in
 * these lists and are skipped throughout.
 */
#include "world/lookups/worldlookups.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/playertemplate.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kNoRankSum = 9999;  // rank sums from this value on mean "not ranked"

template <class Test>
quint16 CountLeagues(Test test) {
  // The null check sits here, so a test may take its league by reference.
  return static_cast<quint16>(
      std::count_if(g_LeagueList.cbegin(), g_LeagueList.cend(), [&](const CLeague* l) { return l && test(*l); }));
}
}  // namespace

quint16 CountTeamsInPlayableLeagues() {
  return static_cast<quint16>(std::count_if(g_TeamList.cbegin(), g_TeamList.cend(), [](const CTeam* team) {
    if (!team || !team->active) return false;
    const CLeague* league = GetLeagueByIndex(team->league);
    // Only isPlayable counts here; unlike in CountPlayableLeagues, the league need not be a full
    // one.
    return league && league->isPlayable;
  }));
}

quint16 CountPlayableLeagues() {
  return CountLeagues([](const CLeague& l) { return l.isFullLeague && l.isPlayable; });
}

quint16 CountOtherLeagues() {
  return CountLeagues([](const CLeague& l) { return l.isFullLeague && l.isOtherLeague; });
}

CLeague* GetTopFullLeague() {
  CLeague* top = nullptr;
  int topSum = kNoRankSum;
  for (CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague) continue;
    // Summed without wrapping: five large rank values must not come out as a small sum.
    int sum = 0;
    for (quint16 rank : league->rankingValues) sum += rank;
    // The strict comparison keeps the earlier league on a tie: sums 40, 25, 25 give the second
    // league.
    if (sum < topSum) {
      top = league;
      topSum = sum;
    }
  }
  return top;
}

double GetLowestPlayableLeaguePrestige() {
  double lowest = 1.0;
  for (const CLeague* league : g_LeagueList)
    if (league && league->isPlayable) lowest = std::min(lowest, league->prestige);
  return lowest;
}

bool HasFullLeagueInNation(int nationIndex, bool playable) {
  return std::any_of(g_LeagueList.cbegin(), g_LeagueList.cend(), [&](const CLeague* l) {
    // With playable false the flag is ignored; it does not ask for a league that is not playable.
    return l && l->isFullLeague && l->nationIndex == nationIndex && (!playable || l->isPlayable);
  });
}

int FindTemplateIndexByName(const QString& text) {
  for (int i = 0; i < g_TemplateList.size(); ++i) {
    const CPlayerTemplate* t = g_TemplateList.at(i);
    // An index of 0 can therefore also be a real match on the first entry.
    if (t && t->name.contains(text, Qt::CaseSensitive)) return i;
  }
  return 0;
}
