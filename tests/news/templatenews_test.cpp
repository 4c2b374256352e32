// League news of players and teams drawn from pairs of template texts.
#include "news/templatenews.h"

#include <gtest/gtest.h>

#include <QVector>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "news/contractnews.h"
#include "news/retirementnews.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/message.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// Every text request of the test, answered with "text <category>".
class RecordedTexts {
 public:
  // The handler captures this, so the recorder has to stay where it was built for as long as texts
  // are requested.
  RecordedTexts() {
    CTextLibrary::SetRequestHandler([this](const CTextRequest& request) {
      requests << request;
      return QStringLiteral("text %1").arg(request.category);
    });
  }
  // An empty handler replaces the lambda, which would otherwise keep pointing at a destroyed
  // recorder when a later test requests a text.
  ~RecordedTexts() { CTextLibrary::SetRequestHandler({}); }
  QVector<CTextRequest> requests;
};

// Compared by address: the pointer has lost its type, so it must come from the same base class
// that the request stores.
struct Object {
  const void* object;
  int kind;
};

// Slots past the end of the list are checked too and must be null with kTextNone. A two-object
// list such as the TV deal's thus also proves that no player was handed over.
void ExpectObjects(const CTextRequest& request, const QVector<Object>& objects) {
  for (int i = 0; i < CTextContext::kRequestSlots; ++i) {
    const Object expected = i < objects.size() ? objects.at(i) : Object{nullptr, kTextNone};
    EXPECT_EQ(request.objects[i].Get(), expected.object) << "category " << request.category << " slot " << i;
    EXPECT_EQ(request.kinds[i], expected.kind) << "category " << request.category << " slot " << i;
  }
}

TEST(TemplateNews, EachItemDrawsItsPairWithItsObjectsAndFillsItsSlots) {
  FixtureWorld world;
  NewsItemsWorld w = BuildNewsItemsWorld(world);
  CPlayer* p = w.defenceman;
  // Both retirement items must record 17, while the contract items record p->id; the two values
  // tell which id each item used.
  p->activeId = 17;  // his id before the retirement moved him
  // Converted to the base class first, because a void pointer made straight from CPlayer need not
  // hold the address of its CPerson part.
  const CPerson* person = p;
  const QVector<Object> playerTeamLeague = {{person, kTextPerson}, {w.harbour, kTextTeam}, {w.league, kTextLeague}};

  // subject and body are text categories, whereas category is the message's own. A playerSlot of
  // -1 means that the item names no player.
  const struct {
    const char* name;
    std::function<void()> post;
    int subject, body, category, typeByte, subjectKind, playerSlot;
    QVector<Object> objects;
  } cases[] = {
      {"retired to staff", [&] { PostRetiredToStaffNews(p, w.harbour, w.league); }, 319, 320, 2, 1, 5, 17,
       playerTeamLeague},
      {"retirement", [&] { PostRetirementNews(p, w.harbour, w.league); }, 58, 59, 2, 1, 5, 17, playerTeamLeague},
      {"local TV deal",
       [&] { PostLocalTvDealNews(w.league, w.harbour); },
       232,
       233,
       0,
       2,
       0,
       -1,
       {{w.league, kTextLeague}, {w.harbour, kTextTeam}}},
      {"not re-signed", [&] { PostNotReSignedNews(w.harbour, p); }, 228, 229, 2, 2, 0, p->id, playerTeamLeague},
      {"offer renewed", [&] { PostOfferRenewedNews(w.harbour, p); }, 246, 247, 2, 2, 0, p->id, playerTeamLeague},
      {"rights renounced", [&] { PostRightsRenouncedNews(p, w.harbour); }, 222, 223, 2, 2, 5, p->id, playerTeamLeague},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh recorder for each case starts with no requests, so exactly two may follow. The
    // posted messages do pile up from case to case and are therefore counted against before.
    RecordedTexts texts;
    const int before = PostedMessages().size();
    c.post();
    const QList<CMessage*> posted = PostedMessages();
    ASSERT_EQ(posted.size(), before + 1);
    CMessage* m = posted.last();
    EXPECT_EQ(m->delivery, CMessage::kLeagueNotice);
    EXPECT_EQ(m->category, c.category);
    EXPECT_EQ(m->typeByte, c.typeByte);
    EXPECT_EQ(m->subjectKind, c.subjectKind);
    EXPECT_EQ(m->subjectId, 0);
    EXPECT_EQ(m->recipientId, kNoIndex);
    EXPECT_EQ(m->actionCode, CMessage::kNoAction);
    EXPECT_EQ(m->date, QDate(2014, 9, 24));
    EXPECT_EQ(m->playerSlots[0], c.playerSlot);
    EXPECT_EQ(m->playerSlots[1], -1);
    EXPECT_EQ(m->teamSlots[0], w.harbour->id);
    EXPECT_EQ(m->teamSlots[1], -1);
    EXPECT_EQ(m->leagueSlots[0], w.league->id);
    EXPECT_EQ(m->leagueSlots[1], -1);
    // Fatal on purpose, since the lines below index both requests. The subject has to be requested
    // before the body.
    ASSERT_EQ(texts.requests.size(), 2);
    EXPECT_EQ(texts.requests.at(0).category, c.subject);
    EXPECT_EQ(texts.requests.at(1).category, c.body);
    ExpectObjects(texts.requests.at(0), c.objects);
    ExpectObjects(texts.requests.at(1), c.objects);
    // The answer carries its category, so "text 319" as subject and "text 320" as body show that
    // the two texts were not swapped.
    EXPECT_EQ(m->GetSubject(), QStringLiteral("text %1").arg(c.subject));
    EXPECT_EQ(m->GetBody(), QStringLiteral("text %1").arg(c.body));
  }
}

// A retirement from a team without a league is still told, without a league slot; without a
// team (or player) nothing is posted.
TEST(TemplateNews, RetirementWithoutLeagueOrTeam) {
  FixtureWorld world;
  NewsItemsWorld w = BuildNewsItemsWorld(world);
  RecordedTexts texts;
  PostRetiredToStaffNews(w.defenceman, w.harbour, nullptr);
  ASSERT_EQ(PostedMessages().size(), 1);
  EXPECT_EQ(PostedMessages().first()->leagueSlots[0], -1);
  // Each of these three calls lacks its team or its player, so the count has to stay at the one
  // message posted above.
  PostRetirementNews(w.defenceman, nullptr, w.league);
  PostRightsRenouncedNews(nullptr, w.harbour);
  PostLocalTvDealNews(w.league, nullptr);
  EXPECT_EQ(PostedMessages().size(), 1);
}
// With the game's own template file every item reads as text about its player and team.
TEST(TemplateNews, TheShippedTextsFillEveryPair) {
  FixtureWorld world;
  NewsItemsWorld w = BuildNewsItemsWorld(world);
  CTextLibrary library;
  QString error;
  ASSERT_TRUE(library.LoadFromFolder(SourceDataPath(QStringLiteral("text")), &error)) << error.toStdString();
  // Set after the load has succeeded: a failed ASSERT_TRUE returns at once and would otherwise
  // leave the global pointing at a destroyed local library.
  g_TextLibrary = &library;
  CPlayer* p = w.defenceman;
  w.harbour->tvContractYears = 3;
  PostRetiredToStaffNews(p, w.harbour, w.league);
  PostRetirementNews(p, w.harbour, w.league);
  PostLocalTvDealNews(w.league, w.harbour);
  PostNotReSignedNews(w.harbour, p);
  PostOfferRenewedNews(w.harbour, p);
  PostRightsRenouncedNews(p, w.harbour);
  // Cleared before the local library goes out of scope. The subjects and bodies are read after
  // this, so the messages must already hold their finished texts.
  g_TextLibrary = nullptr;
  const QList<CMessage*> posted = PostedMessages();
  ASSERT_EQ(posted.size(), 6);
  for (CMessage* m : posted) {
    const QString subject = m->GetSubject();
    const QString body = m->GetBody();
    EXPECT_FALSE(subject.isEmpty());
    EXPECT_TRUE(body.contains(QStringLiteral("Kings")) || body.contains(QStringLiteral("Tom Kerr")))
        << body.toStdString();
    EXPECT_FALSE(subject.contains(QStringLiteral("#Error"), Qt::CaseInsensitive)) << subject.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("#Error"), Qt::CaseInsensitive)) << body.toStdString();
  }
}
}  // namespace
