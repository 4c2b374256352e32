#pragma once
#include <QVector>

#include "world/records/store/fwd.h"

// While a RosterIndexScope is open (the day advance and today's games hold one), the players who
// belong to a team, by team or by franchise team, are looked up in an index built once, at the
// first lookup of the outermost scope, instead of walking the whole player list. Its buckets are
// kept when the scope closes: the next outermost scope's first lookup compares every player's
// record and teams with those filed and files again only what differs, so changes between scopes
// need no note. A player whose
// team or franchise team changes while a scope is open must be noted with NoteRosterMove; noted
// players and players appended to the list after the build are candidates of the teams their
// fields name at the lookup. Candidates may include players who have since left: callers test
// the fields themselves.
class RosterIndexScope {
 public:
  RosterIndexScope();
  ~RosterIndexScope();
  RosterIndexScope(const RosterIndexScope&) = delete;
  RosterIndexScope& operator=(const RosterIndexScope&) = delete;
};

// Records that the player's team or franchise team changed (or is about to). Nothing outside a
// scope.
void NoteRosterMove(const CPlayer* player);

// The players whose team or franchise team may be `teamId` (-1: players without one), in
// player-list order, without null entries. Outside a scope: every player of the list.
void CollectRosterCandidates(int teamId, QVector<CPlayer*>& out);
// The same as a list of its own, for a loop over one team's players.
QVector<CPlayer*> RosterCandidates(int teamId);

// The free-agent pool: players whose franchise team is none or a team outside every playable
// league, in player-list order, together with the candidates of each of `teamIds` (-1 entries
// are skipped) and without repeats. Retired and removed players are left out of the pool (not
// out of the teams' candidates). Outside a scope: every player of the list.
void CollectOrganisationCandidates(const qint32* teamIds, int teamCount, bool withFreeAgents, QVector<CPlayer*>& out);

// The players whose team (not franchise team) is one of `teamIds` (negative entries are skipped),
// in player-list order, each once: those of the teams' candidates who play for one of them.
// Outside a scope: a walk of the whole list.
void CollectTeamPlayers(const qint32* teamIds, int teamCount, QVector<CPlayer*>& out);

// The free-agent pool of CollectOrganisationCandidates (with free agents, without teams) in the
// order of SortPlayersByAbilityDesc (estimated ability without a team, larger first, then last
// names, then list order). The order is kept for the day and re-checked against every player's
// estimate at each lookup. False outside a scope (`out` empty).
bool CollectFreeAgentsByAbility(QVector<CPlayer*>& out);

// The list of CollectFreeAgentsByAbility read one player at a time, as far as the reader goes:
// Open() takes the pool's order and the moved and appended free agents as that lookup would
// then, Next() gives the same players in the same order without building the whole list. With
// verification on, Open() also builds the list and every player read is checked against it.
class FreeAgentPoolReader {
 public:
  // False outside a scope: Next() then finds none.
  bool Open();
  // The next player of the list; null after the last.
  CPlayer* Next();

  struct Keyed {
    double key;
    CPlayer* player;
  };

 private:
  QVector<qint32> ids_;  // the pool's order, shared with the index
  QVector<double> keys_;
  QVector<Keyed> extra_;  // the moved and appended free agents, in the same order
  int n_ = 0;
  int e_ = 0;
  bool verify_ = false;
  QVector<CPlayer*> expected_;
  int read_ = 0;
};

// While a SteadyEstimatesScope is open, the caller holds that no player's ability or scouting
// error changes unless he is noted with NoteRosterMove or appended to the list (the computer's
// trades and transfers; new records in freed slots are noted): after its first check in the
// scope, the order of CollectFreeAgentsByAbility is checked against the moved players' estimates
// only, not against every estimate of the pool. With verification on, every lookup still checks
// them all and counts an order the moved players' check kept wrongly as a miss.
class SteadyEstimatesScope {
 public:
  SteadyEstimatesScope();
  ~SteadyEstimatesScope();
  SteadyEstimatesScope(const SteadyEstimatesScope&) = delete;
  SteadyEstimatesScope& operator=(const SteadyEstimatesScope&) = delete;
};

// The players without a team and without a franchise team (neither retired nor removed), in
// player-list order. Outside a scope: every player of the list.
void CollectUnattachedCandidates(QVector<CPlayer*>& out);

// The players who play for the team that holds them, a team of a junior-source league whose
// rules set `maximumAge`, in player-list order. Outside a scope: every player of the list.
void CollectJuniorSourceCandidates(int maximumAge, QVector<CPlayer*>& out);

// The pools are rebuilt by themselves when teams or leagues are added. This drops them (not the
// team index) for a rebuild at the next lookup: for edits that move a team to another league or
// change a league's playability, kind or maximum age while a scope is open.
void InvalidateRosterPools();

// Test seam: with verification on, every lookup also walks the whole list and counts each player
// of that team or pool the index missed, and each ability order of the pool (sorted from the last
// order, that of an earlier day too) that differs from the whole pool sorted afresh.
void SetRosterIndexVerification(bool on);
int RosterIndexMisses();
