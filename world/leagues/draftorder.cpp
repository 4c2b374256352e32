// The draft order: the random order of an initial draft, the expansion teams' order, and the
// reverse standings of a regular draft with the playoff results and the first-pick lottery.
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/teamorder.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// The slots count teams, not pairings, so each round has half the slots of the round before it.
constexpr int kRoundOfSixteenSlots = 16;
constexpr int kQuarterfinalSlots = 8;
constexpr int kSemifinalSlots = 4;
constexpr int kFinalSlots = 2;

bool BelongsTo(const CTeam* team, const CLeague* league) {
  return team && team->active && league && team->league == league->id;
}

// The second and third league may be null and are then left out of the event. A negative winner
// tells the listeners that no lottery moved a team.
void AnnounceOrder(const CLeague* first, const CLeague* second, const CLeague* third, int draftId, qint32 winner) {
  DraftOrderSet event;
  event.draft = draftId;
  for (const CLeague* league : {first, second, third})
    if (league) event.leagues.append(league->id);
  event.lotteryWinner = winner;
  EmitWorldEvent(event);
}

// The team's history entry of the season that began in the previous calendar year.
const CTeamHistoryEntry* LastSeasonEntryOf(const CTeam& team) {
  // In 2024 this looks for the entry of season 2023. Both sides are cut to 16 bits so that they
  // compare alike.
  const quint16 lastSeason = static_cast<quint16>(WorldDate().year() - 1);
  for (const CTeamHistoryEntry* entry : team.history)
    if (entry && static_cast<quint16>(entry->season) == lastSeason) return entry;
  return nullptr;
}

bool InBracket(const CTournament& playoffs, int round, int slotCount, qint32 teamId) {
  for (int slot = 0; slot < slotCount; ++slot)
    if (playoffs.GetBracketSlot(round, slot, 0) == teamId) return true;
  return false;
}

// The first tournament of the list that takes the league's best teams.
const CTournament* FindDraftPlayoffs(const CLeague& league) {
  for (const CTournament* t : g_TournamentList)
    if (t && t->leagueId == league.id && t->takeFromTop) return t;
  return nullptr;
}

// The active teams of the leagues, best first.
QList<CTeam*> RankTeams(CLeague* first, CLeague* second, CLeague* third) {
  QList<CTeam*> teams;
  // The first league's rules choose the ranking for all the leagues together; without rules the
  // teams are ranked by points. The first league must not be null, which SetDraftOrder checks
  // before it calls this.
  const CLeagueRules* rules = GetRulesByIndex(first->rulesIndex);
  const bool byWinShare = rules && rules->RanksByWinPercentage();
  if (!second && !third) {
    const bool historical = IsHistoricalWorld();
    // The standings are calculated before the sort, so that the comparison does not work on old
    // figures. A historical world ranks by last season's results instead of the current ones.
    first->CalculateStandings(-1, -1, 0, false);
    first->GetActiveTeams(teams);
    if (byWinShare)
      std::sort(teams.begin(), teams.end(), historical ? SortTeamsByLastSeasonWinPctDesc : SortTeamsByWinPctDesc);
    else
      std::sort(teams.begin(), teams.end(), historical ? SortTeamsByLastSeasonPointsDesc : SortTeamsByPointsDesc);
    return teams;
  }
  for (CTeam* team : g_TeamList)
    if (BelongsTo(team, first) || BelongsTo(team, second) || BelongsTo(team, third)) teams.append(team);
  std::sort(teams.begin(), teams.end(), byWinShare ? SortTeamsByWinPctDesc : SortTeamsByPointsDesc);
  return teams;
}

}  // namespace

// Fills `order` as one flat list of team ids, round after round, which GetPickingTeamId reads at
// round * picksPerRound + pick. The old order is dropped first, so a call without a first league
// leaves it empty. Only the expansion branch sets picksPerRound here; for the other drafts it must
// already fit the number of teams in a round.
void CDraft::SetDraftOrder(CLeague* first, CLeague* second, CLeague* third) {
  order.clear();
  if (!first) return;

  if (isInitialDraft) {
    QList<CTeam*> left;
    for (CTeam* team : g_TeamList)
      if (BelongsTo(team, first)) left.append(team);
    // Taking each drawn team out of `left` makes this a shuffle in which every team appears
    // exactly once.
    QList<CTeam*> drawn;
    while (!left.isEmpty()) drawn.append(left.takeAt(RandIndex(left.size())));
    for (int round = 0; round < rounds; ++round) {
      // Rounds count from 0, so a serpentine draft turns the odd ones round: teams A, B, C pick as
      // A B C, then C B A, then A B C again.
      const bool reverse = serpentine && round % 2 == 1;
      for (int i = 0; i < drawn.size(); ++i) order.append(drawn.at(reverse ? drawn.size() - 1 - i : i)->id);
    }
    return;
  }

  if (isExpansionDraft) {
    int firstRound = 0;
    for (int round = 0; round < rounds; ++round) {
      const bool reverse = serpentine && round % 2 == 1;
      const int count = g_TeamList.size();
      for (int i = 0; i < count; ++i) {
        const CTeam* team = g_TeamList.at(reverse ? count - 1 - i : i);
        // Both directions walk the whole team list and skip the others here, so the turned rounds
        // hold the same teams as the straight ones.
        if (!BelongsTo(team, first) || !team->expansionTeam) continue;
        order.append(team->id);
        if (round == 0) ++firstRound;
      }
    }
    // The picks are counted in round 0 alone, as each round repeats the same teams. Two expansion
    // teams over 35 rounds give 70 entries and 2 picks per round.
    picksPerRound = static_cast<quint16>(firstRound);
    return;
  }

  QList<CTeam*> ranked = RankTeams(first, second, third);
  if (orderType == kDraftOrderReverseStandings) {
    QList<CTeam*> firstPicks;
    // The index stays put after a team is taken out, because the next team has moved into its
    // place; advancing it would skip that team.
    for (int i = 0; i < ranked.size();) {
      if (ranked.at(i)->firstPickFlag) {
        ranked.at(i)->firstPickFlag = false;
        firstPicks.append(ranked.takeAt(i));
      } else {
        ++i;
      }
    }
    // The order is read from the back of the ranking, so teams put at its end pick first, and do
    // so in every round. With A B C D ranked best first and B and D marked, the list becomes A C B
    // D and each round runs D B C A.
    ranked.append(firstPicks);
    for (int round = 0; round < rounds; ++round)
      for (int i = ranked.size() - 1; i >= 0; --i) order.append(ranked.at(i)->id);
    AnnounceOrder(first, second, third, id, kNoIndex);
    return;
  }
  // For any other order type `order` stays empty, yet the event is still sent.
  if (orderType != kDraftOrderLottery) {
    AnnounceOrder(first, second, third, id, kNoIndex);
    return;
  }

  // Every pass walks the ranking from the worst team up.
  QList<CTeam*> worstFirst;
  for (int i = ranked.size() - 1; i >= 0; --i) worstFirst.append(ranked.at(i));
  // Each pass appends the teams its test accepts and keeps them worst first. The tests must not
  // overlap, or a team would get two picks in the round.
  auto pass = [&](auto&& takes) {
    for (const CTeam* team : worstFirst)
      if (takes(*team)) order.append(team->id);
  };

  const CTournament* playoffs = FindDraftPlayoffs(*first);
  const bool historical = IsHistoricalWorld();
  // This dereferences `playoffs` and may be called only in the branch where a tournament was
  // found.
  auto inPlayoffs = [&](const CTeam& team) {
    return InBracket(*playoffs, kRoundOfSixteen, kRoundOfSixteenSlots, team.id) ||
           InBracket(*playoffs, kRoundQuarterfinals, kQuarterfinalSlots, team.id) ||
           InBracket(*playoffs, kRoundSemifinals, kSemifinalSlots, team.id) ||
           InBracket(*playoffs, kRoundFinal, kFinalSlots, team.id);
  };
  // Without a playoff tournament this single pass takes every team, and the passes after the
  // lottery are skipped.
  if (!playoffs) {
    pass([](const CTeam&) { return true; });
  } else if (historical) {
    // A team without an entry for last season counts as having missed the playoffs. The two later
    // passes require an entry, so each team lands in exactly one of the three.
    pass([](const CTeam& team) {
      const CTeamHistoryEntry* entry = LastSeasonEntryOf(team);
      return !entry || !entry->playoffs;
    });
  } else {
    pass([&](const CTeam& team) { return !inPlayoffs(team); });
  }

  // The draw must come here, while `order` holds just the teams outside the playoffs: its size
  // limits who can win. Ticket 600 falls in row 1 and picks the second-worst team; ticket 100
  // falls in row 7, which with only 5 such teams gives -1 and moves nobody.
  int winner = DrawDraftLotteryWinner(order.size());

  if (playoffs && historical) {
    pass([](const CTeam& team) {
      const CTeamHistoryEntry* entry = LastSeasonEntryOf(team);
      return entry && entry->playoffs && !entry->thirdSeasonFlag;
    });
    pass([](const CTeam& team) {
      const CTeamHistoryEntry* entry = LastSeasonEntryOf(team);
      return entry && entry->playoffs && entry->thirdSeasonFlag;
    });
  } else if (playoffs) {
    const CTournament& t = *playoffs;
    // A team is placed by the last round it reached: present in this round's slots and absent from
    // the next. Losers of an early round therefore pick before those who went further.
    pass([&](const CTeam& team) {
      return InBracket(t, kRoundOfSixteen, kRoundOfSixteenSlots, team.id) &&
             !InBracket(t, kRoundQuarterfinals, kQuarterfinalSlots, team.id);
    });
    pass([&](const CTeam& team) {
      return InBracket(t, kRoundQuarterfinals, kQuarterfinalSlots, team.id) &&
             !InBracket(t, kRoundSemifinals, kSemifinalSlots, team.id);
    });
    pass([&](const CTeam& team) {
      return InBracket(t, kRoundSemifinals, kSemifinalSlots, team.id) &&
             !InBracket(t, kRoundFinal, kFinalSlots, team.id);
    });
    const qint32 champion = t.GetFinalTeamId(false);
    // With the final decided, the runner-up picks second to last and the champion last. Until then
    // both finalists follow in ranking order, the worse one first.
    if (champion >= 0) {
      const qint32 runnerUp = t.GetFinalTeamId(true);
      pass([&](const CTeam& team) { return team.id == runnerUp; });
      pass([&](const CTeam& team) { return team.id == champion; });
    } else {
      pass([&](const CTeam& team) { return InBracket(t, kRoundFinal, kFinalSlots, team.id); });
    }
  }

  // Teams with the first-pick mark go to the front; they take the place of the lottery.
  bool moved = false;
  // Moving a team to the front shifts only the entries before it, so the loop misses none. If
  // several are marked, the one found last ends up first: A B C with B and C marked becomes B A C,
  // then C B A.
  for (int i = 0; i < order.size(); ++i) {
    CTeam* team = GetTeamByIndex(order.at(i));
    if (!team || !team->firstPickFlag) continue;
    team->firstPickFlag = false;
    order.move(i, 0);
    moved = true;
  }
  if (moved) winner = -1;

  // The copy is taken after the marked teams have moved but before the lottery winner does, so the
  // lottery changes the first round alone. With winner 3, A B C D becomes D A B C in round one and
  // stays A B C D afterwards.
  const QVector<qint32> laterRounds = order;
  qint32 winnerTeam = -1;
  if (winner >= 0 && winner < order.size()) {
    winnerTeam = order.at(winner);
    order.move(winner, 0);
  }
  for (int round = 1; round < rounds; ++round) order += laterRounds;
  AnnounceOrder(first, second, third, id, winnerTeam);
}
