// Draft classes: the players an initial, expansion or regular draft may pick.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "world/leagues/draft.h"
#include "world/leagues/historicalplayers.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerfile.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Candidates beyond the draft's picks that a regular class keeps.
constexpr int kClassReserve = 300;
// Limits the ids sent with the initial draft's event; the class itself is not cut.
constexpr int kPreviewSize = 25;
constexpr int kFirstScoutingSkill = 0;

// The players' indexes, in order.
QList<qint32> PlayerIds(const QList<CPlayer*>& players) {
  // The entries must not be null, since the id is read unchecked.
  QList<qint32> ids;
  ids.reserve(players.size());
  for (const CPlayer* player : players) ids.append(player->id);
  return ids;
}

// Retired and removed players can still be in g_PlayerList, so the scans below filter them out
// here.
bool IsInWorld(const CPlayer* player) { return player && !player->retired && !player->removed; }

// Accepts null on both sides, so callers can pass the result of a team lookup without testing it
// first.
bool InLeague(const CTeam* team, const CLeague* league) { return team && league && team->league == league->id; }

bool ByLastName(const CPlayer* a, const CPlayer* b) { return a->GetLastName() < b->GetLastName(); }

// Best first by the key, equal keys by last name.
template <typename Key>
void SortBestFirst(QList<CPlayer*>& players, Key key) {
  // The key is evaluated anew at each comparison, so it must be cheap and give a steady value
  // while the sort runs.
  std::stable_sort(players.begin(), players.end(), [&](const CPlayer* a, const CPlayer* b) {
    const auto ka = key(*a);
    const auto kb = key(*b);
    if (ka != kb) return ka > kb;
    return ByLastName(a, b);
  });
}

// The first full league of the list whose prestige is exactly 1.0.
const CLeague* FirstTopLeague() {
  for (const CLeague* league : g_LeagueList)
    if (league && league->isFullLeague && league->prestige == 1.0) return league;
  return nullptr;
}

// The historical quick start's player file, inside the data folder.
constexpr const char* kHistoricalWorldFolder = "quickstart_games/Historical.quick";

// Season lines of the historical file name its own team numbers; the world's teams keep them
// as source numbers. The first world team with the number takes the line.
template <class Line>
void MapSourceTeams(const QList<Line*>& lines, const QHash<qint32, qint32>& teamBySource) {
  // A line whose number matches no world team keeps the number it came with.
  for (Line* line : lines) {
    const auto found = teamBySource.constFind(line->team);
    if (found != teamBySource.constEnd()) line->team = static_cast<quint16>(found.value());
  }
}

template <class Line>
bool HasSeasonLineFor(const QList<Line*>& lines, int season) {
  return std::any_of(lines.begin(), lines.end(), [season](const Line* line) { return line->season == season; });
}

}  // namespace

// Takes one of three exclusive paths, with the initial draft tested before the expansion draft and
// a regular draft as the rest. The second and third league count only in the regular path, which
// is also the only one here to end in CalcPickValues. Without a first league the class is left
// empty.
void CDraft::GenerateDraftClass(CLeague* first, CLeague* second, CLeague* third) {
  prospects.clear();
  if (!first) return;
  const int worldYear = WorldDate().year();

  if (isInitialDraft) {
    picksPerRound = first->GetTeamCount(-1, -1);
    const CLeagueRules* rules = GetRulesByIndex(first->rulesIndex);
    // Without rules the range is 0 to 99, both ends included.
    const int minimum = rules ? rules->minimumAge : 0;
    const int maximum = rules ? rules->maximumAge : 99;
    for (CPlayer* player : g_PlayerList) {
      // An initial draft takes only players tied to no team: both the franchise team and the
      // current team must be unset.
      if (!IsInWorld(player) || player->franchiseTeamId != kNoIndex || player->team != kNoIndex) continue;
      const int age = player->GetAgeInSeason(worldYear);
      if (age < minimum || age > maximum) continue;
      // Age costs a tenth of a point for each year past 30: an estimate of 8.0 at age 36 scores
      // 7.4, while at 30 or below nothing is taken off.
      player->sortScore = player->GetEstimatedPotential(nullptr) - std::max(0.0, (age - 30) / 10.0);
      prospects.append(player);
    }
    SortBestFirst(prospects, [](const CPlayer& p) { return p.sortScore; });
    EmitWorldEvent(InitialDraftClassDrawn{id, first->id, PlayerIds(prospects.mid(0, kPreviewSize))});
    return;
  }

  if (isExpansionDraft) {
    for (CPlayer* player : g_PlayerList) {
      if (!IsInWorld(player)) continue;
      CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
      // The franchise team counts as owner if it plays in this league; otherwise the team holding
      // his rights here does. A player with neither is not available.
      CTeam* owner = InLeague(franchise, first) ? franchise : GetTeamByIndex(player->GetRightsTeam(first->id));
      if (!owner || owner->expansionTeam || owner->IsPlayerProtected(player)) continue;
      // Of the draft's own limits only the minimum age of set one applies here; the maximum and
      // the regions are not consulted.
      if (GetDraftAge(player) < minAgeOne || !player->MeetsGamesPlayedRule(owner, this)) continue;
      // No sort follows, so an expansion class stays in the order of g_PlayerList.
      prospects.append(player);
    }
    for (const CTeam* team : g_TeamList) {
      // Notices go out only if the league has an active expansion team run by a human.
      if (!team || !team->active || !team->humanControlled || !team->expansionTeam || !InLeague(team, first)) continue;
      for (CPlayer* prospect : prospects) first->NotifyHumanTeamsOfPlayer(prospect);
    }
    return;
  }

  // Outside fictional worlds the rules of the first league may bar goalies from its second draft.
  const CLeagueRules* firstRules = RulesOf(first);
  // One true term is enough to admit goalies, so a league without rules admits them too.
  const bool goaliesAllowed = WorldGameMode() == kFictionalWorld || first->secondDraftIndex != id || !firstRules ||
                              !firstRules->noGoaliesInSecondDraft;
  // Has to precede the scan of g_PlayerList, so that players it adds there can still enter this
  // class.
  if (WorldGameMode() == kFictionalWorld && FirstTopLeague() == first) first->CreateFictionalProspects();

  // Null leagues are left out once here, which spares the loops below a test.
  const QList<CLeague*> leagues = [&] {
    QList<CLeague*> all{first};
    if (second) all.append(second);
    if (third) all.append(third);
    return all;
  }();
  int picks = 0;
  // A shared draft gives every team of its leagues a pick in each round: leagues of 20, 20 and 10
  // teams make 50.
  for (const CLeague* league : leagues) picks += league->GetTeamCount(-1, -1);
  picksPerRound = static_cast<quint16>(picks);

  for (CPlayer* player : g_PlayerList) {
    if (!IsInWorld(player) || player->nationality >= kNoNation) continue;
    const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
    // One tie to a participating league, by rights or by franchise, is enough to bar the player;
    // ties to leagues outside this draft do not matter.
    bool unclaimed = true;
    for (const CLeague* league : leagues)
      if (player->GetRightsTeam(league->id) != kNoIndex || InLeague(franchise, league)) unclaimed = false;
    if (!unclaimed) continue;
    // Zero means that the class has no amateur status filter.
    if (classAmateurStatus != 0 && player->amateurStatus != classAmateurStatus) continue;
    // Region and age must be met within the same set. The flags run in opposite directions: true
    // asks the region test for set one, but asks the age test for set two. Set one is therefore
    // true, false and set two is false, true.
    const bool eligible = (IsPlayerFromDraftRegion(player, true) && IsPlayerOfDraftAge(player, false)) ||
                          (useSecondSet && IsPlayerFromDraftRegion(player, false) && IsPlayerOfDraftAge(player, true));
    if (!eligible || (player->position == kPositionGoalie && !goaliesAllowed)) continue;
    prospects.append(player);
  }
  SortBestFirst(prospects, [](const CPlayer& p) { return p.overallPotential; });
  // For 7 rounds of 30 picks the class keeps 210 + 300 = 510 players. The sort has to come first,
  // so that the cut removes those with the lowest overall potential.
  const int kept = rounds * picksPerRound + kClassReserve;
  if (prospects.size() > kept) prospects.erase(prospects.begin() + kept, prospects.end());

  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || !team->humanControlled) continue;
    if (std::none_of(leagues.begin(), leagues.end(), [&](const CLeague* l) { return InLeague(team, l); })) continue;
    for (CLeague* league : leagues)
      for (CPlayer* prospect : prospects) league->NotifyHumanTeamsOfPlayer(prospect);
    CPersonal* assistant = GetPersonalByIndex(team->GetAssistantCoachIndex());
    // Without an assistant coach the team gets no ranking, though the notices above have already
    // gone out.
    if (!assistant) continue;
    for (CPlayer* prospect : prospects) prospect->sortValue = prospect->overallPotential;
    CPersonal* scout = GetPersonalByIndex(team->GetBestScoutIndex(kFirstScoutingSkill));
    // The assistant stands in for a missing scout, which keeps scout->id usable in the event
    // below.
    if (!scout) scout = assistant;
    // A copy is sorted, so one team's ranking does not disturb the class. Players of equal
    // potential keep their order by overall potential, because the sort is stable.
    QList<CPlayer*> ranking = prospects;
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->potential > b->potential; });
    const CPersonal* manager = GetPersonalByIndex(team->GetGmIndex());
    const CTeam* managerTeam = manager ? GetTeamByIndex(manager->team) : nullptr;
    // The ranking is announced only if the team that the general manager's own record names is in
    // one of the leagues.
    const bool inDraft =
        std::any_of(leagues.begin(), leagues.end(), [&](const CLeague* l) { return InLeague(managerTeam, l); });
    if (inDraft)
      EmitWorldEvent(DraftProspectsRanked{team->id, scout->id, id, PlayerIds(ranking.mid(0, picksPerRound))});
  }
  // Runs last because it sorts the class again, now by sortScore; the order by overall potential
  // served only the cut and the rankings.
  CalcPickValues();
}

// Works in two passes: the first brings suitable players of the historical file into the world,
// and the second builds the class from the whole player list, so players already in the world can
// enter it as well.
void CDraft::GenerateHistoricalDraftClass(CLeague* league) {
  prospects.clear();
  if (!league) return;
  picksPerRound = league->GetTeamCount(-1, -1);

  const QString folder = QDir(g_FolderList.value(VKR_APP_DATA)).filePath(QLatin1String(kHistoricalWorldFolder));
  const QString path = QDir(folder).filePath(QLatin1String(RecordFiles::Players.name));
  QList<CPlayer*> loaded;
  qint32 version = 0;
  QString error;
  if (!QFile::exists(path)) error = QStringLiteral("%1 not found").arg(path);
  // The reader runs only if the file exists. A failure without a message gets one here, since the
  // test below looks at the error text alone.
  if (error.isEmpty() && !ReadPlayerList(folder, RecordFiles::Players, loaded, version, &error) && error.isEmpty())
    error = QStringLiteral("%1 could not be read").arg(path);
  if (!error.isEmpty()) {
    // The class stays empty and the world as it was.
    qDeleteAll(loaded);
    TraceLog(QStringLiteral("Historical Draft Class - %1: %2").arg(league->name, error));
    return;
  }

  QHash<qint32, qint32> teamBySource;
  for (const CTeam* team : g_TeamList)
    if (team && !teamBySource.contains(team->sourceId)) teamBySource.insert(team->sourceId, team->id);
  // Keys of players already in the world or retired block a second admission. Freed slots are
  // skipped, so what is left in them does not block anyone.
  QSet<QString> knownKeys;
  for (const CPlayer* player : g_PlayerList)
    if (player && !IsFreedPlayerSlot(player)) knownKeys.insert(player->uniqueKey);
  for (const CPlayer* player : g_RetiredPlayerList)
    if (player) knownKeys.insert(player->uniqueKey);

  const int worldYear = WorldDate().year();
  // In a world standing in 2004 the season sought is 2005.
  const int draftSeason = worldYear + 1;
  const bool byEntrySeason = g_WorldState && g_WorldState->HistoricalDraftPool;
  QList<qint32> rightsLeagues;
  int reuseFrom = 0;
  for (CPlayer* player : loaded) {
    MapSourceTeams(player->skaterSeasonLines, teamBySource);
    MapSourceTeams(player->goalieSeasonLines, teamBySource);
    bool admitted = !knownKeys.contains(player->uniqueKey) && player->GetBirthYear() < worldYear;
    // The pool setting chooses the test: either the stored status year equals the draft season, or
    // a skater or goalie line exists for that season. This has to be decided before the lines are
    // deleted and statusYear is overwritten further down.
    if (admitted)
      admitted = byEntrySeason ? player->statusYear == draftSeason
                               : HasSeasonLineFor(player->skaterSeasonLines, draftSeason) ||
                                     HasSeasonLineFor(player->goalieSeasonLines, draftSeason);
    if (!admitted) {
      // Each loaded player is either freed here or handed on to the world's list, so the local
      // list needs no clean-up after the loop.
      delete player;
      continue;
    }
    // Recording the key at once also rejects a second copy of the player later in the same file.
    knownKeys.insert(player->uniqueKey);

    // The returned position goes into the next call, so the search for a freed slot can carry on
    // from there.
    reuseFrom = PlaceInFreedPlayerSlot(player, reuseFrom);

    // The lists hold raw pointers, so the lines are deleted before the lists are cleared. The
    // player then enters the world without the season records of the file.
    qDeleteAll(player->skaterSeasonLines);
    player->skaterSeasonLines.clear();
    qDeleteAll(player->goalieSeasonLines);
    player->goalieSeasonLines.clear();
    player->ClearTransactionHistory();

    player->ApplyTemplateDevelopment(true);
    player->CalcOverallRating(true);
    player->CalcAbility(true, false);
    player->CalcAbility(false, false);
    player->RollScoutingError();  // his draft variation
    league->NotifyHumanTeamsOfPlayer(player);

    RelinkHistoricalNames(*player);

    for (int i = 0; i < player->rights.size(); ++i) {
      // Rights from the file are emptied so that they do not bar him from the class below; the
      // leagues concerned are collected without repeats for the marking after the loop.
      player->SetRightsTeamAt(i, kNoIndex);
      if (!rightsLeagues.contains(player->rights.at(i).first)) rightsLeagues.append(player->rights.at(i).first);
    }

    SetInjuryPronenessByAge(*player, true);
    player->statusYear = static_cast<quint16>(worldYear);
    player->RollRetirementAge();
    player->DeterminePlayerType();
  }
  // Marking is the same after the last admission as after each one: it runs once per league.
  for (qint32 leagueId : rightsLeagues)
    if (CLeague* rightsLeague = GetLeagueByIndex(leagueId)) rightsLeague->MarkUndraftablePlayers(false);

  for (CPlayer* player : g_PlayerList) {
    // Only rights in this league exclude a player here; rights in another league do not.
    if (!IsInWorld(player) || player->GetRightsTeam(league->id) != kNoIndex) continue;
    const bool eligible = (IsPlayerFromDraftRegion(player, true) && IsPlayerOfDraftAge(player, false)) ||
                          (useSecondSet && IsPlayerFromDraftRegion(player, false) && IsPlayerOfDraftAge(player, true));
    if (eligible) prospects.append(player);
  }
  CalcPickValues();
}
