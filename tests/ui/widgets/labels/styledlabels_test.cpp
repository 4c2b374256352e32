/*
 * Checks the styled QLabel subclasses by what shows from outside: class names, style sheets, child
 * labels, geometry and painted pixels. The award tests store wins in a fixture world, let
 * AwardsLabel collect them for one person and read back the visible icons, badges and tool tips.
 * The painting tests give a label and a plain QLabel the same style, size and text, grab both into
 * images and compare them. Where the label paints by itself, the boxes around its coloured pixels
 * may differ by one pixel; where it leaves the work to QLabel, the images must be equal.
 */
#include "ui/widgets/labels/styledlabels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
const QString kHeaderTemplate = QStringLiteral("QLabel { background-color: [BACKGROUND]; color: [TEXTCOLOR]; }");

// The selected team for one test.
struct ScopedSelectedTeam {
  // The initialiser copies the old team before the body overwrites it, and the destructor restores
  // it even when an ASSERT leaves the test early.
  explicit ScopedSelectedTeam(qint32 team) : saved(g_SelectedTeam) { g_SelectedTeam = team; }
  ~ScopedSelectedTeam() { g_SelectedTeam = saved; }
  qint32 saved;
};

// The shown icons' badges and tool tips, from the left.
struct ShownAwards {
  QStringList badges;
  QStringList toolTips;
  int icons = 0;
};

ShownAwards Shown(const AwardsLabel& label) {
  ShownAwards shown;
  for (int i = 0; i < label.icons.size(); ++i) {
    // The label is never shown on screen, so isVisible() would be false for every icon.
    // isVisibleTo asks whether the icon would appear if the label did.
    if (!label.icons.at(i)->isVisibleTo(&label)) continue;
    ++shown.icons;
    shown.toolTips << label.icons.at(i)->toolTip();
  }
  // Badges are tested for themselves and not through their icon, so an icon without its badge
  // shows up as a difference between the two counts.
  for (const QLabel* badge : label.badges)
    if (badge->isVisibleTo(&label)) shown.badges << badge->text();
  return shown;
}

// Award winner entries of `person` in the given seasons (the year before each shown season).
QList<qint32> Wins(qint32 person, const QList<int>& shownSeasons, qint32 retiredMark = 0) {
  QList<qint32> entries;
  // Each win takes four numbers: -1, the stored year, the person's id and the retired mark.
  // Wins(7, {2015}) gives -1, 2014, 7, 0, and a second season adds four more. Lists can be joined
  // with + because each group is complete.
  for (int season : shownSeasons) entries << -1 << season - 1 << person << retiredMark;
  return entries;
}
}  // namespace

// A style sheet selects a class by its meta-object name, which is the class's own only if it
// declares Q_OBJECT; without that it would report its base class. Each class must also derive from
// QLabel directly, since a rule for one class would otherwise reach the classes derived from it.
TEST(StyledLabels, EachClassHasItsOwnNameForTheStyleSheet) {
  const struct {
    const char* name;
    std::function<QLabel*()> make;
    bool links;
  } classes[] = {
      {"StandartLabel", [] { return new StandartLabel; }, false},
      {"StandartLabelHead", [] { return new StandartLabelHead; }, false},
      {"StandartLabelPadding", [] { return new StandartLabelPadding; }, false},
      {"StandartLabelClick", [] { return new StandartLabelClick; }, true},
      {"StandartLabelClickNoPadding", [] { return new StandartLabelClickNoPadding; }, true},
      {"StandartLabelClickCalendar", [] { return new StandartLabelClickCalendar; }, true},
      {"HeaderLabel", [] { return new HeaderLabel; }, false},
      {"HeaderLabelDialog", [] { return new HeaderLabelDialog; }, false},
      {"HeaderLabelDialogBlack", [] { return new HeaderLabelDialogBlack; }, false},
      {"ComplexMenuHeaderLabel", [] { return new ComplexMenuHeaderLabel; }, false},
      {"TransparentHeaderLabel", [] { return new TransparentHeaderLabel; }, false},
      {"BoxRowLabel", [] { return new BoxRowLabel; }, false},
      {"BoxAlternateRowLabel", [] { return new BoxAlternateRowLabel; }, false},
      {"BackgroundLabel", [] { return new BackgroundLabel(nullptr, QString()); }, false},
      {"BackgroundLabelTransparent", [] { return new BackgroundLabelTransparent(nullptr, QString()); }, false},
      {"BlackBackgroundLabel", [] { return new BlackBackgroundLabel; }, false},
      {"PanelProfileLabel", [] { return new PanelProfileLabel; }, false},
      {"PlayoffLabel", [] { return new PlayoffLabel; }, false},
      {"LogoLabel", [] { return new LogoLabel; }, false},
      {"GameFlagLabel", [] { return new GameFlagLabel; }, false},
      {"GameInfoLabel", [] { return new GameInfoLabel; }, false},
      {"GameLineupLabel", [] { return new GameLineupLabel; }, false},
      {"PlayerInfoLabel", [] { return new PlayerInfoLabel; }, false},
      {"PlayerInfoTextLabel", [] { return new PlayerInfoTextLabel; }, false},
      {"ScoreboardLabelText", [] { return new ScoreboardLabelText; }, false},
      {"ScoreboardLabelScore", [] { return new ScoreboardLabelScore; }, false},
      {"ScoreboardLabelTextPenalty", [] { return new ScoreboardLabelTextPenalty; }, false},
      {"AwardsLabel", [] { return new AwardsLabel(nullptr); }, false},
  };
  for (const auto& c : classes) {
    // The labels have no parent, so the unique_ptr is their only owner.
    std::unique_ptr<QLabel> label(c.make());
    EXPECT_STREQ(label->metaObject()->className(), c.name);
    EXPECT_EQ(label->metaObject()->superClass(), &QLabel::staticMetaObject) << c.name;
    if (c.links) {
      // The flags must equal this one value: links answer to the mouse, with no text selection and
      // no keyboard access.
      EXPECT_EQ(label->textInteractionFlags(), Qt::LinksAccessibleByMouse) << c.name;
    }
  }
}

// The blocks share one settings object, so each starts with what the last one left. The second
// begins with team_colors still on, which makes its first check depend on the missing team alone.
TEST(HeaderLabel, TakesTheTeamsColoursOnlyWithTheOptionOnAndATeam) {
  FixtureWorld world;
  world.AddLeague(QStringLiteral("League"));
  CTeam* red = world.AddTeam(0);
  red->primaryColor = QColor(255, 0, 0);
  red->textColor = QColor(0xAB, 0xCD, 0xEF);
  CTeam* blue = world.AddTeam(0);
  blue->primaryColor = QColor(0, 0, 255);
  blue->textColor = QColor(255, 255, 255);
  ScopedSettings settings;
  settings.settings.style_header_team_color = kHeaderTemplate;
  const QString skinStyle = QStringLiteral("QLabel { color: #0F1B2A; }");

  {
    // On: the given team, else the selected one.
    ScopedSelectedTeam selected(blue->id);
    settings.settings.team_colors = true;
    HeaderLabel header;
    header.setStyle(red);
    // The given red team wins over the selected blue one. Colours are written as #rrggbb in lower
    // case, so 0xAB, 0xCD, 0xEF becomes #abcdef.
    EXPECT_EQ(header.styleSheet(), QStringLiteral("QLabel { background-color: #ff0000; color: #abcdef; }"));
    header.setStyle();
    EXPECT_EQ(header.styleSheet(), QStringLiteral("QLabel { background-color: #0000ff; color: #ffffff; }"));
  }
  {
    // Off, or no team at all: the label keeps what it had.
    ScopedSelectedTeam selected(-1);
    HeaderLabel header;
    header.setStyleSheet(skinStyle);
    header.setStyle();
    EXPECT_EQ(header.styleSheet(), skinStyle);
    // A team is given this time, so the switched-off option is the only reason for the style to
    // stay.
    settings.settings.team_colors = false;
    header.setStyle(red);
    EXPECT_EQ(header.styleSheet(), skinStyle);
  }
  {
    // A template without placeholders is set as it stands.
    settings.settings.team_colors = true;
    settings.settings.style_header_team_color = skinStyle;
    HeaderLabel header;
    header.setStyle(red);
    EXPECT_EQ(header.styleSheet(), skinStyle);
  }
}

TEST(BackgroundLabel, BothPanelsCarryTheirTitleInTheBoxHeaderChild) {
  BackgroundLabel panel(nullptr, QStringLiteral("PERSONAL <b>DETAILS</b>"));
  BackgroundLabelTransparent bracket(nullptr, QStringLiteral("PLAYOFFS"));
  // The casts give both pointers one type; a braced list of two different pointer types would not
  // compile here.
  for (QLabel* box : {static_cast<QLabel*>(&panel), static_cast<QLabel*>(&bracket)}) {
    const QList<QLabel*> headers = box->findChildren<QLabel*>(QStringLiteral("BoxHeaderLabel"));
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.first()->parent(), box);
    EXPECT_EQ(headers.first()->geometry(), QRect(0, 5, 350, 20));
  }
  // The pointer is fetched once and read again after SetTitle, so the title must change in the
  // same child label and not in a new one.
  auto* title = panel.findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"));
  EXPECT_EQ(title->text(), QStringLiteral("PERSONAL <b>DETAILS</b>"));
  // text() returns the tags whether or not they are interpreted. The plain format is what makes
  // them appear as typed.
  EXPECT_EQ(title->textFormat(), Qt::PlainText);
  panel.SetTitle(QStringLiteral("CONTRACT"));
  EXPECT_EQ(title->text(), QStringLiteral("CONTRACT"));
  bracket.SetTitle(QStringLiteral("FINAL"));
  EXPECT_EQ(bracket.findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(), QStringLiteral("FINAL"));
}

TEST(AwardsLabel, SixteenIconsWithTheirBadgesAllHiddenAtFirst) {
  AwardsLabel label(nullptr);
  ASSERT_EQ(label.icons.size(), 16);
  ASSERT_EQ(label.badges.size(), 16);
  for (int i : {0, 1, 15}) {
    // Icons are 27 wide at a step of 32, which leaves gaps of 5 pixels; the sixteenth starts at
    // 480.
    EXPECT_EQ(label.icons.at(i)->geometry(), QRect(32 * i, 0, 27, 27));
    EXPECT_TRUE(label.icons.at(i)->hasScaledContents());
    // The badge sits in the icon's lower right corner: 17 + 10 = 27 meets the icon's right edge,
    // and 16 + 10 = 26 ends one pixel above its bottom.
    EXPECT_EQ(label.badges.at(i)->geometry(), QRect(32 * i + 17, 16, 10, 10));
    EXPECT_EQ(label.badges.at(i)->objectName(), QStringLiteral("award_number"));
    // alignment() also carries the vertical flags, so they are masked off before the comparison.
    EXPECT_EQ(label.badges.at(i)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(label.icons.at(i)->parent(), &label);
  }
  EXPECT_EQ(Shown(label).icons, 0);
  EXPECT_TRUE(Shown(label).badges.isEmpty());
}

class AwardsLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data folder is set before a test calls SetAwards, which shows pictures from the skin.
    // The label itself is a member and already exists by then.
    g_FolderList[VKR_APP_DATA] = BuildDataDir();
    nhl = world.AddLeague(QStringLiteral("National League"));
    nhl->abbreviation = QStringLiteral("NHL");
    ahl = world.AddLeague(QStringLiteral("Second League"));
    ahl->abbreviation = QStringLiteral("AHL");
    player = world.AddPlayer();
    other = world.AddPlayer();
    retired = world.AddRetiredPlayer();  // id 0, as the first active player
  }

  FixtureWorld world;
  CLeague* nhl = nullptr;
  CLeague* ahl = nullptr;
  CPlayer* player = nullptr;
  CPlayer* other = nullptr;
  CPlayer* retired = nullptr;
  AwardsLabel label{nullptr};
};

TEST_F(AwardsLabelTest, ThreeSeasonsShowOneIconWithBadgeThreeAndTheSeasonsJoined) {
  // The other player's win lies between the wins of the first, so the search has to go on past a
  // foreign entry: three of the four count. Season 2015 is stored as 2014 and shown as 2015 again.
  world.AddAward(nhl, QStringLiteral("Most Valuable Player"), kAwardMvp,
                 Wins(player->id, {2015, 2016}) + Wins(other->id, {2014}) + Wins(player->id, {2017}));
  label.SetAwards(player, false);
  const ShownAwards shown = Shown(label);
  // An ASSERT, because first() below needs a list that is not empty.
  ASSERT_EQ(shown.icons, 1);
  EXPECT_EQ(shown.badges, QStringList{QStringLiteral("3")});
  EXPECT_TRUE(
      shown.toolTips.first().contains(QLatin1String("Most Valuable Player: 2015 (NHL) / 2016 (NHL) / 2017 (NHL)")))
      << shown.toolTips.first().toStdString();
  EXPECT_EQ(label.icons.first()->pixmap(Qt::ReturnByValue).size(), QSize(27, 27));  // the skin's award_mvp.png

  // The next person first loses everything the last one showed.
  label.SetAwards(other, false);
  EXPECT_EQ(Shown(label).badges, QStringList{QStringLiteral("1")});
  // The new player has won nothing, so the icon and badge of the person before him must be hidden
  // again.
  label.SetAwards(world.AddPlayer(), false);
  EXPECT_EQ(Shown(label).icons, 0);
  EXPECT_TRUE(Shown(label).badges.isEmpty());
  // A null person is accepted and leaves the label empty.
  label.SetAwards(nullptr, false);
  EXPECT_EQ(Shown(label).icons, 0);
}

TEST_F(AwardsLabelTest, TheGeneralManagersAwardNeverShowsAndTheRetiredMarkPicksTheList) {
  QList<CAward*> awards;
  for (quint16 kind = 0; kind <= kAwardBestGeneralManager; ++kind) {
    // Each award won by the active player 0 once and by the retired player 0 twice.
    awards << world.AddAward(nhl, QStringLiteral("Award %1").arg(kind), kind,
                             Wins(0, {2015}) + Wins(0, {2013, 2014}, 1));
  }
  // Both persons have id 0, so only the fourth number of an entry tells them apart: mark 0 occurs
  // once per award and mark 1 twice. The second argument of SetAwards says which mark to count.
  label.SetAwards(player, false);
  // Awards exist for each kind up to and including the general manager's, and five badges mean
  // that this one kind is left out.
  EXPECT_EQ(Shown(label).badges, QStringList({"1", "1", "1", "1", "1"}));
  label.SetAwards(retired, true);
  const ShownAwards shown = Shown(label);
  EXPECT_EQ(shown.badges, QStringList({"2", "2", "2", "2", "2"}));
  for (const QString& tip : shown.toolTips) EXPECT_FALSE(tip.contains(QLatin1String("Award 5"))) << tip.toStdString();
  EXPECT_TRUE(shown.toolTips.at(4).contains(QLatin1String("Award 4: 2013 (NHL) / 2014 (NHL)")));
}

// The order runs over award places first and over leagues within a place. Place 0 gives North MVP,
// nothing for South MVP, which has no winner, then Third MVP; place 1 gives South Goalie. A league
// that has run out of awards must not end the search for the others.
TEST_F(AwardsLabelTest, AwardPlaceFirstThenLeaguesInListOrderWithoutGaps) {
  // The first league has one award only; the second league's second award still shows.
  world.AddAward(nhl, QStringLiteral("North MVP"), kAwardMvp, Wins(player->id, {2016}));
  world.AddAward(ahl, QStringLiteral("South MVP"), kAwardMvp, {});
  world.AddAward(ahl, QStringLiteral("South Goalie"), kAwardBestGoalie, Wins(player->id, {2015}));
  // A league without rules of its own is left out.
  CLeague* minor = world.AddLeague(QStringLiteral("Minor"));
  // If this league counted, its win would take the second icon, ahead of Third MVP.
  minor->isFullLeague = false;
  world.AddAward(minor, QStringLiteral("Minor MVP"), kAwardMvp, Wins(player->id, {2014}));
  CLeague* third = world.AddLeague(QStringLiteral("Third"));
  third->abbreviation = QStringLiteral("TL");
  world.AddAward(third, QStringLiteral("Third MVP"), kAwardMvp, Wins(player->id, {2013}));

  label.SetAwards(player, false);
  const ShownAwards shown = Shown(label);
  ASSERT_EQ(shown.icons, 3);
  EXPECT_TRUE(shown.toolTips.at(0).contains(QLatin1String("North MVP: 2016 (NHL)")));
  EXPECT_TRUE(shown.toolTips.at(1).contains(QLatin1String("Third MVP: 2013 (TL)")));
  EXPECT_TRUE(shown.toolTips.at(2).contains(QLatin1String("South Goalie: 2015 (AHL)")));
  // Shown() skips hidden icons and so would not notice a gap. Looking at the first three slots
  // directly proves that they are filled from the left.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(label.icons.at(i)->isVisibleTo(&label)) << i;
}

TEST_F(AwardsLabelTest, AtMostSixteenShowAndNamesAreEscaped) {
  for (int l = 0; l < 2; ++l) {
    CLeague* league = l == 0 ? nhl : ahl;
    // Two leagues with twelve won awards each make 24 for 16 icons. Number 5 is given the MVP kind
    // because the general manager's kind would be skipped and shift the places after it.
    for (int c = 0; c < 12; ++c)
      world.AddAward(league, QStringLiteral("<b>Prize</b> %1-%2").arg(l).arg(c), c == 5 ? kAwardMvp : c,
                     Wins(player->id, {2015}));
  }
  // The abbreviation changes after the awards were added, so the label has to read it when it is
  // filled. Its & tests the escaping of league names as well as award names.
  ahl->abbreviation = QStringLiteral("A&H");
  label.SetAwards(player, false);
  const ShownAwards shown = Shown(label);
  EXPECT_EQ(shown.icons, 16);
  EXPECT_EQ(shown.badges.size(), 16);
  // Place 0 of both leagues, then place 1 ..., so the sixteenth is place 7 of the second league.
  EXPECT_FALSE(shown.toolTips.at(0).contains(QLatin1String("<b>")));
  // A tool tip can be read as rich text, where an unescaped <b> would act as a tag and vanish from
  // the name.
  EXPECT_TRUE(shown.toolTips.at(0).contains(QLatin1String("&lt;b&gt;Prize&lt;/b&gt; 0-0: 2015 (NHL)")))
      << shown.toolTips.at(0).toStdString();
  EXPECT_TRUE(shown.toolTips.at(1).contains(QLatin1String("1-0: 2015 (A&amp;H)")));
  EXPECT_TRUE(shown.toolTips.at(15).contains(QLatin1String("1-7: 2015")));
}

TEST(SetFadedPixmap, ShowsThePictureAtFifteenPercentOpacity) {
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(QColor(200, 10, 20));
  QLabel label;
  SetFadedPixmap(&label, QPixmap::fromImage(image));
  const QImage faded = label.pixmap(Qt::ReturnByValue).toImage();
  EXPECT_EQ(faded.size(), QSize(4, 3));
  // 15 percent of 255 is 38.25; the tolerance of 2 leaves room for rounding while painting.
  EXPECT_NEAR(qAlpha(faded.pixel(2, 1)), 38, 2);
  // A null picture clears the label, so the faded one from before does not stay.
  SetFadedPixmap(&label, QPixmap());
  EXPECT_TRUE(label.pixmap(Qt::ReturnByValue).isNull());
  SetFadedPixmap(nullptr, QPixmap::fromImage(image));  // no label, nothing to do
}

namespace {

// The box around the pixels of one kind in a label's picture; null when there are none.
QRect PixelsWhere(const QImage& image, const std::function<bool(QColor)>& kind) {
  // A null QRect united with another gives that other one, so the first matching pixel starts the
  // box and needs no special case.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (kind(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// A lines-panel label and a plain QLabel in rich text side by side, in the panel's style.
struct LineupPair {
  LineupPair() {
    // One rule covers both labels, by class name for ours and by object name for the plain one, so
    // font, padding and colours cannot differ between them.
    parent.setStyleSheet(
        QStringLiteral("GameLineupLabel, QLabel#rich { background-color: #FFFFFF; color: #0F1B2A;"
                       " font-size: 12px; padding: 0px 4px; }"));
    // The parent widget owns both labels and deletes them with itself; the two pointers are only
    // for access.
    ours = new GameLineupLabel(&parent);
    rich = new QLabel(&parent);
    rich->setObjectName(QStringLiteral("rich"));
    for (QLabel* label : {static_cast<QLabel*>(ours), rich}) {
      label->resize(390, 25);
      label->setAlignment(Qt::AlignCenter);
      // Rich text is set outright, so even a text without tags such as "-" is laid out the same
      // way in both.
      label->setTextFormat(Qt::RichText);
    }
  }
  void SetText(const QString& text) {
    ours->setText(text);
    rich->setText(text);
  }
  QWidget parent;
  GameLineupLabel* ours;
  QLabel* rich;
};

}  // namespace

// The lines panel paints a game link with its fatigue itself; it must sit where the rich text
// puts it, in the link's colour and the label's own, and anything else is QLabel's to paint.
TEST(GameLineupLabel, PaintsAGameLinkWhereTheRichTextPutsItAndLeavesOtherTextsToQLabel) {
  LineupPair pair;
  // The name holds escaped characters, so painting it directly means turning them back first: it
  // has to appear as A. Smith & <Sons>.
  const QString link = QStringLiteral(
      "<a href=player_game#7 style=\"color: #B2C2F0;text-decoration:none;font-weight:bold\">A. Smith &amp; "
      "&lt;Sons&gt;</a>");
  // The link colour #B2C2F0 has blue 240 and red 178, a difference of 62, and passes. The label's
  // own #0F1B2A is also bluish, but its red of 15 fails the second test.
  const auto isLink = [](QColor c) { return c.blue() - c.red() > 12 && c.red() > 60; };
  // The text colour has a lightness of about 28, the link colour one of 209, so the limit of 100
  // parts them.
  const auto isText = [](QColor c) { return c.lightness() < 100; };
  // With the suffix, the text has a part in the link's colour and one in the label's. The link
  // alone also checks that centring follows the shorter width.
  for (const QString& text : {link + QStringLiteral(" (GF: 18:56 / SF: 0:31)"), link}) {
    pair.SetText(text);
    const QImage ours = pair.ours->grab().toImage();
    const QImage rich = pair.rich->grab().toImage();
    for (const auto& kind : {std::function<bool(QColor)>(isLink), std::function<bool(QColor)>(isText)}) {
      const QRect a = PixelsWhere(ours, kind);
      const QRect b = PixelsWhere(rich, kind);
      // If both boxes are null their edges are equal too, and the checks below pass. That is how a
      // colour absent from both pictures is accepted.
      EXPECT_EQ(a.isNull(), b.isNull()) << text.toStdString();
      EXPECT_LE(std::abs(a.left() - b.left()), 1) << text.toStdString();
      EXPECT_LE(std::abs(a.right() - b.right()), 1) << text.toStdString();
      EXPECT_LE(std::abs(a.top() - b.top()), 1) << text.toStdString();
      EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1) << text.toStdString();
    }
  }
  // Not the game's own form: drawn by QLabel, pixel for pixel.
  for (const QString& text : {QStringLiteral("-"), QStringLiteral("<b>Bold</b> text"),
                              QStringLiteral("<a href=x style=\"color: red\">x</a><b>y</b>"),
                              QStringLiteral("<a href=x style=\"color: red\">A &nbsp;B</a>")}) {
    // The last two texts open like a game link, but one has a second tag after it and the other an
    // &nbsp; inside it. Matching the opening alone would therefore paint them wrongly.
    pair.SetText(text);
    EXPECT_EQ(pair.ours->grab().toImage(), pair.rich->grab().toImage()) << text.toStdString();
  }
}

// A label that keeps its plain text laid out puts it where QLabel does, for every alignment and
// with a frame's indent, follows a new text, and leaves what it cannot keep to QLabel.
TEST(KeptTextLabel, PaintsWhereQLabelPaintsAndLeavesTheRestToIt) {
  QWidget parent;
  parent.setStyleSheet(QStringLiteral("QLabel { background-color: #13233A; color: #FFFFFF; font-size: 13px; }"));
  KeptTextLabel ours(&parent);
  QLabel plain(&parent);
  // White text has lightness 255 and the background #13233A about 38. The limit of 110 keeps the
  // faintest edge pixels of the letters out of the box.
  const auto isText = [](QColor c) { return c.lightness() > 110; };
  // The cases cover the middle, both sides, the top and the bottom. The one with a box frame
  // matters because QLabel adds an indent of its own, half the width of an x, once there is a
  // frame. The last text is too wide for the label and is cut.
  const struct {
    Qt::Alignment align;
    QFrame::Shape frame;
    const char* text;
  } cases[] = {{Qt::AlignCenter, QFrame::NoFrame, "12:34"},
               {Qt::AlignLeft | Qt::AlignVCenter, QFrame::NoFrame, "PENALTY"},
               {Qt::AlignRight | Qt::AlignBottom, QFrame::NoFrame, "2:00"},
               {Qt::AlignLeft | Qt::AlignTop, QFrame::Box, "ON GOAL"},
               {Qt::AlignCenter, QFrame::NoFrame, "A text wider than the label it sits in"}};
  for (const auto& c : cases) {
    // The same two labels serve all cases and are painted in each, so a layout kept from the text
    // or alignment before would show up as a shift.
    for (QLabel* label : {static_cast<QLabel*>(&ours), &plain}) {
      label->resize(120, 35);
      label->setAlignment(c.align);
      label->setFrameShape(c.frame);
      label->setText(QLatin1String(c.text));
    }
    const QRect a = PixelsWhere(ours.grab().toImage(), isText);
    const QRect b = PixelsWhere(plain.grab().toImage(), isText);
    // Without this, two empty pictures would agree with each other and the case would prove
    // nothing.
    ASSERT_FALSE(b.isNull()) << c.text;
    EXPECT_LE(std::abs(a.left() - b.left()), 1) << c.text;
    EXPECT_LE(std::abs(a.right() - b.right()), 1) << c.text;
    EXPECT_LE(std::abs(a.top() - b.top()), 1) << c.text;
    EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1) << c.text;
  }
  // A text wider than the padded box is cut at the box, as QLabel cuts it.
  for (QLabel* label : {static_cast<QLabel*>(&ours), &plain}) {
    label->setStyleSheet(QStringLiteral("QLabel { padding: 0px 20px; }"));
    label->setText(QStringLiteral("A text wider than the label it sits in"));
  }
  const QRect cut = PixelsWhere(ours.grab().toImage(), isText);
  const QRect qtCut = PixelsWhere(plain.grab().toImage(), isText);
  // With 20 pixels of padding on each side of a 120 pixel label, the text may cover columns 20 to
  // 99.
  EXPECT_GE(cut.left(), 20);
  EXPECT_LE(cut.right(), 99);
  EXPECT_LE(std::abs(cut.left() - qtCut.left()) + std::abs(cut.right() - qtCut.right()), 2);
  // The padding is taken off again before the exact comparisons below.
  for (QLabel* label : {static_cast<QLabel*>(&ours), &plain}) label->setStyleSheet(QString());
  // Rich text, two lines, wrapping and a disabled label are QLabel's, pixel for pixel.
  ours.setFrameShape(QFrame::NoFrame);
  plain.setFrameShape(QFrame::NoFrame);
  // Each round turns on one condition: tags for 0, a line break for 1, word wrap for 2 and the
  // disabled state for 3. Rounds 2 and 3 share their text, so wrapping and disabling are tested
  // apart from it.
  for (int k = 0; k < 4; ++k) {
    for (QLabel* label : {static_cast<QLabel*>(&ours), &plain}) {
      label->setText(k == 0 ? QStringLiteral("<b>9</b>") : k == 1 ? QStringLiteral("1\n2") : QStringLiteral("a b c d"));
      label->setWordWrap(k == 2);
      label->setEnabled(k != 3);
    }
    // No tolerance here: QLabel does the painting in both, so the images have to match exactly.
    EXPECT_EQ(ours.grab().toImage(), plain.grab().toImage()) << k;
  }
}
