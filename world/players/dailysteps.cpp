// Daily and monthly player steps of the day advance.
#include <algorithm>

#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/store/worldstate.h"

namespace {

constexpr quint16 kFullReport = 4;   // a report after full scouting
constexpr quint16 kStaleReport = 3;  // a full report grown old
constexpr int kMaxReportDrift = 19;  // percent

}  // namespace

void CPlayer::ExpireDraftRights(bool /*collegeRule*/) {}
quint16 CPlayer::CalcStayHomeValue() { return stayHomeValue; }
void CPlayer::AgeMoodEventsDaily() {}

void CPlayer::CheckIceTime() {}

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
