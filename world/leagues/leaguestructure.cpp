// League structure edits, the draft eligibility of players, draft pick values and the end of
// the post-season.
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

constexpr qint32 kNotDraftable = -2;

// The team leaves its league and is dissolved.
void DissolveTeam(CTeam* team) {
  // Called while the team still carries its old league, conference and division; the roster pools
  // are invalidated last, once these are gone.
  team->RemoveFromLeague();
  team->league = kNoIndex;
  team->conference = kNoIndex;
  team->division = kNoIndex;
  InvalidateRosterPools();
}

// Games played this season: the seven results of the season line.
int SeasonGamesPlayed(const CTeam& team) { return team.seasonLine.Games(); }

// The tournament is over: a round robin once its last game is played (one without games once
// its start date is reached), a bracket once a final slot with a team has the wins needed.
bool IsTournamentDecided(const CTournament& t) {
  // Only the last game in the list is looked at, and a null entry there counts as over.
  if (t.isRoundRobin) {
    if (t.games.isEmpty()) return WorldDate() >= t.startDate;
    const CGame* last = t.games.last();
    return !last || last->played;
  }
  return t.GetFinalTeamId(false) >= 0;
}

int LeagueOfTournament(int index) {
  const CTournament* t = GetTournamentByIndex(index);
  return t ? t->leagueId : kNoIndex;
}
}  // namespace

// `division` is a slot of the whole league, not 0 to 3: conference 2 accepts 8 to 11. Removing 9
// moves 10 and 11 down and empties 11. Unlike the staged removal, which only takes the teams'
// places away, this dissolves them.
void CLeague::RemoveDivision(int conference, int division) {
  const int first = kDivisionsPerConference * conference;
  const int last = first + kDivisionsPerConference - 1;
  if (conference < 0 || conference >= kConferenceSlots || division < first || division > last) return;
  for (int slot = division; slot < last; ++slot) divisionNames[slot] = divisionNames.at(slot + 1);
  divisionNames[last].clear();
  for (CTeam* team : g_TeamList) {
    if (!team || team->league != id) continue;
    if (team->division == division)
      DissolveTeam(team);
    else if (team->conference == conference && team->division > division)
      --team->division;
  }
}

void CLeague::RemoveConference(int conference) {
  if (conference < 0 || conference >= kConferenceSlots) return;
  const int first = kDivisionsPerConference * conference;
  // Walking upwards reads each name before it is overwritten: for conference 6, slots 24-27 take
  // the names of 28-31, which are then emptied.
  for (int slot = first; slot < kDivisionSlots; ++slot) {
    const int from = slot + kDivisionsPerConference;
    divisionNames[slot] = from < kDivisionSlots ? divisionNames.at(from) : QString();
  }
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != id) continue;
    if (team->conference == conference) {
      DissolveTeam(team);
    } else if (team->conference > conference) {
      // A team without a division keeps none.
      if (team->division >= 0) team->division -= kDivisionsPerConference;
      --team->conference;
    }
  }
  // Reads all eight entries, so the league's list must have its full length, empty names included.
  for (int slot = conference; slot < kConferenceSlots - 1; ++slot) conferenceNames[slot] = conferenceNames.at(slot + 1);
  conferenceNames[kConferenceSlots - 1].clear();
}

// Two separate marks. Players whose rights here nobody holds are judged by age: with the flag only
// those without a team, without it also those with one, unless their franchise is in this league.
// With the flag, a player of an active franchise in a full league is also barred from the other
// full leagues, whatever his age.
void CLeague::MarkUndraftablePlayers(bool otherLeaguesToo) {
  const CDraft* draft = RecordAt(g_DraftList, draftIndex);
  for (CPlayer* player : g_PlayerList) {
    if (!player) continue;
    const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
    if (player->GetRightsTeam(id) < 0) {
      const bool hasTeam = franchise || GetTeamByIndex(player->team);
      if (hasTeam && !otherLeaguesToo && franchise && franchise->league == id) continue;
      if (!hasTeam || !otherLeaguesToo) {
        const int age = player->GetAge();
        // Without a draft everyone is too old. With limits of 20 and 25, a player of 21 is still
        // eligible if the second set is used, and one of 26 is not.
        const bool tooOld = !draft || (age > draft->maxAgeOne && (!draft->useSecondSet || age > draft->maxAgeTwo));
        if (tooOld) player->SetRightsTeam(id, kNotDraftable);
      }
    }
    if (!otherLeaguesToo || !franchise || !franchise->active) continue;
    const CLeague* own = GetLeagueByIndex(franchise->league);
    if (!own || !own->isFullLeague) continue;
    for (const CLeague* other : g_LeagueList)
      if (other && other->isFullLeague && other->id != own->id) player->SetRightsTeam(other->id, kNotDraftable);
  }
}

double CLeague::GetDraftPickValue(int round, const CTeam* team, CDraft* draft) {
  if (!team || !draft) return 0.0;
  const CLeagueRules* rules = RulesOf(this);
  const double seasonGames = rules ? rules->regularSeasonGames : 0.0;
  // In an 82-game season the line is 20.5: the flag is set up to 20 games played and off from 21.
  // Without rules it is off.
  const bool byLastSeason = seasonGames * 0.25 > SeasonGamesPlayed(*team);
  CalculateStandings(-1, -1, 1, byLastSeason);
  const int place = team->seasonLine.Counter(kStatPlace);
  // The last place picks first: among 30 teams, place 30 has pick 1 in round 1 and pick 31 in
  // round 2, while place 1 has pick 30.
  const int pick = round * GetTeamCount(-1, -1) - place + 1;
  // Values already built are reused as long as the list reaches this pick, even if players have
  // changed since.
  if (draft->pickValues.size() < pick) BuildDraftPickValues(draft);
  // Round 0 or an unplaced team gives no pick inside the values.
  if (pick < 1 || pick > draft->pickValues.size()) return 0.0;
  return draft->pickValues.at(pick - 1);
}

// Estimates a draft class from the youngest players now on the league's teams. With 7 rounds and
// 30 teams, the 211 youngest are ordered by potential and the best 210 become the values, highest
// first. If there are fewer players, the remaining picks are worth 0, so the list still has one
// entry per pick.
void CLeague::BuildDraftPickValues(CDraft* draft) {
  if (!draft) return;
  QList<CPlayer*> players;
  for (CPlayer* player : g_PlayerList) {
    const CTeam* team = player ? GetTeamByIndex(player->team) : nullptr;
    if (team && team->league == id) players.append(player);
  }
  std::sort(players.begin(), players.end(), SortPlayersByAgeAsc);
  const int picks = draft->rounds * GetTeamCount(-1, -1);
  players = players.mid(0, picks + 1);
  // The values are the true potentials, so the order is too.
  std::stable_sort(players.begin(), players.end(),
                   [](const CPlayer* a, const CPlayer* b) { return a->potential > b->potential; });
  draft->pickValues.clear();
  for (int j = 0; j < picks; ++j) draft->pickValues.append(j < players.size() ? players.at(j)->potential : 0.0);
}

bool CLeague::IsPostseasonFinished() const {
  for (const CTournament* t : g_TournamentList) {
    if (!t || t->isRemoved) continue;
    // A tournament also counts if its pre-round or linked tournament belongs to this league. With
    // no such tournament the post-season is finished.
    const bool involved = t->leagueId == id || t->secondLeagueId == id || LeagueOfTournament(t->preRoundId) == id ||
                          LeagueOfTournament(t->linkedTournamentId) == id;
    if (involved && !IsTournamentDecided(*t)) return false;
  }
  return true;
}
