// Participants of relegation and interleague tournaments, round-robin standings, the
// interleague bracket and the settling of a relegation round robin.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/leagues/tournamentteams.h"
#include "world/order/teamorder.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Reads totals that GetRoundRobinStandings has just calculated for the tournament, so call it
// after that method. A missing team counts as 0 points.
quint16 TotalPoints(const CTeam* team) { return team ? team->statTotals.Counter(kStatPoints) : 0; }

// A league's active teams by the league criterion; empty without the league.
QList<CTeam*> Collect(int leagueId) {
  const CLeague* league = GetLeagueByIndex(leagueId);
  if (!league) return {};
  QList<CTeam*> teams = ActiveLeagueTeams(*league);
  OrderByLeagueCriterion(teams, *league);
  return teams;
}

// Up to `count` teams from the end of the list upwards: the worst first.
QList<CTeam*> Worst(const QList<CTeam*>& teams, int count) {
  // From A, B, C, D a count of 2 gives D, C. A count above the size returns the whole list
  // reversed.
  QList<CTeam*> out;
  for (int i = teams.size() - 1; i >= 0 && out.size() < count; --i) out.append(teams.at(i));
  return out;
}

// Resizing keeps old entries, so the loop overwrites each slot with id -1 and score 0.
void ResetBracket(QVector<qint32>& bracket, int slotCount) {
  bracket.resize(2 * slotCount);
  for (int i = 0; i < bracket.size(); i += 2) {
    bracket[i] = -1;
    bracket[i + 1] = 0;
  }
}

// A null team or a slot beyond the table is ignored. SetupInterleagueRound relies on this when it
// passes value() results from a short standings list.
void PutTeam(QVector<qint32>& bracket, int slot, const CTeam* team, qint32 score = 0) {
  if (!team || 2 * slot + 1 >= bracket.size()) return;
  bracket[2 * slot] = team->id;
  bracket[2 * slot + 1] = score;
}
}  // namespace

// Round robins collect teams in participants, other formats write id and score pairs straight into
// bracketFinal. Teams keep the order in which they are taken, so the first one fills slot 0, and a
// repeated team is dropped without a replacement.
void CTournament::CalcParticipants() {
  participants.clear();
  if (!isRoundRobin) bracketFinal.clear();
  const auto take = [&](const QList<CTeam*>& teams) {
    for (CTeam* team : teams) {
      if (!team) continue;
      if (isRoundRobin) {
        if (!participants.contains(team)) participants.append(team);
      } else {
        bool present = false;
        for (int i = 0; i < bracketFinal.size(); i += 2) present = present || bracketFinal.at(i) == team->id;
        if (!present) bracketFinal << team->id << 0;
      }
    }
  };

  if (participantsFromLeague) {
    const QList<CTeam*> teams = Collect(leagueId);
    int m = 0;
    // Looks for the tournament that this one feeds. If that one takes the top 2 of this league
    // directly, m is 2 and a participantCount of 4 selects places 3 to 6 here. The offset applies
    // only when taking from the top.
    for (const CTournament* t : g_TournamentList) {
      if (!t || t->linkedTournamentId != id) continue;
      m = t->leagueId == leagueId ? t->teamsFromLeague : t->teamsFromSecondLeague;
      break;
    }
    take(takeFromTop ? teams.mid(m, participantCount) : Worst(teams, participantCount));
    return;
  }
  // From here on two leagues are involved; if either is missing, the lists stay empty as cleared
  // above.
  if (!GetLeagueByIndex(leagueId) || !GetLeagueByIndex(secondLeagueId)) return;
  if (teamsFromLeague > 0) take(Worst(Collect(leagueId), teamsFromLeague));
  if (linkedTournamentId == -1) {
    take(Collect(secondLeagueId).mid(0, teamsFromSecondLeague));
    return;
  }
  if (const CTournament* linked = GetTournamentByIndex(linkedTournamentId)) {
    // The number of places depends on whether the linked tournament belongs to the same owner
    // league as this one.
    const int c = linked->leagueId == leagueId ? teamsFromLinkedSameLeague : teamsFromLinkedOtherLeague;
    if (linked->kind == kTournamentRelegation) {
      QList<CTeam*> standings;
      linked->GetRoundRobinStandings(standings);
      take(linked->takeFromTop ? standings.mid(0, c) : Worst(standings, c));
    } else if (c >= 2) {
      // With two or more places both finalists go through, so the result of the linked final does
      // not matter.
      take({GetTeamByIndex(linked->GetBracketSlot(kRoundFinal, 0, 0)),
            GetTeamByIndex(linked->GetBracketSlot(kRoundFinal, 1, 0))});
    } else {
      qint32 winner = linked->GetFinalTeamId(false);
      // With no winner known, the team in the upper slot of the final takes the place, so it is
      // not left empty.
      if (winner < 0) {
        winner = linked->GetBracketSlot(kRoundFinal, 0, 0);
        if (g_trace_mode) TraceLog(QStringLiteral("CalcParticipants (%1) -> %2 no winner").arg(name, linked->name));
      }
      take({GetTeamByIndex(winner)});
    }
  }
  if (teamsFromSecondLeague > 0) take(Collect(secondLeagueId).mid(0, teamsFromSecondLeague));
}

// The host comes first and does not use up one of the shared places. Later additions skip teams
// already present, so a host that also qualifies through its league appears once.
void CTournament::CalcInterleagueParticipants() {
  participants.clear();
  CTeam* host = GetTeamByIndex(hostTeamId);
  if (host) participants.append(host);
  const auto add = [&](CTeam* team) {
    if (team && !participants.contains(team)) participants.append(team);
  };
  if (qualifyingTournamentIds.isEmpty()) {
    // Without leagues there is nobody to share the places out to.
    if (leagueIds.isEmpty()) return;
    // Integer division: 8 places over 3 leagues give 2 each, and the remaining 2 stay unfilled.
    const int per = participantCount / leagueIds.size();
    for (qint32 leagueIndex : leagueIds) {
      CLeague* league = GetLeagueByIndex(leagueIndex);
      if (!league) continue;
      league->CalculateStandings(-1, -1, 1, false);
      for (CTeam* team : LeagueTeamsByPlace(*league).mid(0, per)) add(team);
    }
    return;
  }
  for (qint32 tournamentId : qualifyingTournamentIds) {
    const CTournament* t = GetTournamentByIndex(tournamentId);
    if (!t) continue;
    const qint32 winner = t->GetFinalTeamId(false);
    if (winner < 0) continue;
    // If the host won the qualifying tournament it already has its place, so the id from
    // GetFinalTeamId(true) is used instead.
    add(GetTeamByIndex(host && winner == host->id ? t->GetFinalTeamId(true) : winner));
  }
}

// Fills the bracket of currentRound. The start round draws on the participants or the group
// standings, later rounds on the winners of the round before. After a group stage the start round
// can be set up twice, with a tie game for third place in between.
void CTournament::SetupInterleagueRound() {
  if (hasGroupStage && currentRound == kRoundGroupStage) {
    CreateRoundRobinGames();
    return;
  }
  const int r = TournamentRoundIndex(currentRound);
  QVector<qint32>* table = GetBracket(currentRound);
  if (!table || r < 0) return;

  if (currentRound == startRound) {
    ResetBracket(*table, teamsPerRound[r]);
    if (!hasGroupStage) {
      for (int i = 0; i < participants.size(); ++i) PutTeam(*table, i, participants.at(i));
      return;
    }
    QList<CTeam*> s;
    GetRoundRobinStandings(s);
    const int quarter = TournamentRoundIndex(kRoundQuarterfinals);
    // This matters on the second pass, after the tie game set up below has been played. Slots 2
    // and 5 are the ones it was placed in, and standings alone could still rank its winner fourth.
    if (tieGamePlayed && s.size() >= 4) {
      // The tie game's winner ranks third.
      const qint32 tieWinner = GetSeriesWinner(kRoundQuarterfinals, 2, 5);
      if (tieWinner >= 0 && tieWinner == s.at(3)->id) s.swapItemsAt(2, 3);
    }
    if (winnerToFinal && startRound == kRoundSemifinals) {
      const bool tieDue =
          tieGameForThird && !tieGamePlayed && s.size() >= 3 && TotalPoints(s.at(2)) == TotalPoints(s.value(3));
      // Steps back to the quarterfinal table for a single game. The top two get a score of 1,
      // which already meets the one win needed, so no game is added for them. The table needs at
      // least 6 slots, or PutTeam would drop the fourth team. Setting tieGamePlayed now keeps the
      // second pass from scheduling the game again.
      if (tieDue) {
        currentRound = kRoundQuarterfinals;
        winsNeeded[quarter] = 1;
        tieGamePlayed = true;
        ResetBracket(bracketQuarterfinals, teamsPerRound[quarter]);
        PutTeam(bracketQuarterfinals, 0, s.value(0), 1);
        PutTeam(bracketQuarterfinals, 1, s.value(1), 1);
        PutTeam(bracketQuarterfinals, 2, s.value(2));
        PutTeam(bracketQuarterfinals, 5, s.value(3));
      } else {
        // The group winner starts with the full number of wins and so passes the semifinal without
        // playing, while second and third meet.
        PutTeam(*table, 0, s.value(0), winsNeeded[r]);
        PutTeam(*table, 1, s.value(1));
        PutTeam(*table, 2, s.value(2));
      }
      return;
    }
    // The shortcut exists only for a semifinal start. Clearing the flag makes the final take its
    // teams from the ordinary winners instead of the fixed semifinal slots.
    winnerToFinal = false;
    for (int k = 0; k < s.size(); ++k) PutTeam(*table, k, s.at(k));
    return;
  }

  if (winnerToFinal && currentRound == kRoundFinal) {
    const qint32 first = GetBracketSlot(kRoundSemifinals, 0, 0);
    const qint32 second = GetSeriesWinner(kRoundSemifinals, 1, 2);
    ResetBracket(*table, teamsPerRound[r]);
    PutTeam(*table, 0, GetTeamByIndex(first));
    PutTeam(*table, 1, GetTeamByIndex(second));
    return;
  }
  const QList<CTeam*> winners = GetPreviousRoundWinners();
  ResetBracket(*table, teamsPerRound[r]);
  for (int k = 0; k < winners.size(); ++k) PutTeam(*table, k, winners.at(k));
  if (g_trace_mode && (currentRound == kRoundQuarterfinals || currentRound == kRoundSemifinals)) {
    const QString line = QStringLiteral("Tournament - Calculate Participants - 0C0D - R%1")
                             .arg(currentRound == kRoundQuarterfinals ? 2 : 3);
    for (int i = 0; i < table->size(); i += 2)
      if (table->at(i) < 0) TraceLog(line);
  }
}

// Though const, this recalculates the shared statTotals of each participant for this tournament,
// replacing what they held. The stable sort leaves teams that compare equal in participant order.
void CTournament::GetRoundRobinStandings(QList<CTeam*>& out) const {
  out.clear();
  for (CTeam* team : participants) {
    if (!team) continue;
    team->CalcStatTotals(id);
    out.append(team);
  }
  std::stable_sort(out.begin(), out.end(), SortTeamsByTotalsPointsDesc);
}

// With 2 places and the order outsider X, owner A, outsider Y, owner B, owner C, X goes up and up
// becomes 1. Walking from the bottom, C goes down, and B and Y stay. Without rules there are 0
// places, so every team in the standings has its flag cleared.
bool CTournament::SettleRelegationRoundRobin() {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(leagueId));
  const int places = rules ? rules->relegationTeams : 0;
  QList<CTeam*> s;
  GetRoundRobinStandings(s);
  int up = 0;
  for (int i = 0; i < places && i < s.size(); ++i) {
    const bool outsider = s.at(i)->league != leagueId;
    s.at(i)->SetChangesLeague(outsider);
    if (outsider) ++up;
  }
  // As many owner-league teams go down, from the bottom, as outsiders finished in the places.
  for (int i = s.size() - 1; i >= places && i >= 0; --i) {
    const bool down = up > 0 && s.at(i)->league == leagueId;
    s.at(i)->SetChangesLeague(down);
    if (down) --up;
  }
  for (CTeam* team : participants) {
    if (!team) continue;
    team->ReleaseTryoutPlayers();
    const CLeague* league = GetLeagueByIndex(team->league);
    // Teams without a league, or in one that is not a full league, lose their franchise roster
    // list here.
    if (!league || !league->isFullLeague) team->franchiseRoster.clear();
  }
  return true;
}
