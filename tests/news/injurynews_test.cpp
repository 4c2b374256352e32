// The injury news: template pair by the kind of injury and by whether a game is given.
#include "news/injurynews.h"

#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/calendarnews_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/injury.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// What one slot of a text request should hold: the address of an object without its type, and the
// kind that tells how to read it.
struct Object {
  const void* object;
  int kind;
};

TEST(InjuryNews, TheTextsFollowTheGameAndTheKindOfInjury) {
  // The texts come in pairs, subject then body. Most rows have the body one above the subject, but
  // 213 and 212 are the other way round, so the pair cannot be computed from one number.
  const struct {
    bool inGame;
    bool careerEnding;
    bool dayToDay;
    int subject;
    int body;
  } cases[] = {
      {true, true, false, 33, 34},    {true, false, true, 35, 36},    {true, false, false, 27, 28},
      {false, true, false, 216, 217}, {false, false, true, 214, 215}, {false, false, false, 213, 212},
      {true, true, true, 33, 34},     {false, true, true, 216, 217},  // career-ending wins over day-to-day
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.inGame << " career " << c.careerEnding << " day " << c.dayToDay);
    // The world is built anew for each case, so exactly one posted message can be expected every
    // time.
    FixtureWorld world;
    NewsItemsWorld w = BuildNewsItemsWorld(world);
    QVector<CTextRequest> requests;
    // The handler stores each request and its return value becomes the text, so category 33 reads
    // "text 33". It refers to a local vector and must be removed before that vector is gone.
    CTextLibrary::SetRequestHandler([&requests](const CTextRequest& request) {
      requests << request;
      return QStringLiteral("text %1").arg(request.category);
    });
    CPlayer* p = w.defenceman;
    // The injury's type and the player's flags are set together. In the last two rows both flags
    // are on, which checks their precedence.
    p->injury = c.careerEnding ? w.shattered->id : w.sprain->id;
    p->careerEndingInjury = c.careerEnding;
    p->playingHurt = c.dayToDay;

    // Opponent and game are given together or both left null, and this is what separates the texts
    // of the two situations.
    PostInjuryNews(p, w.harbour, c.inGame ? w.ridge : nullptr, c.inGame ? w.game : nullptr);
    CTextLibrary::SetRequestHandler({});

    const QList<CMessage*> posted = PostedMessages();
    ASSERT_EQ(posted.size(), 1);
    CMessage* m = posted.first();
    EXPECT_EQ(m->category, 8);
    EXPECT_EQ(m->delivery, CMessage::kLeagueNotice);
    EXPECT_EQ(m->subjectKind, 5);
    // Here the subject id is the club's, although contract news with the same kind 5 leaves it at
    // 0.
    EXPECT_EQ(m->subjectId, w.harbour->id);
    EXPECT_EQ(m->typeByte, c.careerEnding ? 3 : 1);  // only the career-ending type is always told
    EXPECT_EQ(m->date, QDate(2014, 9, 24));
    EXPECT_EQ(m->playerSlots[0], p->id);
    EXPECT_EQ(m->teamSlots[0], w.harbour->id);
    EXPECT_EQ(m->teamSlots[1], -1);  // the opponent is named by the texts only
    EXPECT_EQ(m->leagueSlots[0], w.harbour->league);
    EXPECT_EQ(m->GetSubject(), QStringLiteral("text %1").arg(c.subject));
    // The generator adds this ending itself, with a space between the breaks, unlike the ending of
    // the contract news.
    EXPECT_EQ(m->GetBody(), QStringLiteral("text %1<br> <br>").arg(c.body));

    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).category, c.subject);
    EXPECT_EQ(requests.at(1).category, c.body);
    // The address is kept without a type, so the player must become a CPerson pointer first. A
    // direct conversion could give another address if CPerson is not at the start of CPlayer.
    const CPerson* person = p;
    QVector<Object> objects = {{person, kTextPerson}, {w.harbour, kTextTeam}};
    // During a game the opponent and the game come between the club and the league, so the league
    // moves from slot 2 to slot 4.
    if (c.inGame) objects << Object{w.ridge, kTextTeam} << Object{w.game, kTextGame};
    objects << Object{w.league, kTextLeague};
    for (const CTextRequest& r : requests)
      for (int i = 0; i < CTextContext::kRequestSlots; ++i) {
        // Slots beyond the expected objects must be empty, so the whole request is checked and
        // nothing extra can slip in.
        const Object expected = i < objects.size() ? objects.at(i) : Object{nullptr, kTextNone};
        EXPECT_EQ(r.objects[i].Get(), expected.object) << i;
        EXPECT_EQ(r.kinds[i], expected.kind) << i;
      }
  }
}

// With the game's own template file every kind of item reads as text, ending on the blank line.
TEST(InjuryNews, TheShippedTextsFillEveryPair) {
  FixtureWorld world;
  NewsItemsWorld w = BuildNewsItemsWorld(world);
  CTextLibrary library;
  QString error;
  ASSERT_TRUE(library.LoadFromFolder(SourceDataPath(QStringLiteral("text")), &error)) << error.toStdString();
  // The global points to a local library, so it is set back to null below before the library is
  // destroyed.
  g_TextLibrary = &library;
  CPlayer* p = w.defenceman;
  p->injury = w.sprain->id;
  p->injuryDaysLeft = 21;
  for (bool inGame : {true, false})
    for (int kind = 0; kind < 3; ++kind) {
      // Kind 0 is career-ending, 1 is day-to-day and 2 is neither. With and without a game this
      // makes 2 x 3 = 6 messages.
      p->careerEndingInjury = kind == 0;
      p->playingHurt = kind == 1;
      PostInjuryNews(p, w.harbour, inGame ? w.ridge : nullptr, inGame ? w.game : nullptr);
    }
  g_TextLibrary = nullptr;
  const QList<CMessage*> posted = PostedMessages();
  ASSERT_EQ(posted.size(), 6);
  for (CMessage* m : posted) {
    const QString subject = m->GetSubject();
    const QString body = m->GetBody();
    EXPECT_TRUE(subject.contains(QStringLiteral("Tom Kerr"))) << subject.toStdString();
    // An unfilled template shows up as "#Error" in the text, so its absence means that the objects
    // passed were enough.
    EXPECT_FALSE(subject.contains(QStringLiteral("#Error"), Qt::CaseInsensitive)) << subject.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("#Error"), Qt::CaseInsensitive)) << body.toStdString();
    EXPECT_TRUE(body.endsWith(QStringLiteral("<br> <br>"))) << body.toStdString();
  }
}
// An all-star game's sides are all-star indexes: the league that counts the injury and the
// opponent that the news names come from the all-star teams, not from the clubs.
TEST(InjuryNews, AnAllStarGameInjuryCountsInItsLeagueAndNamesTheOtherAllStarTeam) {
  FixtureWorld world;
  AllStarNewsWorld w = BuildAllStarNewsWorld(world);
  CTeam* third = world.AddAllStarTeam(QStringLiteral("Third"));  // index 2: no club has it
  third->league = w.league->id;
  // The game stores positions in the all-star list and not team ids. The first team is the away
  // side and the third the home side.
  w.game->homeTeam = static_cast<quint16>(g_AllStarTeamList.indexOf(third));
  w.game->awayTeam = static_cast<quint16>(g_AllStarTeamList.indexOf(w.first));
  auto* knee = new CInjuryType;
  // The id is the position the type is about to take, so it must be read before the append.
  knee->id = g_InjuryTypeList.size();
  knee->name = QStringLiteral("Shattered Knee");
  knee->careerEnding = true;
  g_InjuryTypeList.append(knee);
  const CTeam* named = nullptr;
  // The handler runs for subject and body and keeps the team of the latest request. Slot 2 holds
  // the opponent during a game, after the person and his own club, which is why the cast to a team
  // is right.
  CTextLibrary::SetRequestHandler([&named](const CTextRequest& request) {
    named = static_cast<const CTeam*>(request.objects[2].Get());
    return QStringLiteral("text %1").arg(request.category);
  });

  // The injury goes through the game itself, so the lookup of league and opponent is tested and
  // not just the wording.
  w.game->ApplyInjury(*w.forward, *knee, 400, true);
  // The handler refers to a local variable, so it is removed before the test ends.
  CTextLibrary::SetRequestHandler({});

  EXPECT_EQ(w.league->injuryCount, 1);
  ASSERT_EQ(PostedMessages().size(), 1);
  // The injured forward is on the first all-star team, so the texts must name the other side.
  EXPECT_EQ(named, third);
  EXPECT_EQ(PostedMessages().first()->teamSlots[0], w.harbour->id);  // the news is about his club
}
}  // namespace
