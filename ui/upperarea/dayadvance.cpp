// The day advance of the top bar: FINISH TODAY and the runs of one day or more.
#include "sim/calendar/dayadvance.h"

#include <QCoreApplication>
#include <QPointer>

#include "sim/sim.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/simmenu.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/records/base/trace.h"
#include "world/records/database/inboxreview.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/simulationstop.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Targets of a run (ProgressWorld's code); 0 or more is a league-event kind.
constexpr int kOneDay = -1;
constexpr int kNextMonday = -2;
constexpr int kFirstOfNextMonth = -3;
constexpr int kFirstOfNextYear = -4;
constexpr int kStoredDate = -5;
constexpr int kNextGame = -6;

// Event kinds that end a run on a day with such an event of the active league.
constexpr int kEventStops[] = {
    kEventTradingDeadline,       kEventTransferDeadline, kEventPreseasonStart,        kEventRegularSeasonStart,
    kEventAllStarAnnouncement,   kEventPlayoffs,         kEventPrePlayoffs,           kEventRelegation,
    kEventLowerLeagueRelegation, kEventPreRelegation,    kEventInterleagueTournament, kEventFreeAgentsFile,
    kEventAllStarGame,           kEventReleasePlayers};

// A run without a target date (next game, an event) simulates at most this many days, so that
// one whose stop never comes still ends.
constexpr int kMaxOpenRunDays = 400;

bool IsEventStop(int code) {
  for (int kind : kEventStops)
    if (kind == code) return true;
  return false;
}
bool IsDraftTarget(int code) { return code == kEventDraft || code == kEventSecondDraft; }
bool IsDateTarget(int code) { return code <= kOneDay && code >= kStoredDate; }
bool IsKnownTarget(int code) {
  return IsDateTarget(code) || code == kNextGame || IsEventStop(code) || IsDraftTarget(code);
}

CPersonal* ActiveManager() { return g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager); }
CTeam* ClubOf(const CPersonal* manager) { return manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr; }

QDate TargetDate(int code, const QDate& today) {
  switch (code) {
    case kOneDay:
      return today.addDays(1);
    case kNextMonday:
      return today.addDays(8 - today.dayOfWeek());
    case kFirstOfNextMonth: {
      const QDate next = today.addMonths(1);
      return QDate(next.year(), next.month(), 1);
    }
    case kFirstOfNextYear:
      return QDate(today.year() + 1, 1, 1);
    case kStoredDate:
      return g_SimTargetDate;
    default:
      return today;
  }
}

// The day before a draft of the league: its date is the day after `played`.
bool IsEveOfDraft(int draftIndex, const QDate& played) {
  const CDraft* draft = GetDraftByIndex(draftIndex);
  return draft && draft->date.isValid() && played.addDays(1) == draft->date;
}

// The end-of-day test after the date moved on from `played` to today.
bool RunReachesTarget(int code, const QDate& target, const QDate& played, const CLeague* league,
                      const CPersonal* manager, int days) {
  const QDate today = g_CSim->Date;
  if (IsDateTarget(code)) {
    if (today >= target) return true;
  } else if (days >= kMaxOpenRunDays) {
    return true;
  }
  if (league && IsEventStop(code) && HasLeagueEventToday(code, league->id, false)) return true;
  if (league && IsDraftTarget(code)) {
    const bool ownDraft = manager && manager->controlFlags[kAreaDraft];
    if (ownDraft) {
      if (HasLeagueEventToday(code, league->id, false)) return true;
    } else if (code == kEventDraft) {
      if (IsEveOfDraft(league->draftIndex, played)) return true;
    } else if (ClubOf(manager) && IsEveOfDraft(league->secondDraftIndex, played)) {
      return true;
    }
  }
  return g_CSim->GameMode == kModernWorld && g_CSim->ScenarioEndFlag && today == QDate(2015, 7, 1);
}

// Lets the window react between two days; saving, loading and closing the world stay refused.
void ProcessEventsBetweenDays() {
  if (!QCoreApplication::instance()) return;
  const WorldAdvanceGuard advancing;
  QCoreApplication::processEvents();
}

}  // namespace

bool UpperArea::MayAdvanceWorld() const {
  if (advanceRunning || !g_CSim) return false;
  if (!g_CSim->MultipleManagers) return true;
  const CPersonal* manager = ActiveManager();
  return manager && manager->commissioner;
}

void UpperArea::FinishTodaySlot() {
  if (!MayAdvanceWorld()) return;
  CPersonal* manager = ActiveManager();
  CTeam* club = ClubOf(manager);
  CGame* game = club && !g_CSim->IgnoreGames ? club->GetTodaysGame() : nullptr;
  if (!game) {
    ProgressWorld(kOneDay);
    return;
  }
  CTournament* tournament = game->tournament >= 0 ? GetTournamentByIndex(game->tournament) : nullptr;
  const LiveGameStart result = StartLiveGame(*club, *game, tournament);
  if (result == LiveGameStart::kStarted) {
    emit openGamePreviewScreen();
    return;
  }
  const QString text = LiveGameRefusalText(result);
  if (!text.isEmpty()) emit openMessageDialog(tr("Attention!"), text, QStringLiteral("OK"), QString(), QString());
}

void UpperArea::ProgressWorld(int code) {
  if (!MayAdvanceWorld()) return;
  if (!IsKnownTarget(code)) {
    if (g_bDebug) TraceLog(QStringLiteral("Progress World - Unknown target (%1)").arg(code));
    return;
  }
  const QDate start = g_CSim->Date;
  if (code == kStoredDate && (!g_SimTargetDate.isValid() || g_SimTargetDate <= start)) return;

  QPointer<UpperArea> self(this);
  advanceRunning = true;
  CPersonal* manager = ActiveManager();
  if (manager) ForgetSimulationStopRequest(manager->id);
  const QDate target = TargetDate(code, start);
  const CTeam* startClub = ClubOf(manager);
  const int leagueIndex = startClub ? startClub->league : 0;
  const CLeague* league = GetLeagueByIndex(leagueIndex);

  if (code == kOneDay) {
    SetSimScreenMode(false);
  } else {
    DisableButtons();
    SetSimScreenMode(true);
    if (league && league->seasonPhase == kPhaseOffseason)
      openTransferCenterSreenSlot();
    else
      openSimScreenSlot();
  }
  if (league && league->schedule.isEmpty() && g_bDebug)
    TraceLog(QStringLiteral("Progress World - No Games Scheduled (%1)").arg(league->abbreviation));
  emit ReloadSimMenu();
  if (!self) return;
  // The screen of a longer run is shown before its first day.
  if (code != kOneDay) {
    ProcessEventsBetweenDays();
    if (!self) return;
  }

  bool stop = false;
  bool notice = false;
  int days = 0;
  do {
    // The records are looked up afresh each day: the window may have run between two days.
    manager = ActiveManager();
    CTeam* club = ClubOf(manager);
    league = GetLeagueByIndex(leagueIndex);
    stop = manager && manager->simulationStop == 1;

    const InboxReview inbox = ReviewManagerInbox();
    if (inbox.answerDue) {
      if (club) g_SelectedTeam = club->id;
      notice = true;
      stop = true;
    }
    updateUpperAreaNewsIcon();  // the review counts the unread mail, which says nothing on the event stream
    if (stop && notice) {
      emit openManagerNewsScreen(false, -1);
      emit openMessageDialog(tr("Attention!"), tr("You have unanswered mail that needs a response!"),
                             QStringLiteral("Ok"), QString(), QString());
      if (!self) return;
    }

    if (code == kNextGame && league && !stop && club && club->HasUnplayedGameToday()) {
      stop = true;
      emit openHomeScreen(false);
      if (!self) return;
    }

    CheckHumanTeams(stop, notice);
    if (!self) return;

    if (!stop) {
      const QDate played = g_CSim->Date;
      g_CSim->SimTodaysGames();
      if (!self) return;
      g_CSim->AdvanceWorldDate();
      if (!self) return;
      ++days;
      manager = ActiveManager();
      if (!g_AutosaveError.isEmpty()) {
        const QString reason = g_AutosaveError;
        g_AutosaveError.clear();
        notice = true;
        stop = true;
        emit openMessageDialog(tr("Attention!"), tr("The game could not be saved: %1").arg(reason),
                               QStringLiteral("Ok"), QString(), QString());
        if (!self) return;
      } else if (RunReachesTarget(code, target, played, GetLeagueByIndex(leagueIndex), manager, days)) {
        stop = true;
      } else {
        ProcessEventsBetweenDays();
        if (!self) return;
      }
    }
  } while (!stop);

  // The screen on view re-reads what a day changes without an event (injury days, moods, ratings).
  if (code == kOneDay) {
    emit updateMainScreen(false);
  } else {
    EnableButtons();
    if (notice)
      emit updateMainScreen(false);
    else
      emit openHomeScreen(false);
  }
  if (!self) return;
  emit ReloadSimMenu();
  emit ReloadTeamLeaueMenu();
  if (!self) return;
  advanceRunning = false;
}
