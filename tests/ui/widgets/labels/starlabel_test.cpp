/*
 * Checks how many stars StarLabel draws for a player, which of the four pictures it picks, and
 * where and how large it places them. A temporary skin gives each picture its own width, so a test
 * can tell from a child label's pixmap which file was loaded. The fixture puts that skin in place
 * through the global folder list and supplies one player. Tests that fill a label a second time
 * run the deferred deletes before they look at its children again.
 */
#include "ui/widgets/labels/starlabel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// No event loop runs in these tests, so widgets handed to deleteLater would stay alive and
// findChildren would still return them. Sending the posted events by hand removes them.
void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A skin whose four star pictures differ in width: gold 1, silver 2, half gold 3, half silver 4.
class StarSkin {
 public:
  StarSkin() {
    const QPair<SkinPicture, int> files[] = {{SkinPicture::StarGold, 1},
                                             {SkinPicture::StarSilver, 2},
                                             {SkinPicture::StarHalfGold, 3},
                                             {SkinPicture::StarHalfSilver, 4}};
    const QString skin = QDir(folder.path()).filePath(QStringLiteral("skins/default/"));
    for (const auto& file : files) {
      const QString path = skin + SkinFilePath(file.first);
      // QImage::save does not create missing folders, so the folder of each picture is made first.
      QDir().mkpath(QFileInfo(path).path());
      QImage image(file.second, 5, QImage::Format_ARGB32);
      image.fill(Qt::yellow);
      image.save(path);
    }
    // The old folder must be read before the next line overwrites it. The destructor puts it back.
    saved = g_FolderList.value(VKR_APP_DATA);
    g_FolderList[VKR_APP_DATA] = folder.path();
  }
  // The body runs before the members are destroyed, so the global stops naming the temporary
  // folder before QTemporaryDir deletes it.
  ~StarSkin() { g_FolderList[VKR_APP_DATA] = saved; }

 private:
  QTemporaryDir folder;
  QString saved;
};

// The shown stars, left to right: the picture width of each (which file it came from).
QList<int> StarPictures(const StarLabel& label) {
  QList<QLabel*> stars = label.findChildren<QLabel*>();
  // findChildren gives no order by position, hence the sort on x.
  std::sort(stars.begin(), stars.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
  QList<int> widths;
  for (const QLabel* star : stars) widths << star->pixmap(Qt::ReturnByValue).width();
  return widths;
}

class StarLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetWorldDate(QDate(2014, 10, 20));
    player->SetBirthDate(1994, 1, 1);
    player->aging = 20;  // still developing: his potential is not his ability
  }
  FixtureWorld world;
  StarSkin skin;
  CPlayer* player = world.AddPlayer();
};

// A fraction counts only from 0.5 up: 8.9 / 2 = 4.45 loses its 0.45, while 7.0 / 2 = 3.5 ends with
// a half picture.
TEST_F(StarLabelTest, HalfAStarPerPointFullStarsThenAHalf) {
  struct Case {
    double ability;
    QList<int> pictures;  // silver 2, half silver 4
  };
  const Case cases[] = {
      {7.0, {2, 2, 2, 4}},      // 3.5 stars
      {11.0, {2, 2, 2, 2, 2}},  // 5.5 held at 5, no half
      {0.9, {}},                // 0.45 rounds to 0
      {8.9, {2, 2, 2, 2}},      // 4.45: no half
      {1.0, {4}},               // 0.5: a half alone
  };
  for (const Case& c : cases) {
    player->ability = c.ability;
    StarLabel label(nullptr, player, false, false);
    EXPECT_EQ(StarPictures(label), c.pictures) << c.ability;
  }
}

TEST_F(StarLabelTest, PotentialIsGoldAndTheManagersTeamSeesThroughItsReport) {
  CTeam* club = world.AddTeam(-1);
  club->humanControlled = true;
  CPersonal* manager = world.AddHumanManager(club->id);
  player->ability = 3.0;
  player->potential = 4.0;
  world.AddTeamView(player, club, 5.0, 9.0);

  StarLabel ability(nullptr, player, false, false);
  StarLabel potential(nullptr, player, true, false);
  EXPECT_EQ(StarPictures(ability), (QList<int>{2, 4}));    // true ability 3: nobody has the turn
  EXPECT_EQ(StarPictures(potential), (QList<int>{1, 1}));  // true potential 4, gold

  // Both labels are kept and only refilled, so the change comes from SetStars reading the current
  // manager at the call. The report's 9.0 gives 4.5 stars: four gold of width 1 and a half gold of
  // width 3.
  g_CurrentManager = static_cast<quint16>(manager->id);
  ability.SetStars(player, false, false, false);
  potential.SetStars(player, true, false, false);
  RunDeferredDeletes();
  EXPECT_EQ(StarPictures(ability), (QList<int>{2, 2, 4}));          // the report's 5
  EXPECT_EQ(StarPictures(potential), (QList<int>{1, 1, 1, 1, 3}));  // the report's 9

  manager->team = 99;  // a team index that names no team: the true values again
  ability.SetStars(player, false, false, false);
  RunDeferredDeletes();
  EXPECT_EQ(StarPictures(ability), (QList<int>{2, 4}));
}

TEST_F(StarLabelTest, ASecondFillReplacesTheStarsAndNoPlayerKeepsThem) {
  player->ability = 7.0;
  StarLabel label(nullptr, player, false, false);
  player->ability = 4.0;
  label.SetStars(player, false, false, false);
  RunDeferredDeletes();
  EXPECT_EQ(StarPictures(label), (QList<int>{2, 2}));

  // A null player is accepted and changes nothing; the two stars from ability 4.0 stay.
  label.SetStars(nullptr, false, false, false);
  RunDeferredDeletes();
  EXPECT_EQ(StarPictures(label), (QList<int>{2, 2}));
}

TEST_F(StarLabelTest, StarSizes) {
  player->ability = 4.0;
  struct Case {
    bool small;
    bool smaller;
    QSize size;
  };
  const Case cases[] = {
      {false, false, {25, 25}}, {false, true, {25, 25}}, {true, false, {15, 15}}, {true, true, {13, 15}}};
  for (const Case& c : cases) {
    // Built without a player, the label starts with no stars, so the two found below come from
    // SetStars alone.
    StarLabel label(nullptr, nullptr, false, false);
    label.SetStars(player, false, c.small, c.smaller);
    QList<QLabel*> stars = label.findChildren<QLabel*>();
    ASSERT_EQ(stars.size(), 2);
    std::sort(stars.begin(), stars.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    EXPECT_EQ(stars.at(0)->geometry(), QRect(QPoint(0, 0), c.size));
    // Stars stand edge to edge, so the second starts at one star's width: x is 25, 15 or 13. The
    // smaller flag matters only together with small.
    EXPECT_EQ(stars.at(1)->geometry(), QRect(QPoint(c.size.width(), 0), c.size));
    EXPECT_TRUE(stars.at(1)->hasScaledContents());
  }
}

// A label sized narrower than five stars draws them smaller and whole within it.
TEST_F(StarLabelTest, ANarrowLabelHoldsItsFiveStars) {
  player->ability = 10.0;  // five stars
  StarLabel label(nullptr, nullptr, false, false);
  // The width is set before the fill: 110 / 5 = 22, and the stars stay square although the label
  // is 25 high.
  label.setGeometry(0, 0, 110, 25);
  label.SetStars(player, false, false, false);
  QList<QLabel*> stars = label.findChildren<QLabel*>();
  ASSERT_EQ(stars.size(), 5);
  for (const QLabel* star : stars) {
    EXPECT_EQ(star->size(), QSize(22, 22));
    // QRect::right() is left + width - 1, so the fifth star spans 88 to 109 and just fits.
    EXPECT_LE(star->geometry().right(), label.width() - 1);
  }
}
}  // namespace
