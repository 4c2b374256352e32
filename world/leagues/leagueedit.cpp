#include "world/leagues/leagueedit.h"

#include <algorithm>
#include <limits>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"

bool RemoveTournament(qint32 tournament) {
  CTournament* t = GetTournamentByIndex(tournament);
  if (!t || t->isRemoved) return false;
  t->isRemoved = true;
  EmitWorldEvent(LeagueEdited{GetLeagueByIndex(t->leagueId) ? t->leagueId : kNoIndex});
  return true;
}

double MaxLeagueGoalsPerGame(const CLeague& league) {
  const double shares = league.shotGoals[0] + league.shotGoals[1] + league.shotGoals[2];
  double most = std::numeric_limits<double>::max();
  for (int k = 0; k < 3; ++k) {
    const double total = league.shotGoals[k] + league.shotSaves[k];
    // SetGoalsPerGame gives kind k the share goals[k] / shares of the shot goals (a third
    // without goals to share).
    const double share = shares > 0.0 ? league.shotGoals[k] / shares : 1.0 / 3.0;
    if (share > 0.0) most = std::min(most, std::max(0.0, total) / share);
  }
  return league.reboundGoals + most;
}

bool SetLeagueEngineValues(qint32 league, double goalsPerGame, double assistsPerGoal, double penaltiesPerGame) {
  CLeague* record = GetLeagueByIndex(league);
  CLeagueRules* rules = record ? GetRulesByIndex(record->rulesIndex) : nullptr;
  if (!rules) return false;
  for (double value : {goalsPerGame, assistsPerGoal, penaltiesPerGame})
    if (!(value >= 0.0 && value <= kMaxEngineValue)) return false;  // NaN too
  if (goalsPerGame > MaxLeagueGoalsPerGame(*record)) return false;
  rules->goalsPerGame = goalsPerGame;
  rules->assistsPerGoal = assistsPerGoal;
  rules->penaltiesPerGame = penaltiesPerGame;
  record->SetGoalsPerGame(goalsPerGame);
  record->SetAssistsPerGoal(assistsPerGoal);
  record->SetPenaltiesPerGame(penaltiesPerGame);
  EmitWorldEvent(LeagueEdited{league});
  return true;
}
