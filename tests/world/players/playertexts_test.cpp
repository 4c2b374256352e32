/*
 * The tests pin down the texts, links, icons and portrait files that a player yields for display.
 * A fixture builds two leagues, three teams and one player, and each test changes a few of his
 * fields and compares the exact string that results. Teams, rules, contracts and stat lines feed
 * these texts, so the tests often edit those instead of the player. Some results depend on
 * globals: the folder list for icons and the registered renderer for portraits, which must be set
 * before the player is asked.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/personpictures.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Calling this again renames the person, which some tests use to try names that need special
// treatment.
void Name(CPerson* person, const QString& first, const QString& last) {
  person->firstName = AddFirstName(first);
  person->lastName = AddLastName(last);
}

// A current contract of `years` years from this season with these figures.
CContract& GiveContract(CPlayer* player, int years, qint32 major, qint32 minor = -1, quint16 status = 0) {
  // Salaries are indexed from 0 for the current season. A negative minor figure means the same pay
  // in both leagues, so a caller gives it only for a two-way contract.
  CContract contract;
  contract.status = status;
  for (int y = 0; y < years; ++y) {
    contract.SetSalary(y, CContract::kMajor, major);
    contract.SetSalary(y, CContract::kMinor, minor < 0 ? major : minor);
  }
  player->contracts.append(contract);
  // The reference points into the player's list. Use it at once, as the callers do to set the
  // signing date, because a later append or removal may invalidate it.
  return player->contracts.last();
}

// Two leagues on 2014-10-01: Springfield Ice ("SPR") and its farm team ("FRM") in the north,
// St. Louis ("STL") in the south. John Smith, a centre born 1990, plays for Springfield.
class PlayerTextsTest : public ::testing::Test {
 protected:
  // Leagues come first because teams are created with a league id, and teams come before the
  // player for the same reason. Each league has its own rules, so a test that edits `rules`
  // changes the north alone.
  void SetUp() override {
    world.SetWorldDate(QDate(2014, 10, 1));
    world.Sim().Season = 2014;
    north = world.AddLeague(QStringLiteral("North"));
    rules = world.AddRules();
    north->rulesIndex = static_cast<quint16>(rules->id);
    south = world.AddLeague(QStringLiteral("South"));
    south->rulesIndex = static_cast<quint16>(world.AddRules()->id);
    springfield = AddTeam(north, "Springfield", "Ice", "SPR");
    farm = AddTeam(north, "Farmington", "", "FRM");
    stLouis = AddTeam(south, "St. Louis", "Blues", "STL");
    john = world.AddPlayer(springfield->id);
    Name(john, QStringLiteral("John"), QStringLiteral("Smith"));
    john->position = kPositionCentre;
    john->jersey = 19;
    john->birthDate = QDate(1990, 3, 4);
    springfield->franchiseRoster << john;
  }

  CTeam* AddTeam(CLeague* league, const char* name, const char* nickname, const char* abbreviation) {
    CTeam* team = world.AddTeam(league->id);
    team->name = QString::fromLatin1(name);
    team->nickname = QString::fromLatin1(nickname);
    team->abbreviation = QString::fromLatin1(abbreviation);
    return team;
  }

  // Members are built in this order and destroyed in reverse, so the settings scope is in place
  // before the world exists and outlasts it. The raw pointers below refer to objects made through
  // the world, and the fixture never deletes them.
  ScopedSettings settings;
  FixtureWorld world;
  CLeague* north = nullptr;
  CLeague* south = nullptr;
  CLeagueRules* rules = nullptr;
  CTeam* springfield = nullptr;
  CTeam* farm = nullptr;
  CTeam* stLouis = nullptr;
  CPlayer* john = nullptr;
};
}  // namespace

TEST_F(PlayerTextsTest, GameLinkAndPanelText) {
  const QString link = QStringLiteral(
                           "<a href=player_game#%1 style=\"color: #B2C2F0;text-decoration:none;"
                           "font-weight:bold\">John Smith</a>")
                           .arg(john->id);
  EXPECT_EQ(john->GetGameLinkHtml(true), link);
  EXPECT_EQ(john->GetGamePanelText(true, false), link);
  // Energies are seconds shown as minutes and seconds: 1140 / 60 = 19:00, and 74 is 1:14, with the
  // seconds padded to two digits.
  john->gameEnergy = 1140;
  john->shiftEnergy = 74;
  EXPECT_EQ(john->GetGamePanelText(true, true), link + QStringLiteral(" (GF: 19:00 / SF: 1:14)"));
  // A negative energy is shown as 0:00 and not with a minus sign. The first argument, now false,
  // shortens the first name to its initial.
  john->gameEnergy = 0;
  john->shiftEnergy = -12;
  EXPECT_TRUE(john->GetGamePanelText(false, true).endsWith(QStringLiteral(">J. Smith</a> (GF: 0:00 / SF: 0:00)")));

  // Names are escaped before they go into the link, so angle brackets and ampersands in a name
  // appear as text and cannot alter the markup.
  Name(john, QStringLiteral("<b>Jo"), QStringLiteral("Smith&Co"));
  EXPECT_TRUE(john->GetGameLinkHtml(true).endsWith(QStringLiteral(">&lt;b&gt;Jo Smith&amp;Co</a>")));
}

TEST_F(PlayerTextsTest, LinkResultsComeFromARing) {
  CPlayer* other = world.AddPlayer(stLouis->id);
  Name(other, QStringLiteral("Ann"), QStringLiteral("Berg"));
  const QString& first = john->GetGameLinkHtml(true);
  // This has to be a copy. `first` is a reference into the ring and changes when its slot is used
  // again.
  const QString kept = first;
  for (int i = 0; i < 4; ++i) other->GetGameLinkHtml(true);
  EXPECT_EQ(first, kept);  // four more calls leave the ring of five intact
  // The fifth call after the first one comes back to the same slot and overwrites it. Code that
  // holds a reference must copy it before making that many calls.
  other->GetGameLinkHtml(true);
  EXPECT_NE(first, kept);

  // The three references are held together before any is checked, so a single shared buffer would
  // make the first checks fail.
  const QString& a = john->GetTopBarNameLink();
  const QString& b = other->GetTopBarNameLink();
  const QString& c = john->GetTopBarInfoLink();
  EXPECT_TRUE(a.contains(QStringLiteral("JOHN SMITH")));
  EXPECT_TRUE(b.contains(QStringLiteral("ANN BERG")));
  EXPECT_TRUE(c.startsWith(QStringLiteral("<a href=team#%1 ").arg(springfield->id)));
}

TEST_F(PlayerTextsTest, NamesWithNumberAndTopBarNameLink) {
  EXPECT_EQ(john->GetNameWithNumber(), QStringLiteral("John Smith #19"));
  // The name is put in capitals except for the "Mac" prefix, which keeps its small letters.
  Name(john, QStringLiteral("Bob"), QStringLiteral("MacDonald"));
  const QString style =
      QStringLiteral(" style=\"color: #FFFFFF;font-family: Arimo; font-size: 30px;text-decoration:none\">");
  EXPECT_EQ(john->GetTopBarNameLink(),
            QStringLiteral("<a href=player#%1").arg(john->id) + style + QStringLiteral("BOB MacDONALD #19</a>"));
  john->retired = true;
  EXPECT_TRUE(john->GetTopBarNameLink().endsWith(QStringLiteral("BOB MacDONALD #19 (Retired)</a>")));
}

TEST_F(PlayerTextsTest, RosterLineNamesTheTeamOrFreeAgency) {
  EXPECT_EQ(john->GetRosterLine(), QStringLiteral("C John Smith, SPR"));
  // Losing his team is not enough to make him a free agent here, as the franchise team still
  // supplies the abbreviation. FA appears once both ids are -1.
  john->team = -1;
  EXPECT_EQ(john->GetRosterLine(), QStringLiteral("C John Smith, SPR"));  // his franchise team's
  john->franchiseTeamId = -1;
  john->position = kPositionRightDefence;
  EXPECT_EQ(john->GetRosterLine(), QStringLiteral("RD John Smith, FA"));
}

TEST_F(PlayerTextsTest, TagsInOrder) {
  EXPECT_EQ(john->GetShortNameWithTags(false, -1), QStringLiteral("J. Smith"));
  // The tags keep a fixed order: captaincy first, then trading block or (P), and (OA) last.
  springfield->captain = john->id;
  north->tradingBlock << john;
  EXPECT_EQ(john->GetShortNameWithTags(false, -1), QStringLiteral("J. Smith (C) (TB)"));

  springfield->captain = -1;
  springfield->alternateCaptain2 = john->id;
  rules->ageCutoffFlag = 1;
  // The limit equals his age of 24, so (OA) already applies at the maximum and not just above it.
  rules->maximumAge = 24;  // 2014 - 1990
  EXPECT_EQ(john->GetShortNameWithTags(false, -1), QStringLiteral("J. Smith (A) (TB) (OA)"));

  north->tradingBlock.clear();
  // With a minimum of 25 his 24 years fall short, which brings (P). The maximum is still 24, so
  // both age tags appear together.
  rules->minimumAge = 25;
  EXPECT_EQ(john->GetShortNameWithTags(false, -1), QStringLiteral("J. Smith (A) (P) (OA)"));
  EXPECT_EQ(john->GetShortNameWithTags(true, -1), QStringLiteral("J. Smith  (SPR)"));  // team tag only
}

TEST_F(PlayerTextsTest, TeamTagOfTheLeagueAsked) {
  EXPECT_EQ(john->GetShortNameWithTags(true, north->id), QStringLiteral("J. Smith  (SPR)"));
  EXPECT_EQ(john->GetShortNameWithTags(true, south->id), QStringLiteral("J. Smith  (SPR)"));  // no line there
  // Once he has a stat line in the south, that line's team is shown for that league instead of his
  // present one.
  world.AddSkaterSeasonLine(john, stLouis->id, south->id, 1, 40, 2013);
  EXPECT_EQ(john->GetShortNameWithTags(true, south->id), QStringLiteral("J. Smith  (STL)"));

  // Without a team he is FA even though the stat line and the franchise team remain. This differs
  // from the roster line, which falls back to the franchise.
  john->team = -1;
  EXPECT_EQ(john->GetShortNameWithTags(true, south->id), QStringLiteral("J. Smith  (FA)"));
  EXPECT_EQ(john->GetShortNameWithTags(false, -1), QStringLiteral("J. Smith"));
}

TEST_F(PlayerTextsTest, LastTeamInALeagueTakesTheHighestOrder) {
  // The farm team belongs to the north but its line is filed under the south. The lookup goes by
  // the league of the line, not by the league of the team.
  CSkaterStatLine* first = world.AddSkaterSeasonLine(john, stLouis->id, south->id, 1, 40, 2012);
  CSkaterStatLine* second = world.AddSkaterSeasonLine(john, farm->id, south->id, 1, 10, 2013);
  first->order = 1;
  second->order = 0;
  EXPECT_EQ(john->GetLastTeamInLeague(north->id), springfield);  // his team plays there
  EXPECT_EQ(john->GetLastTeamInLeague(south->id), stLouis);      // order beats season
  second->order = 1;
  EXPECT_EQ(john->GetLastTeamInLeague(south->id), farm);  // the newest of equal orders
  // No team has this id. The result is null rather than the older St. Louis line, so callers have
  // to allow for null even when lines exist.
  second->team = 999;
  EXPECT_EQ(john->GetLastTeamInLeague(south->id), nullptr);
  john->position = kPositionGoalie;  // goalies read their goalie lines: none
  // Having no lines of the right kind is a different case from an unknown team: the search falls
  // back to his current team.
  EXPECT_EQ(john->GetLastTeamInLeague(south->id), springfield);
}

TEST_F(PlayerTextsTest, InfoAndBioLines) {
  // Both ids are cleared so that he counts as a free agent. He has no position ratings yet either,
  // which leaves the text before the first separator empty.
  john->team = john->franchiseTeamId = -1;
  // Height is in inches: 71 = 5 x 12 + 11, shown as 5'11''.
  john->height = 71;
  john->weight = 190;
  EXPECT_EQ(john->GetInfoLine(), QStringLiteral(" | Free Agent | Shoots: No Info | Age: 24 | 5'11'' - 190 lbs | "
                                                "Salary: $0"));
  EXPECT_EQ(john->GetHandednessText(), QStringLiteral("Not Set"));
  EXPECT_EQ(john->GetTopBarInfoLink(),
            QStringLiteral("<a href=team#-1 style=\"color: #FFFFFF;font-family: Arimo; font-size: 18px;"
                           "text-decoration:none\">") +
                john->GetInfoLine() + QStringLiteral("</a>"));

  // A two-way player sent to the farm team shows his minor salary.
  john->franchiseTeamId = springfield->id;
  // Playing for a team other than his franchise team is what selects the minor salary, 100,000
  // instead of 900,000.
  john->team = farm->id;
  john->handedness = kHandLeft;
  // Each position takes two entries, so indexes 6, 8 and 10 are left wing, centre and right wing.
  // The text lists them from the highest rating down: 17, 16, 15 gives RW/C/LW.
  john->positionRatings = {0, 0, 0, 0, 0, 0, 15, 0, 16, 0, 17, 0};
  GiveContract(john, 2, 900000, 100000);
  EXPECT_EQ(john->GetInfoLine(), QStringLiteral("RW/C/LW | Farmington | Shoots: Left | Age: 24 | 5'11'' - 190 lbs | "
                                                "Salary: $100,000"));
  // This call still gives the major figure while he is on the farm team, so the choice between the
  // two is made for the info line.
  EXPECT_EQ(john->GetCurrentSalary(0, true), 900000);
  john->team = springfield->id;
  EXPECT_TRUE(
      john->GetInfoLine().endsWith(QStringLiteral("Springfield Ice | Shoots: Left | Age: 24 | 5'11'' - "
                                                  "190 lbs | Salary: $900,000")));
  // A goalie rating stands alone: G replaces the whole list although two of the other ratings are
  // higher.
  john->positionRatings[0] = 15;
  EXPECT_TRUE(john->GetInfoLine().startsWith(QStringLiteral("G | ")));

  EXPECT_EQ(john->GetBioLine(), QStringLiteral("Age 24 | Shoots: Left | 5'11'' - 190 lbs"));
  // The word before the handedness follows the position field, not the ratings set above.
  john->position = kPositionGoalie;
  john->handedness = kHandRight;
  EXPECT_EQ(john->GetBioLine(), QStringLiteral("Age 24 | Catches: Right | 5'11'' - 190 lbs"));
  EXPECT_EQ(john->GetHandednessText(), QStringLiteral("Right"));
}

TEST_F(PlayerTextsTest, PositionWords) {
  // Indexed by position number, with both defence sides sharing a word. A new position needs an
  // entry here, or the loop reads past the end.
  const char* const words[] = {"goalie", "defenceman", "defenceman", "left wing", "centre", "right wing"};
  for (qint32 position = 0; position < kPositionCount; ++position) {
    john->position = position;
    EXPECT_EQ(john->GetPositionWord(), QLatin1String(words[position])) << position;
  }
  john->position = kPositionNone;
  EXPECT_TRUE(john->GetPositionWord().isEmpty());
}

TEST_F(PlayerTextsTest, ContractSummaryOfTheContractSignedThatDay) {
  const QDate day(2013, 7, 1);
  GiveContract(john, 3, 600000, -1, CContract::kOpenOffer).signingDate = day;  // offers never count
  EXPECT_TRUE(john->GetContractSummaryText(day).isEmpty());
  // An ended contract still counts for the day it was signed. It stands before the 700,000 one in
  // the list and is the one reported.
  GiveContract(john, 1, 500000, -1, CContract::kEnded).signingDate = day;
  GiveContract(john, 3, 700000).signingDate = day;
  EXPECT_EQ(john->GetContractSummaryText(day), QStringLiteral("(") + ConvertMoneyToString(500000) + ", 1 year)");
  // Index 0 is the open offer, so this removes the ended contract and leaves the running one to be
  // found.
  john->contracts.removeAt(1);
  EXPECT_EQ(john->GetContractSummaryText(day), QStringLiteral("($700,000, 3 years)"));
  EXPECT_TRUE(john->GetContractSummaryText(day.addDays(1)).isEmpty());
}

TEST_F(PlayerTextsTest, StatusTexts) {
  g_FolderList[VKR_APP_DATA] = BuildDataDir();  // the skin's pictures are painted by the build
  // While he plays hurt, fitness is 100 minus the reduction, so 20 gives 80% and 130 stops at 0%.
  // The lighter icon holds up to a reduction of 20 and changes at 21. When he is out, fitness is
  // 0% whatever the reduction.
  const struct {
    qint32 injury;
    bool playingHurt;
    quint16 reduction;
    const char *fitness, *status, *icon;
  } cases[] = {
      {-1, false, 0, "87%", "OK", ""},
      {3, true, 20, "80%", "DAY-TO-DAY", "player_status_lightly_injured"},
      {3, true, 21, "79%", "DAY-TO-DAY", "player_status_injured"},
      {3, true, 130, "0%", "DAY-TO-DAY", "player_status_injured"},
      {3, false, 10, "0%", "OUT", "player_status_injured"},
  };
  // The two conditions differ so that a mix-up would show. Injuries leave both texts alone;
  // without an injury the fitness text equals the first.
  john->condition = 87;
  john->goalieCondition = 64;
  for (const auto& c : cases) {
    john->injury = c.injury;
    john->playingHurt = c.playingHurt;
    john->injuryReduction = c.reduction;
    EXPECT_EQ(john->GetConditionText(), QStringLiteral("87%"));
    EXPECT_EQ(john->GetGoalieConditionText(), QStringLiteral("64%"));
    EXPECT_EQ(john->GetFitnessText(), QLatin1String(c.fitness)) << c.injury << " " << c.reduction;
    EXPECT_EQ(john->GetInjuryStatusText(), QLatin1String(c.status)) << c.injury << " " << c.reduction;
    EXPECT_EQ(john->GetInjuryIconName(), QLatin1String(c.icon)) << c.injury << " " << c.reduction;
    EXPECT_EQ(john->GetInjuryIcon().isNull(), c.injury == -1);
  }
}

TEST_F(PlayerTextsTest, DressedIcon) {
  // The icon is loaded from this folder. Without it the second check could fail for want of a
  // picture and not because of the dressed flag.
  g_FolderList[VKR_APP_DATA] = BuildDataDir();
  EXPECT_TRUE(john->GetDressedIcon().isNull());
  john->dressed = true;
  EXPECT_FALSE(john->GetDressedIcon().isNull());
}

namespace {
// A portrait renderer that keeps pictures in a folder of its own.
class FolderRenderer : public PortraitRenderer {
 public:
  // Construction registers the renderer globally and destruction sets the global to null, not to
  // the previous one. Two of these must not overlap in time.
  explicit FolderRenderer(const QString& folder) : m_folder(folder) { g_PortraitRenderer = this; }
  ~FolderRenderer() override { g_PortraitRenderer = nullptr; }
  QString PictureFolder() const override { return m_folder; }
  // The name depends on the outfit alone, so a test can tell which outfit the player asked for.
  QString PortraitFileName(const CPerson&, Outfit outfit) override {
    return outfit == kGoalie ? QStringLiteral("goalie.png") : QStringLiteral("skater.png");
  }

 private:
  QString m_folder;
};
}  // namespace

TEST_F(PlayerTextsTest, PortraitsGoThroughTheRenderersFolder) {
  QTemporaryDir pictures;
  const QString source = QDir(pictures.path()).filePath(QStringLiteral("source.png"));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(source, "PNG"));
  // With no renderer there is no folder to copy into: the import reports failure, the reset is
  // harmless and the file name is empty.
  EXPECT_FALSE(john->ImportPortraitPicture(source));  // no renderer
  john->ResetPortraitPicture();
  EXPECT_TRUE(john->GetPortraitFile().isEmpty());

  // Created only now because that is what registers it. Declared after the folder, it is also
  // destroyed before the folder is removed.
  FolderRenderer renderer(pictures.path());
  const QString stored = QDir(pictures.path()).filePath(john->GetPictureFileName(true));
  ASSERT_TRUE(john->ImportPortraitPicture(source));
  EXPECT_TRUE(QFile::exists(stored));
  john->ResetPortraitPicture();
  EXPECT_FALSE(QFile::exists(stored));

  // The imported picture is gone by now, so with a game open and face generation on, the name
  // comes from the renderer. His position picks the outfit.
  world.OpenGame();
  world.Sim().FaceGenerationEnabled = true;
  EXPECT_EQ(john->GetPortraitFile(), QStringLiteral("skater.png"));
  john->position = kPositionGoalie;
  EXPECT_EQ(john->GetPortraitFile(), QStringLiteral("goalie.png"));
}
