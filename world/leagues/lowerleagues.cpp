// Placements in the leagues that are not played in detail.
#include "world/gm/atoncerefusals.h"
#include "world/gm/candidateplaces.h"
#include "world/gm/fillorder.h"
#include "world/gm/leaguevaluepool.h"
#include "world/gm/offersheet.h"
#include "world/gm/passreach.h"
#include "world/gm/salarymemo.h"
#include "world/gm/scoreceilingpool.h"
#include "world/gm/signingavailability.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

void CLeague::KiFillLowerLeagueRosters() {
  // The computer fits every team it runs here to the rules: players outside the limits go and
  // the holes at each position are filled.
  for (CTeam* team : g_TeamList)
    if (team && team->active && team->league == id && !team->humanControlled) team->FitRosterToRules(false);
}

void CLeague::SignRemainingFreeAgents() {
  // Before the season the computer's clubs fill what their rosters still lack from the free
  // agents; human managers sign their own. No games are played and no league changes
  // meanwhile: each player's season lines are walked once for the league's demands, and his
  // availability is asked once for the plain clubs of a nation; no contract decision runs, so
  // the players are sorted once by their value for the league.
  const SalaryDemandMemo demands;
  const SigningAvailabilityMemo availability(SigningAvailabilityMemo::kTrustUntilMoved);  // a signing notes the move
  const LeagueValuePool values;
  const SigningSheetScope sheet;      // no ratings, retirements, injuries or names change meanwhile
  const ScoreCeilingPool ceilings;    // by the sheet's entries
  const OfferSheetScope offers;       // an offer notes its player, a signing notes the move
  const CandidateChecksScope checks;  // each club's passes follow its own fill
  const FillOrderScope orders;        // by the sheet's entries and the league's level terms
  const AtOnceRefusalScope refusals;  // no offer is made that is refused before any draw
  const bool keepsCandidates = KeepsCandidatesAfterPass(*this);  // no date or phase changes here
  for (CTeam* team : g_TeamList)
    if (team && team->active && team->league == id && team->IsAreaHandledByAi(kTransactionsArea)) {
      if (keepsCandidates) {
        team->KiFillRoster(false);
        team->KiSignFreeAgents();
        continue;
      }
      const NextPassOnlyFill passOnly(*team);  // the list is read by no later pass
      team->KiFillRoster(false);
      team->KiSignFreeAgents();
      team->signingCandidates.clear();
    }
}
