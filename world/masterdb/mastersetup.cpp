/*
 * Turns the candidate records of a master database import into the running world. A clean-up pass
 * first cuts references to clubs and leagues that cannot be used, then one of two selections moves
 * the wanted records into the global lists and notes in a set of maps where each one went. Until
 * then the records refer to each other by database numbers, so a single renumbering pass sends
 * those references through the maps. Playoffs, All-Star teams and schedules follow, because they
 * work with the final numbers. Records not selected stay in the import, which frees them.
 */
#include "world/masterdb/mastersetup.h"

#include <QObject>

#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamtypes.h"

namespace {

// Old position -> new position; -1 for a record the world did not keep.
class IndexMap {
 public:
  // Each entry starts at -1, so a record that is never passed to Set counts as dropped without
  // further bookkeeping.
  explicit IndexMap(int size = 0) : m_new(size, -1) {}
  void Set(int oldIndex, int newIndex) {
    // An old index outside the map is ignored rather than growing it; the size given at
    // construction decides which references can be resolved.
    if (oldIndex >= 0 && oldIndex < m_new.size()) m_new[oldIndex] = newIndex;
  }
  // Takes 64 bits so that signed and unsigned 16- or 32-bit fields arrive unchanged. Any index
  // outside the map answers -1, the same as a dropped record.
  int operator()(qint64 oldIndex) const {
    return oldIndex >= 0 && oldIndex < m_new.size() ? m_new[static_cast<int>(oldIndex)] : -1;
  }
  // A u16 reference: 9999 and other values beyond the list stay.
  template <class T>
  void Apply(T& value) const {
    // Negative means no record already and is left alone. With a map of {0, -1, 1}, a value of 2
    // becomes 1 and a value of 1 becomes -1.
    if (value < 0) return;
    value = static_cast<T>((*this)(value));
  }
  int size() const { return m_new.size(); }

 private:
  QVector<int> m_new;
};

// The contract is marked ended, not removed, and a player without one is accepted. The contract
// places are forgotten in either case.
void EndContract(CPlayer& player, bool next) {
  if (CContract* contract = player.GetContract(next, false)) contract->status = CContract::kEnded;
  player.ForgetContractPlaces();
}

// An index outside the list answers false, just like a league that is not full, so callers that
// want to leave such an index untouched test the range themselves.
bool IsFullLeague(const QList<CLeague*>& leagues, int index) {
  return index >= 0 && index < leagues.size() && leagues.at(index)->isFullLeague;
}

// Stage 2: clubs without a full league go inactive; staff of inactive clubs lose them.
void CleanUpImport(MasterImport& import) {
  TraceLog(QStringLiteral("001"));
  // Has to come before the staff pass, which reads the active flag set here.
  for (CTeam* team : import.teams)
    if (team->league == -1) team->active = false;
  TraceLog(QStringLiteral("002"));
  for (int k = 0; k < import.staff.size(); ++k) {
    CPersonal* staff = import.staff.at(k);
    const int t = staff->team;
    if (t >= 0 && t < import.teams.size() && (!import.teams.at(t)->active || import.teams.at(t)->league == -1))
      staff->team = -1;
    // Catches references past the end of the team list, which the test above skips: with 40 teams,
    // a value of 40 is logged and cleared.
    if (staff->team >= import.teams.size()) {
      TraceLog(QStringLiteral("%1: team -> %2").arg(k).arg(staff->team));
      staff->team = -1;
    }
  }
  TraceLog(QStringLiteral("003"));
  for (CTeam* team : import.teams) {
    for (int list = 0; list < kDevelopmentLeagueLists; ++list) {
      QList<qint32>& links = team->developmentLeagues[list];
      // The links are pairs, so the stored count is capped by half the list length. A count of 3
      // with only 4 values gives 2 entries and keeps the reads inside the list.
      const int entries = std::min<int>(team->developmentLeagueCounts[list], links.size() / 2);
      for (int e = 0; e < entries; ++e) {
        const int league = links.at(2 * e);
        if (league >= 0 && league < import.leagues.size() && !IsFullLeague(import.leagues, league)) {
          // The pair is blanked in place instead of being removed, so the later entries and the
          // stored count keep their positions.
          links[2 * e] = -1;
          links[2 * e + 1] = 0;
        }
      }
    }
    if (team->active && team->league >= 0 && team->league < import.leagues.size() &&
        !IsFullLeague(import.leagues, team->league)) {
      // Besides going inactive, the club gets league -1, the mark by which the modern selection
      // recognises players whose franchise club has no league.
      team->league = -1;
      team->active = false;
    }
  }
  TraceLog(QStringLiteral("004"));
}

// Most maps are keyed by position in the import's lists. The rules map is keyed by rule set id,
// and a historical start replaces the team map by one keyed by the database's team id. The retired
// map is filled only by the modern selection.
struct Maps {
  IndexMap teams, leagues, rulesById, tournaments, arenas, retired;
};

// Appends all records to the world's list and hands them over: clearing the source keeps the
// import from freeing them later. The new id is the list size before the append, so it equals the
// record's position.
template <class T>
void MoveAll(QList<T*>& from, QList<T*>& to, IndexMap& map, qint32 T::*id) {
  for (int k = 0; k < from.size(); ++k) {
    T* record = from.at(k);
    map.Set(k, to.size());
    record->*id = to.size();
    to.append(record);
  }
  from.clear();
}

// Players go first because their franchise check reads the import's team list, which is empty once
// the teams have moved.
void SelectModernWorld(MasterImport& import, Maps& maps) {
  for (int i = 0; i < import.players.size(); ++i) {
    CPlayer* player = import.players.at(i);
    // Skipped players stay in the import. Taken ones are replaced by null and swept out after the
    // loop, since removing them here would shift the list against the hidden flags, which share
    // its index.
    if (import.hiddenPlayers.value(i) || player->GetFullName().contains(QLatin1Char('_'))) continue;
    import.players[i] = nullptr;
    const int f = player->franchiseTeamId;
    // A franchise club that lost its league in the clean-up releases the player: he loses both
    // team references and his current contract.
    if (f >= 0 && f < import.teams.size() && import.teams.at(f)->league == -1) {
      player->team = -1;
      player->franchiseTeamId = -1;
      EndContract(*player, false);
    }
    if (player->active) {
      player->id = g_PlayerList.size();
      g_PlayerList.append(player);
    } else {
      player->id = g_RetiredPlayerList.size();
      player->retired = true;
      player->inRetiredList = true;
      // Hall of Fame entries name players by database position; this is what later leads them to
      // the retired list.
      maps.retired.Set(i, player->id);
      player->franchiseTeamId = -1;
      player->team = -1;
      EndContract(*player, false);
      EndContract(*player, true);
      g_RetiredPlayerList.append(player);
    }
  }
  import.players.removeAll(nullptr);
  MoveAll(import.teams, g_TeamList, maps.teams, &CTeam::id);
  for (int k = 0; k < import.arenas.size(); ++k) {
    maps.arenas.Set(k, g_ArenaList.size());
    import.arenas[k]->id = static_cast<quint16>(g_ArenaList.size());
    g_ArenaList.append(import.arenas[k]);
  }
  import.arenas.clear();
  MoveAll(import.tournaments, g_TournamentList, maps.tournaments, &CTournament::id);
  for (int k = 0; k < import.staff.size(); ++k) {
    CPersonal* staff = import.staff.at(k);
    // Inactive and hidden staff stay behind in the import and are freed with it.
    if (!staff->active || import.hiddenStaff.value(k)) continue;
    import.staff[k] = nullptr;
    staff->id = g_PersonalList.size();
    g_PersonalList.append(staff);
  }
  import.staff.removeAll(nullptr);
  // The playable flag later decides which leagues get All-Star teams and a schedule, so it is
  // settled here, before the move empties the import's league list.
  for (CLeague* league : import.leagues)
    if (!league->isFullLeague) league->isPlayable = false;
  MoveAll(import.leagues, g_LeagueList, maps.leagues, &CLeague::id);
  for (CLeagueRules* rules : import.rules) {
    // Leagues refer to rule sets by id, not by position. The old id must be recorded before the
    // next line overwrites it.
    maps.rulesById.Set(rules->id, g_RulesList.size());
    rules->id = g_RulesList.size();
    g_RulesList.append(rules);
  }
  import.rules.clear();
}

// Selects by a chain: the kept leagues decide which teams stay, and the kept teams decide which
// players stay. The steps therefore have to run in this order.
void SelectHistoricalWorld(MasterImport& import, Maps& maps) {
  if (g_HallOfFame) {
    // The inductees refer to retired players, and this selection puts none in the retired list.
    g_HallOfFame->inductees.clear();
    g_HallOfFame->inducteeCount = 0;
  }
  TraceLog(QStringLiteral("005"));
  // The kept leagues' own positions in the database name their teams' history.
  QList<int> keptLeagues;
  for (int k = 0; k < import.leagues.size(); ++k) {
    CLeague* league = import.leagues.at(k);
    if (league->abbreviation != QLatin1String("NHL") && league->abbreviation != QLatin1String("WHA")) continue;
    keptLeagues.append(k);
    maps.leagues.Set(k, g_LeagueList.size());
    league->id = g_LeagueList.size();
    g_LeagueList.append(league);
    import.leagues[k] = nullptr;
  }
  import.leagues.removeAll(nullptr);
  TraceLog(QStringLiteral("006"));
  // Historical rule sets carry the season they belong to.
  for (int k = 0; k < import.rules.size(); ++k) {
    CLeagueRules* rules = import.rules.at(k);
    if (rules->season == 0) continue;
    maps.rulesById.Set(rules->id, g_RulesList.size());
    rules->id = g_RulesList.size();
    g_RulesList.append(rules);
    import.rules[k] = nullptr;
  }
  TraceLog(QStringLiteral("007"));
  QList<int> sourceIds;
  for (int k = 0; k < import.teams.size(); ++k) {
    CTeam* team = import.teams.at(k);
    bool kept = false;
    // One season in a kept league is enough. The history still holds database league positions
    // here, because renumbering comes later, so it is compared with the positions collected above
    // and not with the new ids.
    for (const CTeamHistoryEntry* entry : team->history)
      if (entry->season != 0 && keptLeagues.contains(entry->seasonLeague)) kept = true;
    if (!kept) continue;
    // The database id is saved before it is overwritten; the player season lines are matched and
    // later renumbered by it.
    team->sourceId = team->id;
    sourceIds.append(team->id);
    maps.teams.Set(k, g_TeamList.size());
    team->id = g_TeamList.size();
    g_TeamList.append(team);
    import.teams[k] = nullptr;
  }
  import.teams.removeAll(nullptr);
  TraceLog(QStringLiteral("008"));
  // Works on a copy of the list, so that taking a tournament out of the import does not shift the
  // positions used by the loop and by the playoffs lookup.
  QList<CTournament*> tournaments = import.tournaments;
  for (int n = 0; n < tournaments.size(); ++n) {
    CTournament* t = tournaments.at(n);
    bool kept = false;
    // Looks at the rule sets already taken as well as those left in the import, where the taken
    // ones have left null entries. A tournament stays if a rule set names it as its playoffs, or
    // if the named playoffs link to it.
    for (const CLeagueRules* rules : g_RulesList + import.rules) {
      if (!rules) continue;
      const CTournament* named = RecordAt(tournaments, rules->playoffsIndex);
      if (rules->playoffsIndex == t->id || (named && named->linkedTournamentId == t->id)) kept = true;
    }
    if (!kept) continue;
    maps.tournaments.Set(n, g_TournamentList.size());
    TraceLog(QStringLiteral("%1: old: %2, new: %3").arg(t->name).arg(n).arg(g_TournamentList.size()));
    t->id = g_TournamentList.size();
    g_TournamentList.append(t);
    import.tournaments.removeOne(t);
  }
  import.rules.removeAll(nullptr);
  TraceLog(QStringLiteral("Num Players Start 2: %1").arg(import.players.size()));
  for (int i = 0; i < import.players.size(); ++i) {
    CPlayer* player = import.players.at(i);
    if (import.hiddenPlayers.value(i)) continue;
    bool kept = false;
    // Season lines hold database team ids, so they are compared with the saved ids, not with the
    // new ones.
    for (const CSkaterStatLine* line : player->skaterSeasonLines)
      if (sourceIds.contains(line->team)) kept = true;
    if (!kept) continue;
    player->id = g_PlayerList.size();
    player->team = -1;
    player->franchiseTeamId = -1;
    g_PlayerList.append(player);
    import.players[i] = nullptr;
  }
  import.players.removeAll(nullptr);
  TraceLog(QStringLiteral("Num Players: %1").arg(g_PlayerList.size()));
  // Season lines keep the database's team ids: their map goes from source id to the new club.
  IndexMap byId(sourceIds.isEmpty() ? 0 : *std::max_element(sourceIds.begin(), sourceIds.end()) + 1);
  // Sized to the highest saved id plus one, so each kept team fits. If ids 3 and 7 were kept as
  // clubs 0 and 1, the map has 8 entries, with 3 giving 0, 7 giving 1 and the rest -1.
  for (const CTeam* team : g_TeamList) byId.Set(team->sourceId, team->id);
  maps.teams = byId;
  for (int k = 0; k < import.arenas.size(); ++k) {
    maps.arenas.Set(k, g_ArenaList.size());
    import.arenas[k]->id = static_cast<quint16>(g_ArenaList.size());
    g_ArenaList.append(import.arenas[k]);
  }
  import.arenas.clear();
  for (int k = 0; k < import.staff.size(); ++k) {
    CPersonal* staff = import.staff.at(k);
    if (!staff->active) continue;
    staff->id = g_PersonalList.size();
    g_PersonalList.append(staff);
    import.staff[k] = nullptr;
  }
  import.staff.removeAll(nullptr);
  for (int k = 0; k < g_TeamList.size(); ++k) {
    g_TeamList[k]->id = k;
    g_TeamList[k]->league = 0;
  }
}

void ApplyToList(QList<qint32>& values, const IndexMap& map) {
  for (qint32& v : values) map.Apply(v);
}

// Retired players skip the club, contract and rights fields; the modern selection has already
// cleared their clubs and ended their contracts.
void RenumberPlayer(CPlayer& p, const Maps& maps, bool retired) {
  const IndexMap& teams = maps.teams;
  const IndexMap& leagues = maps.leagues;
  if (!retired) {
    teams.Apply(p.team);
    teams.Apply(p.franchiseTeamId);
    for (CContract& contract : p.contracts) {
      // Contracts in any other state keep the team number they came with.
      if (contract.status == CContract::kCurrent || contract.status == CContract::kNext) teams.Apply(contract.teamId);
    }
    teams.Apply(p.favouriteTeam2);
    for (CPlayer::RightsEntry& entry : p.rights) {
      leagues.Apply(entry.first);
      teams.Apply(entry.second);
    }
  }
  teams.Apply(p.dislikedTeam);
  teams.Apply(p.favouriteTeam1);
  // Draft records are flat groups of 7 values, with team references at offsets 4 and 6. The bound
  // leaves out an incomplete group at the end.
  for (int k = 0; k + 7 <= p.draftRecords.size(); k += 7) {
    teams.Apply(p.draftRecords[k + 4]);
    teams.Apply(p.draftRecords[k + 6]);
  }
  for (CSkaterStatLine* line : p.skaterSeasonLines) {
    // These fields are unsigned 16-bit, so a club or league that was not kept is stored as 65535,
    // not as -1.
    line->team = static_cast<quint16>(teams(line->team));
    line->league = static_cast<quint16>(leagues(line->league));
  }
  for (CGoalieStatLine* line : p.goalieSeasonLines) {
    line->team = static_cast<quint16>(teams(line->team));
    line->league = static_cast<quint16>(leagues(line->league));
  }
}

// May run only once per set-up, after the selection has filled the maps: a second pass would take
// new numbers for old ones and translate them again.
void RenumberWorld(const Maps& maps, int& counter, const FictionalProgress& progress) {
  TraceLog(QStringLiteral("----Adjust Hall of Fame-----------------------------------------"));
  if (g_HallOfFame) {
    // The list holds pairs, and only the first value of each is a player reference.
    for (int k = 0; k + 1 < g_HallOfFame->inductees.size(); k += 2) maps.retired.Apply(g_HallOfFame->inductees[k]);
  }
  TraceLog(QStringLiteral("----Adjust Leagues-----------------------------------------"));
  for (CLeague* league : g_LeagueList) {
    QList<qint32> values;
    // The values are indexed by league, so the list is rebuilt with one slot per world league,
    // zero where nothing maps to it. If leagues 0 and 2 of three were kept as 0 and 1, {5, 6, 7}
    // becomes {5, 7}.
    for (int k = 0; k < g_LeagueList.size(); ++k) values << 0;
    for (int old = 0; old < league->perLeagueValues.size(); ++old) {
      const int now = maps.leagues(old);
      if (now >= 0 && now < values.size()) values[now] = league->perLeagueValues.at(old);
    }
    league->perLeagueValues = values;
    const int rules = maps.rulesById(league->rulesIndex);
    // A league whose rule set was not taken gets 9999, since -1 would turn into 65535 in this
    // unsigned field.
    league->rulesIndex = static_cast<quint16>(rules < 0 ? 9999 : rules);
  }
  TraceLog(QStringLiteral("----Adjust Teams-----------------------------------------"));
  for (CTeam* team : g_TeamList) {
    for (qint32& parent : team->parentTeams) maps.teams.Apply(parent);
    for (QVector<quint16>* picks : {&team->draftPicks, &team->draftPicks2}) {
      // Picks are stored in threes, and the third value is the team reference.
      for (int k = 2; k < picks->size(); k += 3) (*picks)[k] = static_cast<quint16>(maps.teams((*picks)[k]));
    }
    // An arena number outside the map is kept as it is, unlike references that go through Apply.
    if (team->arena >= 0 && team->arena < maps.arenas.size()) team->arena = maps.arenas(team->arena);
    maps.leagues.Apply(team->league);
    for (CTeamHistoryEntry* entry : team->history) maps.leagues.Apply(entry->seasonLeague);
    for (QList<qint32>& links : team->developmentLeagues) {
      // Only the even places of the pairs are leagues; the values between them are not references.
      for (int k = 0; k < links.size(); k += 2) maps.leagues.Apply(links[k]);
    }
  }
  TraceLog(QStringLiteral("----Adjust Tournament-----------------------------------------"));
  for (CTournament* t : g_TournamentList) {
    maps.leagues.Apply(t->leagueId);
    maps.leagues.Apply(t->secondLeagueId);
    ApplyToList(t->leagueIds, maps.leagues);
    maps.tournaments.Apply(t->linkedTournamentId);
    maps.tournaments.Apply(t->preRoundId);
    ApplyToList(t->qualifyingTournamentIds, maps.tournaments);
    // Qualifying tournaments that were not kept have just become -1 and are dropped from the list.
    t->qualifyingTournamentIds.removeAll(-1);
  }
  TraceLog(QStringLiteral("----Adjust Rules-----------------------------------------"));
  for (CLeagueRules* rules : g_RulesList) {
    maps.leagues.Apply(rules->leagueId);
    maps.leagues.Apply(rules->relegationLeague);
    maps.tournaments.Apply(rules->playoffsIndex);
  }
  TraceLog(QStringLiteral("----Adjust Drafts-----------------------------------------"));
  // The import reads drafts straight into the world's list, so they pass through no selection and
  // still hold database league positions.
  for (CDraft* draft : g_DraftList) maps.leagues.Apply(draft->expansionLeagueId);

  progress.Update(3, QObject::tr("Create World 2"));
  TraceLog(QStringLiteral("----Adjust Personnel-----------------------------------------"));
  for (CPersonal* staff : g_PersonalList) {
    maps.teams.Apply(staff->team);
    for (CoachRecordLine* line : staff->seasonRecords) {
      line->team = static_cast<quint16>(maps.teams(line->team));
      line->league = static_cast<quint16>(maps.leagues(line->league));
    }
    // The first field of each job entry is the club.
    for (int k = 0; k < staff->jobHistory.size(); k += kJobHistoryFields) maps.teams.Apply(staff->jobHistory[k]);
    maps.teams.Apply(staff->dislikedTeam);
    maps.teams.Apply(staff->favouriteTeam1);
  }
  TraceLog(QStringLiteral("----Adjust Player-----------------------------------------"));
  const auto walk = [&](QList<CPlayer*>& players, bool retired) {
    for (int q = 0; q < players.size(); ++q) {
      // Reports at player 0 and then every 200, so 450 players give 3 steps. The counter runs on
      // through both lists and back to the caller, which continues from it.
      if (q % 200 == 0) progress.Update(++counter, QObject::tr("Create World"));
      RenumberPlayer(*players[q], maps, retired);
    }
  };
  walk(g_PlayerList, false);
  TraceLog(QStringLiteral("----Adjust Player Retired-----------------------------------------"));
  walk(g_RetiredPlayerList, true);
}

// Playoffs first lose their league, then each full league claims the tournament its rules name, so
// one that no full league names ends without a league. Needs renumbered rules, as both lookups use
// the new indexes.
void LinkPlayoffs() {
  for (CTournament* t : g_TournamentList) {
    if (t->kind == kTournamentPlayoffs && t->leagueId >= 0 && t->isRunning && !t->isPreRound && !t->isRemoved)
      t->leagueId = -1;
  }
  for (CLeague* league : g_LeagueList) {
    if (!league->isFullLeague) continue;
    const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
    if (CTournament* playoffs = rules ? GetTournamentByIndex(rules->playoffsIndex) : nullptr)
      playoffs->leagueId = league->id;
  }
}

// Each playable league gets two teams, such as "NHL All-Stars 1" and "NHL All-Stars 2". They live
// in a list of their own, with ids counted there and not among the clubs.
void AddAllStarTeams() {
  for (int k = 0; k < g_LeagueList.size(); ++k) {
    const CLeague* league = g_LeagueList.at(k);
    if (!league->isPlayable) continue;
    for (int n = 1; n <= 2; ++n) {
      auto* team = new CTeam;
      team->id = g_AllStarTeamList.size();
      team->name = QStringLiteral("%1 All-Stars %2").arg(league->abbreviation).arg(n);
      team->abbreviation = QStringLiteral("AST %1").arg(n);
      team->league = k;
      team->teamKind = kAllStarTeam;
      g_AllStarTeamList.append(team);
    }
  }
}

}  // namespace

// The list takes the new cup, and the returned pointer refers to that same record. Its id is the
// list size before the append, so it matches its position like the other numbers the tournament
// map expects.
CTournament* AppendJuniorCup(QList<CTournament*>& tournaments, int season) {
  auto* cup = new CTournament;
  cup->id = tournaments.size();
  cup->name = QStringLiteral("CHL Cup");
  cup->leagueId = -1;
  cup->kind = kTournamentInterleague;
  // Season 2014 starts the cup on 17 May 2015; every other season gives 17 May 2016.
  cup->startDate = QDate(season == 2014 ? 2015 : 2016, 5, 17);
  // The entrants come from list positions 2 to 4, and a shorter list simply gives fewer. The ids
  // are database numbers at this point and are translated with the rest.
  for (int k = 2; k <= 4; ++k)
    if (k < tournaments.size()) cup->qualifyingTournamentIds.append(tournaments.at(k)->id);
  cup->hasHost = true;
  cup->hostTeamId = -1;
  for (qint32& arena : cup->fixArena) arena = -1;
  cup->hasGroupStage = true;
  cup->isRoundRobin = true;
  cup->participantCount = 4;
  cup->doubleRoundRobin = false;
  cup->startRound = kRoundSemifinals;
  cup->currentRound = kRoundSemifinals;
  cup->winnerToFinal = true;
  cup->tieGameForThird = true;
  const QString names[CTournament::kRounds] = {QObject::tr(""), QStringLiteral("Tie-Breaker"),
                                               QStringLiteral("Semi Finals"), QStringLiteral("Finals")};
  // Indexed by round like the names above: the semi-finals and the final are each decided by a
  // single win.
  const quint16 wins[CTournament::kRounds] = {0, 0, 1, 1};
  const qint32 rest[CTournament::kRounds] = {2, 3, 3, 3};
  for (int k = 0; k < CTournament::kRounds; ++k) {
    cup->roundNames[k] = names[k];
    cup->winsNeeded[k] = wins[k];
    cup->daysRest[k] = rest[k];
  }
  cup->isRunning = false;
  cup->isPreRound = false;
  cup->linkedTournamentId = -1;
  tournaments.append(cup);
  return cup;
}

void SetUpMasterWorld(MasterImport& import, const MasterStart& start, const FictionalProgress& progress) {
  // The cup has to be in the list before the maps are sized, or it would have no entry and
  // references to it would be lost.
  if (!start.historical) AppendJuniorCup(import.tournaments, start.season);
  CleanUpImport(import);
  // Sized now, because the selection empties the lists these sizes come from.
  Maps maps{IndexMap(import.teams.size()),       IndexMap(import.leagues.size()), IndexMap(0),
            IndexMap(import.tournaments.size()), IndexMap(import.arenas.size()),  IndexMap(import.players.size())};
  int highestRulesId = 0;
  for (const CLeagueRules* rules : import.rules) highestRulesId = std::max(highestRulesId, rules->id);
  // Rule ids need not match list positions, so this map reaches up to the highest id: ids 4 and 12
  // need 13 entries.
  maps.rulesById = IndexMap(highestRulesId + 1);
  if (start.historical)
    SelectHistoricalWorld(import, maps);
  else
    SelectModernWorld(import, maps);

  // Comes after the selection because the step count depends on the players taken: 2450 players
  // give 24 + 5 = 29.
  progress.Open(g_PlayerList.size() / 100 + 5);
  progress.Update(1, QObject::tr("Create World"));
  // Starts at 3, the step the renumbering reports before its player walk, so the first block of
  // players reports step 4.
  int counter = 3;
  RenumberWorld(maps, counter, progress);
  LinkPlayoffs();
  AddAllStarTeams();
  progress.Update(++counter, QObject::tr("Create Schedules"));
  TraceLog(start.openingDay ? QStringLiteral("Create Schedule Opening Day")
                            : QStringLiteral("Create Schedule Current"));
  // A historical start gets no schedules here.
  if (!start.historical) {
    for (CLeague* league : g_LeagueList) {
      if (league->isPlayable) league->CreateSchedule(false, true);
    }
  }
  progress.Close();
}
