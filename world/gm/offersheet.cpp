// The compact table of what the computer's free-agent pricing reads of a player's contracts.
#include "world/gm/offersheet.h"

#include <QVector>
#include <algorithm>

#include "world/gm/atoncerefusals.h"
#include "world/gm/salarymemo.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/prefetch.h"
#include "world/records/contract.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

struct Sheet {
  int depth = 0;
  QVector<OfferSheetEntry> entries;  // by player id
  QVector<OfferFloorKey> keys;       // by player id: of each current entry, its key (null player: none)
  QVector<qint32> closedTeams;       // the entries' runs of teams with closed talks
  QVector<quint64> closedSets;       // the long runs' sets of bits, setWords words each
  int setWords = 0;                  // taken at the first set: the team list's size in words
  WorldEventSubscription moves;
  bool verify = false;
  int misses = 0;
};

Sheet& TheSheet() {
  static Sheet sheet;
  return sheet;
}

quint64 ClosedBit(qint32 team) { return quint64{1} << (static_cast<quint32>(team) & 63u); }

// A run of at least this many teams is kept as a set too: a player whose talks many clubs closed
// is asked by the next club without a walk of them all.
constexpr qint32 kSetFromCount = 16;

// Makes the entry's set from its run; none when a team id lies past the set's range.
void BuildSet(Sheet& sheet, OfferSheetEntry& entry) {
  entry.closedSet = -1;
  if (sheet.setWords == 0) sheet.setWords = (g_TeamList.size() + 63) / 64;
  const auto range = static_cast<quint32>(sheet.setWords) * 64u;
  const qint32* run = sheet.closedTeams.constData() + entry.closedFrom;
  for (int i = 0; i < entry.closedCount; ++i)
    if (static_cast<quint32>(run[i]) >= range) return;
  const int at = sheet.closedSets.size();
  sheet.closedSets.resize(at + sheet.setWords);
  quint64* set = sheet.closedSets.data() + at;
  std::fill(set, set + sheet.setWords, quint64{0});
  for (int i = 0; i < entry.closedCount; ++i) {
    const auto team = static_cast<quint32>(run[i]);
    set[team / 64] |= quint64{1} << (team % 64);
  }
  entry.closedSet = at;
}

// What does not depend on the league.
void TakePlayer(Sheet& sheet, const CPlayer& player, OfferSheetEntry& entry) {
  entry.player = &player;
  entry.league = -1;
  entry.closedFrom = sheet.closedTeams.size();
  entry.closedCount = 0;
  entry.closedMask = 0;
  entry.askedTeam = -1;
  entry.askedUpTo = 0;
  entry.askedClosed = false;
  entry.openOffer = false;
  for (const CContract& contract : player.contracts) {
    if (contract.status == CContract::kOpenOffer) entry.openOffer = true;
    if (contract.status != CContract::kClosedByPlayer) continue;
    sheet.closedTeams.append(contract.teamId);
    entry.closedMask |= ClosedBit(contract.teamId);
    ++entry.closedCount;
  }
  if (const QVector<qint32>* apart = AtOnceRefusalsOf(player.id))
    for (const qint32 team : *apart) {
      sheet.closedTeams.append(team);
      entry.closedMask |= ClosedBit(team);
      ++entry.closedCount;
    }
  entry.closedRoom = entry.closedCount;
  entry.closedSet = -1;
  if (entry.closedCount >= kSetFromCount) BuildSet(sheet, entry);
  entry.franchise = player.franchiseTeamId;
  const CTeam* franchise = GetTeamByIndex(entry.franchise);
  const CLeague* home = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  entry.franchiseKnown = franchise != nullptr;
  entry.homeFee = home ? home->GetAgreement(home->id) : 0;
  entry.bestPosition = static_cast<qint8>(player.GetBestPosition());
}

void TakeLeague(const CPlayer& player, qint32 league, OfferSheetEntry& entry) {
  entry.league = league;
  const CLeague* own = GetLeagueByIndex(league);
  entry.leagueValue = own ? player.leagueDemands.value(own->id, 0) : 0;
  entry.nextType = player.GetContractNextTyp(league);
}

void Take(Sheet& sheet, const CPlayer& player, qint32 league, OfferSheetEntry& entry) {
  TakePlayer(sheet, player, entry);
  TakeLeague(player, league, entry);
}

bool Same(const Sheet& sheet, const OfferSheetEntry& a, const OfferSheetEntry& b) {
  if (a.closedCount != b.closedCount || a.openOffer != b.openOffer || a.franchise != b.franchise ||
      a.franchiseKnown != b.franchiseKnown || a.homeFee != b.homeFee || a.leagueValue != b.leagueValue ||
      a.nextType != b.nextType || a.bestPosition != b.bestPosition)
    return false;
  // The same teams: a run read afresh puts the refusals kept apart after the contracts' ones.
  QVector<qint32> first(sheet.closedTeams.cbegin() + a.closedFrom,
                        sheet.closedTeams.cbegin() + a.closedFrom + a.closedCount);
  QVector<qint32> second(sheet.closedTeams.cbegin() + b.closedFrom,
                         sheet.closedTeams.cbegin() + b.closedFrom + b.closedCount);
  std::sort(first.begin(), first.end());
  std::sort(second.begin(), second.end());
  return first == second;
}

// The set follows a team just added to the run; a run grown long gets one.
void AddToSet(Sheet& sheet, OfferSheetEntry& entry, qint32 team) {
  if (entry.closedSet < 0) {
    if (entry.closedCount >= kSetFromCount) BuildSet(sheet, entry);
    return;
  }
  const auto bit = static_cast<quint32>(team);
  if (bit >= static_cast<quint32>(sheet.setWords) * 64u) {
    entry.closedSet = -1;
    return;
  }
  sheet.closedSets[entry.closedSet + static_cast<int>(bit / 64)] |= quint64{1} << (bit % 64);
}

// Adds a team to the entry's run. A full run not at the end of the pool moves there with room
// for as many again: a player's talks closed one club after another cost a copy now and then,
// not one per club.
void AppendClosed(Sheet& sheet, OfferSheetEntry& entry, qint32 team) {
  entry.closedMask |= ClosedBit(team);
  if (entry.closedCount == entry.closedRoom) {
    if (entry.closedFrom + entry.closedRoom == sheet.closedTeams.size()) {
      sheet.closedTeams.append(team);
      ++entry.closedRoom;
      ++entry.closedCount;
      AddToSet(sheet, entry, team);
      return;
    }
    const int run = entry.closedFrom;
    const int room = std::max(2 * entry.closedCount, 4);
    entry.closedFrom = sheet.closedTeams.size();
    entry.closedRoom = room;
    sheet.closedTeams.resize(entry.closedFrom + room);
    qint32* pool = sheet.closedTeams.data();
    std::copy(pool + run, pool + run + entry.closedCount, pool + entry.closedFrom);
  }
  sheet.closedTeams[entry.closedFrom + entry.closedCount] = team;
  ++entry.closedCount;
  AddToSet(sheet, entry, team);
}

void Mark(Sheet& sheet, qint32 id) {
  if (id < 0) return;
  if (id >= sheet.entries.size()) sheet.entries.resize(std::max(id + 1, g_PlayerList.size()));
  sheet.entries[id].moved = true;
  if (id < sheet.keys.size()) sheet.keys[id].player = nullptr;
}

// The key of the entry at `id` as it now stands: none while it is to be taken again.
void KeepKey(Sheet& sheet, qint32 id) {
  if (sheet.keys.size() < sheet.entries.size()) sheet.keys.resize(sheet.entries.size());
  const OfferSheetEntry& entry = sheet.entries.at(id);
  OfferFloorKey& key = sheet.keys[id];
  if (entry.moved || !entry.player) {
    key.player = nullptr;
    return;
  }
  key.player = entry.player;
  key.league = entry.league;
  key.closedMask = entry.closedMask;
  key.leagueValue = entry.leagueValue;
  key.nextType = entry.nextType;
  key.openOffer = entry.openOffer;
  key.franchise = entry.franchise;
  key.franchiseKnown = entry.franchiseKnown;
  key.homeFee = entry.homeFee;
  key.bestPosition = entry.bestPosition;
}

}  // namespace

bool OfferSheetEntry::TalksOpenWith(qint32 teamId) const {
  if ((closedMask & ClosedBit(teamId)) == 0) return true;  // no team of the run shares the bit
  if (closedSet >= 0) {
    Sheet& sheet = TheSheet();
    const auto bit = static_cast<quint32>(teamId);
    // Every team of the run lies in the set's range.
    const bool open = bit >= static_cast<quint32>(sheet.setWords) * 64u ||
                      ((sheet.closedSets.at(closedSet + static_cast<int>(bit / 64)) >> (bit % 64)) & 1u) == 0;
    if (sheet.verify) {
      const qint32* closed = sheet.closedTeams.constData() + closedFrom;
      if (open != (std::find(closed, closed + closedCount, teamId) == closed + closedCount)) ++sheet.misses;
    }
    return open;
  }
  int from = 0;
  if (askedTeam == teamId) {
    if (askedClosed) return false;
    from = askedUpTo;
  }
  const qint32* closed = TheSheet().closedTeams.constData() + closedFrom;
  askedTeam = teamId;
  for (int i = from; i < closedCount; ++i)
    if (closed[i] == teamId) {
      askedClosed = true;
      return false;
    }
  askedClosed = false;
  askedUpTo = closedCount;
  return true;
}

OfferSheetScope::OfferSheetScope() {
  Sheet& sheet = TheSheet();
  if (sheet.depth++ > 0) return;
  sheet.moves = SubscribeWorldEvent<PlayerMoved>(WorldSubscriberRank::kObserver,
                                                 [](const PlayerMoved& moved) { Mark(TheSheet(), moved.player); });
}

OfferSheetScope::~OfferSheetScope() {
  Sheet& sheet = TheSheet();
  if (--sheet.depth > 0) return;
  sheet.moves.Reset();
  sheet.entries.clear();
  sheet.keys.clear();
  sheet.closedTeams.clear();
  sheet.closedSets.clear();
  sheet.setWords = 0;
}

const OfferSheetEntry* FindOfferSheetEntry(const CPlayer* player, qint32 league) {
  Sheet& sheet = TheSheet();
  if (sheet.depth == 0 || !player || player->id < 0) return nullptr;
  const qint32 id = player->id;
  if (id >= sheet.entries.size()) sheet.entries.resize(std::max(id + 1, g_PlayerList.size()));
  OfferSheetEntry& entry = sheet.entries[id];
  if (entry.moved || entry.player != player) {
    Take(sheet, *player, league, entry);
    entry.moved = false;
  } else if (entry.league != league) {
    TakeLeague(*player, league, entry);
  } else if (sheet.verify) {
    OfferSheetEntry now;
    const int sets = sheet.closedSets.size();
    Take(sheet, *player, league, now);
    if (!Same(sheet, entry, now)) {
      ++sheet.misses;
      Take(sheet, *player, league, entry);
    } else {
      sheet.closedTeams.resize(now.closedFrom);  // the run and set just read again go
      sheet.closedSets.resize(sets);
    }
  }
  KeepKey(sheet, id);
  return &entry;
}

const OfferFloorKey* FindOfferFloorKey(qint32 id, const CPlayer* player, qint32 league) {
  const Sheet& sheet = TheSheet();
  if (sheet.depth == 0 || sheet.verify || !player || id < 0 || id >= sheet.keys.size()) return nullptr;
  const OfferFloorKey& key = sheet.keys.at(id);
  return key.player == player && key.league == league ? &key : nullptr;
}

bool OfferFloorTalksOpenWith(qint32 id, qint32 teamId) {
  const Sheet& sheet = TheSheet();
  return id >= 0 && id < sheet.entries.size() && sheet.entries.at(id).TalksOpenWith(teamId);
}

void PrefetchOfferFloorKey(qint32 playerId) {
  const QVector<OfferFloorKey>& keys = TheSheet().keys;
  if (playerId < 0 || playerId >= keys.size()) return;
  const char* at = reinterpret_cast<const char*>(keys.constData() + playerId);
  FetchFields(at, at + sizeof(OfferFloorKey) - 1);
}

OfferSheetPrefetch::OfferSheetPrefetch() : entries_(&TheSheet().entries) {}

void NoteTalksChanged(const CPlayer* player) {
  Sheet& sheet = TheSheet();
  if (!player) return;
  if (sheet.depth > 0) Mark(sheet, player->id);
  NoteSalaryDemandInputsChanged(player->id);
}

TalksChangeNotice::TalksChangeNotice(const CPlayer* player)
    : player_(player), from_(player ? player->contracts.size() : 0) {}

void NoteTalksAppended(const CPlayer* player, int from) {
  Sheet& sheet = TheSheet();
  if (sheet.depth == 0 || !player || player->id < 0 || player->id >= sheet.entries.size()) return;
  OfferSheetEntry& entry = sheet.entries[player->id];
  if (entry.moved || entry.player != player) return;  // taken afresh at the next lookup
  if (player->contracts.size() < from) {
    entry.moved = true;
    KeepKey(sheet, player->id);
    return;
  }
  for (int i = from; i < player->contracts.size(); ++i) {
    const CContract& contract = player->contracts.at(i);
    if (contract.status == CContract::kOpenOffer) entry.openOffer = true;
    if (contract.status == CContract::kClosedByPlayer) AppendClosed(sheet, entry, contract.teamId);
  }
  if (entry.league >= 0) TakeLeague(*player, entry.league, entry);  // his demands may have risen
  KeepKey(sheet, player->id);
}

void NoteTalksClosedApart(const CPlayer* player, qint32 teamId) {
  Sheet& sheet = TheSheet();
  if (sheet.depth == 0 || !player || player->id < 0 || player->id >= sheet.entries.size()) return;
  OfferSheetEntry& entry = sheet.entries[player->id];
  if (entry.moved || entry.player != player) return;  // taken afresh at the next lookup
  AppendClosed(sheet, entry, teamId);
  KeepKey(sheet, player->id);
}

void SetOfferSheetVerification(bool on) {
  TheSheet().verify = on;
  TheSheet().keys.clear();
  TheSheet().misses = 0;
}

int OfferSheetMisses() { return TheSheet().misses; }
