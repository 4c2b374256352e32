// League announcements, trade news, the player poll and the season and playoff previews.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/leaguenews_world.h"
#include "news/leagueannouncements.h"
#include "news/leaguecalendarnews.h"
#include "news/newstestsupport.h"
#include "news/tournamentnews.h"
#include "news/tradenews.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/store/worldevents.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
using Pair = TextRecorder::Pair;
// Converting to the base pointer gives the address of the CPerson part, which C++ allows to differ
// from the derived object's address, so expected pairs for people go through here first.
const CPerson* P(const CPerson* person) { return person; }
// The three link helpers build expected text with the classes' own GetHtmlLink, so the tests check
// which link stands where and not its markup. FullLink and ShortLink differ in the first argument
// alone.
QString Link(const CPerson* person) { return person->GetHtmlLink(true, false, false); }
QString ShortLink(const CTeam* team) { return team->GetHtmlLink(false, false, false); }
QString FullLink(const CTeam* team) { return team->GetHtmlLink(true, false, false); }

// While alive, the string objects of every text request, copied while the request lasts.
class StringRecorder {
 public:
  // The handler answers each request with its category, such as "[T210]", so bodies can be
  // compared without the real texts. The lambda holds this, so the recorder must clear the handler
  // before it goes away.
  StringRecorder() {
    CTextLibrary::SetRequestHandler([this](const CTextRequest& r) {
      QStringList texts;
      // Slots are read in order, so the copied strings keep the order in which the request carries
      // them; other kinds and null objects are skipped.
      for (int k = 0; k < CTextContext::kRequestSlots; ++k)
        if (r.kinds[k] == kTextString && r.objects[k].Get()) texts << *static_cast<const QString*>(r.objects[k].Get());
      // A request without strings still adds an empty list, which keeps the index equal to the
      // request number: 0 for the subject, 1 for the body where a subject text was requested
      // first.
      strings << texts;
      return QStringLiteral("[T%1]").arg(r.category);
    });
  }
  // This installs an empty handler and does not bring back one that was set before the recorder.
  ~StringRecorder() { CTextLibrary::SetRequestHandler({}); }
  QList<QStringList> strings;
};

// The type byte, subject kind and date are fixed because the items checked here share them; the
// rest varies by item. EXPECT lets the test run on after a mismatch. The message comes by
// reference, so a null LastNews() must be caught by the caller.
void ExpectHeader(const CMessage& m, qint32 delivery, qint32 category, qint32 subjectId) {
  EXPECT_EQ(m.delivery, delivery);
  EXPECT_EQ(m.category, category);
  EXPECT_EQ(m.typeByte, 3);
  EXPECT_EQ(m.subjectKind, 5);
  EXPECT_EQ(m.subjectId, subjectId);
  EXPECT_EQ(m.date, QDate(2014, 9, 24));
}

// ---------------------------------------------------------------------------------------------
class LeagueAnnouncements : public ::testing::Test {
 protected:
  FixtureWorld world;
  // Members are initialised in declaration order, so world has to stay above w, whose initialiser
  // uses it.
  LeagueNewsWorld w = BuildLeagueNewsWorld(world, 3);
};

// The same two cases run twice, first to record categories and objects, then to copy the strings,
// because each recorder sets its own request handler.
TEST_F(LeagueAnnouncements, ChampionshipNamesTheLoserAndTheTrophy) {
  CLeague* other = world.AddLeague(QStringLiteral("Other League"));
  CTeam* visitor = world.AddTeam(other->id);
  CTournament* tournament = world.AddTournament();
  tournament->name = QStringLiteral("World Cup");
  CGame* game = world.AddScheduleGame(w.league, QDate(2014, 9, 23), visitor->id, w.teams[0]->id);
  const QString score = QStringLiteral("4 - 2");

  // An interleague final takes the trophy from the tournament's name and the second league from
  // the loser. A playoff final gives "Preview Cup" although the tournament is still called "World
  // Cup", and both league slots hold the same league.
  struct Case {
    quint16 kind;
    CTeam* loser;
    QString trophy;
    qint32 secondLeague;
  } cases[] = {{kTournamentInterleague, visitor, QStringLiteral("World Cup"), other->id},
               {kTournamentPlayoffs, w.teams[1], QStringLiteral("Preview Cup"), w.league->id}};
  for (const Case& c : cases) {
    TextRecorder texts;
    tournament->kind = c.kind;
    // The loser is no argument of the news call. It is written into the game as the home team, and
    // teamSlots[1] below shows that the news found it there.
    game->homeTeam = static_cast<quint16>(c.loser->id);
    PostChampionshipNews(tournament, score, w.teams[0], game);
    CMessage* m = LastNews();
    ASSERT_NE(m, nullptr);
    ExpectHeader(*m, CMessage::kLeagueNotice, 0, w.teams[0]->id);
    EXPECT_EQ(m->teamSlots[0], w.teams[0]->id);
    EXPECT_EQ(m->teamSlots[1], c.loser->id);
    EXPECT_EQ(m->leagueSlots[0], w.league->id);
    EXPECT_EQ(m->leagueSlots[1], c.secondLeague);
    // Requests are recorded in the order they are made: the subject asks for 211, then the body
    // for 210. Objects(1) therefore belongs to the body.
    EXPECT_EQ(texts.Categories(), (QList<int>{211, 210}));
    const QList<Pair> objects = texts.Objects(1);
    // ASSERT stops the test here if the size is wrong, since the indexes 1 and 5 below would
    // otherwise reach past the list.
    ASSERT_EQ(objects.size(), 6);
    EXPECT_EQ(objects[1], Pair(c.loser, kTextTeam));
    EXPECT_EQ(objects[5], Pair(game, kTextGame));
  }
  // The game keeps teams[1] as its home team from the last case above. That does no harm, as this
  // pass compares just the score and the trophy.
  for (const Case& c : cases) {
    StringRecorder strings;
    tournament->kind = c.kind;
    PostChampionshipNews(tournament, score, w.teams[0], game);
    EXPECT_EQ(strings.strings.value(1), (QStringList{score, c.trophy}));
  }
}

TEST_F(LeagueAnnouncements, CompositionListsEveryTeamOfTheLeagueInListOrder) {
  // An inactive club must still be listed: teams[1] appears in its place in the expected body
  // below.
  w.teams[1]->active = false;
  // This club belongs to another league, so the exact comparison of the body fails if it slips
  // into the list.
  world.AddTeam(world.AddLeague(QStringLiteral("Elsewhere"))->id);
  TextRecorder texts;
  PostLeagueCompositionNews(w.league);
  CMessage* m = LastNews();
  ASSERT_NE(m, nullptr);
  ExpectHeader(*m, CMessage::kGeneral, 5, 4);
  EXPECT_EQ(m->leagueSlots[0], w.league->id);
  EXPECT_EQ(texts.Categories(), (QList<int>{234, 235}));
  // The list follows the template text, and each club is followed by a break, the last one
  // included.
  EXPECT_EQ(m->GetBody(), QStringLiteral("[T235]<br><br>The PVL is composed of the following teams: <br><br>") +
                              FullLink(w.teams[0]) + "<br>" + FullLink(w.teams[1]) + "<br>" + FullLink(w.teams[2]) +
                              "<br>");
  // The expected links come from GetHtmlLink itself, so this checks separately that the long form
  // really shows the full club name.
  EXPECT_TRUE(m->GetBody().contains(QStringLiteral(">Club 1 Kings</a>")));

  // A league without clubs still gets its item, which ends right after the introduction. The
  // ampersand also shows that the abbreviation is escaped for HTML.
  CLeague* empty = world.AddLeague(QStringLiteral("Empty"));
  empty->abbreviation = QStringLiteral("E&L");
  PostLeagueCompositionNews(empty);
  EXPECT_TRUE(
      LastNews()->GetBody().endsWith(QStringLiteral("The E&amp;L is composed of the following teams: <br><br>")));

  PostLeagueFoldedNews(w.league);
  m = LastNews();
  ExpectHeader(*m, CMessage::kGeneral, 5, 4);
  // The folded league is not put in a league slot, unlike in the composition item, so the slot
  // keeps -1.
  EXPECT_EQ(m->leagueSlots[0], -1);
}

TEST_F(LeagueAnnouncements, ComplianceBuyoutItemsAreLeagueNewsWithTheShippedTexts) {
  // With the real texts loaded, HasErrorText can look at the finished wording. If loading fails,
  // the test stops with the loader's message instead of failing on later checks.
  GameTexts texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  CPlayer* player = AddLeagueNewsPlayer(world, w.teams[1], kPositionCentre, 6.0, "Bought");
  PostComplianceBuyoutNews(w.teams[1], player);
  CMessage* m = LastNews();
  ExpectHeader(*m, CMessage::kLeagueNotice, 0, w.league->id);
  EXPECT_EQ(m->leagueSlots[0], w.league->id);
  EXPECT_EQ(m->teamSlots[0], w.teams[1]->id);
  // The player is handed to the call, yet the item puts just the club and the league in slots.
  EXPECT_EQ(m->playerSlots[0], -1);
  EXPECT_FALSE(HasErrorText(*m)) << m->GetBody().toStdString();

  PostComplianceBuyoutAnnouncement(w.league);
  m = LastNews();
  ExpectHeader(*m, CMessage::kLeagueNotice, 0, w.league->id);
  // The announcement concerns the league as a whole, so no club slot is filled, while the subject
  // must name the league by its abbreviation.
  EXPECT_EQ(m->teamSlots[0], -1);
  EXPECT_TRUE(m->GetSubject().contains(QStringLiteral("PVL"))) << m->GetSubject().toStdString();
}

// ---------------------------------------------------------------------------------------------
class TradeNews : public ::testing::Test {
 protected:
  FixtureWorld world;
  LeagueNewsWorld w = BuildLeagueNewsWorld(world, 2);
  // one and two are shortcuts into w and must be declared after it, because their initialisers
  // read w.teams.
  CTeam* one = w.teams[0];
  CTeam* two = w.teams[1];

  // The rating is overwritten after creation so that it sits right at the limit for the player's
  // best position. A plain player has exactly the good rating and a star has one more, so the
  // tests also settle that equal does not count as a star.
  CPlayer* Player(CTeam* team, int position, bool star, const char* last) {
    CPlayer* p = AddLeagueNewsPlayer(world, team, position, 6.0, last);
    const quint16 good = w.league->GetGoodRatingForPosition(p->GetBestPosition(), true);
    p->overallRating = static_cast<quint16>(star ? good + 1 : good);
    return p;
  }
  CTradeOffer Offer() {
    CTradeOffer offer;
    offer.teamOne = one->id;
    offer.teamTwo = two->id;
    return offer;
  }
};

TEST_F(TradeNews, TheFirstPlayerOfEachSideChoosesTheTemplates) {
  // Templates 24 and 23 need a star as first player on both sides; one star or none gives 25 and
  // 26.
  const struct {
    bool qStar, rStar;
    int subject, body;
  } cases[] = {{true, true, 24, 23}, {true, false, 25, 26}, {false, true, 25, 26}, {false, false, 25, 26}};
  for (const auto& c : cases) {
    CTradeOffer offer = Offer();
    CPlayer* q = Player(one, kPositionCentre, c.qStar, "Q");
    // The second player is a star in each case, to show that he has no say. With q plain and r a
    // star, a search through the whole side would find two stars and choose 24 and 23, but 25 and
    // 26 are expected.
    CPlayer* extra = Player(one, kPositionLeftWing, true, "Extra");
    CPlayer* r = Player(two, kPositionLeftDefence, c.rStar, "R");
    offer.playersOne = {q->id, extra->id};
    offer.playersTwo = {r->id};
    TextRecorder texts;
    PostTradeCompletedNews(&offer);
    CMessage* m = LastNews();
    ASSERT_NE(m, nullptr);
    ExpectHeader(*m, CMessage::kLeagueNotice, 1, one->id);
    EXPECT_EQ(texts.Categories(), (QList<int>{c.subject, c.body})) << c.qStar << c.rStar;
    EXPECT_EQ(
        texts.Objects(0),
        (QList<Pair>{
            {one, kTextTeam}, {two, kTextTeam}, {w.league, kTextLeague}, {P(q), kTextPerson}, {P(r), kTextPerson}}));
    // Player slots take side one in offer order and then side two: q, extra, r.
    EXPECT_EQ(m->playerSlots[0], q->id);
    EXPECT_EQ(m->playerSlots[1], extra->id);
    EXPECT_EQ(m->playerSlots[2], r->id);
    EXPECT_EQ(m->teamSlots[0], one->id);
    EXPECT_EQ(m->teamSlots[1], two->id);
    EXPECT_EQ(m->leagueSlots[0], w.league->id);
    // Both clubs play in the same league, so it fills both league slots.
    EXPECT_EQ(m->leagueSlots[1], w.league->id);
  }
}

TEST_F(TradeNews, ASideWithoutPlayersGetsThePlainSubject) {
  // One pick takes up three consecutive numbers in this list, while draftPickCount counts picks,
  // hence 1 and not 3.
  two->draftPicks = {2015, 1, static_cast<quint16>(two->id)};
  two->draftPickCount = 1;
  CTradeOffer offer = Offer();
  offer.playersOne = {Player(one, kPositionCentre, true, "Star")->id};
  // Side two now gives a pick and no player, so there is no pair of first players to name in the
  // subject.
  offer.AddPickTwo(0, two->id);
  TextRecorder texts;
  PostTradeCompletedNews(&offer);
  CMessage* m = LastNews();
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Trade between Club 1 and Club 2"));
  // The plain subject is written without a template, which leaves the body's 26 as the single
  // request, even though side one offers a star.
  EXPECT_EQ(texts.Categories(), (QList<int>{26}));
}

TEST_F(TradeNews, EachSideListsItsAssetsOneALine) {
  GameTexts texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  // This fills the second pick list, which has its own count and is offered through
  // AddSecondPickOne, not AddPickTwo's list.
  one->draftPicks2 = {2016, 2, static_cast<quint16>(one->id)};
  one->draftPickCount2 = 1;
  CPlayer* a = Player(one, kPositionLeftWing, false, "Alpha");
  CPlayer* b = Player(one, kPositionRightDefence, false, "Beta");
  CPlayer* rights = Player(two, kPositionGoalie, false, "Rights");
  CTradeOffer offer = Offer();
  // No player has the id 9999. The expected text goes straight from Alpha to Beta, so an unknown
  // id must not leave an empty line or a stray break.
  offer.playersOne = {a->id, 9999, b->id};
  offer.AddSecondPickOne(0, one->id);
  offer.moneyOne = 1000000;
  offer.rightsTwo = {rights->id};
  // A negative amount is treated as no money, so -5 must not show up in the body.
  offer.moneyTwo = -5;
  PostTradeCompletedNews(&offer);
  const QString body = LastNews()->GetBody();
  // Assets come in a fixed order, players, then picks, then money, joined by breaks. The pick text
  // is escaped here because GetDraftPickText gives it unescaped, whereas links go in as they are.
  const QString first = Link(a) + ", LW, 25<br>" + Link(b) + ", RD, 25<br>" +
                        one->GetDraftPickText(0, false).toHtmlEscaped() + "<br>" + ConvertMoneyToString(1000000);
  EXPECT_TRUE(body.contains(first)) << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral("Rights to ") + Link(rights) + ", G, 25")) << body.toStdString();
  EXPECT_FALSE(body.contains(QStringLiteral("-5")));
  // Escaping a finished line instead of its parts would turn the link markup into visible text,
  // and "&lt;a href" would give that away.
  EXPECT_FALSE(body.contains(QStringLiteral("&lt;a href"))) << body.toStdString();

  // Nothing on one side, money alone on the other.
  CTradeOffer bare = Offer();
  bare.moneyTwo = 250000;
  PostTradeCompletedNews(&bare);
  const QString plain = LastNews()->GetBody();
  // A side that gives nothing still needs wording in the sentence, so it reads "nothing" instead
  // of staying blank.
  EXPECT_TRUE(plain.contains(QStringLiteral("nothing"))) << plain.toStdString();
  EXPECT_TRUE(plain.contains(ConvertMoneyToString(250000))) << plain.toStdString();
}

// With four players against two, side one takes slots 0 to 3, the first player of side two takes
// slot 4, and the sixth gets none.
TEST_F(TradeNews, SixPlayersFillFiveSlotsAndMissingTeamsPostNothing) {
  CTradeOffer offer = Offer();
  for (int i = 0; i < 4; ++i) offer.playersOne << Player(one, kPositionCentre, false, "One")->id;
  for (int i = 0; i < 2; ++i) offer.playersTwo << Player(two, kPositionCentre, false, "Two")->id;
  TextRecorder texts;
  PostTradeCompletedNews(&offer);
  CMessage* m = LastNews();
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(m->playerSlots[slot], offer.playersOne[slot]);
  EXPECT_EQ(m->playerSlots[4], offer.playersTwo[0]);

  const int count = NewsCount();
  // No club has the id 77, so neither the trade nor the transfer may post an item.
  offer.teamTwo = 77;
  PostTradeCompletedNews(&offer);
  PostTransferCompletedNews(&offer);
  // Both clubs exist again, but the first one now points to a league that does not exist, and that
  // alone must stop the transfer item.
  one->league = 55;
  offer.teamTwo = two->id;
  PostTransferCompletedNews(&offer);
  EXPECT_EQ(NewsCount(), count);
}

TEST_F(TradeNews, TransferNamesTheBuyerTheSellerAndTheFee) {
  CPlayer* sold = Player(one, kPositionCentre, false, "Sold");
  CTradeOffer offer = Offer();
  // A transfer names one player in its own field and carries the fee in moneyOne; the player lists
  // stay empty.
  offer.isTrade = false;
  offer.player = sold->id;
  offer.moneyOne = 3000000;
  TextRecorder texts;
  PostTransferCompletedNews(&offer);
  CMessage* m = LastNews();
  ExpectHeader(*m, CMessage::kLeagueNotice, 1, one->id);
  EXPECT_EQ(m->playerSlots[0], sold->id);
  EXPECT_EQ(texts.Categories(), (QList<int>{239, 240}));
  const QList<Pair> objects = texts.Objects(1);
  ASSERT_EQ(objects.size(), 5);
  // The transfer text receives the player as kTextPlayer, while the trade texts receive players as
  // kTextPerson.
  EXPECT_EQ(objects[3], Pair(P(sold), kTextPlayer));
  // The item is posted again because strings are copied only during a request. From here on the
  // new recorder's handler answers.
  StringRecorder strings;
  PostTransferCompletedNews(&offer);
  // The body gets a single string, the fee already formatted as money.
  EXPECT_EQ(strings.strings.value(1), QStringList{ConvertMoneyToString(3000000)});
}

// The world names a listed offer by its index and hands any other over itself.
TEST_F(TradeNews, TheCompletedDealEventsPostTheNewsOfListedAndUnlistedOffers) {
  CTradeOffer unlisted = Offer();
  unlisted.playersOne = {Player(one, kPositionCentre, false, "Traded")->id};
  // Counts are compared with this starting value, so news already in the world does not matter.
  const int before = NewsCount();
  // The count is checked straight after the event, so the news must be posted before
  // EmitWorldEvent returns.
  EmitWorldEvent(TradeCompleted{kNoIndex, &unlisted});
  ASSERT_EQ(NewsCount(), before + 1);
  EXPECT_EQ(LastNews()->playerSlots[0], unlisted.playersOne.first());

  CPlayer* sold = Player(one, kPositionCentre, false, "Sold");
  // This offer belongs to the world's list and has an id there, so the event can name it by index
  // and pass no pointer.
  CTradeOffer* listed = GetFreeTradeOffer();
  listed->teamOne = one->id;
  listed->teamTwo = two->id;
  listed->isTrade = false;
  listed->player = sold->id;
  EmitWorldEvent(TransferCompleted{listed->id, nullptr});
  ASSERT_EQ(NewsCount(), before + 2);
  EXPECT_EQ(LastNews()->playerSlots[0], sold->id);
  EmitWorldEvent(TransferCompleted{listed->id + 1, nullptr});  // names no offer: no news
  EXPECT_EQ(NewsCount(), before + 2);
}

// ---------------------------------------------------------------------------------------------
class PlayerPoll : public ::testing::Test {
 protected:
  FixtureWorld world;
  LeagueNewsWorld w = BuildLeagueNewsWorld(world, 2);
  const QString opening = QStringLiteral(
      "The annual newspaper poll of Preview League players was published today, with some surprising results.  Here "
      "are the winners in each category:<br><br><br>");
};

TEST_F(PlayerPoll, AnEmptyLeagueHasTheSubjectAndTheOpeningOnly) {
  // The name matches the fixture league, so the shared opening fits, while the abbreviation
  // differs to show that the subject uses the league passed in.
  CLeague* empty = world.AddLeague(QStringLiteral("Preview League"));
  empty->abbreviation = QStringLiteral("ABC");
  PostPlayerPollResults(empty);
  CMessage* m = LastNews();
  ASSERT_NE(m, nullptr);
  ExpectHeader(*m, CMessage::kLeagueNotice, 0, -1);
  EXPECT_EQ(m->leagueSlots[0], empty->id);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("2014-2015 ABC Player Poll Results Released"));
  // A category without a winner leaves no line, so a league with no players or coaches ends at the
  // opening.
  EXPECT_EQ(m->GetBody(), opening);
}

TEST_F(PlayerPoll, TheHighestValueWinsAndTheEarlierPlayerTakesATie) {
  // The order of creation matters: with equal values the player added first must win.
  CPlayer* first = AddLeagueNewsPlayer(world, w.teams[0], kPositionCentre, 6.0, "First");
  CPlayer* second = AddLeagueNewsPlayer(world, w.teams[1], kPositionGoalie, 6.0, "Second");
  CPlayer* tryout = AddLeagueNewsPlayer(world, w.teams[1], kPositionCentre, 6.0, "Tryout");
  CPlayer* inactive = AddLeagueNewsPlayer(world, w.teams[1], kPositionCentre, 6.0, "Inactive");
  CTeam* closed = world.AddTeam(w.league->id);
  closed->active = false;
  // The player himself stays ordinary; he is left out because his club is not active.
  inactive->team = closed->id;
  CContract& contract = world.AddContract(tryout, w.teams[1]->id, CContract::kCurrent, {500000});
  contract.type = CContract::kTryout;
  // This guards the setup. If the contract did not count as a tryout, the player's exclusion would
  // not be tested.
  ASSERT_TRUE(tryout->GetTryoutContract());
  for (CPlayer* p : {first, second}) p->speed = 5;  // tie in "Best Skater" and "Fastest"
  // The second player's shot gives 4.5, cut to 4, against the first player's 4 from accuracy.
  // Without the cut he would win with 4.5, and "Hardest Shot" below would name the wrong player.
  second->shootingRange = 3;                        // 1.5 x 3 truncates to 4
  first->shootingAccuracy = 4;                      // a tie again: the first wins
  second->lowShots = 1;
  first->greed = 30;  // "Best role model": nobody above 0
  // With both at 30 no one is above zero, so the expected text has no role model line at all.
  second->greed = 30;
  for (CPlayer* p : {tryout, inactive}) {
    // A speed of 20 beats the 5 of the eligible players, so either excluded player would take
    // "Best Skater" and "Fastest" if he were let in.
    p->speed = 20;
    p->reflexes = 20;
  }
  PostPlayerPollResults(w.league);
  const QString firstLine = Link(first) + ", " + FullLink(w.teams[0]) + "<br><br>";
  const QString secondLine = Link(second) + ", " + FullLink(w.teams[1]) + "<br><br>";
  // The coach line closes the text and has no breaks after it, unlike the player lines.
  const QString expected = opening + "Best Skater: " + firstLine + "Hardest Shot: " + firstLine +
                           "Cleanest: " + firstLine + "Toughest goalie to beat: " + secondLine +
                           "Coach you'd most like to play for: " + Link(w.coaches[1]) + ", " + FullLink(w.teams[1]);
  // "Fastest" and "Cleanest" tie as well: speed 5 each, and 0 - 0 + 0 + 20 for both.
  QString body = LastNews()->GetBody();
  // The "Fastest" line is checked by itself and then removed, so its place among the others is
  // left open while the rest must match exactly.
  EXPECT_TRUE(body.contains(QStringLiteral("Fastest: ") + firstLine)) << body.toStdString();
  body.remove(QStringLiteral("Fastest: ") + firstLine);
  EXPECT_EQ(body, expected);
}

// ---------------------------------------------------------------------------------------------
class SeasonPreview : public ::testing::Test {
 protected:
  FixtureWorld world;

  // Per team a centre, a left defenceman and a goalie: team t at levels[t], -0.2 and -0.4.
  void Stock(const LeagueNewsWorld& w, const QList<double>& levels) {
    for (int t = 0; t < levels.size(); ++t) {
      AddLeagueNewsPlayer(world, w.teams[t], kPositionCentre, levels[t], "F");
      AddLeagueNewsPlayer(world, w.teams[t], kPositionLeftDefence, levels[t] - 0.2, "D");
      AddLeagueNewsPlayer(world, w.teams[t], kPositionGoalie, levels[t] - 0.4, "G");
    }
  }
  // Gives the position word and link as the preview prints them, or an empty string for a club
  // without a best player.
  static QString Best(const CTeam* team) {
    const CPlayer* best = team->GetBestPlayerAtPosition(-1);
    return best ? best->GetPositionGroupWord() + " " + Link(best) : QString();
  }
};

TEST_F(SeasonPreview, AFourTeamLeagueHasNoDarkHorseButKeepsItsBreaks) {
  LeagueNewsWorld w = BuildLeagueNewsWorld(world, 4);
  // Falling levels make the order of strength equal to the list order, so teams[0] is the
  // favourite.
  Stock(w, {10, 9, 8, 7});
  PostSeasonPreview(w.league);
  CMessage* m = LastNews();
  ASSERT_NE(m, nullptr);
  ExpectHeader(*m, CMessage::kLeagueNotice, 0, -1);
  EXPECT_EQ(m->leagueSlots[0], w.league->id);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("2014 PVL Season Preview"));
  const QString body = m->GetBody();
  EXPECT_TRUE(body.startsWith(QStringLiteral("With the Preview League season about to get underway, the early "
                                             "Preview Cup favorites appear to be ") +
                              ShortLink(w.teams[0]) + ", led by " + Best(w.teams[0]) + ". General Manager " +
                              Link(w.managers[0]) + " has built"))
      << body.toStdString();
  // The dark horse sentence is missing but the breaks around it stay: one before it and two after
  // it make the three in a row before the scoring race.
  EXPECT_TRUE(body.contains(Link(w.managers[1]) + "'s " + FullLink(w.teams[1]) + " and " + ShortLink(w.teams[2]) +
                            ", featuring " + Best(w.teams[2]) + ". <br><br><br>The scoring race will likely see " +
                            ShortLink(w.teams[0]) + "'s " + Link(w.teams[0]->franchiseRoster[0])))
      << body.toStdString();
  EXPECT_FALSE(body.contains(QStringLiteral("darkhorses")));
  EXPECT_TRUE(body.contains(QStringLiteral("also in the running.<br><br>Finally, among goaltenders, ")));
  EXPECT_TRUE(body.endsWith(QStringLiteral("can also steal games for their teams.")));
}

TEST_F(SeasonPreview, FiveTeamsNameADarkHorse) {
  LeagueNewsWorld w = BuildLeagueNewsWorld(world, 5);
  // Rising levels reverse the ranking: 10, 9 and 8 are the favourites teams[4], [3] and [2], and
  // the fourth strongest, teams[1] at 7, becomes the dark horse.
  Stock(w, {6, 7, 8, 9, 10});
  PostSeasonPreview(w.league);
  const QString body = LastNews()->GetBody();
  EXPECT_TRUE(body.contains(QStringLiteral("favorites appear to be ") + ShortLink(w.teams[4]))) << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral("<br>Among the darkhorses, ") + ShortLink(w.teams[1]) +
                            " stands out as a possible challenger, with a big season by " +
                            Link(w.teams[1]->GetBestPlayerAtPosition(-1)) +
                            " capable of pushing them into contender status.  <br><br>The scoring race"))
      << body.toStdString();
}

TEST_F(SeasonPreview, TiesKeepListOrderAndMissingPeopleDropTheirSentences) {
  LeagueNewsWorld w = BuildLeagueNewsWorld(world, 3);
  // The first two clubs are level at 9, so the one earlier in the list must be named as favourite
  // and must also lead the scoring race.
  Stock(w, {9, 9, 5});
  w.teams[0]->generalManager = -1;
  w.teams[0]->headCoach = -1;
  // The link between club and staff is held on both sides, so the people's team is cleared along
  // with the club's ids.
  for (CPersonal* staff : {w.managers[0], w.coaches[0]}) staff->team = -1;
  w.teams[2]->franchiseRoster[2]->franchiseTeamId = -1;  // the third goalie has no club to name
  PostSeasonPreview(w.league);
  const QString body = LastNews()->GetBody();
  EXPECT_TRUE(body.contains(QStringLiteral("favorites appear to be ") + ShortLink(w.teams[0]))) << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral("The scoring race will likely see ") + ShortLink(w.teams[0])));
  EXPECT_FALSE(body.contains(QStringLiteral("General Manager")));
  // One goalie without a club drops the whole sentence, not just his name; the breaks before it
  // remain at the end of the body.
  EXPECT_FALSE(body.contains(QStringLiteral("goaltenders")));
  EXPECT_TRUE(body.endsWith(QStringLiteral("also in the running.<br><br>"))) << body.toStdString();

  CLeague* empty = world.AddLeague(QStringLiteral("Empty"));
  PostSeasonPreview(empty);
  // With no clubs the sentences vanish and two fixed breaks are what is left.
  EXPECT_EQ(LastNews()->GetBody(), QStringLiteral("<br><br>"));
}

// ---------------------------------------------------------------------------------------------
class PlayoffPreview : public ::testing::Test {
 protected:
  FixtureWorld world;
  LeagueNewsWorld w = BuildLeagueNewsWorld(world, 4);
  CTournament* tournament = world.AddTournament();

  // The numbers are indexes into w.teams, not ids. Clearing the list first lets a test enter a
  // second field with the same tournament.
  void Enter(const QList<int>& teams) {
    tournament->kind = kTournamentRelegation;
    tournament->participants.clear();
    for (int t : teams) tournament->participants << w.teams[t];
  }
};

TEST_F(PlayoffPreview, NamesTheThreeStrongestWithTheirCaptainsAndStars) {
  QList<CPlayer*> players[4];
  // Clubs lie a full point apart and their players a tenth: 9.0, 8.9, 8.8 for the first, 8.0, 7.9,
  // 7.8 for the second. The ranking is therefore the same by club and by player.
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 3; ++i)
      players[t] << AddLeagueNewsPlayer(world, w.teams[t], kPositionCentre + (i % 2), 9.0 - t - 0.1 * i, "P");
  // Club 1's captain is its best player; Club 2's captain may still be named among its stars.
  w.teams[0]->captain = players[0][0]->id;
  w.teams[1]->captain = players[1][0]->id;
  CContract& tryout = world.AddContract(players[1][1], w.teams[1]->id, CContract::kCurrent, {500000});
  // The second best player of Club 2 is on a tryout and is passed over, so its stars are
  // players[1][0] and [2].
  tryout.type = CContract::kTryout;
  // The weakest club enters first, to show that strength and not entry order decides. It is fourth
  // and gets no mention.
  Enter({3, 0, 1, 2});
  PostPlayoffPreview(w.league, tournament);
  CMessage* m = LastNews();
  ASSERT_NE(m, nullptr);
  ExpectHeader(*m, CMessage::kLeagueNotice, 0, -1);
  EXPECT_EQ(m->leagueSlots[0], w.league->id);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("2014 Preview Cup Preview"));
  const QString expected =
      QStringLiteral("The playoffs are about to get underway, and the early betting appears to be on ") +
      ShortLink(w.teams[0]) + " to come away as Preview Cup champions. Captain " + Link(players[0][0]) + ", " +
      players[0][1]->GetPositionGroupWord() + " " + Link(players[0][1]) + ", and " +
      players[0][2]->GetPositionGroupWord() + " " + Link(players[0][2]) + " will make them the team to beat." +
      "<br><br>Their primary obstacle will be " + ShortLink(w.teams[1]) + ", led by star " +
      players[1][0]->GetPositionGroupWord() + " " + Link(players[1][0]) + " and " +
      players[1][2]->GetPositionGroupWord() + " " + Link(players[1][2]) + "." + "<br><br>" + ShortLink(w.teams[2]) +
      ", led " + players[2][0]->GetPositionGroupWord() + " " + Link(players[2][0]) +
      ", also have a legitimate chance at a championship, although they may require a little luck to take home the "
      "title.";
  EXPECT_EQ(m->GetBody(), expected);
}

TEST_F(PlayoffPreview, SmallFieldsAndThinRostersLeaveParagraphsOut) {
  // The first paragraph needs a captain and two more players. This club has one besides him, so
  // the paragraph is dropped and the body opens with the breaks of the next one.
  CPlayer* captain = AddLeagueNewsPlayer(world, w.teams[0], kPositionCentre, 9.0, "Captain");
  AddLeagueNewsPlayer(world, w.teams[0], kPositionCentre, 8.0, "Only");
  w.teams[0]->captain = captain->id;
  AddLeagueNewsPlayer(world, w.teams[1], kPositionCentre, 5.0, "B1");
  AddLeagueNewsPlayer(world, w.teams[1], kPositionCentre, 4.0, "B2");
  // With two clubs there is no third to give a legitimate chance, so that paragraph goes too.
  Enter({0, 1});
  PostPlayoffPreview(w.league, tournament);
  QString body = LastNews()->GetBody();
  EXPECT_TRUE(body.startsWith(QStringLiteral("<br><br>Their primary obstacle will be "))) << body.toStdString();
  EXPECT_FALSE(body.contains(QStringLiteral("legitimate chance")));

  // A lone club without players supports none of the paragraphs. Qt treats a null and an empty
  // QString as equal, so the comparison accepts either.
  Enter({2});
  PostPlayoffPreview(w.league, tournament);
  EXPECT_EQ(LastNews()->GetBody(), QString());
}
}  // namespace
