/*
 * Stores news messages with the inbox entries that point at them, decides which human managers
 * receive a message, and saves and loads both lists as one file. PostNewsMessage puts a message in
 * a slot of g_Database->news, which fixes its id, and then Deliver tests it against each human
 * manager and adds entries. Ids are slot numbers counted from 1, and deleted records stay in their
 * slots until a new record takes the place. The filter functions hand out pointers the store still
 * owns, and the inbox functions change entry flags and keep unreadMessages in step. Saving runs in
 * a fixed order: StageMessages, the commit, then FinishStagedMessages.
 */
#include "world/records/database/newsstore.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <iterator>

#include "world/gm/tradeoffer.h"
#include "world/gm/tradeofferanswers.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/database/messagesfileversions.h"
#include "world/records/database/savecommit.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
const QString kMessagesFile = QStringLiteral("messages.dat");

// Category a filter code selects; -1 for codes without a single category.
int FilterCategory(int code) {
  // The order follows the codes from kNewsTransactions to kNewsInjuries, because the code's
  // distance from the first one is the index: 2014 - 2012 = 2 gives kContracts. A new code in that
  // range needs its entry at the same place.
  static const int kCategories[] = {
      NewsCategory::kTransactions, NewsCategory::kGeneral,         NewsCategory::kContracts,
      NewsCategory::kDud,          NewsCategory::kGamePerformance, NewsCategory::kAccomplishment,
      NewsCategory::kAwards,       NewsCategory::kMinorAwards,     NewsCategory::kInjury};
  if (code >= kNewsTransactions && code <= kNewsInjuries) return kCategories[code - kNewsTransactions];
  return -1;
}

// A code without a category lets the message through, so with combinedCode false
// kNewsTransactionsAndContracts (2021) filters nothing.
bool PassesCategoryFilter(const CMessage& message, int code, bool combinedCode) {
  const int category = FilterCategory(code);
  if (category >= 0) return message.category == category;
  if (combinedCode && code == kNewsTransactionsAndContracts)
    return message.category == NewsCategory::kTransactions || message.category == NewsCategory::kContracts;
  return true;
}

// First slot whose item is missing or deleted; -1 when every slot is taken.
template <class T>
int FirstFreeSlot(const QList<T*>& list) {
  // Reusing a slot instead of removing it keeps the other records at their index, on which their
  // ids depend.
  for (int i = 0; i < list.size(); ++i)
    if (!list.at(i) || list.at(i)->deleted) return i;
  return -1;
}

// The kNoIndex test comes first because unused parent slots hold that value too and would match
// it. A parent that names no existing team does not count.
bool IsAffiliateOf(const CTeam& team, qint32 teamId) {
  if (teamId == kNoIndex) return false;
  for (qint32 parent : team.parentTeams)
    if (parent == teamId && GetTeamByIndex(parent)) return true;
  return false;
}

// Looks no further than the first filled slot: null means either that no slot is filled or that
// the team named there does not exist. The organisation test below has to tell these two apart.
CTeam* FirstAffiliate(const CTeam& team) {
  for (qint32 parent : team.parentTeams)
    if (parent != kNoIndex) return GetTeamByIndex(parent);
  return nullptr;
}

bool TeamOfLeague(const CTeam* team, qint32 league) { return team && team->league == league; }

// Subscription tests (1 team, 2 organisation, 3 league, 4 league and organisation) for a
// manager whose team is `own` in league `league`.
bool ConcernsSubscription(const CMessage& m, int subscription, const CTeam& own, qint32 league) {
  const qint32 ownId = own.id;
  // Both lookups can give null for an empty slot, so their results are tested before use.
  auto player = [&](int j) { return GetPlayerByIndex(m.playerSlots[j]); };
  auto team = [&](int j) { return GetTeamByIndex(m.teamSlots[j]); };
  switch (subscription) {
    case 1:
      for (int j = 0; j < CMessage::kTeamSlots; ++j)
        if (team(j) && m.teamSlots[j] == ownId) return true;
      // A message that names one of his players concerns him even when his team is in no team
      // slot.
      for (int j = 0; j < CMessage::kPlayerSlots; ++j)
        if (player(j) && player(j)->team == ownId) return true;
      return false;
    case 2:
      for (int j = 0; j < CMessage::kTeamSlots; ++j) {
        const CTeam* named = team(j);
        if (!named) continue;
        // Takes the named team up to its organisation. If a farm team has parent 7, org is team 7,
        // and a manager of team 7 gets the message; so does one whose team 7 is itself a farm team
        // of.
        const CTeam* org = FirstAffiliate(*named);
        const bool hasAffiliate = std::any_of(std::begin(named->parentTeams), std::end(named->parentTeams),
                                              [](qint32 p) { return p != kNoIndex; });
        if (hasAffiliate && !org) continue;  // its organisation does not exist
        // A team without a parent is its own organisation.
        if (!org) org = named;
        // The organisation itself counts as well as the teams it is a farm team of.
        if (org->id == ownId || IsAffiliateOf(*org, ownId)) return true;
      }
      for (int j = 0; j < CMessage::kPlayerSlots; ++j)
        if (player(j) && player(j)->franchiseTeamId == ownId) return true;
      return false;
    case 3:
      if (m.leagueSlots[0] == league || m.leagueSlots[1] == league) return true;
      for (int j = 0; j < CMessage::kPlayerSlots; ++j) {
        const CPlayer* p = player(j);
        if (!p) continue;
        const CTeam* t = GetTeamByIndex(p->team);
        // A player whose team does not exist is judged by the team in the message's slot of the
        // same number.
        if (!t) t = team(j);
        if (TeamOfLeague(t, league)) return true;
      }
      for (int j = 0; j < CMessage::kTeamSlots; ++j) {
        const CTeam* t = team(j);
        if (!t) continue;
        // The conditional binds weakest, so the whole && expression is its test: with several
        // managers a named team must be his own, otherwise being in his league is enough.
        if (g_WorldState && g_WorldState->MultipleManagers ? t->id == ownId : t->league == league) return true;
      }
      return false;
    case 4:
      if (m.leagueSlots[0] == league || m.leagueSlots[1] == league) return true;
      for (int j = 0; j < CMessage::kPlayerSlots; ++j)
        if (player(j) && TeamOfLeague(GetTeamByIndex(player(j)->franchiseTeamId), league)) return true;
      for (int j = 0; j < CMessage::kTeamSlots; ++j)
        if (TeamOfLeague(team(j), league)) return true;
      // Farm teams of his club count even when they play in another league, which the tests above
      // would miss.
      for (int j = 0; j < CMessage::kTeamSlots; ++j)
        if (team(j) && IsAffiliateOf(*team(j), ownId)) return true;
      for (int j = 0; j < CMessage::kPlayerSlots; ++j) {
        const CPlayer* p = player(j);
        if (!p || !GetTeamByIndex(p->team)) continue;
        const CTeam* franchise = GetTeamByIndex(p->franchiseTeamId);
        if (franchise && IsAffiliateOf(*franchise, ownId)) return true;
      }
      return false;
    default:
      return false;
  }
}

// A private message may stop the manager's day advance.
void RaiseStopFlags(const CMessage& m, const CPersonal& manager, CTeam& own) {
  // Needs the message's alert mark, and nothing stops while a new game is being set up.
  if (!m.alert || (g_WorldState && g_WorldState->NewGame)) return;
  // An action code of 0 or more is a trade offer's index; negative codes stand for other kinds of
  // action and have no offer to look up.
  const CTradeOffer* offer = m.actionCode >= 0 ? GetTradeOfferByIndex(m.actionCode) : nullptr;
  const CTeam* other = offer ? GetTeamByIndex(offer->teamTwo) : nullptr;
  const bool fromHuman = other && other->humanControlled;
  // The two breaks do not stand in for each other: an offer whose second team is human-controlled
  // raises no flag when tradeProposalBreak is off, even with personalMessageBreak on.
  if (manager.tradeProposalBreak && fromHuman)
    own.tradeProposalStop = true;
  else if (manager.personalMessageBreak && !fromHuman)
    own.personalMessageStop = true;
}

// Tries three ways in turn: a private message to him, a notice to his league, then his news
// subscription. The category choice can still take the result back, and the shortlist is a last
// chance for what was not delivered.
void Deliver(CMessage& m, CPersonal& g, bool flagged) {
  CTeam* own = GetTeamByIndex(g.team);
  const qint32 league = own ? own->league : kNoIndex;
  bool deliver = false;
  if (m.delivery == CMessage::kPrivate && m.recipientId == g.id) {
    deliver = true;
    if (own) RaiseStopFlags(m, g, *own);
  } else if (m.delivery == CMessage::kLeagueNotice && m.recipientId == kNoIndex && m.leagueSlots[0] == league) {
    deliver = true;
  } else if (m.delivery != CMessage::kPrivate) {
    // Level 5 takes every message that is not private, levels 1 to 4 need an existing team, and
    // other values take nothing here. A private message to someone else reaches no branch and
    // stays undelivered.
    if (g.newsSubscription == 5)
      deliver = true;
    else if (g.newsSubscription >= 1 && g.newsSubscription <= 4 && g.team != kNoIndex && own)
      deliver = ConcernsSubscription(m, g.newsSubscription, *own, league);
  }
  // His category choices count from level 3 up and also cover league notices. A category outside
  // the array is let through unfiltered, which keeps the index in range. For example, at level 4 a
  // category 8 message is dropped when categoryNews[8] is off.
  if (deliver && g.newsSubscription >= 3 && m.delivery != CMessage::kPrivate && m.category >= 0 &&
      m.category < CMessage::kCategoryCount)
    deliver = g.categoryNews[m.category];

  if (deliver) {
    g_Database->AddInboxEntry(new CInboxEntry(m.messageId, g.id, flagged));
    ++g.unreadMessages;
    return;
  }
  // Private mail to another person must not reach him through a shortlisted player.
  if (!g.shortlistNews || m.delivery == CMessage::kPrivate) return;
  for (qint32 slot : m.playerSlots)
    if (slot != kNoIndex && g.IsOnShortList(slot))
      g_Database->AddInboxEntry(new CInboxEntry(m.messageId, g.id, flagged));
}

// The undeleted messages of the store that `take` accepts, newest first.
template <class Take>
void CollectNews(QList<CMessage*>& out, Take take) {
  // The pointers in `out` still belong to the store and die when their slot is reused or the store
  // is cleared.
  out.clear();
  if (!g_Database) return;
  // Walks the slots from the last to the first, so the order is that of the slot numbers, high to
  // low.
  for (int i = g_Database->news.size() - 1; i >= 0; --i) {
    CMessage* m = g_Database->news.at(i);
    if (m && !m->deleted && take(*m)) out.append(m);
  }
}

// A count followed by that many records, appended to `out`; false when the reader refuses.
template <class T>
bool ReadCountedRecords(RecordFileReader& reader, QList<T*>& out, qint32 version, qint64 minBytes, const char* what) {
  qint32 n = 0;
  if (!reader.ReadCount(n, minBytes)) return false;
  for (qint32 i = 0; i < n; ++i) {
    // The record joins the list before it is read, so that a record that fails halfway is freed
    // with the others by the caller, who owns `out` on failure too.
    auto* record = new T();
    out.append(record);
    record->Read(reader.Stream(), version);
    if (!reader.Check(what)) return false;
  }
  return true;
}

// Gives every null slot a deleted record with its proper number, so an empty slot 4 gets number 5.
// The writing loops can then use each pointer untested, and the later records keep their position
// in the file. AddNewsMessage and AddInboxEntry can reuse such a slot.
template <class T>
void FillEmptySlots(QList<T*>& list, qint32 T::*number) {
  for (int i = 0; i < list.size(); ++i) {
    if (list.at(i)) continue;
    auto* filler = new T();
    filler->*number = i + 1;
    filler->deleted = true;
    list[i] = filler;
  }
}
}  // namespace

// The blank after a line feed goes last, because the step before can create one: "a(nl)\nb", with
// a typed backslash and n, becomes a line feed plus a blank, then a bare line feed. Each
// replacement is one pass, so of two blanks after a line feed one stays.
QString NormaliseNewsBody(QString text) {
  text.replace(QLatin1String("(nl)"), QLatin1String("\n"));
  text.replace(QLatin1String("\\n"), QLatin1String(" "));
  text.replace(QLatin1String("\n "), QLatin1String("\n"));
  return text;
}

// Double line feeds are merged before the blank is removed: "A(nl)(nl) B" ends as A, one line
// feed, B. Three line feeds in a row become two, since the merge is a single pass.
QString NormaliseNewsSubject(QString text) {
  text.replace(QLatin1String("(nl)"), QLatin1String("\n"));
  text.replace(QLatin1String("\\n"), QLatin1String(" "));
  text.replace(QLatin1String("\n\n"), QLatin1String("\n"));
  text.replace(QLatin1String("\n "), QLatin1String("\n"));
  return text;
}

// Takes ownership of the message. Marking it changed makes the next save write its text.
void DATABASE::AddNewsMessage(CMessage* message) {
  if (!message) return;
  message->SetBody(NormaliseNewsBody(message->GetBody()));
  message->SetSubject(NormaliseNewsSubject(message->GetSubject()));
  message->changed = true;
  const int slot = FirstFreeSlot(news);
  if (slot < 0) {
    news.append(message);
    // The size after appending is the new index plus 1, the same rule as for a reused slot.
    message->messageId = news.size();
  } else {
    message->messageId = slot + 1;
    // Entries that still point at the old message of this slot would show the new one.
    for (CInboxEntry* entry : inbox)
      if (entry && entry->messageId == message->messageId) entry->deleted = true;
    // Frees the deleted message, or nothing when the slot was null. Pointers to the old message
    // taken earlier are dead from here on.
    delete news.at(slot);
    news[slot] = message;
  }
  // Sent once the message is in its slot, so its id can already be looked up.
  EmitWorldEvent(MessagePosted{message->messageId});
}

// Takes ownership and frees the deleted entry whose slot it reuses. The recipient's unread count
// is left to the caller.
void DATABASE::AddInboxEntry(CInboxEntry* entry) {
  if (!entry) return;
  const int slot = FirstFreeSlot(inbox);
  if (slot < 0) {
    inbox.append(entry);
    entry->slotNumber = inbox.size();
  } else {
    delete inbox.at(slot);
    inbox[slot] = entry;
    entry->slotNumber = slot + 1;
  }
  EmitWorldEvent(InboxEntryAdded{entry->slotNumber, entry->messageId, entry->recipient, entry->flagged});
}

// Id 1 is index 0. Callers test the result for null.
CMessage* DATABASE::GetMessageById(int id) const { return RecordAt(news, id - 1); }

// Both lists go together, because an entry means nothing without the message its id names.
void DATABASE::ClearNews() {
  qDeleteAll(news);
  news.clear();
  qDeleteAll(inbox);
  inbox.clear();
}

// Reads into local lists and replaces the store only when the whole file was read, so a failed
// load leaves the current news as it was. Without an open game or without a file the store becomes
// empty, and that counts as success.
bool DATABASE::LoadMessages(QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    if (g_trace_mode) TraceLog(QStringLiteral("Load Messages - %1").arg(why));
    return false;
  };
  if (!g_GameFolders.game) {
    ClearNews();
    return true;
  }
  RecordFileReader reader;
  if (!reader.OpenRaw(g_GameFolders.game->filePath(kMessagesFile))) return fail(reader.Error());
  if (reader.Missing()) {
    ClearNews();
    return true;
  }
  // A file that exists but has no bytes is an error, unlike a missing one; otherwise it would pass
  // for an empty store.
  if (reader.BytesLeft() == 0) {
    reader.Fail(QStringLiteral("is empty"));
    return fail(reader.Error());
  }
  qint32 version = 0;
  reader.Stream() >> version;
  if (!reader.Check("file version")) return fail(reader.Error());
  // The records are read by version, so a number outside the known range is refused before any
  // record is read.
  if (version < MessagesFileVersion::kFirst || version > MessagesFileVersion::kCurrent) {
    reader.Fail(QStringLiteral("has an unknown file version %1").arg(version));
    return fail(reader.Error());
  }
  QList<CMessage*> messages;
  QList<CInboxEntry*> entries;
  if (!ReadCountedRecords(reader, messages, version, kMessageRecordMinBytes, "message") ||
      !ReadCountedRecords(reader, entries, version, kInboxEntryBytes, "inbox entry")) {
    qDeleteAll(messages);
    qDeleteAll(entries);
    return fail(reader.Error());
  }
  // Frees the old records first, since assigning the lists would drop their pointers without
  // deleting them.
  ClearNews();
  news = messages;
  inbox = entries;
  g_MessagesFileVersion = version;
  return true;
}

// Unlike loading, saving fails when no game is open. The file and the texts are staged first and
// then committed together.
bool DATABASE::SaveMessages(QString* error) {
  auto fail = [&](const QString& why) {
    const QString text = QStringLiteral("Save Messages - %1").arg(why);
    if (error) *error = text;
    if (g_trace_mode) TraceLog(text);
    return false;
  };
  if (!g_GameFolders.game) return fail(QStringLiteral("no game folder is open"));
  const QString folder = g_GameFolders.game->path();
  QString stage, why;
  if (!BeginSave(folder, &stage, &why)) return fail(why);
  // The commit is skipped when staging fails, and `why` then holds the reason from the step that
  // failed.
  const bool ok = StageMessages(stage, &why) && CommitSave(folder, {kMessagesFile}, true, &why);
  // Runs after success and failure alike, because StageMessages has already cleared the changed
  // marks.
  FinishStagedMessages(ok);
  if (ok) return true;
  AbandonSave(folder);
  return fail(why);
}

// Whatever this returns, FinishStagedMessages must follow before a listed message is deleted:
// m_stagedTexts holds plain pointers to the messages whose mark was cleared.
bool DATABASE::StageMessages(const QString& stage, QString* error) {
  FillEmptySlots(news, &CMessage::messageId);
  FillEmptySlots(inbox, &CInboxEntry::slotNumber);
  const QString texts = QDir(stage).filePath(SaveCommit::kMessagesFolder);
  QStringList failures;
  if (!QDir().mkpath(texts)) failures << QStringLiteral("the messages folder cannot be written");
  for (CMessage* message : qAsConst(news)) {
    // Unchanged texts are not written again, and after a first failure the remaining messages keep
    // their changed mark.
    if (!message->changed || !failures.isEmpty()) continue;
    if (!message->SaveText(texts)) {
      failures << QStringLiteral("the text of message %1 could not be written").arg(message->messageId);
      continue;
    }
    // The record is written as saved; a save that is not committed marks it changed again.
    message->changed = false;
    m_stagedTexts.append(message);
  }
  RecordFileWriter writer;
  if (failures.isEmpty() && !writer.OpenRaw(QDir(stage).filePath(kMessagesFile))) failures << writer.Error();
  if (failures.isEmpty()) {
    QDataStream& out = writer.Stream();
    // LoadMessages reads in this same order: version, message count, messages, entry count,
    // entries. The counts are cast to qint32 so that their size in the stream is the one the
    // reader expects.
    out << MessagesFileVersion::kCurrent << static_cast<qint32>(news.size());
    for (const CMessage* message : qAsConst(news)) message->Write(out);
    out << static_cast<qint32>(inbox.size());
    for (const CInboxEntry* entry : qAsConst(inbox)) entry->Write(out);
    if (!writer.Commit()) failures << writer.Error();
  }
  if (failures.isEmpty()) return true;
  if (error) *error = failures.join(QStringLiteral("; "));
  return false;
}

// A failed save gives the staged messages their changed mark back, so the next one writes their
// texts again. After a commit the texts in memory are freed, except those of messages still marked
// as changed.
void DATABASE::FinishStagedMessages(bool committed) {
  if (!committed)
    for (CMessage* message : qAsConst(m_stagedTexts)) message->changed = true;
  m_stagedTexts.clear();
  if (!committed) return;
  for (CMessage* message : qAsConst(news))
    if (message && !message->changed) message->FreeText();
}

void PostNewsMessage(CMessage* message, bool flagged) {
  if (!message) return;
  if (!g_Database) {
    if (g_trace_mode) TraceLog(QStringLiteral("Post News Message - Database -> NULL "));
    // Ownership passed with the call, so the message is freed here when there is no store to take
    // it.
    delete message;
    return;
  }
  // Must come before delivery, because the entries carry the messageId that this call sets.
  g_Database->AddNewsMessage(message);
  for (CPersonal* manager : qAsConst(g_PersonalList))
    if (manager && manager->humanManager) Deliver(*message, *manager, flagged);
}

void GetManagerInbox(QList<CMessage*>& out, int code) {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (!manager) return;
  out.clear();
  if (!g_Database) return;
  const QList<CInboxEntry*>& inbox = g_Database->inbox;
  for (int i = inbox.size() - 1; i >= 0; --i) {
    const CInboxEntry* entry = inbox.at(i);
    if (!entry || entry->deleted || entry->recipient != manager->id) continue;
    CMessage* message = g_Database->GetMessageById(entry->messageId);
    if (!message) continue;
    // Unread-only looks at the entry's read mark; the other codes look at the message's category.
    if (code == kNewsUnreadOnly ? entry->read : !PassesCategoryFilter(*message, code, false)) continue;
    out.append(message);
  }
}

void GetLeagueNewsItems(QList<CMessage*>& out, int league, int code) {
  CollectNews(out, [&](const CMessage& m) {
    return (m.leagueSlots[0] == league || m.leagueSlots[1] == league) && PassesCategoryFilter(m, code, true);
  });
}

void GetTeamNewsItems(QList<CMessage*>& out, int team, int code) {
  CollectNews(out, [&](const CMessage& m) {
    const bool named = std::find(std::begin(m.teamSlots), std::end(m.teamSlots), team) != std::end(m.teamSlots);
    return named && PassesCategoryFilter(m, code, false);
  });
}

// A message is hidden when he has entries for it and they are all deleted. One with no entry of
// his stays visible.
void GetManagerLeagueNews(QList<CMessage*>& out, int league, int code, const CPersonal* manager) {
  GetLeagueNewsItems(out, league, code);
  if (!manager || !g_WorldState || !g_WorldState->MultipleManagers || !g_Database) return;
  QSet<qint32> kept;
  QSet<qint32> hidden;
  for (const CInboxEntry* entry : qAsConst(g_Database->inbox)) {
    if (!entry || entry->recipient != manager->id) continue;
    (entry->deleted ? hidden : kept).insert(entry->messageId);
  }
  // One undeleted entry outweighs deleted ones: with message 12 in both sets, it is taken out of
  // `hidden` and stays in the list.
  hidden.subtract(kept);
  if (hidden.isEmpty()) return;
  out.erase(std::remove_if(out.begin(), out.end(), [&](const CMessage* m) { return hidden.contains(m->messageId); }),
            out.end());
}

int DeleteLeagueNews(CPersonal* manager, const QList<CMessage*>& messages) {
  if (!g_Database) return 0;
  const bool ownOnly = manager && g_WorldState && g_WorldState->MultipleManagers;
  const auto concerned = [&](const CInboxEntry* entry) {
    return entry && !entry->deleted && (!ownOnly || entry->recipient == manager->id);
  };
  // Groups the entries by message in one walk, so the inbox is not searched again for each listed
  // message.
  QHash<qint32, QList<CInboxEntry*>> entries;
  for (CInboxEntry* entry : qAsConst(g_Database->inbox))
    if (concerned(entry)) entries[entry->messageId].append(entry);
  int gone = 0;
  for (CMessage* message : messages) {
    if (!message || message->deleted) continue;
    const QList<CInboxEntry*> own = entries.value(message->messageId);
    const bool awaited =
        std::any_of(own.begin(), own.end(), [](const CInboxEntry* e) { return e->flagged && !e->answered; });
    // With several managers he can remove just the messages he has an entry for. The message
    // itself then stays for the others.
    if (awaited || (ownOnly && own.isEmpty())) continue;
    for (CInboxEntry* entry : own) entry->deleted = true;
    if (!ownOnly) message->deleted = true;
    ++gone;
  }
  // Counted anew and capped for the 16-bit field: 70000 would be stored as 65535 instead of
  // wrapping round.
  if (manager) manager->unreadMessages = quint16(qMin(CountUnreadInboxEntries(manager->id), 0xFFFF));
  return gone;
}

CInboxEntry* FindInboxEntry(int messageId, int personId) {
  if (!g_Database) return nullptr;
  for (CInboxEntry* entry : qAsConst(g_Database->inbox))
    if (entry && !entry->deleted && entry->messageId == messageId && entry->recipient == personId) return entry;
  return nullptr;
}

namespace {
// Stops at 0, where one more step down would wrap round to a large number.
void LowerUnreadCount(CPersonal& manager) {
  if (manager.unreadMessages > 0) --manager.unreadMessages;
}

void RejectAttachedOffer(const CMessage* message) {
  if (!message || message->actionCode < 0) return;
  if (CTradeOffer* offer = GetTradeOfferByIndex(message->actionCode)) RejectTradeOffer(*offer);
}

// Marks read, or deleted, every undeleted entry of the manager for one of the messages.
void MarkInboxEntries(CPersonal& manager, const QList<CMessage*>& messages, bool remove) {
  // Collects the ids first, so that one walk over the inbox handles the whole list, including
  // several entries for one message. That is also why the unread count is taken anew and not
  // lowered step by step.
  if (!g_Database) return;
  QSet<qint32> ids;
  for (const CMessage* message : messages)
    if (message) ids.insert(message->messageId);
  for (CInboxEntry* entry : qAsConst(g_Database->inbox)) {
    if (!entry || entry->deleted || entry->recipient != manager.id || !ids.contains(entry->messageId)) continue;
    if (remove)
      entry->deleted = true;
    else
      entry->read = true;
  }
  const int unread = CountUnreadInboxEntries(manager.id);
  manager.unreadMessages = quint16(qMin(unread, 0xFFFF));
}
}  // namespace

bool ShowInboxMessage(CPersonal& manager, int messageId) {
  CInboxEntry* entry = FindInboxEntry(messageId, manager.id);
  if (!entry) return false;
  // Taken before the mark is set; a second call for the same entry returns false and leaves the
  // count alone.
  const bool wasUnread = !entry->read;
  entry->read = true;
  if (wasUnread) LowerUnreadCount(manager);
  return wasUnread;
}

bool DeleteInboxMessage(CPersonal& manager, int messageId) {
  if (g_Database) RejectAttachedOffer(g_Database->GetMessageById(messageId));
  CInboxEntry* entry = FindInboxEntry(messageId, manager.id);
  if (!entry) return false;
  const bool wasUnread = !entry->read;
  // The entry is just marked, and its slot waits for AddInboxEntry to reuse it.
  entry->deleted = true;
  if (wasUnread) LowerUnreadCount(manager);
  return wasUnread;
}

void ReadInboxMessages(CPersonal& manager, const QList<CMessage*>& messages) {
  MarkInboxEntries(manager, messages, false);
}

void DeleteInboxMessages(CPersonal& manager, const QList<CMessage*>& messages) {
  // Offers are rejected from the list itself, whether or not he has an entry for the message.
  for (const CMessage* message : messages) RejectAttachedOffer(message);
  MarkInboxEntries(manager, messages, true);
}

int CountUnreadInboxEntries(int personId) {
  if (!g_Database) return 0;
  int n = 0;
  for (const CInboxEntry* entry : qAsConst(g_Database->inbox))
    if (entry && !entry->deleted && !entry->read && entry->recipient == personId) ++n;
  return n;
}

QHash<qint32, const CInboxEntry*> IndexInboxEntries(int personId) {
  QHash<qint32, const CInboxEntry*> index;
  if (!g_Database) return index;
  // The contains test keeps the first entry, since a later insert would replace it and the index
  // would disagree with FindInboxEntry.
  for (const CInboxEntry* entry : qAsConst(g_Database->inbox))
    if (entry && !entry->deleted && entry->recipient == personId && !index.contains(entry->messageId))
      index.insert(entry->messageId, entry);
  return index;
}

// Leaves tradeProposalStop as it is.
void ClearPersonalMessageStop(const CPersonal& manager) {
  if (CTeam* team = GetTeamByIndex(manager.team)) team->personalMessageStop = false;
}

// Marks his open job-offer entries as answered, after which DeleteLeagueNews no longer holds those
// messages back.
void CPersonal::UpdateScoutFeedbackFlags() {
  if (!g_Database) return;
  for (CInboxEntry* entry : qAsConst(g_Database->inbox)) {
    if (!entry || entry->deleted || entry->recipient != id) continue;
    const CMessage* message = g_Database->GetMessageById(entry->messageId);
    if (!message || message->deleted) continue;
    if (entry->flagged && !entry->answered && message->actionCode == CMessage::kJobOffer) entry->answered = true;
  }
}
