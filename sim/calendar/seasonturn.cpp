// The season turn: once a year, on the first league's next-season date, the world moves into
// the next season.
#include "sim/calendar/seasonturn.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

#include "news/managernotices.h"
#include "news/staffnews.h"
#include "sim/calendar/draftpass.h"
#include "sim/calendar/historicalseason.h"
#include "sim/calendar/nextseason.h"
#include "sim/calendar/staffpool.h"
#include "sim/sim.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/order/leagueorder.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/capcommitments.h"
#include "world/teams/hiringchain.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

constexpr int kLastHistoricalSeason = 2014;
constexpr int kNewEntryDraftMonth = 6;
constexpr int kNewEntryDraftDay = 20;
constexpr int kYouthMaximumAge = 14;
constexpr int kManagerAgeLimit = 65;  // general managers and scouts
constexpr int kCoachAgeLimit = 60;    // head and assistant coaches
constexpr int kOwnerBaseAge = 65;
constexpr double kOwnerAgeSpread = 20.0;

void ShowProgress(const DayState& day) {
  if (g_CSim) g_CSim->UpdateProgress(day.progressLeague, false, false, false);
}

// The one or two drafts a league runs (a second draft only beside a first one).
int DraftCount(const CLeague& league) {
  if (league.draftIndex == kNoIndex) return 0;
  return league.secondDraftIndex == kNoIndex ? 1 : 2;
}

// The league's last draft event of that kind takes the draft's date and name, or a new one is
// added with them.
void DateDraftEvent(const CLeague& league, const CDraft& draft, int kind) {
  if (CLeagueEvent* event = FindLastLeagueEvent(kind, league.id)) {
    event->date = draft.date;
    event->text = draft.name;
  } else {
    AddLeagueEvent(draft.date, kind, league.id, &draft.name);
  }
}

// A historical world that reaches its last real season becomes a fictional one, and the first
// league gets an entry draft for next year when it has none.
void EndHistoricalReplay(const DayState& day, CWorldState& world) {
  if (world.GameMode != kHistoricalWorld || world.Season != kLastHistoricalSeason) return;
  world.GameMode = kFictionalWorld;
  CLeague* first = GetLeagueByIndex(0);
  if (!first) return;
  CDraft* draft = GetDraftByIndex(first->draftIndex);
  if (!draft) {
    draft = new CDraft();
    draft->id = g_DraftList.size();
    g_DraftList.append(draft);
    draft->SetupForLeague(QCoreApplication::translate("SeasonTurn", "%1 Entry Draft").arg(first->name), RulesOf(first),
                          first->juniorType != kProfessionalLeague);
    first->draftIndex = draft->id;
  }
  draft->date = QDate(day.today.year() + 1, kNewEntryDraftMonth, kNewEntryDraftDay);
  if (CLeagueEvent* event = FindLastLeagueEvent(kEventDraft, first->id)) {
    event->date = draft->date;
  } else {
    AddLeagueEvent(draft->date, kEventDraft, first->id, &draft->name);
  }
}

// A shared draft moves on once, through the first full league that uses it; every league that
// uses it dates its own draft event.
void MoveDraftsToNextYear(CLeague& league) {
  if (!league.isPlayable) return;
  for (int i = 0; i < DraftCount(league); ++i) {
    CDraft* draft = GetDraftByIndex(i == 0 ? league.draftIndex : league.secondDraftIndex);
    if (!draft) continue;
    if (draft->FindUsingLeague() == league.id) {
      if (draft->date.isValid()) draft->date = draft->date.addYears(1);
      draft->ClearProspects();
    }
    DateDraftEvent(league, *draft, i == 0 ? kEventDraft : kEventSecondDraft);
  }
}

// A youth league: its rules take players up to 14 only.
bool IsYouthLeague(const CLeague& league) {
  const CLeagueRules* rules = RulesOf(&league);
  return rules && rules->maximumAge == kYouthMaximumAge;
}

// The first record of the player list that is free for reuse from `from` on; null when none.
CPlayer* FindReusablePlayer(int& from) {
  for (; from < g_PlayerList.size(); ++from) {
    CPlayer* player = g_PlayerList.at(from);
    if (player && player->removed && player->retired) return player;
  }
  return nullptr;
}

// A freed record from `from` on, or a new one appended once none is left (`reusable` then stays
// false for the rest of the pass).
CPlayer* TakePlayerRecord(int& from, bool& reusable) {
  CPlayer* player = reusable ? FindReusablePlayer(from) : nullptr;
  if (player) return player;
  reusable = false;
  player = new CPlayer();
  player->id = g_PlayerList.size();
  g_PlayerList.append(player);
  return player;
}

// Adds new players to `team` until its lists hold `size` unretired players of its own; `make`
// fills each record taken.
template <class MakePlayer>
void FillTeamTo(const CTeam& team, int size, int& reuseFrom, bool& reusable, MakePlayer make) {
  int count = 0;
  for (const CPlayer* player : RosterCandidates(team.id))
    if (player->team == team.id && !player->retired) ++count;
  for (int missing = size - count; missing > 0; --missing) {
    CPlayer* player = TakePlayerRecord(reuseFrom, reusable);
    NoteRosterMove(player);
    make(*player);
    NoteRosterMove(player);
  }
}

// Fills each active team whose league and rules `fits` accepts, and whose rules limit the active
// roster, up to that size (FillTeamTo), in freed records first; `make(team, league, rules, player)`
// fills each record taken.
template <class Fits, class MakePlayer>
void FillLeagueTeams(Fits fits, MakePlayer make) {
  int reuseFrom = 0;
  bool reusable = true;
  const int teams = g_TeamList.size();
  for (int t = 0; t < teams; ++t) {
    CTeam* team = g_TeamList.at(t);
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    const CLeagueRules* rules = league ? RulesOf(league) : nullptr;
    if (!league || !rules || rules->activeRoster >= CLeagueRules::kNoRosterLimit || !fits(*league, *rules)) continue;
    FillTeamTo(*team, rules->activeRoster, reuseFrom, reusable,
               [&](CPlayer& player) { make(*team, *league, *rules, player); });
  }
}

// The youth teams of the junior leagues are filled up to their rules' active roster size with
// 14-year-olds, in freed records first.
void FillYouthTeams() {
  FillLeagueTeams(
      [](const CLeague& league, const CLeagueRules&) { return league.juniorType >= 0 && IsYouthLeague(league); },
      [](CTeam& team, const CLeague&, const CLeagueRules&, CPlayer& player) {
        player.GenerateFictionalPlayer(team.id, kYouthMaximumAge);
        player.PlaceWithRegionalTeam();
      });
}

// Whether some active team plays in a youth league, whose fill brings the world's young players.
bool HasYouthTeams() {
  for (const CTeam* team : qAsConst(g_TeamList)) {
    const CLeague* league = team && team->active ? GetLeagueByIndex(team->league) : nullptr;
    if (league && league->juniorType >= 0 && IsYouthLeague(*league)) return true;
  }
  return false;
}

// A new player's contract runs for the years an amateur team signs a joining player to, where the
// youth fill's contract lasts one season: he stays with his junior club until he outgrows it.
void ExtendToJuniorYears(CPlayer& player, const CTeam& team, const CLeague& league) {
  CContract* contract = player.GetContract(false, false);
  if (!contract) return;
  const int years = std::min<int>(AmateurContractLength(team, league, player), CContract::kYearSlots);
  for (int year = 1; year < years; ++year)
    for (auto kind : {CContract::kMajor, CContract::kMinor})
      contract->SetSalary(year, kind, contract->GetSalary(0, kind));
}

// A world without youth teams makes no player younger than its draft classes, so the teams of
// its played junior leagues are filled up to their rules' active roster size with players of
// the rules' minimum age, in freed records first.
void FillJuniorTeams() {
  if (HasYouthTeams()) return;
  FillLeagueTeams(
      [](const CLeague& league, const CLeagueRules& rules) {
        return league.isPlayable && league.juniorType >= 0 && rules.maximumAge > kYouthMaximumAge;
      },
      [](CTeam& team, const CLeague& league, const CLeagueRules& rules, CPlayer& player) {
        player.GenerateFictionalPlayer(team.id, rules.minimumAge);
        ExtendToJuniorYears(player, team, league);
        if (rules.leagueRights) player.SetRightsTeam(league.id, team.id);
        team.AddToFranchiseRoster(&player);
      });
}

// Every full league without its draft classes gets them made, once per shared draft.
void GenerateDraftClasses(const DayState& day, const QList<CLeague*>& leagues) {
  for (CLeague* league : leagues) {
    ShowProgress(day);
    for (int i = 0; i < DraftCount(*league); ++i) {
      CDraft* draft = GetDraftByIndex(i == 0 ? league->draftIndex : league->secondDraftIndex);
      if (!draft || !draft->prospects.isEmpty()) continue;
      const DraftPartners partners = FindDraftPartners(*league, *draft);
      draft->GenerateDraftClass(league, partners.first, partners.second);
    }
  }
}

// Each player's interest in the leagues is drawn afresh; the list keeps one entry per league
// index so that it can be read by league id.
void RenewLeagueInterest(const DayState& day) {
  const int players = g_PlayerList.size();
  for (int p = 0; p < players; ++p) {
    CPlayer* player = g_PlayerList.at(p);
    ShowProgress(day);
    if (!player) continue;
    player->leagueDemands.clear();
    if (player->removed || player->retired) continue;
    player->RollLeaveClub();
    if (player->franchiseTeamId != kNoIndex) continue;
    for (int l = 0; l < g_LeagueList.size(); ++l) {
      const CLeague* league = g_LeagueList.at(l);
      if (league && league->isFullLeague) {
        player->AddLeagueDemandEntry(l);
      } else {
        player->leagueDemands.append(0);
      }
    }
  }
}

// The computer settles the rosters of its teams in the played professional leagues.
void SettleComputerRosters(const DayState& day) {
  const int teams = g_TeamList.size();
  for (int t = 0; t < teams; ++t) {
    CTeam* team = g_TeamList.at(t);
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!league || !league->isPlayable || league->juniorType != kProfessionalLeague) continue;
    ShowProgress(day);
    if (!team->IsAreaHandledByAi(kTransactionsArea)) continue;
    const CLeagueRules* rules = RulesOf(league);
    const bool capMoves = rules && rules->salaryCap > 0 && rules->restrictedFreeAgents;
    if (capMoves) {
      team->KiSeasonTurnCapMoves(rules);
      team->UpdateRosterCounts(true);
      team->KiSeasonTurnRosterReview();
    }
    if (!team->HasParentTeam()) team->KiFillRoster(capMoves);
  }
}

void FillVacancy(CTeam& team, qint32 role) {
  switch (role) {
    case kRoleManagerAndCoach:
    case kRoleGeneralManager: {
      const CLeague* league = GetLeagueByIndex(team.league);
      CTeam* next = team.KiHireGeneralManager(!(league && league->isPlayable));
      RunHiringChain(next, [](CTeam& t) { return t.KiHireGeneralManager(true); });
      break;
    }
    case kRoleHeadCoach:
      RunHiringChain(&team, [](CTeam& t) { return t.KiHireHeadCoach(); });
      break;
    case kRoleAssistantCoach:
    case kRoleScout:
      KiReplaceRetiredStaff(&team, role);
      break;
    default:
      break;
  }
}

int RetirementAgeLimit(qint32 role) {
  switch (role) {
    case kRoleManagerAndCoach:
    case kRoleGeneralManager:
    case kRoleScout:
      return kManagerAgeLimit;
    case kRoleHeadCoach:
    case kRoleAssistantCoach:
      return kCoachAgeLimit;
    default:
      return -1;
  }
}

// A retiring staff member leaves a free place in the market, unless a player who retired this
// season already took it; his team announces the retirement and fills the post.
void RetireStaffMember(CPersonal& staff, CTeam* team, qint32 role) {
  if (g_NewStaffFromPlayers > 0) {
    --g_NewStaffFromPlayers;
  } else {
    auto* replacement = new CPersonal();
    replacement->id = g_PersonalList.size();
    g_PersonalList.append(replacement);
    replacement->GenerateFictionalStaff(kRolePlayer, kNoIndex);
  }
  if (!team) return;
  if (role == kRoleGeneralManager) PostGeneralManagerRetiredNews(team, &staff);
  if (role == kRoleHeadCoach) PostHeadCoachRetiredNews(team, &staff);
  FillVacancy(*team, role);
}

// An owner older than 65 plus up to 20 years leaves; his team gets a new owner of its city's
// nation.
void RollOwnerRetirement(CPersonal& owner) {
  const int limit = static_cast<int>(RandScaled(kOwnerAgeSpread)) + kOwnerBaseAge;
  if (owner.GetAge() <= limit) return;
  CTeam* team = GetTeamByIndex(owner.team);
  owner.CloseLastJobHistoryEntry();
  owner.team = kNoIndex;
  owner.retired = true;
  if (!team) return;
  auto* successor = new CPersonal();
  successor->id = g_PersonalList.size();
  g_PersonalList.append(successor);
  successor->GenerateFictionalStaff(kRoleOwner, team->id);
  if (const CCity* city = GetCityByIndex(team->city)) {
    const int nation = city->GetNationIndex();
    if (GetNationByIndex(nation)) successor->nationality = static_cast<quint16>(nation);
  }
  successor->GeneratePersonName();
}

}  // namespace

void RunStaffSeasonTurn(DayState& day) {
  // Members added on the way (replacements, new owners) wait for next season.
  const int count = g_PersonalList.size();
  for (int i = 0; i < count; ++i) {
    CPersonal* staff = g_PersonalList.at(i);
    if (!staff || staff->retired) continue;
    ShowProgress(day);
    const qint32 role = staff->role;
    const int limit = RetirementAgeLimit(role);
    if (limit >= 0 && staff->GetAge() >= limit && !staff->humanManager) {
      CTeam* team = GetTeamByIndex(staff->team);
      if (staff->CheckRetirement()) RetireStaffMember(*staff, team, role);
    } else if (role == kRoleOwner) {
      RollOwnerRetirement(*staff);
    }
    if (staff->active) {
      staff->UpdateLeagueSeasonRecords(false);
      staff->ImproveAttributes();
    }
  }
}

namespace {
// The objective a human-run team of the league had for the season that is closing, and its
// owner's confidence then.
struct ClosedSeasonGoal {
  CTeam* team = nullptr;
  quint16 goal = 0;
  CPersonal* owner = nullptr;
  quint16 confidence = 0;
};

QList<ClosedSeasonGoal> HumanTeamGoals(const CLeague& league) {
  QList<CTeam*> teams;
  league.GetActiveTeams(teams);
  QList<ClosedSeasonGoal> goals;
  for (CTeam* team : qAsConst(teams)) {
    if (!team || !team->humanControlled) continue;
    CPersonal* owner = GetPersonalByIndex(team->GetOwnerIndex());
    goals.append({team, team->ownerGoal, owner, owner ? owner->confidence : quint16(0)});
  }
  return goals;
}

// Once the new objectives are set: the owner's review goes to each team's own general manager.
// The review speaks of the closed season, so it reads the owner's confidence from before the
// team's yearly close renewed it.
void PostOwnerReviews(const QList<ClosedSeasonGoal>& goals) {
  for (const ClosedSeasonGoal& entry : goals) {
    CPersonal* manager = GetPersonalByIndex(entry.team->GetGmIndex());
    if (!manager || !manager->humanManager) continue;
    CPersonal* owner = GetPersonalByIndex(entry.team->GetOwnerIndex());
    const bool sameOwner = owner && owner == entry.owner;
    const quint16 renewed = owner ? owner->confidence : 0;
    if (sameOwner) owner->confidence = entry.confidence;
    PostBoardConfidenceReview(entry.team, manager, entry.goal);
    if (sameOwner) owner->confidence = renewed;
  }
}
}  // namespace

void RunSeasonTurn(DayState& day) {
  // The turn advances and starts the contracts: the kept cap commitments go before and after it.
  struct DroppedCapCommitments {
    DroppedCapCommitments() { DropCapCommitmentIndex(); }
    ~DroppedCapCommitments() { DropCapCommitmentIndex(); }
  } droppedCapCommitments;
  CWorldState* world = g_WorldState;
  if (!world) return;
  day.progressText = QCoreApplication::translate("CSim", "Process Next Season");
  EndHistoricalReplay(day, *world);
  const bool historical = world->GameMode == kHistoricalWorld;

  // The season's close.
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague) continue;
    ShowProgress(day);
    league->RecordSeasonHistory();
    if (league->seasonPhase != kPhaseOffseason) league->StartOffseason();
  }
  const int teams = g_TeamList.size();
  for (int t = 0; t < teams; ++t) {
    CTeam* team = g_TeamList.at(t);
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!league || !league->isFullLeague) continue;
    ShowProgress(day);
    team->ReleaseTryoutPlayers();
    if (league->isPlayable) team->RecallLoanedPlayers();
  }
  if (historical) ApplyHistoricalLeagueChanges(day);
  SetPlayersNextSeason();

  // The leagues roll over into the new season. The contracts have moved on: the clubs' roster
  // checks read their next-season cap commitments from an index built anew, dropped after them
  // (not in a historical world, whose drafts and rookies of the turn come in between).
  QList<CLeague*> fullLeagues;
  {
    std::optional<CapCommitmentIndexScope> capCommitments;
    if (!historical) capCommitments.emplace();
    for (CLeague* league : qAsConst(g_LeagueList)) {
      if (!league || !league->isFullLeague) continue;
      ShowProgress(day);
      fullLeagues.append(league);
      MoveDraftsToNextYear(*league);
      if (historical) ApplyHistoricalDraftsOrRookies(day, *league);
      const QList<ClosedSeasonGoal> reviews = HumanTeamGoals(*league);
      league->ProcessNextSeason();
      PostOwnerReviews(reviews);
      ShowProgress(day);
    }
  }
  DropCapCommitmentIndex();
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague || !league->isPlayable) continue;
    ShowProgress(day);
    league->SchedulePostseason();
  }
  for (CTournament* tournament : qAsConst(g_TournamentList)) {
    if (!tournament) continue;
    ShowProgress(day);
    tournament->ResetForNewSeason();
  }
  if (historical) {
    ApplyHistoricalRealCareers(day);
    ApplyHistoricalExpansionDrafts(day);
  }
  ++world->Season;

  // The leagues that are not played.
  QList<CLeague*> byQuality = fullLeagues;
  std::stable_sort(byQuality.begin(), byQuality.end(), SortLeaguesByQualityDesc);
  for (CLeague* league : qAsConst(byQuality)) {
    if (league->isPlayable) continue;
    ShowProgress(day);
    league->KiLowerLeagueSeasonTurn();
  }
  QList<CLeague*> byPrestige = fullLeagues;
  std::stable_sort(byPrestige.begin(), byPrestige.end(), SortLeaguesByQualityAsc);
  for (CLeague* league : qAsConst(byPrestige)) {
    const CLeagueRules* rules = RulesOf(league);
    if (!league->isPlayable && rules && rules->activeRoster > 0) league->KiFillLowerLeagueRosters();
  }
  for (const CLeague* league : qAsConst(byPrestige))
    if (!league->isPlayable && IsYouthLeague(*league)) ProcessLowerLeagueTeams();

  if (!historical) {
    FillYouthTeams();
    FillJuniorTeams();
    GenerateDraftClasses(day, fullLeagues);
  }
  RenewLeagueInterest(day);
  {
    // Their settling reads the cap commitments from an index built anew, dropped with the turn.
    std::optional<CapCommitmentIndexScope> capCommitments;
    if (!historical) capCommitments.emplace();
    SettleComputerRosters(day);
  }
  RunStaffSeasonTurn(day);

  if (historical) {
    CLeague* first = GetLeagueByIndex(0);
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
      if (!staff || !staff->humanManager) continue;
      ShowProgress(day);
      PostManagerWelcomeMessage(first, staff);
    }
  }
  TopUpFreeStaffPool();
  g_NewStaffFromPlayers = 0;
}

void TraceFirstLeagueRatings(DayState& /*day*/) {
  if (!g_trace_mode || !g_WorldState) return;
  double offence = 0.0;
  double defence = 0.0;
  double goalie = 0.0;
  double age = 0.0;
  int skaters = 0;
  int goalies = 0;
  int players = 0;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    const CTeam* team = GetTeamByIndex(player->team);
    if (!team || team->league != 0) continue;
    ++players;
    age += player->GetAge();
    if (player->IsSkater()) {
      ++skaters;
      offence += player->GetOffensiveRating(false);
      defence += player->GetDefensiveRating(false);
    } else {
      ++goalies;
      goalie += player->GetGoalieRating();
    }
  }
  const auto mean = [](double sum, int n) { return n > 0 ? sum / n : 0.0; };
  TraceLog(QStringLiteral("%1 NHL: Off: %2 / Def: %3 / Goa: %4 / Age: %5")
               .arg(g_WorldState->Season)
               .arg(mean(offence, skaters))
               .arg(mean(defence, skaters))
               .arg(mean(goalie, goalies))
               .arg(mean(age, players)));
}
