// The team's picks in its league's two drafts, its own draft list of prospects and the draft
// helpers the computer's pick asks for.

#include <algorithm>

#include "world/gm/tradeofferclosing.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/money.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
// A pick table is one flat vector in which each entry takes kDraftPickFields consecutive values,
// and these columns are offsets into an entry. The code that appends picks writes year, round and
// owner in this same order, so the two must change together.
constexpr int kYearColumn = 0;
constexpr int kRoundColumn = 1;
constexpr int kOwnerColumn = 2;
constexpr int kDraftYears = 4;
constexpr quint8 kDraftTransaction = 3;
constexpr int kDraftScoutVisits = 4;
constexpr int kSecondScoutingSkill = 1;

// Answers -1 for an index outside the table, which no stored value can equal because the table
// holds unsigned numbers. The index is worked out in 64 bits so that a huge entry number cannot
// overflow before it is checked.
int ValueAt(const QVector<quint16>& picks, int entry, int column, const char* operation) {
  const qint64 index = static_cast<qint64>(kDraftPickFields) * entry + column;
  if (entry < 0 || index < 0 || index >= picks.size()) {
    if (g_trace_mode) TraceLog(QStringLiteral("%1 -> index out of range ").arg(QLatin1String(operation)));
    return -1;
  }
  return picks.at(static_cast<int>(index));
}

// Changes the owner only; the year and round of an entry stay as they are. An entry outside the
// table is ignored, with a trace line when tracing is on.
void SetOwnerAt(QVector<quint16>& picks, int entry, int owner, const char* operation) {
  const qint64 index = static_cast<qint64>(kDraftPickFields) * entry + kOwnerColumn;
  if (entry < 0 || index >= picks.size()) {
    if (g_trace_mode) TraceLog(QStringLiteral("%1 -> index out of range ").arg(QLatin1String(operation)));
    return;
  }
  picks[static_cast<int>(index)] = static_cast<quint16>(owner);
}

// Index of the owner value of the first entry of that year and round among the first `count`.
int FindPick(const QVector<quint16>& picks, quint16 count, int year, int round) {
  // Bounded by the count as well as by the real table size, so a count larger than the table
  // cannot lead to a read past its end.
  const int entries = std::min<int>(count, picks.size() / kDraftPickFields);
  for (int i = 0; i < entries; ++i) {
    const int base = kDraftPickFields * i;
    if (picks.at(base + kYearColumn) == year && picks.at(base + kRoundColumn) == round) return base + kOwnerColumn;
  }
  return -1;
}

// Brings a table to kDraftYears entries per round of the draft: a longer one is trimmed, a shorter
// one extended and one of exactly that size left alone. Without a draft the table stays untouched.
void FitToRounds(QVector<quint16>& picks, quint16& count, const CDraft* draft, qint32 teamId) {
  if (!draft) return;
  const int rounds = draft->rounds;
  const int entries = std::min<int>(count, picks.size() / kDraftPickFields);
  if (count > kDraftYears * rounds) {
    QVector<quint16> kept;
    for (int i = 0; i < entries; ++i) {
      const int base = kDraftPickFields * i;
      // Entries are kept by round and copied whole, so traded picks keep their owners. With 28
      // entries for 7 rounds and a draft cut to 5, rounds 6 and 7 go and 20 entries remain.
      if (picks.at(base + kRoundColumn) <= rounds) kept << picks.mid(base, kDraftPickFields);
    }
    picks = kept;
    count = static_cast<quint16>(kept.size() / kDraftPickFields);
    return;
  }
  if (count == kDraftYears * rounds) return;
  // The years of the table in their order; an empty table takes four years from the draft's.
  QVector<quint16> years;
  for (int i = 0; i < entries && years.size() < kDraftYears; ++i) {
    const quint16 year = picks.at(kDraftPickFields * i + kYearColumn);
    if (!years.contains(year)) years << year;
  }
  if (years.isEmpty())
    for (int y = 0; y < kDraftYears; ++y) years << static_cast<quint16>(draft->date.year() + y);
  // Cuts off whatever lies beyond the counted entries, so the appended picks start on an entry
  // boundary.
  picks.resize(entries * kDraftPickFields);
  for (quint16 year : years) {
    // The rounds already present are derived from the count: 20 entries make 5 rounds a year, so a
    // 7-round draft adds rounds 6 and 7 for each of four years and ends at 28. New picks belong to
    // the team itself. They go at the end, out of year order, so a pick has to be found by
    // searching and not by position.
    for (int round = count / kDraftYears + 1; round <= rounds; ++round)
      picks << year << static_cast<quint16>(round) << static_cast<quint16>(teamId);
  }
  count = static_cast<quint16>(picks.size() / kDraftPickFields);
}

const CDraft* LeagueDraft(const CTeam& team, bool second) {
  const CLeague* league = GetLeagueByIndex(team.league);
  if (!league) return nullptr;
  return GetDraftByIndex(second ? league->secondDraftIndex : league->draftIndex);
}

// The slots are overwritten with kNoIndex and not removed, because a removal would shift every
// player behind him into another slot.
void ClearFromLines(CTeam& team, qint32 playerId) {
  for (QVector<qint32>* lineSlots :
       {&team.forwardLines, &team.defencePairs, &team.powerPlay54, &team.powerPlay53, &team.penaltyKill45,
        &team.penaltyKill35, &team.fourOnFour, &team.extraAttackers, &team.shootoutShooters, &team.lineupGoalies})
    std::replace(lineSlots->begin(), lineSlots->end(), playerId, kNoIndex);
}

// His open offers are closed, and their first-year salaries leave the offering teams' totals.
void AddDraftTransaction(CPlayer& player, qint32 teamId, qint32 oldTeamId) {
  auto* entry = new CPlayerTransaction();
  entry->date = WorldDate();
  entry->kind = kDraftTransaction;
  entry->player = player.id;
  entry->firstTeam = teamId;
  entry->secondTeam = oldTeamId;
  player.transactionHistory.append(entry);
}

void AddDraftRecord(CPlayer& player, const CDraft& draft, qint32 teamId) {
  // Round and pick count from zero here while the overall number starts at one: round 2, pick 4
  // with 30 picks a round gives 2 * 30 + 4 + 1 = 65.
  const int overall = draft.currentRound * draft.picksPerRound + draft.currentPick + 1;
  // One row of seven values in a flat list; draftRecordRows has to grow with each row. The last
  // value is the franchise he belongs to at the time of the call.
  player.draftRecords << draft.id << WorldDate().year() << draft.currentRound << draft.currentPick << teamId << overall
                      << player.franchiseTeamId;
  ++player.draftRecordRows;
}

// What a drafted player's kind of draft does: an initial draft signs him at once, an expansion
// draft moves him with his contract, a regular draft gives the rights.
enum class DraftKind { kContract, kTransfer, kRights };

// The initial draft is tested first, so a draft carrying both flags signs its players.
DraftKind KindOf(const CDraft& draft) {
  if (draft.isInitialDraft) return DraftKind::kContract;
  if (draft.isExpansionDraft) return DraftKind::kTransfer;
  return DraftKind::kRights;
}
}  // namespace

int CTeam::GetDraftPicks(int entry, int column) const { return ValueAt(draftPicks, entry, column, "GetDraftPicks"); }

// The methods spelled "Daft" work on draftPicks2, the table of the league's second draft; their
// "Draft" twins work on the first.
int CTeam::GetDaftPicks(int entry, int column) const { return ValueAt(draftPicks2, entry, column, "GetDaftPicks"); }

void CTeam::SetDraftPicksDirect(int entry, int owner) { SetOwnerAt(draftPicks, entry, owner, "SetDraftPicksDirect"); }

void CTeam::SetDaftPicksDirect(int entry, int owner) { SetOwnerAt(draftPicks2, entry, owner, "SetDaftPicksDirect"); }

int CTeam::GetDraftPickOwner(int year, int round) const {
  const int index = FindPick(draftPicks, draftPickCount, year, round);
  return index < 0 ? -1 : draftPicks.at(index);
}

int CTeam::GetDaftPickOwner(int year, int round) const {
  const int index = FindPick(draftPicks2, draftPickCount2, year, round);
  return index < 0 ? -1 : draftPicks2.at(index);
}

// Only an existing entry is changed; a year and round missing from the table are ignored and no
// pick is added.
void CTeam::SetDraftPickOwner(int year, int round, int owner) {
  const int index = FindPick(draftPicks, draftPickCount, year, round);
  if (index >= 0) draftPicks[index] = static_cast<quint16>(owner);
}

void CTeam::SetDaftPickOwner(int year, int round, int owner) {
  const int index = FindPick(draftPicks2, draftPickCount2, year, round);
  if (index >= 0) draftPicks2[index] = static_cast<quint16>(owner);
}

void CTeam::FitDraftPicksToRounds() { FitToRounds(draftPicks, draftPickCount, LeagueDraft(*this, false), id); }

void CTeam::FitDaftPicksToRounds() { FitToRounds(draftPicks2, draftPickCount2, LeagueDraft(*this, true), id); }

// Takes the first player on the team's list who is still a prospect of this draft. When it returns
// false, nothing has been changed.
bool CTeam::DraftFromDraftList(CDraft* draft) {
  if (!draft || draft->prospects.isEmpty()) return false;
  CPlayer* player = nullptr;
  for (CPlayer* listed : draftList) {
    if (listed && draft->prospects.contains(listed)) {
      player = listed;
      break;
    }
  }
  if (!player) return false;
  draft->prospects.removeAll(player);

  const DraftKind kind = KindOf(*draft);
  // Has to run before franchiseTeamId is overwritten below, since the record keeps the franchise
  // he came from.
  AddDraftRecord(*player, *draft, id);
  player->SetRightsTeam(league, id);
  // A regular draft ends here: his team, franchise, contract and open offers stay as they were.
  if (kind == DraftKind::kRights) {
    drafteesToSign << player;
    draftedPlayers << player;
    return true;
  }

  // Remembered now because player->team is overwritten before the transaction is written.
  const qint32 oldTeam = player->team;
  if (kind == DraftKind::kTransfer) {
    // The team he plays for and the franchise that holds him may differ, so lines and roster are
    // cleared separately.
    if (CTeam* playedFor = GetTeamByIndex(player->team)) ClearFromLines(*playedFor, player->id);
    if (CTeam* oldFranchise = GetTeamByIndex(player->franchiseTeamId)) {
      oldFranchise->franchiseRoster.removeAll(player);
      oldFranchise->rosterChanged = true;
    }
  }
  NoteRosterMove(player);
  player->franchiseTeamId = id;
  player->team = id;
  player->AssignJerseyNumber(true);
  if (!franchiseRoster.contains(player)) franchiseRoster << player;
  if (kind == DraftKind::kContract) {
    player->CreateFranchiseContract(true, 0, false, false, 0);
    CContract* contract = player->GetContract(false, false);
    if (contract && contract->teamId == id) {
      const qint32 salary =
          RoundMoneyAmount(player->CalcSalaryDemand(GetLeagueByIndex(league), this, true, false, false), true);
      const int length = contract->GetLength();
      for (int y = 0; y < CContract::kYearSlots; ++y) {
        // Each contract year gets the same salary at both levels, and slots past the length get
        // -1. A length of 3 fills slots 0 to 2.
        contract->SetSalary(y, CContract::kMajor, y < length ? salary : -1);
        contract->SetSalary(y, CContract::kMinor, y < length ? salary : -1);
      }
    }
  } else if (CContract* contract = player->GetContract(false, false)) {
    // The contract moves as it stands; only its team changes, not its salary or length.
    contract->teamId = id;
  }
  drafteesToSign << player;
  draftedPlayers << player;
  player->CloseContractOffers();
  CloseTradeOffersWithPlayer(player);
  // The old team is named only for an expansion draft; an initial draft passes kNoIndex.
  AddDraftTransaction(*player, id, kind == DraftKind::kTransfer ? oldTeam : kNoIndex);
  return true;
}

// Does nothing unless this team is in the draft's order. Players are matched by id, and null
// entries stay in the list.
void CTeam::RemoveFromDraftList(const CPlayer* player, const CDraft* draft) {
  if (!player || !draft || !draft->order.contains(id)) return;
  draftList.erase(std::remove_if(draftList.begin(), draftList.end(),
                                 [player](const CPlayer* listed) { return listed && listed->id == player->id; }),
                  draftList.end());
}

void CTeam::MoveInDraftList(CPlayer* player, int position) {
  if (!player) return;
  draftList.removeAll(player);
  // Positions count from one and are clamped after the removal. In a list of five, moving a listed
  // player to position 9 leaves four others, so he is inserted at index 4, the end. A player not
  // yet listed is added.
  draftList.insert(std::clamp(position - 1, 0, static_cast<int>(draftList.size())), player);
}

bool CTeam::IsInDraftList(const CPlayer* player) const {
  return player && draftList.contains(const_cast<CPlayer*>(player));
}

// Each player already drafted at the position takes off 0.1, down to 0.5: three give 0.7, five or
// more 0.5. For goalies a single one already drops the factor to 0.4.
double CTeam::GetDraftPositionFactor(int position) const {
  const auto n = std::count_if(draftedPlayers.cbegin(), draftedPlayers.cend(),
                               [position](const CPlayer* p) { return p && p->GetBestPosition() == position; });
  if (position == kPositionGoalie && n > 0) return 0.4;
  return n >= 5 ? 0.5 : 1.0 - 0.1 * static_cast<double>(n);
}

CPlayer* CTeam::GetWeakestRightsPlayer() const {
  QList<CPlayer*> holders;
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->retired || player->GetRightsTeam(league) != id) continue;
    // sortScore lives on the shared player object, so this overwrites whatever an earlier sort
    // left there.
    player->sortScore = player->GetEstimatedPotential(this);
    holders << player;
  }
  std::stable_sort(holders.begin(), holders.end(), SortPlayersBySortScoreAsc);
  return holders.isEmpty() ? nullptr : holders.first();
}

// Runs only for a team with a human general manager. Compose is called four times in either case:
// a new report uses the first call to be set up and gets three more, an existing one gets all
// four.
void CTeam::ScoutDraftedPlayer(CPlayer* player) {
  const CPersonal* manager = GetPersonalByIndex(GetGeneralManagerIndex());
  if (!player || !manager || !manager->humanManager) return;
  CPersonal* scout = GetPersonalByIndex(GetBestScoutIndex(kSecondScoutingSkill));
  int visit = 0;
  CScoutingReport* report = FindScoutingReport(player);
  if (!report) {
    report = FindOrAddScoutingReport(player);
    report->Compose(player, this, scout, true, true);
    ++visit;
  }
  for (; visit < kDraftScoutVisits; ++visit) report->Compose(player, this, scout, false, true);
}

// Stores the position in g_CityList, not the key itself. An unknown key leaves the team with
// kNoIndex, not with its former city.
void CTeam::SetCityByKey(qint32 key) {
  city = kNoIndex;
  for (int i = 0; i < g_CityList.size(); ++i) {
    const CCity* candidate = g_CityList.at(i);
    if (candidate && candidate->id == key) {
      city = i;
      return;
    }
  }
}
