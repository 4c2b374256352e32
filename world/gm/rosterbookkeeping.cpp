// Waiver claims, releases, franchise roster and rights bookkeeping, protection lists, captains
// and the renewal of the draft-pick tables.
#include <QtAlgorithms>
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/rightsindex.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Written through SetRightsTeam where a club gives up a player's rights and no other club takes
// them over.
constexpr qint32 kNoRightsHolder = -2;

bool IsInWorld(const CPlayer* player) { return player && !player->retired && !player->removed; }

// Falls back to the listed position when GetBestPosition gives a negative value, so callers can
// compare the result with position constants directly.
int BestPositionOf(const CPlayer& player) {
  const int best = player.GetBestPosition();
  return best >= 0 ? best : player.position;
}

// Matching cells are blanked, not removed, because a cell's place in the vector is its place in
// the lines. Every match is cleared, since one player can stand in several.
void ClearSlots(QVector<qint32>& cells, qint32 playerId) {
  for (qint32& slot : cells)
    if (slot == playerId) slot = kNoPlayerSlot;
}

// Protection score: estimated ability, plus most of the gap to the potential for a player of 25
// or younger.
void ScoreForProtection(CPlayer& player, const CTeam& team) {
  // At 22 with ability 6.0 and potential 8.0 the score is 6.0 + 0.95 * 2.0 = 7.9; at 26 it stays
  // 6.0. The result lives in the player's shared sortScore, so the sort that uses it has to run
  // before another ranking overwrites it.
  const double ability = player.GetEstimatedAbility(&team);
  player.sortScore = ability;
  if (player.GetAge() <= 25) player.sortScore += 0.95 * (player.GetEstimatedPotential(&team) - ability);
}

// Protects the first `count` players of the sorted list that pass `take`.
template <class Take>
void ProtectFirst(CTeam& team, const QList<CPlayer*>& sorted, int count, Take take) {
  // Players already protected are passed over without using up the quota, so successive calls with
  // different tests add to one list. A quota of zero or less protects nobody, and a list that runs
  // out leaves the quota partly unused.
  for (CPlayer* player : sorted) {
    if (count <= 0) break;
    if (team.IsPlayerProtected(player) || !take(*player)) continue;
    team.protectionList.append(player);
    --count;
  }
}

}  // namespace

bool CTeam::CheckWaiverForPlayer(int playerIndex) const {
  const CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("CheckWaiverForPlayer - Player -> NULL "));
    return false;
  }
  return waiverClaims.contains(player->id);
}

// Blanks the first matching claim in place, so the other claims keep their positions and the
// vector its length. An id without a claim changes nothing.
void CTeam::RemoveWaiverClaim(qint32 playerId) {
  const int slot = waiverClaims.indexOf(playerId);
  if (slot >= 0) waiverClaims[slot] = kNoPlayerSlot;
}

void CTeam::ReleasePlayer(CPlayer* player, bool payCompensation) {
  // The club is looked up before the release, while player->team still names it. A null player
  // gives a null club here and is traced and dropped in ReleasePlayerByManager.
  CTeam* club = player ? GetTeamByIndex(player->team) : nullptr;
  if (club && club->IsHumanControlled()) {
    club->lastReleasedPlayer = player->id;
    club->lastReleasedBy = id;
  }
  ReleasePlayerByManager(player, payCompensation);
}

void CTeam::ReleasePlayerByManager(CPlayer* player, bool payCompensation) {
  // Missing league rules are only traced; the release still goes ahead.
  if (!RulesOf(GetLeagueByIndex(league)) && g_trace_mode)
    TraceLog(QStringLiteral("Release Player - League has no Rules!"));
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("Release Player - Player -> NULL "));
    return;
  }
  player->RemoveFromCaptaincy();
  // Clears this team's own slots as well, because the player may be with another club:
  // RemoveRightsMaxAge also releases a player whose contract names this team while he plays
  // elsewhere.
  RemoveFromCaptaincy(player->id);
  // The contract is read and compensation settled before ReleaseFromTeam runs. Junior contracts
  // are never compensated, whatever payCompensation says.
  if (const CContract* contract = player->GetContract(false, false)) {
    if (payCompensation && contract->type != CContract::kJunior) PayPlayerCompensation(player);
  } else if (!player->GetTryoutContract() && g_trace_mode) {
    TraceLog(QStringLiteral("Release Player - %1 has no Contract!").arg(player->GetFullName()));
  }
  player->ReleaseFromTeam(true, false);
  // The team's own lists hold plain pointers and ids, so each is purged here; removeAll also takes
  // out duplicates.
  RemoveFromPositionLists(player);
  franchiseRoster.removeAll(player);
  idTable.removeAll(player->id);
}

void CTeam::RemoveFromPositionLists(const CPlayer* player) {
  // The lists store non-const pointers; the cast only serves the comparison, and the player is not
  // changed.
  CPlayer* key = const_cast<CPlayer*>(player);
  goalies.removeAll(key);
  defencemen.removeAll(key);
  forwards.removeAll(key);
}

void CTeam::RemoveFromLines(qint32 playerId) {
  for (QVector<qint32>* cells : {&forwardLines, &defencePairs, &powerPlay54, &powerPlay53, &penaltyKill45,
                                 &penaltyKill35, &fourOnFour, &extraAttackers, &shootoutShooters, &lineupGoalies})
    ClearSlots(*cells, playerId);
}

// Empties the slot without moving an alternate up; filling the gap is left to KiChooseCaptains
// with fillOnly.
void CTeam::RemoveFromCaptaincy(qint32 playerId) {
  if (playerId == kNoPlayerSlot) return;
  for (qint32* slot : {&captain, &alternateCaptain1, &alternateCaptain2})
    if (*slot == playerId) *slot = kNoPlayerSlot;
}

void CTeam::AddToFranchiseRoster(CPlayer* player) {
  if (!player) return;
  if (franchiseRoster.contains(player)) {
    // A second entry would count him twice and break the walks that remove players.
    if (g_trace_mode)
      TraceLog(QStringLiteral("AddToFranchiseRoster player already existing -> %1 (%2)")
                   .arg(player->GetFullName(), WorldDate().toString(Qt::TextDate)));
    return;
  }
  franchiseRoster.append(player);
}

void CTeam::RemoveFromLeague() {
  // Kept for the rights calls in the loop; the team's own league, conference and division are
  // cleared only after players and staff have been dealt with.
  const qint32 ownLeague = league;
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->retired) continue;
    // A player here on behalf of another franchise goes back to it. His franchiseTeamId is not
    // this team, so the next block, which ends contracts and rights, passes him by.
    if (player->team == id && player->franchiseTeamId != id && player->franchiseTeamId >= 0) {
      // NoteRosterMove precedes the write to team or franchiseTeamId, as it does wherever this
      // code moves a player; keep that order.
      NoteRosterMove(player);
      player->team = player->franchiseTeamId;
      player->AssignJerseyNumber(false);
    }
    if (player->franchiseTeamId == id) {
      if (CContract* contract = player->GetContract(false, false)) contract->status = CContract::kEnded;
      franchiseRoster.removeAll(player);
      player->RemoveFromFranchiseRoster();
      NoteRosterMove(player);
      player->team = kNoIndex;
      player->franchiseTeamId = kNoIndex;
      if (ownLeague >= 0) player->SetRightsTeam(ownLeague, kNoRightsHolder);
    }
  }
  for (CPersonal* staff : g_PersonalList) {
    if (!staff || staff->team != id) continue;
    staff->team = kNoIndex;
    staff->salary = 0;
  }
  active = false;
  league = kNoIndex;
  conference = kNoIndex;
  division = kNoIndex;
}

void CTeam::RemoveRightsMaxAge(bool byAge, bool nextSeason) {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) {
    if (g_trace_mode) TraceLog(QStringLiteral("RemoveRightsMaxAge: m_iLeagueId -> -1"));
    return;
  }
  const CLeagueRules* rules = RulesOf(own);
  if (!rules) return;
  // nextSeason matters only when byAge is false. With a world date in 2024 and nextSeason set, a
  // player born in 2004 counts as 2025 - 2004 = 21: over a maximumAge of 20, but kept under one of
  // 21.
  const int year = WorldDate().year() + (nextSeason ? 1 : 0);
  // The holders taken before any release; a release gives no other player these rights.
  QVector<CPlayer*> players;
  CollectRightsCandidates(league, id, players);
  for (CPlayer* player : qAsConst(players)) {
    if (!IsInWorld(player) || player->GetRightsTeam(league) != id) continue;
    const int age = byAge ? player->GetAge() : year - player->GetBirthYear();
    if (age <= rules->maximumAge) continue;
    const CContract* contract = player->GetContract(false, false);
    // A player on the team or under contract to it needs a full release with compensation; for
    // anyone else only the rights entry is dropped.
    if (player->team == id || (contract && contract->teamId == id))
      ReleasePlayer(player, true);
    else
      player->SetRightsTeam(league, kNoRightsHolder);
  }
}

void CTeam::KiClearPlayerProtectedList() {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) {
    if (g_trace_mode) TraceLog(QStringLiteral("KiClearPlayerProtectedList: m_iLeagueId -> -1"));
    return;
  }
  const CLeagueRules* rules = RulesOf(own);
  const int size = rules ? rules->playerProtectedList : 0;
  if (size <= 0) return;
  QVector<CPlayer*> holders;
  CollectRightsCandidates(league, id, holders);
  QList<CPlayer*> held;
  for (CPlayer* player : qAsConst(holders))
    if (IsInWorld(player)) held.append(player);
  if (held.size() <= size) return;
  std::stable_sort(held.begin(), held.end(), SortPlayersByPotentialRatingAsc);
  // The first pass costs no contract: it drops rights to players outside the franchise, from the
  // front of the sorted list. The index stays put after a removal because the next player slides
  // into that place.
  for (int i = 0; i < held.size() && held.size() > size;) {
    CPlayer* player = held.at(i);
    if (player->franchiseTeamId != id) {
      player->SetRightsTeam(league, kNoRightsHolder);
      held.removeAt(i);
    } else {
      ++i;
    }
  }
  // Franchise players are released only for what is still over. With a limit of 50 and 53 held,
  // two of them outside the franchise, those two lose their rights and one franchise player is
  // released.
  while (held.size() > size) {
    CPlayer* player = held.takeFirst();
    ReleasePlayer(player, true);
  }
}

// Works in two modes. Without onePick the list is rebuilt from the draft's quotas; with it, at
// most one player is added between rounds and taken out of the draft's prospects. Both rank
// players by ScoreForProtection.
void CTeam::KiSetProtectionList(CDraft* draft, bool onePick) {
  if (!draft) return;
  const int minimumAge = draft->minAgeOne;
  const auto oldEnough = [minimumAge](const CPlayer& player) { return player.GetAge() >= minimumAge; };
  const auto isGoalie = [](const CPlayer& player) { return BestPositionOf(player) == kPositionGoalie; };
  const auto isDefence = [](const CPlayer& player) {
    const int best = BestPositionOf(player);
    return best == kPositionLeftDefence || best == kPositionRightDefence;
  };
  // Relies on the forward positions being numbered from kPositionLeftWing upwards, after goalie
  // and defence.
  const auto isForward = [](const CPlayer& player) { return BestPositionOf(player) >= kPositionLeftWing; };

  QList<CPlayer*> organisation;
  for (CPlayer* player : franchiseRoster) {
    if (!IsInWorld(player)) continue;
    ScoreForProtection(*player, *this);
    organisation.append(player);
  }
  std::stable_sort(organisation.begin(), organisation.end(), SortPlayersBySortScoreDesc);

  if (!onePick) {
    protectionList.clear();
    QList<CPlayer*> eligible;
    for (CPlayer* player : g_PlayerList) {
      if (!IsInWorld(player) || player->franchiseTeamId != id || IsPlayerProtected(player)) continue;
      if (!player->MeetsGamesPlayedRule(this, draft)) continue;
      ScoreForProtection(*player, *this);
      eligible.append(player);
    }
    std::stable_sort(eligible.begin(), eligible.end(), SortPlayersBySortScoreDesc);
    ProtectFirst(*this, eligible, draft->protectGoalies,
                 [&](const CPlayer& player) { return isGoalie(player) && oldEnough(player); });
    // A positive protectSkaters means one common quota for all skaters; otherwise defencemen and
    // forwards have quotas of their own.
    if (draft->protectSkaters > 0) {
      ProtectFirst(*this, eligible, draft->protectSkaters,
                   [&](const CPlayer& player) { return !isGoalie(player) && oldEnough(player); });
    } else {
      ProtectFirst(*this, eligible, draft->protectDefencemen, isDefence);
      ProtectFirst(*this, organisation, draft->protectForwards,
                   [&](const CPlayer& player) { return isForward(player) && oldEnough(player); });
    }
    return;
  }

  // The round about to start: currentRound 0 gives round 1, which can add a goalie, and
  // currentRound 5 gives round 6, which can add a skater. Rounds 3 to 5 and those after 19 add
  // nobody.
  const int round = draft->currentRound + 1;
  const auto countProtected = [this](bool goaliesWanted) {
    return static_cast<int>(std::count_if(protectionList.cbegin(), protectionList.cend(), [&](const CPlayer* player) {
      return player && (BestPositionOf(*player) == kPositionGoalie) == goaliesWanted;
    }));
  };
  bool goalie = false;
  if (round == 1 && countProtected(true) < draft->refillGoalies)
    goalie = true;
  else if (!((round == 2 || (round >= 6 && round <= 19)) && countProtected(false) < draft->refillSkaters))
    return;
  // The organisation is already sorted by score, so the first player who passes is the best one
  // left. If none passes, the list and the prospects stay as they were.
  for (CPlayer* player : organisation) {
    if (IsPlayerProtected(player) || !oldEnough(*player) || isGoalie(*player) != goalie) continue;
    protectionList.append(player);
    draft->prospects.removeAll(player);
    return;
  }
}

// With fillOnly the present holders stay and only vacant slots are filled; otherwise all three are
// chosen afresh, and keepBonus favours the present holders.
void CTeam::KiChooseCaptains(bool keepBonus, bool fillOnly) {
  qint32* const cells[3] = {&captain, &alternateCaptain1, &alternateCaptain2};
  if (!fillOnly) {
    const quint16 leaving[3] = {7, 6, 5};
    // Holders get the leaving event before the new choice is known, so one who is chosen again
    // receives both events.
    for (int s = 0; s < 3; ++s)
      if (CPlayer* holder = GetPlayerByIndex(*cells[s])) holder->AddMoodEvent(leaving[s]);
  }
  CPlayer* best[3] = {nullptr, nullptr, nullptr};
  int bestScore[3] = {0, 0, 0};
  for (CPlayer* player : RosterCandidates(id)) {
    if (!player || player->retired || player->team != id) continue;
    if (player->position == kPositionGoalie || BestPositionOf(*player) <= kPositionGoalie) continue;
    const bool holdsSlot = player->id == captain || player->id == alternateCaptain1 || player->id == alternateCaptain2;
    if (fillOnly && holdsSlot) continue;
    // Leadership dominates: one point equals 50 rating points. Leadership 3 and rating 70 give
    // 220; under 25 that falls to 200, and a sitting captain with keepBonus gets 235.
    int score = player->leadership * 50 + player->overallRating;
    if (player->GetAge() < 25) score -= 20;
    if (keepBonus) {
      if (player->id == captain) score += 35;
      if (player->id == alternateCaptain1) score += 20;
      if (player->id == alternateCaptain2) score += 10;
    }
    if (score <= 0) continue;
    // Inserts into a descending top three. With 200, 150 and 100 held, a score of 180 takes the
    // second place, 150 moves to third and 100 drops out. On a tie the earlier player stays ahead.
    for (int place = 0; place < 3; ++place) {
      if (best[place] && score <= bestScore[place]) continue;
      for (int later = 2; later > place; --later) {
        best[later] = best[later - 1];
        bestScore[later] = bestScore[later - 1];
      }
      best[place] = player;
      bestScore[place] = score;
      break;
    }
  }
  const quint16 chosen[3] = {10, 9, 8};
  if (!fillOnly) {
    for (int s = 0; s < 3; ++s) {
      *cells[s] = best[s] ? best[s]->id : kNoPlayerSlot;
      if (best[s]) best[s]->AddMoodEvent(chosen[s]);
    }
    return;
  }
  int next = 0;
  // Takes the best unused candidate whatever the slot, while the mood event follows the slot. With
  // only the alternates vacant, best[0] becomes first alternate and best[1] second; without
  // candidates the slot stays empty.
  const auto fill = [&](int s) {
    if (next >= 3 || !best[next]) return;
    *cells[s] = best[next]->id;
    best[next++]->AddMoodEvent(chosen[s]);
  };
  if (captain == kNoPlayerSlot) {
    fill(0);
    if (alternateCaptain1 == kNoPlayerSlot) fill(1);
  } else if (alternateCaptain1 == kNoPlayerSlot) {
    fill(1);
  }
  if (alternateCaptain2 == kNoPlayerSlot) fill(2);
}

namespace {

// Drops the concluded draft's rounds from the front of the table and appends the picks of
// `season`, owned by the team.
void RenewPickTable(QVector<quint16>& table, quint16& count, int rounds, int season, qint32 teamId) {
  // A draft without rounds leaves both the table and its count untouched.
  if (rounds <= 0) return;
  // The removal is capped at the table's size, so a short or empty table is simply emptied before
  // the new picks go in.
  table.remove(0, std::min<int>(kDraftPickFields * rounds, table.size()));
  for (int round = 1; round <= rounds; ++round)
    table << static_cast<quint16>(season) << static_cast<quint16>(round) << static_cast<quint16>(teamId);
  // Recounted from the table itself, so the count agrees with it even when fewer picks were
  // dropped than added.
  count = static_cast<quint16>(table.size() / kDraftPickFields);
}

// An unset draftYear, zero or below, falls back to the year of the draft's date.
int DraftYearOf(const CDraft& draft) { return draft.draftYear > 0 ? draft.draftYear : draft.date.year(); }

}  // namespace

// The new picks lie four years past the league's draft: one of 2024 adds picks for 2028. Without a
// league or draft nothing changes.
void CTeam::AddNewDraftPicks() {
  const CLeague* own = GetLeagueByIndex(league);
  const CDraft* draft = own ? GetDraftByIndex(own->draftIndex) : nullptr;
  if (draft) RenewPickTable(draftPicks, draftPickCount, draft->rounds, DraftYearOf(*draft) + 4, id);
}

// The second draft has its own table and count and looks three years ahead, so a 2024 draft adds
// 2027.
void CTeam::AddNewSecondDraftPicks() {
  const CLeague* own = GetLeagueByIndex(league);
  const CDraft* draft = own ? GetDraftByIndex(own->secondDraftIndex) : nullptr;
  if (draft) RenewPickTable(draftPicks2, draftPickCount2, draft->rounds, DraftYearOf(*draft) + 3, id);
}
