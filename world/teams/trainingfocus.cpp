// Injuries in practice and the players' primary training focus.
#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/injury.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

constexpr int kTrainingChanceScale = 12000;
constexpr int kLongInjuryDays = 200;
constexpr int kPlayingHurtLimit = 15;

// The chance value of a practice injury out of 12000, from the pronenesses, age and the world's
// training injury frequency.
int TrainingInjuryChance(const CPlayer& p, double frequency) {
  // The division is a whole-number one and the cap of 300 comes before the age steps, so an older
  // player can reach 350. Pronenesses of 60, 40 (the 2) and 50 (the 3) give (40 + 100 + 60) / 8 +
  // 100 = 125.
  int v = std::min((p.injuryProneness2 + 2 * p.injuryProneness3 + p.injuryProneness) / 8 + 100, 300);
  const int age = p.GetAge();
  if (age > 40)
    v += 50;
  else if (age > 38)
    v += 30;
  else if (age > 34)
    v += 20;
  else if (age > 32)
    v += 10;
  // These two cases come last on purpose: up to 10 replaces everything worked out so far, age
  // included, and up to 50 quarters it.
  if (p.injuryProneness <= 10)
    v = 10;
  else if (p.injuryProneness <= 50)
    v /= 4;
  const long f = std::lround(frequency * 100.0);
  // At a frequency of 1.0, f is 100 and a v of 125 gives 14 * 125 = 1750, to be held against
  // 12000.
  return static_cast<int>(std::lround(14.0 * v * f / 100.0));
}

// Days out: most rolls that pass hurt nobody; the rest are short, medium or (rarely) long.
int DrawTrainingInjuryDays() {
  // One draw picks the band and is compared again further down; the second draw picks the spread
  // within the band. Drawing afresh for each comparison would change the odds of the bands.
  const double u = RandUnit();
  if (u < 0.72) return 0;
  const double w = RandUnit();
  double days;
  if (u < 0.85)
    days = w < 0.5 ? 1 + RandScaled(7) : 3 + RandScaled(5);
  else if (u <= 0.99)
    days = w < 0.5 ? 8 + RandScaled(23) : w < 0.75 ? 14 + RandScaled(17) : 22 + RandScaled(9);
  else
    days = w < 0.5 ? 31 + RandScaled(335) : w < 0.75 ? 61 + RandScaled(305) : 91 + RandScaled(275);
  // The fraction is cut off, not rounded.
  return static_cast<int>(days);
}

// Practice-only types first; without any (the shipped list has none) the first-cause types that
// games use too.
CInjuryType* PickTrainingInjuryType(bool skater, int days, bool careerEnding) {
  if (CInjuryType* type = PickInjuryType(true, false, skater, !skater, days, careerEnding, true)) return type;
  return PickInjuryType(true, false, skater, !skater, days, careerEnding, false);
}

// Adds without wrapping: a negative addition counts as 0 and the sum stops at 65535.
quint16 AddDays(quint16 days, qint64 more) {
  return static_cast<quint16>(std::min<qint64>(days + std::max<qint64>(more, 0), 0xffff));
}

}  // namespace

bool CTeam::RollPlayerInjury(int /*unused*/, CPlayer* player) {
  if (!g_WorldState || !g_WorldState->InjuriesEnabled) return false;
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("RollPlayerInjury - Player -> NULL"));
    return false;
  }
  CPlayer& p = *player;
  const bool skater = p.GetBestPosition() > 0;
  const int chance = TrainingInjuryChance(p, g_WorldState->TrainingInjuryFrequency);
  // Passing this roll is not yet an injury, as the draw of the days can still give 0.
  if (chance < kTrainingChanceScale * RandUnit()) return false;

  const int days = DrawTrainingInjuryDays();
  if (days <= 0) return false;
  const bool historical = g_WorldState->GameMode == kHistoricalWorld;
  // The roll is made just for injuries above 200 days. The historical test stands after it, so
  // that kind of world uses up the same random draws.
  const bool careerEnding = days > kLongInjuryDays && RandUnit() > 0.9 && !historical;

  const CInjuryType* type = PickTrainingInjuryType(skater, days, careerEnding);
  // Nothing has been written to the player, league or club yet, so leaving here drops the injury
  // whole.
  if (!type) {
    if (g_trace_mode) TraceLog(QStringLiteral("INJURY - No injury available!"));
    return false;
  }

  const QDate today = WorldDate();
  // The longer injury decides type and date. With 20 days left, a new one of 30 days replaces it
  // and leaves 30, while a new one of 5 days keeps the old type and date and makes it 25.
  if (days >= p.injuryDaysLeft) {
    p.injury = type->id;
    p.injuryDaysLeft = static_cast<quint16>(days);
    p.injuryDate = today;
  } else {
    p.injuryDaysLeft = AddDays(p.injuryDaysLeft, days);
  }
  if (careerEnding) p.careerEndingInjury = true;
  // The history gets the new injury with its own days, even when the older one stays the current
  // one.
  p.AddInjuryHistoryEntry(today, type->id, days);
  CLeague* own = GetLeagueByIndex(league);
  if (own) ++own->injuryCount;

  const quint16 reduction = type->dayToDayReduction;
  // Up to 7 days the player can play hurt without a roll, from 8 to 14 days it takes a draw above
  // 0.5, and from 15 days he cannot.
  if (reduction > 0 && days < kPlayingHurtLimit && (days <= 7 || RandUnit() > 0.5)) {
    p.playingHurt = true;
    // A reduction already at or above the type's own value is left alone, so a second knock does
    // not lower it.
    if (p.injuryReduction < reduction) p.injuryReduction = static_cast<quint16>(reduction + RandScaled(6));
  }

  if (CTeam* club = GetTeamByIndex(p.team)) {
    // Only regular-season days still to come count as lost; none once the season is over.
    const QDate lastGame = own ? own->GetLastRegularSeasonGameDate() : QDate();
    const qint64 daysLeft = lastGame.isValid() && today.isValid() ? std::max<qint64>(today.daysTo(lastGame), 0) : 0;
    // An injury of 20 days with 12 days to the last game adds 12.
    club->gamesLostToInjury = AddDays(club->gamesLostToInjury, std::min<qint64>(days, daysLeft));
    if (p.rosterStatus != kRosterCapNotCounted) {
      if (club->humanControlled) {
        club->lastInjuredPlayer = p.id;
        if (club->IsAreaHandledByAi(kRosterMovesArea)) club->rosterChanged = true;
      } else {
        // A computer-run club leaves its roster alone for a player who plays hurt with a reduction
        // of 20 or less.
        if (!p.playingHurt || p.injuryReduction > 20) club->rosterChanged = true;
        club->injuryFlag = true;
      }
    }
  }

  EmitWorldEvent(PlayerInjured{p.id, id, nullptr});

  // The value can drop by one per long injury and stops at 1.
  if (days > 60 && p.aging > 1 && static_cast<int>(RandScaled(100)) <= 33) --p.aging;
  return true;
}

// With `keep` the healthy players' present choices stay and just the empty ones are drawn; without
// it each one is drawn again. A human manager who has not handed training to the AI keeps his own
// settings.
void CTeam::KiAssignTrainingFocus(bool keep) {
  const CPersonal* gm = GetPersonalByIndex(GetGmIndex());
  if (gm && gm->humanManager && !IsAreaHandledByAi(kTrainingArea)) return;
  static constexpr qint32 kSkaterFocus[6] = {2, 3, 0, 1, 6, 7};
  for (CPlayer* player : RosterCandidates(id)) {
    if (player->retired || player->team != id) continue;
    // Injured players lose their focus in both modes and get no new one, so a later call with
    // `keep` fills it once they are healthy.
    if (!keep || player->injury != kNoInjury) player->primaryTrainingFocus = kNoTrainingFocus;
    if (player->injury != kNoInjury || player->primaryTrainingFocus != kNoTrainingFocus) continue;
    if (player->GetBestPosition() == kPositionGoalie)
      player->primaryTrainingFocus = RandUnit() <= 0.5 ? 4 : 5;
    else
      player->primaryTrainingFocus = kSkaterFocus[RandRange1(6) - 1];
  }
}
