// The drafts in the day advance: the order the day before, the whole draft run by the computer
// on draft day when no human manager takes part, and the expansion and initial drafts.
#include "sim/calendar/draftpass.h"

#include <QList>

#include "news/managernotices.h"
#include "sim/calendar/leaguepass.h"
#include "sim/sim.h"
#include "world/gm/dailyteamjobs.h"
#include "world/gm/draftpick.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The column of both pick tables that holds the index of the team owning the pick now.
constexpr int kOwnerColumn = 2;

void ShowProgress(const DayState& day) {
  if (g_CSim) g_CSim->UpdateProgress(day.progressLeague, false, false, false);
}

// The current human manager keeps the draft of these leagues for the draft screen.
bool HumanTakesPart(const DayState& day, const CLeague& league, const DraftPartners& partners = {}) {
  // A manager who does not stop on draft day counts as absent, so his team's picks are made by the
  // computer too.
  if (!day.manager || !day.managerTeam || !day.manager->stopOnDraftDay) return false;
  const qint32 own = day.managerTeam->league;
  return own == league.id || (partners.first && own == partners.first->id) ||
         (partners.second && own == partners.second->id);
}

// Where the picking team comes from: the order alone, or the order corrected by GetDraftPicks (a
// league's first draft) or by GetDaftPicks (its second).
enum class PickOwners { kOrder, kPickTable, kSecondPickTable };

// The whole draft, every pick made by the computer. With a pick table the team of the order
// hands its pick to the team that owns it now, when that team is active and in its league.
void RunAutomaticDraft(const DayState& day, CDraft& draft, PickOwners owners, bool advance) {
  // Clears the flag for the teams of all leagues, not just those in this draft, before the first
  // pick.
  for (CTeam* team : g_TeamList)
    if (team) team->draftDone = false;
  for (int round = 0; round < draft.rounds; ++round) {
    for (int pick = 0; pick < draft.picksPerRound; ++pick) {
      ShowProgress(day);
      // An order shorter than the rounds x picks has no team for the slot: the pick is passed.
      const qint64 slot = static_cast<qint64>(round) * draft.picksPerRound + pick;
      // The slot counts from 0 through the whole draft: round 2, pick 4 with 30 picks a round is
      // slot 64. The bounds test comes first because the order may be shorter.
      CTeam* picking = slot < draft.order.size() ? GetTeamByIndex(draft.order.at(static_cast<int>(slot))) : nullptr;
      if (picking && owners != PickOwners::kOrder) {
        const int ownerId = owners == PickOwners::kPickTable ? picking->GetDraftPicks(round, kOwnerColumn)
                                                             : picking->GetDaftPicks(round, kOwnerColumn);
        CTeam* owner = GetTeamByIndex(ownerId);
        // If the recorded owner fails one of these tests, the team of the order keeps the pick.
        if (owner && owner->active && owner->league == picking->league) picking = owner;
      }
      if (picking) {
        NotifyKiJob(KiJob::MakeDraftPick, *picking);
        picking->KiMakeDraftPick(draft.id);
      }
      // Runs for an empty slot too, so that the draft's own position keeps step with these loops.
      draft.AdvanceToNextPick(advance);
    }
  }
  draft.ConcludeDraft();
}

void RunEntryDrafts(const DayState& day, CLeague& league) {
  // A second draft counts only beside a first one: a league with no first draft index gets 0 even
  // if its second index is set.
  const int drafts = league.draftIndex == kNoIndex ? 0 : league.secondDraftIndex == kNoIndex ? 1 : 2;
  const bool historical = IsHistoricalWorld();
  for (int i = 0; i < drafts; ++i) {
    ShowProgress(day);
    const bool second = i == 1;
    CDraft* draft = GetDraftByIndex(second ? league.secondDraftIndex : league.draftIndex);
    if (!draft || !draft->date.isValid()) continue;
    const DraftPartners partners = FindDraftPartners(league, *draft);
    // Each league sharing the draft comes through here on the day before, but only the one with
    // the lowest id sets the order, so it is not set once per league.
    if (day.today == draft->date.addDays(-1) && !historical && SetsSharedDraftOrder(league, partners))
      draft->SetDraftOrder(&league, partners.first, partners.second);
    // A shared draft comes up again with each partner league; isConcluded keeps one already marked
    // as concluded from running twice.
    if (day.today != draft->date || draft->isConcluded || HumanTakesPart(day, league, partners) ||
        draft->order.isEmpty())
      continue;
    RunAutomaticDraft(day, *draft, second ? PickOwners::kSecondPickTable : PickOwners::kPickTable, false);
    const int kind = second ? kEventSecondDraft : kEventDraft;
    MoveLeagueEventToNextYear(kind, league.id, day.today);
    for (const CLeague* partner : {partners.first, partners.second})
      if (partner) MoveLeagueEventToNextYear(kind, partner->id, day.today);
  }
}

// The first expansion draft of the league dated on that day.
CDraft* FindExpansionDraft(const CLeague& league, const QDate& date) {
  for (CDraft* draft : g_DraftList)
    if (draft && draft->isExpansionDraft && draft->expansionLeagueId == league.id && draft->date == date) return draft;
  return nullptr;
}

// Works from the league's last expansion event: on the day before, the class is generated; on the
// day itself, the draft runs. The draft must carry the event's date, or nothing happens.
void RunExpansionDraft(const DayState& day, CLeague& league) {
  const CLeagueEvent* event = FindLastLeagueEvent(kEventExpansionDraft, league.id);
  if (!event) return;
  if (event->date == day.today.addDays(1)) {
    if (CDraft* draft = FindExpansionDraft(league, event->date)) draft->GenerateDraftClass(&league, nullptr, nullptr);
  } else if (event->date == day.today) {
    CDraft* draft = FindExpansionDraft(league, day.today);
    if (draft && !HumanTakesPart(day, league) && !draft->order.isEmpty())
      RunAutomaticDraft(day, *draft, PickOwners::kOrder, true);
  }
}

void RunInitialDraft(const DayState& day, CLeague& league) {
  const CLeagueEvent* event = FindLastLeagueEvent(kEventInitialDraft, league.id);
  if (!event || event->date != day.today) return;
  CDraft* draft = GetDraftByIndex(league.initialDraftIndex);
  // The event, the draft's kind and the draft's own date must all agree before the draft runs.
  if (!draft || !draft->isInitialDraft || draft->date != day.today) return;
  if (HumanTakesPart(day, league) || draft->order.isEmpty()) return;
  RunAutomaticDraft(day, *draft, PickOwners::kOrder, false);
}

}  // namespace

// Collects the other full leagues that hold this draft as their first or second one. The search
// follows the league list and stops at two, so `second` is set only when `first` is.
DraftPartners FindDraftPartners(const CLeague& league, const CDraft& draft) {
  DraftPartners partners;
  for (CLeague* other : g_LeagueList) {
    if (!other || other == &league || !other->isFullLeague) continue;
    if (other->draftIndex != draft.id && other->secondDraftIndex != draft.id) continue;
    if (!partners.first) {
      partners.first = other;
    } else {
      partners.second = other;
      break;
    }
  }
  return partners;
}

bool SetsSharedDraftOrder(const CLeague& league, const DraftPartners& partners) {
  // With leagues 3, 5 and 8 sharing a draft only league 3 gets true; a league without partners
  // always does.
  return (!partners.first || league.id < partners.first->id) && (!partners.second || league.id < partners.second->id);
}

// The expansion draft is tried for leagues that are not playable as well; entry and initial drafts
// are not.
void RunLeagueDrafts(DayState& day, CLeague& league) {
  if (league.isPlayable) RunEntryDrafts(day, league);
  RunExpansionDraft(day, league);
  if (league.isPlayable) RunInitialDraft(day, league);
}

// ---- The draft run from the draft screen ----

namespace {

CTeam* OrderTeamAt(const CDraft& draft, qint64 slot) {
  if (slot < 0 || slot >= draft.order.size()) return nullptr;
  return GetTeamByIndex(draft.order.at(static_cast<int>(slot)));
}

CTeam* RecordedOwner(const CDraft& draft, const CLeague& league, const CTeam& orderTeam, int round) {
  // The league decides which table applies: the same draft may be the first of one league and the
  // second of another.
  const bool first = league.draftIndex == draft.id;
  return GetTeamByIndex(first ? orderTeam.GetDraftPicks(round, kOwnerColumn)
                              : orderTeam.GetDaftPicks(round, kOwnerColumn));
}

// Initial and expansion drafts ignore the pick tables. Otherwise kPlain returns the recorded owner
// unchecked, possibly null, while kStrict falls back to the order's team when the owner is
// missing, inactive or in another league.
CTeam* TeamForSlot(const CDraft& draft, const CLeague& league, qint64 slot, DraftClockRule rule) {
  CTeam* orderTeam = OrderTeamAt(draft, slot);
  if (!orderTeam || draft.isInitialDraft || draft.isExpansionDraft) return orderTeam;
  // Slot 64 with 30 picks a round lies in round 2, counted from 0. The test avoids a division by
  // zero.
  const int round = draft.picksPerRound > 0 ? static_cast<int>(slot / draft.picksPerRound) : 0;
  CTeam* owner = RecordedOwner(draft, league, *orderTeam, round);
  if (rule == DraftClockRule::kPlain) return owner;
  return owner && owner->active && owner->league == orderTeam->league ? owner : orderTeam;
}

qint64 CurrentSlot(const CDraft& draft) {
  // The cast comes before the product, so the multiplication is done in 64 bits.
  return static_cast<qint64>(draft.picksPerRound) * draft.currentRound + draft.currentPick;
}

bool IsHumanRun(const CTeam& team) {
  const CPersonal* manager = GetPersonalByIndex(team.generalManager);
  return team.humanControlled || (manager && manager->humanManager);
}

void Progress(const DraftRun& run, int step) {
  if (run.progress) run.progress(step);
}

// Marks the draft running for the run and ends it when the run made its last pick.
class RunScope {
 public:
  // Needs a run with a draft, hence Usable() comes first in the callers. It keeps a reference, so
  // the run must outlive the scope.
  explicit RunScope(const DraftRun& run) : run_(run) { run_.draft->isRunning = true; }
  ~RunScope() {
    run_.draft->isRunning = false;
    // Every function holding a scope ends a completed draft here, on whichever path it returns.
    if (run_.draft->IsComplete()) EndDraft(run_);
  }

 private:
  const DraftRun& run_;
};

bool Usable(const DraftRun& run) { return run.draft && run.league && !run.draft->IsComplete(); }

// The team's first listed player still in the class: picked, and off every draft list.
bool PickFromOwnList(CTeam& team, CDraft& draft) {
  CPlayer* listed = nullptr;
  for (CPlayer* player : team.draftList)
    if (player && draft.prospects.contains(player)) {
      listed = player;
      break;
    }
  // The player is noted before this call because the pick may change the list and the class. False
  // tells the caller that no pick was made from the list.
  if (!listed || !team.DraftFromDraftList(&draft)) return false;
  // The order names a team once for each of its picks; `seen` has each team's list cleaned only
  // once.
  QList<qint32> seen;
  for (qint32 teamId : draft.order) {
    if (seen.contains(teamId)) continue;
    seen << teamId;
    if (CTeam* other = GetTeamByIndex(teamId)) other->RemoveFromDraftList(listed, &draft);
  }
  return true;
}

// Computer picks round by round to the end. `strict`: the strict clock rule and every team
// picks, the manager's too; else the manager's own picks pass.
bool RunToEnd(DraftRun& run, bool strict) {
  if (!Usable(run)) return false;
  CDraft& draft = *run.draft;
  RunScope scope(run);
  bool moved = false;
  int step = 0;
  while (!draft.IsComplete()) {
    const int round = draft.currentRound;
    while (!draft.IsComplete() && draft.currentRound == round) {
      // Tested before the pick, so a paused draft stays on the same slot and a later call resumes
      // there. The result is false when the pause comes before any pick.
      if (DraftWaitsForProtection(run)) {
        draft.isRunning = false;
        return moved;
      }
      CTeam* team = FindTeamOnClock(draft, *run.league, strict ? DraftClockRule::kStrict : DraftClockRule::kPlain);
      // A slot without a team, or the manager's own when not strict, is left without a pick, but
      // the draft still moves on.
      if (team && (strict || team != run.managerTeam)) team->KiMakeDraftPick(draft.id);
      draft.AdvanceToNextPick(strict);
      moved = true;
    }
    // Progress is told once per round here, with a step counted from 0 for this run.
    Progress(run, step++);
  }
  return moved;
}

}  // namespace

CTeam* FindTeamOnClock(const CDraft& draft, const CLeague& league, DraftClockRule rule) {
  if (draft.IsComplete()) return nullptr;
  return TeamForSlot(draft, league, CurrentSlot(draft), rule);
}

CTeam* FindPickOwner(const CDraft& draft, const CLeague& league, int overallPick) {
  // `overallPick` is used as the slot itself, so it counts from 0: the first pick of the draft is
  // 0.
  return TeamForSlot(draft, league, overallPick, DraftClockRule::kPlain);
}

bool DraftWaitsForProtection(const DraftRun& run) {
  if (run.protectionDone || !run.draft || !run.managerTeam || !run.managerTeam->lostExpansionPlayer) return false;
  const CDraft& draft = *run.draft;
  const int round = draft.currentRound;
  // Rounds count from 0, so the run waits before the first pick of the second, third and seventh
  // to twentieth rounds. Setting protectionDone lifts the wait.
  return draft.draftYear == 1967 && draft.currentPick == 0 && (round == 1 || round == 2 || (round >= 6 && round <= 19));
}

void EndDraft(const DraftRun& run) {
  // An already concluded draft is left alone, so the news and the event moves are not repeated.
  if (!run.draft || run.draft->isConcluded) return;
  CDraft& draft = *run.draft;
  draft.isRunning = false;
  if (run.managerTeam) PostDraftConcludedNews(run.managerTeam, draft.id);
  if (run.league && !draft.isInitialDraft && !draft.isExpansionDraft) {
    const QDate today = WorldDate();
    const auto move = [&](const CLeague* league) {
      // Chosen for each league by itself, since a partner may hold as its second draft what is the
      // first here. A league holding the draft in both places counts it as its first.
      const int kind =
          league->secondDraftIndex == draft.id && league->draftIndex != draft.id ? kEventSecondDraft : kEventDraft;
      MoveLeagueEventToNextYear(kind, league->id, today);
    };
    move(run.league);
    const DraftPartners partners = FindDraftPartners(*run.league, draft);
    for (const CLeague* partner : {partners.first, partners.second})
      if (partner) move(partner);
  }
  draft.ConcludeDraft();
}

bool DraftNextPick(DraftRun& run) {
  if (!Usable(run)) return false;
  CTeam* team = FindTeamOnClock(*run.draft, *run.league, DraftClockRule::kStrict);
  // The manager's turn is refused before the scope exists, so the draft is not touched. A slot
  // without a team is passed and counts as a move.
  if (team && team == run.managerTeam) return false;
  RunScope scope(run);
  if (team) team->KiMakeDraftPick(run.draft->id);
  run.draft->AdvanceToNextPick(false);
  return true;
}

// Stops ahead of the manager's team, any other human-run team, an empty slot or a protection wait,
// leaving that slot on the clock. False means that it stopped before making a pick.
bool DraftUntilHuman(DraftRun& run) {
  if (!Usable(run)) return false;
  CDraft& draft = *run.draft;
  RunScope scope(run);
  bool moved = false;
  int step = 0;
  while (!draft.IsComplete() && !DraftWaitsForProtection(run)) {
    CTeam* team = FindTeamOnClock(draft, *run.league, DraftClockRule::kStrict);
    // A pick with no team on the clock stops the run as a human's pick does.
    if (!team || team == run.managerTeam || IsHumanRun(*team)) break;
    const int round = draft.currentRound;
    team->KiMakeDraftPick(draft.id);
    draft.AdvanceToNextPick(false);
    moved = true;
    // Compared with the round noted before the advance, so progress is told only when a round is
    // finished.
    if (draft.currentRound != round) Progress(run, step++);
  }
  return moved;
}

bool DraftStopPicking(DraftRun& run) { return RunToEnd(run, false); }

bool DraftCpuFinish(DraftRun& run) { return RunToEnd(run, true); }

bool DraftFinishRoundFromLists(DraftRun& run) {
  if (!Usable(run)) return false;
  CDraft& draft = *run.draft;
  RunScope scope(run);
  const int round = draft.currentRound;
  while (!draft.IsComplete() && draft.currentRound == round) {
    // Kept for the progress call, since the advance changes currentPick.
    const int pick = draft.currentPick;
    // The manager's team is treated like the others: its own list first, then a computer pick if
    // the list yields nothing.
    if (CTeam* team = FindTeamOnClock(draft, *run.league, DraftClockRule::kStrict))
      if (!PickFromOwnList(*team, draft)) team->KiMakeDraftPick(draft.id);
    draft.AdvanceToNextPick(true);
    Progress(run, pick);
  }
  return true;
}

bool DraftUseDraftList(DraftRun& run) {
  if (!Usable(run)) return false;
  RunScope scope(run);
  if (CTeam* team = FindTeamOnClock(*run.draft, *run.league, DraftClockRule::kStrict))
    PickFromOwnList(*team, *run.draft);
  run.draft->AdvanceToNextPick(false);
  return true;
}

bool DraftForfeitPick(DraftRun& run) {
  if (!Usable(run)) return false;
  // Needed although no player is picked: forfeiting the last pick completes the draft, and the
  // scope then ends it.
  RunScope scope(run);
  run.draft->AdvanceToNextPick(false);
  return true;
}

bool ClearDraftListOnClock(DraftRun& run) {
  if (!Usable(run)) return false;
  // Neither picks nor advances, so it takes no scope and the same team stays on the clock.
  CTeam* team = FindTeamOnClock(*run.draft, *run.league, DraftClockRule::kStrict);
  if (!team) return false;
  ClearDraftList(*team);
  return true;
}

bool DraftChosenPlayer(DraftRun& run, CPlayer& player) {
  if (!Usable(run)) return false;
  // Takes the recorded owner by the plain rule, so unlike the other single-pick calls it can find
  // no team where the strict rule falls back to the order's.
  CTeam* team = FindTeamOnClock(*run.draft, *run.league, DraftClockRule::kPlain);
  if (!team) return false;
  RunScope scope(run);
  return MakeChosenDraftPick(*team, *run.draft, *run.league, player);
}
