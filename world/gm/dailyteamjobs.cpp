// The computer's daily team jobs and the order in which the day advance runs them.
#include "world/gm/dailyteamjobs.h"

#include <QSet>
#include <algorithm>
#include <utility>

#include "world/gm/gmnews.h"
#include "world/gm/tradegrading.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

KiJobObserver g_KiJobObserver;

void Observe(KiJob job, const CTeam& team) {
  if (g_KiJobObserver) g_KiJobObserver(job, team);
}

const CLeagueRules* RulesOf(const CLeague* league) { return league ? GetRulesByIndex(league->rulesIndex) : nullptr; }

CLeague* PlayableLeagueOf(const CTeam& team) {
  CLeague* league = GetLeagueByIndex(team.league);
  return league && league->isPlayable ? league : nullptr;
}

bool IsOn(const QDate& date, int month, int day) { return date.month() == month && date.day() == day; }

// The schedule's latest game of any kind; null date without games.
QDate LastScheduledGameDate(const CLeague& league) {
  QDate last;
  for (const CGame* game : league.schedule)
    if (game && (!last.isValid() || game->date > last)) last = game->date;
  return last;
}

// Player development runs: the option is on and, in a historical game, the game uses its own
// development engine.
bool DevelopmentRuns() {
  if (!g_WorldState || !g_WorldState->DevelopmentEnabled) return false;
  return g_WorldState->GameMode != 2 || g_WorldState->HistoricalDevelopment == 1;
}

bool HasOpenOfferToAnyPlayer(const CTeam& team) {
  for (const CPlayer* player : g_PlayerList) {
    if (!player) continue;
    for (const CContract& contract : player->contracts)
      if (contract.teamId == team.id && contract.status == CContract::kOpenOffer) return true;
  }
  return false;
}

// The league's expansion draft dated on `date`; null when none.
CDraft* ExpansionDraftOn(const CLeague& league, const QDate& date) {
  for (CDraft* draft : g_DraftList)
    if (draft && draft->isExpansionDraft && draft->expansionLeagueId == league.id && draft->date == date) return draft;
  return nullptr;
}

void RunCallUps(CTeam& team, const CLeague& league, const QDate& today) {
  if (team.HasParentTeam() || !team.IsAreaHandledByAi(2)) return;
  if (league.seasonPhase == kPhaseRegularSeason && DevelopmentRuns()) {
    if (today.day() == 3) {
      Observe(KiJob::CallUpPlayers, team);
      team.KiCallUpPlayers();
    } else if (today.day() == 21) {
      Observe(KiJob::SendDownToSecondFarmTeam, team);
      team.KiSendDownToSecondFarmTeam();
    }
  }
  if ((today.month() == 7 || today.month() == 8) && (today.day() == 10 || today.day() == 25)) {
    Observe(KiJob::CallUpPlayers, team);
    team.KiCallUpPlayers();
  }
}

void RunProspectSignings(CTeam& team, const CLeague& league, const QDate& today) {
  if (team.drafteesToSign.isEmpty() || !team.IsAreaHandledByAi(2)) return;
  const bool professional = league.juniorType == -1;
  if (professional && (today.month() == 6 || (today.month() == 7 && today.day() <= 14))) return;
  if (!HasOpenOfferToAnyPlayer(team) && (professional || RandIndex(100) < 75)) {
    Observe(KiJob::SignRightsPlayers, team);
    team.KiSignRightsPlayers();
  }
  if (today.month() == 8 && !professional && RandUnit() < 0.75) {
    Observe(KiJob::SignUndraftedPlayers, team);
    team.KiSignUndraftedPlayers();
  }
}

void RunSeasonStartJobs(CTeam& team, const CLeague& league, const CLeagueRules* rules, const QDate& today) {
  if (team.humanControlled) return;
  const qint64 daysToFirstGame = today.daysTo(league.GetFirstRegularSeasonGameDate());
  if (rules && rules->salaryCap > 0 && (daysToFirstGame == 20 || daysToFirstGame == 13 || daysToFirstGame == 6))
    team.rosterCheckPending = true;
  if (daysToFirstGame == 7) {
    Observe(KiJob::AssignGoalieRoles, team);
    team.KiAssignGoalieRoles();
    Observe(KiJob::AssignSupplementaryRoles, team);
    team.KiAssignSupplementaryRoles();
  }
}

}  // namespace

void SetKiJobObserver(KiJobObserver observer) { g_KiJobObserver = std::move(observer); }

void RunKiGeneralManagerHiring() {
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || !PlayableLeagueOf(*team) || team->generalManager != kNoIndex) continue;
    // Each hire can empty another team's post; the chain ends at the latest after every team.
    CTeam* next = team;
    for (int step = 0; next && step <= g_TeamList.size(); ++step) {
      Observe(KiJob::HireGeneralManager, *next);
      next = next->KiHireGeneralManager(true);
    }
  }
}

void RunKiTeamJobs(CTeam& team) {
  if (!team.active) return;
  CLeague* league = PlayableLeagueOf(team);
  if (!league) return;
  const CLeagueRules* rules = RulesOf(league);
  const QDate today = WorldDate();
  if (!today.isValid()) return;

  if (team.humanControlled && team.IsAreaHandledByAi(6) && IsOn(today, 9, 2)) {
    team.ClearScoutAssignments();
    Observe(KiJob::AssignScouts, team);
    team.KiAssignScouts();
  }

  if (league->seasonPhase != kPhaseOffseason && !league->schedule.isEmpty()) {
    const QDate lastGame = LastScheduledGameDate(*league);
    if (lastGame.isValid() && lastGame > today) {
      Observe(KiJob::RollDailyInjury, team);
      team.KiRollDailyInjury();
    }
  }

  RunCallUps(team, *league, today);

  if (!team.humanControlled && HasLeagueEventToday(kEventProtectionLists, league->id)) {
    if (CDraft* draft = ExpansionDraftOn(*league, today.addDays(1))) {
      Observe(KiJob::SetProtectionList, team);
      team.KiSetProtectionList(draft, false);
    }
  }

  if (rules && rules->trading && team.IsAreaHandledByAi(2) && team.IsAreaHandledByAi(3) &&
      (IsOn(today, 7, 2) || RandUnit() < 0.05)) {
    Observe(KiJob::UpdateTradingBlock, team);
    team.KiUpdateTradingBlock();
  }

  RunProspectSignings(team, *league, today);

  if (IsOn(today, 6, 30)) {
    Observe(KiJob::UpdateAverageAttendance, team);
    team.UpdateAverageAttendance();
  }

  const QDate seasonEnd = league->GetSeasonEndDate();
  if (seasonEnd.isValid() && seasonEnd.addDays(7) == today) {
    Observe(KiJob::OwnerSeasonReview, team);
    team.KiOwnerSeasonReview();
  }

  RunSeasonStartJobs(team, *league, rules, today);

  if (team.IsAreaHandledByAi(1) && HasLeagueEventToday(kEventPreseasonStart, league->id, true)) {
    Observe(KiJob::ChooseCaptains, team);
    team.KiChooseCaptains(true, false);
  }
}

void RunKiTradeOfferAnswers() {
  for (int index = 0; index < g_TradeOfferList.size(); ++index) {
    CTradeOffer* offer = g_TradeOfferList.at(index);
    if (!offer) continue;
    CTeam* teamOne = GetTeamByIndex(offer->teamOne);
    CTeam* teamTwo = GetTeamByIndex(offer->teamTwo);
    if (teamOne && !teamOne->IsAreaHandledByAi(3)) {
      if (offer->answerDelay > 0) {
        --offer->answerDelay;
      } else if (offer->status == CTradeOffer::kSubmitted && teamTwo) {
        Observe(KiJob::AnswerTradeOffer, *teamTwo);
        teamTwo->KiAnswerTradeOffer(index);
      }
    } else if (offer->status == CTradeOffer::kAwaitingHuman && teamTwo && teamTwo->IsAreaHandledByAi(3)) {
      Observe(KiJob::AnswerTradeOffer, *teamTwo);
      teamTwo->KiAnswerTradeOffer(index);
    }
  }
}

void RunKiRosterChecks() {
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active) continue;
    CLeague* league = PlayableLeagueOf(*team);
    if (!league) continue;
    if (team->IsAreaHandledByAi(1) && team->rosterCheckPending) {
      Observe(KiJob::CheckRoster, *team);
      team->KiCheckRoster(true);
    }
    if (team->lineupRebuildPending && league->seasonPhase != kPhaseOffseason) {
      Observe(KiJob::PrepareNextGame, *team);
      team->KiPrepareNextGame();
      team->lineupRebuildPending = false;
    }
    team->rosterCheckPending = false;
  }
}

void RunKiSeasonRolloverJobs() {
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!league || !league->isFullLeague) continue;
    Observe(KiJob::ReleaseTryoutPlayers, *team);
    team->ReleaseTryoutPlayers();
    if (league->isPlayable) {
      Observe(KiJob::RecallLoanedPlayers, *team);
      team->RecallLoanedPlayers();
    }
  }
}

void RunKiTeamDay() {
  RunKiGeneralManagerHiring();
  for (CTeam* team : g_TeamList)
    if (team) RunKiTeamJobs(*team);
  RunKiTradeOfferAnswers();
  RunKiRosterChecks();
}

void CTeam::KiRollDailyInjury() {
  QList<CPlayer*> byGroup[3];  // goalies, defencemen, forwards
  QSet<const CPlayer*> seen;
  QList<const QList<CPlayer*>*> rosters{&franchiseRoster};
  const QList<CTeam*> parents = GetParentTeams();
  for (const CTeam* parent : parents)
    if (parent) rosters.append(&parent->franchiseRoster);
  for (const QList<CPlayer*>* roster : rosters) {
    for (CPlayer* player : *roster) {
      if (!player || player->retired || player->team != id || player->injury != kNoInjury) continue;
      if (seen.contains(player)) continue;
      seen.insert(player);
      const int group = player->position == kPositionGoalie ? 0 : player->IsDefenceman() ? 1 : 2;
      if (player->position >= kPositionGoalie) byGroup[group].append(player);
    }
  }
  const double r = RandUnit();
  const QList<CPlayer*>& chosen = r <= 0.07 ? byGroup[0] : r <= 0.33 ? byGroup[1] : byGroup[2];
  if (chosen.isEmpty()) return;
  RollPlayerInjury(0, chosen.at(RandIndex(chosen.size())));
}

void CTeam::UpdateAverageAttendance() {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  const double threshold = rules && rules->overtimeDraw ? 0.5 : 0.56;
  int games = 0;
  for (int counter = kStatWins; counter <= kStatTies; ++counter) games += seasonLine.Counter(counter);
  const double share = games > 0 ? static_cast<double>(seasonLine.Counter(kStatWins)) / games : 0.0;
  qint64 attendance = static_cast<qint64>(averageAttendance + (share - threshold) * 1000.0);
  attendance = std::max<qint64>(attendance, 0);
  if (const CArena* home = GetArenaByIndex(arena))
    if (home->capacity > 0) attendance = std::min<qint64>(attendance, home->capacity);
  averageAttendance = static_cast<qint32>(attendance);
}

void CTeam::KiAnswerTradeOffer(int offerIndex) {
  CTradeOffer* offer = GetTradeOfferByIndex(offerIndex);
  if (!offer) return;
  CTeam* teamOne = GetTeamByIndex(offer->teamOne);
  const CLeagueRules* rules = teamOne ? RulesOf(GetLeagueByIndex(teamOne->league)) : nullptr;
  if (!rules) return;
  const QDate today = WorldDate();
  quint16 grade = 0;
  if (offer->isTrade) {
    if (rules->hasTradingDeadline && today > rules->tradingDeadline)
      offer->status = CTradeOffer::kRejected;
    else
      grade = GradeTradeOffer(offer, false);
  } else {
    if (rules->hasTransferDeadline && today > rules->transferDeadline)
      offer->status = CTradeOffer::kRejected;
    else
      grade = GradeTransferOffer(offer, false);
  }
  if (offer->status == CTradeOffer::kRejected) return;
  if (teamOne->humanControlled) {
    offer->status = grade < 6 ? CTradeOffer::kRejected : CTradeOffer::kFinalWord;
    PostTradeReactionIfSet(offer, this, grade);
  } else if (grade < 6) {
    offer->status = CTradeOffer::kRejected;
  } else {
    offer->Execute();
  }
}

void CTeam::ReleaseTryoutPlayers() {
  // A released player leaves the roster list; the walk goes over a copy of it.
  const QList<CPlayer*> roster = franchiseRoster;
  for (CPlayer* player : roster)
    if (player && !player->retired && player->team == id && player->GetTryoutContract()) RemoveTryoutPlayer(player);
}

void CTeam::RecallLoanedPlayers() {
  CLeague* own = GetLeagueByIndex(league);
  const bool playable = own && own->isPlayable;
  const bool placeLater = playable && IsAreaHandledByAi(1);
  bool withoutFocus = false;
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->retired || player->franchiseTeamId != id || !player->IsOutsideFranchiseSystem()) continue;
    CTeam* club = GetTeamByIndex(player->team);
    if (!club) continue;
    const CLeague* clubLeague = GetLeagueByIndex(club->league);
    const QString text =
        clubLeague && clubLeague->juniorType < 0 ? QStringLiteral("Returned from Loan") : QStringLiteral("Called up");
    club->RemoveFromLines(player->id);
    club->RemoveFromCaptaincy(player->id);
    club->RemoveFromPositionLists(player);
    player->RemoveFromFranchiseRoster();
    club->franchiseRoster.removeAll(player);
    franchiseRoster.removeAll(player);
    if (playable) {
      AddToFranchiseRoster(player);
      player->AddTransactionHistoryEntry(player->id, id, 10, club->id, text);
    }
    player->team = placeLater ? kNoIndex : id;
    player->AssignJerseyNumber(false);
    player->ClearDemotionMoodEvents();
    player->rosterStatus = kRosterActive;
    if (club->humanControlled) PostCalledUpNewsIfSet(player, this);
    if (own) own->NotifyHumanTeamsOfPlayer(player);
    if (player->primaryTrainingFocus == kNoTrainingFocus) withoutFocus = true;
  }
  if (withoutFocus) KiAssignTrainingFocus(true);
  if (placeLater) KiResolveRosterMoves(true);
}

void CTeam::KiPrepareNextGame() {
  CGame* game = GetNextGame();
  if (lineupMode == 0) {
    KiSetDressedPlayers(nullptr);
    if (HasMinimumPlayers() || !IsHumanControlled()) KiSetLines(game);
  } else if (lineupMode == 1) {
    KiSetLines(game);
  }
}
