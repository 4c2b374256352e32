// Daily and monthly player steps of the day advance: height growth and the aging decline, the
// draft-rights lapse, the stay-home value, held mood events, the ice-time check and the aging
// of other teams' scouting reports.
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/players/ratingindex.h"
#include "world/players/ratingsscope.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/moodevent.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kLowestRating = 1;

// Months of change that take one rating point off a group of seven or of eleven ratings.
constexpr double kSevenRatingThreshold = -1000.0 / 140.0;
constexpr double kElevenRatingThreshold = -1000.0 / 220.0;

// Decline steps by their base and personality: D = base x (1 + p x (0.9 + x / 100)).
constexpr double kSkillDeclineBase = 1.5;
constexpr double kPhysicalDeclineBase = 2.9166666666666665;
constexpr double kMentalDeclineBase = 1.6666666666666667;

constexpr int kGrowthFirstAge = 14;
constexpr int kGrowthLastAge = 20;
constexpr quint16 kGrowthFirstHeight = 64;  // the first row: 64 inches or less
constexpr quint16 kFullHeight = 84;
// Percent chance to grow an inch in a month, by height (64 or less .. 83) and age (14 .. 20).
constexpr int kHeightGrowthChance[][kGrowthLastAge - kGrowthFirstAge + 1] = {
    {45, 40, 40, 40, 40, 30, 20}, {35, 30, 30, 30, 35, 20, 15}, {30, 25, 25, 25, 20, 15, 15},
    {28, 20, 20, 20, 15, 15, 10}, {27, 15, 15, 15, 15, 10, 10}, {26, 10, 10, 10, 10, 10, 10},
    {21, 10, 10, 10, 10, 5, 5},   {20, 7, 4, 3, 2, 1, 1},       {18, 5, 3, 3, 2, 1, 1},
    {16, 4, 3, 3, 2, 1, 1},       {14, 3, 3, 3, 2, 1, 1},       {12, 2, 2, 2, 2, 1, 1},
    {10, 2, 2, 2, 2, 1, 1},       {8, 2, 1, 1, 1, 1, 1},        {6, 1, 1, 1, 1, 1, 1},
    {4, 1, 1, 1, 1, 1, 1},        {3, 1, 1, 1, 1, 1, 1},        {2, 1, 1, 1, 1, 1, 0},
    {1, 1, 1, 1, 0, 0, 0},        {1, 1, 0, 0, 0, 0, 0},
};

// truncate(1 + RandScaled(n)): 1..n, n + 1 only for a draw of exactly 1.
int DrawFromOne(double n) { return static_cast<int>(1.0 + RandScaled(n)); }

// The template's composite of a group; 0 marks a group the template leaves empty.
using ProfileComposite = quint16 (CPlayerTemplate::*)() const;

struct DeclineGroup {
  double CPlayer::*counter;
  quint16 firstIndex;  // development index of the group's first rating
  quint16 count;
  double threshold;
  ProfileComposite profileComposite;
};

// One rating of the group falls: each rating weighs 2 x its value (at least 1), or 1 each when
// the template's composite of the group is 0. A missing template weighs by value.
QString DropOneRating(CPlayer& player, const DeclineGroup& group) {
  const CPlayerTemplate* profile = GetTemplateByIndex(player.archetype);
  const bool even = profile && (profile->*group.profileComposite)() == 0;
  qint64 weights[kGoalieRatingIndexCount] = {};
  qint64 entries = 0;
  for (quint16 i = 0; i < group.count; ++i) {
    const quint16* rating = RatingAtIndex(player, static_cast<quint16>(group.firstIndex + i));
    weights[i] = even || !rating ? 1 : std::max<qint64>(1, 2 * static_cast<qint64>(*rating));
    entries += weights[i];
  }
  qint64 pick = std::min(static_cast<qint64>(RandUnit() * static_cast<double>(entries)), entries - 1);
  quint16 chosen = static_cast<quint16>(group.firstIndex + group.count - 1);
  for (quint16 i = 0; i < group.count; ++i) {
    if (pick < weights[i]) {
      chosen = static_cast<quint16>(group.firstIndex + i);
      break;
    }
    pick -= weights[i];
  }
  return player.DecreaseRating(chosen);
}

// The shared decline step: one decrement for all of the step's groups, a fall for each
// counter that reaches its threshold, then the ratings and reports brought up to date.
QString RunDecline(CPlayer& player, double base, double personality, std::initializer_list<DeclineGroup> groups,
                   bool report) {
  const int x = DrawFromOne(20.0);
  const double decrement = base * (1.0 + personality * (0.9 + x / 100.0));
  QStringList texts;
  for (const DeclineGroup& group : groups) {
    double& counter = player.*group.counter;
    counter -= decrement;
    if (counter > group.threshold) continue;
    counter = 0.0;
    const QString text = DropOneRating(player, group);
    if (!text.isEmpty()) texts.append(text);
  }
  if (!LeaveRatingsToScope(player)) {
    player.CalcOverallRating(false);
    player.CalcAbility(false, false);
    player.RefreshScoutingReports();
  }
  return report ? texts.join(QStringLiteral(", ")) : QString();
}

constexpr qint32 kLapsedRights = -2;    // rights team of rights that lapsed
constexpr int kCollegeRightsYears = 3;  // seasons after the draft year a college player stays held
constexpr int kGeneralRightsYears = 1;  // seasons for everybody else
constexpr quint16 kHeldUntilRemoved = 9999;
constexpr int kEscalationDay = 5;  // day of the month on which held events may escalate

int CurrentSeason() { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }
enum IceTimeMood : quint16 {
  kInsufficientIcetime = 3,
  kIcetime = 4,
};

constexpr quint16 kFullReport = 4;   // a report after full scouting
constexpr quint16 kStaleReport = 3;  // a full report grown old
constexpr int kMaxReportDrift = 19;  // percent
constexpr quint16 kIceTimeAmbition = 8;
constexpr int kLongInjuryDays = 7;
constexpr int kInjuryRecoveryDays = 30;
constexpr int kSettledTeamGames = 10;
constexpr double kSkaterIceTimeMargin = 2.0;  // minutes above the expected before he is pleased
constexpr double kGoalieShareMargin = 0.2;

// He joined, left or was moved on or after `since`.
bool HasTransactionSince(const CPlayer& player, const QDate& since) {
  for (const CPlayerTransaction* entry : player.transactionHistory)
    if (entry && entry->date.isValid() && entry->date >= since) return true;
  return false;
}

// An injury of a week or more that has not healed, or healed less than 30 days ago.
bool IsRecoveringFromInjury(const CPlayer& player, const QDate& today) {
  const QVector<qint32>& history = player.injuryHistory;
  for (int i = 0; i + kInjuryHistoryFields <= history.size(); i += kInjuryHistoryFields) {
    const int days = history.at(i + 1);
    if (days < kLongInjuryDays) continue;
    const QDate injured(history.at(i + 2), history.at(i + 3), history.at(i + 4));
    if (!injured.isValid()) continue;
    const QDate healed = injured.addDays(days);
    if (healed > today || healed.daysTo(today) < kInjuryRecoveryDays) return true;
  }
  return false;
}

int TeamGamesPlayed(const CTeam& team) { return team.seasonLine.Games(); }

// The start share a goalie expects by his major role.
double ExpectedStartShare(quint16 majorRole) {
  if (majorRole == kMajorRoleNone || majorRole == kBackupGoalie) return 0.2;
  if (majorRole == kStartingGoalie) return 0.6;
  return 0.0;
}

// The minutes per game a skater expects by his supplementary role.
double ExpectedMinutes(bool defenceman, quint16 role) {
  if (defenceman) {
    switch (role) {
      case kRoleFranchisePlayer:
        return 20.0;
      case kRoleStarPlayer:
        return 17.0;
      case kRoleNone:
      case kRoleLeader:
      case kRoleBlueChipProspect:
        return 12.0;
      default:
        return 6.0;
    }
  }
  switch (role) {
    case kRoleFranchisePlayer:
      return 18.0;
    case kRoleStarPlayer:
    case kRoleLeader:
      return 16.0;
    case kRoleNone:
    case kRoleBlueChipProspect:
      return 12.0;
    default:
      return 4.0;
  }
}

}  // namespace

void CPlayer::ExpireDraftRights(bool collegeRule) {
  const int rows = GetDraftRecordCount();
  if (rows <= 0) return;
  // Only a league whose rights another team holds can lapse: without one, no league is read.
  const bool heldElsewhere = std::any_of(rights.cbegin(), rights.cend(), [this](const RightsEntry& entry) {
    const CTeam* holder = GetTeamByIndex(GetRightsTeam(entry.first));
    return holder && holder->id != franchiseTeamId;
  });
  if (!heldElsewhere) return;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  const bool college = franchiseLeague && franchiseLeague->juniorType == kCollegeLeague;
  const int season = CurrentSeason();

  for (const CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague) continue;
    const CTeam* holder = GetTeamByIndex(GetRightsTeam(league->id));
    if (!holder || holder->id == franchiseTeamId) continue;
    if (HasSeasonLine(league->id, 0)) continue;  // he played in the league: the rights were used
    for (int row = 0; row < rows; ++row) {
      const qint32 draft = GetDraftRecordValue(row, kDraftRecordDraft);
      if (draft != league->draftIndex || !GetDraftByIndex(draft)) continue;
      const int draftYear = GetDraftRecordValue(row, kDraftRecordYear);
      const bool lapses = college ? collegeRule && season > draftYear + kCollegeRightsYears
                                  : !collegeRule && season > draftYear + kGeneralRightsYears;
      if (lapses) {
        SetRightsTeam(league->id, kLapsedRights);
        break;
      }
    }
  }
}

quint16 CPlayer::CalcStayHomeValue() {
  const int draw = GetTeamByIndex(franchiseTeamId) ? static_cast<int>(90.0 * RandUnit() + 1.0) : 0;
  // The mood is not bounded, so neither end of the 16-bit value may wrap.
  const int value = draw + (loyalty - adaptability + 20) * 2 + static_cast<int>(std::floor(mood / 5.0 + 0.5));
  stayHomeValue = static_cast<quint16>(std::clamp(value, 0, 0xFFFF));
  return stayHomeValue;
}

void CPlayer::AgeMoodEventsDaily() {
  // Most players hold no event: the date is read only for those who do.
  if (moodEvents.size() < 2) return;
  const QDate today = WorldDate();
  const bool escalationDay = today.isValid() && today.day() == kEscalationDay;
  for (int i = 0; i + 1 < moodEvents.size();) {
    const CMoodEventKind* kind = GetMoodEventKind(moodEvents.at(i));
    quint16 days = moodEvents.at(i + 1);
    if (days >= 1 && days < kHeldUntilRemoved) --days;
    moodEvents[i + 1] = days;
    if (days == 0) {
      if (kind) mood -= kind->effect;
      moodEvents.erase(moodEvents.begin() + i, moodEvents.begin() + i + kMoodEventFields);
      if (moodEventCount > 0) --moodEventCount;
      continue;
    }
    if (escalationDay && kind && kind->nextKind >= 0 && kind->escalationChance > 100.0 * RandUnit() + 1.0) {
      if (const CMoodEventKind* next = GetMoodEventKind(kind->nextKind)) {
        mood -= kind->effect;
        moodEvents[i] = next->id;
        moodEvents[i + 1] = kind->duration;
        mood += next->effect;
      }
    }
    i += kMoodEventFields;
  }
}

void CPlayer::CheckIceTime() {
  const CTeam* own = GetTeamByIndex(team);
  if (ambition < kIceTimeAmbition || !own) return;
  const QDate today = WorldDate();
  const QDate since = today.addMonths(-1);
  if (HasTransactionSince(*this, since)) return;
  if (injury != kNoInjury) return;
  if (IsRecoveringFromInjury(*this, today)) return;
  if (TeamGamesPlayed(*own) < kSettledTeamGames) return;
  // An unset league would sum the lines of every league.
  if (!GetLeagueByIndex(own->league)) return;

  bool tooLittle = false;
  bool tooMuch = false;
  if (position == kPositionGoalie) {
    const int dressed = CalcGoalieTotalsSince(since, own->league);
    const double share = dressed > 0 ? static_cast<double>(goalieTotals.gamesStarted) / dressed : 0.0;
    const double expected = ExpectedStartShare(majorRole);
    tooLittle = share < expected;
    tooMuch = share > expected + kGoalieShareMargin && majorRole != kStartingGoalie;
  } else if (IsDefenceman() || IsForward()) {
    CalcSkaterTotalsSince(since, own->league);
    const double minutes = skaterTotals.averageTimeOnIce / 60.0;
    const double expected = ExpectedMinutes(IsDefenceman(), supplementaryRole);
    tooLittle = minutes < expected && supplementaryRole != kRoleDepth;
    tooMuch = minutes > expected + kSkaterIceTimeMargin && supplementaryRole != kRoleFranchisePlayer &&
              supplementaryRole != kRoleStarPlayer;
  } else {
    return;  // no position: nothing to expect
  }

  if (tooLittle && !HasMoodEvent(kInsufficientIcetime)) {
    AddMoodEvent(kInsufficientIcetime);
    return;
  }
  if (tooMuch && !HasMoodEvent(kIcetime) && !HasMoodEvent(kInsufficientIcetime)) {
    AddMoodEvent(kIcetime);
    return;
  }
  if (!RemoveMoodEvent(kInsufficientIcetime)) RemoveMoodEvent(kIcetime);
}

void CPlayer::AgeOtherTeamsReports() {
  const QDate today = WorldDate();
  for (CScoutingReport* report : qAsConst(scoutingReports)) {
    if (!report || report->state != kFullReport) continue;
    if (report->teamId == franchiseTeamId || report->teamId == team) continue;
    const qint64 weeks = report->date.isValid() ? report->date.daysTo(today) / 7 : 0;
    if (weeks <= 0) continue;
    if (RandUnit() * 100.0 >= weeks) continue;
    const int drift = std::min(kMaxReportDrift, static_cast<int>(RandUnit() * 20.0));
    report->error += report->error < 0.0 ? -drift : drift;
    report->state = kStaleReport;
    report->abilityEstimate *= 1.0 + drift / 100.0;
    report->potentialEstimate *= 1.0 + drift / 100.0;
  }
}

void CPlayer::RollHeightGrowth() {
  if (IsHistoricalWorld()) return;
  const int r = DrawFromOne(100.0);
  const int age = GetAge();
  if (age < kGrowthFirstAge || age > kGrowthLastAge || height >= kFullHeight) return;
  const int row = height <= kGrowthFirstHeight ? 0 : height - kGrowthFirstHeight;
  if (r <= kHeightGrowthChance[row][age - kGrowthFirstAge]) ++height;
}

QString CPlayer::ApplySkillDecline(bool report) {
  const double personality = (10.0 - aging) / 100.0;
  if (IsSkater())
    return RunDecline(
        *this, kSkillDeclineBase, personality,
        {{&CPlayer::offensiveDeclineProgress, 14, 7, kSevenRatingThreshold, &CPlayerTemplate::GetOffensiveRating},
         {&CPlayer::defensiveDeclineProgress, 21, 7, kSevenRatingThreshold, &CPlayerTemplate::GetDefensiveRating}},
        report);
  return RunDecline(
      *this, kSkillDeclineBase, personality,
      {{&CPlayer::goalieDeclineProgress, 7, 11, kElevenRatingThreshold, &CPlayerTemplate::GetGoalieRating}}, report);
}

QString CPlayer::ApplyPhysicalDecline(bool report) {
  if (!IsSkater()) return QString();  // a goalie's first indexes are his mental ratings
  const double personality = (injuryProneness / 10.0 - 10.0) / 100.0;
  return RunDecline(
      *this, kPhysicalDeclineBase, personality,
      {{&CPlayer::physicalDeclineProgress, 0, 7, kSevenRatingThreshold, &CPlayerTemplate::GetPhysicalRating}}, report);
}

QString CPlayer::ApplyMentalDecline(bool report) {
  const double personality = (10.0 - coachability) / 100.0;
  if (IsSkater())
    return RunDecline(
        *this, kMentalDeclineBase, personality,
        {{&CPlayer::mentalDeclineProgress, 7, 7, kSevenRatingThreshold, &CPlayerTemplate::GetMentalRating}}, report);
  return RunDecline(
      *this, kMentalDeclineBase, personality,
      {{&CPlayer::mentalDeclineProgress, 0, 7, kSevenRatingThreshold, &CPlayerTemplate::GetGoalieMentalRating}},
      report);
}

QString CPlayer::DecreaseRating(quint16 index) {
  quint16* rating = RatingAtIndex(*this, index);
  if (!rating || *rating <= kLowestRating) return QString();
  const bool skater = IsSkater();
  if ((skater && index == 7) || (!skater && index == 0)) {
    if (DrawFromOne(10.0) != 1) return QString();  // aggression: one time in ten
  } else if (skater && index == 13) {
    if (DrawFromOne(100.0) > 10 && temperament < 14) return QString();
  }
  --*rating;
  const QString text = DeclineTextOf(*this, index);
  if (skater && (index == 1 || index == 3)) AdjustWeight(true, false);
  if (!skater && (index == 13 || index == 17)) AdjustWeight(false, false);
  return text;
}

void CPlayer::AdjustWeight(bool skater, bool trained) {
  if (IsHistoricalWorld() || height == 0) return;
  const double bmi = static_cast<double>(weight) / (static_cast<double>(height) * height) * 703.0;
  if (bmi > 29.0) return;
  const int step = bmi <= 23.0 ? 3 : 1;
  if (!trained) {
    if (RandUnit() < 0.6) weight = static_cast<quint16>(weight + step);
    return;
  }
  const int power = skater ? strength + stamina : pokecheck + goalieStamina;
  const int build = 9 * (weight / height);
  if (power > build)
    weight = static_cast<quint16>(weight + step * (RandScaled(5.0) + 1.0 + 2.0));
  else if (weight > 2.6 * height)
    weight = static_cast<quint16>(weight + step);
  else
    weight = static_cast<quint16>(weight + step * (RandScaled(3.0) + 1.0));
}

void CPlayer::RefreshScoutingReports() {
  // Read through a const list: a non-const walk would detach (allocate) an empty shared list.
  for (CScoutingReport* report : qAsConst(scoutingReports)) {
    if (!report) continue;
    CTeam* team = GetTeamByIndex(report->teamId);
    if (!team || !team->humanControlled) continue;
    CPersonal* staff = GetPersonalByIndex(team->GetBestScoutIndex(1));
    if (!staff) staff = GetPersonalByIndex(team->GetHeadCoachIndex());
    if (!staff) continue;
    report->Compose(this, team, staff, false, false);
  }
}
