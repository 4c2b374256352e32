// The team's contract tasks of the day: the extension window, the renewal of stalled offers,
// the re-sign list and the computer's extension attempts, and the computer's off-season
// signing run with the answers to its offers.
#include <algorithm>
#include <array>
#include <cmath>

#include "world/gm/candidateplaces.h"
#include "world/gm/offersheet.h"
#include "world/gm/passreach.h"
#include "world/gm/salarymemo.h"
#include "world/gm/signingavailability.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playertypes.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/salaries.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/capcommitments.h"
#include "world/teams/openofferindex.h"
#include "world/teams/staffmemo.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

constexpr qint32 kOfferOut = 98;          // a need level at or above it has an offer out
constexpr int kAnySkater = -1;            // need code of a row any skater fills
constexpr quint16 kNoForeignLimit = 99;   // a foreign-player limit of 99 or more is none
constexpr qint32 kNoCapRoom = 999999999;  // the cap room without a salary cap
constexpr qint32 kNoDemand = 99999999;    // a player's demand when he has none for the league
constexpr qint32 kNoPreviousAnswer = 99;  // a renewed offer's previous answer for "none"
constexpr qint32 kRenewedAnswerDays = 7;  // a renewed offer is answered in 7 to 11 days
constexpr int kRenewedAnswerSpread = 5;
constexpr int kMaxSigningPasses = 3;
constexpr int kFetchAhead = 8;  // candidates fetched ahead of the one read
// Places of the lookahead's sheet entries kept: a power of two above 2 x kFetchAhead.
constexpr std::size_t kAheadSlots = 32;
static_assert((kAheadSlots & (kAheadSlots - 1)) == 0 && kAheadSlots > 2 * kFetchAhead);

// The offer record keeps the team's withdrawal and hold marks in two of its stored flags, and
// the player's answer in the accepted flag.
bool IsWithdrawn(const CContract& offer) { return offer.offerFlagA; }
bool& HoldFlag(CContract& offer) { return offer.offerFlagB; }
bool IsAnswered(const CContract& offer) { return offer.answerAccepted; }

// The league's extension refusal level: a draw at or above it ends the talks.
int ExtensionRefusalLevel(const CLeague& league) { return league.scratchValue1; }

qint32 FirstYearSalary(const CContract& contract) { return std::max(contract.GetSalary(0, CContract::kMajor), 0); }

qint32 ClampMoney(qint64 value) { return static_cast<qint32>(std::clamp<qint64>(value, -kNoCapRoom, kNoCapRoom)); }

// In his last contract year: a current contract with one year left and no signed next one.
bool IsInLastContractYear(const CPlayer& player) {
  const CContract* current = player.GetContract(false, false);
  return current && current->GetYearsRemaining() == 1 && !player.GetContract(true, false);
}

// The first record of the team that is rejected, or open with no answer days left, and that
// the player has not answered.
CContract* FindStalledOwnOffer(CPlayer& player, qint32 teamId) {
  for (CContract& contract : player.contracts) {
    if (contract.teamId != teamId || IsAnswered(contract)) continue;
    if (contract.status == CContract::kClosedByPlayer ||
        (contract.status == CContract::kOpenOffer && contract.daysToAnswer == 0))
      return &contract;
  }
  return nullptr;
}

qint32 RenewedAnswerDays() { return kRenewedAnswerDays + RandIndex(kRenewedAnswerSpread); }

// The draw of the extension talks, moved by the supplementary role.
int RoleAdjustment(quint16 role) {
  switch (role) {
    case 1:  // Franchise Player
      return -20;
    case 2:  // Star Player
    case 4:  // Blue-Chip Prospect
      return -15;
    case 6:  // Fringe Prospect
    case 8:  // Depth
      return 15;
    default:
      return 0;
  }
}

// The lines of a candidate's record that his test and pricing read (a hint only): his person
// fields and his ratings; the rest comes from the sheets.
[[gnu::always_inline]] inline void FetchCandidate(const CPlayer* player) { FetchFields(&player->id, &player->ability); }

// A need row matches the player when its code is his best position, or either defence side
// for a defenceman.
bool NeedMatches(int code, int best) {
  const bool defence = best == kPositionLeftDefence || best == kPositionRightDefence;
  if (defence) return code == kPositionLeftDefence || code == kPositionRightDefence;
  return code == best;
}

// A pass over the signing candidates that drops some of them: the dropped ones leave the list
// in one sweep when the pass ends, as if each had been taken out when it was dropped (the pass
// reads the list by index and never writes it).
class CandidateSweep {
 public:
  explicit CandidateSweep(QList<CPlayer*>& list) : list_(list), size_(list.size()) {}
  ~CandidateSweep() {
    if (dropped_.isEmpty()) return;
    if (list_.size() != size_) {  // edited from elsewhere meanwhile: the dropped players go by identity
      for (CPlayer* player : qAsConst(players_)) list_.removeOne(player);
      return;
    }
    QList<CPlayer*> kept;
    kept.reserve(size_ - dropped_.size());
    int next = 0;
    for (int i = 0; i < size_; ++i) {
      if (next < dropped_.size() && dropped_.at(next) == i) {
        ++next;
        continue;
      }
      kept.append(list_.at(i));
    }
    list_ = kept;
  }
  CandidateSweep(const CandidateSweep&) = delete;
  CandidateSweep& operator=(const CandidateSweep&) = delete;
  void Drop(int i) {
    if (i < 0 || i >= size_ || (!dropped_.isEmpty() && dropped_.last() >= i)) return;
    dropped_.append(i);
    players_.append(i < list_.size() ? list_.at(i) : nullptr);
  }

 private:
  QList<CPlayer*>& list_;
  const int size_;
  QVector<int> dropped_;  // ascending
  QVector<CPlayer*> players_;
};

// FindOpenRosterSlot(position, minimum) of a team for every position, kept while its need rows
// stay as they were when taken: a pass asks it several times for each candidate, and the rows
// change only in an offer, after which Recheck compares them.
class OpenRowTable {
 public:
  OpenRowTable(const CTeam& team, qint32 minimum) : team_(team), minimum_(minimum) { Take(); }
  int Find(int position) const {
    return position >= 0 && position < kPositionNeedCount ? rows_[position]
                                                          : team_.FindOpenRosterSlot(position, minimum_);
  }
  void Recheck() {
    if (team_.signingNeeds != taken_) Take();
  }

 private:
  void Take() {
    taken_ = team_.signingNeeds;
    for (int position = 0; position < kPositionNeedCount; ++position)
      rows_[position] = team_.FindOpenRosterSlot(position, minimum_);
  }
  const CTeam& team_;
  const qint32 minimum_;
  QList<qint32> taken_;
  int rows_[kPositionNeedCount];
};

}  // namespace

QDate CTeam::GetExtensionWindowStart() const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) return QDate();
  const QDate end = own->GetSeasonEndDate();
  const qint32 window = rules->extraValue10;  // days when 0 or more, months when negative
  return window >= 0 ? end.addDays(-static_cast<qint64>(window)) : end.addMonths(window);
}

CContract* CTeam::SignEntryLevelContract(CPlayer* player) {
  constexpr int kDefaultEntryLevelYears = 3;
  const CLeagueRules* rules = player ? RulesOf(GetLeagueByIndex(league)) : nullptr;
  if (!rules) return nullptr;
  const QDate today = WorldDate();
  const int at = player->AppendContract()->index;
  {
    CContract& c = player->contracts[at];
    c.teamId = id;
    c.status = CContract::kOpenOffer;
    NoteOpenOffer(player);
    NoteCapCommitment(player);
    c.type = CContract::kEntryLevel;
    c.terminationClauseLeague = kNoIndex;
    c.signingDate = today;
    c.roleOffered = CalcRoleForNewPlayer(player);
    c.supplementaryRoleOffered = CalcPlayerRole(player);
  }
  player->SetContractDemands(at, true, false);
  CContract& c = player->contracts[at];
  // Contract rules count ages by birth year.
  int years = rules->GetEntryLevelYears(today.year() - player->birthDate.year(), kDefaultEntryLevelYears);
  years = std::clamp(std::min<int>(years, GetMaxContractLength(player, false, false)), 1,
                     static_cast<int>(CContract::kYearSlots));
  for (int y = 0; y < years; ++y) {
    c.SetSalary(y, CContract::kMajor, c.salaryDemand);
    c.SetSalary(y, CContract::kMinor, c.salaryDemand);
  }
  return &c;
}

void CTeam::RenewExpiringPlayerOffers() {
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->retired || player->franchiseTeamId != id || !IsInLastContractYear(*player)) continue;
    CContract* offer = FindStalledOwnOffer(*player, id);
    if (!offer || offer->salaryDemand <= 0) continue;
    if (IsWithdrawn(*offer)) {
      player->RemoveContract(offer);
      continue;
    }
    if (offer->status == CContract::kClosedByPlayer)
      openOfferSalaries = ClampMoney(static_cast<qint64>(openOfferSalaries) + FirstYearSalary(*offer));
    const CContract* current = player->GetContract(false, false);
    const qint32 previous = current ? current->previousResponseLevel : -1;
    offer->previousResponseLevel = previous == -1 ? kNoPreviousAnswer : previous;
    offer->daysToAnswer = RenewedAnswerDays();
    offer->status = CContract::kOpenOffer;
    NoteOpenOffer(player);
    NoteCapCommitment(player);
    EmitWorldEvent(OfferRenewed{player->id, id});
  }
}

void CTeam::RenewRejectedFreeAgentOffers() {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return;
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->retired || player->franchiseTeamId >= 0) continue;
    const qint32 rightsTeam = player->GetRightsTeam(own->id);
    if (rightsTeam >= 0 && rightsTeam != id) continue;
    CContract* offer = GetRejectedOffer(player);
    if (!offer || !GetTeamByIndex(offer->teamId) || !IsAreaHandledByAi(kTransactionsArea) || offer->salaryDemand <= 0)
      continue;
    if (IsWithdrawn(*offer)) {
      player->RemoveContract(offer);
      continue;
    }
    // A stalled open offer is already in the offered total; only a rejected one comes back.
    const bool wasRejected = offer->status == CContract::kClosedByPlayer;
    offer->daysToAnswer = RenewedAnswerDays();
    const qint32 previous = offer->previousResponseLevel == -1 ? kNoPreviousAnswer : offer->previousResponseLevel;
    offer->previousResponseLevel = previous + 1;
    offer->preferredOffer = false;
    offer->agreed = false;
    offer->status = CContract::kOpenOffer;
    NoteOpenOffer(player);
    NoteCapCommitment(player);
    if (wasRejected) openOfferSalaries = ClampMoney(static_cast<qint64>(openOfferSalaries) + FirstYearSalary(*offer));
    EmitWorldEvent(OfferRenewed{player->id, id});
  }
}

void CTeam::BuildExpiringContractsList() {
  const CLeague* own = GetLeagueByIndex(league);
  const bool playable = own && own->isPlayable;
  QList<CPlayer*> expiring;
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->retired || player->franchiseTeamId != id || !IsInLastContractYear(*player)) continue;
    const CContract* current = player->GetContract(false, false);
    if (current->teamId != id || (current->type == CContract::kJunior && !playable)) continue;
    if (GetMaxContractLength(player, true, true) == 0) continue;
    expiring.append(player);
  }
  std::stable_sort(expiring.begin(), expiring.end(), SortPlayersByAbilityDesc);
  reSignList.clear();
  for (const CPlayer* player : expiring) reSignList.append(player->id);
}

void CTeam::KiTryExtension() {
  CLeague* own = GetLeagueByIndex(league);
  if (!own) return;
  const bool afterSeason = WorldDate() > own->GetLastRegularSeasonGameDate();
  CPlayer* player = nullptr;
  for (int i = 0; i < reSignList.size(); ++i) {
    CPlayer* candidate = GetPlayerByIndex(reSignList.at(i));
    if (candidate && candidate->IsInOpenTradeOffer()) continue;  // stays for a later day
    reSignList.removeAt(i);
    if (!candidate) {  // an id that names nobody any more
      --i;
      continue;
    }
    player = candidate;
    break;
  }
  if (!player) return;

  const CContract* current = player->GetContract(false, false);
  const quint16 length = GetMaxContractLength(player, true, true);
  if (player->franchiseTeamId != id || length == 0 || player->removed || !current || current->teamId != id) return;

  const bool historical = IsHistoricalWorld();
  const bool mayRefuse = player->unrestrictedFreeAgent && !historical;
  if (mayRefuse && !player->RollMoodCheck()) {
    EmitWorldEvent(ExtensionRefused{player->id, id, afterSeason});
    return;
  }
  const int draw = static_cast<int>(std::trunc(100.0 * RandUnit())) + RoleAdjustment(player->supplementaryRole);
  if (mayRefuse && draw >= ExtensionRefusalLevel(*own)) {
    EmitWorldEvent(ExtensionRefused{player->id, id, afterSeason});
    return;
  }

  if (own->juniorType == kProfessionalLeague) {
    KiExtendContract(player);
    return;
  }
  const int before = player->contracts.size();
  player->SetNewContractOfferIni(id);
  if (player->contracts.size() <= before) return;
  CContract& offer = player->contracts.last();
  const qint32 salary = own->juniorType == kMajorJuniorLeague ? kMajorJuniorSalary : kJuniorSalary;
  for (int year = 0; year < length && year < CContract::kYearSlots; ++year) {
    offer.SetSalary(year, CContract::kMajor, salary);
    offer.SetSalary(year, CContract::kMinor, salary);
  }
  offer.status = CContract::kNext;
}

bool CTeam::HasOpenContractOffers() const { return TeamHasOpenOffer(id); }

void CTeam::KiSignFreeAgents() {
  const GeneralManagerMemo manager(*this);  // no staff change in the pass
  const SalaryStructureMemo structure;      // the candidates are priced against one roster
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) return;
  const qint64 minimumRoom = 3 * static_cast<qint64>(rules->minimumSalary);
  const bool withCap = rules->salaryCap > 0;

  // 1. Roster need: the organisation's players against the active roster.
  int rosterSize = franchiseRoster.size();
  for (const CTeam* parent : ParentTeamsOf(*this))
    for (const CPlayer* member : parent->franchiseRoster)
      if (member && member->team == id) ++rosterSize;
  int need = std::max(static_cast<int>(rules->activeRoster) - rosterSize, 0);

  // 2. Foreign room.
  const int foreignLimit = rules->GetMaxForeignPlayers(this);
  int foreignRoom = foreignLimit;
  if (foreignLimit < kNoForeignLimit && foreignLimit != 0)
    foreignRoom = HasOpenOfferToForeigner() ? 0 : foreignLimit - foreignerCount;

  // 3. Cap room.
  qint64 capRoom = kNoCapRoom;
  if (withCap) {
    capRoom = static_cast<qint64>(GetSalaryCap(true, true)) - GetPlayerCompensation() - GetPayroll(true, true);
    if (capRoom < minimumRoom) return;
  }
  capRoom -= openOfferSalaries;

  // 4. Money.
  qint64 money = static_cast<qint64>(transferFeesReceived) - GetPlayerCompensation() - transferFeesPaid -
                 playerExpenses + payrollBudget - GetRemainingPayrollCost(true) - openOfferSalaries;

  // 5. The pending targets: offered once their demand is reached, dropped when out of reach.
  bool offeredBeforePasses = false;  // a target may be a candidate too
  for (int at = 0; at + kNegotiationFields <= negotiationList.size();) {
    const qint32 playerId = negotiationList.at(at);
    const qint32 amount = negotiationList.at(at + 1);
    const qint32 tries = negotiationList.at(at + 2);
    CPlayer* target = GetPlayerByIndex(playerId);
    if (!target || target->HasOpenContractOffer() || !IsPlayerAvailableToSign(target, true) || tries == 0) {
      RemovePendingOffer(playerId);
      continue;  // the next row has moved into this place
    }
    const qint32 asked = target->leagueDemands.value(own->id, 0);
    const qint32 demand = asked > 0 ? asked : kNoDemand;
    if (amount >= demand) {
      offeredBeforePasses = true;
      if (KiMakeContractOffer(target->id, amount)) {
        if (own->IsPlayerForeigner(target, this)) foreignRoom = 0;
        --offerAllowance;
        const int index = GetContractOffer(target->id);
        const qint32 firstYear = index >= 0 ? FirstYearSalary(target->contracts.at(index)) : 0;
        if (withCap) capRoom -= firstYear;
        money -= firstYear;
      }
    } else {
      negotiationList[at + 2] = tries - 1;
    }
    at += kNegotiationFields;
  }

  // 6. Room once the pending targets are paid.
  qint64 pendingSum = 0;
  for (int at = 1; at < negotiationList.size(); at += kNegotiationFields) pendingSum += negotiationList.at(at);
  qint64 roomAfterList = capRoom - pendingSum;

  // 7. No contract places left: the needs go.
  if (signingNeedsCount > 0 && (!HasContractRoom(3, false) || roomAfterList < 0) && !HasContractRoom(1, false)) {
    signingNeeds.clear();
    signingNeedsCount = 0;
    return;
  }

  // The offer for a need row through the free-agent pricing; the rooms fall by what it commits.
  bool offerMade = false;
  auto offerForRow = [&](CPlayer* candidate, int row, bool& gaveNoAmount) {
    int foreign = foreignRoom;
    qint32 money32 = ClampMoney(money);
    qint32 cap32 = ClampMoney(capRoom);
    qint32 ask = -1;
    const bool made =
        KiOfferFreeAgent(candidate, row, foreign, money32, cap32, ask, static_cast<quint16>(std::max(need, 0)));
    foreignRoom = foreign;
    roomAfterList -= ClampMoney(capRoom) - cap32;
    capRoom -= ClampMoney(capRoom) - cap32;
    money -= ClampMoney(money) - money32;
    gaveNoAmount = ask == -1;
    if (made) offerMade = true;
    return made;
  };
  auto roomsLow = [&]() { return capRoom < minimumRoom || roomAfterList < minimumRoom; };

  const TeamSigningAvailability available(*this);
  const AskFloorCheck floorCheck(*this);
  // A row FindOpenRosterSlot may still give at `minimum`. Rows only fill during a pass: once
  // none is left, no later candidate of the pass finds one.
  const auto anyOpenRow = [&](qint32 minimum) {
    const int rows = signingNeeds.size() / kSigningNeedFields;
    for (int row = 0; row < rows; ++row) {
      const qint32 value = GetPairTableValue(row, 1);
      if (value < kOfferOut && value >= minimum) return true;
    }
    return false;
  };

  // Where the candidates stand in the player list, from the fill (-1 or none: not known): their
  // sheet entries are then found without reading them. Followed through every pass's drops.
  // Whether the fill's availability and roster checks of the candidates still hold: until an
  // offer is made to one of them, nothing changes what those read.
  bool fillChecked = false;
  QVector<qint32> places = TakeCandidatePlaces(*this, signingCandidates, &fillChecked);
  if (offeredBeforePasses) fillChecked = false;
  const auto sheetOf = [&](int i, const CPlayer* candidate) {
    const qint32 at = i < places.size() ? places.at(i) : -1;
    return at >= 0 ? FindSigningSheetEntryAt(at, candidate) : FindSigningSheetEntry(candidate);
  };

  // 8. Pass A: the players whose rights the team holds, good enough for the league.
  const QList<CPlayer*> passABefore = signingCandidates;
  if (rules->leagueRights) {
    const bool imagined = WorldGameMode() == kFictionalWorld || WorldGameMode() == kHistoricalWorld;
    CandidateSweep sweep(signingCandidates);
    bool open = anyOpenRow(0);
    for (int i = 0; open && i < signingCandidates.size() && !roomsLow(); ++i) {
      CPlayer* candidate = signingCandidates.at(i);
      if (!candidate || candidate->removed || candidate->retired || candidate->careerEndingInjury) continue;
      if (candidate->GetRightsTeam(own->id) != id) continue;
      const bool goodEnough =
          candidate->GetEstimatedAbility(this) > 6.0 || (imagined && candidate->GetEstimatedPotential(this) > 6.5);
      if (!goodEnough) continue;
      const int row = FindOpenRosterSlot(candidate->GetBestPosition(), 0);
      if (row < 0) continue;
      bool leaves = false;
      if (!available(candidate)) {
        leaves = true;
      } else if (CanPlayerJoinRoster(candidate)) {
        const KnownToJoin known(*this, candidate);
        bool noAmount = false;
        fillChecked = false;
        leaves = offerForRow(candidate, row, noAmount) || noAmount;
        open = anyOpenRow(0);
      }
      if (leaves) sweep.Drop(i);
    }
  }
  places = FollowCandidatePlaces(places, passABefore, signingCandidates);

  // 9. and 10. Pass B over every candidate for the stronger needs, then pass C for whoever
  // beats the weakest of his position group.
  double weakest[kPositionGroups];
  WeakestOfPositionGroups(*this, weakest);
  const SheetEstimator sheetEstimate(*this, *own);
  CheckPassReach(*this, weakest);
  for (int pass = 1; pass < kMaxSigningPasses; ++pass) {
    const bool byWeakest = pass == 2;
    // A pass meets each candidate once, before any offer to him in it.
    const bool checkedByFill = fillChecked;
    const QList<CPlayer*> before = signingCandidates;
    {
      CandidateSweep sweep(signingCandidates);
      const qint32 minimum = byWeakest ? 0 : 2;
      // Read of the player only past his sheet: out of the game or without an open row, he is
      // skipped unread.
      OpenRowTable openRows(*this, minimum);
      const OfferSheetPrefetch prefetchSheet;
      const auto skipped = [&](const SigningSheetEntry* sheet) {
        return sheet && (sheet->gone || openRows.Find(sheet->bestPosition) < 0);
      };
      // The sheet entries the lookahead found, by place in the list: the entry of a place and
      // player stays the same through the pass (the places are the pass's, the sheet is fixed).
      struct Ahead {
        int at = -1;
        const CPlayer* player = nullptr;
        const SigningSheetEntry* sheet = nullptr;
      };
      std::array<Ahead, kAheadSlots> ahead{};
      const auto aheadSheetOf = [&](int i, const CPlayer* candidate) {
        Ahead& slot = ahead[static_cast<std::size_t>(i) & (kAheadSlots - 1)];
        if (slot.at != i || slot.player != candidate) slot = {i, candidate, sheetOf(i, candidate)};
        return slot.sheet;
      };
      bool open = anyOpenRow(minimum);
      bool offeredInPass = false;
      // In the last pass of a list that goes after it, a candidate the rooms leave below his ask
      // is passed by unread: he would stay, and nothing would change.
      const bool listGoes = byWeakest && RoomShortcutOn() && ListGoesAfterPasses(*this);
      bool belowEveryAsk = false;
      const auto takeRooms = [&] {
        belowEveryAsk = listGoes && floorCheck.RoomBelowEveryAsk(ClampMoney(money), ClampMoney(capRoom),
                                                                 static_cast<quint16>(std::max(need, 0)));
      };
      takeRooms();
      for (int i = 0; open && i < signingCandidates.size(); ++i) {
        if (roomsLow() && need <= 0) break;
        // The candidates lie far apart in memory: their sheet entries are fetched first, the
        // records of the later ones that will be read while this one is, and then what the
        // pricing keeps of them by id.
        if (i + 3 * kFetchAhead < places.size()) PrefetchSigningSheetEntry(places.at(i + 3 * kFetchAhead));
        if (i + 2 * kFetchAhead < signingCandidates.size())
          if (const CPlayer* later = signingCandidates.at(i + 2 * kFetchAhead))
            if (!skipped(aheadSheetOf(i + 2 * kFetchAhead, later))) FetchCandidate(later);
        if (i + kFetchAhead < signingCandidates.size())
          if (const CPlayer* next = signingCandidates.at(i + kFetchAhead)) {
            const SigningSheetEntry* sheet = aheadSheetOf(i + kFetchAhead, next);
            if (!skipped(sheet)) {
              const qint32 at = i + kFetchAhead < places.size() ? places.at(i + kFetchAhead) : -1;
              const qint32 id = at >= 0 && sheet ? at : next->id;
              prefetchSheet(id);
              PrefetchOfferFloorKey(id);
              PrefetchSalaryDemandMemo(id);
              if (!checkedByFill) available.Prefetch(id);
            }
          }
        CPlayer* candidate = signingCandidates.at(i);
        if (!candidate) continue;
        if (belowEveryAsk && i < places.size() && places.at(i) >= 0 &&
            AskFloorCheck::AskedAtLeastTheLeast(candidate, places.at(i), league)) {
          CountRoomShortcutSkip();
          continue;
        }
        // The sheet also gives the others' best position and how the club sees them.
        const SigningSheetEntry* sheet = aheadSheetOf(i, candidate);
        if (skipped(sheet)) continue;
        if (!sheet && (candidate->removed || candidate->retired || candidate->careerEndingInjury)) continue;
        const int best = sheet ? sheet->bestPosition : candidate->GetBestPosition();
        const int row = openRows.Find(best);
        if (row < 0) continue;
        if (byWeakest) {
          const double estimate = sheet ? sheetEstimate(*sheet, *candidate) : candidate->GetEstimatedAbility(this);
          if (estimate <= weakest[PositionGroup(best)]) continue;
        }
        bool leaves = false;
        if (!checkedByFill && !available(candidate)) {
          leaves = true;
        } else if (checkedByFill || CanPlayerJoinRoster(candidate)) {
          offeredInPass = true;
          // An offer proved to end on the floor of his ask changes nothing: he stays, the rows
          // and rooms are as they were.
          const qint32 at = i < places.size() ? places.at(i) : -1;
          if (at >= 0 && floorCheck.EndsAtFloor(candidate, at, foreignRoom, ClampMoney(money), ClampMoney(capRoom),
                                                static_cast<quint16>(std::max(need, 0))))
            continue;
          const KnownToJoin known(*this, candidate);
          bool noAmount = false;
          const bool made = offerForRow(candidate, row, noAmount);
          openRows.Recheck();
          if (made) --need;
          takeRooms();
          leaves = made || noAmount;
          open = anyOpenRow(minimum);
        }
        if (leaves) sweep.Drop(i);
      }
      if (offeredInPass) fillChecked = false;
    }
    places = FollowCandidatePlaces(places, before, signingCandidates);
  }

  // 11. Nothing offered: the open specific skater needs widen to any skater.
  if (offerMade) return;
  const int rows = signingNeeds.size() / kSigningNeedFields;
  for (int row = 0; row < rows; ++row)
    if (GetPairTableValue(row, 1) == 0 && GetPairTableValue(row, 0) != kPositionGoalie)
      SetPairTableValue(row, 0, kAnySkater);
}

void CTeam::KiCheckOfferAnswers() {
  CLeague* own = GetLeagueByIndex(league);
  if (!own) return;
  // The free agents as they are now who may hold an open offer of the club, in list order: the
  // others hold none to answer.
  QVector<CPlayer*> players;
  CollectOpenOfferCandidates(id, players);
  players.erase(
      std::remove_if(players.begin(), players.end(),
                     [](const CPlayer* p) { return !p || p->removed || p->retired || p->franchiseTeamId >= 0; }),
      players.end());
  bool closedAny = false;
  for (CPlayer* player : qAsConst(players)) {
    // A candidate whose offer closed since is told apart without a walk of his contracts.
    const int index = MayHoldOpenOffer(player) ? GetContractOffer(player->id) : -1;
    if (index < 0) continue;
    if (GetIsContractOfferClosed(player) || player->contracts.at(index).offerSheet) continue;
    if (!player->CanBeSignedByTeam(id, league)) {
      CContract& offer = player->contracts[index];
      openOfferSalaries = std::max(openOfferSalaries - FirstYearSalary(offer), 0);
      offer.status = CContract::kClosedByPlayer;
      continue;
    }
    CContract& offer = player->contracts[index];
    if (offer.extraAmount > offer.salaryDemand) {
      KiMakeContractOffer(player->id, -1);
    } else if (!HoldFlag(offer)) {
      openOfferSalaries = std::max(openOfferSalaries - FirstYearSalary(offer), 0);
      offer.status = CContract::kClosedByPlayer;
      if (own->IsPlayerForeigner(player, this) && foreignerCount > 0) --foreignerCount;
      ++offerAllowance;
      const int best = player->GetBestPosition();
      const int rows = signingNeeds.size() / kSigningNeedFields;
      for (int row = 0; row < rows; ++row) {
        const qint32 level = GetPairTableValue(row, 1);
        if (level < kOfferOut || !NeedMatches(GetPairTableValue(row, 0), best)) continue;
        SetPairTableValue(row, 1, level - kOfferOut);
        break;
      }
      closedAny = true;
    }
    // A raise changes the record in place, so the index still names it.
    HoldFlag(player->contracts[index]) = false;
  }
  if (closedAny) KiSignFreeAgents();
}
