// The world's day advance.
#include "sim/calendar/dayadvance.h"

#include <QPixmap>
#include <limits>
#include <optional>

#include "news/managernotices.h"
#include "sim/calendar/datedsteps.h"
#include "sim/calendar/daystate.h"
#include "sim/calendar/development.h"
#include "sim/calendar/leaguepass.h"
#include "sim/calendar/playerpass.h"
#include "sim/calendar/progress.h"
#include "sim/calendar/seasonturn.h"
#include "sim/calendar/teampasses.h"
#include "sim/sim.h"
#include "world/gm/tradehistory.h"
#include "world/leagues/league.h"
#include "world/leagues/seasongamedates.h"
#include "world/players/developmentgames.h"
#include "world/players/monthlines.h"
#include "world/players/overallweights.h"
#include "world/players/player.h"
#include "world/players/rightsindex.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/facedata.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/capcommitments.h"
#include "world/teams/openofferindex.h"
#include "world/teams/rosterindex.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

qint32 g_AdvanceWorldDateCalls = 0;
QString g_AutosaveError;

namespace {
DayStepObserver& Observer() {
  static DayStepObserver observer;
  return observer;
}

void Step(DayStep step, const QDate& today) {
  if (Observer()) Observer()(step, today);
}

bool IsLastDayOfMonth(const QDate& date) { return date.day() == date.daysInMonth(); }

// Every person's roll reads his face record, another allocation than his own: his record is
// fetched some persons ahead and the face record, whose place it holds, half as far.
constexpr int kFaceFetchAhead = 16;
// The contract decisions test two parts of every player's record; most players stop there.
constexpr int kDecisionFetchAhead = 16;
// The progress display is throttled by time: the contract decisions report before every 64th.
constexpr int kDecisionProgressStride = 64;

// A roll edits the person's face only: the list keeps its records, and its slots stay where they
// are for the walk, which reads them through one iterator.
template <typename Person>
void RollHairGreyingOf(const QList<Person*>& persons) {
  const int count = persons.size();
  const auto entries = persons.cbegin();
  for (int i = 0; i < count; ++i) {
    if (i + 2 * kFaceFetchAhead < count)
      if (const Person* ahead = entries[i + 2 * kFaceFetchAhead]) __builtin_prefetch(&ahead->faceData);
    if (i + kFaceFetchAhead < count)
      if (const Person* ahead = entries[i + kFaceFetchAhead]; ahead && ahead->faceData)
        __builtin_prefetch(&ahead->faceData->fromPhotofit);
    // Most persons have no face to grey, or a photofit one: the roll is called for the others only.
    if (Person* person = entries[i]; person && person->faceData && !person->faceData->fromPhotofit)
      person->RollHairGreying();
  }
}

void ReleaseLogos(CSim& sim, int league) {
  for (CLeague* l : qAsConst(g_LeagueList)) {
    sim.UpdateProgress(league, false, false, false);
    if (!l) continue;
    delete l->logo;
    l->logo = nullptr;
  }
  for (CTeam* team : qAsConst(g_TeamList)) {
    sim.UpdateProgress(league, false, false, false);
    if (team) team->ReleaseLogoPixmap();
  }
}

// A player who may still sign: he has an open offer, or no franchise team takes care of him.
bool DecidesOnContractOffers(const CPlayer& p) {
  if (p.retired || p.removed) return false;
  if (!RecordAt(g_TeamList, p.franchiseTeamId)) return true;  // GetTeamByIndex, read in place
  return MayHoldOpenOffer(&p) && p.HasOpenContractOffer();
}

void Autosave(CSim& sim) {
  emit sim.OpenProgressBar(15);
  QString error;
  const bool saved = g_Database && g_Database->SaveGame(&error);
  if (!g_Database) error = QStringLiteral("no game is open");
  emit sim.CloseProgressBar();
  if (saved) {
    g_AutosaveError.clear();
    return;
  }
  g_AutosaveError = error;
  if (g_trace_mode) TraceLog(QStringLiteral("Advance World Date - Autosave failed: %1").arg(error));
}
}  // namespace

void TraceAdvanceWorldDateCalls() {
  if (g_trace_mode) TraceLog(QStringLiteral("AdvanceWorldDate was called %1 times.").arg(g_AdvanceWorldDateCalls));
}

QString SimProgressText(const QDate& date) { return QStringLiteral("Sim (%1)").arg(ConvertDateToNumericString(date)); }

void SetDayStepObserver(DayStepObserver observer) { Observer() = std::move(observer); }

const char* DayStepName(DayStep step) {
  switch (step) {
    case DayStep::Opening:
      return "Opening";
    case DayStep::HairGreying:
      return "HairGreying";
    case DayStep::StaffPass:
      return "StaffPass";
    case DayStep::MonthEndReset:
      return "MonthEndReset";
    case DayStep::LeagueFirstPass:
      return "LeagueFirstPass";
    case DayStep::LogoRelease:
      return "LogoRelease";
    case DayStep::TeamFirstPass:
      return "TeamFirstPass";
    case DayStep::MonthEndDevelopment:
      return "MonthEndDevelopment";
    case DayStep::PlayerPass:
      return "PlayerPass";
    case DayStep::DevelopmentReport:
      return "DevelopmentReport";
    case DayStep::UnplayedLeagues:
      return "UnplayedLeagues";
    case DayStep::TeamSecondPass:
      return "TeamSecondPass";
    case DayStep::ContractDecisions:
      return "ContractDecisions";
    case DayStep::LeagueSecondPass:
      return "LeagueSecondPass";
    case DayStep::TradeOfferAnswers:
      return "TradeOfferAnswers";
    case DayStep::UnattachedPlayers:
      return "UnattachedPlayers";
    case DayStep::UnattachedJuniors:
      return "UnattachedJuniors";
    case DayStep::AugustSignings:
      return "AugustSignings";
    case DayStep::SigningQueue:
      return "SigningQueue";
    case DayStep::SigningTurns:
      return "SigningTurns";
    case DayStep::RosterCheck:
      return "RosterCheck";
    case DayStep::TradeConfirmations:
      return "TradeConfirmations";
    case DayStep::CollegeRights:
      return "CollegeRights";
    case DayStep::HallOfFame:
      return "HallOfFame";
    case DayStep::LineupTrace:
      return "LineupTrace";
    case DayStep::RatingTrace:
      return "RatingTrace";
    case DayStep::SeasonTurn:
      return "SeasonTurn";
    case DayStep::ClearChanged:
      return "ClearChanged";
    case DayStep::DateMoved:
      return "DateMoved";
    case DayStep::Autosave:
      return "Autosave";
  }
  return "?";
}

bool IsAutosaveDay(quint16 frequency, const QDate& today) {
  switch (frequency) {
    case 0:
      return true;
    case 1:
      return today.dayOfWeek() == Qt::Sunday;
    case 2:
      return today.day() == 1;
    case 3:
      return today.month() == 8 && today.day() == 1;
    default:
      return false;
  }
}

bool MonthlyDevelopmentRuns(quint16 gameMode, quint16 historicalDevelopment, bool developmentEnabled) {
  return gameMode == 2 ? historicalDevelopment == 1 : developmentEnabled;
}

bool CSim::AdvanceWorldDate() {
  // Released before the autosave, which is the day's own save.
  std::optional<WorldAdvanceGuard> advancing(std::in_place);
  const RosterIndexScope rosterIndex;        // the day's roster counts read the players by team
  const OpenOfferIndexScope openOffers;      // and the teams' open offers by team
  const RightsIndexScope rightsIndex;        // and the players whose rights a team holds, by league and team
  const OverallWeightsScope overallWeights;  // the overall ratings read the templates' divided weights
  // A retiree's trades are found by player: the day only appends to the trade history.
  const TradeHistoryRetirementScope tradeHistory;
  // Until the season turn, which makes the new schedules, each league's season dates are walked once.
  std::optional<SeasonGameDatesScope> seasonDates(std::in_place);
  // And the teams' next-season cap commitments are read by team: the season turn rewrites them.
  std::optional<CapCommitmentIndexScope> capCommitments(std::in_place);
  const QDate today = Date;
  DayState day;
  day.today = today;
  Step(DayStep::Opening, today);

  // Opening.
  if (g_AdvanceWorldDateCalls < std::numeric_limits<qint32>::max()) ++g_AdvanceWorldDateCalls;
  GetProgressReporting().barOpen = false;
  day.manager = GetPersonalByIndex(g_CurrentManager);
  if (!day.manager && g_trace_mode) TraceLog(QStringLiteral("Advance World Date - Human Manager -> NULL "));
  if (day.manager) {
    day.managerTeam = GetTeamByIndex(day.manager->GetTeamIndex());
    if (day.managerTeam) day.managerLeague = GetLeagueByIndex(day.managerTeam->league);
  }
  day.progressLeague = day.managerLeague ? day.managerLeague->id : -1;
  const int league = day.progressLeague;
  UpdateProgress(league, false, false, false);
  NewGame = false;
  if (day.managerTeam) {
    day.managerTeam->injuryReturnPlayer = kNoIndex;
    day.managerTeam->personalMessageStop = false;
    day.managerTeam->tradeProposalStop = false;
  }

  if (!GetProgressReporting().simScreen) day.progressText = SimProgressText(today);

  const bool monthEnd = IsLastDayOfMonth(today);
  const bool development = MonthlyDevelopmentRuns(GameMode, HistoricalDevelopment, DevelopmentEnabled);

  // Persons.
  Step(DayStep::HairGreying, today);
  RollHairGreyingOf(g_PersonalList);
  RollHairGreyingOf(g_PlayerList);
  Step(DayStep::StaffPass, today);
  RunDailyStaffPass(day);
  if (monthEnd && !g_PlayerList.isEmpty()) {
    Step(DayStep::MonthEndReset, today);
    RunMonthEndPlayerReset(day);
  }

  // From the leagues' first pass to their second, the clubs' staff are read from one index:
  // hires, departures and job offers drop it (their world events).
  std::optional<StaffIndexScope> teamStaff(std::in_place);
  // Leagues and teams, first pass.
  Step(DayStep::LeagueFirstPass, today);
  RunLeagueFirstPass(day);
  if (g_LogoCacheMode == 1 && (today.day() == 1 || today.day() == 15)) {
    Step(DayStep::LogoRelease, today);
    ReleaseLogos(*this, league);
  }
  // The month's training reads the players' recent games from the schedules' table.
  std::optional<DevelopmentGamesScope> developmentGames;
  if (monthEnd) developmentGames.emplace();
  // The development's sums of the skaters' recent lines serve the players of the month in the league pass.
  std::optional<MonthLinesScope> monthLines;
  if (monthEnd) monthLines.emplace(MonthLinesScope::Keep::kReviewedLeagues);
  Step(DayStep::TeamFirstPass, today);
  RunTeamFirstPass();

  // Month end.
  if (monthEnd && development) {
    Step(DayStep::MonthEndDevelopment, today);
    DevelopPlayersByTemplate(day.monthEndDevelopment, nullptr);
  }
  developmentGames.reset();

  // Players.
  Step(DayStep::PlayerPass, today);
  RunDailyPlayerPass(day);
  if (day.managerTeam && (!day.improvements.isEmpty() || !day.declines.isEmpty())) {
    Step(DayStep::DevelopmentReport, today);
    PostDevelopmentReport(day.managerTeam, day.improvements, day.declines);
  }

  Step(DayStep::UnplayedLeagues, today);
  RunUnplayedLeagueProgress(day);
  Step(DayStep::TeamSecondPass, today);
  RunTeamSecondPass();

  // Contracts: a decision may add or move records, so the walk re-reads the list's size.
  Step(DayStep::ContractDecisions, today);
  int decisions = 0;
  for (int i = 0; i < g_PlayerList.size(); ++i) {
    if (i + kDecisionFetchAhead < g_PlayerList.size())
      if (const CPlayer* ahead = g_PlayerList.at(i + kDecisionFetchAhead)) {
        FetchFields(&ahead->retired, &ahead->franchiseTeamId);
      }
    CPlayer* player = g_PlayerList.at(i);
    if (!player || !DecidesOnContractOffers(*player)) continue;
    if (decisions++ % kDecisionProgressStride == 0) UpdateProgress(league, false, false, false);
    player->DecideOnContractOffers();
  }

  // Leagues, second pass.
  Step(DayStep::LeagueSecondPass, today);
  RunLeagueSecondPass(day);
  monthLines.reset();
  teamStaff.reset();

  // World calendar.
  Step(DayStep::TradeOfferAnswers, today);
  RunTradeOfferAnswers(day);
  if (today.month() == 11 && today.day() == 1) {
    Step(DayStep::UnattachedPlayers, today);
    PlaceUnattachedPlayers(day);
  }
  if (today.month() == 11 && today.day() == 2 && GameMode == kModernWorld) {
    Step(DayStep::UnattachedJuniors, today);
    PlaceUnattachedJuniors(day);
  }
  if (today.month() == 8 && today.day() == 31) {
    Step(DayStep::AugustSignings, today);
    RunEndOfAugustSignings(day);
  }
  if (today.month() != 7 && today.month() != 8) {
    if (today.day() == 1) {
      Step(DayStep::SigningQueue, today);
      BuildSigningQueue(day);
    }
    Step(DayStep::SigningTurns, today);
    RunSigningTurns(day);
  }
  day.progressText = SimProgressText(Date);
  Step(DayStep::RosterCheck, today);
  RunRosterCheckPass();
  Step(DayStep::TradeConfirmations, today);
  RunTradeConfirmationCountdown(day);
  if (today.month() == 11 && today.day() == 11) {
    Step(DayStep::CollegeRights, today);
    AssignCollegeRights(day);
  }
  Step(DayStep::HallOfFame, today);
  RunHallOfFameDates(day);
  UpdateProgress(league, false, false, false);
  if (today.day() == 1 && g_bDebug) {
    Step(DayStep::LineupTrace, today);
    TraceLineupChecks(day);
  }

  seasonDates.reset();
  capCommitments.reset();
  // Season turn, on the first league's next-season date.
  if (const CLeague* first = GetLeagueByIndex(0); first && first->seasonDate.isValid()) {
    if (today.addDays(1) == first->seasonDate) {
      Step(DayStep::RatingTrace, today);
      TraceFirstLeagueRatings(day);
    } else if (today == first->seasonDate) {
      Step(DayStep::SeasonTurn, today);
      RunSeasonTurn(day);
    }
  }

  // End of the day.
  if (MultipleManagers) {
    Step(DayStep::ClearChanged, today);
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player) player->changed = 0;
  }
  Step(DayStep::DateMoved, today);
  Date = today.addDays(1);
  EmitWorldEvent(DayEnded{Date});
  if (GetProgressReporting().simScreen) {
    UpdateProgress(league, false, true, true);
  } else {
    emit CloseProgressBar();
    GetProgressReporting().barOpen = false;
  }
  advancing.reset();
  if (IsAutosaveDay(AutosaveFrequency, today)) {
    Step(DayStep::Autosave, today);
    Autosave(*this);
  }
  return true;
}
