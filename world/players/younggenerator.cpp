// A random young player of a nation, made by the league's yearly creation of new players.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/generationsteps.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

constexpr int kJuniorWorldAge = 14;
constexpr int kSeniorWorldAge = 17;
constexpr int kSecondNationChance = 2;  // in 100

// Upper bounds (exclusive) of the position shares on a 0..99 draw: 10 % goalies, 15 % for each
// defence side, 20 % for each forward position.
constexpr int kPositionBands[] = {10, 25, 40, 60, 80, 100};

// A whole number 0..99 from one draw; a draw of exactly 1 stays in the last band.
int DrawPercentIndex() { return std::min(99, static_cast<int>(RandUnit() * 100.0)); }

// Some active league of the world is an amateur league.
bool IsJuniorWorld() {
  for (const CLeague* league : g_LeagueList)
    if (league && league->isFullLeague && league->juniorType != kProfessionalLeague) return true;
  return false;
}

}  // namespace

qint32 CPlayer::GenerateYoungPlayer(const CNation* nation) {
  const int h = DrawPercentIndex();
  int row = 0;
  while (kPositionBands[row] <= h) ++row;
  SetPositionRating(row, 20, 0);
  position = GetBestPosition();
  GenerateSecondaryPositionRatings(true);
  GenerateHandedness();

  const bool junior = IsJuniorWorld();
  const int minimumAge = junior ? kJuniorWorldAge : kSeniorWorldAge;
  RandomizeBirthDate(minimumAge);
  if (GetAge() < minimumAge) SetBirthDate(GetBirthDate().addYears(-1));

  if (nation) {
    nationality = static_cast<quint16>(nation->index);
    SetBirthCity(nation->PickRandomCity(false));
  }

  height = DrawGrownHeight();
  double factor = 0.0;
  if (junior) {
    factor = RandUnit() * 0.8 + 2.2;
  } else {
    ++height;
    factor = RandUnit() * 0.7 + 2.3;
  }
  weight = static_cast<quint16>(RoundHalfUp(factor * height));

  ChooseArchetype(-1);
  GeneratePotentials();
  GenerateProspectLevels(junior);
  FillRatingsFromTemplate();
  ShuffleRatings();
  RandomizePersonality();
  GeneratePreferredJersey();
  if (DrawPercentIndex() < kSecondNationChance) GenerateSecondNationality();

  GeneratePersonName();
  RecomputeNewPlayer();
  statusYear = static_cast<quint16>(WorldDate().year());
  RollRetirementAge();
  return DeterminePlayerType();
}
