// Running a draft: the pick on the clock, moving on, and the conclusion.
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// An expansion draft held in this year refills the protected lists after these rounds.
constexpr int kRefillYear = 1967;
constexpr int kDraftedScoutVisits = 4;
constexpr int kMaxOtherScoutVisits = 3;
// The ice-time targets of a new world's teams: forward lines 1-4, defence pairs 1-3.
constexpr int kFirstIceTimeSetting = 5;
// The seven values are copied to tacticSettings 5 to 11, so a change in their number also changes
// which settings are overwritten.
constexpr quint16 kInitialIceTimes[] = {22, 19, 14, 5, 25, 20, 15};

// League rights of a player nobody may draft in that league.
constexpr qint32 kNotDraftable = -2;

// The argument is the round index after it has been raised, which equals the number of rounds
// finished: 1 means that the first round has just ended.
bool RefillsAfterRound(int round) { return round == 1 || round == 2 || (round >= 6 && round <= 19); }

bool IsInWorld(const CPlayer* player) { return player && !player->retired && !player->removed; }

// Team ids start at 0, so both negative values, no rights and not draftable, count as not held.
bool HoldsRights(const CPlayer& player, const CLeague& league) { return player.GetRightsTeam(league.id) >= 0; }

// The full leagues that use the draft as their entry draft (entry) or second draft, at most three.
QList<CLeague*> UsingLeagues(const CDraft& draft, bool entry, bool second) {
  // One test covers both uses, so a league that has the draft as its entry and its second draft is
  // added once. The leagues come in league-list order, and those after the third are ignored.
  QList<CLeague*> leagues;
  for (CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague) continue;
    if ((entry && league->draftIndex == draft.id) || (second && league->secondDraftIndex == draft.id))
      leagues.append(league);
    if (leagues.size() == 3) break;
  }
  return leagues;
}

}  // namespace

qint32 CDraft::GetPickingTeamId() const {
  if (IsComplete()) return -1;
  // The product is widened to 64 bits before the comparison. With 30 picks per round, round 2 and
  // pick 4 give slot 64. A slot past the end of `order` gives -1 instead of a read out of range.
  const qint64 slot = static_cast<qint64>(currentRound) * picksPerRound + currentPick;
  return slot < order.size() ? order.at(static_cast<int>(slot)) : -1;
}

// Within a round only the pick counter moves. At the end of a round the pick returns to 0 and the
// round rises, and an expansion draft may then refill the protection lists.
void CDraft::AdvanceToNextPick(bool includeHumanTeams) {
  // A complete draft stays complete: the slot on the clock would lie past the order.
  if (IsComplete()) return;
  if (currentPick + 1 < picksPerRound) {
    ++currentPick;
    return;
  }
  currentPick = 0;
  ++currentRound;
  if (!isExpansionDraft || WorldDate().year() != kRefillYear || !RefillsAfterRound(currentRound)) return;
  for (CTeam* team : g_TeamList) {
    // A human team that is skipped here keeps its loss mark, so the loss is still known when the
    // manager's list is dealt with or at a later refill.
    if (!team || !team->lostExpansionPlayer || (team->humanControlled && !includeHumanTeams)) continue;
    team->KiSetProtectionList(this, true);
    team->lostExpansionPlayer = false;
  }
}

// Closes the draft in a fixed order: new picks for a regular draft, then the concluded mark, then
// the undrafted prospects and draft lists, and last the special work of an initial or expansion
// draft. The mark keeps a second call from adding the picks again.
void CDraft::ConcludeDraft() {
  // The draft screen calls this after every pick: only a draft at rest concludes, once.
  if (isRunning || isConcluded) return;
  const bool regular = !isInitialDraft && !isExpansionDraft;

  if (regular) {
    for (CLeague* league : UsingLeagues(*this, true, false))
      for (CTeam* team : g_TeamList)
        if (team && team->active && team->league == league->id) team->AddNewDraftPicks();
    for (CLeague* league : UsingLeagues(*this, false, true))
      for (CTeam* team : g_TeamList)
        if (team && team->active && team->league == league->id) team->AddNewSecondDraftPicks();
  }
  isConcluded = true;

  if (regular) {
    const QList<CLeague*> leagues = UsingLeagues(*this, true, true);
    if (undraftedEligibility) {
      for (CPlayer* prospect : prospects) {
        if (!prospect) continue;
        // Rights held in any one of the leagues using the draft count as drafted. Such a prospect
        // is left alone in the other leagues too.
        const bool drafted = std::any_of(leagues.begin(), leagues.end(),
                                         [&](const CLeague* league) { return HoldsRights(*prospect, *league); });
        if (drafted) continue;
        for (const CLeague* league : leagues) prospect->SetRightsTeam(league->id, kNotDraftable);
      }
    }
    for (CTeam* team : g_TeamList)
      if (team && std::any_of(leagues.begin(), leagues.end(), [&](const CLeague* l) { return team->league == l->id; }))
        team->draftList.clear();
  }

  if (isInitialDraft) ConcludeInitialDraft();
  if (isExpansionDraft) ConcludeExpansionDraft();
}

void CDraft::ConcludeInitialDraft() {
  QList<CLeague*> leagues;
  for (CLeague* league : g_LeagueList)
    if (league && league->isFullLeague && league->initialDraftIndex == id) leagues.append(league);
  if (!leagues.isEmpty())
    for (CPlayer* prospect : prospects)
      if (prospect && !HoldsRights(*prospect, *leagues.first()))
        prospect->SetRightsTeam(leagues.first()->id, kNotDraftable);

  const QDate today = WorldDate();
  // A new world's teams start as if the season had run since a year before its season date:
  // the players' daily salaries, and the month's payments booked on every first of a month.
  for (const CLeague* league : leagues) {
    // The paid players and the teams are collected once before the day loop, which then runs over
    // a year or more without searching the world lists each day. Players count by their franchise
    // team, not by the team they play for.
    QList<CPlayer*> paid;
    for (CPlayer* player : g_PlayerList) {
      const CTeam* franchise = player ? GetTeamByIndex(player->franchiseTeamId) : nullptr;
      if (franchise && franchise->league == league->id) paid.append(player);
    }
    QList<CTeam*> teams;
    for (CTeam* team : g_TeamList)
      if (team && team->active && team->league == league->id) teams.append(team);
    // Both ends are included: with the season date and today both on 1 September 2023, the walk
    // covers 366 days and books payments on 13 firsts of the month. Salaries go before the booking
    // on each day. An invalid date ends the loop at once.
    for (QDate day = league->seasonDate.addYears(-1); day.isValid() && day <= today; day = day.addDays(1)) {
      for (CPlayer* player : paid) player->PayDailySalary();
      if (day.day() == 1)
        for (CTeam* team : teams) team->BookPendingPayments();
    }
    for (CTeam* team : teams) {
      std::copy(std::begin(kInitialIceTimes), std::end(kInitialIceTimes), team->tacticSettings + kFirstIceTimeSetting);
      if (team->IsAreaHandledByAi(kRosterMovesArea)) team->KiChooseCaptains(false, false);
      team->draftList.clear();
    }
  }
  EmitWorldEvent(InitialDraftConcluded{id});

  // What follows prepares the coming drafts of a world that is not historical: it fills empty
  // draft classes and marks free players who are past the draft age.
  if (IsHistoricalWorld()) return;
  for (CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague) continue;
    for (qint32 index : {league->draftIndex, league->secondDraftIndex}) {
      CDraft* draft = GetDraftByIndex(index);
      if (!draft) continue;
      // A class that already has prospects is kept, so leagues sharing a draft do not replace each
      // other's. Up to two other leagues that use the draft are passed along, with null for those
      // lacking.
      if (draft->prospects.isEmpty()) {
        QList<CLeague*> sharing;
        for (CLeague* other : g_LeagueList)
          if (other && other != league && other->isFullLeague &&
              (other->draftIndex == draft->id || other->secondDraftIndex == draft->id) && sharing.size() < 2)
            sharing.append(other);
        draft->GenerateDraftClass(league, sharing.value(0, nullptr), sharing.value(1, nullptr));
      }
      // The age check below belongs to the entry draft; the second draft just gets its class.
      if (index != league->draftIndex) continue;
      for (CPlayer* player : g_PlayerList) {
        if (!IsInWorld(player) || player->team != kNoIndex || player->franchiseTeamId != kNoIndex ||
            player->GetRightsTeam(league->id) != kNoIndex)
          continue;
        // With a second age set a player must be above both limits. For limits of 20 and 22, a
        // player of 21 stays draftable while one of 23 does not; without the second set, 21 is
        // already too old.
        const bool tooOld = draft->GetDraftAge(player) > draft->maxAgeOne &&
                            (!draft->useSecondSet || draft->GetDraftAge(player) > draft->maxAgeTwo);
        if (tooOld) player->SetRightsTeam(league->id, kNotDraftable);
      }
    }
  }
}

void CDraft::ConcludeExpansionDraft() {
  const bool fictional = WorldGameMode() == kFictionalWorld;
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != expansionLeagueId) continue;
    if (team->humanControlled && team->expansionTeam) {
      // Every player of a human-run organisation (of this league outside fictional worlds).
      QList<CPlayer*> known;
      for (const CTeam* human : g_TeamList) {
        if (!human || !human->humanControlled || (!fictional && human->league != team->league)) continue;
        for (CPlayer* player : RosterCandidates(human->id))
          if (IsInWorld(player) && player->franchiseTeamId == human->id && !known.contains(player))
            known.append(player);
      }
      // Sorting by id fixes the order in which the random visit counts are drawn, whatever order
      // the rosters had.
      std::sort(known.begin(), known.end(), [](const CPlayer* a, const CPlayer* b) { return a->id < b->id; });
      CPersonal* scout = GetPersonalByIndex(team->GetBestScoutIndex(0));
      for (CPlayer* player : known) {
        // The team's own players get a fixed number of visits, while the others get a random one.
        const bool own = player->franchiseTeamId == team->id || player->team == team->id;
        const int visits = own ? kDraftedScoutVisits : RandRange1(kMaxOtherScoutVisits);
        CScoutingReport* report = team->FindOrAddScoutingReport(player);
        for (int i = 0; i < visits; ++i) report->Compose(player, team, scout, i == 0, true);
      }
    }
    team->protectionList.clear();
    if (team->expansionTeam) EmitWorldEvent(ExpansionTeamDrafted{team->id, id});
    // The mark is cleared only here because the scouting step and the event above both depend on
    // it.
    team->expansionTeam = false;
    if (team->IsAreaHandledByAi(kRosterMovesArea)) {
      team->KiCheckRoster(true);
      const CLeague* league = GetLeagueByIndex(team->league);
      if (league && league->isPlayable) team->KiFillRoster(false);
    }
    team->draftList.clear();
  }
}
