#pragma once
#include <QVector>
#include <QtGlobal>
#include <algorithm>

#include "world/records/base/prefetch.h"
#include "world/records/store/fwd.h"

// While an OfferSheetScope is open, what the computer's free-agent pricing reads of a player's
// contracts and lists for one league — the teams whose talks he has closed, whether he holds an
// open offer, his franchise, his value for the league, the type of his next contract there and
// his best position — is taken once per player into a compact table by player id and trusted
// until he is noted as moved (NoteRosterMove) or his talks change (NoteTalksChanged); he is read
// again at the next lookup. A move noted before it is carried out is read again when the offer
// that made it ends (KiMakeContractOffer notes its player on the way out). Open one only over work that changes none of
// those fields of a player without noting him, keeps the date and adds no players (the
// end-of-August signings). Scopes nest; the outermost one drops the table.
class OfferSheetScope {
 public:
  OfferSheetScope();
  ~OfferSheetScope();
  OfferSheetScope(const OfferSheetScope&) = delete;
  OfferSheetScope& operator=(const OfferSheetScope&) = delete;
};

struct OfferSheetEntry {
  const CPlayer* player = nullptr;
  qint32 league = -1;  // the league the entry was taken for
  bool moved = false;  // noted: read again at the next lookup
  // The teams whose talks he closed, a run of the scope's pool of team ids; the run owns
  // `closedRoom` places of the pool, so that it grows in place until they are taken.
  qint32 closedFrom = 0;
  qint32 closedCount = 0;
  qint32 closedRoom = 0;
  quint64 closedMask = 0;  // bit (team id mod 64) of every team in the run
  // A long run is also kept as a set of bits by team id in the scope's pool, from this word on;
  // -1: none (a short run, or a team id past the set's range).
  qint32 closedSet = -1;
  // The last team TalksOpenWith walked the run for, and how far: a run only grows at its end
  // until the entry is taken again, so the next ask of that team walks on from there.
  mutable qint32 askedTeam = -1;
  mutable qint32 askedUpTo = 0;
  mutable bool askedClosed = false;
  bool openOffer = false;       // CPlayer::HasOpenContractOffer
  qint32 franchise = -1;        // his franchise team id
  bool franchiseKnown = false;  // the franchise team id names a team
  qint32 homeFee = 0;           // the agreement fee of his franchise's league with itself
  qint32 leagueValue = 0;       // his leagueDemands entry for the league's id, 0 without one
  quint16 nextType = 0;         // CPlayer::GetContractNextTyp for the league
  qint8 bestPosition = -1;      // CPlayer::GetBestPosition

  // CPlayer::IsNegotiationOpenWithTeam.
  bool TalksOpenWith(qint32 teamId) const;
};

// The player's entry for the league at index `league`; null outside a scope.
const OfferSheetEntry* FindOfferSheetEntry(const CPlayer* player, qint32 league);

// What the free-agent pricing's first test reads of an entry, kept apart in a smaller table, so
// that a club's walk down its candidates reads it without their entries.
struct OfferFloorKey {
  const CPlayer* player = nullptr;  // null: no current entry
  qint32 league = -1;
  quint64 closedMask = 0;
  qint32 leagueValue = 0;
  qint32 franchise = -1;
  qint32 homeFee = 0;
  quint16 nextType = 0;
  bool openOffer = false;
  bool franchiseKnown = false;
  qint8 bestPosition = -1;
};

// The key of the entry of `player`, the player with id `id`, for the league at index `league`,
// when FindOfferSheetEntry(player, league) would give that entry as it stands without reading
// the player again; null otherwise (none taken yet, noted since, another league, or verification
// on).
const OfferFloorKey* FindOfferFloorKey(qint32 id, const CPlayer* player, qint32 league);
// Whether the talks of the player with id `id`, whose key FindOfferFloorKey has just given, are
// open with the team: the entry's own answer, for a team of a bit his mask has set.
bool OfferFloorTalksOpenWith(qint32 id, qint32 teamId);
// A hint: fetches the key of the player with id `playerId` into the cache.
void PrefetchOfferFloorKey(qint32 playerId);

// Whether CTeam::KiOfferFreeAgent for the list's player with id `id`, under the team's
// KnownToJoin and with these places and rooms, would end at once on the floor of his ask with
// neither an offer nor a pending target, proved from his floor key (and the demand memo's floor of
// his ask): false when that is not proved (no current key, closed talks with the team, a rule that
// reads more of him). Changes nothing the pricing would not.
class AskFloorCheck {
 public:
  explicit AskFloorCheck(const CTeam& team);
  bool EndsAtFloor(const CPlayer* player, qint32 id, int foreignPlace, qint32 budgetRoom, qint32 capRoom,
                   quint16 wanted) const;
  // Whether, at these rooms, every offer to a player whose floor key holds no league value, no
  // entry-level contract next and a fee of none or his home league's (not below zero) ends with
  // neither an offer nor a pending target: past the league's poor offer such an offer is at most
  // the room (while the room is below his ask), and his ask is at least the demand's floor of the
  // minimum salary less what SalaryOfferForDemand (20.2 % at most) and the rounding take off.
  // With a room at or below 0.7 x that, nothing is made.
  bool RoomBelowEveryAsk(qint32 budgetRoom, qint32 capRoom, quint16 wanted) const {
    return usable_ && leastAsk_ > 0.0 && !PoorOffer(budgetRoom, wanted) &&
           std::min(budgetRoom, capRoom) <= 0.7 * leastAsk_;
  }
  // Whether the player with id `id`'s current floor key is one RoomBelowEveryAsk speaks for.
  static bool AskedAtLeastTheLeast(const CPlayer* player, qint32 id, qint32 league);
  // Whether the offer at these rooms is the league's poor offer, which leaves the transfer fee out.
  bool PoorOffer(qint32 budgetRoom, quint16 wanted) const {
    return budgetRoom < static_cast<qint64>(wanted) * poorAverage_;
  }

 private:
  const CTeam& team_;
  const CLeague* own_ = nullptr;
  const CLeagueRules* rules_ = nullptr;
  bool usable_ = false;
  bool limitForeigners_ = false;
  qint64 poorAverage_ = 0;
  double leastAsk_ = 0.0;
};

// CTeam::GetTransferFee(playerIndex) with `player` the list's player at that index and `sheet` his
// entry for the team's league as FindOfferSheetEntry gives it (null: none).
qint32 TransferFeeWithSheet(const CTeam& team, qint32 playerIndex, const CPlayer* player, const OfferSheetEntry* sheet);

// The fee of the player at `playerIndex` in the team's own list of transfer fees, 0 without one:
// what TransferFeeWithSheet gives when his franchise's league sets none.
qint32 ListedTransferFee(const CTeam& team, qint32 playerIndex);

// A hint: fetches the entry of the player with id `playerId` into the cache. It keeps the scopes'
// table at hand (empty while no scope is open; its block may move as it grows).
class OfferSheetPrefetch {
 public:
  OfferSheetPrefetch();
  void operator()(qint32 playerId) const {
    if (playerId < 0 || playerId >= entries_->size()) return;
    const char* at = reinterpret_cast<const char*>(entries_->constData() + playerId);
    FetchFields(at, at + sizeof(OfferSheetEntry) - 1);
  }

 private:
  const QVector<OfferSheetEntry>* entries_;
};

// Said after a player's contracts changed (an offer made, raised or closed): his entry here and
// what the salary demand memo keeps of him are read again at the next lookup.
void NoteTalksChanged(const CPlayer* player);

// Said after contracts were appended to a player's list from place `from` on, with nothing else
// of his list changed (an offer made): his entry takes them in, and reads his league fields again.
void NoteTalksAppended(const CPlayer* player, int from);

// Said after the player's talks with the team closed with no entry in his contracts (a refusal
// kept apart, atoncerefusals.h): his entry takes the team in.
void NoteTalksClosedApart(const CPlayer* player, qint32 teamId);

// For a block that may append offers to the player's contracts and change nothing else of them:
// what it appended is noted when it goes out of scope.
class TalksChangeNotice {
 public:
  explicit TalksChangeNotice(const CPlayer* player);
  ~TalksChangeNotice() { NoteTalksAppended(player_, from_); }
  TalksChangeNotice(const TalksChangeNotice&) = delete;
  TalksChangeNotice& operator=(const TalksChangeNotice&) = delete;

 private:
  const CPlayer* player_;
  int from_ = 0;
};

// Test seam: with verification on, every entry found is also read from the player as he is now
// and each difference counted.
void SetOfferSheetVerification(bool on);
int OfferSheetMisses();
