#pragma once
#include <QtGlobal>

#include "world/leagues/league.h"
#include "world/players/estimates.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

// CPlayer::GetEstimatedAbility(team) and GetEstimatedPotential(team) of many players, worked out
// in line step for step as they do, with what they read of the team and its league found once. A
// human team's view goes through the player: its scouting reports decide. The team's scouting
// levels and league must not change while the view is used.
class AbilityView {
 public:
  explicit AbilityView(const CTeam* team) : team_(team) {
    human_ = team && team->humanControlled;
    computer_ = team && !team->humanControlled;
    if (computer_) {
      errorScale_ = 40.0 - team->scoutingLevel;
      potentialErrorScale_ = 40.0 - team->potentialScoutingLevel;
    }
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!league) return;
    const EstimateLevelTerms terms = EstimateLevelTermsOf(*league);
    goalieTerm_ = terms.goalie;
    skaterTerm_ = terms.skater;
  }

  double Of(const CPlayer& player) const {
    if (human_) return player.GetEstimatedAbility(team_);
    const double error = computer_ ? errorScale_ * player.scoutingError / 40.0 : player.scoutingError;
    const double a = player.ability;
    const double estimate = qBound(a - 0.5, a + error * a / 100.0, a + 0.5);
    return estimate + (player.position == kPositionGoalie ? goalieTerm_ : skaterTerm_);
  }

  double PotentialOf(const CPlayer& player) const {
    if (human_) return player.GetEstimatedPotential(team_);
    const double error = computer_ ? potentialErrorScale_ * player.scoutingError / 40.0 : player.scoutingError;
    const double p = player.potential;
    const double estimate = p + error * p / 100.0 + (player.position == kPositionGoalie ? goalieTerm_ : skaterTerm_);
    const double ability = Of(player);
    return ability > estimate || player.GetAge() >= player.aging + 15 ? ability : estimate;
  }

 private:
  const CTeam* team_;
  bool human_ = false;
  bool computer_ = false;
  double errorScale_ = 0.0;
  double potentialErrorScale_ = 0.0;
  double goalieTerm_ = 0.0;  // the league level term over 25 times 0.4; 0 without a league
  double skaterTerm_ = 0.0;
};
