// Scout assignments and the manager's shortlist.
#include <QCoreApplication>
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/scoutjob.h"
#include "world/teams/team.h"

namespace {
using namespace scoutjob;

constexpr int kTopScoutingLevel = 4;
constexpr int kDaysPerWeek = 7;
constexpr int kMaxWeeks = 16;

QString Tr(const char* text) { return QCoreApplication::translate("CPersonal", text); }

// The sense is turned round: true is stored as 0.0. Ability and quality pass through here too, so
// they read back as 0, and potential and quantity as 1.
double Flag(bool on) { return on ? kTicked : kNotTicked; }

QString WeeksText(int weeks) {
  if (weeks == 1) return Tr("1 Week");
  static const char* const kTexts[] = {
      QT_TRANSLATE_NOOP("CPersonal", "2 Weeks"),  QT_TRANSLATE_NOOP("CPersonal", "3 Weeks"),
      QT_TRANSLATE_NOOP("CPersonal", "4 Weeks"),  QT_TRANSLATE_NOOP("CPersonal", "5 Weeks"),
      QT_TRANSLATE_NOOP("CPersonal", "6 Weeks"),  QT_TRANSLATE_NOOP("CPersonal", "7 Weeks"),
      QT_TRANSLATE_NOOP("CPersonal", "8 Weeks"),  QT_TRANSLATE_NOOP("CPersonal", "9 Weeks"),
      QT_TRANSLATE_NOOP("CPersonal", "10 Weeks"), QT_TRANSLATE_NOOP("CPersonal", "11 Weeks"),
      QT_TRANSLATE_NOOP("CPersonal", "12 Weeks"), QT_TRANSLATE_NOOP("CPersonal", "13 Weeks"),
      QT_TRANSLATE_NOOP("CPersonal", "14 Weeks"), QT_TRANSLATE_NOOP("CPersonal", "15 Weeks"),
      QT_TRANSLATE_NOOP("CPersonal", "16 Weeks")};
  // The first text is for 2 weeks, hence the offset: 9 weeks take entry 7. Values below 2 show as
  // 2 weeks and those above 16 as 16.
  return Tr(kTexts[std::clamp(weeks, 2, kMaxWeeks) - 2]);
}
}  // namespace

void CPersonal::SetScoutingAssignment(ScoutJobCriteria criteria) {
  scoutingTargets.clear();
  // A new job starts at its first target, whatever the former one had reached.
  assignmentProgress = 0;
  // The new row takes the place of the last one but goes in at the front, because the methods here
  // and DoScoutingWork read row 0. With two rows of 19 values, the last 19 leave, the former row 0
  // becomes row 1, and the count stays 2.
  if (assignmentCount > 0) {
    for (int i = 0; i < kAssignmentValuesPerJob && !assignmentValues.isEmpty(); ++i) assignmentValues.removeLast();
  } else {
    assignmentValues.clear();
    assignmentCount = 1;
  }
  // The order has to follow the indices in scoutjob.h: lengthDays, for one, lands at 13, the days
  // left that DoScoutingWork counts down.
  const double row[kAssignmentValuesPerJob] = {double(criteria.region),
                                               double(criteria.league),
                                               double(criteria.team),
                                               double(criteria.draft),
                                               double(criteria.earliestBirthYear),
                                               double(criteria.latestBirthYear),
                                               double(criteria.positionFilter),
                                               Flag(criteria.rightsAvailable),
                                               Flag(criteria.scoutForAbility),
                                               criteria.lowestAbility,
                                               criteria.highestAbility,
                                               criteria.lowestPotential,
                                               criteria.highestPotential,
                                               double(criteria.lengthDays),
                                               Flag(criteria.scoutForQuality),
                                               Flag(criteria.noForeignPlayers),
                                               Flag(criteria.shortlist),
                                               double(criteria.reportBack),
                                               Flag(criteria.freeAgents)};
  // Prepending from the last value to the first leaves row[0] at index 0.
  for (int i = kAssignmentValuesPerJob - 1; i >= 0; --i) assignmentValues.prepend(row[i]);

  const QDate today = WorldDate();
  // A job given on 15 July starts on 1 September, and as DoScoutingWork waits until 5 days after
  // the start, work begins on 6 September at the earliest.
  assignmentStartDate = (today.month() == 7 || today.month() == 8) ? QDate(today.year(), 9, 1) : today;
}

bool CPersonal::SetDefaultScoutingAssignment(CPlayer* player) {
  if (!player) return false;
  const CTeam* own = GetTeamByIndex(team);
  const CScoutingReport* report = own ? own->FindScoutingReport(player) : nullptr;
  // False tells the caller that nothing was changed: a player already at the top level leaves the
  // scout's present job alone. Without a team there is no report to look at, and the job is set.
  if (report && report->state >= kTopScoutingLevel) return false;
  SetScoutingAssignment(ScoutJobCriteria());
  // Has to come after SetScoutingAssignment, which empties the targets.
  scoutingTargets.prepend(player);
  return true;
}

void CPersonal::AssignScoutToTeamOf(CPlayer* player) {
  scoutingTargets.clear();
  assignmentProgress = 0;
  // One job row: the count and the values stay in step, as the staff file requires.
  const int rows = std::min(1, static_cast<int>(assignmentValues.size() / kAssignmentValuesPerJob));
  // Integer division and the limit keep one full row at most: 45 values give 1 row and are cut to
  // 19, while 10 values give no row and are all removed.
  assignmentCount = static_cast<quint16>(rows);
  while (assignmentValues.size() > rows * kAssignmentValuesPerJob) assignmentValues.removeLast();
  if (!player) return;

  if (player->team != kNoIndex) {
    QList<CPlayer*> mates;
    for (CPlayer* other : g_PlayerList)
      if (other && other != player && other->team == player->team) mates.append(other);
    // With no row left the value is -1.0, not 0.0, so the mates are sorted by potential.
    const bool forAbility = GetScoutJobValue(0, kScoutForValue) == 0.0;
    std::sort(mates.begin(), mates.end(), forAbility ? SortPlayersByAbilityDesc : SortPlayersByPotentialDesc);
    scoutingTargets = mates;
  }
  // Added after the sort, so the chosen player comes first however his mates rank.
  scoutingTargets.prepend(player);
}

void CPersonal::ClearScoutingAssignment() {
  assignmentValues.clear();
  assignmentCount = 0;
  assignmentProgress = 0;
  scoutingTargets.clear();
}

double CPersonal::GetScoutJobValue(int row, int index) const {
  if (row < 0 || row >= assignmentCount || index < 0 || index >= kAssignmentValuesPerJob) return -1.0;
  const int at = row * kAssignmentValuesPerJob + index;
  // The list can be shorter than the count implies, so the position is checked as well. -1.0
  // equals neither kTicked nor kNotTicked, so a missing flag counts as neither.
  return at < assignmentValues.size() ? assignmentValues.at(at) : -1.0;
}

QString CPersonal::GetAssignmentText() const {
  if (assignmentCount == 0) return Tr("No Assignment");
  const int region = AsIndex(GetScoutJobValue(0, kRegionValue));
  const int club = AsIndex(GetScoutJobValue(0, kTeamValue));
  const int league = AsIndex(GetScoutJobValue(0, kLeagueValue));
  const int draft = AsIndex(GetScoutJobValue(0, kDraftValue));
  if (region > -1) {
    const CRegion* r = GetRegionByIndex(region);
    return r ? r->GetName() : QString();
  }
  // Tested before the league because a row for a club can hold a league as well, used here for the
  // abbreviation.
  if (club > -1) {
    const CTeam* t = GetTeamByIndex(club);
    if (!t) return QString();
    const CLeague* l = GetLeagueByIndex(league);
    return QStringLiteral("%1 (%2)").arg(t->GetFullName(), l ? l->abbreviation : QString());
  }
  if (league > -1) {
    const CLeague* l = GetLeagueByIndex(league);
    return l ? l->name : QString();
  }
  if (draft > -1) {
    const CDraft* d = GetDraftByIndex(draft);
    return d ? d->name : QString();
  }
  if (!scoutingTargets.isEmpty() && scoutingTargets.first()) return scoutingTargets.first()->GetFullName();
  if (GetScoutJobValue(0, kShortlistValue) == kTicked) return Tr("Short List");
  if (GetScoutJobValue(0, kFreeAgentsValue) == kTicked) return Tr("Free Agents");
  return Tr("No Assignment");
}

QString CPersonal::GetAssignmentTimeLeftText() const {
  const double days = GetScoutJobValue(0, kDaysLeftValue);
  if (assignmentCount == 0 || days <= 0.0) return QStringLiteral("-");
  if (days > (kMaxWeeks - 1) * kDaysPerWeek) return WeeksText(kMaxWeeks);
  // Each begun week counts in full: 7 days give 1 week, 8 give 2 and 105 give 15, while 106 was
  // already answered above with 16.
  int weeks = 1;
  while (weeks < kMaxWeeks - 1 && days > weeks * kDaysPerWeek) ++weeks;
  return WeeksText(weeks);
}

void CPersonal::AddToShortList(qint32 playerId) {
  // Refusing a second entry here is what lets RemoveFromShortList stop at its first match.
  if (IsOnShortList(playerId)) return;
  if (CPlayer* player = GetPlayerByIndex(playerId)) shortList.append(player);
}

void CPersonal::RemoveFromShortList(qint32 playerId) {
  for (int i = 0; i < shortList.size(); ++i) {
    if (shortList[i] && shortList[i]->id == playerId) {
      shortList.removeAt(i);
      return;
    }
  }
}
