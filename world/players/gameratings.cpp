/*
 * Runs a player's ratings, energy and condition through a game and the days after it.
 * PrepareForGame copies his lasting ratings into gameRatings, raised by the league's level, and
 * InitGameEnergy must follow it because it reads the stamina copy. Fatigue and the other penalties
 * lower only these copies, so the lasting ratings are untouched and the next PrepareForGame starts
 * afresh. ApplyGameConditionLoss turns the game energy he has left into lost condition, which the
 * daily recovery gives back while the injury countdown runs beside it.
 */
#include "world/players/gameratings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"

namespace {
constexpr quint16 kFullEnergy = 100;  // both energies at set-up; the goalies keep them
constexpr double kStartScore = 50.0;
constexpr int kNoLevelBonus = 13;  // a league whose average level reaches this gives no raise
constexpr double kFewFights = 0.04;
// Taken off the shift energy cap once his game energy is used up.
constexpr int kSpentShiftCapCut = 30;
constexpr quint16 kFullCondition = 100;
constexpr quint16 kPlayingHurtCondition = 80;

int RoundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// The floor is applied to the int before the cast, since a negative value would wrap to a huge
// quint16.
quint16 AtLeastOne(int value) { return static_cast<quint16>(std::max(1, value)); }

void Lower(quint16* copies, std::initializer_list<GameRating> ratings, int k) {
  // Returning early is more than a shortcut: a copy that stands at 0 stays 0, where the floor
  // would make it 1.
  if (k == 0) return;
  for (GameRating slot : ratings) copies[slot] = AtLeastOne(copies[slot] - k);
}

// Lower() over the slots first .. last.
[[maybe_unused]] void LowerRange(quint16* copies, GameRating first, GameRating last, int k) {
  if (k == 0) return;
  for (int slot = first; slot <= last; ++slot) copies[slot] = AtLeastOne(copies[slot] - k);
}

#if defined(__SSE2__)
// Lower() on eight slots at once, by the lane's k: the saturating subtraction stops at 0, which
// `one` (1 in every lane whose k is not 0) turns into 1, max(1, copy - k) as Lower() has it; a
// lane whose k is 0 keeps its copy.
void LowerEight(quint16* copies, __m128i k, __m128i one) {
  // With k = 5 a copy of 9 becomes 4, and a copy of 3 saturates to 0 and is then turned into 1.
  // The unaligned load and store let it start at any slot.
  const __m128i less = _mm_subs_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(copies)), k);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(copies),
                   _mm_or_si128(less, _mm_and_si128(_mm_cmpeq_epi16(less, _mm_setzero_si128()), one)));
}

// The fatigue penalty's amounts for the eights of slots 0..7, 8..15 and 24..31, by band (0..4)
// and spent game energy, and beside each eight its `one` lanes: the offensive and defensive runs
// fill slots 0..13, four physical copies 25..28 and strength 30.
constexpr int kFatigueBands = 5;
struct FatigueRow {
  // The alignment is required by the aligned load in Lanes.
  alignas(16) quint16 lanes[6][8];  // k of the three eights, then their `one`
};

// Spent game energy adds 1 to the offensive loss, 4 to the defensive and 3 to the physical. Band 2
// loses 2, 3 and 2 points, or 3, 7 and 5 when spent.
constexpr FatigueRow MakeFatigueRow(int band, bool spent) {
  static_assert(kGameScreening == 0 && kGameChecking == 7 && kGameDefensiveRead == 13, "two runs in slots 0..13");
  static_assert(kGameAcceleration == 25 && kGameSpeed == 28 && kGameStrength == 30, "physical copies in 24..31");
  const quint16 o = static_cast<quint16>(spent ? band + 1 : band);
  const quint16 d = static_cast<quint16>(spent ? band + 5 : band + 1);
  const quint16 p = static_cast<quint16>(spent ? band + 3 : band);
  FatigueRow row{};
  // The first eight ends with slot 7, which already belongs to the defensive run. Lanes of 0 stand
  // for slots this penalty must not change.
  const quint16 k[3][8] = {{o, o, o, o, o, o, o, d}, {d, d, d, d, d, d, 0, 0}, {0, p, p, p, p, 0, p, 0}};
  for (int eight = 0; eight < 3; ++eight)
    for (int lane = 0; lane < 8; ++lane) {
      row.lanes[eight][lane] = k[eight][lane];
      row.lanes[3 + eight][lane] = k[eight][lane] > 0 ? 1 : 0;
    }
  return row;
}

struct FatigueTable {
  FatigueRow rows[2 * kFatigueBands];
};

constexpr FatigueTable MakeFatigueTable() {
  FatigueTable table{};
  // Rows lie in pairs, rested before spent, so band 3 with spent energy is row 7.
  // ApplyFatiguePenalty uses the same index.
  for (int band = 0; band < kFatigueBands; ++band)
    for (int spent = 0; spent < 2; ++spent) table.rows[2 * band + spent] = MakeFatigueRow(band, spent != 0);
  return table;
}

constexpr FatigueTable kFatigueTable = MakeFatigueTable();

__m128i Lanes(const FatigueRow& row, int i) { return _mm_load_si128(reinterpret_cast<const __m128i*>(row.lanes[i])); }
#endif

// The offensive and the defensive game ratings each fill a run of slots.
static_assert(kGameOffensiveRead - kGameScreening == 6 && kGameDefensiveRead - kGameChecking == 6,
              "seven offensive slots, then seven defensive ones");

// An average level of 10 gives 3 points, and one of 13 or more gives none.
int LevelBonus(quint16 level) { return std::max(0, kNoLevelBonus - level); }

// Points of game fighting a league with few fights takes: round((0.05 - fights) x 150).
int FightingCut(double fightsPerGame) {
  // The tiny margins here and below absorb floating-point error, so that exactly 0.04 still counts
  // as few and a half still rounds up. No fights at all cost 8 points.
  if (fightsPerGame > kFewFights + 1e-12) return 0;
  return RoundHalfUp((0.05 - fightsPerGame) * 150.0 + 1e-9);  // 0.02 gives 4.5, which rounds to 5
}

// Stamina counts double up to 13. A forward with 10 has 20 + 48 = 68 and another player 73; the
// highest caps are 74 and 79.
int ShiftEnergyCap(bool forward, quint16 gameStamina) { return std::min(2 * gameStamina, 26) + (forward ? 48 : 53); }

// Proneness points an injury of a type lasting `days` leaves when it heals.
int PronenessGain(int days) {
  int base = 80;
  // Each bound belongs to the next band: 7 days already count as 15. That base goes 11, 6, 2
  // through the three roundings, and the highest base of 80 ends as 10.
  if (days < 7)
    base = 0;
  else if (days < 15)
    base = 15;
  else if (days < 30)
    base = 25;
  else if (days < 60)
    base = 30;
  else if (days < 90)
    base = 40;
  else if (days < 120)
    base = 60;
  return RoundHalfUp(RoundHalfUp(RoundHalfUp(base * 0.75) * 0.5) / 3.0);
}

void AddProneness(quint16& value, int gain) {
  // A value already at or above the maximum is left as it is, not pulled down.
  if (value < kMaxInjuryProneness) value = static_cast<quint16>(std::min<int>(value + gain, kMaxInjuryProneness));
}
}  // namespace

void CPlayer::PrepareForGame(CGame* game, const CLeague* league, bool home) {
  currentGame = game;
  gameSide = home ? 1 : 0;
  gameEnergy = kFullEnergy;
  shiftEnergy = kFullEnergy;
  gameScore = kStartScore;
  penaltyTimeLeft = -1;
  penaltyFlag = 0;
  hasShotInShootout = 0;
  misconductTimeLeft = -1;
  outOfGame = false;

  int o = 0, d = 0, p = 0, f = 0;
  // Without a league the ratings are copied with no raise and no cut.
  if (league) {
    o = LevelBonus(league->GetOffenseAverageLevel());
    d = LevelBonus(league->GetDefenseAverageLevel());
    p = LevelBonus(league->GetPhysicalAverageLevel());
    f = FightingCut(league->fightsPerGame);
  } else if (g_trace_mode) {
    TraceLog(QStringLiteral("PrepareForGame - League -> NULL "));
  }

  quint16* g = gameRatings;
  g[kGameScreening] = static_cast<quint16>(screening + o);
  g[kGameGettingOpen] = static_cast<quint16>(gettingOpen + o);
  g[kGamePassing] = static_cast<quint16>(passing + o);
  g[kGamePuckHandling] = static_cast<quint16>(puckHandling + o);
  g[kGameShootingAccuracy] = static_cast<quint16>(shootingAccuracy + o);
  // Shooting range and, in the defensive run, faceoffs are copied without the league's raise.
  g[kGameShootingRange] = shootingRange;
  g[kGameOffensiveRead] = static_cast<quint16>(offensiveRead + o);

  g[kGameChecking] = static_cast<quint16>(checking + d);
  g[kGameFaceoffs] = faceoffs;
  g[kGameHitting] = static_cast<quint16>(hitting + d);
  g[kGamePositioning] = static_cast<quint16>(positioning + d);
  g[kGameShotBlocking] = static_cast<quint16>(shotBlocking + d);
  g[kGameStickchecking] = static_cast<quint16>(stickchecking + d);
  g[kGameDefensiveRead] = static_cast<quint16>(defensiveRead + d);

  // Copied in one run, so the order must match the slots from kGameGoaliePositioning on.
  const quint16 goalie[] = {goaliePositioning, goaliePassing,      pokecheck, blocker,       glove,   rebound,
                            recovery,          goaliePuckhandling, lowShots,  goalieSkating, reflexes};
  std::copy(std::begin(goalie), std::end(goalie), g + kGameGoaliePositioning);

  g[kGameAcceleration] = acceleration;
  g[kGameAgility] = agility;
  g[kGameBalance] = balance;
  g[kGameSpeed] = speed;
  // The physical level raises stamina alone, and through it the game energy and the shift energy
  // cap.
  g[kGameStamina] = static_cast<quint16>(stamina + p);
  g[kGameStrength] = strength;
  // The cut can exceed a low fighting rating, so the result is floored at 1.
  g[kGameFighting] = AtLeastOne(fighting - f);

  // These too must stand in slot order, starting at kGameAggression.
  const quint16 rest[] = {aggression,   determination, teamplayer,      leadership, professionalism, bravery,
                          temperament,  goalieStamina, mentalToughness, bigGames,   consistency,     greed,
                          adaptability, loyalty,       ambition,        aging,      sportsmanship,   passShootTendency};
  std::copy(std::begin(rest), std::end(rest), g + kGameAggression);

  // Home players get one more point in each, on top of the league's raise. It must follow the
  // copying, which would overwrite it.
  if (home) {
    ++g[kGameBravery];
    ++g[kGameHitting];
  }
}

// Replaces the full energies set by PrepareForGame with amounts that depend on stamina, position
// and, for the game energy, condition.
void CPlayer::InitGameEnergy() {
  const quint16 s = gameRatings[kGameStamina];
  const int extra = IsForward() ? 4 : 8;
  shiftEnergy = ShiftEnergyCap(IsForward(), s);
  // condition / 100 x (s + extra) x 60 truncated, in whole numbers so that 70 % is not 797.99..
  const qint64 seconds = static_cast<qint64>(condition) * (s + extra) * 60 / 100;
  gameEnergy = static_cast<quint16>(std::min<qint64>(seconds, 0xFFFF));
}

int CPlayer::ShiftEnergyCapNow() const {
  // A forward with stamina 10 can recover to 68, but only to 38 once his game energy is gone.
  const int cap = ShiftEnergyCap(IsForward(), gameRatings[kGameStamina]);
  return gameEnergy == 0 ? cap - kSpentShiftCapCut : cap;
}

void CPlayer::RestoreShiftEnergy(int amount, bool full) {
  const int cap = ShiftEnergyCapNow();
  // When `full` is set the amount is ignored. The cap holds in both cases, so shift energy above a
  // cap that has since dropped comes down to it.
  shiftEnergy = full ? cap : std::min(shiftEnergy + amount, cap);
}

// The losses add up: each call lowers the copies the last one left, down to 1. Stamina is not
// among them, so the energy cap does not shrink as he tires.
void CPlayer::ApplyFatiguePenalty() {
  const int b = FatigueBand(shiftEnergy);
  const bool spent = gameEnergy == 0;
  const int physical = spent ? b + 3 : b;
#if defined(__SSE2__)
  const FatigueRow& row = kFatigueTable.rows[2 * b + (spent ? 1 : 0)];
  LowerEight(gameRatings, Lanes(row, 0), Lanes(row, 3));
  LowerEight(gameRatings + 8, Lanes(row, 1), Lanes(row, 4));
  LowerEight(gameRatings + 24, Lanes(row, 2), Lanes(row, 5));
  // This slot is in none of the three eights, so it is lowered by itself with the same physical
  // amount. Slots 16 to 23 are skipped altogether.
  Lower(gameRatings, {kGameTeamplayer}, physical);
#else
  const int offence = spent ? b + 1 : b;
  const int defence = spent ? b + 5 : b + 1;
  // Must take the same amounts from the same slots as the table above, so that games run alike on
  // both builds.
  LowerRange(gameRatings, kGameScreening, kGameOffensiveRead, offence);
  LowerRange(gameRatings, kGameChecking, kGameDefensiveRead, defence);
  Lower(gameRatings, {kGameAcceleration, kGameAgility, kGameBalance, kGameSpeed, kGameStrength, kGameTeamplayer},
        physical);
#endif
}

void CPlayer::LowerPhysicalPresence() {
  Lower(gameRatings, {kGameBravery, kGameStrength, kGameHitting, kGameScreening}, 1);
}

void CPlayer::LowerComposure() { Lower(gameRatings, {kGameBravery, kGameDetermination, kGameFighting}, 1); }

// The less game energy is left, the more condition he loses: 21 to 25 points when it is spent, and
// nothing above 240.
void CPlayer::ApplyGameConditionLoss() {
  const int g = gameEnergy;
  int loss = 0;
  if (g == 0)
    loss = static_cast<int>(21 + 5 * RandUnit());
  else if (g <= 60)
    loss = static_cast<int>(16 + 5 * RandUnit());
  else if (g <= 120)
    loss = static_cast<int>(11 + RandScaled(5));
  else if (g <= 180)
    loss = static_cast<int>(6 + RandScaled(5));  // between the bands around it
  else if (g <= 240)
    loss = static_cast<int>(1 + RandScaled(5));
  // Condition never falls below 1: with 20 left, a loss of 22 gives 1 and does not wrap.
  condition = condition > loss ? static_cast<quint16>(condition - loss) : 1;
}

// Healthy players recover up to 100 and those playing hurt up to 80, at a slower rate. An injured
// player who sits out recovers nothing. With stamina 13 a healthy player gains 14 points a day and
// one playing hurt 6.
void CPlayer::RecoverConditionDaily() {
  if (condition >= kFullCondition) return;
  // Recovery raises his condition up to the cap; it never takes it down.
  auto raise = [this](int gain, quint16 cap) {
    if (condition < cap) condition = static_cast<quint16>(std::min<int>(condition + gain, cap));
  };
  if (injury == kNoInjury)
    raise(stamina / 2 + 8, kFullCondition);
  else if (playingHurt)
    raise(stamina / 2, kPlayingHurtCondition);
}

// Counts one day off the injury. On the day the count reaches 0 it clears the injury and leaves
// him more prone to new ones.
void CPlayer::AdvanceInjuryDay() {
  if (injury == kNoInjury || injuryDaysLeft == 0) return;
  const CInjuryType* type = GetInjuryTypeByIndex(injury);
  // An injury whose type is not found is not counted down, so its days stay as they are.
  if (!type) return;
  if (--injuryDaysLeft > 0) return;

  playingHurt = false;
  injury = kNoInjury;
  injuryReduction = 0;

  // The type's length is its longest course.
  const int gain = PronenessGain(type->GetMaxDays());
  // Arm, leg and torso injuries raise a proneness of their own as well as the general one below.
  // Other body parts raise only the general one.
  switch (type->bodyPart) {
    case CInjuryType::kArm:
      AddProneness(injuryProneness4, gain);
      break;
    case CInjuryType::kLeg:
      AddProneness(injuryProneness2, gain);
      break;
    case CInjuryType::kTorso:
      AddProneness(injuryProneness3, gain);
      break;
    default:
      break;
  }
  AddProneness(injuryProneness, gain);
}
