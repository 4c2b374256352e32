// The teams of each league, by league, for passes that visit every league in turn.
#include "world/leagues/leagueteams.h"

#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// Answers which teams a league has and which farm teams a franchise has, from one shared table
// while a scope is open and from a fresh walk of the team list otherwise. Opening a scope only
// raises the depth; each half of the table is filled by its first lookup and refilled when the
// size of a list it was built from has changed. Closing the outermost scope empties both halves.
struct LeagueTeams {
  int depth = 0;
  bool built = false;
  int builtTeams = 0;
  QVector<QVector<CTeam*>> byLeague;  // by league id; teams of other ids are in `elsewhere`
  QVector<CTeam*> elsewhere;
  bool farmsBuilt = false;
  int farmsTeams = 0;
  QHash<qint32, QVector<qint32>> farms;
};

LeagueTeams& Table() {
  static LeagueTeams table;
  return table;
}

void Build(LeagueTeams& table) {
  table.built = true;
  table.builtTeams = g_TeamList.size();
  const int leagues = g_LeagueList.size();
  table.byLeague = QVector<QVector<CTeam*>>(leagues);
  table.elsewhere.clear();
  // The teams are counted by league first, so that each league's list is written in place.
  QVector<int> counts(leagues, 0);
  // With two leagues, a team of league 0 or 1 is counted; one of league -1 or 2 is not, and goes
  // to `elsewhere` below.
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->league >= 0 && team->league < leagues) ++counts[team->league];
  QVector<CTeam**> write(leagues, nullptr);
  for (int league = 0; league < leagues; ++league) {
    if (counts.at(league) == 0) continue;
    table.byLeague[league].resize(counts.at(league));
    // No list is resized after this, so the pointer stays valid. The second pass must place teams
    // by the same test as the count, or it would write past the end.
    write[league] = table.byLeague[league].data();
  }
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    if (team->league >= 0 && team->league < leagues)
      *write[team->league]++ = team;
    else
      table.elsewhere.append(team);
  }
}

QHash<qint32, QVector<qint32>> BuildFarms() {
  QHash<qint32, QVector<qint32>> farmsOf;
  for (int index = 0; index < g_TeamList.size(); ++index) {
    const CTeam* other = g_TeamList.at(index);
    if (!other) continue;
    for (int slot = 0; slot < kParentTeamSlots; ++slot) {
      const qint32 parent = other->parentTeams[slot];
      if (parent < 0 || !(slot >= 2 || other->active)) continue;
      QVector<qint32>& farms = farmsOf[parent];
      // Indexes arrive in rising order, so a team naming one franchise in two slots can only
      // repeat the last entry; comparing with that entry lists it once.
      if (farms.size() < kParentTeamSlots && (farms.isEmpty() || farms.last() != index)) farms.append(index);
    }
  }
  return farmsOf;
}

QVector<CTeam*> Walk(int leagueId) {
  QVector<CTeam*> teams;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == leagueId) teams.append(team);
  return teams;
}

}  // namespace

LeagueTeamsScope::LeagueTeamsScope() { ++Table().depth; }

LeagueTeamsScope::~LeagueTeamsScope() {
  LeagueTeams& table = Table();
  // The end of an inner scope keeps the table for the outer one.
  if (--table.depth > 0) return;
  table.built = false;
  table.byLeague.clear();
  table.elsewhere.clear();
  table.farmsBuilt = false;
  table.farms.clear();
}

bool LeagueTeamsScopeOpen() { return Table().depth > 0; }

QVector<CTeam*> TeamsOfLeague(int leagueId) {
  LeagueTeams& table = Table();
  if (table.depth == 0) return Walk(leagueId);
  if (!table.built || table.builtTeams != g_TeamList.size() || table.byLeague.size() != g_LeagueList.size())
    Build(table);
  if (leagueId >= 0 && leagueId < table.byLeague.size()) return table.byLeague.at(leagueId);
  QVector<CTeam*> teams;
  // Build has dropped null teams, so these need no test.
  for (CTeam* team : qAsConst(table.elsewhere))
    if (team->league == leagueId) teams.append(team);
  return teams;
}

QHash<qint32, QVector<qint32>> FarmTeamsByFranchise() {
  LeagueTeams& table = Table();
  if (table.depth == 0) return BuildFarms();
  if (!table.farmsBuilt || table.farmsTeams != g_TeamList.size()) {
    table.farmsBuilt = true;
    table.farmsTeams = g_TeamList.size();
    table.farms = BuildFarms();
  }
  return table.farms;
}
