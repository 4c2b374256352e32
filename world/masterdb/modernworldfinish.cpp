/*
 * Completes a created world and writes it out as a quick start. It groups the world's states into
 * twelve new scouting regions, fills the calendar of the playable leagues, hands out jersey
 * numbers and settles scouts' homes and players' rights, all by changing the open world's global
 * lists. The stages take little more from the run than the kind of start: a historical one skips
 * the calendar and the junior rights. The export picks its folder from that same start and reports
 * failure in its result. The manager is detached last, once the export has returned.
 */
#include "world/masterdb/modernworldfinish.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <vector>

#include "world/helper/worldsetup.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/masterdb/modernworldstages.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstart.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

QString Tr(const char* text) { return modernworld::ProgressText(text); }
using modernworld::Trace;

// The scouting regions in the order they are made; their lists name them by this order.
enum ScoutingRegion { Ont, WCan, Que, Atl, EUSA, MUSA, WUSA, Nord, FUSSR, CEur, WSEur, Rest, kScoutingRegions };

struct ScoutingRegionPlan {
  const char* name;
  std::vector<const char*> sources;  // the regions whose states it takes
  // Three orders of ScoutingRegion values, each beginning with the plan's own region. They hold
  // enum values, not list positions; ScoutingRegions adds the offset.
  std::vector<int> lists[3];
};

// The plans must stand in the order of the enum, since a region's place in this table decides its
// position in the world's list: Que is 2, so Quebec is the third plan. A plan moved or inserted
// without the enum would make the lists name the wrong regions. The table is built once and
// shared, which lets ScoutingRegions recognise the last plan by its address.
const std::vector<ScoutingRegionPlan>& ScoutingRegionPlans() {
  static const std::vector<ScoutingRegionPlan> plans = {
      {"Ontario",
       {"CANADIAN PROVINCE: Ontario"},
       {{Ont, EUSA, Que, WCan, MUSA, WUSA, Atl, Nord, FUSSR, CEur, WSEur, Rest},
        {Ont, MUSA, EUSA, Nord, CEur, FUSSR, WCan, Que, Atl, WUSA, WSEur, EUSA, Rest},
        {Ont, WCan, Que, Atl, MUSA, EUSA, WUSA, Nord, CEur, FUSSR, WSEur, Rest}}},
      {"Western Canada",
       {"CANADIAN REGION: Western", "CANADIAN REGION: Territories"},
       {{WCan, WUSA, MUSA, Ont, EUSA, Que, Atl, Nord, FUSSR, CEur, WSEur, Rest},
        {WCan, WUSA, MUSA, Nord, CEur, FUSSR, Ont, Que, Atl, WSEur, EUSA, Rest},
        {WCan, Ont, Que, Atl, MUSA, EUSA, WUSA, Nord, CEur, FUSSR, WSEur, Rest}}},
      {"Quebec",
       {"CANADIAN PROVINCE: Québec"},
       {{Que, Ont, EUSA, WCan, MUSA, WUSA, Atl, Nord, FUSSR, CEur, WSEur, Rest},
        {Que, Atl, EUSA, MUSA, Nord, CEur, FUSSR, WCan, Ont, WCan, WUSA, WSEur, EUSA, Rest},
        {Que, Atl, Ont, WCan, MUSA, EUSA, WUSA, Nord, CEur, FUSSR, WSEur, Rest}}},
      {"Atlantic Canada",
       {"CANADIAN REGION: Maritimes"},
       {{Atl, Que, EUSA, Ont, MUSA, WCan, WUSA, Nord, FUSSR, CEur, WSEur, Rest},
        {Atl, Que, EUSA, MUSA, Nord, CEur, FUSSR, WCan, Ont, WCan, WUSA, WSEur, EUSA, Rest},
        {Atl, Que, Ont, WCan, MUSA, EUSA, WUSA, Nord, CEur, FUSSR, WSEur, Rest}}},
      {"Eastern USA",
       {"New England US", "Southeast US", "Eastern US"},
       {{EUSA, MUSA, Ont, WUSA, WCan, Que, Atl, Nord, FUSSR, CEur, WSEur, Rest},
        {EUSA, MUSA, WUSA, Ont, Que, Atl, WCan, Nord, CEur, FUSSR, WSEur, Rest},
        {EUSA, WCan, Ont, Que, MUSA, Atl, WUSA, Nord, CEur, FUSSR, WSEur, Rest}}},
      {"Midwest USA",
       {"Midwest US"},
       {{MUSA, WUSA, EUSA, WCan, Ont, Que, Atl, Nord, FUSSR, CEur, WSEur, Rest},
        {MUSA, WUSA, EUSA, WCan, Ont, Atl, Que, Nord, CEur, FUSSR, WSEur, Rest},
        {MUSA, WCan, Ont, Que, WUSA, Atl, EUSA, Nord, CEur, FUSSR, WSEur, Rest}}},
      {"Western USA",
       {"Western US", "Central US", "Southwest US"},
       {{WUSA, MUSA, WCan, EUSA, Ont, Que, Atl, Nord, FUSSR, CEur, WSEur, Rest},
        {WUSA, MUSA, EUSA, WCan, Ont, Atl, Que, Nord, CEur, FUSSR, WSEur, Rest},
        {WUSA, WCan, Ont, Que, MUSA, Atl, EUSA, Nord, CEur, FUSSR, WSEur, Rest}}},
      {"Nordic Europe",
       {"Northern Europe"},
       {{Nord, CEur, WSEur, FUSSR, Ont, EUSA, WCan, MUSA, WUSA, Que, Atl, Rest},
        {Nord, CEur, WSEur, FUSSR, Rest, Ont, WCan, MUSA, EUSA, WUSA, Que, Atl},
        {Nord, CEur, FUSSR, WSEur, Ont, WCan, MUSA, EUSA, WUSA, Que, Atl, Rest}}},
      {"Former USSR",
       {"Former USSR"},
       {{FUSSR, CEur, Nord, WSEur, Ont, EUSA, WCan, MUSA, WUSA, Que, Atl, Rest},
        {FUSSR, CEur, Nord, WSEur, Ont, WCan, EUSA, MUSA, WUSA, Que, Atl, Rest},
        {FUSSR, Nord, CEur, WSEur, Ont, WCan, EUSA, MUSA, WUSA, Que, Atl, Rest}}},
      {"Centr. Europe",
       {"Central Europe"},
       {{CEur, Nord, FUSSR, WSEur, Ont, EUSA, WCan, MUSA, WUSA, Que, Atl, Rest},
        {CEur, FUSSR, WSEur, Nord, Rest, Ont, WCan, EUSA, MUSA, WUSA, Que, Atl},
        {CEur, FUSSR, Nord, WSEur, Ont, WCan, EUSA, MUSA, WUSA, Que, Atl, Rest}}},
      {"Western and Southern Europe",
       {"Western Europe", "Southeastern Europe"},
       {{WSEur, Nord, CEur, FUSSR, Ont, EUSA, WCan, MUSA, WUSA, Que, Atl, Rest},
        {WSEur, Nord, CEur, FUSSR, Rest, Ont, WCan, EUSA, MUSA, WUSA, Que, Atl},
        {WSEur, Nord, CEur, FUSSR, Ont, WCan, EUSA, MUSA, WUSA, Que, Atl, Rest}}},
      {"Rest of World",
       {"Non-European/NA IIHF Members"},
       {{Rest, Ont, Nord, CEur, FUSSR, WCan, EUSA, MUSA, WUSA, Que, WSEur, Atl},
        {Rest, FUSSR, CEur, Nord, WSEur, Ont, WCan, EUSA, MUSA, WUSA, Que, Atl},
        {Rest, FUSSR, CEur, Nord, WSEur, Ont, WCan, EUSA, MUSA, WUSA, Que, Atl}}},
  };
  return plans;
}

// Every state of the world that belongs to the nation.
void AddStatesOfNation(CRegion& region, const CNation* nation) {
  if (!nation) return;
  for (const CState* state : qAsConst(g_StateList))
    if (state && state->nationIndex == nation->GetIndex()) region.AddState(state->id);
}

// The nations that no scouting region holds as a member, but the two of North America.
QList<const CNation*> NationsNotCovered() {
  QList<const CNation*> nations;
  for (const CNation* nation : qAsConst(g_NationList)) {
    if (!nation || nation->name == QLatin1String("The United States") || nation->name == QLatin1String("Canada"))
      continue;
    // Only regions marked stateRegion count. ScoutingRegions sets that mark once a region is
    // filled, so the eleven made before the last one are seen here.
    const bool covered = std::any_of(g_RegionList.cbegin(), g_RegionList.cend(), [nation](const CRegion* region) {
      return region && region->stateRegion && region->ContainsNationRecord(nation);
    });
    if (!covered) nations << nation;
  }
  return nations;
}

// The last active tournament of the league that passes `test` (null when none).
template <class Test>
CTournament* LastTournamentOf(const CLeague& league, Test test) {
  // Searching from the end makes the most recently appended match win.
  for (int i = g_TournamentList.size() - 1; i >= 0; --i) {
    CTournament* t = g_TournamentList.at(i);
    if (t && t->leagueId == league.id && test(*t)) return t;
  }
  return nullptr;
}

bool IsActiveTournament(const CTournament& t) { return t.takeFromTop && !t.isRemoved; }

void AddEvent(const QDate& date, int kind, int owner, const QString& text) { AddLeagueEvent(date, kind, owner, &text); }

void AddTournamentEvent(const CTournament* tournament, int kind, int owner) {
  if (tournament) AddEvent(tournament->startDate, kind, owner, tournament->name);
}

// Puts one playable league's dates into the calendar. What depends on the first game or on a
// tournament needs a schedule; deadlines, drafts and the free agents file do not. Besides adding
// events it writes extraDate1 into the league's rules.
void AddLeagueEvents(const CLeague& league) {
  CLeagueRules* rules = GetRulesByIndex(league.rulesIndex);
  const bool scheduled = !league.schedule.isEmpty() && league.schedule.first();
  const QDate first = scheduled ? league.schedule.first()->date : QDate();

  if (rules && rules->allStarGame && league.extraGame) {
    AddEvent(league.extraGame->date, kEventAllStarGame, league.id, Tr("All-Star Game"));
    AddEvent(league.extraGame->date.addDays(-1), kEventAllStarAnnouncement, league.id, Tr("All-Star Announcement"));
  }
  // An existing start event of the league is left as it is, and no second one is added.
  if (scheduled && !FindLastLeagueEvent(kEventRegularSeasonStart, league.id))
    AddEvent(first, kEventRegularSeasonStart, league.id, Tr("Regular Season Start"));
  // With a first game on 8 October, extraDate1 becomes 26 September and the preseason starts on 24
  // September.
  if (scheduled && rules) rules->extraDate1 = first.addDays(-12);
  if (scheduled && !FindLastLeagueEvent(kEventPreseasonStart, league.id))
    AddEvent(first.addDays(-14), kEventPreseasonStart, league.id, Tr("Preseason Start"));
  if (rules && rules->hasTradingDeadline)
    AddEvent(rules->tradingDeadline, kEventTradingDeadline, league.id, Tr("Trading Deadline"));
  if (rules && rules->hasTransferDeadline)
    AddEvent(rules->transferDeadline, kEventTransferDeadline, league.id, Tr("Transfer Deadline"));

  if (scheduled && rules && rules->HasPlayoffs()) {
    for (const bool preRound : {false, true}) {
      AddTournamentEvent(LastTournamentOf(league,
                                          [preRound](const CTournament& t) {
                                            return IsActiveTournament(t) && t.kind == kTournamentPlayoffs &&
                                                   t.isPreRound == preRound;
                                          }),
                         preRound ? kEventPrePlayoffs : kEventPlayoffs, league.id);
    }
  }
  if (scheduled) {
    // Relegation proper takes a tournament whose participantsFromLeague is not set; one that has
    // it set is looked for further down as pre-relegation.
    const CTournament* relegation = LastTournamentOf(league, [](const CTournament& t) {
      return IsActiveTournament(t) && t.kind == kTournamentRelegation && !t.isPreRound && !t.participantsFromLeague;
    });
    AddTournamentEvent(relegation, kEventRelegation, league.id);
    if (relegation && GetLeagueByIndex(relegation->secondLeagueId))
      AddTournamentEvent(relegation, kEventLowerLeagueRelegation, relegation->secondLeagueId);
    const CTournament* playoffs = league.GetPlayoffTournament(false);
    AddTournamentEvent(LastTournamentOf(league,
                                        [playoffs](const CTournament& t) {
                                          // The league's own playoff tournament is excluded by
                                          // address; when there is none, the comparison with null
                                          // excludes nothing.
                                          return !t.isPreRound && t.participantsFromLeague && &t != playoffs;
                                        }),
                       kEventPreRelegation, league.id);
    // Here the first match in the list is taken, and the tournament is tied to the league by
    // inclusion, not by its leagueId.
    const auto interleague = std::find_if(
        g_TournamentList.cbegin(), g_TournamentList.cend(),
        [&](const CTournament* t) { return t && t->kind == kTournamentInterleague && t->IncludesLeague(league.id); });
    if (interleague != g_TournamentList.cend())
      AddTournamentEvent(*interleague, kEventInterleagueTournament, league.id);
  }

  AddEvent(league.seasonDate, kEventFreeAgentsFile, league.id, Tr("Free Agents File"));
  // An index without a draft adds no event. The Draft stage has already moved the valid draft
  // dates to the year after the season's start.
  if (const CDraft* draft = GetDraftByIndex(league.draftIndex))
    AddEvent(draft->date, kEventDraft, league.id, draft->name);
  if (const CDraft* draft = GetDraftByIndex(league.secondDraftIndex))
    AddEvent(draft->date, kEventSecondDraft, league.id, draft->name);
  // For a full league the deadline comes from Leagues1, which sets it 14 days before the season's
  // end, so that stage has to run first.
  if (rules && rules->restrictedFreeAgents)
    AddEvent(rules->offerSheetDeadline, kEventOfferSheets, league.id, Tr("Offer Sheets"));
}

// The last league and the last region of each kind, by abbreviation or by a part of the name.
struct MajorJuniorLeagues {
  const CLeague* leagues[3] = {nullptr, nullptr, nullptr};  // western, Ontario, Quebec
  const CRegion* regions[3] = {nullptr, nullptr, nullptr};
};

// Slot k means the same junior league in both arrays, in the order of kNames. A later league or
// region with the same match replaces an earlier one, and a slot without a match stays null.
MajorJuniorLeagues FindMajorJuniorLeagues() {
  static const char* const kNames[3] = {"WHL", "OHL", "QMJHL"};
  MajorJuniorLeagues found;
  for (const CLeague* league : qAsConst(g_LeagueList))
    for (int k = 0; k < 3; ++k)
      if (league && league->abbreviation == QLatin1String(kNames[k])) found.leagues[k] = league;
  for (const CRegion* region : qAsConst(g_RegionList)) {
    if (!region) continue;
    for (int k = 0; k < 3; ++k) {
      if (region->name.contains(QLatin1String(kNames[k]))) {
        found.regions[k] = region;
        break;
      }
    }
  }
  return found;
}

// The writer's last progress step ("Save Face Data ...").
constexpr int kExportSteps = 16;

// The quick-start folder a start writes, and the trace line that names it.
struct QuickstartTarget {
  const char* folder;
  const char* trace;
  const char* name;
};

// The first check that applies decides: a historical start in 2014 gives Historical.quick and an
// opening day start in 2014 gives OpeningDay.quick. The season counts only for the remaining
// starts, where 2014 gives Majors2014.quick and 2015 gives Majors.quick, a folder that all seasons
// other than 2014 share.
QuickstartTarget TargetOf(const MasterStart& start) {
  if (start.historical) return {"Historical.quick", "Save Hist Quickstart", "Historical"};
  if (start.openingDay) return {"OpeningDay.quick", "Save Opening Day Quickstart", "OpeningDay"};
  if (start.season != 2014) return {"Majors.quick", "Save Major Quickstart 2015", "Majors"};
  return {"Majors2014.quick", "Save Major Quickstart 2014", "Majors2014"};
}

// Whether `folder` is, or lies inside, the shipped data of the program folder.
bool IsInShippedData(const QString& folder) {
  const QString app = g_FolderList.value(VKR_APP);
  if (app.isEmpty()) return false;
  // The canonical path resolves links, so a folder that reaches the shipped data through a link is
  // recognised too. It is empty when the shipped folder does not exist, and then nothing can lie
  // inside it.
  const QString shipped = QFileInfo(QDir(app).filePath(QStringLiteral("default_data"))).canonicalFilePath();
  if (shipped.isEmpty()) return false;
  // The folder itself may not exist yet: its nearest existing ancestor decides.
  QString probe = QDir::cleanPath(QDir(folder).absolutePath());
  // The parent of a root is the root itself, so the depth limit ends the walk when not even the
  // root exists, as with a missing drive.
  for (int depth = 0; depth < 64 && !QFileInfo::exists(probe); ++depth) probe = QFileInfo(probe).path();
  const QString canonical = QFileInfo(probe).canonicalFilePath();
  // The slash keeps a sibling such as default_data2 from passing as a folder inside default_data.
  return canonical == shipped || canonical.startsWith(shipped + QLatin1Char('/'));
}

}  // namespace

namespace modernworld {

void ScoutingRegions(const ModernWorldRun&) {
  Trace("Scouting Regions");
  // The count before anything is appended serves twice: it limits the search for sources to the
  // older regions, and it is the offset of the new ones. The limit matters because "Former USSR"
  // names both a source and a new region.
  const int first = g_RegionList.size();
  for (const ScoutingRegionPlan& plan : ScoutingRegionPlans()) {
    // Nations that no scouting region holds are collected before the last region joins the list.
    const bool rest = &plan == &ScoutingRegionPlans().back();
    const QList<const CNation*> uncovered = rest ? NationsNotCovered() : QList<const CNation*>();
    auto* region = new CRegion();
    g_RegionList.append(region);
    region->SetId(GetFreeRegionId());
    region->SetName(QString::fromUtf8(plan.name));
    for (const char* source : plan.sources) {
      const QString name = QString::fromUtf8(source);
      for (int i = 0; i < first; ++i) {
        const CRegion* from = g_RegionList.at(i);
        if (!from || from->name != name) continue;
        for (const CState* state : from->states)
          if (state) region->AddState(state->id);
        for (const CNation* nation : from->nations) AddStatesOfNation(*region, nation);
        if (rest)
          for (const CNation* nation : uncovered) AddStatesOfNation(*region, nation);
      }
    }
    region->stateRegion = true;
    // With 50 regions before, Que (2) becomes position 52. Positions are computed, not looked up,
    // so a list can name regions that are appended only later in the loop.
    for (int k = 0; k < 3; ++k)
      for (const int member : plan.lists[k]) region->valueLists[k].append(static_cast<quint16>(first + member));
  }
}

void Events(const ModernWorldRun& run) {
  if (run.start.historical) return;
  Trace("Events");
  // Needs a name: an unnamed object would be destroyed at the end of this line instead of lasting
  // through the loop.
  const LeagueEventIndexScope scope;
  for (const CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isPlayable) AddLeagueEvents(*league);
}

void JerseyNumbers(const ModernWorldRun&) {
  // The preferred numbers are constants of the number assignment: nothing to prepare.
  Trace("Ini Jersey Numbers");
  Trace("Jersey Numbers");
  QHash<qint32, QList<CPlayer*>> rosters;
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->GetTeamIndex() >= 0) rosters[player->GetTeamIndex()] << player;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    QList<CPlayer*> roster = rosters.value(team->id);
    // The whole roster is cleared before the first number is assigned, so no teammate still holds
    // an imported number when a player's turn comes.
    for (CPlayer* player : roster) player->jersey = kNoJersey;
    std::stable_sort(roster.begin(), roster.end(), SortPlayersByAgeDesc);
    for (CPlayer* player : roster)
      if (GetTeamByIndex(player->GetTeamIndex())) player->AssignJerseyNumber(true);
  }
}

void ScoutHomeRegions(const ModernWorldRun&) {
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    // A scout with a home region or a home state keeps it; the others get the state of their birth
    // city, and nothing when the city or the state is not found.
    if (!staff || staff->role != kRoleScout || staff->homeRegion != kNoIndex || staff->homeState != kNoIndex) continue;
    const CCity* city = GetCityByIndex(staff->GetBirthCityIndex());
    if (const CState* state = city ? GetStateByIndex(city->stateIndex) : nullptr) staff->homeState = state->id;
  }
}

// The two kinds of start do different work here: a historical one removes each player's next
// contract and returns, a modern one updates the players' rights against league 0.
void RemoveContractNext(const ModernWorldRun& run) {
  if (run.start.historical) {
    Trace("Remove Contract Next");
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player) player->RemoveNextContract();
    return;
  }
  const CLeague* first = GetLeagueByIndex(0);
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player) player->UpdateRightsLeague(first);
}

void AdjustChlRights(const ModernWorldRun& run) {
  if (run.start.historical) return;
  Trace("Adjust CHL Rights");
  const MajorJuniorLeagues junior = FindMajorJuniorLeagues();
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || player->removed || !player->active) continue;
    const int age = player->GetAge();
    if (age >= 16 && age <= 20) {
      player->amateurStatus = kAmateurJunior;
      const bool holdsRights = std::any_of(std::begin(junior.leagues), std::end(junior.leagues), [&](const CLeague* l) {
        return l && player->GetRightsTeam(l->id) != kNoIndex;
      });
      const CCity* city = GetCityByIndex(player->GetBirthCityIndex());
      // The first region that contains the birth city decides, and the search stops there even if
      // its league was not found. An 18-year-old born in the OHL region, with rights in none of
      // the three leagues, gets an entry for the OHL, slot 1. Rights already held, or an unknown
      // city, skip the loop.
      for (int k = 0; k < 3 && !holdsRights && city; ++k) {
        if (junior.regions[k] && junior.regions[k]->ContainsCity(city)) {
          if (junior.leagues[k]) player->SetRightsTeam(junior.leagues[k]->id, -2);
          break;
        }
      }
    }
    // Runs for each active player of whatever age, after the junior status has been set for those
    // from 16 to 20.
    player->InitAmateurStatus();
  }
}

// Both early returns come before the progress display is opened, so they have nothing to close.
// Without a folder the target stays empty; inside the shipped data it is filled, so the caller can
// tell which path was refused.
ModernWorldResult ExportQuickstart(const ModernWorldRun& run, const QString& quickstartGames) {
  Trace(run.start.openingDay ? "Quickstarts Opening Day" : "Quickstarts Current");
  const QuickstartTarget target = TargetOf(run.start);
  Trace(target.trace);

  ModernWorldResult result;
  if (quickstartGames.isEmpty()) {
    result.error = QStringLiteral("no custom data folder is set");
    return result;
  }
  result.target = QDir(quickstartGames).filePath(QLatin1String(target.folder));
  if (IsInShippedData(quickstartGames)) {
    result.error =
        QStringLiteral("\"%1\" lies in the program's shipped data, which is never written").arg(result.target);
    return result;
  }
  const QuickstartInfo info{QStringLiteral("The %1 season built from the master database.").arg(run.start.season),
                            QLatin1String(target.name)};
  run.progress.Open(kExportSteps);
  const QuickstartProgress progress = [&run](int step, const QString& text) { run.progress.Update(step, text); };
  // The historical world is offered by the historical game only, not by the quick-start list.
  const QString source = g_Database ? g_Database->GameFolderPath() : QString();
  result.exported =
      ReplaceQuickstartFolder(result.target, source, info, !run.start.historical, progress, &result.error);
  run.progress.Close();
  return result;
}

void QuickstartFinished(const ModernWorldRun&) {
  // The manager has to leave before the index is reset, since the index is what finds him.
  if (CPersonal* manager = GetPersonalByIndex(g_CurrentManager)) manager->LeaveTeam();
  g_CurrentManager = kNoManager;
  Trace("QUICKSTART FINISHED!!!");
}

}  // namespace modernworld
