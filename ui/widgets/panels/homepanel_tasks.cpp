// Home-screen panel: the tasks and news contents.
#include <QBrush>
#include <QColor>
#include <QDate>
#include <QScrollArea>
#include <QTreeWidgetItem>
#include <QVariant>

#include "ui/shell/selection.h"
#include "ui/shell/uitypes.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The screens the task links open: a page link carries its screen's id.
constexpr int PageOf(ScreenId id) { return static_cast<int>(id); }
// Builds the contents of two home-screen panels, the list of urgent tasks and the news list, from
// the context that updateContent reads into m_ctx just before the fill. FillTasks runs its checks
// in a fixed order and gathers the sentences in a TaskText, whose line count then sets the height
// of the scrolled label. FillNews reloads m_messages and makes table rows that carry message
// pointers, which changeNewsItem checks against that same list on a click. Both return at once if
// createLabel has made no widgets for them. Filling the tasks also moves the global
// g_SelectedDraft, so it is more than a drawing step.
constexpr int kRosterScreen = PageOf(ScreenId::kRoster);
constexpr int kLineupScreen = PageOf(ScreenId::kLineup);
constexpr int kMailboxScreen = PageOf(ScreenId::kManagerNews);
constexpr int kDraftScreen = PageOf(ScreenId::kDraft);
constexpr int kProtectionListScreen = PageOf(ScreenId::kProtectPlayers);
constexpr int kPossibleFreeAgentsScreen = PageOf(ScreenId::kPossibleFreeAgents);
constexpr int kAvailableJobsScreen = PageOf(ScreenId::kJobOffers);

constexpr int kTaskLineHeight = 21;

// The tasks text: sentences joined by separators, with the line count that sizes the label.
struct TaskText {
  // Rich text: names put into a sentence must be escaped by the caller, as Add appends them
  // unchanged.
  QString text;
  // An estimate of the rows needed, not a measurement; FillTasks multiplies it by kTaskLineHeight.
  int lines = 0;

  // The weight is the number of rows the sentence is expected to fill. A separator counts as one
  // more row, whether it is one break or two, and is left out before the first sentence. Two draft
  // links of weight 1 give 1 + 1 + 1 = 3 lines, and a following sentence of weight 2 makes 3 + 1 +
  // 2 = 6, or 126 pixels.
  void Add(const QString& sentence, int weight, const char* separator = "<br><br>") {
    if (!text.isEmpty()) {
      text += QLatin1String(separator);
      ++lines;
    }
    text += sentence;
    lines += weight;
  }
};

// Looks the draft up by pointer, not by content, and gives -1 both for null and for a draft that
// is not in the list. The cast only lets the const pointer be compared with the list's elements.
int DraftListIndex(const CDraft* draft) { return draft ? g_DraftList.indexOf(const_cast<CDraft*>(draft)) : -1; }

// Accepts a null tournament, so a league that lacks one of the tournaments in the table below
// needs no check of its own.
bool TeamTakesPart(const CTournament* tournament, const CTeam& team) {
  return tournament && tournament->HasTeam(team.id);
}

// An offer whose answer is still pending does not count. One matching contract is enough, since
// the task sentence names no player.
bool HasOpenContractOffer(const CPlayer& player) {
  for (const CContract& c : player.contracts)
    if (c.status == CContract::kOpenOffer && !c.answerPending) return true;
  return false;
}

// Keeps players who already have a following contract out of the free agency reminder.
bool HasNextContract(const CPlayer& player) {
  for (const CContract& c : player.contracts)
    if (c.status == CContract::kNext) return true;
  return false;
}
}  // namespace

void HomescreenLabel::FillTasks() {
  // Both widgets exist only while the tasks content is chosen; createLabel sets them to null for
  // the others.
  if (!m_tasksArea || !m_tasksText) return;
  m_tasksArea->setGeometry(5, 30, m_ctx.width - 5, m_ctx.height - 60);

  TaskText tasks;
  CTeam* team = m_ctx.team;
  const CLeague* league = m_ctx.league;
  // Without a team the checks below have nothing to work on, so this one sentence replaces them. A
  // team without a league skips them too and ends with the default text further down.
  if (!team) {
    tasks.text = tr("You don't have a job, please visit the <a href=page#%1 style=\"color: "
                    "#0171A5;text-decoration:none;\">available jobs</a> screen.")
                     .arg(kAvailableJobsScreen);
    tasks.lines = 2;
  } else if (league) {
    const QDate today = WorldDate();
    const int leagueId = league->id;
    const QString leagueName = league->name.toHtmlEscaped();

    // The league's drafts can be inspected.
    const auto inspect = [&](qint32 draftIndex, const char* separator) {
      // The selection is written before the index is tested, so a league without a second draft
      // leaves -1 here after the two calls. The event checks below may set it again, and the last
      // one to do so wins.
      g_SelectedDraft = draftIndex;
      if (draftIndex < 0) return;
      const CDraft* draft = GetDraftByIndex(draftIndex);
      const QString name = draft ? draft->name.toHtmlEscaped() : QString();
      tasks.Add(tr("The <a href=draft#%1 style=\"color: #0171A5;text-decoration:none;\">%2 page</a> is available "
                   "for inspection.")
                    .arg(draftIndex)
                    .arg(name),
                1, separator);
    };
    inspect(league->draftIndex, "<br><br>");
    inspect(league->secondDraftIndex, "<br>");

    // A draft within five days and too little room on the protected list.
    for (qint32 draftIndex : {league->draftIndex, league->secondDraftIndex}) {
      const CDraft* draft = draftIndex >= 0 ? GetDraftByIndex(draftIndex) : nullptr;
      if (!draft || !draft->date.isValid()) continue;
      const qint64 days = today.daysTo(draft->date);
      if (days < 1 || days > 5 || team->HasProtectedListRoom(draft->rounds)) continue;
      tasks.Add(tr("The %1 is nearing. You have less than %2 open spots on your protected list. Please check your "
                   "<a href=page#%3;-11 style=\"color: #0171A5;text-decoration:none;\">protected list</a>.")
                    .arg(draft->name.toHtmlEscaped())
                    .arg(draft->rounds)
                    .arg(kRosterScreen),
                2);
    }

    // The expansion draft's protection day and draft day.
    const CDraft* expansion = league->GetCurrentDraft();
    const int expansionIndex = DraftListIndex(expansion);
    if (FindLeagueEventToday(kEventProtectionLists, leagueId) && expansion) {
      // The page links carry a screen id but no draft, so the draft is selected here, even when
      // the sentence itself is then withheld.
      g_SelectedDraft = expansionIndex;
      if (expansionIndex >= 0 && !team->expansionTeam)
        tasks.Add(tr("The Expansion Draft is nearing, please submit your <a href=page#%1 style=\"color: "
                     "#0171A5;text-decoration:none;\">Protection List</a>.")
                      .arg(kProtectionListScreen),
                  2);
    }
    // Once the draft is concluded the sentence goes away for the rest of the day, but the
    // selection stays on it.
    if (FindLeagueEventToday(kEventExpansionDraft, leagueId) && expansion) {
      g_SelectedDraft = expansionIndex;
      if (!expansion->isConcluded)
        tasks.Add(tr("It's Expansion Draft in the %1. Please visit the <a href=page#%2 style=\"color: "
                     "#0171A5;text-decoration:none;\">draft page</a> and good luck.")
                      .arg(leagueName)
                      .arg(kDraftScreen),
                  2);
    }

    // Draft days of the entry and the second draft.
    const QString draftDay = tr("It's draft day in the %1. Please visit the <a href=page#%2 style=\"color: "
                                "#0171A5;text-decoration:none;\">draft page</a> and good luck.")
                                 .arg(leagueName)
                                 .arg(kDraftScreen);
    if (FindLeagueEventToday(kEventDraft, leagueId)) {
      g_SelectedDraft = league->draftIndex;
      if (league->draftIndex >= 0) tasks.Add(draftDay, 2);
    }
    // Coming after the entry draft, this selection wins if both fall on one day; a league without
    // a second draft leaves the earlier selection alone.
    if (FindLeagueEventToday(kEventSecondDraft, leagueId) && league->secondDraftIndex >= 0) {
      g_SelectedDraft = league->secondDraftIndex;
      tasks.Add(draftDay, 2);
    }

    // The regular season starts.
    if (HasLeagueEventToday(kEventRegularSeasonStart, leagueId))
      tasks.Add(tr("It's the Regular Season Start in the %1. The perfect time to set up your <a href=page#%2;-1 "
                   "style=\"color: #0171A5;text-decoration:none;\">roster</a>. Make sure your <a href=page#%3 "
                   "style=\"color: #0171A5;text-decoration:none;\">lineup</a> are all ready to go. Good luck this "
                   "season.")
                    .arg(leagueName)
                    .arg(kRosterScreen)
                    .arg(kLineupScreen),
                3);

    // A healed player on the injury reserve, an injured one on the active roster.
    bool healedOnReserve = false;
    bool injuredActive = false;
    // One pass sets both flags and ends early once both are true. A reserve player counts as
    // healed only with no injury and no days left; an injured player with any other roster status
    // sets the second flag.
    for (const CPlayer* p : g_PlayerList) {
      if (healedOnReserve && injuredActive) break;
      if (!p || p->retired || p->team != team->id) continue;
      if (p->rosterStatus == kRosterInjuryReserve) {
        if (p->injury == kNoInjury && p->injuryDaysLeft == 0) healedOnReserve = true;
      } else if (p->injury != kNoInjury) {
        injuredActive = true;
      }
    }
    if (healedOnReserve)
      tasks.Add(tr("Please check your <a href=page#%1;-3 style=\"color: #0171A5;text-decoration:none;\">injury "
                   "reserve list</a>.")
                    .arg(kRosterScreen),
                1);
    if (injuredActive)
      tasks.Add(tr("Your active roster contains injured players!") +
                    tr("<br>Please check your <a href=page#%1;-1 style=\"color: #0171A5;text-decoration:none;\">team "
                       "roster</a>.")
                        .arg(kRosterScreen),
                2);

    // A tournament of the team began yesterday.
    const QDate yesterday = today.addDays(-1);
    // Pairs an event kind with the tournament it starts. The event date alone is not enough: the
    // team must also take part, so a club that missed the playoffs gets no sentence for them.
    const struct {
      int kind;
      const CTournament* tournament;
    } starts[] = {
        {kEventPlayoffs, league->GetPlayoffTournament(false)},
        {kEventPrePlayoffs, league->GetPlayoffTournament(true)},
        {kEventRelegation, league->GetRelegationTournament()},
        {kEventLowerLeagueRelegation, league->GetRelegationUpTournament()},
        {kEventPreRelegation, league->GetPreRelegationTournament()},
        {kEventInterleagueTournament, league->GetInterleagueTournament()},
    };
    for (const auto& start : starts) {
      if (!HasLeagueEventOnDate(start.kind, leagueId, yesterday) || !TeamTakesPart(start.tournament, *team)) continue;
      tasks.Add(tr("Today the %1 start. Please review your <a href=page#%2;-1 style=\"color: "
                   "#0171A5;text-decoration:none;\">team roster</a>.")
                    .arg(start.tournament->name.toHtmlEscaped())
                    .arg(kRosterScreen),
                1);
    }

    // Trading deadline and trade offers waiting for an answer.
    const bool trading = m_ctx.rules && m_ctx.rules->trading;
    if (trading) {
      const bool deadlineToday = HasLeagueEventToday(kEventTradingDeadline, leagueId);
      // The deadline day is tested by itself because it also picks the word that fills the
      // sentence, \"today\" or \"nearing\".
      if (deadlineToday || HasLeagueEventWithinDays(kEventTradingDeadline, leagueId, 7))
        tasks.Add(tr("The trading deadline is %1. You can initiate trades in the league.")
                      .arg(deadlineToday ? tr("today") : tr("nearing")),
                  2);
      for (int i = 0; i < g_TradeOfferList.size(); ++i) {
        const CTradeOffer* offer = GetTradeOfferByIndex(i);
        // Wants offers in which the manager's team is the second party and the status is at most
        // 1.
        if (!offer || offer->teamTwo != team->id || offer->status > 1) continue;
        tasks.Add(tr("You have trade offers waiting for a response in your <a href=page#%1 style=\"color: "
                     "#0171A5;text-decoration:none;\">mailbox</a>.")
                      .arg(kMailboxScreen),
                  2);
        // One sentence covers any number of offers, so the first match ends the search.
        break;
      }
    }

    // Contract offers and possible free agents of the organisation.
    const bool filingAhead = HasLeagueEventWithinDays(kEventFreeAgentsFile, leagueId, 14);
    bool reactedOffer = false;
    bool expiring = false;
    // Matches on franchiseTeamId where the injury check uses team, so the two loops can pick
    // different players.
    for (const CPlayer* p : g_PlayerList) {
      // Outside the 14 days before the filing date, expiring can never become true, so the first
      // open offer is then enough to stop.
      if (reactedOffer && (expiring || !filingAhead)) break;
      if (!p || p->retired || p->franchiseTeamId != team->id) continue;
      if (!reactedOffer && HasOpenContractOffer(*p)) reactedOffer = true;
      // Looks for a remaining contract length of exactly 1 with nothing signed to follow it.
      if (filingAhead && !expiring && p->GetContractLength(true) == 1 && !HasNextContract(*p)) expiring = true;
    }
    if (reactedOffer)
      tasks.Add(tr("Players who have reacted to your contract offer may still be waiting for a new offer."), 2);
    if (expiring)
      tasks.Add(tr("The free agency filing date is approaching. Please check your <a href=page#%1 style=\"color: "
                   "#0171A5;text-decoration:none;\">possible free agents</a> screen.")
                    .arg(kPossibleFreeAgentsScreen),
                2);

    // Open spots in the lineup.
    if ((league->seasonPhase == kPhaseRegularSeason || league->seasonPhase == kPhasePreseason) &&
        team->CheckLineup(false))
      tasks.Add(tr("Your lineup has open spots. Please review your <a href=page#%1 style=\"color: "
                   "#0171A5;text-decoration:none;\">lineup</a>.")
                    .arg(kLineupScreen),
                2);
  }

  // Reached with empty text when no check added a sentence, so the panel is never blank.
  if (tasks.text.isEmpty()) {
    tasks.text = tr("There are currently no urgent tasks waiting. To get a current overview of your team, please "
                    "visit the <a href=page#%1;-1 style=\"color: #0171A5;text-decoration:none;\">team roster</a>.")
                     .arg(kRosterScreen);
    tasks.lines = 3;
  }

  m_tasksText->setText(tasks.text);
  // The label is at least as tall as the area less 40 pixels. In a panel 300 high the area has
  // 240, so the minimum is 200: 3 lines need 63 and get 200, while 12 lines need 252, which is
  // more than the area shows and makes it scroll.
  const int height = qMax(tasks.lines * kTaskLineHeight, m_tasksArea->height() - 40);
  m_tasksText->setGeometry(5, 0, m_tasksArea->width() - 20, height);
  // From here the scroll area owns the label. It does not resize its widget, so the geometry set
  // above is what decides the scroll range.
  if (m_tasksArea->widget() != m_tasksText) m_tasksArea->setWidget(m_tasksText);
  m_tasksArea->show();
}

void HomescreenLabel::FillNews() {
  if (!m_table) return;
  CPersonal* manager = m_ctx.manager;
  if (!manager) {
    // updateContent has already emptied and hidden the table, so without a manager an empty one is
    // shown.
    m_table->show();
    return;
  }
  // The list stays a member after the fill because changeNewsItem accepts a row only if its
  // message is still in it.
  m_messages.clear();
  GetManagerInbox(m_messages, m_messageFilter);
  // -1 means that no message has been picked yet; the newest choice made by a click is kept on
  // later fills.
  if (!m_messages.isEmpty() && m_highlightedMessage == -1 && m_messages.first())
    m_highlightedMessage = m_messages.first()->messageId;

  m_table->hide();
  m_table->clear();
  m_table->setColumnCount(1);
  SetTableColumns(m_table, {-90}, {tr("NEWS")});
  m_table->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);

  for (CMessage* message : m_messages) {
    // Skipped messages get no row but remain in m_messages, so row numbers and list positions may
    // differ.
    if (!message || message->deleted || message->category == NewsCategory::kDud) continue;
    auto* row = new QTreeWidgetItem(m_table);
    row->setText(0, PlainTextOfRich(message->GetSubject()));
    // Column 23 lies far beyond the single shown column and serves as hidden storage.
    // changeNewsItem reads the same column and role, so the two must change together.
    row->setData(23, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(message)));
    QColor colour(0, 0, 0);
    // The highlighted message is dark red whether read or not. Among the others, those this
    // manager has read are grey, and the rest, including those without an inbox entry, stay black.
    if (message->messageId == m_highlightedMessage) {
      colour = QColor(147, 15, 15);
    } else {
      const CInboxEntry* entry = FindInboxEntry(message->messageId, manager->id);
      if (entry && entry->read) colour = QColor(150, 150, 150);
    }
    row->setForeground(0, QBrush(colour));
  }
  m_table->show();
}
