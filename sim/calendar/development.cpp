// Monthly player development.
#include "sim/calendar/development.h"

#include <QString>
#include <algorithm>
#include <optional>

#include "world/leagues/league.h"
#include "world/players/developmentgames.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/ratingsscope.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

using PlayerRating = quint16 CPlayer::*;
using ProfileRating = quint16 CPlayerTemplate::*;

// A player rating and the template rating it grows toward.
struct RatingPair {
  PlayerRating player;
  ProfileRating profile;
};

constexpr RatingPair kSkaterPhysicalRatings[] = {
    {&CPlayer::acceleration, &CPlayerTemplate::acceleration}, {&CPlayer::agility, &CPlayerTemplate::agility},
    {&CPlayer::balance, &CPlayerTemplate::balance},           {&CPlayer::speed, &CPlayerTemplate::speed},
    {&CPlayer::stamina, &CPlayerTemplate::stamina},           {&CPlayer::strength, &CPlayerTemplate::strength},
    {&CPlayer::fighting, &CPlayerTemplate::fighting}};
constexpr RatingPair kSkaterMentalRatings[] = {{&CPlayer::aggression, &CPlayerTemplate::aggression},
                                               {&CPlayer::determination, &CPlayerTemplate::determination},
                                               {&CPlayer::teamplayer, &CPlayerTemplate::teamplayer},
                                               {&CPlayer::leadership, &CPlayerTemplate::leadership},
                                               {&CPlayer::professionalism, &CPlayerTemplate::professionalism},
                                               {&CPlayer::bravery, &CPlayerTemplate::bravery},
                                               {&CPlayer::temperament, &CPlayerTemplate::temperament}};
constexpr RatingPair kSkaterOffensiveRatings[] = {{&CPlayer::screening, &CPlayerTemplate::screening},
                                                  {&CPlayer::gettingOpen, &CPlayerTemplate::gettingOpen},
                                                  {&CPlayer::passing, &CPlayerTemplate::passing},
                                                  {&CPlayer::puckHandling, &CPlayerTemplate::puckHandling},
                                                  {&CPlayer::shootingAccuracy, &CPlayerTemplate::shootingAccuracy},
                                                  {&CPlayer::shootingRange, &CPlayerTemplate::shootingRange},
                                                  {&CPlayer::offensiveRead, &CPlayerTemplate::offensiveRead}};
constexpr RatingPair kSkaterDefensiveRatings[] = {{&CPlayer::checking, &CPlayerTemplate::checking},
                                                  {&CPlayer::faceoffs, &CPlayerTemplate::faceoffs},
                                                  {&CPlayer::hitting, &CPlayerTemplate::hitting},
                                                  {&CPlayer::positioning, &CPlayerTemplate::positioning},
                                                  {&CPlayer::shotBlocking, &CPlayerTemplate::shotBlocking},
                                                  {&CPlayer::stickchecking, &CPlayerTemplate::stickchecking},
                                                  {&CPlayer::defensiveRead, &CPlayerTemplate::defensiveRead}};
constexpr RatingPair kGoalieMentalRatings[] = {{&CPlayer::aggression, &CPlayerTemplate::aggression},
                                               {&CPlayer::determination, &CPlayerTemplate::determination},
                                               {&CPlayer::teamplayer, &CPlayerTemplate::teamplayer},
                                               {&CPlayer::leadership, &CPlayerTemplate::leadership},
                                               {&CPlayer::professionalism, &CPlayerTemplate::professionalism},
                                               {&CPlayer::goalieStamina, &CPlayerTemplate::goalieStamina},
                                               {&CPlayer::mentalToughness, &CPlayerTemplate::mentalToughness}};
constexpr RatingPair kGoalieRatings[] = {{&CPlayer::goaliePositioning, &CPlayerTemplate::goaliePositioning},
                                         {&CPlayer::goaliePassing, &CPlayerTemplate::goaliePassing},
                                         {&CPlayer::pokecheck, &CPlayerTemplate::pokecheck},
                                         {&CPlayer::blocker, &CPlayerTemplate::blocker},
                                         {&CPlayer::glove, &CPlayerTemplate::glove},
                                         {&CPlayer::rebound, &CPlayerTemplate::rebound},
                                         {&CPlayer::recovery, &CPlayerTemplate::recovery},
                                         {&CPlayer::goaliePuckhandling, &CPlayerTemplate::goaliePuckhandling},
                                         {&CPlayer::lowShots, &CPlayerTemplate::lowShots},
                                         {&CPlayer::goalieSkating, &CPlayerTemplate::goalieSkating},
                                         {&CPlayer::reflexes, &CPlayerTemplate::reflexes}};

// Slots of the per-group player values: rates, training multipliers and accumulators.
enum Area { kMental = 0, kPhysical, kOffensive, kDefensive, kGoalie };

enum class Boost { kSkater, kGoalie, kNone };

// How a group grows.
struct GroupSpec {
  DevelopmentGroup group;
  const RatingPair* ratings;
  int count;
  quint16 firstIndex;  // development index of the first rating
  Area area;
  double threshold;     // one rating point of the group on the composite scale
  bool fitFactors;      // league fit and playing time count when the league is playable
  bool moodFactor;      // contentment counts when the league is playable
  bool historicDouble;  // two gains in a historical game when far below the potential
  Boost boost;
};

constexpr double kSevenRatingPoint = 100.0 / 14.0;
constexpr double kElevenRatingPoint = 100.0 / 22.0;
constexpr double kUnattachedGrowth = 1.78;
constexpr double kOutsideLeagueFit = 0.95;

constexpr GroupSpec kSkaterGroups[] = {
    {DevelopmentGroup::kSkaterMental, kSkaterMentalRatings, 7, 7, kMental, kSevenRatingPoint, false, true, false,
     Boost::kSkater},
    {DevelopmentGroup::kSkaterPhysical, kSkaterPhysicalRatings, 7, 0, kPhysical, kSevenRatingPoint, false, false, false,
     Boost::kSkater},
    {DevelopmentGroup::kSkaterOffensive, kSkaterOffensiveRatings, 7, 14, kOffensive, kSevenRatingPoint, true, true,
     true, Boost::kSkater},
    {DevelopmentGroup::kSkaterDefensive, kSkaterDefensiveRatings, 7, 21, kDefensive, kSevenRatingPoint, true, true,
     true, Boost::kSkater},
};
constexpr GroupSpec kGoalieGroups[] = {
    {DevelopmentGroup::kGoalieMental, kGoalieMentalRatings, 7, 0, kMental, kSevenRatingPoint, true, true, false,
     Boost::kNone},
    {DevelopmentGroup::kGoalie, kGoalieRatings, 11, 7, kGoalie, kElevenRatingPoint, true, true, true, Boost::kGoalie},
};

const GroupSpec& SpecOf(DevelopmentGroup group) {
  for (const GroupSpec& spec : kSkaterGroups)
    if (spec.group == group) return spec;
  for (const GroupSpec& spec : kGoalieGroups)
    if (spec.group == group) return spec;
  return kSkaterGroups[0];
}

// The player's composite of the group (0..1000, halves upward).
qint64 PlayerComposite(const CPlayer& player, DevelopmentGroup group) {
  switch (group) {
    case DevelopmentGroup::kSkaterPhysical:
      return player.GetPhysicalRating(false);
    case DevelopmentGroup::kSkaterOffensive:
      return player.GetOffensiveRating(false);
    case DevelopmentGroup::kSkaterDefensive:
      return player.GetDefensiveRating(false);
    case DevelopmentGroup::kGoalie:
      return player.GetGoalieRating();
    case DevelopmentGroup::kSkaterMental:
    case DevelopmentGroup::kGoalieMental:
      break;
  }
  return player.GetMentalRating(false);  // the goalie set for a goalie
}

// The template's composite of the group; a goalie's mental profile is the template's skater
// mental composite.
qint64 ProfileComposite(const CPlayerTemplate& profile, DevelopmentGroup group) {
  switch (group) {
    case DevelopmentGroup::kSkaterPhysical:
      return profile.GetPhysicalRating();
    case DevelopmentGroup::kSkaterOffensive:
      return profile.GetOffensiveRating();
    case DevelopmentGroup::kSkaterDefensive:
      return profile.GetDefensiveRating();
    case DevelopmentGroup::kGoalie:
      return profile.GetGoalieRating();
    case DevelopmentGroup::kSkaterMental:
    case DevelopmentGroup::kGoalieMental:
      break;
  }
  return profile.GetMentalRating();
}

// Development age (months) up to which the group grows.
quint16 EndAgeOf(const CPlayer& player, Area area) {
  switch (area) {
    case kMental:
      return player.mentalDeclineOnset;
    case kPhysical:
      return player.physicalDeclineOnset;
    case kOffensive:
    case kDefensive:
    case kGoalie:
      break;
  }
  return player.skillDeclineOnset;
}

// The accumulators are the group progress values the monthly decline draws down.
double& AccumulatorOf(CPlayer& player, Area area) {
  switch (area) {
    case kMental:
      return player.mentalDeclineProgress;
    case kPhysical:
      return player.physicalDeclineProgress;
    case kOffensive:
      return player.offensiveDeclineProgress;
    case kDefensive:
      return player.defensiveDeclineProgress;
    case kGoalie:
      break;
  }
  return player.goalieDeclineProgress;
}

double SkaterAgeBoost(int age) {
  switch (age) {
    case 14:
      return 1.1;
    case 15:
    case 20:
      return 1.15;
    case 16:
      return 1.2;
    case 17:
    case 19:
      return 1.3;
    case 18:
      return 1.45;
    default:
      return 1.0;
  }
}

double GoalieAgeBoost(int age) {
  switch (age) {
    case 17:
      return 1.25;
    case 18:
      return 1.4;
    case 19:
      return 1.3;
    case 20:
      return 1.15;
    default:
      return 1.0;
  }
}

double AgeBoost(Boost boost, int age) {
  if (boost == Boost::kSkater) return SkaterAgeBoost(age);
  if (boost == Boost::kGoalie) return GoalieAgeBoost(age);
  return 1.0;
}

// Halves the growth once the offensive composite passes the potential, and again past 1.05 x it.
void CapOffensiveGrowth(const CPlayer& player, double& growth) {
  const double composite = player.GetOffensiveRating(false);
  if (composite > player.offensivePotential) growth *= 0.5;
  if (composite > 1.05 * player.offensivePotential) growth *= 0.5;
}

void CapGrowth(const CPlayer& player, DevelopmentGroup group, double& growth) {
  switch (group) {
    case DevelopmentGroup::kSkaterMental:
    case DevelopmentGroup::kGoalieMental:
      player.CapMentalGrowth(growth);
      return;
    case DevelopmentGroup::kSkaterPhysical:
      player.CapPhysicalGrowth(growth);
      return;
    case DevelopmentGroup::kSkaterOffensive:
      CapOffensiveGrowth(player, growth);
      return;
    case DevelopmentGroup::kSkaterDefensive:
      player.CapDefensiveGrowth(growth);
      return;
    case DevelopmentGroup::kGoalie:
      player.CapGoalieGrowth(growth);
      return;
  }
}

// Gains per threshold passed: two in a historical game for a player whose group lies further
// below its potential than his career's early years allow, else one.
int GainsOf(const CPlayer& player, const GroupSpec& spec) {
  if (!spec.historicDouble || !g_WorldState || g_WorldState->GameMode != 2) return 1;
  qint64 potential = player.goaliePotential;
  if (spec.area == kOffensive) potential = player.offensivePotential;
  if (spec.area == kDefensive) potential = player.defensivePotential;
  const qint64 room = potential - PlayerComposite(player, spec.group);
  const qint64 years = static_cast<qint64>(player.templateYears[2]) - player.templateYears[0];
  return room > years * 64 ? 2 : 1;
}

// The player-side factors of one month.
struct MonthFactors {
  bool playable = false;
  bool noTeam = false;
  double mood = 1.0;             // contentment
  double fit = 1.0;              // league fit
  double playing = 1.0;          // playing time
  mutable int ageInMonths = -1;  // GetAgeInMonths(), asked at the first group that grows
};

// `fitRead`: a group that counts the league fit grows this month (FitFactorsRead); else the fit is
// not asked for, as no group would read it. The games-played shortfall is taken all the same: its
// walk leaves his sums of the month in the player's scratch totals, and later readers take them.
MonthFactors FactorsOf(CPlayer& player, bool playable, bool noTeam, bool fitRead, const LineGameFactsReader* games) {
  MonthFactors f;
  f.playable = playable;
  f.noTeam = noTeam;
  if (!playable) return f;  // the factors count only in a playable league
  f.mood = (std::max(0, static_cast<int>(player.contentment)) - 50) / 1000.0 + 1.0;
  const bool outside = player.team == kNoIndex || player.rosterStatus == kRosterCapNotCounted;
  if (fitRead) f.fit = outside ? kOutsideLeagueFit : 1.0 - player.GetLeagueFitDistance() / 20.0;
  const int shortfall = outside ? 0 : games ? player.GetGamesPlayedShortfall(*games) : player.GetGamesPlayedShortfall();
  f.playing = outside ? 1.0 : 1.0 - shortfall / 10.0;
  return f;
}

// Some group of the player that counts the league fit and playing time grows at `age`: DevelopGroup
// passes its age test. The test reads only his decline onsets, which the month's gains leave alone.
template <size_t N>
bool FitFactorsRead(const CPlayer& player, const GroupSpec (&groups)[N], int age) {
  for (const GroupSpec& spec : groups)
    if (spec.fitFactors && age * 12 < EndAgeOf(player, spec.area)) return true;
  return false;
}

constexpr int kMaxGroupRatings = 11;

// The group's draw (GetDevelopmentDraw) into `draw`, which holds kMaxGroupRatings entries: its size.
int FillDevelopmentDraw(const CPlayer& player, const CPlayerTemplate& profile, const GroupSpec& spec,
                        DevelopmentDraw* draw) {
  const qint64 profileComposite = ProfileComposite(profile, spec.group);
  const qint64 playerComposite = PlayerComposite(player, spec.group);
  const int count = std::min(spec.count, kMaxGroupRatings);
  for (int i = 0; i < count; ++i) {
    DevelopmentDraw& entry = draw[i];
    entry = DevelopmentDraw();
    entry.index = static_cast<quint16>(spec.firstIndex + i);
    if (profileComposite != 0) {
      const qint64 target = profile.*spec.ratings[i].profile * playerComposite / profileComposite;
      entry.weight = std::max<qint64>(1, 2 * (target - player.*spec.ratings[i].player));
    }
  }
  return count;
}

// DrawDevelopmentIndex of the first `count` entries.
quint16 DrawIndexOf(const DevelopmentDraw* draw, int count) {
  if (count <= 0) return 0;
  qint64 total = 0;
  for (int i = 0; i < count; ++i) total += draw[i].weight;
  qint64 position = std::min(static_cast<qint64>(static_cast<double>(total) * RandUnit()), total - 1);
  for (int i = 0; i < count; ++i) {
    if (position < draw[i].weight) return draw[i].index;
    position -= draw[i].weight;
  }
  return draw[count - 1].index;
}

void DevelopGroup(CPlayer& player, const CPlayerTemplate& profile, const GroupSpec& spec, const MonthFactors& f,
                  int age) {
  if (age * 12 >= EndAgeOf(player, spec.area)) return;
  double growth = player.currentDevelopmentRates[spec.area];
  if (f.playable) {
    growth *= player.trainingMultipliers[spec.area];
    if (spec.fitFactors) growth *= f.fit * f.playing;
    if (spec.moodFactor) growth *= f.mood;
  }
  if (f.noTeam) growth *= kUnattachedGrowth;
  growth *= AgeBoost(spec.boost, age);
  if (f.ageInMonths < 0) f.ageInMonths = player.GetAgeInMonths();
  CPlayer::ApplyAgeDevelopmentFactor(growth, f.ageInMonths, player.developmentPeak);
  CapGrowth(player, spec.group, growth);

  double& accumulator = AccumulatorOf(player, spec.area);
  accumulator += growth;
  if (!(accumulator >= spec.threshold)) return;
  accumulator -= spec.threshold;

  const int gains = GainsOf(player, spec);
  DevelopmentDraw draw[kMaxGroupRatings];
  const int entries = FillDevelopmentDraw(player, profile, spec, draw);
  for (int i = 0; i < gains; ++i) player.IncreaseRating(DrawIndexOf(draw, entries));
}

// In a playable league the month reads each player's newest game lines (his games-played
// shortfall): after his record come the list's block, its newest entries and the lines, each found
// from the one before. The players ahead are fetched a step deeper the nearer they are: four ahead
// the record's lists, three ahead their blocks, two ahead the newest entries and the rest of the
// record the month reads, one ahead those lines and the position ratings' block (his overall
// rating reads his best position).
// Forced inline: a call of a function that only fetches is taken for one without effect.
constexpr int kNewestLinesFetched = 12;

template <class Line>
[[gnu::always_inline]] inline void FetchNewestEntries(const QList<Line*>& lines) {
  const int size = lines.size();
  if (size <= 0) return;
  const int oldest = std::max(0, size - kNewestLinesFetched);
  FetchFields(&lines.at(size - 1), &lines.at((size - 1 + oldest) / 2), &lines.at(oldest));
}

template <class Line>
[[gnu::always_inline]] inline void FetchNewestLines(const QList<Line*>& lines) {
  const int size = lines.size();
  for (int i = std::max(0, size - kNewestLinesFetched); i < size; ++i) {
    const char* line = reinterpret_cast<const char*>(lines.at(i));
    FetchFields(line, line + 64, line + sizeof(Line) - 1);
  }
}

// The record's fields the month reads, and the totals the shortfall sums into, line by line.
[[gnu::always_inline]] inline void FetchRecord(const CPlayer& player) {
  FetchFields(&player.id, &player.team, &player.currentDevelopmentRates, &player.trainingMultipliers,
              &player.mentalDeclineProgress, &player.goalieDeclineProgress, &player.screening, &player.acceleration,
              &player.goaliePotential, &player.archetype, &player.position, &player.templateYears, &player.rosterStatus,
              &player.ability, &player.positionRatings);
  const char* totals = reinterpret_cast<const char*>(&player.skaterTotals);
  for (size_t at = 0; at < sizeof player.skaterTotals; at += 64) FetchFields(totals + at);
}

[[gnu::always_inline]] inline void FetchLinesAhead(const QList<CPlayer*>& players, int at) {
  const int size = players.size();
  if (at + 4 < size)
    if (const CPlayer* player = players.at(at + 4)) FetchFields(&player->skaterGameLines, &player->goalieGameLines);
  if (at + 3 < size)
    if (const CPlayer* player = players.at(at + 3)) {
      FetchBlockOf(player->skaterGameLines);
      FetchBlockOf(player->goalieGameLines);
    }
  if (at + 2 < size)
    if (const CPlayer* player = players.at(at + 2)) {
      FetchRecord(*player);
      FetchNewestEntries(player->skaterGameLines);
      FetchNewestEntries(player->goalieGameLines);
    }
  if (at + 1 < size)
    if (const CPlayer* player = players.at(at + 1)) {
      FetchNewestLines(player->skaterGameLines);
      FetchNewestLines(player->goalieGameLines);
      FetchBlockOf(player->positionRatings);
    }
}

}  // namespace

QVector<DevelopmentDraw> GetDevelopmentDraw(const CPlayer& player, const CPlayerTemplate& profile,
                                            DevelopmentGroup group) {
  DevelopmentDraw entries[kMaxGroupRatings];
  const int count = FillDevelopmentDraw(player, profile, SpecOf(group), entries);
  return QVector<DevelopmentDraw>(entries, entries + count);
}

quint16 DrawDevelopmentIndex(const QVector<DevelopmentDraw>& draw) {
  return DrawIndexOf(draw.constData(), draw.size());
}

void DevelopPlayersByTemplate(const QList<CPlayer*>& players, CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const bool playable = league && league->isPlayable;
  const bool noTeam = team == nullptr;
  // The team's players' games are read from its league's table, found once for them all.
  std::optional<LineGameFactsReader> games;
  if (playable) games.emplace(team->league, WorldDate());
  const WorldDateAges ages;

  for (int at = 0; at < players.size(); ++at) {
    if (playable) FetchLinesAhead(players, at);
    CPlayer* player = players.at(at);
    if (!player) continue;
    const CPlayerTemplate* profile = GetTemplateByIndex(player->archetype);
    if (!profile) {
      if (g_trace_mode) TraceLog(QStringLiteral("Development: %1 has no template").arg(player->GetFullName()));
      continue;
    }
    const int age = ages.Of(*player);
    // The league fit is read only when a group that counts it grows: past his skill decline onset
    // a skater's do not.
    const bool goalie = player->position == kPositionGoalie;
    const bool fitRead =
        goalie ? FitFactorsRead(*player, kGoalieGroups, age) : FitFactorsRead(*player, kSkaterGroups, age);
    const MonthFactors factors = FactorsOf(*player, playable, noTeam, fitRead, games ? &*games : nullptr);
    // The gains change only ratings: his overall rating and ability follow once, after the last.
    const PlayerRatingsScope ratings(*player);
    if (goalie) {
      for (const GroupSpec& spec : kGoalieGroups) DevelopGroup(*player, *profile, spec, factors, age);
    } else {
      for (const GroupSpec& spec : kSkaterGroups) DevelopGroup(*player, *profile, spec, factors, age);
    }
  }
}
