// The compact table of what the computer's free-agent pricing reads of a player's contracts.
#include "world/gm/offersheet.h"

#include <QVector>
#include <algorithm>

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
  QVector<qint32> closedTeams;       // the entries' runs of teams with closed talks
  WorldEventSubscription moves;
  bool verify = false;
  int misses = 0;
};

Sheet& TheSheet() {
  static Sheet sheet;
  return sheet;
}

quint64 ClosedBit(qint32 team) { return quint64{1} << (static_cast<quint32>(team) & 63u); }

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
  entry.closedRoom = entry.closedCount;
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
  for (int i = 0; i < a.closedCount; ++i)
    if (sheet.closedTeams.at(a.closedFrom + i) != sheet.closedTeams.at(b.closedFrom + i)) return false;
  return true;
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
}

void Mark(Sheet& sheet, qint32 id) {
  if (id < 0) return;
  if (id >= sheet.entries.size()) sheet.entries.resize(std::max(id + 1, g_PlayerList.size()));
  sheet.entries[id].moved = true;
}

}  // namespace

bool OfferSheetEntry::TalksOpenWith(qint32 teamId) const {
  if ((closedMask & ClosedBit(teamId)) == 0) return true;  // no team of the run shares the bit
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
  sheet.closedTeams.clear();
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
    Take(sheet, *player, league, now);
    if (!Same(sheet, entry, now)) {
      ++sheet.misses;
      Take(sheet, *player, league, entry);
    } else {
      sheet.closedTeams.resize(now.closedFrom);  // the run just read again goes
    }
  }
  return &entry;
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
    return;
  }
  for (int i = from; i < player->contracts.size(); ++i) {
    const CContract& contract = player->contracts.at(i);
    if (contract.status == CContract::kOpenOffer) entry.openOffer = true;
    if (contract.status == CContract::kClosedByPlayer) AppendClosed(sheet, entry, contract.teamId);
  }
  if (entry.league >= 0) TakeLeague(*player, entry.league, entry);  // his demands may have risen
}

void SetOfferSheetVerification(bool on) {
  TheSheet().verify = on;
  TheSheet().misses = 0;
}

int OfferSheetMisses() { return TheSheet().misses; }
