// Engine options kept with the world, and small helpers of the engine and the box score.
#include <algorithm>

#include "sim/engine/enginerandom.h"
#include "sim/sim.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldoptions.h"

namespace {
// Converts option indexes into stored settings, fills the default column layouts, formats the
// period and clock, and finds free slots on the ice. The largest part places an event on the rink
// view: GetEventRinkPosition settles the zone, RinkSpans gives the possible spans, Pick chooses
// between them and Draw makes the coordinate. Those steps share one random sequence, so their
// order affects the result.
constexpr double kInjuryFrequencies[] = {0.5, 1.0, 1.5, 1.75, 2.0};

// The default column ids of the three player-table layouts; repeated ids are part of them.
constexpr quint16 kLayoutOne[] = {1,  30, 31, 35, 33, 29, 28, 32, 20, 27, 32, 40, 39, 36, 50, 37, 38,
                                  41, 45, 44, 46, 42, 43, 60, 80, 52, 70, 75, 55, 65, 85, 90, 95, 47,
                                  48, 49, 53, 72, 82, 92, 25, 26, 21, 22, 23, 24, 51, 54, 55, 56, 57,
                                  58, 59, 61, 62, 63, 64, 71, 73, 74, 81, 83, 84, 91, 93, 94};
constexpr quint16 kLayoutTwo[] = {
    4,  2,  3,  5,  6,  20, 22, 25, 21, 23, 24, 26, 27, 28, 29, 40, 44, 55, 19, 18, 17, 7,  16, 15, 14, 12, 11, 10, 9,
    8,  52, 33, 42, 43, 41, 13, 53, 54, 62, 72, 82, 92, 7,  32, 31, 33, 34, 35, 36, 37, 38, 39, 45, 46, 47, 48, 49, 50,
    51, 56, 57, 58, 59, 60, 61, 63, 64, 65, 75, 85, 95, 70, 80, 90, 71, 73, 74, 81, 83, 94, 91, 93, 94, 98, 97};
constexpr quint16 kLayoutThree[] = {9,  10, 8,  7,  16, 11, 12, 14, 17, 18, 19, 27, 22, 28, 29, 20, 21, 22, 23,
                                    24, 25, 26, 13, 44, 77, 88, 6,  5,  4,  68, 89, 87, 86, 31, 35, 34, 33, 32,
                                    36, 37, 38, 39, 40, 41, 42, 43, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55,
                                    56, 57, 58, 59, 60, 61, 62, 64, 65, 67, 69, 70, 71, 72, 73, 74, 75, 76, 78,
                                    79, 80, 81, 82, 83, 84, 85, 90, 91, 92, 93, 94, 95, 96, 97, 98, 66, 99};
// These counts catch an id lost or added while editing a table, since FillLayout takes its length
// from the array and would accept any size.
static_assert(sizeof(kLayoutOne) / sizeof(quint16) == 66, "66 ids");
static_assert(sizeof(kLayoutTwo) / sizeof(quint16) == 85, "85 ids");
static_assert(sizeof(kLayoutThree) / sizeof(quint16) == 94, "94 ids");

template <int N>
void FillLayout(QList<quint16>& layout, const quint16 (&ids)[N]) {
  // Clearing first makes a repeated call replace the layout instead of appending a second copy.
  layout.clear();
  layout.reserve(N);
  for (quint16 id : ids) layout.append(id);
}

// One coordinate of the rink view: base plus spread x RandUnit, fixed or an even choice
// between two spans.
struct Span {
  int base = 0;
  int spread = 0;
};
struct Choice {
  Span first;
  Span second;
  // While this is false, second is ignored and Pick makes no random draw.
  bool either = false;
};
constexpr Choice Fixed(int base, int spread) { return {{base, spread}, {}, false}; }
constexpr Choice Either(int b1, int s1, int b2, int s2) { return {{b1, s1}, {b2, s2}, true}; }

// The x and y of a shot from rink-view zone z (1..24) of kind `kind`.
void RinkSpans(int z, int kind, bool breakaway, Choice& x, Choice& y) {
  const bool kind0 = kind == 0;
  // A zone outside 1..24 keeps these zero spans, which end up as x 0 and, after the shift and
  // clamp in GetEventRinkPosition, y 8.
  x = y = Fixed(0, 0);
  switch (z) {
    case 1:
      x = Fixed(31, 28);
      y = Fixed(44, 66);
      break;
    case 2:
      x = Either(35, 24, 15, 44);
      y = Fixed(112, 92);
      break;
    case 3:
      x = Fixed(31, 28);
      y = Fixed(203, 71);
      break;
    case 4:
    case 6:
      // Both spans of a pair end at the same place, which crowds the results there. For kind 0
      // they are 93 to 113 and 63 to 113, so about 70 percent of positions fall in the narrow one:
      // half directly, plus 20/50 of the other half.
      x = kind0 ? Either(93, 20, 63, 50) : Either(143, 12, 113, 42);
      if (z == 4)
        y = kind0 ? Either(65, 47, 15, 97) : Either(57, 55, 7, 105);
      else
        y = kind0 ? Either(205, 46, 205, 96) : Either(205, 55, 205, 105);
      break;
    case 5:
      // A breakaway has its own narrow span here because zone 20 is mirrored to zone 5 when the
      // home side has the puck.
      x = breakaway ? Fixed(60, 5) : kind0 ? Either(91, 22, 61, 52) : Either(143, 12, 113, 42);
      y = Fixed(112, 92);
      break;
    case 7:
    case 8:
    case 9:
      x = kind == 1 ? Fixed(157, 35) : Fixed(192, 43);
      y = z == 7 ? Either(57, 55, 7, 105) : z == 8 ? Fixed(112, 92) : Either(204, 56, 204, 106);
      break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      x = z <= 12 ? Fixed(237, 83) : Fixed(323, 85);
      // The remainder gives the position across the rink, the same in both columns: zones 10 and
      // 13 give 0, 11 and 14 give 1, 12 and 15 give 2.
      y = (z - 1) % 3 == 0 ? Either(57, 53, 7, 103) : (z - 1) % 3 == 1 ? Fixed(110, 92) : Either(204, 56, 204, 106);
      break;
    case 16:
    case 17:
    case 18:
      x = kind == 1 ? Fixed(448, 36) : Fixed(409, 39);
      y = z == 16 ? Either(57, 54, 7, 104) : z == 17 ? Fixed(110, 92) : Either(204, 56, 204, 106);
      break;
    case 19:
    case 20:
    case 21:
      x = z == 20 && breakaway ? Fixed(540, 5) : kind0 ? Either(529, 23, 529, 53) : Either(484, 15, 484, 45);
      if (z == 19)
        y = kind0 ? Either(66, 45, 16, 95) : Either(57, 54, 7, 104);
      else if (z == 20)
        y = Fixed(112, 91);
      else
        y = kind0 ? Either(205, 44, 205, 94) : Either(205, 55, 205, 105);
      break;
    case 22:
      x = Fixed(584, 27);
      y = Fixed(41, 70);
      break;
    case 23:
      x = Either(584, 24, 584, 44);
      y = Fixed(113, 90);
      break;
    case 24:
      x = Fixed(584, 27);
      y = Fixed(206, 69);
      break;
    default:
      break;
  }
}

// The span of an either-or pair: RandUnit below 0.5 takes the first.
Span Pick(const Choice& c) {
  // Fixed spans return without a draw, so a position uses between two and four random numbers,
  // depending on its zone.
  if (!c.either) return c.first;
  return EngineRandUnit() < 0.5 ? c.first : c.second;
}

// The fraction is cut off after the base is added: base 31 and spread 28 give 45 at RandUnit 0.5.
int Draw(const Span& s) { return static_cast<int>(s.base + s.spread * EngineRandUnit()); }
}  // namespace

void CSim::SetAgingSpeed(quint16 index) { AgingSpeed = AgingSpeedForIndex(index); }

quint16 CSim::GetAgingSpeedIndex() const { return quint16(AgingSpeedIndex(AgingSpeed)); }

// Indexes past the table take its last entry, so 9 sets 2.0 just as 4 does.
void CSim::SetInjuryFrequency(quint16 index) { InjuryFrequency = kInjuryFrequencies[std::min<quint16>(index, 4)]; }

void CSim::InitDefaultColumnLayouts() {
  FillLayout(ColumnLayouts.layouts[0], kLayoutOne);
  FillLayout(ColumnLayouts.layouts[1], kLayoutTwo);
  FillLayout(ColumnLayouts.layouts[2], kLayoutThree);
}

QString CSim::GetPeriodLabel() const {
  // Period counts from 0 here, whereas GetPeriodElapsedSeconds takes a number that counts from 1.
  // Values from 4 upwards give an empty label.
  switch (Period) {
    case 0:
      return QStringLiteral("1");
    case 1:
      return QStringLiteral("2");
    case 2:
      return QStringLiteral("3");
    case 3:
      return QStringLiteral("OT");
    default:
      return QString();
  }
}

QString CSim::GetClockText() const {
  const int seconds = std::max(0, Clock);  // -1 once the game is over
  // Only the seconds are padded, so 65 reads 1:05.
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int CSim::GetPeriodElapsedSeconds(int clock, int periodNumber) const {
  // The length the period's clock started from: regulation periods from the period length,
  // overtime from the overtime length of the game type's rules, the shootout from 1.
  int length = 0;
  // Comes before the rules test, so a shootout has its length of 1 even without rules. Other
  // periods without rules keep length 0 and report 0 elapsed.
  if (periodNumber >= 5) {
    length = 1;
  } else if (Rules) {
    const quint16 type = Game ? Game->type : quint16(CGame::kRegularSeason);
    const bool playoffRules = type == CGame::kPlayoffs || type == CGame::kRelegation;
    if (periodNumber <= 3)
      length = Rules->periodLength * 60;
    else
      length = (playoffRules ? Rules->overtimeLengthPlayoffs : Rules->overtimeLength) * 60;
  }
  // With a 20-minute period, a clock of 1150 gives 50 seconds. A clock of -1 would give 1201 and
  // is held at 1200.
  return std::clamp(length - clock, 0, length);
}

void CSim::GetEventRinkPosition(int& x, int& y, quint16 shotKind, bool breakaway) {
  int zone = PreviousPuckZone;
  int kind = shotKind;
  if (breakaway) {
    zone = 20;
    kind = 0;
  }
  // The rink view has the away side attacking the right-hand goal.
  if (puckSide == kHomeSide) zone = kRinkZones + 1 - zone;
  Choice cx, cy;
  RinkSpans(zone, kind, breakaway, cx, cy);
  // The choices are made y then x, but the coordinates below are drawn x then y. Changing either
  // order gives other positions from the same random numbers.
  const Span sy = Pick(cy);  // the y choice is drawn first
  const Span sx = Pick(cx);
  x = Draw(sx);
  // The shift can take a low y off the view: 7 becomes -3 and is raised to 8.
  y = std::clamp(Draw(sy) - 10, 8, 290);
}

void CSim::PutOnIce(int side, CPlayer* player) {
  // Without the second test a player already on the ice could fill two slots.
  if (!player || IsOnIce(player)) return;
  // Takes the first empty slot from left wing to right defence. If all are filled, nobody is
  // replaced and the call has no effect.
  for (int slot = kSlotLeftWing; slot <= kSlotRightDefence; ++slot) {
    if (OnIcePlayers[side][slot]) continue;
    SetOnIce(side, slot, player);
    return;
  }
}
