// Traits of a new player: positions, hand, birthplace, nationalities and jersey wish.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kTopPositionRating = 20;
// One below the top rating, so a raised secondary rating cannot draw level with the main position.
constexpr quint16 kVariedRatingCap = 19;
const char* const kIihfMembersRegion = "IIHF Members";

bool IsValidNation(int index) { return index >= 0 && index < g_NationList.size(); }
bool IsValidCity(int index) { return index != kNoIndex && index >= 0 && index < g_CityList.size(); }

// The nation of the city's state as a stored nationality: none when the city or its state is
// missing.
quint16 NationalityOfCity(int cityIndex) {
  const CCity* city = GetCityByIndex(cityIndex);
  const int nation = city ? city->GetNationIndex() : -1;
  return IsValidNation(nation) ? static_cast<quint16>(nation) : kNoNation;
}

const CRegion* FindRegionNamed(const QString& name) {
  for (const CRegion* region : g_RegionList)
    if (region && region->name == name) return region;
  // Callers have to expect null: PickIihfNation turns it into -1, which IsValidNation rejects.
  return nullptr;
}

int PickIihfNation() {
  const CRegion* members = FindRegionNamed(QString::fromLatin1(kIihfMembersRegion));
  return members ? members->PickRandomNation(true) : -1;
}

// One of the nations above the population, in list order, drawn uniformly; -1 when none.
int PickNationAbovePopulation(qint64 population) {
  QList<int> larger;
  for (int i = 0; i < g_NationList.size(); ++i)
    if (g_NationList.at(i) && g_NationList.at(i)->population > population) larger.append(i);
  if (larger.isEmpty()) return -1;
  const int k = static_cast<int>(larger.size() * RandUnit());
  // A draw of exactly 1 would give an index one past the end, so it is held at the last entry.
  return larger.at(std::min(k, larger.size() - 1));
}

// The other skater ratings by best position (LD, RD, LW, C, RW); `b` and `c` mark the entries
// that the varied bonus raises (1 for +b, 2 for +c).
struct SecondaryRow {
  quint16 base[5];
  quint8 bonus[5];
};
// The rows and their columns follow the position codes from LD on, so both are indexed by code
// minus kPositionLeftDefence. The 20 on the diagonal stands for the main position, which already
// has a rating and is skipped.
const SecondaryRow kSecondaryRows[5] = {{{20, 14, 8, 5, 5}, {0, 1, 2, 0, 0}},    // LD
                                        {{14, 20, 5, 5, 8}, {1, 0, 0, 0, 2}},    // RD
                                        {{8, 5, 20, 10, 14}, {0, 0, 0, 2, 1}},   // LW
                                        {{8, 8, 12, 20, 12}, {0, 0, 1, 0, 2}},   // C
                                        {{5, 8, 12, 10, 20}, {0, 0, 1, 2, 0}}};  // RW

}  // namespace

void CPlayer::SetPrimaryPosition(int positionIndex) {
  // Old ratings are cleared first, because the position is read back from the ratings at the end
  // and a leftover could compete with the new one.
  for (int p = 0; p < kPositionRatingRows; ++p) SetPositionRating(p, 0);
  int chosen = positionIndex;
  if (positionIndex == kPositionNone || positionIndex < 0 || positionIndex >= kPositionCount) {
    const double u = RandUnit();
    // The limits are cumulative: centre 22%, each wing 20%, left defence 13%, right defence 10%
    // and goalie the remaining 15%.
    if (u < 0.22)
      chosen = kPositionCentre;
    else if (u < 0.42)
      chosen = kPositionLeftWing;
    else if (u < 0.62)
      chosen = kPositionRightWing;
    else if (u < 0.75)
      chosen = kPositionLeftDefence;
    else if (u < 0.85)
      chosen = kPositionRightDefence;
    else
      chosen = kPositionGoalie;
  }
  SetPositionRating(chosen, kTopPositionRating);
  position = GetBestPosition();
}

// Needs the main position rated first, as SetPrimaryPosition does, since the best position selects
// the row. Only ratings of 0 are filled, so values set earlier stay.
void CPlayer::GenerateSecondaryPositionRatings(bool vary) {
  int b = 0;
  int c = 0;
  if (vary) {
    // Draws below about 0.58 give no bonus. A draw of 0.8 gives 15.2 - 10, cut to 5, which lifts a
    // left defenceman's 14 at RD to 19.
    b = std::max(0, static_cast<int>(19.0 * RandUnit() - 10.0));
    c = std::max(0, static_cast<int>(10.0 * RandUnit() - 10.0));
  }
  const int best = GetBestPosition();
  if (best < kPositionLeftDefence) return;  // a goalie, or no position
  const SecondaryRow& row = kSecondaryRows[best - kPositionLeftDefence];
  for (int p = kPositionLeftDefence; p <= kPositionRightWing; ++p) {
    if (GetPositionRating(p) != 0) continue;
    const int i = p - kPositionLeftDefence;
    int value = row.base[i];
    if (row.bonus[i] == 1) value = std::min<int>(value + b, kVariedRatingCap);
    if (row.bonus[i] == 2) value = std::min<int>(value + c, kVariedRatingCap);
    SetPositionRating(p, static_cast<quint16>(value));
  }
}

void CPlayer::GenerateHandedness() {
  // Chance of a left hand by position code, goalie first. The 0.20 belongs to right defence, so
  // four in five of those get the right hand.
  static const double kLeftBelow[kPositionCount] = {0.89, 0.96, 0.20, 0.83, 0.70, 0.40};
  const int best = GetBestPosition();
  if (best < 0 || best >= kPositionCount) return;
  handedness = RandUnit() < kLeftBelow[best] ? kHandLeft : kHandRight;
}

// Works through fallbacks: the franchise team's city, its region, the league's nation, the IIHF
// members and, without a usable franchise, the first league in the list. The later stages fill
// only what is still missing, so a valid birth city or nationality may survive from before the
// call.
void CPlayer::GenerateBirthplace() {
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  if (franchise && league) {
    if (franchise->city != kNoIndex && GetCityByIndex(franchise->city)) {
      // The team's city settles only the nationality. The birth city is then drawn from that whole
      // nation, so it can be a different one.
      nationality = NationalityOfCity(franchise->city);
      if (IsValidNation(nationality)) birthCity = g_NationList.at(nationality)->PickRandomCity(false);
    } else if (franchise->regionId != kNoIndex) {
      if (const CRegion* region = GetRegionById(franchise->regionId)) {
        // Here the order is reversed: the city is drawn from the region first and the nationality
        // follows from it, as a region need not lie in one nation.
        birthCity = region->PickRandomCity(false);
        if (IsValidCity(birthCity)) nationality = NationalityOfCity(birthCity);
      }
    }
    if (!IsValidNation(nationality)) {
      // The league's home nation index; the IIHF members otherwise.
      const int home = league->nationIndex;
      const int nation = IsValidNation(home) ? home : PickIihfNation();
      nationality = IsValidNation(nation) ? static_cast<quint16>(nation) : kNoNation;
    }
  }
  if (IsValidCity(birthCity)) return;
  if (IsValidNation(nationality)) {
    birthCity = g_NationList.at(nationality)->PickRandomCity(false);
    return;
  }
  const CLeague* first = g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first();
  if (!first) return;
  int city = -1;
  if (const CRegion* home = first->regionId != kNoIndex ? GetRegionById(first->regionId) : nullptr) {
    city = home->PickRandomCity(false);
  } else if (const CNation* nation = GetNationByIndex(first->nationIndex)) {
    city = nation->PickRandomCity(false);
  } else {
    return;
  }
  // City and nationality are written together or not at all, so a failed draw leaves both as they
  // were.
  if (!IsValidCity(city)) return;
  birthCity = city;
  nationality = NationalityOfCity(city);
}

void CPlayer::GenerateSecondNationality() {
  // Gives 1 to 100: 1 to 93 draw an IIHF nation, 94 to 98 one above 2.5 million people, and 99 and
  // 100 one above 300,000.
  const int d = static_cast<int>(100.0 * RandUnit() + 1.0);
  int nation = -1;
  if (d < 94)
    nation = PickIihfNation();
  else if (d < 99)
    nation = PickNationAbovePopulation(2500000);
  else
    nation = PickNationAbovePopulation(300000);
  secondNationality = IsValidNation(nation) ? static_cast<quint16>(nation) : kNoNation;
  // A draw that repeats the first nationality leaves him with none as his second, so the first has
  // to be settled before this call.
  if (secondNationality == nationality) secondNationality = kNoNation;
}

// Stores only a wish; AssignJerseyNumber decides what he wears. The skater ranges start at 2 and
// 4, so number 1 is wished for by goalies alone.
void CPlayer::GeneratePreferredJersey() {
  const int best = GetBestPosition();
  if (best < 0 || best >= kPositionCount) return;
  const double p = 100.0 * RandUnit();
  int number = 0;
  if (best == kPositionGoalie) {
    if (p < 50)
      number = 1;
    else if (p < 98)
      number = 29 + static_cast<int>(7.0 * RandUnit());
    else if (p < 99)
      number = 20;
    else
      number = 40;
  } else if (best == kPositionLeftDefence || best == kPositionRightDefence) {
    if (p < 80)
      number = 2 + static_cast<int>(5.0 * RandUnit());
    else if (p < 99)
      number = 20 + static_cast<int>(RandScaled(7.0));
    else
      number = 40 + static_cast<int>(RandScaled(20.0));
  } else {
    if (p < 95)
      number = 7 + static_cast<int>(RandScaled(23.0));
    else
      number = 4 + static_cast<int>(RandScaled(95.0));
  }
  preferredJersey = static_cast<quint16>(number);
}
