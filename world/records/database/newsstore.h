#pragma once
#include <QHash>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// The news store and the human managers' inboxes of g_Database. The store methods are
// DATABASE's (database.h); the functions here post, deliver and filter.

// Filter codes of the news and inbox screens; any other code takes everything.
enum NewsFilter : int {
  kNewsUnreadOnly = 2011,    // inbox only
  kNewsTransactions = 2012,  // category 1
  kNewsGeneral = 2013,       // category 0
  kNewsContracts = 2014,     // category 2
  kNewsDud = 2015,           // category 3
  kNewsGamePerformance = 2016,
  kNewsAccomplishment = 2017,
  kNewsAwards = 2018,
  kNewsMinorAwards = 2019,
  kNewsInjuries = 2020,                 // category 8
  kNewsTransactionsAndContracts = 2021  // categories 1 and 2; league news only
};

// The two text clean-ups applied when a message is stored: "(nl)" becomes a line feed, a
// backslash followed by n a blank, a line feed followed by a blank a line feed; the subject
// also has two line feeds made one (before the last step).
QString NormaliseNewsBody(QString text);
QString NormaliseNewsSubject(QString text);

// Stores the message (taking ownership) and adds an inbox entry for every human manager it
// concerns, by his news subscription; raises the stop flags of a private message.
void PostNewsMessage(CMessage* message, bool flagged);

// The current manager's inbox, newest first; `out` is left as it was without a manager.
void GetManagerInbox(QList<CMessage*>& out, int code);
// The undeleted messages of a league or team, newest first.
void GetLeagueNewsItems(QList<CMessage*>& out, int league, int code);
void GetTeamNewsItems(QList<CMessage*>& out, int team, int code);
// The league's news as the manager reads it: in a game of several managers the messages whose
// every entry of his is deleted stay out.
void GetManagerLeagueNews(QList<CMessage*>& out, int league, int code, const CPersonal* manager);
// Takes the listed messages out of the league news. In a game of one manager they go from every
// list, with their inbox entries; in a game of several only his entries are deleted. A message
// with an entry of those that still awaits an answer stays. His unread count is then the number of
// his undeleted unread entries. Returns how many messages went.
int DeleteLeagueNews(CPersonal* manager, const QList<CMessage*>& messages);
// The first undeleted entry for that message and person; null when none.
CInboxEntry* FindInboxEntry(int messageId, int personId);

// The manager's inbox, as the inbox screen works it. Each finds his entry for a message with
// FindInboxEntry; the unread count (CPersonal::unreadMessages) never goes below 0.
// Shows the message: his entry becomes read; true when it was unread and the count was lowered.
bool ShowInboxMessage(CPersonal& manager, int messageId);
// Deletes the message from his inbox: its attached trade offer is rejected unless closed, his
// entry is marked deleted; true when the entry was unread and the count was lowered.
bool DeleteInboxMessage(CPersonal& manager, int messageId);
// Reads, or deletes, his entries of the listed messages (deleting rejects their offers as
// above); the count then is the number of his undeleted unread entries.
void ReadInboxMessages(CPersonal& manager, const QList<CMessage*>& messages);
void DeleteInboxMessages(CPersonal& manager, const QList<CMessage*>& messages);
// The number of his undeleted unread entries.
int CountUnreadInboxEntries(int personId);
// His undeleted entries by message id, the first one of each message (FindInboxEntry's).
QHash<qint32, const CInboxEntry*> IndexInboxEntries(int personId);
// His team's stop for new private mail is settled (the inbox was looked at); nothing without a team.
void ClearPersonalMessageStop(const CPersonal& manager);
