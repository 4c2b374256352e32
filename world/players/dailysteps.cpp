// Daily and monthly player steps of the day advance.
#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/moodevent.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kHeldUntilRemoved = 9999;
constexpr int kEscalationDay = 5;  // day of the month on which held events may escalate
}  // namespace

void CPlayer::ExpireDraftRights(bool /*collegeRule*/) {}
quint16 CPlayer::CalcStayHomeValue() { return stayHomeValue; }

void CPlayer::AgeMoodEventsDaily() {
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

void CPlayer::CheckIceTime() {}
void CPlayer::AgeOtherTeamsReports() {}
void CPlayer::RollHeightGrowth() {}
QString CPlayer::ApplySkillDecline(bool /*report*/) { return QString(); }
QString CPlayer::ApplyPhysicalDecline(bool /*report*/) { return QString(); }
QString CPlayer::ApplyMentalDecline(bool /*report*/) { return QString(); }
