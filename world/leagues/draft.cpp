/*
 * Holds the draft record itself: its storage, the eligibility tests, the worth of its picks and
 * the questions about its progress. The class generators fill prospects using the region and age
 * tests, then CalcPickValues sorts that list and prices the picks. Progress is the pair
 * currentRound and currentPick, which together with picksPerRound index the flat order vector.
 * Prospects are stored as player ids, so the players have to be available before the drafts are
 * read.
 */
#include "world/leagues/draft.h"

#include <algorithm>
#include <cmath>

#include "world/leagues/draftfileversions.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
// Upper bound of 1,048,576 entries handed to the counted reads in Read.
constexpr qint32 kMaxListCount = 1 << 20;
constexpr qint64 kMinDraftRecordBytes = 64;
constexpr int kEntryDraftRounds = 7;
constexpr int kDefaultMinimumDraftAge = 18;
constexpr int kJuniorAgeOffset = 2;
constexpr int kNoAgeLimit = 99;
// A pick is worth most of the prospect it should bring; a weak class still prices the first picks.
constexpr double kPickValueShare = 0.98;
constexpr double kWeakClassBase = 8.25;
}  // namespace

// The stream carries no field names, so the sequence and the widths here must match Write exactly.
// Prospects are appended without clearing, which calls for a newly built CDraft.
void CDraft::Read(QDataStream& in, qint32 /*version*/) {
  in >> id >> name >> rounds >> orderType >> nationOne >> regionOne >> nationTwo >> regionTwo;
  in >> minAgeOne >> maxAgeOne >> minAgeTwo >> maxAgeTwo >> useSecondSet;
  date = ReadDateYmd(in);
  in >> currentPick >> currentRound >> picksPerRound;
  QList<qint32> playerIds;
  ReadCountedList(in, playerIds, kMaxListCount);
  // An id that names no player is dropped: every prospect of the class is a player.
  for (qint32 playerId : playerIds)
    if (CPlayer* player = GetPlayerByIndex(playerId)) prospects.append(player);
  AppendCountedVector(in, order, kMaxListCount);
  in >> cutoffMonth >> cutoffDay >> extraId >> extraShort >> undraftedEligibility;
  ReadCountedList(in, extraIds, kMaxListCount);
  in >> isExpansionDraft >> expansionLeagueId >> serpentine >> draftYear >> extraInt3 >> isConcluded;
  in >> protectGoalies >> protectSkaters >> protectForwards >> protectDefencemen;
  ReadArray(in, aiPickParams);
  in >> refillGoalies >> refillSkaters >> refillForwards >> refillDefencemen;
  in >> extraInt2 >> extraShort2 >> isInitialDraft >> classAmateurStatus;
  ReadCountedList(in, pickValues, kMaxListCount);
}

void CDraft::Write(QDataStream& out) const {
  out << id << name << rounds << orderType << nationOne << regionOne << nationTwo << regionTwo;
  out << minAgeOne << maxAgeOne << minAgeTwo << maxAgeTwo << useSecondSet;
  WriteDateYmd(out, date);
  out << currentPick << currentRound << picksPerRound;
  out << static_cast<qint32>(prospects.size());
  // A null entry still writes an id, -1, so that the number of ids agrees with the count written
  // before them.
  for (const CPlayer* player : prospects) out << (player ? player->id : qint32(-1));
  WriteCountedVector(out, order);
  out << cutoffMonth << cutoffDay << extraId << extraShort << undraftedEligibility;
  WriteCountedList(out, extraIds);
  out << isExpansionDraft << expansionLeagueId << serpentine << draftYear << extraInt3 << isConcluded;
  out << protectGoalies << protectSkaters << protectForwards << protectDefencemen;
  WriteArray(out, aiPickParams);
  out << refillGoalies << refillSkaters << refillForwards << refillDefencemen;
  out << extraInt2 << extraShort2 << isInitialDraft << classAmateurStatus;
  WriteCountedList(out, pickValues);
}

// Without rules the age limits keep their present values, while the name, rounds, date and cut-off
// are set all the same.
void CDraft::SetupForLeague(const QString& draftName, const CLeagueRules* rules, bool isJuniorLeague) {
  name = draftName;
  rounds = kEntryDraftRounds;
  if (rules) {
    // A minimum of 99 or more means no usable limit and becomes 18, or 16 for a junior league; a
    // minimum of 20 gives 20, or 18 for a junior league.
    minAgeOne = rules->minimumAge >= kNoAgeLimit ? kDefaultMinimumDraftAge : rules->minimumAge;
    if (isJuniorLeague) minAgeOne -= kJuniorAgeOffset;
    // The draft's upper limit is inclusive and lies one year below the rules' maximum: 21 there
    // gives 20 here.
    maxAgeOne = rules->maximumAge - 1;
  }
  useSecondSet = false;
  date = QDate(2014, 6, 25);
  // The cut-off repeats the month and day of the date above, so ages are counted as of the draft
  // day.
  cutoffMonth = 6;
  cutoffDay = 25;
  for (quint16& value : aiPickParams) value = 0;
}

// Only the year comes from date; month and day come from the cut-off. For 2014 with a cut-off of
// 25 June, a player born on 25 June 1996 is 18 and one born a day later is 17. The player must not
// be null.
int CDraft::GetDraftAge(const CPlayer* player) const {
  const QDate birth = player->birthDate;
  int age = date.year() - birth.year();
  if (birth.month() > cutoffMonth || (birth.month() == cutoffMonth && birth.day() > cutoffDay)) --age;
  return age;
}

bool CDraft::IsPlayerOfDraftAge(const CPlayer* player, bool setTwo) const {
  if (!player) return false;
  const int minimum = setTwo ? minAgeTwo : minAgeOne;
  const int maximum = setTwo ? maxAgeTwo : maxAgeOne;
  const int age = GetDraftAge(player);
  // A negative limit switches that side off; otherwise both ends are inclusive.
  return (minimum < 0 || age >= minimum) && (maximum < 0 || age <= maximum);
}

bool CDraft::IsPlayerFromDraftRegion(const CPlayer* player, bool setOne) const {
  if (!player) return false;
  const quint16 nation = setOne ? nationOne : nationTwo;
  const qint32 region = setOne ? regionOne : regionTwo;
  if (nation == kNoNation && region == -1) return true;
  // A set nation decides alone, and the region is then ignored.
  if (nation < kNoNation) return player->nationality == nation;
  if (region < 0 || player->nationality >= kNoNation) return false;
  const CRegion* area = GetRegionById(region);
  if (!area) return false;
  // Nationality is tried first; a player of a nation outside the region still passes if his birth
  // city lies in it.
  if (area->ContainsNationRecord(GetNationByIndex(player->nationality))) return true;
  const CCity* home = player->GetBirthCityIndex() != -1 ? GetCityByIndex(player->GetBirthCityIndex()) : nullptr;
  return home && area->ContainsCity(home);
}

void CDraft::CalcPickValues() {
  pickValues.clear();
  // An entry read from an id that named no player is no prospect.
  prospects.removeAll(nullptr);
  // Comes before the sort and the pricing because both read sortScore.
  for (CPlayer* prospect : prospects) prospect->CalcAbility(true, true);
  std::stable_sort(prospects.begin(), prospects.end(), [](const CPlayer* a, const CPlayer* b) {
    if (a->sortScore != b->sortScore) return a->sortScore > b->sortScore;
    return a->GetLastName() < b->GetLastName();
  });
  const quint16 picks = static_cast<quint16>(rounds * picksPerRound);
  // The list is filled with zeros first, so its length depends on the picks and not on the class:
  // 7 rounds of 30 give 210 values, and with 150 prospects the last 60 stay 0.
  for (int i = 0; i < picks; ++i) pickValues.append(0.0);
  // The floor sinks with the pick: 8.25 - 1 = 7.25 for the first and 8.25 - 2 = 6.25 for the
  // fourth. A first prospect scoring 6.0 is thus priced at 0.98 x 7.25 = 7.105.
  for (int i = 0; i < picks && i < prospects.size(); ++i)
    pickValues[i] = kPickValueShare * std::max(prospects.at(i)->sortScore, kWeakClassBase - std::sqrt(i + 1.0));
}

bool CDraft::HasTeamPicked(int round, int teamId) const {
  // The answer is false on any day but the draft's own, even after the draft has been held.
  if (!g_WorldState || g_WorldState->Date != date) return false;
  if (round > currentRound) return false;
  if (round < currentRound) return true;
  // The team's slot in this round's part of the order.
  const int start = round * picksPerRound;
  // With 30 picks per round, round 1 starts at slot 30. A team at offset 4 has picked once
  // currentPick reaches 5. The first slot found decides for a team that holds several.
  for (int i = 0; i < picksPerRound && start + i < order.size(); ++i)
    if (order.at(start + i) == teamId) return i < currentPick;
  // A team without a slot in this round has nothing left to wait for and counts as done.
  return true;
}

// The result is a position in g_LeagueList, not a league id.
int CDraft::FindUsingLeague() const {
  for (int i = 0; i < g_LeagueList.size(); ++i) {
    const CLeague* league = g_LeagueList.at(i);
    if (league && league->isFullLeague && (league->draftIndex == id || league->secondDraftIndex == id)) return i;
  }
  return -1;
}

void CDraft::ClearProspects() {
  prospects.clear();
  currentPick = 0;
}

const RecordFileInfo RecordFiles::Drafts{"draft.dat", DraftFileVersion::kCurrent, DraftFileVersion::kWithQt5Stream,
                                         false};

bool ReadDraftsFile(const QString& folder, QString* error) {
  qint32 version = 0;
  return ReadRecordList(
      folder, RecordFiles::Drafts, g_DraftList, version,
      [](QDataStream& in, CDraft& draft, qint32 v) {
        // Set before Read runs, so code that consults the global during the record sees the file's
        // version.
        g_DraftFileVersion = v;
        draft.Read(in, v);
      },
      error, kMinDraftRecordBytes);
}

bool WriteDraftsFile(const QString& folder, QString* error) {
  return WriteRecordList(
      folder, RecordFiles::Drafts, g_DraftList, [](QDataStream& out, const CDraft& draft) { draft.Write(out); }, error);
}
