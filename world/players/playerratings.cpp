/*
 * Condenses a player's single ratings into sums and averages, finds his best position, and
 * estimates how good he looks to a given team. The estimates take a human team's scouting report
 * first; otherwise they distort the true value by the player's scouting error and add a term for
 * the league. The potential estimate builds on the ability estimate, so a change to the latter
 * shows in both. Nothing here alters the player; only a caller's age variable is written.
 */
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/estimates.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

int CPlayer::SumOffensiveRatings() const {
  return screening + gettingOpen + passing + puckHandling + shootingAccuracy + shootingRange + offensiveRead;
}

int CPlayer::SumDefensiveRatings() const {
  return checking + faceoffs + hitting + positioning + shotBlocking + stickchecking + defensiveRead;
}

int CPlayer::SumGoaltendingRatings() const {
  return goaliePositioning + goaliePassing + pokecheck + blocker + glove + rebound + recovery + goaliePuckhandling +
         lowShots + goalieSkating + reflexes;
}

int CPlayer::SumPhysicalRatings() const {
  return acceleration + agility + balance + speed + stamina + strength + fighting;
}

int CPlayer::SumMentalRatings() const {
  return aggression + determination + teamplayer + leadership + professionalism + bravery + temperament;
}

int CPlayer::SumGoalieMentalRatings() const {
  return aggression + determination + teamplayer + leadership + professionalism + goalieStamina + mentalToughness;
}

// Integer division drops the remainder, here and in the composites below: 10, 12 and 13 add up to
// 35 and give 11.
int CPlayer::GetCompositeRatingA() const { return (passing + teamplayer + passShootTendency) / 3; }

int CPlayer::GetDefensiveCompositeRating() const { return (checking + positioning + shotBlocking + stickchecking) / 4; }

int CPlayer::GetCompositeRatingB() const { return (screening + hitting + strength + aggression + bravery) / 5; }

int CPlayer::GetCompositeRatingC() const {
  return (determination + leadership + bigGames + consistency + adaptability) / 5;
}

// injuryProneness is stored ten times its shown value.
int CPlayer::GetCompositeRatingD() const { return (goalieStamina + injuryProneness / 10) / 2; }

int CPlayer::GetGoalieStickRating() const { return (goaliePassing + pokecheck + goaliePuckhandling) / 3; }

int CPlayer::GetCompositeRatingE() const { return (leadership + mentalToughness + bigGames + consistency) / 4; }

int CPlayer::GetGoaliePositionRating() const { return (goaliePositioning + recovery) / 2; }

int CPlayer::GetGoalieHandsRating() const { return (blocker + glove) / 2; }

// Returns the position whose rating is highest, reading the first value of each two-value row.
// Ties go to the lower position, since only a greater rating replaces the best. With no rating
// above 0 the result is -1, which callers must not use as an index.
int CPlayer::GetBestPosition() const {
  int best = -1;
  quint16 bestRating = 0;
  if (positionRatings.size() >= 2 * kPositionRatingRows) {  // every row: a walk of fixed length
    const quint16* rows = positionRatings.constData();
    for (int position = 0; position < kPositionRatingRows; ++position) {
      const quint16 rating = rows[2 * position];
      if (rating > bestRating) {
        best = position;
        bestRating = rating;
      }
    }
    return best;
  }
  // A table shorter than the full set of rows is read only as far as it goes.
  for (int position = 0; position < kPositionRatingRows && 2 * position < positionRatings.size(); ++position) {
    const quint16 rating = positionRatings.at(2 * position);
    if (rating > bestRating) {
      best = position;
      bestRating = rating;
    }
  }
  return best;
}

namespace {

// The league's level values weighted for his position: the lower (the stronger the league),
// the smaller the term. 0 without a league.
double LeagueLevelTerm(const CPlayer& player, const CLeague* league) {
  if (!league) return 0.0;
  const quint16* q = league->rankingValues;
  // The weights add up to 1 in both branches, so the result stays on the scale of the ranking
  // values.
  if (player.position == kPositionGoalie) return 0.2 * q[0] + 0.8 * q[4];
  return 0.075 * q[0] + 0.2 * q[1] + 0.375 * q[2] + 0.35 * q[3];
}

const CLeague* ViewingLeague(const CTeam* team, const CLeague* league) {
  // A league passed in wins over the team's own; with neither, the result is null and the league
  // term becomes 0.
  return league || !team ? league : GetLeagueByIndex(team->league);
}

// The error in percent a team's view carries: a computer team's shrinks with its scouting
// quality (0..40); with no team, or a human team without a report, it is the whole error.
double ViewError(const CPlayer& player, const CTeam* team, quint16 scoutingQuality) {
  // With quality 10 and a scouting error of 8, the view keeps 30 * 8 / 40 = 6 percent; at quality
  // 40 nothing remains.
  if (team && !team->humanControlled) return (40.0 - scoutingQuality) * player.scoutingError / 40.0;
  return player.scoutingError;
}

}  // namespace

double CPlayer::GetEstimatedAbility(const CTeam* team, const CLeague* league) const {
  league = ViewingLeague(team, league);
  if (team && team->humanControlled)
    if (const CScoutingReport* report = team->FindScoutingReport(this)) return report->abilityEstimate;
  const double error = ViewError(*this, team, team ? team->scoutingLevel : 0);
  // The error moves the estimate by at most half a point: an ability of 60 with 5 percent error
  // would be 63 and is held at 60.5. The league term is added afterwards and is not bounded.
  const double estimate = qBound(ability - 0.5, ability + error * ability / 100.0, ability + 0.5);
  return estimate + LeagueLevelTerm(*this, league) / 25.0 * 0.4;
}

namespace {

// GetEstimatedPotential for the viewing league, the ability estimate given by `abilityEstimate`
// (asked only past the report) and the age by `age` (asked only where it decides).
template <class AbilityEstimate, class Age>
double PotentialEstimate(const CPlayer& player, const CTeam* team, const CLeague* league,
                         AbilityEstimate abilityEstimate, Age age) {
  if (team && team->humanControlled)
    if (const CScoutingReport* report = team->FindScoutingReport(&player)) return report->potentialEstimate;
  const double error = ViewError(player, team, team ? team->potentialScoutingLevel : 0);
  const double estimate =
      player.potential + error * player.potential / 100.0 + LeagueLevelTerm(player, league) / 25.0 * 0.4;
  const double ability = abilityEstimate();
  // The estimate never falls below the ability estimate. From age aging + 15 on, the player counts
  // as having no growth left: with aging 12, that is from 27.
  return ability > estimate || age() >= player.aging + 15 ? ability : estimate;
}

}  // namespace

double CPlayer::GetEstimatedPotential(const CTeam* team, const CLeague* league) const {
  league = ViewingLeague(team, league);
  return PotentialEstimate(
      *this, team, league, [&] { return GetEstimatedAbility(team, league); }, [this] { return GetAge(); });
}

// For callers that already hold the ability estimate; it should come from the same team and
// league, or the result will differ from GetEstimatedPotential. A negative `age` means not yet
// known: it is filled in on first need and can be passed on to the next call.
double EstimatedPotentialGiven(const CPlayer& player, const CTeam* team, const CLeague* league, double abilityEstimate,
                               int& age) {
  return PotentialEstimate(
      player, team, ViewingLeague(team, league), [abilityEstimate] { return abilityEstimate; },
      [&] {
        if (age < 0) age = player.GetAge();
        return age;
      });
}
