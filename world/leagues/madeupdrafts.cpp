// Draft classes made up for the top league of a made-up world: each draftee's nation, body,
// ratings and name.
#include <algorithm>
#include <limits>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/generationsteps.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr int kDrafteesPerTeam = 8;
// A world with many clubs outside the top league gets at least this many draftees per club of its
// playable leagues: eight per top-league club alone leave their rosters to thin season by season,
// while more, beside the junior clubs' yearly fill and careers that last into the thirties, grow
// the world's players without end and bring the top league more teenagers than it can use.
constexpr double kDrafteesPerWorldClub = 1.0;
constexpr int kDrafteeAge = 17;
constexpr int kDrafteeExtraHeight = 1;
// Body mass index bounds of a draftee's weight; pounds x 703 / inches squared gives the index.
constexpr double kDrafteeLeanestBuild = 23.0;
constexpr double kDrafteeHeaviestBuild = 25.5;
constexpr double kBodyMassPerPoundInch = 703.0;
constexpr int kFromTeamNations = 67;  // chance in percent that a draftee comes from a club's nation
constexpr int kFromLargeNations = 90;
constexpr int kFromSmallNations = 90;
constexpr double kLargeNationShare = 0.001;
constexpr double kSmallNationShare = 0.0001;
constexpr double kNoShareLimit = std::numeric_limits<double>::infinity();
// Slots of CNation::qualityValues: the nation's share of all hockey players, and its weight when
// a draftee's nation is drawn from the nations of about that share.
constexpr int kWorldShareEntry = 9;
constexpr int kPoolWeightEntry = 5;

struct NationShare {
  int nationIndex;
  int share;
};

// A nation drawn from the clubs' nations, each as likely as its percentage; kNoNation without
// clubs.
int DrawTeamNation(const QList<NationShare>& table) {
  const int d = RandIndex(100);
  int sum = 0;
  for (const NationShare& pair : table) {
    sum += pair.share;
    if (d < sum) return pair.nationIndex;
  }
  return table.isEmpty() ? kNoNation : table.last().nationIndex;
}

// A nation whose share of all players lies strictly between low and high, drawn by its weight;
// -1 when no nation qualifies.
int DrawWorldNation(double low, double high) {
  double total = 0.0;
  for (const CNation* nation : g_NationList)
    if (nation && nation->qualityValues[kWorldShareEntry] > low && nation->qualityValues[kWorldShareEntry] < high)
      total += nation->qualityValues[kPoolWeightEntry];
  if (total <= 0.0) return -1;
  const double x = RandUnit() * total;
  double sum = 0.0;
  for (const CNation* nation : g_NationList) {
    if (!nation || nation->qualityValues[kWorldShareEntry] <= low || nation->qualityValues[kWorldShareEntry] >= high)
      continue;
    sum += nation->qualityValues[kPoolWeightEntry];
    if (sum > x) return nation->index;
  }
  return -1;
}

// The active clubs of the playable full leagues.
int CountPlayableClubs() {
  int clubs = 0;
  for (const CTeam* team : g_TeamList) {
    const CLeague* league = team && team->active ? GetLeagueByIndex(team->league) : nullptr;
    if (league && league->isFullLeague && league->isPlayable) ++clubs;
  }
  return clubs;
}

}  // namespace

void CPlayer::GenerateDraftProspect(int nationIndex) {
  removed = false;
  retired = false;
  team = kNoIndex;
  franchiseTeamId = kNoIndex;
  RandomizeBirthDate(kDrafteeAge);
  nationality = static_cast<quint16>(nationIndex);
  if (const CNation* nation = GetNationByIndex(nationIndex)) SetBirthCity(nation->PickRandomCity(false));

  SetPrimaryPosition(kPositionNone);
  GenerateSecondaryPositionRatings(false);
  GenerateHandedness();
  // An inch over the grown table, as drafted players stand taller than their age group; the
  // weight of a body mass index of 23 to 25.5, an eighteen-year-old's build.
  height = static_cast<quint16>(DrawGrownHeight() + kDrafteeExtraHeight);
  const double bodyMass = kDrafteeLeanestBuild + (kDrafteeHeaviestBuild - kDrafteeLeanestBuild) * RandUnit();
  weight = static_cast<quint16>(RoundHalfUp(bodyMass * height * height / kBodyMassPerPoundInch));
  RollInjuryProneness(*this);

  ChooseArchetype(-1);
  GeneratePotentials();
  // Levels of a junior: a draftee still has most of his growth ahead of him.
  GenerateProspectLevels(true);
  FillRatingsFromTemplate();
  RandomizePersonality();
  ScaleMentalToPotential();
  GeneratePreferredJersey();
  GeneratePersonName();
  InitAmateurStatus();
  CalcDevelopmentRates();

  RecomputeNewPlayer();
  statusYear = static_cast<quint16>(WorldDate().year());
  RollRetirementAge();
}

void CLeague::CreateFictionalProspects() {
  QList<NationShare> table;
  int teams = 0;
  for (const CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != id) continue;
    const CNation* nation = team->GetNation();
    if (!nation) continue;
    ++teams;
    bool found = false;
    for (NationShare& pair : table)
      if (pair.nationIndex == nation->index) {
        ++pair.share;
        found = true;
      }
    if (!found) table.append({nation->index, 1});
  }
  if (teams == 0) return;
  int total = 0;
  for (NationShare& pair : table) {
    pair.share = qRound(static_cast<double>(pair.share) / teams * 100.0);
    total += pair.share;
  }
  table.last().share += 100 - total;

  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  for (const CLeague* league : g_LeagueList)
    if (league && league->isFullLeague && league->juniorType != kProfessionalLeague) {
      rules = GetRulesByIndex(league->rulesIndex);
      break;
    }
  double importShare = 0.0;  // how much room the junior rules leave for imported players
  if (rules && rules->activeRoster > 0) {
    const double limit = std::min(rules->maxForeignPlayers, rules->maxForeignPlayersHomeNation);
    importShare = (limit - rules->activeRoster) / rules->activeRoster;
  }

  const CDraft* draft = GetDraftByIndex(draftIndex);
  const int count = std::max(teams * kDrafteesPerTeam, static_cast<int>(kDrafteesPerWorldClub * CountPlayableClubs()));
  for (int i = 0; i < count; ++i) {
    int nation = -1;
    if (RandIndex(100) >= kFromTeamNations && RandScaled(100.0) >= importShare) {
      if (RandIndex(100) < kFromLargeNations)
        nation = DrawWorldNation(kLargeNationShare, kNoShareLimit);
      else if (RandIndex(100) < kFromSmallNations)
        nation = DrawWorldNation(kSmallNationShare, kLargeNationShare);
    }
    if (nation < 0) nation = DrawTeamNation(table);

    auto* player = new CPlayer();
    g_PlayerList.append(player);
    player->id = g_PlayerList.size() - 1;
    player->GenerateDraftProspect(nation);
    if (draft && !draft->IsPlayerOfDraftAge(player, false)) player->SetBirthDate(player->GetBirthDate().addYears(-1));
  }
}
