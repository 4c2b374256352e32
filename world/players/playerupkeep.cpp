// Player upkeep: mood events, captaincy, jersey numbers, coaching and retirement rolls, salary.
#include <QSet>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/moodevent.h"
#include "world/records/salarydays.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The values are the ids under which AddMoodEvent looks the kinds up. The role reaction tables
// beside SetPlayerType and SetTeamRole repeat some of them as plain numbers, so a change here has
// to be made there too.
enum MoodKind : quint16 {
  kSentDown = 0,
  kSentDownLonger = 1,
  kSentDownLongest = 2,
  kCaptaincyDown1 = 5,
  kCaptaincyDown3 = 7,
  kCaptaincyUp1 = 8,
  kCaptaincyUp3 = 10,
  kMajorRoleRefused = 13,
  kMajorRoleAccepted = 14,
  kMajorRoleRefusedTotally = 24,
  kSupplementaryRoleRefused = 25,
  kSupplementaryRoleRefusedTotally = 26,
  kSupplementaryRoleAccepted = 27,
};

// Captaincy level of a level kind: 5, 6, 7 are -1, -2, -3; 8, 9, 10 are +1, +2, +3.
int CaptaincyLevel(quint16 kind) { return kind >= kCaptaincyUp1 ? kind - kCaptaincyDown3 : kCaptaincyDown1 - 1 - kind; }
// The inverse of CaptaincyLevel: level 2 gives 7 + 2 = 9 and level -2 gives 4 + 2 = 6. Level 0 has
// no kind and would come out as 4, so the caller has to leave it out.
quint16 CaptaincyKind(int level) {
  return static_cast<quint16>(level > 0 ? kCaptaincyDown3 + level : kCaptaincyDown1 - 1 - level);
}

// The preferred jersey numbers by position group, tried in order (repeats stand as listed).
// clang-format off
const quint16 kGoalieNumbers[] = {
    1, 30, 31, 35, 33, 29, 28, 32, 20, 27, 32, 40, 39, 36, 50, 37, 38, 41, 45, 44, 46, 42, 43, 60, 80, 52, 70, 75,
    55, 65, 85, 90, 95, 47, 48, 49, 53, 72, 82, 92, 25, 26, 21, 22, 23, 24, 51, 54, 55, 56, 57, 58, 59, 61, 62, 63,
    64, 71, 73, 74, 81, 83, 84, 91, 93, 94};
// Neither this list nor the one for forwards holds 1. AssignJerseyNumber counts on that, as its
// last search tests only whether a number is taken.
const quint16 kDefenceNumbers[] = {
    4, 2, 3, 5, 6, 20, 22, 25, 21, 23, 24, 26, 27, 28, 29, 40, 44, 55, 19, 18, 17, 7, 16, 15, 14, 12, 11, 10, 9, 8,
    52, 33, 42, 43, 41, 13, 53, 54, 62, 72, 82, 92, 7, 32, 31, 33, 34, 35, 36, 37, 38, 39, 45, 46, 47, 48, 49, 50,
    51, 56, 57, 58, 59, 60, 61, 63, 64, 65, 75, 85, 95, 70, 80, 90, 71, 73, 74, 81, 83, 94, 91, 93, 94, 98, 97};
const quint16 kForwardNumbers[] = {
    9, 10, 8, 7, 16, 11, 12, 14, 17, 18, 19, 27, 22, 28, 29, 20, 21, 22, 23, 24, 25, 26, 13, 44, 77, 88, 6, 5, 4,
    68, 89, 87, 86, 31, 35, 34, 33, 32, 36, 37, 38, 39, 40, 41, 42, 43, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55,
    56, 57, 58, 59, 60, 61, 62, 64, 65, 67, 69, 70, 71, 72, 73, 74, 75, 76, 78, 79, 80, 81, 82, 83, 84, 85, 90, 91,
    92, 93, 94, 95, 96, 97, 98, 66, 99};
// clang-format on

constexpr quint16 kGoalieOnlyNumber = 1;

// The second choice when the wish is not free: a skater's single digit is doubled, 7 to 77, and a
// longer number is reversed, 27 to 72 or 30 to 3. A goalie's wish comes back unchanged, and 0
// stays 0.
quint16 DerivedJerseyNumber(quint16 preferred, bool goalie) {
  if (goalie) return preferred;
  if (preferred < 10) return static_cast<quint16>(11 * preferred);
  quint16 reversed = 0;
  for (quint16 rest = preferred; rest > 0; rest /= 10) reversed = static_cast<quint16>(10 * reversed + rest % 10);
  return reversed;
}

// A fresh uniform value in [0, 1] straight from the generator.
double RawUnit() { return RandInt() / 4294967295.0; }

// Adds to a 16-bit total without wrapping past its top.
quint16 AddCapped(quint16 total, int value) {
  // The sum is made as int and then cut: 65500 + 100 gives 65535 instead of wrapping to 64.
  return static_cast<quint16>(std::min<int>(total + value, std::numeric_limits<quint16>::max()));
}

// Negative ages become 0 here, as an unsigned field would otherwise store them as very large ones.
quint16 ToMonths(int months) { return static_cast<quint16>(qBound(0, months, 0xFFFF)); }

// g / months left, 0 when no months are left.
double RatePerMonth(double gain, int monthsLeft) { return monthsLeft > 0 ? gain / monthsLeft : 0.0; }
}  // namespace

// --- Mood events ---

QString CPlayer::GetMoodSummaryHtml() const {
  QString text = GetMoodTextForMood(mood);
  // The list is flat, kind and days left in turn. The i + 1 test keeps a lone last value from
  // being read as a pair; the other walks over the list do the same.
  for (int i = 0; i + 1 < moodEvents.size(); i += kMoodEventFields)
    if (const CMoodEventKind* kind = GetMoodEventKind(moodEvents.at(i)))
      text += QStringLiteral("<br>%1").arg(kind->name.toHtmlEscaped());
  return text;
}

bool CPlayer::HasMoodEvent(quint16 kind) const {
  for (int i = 0; i + 1 < moodEvents.size(); i += kMoodEventFields)
    if (moodEvents.at(i) == kind) return true;
  return false;
}

bool CPlayer::CanAddMoodEvent(const CMoodEventKind* kind) const {
  if (!kind) return true;
  for (int i = 0; i + 1 < moodEvents.size(); i += kMoodEventFields) {
    const CMoodEventKind* held = GetMoodEventKind(moodEvents.at(i));
    // A held kind with an empty replaces list blocks nothing, not even itself, so such events can
    // be held several times.
    if (!held || held->replaces.isEmpty()) continue;
    // A held event keeps out the weaker kinds it replaces and a second copy of itself.
    if (held->replaces.contains(kind->id) || held->id == kind->id) return false;
  }
  return true;
}

void CPlayer::RemoveReplacedMoodEvents(const CMoodEventKind* kind) {
  if (!kind) return;
  for (int i = 0; i + 1 < moodEvents.size();) {
    const quint16 heldKind = moodEvents.at(i);
    // The index moves on only when nothing is erased, because after an erase the next pair has
    // slid into the same place.
    if (!kind->replaces.contains(heldKind)) {
      i += kMoodEventFields;
      continue;
    }
    // Takes back the effect that was added with the event, so the mood keeps matching the events
    // held. A kind that is no longer known is dropped without touching the mood.
    if (const CMoodEventKind* held = GetMoodEventKind(heldKind)) mood -= held->effect;
    moodEvents.erase(moodEvents.begin() + i, moodEvents.begin() + i + kMoodEventFields);
    if (moodEventCount > 0) --moodEventCount;
  }
}

// Removes only the first event of the kind; further copies stay. The result tells whether one was
// found.
bool CPlayer::RemoveMoodEvent(quint16 kind) {
  for (int i = 0; i + 1 < moodEvents.size(); i += kMoodEventFields) {
    if (moodEvents.at(i) != kind) continue;
    if (const CMoodEventKind* held = GetMoodEventKind(kind)) mood -= held->effect;
    moodEvents.erase(moodEvents.begin() + i, moodEvents.begin() + i + kMoodEventFields);
    if (moodEventCount > 0) --moodEventCount;
    return true;
  }
  return false;
}

void CPlayer::ClearDemotionMoodEvents() {
  // While he plays for a team other than his franchise team the demotion still stands, so its
  // event is kept. With no team, or back with the franchise, it may go.
  if (team >= 0 && team != franchiseTeamId) return;
  for (int i = 0; i + 1 < moodEvents.size(); i += kMoodEventFields) {
    const quint16 kind = moodEvents.at(i);
    if (kind <= kSentDownLongest) {
      RemoveMoodEvent(kind);
      // Leaves at once, since the removal has shortened the list this loop walks over. One
      // demotion event goes per call.
      return;
    }
  }
}

// The single way in for mood changes: each group of kinds has its own rule for whether and how it
// is added. Kinds without a case do nothing, among them kSentDownLonger and kSentDownLongest,
// which are reached only through kSentDown.
void CPlayer::AddMoodEvent(quint16 kind) {
  // The common step: hold the event, take its effect and drop what it replaces.
  auto add = [this](quint16 k) {
    const CMoodEventKind* entry = GetMoodEventKind(k);
    if (!entry) return;
    // The event is in the list before the replaced ones are dropped, so a kind that named its own
    // id in replaces would remove itself at once.
    moodEvents << entry->id << entry->duration;
    ++moodEventCount;
    mood += entry->effect;
    RemoveReplacedMoodEvents(entry);
  };
  auto canAdd = [this](quint16 k) {
    const CMoodEventKind* entry = GetMoodEventKind(k);
    return entry && CanAddMoodEvent(entry);
  };
  auto removeAll = [this](std::initializer_list<quint16> kinds) {
    for (quint16 k : kinds) RemoveMoodEvent(k);
  };

  switch (kind) {
    case kSentDown: {
      // Franchise and star players react the hardest, with no roll and without asking whether the
      // event can be added.
      if (supplementaryRole == kRoleFranchisePlayer || supplementaryRole == kRoleStarPlayer) {
        add(kSentDownLongest);
        return;
      }
      if (!canAdd(kSentDown)) return;
      if (supplementaryRole == kRoleNone) {
        if (ambition < 12) return;
        // Ambition raises the limit: 12 gives 74 and 20 gives 90. For a prospect the same rule
        // starts from 10, so an ambition of 13 gives only 36.
        if (RandScaled(100.0) + 1 < 2 * ambition + 50) add(kSentDown);
      } else if (supplementaryRole == kRoleProspect) {
        if (ambition < 13) return;
        if (RandScaled(100.0) + 1 < 2 * ambition + 10) add(kSentDown);
      } else {
        // The remaining roles react in any case; the roll only picks which of the two events it
        // is.
        add(RandScaled(100.0) + 1 < 2 * ambition + 50 ? kSentDown : kSentDownLonger);
      }
      return;
    }
    case 3:
    case 4:
    case 11:
    case 12:
    case 15:
    case 16:
    case 17:
    case 22:
      if (canAdd(kind)) add(kind);
      return;
    case kMajorRoleRefused:
    case kMajorRoleRefusedTotally:
      // Asked before the old reactions go: a held copy that blocks itself stops the call here and
      // keeps its remaining days. Otherwise the new refusal takes the place of the earlier ones.
      if (!canAdd(kind)) return;
      removeAll({kMajorRoleAccepted, kMajorRoleRefused, kMajorRoleRefusedTotally});
      add(kind);
      return;
    case kMajorRoleAccepted:
      // Acceptance adds no event of its own; it only clears the refusals and so gives back the
      // mood they cost.
      if (canAdd(kMajorRoleAccepted)) removeAll({kMajorRoleAccepted, kMajorRoleRefused, kMajorRoleRefusedTotally});
      return;
    case kSupplementaryRoleRefused:
    case kSupplementaryRoleRefusedTotally:
      if (!canAdd(kind)) return;
      removeAll({kSupplementaryRoleAccepted, kSupplementaryRoleRefused, kSupplementaryRoleRefusedTotally});
      add(kind);
      return;
    case kSupplementaryRoleAccepted:
      if (canAdd(kMajorRoleAccepted))
        removeAll({kSupplementaryRoleAccepted, kSupplementaryRoleRefused, kSupplementaryRoleRefusedTotally});
      return;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: {
      if (!canAdd(kind)) return;
      // Steps are merged with the level he holds: +2 (kind 9) and a step of -1 (kind 5) leave +1,
      // stored as kind 8. When the sum is 0 the held event goes and nothing replaces it.
      const int step = CaptaincyLevel(kind);
      for (quint16 held : {10, 9, 8, 5, 6, 7}) {
        if (!HasMoodEvent(held)) continue;
        const int level = CaptaincyLevel(held) + step;
        if (level < -3 || level > 3) continue;
        RemoveMoodEvent(held);
        if (level != 0) add(CaptaincyKind(level));
        return;
      }
      add(kind);  // a step beyond the scale stands beside the level he holds
      return;
    }
    default:
      return;
  }
}

// --- Captaincy and jersey number ---

void CPlayer::RemoveFromCaptaincy() {
  CTeam* own = GetTeamByIndex(team);
  if (!own) return;
  // The loop does not stop at a match, so a player entered in two places is cleared from both.
  // Only his current team is looked at.
  for (qint32* place : {&own->captain, &own->alternateCaptain1, &own->alternateCaptain2})
    if (*place == id) *place = kNoPlayerSlot;
}

// Tries in turn the number he wishes for, the one he wears, a number derived from the wish, and
// the list for his position. With force the worn number gets no preference. If the whole list is
// taken, the jersey stays as it is.
void CPlayer::AssignJerseyNumber(bool force) {
  CTeam* own = GetTeamByIndex(team);
  if (!own) return;

  // Teammates may belong to the franchise roster of a parent club, so those rosters are searched
  // too, but only players whose current team is this one block a number.
  QSet<quint16> taken;
  QList<const CTeam*> organisation{own};
  for (const CTeam* parent : own->GetParentTeams()) organisation << parent;
  for (const CTeam* club : organisation)
    for (const CPlayer* other : club->franchiseRoster)
      if (other && other != this && other->team == team && !other->retired && !other->removed) taken << other->jersey;

  const bool skater = IsSkater();
  auto fits = [&](quint16 number) {
    return number != 0 && !taken.contains(number) && !(skater && number == kGoalieOnlyNumber);
  };
  if (fits(preferredJersey)) {
    jersey = preferredJersey;
    return;
  }
  if (!force && fits(jersey)) return;

  // Matters for skaters alone: for a goalie this is the wish that has just failed, so he goes on
  // to the list.
  const quint16 derived = DerivedJerseyNumber(preferredJersey, !skater);
  if (taken.isEmpty() && derived != 0 && !(skater && derived == kGoalieOnlyNumber)) {
    jersey = derived;
    return;
  }
  if (!taken.isEmpty() && fits(derived) && !(skater && jersey == kGoalieOnlyNumber)) {
    jersey = derived;
    return;
  }

  int group = GetBestPosition();
  // Without any position rating the stored position picks the list, and anything but goalie or
  // defence uses the one for forwards.
  if (group < 0) group = position;
  const quint16* begin = kForwardNumbers;
  const quint16* end = kForwardNumbers + sizeof(kForwardNumbers) / sizeof(kForwardNumbers[0]);
  if (group == kPositionGoalie) {
    begin = kGoalieNumbers;
    end = kGoalieNumbers + sizeof(kGoalieNumbers) / sizeof(kGoalieNumbers[0]);
  } else if (group == kPositionLeftDefence || group == kPositionRightDefence) {
    begin = kDefenceNumbers;
    end = kDefenceNumbers + sizeof(kDefenceNumbers) / sizeof(kDefenceNumbers[0]);
  }
  for (const quint16* number = begin; number != end; ++number) {
    if (!taken.contains(*number)) {
      jersey = *number;
      return;
    }
  }
}

// --- Coaching progress ---

void CPlayer::RollCoachingProgress(const CPersonal* coach, qint32 seconds, qint32 points, const CLeague* league) {
  const bool goalie = position == kPositionGoalie;
  const bool defenceman = IsDefenceman();

  // A level bonus for a scoring player by how strong he is for the league.
  const CLeague* scoringLeague = nullptr;
  // Points of -1 mean that the game in progress is to be read; a positive count uses the league
  // passed in, and 0 brings no bonus.
  if (points == -1) {
    const CSkaterGameLine* line = currentSkaterGameLine;
    if (line && line->goals + line->assists > 0 && currentGame) scoringLeague = GetLeagueByIndex(currentGame->league);
  } else if (points > 0) {
    scoringLeague = league;
  }
  int bonus = 0;
  if (scoringLeague) {
    const double adjusted = GetLeagueAdjustedAbility(scoringLeague);
    // Helps those who score above their level: below 7.0 the rolls gain 25, above 9.0 they lose
    // 50, and from 7.0 to 9.0 they are unchanged.
    bonus = adjusted < 7.0 ? 25 : adjusted > 9.0 ? -50 : 0;
  }

  const int age = GetAge();
  int values[kCoachingTotalCount];
  if (coach) {
    int skill = goalie ? coach->coachGoalies : defenceman ? coach->coachDefence : coach->coachOffence;
    if (age < 23) skill = std::max<int>(skill, coach->coachProspects);
    // Player and coach count equally: coachability 10 and skill 16 give (0.5 + 0.8) / 2 = 0.65,
    // which scales a draw of 1 to 101. Without a coach the draw is 1 to 51 and coachability plays
    // no part.
    const double weight = (coachability / 20.0 + skill / 20.0) * 0.5;
    for (int& v : values) v = static_cast<int>(bonus + weight * (RawUnit() * 100.0 + 1.0));
  } else {
    for (int& v : values) v = static_cast<int>(bonus + (RawUnit() * 50.0 + 1.0));
  }

  qint64 iceTime = seconds;
  // As with the points, -1 asks for the current game's line. Without a line the ice time is 0 and
  // only the coaching roll counts.
  if (seconds == -1) {
    iceTime = 0;
    if (goalie) {
      if (currentGoalieGameLine) iceTime = currentGoalieGameLine->secondsPlayed;
    } else if (const CSkaterGameLine* line = currentSkaterGameLine) {
      iceTime = static_cast<qint64>(line->evenStrengthTime) + line->powerPlayTime + line->shortHandedTime;
    }
  }
  const double shiftLength = goalie ? 60.0 : defenceman ? 25.0 : 20.0;
  // Full use is 1.0: 60 minutes for a goalie, 25 for a defenceman, 20 for a forward. A forward
  // with 600 seconds gets 0.5, which adds up to about 50 to each value.
  const double playing = iceTime / 60.0 / shiftLength;
  // The scoring malus can make a value negative up to this point; the cut at 0 keeps it from
  // eating into the base credit below.
  for (int& v : values) v = std::max(0, static_cast<int>(v + playing * (RawUnit() * 100.0 + 1.0)));

  // The cap applies to the roll and the base comes on top: with cap 122 and base 215, a roll of
  // 150 credits 337 and a roll of 0 still credits 215.
  auto credit = [&](int total, int cap, int base) {
    coachingTotals[total] = AddCapped(coachingTotals[total], std::min(values[total], cap) + base);
  };
  if (!goalie && !coachingFlagA) {
    credit(0, 122, 215);
    credit(1, 130, 225);
    credit(2, 122, 215);
    credit(3, 130, 225);
  }
  if (!coachingFlagB) {
    credit(4, 122, 215);
    credit(5, 130, 225);
  }
  const int physicalPeak = g_WorldState ? g_WorldState->PhysicalPeakAge : 0;
  // With a peak age of 23 and aging 10 these two totals grow until he turns 28. A higher aging
  // value moves the limit up by the same number of years.
  if (age < aging + physicalPeak - 5) {
    credit(6, 130, 215);
    credit(7, 122, 225);
  }
  if (goalie && !coachingFlagA) {
    credit(8, 130, 215);
    credit(9, 122, 225);
  }
}

// --- Development ages and rates ---

void CPlayer::RollRetirementAge() {
  // Ages below are in months and rates are points per month. The peak ages 24 and 23 stand in when
  // no world is loaded.
  const int playerPeak = g_WorldState ? g_WorldState->PlayerPeakAge : 24;
  const int physicalPeak = g_WorldState ? g_WorldState->PhysicalPeakAge : 23;
  const int years = GetAge();

  int retirement = 0;
  const quint16 thirdYear = templateYears[2];
  const quint16 fourthYear = templateYears[3];
  if (IsHistoricalWorld() && thirdYear > 0 && fourthYear > 0) {
    // The mean of the two template years, with halves rounded up: 2005 and 2008 give 2007, so a
    // player born in 1975 gets 32 x 12 = 384 months.
    const int careerEnd = static_cast<int>(std::floor((thirdYear + fourthYear) / 2.0 + 0.5));
    retirement = (careerEnd - birthDate.year()) * 12;
  } else {
    const bool earlyOffence =
        years <= 18 && (offensivePotential > 700 || offensivePotential - defensivePotential > 150);
    // With a peak of 24 and aging and ambition both 10, the start is 288 + 40 = 328 months; a draw
    // of 40 brings it back to 288, exactly 24 years.
    retirement = 12 * playerPeak + 2 * (aging + ambition) - RandRange1(earlyOffence ? 50 : 80);
    // Defencemen and goalies last a month longer: one draw each, of 6..10 and 11..25.
    if (IsDefenceman()) retirement += static_cast<int>((6 + RandIndex(5)) / 100.0 + 1.0);
    if (position == kPositionGoalie) retirement += static_cast<int>((11 + RandIndex(15)) / 100.0 + 1.0);
  }
  const int physicalAge = RandRange1(80) - 40 + 12 * physicalPeak;
  const int mentalAge = RandRange1(24) + 12 * (playerPeak + 2);
  const int months = GetAgeInMonths();

  const int offence = GetOffensiveRating(false);
  const int defence = GetDefensiveRating(false);
  const int mental = GetMentalRating(false);
  const int mentalRoom = years < 16 ? 260 : 210;
  // Twice the distance by which the mental rating leads his average skill. Ratings of 600 mental,
  // 500 offence and 550 defence give 150, which leaves 60 of a room of 210; a player whose skill
  // leads keeps the full room.
  const int mentalLead = IsSkater() ? 2 * mental - offence - defence : 2 * (mental - GetGoalieRating());
  const int mentalGain = qBound(0, mentalRoom - std::max(mentalLead, 0), mentalRoom);
  const int physicalGain = qBound(0, 325 - std::max(2 * GetPhysicalRating(false) - offence - defence, 0), 325);

  double rates[kRatingGroupCount];
  // Mental growth never falls below 0.75 a month, even past the mental age. The other groups may
  // stop at 0.
  rates[0] = std::max(RatePerMonth(mentalGain, mentalAge - months), 0.75);
  rates[1] = std::max(RatePerMonth(physicalGain, physicalAge - months), 0.0);
  // Spreads the missing potential over the months left: 120 points and 60 months give 2.0 a month.
  // A rating already at its potential, or an onset already passed, gives 0.
  rates[2] = std::max(RatePerMonth(std::max(offensivePotential - offence, 0), retirement - months), 0.0);
  rates[3] = std::max(RatePerMonth(std::max(defensivePotential - defence, 0), retirement - months), 0.0);
  rates[4] = std::max(RatePerMonth(std::max(goaliePotential - GetGoalieRating(), 0), retirement - months), 0.0);
  for (int i = 0; i < kRatingGroupCount; ++i) currentDevelopmentRates[i] = developmentRates[i] = rates[i];

  // Stored only now, because the rates above need the uncut values, which may still be negative.
  skillDeclineOnset = ToMonths(retirement);
  physicalDeclineOnset = ToMonths(physicalAge);
  mentalDeclineOnset = ToMonths(mentalAge);
  developmentPeak = ToMonths(retirement - RandRange1(144));
}

// --- Daily salary ---

namespace {
// The days of the date's year, 365 for an invalid date. Every player is paid each day: the last
// answer is kept for the day it was asked for.
int DaysInYear(const QDate& date) {
  // No valid date has this day number, so the first call always works out the count. An invalid
  // date is answered before the kept values are touched.
  static qint64 lastDay = std::numeric_limits<qint64>::min();
  static int lastCount = 365;
  if (!date.isValid()) return 365;
  if (date.toJulianDay() != lastDay) {
    lastDay = date.toJulianDay();
    lastCount = date.daysInYear();
  }
  return lastCount;
}
}  // namespace

// Looks up the team and the length of the year for a single player; the overload below takes both
// from the caller. Without a franchise team nothing is booked and the answer is 0.
qint32 CPlayer::PayDailySalary() {
  CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  return franchise ? PayDailySalary(*franchise, DaysInYear(WorldDate())) : 0;
}

namespace {
// One day's share of his current contract's salary of the year (the minor figure away from his
// franchise team); negative when nothing is booked (no current contract or no such year).
double DailySalaryShare(const CPlayer& player, int daysInYear) {
  const CContract* contract = player.FirstContractOf(CContract::kCurrent);
  if (!contract) return -1.0;
  const int year = contract->currentYear;
  // The year has to lie inside both the slots this contract uses and the fixed size of the table.
  if (year >= std::min<int>(contract->yearSlots, CContract::kYearSlots)) return -1.0;
  const int figure = player.team == player.franchiseTeamId ? CContract::kMajor : CContract::kMinor;
  // The cut at 0 also keeps a missing year apart from the negative result that means nothing is
  // booked. A salary of 3,650,000 in a 365-day year gives 10,000 a day.
  const qint32 salary = std::max(contract->GetSalary(year, figure), 0);  // -1: a year it does not have
  return static_cast<double>(salary) / daysInYear;
}
}  // namespace

qint32 CPlayer::PayDailySalary(CTeam& franchise, int daysInYear) {
  const double share = DailySalaryShare(*this, daysInYear);
  if (share < 0.0) return franchise.todaysPayroll;
  // The accumulator keeps the fraction, while the payroll is cut to whole units after each player:
  // 2,000,000 over 365 days adds about 5479.45 to the one and 5479 to a payroll that is not
  // negative.
  franchise.playerExpensesAccumulator += share;
  franchise.todaysPayroll = static_cast<qint32>(franchise.todaysPayroll + share);
  return franchise.todaysPayroll;
}

// Books several days at once with the payroll that day-by-day calls would leave. All days use the
// year length of the current world date, and zero or fewer days book nothing.
qint32 PaySalaryForDays(CPlayer& player, int days) {
  CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  if (!franchise) return 0;
  const double share = days > 0 ? DailySalaryShare(player, DaysInYear(WorldDate())) : -1.0;
  if (share < 0.0) return franchise->todaysPayroll;
  franchise->playerExpensesAccumulator += share * days;
  if (franchise->todaysPayroll >= 0) {
    // Each day's cut toward zero of a non-negative sum drops only the share's fraction.
    const qint64 payroll = franchise->todaysPayroll + static_cast<qint64>(share) * days;
    // The sum is made in 64 bits and held at the top of the 32-bit field, so a long span cannot
    // wrap it.
    franchise->todaysPayroll = static_cast<qint32>(std::min<qint64>(payroll, std::numeric_limits<qint32>::max()));
  } else {
    // Below zero the cut goes upward, so the days cannot be joined: from -10 with a share of 2.5,
    // three days give -7, -4 and -1, while the short form would give -4.
    for (int day = 0; day < days; ++day)
      franchise->todaysPayroll = static_cast<qint32>(franchise->todaysPayroll + share);
  }
  return franchise->todaysPayroll;
}

bool CPlayer::RollMoodCheck() const {
  if (mood > 49) return true;
  if (mood < 16) return false;
  // Passes when draw times mood reaches 15: about 6% of the time at mood 16, half at 30 and 69% at
  // 49. Together with the two tests above, 15 or less always fails and 50 or more always passes.
  return static_cast<int>(RandUnit() * mood) > 14;
}
