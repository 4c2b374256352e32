// Pages 1 to 3 of the player profile: all ratings, the scouting report and the contracts.
#include <gtest/gtest.h>

#include <QLabel>

#include "fixtures/fixture_world.h"
#include "ui/screens/player/playerinfo_fixture.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

using Screen = PlayerInfoScreen;

// Reads back the labels of a rating box, or one column of a table, as a list, so a test compares
// content and order in one step. Both helpers work on the open screen, so Open() must have run
// first.
class PlayerInfoReports : public PlayerInfoProfile {
 protected:
  // The labels of the box that are not hidden, by object name.
  QStringList ShownLabels(int box) const {
    // isHidden() reads the label's own flag, not whether it can be seen, so labels inside a hidden
    // box still count. The test without a report relies on this when it checks the goalie box of a
    // skater.
    QStringList names;
    for (const QLabel* label : screen->boxes[box]->findChildren<QLabel*>())
      if (label->objectName().startsWith(QLatin1String("Rating")) && !label->isHidden()) names << label->objectName();
    return names;
  }
  // Takes the items' text from top to bottom as the table holds them, so an expected list also
  // proves the sorting.
  QStringList Rows(const Table* table, int column) const {
    QStringList out;
    for (int r = 0; r < table->topLevelItemCount(); ++r) out << table->topLevelItem(r)->text(column);
    return out;
  }
};

// One screen shows the skater, the goalie and the skater again, so the boxes have to move and the
// shared rows have to change their names on a refresh, not just when the screen is built.
TEST_F(PlayerInfoReports, ASkaterSeesFourBoxesAndAGoalieTwoWithHisOwnMentalRows) {
  CPlayer* skater = AddRival(kPositionCentre);
  CPlayer* goalie = AddRival(kPositionGoalie);
  skater->speed = 20;
  skater->strength = 1;
  skater->agility = 7;
  // Both values differ from the 12 that AddRival gives every rating, so a row that read some other
  // rating would show up.
  goalie->mentalToughness = 10;
  goalie->goalieStamina = 15;
  // A rival's ratings stay hidden until the manager's club has a view of him. The error of 5.0
  // raises the skater's numbers by 5 %; the goalie's 0.0 leaves his 10 and 15 as they are.
  world.AddTeamView(skater, w.contracts.topA, 6.0, 8.0)->error = 5.0;
  world.AddTeamView(goalie, w.contracts.topA, 6.0, 8.0)->error = 0.0;
  g_SelectedPlayer = skater->id;
  Open(1);
  // Measured rather than written as a number, and kept for later: the goalie's mental box must
  // have this same height.
  const int hA = screen->boxes[Screen::kAllOffensiveBox]->height();
  for (int box : {Screen::kAllOffensiveBox, Screen::kAllDefensiveBox, Screen::kMentalBox, Screen::kPhysicalBox})
    EXPECT_TRUE(Shown(box)) << box;
  EXPECT_FALSE(Shown(Screen::kAllGoalieBox));
  EXPECT_EQ(screen->boxes[Screen::kMentalBox]->y(), hA + 10);
  EXPECT_EQ(Text("Rating_Bravery"), QStringLiteral("Bravery"));
  EXPECT_EQ(Text("Rating_Temperament"), QStringLiteral("Temperament"));
  EXPECT_TRUE(Label("Rating_Faceoffs")->toolTip().startsWith(QLatin1String("Faceoffs: The player's ability")));
  // +5 %: 20 reads 21 with the top bar, 7 stays 7, 1 stays 1 (never below the truth by more
  // than one, never 0).
  EXPECT_EQ(Text("RatingVal_Speed"), QStringLiteral("21"));
  // A shown 21 still draws the picture of 20. The number in the picture's name has two digits, so
  // 7 draws rating_bar_07.
  EXPECT_TRUE(Draws("RatingBar_Speed", QStringLiteral("rating_bar_20")));
  EXPECT_EQ(Text("RatingVal_Agility"), QStringLiteral("7"));
  EXPECT_TRUE(Draws("RatingBar_Agility", QStringLiteral("rating_bar_07")));
  EXPECT_EQ(Text("RatingVal_Strength"), QStringLiteral("1"));
  EXPECT_TRUE(Draws("RatingBg_Speed", QStringLiteral("rating_bar_bg")));

  g_SelectedPlayer = goalie->id;
  // The refresh reads g_SelectedPlayer again, so changing the id is enough to change the player.
  screen->updateScreen();
  EXPECT_TRUE(Shown(Screen::kAllGoalieBox));
  EXPECT_TRUE(Shown(Screen::kMentalBox));
  for (int box : {Screen::kAllOffensiveBox, Screen::kAllDefensiveBox, Screen::kPhysicalBox})
    EXPECT_FALSE(Shown(box)) << box;
  EXPECT_EQ(screen->boxes[Screen::kMentalBox]->y(), screen->boxes[Screen::kAllGoalieBox]->height() + 10);
  EXPECT_EQ(screen->boxes[Screen::kMentalBox]->height(), hA);
  // Counts every label whose name starts with "Rating": the names, the values, the bars and their
  // backgrounds.
  EXPECT_EQ(ShownLabels(Screen::kAllGoalieBox).size(), 44);
  // The goalie's two rows have no labels of their own: those named after Bravery and Temperament
  // take over his texts, values and tooltips.
  EXPECT_EQ(Text("Rating_Bravery"), QStringLiteral("Mental Toughness"));
  EXPECT_EQ(Text("RatingVal_Bravery"), QStringLiteral("10"));
  EXPECT_EQ(Text("Rating_Temperament"), QStringLiteral("Stamina"));
  EXPECT_EQ(Text("RatingVal_Temperament"), QStringLiteral("15"));
  EXPECT_TRUE(Label("Rating_Temperament")->toolTip().startsWith(QLatin1String("Stamina (Goalies)")));

  // Back to the skater: the mental box returns under the offensive one.
  g_SelectedPlayer = skater->id;
  screen->updateScreen();
  EXPECT_EQ(screen->boxes[Screen::kMentalBox]->y(), hA + 10);
  EXPECT_EQ(Text("Rating_Bravery"), QStringLiteral("Bravery"));
}

// Each pass takes one position, first without any report and then in commissioner mode.
TEST_F(PlayerInfoReports, WithoutAReportEachRatingsBoxAndReportBoxReadsNoInfo) {
  for (int position : {kPositionCentre, kPositionGoalie}) {
    CPlayer* rival = AddRival(position);
    g_SelectedPlayer = rival->id;
    // Open() overwrites the pointer, so the screen of the pass before has to go first. In the
    // first pass the pointer is null and the delete does nothing.
    delete screen;
    Open(1);
    // For each box, the one label that stays and carries the notice.
    const QList<std::pair<int, QString>> firstRows = {
        {Screen::kAllOffensiveBox, QStringLiteral("Rating_Screening")},
        {Screen::kAllDefensiveBox, QStringLiteral("Rating_Checking")},
        {Screen::kMentalBox, QStringLiteral("Rating_Aggression")},
        {Screen::kPhysicalBox, QStringLiteral("Rating_Acceleration")},
        {Screen::kAllGoalieBox, QStringLiteral("Rating_GoaliePositioning")}};
    int shownBoxes = 0;
    // All five boxes are checked for both positions, even those the page hides for this one.
    for (const auto& [box, first] : firstRows) {
      EXPECT_EQ(ShownLabels(box), QStringList{first}) << box;
      EXPECT_EQ(screen->boxes[box]->findChild<QLabel*>(first)->text(), QStringLiteral("No Info Available"));
      shownBoxes += Shown(box);
    }
    // A goalie has the goalie box and the mental box; a skater has the mental box and the three
    // others.
    EXPECT_EQ(shownBoxes, position == kPositionGoalie ? 2 : 4);

    // Commissioner mode shows the ratings but no report exists for the report page.
    w.contracts.manager->commissioner = true;
    screen->updateScreen();
    // This holds in the skater's pass too, although his page hides the box itself.
    EXPECT_EQ(ShownLabels(Screen::kAllGoalieBox).size(), 44);
    // Setting the page number and refreshing turns the page without building a new screen.
    screen->page = 2;
    screen->updateScreen();
    for (const char* text :
         {"_Personality", "_Strength", "_Weakness", "_Ability", "_Potential", "_Recommendation", "_ReportInfo"})
      EXPECT_EQ(Text(text), QStringLiteral("No Info Available")) << text;
    // The second pass starts by expecting hidden ratings, so the mode must not carry over.
    w.contracts.manager->commissioner = false;
  }
}

TEST_F(PlayerInfoReports, TheReportShowsItsTextsAndFooterAndPassesLinksOn) {
  CPlayer* rival = AddRival(kPositionCentre);
  CScoutingReport* report = world.AddTeamView(rival, w.contracts.topA, 6.0, 8.0);
  // The texts are stored as UTF-8 bytes; the dash and the accented letter show that the screen
  // decodes them as such.
  report->personalityText = QStringLiteral("Calm <b>leader</b> – très fort").toUtf8();
  report->strengthsText = QByteArrayLiteral("Shoots<br>Skates");
  report->recommendationText = QByteArrayLiteral("A <a href=Team#0_2014>top</a> forward");
  // No scout, so the footer has to leave out its " by " part.
  report->scoutId = -1;
  report->date = QDate(2014, 10, 1);
  g_SelectedPlayer = rival->id;
  Open(2);
  QStringList links;
  // The lambda holds the local list by reference, so the signal has to come while this test body
  // still runs.
  QObject::connect(screen, &PlayerInfoScreen::openLabelLink, [&](const QString& link) { links << link; });
  // The composer's breaks are the only markup: any other tag shows as text.
  EXPECT_EQ(Text("_Personality"), QStringLiteral("Calm &lt;b&gt;leader&lt;/b&gt; – très fort"));
  EXPECT_EQ(Text("_Strength"), QStringLiteral("Shoots<br>Skates"));
  // Compared with the record's own footer, so a change of its wording does not break this test.
  EXPECT_EQ(Text("_ReportInfo"), report->GetFooterText());
  EXPECT_FALSE(Text("_ReportInfo").contains(QLatin1String(" by ")));
  EXPECT_TRUE(Shown(Screen::kCurrentRoleBox));
  EXPECT_FALSE(Shown(Screen::kAllOffensiveBox));
  // Emitting the label's signal stands for a click; the screen must hand the link on unchanged.
  emit Label("_Recommendation")->linkActivated(QStringLiteral("Team#0_2014"));
  EXPECT_EQ(links, QStringList{QStringLiteral("Team#0_2014")});
}

class PlayerInfoContract : public PlayerInfoReports {
 protected:
  // Gives the player a running contract and a renewed one before the screen opens. Year indexes
  // count from 0: with currentYear 1 the year table starts at index 1, season 2014/2015, and ends
  // at index 2, season 2015/2016.
  PlayerInfoContract() {
    CPlayer* p = w.contracts.player;
    CContract* current = p->GetContract(false, true);
    current->currentYear = 1;
    current->SetSalary(1, CContract::kMajor, 1200000);
    current->SetSalary(1, CContract::kMinor, -1);  // one-way second year
    current->SetSalary(2, CContract::kMajor, 0);
    current->ntcOffered = true;
    // The renewed contract covers 2015/2016 and 2016/2017, starting with the season after the
    // present one. The -1 set below makes its second year one-way, so that year shows the main
    // 2,500,000 in the minor column too.
    CContract& next = world.AddContract(p, w.contracts.topA->id, CContract::kNext, {2000000, 2500000}, {400000});
    next.SetSalary(1, CContract::kMinor, -1);
    // The minor league's rules are left alone here; the rights test switches them on itself,
    // together with an age limit.
    w.contracts.topRules->leagueRights = true;
    w.contracts.europeRules->leagueRights = true;
    w.contracts.top->isFullLeague = true;
    w.contracts.europe->isFullLeague = true;
    w.contracts.minor->isFullLeague = true;
  }
};

TEST_F(PlayerInfoContract, BoxesAndYearTablesShowBothContracts) {
  Open(3);
  CContract* current = w.contracts.player->GetContract(false, true);
  EXPECT_EQ(Text("BoxRow_AverageSalary"), QStringLiteral("Cap Hit"));
  EXPECT_EQ(Text("BoxRow_AverageSalaryRe"), QStringLiteral("Cap Hit"));
  EXPECT_EQ(Text("BoxRowContent_AverageSalary"), ConvertMoneyToString(w.contracts.player->GetCapHit(1)));
  EXPECT_EQ(Text("BoxRowContent_Length"), current->GetYearsRemainingText());
  EXPECT_EQ(Text("BoxRowContent_NTC"), QStringLiteral("Yes"));
  EXPECT_EQ(Text("BoxRowContent_NMC"), QStringLiteral("No"));
  EXPECT_EQ(Text("BoxRowContent_TypeRe"), w.contracts.player->GetContract(true, false)->GetTypeDescription());

  // contractTables holds the rights at 0, the years of the running contract at 1, those of the
  // renewed one at 2 and the drafts at 3.
  const Table* years = screen->contractTables[1];
  EXPECT_EQ(years->headerItem()->text(1), QStringLiteral("TOP Salary"));
  EXPECT_EQ(Rows(years, 0), (QStringList{QStringLiteral("2014/2015"), QStringLiteral("2015/2016")}));
  // The one-way year shows its main figure twice; a main figure of 0 is money, not empty.
  EXPECT_EQ(Rows(years, 1), (QStringList{ConvertMoneyToString(1200000), ConvertMoneyToString(0)}));
  // The second year has a minor figure of its own, so 1,000,000 shows although its main figure is
  // 0.
  EXPECT_EQ(Rows(years, 2), (QStringList{ConvertMoneyToString(1200000), ConvertMoneyToString(1000000)}));

  const Table* renewed = screen->contractTables[2];
  EXPECT_EQ(renewed->headerItem()->text(2), QStringLiteral("TOP SALARY"));
  EXPECT_EQ(Rows(renewed, 0), (QStringList{QStringLiteral("2015/2016"), QStringLiteral("2016/2017")}));
  EXPECT_EQ(Rows(renewed, 1), (QStringList{w.contracts.topA->name, w.contracts.topA->name}));
  EXPECT_EQ(Rows(renewed, 3), (QStringList{ConvertMoneyToString(400000), ConvertMoneyToString(2500000)}));

  // Without a cap both boxes read "Average Salary"; the renewed one its average.
  w.contracts.topRules->salaryCap = 0;
  // A refresh refills the same tables and labels, so `years` and `renewed` stay usable for the
  // checks below.
  screen->updateScreen();
  EXPECT_EQ(Text("BoxRow_AverageSalary"), QStringLiteral("Average Salary"));
  EXPECT_EQ(Text("BoxRow_AverageSalaryRe"), QStringLiteral("Average Salary"));
  EXPECT_EQ(Text("BoxRowContent_AverageSalaryRe"),
            ConvertMoneyToString(w.contracts.player->GetContract(true, false)->GetAverageSalary(false)));

  // No franchise team: the standard header; no contracts: blank boxes and no rows.
  w.contracts.player->franchiseTeamId = -1;
  w.contracts.player->contracts.clear();
  screen->updateScreen();
  EXPECT_EQ(years->headerItem()->text(1), QStringLiteral("Standard Salary"));
  EXPECT_EQ(renewed->headerItem()->text(2), QStringLiteral("STANDARD SALARY"));
  EXPECT_EQ(years->topLevelItemCount(), 0);
  EXPECT_EQ(renewed->topLevelItemCount(), 0);
  EXPECT_EQ(Text("BoxRow_AverageSalary"), QStringLiteral("Average Salary"));
  // Text() needs the labels to exist, so blank means an empty text in a label that is still there.
  for (const char* key : {"BoxRowContent_AverageSalary", "BoxRowContent_NTC", "BoxRowContent_LengthRe"})
    EXPECT_TRUE(Text(key).isEmpty()) << key;
}

TEST_F(PlayerInfoContract, RightsAndDraftRowsSortByNameAndOpenOnlyWhatExists) {
  CPlayer* p = w.contracts.player;
  p->rights.clear();
  // Each entry pairs a league id with a team id. The top league stands before the European one
  // here, against the order of their names, so the table has to sort.
  p->rights << CPlayer::RightsEntry(w.contracts.top->id, w.contracts.topA->id)
            << CPlayer::RightsEntry(w.contracts.europe->id, -2)  // "All"
            << CPlayer::RightsEntry(w.contracts.minor->id, -1)   // nobody
            << CPlayer::RightsEntry(99, w.contracts.topB->id);   // a league that is gone
  const int age = p->GetAge();
  w.contracts.minorRules->leagueRights = true;
  // One year below his age, worked out from the player so that the test holds at any date of the
  // world: at 20 the limit would be 19.
  w.contracts.minorRules->maximumAge = age - 1;
  // With a team in place, his age is what keeps this entry out. Once the limit is 0, the same
  // entry becomes the third row.
  p->rights[2].second = w.contracts.farm->id;  // too old for the minor league's rights
  CDraft* second = world.AddDraft();
  second->name = QStringLiteral("Alpha Draft");
  w.draft->name = QStringLiteral("Zulu Draft");
  // The values at 2 and 5 are stored counting from 0 and shown one higher: 1 and 34 read 2 and 35.
  // The value at 4 is the team. The Zulu row is entered first, so the order of entry is not the
  // order of names.
  const QList<QList<qint32>> draftRows = {{w.draft->id, 2008, 1, 4, w.contracts.topA->id, 34, 0},
                                          {second->id, 2007, 0, 2, w.contracts.topB->id, 2, 0},
                                          {second->id, 2006, 0, 0, -1, 0, 0}};  // no team: skipped
  // A row is added empty and then filled value by value; the count minus one is the row just
  // added.
  for (const QList<qint32>& values : draftRows) {
    p->AddDraftRecordRow();
    for (int c = 0; c < values.size(); ++c) p->SetDraftRecordValue(p->GetDraftRecordCount() - 1, c, values.at(c));
  }
  Open(3);
  QStringList opened;
  // Writes down g_SelectedTeam at the moment of the signal, so the screen has to select the team
  // before it emits.
  QObject::connect(screen, &PlayerInfoScreen::openRosterScreen,
                   [&](bool, int) { opened << QStringLiteral("roster %1").arg(g_SelectedTeam); });
  QObject::connect(screen, &PlayerInfoScreen::openLeagueHistorySeasonDraftScreen, [&](bool, int season, int draft) {
    opened << QStringLiteral("draft %1 %2").arg(season).arg(draft);
  });

  Table* rights = screen->contractTables[0];
  EXPECT_EQ(Rows(rights, 0), (QStringList{w.contracts.europe->name, w.contracts.top->name}));
  EXPECT_EQ(Rows(rights, 1), (QStringList{QStringLiteral("All"), w.contracts.topA->GetFullName(-1)}));
  // A team that none of the rows names, so any change made by the "All" row would be noticed.
  g_SelectedTeam = w.contracts.euro->id;
  screen->OpenTeamSlot(rights->topLevelItem(0), 0);
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(g_SelectedTeam, w.contracts.euro->id);
  screen->OpenTeamSlot(rights->topLevelItem(1), 0);
  EXPECT_EQ(opened, QStringList{QStringLiteral("roster %1").arg(w.contracts.topA->id)});

  // A maximum age of 0 lists him at any age.
  w.contracts.minorRules->maximumAge = 0;
  screen->updateScreen();
  EXPECT_EQ(rights->topLevelItemCount(), 3);

  Table* drafts = screen->contractTables[3];
  EXPECT_EQ(Rows(drafts, 0), (QStringList{QStringLiteral("Alpha Draft"), QStringLiteral("Zulu Draft")}));
  EXPECT_EQ(Rows(drafts, 1), (QStringList{QStringLiteral("2007"), QStringLiteral("2008")}));
  EXPECT_EQ(Rows(drafts, 2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(Rows(drafts, 3), (QStringList{QStringLiteral("3"), QStringLiteral("35")}));
  EXPECT_EQ(Rows(drafts, 4), (QStringList{w.contracts.topB->name, w.contracts.topA->name}));
  opened.clear();
  // The normal draft of 2008 opens the season that began the year before, 2007, with -1 as its
  // draft. The initial draft of 2007 opens 2007 itself and passes its own id.
  screen->OpenDraftInfoSlot(drafts->topLevelItem(1), 0);
  // Set after the table was filled and without a refresh, so the slot has to look at the draft
  // when the row is opened.
  second->isInitialDraft = true;
  screen->OpenDraftInfoSlot(drafts->topLevelItem(0), 0);
  EXPECT_EQ(opened, (QStringList{QStringLiteral("draft 2007 -1"), QStringLiteral("draft 2007 %1").arg(second->id)}));
  EXPECT_EQ(g_SelectedTeam, w.contracts.topB->id);
  // A row whose team has gone changes nothing.
  drafts->topLevelItem(0)->setData(6, Qt::DisplayRole, 999);
  // The slot takes the team's id from column 6 of the row, where 999 names no team.
  screen->OpenDraftInfoSlot(drafts->topLevelItem(0), 0);
  EXPECT_EQ(opened.size(), 2);
  EXPECT_EQ(g_SelectedTeam, w.contracts.topB->id);
}

// Each page opens on a retired player and then loses him, and must hide its boxes without reading
// a missing player.
TEST_F(PlayerInfoContract, RetiredPlayersAndNobodyLeaveTheContractPagesSound) {
  CPlayer* old = world.AddRetiredPlayer();
  g_SelectedPlayer = old->id;
  for (int page : {1, 2, 3}) {
    delete screen;
    // The `true` makes the screen look the id up among the retired players.
    Open(page, true);
    ASSERT_EQ(screen->shownPlayer, old);
    if (page == 3) {
      EXPECT_EQ(screen->contractTables[1]->topLevelItemCount(), 0);
      EXPECT_EQ(Text("BoxRow_AverageSalary"), QStringLiteral("Average Salary"));
    }
    g_SelectedPlayer = -1;
    screen->updateScreen();
    for (int box = 0; box < Screen::kBoxCount; ++box) EXPECT_FALSE(Shown(box)) << page << " " << box;
    // The next pass opens its screen on the retired player again.
    g_SelectedPlayer = old->id;
  }
}

}  // namespace
