// Rating growth of the monthly development: the single-rating gain, the season's rate noise,
// the age factor, the caps above the potentials, the playing-time measures and the weekly
// growth rates toward the potentials.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#include "world/leagues/league.h"
#include "world/players/developmentgames.h"
#include "world/players/monthlines.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertemplate.h"
#include "world/players/ratingindex.h"
#include "world/players/ratingsscope.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kRatingCeiling = 20;
constexpr double kOverCeilingChance = 0.1;

// d(n) = truncate(1 + RandScaled(n)): 1..n (n + 1 only for a draw of exactly 1).
int DrawFromOne(double n) { return static_cast<int>(1.0 + RandScaled(n)); }
// e(n) = truncate(RandScaled(n)): 0..n.
int DrawFromZero(double n) { return static_cast<int>(RandScaled(n)); }

QString ProfileName(const CPlayer& player) {
  const CPlayerTemplate* profile = GetTemplateByIndex(player.archetype);
  return profile ? profile->name : QString();
}

bool NameHas(const QString& name, const char* code) { return name.contains(QLatin1String(code)); }

// The fighting level up to which the player's style lets fighting grow freely.
int FightingCap(const QString& name) {
  if (NameHas(name, "Enf")) return 18;
  if (NameHas(name, "Phy")) {
    if (!IsHistoricalWorld()) return 14;
    const int year = g_WorldState->Date.year();
    if (year <= 1946) return 11;
    if (year <= 1970) return 14;
    if (year <= 1981) return 16;
    if (year <= 2000) return 15;
    return 14;
  }
  if (NameHas(name, "Bal")) return 12;
  if (NameHas(name, "Tec")) return 9;
  return 0;
}

// A skating rating grows freely unless the physical group already leads his skill groups.
bool PassesSkillCheck(const CPlayer& p) {
  const quint16 skills = std::max(p.GetOffensiveRating(false), p.GetDefensiveRating(false));
  return p.GetPhysicalRating(false) < skills || DrawFromOne(100.0) <= 20;
}

// Whether the chosen skater rating may rise, by its own rule.
bool SkaterMayGain(const CPlayer& p, quint16 index) {
  switch (index) {
    case 0:
    case 1:
    case 2:
    case 3:
      return PassesSkillCheck(p);
    case 5:
      if ((p.height < 72 || p.weight < 210) && p.shotBlocking >= 14 && DrawFromZero(100.0) > 15) return false;
      return PassesSkillCheck(p);
    case 6: {
      const QString name = ProfileName(p);
      if (p.fighting < FightingCap(name)) return true;
      return NameHas(name, "Enf") ? DrawFromOne(100.0) <= 30 : DrawFromOne(75.0) <= 15;
    }
    case 7: {
      const QString name = ProfileName(p);
      const bool restrained = !NameHas(name, "Enf") && (!NameHas(name, "Phy") || p.aggression >= 13);
      return !restrained || p.aggression <= 7 || DrawFromOne(100.0) <= 10;
    }
    case 13:
      return DrawFromOne(100.0) <= 10 || p.temperament < kRatingCeiling - p.aggression;
    case 25:
      return !p.IsForward() || p.shotBlocking < 10 || DrawFromZero(100.0) <= 15;
    default:
      return true;
  }
}

bool GoalieMayGain(quint16 index) { return index != 0 || DrawFromOne(100.0) <= 10; }

// Weight and the goalie's second stamina point after a gain.
void AfterGain(CPlayer& p, quint16 index) {
  if (p.IsSkater()) {
    if (index == 4 || index == 5) p.AdjustWeight(true, true);
    return;
  }
  if (index == 9) p.AdjustWeight(false, true);
  if (index != 5) return;
  p.AdjustWeight(false, true);
  if (p.goalieStamina < 15 || DrawFromOne(12.0) >= p.injuryProneness) {
    ++p.goalieStamina;
    p.AdjustWeight(false, true);
  }
}

}  // namespace

void CPlayer::IncreaseRating(quint16 index) {
  quint16* rating = RatingAtIndex(*this, index);
  if (rating && (*rating < kRatingCeiling || RandUnit() < kOverCeilingChance) &&
      (IsSkater() ? SkaterMayGain(*this, index) : GoalieMayGain(index))) {
    ++*rating;
    improvedAttribute = index;
    AfterGain(*this, index);
  }
  if (LeaveRatingsToScope(*this)) return;
  CalcOverallRating(false);
  CalcAbility(false, false);
  RefreshScoutingReports();
}

void CPlayer::RollDevelopmentNoise() {
  const double x = (51.0 - 2.5 * consistency) * RandUnit() / 100.0;
  const int s = static_cast<int>(100.0 * RandUnit() + 1.0);
  const double factor = s <= 50 ? 1.0 - x : 1.0 + x;
  for (int i = 0; i < kRatingGroupCount; ++i) currentDevelopmentRates[i] = developmentRates[i] * factor;
}

void CPlayer::ApplyAgeDevelopmentFactor(double& growth) const {
  ApplyAgeDevelopmentFactor(growth, GetAgeInMonths(), developmentPeak);
}

void CPlayer::ApplyAgeDevelopmentFactor(double& growth, int age, int peak) {
  if (age >= peak - 24 && age <= peak + 24) {
    growth *= 1.05;
    if (age >= peak - 12 && age <= peak + 12) growth *= 1.05;
  } else if (age >= peak + 36) {
    growth *= 0.95;
    if (age >= peak + 48) growth *= 0.95;
  }
}

void CPlayer::CapDefensiveGrowth(double& growth) const {
  const double composite = GetDefensiveRating(false);
  if (composite > defensivePotential) growth *= 0.5;
  if (composite > 1.05 * defensivePotential) growth *= 0.5;
}

void CPlayer::CapGoalieGrowth(double& growth) const {
  const double composite = GetGoalieRating();
  if (composite > goaliePotential) growth *= 0.5;
  if (composite > 1.05 * goaliePotential) growth *= 0.5;
}

namespace {
// The potential the physical and mental groups are measured against.
double BodyPotential(const CPlayer& p) {
  return p.IsSkater() ? std::max(p.offensivePotential, p.defensivePotential) : p.goaliePotential;
}

void CutAtPotential(double composite, double potential, double& growth) {
  if (composite >= 1.1 * potential)
    growth *= 0.25;
  else if (composite >= 1.05 * potential)
    growth *= 0.5;
}
}  // namespace

void CPlayer::CapPhysicalGrowth(double& growth) const {
  CutAtPotential(GetPhysicalRating(false), BodyPotential(*this), growth);
}

void CPlayer::CapMentalGrowth(double& growth) const {
  const quint16 mental = GetMentalRating(false);
  CutAtPotential(mental, BodyPotential(*this), growth);
  if (IsSkater() && GetPhysicalRating(false) < mental && GetOffensiveRating(false) < mental &&
      GetDefensiveRating(false) < mental)
    growth *= 0.05;
}

namespace {
void AddLines(CSkaterStatTotals& totals, const CSkaterGameLine* const* lines, int count) {
  totals.AddGameLines(lines, count);
}

void AddLines(CGoalieStatTotals& totals, const CGoalieGameLine* const* lines, int count) {
  for (int i = 0; i < count; ++i) totals.AddGameLine(*lines[i]);
}

// The lines are records of their own, far apart: a walk fetches each some lines ahead of its read.
constexpr int kFetchLineAhead = 6;

// The lines of `league`'s regular-season games of the last `days` days summed into `totals` as
// the game totals sum them (newest first). The lines are in date order, so the walk stops at the
// first line whose game lies further back. True when the sum is also every line of `league`'s
// schedule games in that span: no tournament, undated, later or other competition's line of it.
template <class Line, class Totals>
bool SumRecentRegularSeasonLines(const QList<Line*>& lines, Totals& totals, int league, int days,
                                 const LineGameFactsReader& facts) {
  // Cleared as plain bytes: every field of cleared totals is 0.
  static_assert(std::is_trivially_copyable_v<Totals>);
  std::memset(static_cast<void*>(&totals), 0, sizeof totals);
  // The walk's pointers stay in registers: the lines in the list's block, the counted ones on the
  // stack. A full buffer is added and taken again: lines added in runs add as they do all at once.
  constexpr int kBuffered = 32;
  const Line* counted[kBuffered];
  int countedSize = 0;
  bool scheduleSpan = true;
  const int size = lines.size();
  Line* const* listed = size > 0 ? &lines.at(0) : nullptr;
  for (int i = size - 1; i >= 0; --i) {
    if (i >= kFetchLineAhead) {
      const char* ahead = reinterpret_cast<const char*>(listed[i - kFetchLineAhead]);
      FetchFields(ahead, ahead + 64, ahead + sizeof(Line) - 1);
    }
    const Line& line = *listed[i];
    if (line.tournament != -1) scheduleSpan = false;
    qint64 back = 0;
    quint16 type = 0;
    bool dated = false;
    if (!facts.Facts(line.league, line.tournament, line.gameId, back, type, dated)) continue;
    if (!dated) scheduleSpan = false;
    if (back > days) break;
    if (back < 0 || line.league != league || type != CGame::kRegularSeason) {
      if (line.league == league) scheduleSpan = false;
      continue;
    }
    if (countedSize == kBuffered) {
      AddLines(totals, counted, countedSize);
      countedSize = 0;
    }
    counted[countedSize++] = &line;
  }
  AddLines(totals, counted, countedSize);
  return scheduleSpan;
}

// GetGamesPlayedShortfall, his games read through `reader` when it reads his club's league today.
int ShortfallOf(CPlayer& player, const LineGameFactsReader* reader) {
  const CTeam* club = GetTeamByIndex(player.team);
  const CLeague* league = club ? GetLeagueByIndex(club->league) : nullptr;
  if (!league || league->seasonPhase != kPhaseRegularSeason) return 0;
  const QDate today = WorldDate();
  std::optional<LineGameFactsReader> own;
  if (!reader || reader->League() != club->league || reader->Today() != today)
    reader = &own.emplace(club->league, today);
  constexpr int kLastDays = 30;
  int games = 0;
  double seconds = 0.0;
  double fullGameMinutes = 0.0;  // 0: every game counts in full
  int fullMonth = 8;
  if (player.IsSkater()) {
    const CSkaterStatTotals& totals = player.skaterTotals;
    const bool scheduleSpan =
        SumRecentRegularSeasonLines(player.skaterGameLines, player.skaterTotals, club->league, kLastDays, *reader);
    NoteMonthSkaterSum(player, club->league, today, kLastDays, scheduleSpan);
    games = totals.gamesPlayed;
    seconds = static_cast<double>(totals.evenStrengthTime) + totals.powerPlayTime + totals.shortHandedTime;
    if (player.IsForward()) fullGameMinutes = 10.0;
    if (player.IsDefenceman()) fullGameMinutes = 12.0;
  } else {
    const bool scheduleSpan =
        SumRecentRegularSeasonLines(player.goalieGameLines, player.goalieTotals, club->league, kLastDays, *reader);
    NoteMonthGoalieSum(player, club->league, today, kLastDays, scheduleSpan);
    games = player.goalieTotals.gamesPlayed;
    seconds = player.goalieTotals.secondsPlayed;
    fullGameMinutes = 45.0;
    fullMonth = 5;
  }
  const double minutes = games > 0 ? seconds / 60.0 / games : 0.0;
  int counted = games;
  if (minutes < fullGameMinutes) counted = static_cast<int>(minutes / fullGameMinutes * games);
  return fullMonth - counted;
}
}  // namespace

int CPlayer::GetGamesPlayedShortfall() { return ShortfallOf(*this, nullptr); }

int CPlayer::GetGamesPlayedShortfall(const LineGameFactsReader& games) { return ShortfallOf(*this, &games); }

double CPlayer::GetLeagueFitDistance() const {
  const CTeam* club = GetTeamByIndex(team);
  const CLeague* league = club ? GetLeagueByIndex(club->league) : nullptr;
  if (!league) return 5.0;
  return std::fabs(7.0 - GetLeagueAdjustedAbility(league));
}

int CPlayer::CalcDevelopmentRates() {
  const int age = GetAge();
  const int peakAge = g_WorldState ? g_WorldState->PlayerPeakAge : 24;
  const QDate peak = GetBirthDate().addYears(age).addYears(peakAge - age);
  const QDate today = WorldDate();
  if (!peak.isValid() || !today.isValid()) return 0;
  const int weeks = static_cast<int>(today.daysTo(peak) / 7);
  if (weeks <= 0) return weeks;
  offensiveGrowthRate = (offensivePotential / 1000.0 * 140.0 - GetOffensiveRating(false) / 1000.0 * 140.0) / weeks;
  defensiveGrowthRate = (defensivePotential / 1000.0 * 140.0 - GetDefensiveRating(false) / 1000.0 * 140.0) / weeks;
  goalieGrowthRate = (goaliePotential / 1000.0 * 220.0 - GetGoalieRating() / 1000.0 * 220.0) / weeks;
  return weeks;
}
