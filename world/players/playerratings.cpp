#include "world/players/player.h"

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

int CPlayer::GetBestPosition() const {
  int best = -1;
  quint16 bestRating = 0;
  for (int position = 0; position < kPositionRatingRows && 2 * position < positionRatings.size(); ++position) {
    const quint16 rating = positionRatings.at(2 * position);
    if (rating > bestRating) {
      best = position;
      bestRating = rating;
    }
  }
  return best;
}

double CPlayer::GetEstimatedAbility(const CTeam* /*team*/, const CLeague* /*league*/) const { return ability; }

double CPlayer::GetEstimatedPotential(const CTeam* /*team*/, const CLeague* /*league*/) const { return potential; }
