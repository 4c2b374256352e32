// Daily and monthly player steps of the day advance.
#include <algorithm>

#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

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

int TeamGamesPlayed(const CTeam& team) {
  int games = 0;
  for (int counter = kStatWins; counter <= kStatTies; ++counter) games += team.seasonLine.Counter(counter);
  return games;
}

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

void CPlayer::ExpireDraftRights(bool /*collegeRule*/) {}
quint16 CPlayer::CalcStayHomeValue() { return stayHomeValue; }
void CPlayer::AgeMoodEventsDaily() {}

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

void CPlayer::RollHeightGrowth() {}
QString CPlayer::ApplySkillDecline(bool /*report*/) { return QString(); }
QString CPlayer::ApplyPhysicalDecline(bool /*report*/) { return QString(); }
QString CPlayer::ApplyMentalDecline(bool /*report*/) { return QString(); }
