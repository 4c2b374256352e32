/*
 * Opens the manager's options screen on a small built world, drives its boxes as a user would, and
 * checks what lands in the manager, his teams and his scouts. Most settings are written the moment
 * a box changes, while the login and the scouts' new assignments are applied when the screen is
 * destroyed. For that reason many tests keep the screen in an inner block and look at the world
 * after it ends. The tests share the global content rectangle, the current manager and the list of
 * human managers, so the fixture puts the rectangle back and resets the selection after each one.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/manageroptions_world.h"
#include "sim/sim.h"
#include "ui/screens/manager/manageroptionsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/standalone_refresh.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The position in this list is the area number, so the order must follow the kArea constants. A
// name out of place would make a test drive one area and check the flag of another.
const char* const kAreaBoxes[kManagementAreaCount] = {"_LineupBox",   "_RosterMovesBox", "_TransactionsBox",
                                                      "_TradesBox",   "_TacticsBox",     "_DraftBox",
                                                      "_ScoutingBox", "_TrainingBox"};  // by area

// The options world (team A with farm teams C, unplayable, and B) under a 1280 x 768 window.
class ManagerOptionsTest : public ::testing::Test {
 protected:
  // The four layout globals are saved before Open() overwrites them. m_saved holds them as left,
  // top, width, height, and TearDown() reads them back by those positions.
  void SetUp() override {
    w = BuildManagerOptionsWorld(world);
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight};
  }
  void TearDown() override {
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
    ResetSelection();
  }

  // The content globals describe the area below the top bar and are set before the screen is
  // constructed. The caller owns the screen although the window is its parent: a Qt child removes
  // itself from its parent when deleted, so the window does not delete it again. Letting the
  // pointer go is how a test leaves the screen.
  std::unique_ptr<ManagerOptionsScreen> Open() {
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
    g_ContentHeight = 768 - kUpperAreaHeight;
    window.resize(1280, 768);
    return std::make_unique<ManagerOptionsScreen>(&window);
  }

  static ComboBox* Box(QWidget& screen, const char* name) {
    return screen.findChild<ComboBox*>(QString::fromLatin1(name));
  }
  static ComboBox* AreaBox(QWidget& screen, int area) { return Box(screen, kAreaBoxes[area]); }
  // The user picks `index` in the area combo.
  static void Choose(QWidget& screen, int area, int index) {
    ComboBox* box = AreaBox(screen, area);
    ASSERT_TRUE(box);
    // Setting the index from code does not make a Qt combo emit activated, which is kept for
    // choices by the user. The signal is therefore emitted by hand with the same index.
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // Finds the row of a farm team in the manager's flat farm control table, where the first cell of
  // a row holds the team id. Row 1 starts at cell 1 * kFarmControlRowSize. Only two rows are
  // searched, which is enough for farms B and C, and -1 means that neither row belongs to the
  // team.
  static int Row(const CTeam* farm, const ManagerOptionsWorld& w) {
    for (int row = 0; row < 2; ++row)
      if (w.manager->farmControl.at(row * kFarmControlRowSize) == farm->id) return row;
    return -1;
  }
  // Gives the status of the player's first contract with this team. 9999 marks that he has none,
  // so a vanished contract fails a comparison instead of passing for a closed one.
  quint16 OfferStatus(const CPlayer* player, const CTeam* team) const {
    for (const CContract& contract : player->contracts)
      if (contract.teamId == team->id) return contract.status;
    return 9999;
  }

  // Members are destroyed in reverse order, so the window goes before the world that its screens
  // were opened on.
  FixtureWorld world;
  ManagerOptionsWorld w;
  QWidget window;

 private:
  QList<int> m_saved;
};

TEST_F(ManagerOptionsTest, ProfileAndTeamComboShowPlainNamesAndPlayableFarmsOnly) {
  auto screen = Open();
  ComboBox* teams = Box(*screen, "_TeamBox");
  ASSERT_TRUE(teams);
  // The two entries are the manager's own team and farm B. Farm C has a row in the relation table
  // but is not playable, so it gets no entry.
  ASSERT_EQ(teams->count(), 2);
  EXPECT_EQ(teams->itemText(0), QStringLiteral("Harbour <b>Kings</b> (OPL)"));
  EXPECT_EQ(teams->itemText(1), QStringLiteral("Playable Farm (OPL)"));
  EXPECT_EQ(teams->itemData(1).toInt(), w.b->id);
  for (const char* name : {"_FirstName", "_LastName", "_Team", "_NickName"}) {
    auto* label = screen->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_TRUE(label) << name;
    // The fixture's names contain markup such as <b> and <i>. With automatic format detection a
    // QLabel could render the tags, while plain text shows them as typed.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
  }
  EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("_LastName"))->text(), QStringLiteral("<i>Rowe</i>"));
  EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("_Team"))->text(), QStringLiteral("Harbour <b>Kings</b>"));
  EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("_Nationality"))->text(), QStringLiteral("-"));
  // Item 0 is the manager himself and item 1 the assistant. An index of 0 in an area box thus goes
  // with a true control flag, and 1 with a false one.
  EXPECT_EQ(AreaBox(*screen, kAreaLineup)->itemText(0), w.manager->GetFullName());
  EXPECT_EQ(AreaBox(*screen, kAreaLineup)->itemText(1), QStringLiteral("Assistant"));
}

TEST_F(ManagerOptionsTest, FarmChoiceWritesThatFarmsRowByTeamId) {
  auto screen = Open();
  ComboBox* teams = Box(*screen, "_TeamBox");
  teams->setCurrentIndex(1);  // B: row 1 of the relation table, combo item 1
  // On a farm these three areas are shown as the assistant's and cannot be changed. This is
  // display only: the test of team control on a farm finds the stored flags for the same areas
  // true.
  for (int area : {kAreaTrades, kAreaDraft, kAreaScouting}) {
    EXPECT_EQ(AreaBox(*screen, area)->currentIndex(), 1) << area;
    EXPECT_FALSE(AreaBox(*screen, area)->isEnabled()) << area;
  }
  EXPECT_EQ(AreaBox(*screen, kAreaLineup)->currentIndex(), 0);
  Choose(*screen, kAreaLineup, 1);
  // The row must come from the team id and not from the combo position. B is combo item 1 but sits
  // in row 1 behind C, so counting the combo entries after the own team would give 1 - 1 = 0 and
  // write C's row. The next two checks show that C and the own team keep their flags.
  EXPECT_FALSE(w.manager->GetFarmControl(Row(w.b, w), kAreaLineup));
  EXPECT_TRUE(w.manager->GetFarmControl(Row(w.c, w), kAreaLineup));
  EXPECT_TRUE(w.manager->controlFlags[kAreaLineup]);

  // The farm's transactions to the assistant close its own offers only.
  Choose(*screen, kAreaTransactions, 1);
  EXPECT_EQ(OfferStatus(w.offered, w.b), CContract::kClosedByPlayer);
  EXPECT_EQ(OfferStatus(w.offered, w.a), CContract::kOpenOffer);

  // Going back to the own team reloads the boxes from its own flags, so the lineup is the
  // manager's again and trades can be changed.
  teams->setCurrentIndex(0);
  EXPECT_EQ(AreaBox(*screen, kAreaLineup)->currentIndex(), 0);
  EXPECT_TRUE(AreaBox(*screen, kAreaTrades)->isEnabled());
}

TEST_F(ManagerOptionsTest, TransactionsToAssistantCloseUnagreedOffersAtOnce) {
  auto screen = Open();
  // Only the offer that was not yet agreed leaves the team's sum of open offers, which drops by
  // its 600000. The agreed offer stays open and stays counted, and farm B's offer to the same
  // player is not touched.
  const qint32 before = w.a->openOfferSalaries;
  Choose(*screen, kAreaTransactions, 1);
  EXPECT_FALSE(w.manager->controlFlags[kAreaTransactions]);
  EXPECT_EQ(OfferStatus(w.offered, w.a), CContract::kClosedByPlayer);
  EXPECT_EQ(OfferStatus(w.agreed, w.a), CContract::kOpenOffer);
  EXPECT_EQ(OfferStatus(w.offered, w.b), CContract::kOpenOffer);
  EXPECT_EQ(w.a->openOfferSalaries, before - 600000);
  Choose(*screen, kAreaTransactions, 0);  // restores nothing
  EXPECT_TRUE(w.manager->controlFlags[kAreaTransactions]);
  EXPECT_EQ(OfferStatus(w.offered, w.a), CContract::kClosedByPlayer);
}

TEST_F(ManagerOptionsTest, ScoutingToAssistantAssignsJoblessScoutsOnLeaving) {
  const QList<double> busyJob = w.busyScout->assignmentValues;
  // Seeding the random numbers makes the run repeatable.
  RandSeedValue(5);
  {
    auto screen = Open();
    Choose(*screen, kAreaScouting, 1);
    for (const CPersonal* scout : w.idleScouts) EXPECT_EQ(scout->assignmentCount, 0);  // not before leaving
  }
  // The block's end destroyed the screen, and only then do the idle scouts get assignments. A
  // scout who already has a job must keep it unchanged, hence the copy of his values taken at the
  // start.
  for (const CPersonal* scout : w.idleScouts) EXPECT_GT(scout->assignmentCount, 0);
  EXPECT_EQ(w.busyScout->assignmentValues, busyJob);
}

// What counts is the setting at the time of leaving, not the clicks on the way: handing scouting
// over and taking it back gives the scouts no work.
TEST_F(ManagerOptionsTest, ScoutingOverAndBackInOneVisitAssignsNothing) {
  {
    auto screen = Open();
    Choose(*screen, kAreaScouting, 1);
    Choose(*screen, kAreaScouting, 0);
  }
  for (const CPersonal* scout : w.idleScouts) EXPECT_EQ(scout->assignmentCount, 0);
}

TEST_F(ManagerOptionsTest, HeadCoachSetsOnlyLineupAndTacticsInBothViews) {
  w.manager->role = kRoleHeadCoach;
  auto screen = Open();
  for (int view : {0, 1}) {
    // View 0 is the own team and view 1 farm B. The role's limits must survive the switch, since
    // changing the team sets the boxes' enabled state anew.
    Box(*screen, "_TeamBox")->setCurrentIndex(view);
    for (int area = 0; area < kManagementAreaCount; ++area)
      EXPECT_EQ(AreaBox(*screen, area)->isEnabled(), area == kAreaLineup || area == kAreaTactics)
          << "view " << view << " area " << area;
  }
  Box(*screen, "_TeamBox")->setCurrentIndex(0);
  // Calling the slot directly goes past the disabled combo, so the slot itself has to refuse the
  // area.
  screen->changeTransactionSetting(1);  // a locked area is not written
  EXPECT_TRUE(w.manager->controlFlags[kAreaTransactions]);
}

TEST_F(ManagerOptionsTest, TeamControlToAiOnAFarmLeavesItsTradesDraftAndScouting) {
  auto screen = Open();
  Box(*screen, "_TeamBox")->setCurrentIndex(1);
  // Acts on the team chosen in the team box, here farm B. Of the eight areas, five go to the
  // assistant, and trades, draft and scouting keep their flags.
  screen->setTeamControl(false);
  const int row = Row(w.b, w);
  for (int area = 0; area < kManagementAreaCount; ++area) {
    const bool kept = area == kAreaTrades || area == kAreaDraft || area == kAreaScouting;
    EXPECT_EQ(w.manager->GetFarmControl(row, area), kept) << area;
    EXPECT_TRUE(w.manager->GetFarmControl(Row(w.c, w), area)) << area;
  }
  // Transactions are among the areas handed over, so B's open offer is closed just as if the
  // single box had been used.
  EXPECT_EQ(OfferStatus(w.offered, w.b), CContract::kClosedByPlayer);
  for (bool flag : w.manager->controlFlags) EXPECT_TRUE(flag);

  Box(*screen, "_TeamBox")->setCurrentIndex(0);
  // For the own team no area is exempt: all flags go to false, the offers are closed, and the
  // draft box follows to index 1.
  screen->setTeamControl(false);
  for (bool flag : w.manager->controlFlags) EXPECT_FALSE(flag);
  EXPECT_EQ(OfferStatus(w.offered, w.a), CContract::kClosedByPlayer);
  EXPECT_EQ(AreaBox(*screen, kAreaDraft)->currentIndex(), 1);
}

TEST_F(ManagerOptionsTest, NewsAndStopBoxesWriteTheirFlags) {
  auto screen = Open();
  // Stands in for the shell's refresh, so that the test decides with Flush() when a pending update
  // of the screen is carried out.
  StandaloneRefresh shell;
  ComboBox* news = Box(*screen, "_News_Subscription");
  news->setCurrentIndex(0);  // "No news, only personal messages"
  EXPECT_EQ(w.manager->newsSubscription, kNewsNone);
  const char* const categories[] = {"_General_League_News", "_Trade_Transaction", "_Contract_News",
                                    "_BNN_News_Stories",    "_Game_Performances", "_Special_Accomplishments",
                                    "_Major_Awards",        "_Minor_Awards",      "_Injury_News"};
  for (const char* name : categories)
    EXPECT_FALSE(screen->findChild<QCheckBox*>(QString::fromLatin1(name))->isEnabled()) << name;
  EXPECT_EQ(screen->findChild<QCheckBox*>(QStringLiteral("_Trade_Transaction"))->text(),
            QStringLiteral("Trade && transactions"));  // shown as "&", not as a mnemonic
  // News about shortlisted players has its own switch and stays available when the subscription
  // turns the nine categories off.
  auto* shortlist = screen->findChild<QCheckBox*>(QStringLiteral("_Shortlisted_Player"));
  EXPECT_TRUE(shortlist->isEnabled());
  shortlist->click();
  EXPECT_FALSE(w.manager->shortlistNews);
  news->setCurrentIndex(5);
  EXPECT_TRUE(screen->findChild<QCheckBox*>(QStringLiteral("_Injury_News"))->isEnabled());
  screen->findChild<QCheckBox*>(QStringLiteral("_Contract_News"))->click();
  // Index 2 is the contract news, the third name in the list above.
  EXPECT_FALSE(w.manager->categoryNews[2]);

  // A stop box switches its threshold combo with it.
  ComboBox* injury = Box(*screen, "_InjuryThreshold");
  EXPECT_TRUE(injury->isEnabled());
  screen->findChild<QCheckBox*>(QStringLiteral("_Injury_Break"))->click();
  EXPECT_FALSE(w.manager->stopOnInjury);
  // The click writes the manager's flag at once, but the threshold combo is switched only by the
  // refresh, so its state is checked after the flush.
  EXPECT_TRUE(shell.Flush(*screen));
  EXPECT_FALSE(injury->isEnabled());
  screen->findChild<QCheckBox*>(QStringLiteral("_Trade_Break"))->click();
  EXPECT_FALSE(w.manager->tradeProposalBreak);
  // The signal is emitted without moving the combo, so the value 4 has to come from the signal's
  // argument.
  emit Box(*screen, "_DtdThreshold")->activated(4);
  EXPECT_EQ(w.manager->dayToDayStopThreshold, 4);
}

TEST_F(ManagerOptionsTest, LoginAppliedOnLeaving) {
  const struct {
    const char* one;
    const char* two;
    bool guarded;
    bool message;
  } cases[] = {{"abc", "abc", true, false}, {"abc", "abd", false, true}, {"", "", false, false}};
  for (const auto& c : cases) {
    w.manager->SetPassword(QString());
    int messages = 0;
    {
      // The login is applied while the screen is being destroyed, so the message arrives at the
      // end of this block. The counter is declared outside it and is still alive then.
      auto screen = Open();
      QObject::connect(screen.get(), &ManagerOptionsScreen::openMessageDialog,
                       [&messages](QString title, QString text) {
                         EXPECT_EQ(title, QStringLiteral("Attention!"));
                         EXPECT_EQ(text, QStringLiteral("The passwords do not match."));
                         ++messages;
                       });
      screen->findChild<QCheckBox*>(QStringLiteral("_UsePassword"))->setChecked(true);
      screen->findChild<QLineEdit*>(QStringLiteral("_PasswordOne"))->setText(QString::fromLatin1(c.one));
      screen->findChild<QLineEdit*>(QStringLiteral("_PasswordTwo"))->setText(QString::fromLatin1(c.two));
    }
    EXPECT_EQ(w.manager->IsPasswordGuarded(), c.guarded) << c.one << "/" << c.two;
    // A manager must not be marked as having a password when nothing guards him, as would happen
    // if ticking the box alone set the flag.
    EXPECT_FALSE(w.manager->hasPassword && !c.guarded) << c.one << "/" << c.two;
    EXPECT_EQ(messages, c.message ? 1 : 0) << c.one << "/" << c.two;
    if (c.guarded) {
      EXPECT_TRUE(w.manager->CheckPassword(QStringLiteral("abc")));
      EXPECT_FALSE(w.manager->CheckPassword(QStringLiteral("abd")));
      // The stored value differs from the typed text, so a login is checked through
      // CheckPassword() and not by comparing strings.
      EXPECT_NE(w.manager->password, QStringLiteral("abc"));
    }
  }
}

TEST_F(ManagerOptionsTest, StoredPasswordKeptByEmptyFieldsAndClearedByUnchecking) {
  // The screen does not fill in the stored password, so empty fields on leaving mean no change.
  // Removing it takes the box being unchecked.
  w.manager->SetPassword(QStringLiteral("abc"));
  const QString stored = w.manager->password;
  { auto screen = Open(); }
  EXPECT_EQ(w.manager->password, stored);
  {
    auto screen = Open();
    screen->findChild<QCheckBox*>(QStringLiteral("_UsePassword"))->setChecked(false);
  }
  EXPECT_FALSE(w.manager->IsPasswordGuarded());
  EXPECT_FALSE(w.manager->hasPassword);
}

TEST_F(ManagerOptionsTest, PlayModeOfASharedGameOnlyForCommissioners) {
  CPersonal* other = world.AddHumanManager(w.b->id);
  // A second entry in the human manager list makes this a shared game, in which the play mode
  // belongs to the commissioner.
  g_HumanManagerList.append(other);
  {
    auto screen = Open();
    auto* commish = screen->findChild<QCheckBox*>(QStringLiteral("_CommishMode"));
    auto* blind = screen->findChild<QCheckBox*>(QStringLiteral("_BlindMode"));
    EXPECT_FALSE(commish->isEnabled());
    EXPECT_FALSE(blind->isEnabled());
    // The slots are called past the disabled boxes to show that they check the right themselves.
    screen->changeCommishState(Qt::Checked);
    screen->changeBlindMode(Qt::Checked);
    EXPECT_FALSE(w.manager->commissioner);
    EXPECT_FALSE(world.Sim().BlindMode);
  }
  w.manager->commissioner = true;
  {
    auto screen = Open();
    auto* blind = screen->findChild<QCheckBox*>(QStringLiteral("_BlindMode"));
    EXPECT_TRUE(blind->isEnabled());
    blind->setChecked(true);
    EXPECT_TRUE(world.Sim().BlindMode);
  }
  // With the other manager gone the game is no longer shared. The commissioner flag is cleared
  // too, so that the right now comes from being the only human manager.
  g_HumanManagerList.removeAll(other);
  w.manager->commissioner = false;
  {
    auto screen = Open();  // one human manager: his own choice
    auto* commish = screen->findChild<QCheckBox*>(QStringLiteral("_CommishMode"));
    EXPECT_TRUE(commish->isEnabled());
    commish->setChecked(true);
    EXPECT_TRUE(w.manager->commissioner);
  }
}

TEST_F(ManagerOptionsTest, WithoutAManagerThePanelsStayEmptyAndLeavingOnlyRecordsHistory) {
  // Set before the screen is built, so that it finds no manager. The panels are still created, but
  // the team box is not, and the setters must leave the world as it is.
  g_CurrentManager = kNoManager;
  auto screen = Open();
  EXPECT_FALSE(Box(*screen, "_TeamBox"));
  EXPECT_TRUE(screen->panel(3));
  screen->setTeamControl(false);
  screen->changeLineupSetting(1);
  EXPECT_TRUE(w.manager->controlFlags[kAreaLineup]);
  screen.reset();
  EXPECT_EQ(w.manager->password, QString());
}

}  // namespace
