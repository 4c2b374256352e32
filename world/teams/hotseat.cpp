// The owner's patience with his general manager and head coach after a game.
#include <QDate>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

enum class Outcome { NotPlayed, Win, Loss, Neither };

Outcome OutcomeFor(const CGame& game, int teamId) {
  if (!game.played || !game.Involves(teamId)) return Outcome::NotPlayed;
  if (game.homeGoals == game.awayGoals) return Outcome::Neither;
  const bool homeWon = game.homeGoals > game.awayGoals;
  return (game.homeTeam == teamId) == homeWon ? Outcome::Win : Outcome::Loss;
}

// The team's current run of `kind` results, read back from the last game of the schedule.
int CurrentStreak(const CLeague& league, int teamId, Outcome kind) {
  int streak = 0;
  for (int i = league.schedule.size() - 1; i >= 0; --i) {
    const CGame* game = league.schedule.at(i);
    if (!game) continue;
    const Outcome outcome = OutcomeFor(*game, teamId);
    if (outcome == Outcome::NotPlayed) continue;
    if (outcome != kind) break;
    ++streak;
  }
  return streak;
}

// The team's losses dated after `since`, and its current run of losses counting only the games
// dated after it (CurrentStreak's answer), from one walk of the schedule: a result other than a
// loss ends the run so far.
struct LossRecord {
  int losses = 0;
  int streak = 0;
};

LossRecord LossesSince(const CLeague& league, int teamId, const QDate& since) {
  LossRecord record;
  for (const CGame* game : league.schedule) {
    if (!game) continue;
    const Outcome outcome = OutcomeFor(*game, teamId);
    if (outcome == Outcome::NotPlayed) continue;
    if (outcome != Outcome::Loss) {
      record.streak = 0;
    } else if (game->date > since) {
      ++record.losses;
      ++record.streak;
    }
  }
  return record;
}

int PlayedGames(const CLeague& league) {
  int played = 0;
  for (const CGame* game : league.schedule)
    if (game && game->played) ++played;
  return played;
}

// The start of his newest job; invalid without a job history.
QDate LastJobStart(const CPersonal& person) {
  const int rows = person.jobHistory.size() / kJobHistoryFields;
  if (rows == 0) return QDate();
  const int row = (rows - 1) * kJobHistoryFields;
  const QDate start(person.jobHistory.at(row + 2), person.jobHistory.at(row + 3), person.jobHistory.at(row + 4));
  // A start left unset still bounds the walk: every game lies after it.
  return start.isValid() ? start : QDate(1, 1, 1);
}

bool HoldsPost(qint32 role, bool generalManager) {
  if (role == kRoleManagerAndCoach) return true;
  return role == (generalManager ? kRoleGeneralManager : kRoleHeadCoach);
}

// Someone now in that post ended a job with the team this calendar year or since the season began.
bool ChangedThisSeason(const CTeam& team, bool generalManager) {
  const QDate today = WorldDate();
  const int seasonYear = g_WorldState ? g_WorldState->Season : today.year();
  bool changed = false;
  VisitJobHistoryStaff(team.id, [&](qint32, const CPersonal& person) {
    if (!HoldsPost(person.role, generalManager)) return true;
    for (int row = 0; row + kJobHistoryFields <= person.jobHistory.size(); row += kJobHistoryFields) {
      if (person.jobHistory.at(row) != team.id) continue;
      const qint32 endYear = person.jobHistory.at(row + 5);
      if (endYear == -1) continue;
      if (endYear == today.year() || endYear == seasonYear) changed = true;
    }
    return !changed;
  });
  return changed;
}

// Says what happened; a subscriber may act on the staff (a human manager's answer), so the
// staff indexes are rebuilt afterwards and `staffTouched` is set.
template <typename Event>
void Announce(const Event& event, bool& staffTouched) {
  EmitWorldEvent(event);
  InvalidateStaffIndex();
  staffTouched = true;
}

int SeasonGamesPlayed(const CTeam& team) {
  const CTeamStatLine& line = team.seasonLine;
  return line.Counter(kStatWins) + line.Counter(kStatLosses) + line.Counter(kStatOvertimeWins) +
         line.Counter(kStatOvertimeLosses) + line.Counter(kStatShootoutWins) + line.Counter(kStatShootoutLosses);
}

bool WonLastTitle(const CTeam& team) {
  const CTeamHistoryEntry* last = team.GetLastHistoryEntry();
  return last && last->champion;
}

// The roll R in [1, 101] passes when R + 2 x season goal stays below the score.
bool RollPasses(const CTeam& team, int score) { return RandUnit() * 100.0 + 1.0 + 2 * team.ownerGoal < score; }

quint16 ConfidenceForScore(int score) {
  static constexpr struct {
    int upTo;
    quint16 confidence;
  } kLadder[] = {{-40, 100}, {-30, 90}, {-20, 80}, {-10, 70}, {-5, 60}, {0, 50}, {5, 40}, {10, 30}, {15, 20}};
  for (const auto& step : kLadder)
    if (score <= step.upTo) return step.confidence;
  return 10;
}

struct SeasonView {
  const CLeague& league;
  const CLeagueRules& rules;
  bool gmChanged;
  bool coachChanged;
  bool wonTitle;
  bool hasPlayoffs;
  bool wouldQualify;
};

// The terms of a loss that do not depend on who is judged: losses beyond half the season, an
// early season, last year's title and the playoff race.
int SeasonTerms(const CTeam& team, const SeasonView& view, int losses) {
  int score = 0;
  const int half = view.rules.regularSeasonGames / 2;
  if (losses > half) score += losses - half;
  const int played = SeasonGamesPlayed(team);
  if (played < 20) score += 2 * played - 40;
  if (view.wonTitle) score -= 10;
  if (view.hasPlayoffs) score += view.wouldQualify ? -5 : 5;
  return score;
}

// The terms of a loss while already on the hot seat: the run of losses, a late season and a
// long contract.
int DismissalTerms(const CTeam& team, const SeasonView& view, const CPersonal& judged, bool streakCounts) {
  int score = 0;
  if (streakCounts) score += CurrentStreak(view.league, team.id, Outcome::Loss);
  if (view.league.schedule.size() - PlayedGames(view.league) <= 10) score -= 20;
  if (judged.contractYears > 1) score += 5 - 5 * judged.contractYears;
  return score;
}

}  // namespace

void CTeam::UpdateHotSeatAfterGame(bool won) {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) return;
  const CTournament* playoffs = won ? nullptr : own->GetPlayoffTournament(false);
  // Only a loss is judged: after a win the view is never read.
  SeasonView view{*own, *rules, false, false, false, playoffs != nullptr, false};
  if (!won) {
    view.gmChanged = ChangedThisSeason(*this, true);
    view.coachChanged = ChangedThisSeason(*this, false);
    view.wonTitle = WonLastTitle(*this);
    view.wouldQualify = playoffs && playoffs->IsTeamInQualifyingPosition(this);
  }
  CPersonal* owner = GetPersonalByIndex(FindTeamOwnerIndex(*this));
  bool staffTouched = false;

  // The general manager.
  CPersonal* gm = GetPersonalByIndex(GetGmIndex());
  if (gm && !(gm->humanManager && !gm->canBeFired)) {
    if (won) {
      if (gmHotSeat && CurrentStreak(*own, id, Outcome::Win) >= 2) {
        gmHotSeat = false;
        if (owner) owner->confidence = 10;
      }
    } else if (!gmHotSeat) {
      int score = view.gmChanged ? -32 : -2;
      if (view.coachChanged) score -= 10;
      const QDate start = LastJobStart(*gm);
      const LossRecord record = start.isValid() ? LossesSince(*own, id, start) : LossRecord();
      const int losses = record.losses;
      const int streak = record.streak;
      if (!view.gmChanged) {
        score += streak;
        if (gm->humanManager && gm->role == kRoleGeneralManager && coachHotSeat) {
          score += streak;
          if (streak == 5) Announce(CoachLosingRun{id, headCoach, gm->id}, staffTouched);
        }
      }
      score += SeasonTerms(*this, view, losses);
      if (owner) owner->confidence = ConfidenceForScore(score);
      if (RollPasses(*this, score)) {
        gmHotSeat = true;
        Announce(StaffOnHotSeat{id, gm->id, true}, staffTouched);
      }
    } else {
      if (owner) owner->confidence = 0;
      int score = view.wonTitle ? -7 : 18;
      if (view.wouldQualify) score -= 20;
      score += DismissalTerms(*this, view, *gm, true);
      if (RollPasses(*this, score)) {
        DismissGeneralManager();
        staffTouched = true;
        InvalidateStaffIndex();
        gmHotSeat = false;
      }
    }
  }

  // The head coach, unless the general manager coaches himself.
  CPersonal* coach = GetPersonalByIndex(headCoach);
  if (!coach || coach->role == kRoleManagerAndCoach) return;
  // A general manager dismissed above who also coached has changed the bench too; without a
  // dismissal or an announcement nobody's job history has changed since the view was taken.
  if (!won && staffTouched) view.coachChanged = ChangedThisSeason(*this, false);
  if (won) {
    if (coachHotSeat && CurrentStreak(*own, id, Outcome::Win) >= 2) coachHotSeat = false;
  } else if (!coachHotSeat) {
    int score = view.coachChanged ? -8 : 2;
    const QDate start = LastJobStart(*coach);
    const LossRecord record = start.isValid() ? LossesSince(*own, id, start) : LossRecord();
    const int losses = record.losses;
    if (!view.coachChanged && start.isValid()) score += record.streak;
    score += SeasonTerms(*this, view, losses);
    if (RollPasses(*this, score)) {
      coachHotSeat = true;
      Announce(StaffOnHotSeat{id, coach->id, false}, staffTouched);
    }
  } else if (!humanControlled) {
    int score = view.coachChanged ? 3 : 23;
    if (view.wonTitle) score -= 25;
    if (view.wouldQualify) score -= 20;
    score += DismissalTerms(*this, view, *coach, !view.coachChanged);
    if (RollPasses(*this, score)) {
      DismissHeadCoach();
      InvalidateStaffIndex();
      coachHotSeat = false;
    }
  }
}
