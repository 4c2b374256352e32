/*
 * Follows a news message from posting, through delivery to the managers' inboxes and the filters
 * that list them, to messages.dat and the text files kept beside it. NewsWorld supplies the small
 * world on which the delivery rules are tried, and News supplies the messages handed to the store.
 * Message ids tie the parts together: an id is the slot index plus one, inbox entries refer to it
 * and the text file's name carries it, so reusing a slot touches all three. Each test opens a game
 * of its own, because the current manager and the game folders are globals.
 */
#include "world/records/database/newsstore.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/file_bytes.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The caller passes the result on to PostNewsMessage or AddNewsMessage and does not delete it. No
// team, player or league is linked yet, so a test adds just the links its rule depends on.
CMessage* News(int category = 0) {
  auto* m = new CMessage();
  m->delivery = CMessage::kGeneral;
  m->category = category;
  m->SetSubject(QStringLiteral("Subject"));
  m->SetBody(QStringLiteral("Body"));
  return m;
}

// Two leagues: league 0 with teams A (0) and B (1), league 1 with C (2) and F (3), a farm
// team of A. Players: p0 on A, p1 on C, p2 on F held by A. The manager runs A.
struct NewsWorld {
  // The members build the world through their initialisers, which run in declaration order. The
  // world must come first, the game must be open before teams are added, and the teams must exist
  // before the players and the manager that name them by index. Reordering these lines changes the
  // indices that the tests write as plain numbers.
  FixtureWorld world;
  DATABASE* db = world.OpenGame();
  CSim* sim = &world.Sim();
  CTeam* a = world.AddTeam(0);
  CTeam* b = world.AddTeam(0);
  CTeam* c = world.AddTeam(1);
  CTeam* f = [this] {
    CTeam* farm = world.AddTeam(1);
    farm->parentTeams[0] = 0;
    return farm;
  }();
  CPlayer* p0 = world.AddPlayer(0, 0);
  CPlayer* p1 = world.AddPlayer(2, 2);
  CPlayer* p2 = world.AddPlayer(3, 0);
  CPersonal* manager = world.AddHumanManager(0);

  // One message posted to the manager and saved; the path of "messages.dat".
  QString SaveOneMessage() {
    // Level 5 takes news from the whole world, so a message without links still produces an inbox
    // entry, and the saved file holds one message and one entry.
    manager->newsSubscription = 5;
    PostNewsMessage(News(), false);
    QString error;
    EXPECT_TRUE(db->SaveMessages(&error)) << error.toStdString();
    return QDir(g_GameFolders.game->path()).filePath(QStringLiteral("messages.dat"));
  }

  // Counts instead of stopping at the first hit, because one message can put several entries into
  // the same inbox through the shortlist. Deleted entries keep their place in the list and have to
  // be skipped.
  int EntriesFor(int messageId) const {
    int n = 0;
    for (const CInboxEntry* e : db->inbox)
      if (!e->deleted && e->messageId == messageId && e->recipient == manager->id) ++n;
    return n;
  }
};
}  // namespace

// The marker "(nl)" and a real line break both end up as a line break, a backslash followed by n
// becomes a space, and a space right after a break is dropped. Thus "a(nl) b" turns into "a", a
// break and "b". Subjects differ from bodies in one way here: two breaks in a row shrink to one.
TEST(NewsStore, TextsAreNormalisedWhenStored) {
  const struct {
    const char* in;
    const char* body;
    const char* subject;
  } cases[] = {
      {"a(nl)b", "a\nb", "a\nb"}, {"(nl)(nl)", "\n\n", "\n"},   {"a\\nb", "a b", "a b"},
      {"a\n b", "a\nb", "a\nb"},  {"a\n\nb", "a\n\nb", "a\nb"}, {"a(nl) b", "a\nb", "a\nb"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormaliseNewsBody(QString::fromUtf8(c.in)), QString::fromUtf8(c.body)) << c.in;
    EXPECT_EQ(NormaliseNewsSubject(QString::fromUtf8(c.in)), QString::fromUtf8(c.subject)) << c.in;
  }
  FixtureWorld world;
  DATABASE* db = world.OpenGame();
  auto* m = new CMessage();
  m->SetBody(QStringLiteral("x(nl)y"));
  m->SetSubject(QStringLiteral("s\\nt"));
  // Cleared after the setters, so that the true value expected below can come only from
  // AddNewsMessage. The flag matters because a save uses it to decide which text still has to be
  // written.
  m->changed = false;
  db->AddNewsMessage(m);
  EXPECT_EQ(m->GetBody(), QStringLiteral("x\ny"));
  EXPECT_EQ(m->GetSubject(), QStringLiteral("s t"));
  EXPECT_TRUE(m->changed);
}

TEST(NewsStore, NewMessagesAndEntriesReuseTheFirstDeletedSlot) {
  FixtureWorld world;
  DATABASE* db = world.OpenGame();
  for (int i = 0; i < 5; ++i) db->AddNewsMessage(News());
  // Ids count from 1 while list indices count from 0, so the fifth message has index 4 and id 5.
  EXPECT_EQ(db->news.last()->messageId, 5);
  CMessage* third = db->news[2];
  third->deleted = true;
  // Two slots are now free, indices 2 and 4. The next message must take the lower one, which gives
  // it id 3 and leaves index 4 free.
  db->news[4]->deleted = true;
  auto* next = News();
  db->AddNewsMessage(next);
  EXPECT_EQ(next->messageId, 3);
  EXPECT_EQ(db->news[2], next);
  EXPECT_EQ(db->GetMessageById(3), next);
  // Id 0 lies before the first slot and id 6 beyond the five present; both lookups give null
  // instead of reading outside the list.
  EXPECT_EQ(db->GetMessageById(0), nullptr);
  EXPECT_EQ(db->GetMessageById(6), nullptr);
  // With this slot in use again no deleted one is left, so the next message is appended at index 5
  // with id 6.
  db->news[4]->deleted = false;
  auto* appended = News();
  db->AddNewsMessage(appended);
  EXPECT_EQ(appended->messageId, 6);

  for (int i = 0; i < 3; ++i) db->AddInboxEntry(new CInboxEntry(1, 0, false));
  // Inbox slots are numbered from 1 as well. Further down, the entry put into index 1 therefore
  // gets number 2, and the list stays at three entries.
  EXPECT_EQ(db->inbox[2]->slotNumber, 3);
  db->inbox[1]->deleted = true;
  auto* entry = new CInboxEntry(2, 0, true);
  db->AddInboxEntry(entry);
  EXPECT_EQ(db->inbox[1], entry);
  EXPECT_EQ(entry->slotNumber, 2);
  EXPECT_EQ(db->inbox.size(), 3);
}

// An inbox entry names its message by id alone, and a reused slot passes the id on to another
// message. Posting must therefore drop the entries of the former message, or a manager would see
// news under id 3 that was not meant for him.
TEST(NewsStore, AReusedMessageSlotTakesItsOldInboxEntriesAlong) {
  NewsWorld w;
  w.manager->newsSubscription = 5;
  for (int i = 0; i < 3; ++i) PostNewsMessage(News(), false);
  ASSERT_EQ(w.EntriesFor(3), 1);
  CInboxEntry* old = FindInboxEntry(3, w.manager->id);
  ASSERT_NE(old, nullptr);
  // The news screen deletes message 3 while the manager keeps it in his inbox.
  w.db->news[2]->deleted = true;
  w.manager->newsSubscription = 0;  // the new message does not concern him
  auto* replacement = News();
  replacement->SetSubject(QStringLiteral("Somebody else's news"));
  PostNewsMessage(replacement, false);
  ASSERT_EQ(replacement->messageId, 3);
  EXPECT_EQ(FindInboxEntry(3, w.manager->id), nullptr) << "his old entry must not show the new message";
  QList<CMessage*> inbox;
  // GetManagerInbox lists the inbox of the current manager, so this has to be set before the call.
  // Messages 1 and 2 remain, which makes the expected size 2.
  g_CurrentManager = 0;
  GetManagerInbox(inbox, 0);
  EXPECT_FALSE(inbox.contains(replacement));
  EXPECT_EQ(inbox.size(), 2);
}

// The levels widen step by step: 0 nothing, 1 the manager's own team, 2 his organisation, 3 his
// league, 4 also what hangs on his league through a parent or holding team, 5 everything. Player 2
// shows the difference between levels: he plays for F in league 1 but is held by A in league 0, so
// level 1 ignores him while levels 2 and 4 deliver him.
TEST(NewsStore, DeliveryFollowsTheSubscription) {
  // Says which kind of link receives the case's value, since the same number can be a team, a
  // player or a league index.
  enum Slot { kTeam, kPlayer, kLeague };
  const struct {
    int subscription;
    Slot slot;
    int value;
    bool multi;
    bool delivered;
    const char* what;
  } cases[] = {
      {5, kTeam, 2, false, true, "whole world"},
      {0, kTeam, 0, false, false, "no news"},
      {1, kTeam, 0, false, true, "own team"},
      {1, kTeam, 1, false, false, "other team"},
      {1, kPlayer, 0, false, true, "own player"},
      {1, kPlayer, 2, false, false, "farm player"},
      {2, kTeam, 3, false, true, "farm team of his organisation"},
      {2, kTeam, 0, false, true, "his own team"},
      {2, kTeam, 2, false, false, "outside the organisation"},
      {2, kPlayer, 2, false, true, "player held by his team"},
      {3, kLeague, 0, false, true, "own league"},
      {3, kLeague, 1, false, false, "other league"},
      {3, kTeam, 1, false, true, "team of his league"},
      {3, kTeam, 1, true, false, "team of his league, shared world"},
      {3, kTeam, 0, true, true, "own team, shared world"},
      {3, kPlayer, 1, false, false, "player of another league"},
      {3, kPlayer, 0, false, true, "player of his league"},
      {4, kPlayer, 2, false, true, "player whose franchise team is in his league"},
      {4, kTeam, 3, false, true, "farm team in another league"},
      {4, kTeam, 2, false, false, "team of another league"},
      {4, kTeam, 99, false, false, "team that does not exist"},
  };
  for (const auto& c : cases) {
    // A new world for each case keeps the unread counter at its starting value, so the expected
    // count is exactly 1 or 0.
    NewsWorld w;
    w.manager->newsSubscription = c.subscription;
    // The shortlist is a second way into the inbox. With it off, the subscription alone decides.
    w.manager->shortlistNews = false;
    // With several managers in one world, level 3 no longer passes on news of a rival team in the
    // same league, though news of the manager's own team still arrives.
    w.sim->MultipleManagers = c.multi;
    CMessage* m = News();
    if (c.slot == kTeam) m->AddTeamLink(c.value);
    if (c.slot == kPlayer) m->AddPlayerLink(c.value);
    if (c.slot == kLeague) m->AddLeagueLink(c.value);
    // The second argument becomes the flagged mark of the entries made for this message.
    PostNewsMessage(m, true);
    EXPECT_EQ(w.EntriesFor(m->messageId), c.delivered ? 1 : 0) << c.what;
    EXPECT_EQ(w.manager->unreadMessages, c.delivered ? 1 : 0) << c.what;
    if (c.delivered) {
      EXPECT_TRUE(FindInboxEntry(m->messageId, w.manager->id)->flagged) << c.what;
    }
  }
}

TEST(NewsStore, PrivateMessagesLeagueNoticesAndShortlistNews) {
  NewsWorld w;
  // Team index 2 is C in league 1, so the two managers differ in both team and league.
  CPersonal* other = w.world.AddHumanManager(2);
  // Both managers refuse general news, so whatever arrives below was delivered because of its
  // recipient or because it is a league notice.
  w.manager->newsSubscription = 0;
  other->newsSubscription = 0;

  auto* personal = new CMessage();
  personal->recipientId = other->id;
  PostNewsMessage(personal, true);
  EXPECT_EQ(w.EntriesFor(personal->messageId), 0);
  EXPECT_NE(FindInboxEntry(personal->messageId, other->id), nullptr);

  auto* notice = new CMessage();
  notice->delivery = CMessage::kLeagueNotice;
  notice->AddLeagueLink(0);
  PostNewsMessage(notice, false);
  EXPECT_EQ(w.EntriesFor(notice->messageId), 1);
  EXPECT_EQ(FindInboxEntry(notice->messageId, other->id), nullptr) << "his team plays in league 1";

  // Subscription 3 without injury news: an injury of his league reaches him only through
  // the shortlist, one entry per shortlisted player named.
  w.manager->newsSubscription = 3;
  // Index 8 is the category given to the injury messages below. Turning it off closes the league
  // route that level 3 would otherwise open for them.
  w.manager->categoryNews[8] = false;
  w.manager->shortList << w.p0 << w.p2;
  // Taken just before posting, because the league notice above may already have raised the
  // counter.
  const quint16 unread = w.manager->unreadMessages;
  CMessage* injury = News(8);
  injury->AddLeagueLink(0);
  injury->AddPlayerLink(0);  // list index 0 counts like any other
  injury->AddPlayerLink(1);
  // Three players are named, but player 1 is not on the shortlist, so two entries are expected
  // instead of three.
  injury->AddPlayerLink(2);
  PostNewsMessage(injury, false);
  EXPECT_EQ(w.EntriesFor(injury->messageId), 2);
  EXPECT_EQ(w.manager->unreadMessages, unread) << "shortlist entries are not counted as unread";
  // The same kind of message with the shortlist switched off reaches nobody here, which shows that
  // the two entries above came from the shortlist and not from the league link.
  w.manager->shortlistNews = false;
  CMessage* again = News(8);
  again->AddLeagueLink(0);
  again->AddPlayerLink(0);
  PostNewsMessage(again, false);
  EXPECT_EQ(w.EntriesFor(again->messageId), 0);
}

// An alert normally raises the personal message stop on the recipient's team. If it carries an
// offer involving another human team, the trade stop is raised in its place, and while a new game
// is being set up neither is raised. The message is delivered in all four cases; only the flags
// differ.
TEST(NewsStore, PrivateMessagesRaiseTheStopFlags) {
  const struct {
    bool alert;
    bool newGame;
    bool offerFromHuman;
    bool tradeStop;
    bool messageStop;
  } cases[] = {
      {true, false, false, false, true},
      {true, false, true, true, false},
      {false, false, false, false, false},
      {true, true, false, false, false},
  };
  for (const auto& c : cases) {
    NewsWorld w;
    w.sim->NewGame = c.newGame;
    auto* m = new CMessage();
    m->recipientId = w.manager->id;
    m->alert = c.alert;
    if (c.offerFromHuman) {
      CTradeOffer* offer = GetFreeTradeOffer();
      // Index 1 is team B, which the next line turns into a human team. The message finds the
      // offer through its action code, so the offer's id has to be stored there.
      offer->teamTwo = 1;
      w.b->humanControlled = true;
      m->actionCode = offer->id;
    }
    PostNewsMessage(m, true);
    EXPECT_EQ(w.EntriesFor(m->messageId), 1);
    EXPECT_EQ(w.a->tradeProposalStop, c.tradeStop);
    EXPECT_EQ(w.a->personalMessageStop, c.messageStop);
  }
}

TEST(NewsStore, InboxAndNewsFilters) {
  NewsWorld w;
  w.manager->newsSubscription = 5;
  CMessage* general = News(0);
  general->AddLeagueLink(0);
  general->AddTeamLink(1);
  CMessage* trade = News(1);
  trade->AddLeagueLink(0);
  trade->AddTeamLink(1);
  // The same team is linked twice on purpose: the team list at the end must still show this
  // message once.
  trade->AddTeamLink(1);
  CMessage* contract = News(2);
  // Written straight into the second slot, leaving the first as it was. The league filter must
  // look beyond the first slot to find this message.
  contract->leagueSlots[1] = 0;
  CMessage* elsewhere = News(1);
  elsewhere->AddLeagueLink(1);
  for (CMessage* m : {general, trade, contract, elsewhere}) PostNewsMessage(m, false);

  // Starts with one message in the list, so that a call without a manager can be seen to leave the
  // list alone instead of emptying it.
  QList<CMessage*> out{general};
  g_CurrentManager = kNoManager;
  GetManagerInbox(out, 0);
  EXPECT_EQ(out, QList<CMessage*>{general}) << "no manager: the list stays as it was";

  g_CurrentManager = 0;
  GetManagerInbox(out, 0);
  // The newest message comes first, the reverse of the posting order. The list is also replaced
  // and not extended, since the earlier content does not appear twice.
  EXPECT_EQ(out, (QList<CMessage*>{elsewhere, contract, trade, general}));
  FindInboxEntry(elsewhere->messageId, 0)->read = true;
  GetManagerInbox(out, kNewsUnreadOnly);
  EXPECT_EQ(out, (QList<CMessage*>{contract, trade, general}));
  // This filter keeps category 1 and drops the contract message of category 2; the combined filter
  // used next accepts both.
  GetManagerInbox(out, kNewsTransactions);
  EXPECT_EQ(out, (QList<CMessage*>{elsewhere, trade}));

  GetLeagueNewsItems(out, 0, kNewsTransactionsAndContracts);
  EXPECT_EQ(out, (QList<CMessage*>{contract, trade}));
  general->deleted = true;
  // Filter 0 would admit every category, so the general message is absent here because it was
  // deleted.
  GetLeagueNewsItems(out, 0, 0);
  EXPECT_EQ(out, (QList<CMessage*>{contract, trade}));
  GetTeamNewsItems(out, 1, kNewsTransactionsAndContracts);
  EXPECT_EQ(out, QList<CMessage*>{trade}) << "taken once; 2021 means nothing special for teams";
}

// Saving, loading and saving again must give the same bytes, so a field that is written but not
// read back shows up as a difference. Deleted slots are part of this, because dropping one would
// shift the ids of the messages after it.
TEST(NewsStore, MessagesFileRoundTripIsByteIdentical) {
  NewsWorld w;
  w.manager->newsSubscription = 5;
  for (int i = 0; i < 4; ++i) {
    CMessage* m = News(i);
    m->SetSubject(QStringLiteral("Headline %1 – Åsa").arg(i));
    m->SetBody(QStringLiteral("First<br>(nl)Second %1").arg(i));
    m->date = QDate(2015, 1, i + 1);
    // Messages 2 and 4 are posted as flagged, which is why the entry at index 1 is expected to be
    // flagged after loading.
    PostNewsMessage(m, i % 2 == 1);
  }
  w.db->news[1]->deleted = true;
  w.db->inbox[3]->deleted = true;
  w.db->news.append(nullptr);  // an empty slot is filled with a deleted message
  QString error;
  ASSERT_TRUE(w.db->SaveMessages(&error)) << error.toStdString();
  EXPECT_EQ(w.db->news.size(), 5);
  EXPECT_TRUE(w.db->news[4]->deleted);
  EXPECT_EQ(w.db->news[4]->messageId, 5);
  const QString file = QDir(g_GameFolders.game->path()).filePath(QStringLiteral("messages.dat"));
  const QByteArray first = ReadFileBytes(file);
  // The file belongs to id 2, the message at index 1 that was marked deleted above, so a deleted
  // message still gets its text written. The file holds the subject, a line break and the body in
  // UTF-8; "(nl)" was already converted when the message was stored, while "<br>" stays as it is.
  const QString text2 = QDir(g_GameFolders.messages->path()).filePath(QStringLiteral("message2.txt"));
  const QByteArray firstText = ReadFileBytes(text2);
  EXPECT_EQ(firstText, QStringLiteral("Headline 1 – Åsa\nFirst<br>\nSecond 1").toUtf8());

  // Empties the store in memory, so what is checked after this comes from the files.
  w.db->ClearNews();
  ASSERT_TRUE(w.db->LoadMessages(&error)) << error.toStdString();
  ASSERT_EQ(w.db->news.size(), 5);
  ASSERT_EQ(w.db->inbox.size(), 4);
  EXPECT_TRUE(w.db->news[1]->deleted) << "deleted messages keep their slots";
  EXPECT_TRUE(w.db->inbox[3]->deleted);
  EXPECT_TRUE(w.db->inbox[1]->flagged);
  EXPECT_EQ(w.db->news[3]->date, QDate(2015, 1, 4));
  EXPECT_FALSE(w.db->news[2]->HasText()) << "texts are read when first asked for";
  EXPECT_EQ(w.db->news[2]->GetSubject(), QStringLiteral("Headline 2 – Åsa"));
  // Of the five texts, only that of index 2 has been read since loading. The save must leave the
  // other text files intact although their contents are not in memory.
  ASSERT_TRUE(w.db->SaveMessages(&error)) << error.toStdString();
  EXPECT_EQ(ReadFileBytes(file), first);
  EXPECT_EQ(ReadFileBytes(text2), firstText);
}

TEST(NewsStore, ASaveReleasesTheSavedTextsAndAReusedSlotRewritesItsFile) {
  NewsWorld w;
  w.manager->newsSubscription = 5;
  for (int i = 1; i <= 3; ++i) {
    CMessage* m = News();
    m->SetSubject(QStringLiteral("Old %1").arg(i));
    PostNewsMessage(m, false);
  }
  QString error;
  ASSERT_TRUE(w.db->SaveMessages(&error)) << error.toStdString();
  for (const CMessage* m : w.db->news) EXPECT_FALSE(m->HasText()) << m->messageId << ": kept after its save";
  EXPECT_EQ(w.db->news[1]->GetSubject(), QStringLiteral("Old 2")) << "read again from its file";

  // The freed slot passes id 2 to the next message, whose text must then overwrite "Old 2" in
  // message2.txt.
  w.db->news[1]->deleted = true;
  CMessage* reused = News();
  reused->SetSubject(QStringLiteral("New"));
  PostNewsMessage(reused, false);
  ASSERT_EQ(reused->messageId, 2);
  // Brings an unchanged text back into memory. The save has nothing to write for it but must
  // release it all the same.
  w.db->news[2]->GetBody();  // read, not changed
  ASSERT_TRUE(w.db->SaveMessages(&error)) << error.toStdString();
  const QDir texts(g_GameFolders.messages->path());
  EXPECT_EQ(texts.entryList(QDir::Files).size(), 3) << "one text file per slot";
  EXPECT_EQ(ReadFileBytes(texts.filePath(QStringLiteral("message2.txt"))), QByteArray("New\nBody"));
  EXPECT_FALSE(reused->HasText());
  EXPECT_FALSE(w.db->news[2]->HasText());
  // The text was released by the save, so this reads the file again and would show "Old 2" if the
  // rewrite had been skipped.
  EXPECT_EQ(reused->GetSubject(), QStringLiteral("New"));
}

// Decoders commonly take U+FEFF at the start of a text for an encoding mark and drop it, so a
// subject that begins with one could lose it on loading. With two marks, losing one would leave a
// subject that still looks marked, which is why that case is separate. In the last case the mark
// opens the body and so lies inside the file, after the first line break.
TEST(NewsStore, ALeadingByteOrderMarkSurvivesASaveAndLoad) {
  NewsWorld w;
  w.manager->newsSubscription = 5;
  const QChar mark(0xFEFF);
  const struct {
    QString subject;
    QString body;
  } cases[] = {
      {mark + QStringLiteral("Marked"), mark + QStringLiteral("Body")},
      {QString(2, mark) + QStringLiteral("Two"), QStringLiteral("Plain")},
      {QString(mark), QString(mark)},
      {QStringLiteral("Plain"), mark + QStringLiteral("\nMarked body")},
  };
  for (const auto& c : cases) {
    CMessage* m = News();
    m->SetSubject(c.subject);
    m->SetBody(c.body);
    PostNewsMessage(m, false);
  }
  QString error;
  ASSERT_TRUE(w.db->SaveMessages(&error)) << error.toStdString();
  // A subject without the mark is written as before, with no mark of its own.
  const QString plain = QDir(g_GameFolders.messages->path()).filePath(QStringLiteral("message4.txt"));
  EXPECT_TRUE(ReadFileBytes(plain).startsWith("Plain\n"));
  w.db->ClearNews();
  ASSERT_TRUE(w.db->LoadMessages(&error)) << error.toStdString();
  ASSERT_EQ(w.db->news.size(), int(std::size(cases)));
  // The store was empty before, so the message at index i comes from case i.
  for (int i = 0; i < w.db->news.size(); ++i) {
    EXPECT_EQ(w.db->news[i]->GetSubject(), cases[i].subject) << i;
    EXPECT_EQ(w.db->news[i]->GetBody(), cases[i].body) << i;
  }
}

// Loading has to read everything before it replaces anything. The file cut by three bytes shows
// why: its messages are complete and the fault appears only in the inbox part at the end, yet the
// old message and entry must still be in place.
TEST(NewsStore, ADamagedMessagesFileIsRefusedAndTheStoreKept) {
  NewsWorld w;
  const QString file = w.SaveOneMessage();
  QString error;
  const QByteArray good = ReadFileBytes(file);

  // Builds just the eight leading bytes, a version and a message count. With a count of 1000000 no
  // record follows, so the count cannot be believed without looking at the file's size.
  auto header = [](qint32 version, qint32 n) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << version << n;
    return bytes;
  };
  const struct {
    QByteArray bytes;
    const char* what;
  } cases[] = {
      {QByteArray(), "empty"},
      {good.left(good.size() - 3), "truncated inbox"},
      {good.left(30), "truncated message"},
      {header(1, -1), "negative count"},
      {header(1, 1000000), "count beyond the file"},
      {header(2, 0), "newer version"},
  };
  // The pointer is compared after each refusal, since an equal message built anew would also have
  // a list size of 1.
  CMessage* kept = w.db->news[0];
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFileBytes(file, c.bytes));
    error.clear();
    EXPECT_FALSE(w.db->LoadMessages(&error)) << c.what;
    EXPECT_TRUE(error.contains(QStringLiteral("messages.dat"))) << c.what << ": " << error.toStdString();
    ASSERT_EQ(w.db->news.size(), 1) << c.what;
    EXPECT_EQ(w.db->news[0], kept) << c.what;
    EXPECT_EQ(w.db->inbox.size(), 1) << c.what;
  }
  QFile::remove(file);
  // Unlike a damaged file, a missing one counts as success, and the message still in memory is
  // dropped.
  EXPECT_TRUE(w.db->LoadMessages(&error)) << "a missing file is an empty store";
  EXPECT_TRUE(w.db->news.isEmpty());
}

TEST(NewsStore, AFailedSaveIsReported) {
  NewsWorld w;
  const QString file = w.SaveOneMessage();
  QString error;

  // The text of a new message cannot be put in place: the save says so and keeps it to retry.
  const QString texts = g_GameFolders.messages->path();
  ASSERT_TRUE(QDir(texts).removeRecursively());
  // A plain file now occupies the folder's path, so message2.txt cannot be created there.
  ASSERT_TRUE(WriteFileBytes(texts, "a file where the folder belongs"));
  CMessage* m = News();
  PostNewsMessage(m, false);
  EXPECT_FALSE(w.db->SaveMessages(&error));
  EXPECT_TRUE(error.contains(QStringLiteral("message2.txt"))) << error.toStdString();
  EXPECT_TRUE(m->changed);

  // A text that cannot be written in the stage: the save fails and the message keeps its text
  // to write next time.
  ASSERT_TRUE(QFile::remove(texts));
  ASSERT_TRUE(g_GameFolders.game->mkpath(QStringLiteral("messages")));
  QTemporaryDir stage;
  // A folder with the file's name cannot be opened for writing, which makes the staged write of
  // message 2 fail.
  ASSERT_TRUE(QDir(stage.path()).mkpath(QStringLiteral("messages/message2.txt")));  // a folder in its place
  EXPECT_FALSE(w.db->StageMessages(stage.path(), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("message 2"))) << error.toStdString();
  // Ends the staging as unsuccessful. The message must still count as changed, or the following
  // save would skip its text.
  w.db->FinishStagedMessages(false);
  EXPECT_TRUE(m->changed);
  ASSERT_TRUE(w.db->SaveMessages(&error)) << error.toStdString();
  EXPECT_FALSE(m->changed);
  EXPECT_EQ(ReadFileBytes(QDir(texts).filePath(QStringLiteral("message2.txt"))), QByteArray("Subject\nBody"));

  // messages.dat itself cannot be replaced.
  QFile::remove(file);
  // A folder takes the place of messages.dat, so the last step of the save fails although the
  // texts can be written.
  ASSERT_TRUE(g_GameFolders.game->mkdir(QStringLiteral("messages.dat")));
  EXPECT_FALSE(w.db->SaveMessages(&error));
  EXPECT_FALSE(error.isEmpty());
}
