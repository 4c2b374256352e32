// The drafts in the day advance: the order the day before, the whole draft run by the computer
// on draft day when no human manager takes part, and the expansion and initial drafts.
#include "sim/calendar/draftpass.h"

#include <QList>

#include "sim/calendar/leaguepass.h"
#include "sim/sim.h"
#include "world/gm/dailyteamjobs.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kOwnerColumn = 2;

void ShowProgress(const DayState& day) {
  if (g_CSim) g_CSim->UpdateProgress(day.progressLeague, false, false, false);
}

// The current human manager keeps the draft of these leagues for the draft screen.
bool HumanTakesPart(const DayState& day, const CLeague& league, const DraftPartners& partners = {}) {
  if (!day.manager || !day.managerTeam || !day.manager->stopOnDraftDay) return false;
  const qint32 own = day.managerTeam->league;
  return own == league.id || (partners.first && own == partners.first->id) ||
         (partners.second && own == partners.second->id);
}

enum class PickOwners { kOrder, kPickTable, kSecondPickTable };

// The whole draft, every pick made by the computer. With a pick table the team of the order
// hands its pick to the team that owns it now, when that team is active and in its league.
void RunAutomaticDraft(const DayState& day, CDraft& draft, PickOwners owners, bool advance) {
  for (CTeam* team : g_TeamList)
    if (team) team->draftDone = false;
  for (int round = 0; round < draft.rounds; ++round) {
    for (int pick = 0; pick < draft.picksPerRound; ++pick) {
      ShowProgress(day);
      // An order shorter than the rounds x picks has no team for the slot: the pick is passed.
      const qint64 slot = static_cast<qint64>(round) * draft.picksPerRound + pick;
      CTeam* picking = slot < draft.order.size() ? GetTeamByIndex(draft.order.at(static_cast<int>(slot))) : nullptr;
      if (picking && owners != PickOwners::kOrder) {
        const int ownerId = owners == PickOwners::kPickTable ? picking->GetDraftPicks(round, kOwnerColumn)
                                                             : picking->GetDaftPicks(round, kOwnerColumn);
        CTeam* owner = GetTeamByIndex(ownerId);
        if (owner && owner->active && owner->league == picking->league) picking = owner;
      }
      if (picking) {
        NotifyKiJob(KiJob::MakeDraftPick, *picking);
        picking->KiMakeDraftPick(draft.id);
      }
      draft.AdvanceToNextPick(advance);
    }
  }
  draft.ConcludeDraft();
}

void RunEntryDrafts(const DayState& day, CLeague& league) {
  const int drafts = league.draftIndex == kNoIndex ? 0 : league.secondDraftIndex == kNoIndex ? 1 : 2;
  const bool historical = IsHistoricalWorld();
  for (int i = 0; i < drafts; ++i) {
    ShowProgress(day);
    const bool second = i == 1;
    CDraft* draft = GetDraftByIndex(second ? league.secondDraftIndex : league.draftIndex);
    if (!draft || !draft->date.isValid()) continue;
    const DraftPartners partners = FindDraftPartners(league, *draft);
    if (day.today == draft->date.addDays(-1) && !historical && SetsSharedDraftOrder(league, partners))
      draft->SetDraftOrder(&league, partners.first, partners.second);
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
  if (!draft || !draft->isInitialDraft || draft->date != day.today) return;
  if (HumanTakesPart(day, league) || draft->order.isEmpty()) return;
  RunAutomaticDraft(day, *draft, PickOwners::kOrder, false);
}

}  // namespace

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
  return (!partners.first || league.id < partners.first->id) && (!partners.second || league.id < partners.second->id);
}

void RunLeagueDrafts(DayState& day, CLeague& league) {
  if (league.isPlayable) RunEntryDrafts(day, league);
  RunExpansionDraft(day, league);
  if (league.isPlayable) RunInitialDraft(day, league);
}
