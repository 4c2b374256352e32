// Tryout players and the small team checks of the computer's jobs.
#include <QtAlgorithms>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/order/teamorder.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/openofferindex.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamstatline.h"

namespace {

// Rights value given to a created player in a league that keeps rights. It lies below -1, and
// GetTryoutPlayer turns down another team's rights value of -1 or more, so this one leaves him
// open to later searches.
constexpr qint32 kNoRightsHolder = -2;
constexpr int kSisterLeagues = 2;
constexpr int kJuniorRounds = 3;

// Falls back to the stored position when GetBestPosition gives a negative result, so the position
// comparisons below still have something to compare.
int BestPositionOf(const CPlayer& player) {
  const int best = player.GetBestPosition();
  return best >= 0 ? best : player.position;
}

QString Today() { return WorldDate().toString(Qt::ISODate); }

// The first two other full, playable leagues that share the league's entry or second draft.
QList<const CLeague*> SisterLeagues(const CLeague& own) {
  QList<const CLeague*> sisters;
  for (const CLeague* other : g_LeagueList) {
    if (sisters.size() >= kSisterLeagues) break;
    if (!other || other == &own || !other->isFullLeague || !other->isPlayable) continue;
    // The league's own index must be non-negative before it is compared, or two leagues that both
    // hold -1 would count as sharing a draft. The comparison also crosses over: an own entry draft
    // of 3 matches a league whose second draft is 3.
    const bool shares =
        (own.draftIndex >= 0 && (other->draftIndex == own.draftIndex || other->secondDraftIndex == own.draftIndex)) ||
        (own.secondDraftIndex >= 0 &&
         (other->draftIndex == own.secondDraftIndex || other->secondDraftIndex == own.secondDraftIndex));
    if (shares) sisters.append(other);
  }
  return sisters;
}

// Skaters: the integer mean of the four skater summaries; goalies: of the two goalie ones.
int RatingAverage(const CPlayer& player) {
  if (BestPositionOf(player) == kPositionGoalie)
    return (player.GetGoaliePositionRating() + player.GetGoalieStickRating()) / 2;
  return (player.GetCompositeRatingA() + player.GetDefensiveCompositeRating() + player.GetCompositeRatingB() +
          player.GetCompositeRatingC()) /
         4;
}

// The junior status fits the league type (a professional league takes every status).
bool JuniorStatusFits(quint16 status, qint32 leagueType) {
  if (leagueType == -1) return true;
  // Type 1 takes statuses 0 to 3, while type 0 takes only 0 and 2. A status above 3 fits only type
  // -1, which has already returned.
  switch (status) {
    case 0:
      return true;
    case 1:
      return leagueType == 1 || leagueType == 2 || leagueType == 3;
    case 2:
      return leagueType == 0 || leagueType == 1 || leagueType == 3;
    case 3:
      return leagueType == 1;
    default:
      return false;
  }
}

// An ability up to 6.0 fits every league; above that the prestige sets the ceiling. A prestige of
// 0.75 admits up to 7.5, and one of 0.5 still admits 6.0, not just 5.0.
bool AbilityFitsLeague(const CPlayer& player, const CLeague& league) {
  return player.ability <= 6.0 || player.ability <= league.prestige * 10.0;
}

// Keeps the candidate of the highest overall value.
void KeepBest(CPlayer*& best, CPlayer* candidate) {
  // The comparison is strict, so of two equal candidates the one met first stays.
  if (!best || candidate->overallRating > best->overallRating) best = candidate;
}

}  // namespace

// Fills a place at `position` in three stages: unattached players, then juniors of clubs in
// leagues that are not played, then a newly created player. A player found in the first two stages
// is moved to this team and put on a tryout contract here; CreateTryoutPlayer does the same work
// for a new one. Returns his id, or kNoIndex when the team has no league.
qint32 CTeam::GetTryoutPlayer(int position, bool prospect) {
  CLeague* own = GetLeagueByIndex(league);
  if (!own) return kNoIndex;
  const CLeagueRules* rules = RulesOf(own);
  const bool keepsRights = rules && rules->leagueRights;
  const QList<const CLeague*> sisters = SisterLeagues(*own);
  const bool professional = own->juniorType == kProfessionalLeague;

  // Shared by both searches, so an unattached player and a junior meet the same tests of position,
  // injury, eligibility, age, rating and rights.
  const auto qualifies = [&](const CPlayer& player) {
    if (BestPositionOf(player) != position || player.injury != kNoInjury) return false;
    if (own->IsPlayerForeigner(&player, this) || !CanPlayerJoinRoster(&player)) return false;
    if (!professional && !player.CanPlayInLeague(own)) return false;
    if (prospect && !IsTooYoungForLeague(&player)) return false;
    // The limit is exclusive: with a roster rating limit of 600, an average of 649 passes and 650
    // does not.
    if (RatingAverage(player) >= own->GetRosterRatingLimit() + 50) return false;
    // A player whose rights this team holds passes at once. For anyone else the rights value must
    // be below -1 in this league and in each sister league; -1 itself is refused.
    if (keepsRights && player.GetRightsTeam(league) != id) {
      if (player.GetRightsTeam(league) >= -1) return false;
      for (const CLeague* sister : sisters)
        if (player.GetRightsTeam(sister->id) >= -1) return false;
    }
    return true;
  };

  const CCity* home = GetCityByIndex(city);
  const qint32 homeState = home ? home->stateIndex : kNoIndex;
  // The team's own nation comes first, then that of its city. With neither, -1 switches off the
  // preference for nationals below.
  const int nation = homeNation != kNoNation ? homeNation : (home ? home->GetNationIndex() : -1);
  CPlayer* anyone = nullptr;
  CPlayer* national = nullptr;
  CPlayer* local = nullptr;
  QVector<CPlayer*> unattached;
  CollectUnattachedCandidates(unattached);
  // One pass keeps three separate bests, because whether a national or a local player exists is
  // known only at the end.
  for (CPlayer* player : qAsConst(unattached)) {
    if (!player || player->retired || player->removed || player->team != kNoIndex ||
        player->franchiseTeamId != kNoIndex || player->rosterStatus == kRosterInjuryReserve)
      continue;
    if (!AbilityFitsLeague(*player, *own) || !qualifies(*player)) continue;
    KeepBest(anyone, player);
    if (nation >= 0 && (player->nationality == nation || player->secondNationality == nation))
      KeepBest(national, player);
    const CCity* birthplace = GetCityByIndex(player->birthCity);
    if (homeState >= 0 && birthplace && birthplace->stateIndex == homeState) KeepBest(local, player);
  }
  // The group outranks the rating: a national rated 500 is taken before an unattached player rated
  // 700 who is neither national nor local.
  CPlayer* signee = national ? national : local ? local : anyone;

  QVector<CPlayer*> juniors;
  // Runs only when no unattached player was found. Rounds 1, 2 and 3 look at leagues with a
  // maximum age of 20, 19 and 18, and the first round that finds someone ends the search.
  for (int round = 1; !signee && round <= kJuniorRounds; ++round) {
    CollectJuniorSourceCandidates(21 - round, juniors);
    for (CPlayer* player : qAsConst(juniors)) {
      // The team must also be his franchise team, so a junior playing away from his franchise is
      // not taken.
      if (!player || player->retired || player->removed || player->team < 0 || player->team != player->franchiseTeamId)
        continue;
      // Not one of the club's own (they fill none of its holes), nor one trying out already: his
      // second tryout contract would outlive either club's release of him.
      if (player->team == id || player->HasTryoutContract()) continue;
      const CTeam* club = GetTeamByIndex(player->team);
      const CLeague* clubLeague = club ? GetLeagueByIndex(club->league) : nullptr;
      const CLeagueRules* clubRules = RulesOf(clubLeague);
      if (!clubLeague || !clubLeague->IsJuniorSource() || !clubRules || clubRules->maximumAge != 21 - round) continue;
      // A club of a played league keeps its players: taking one would open the hole it fills
      // here on that club's roster.
      if (clubLeague->isPlayable) continue;
      if (!AbilityFitsLeague(*player, *own) || !JuniorStatusFits(player->amateurStatus, own->juniorType)) continue;
      if (qualifies(*player)) KeepBest(signee, player);
    }
  }
  // CreateTryoutPlayer returns nothing, but it appends the new player to g_PlayerList, so he is
  // the last entry.
  if (!signee) {
    CreateTryoutPlayer(position, prospect);
    return g_PlayerList.isEmpty() ? kNoIndex : g_PlayerList.last()->id;
  }

  // Read before the fields are overwritten, because the history entry at the end needs it. An
  // unattached player has kNoIndex here; a junior has to leave his club's lines, captaincy,
  // position lists and franchise roster before he joins this team.
  const qint32 formerFranchise = signee->franchiseTeamId;
  if (CTeam* former = GetTeamByIndex(formerFranchise)) {
    former->RemoveFromLines(signee->id);
    former->RemoveFromCaptaincy(signee->id);
    former->RemoveFromPositionLists(signee);
    former->franchiseRoster.removeAll(signee);
  }
  // Called while his team fields still hold the old values, as in RemoveTryoutPlayer. Keep it
  // ahead of the assignments.
  NoteRosterMove(signee);
  signee->franchiseTeamId = id;
  signee->team = id;
  signee->rosterStatus = kRosterActive;
  AddToFranchiseRoster(signee);
  // A tryout contract left over from an earlier release is revived instead of adding another. It
  // may come from a different club, so its team is set along with its type and signing date.
  CContract* released = nullptr;
  for (CContract& contract : signee->contracts)
    if (contract.type == CContract::kTryoutReleased) {
      released = &contract;
      break;
    }
  if (released) {
    released->teamId = id;
    released->type = CContract::kTryout;
    NoteTryoutContract(signee);
    released->signingDate = WorldDate();
  } else {
    signee->AddTryoutContract(id);
  }
  if (g_trace_mode)
    TraceLog(QStringLiteral("%1 Get Tryout Player: %2 (%3) / %4 Pos:%5 (%6)")
                 .arg(Today(), signee->GetFullName(), own->name, GetFullName(), QString::number(position), Today()));
  signee->AddTransactionHistoryEntry(signee->id, id, CPlayerTransaction::kTryoutSigning, formerFranchise,
                                     QStringLiteral("Tryout Signing"));
  return signee->id;
}

// Makes a new player, adds him to the world's list and signs him to this team on a tryout
// contract. His history entry is a plain signing with no former team, unlike that of an existing
// player.
void CTeam::CreateTryoutPlayer(int position, bool prospect) {
  auto* player = new CPlayer();
  // The id is the list's size before the append, so it equals his index: with 500 players listed
  // he gets id 500 at index 500. Nothing may be added to the list between these lines.
  player->id = g_PlayerList.size();
  g_PlayerList.append(player);
  player->GenerateTryoutPlayer(position, id, prospect);
  player->team = id;
  player->franchiseTeamId = id;
  player->AddTryoutContract(id);
  AddToFranchiseRoster(player);
  player->rosterStatus = kRosterActive;
  CLeague* own = GetLeagueByIndex(league);
  if (own) own->NotifyHumanTeamsOfPlayer(player);
  const CLeagueRules* rules = RulesOf(own);
  if (rules && rules->leagueRights) player->SetRightsTeam(league, kNoRightsHolder);
  if (g_trace_mode)
    TraceLog(QStringLiteral("Create Tryout Player: %1 (%2) Pos:%3 (%4)  /  ")
                 .arg(GetFullName(), own ? own->name : QString(), QString::number(position), Today()));
  player->AddTransactionHistoryEntry(player->id, id, CPlayerTransaction::kSigning, kNoIndex,
                                     QStringLiteral("Tryout Signing"));
}

// Undoes a tryout: takes the player out of this team's lines and lists, releases the tryout
// contract and sends him to the team of his current contract.
void CTeam::RemoveTryoutPlayer(CPlayer* player) {
  if (!player) return;
  RemoveFromLines(player->id);
  player->RemoveFromFranchiseRoster();
  franchiseRoster.removeAll(player);
  RemoveFromPositionLists(player);
  // The contract is kept with its released type so that GetTryoutPlayer can revive it. It is
  // marked before the contract lookup below, which therefore no longer finds it as a running
  // tryout.
  if (CContract* tryout = player->GetTryoutContract()) tryout->type = CContract::kTryoutReleased;
  const CContract* current = player->GetContract(false, false);
  // Without a current contract both team fields become kNoIndex, the state the first search of
  // GetTryoutPlayer asks for.
  const qint32 next = current ? current->teamId : kNoIndex;
  NoteRosterMove(player);
  player->team = next;
  player->franchiseTeamId = next;
  // Back with the team of his contract, he is on its franchise roster again: its lineups and
  // counts read that list.
  CTeam* home = GetTeamByIndex(next);
  const CLeague* homeLeague = home ? GetLeagueByIndex(home->league) : nullptr;
  if (homeLeague && homeLeague->isPlayable) home->AddToFranchiseRoster(player);
  if (g_trace_mode)
    TraceLog(QStringLiteral("%1 Remove Tryout Player: %2 (%3)").arg(Today(), player->GetFullName(), GetFullName()));
}

void CTeam::PutSelectedPlayerOnTradingBlock() {
  CLeague* own = GetLeagueByIndex(league);
  CPlayer* selected = GetPlayerByIndex(g_SelectedPlayer);
  // The check keeps a player from being listed twice.
  if (own && selected && !own->tradingBlock.contains(selected)) own->tradingBlock.append(selected);
}

void CTeam::ClearFromTradingBlock() {
  CLeague* own = GetLeagueByIndex(league);
  if (!own) return;
  // Players are matched by franchise team, not by the team they play for. Null entries stay, and
  // the order of the rest is kept.
  own->tradingBlock.erase(
      std::remove_if(own->tradingBlock.begin(), own->tradingBlock.end(),
                     [this](const CPlayer* player) { return player && player->franchiseTeamId == id; }),
      own->tradingBlock.end());
}

// Ranks the team within its conference and returns the fifth it falls in, 1 being the best. The
// limits are strict: among ten teams, first place gives 1, second and third give 2, and eighth to
// tenth give 5.
quint16 CTeam::GetStandingFifth(bool closedSeason) const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  const auto before = rules && rules->RanksByWinPercentage() ? SortLinesByWinPctDesc : SortLinesByPointsDesc;
  // The closed season's lines are the newest history entries of that season; a team without one
  // has an empty line.
  const CTeamHistoryEntry* mine = closedSeason ? GetLastHistoryEntry() : nullptr;
  // lineOf returns references, so this empty line must outlive the lambda's calls; a local inside
  // it would leave them dangling.
  const CTeamStatLine empty;
  const auto lineOf = [&](const CTeam& team) -> const CTeamStatLine& {
    if (!closedSeason) return team.seasonLine;
    const CTeamHistoryEntry* entry = team.GetLastHistoryEntry();
    return entry && mine && entry->season == mine->season ? entry->seasonLine : empty;
  };
  // His place in the stable sort of the conference's table, counted without sorting: the teams
  // ranked before him, and the tied ones listed before his first entry.
  int size = 0;
  int ahead = 0;
  bool found = false;
  const CTeamStatLine& his = lineOf(*this);
  for (CTeam* team : TeamsOfLeague(league)) {
    if (!team || !team->active || team->league != league || team->conference != conference) continue;
    ++size;
    if (team == this) {
      found = true;
      continue;
    }
    const CTeamStatLine& theirs = lineOf(*team);
    if (before(theirs, his) || (!found && !before(his, theirs))) ++ahead;
  }
  // A team that is not found among the active ones gets place 99, which ends in the last fifth for
  // a conference of ordinary size.
  const double place = found ? ahead + 1 : 99;
  const double n = size;
  if (place < 0.2 * n) return 1;
  if (place < 0.4 * n) return 2;
  if (place < 0.6 * n) return 3;
  if (place < 0.8 * n) return 4;
  return 5;
}

bool CTeam::HasSurplusAtPosition(int position) const {
  // The range is tested before the array is read, so an unknown position answers false.
  return position >= 0 && position < kPositionNeedCount && positionNeeds[position] == 2;
}

bool CTeam::IsPlayerGoodEnoughForLeague(const CPlayer* player) const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!player || !own) return false;
  const int best = BestPositionOf(*player);
  const int group = best == kPositionGoalie                                           ? 4
                    : (best == kPositionLeftDefence || best == kPositionRightDefence) ? 3
                                                                                      : 2;
  // Rating-level table: four levels (minimum, average, good, top) per group, mental first.
  const int mental = own->ratingLevels[0];
  const int physical = own->ratingLevels[4];
  const int position = own->ratingLevels[4 * group];
  return player->overallRating >= (mental + physical + position) / 3;
}

namespace {

// The team's region, else the league's; none: the league's nation alone.
bool IsDomesticPerson(const CTeam& team, quint16 nationality) {
  const CLeague* own = GetLeagueByIndex(team.league);
  const qint32 regionIndex = team.regionId != kNoIndex ? team.regionId : own ? own->regionId : kNoIndex;
  // With no region to go by, a person without a nation is domestic, and so is one of the league's
  // nation.
  if (regionIndex == kNoIndex) return nationality == kNoNation || (own && nationality == own->nationIndex);
  if (nationality == kNoNation) return true;
  const CRegion* region = GetRegionByIndex(regionIndex);
  // An index that leads to no region restricts nobody.
  return !region || region->ContainsNation(nationality);
}

}  // namespace

bool CTeam::IsDomesticPlayer(const CPlayer* player) const {
  return player && IsDomesticPerson(*this, player->nationality);
}

bool CTeam::IsDomesticStaff(const CPersonal* staff) const {
  return staff && IsDomesticPerson(*this, staff->nationality);
}
