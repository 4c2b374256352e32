/*
 * Checks how the trade offer screen builds, edits, sends and closes an offer between the manager's
 * club and a partner. Most tests call Build for the world and the selection globals, then Open for
 * the screen, and then work through the screen's slots or write to the offer record directly and
 * refresh. The offer is shared through g_SelectedTradeOffer: the screen sets it, the tests look
 * the record up by it, and closing or sending an offer may change it. A trading deadline event on
 * the current day decides whether the partner answers at once or the offer goes out for a later
 * answer.
 */
#include "ui/screens/transactions/tradeofferscreen.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "fixtures/fixture_world.h"
#include "fixtures/inbox_world.h"
#include "fixtures/tradescreen_world.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The event kind that, entered for the current day, makes the screen answer at once.
constexpr int kTradingDeadline = 5;

// Keeps the screen's signals as plain values. The shell is declared after the world and so is
// destroyed before the data its widgets use.
class TradeOfferScreenTest : public ::testing::Test {
 protected:
  void Build(bool secondManager = false) {
    w = BuildTradeScreenWorld(world, secondManager);
    g_SelectedTeam = w.own->id;
    // With no offer selected, opening the screen makes a new one; a test that wants an existing
    // offer sets this after Build.
    g_SelectedTradeOffer = -1;
  }
  void Open() {
    // The screen fills itself while it is constructed, so no refresh follows here. Signals sent
    // during construction come before the connections and are not recorded.
    screen = new TradeOfferScreen(shell.manager);
    QObject::connect(screen, &TradeOfferScreen::openMessageDialog,
                     [this](QString, QString text, QString, QString button, QString) {
                       messages << text;
                       buttons << button;
                     });
    QObject::connect(screen, &TradeOfferScreen::enableFinalizeTrade, [this](bool on) { finalize = on; });
    QObject::connect(screen, &TradeOfferScreen::openHomeScreen, [this](bool) { ++homeOpened; });
  }
  // Looked up anew on each call, because sending a computer club's offer selects a different
  // record.
  CTradeOffer* Offer() const { return GetTradeOfferByIndex(g_SelectedTradeOffer); }
  QString Answer() const { return screen->answerBox->toPlainText(); }
  // Chooses a content entry the way the combo does.
  void Content(int position) { screen->TableContentSlot(position); }
  // Clicks a non-name column of the row of that player in the player table, then the add action.
  void ClickPlayer(const CPlayer* player) {
    for (int i = 0; i < screen->playerTable->topLevelItemCount(); ++i) {
      QTreeWidgetItem* row = screen->playerTable->topLevelItem(i);
      // The id column depends on the chosen view, so it is read from the screen and not fixed
      // here. Searching by id also keeps working when earlier adds have shifted the rows.
      if (row->text(screen->idColumn).toInt() == player->id) {
        // Column 1 is used because column 0 is the name column, which does not lead to the add
        // menu.
        screen->OpenPlayerSlot(row, 1);
        return;
      }
    }
    ADD_FAILURE() << "no row for player " << player->id;
  }
  CPlayer* PlayerOf(const CTeam* team, int n) const { return team->franchiseRoster.at(n); }

  FixtureWorld world;
  TradeScreenWorld w;
  ShellHarness shell;
  QPointer<TradeOfferScreen> screen;
  QStringList messages;
  QStringList buttons;
  bool finalize = false;
  int homeOpened = 0;
};

TEST_F(TradeOfferScreenTest, NewOfferFromTheTeamMenu) {
  Build();
  Open();
  CTradeOffer* offer = Offer();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->teamOne, w.own->id);
  EXPECT_EQ(offer->teamTwo, w.beta->id);  // first of the partners by name
  EXPECT_EQ(offer->status, CTradeOffer::kOpen);
  EXPECT_EQ(screen->teamCombo->currentText(), w.beta->GetFullName());
  EXPECT_EQ(screen->offerOneTable->topLevelItemCount(), 0);
  EXPECT_EQ(screen->offerTwoTable->topLevelItemCount(), 0);
  EXPECT_TRUE(Answer().startsWith(QStringLiteral("Please make your trade offer!")));
  // The answer box must carry the object name "trade", by which it is found here.
  EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("trade")), screen->answerBox);

  // Two drafts: players, rights and two pick tables a side; entry 6 is the partner's first draft.
  ASSERT_EQ(screen->contentCombo->count(), 8);
  EXPECT_EQ(screen->contentCombo->itemText(6), QStringLiteral("Bears Entry Picks"));
  Content(6);
  EXPECT_EQ(screen->shownTeam, w.beta->id);
  EXPECT_TRUE(screen->playerTable->isHidden());
  ASSERT_EQ(screen->picksTable->topLevelItemCount(), 6);
  // Column 4 holds the id of the team the pick comes from.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(screen->picksTable->topLevelItem(i)->text(4).toInt(), w.beta->id);

  // A pick row names only the pick; the add menu puts it on side two and it leaves the list.
  g_SelectedPlayer = 77;
  screen->OpenPlayerSlot(screen->picksTable->topLevelItem(1), 1);
  EXPECT_EQ(g_SelectedPlayer, 77);
  ASSERT_NE(screen->itemMenu, nullptr);
  ASSERT_EQ(screen->itemMenu->actions().size(), 1);
  EXPECT_EQ(screen->itemMenu->actions().at(0)->text(), QStringLiteral("Add Pick"));
  screen->itemMenu->actions().at(0)->trigger();
  // Row 1 is the pick with index 1, the second of the six; once added it leaves five rows in the
  // list.
  EXPECT_TRUE(offer->HasPick(1, w.beta->id, true));
  EXPECT_EQ(screen->offerTwoTable->topLevelItemCount(), 1);
  EXPECT_EQ(screen->picksTable->topLevelItemCount(), 5);
}

TEST_F(TradeOfferScreenTest, AnOfferLeftEmptyIsGivenBackOnClose) {
  Build();
  Open();
  CTradeOffer* empty = Offer();
  ASSERT_NE(empty, nullptr);
  // Closing is what gives the empty offer back: its record is marked closed and the selection
  // returns to -1. The QPointer is null afterwards, so Open can be called again.
  delete screen;
  EXPECT_EQ(empty->status, CTradeOffer::kClosed);
  EXPECT_EQ(g_SelectedTradeOffer, -1);

  // An offer with something in it stays open for Back.
  Open();
  CTradeOffer* offer = Offer();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer, empty) << "the given-back record is used again";
  // Money alone is enough to make the offer count as not empty.
  offer->moneyTwo = 100000;
  delete screen;
  EXPECT_EQ(offer->status, CTradeOffer::kOpen);
  EXPECT_EQ(g_SelectedTradeOffer, offer->id);
}

TEST_F(TradeOfferScreenTest, FiveItemsASideAndMoneyRounding) {
  Build();
  // The test needs a fifth roster player, index 4, for the item that must be refused.
  for (int n = 0; n < 2; ++n) {
    CPlayer* extra = world.AddPlayer(w.own->id);
    w.own->franchiseRoster.append(extra);
  }
  Open();
  CTradeOffer* offer = Offer();
  Content(0);
  for (int n = 0; n < 4; ++n) {
    ClickPlayer(PlayerOf(w.own, n));
    screen->AddPlayerSlot();
  }
  Content(2);
  // Four players and this pick make five items, the most a side may hold.
  screen->OpenPlayerSlot(screen->picksTable->topLevelItem(0), 1);
  screen->AddPickSlot();
  EXPECT_EQ(offer->CountItemsOne(), 5);
  EXPECT_EQ(screen->offerOneTable->topLevelItemCount(), 5);
  Content(1);
  // Selects the player directly and calls the slot without a click, so the limit has to be kept by
  // the slot itself.
  g_SelectedPlayer = PlayerOf(w.own, 4)->id;
  screen->AddRightsSlot();
  EXPECT_EQ(messages, QStringList{QStringLiteral("You cannot offer more than five players and/or picks.")});
  EXPECT_TRUE(offer->rightsOne.isEmpty());

  // Money is no item.
  const struct { int from, typed, shown; } cases[] = {{0, 12345, 12500}, {20000, 12345, 12000}, {0, 150001, 155000}};
  for (const auto& c : cases) {
    screen->moneyTwo->setValue(c.from);
    // Two calls are needed, since the first sets the value from which the direction is judged.
    screen->moneyTwo->setValue(c.typed);
    EXPECT_EQ(screen->moneyTwo->value(), c.shown) << c.typed;
  }
  screen->AddMoneyTwoToTrade();
  // The slot takes the rounded value left in the box by the last case.
  EXPECT_EQ(offer->moneyTwo, 155000);
  EXPECT_EQ(screen->offerTwoTable->topLevelItemCount(), 1);
  // The money row carries -3 where other rows hold an id, which is how the remove action tells it
  // apart.
  EXPECT_EQ(screen->offerTwoTable->topLevelItem(0)->text(1), QStringLiteral("-3"));
  // The money row's Remove sets that side's money back to 0.
  screen->OpenPlayerTwoSlot(screen->offerTwoTable->topLevelItem(0), 1);
  screen->RemoveTwoSlot();
  EXPECT_EQ(offer->moneyTwo, 0);
  EXPECT_EQ(screen->offerTwoTable->topLevelItemCount(), 0);
}

// A club without room offers no money: the box never goes below 0.
TEST_F(TradeOfferScreenTest, SideOneMoneyStopsAtTheOwnRoom) {
  Build();
  w.own->payrollBudget = 0;
  Open();
  EXPECT_EQ(screen->moneyOne->minimum(), 0);
  EXPECT_EQ(screen->moneyOne->maximum(), 0);
  // The partner's box keeps its full range; only side one is tied to the own club's budget.
  EXPECT_EQ(screen->moneyTwo->maximum(), 100000000);
}

TEST_F(TradeOfferScreenTest, PartnerChangeKeepsTheOwnRightsPicksAndMoney) {
  Build();
  Open();
  CTradeOffer* offer = Offer();
  offer->playersOne = {PlayerOf(w.own, 0)->id};
  offer->rightsOne = {PlayerOf(w.own, 1)->id};
  offer->AddPickOne(0, w.own->id);
  offer->playersTwo = {PlayerOf(w.beta, 0)->id};
  offer->AddSecondPickTwo(0, w.beta->id);
  offer->moneyOne = 5000;
  offer->moneyTwo = 7000;
  // The entry is found by team id, so the test does not depend on the order of the combo.
  const int zeta = screen->teamCombo->findData(w.trade.two->id);
  ASSERT_GE(zeta, 0);
  screen->SelectTeamSlot(zeta);
  EXPECT_EQ(offer->teamTwo, w.trade.two->id);
  // Both player lists are emptied, the own one included, along with the former partner's picks.
  // Own rights, own picks and both sums stay.
  EXPECT_TRUE(offer->playersOne.isEmpty());
  EXPECT_TRUE(offer->playersTwo.isEmpty());
  EXPECT_EQ(offer->secondPicksTwoCount, 0);
  EXPECT_EQ(offer->rightsOne, QList<qint32>{PlayerOf(w.own, 1)->id});
  EXPECT_EQ(offer->picksOneCount, 1);
  EXPECT_EQ(offer->moneyOne, 5000);
  EXPECT_EQ(offer->moneyTwo, 7000);
}

TEST_F(TradeOfferScreenTest, OfferTradeChecksBothSidesAndTheContractLimit) {
  Build();
  Open();
  CTradeOffer* offer = Offer();
  offer->playersOne = {PlayerOf(w.own, 0)->id};
  // Side two is still empty, so the offer is stopped with a message and stays open.
  screen->OfferTradeSlot();
  EXPECT_EQ(messages,
            QStringList{QStringLiteral("The league requires that both parties in a trade give up a player or pick.")});
  EXPECT_EQ(buttons, QStringList{QStringLiteral("CANCEL")});
  EXPECT_EQ(offer->status, CTradeOffer::kOpen);

  messages.clear();
  // Giving one player for two adds one contract, so a limit of 3 stops a club that already has
  // three.
  w.trade.rules->contractMaximum = 3;
  offer->playersTwo = {PlayerOf(w.beta, 0)->id, PlayerOf(w.beta, 1)->id};
  screen->OfferTradeSlot();
  EXPECT_EQ(messages,
            QStringList{QStringLiteral("%1 have already 3 players under contract.").arg(w.own->GetFullName())});
  EXPECT_EQ(offer->status, CTradeOffer::kOpen);
  // A stopped offer must leave the manager on the screen.
  EXPECT_EQ(homeOpened, 0);
}

TEST_F(TradeOfferScreenTest, DeadlineDayAnswersOnTheSpot) {
  const struct {
    quint16 grade;
    const char* text;
  } cases[] = {
      {2, "The offer is far too weak and you have to offer much more."},
      {3, "The offer is too weak. You have to increase your offer to make this possible."},
      {5, "This is an interesting offer but you have to increase your offer a little."},
      {6, "Ok, let's make a deal.\n\nPlease finalize the trade."},
  };
  Build();
  // Entered before the screen opens, and the refresh below then reports an immediate answer.
  AddLeagueEvent(WorldDate(), kTradingDeadline, w.trade.league->id);
  Open();
  CTradeOffer* offer = Offer();
  offer->playersOne = {PlayerOf(w.own, 0)->id};
  offer->playersTwo = {PlayerOf(w.beta, 0)->id};
  screen->updateScreen();
  ASSERT_TRUE(screen->immediateAnswer);
  for (const auto& c : cases) {
    // Each case starts from an open offer with the flag down, so nothing carries over from the
    // case before.
    offer->status = CTradeOffer::kOpen;
    finalize = false;
    const quint16 grade = c.grade;
    // Replaces the real grading with a fixed grade, which makes the answer depend on the case
    // alone.
    screen->gradeOffer = [grade](CTradeOffer&) { return grade; };
    screen->OfferTradeSlot();
    EXPECT_EQ(Answer(), QString::fromLatin1(c.text)) << c.grade;
    EXPECT_EQ(finalize, c.grade >= 6) << c.grade;
    EXPECT_EQ(offer->status, c.grade >= 6 ? CTradeOffer::kFinalWord : CTradeOffer::kOpen) << c.grade;
  }
  // An answer given on the spot does not lead away to the home screen.
  EXPECT_EQ(homeOpened, 0);
  // Accepted: a refresh says so and keeps "Finalize Trade" on.
  screen->updateScreen();
  EXPECT_EQ(Answer(), QStringLiteral("This offer is accepted!"));
  EXPECT_TRUE(finalize);
  // Any change reopens it.
  screen->OpenPlayerOneSlot(screen->offerOneTable->topLevelItem(0), 1);
  // Removing an item takes back the acceptance: the offer is open again and cannot be finalized
  // before a new answer.
  screen->RemoveOneSlot();
  EXPECT_EQ(offer->status, CTradeOffer::kOpen);
  EXPECT_FALSE(finalize);
}

TEST_F(TradeOfferScreenTest, TwoManagersKeepFinalizeOff) {
  Build(true);
  AddLeagueEvent(WorldDate(), kTradingDeadline, w.trade.league->id);
  Open();
  CTradeOffer* offer = Offer();
  offer->playersOne = {PlayerOf(w.own, 0)->id};
  offer->playersTwo = {PlayerOf(w.beta, 0)->id};
  screen->updateScreen();
  // Well above the accepting grade, so only the second manager can be what keeps the action off.
  screen->gradeOffer = [](CTradeOffer&) { return quint16(8); };
  screen->OfferTradeSlot();
  EXPECT_TRUE(Answer().startsWith(QStringLiteral("Ok, let's make a deal.")));
  EXPECT_FALSE(finalize);
}

TEST_F(TradeOfferScreenTest, OrdinaryDaySendsTheOffer) {
  Build();
  Open();
  CTradeOffer* offer = Offer();
  offer->playersOne = {PlayerOf(w.own, 0)->id};
  offer->playersTwo = {PlayerOf(w.beta, 0)->id};
  // The message is tied to the offer by its id; sending the offer must mark it as answered.
  CMessage* message = AddInboxMessage(w.manager, NewsCategory::kTransactions, WorldDate(),
                                      QStringLiteral("About the offer"), QString(), offer->id);
  ASSERT_NE(message, nullptr);
  screen->updateScreen();
  ASSERT_FALSE(screen->immediateAnswer);
  screen->OfferTradeSlot();
  EXPECT_EQ(offer->status, CTradeOffer::kSubmitted);
  // The partner's answer is put off by one to three days, so the test checks the range and not one
  // value.
  EXPECT_GE(offer->answerDelay, 1);
  EXPECT_LE(offer->answerDelay, 3);
  EXPECT_EQ(homeOpened, 1);
  EXPECT_TRUE(FindInboxEntry(message->messageId, w.manager->id)->answered);
}

TEST_F(TradeOfferScreenTest, ComputerFirstTeamSendsTheMirror) {
  Build();
  // An offer the computer club Beta made to the manager's team, opened from his inbox.
  CTradeOffer* offer = GetFreeTradeOffer();
  offer->teamOne = w.beta->id;
  offer->teamTwo = w.own->id;
  offer->playersOne = {PlayerOf(w.beta, 0)->id};
  offer->playersTwo = {PlayerOf(w.own, 0)->id};
  offer->moneyOne = 40000;
  // Set after Build, which clears the selection, and before Open, which then shows this offer and
  // makes no new one.
  g_SelectedTradeOffer = offer->id;
  Open();
  screen->OfferTradeSlot();
  // The selection now names a second record in which the manager's club is side one; the computer
  // club's own offer is closed.
  CTradeOffer* mirror = Offer();
  ASSERT_NE(mirror, nullptr);
  ASSERT_NE(mirror, offer);
  EXPECT_EQ(offer->status, CTradeOffer::kClosed);
  EXPECT_EQ(mirror->teamOne, w.own->id);
  EXPECT_EQ(mirror->teamTwo, w.beta->id);
  EXPECT_EQ(mirror->playersOne, offer->playersTwo);
  EXPECT_EQ(mirror->playersTwo, offer->playersOne);
  EXPECT_TRUE(mirror->isTrade);
  // The sides change places, so the 40000 from side one of the old offer stands on side two here.
  EXPECT_EQ(mirror->moneyTwo, 40000);
  EXPECT_EQ(mirror->status, CTradeOffer::kSubmitted);
  EXPECT_EQ(homeOpened, 1);
}

// A refused offer's answer names the partner's general manager as text, never as markup.
TEST_F(TradeOfferScreenTest, RefusalHeadingIsEscaped) {
  Build();
  CPersonal* gm = world.AddStaff(kRoleGeneralManager);
  gm->team = w.beta->id;
  w.beta->generalManager = gm->id;
  // A club name that looks like markup, so missing escaping would turn it into bold text.
  w.beta->name = QStringLiteral("<b>Beta</b>");
  Open();
  CTradeOffer* offer = Offer();
  offer->playersOne = {PlayerOf(w.own, 0)->id};
  offer->status = CTradeOffer::kRejected;
  offer->answer = 1;
  screen->updateScreen();
  // The plain text must still show the tags as typed, while the HTML must not hold them unescaped.
  EXPECT_TRUE(Answer().contains(QStringLiteral("<b>Beta</b> GM"))) << Answer().toStdString();
  EXPECT_FALSE(screen->answerBox->toHtml().contains(QStringLiteral("<b>Beta</b>")));
}

// Blind mode leaves out the detailed ratings; a position maps to its view code and id column.
TEST_F(TradeOfferScreenTest, ViewsInBlindAndNormalMode) {
  const struct {
    bool blind;
    int count, position, code, idColumn;
  } cases[] = {{false, 17, 16, 17, 18}, {false, 17, 7, 6, 12}, {true, 11, 10, 17, 18}, {true, 11, 7, 11, 19}};
  for (const auto& c : cases) {
    FixtureWorld fresh;
    w = BuildTradeScreenWorld(fresh);
    g_SelectedTeam = w.own->id;
    g_SelectedTradeOffer = -1;
    // Set before the screen is created, because the view combo is filled then.
    g_WorldState->BlindMode = c.blind;
    ShellHarness harness;
    auto* view = new TradeOfferScreen(harness.manager);
    EXPECT_EQ(view->viewCombo->count(), c.count) << c.blind;
    view->TableSetSlot(c.position);
    EXPECT_EQ(view->viewCode, c.code) << c.position;
    EXPECT_EQ(view->idColumn, c.idColumn) << c.position;
    EXPECT_EQ(view->viewCombo->currentIndex(), c.position);
    // The split combo is shown for codes from 11 up and hidden below that.
    EXPECT_EQ(view->splitCombo->isVisibleTo(view), c.code >= 11) << c.position;
    // A separator keeps the code.
    view->TableSetSlot(3);
    EXPECT_EQ(view->viewCode, c.code);
  }
}

// Column 0 of a pick row opens nothing and selects nobody.
TEST_F(TradeOfferScreenTest, PickRowNameColumnDoesNothing) {
  Build();
  Open();
  int infos = 0;
  QObject::connect(screen, &TradeOfferScreen::openPlayerInfoScreen, [&infos](bool, bool, int) { ++infos; });
  Content(2);
  // An arbitrary marker that must survive the click, as no player belongs to a pick row.
  g_SelectedPlayer = 12;
  screen->OpenPlayerSlot(screen->picksTable->topLevelItem(0), 0);
  EXPECT_EQ(infos, 0);
  EXPECT_EQ(g_SelectedPlayer, 12);
  // No add menu either: for a pick that belongs to the other columns.
  EXPECT_EQ(screen->itemMenu, nullptr);
}

}  // namespace
