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
constexpr qint32 kCollegeLeague = 2;    // league kind
constexpr qint32 kLapsedRights = -2;    // rights team of rights that lapsed
constexpr int kCollegeRightsYears = 3;  // seasons after the draft year a college player stays held
constexpr int kGeneralRightsYears = 1;  // seasons for everybody else
constexpr quint16 kHeldUntilRemoved = 9999;
constexpr int kEscalationDay = 5;  // day of the month on which held events may escalate

int CurrentSeason() { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }
}  // namespace

void CPlayer::ExpireDraftRights(bool collegeRule) {
  const int rows = std::min<int>(draftRecordRows, draftRecords.size() / kDraftRecordFields);
  if (rows <= 0) return;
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
      const qint32 draft = draftRecords.at(row * kDraftRecordFields);
      if (draft != league->draftIndex || !GetDraftByIndex(draft)) continue;
      const int draftYear = draftRecords.at(row * kDraftRecordFields + 1);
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
