// Page 0 of the player profile: position ratings, status, key and other ratings, the ability and
// potential stars, the recent seasons and this season's split.
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

#include "ui/screens/player/playerinfo_cells.h"
#include "ui/screens/player/playerpages.h"
#include "ui/widgets/labels/labelfit.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/starlabel.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/starvalues.h"
#include "world/records/base/textformat.h"
#include "world/records/injury.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/skin/skinfiles.h"
#include "world/teams/team.h"

namespace {

// Lays out the profile page as named labels and two tables at computed positions, then refills
// them for the player being shown. The row tables below drive both halves: BuildProfilePage
// creates labels from their keys, and FillProfileRatings joins the same key and prefix or suffix
// to find them again, so building has to come before filling. Skater and goalie rating boxes
// occupy the same places, and FillProfilePage decides which set is visible. The summary and split
// tables both take their numbers from totals records held in the player itself, which change from
// row to row as the tables are filled.
const char kPositionTooltip[] =
    "The player's ability to play each position.  A rating of 15 is required for the player to be competent "
    "enough to play regularly at this position.  Only one position can be rated 20, but playing the player at "
    "other positions regularly will cause his rating in them to rise, and can eventually replace the current "
    "20-rated position.<br>";

// One position row: its object-name key and its two texts.
struct ProfilePositionRow {
  // Appended to "Rating_", "RatingBg_", "RatingBar_" and "RatingVal_" to form the object names of
  // the row's four labels.
  const char* key;
  // Used when the row's position is the player's own; the other five rows then take the plain
  // text.
  const char* starred;
  const char* plain;
};
// The index of a row doubles as the position number: FillProfileRatings passes it to
// GetPositionRating and compares it with the player's position. Reordering the rows would
// therefore put ratings and stars beside the wrong names, not merely move the lines.
const ProfilePositionRow kProfilePositionRows[6] = {
    {"Goalie", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Goalie *"), QT_TRANSLATE_NOOP("PlayerInfoScreen", "Goalie")},
    {"LeftDefense", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left Defense *"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left Defense")},
    {"RightDefense", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Defense *"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Defense")},
    {"LeftWing", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left Wing *"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left Wing")},
    {"Center", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Center *"), QT_TRANSLATE_NOOP("PlayerInfoScreen", "Center")},
    {"RightWing", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Wing *"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Wing")},
};

// How a key or other rating row reads its value.
enum class ProfileValue {
  // Each enumerator needs a case in ProfileRatingValue, which has no default branch and falls
  // through to a rating of 0.
  kSkating,
  kShooting,
  kPuckhandling,
  kPlaymaking,
  kDefending,
  kFaceoffs,
  kPhysicality,
  kFighting,
  // The goalie rows have their own enumerators even where the visible name is the same. "Skating"
  // on a skater calls GetSkatingValue, while on a goalie it scouts the goalieSkating field.
  kGoalieSkating,
  kTechnique,
  kPositioning,
  kReflexes,
  kRebounds,
  kHighShots,
  kLowShots,
  kConditioning,
  kCharacter,
  kHockeySense,
  kGoalieConditioning,
  kGoalieCharacter,
};

// One line of a rating box. Building uses just the key; name, tooltip and value are applied at
// every fill, when the player is known.
struct ProfileRatingRow {
  const char* key;  // "<key>Header", "<key>Bg", "<key>Bar", "<key>Val"
  // Source text marked for translation; ProfileText is applied when the row is filled, not when
  // this table is initialised.
  const char* name;
  const char* tooltip;  // null: none
  ProfileValue value;
};

const char kCharacterTip[] =
    "The player's 'intangibles'; his tendency to display positive character traits like leadership and "
    "reliability.<br>";
const char kConditioningTip[] = "The player's typical level of physical fitness and endurance.<br>";

// The order here is the order on screen, as the index sets the height: Shooting has index 1 and
// lands at y = 35 + 20 * 1 = 55. The first row has a second duty, since its name label carries the
// notice when ratings are not visible.
const ProfileRatingRow kProfileOffensiveRows[] = {
    {"Skating", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Skating"), nullptr, ProfileValue::kSkating},
    {"Shooting", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Shooting"),
     "The player's overall shooting skill, a combination of range and accuracy.<br>", ProfileValue::kShooting},
    {"Puckhandling", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Puckhandling"),
     "The player's overall puckhandling skill, a combination of his ability to control the puck himself and "
     "remove it from opponents.<br>",
     ProfileValue::kPuckhandling},
    {"Playmaking", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Playmaking"),
     "The player's overall playmaking skill, a combination of his ability to find passing targets and hit them "
     "accurately.<br>",
     ProfileValue::kPlaymaking},
};
const ProfileRatingRow kProfileDefensiveRows[] = {
    {"Defending", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Defending"),
     "The player's overall defensive skill, a combination of various factors that impede his opponents' chances "
     "of offensive success.<br>",
     ProfileValue::kDefending},
    {"Faceoffs", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Faceoffs"), "The player's skill at winning faceoffs.",
     ProfileValue::kFaceoffs},
    {"Physicality", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Physicality"), nullptr, ProfileValue::kPhysicality},
    {"Fighting", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Fighting"),
     "The player's willingness to fight, and, to a lesser degree, his fighting skill.", ProfileValue::kFighting},
};
const ProfileRatingRow kProfileGoalieRows[] = {
    {"SkatingGoalie", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Skating"), nullptr, ProfileValue::kGoalieSkating},
    {"Technique", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Technique"), nullptr, ProfileValue::kTechnique},
    {"Positioning", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Positioning"), nullptr, ProfileValue::kPositioning},
};
const ProfileRatingRow kProfileShotRows[] = {
    {"Reflexes", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Reflexes"), nullptr, ProfileValue::kReflexes},
    {"Rebounds", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Rebounds"), nullptr, ProfileValue::kRebounds},
    {"HighShots", QT_TRANSLATE_NOOP("PlayerInfoScreen", "HighShots"), nullptr, ProfileValue::kHighShots},
    {"LowShots", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Low Shots"), nullptr, ProfileValue::kLowShots},
};
const ProfileRatingRow kProfileOtherRows[] = {
    {"Conditioning", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Conditioning"), kConditioningTip,
     ProfileValue::kConditioning},
    {"Character", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Character"), kCharacterTip, ProfileValue::kCharacter},
    {"HockeySense", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Hockey Sense"),
     "The player's ability to properly evaluate the action currently taking place on the ice.<br>",
     ProfileValue::kHockeySense},
};
const ProfileRatingRow kProfileOtherGoalieRows[] = {
    {"ConditioningGoalie", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Conditioning"), kConditioningTip,
     ProfileValue::kGoalieConditioning},
    {"CharacterGoalie", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Character"), kCharacterTip,
     ProfileValue::kGoalieCharacter},
};

// Ties a box to its rows. The same entry serves building and filling, so both walk the same
// labels.
struct ProfileRatingBox {
  // Index into the screen's boxes, which AddBox must have been called for before the rows are
  // created.
  int box;
  const ProfileRatingRow* rows;
  // Has to equal the length of the array behind rows, because the pointer does not carry it. A
  // smaller count drops rows from the page, and a larger one reads past the end of the array.
  int count;
};
// Boxes whose contents depend on RatingsVisible: FillProfileRatings replaces their rows with a
// notice when it returns false. BuildProfilePage states the number of entries separately, so a new
// box must be added there too.
const ProfileRatingBox kProfileKeyBoxes[] = {
    {PlayerPagesScreen::kOffensiveRatingsBox, kProfileOffensiveRows, 4},
    {PlayerPagesScreen::kDefensiveRatingsBox, kProfileDefensiveRows, 4},
    {PlayerPagesScreen::kGoalieRatingsBox, kProfileGoalieRows, 3},
    {PlayerPagesScreen::kShotHandlingBox, kProfileShotRows, 4},
};
// Boxes filled whether or not the key ratings are visible. Their number is also repeated in
// BuildProfilePage.
const ProfileRatingBox kProfileOtherBoxes[] = {
    {PlayerPagesScreen::kOtherRatingsBox, kProfileOtherRows, 3},
    {PlayerPagesScreen::kOtherGoalieRatingsBox, kProfileOtherGoalieRows, 2},
};

// The four labels of a rating row in a box of width `boxWidth`: name, bar background, bar, value.
void AddProfileRatingRow(QWidget* box, int row, const QString& name, const QString& bg, const QString& bar,
                         const QString& value) {
  // The name takes a third of the box less 5 pixels and the bar the rest, with 10 pixels free at
  // the right. For a box 300 wide, n is 95 and k is 190, so the bar starts at 110, is 180 wide and
  // ends at 290.
  const int b = box->width();
  const int n = b / 3 - 5;
  const int k = b - n - 15;
  const int y = 35 + 20 * row;
  auto* nameLabel = new QLabel(box);
  nameLabel->setObjectName(name);
  nameLabel->setGeometry(10, y, n, 20);
  // Background and bar get identical geometry. Sibling widgets stack in order of creation, so the
  // bar covers the background, and the value label made afterwards lies on top of both.
  for (const QString& image : {bg, bar}) {
    auto* label = new QLabel(box);
    label->setObjectName(image);
    label->setGeometry(n + 15, y + 2, k - 10, 16);
    // The images are stretched to the label, so one picture fits whatever width the window gives
    // the box.
    label->setScaledContents(true);
  }
  auto* valueLabel = new QLabel(box);
  valueLabel->setObjectName(value);
  valueLabel->setGeometry(n + 10, y, 35, 20);
  valueLabel->setAlignment(Qt::AlignCenter);
}

// Searches below the given box and returns null when no label has the name. Because the search
// starts at one box, equal names in different boxes do not collide.
QLabel* ProfileChild(const QWidget* parent, const QString& name) { return parent->findChild<QLabel*>(name); }

// The folder must end with a slash, since the parts are simply joined. A file that cannot be
// loaded gives a null pixmap, which leaves the label without a picture.
QPixmap ProfileImage(const QString& folder, const QString& stem) { return QPixmap(folder + stem + ".png"); }

// The value of a key or other rating row; scouted ones as `viewer` sees them.
int ProfileRatingValue(const CPlayer& p, const CTeam* viewer, ProfileValue value) {
  // Raw ratings go through this helper so that the viewer's team influences the number. The cases
  // that call a getter directly hand over no viewer.
  auto scouted = [&](double v) { return p.GetScoutedRating(viewer, v); };
  switch (value) {
    case ProfileValue::kSkating:
      return p.GetSkatingValue();
    case ProfileValue::kShooting:
      return p.GetShootingValue();
    case ProfileValue::kPuckhandling:
      return scouted(p.puckHandling);
    case ProfileValue::kPlaymaking:
      return p.GetCompositeRatingA();
    case ProfileValue::kDefending:
      return p.GetDefensiveCompositeRating();
    case ProfileValue::kFaceoffs:
      return scouted(p.faceoffs);
    case ProfileValue::kPhysicality:
      return p.GetCompositeRatingB();
    case ProfileValue::kFighting:
      return scouted(p.fighting);
    case ProfileValue::kGoalieSkating:
      return scouted(p.goalieSkating);
    case ProfileValue::kTechnique:
      return scouted(p.GetGoalieStickRating());
    case ProfileValue::kPositioning:
      return scouted(p.GetGoaliePositionRating());
    case ProfileValue::kReflexes:
      return scouted(p.reflexes);
    case ProfileValue::kRebounds:
      return scouted(p.rebound);
    case ProfileValue::kHighShots:
      return p.GetGoalieHandsRating();
    case ProfileValue::kLowShots:
      return scouted(p.lowShots);
    case ProfileValue::kConditioning:
      return p.GetConditioningValue();
    case ProfileValue::kCharacter:
      return p.GetCompositeRatingC();
    case ProfileValue::kHockeySense:
      return p.GetHockeySenseValue();
    case ProfileValue::kGoalieConditioning:
      return p.GetCompositeRatingD();
    case ProfileValue::kGoalieCharacter:
      return p.GetCompositeRatingE();
  }
  // Reached just for a value outside the enumeration; the cases above all return.
  return 0;
}

// Name, value, bar background and bar of one row; `show` also shows its four labels.
void FillProfileRatingRow(const QWidget* box, const ProfileRatingRow& row, int value, const QString& folder,
                          const QPixmap& background, bool show, bool tooltips) {
  const QString key = QLatin1String(row.key);
  QLabel* name = ProfileChild(box, key + QStringLiteral("Header"));
  QLabel* bg = ProfileChild(box, key + QStringLiteral("Bg"));
  QLabel* bar = ProfileChild(box, key + QStringLiteral("Bar"));
  QLabel* val = ProfileChild(box, key + QStringLiteral("Val"));
  // Works on complete rows or not at all: if one of the four labels is missing, the others keep
  // what they had.
  if (!name || !bg || !bar || !val) return;
  name->setText(ProfileText(row.name));
  name->resize(box->width() / 3 - 5, name->height());  // back from the notice's width
  // Rows with a null tooltip are left alone, so this sets help text but does not clear any.
  if (tooltips && row.tooltip) name->setToolTip(QLatin1String(row.tooltip));
  // Comes after both the new text and the restored width, as the fit depends on the two together.
  FitLabelText(name);
  val->setText(QString::number(value));
  bg->setPixmap(background);
  bar->setPixmap(ProfileImage(folder, GetRatingBarImageName(value)));
  // The key boxes pass true because an earlier fill may have hidden their labels behind the
  // notice. Labels of the other boxes are not hidden one by one, so those calls pass false.
  if (show)
    for (QLabel* label : {name, val, bg, bar}) label->show();
}

template <typename Line>
QList<const Line*> SortedSeasonLines(const QList<Line*>& lines) {
  // Holds pointers to the player's own lines, not copies, so the result is valid just as long as
  // those lines are. Null entries are dropped here because the comparison below reads through the
  // pointers.
  QList<const Line*> sorted;
  for (const Line* line : lines)
    if (line) sorted << line;
  // Newest season first, then ascending order within a season: (2023, 1), (2024, 2), (2024, 1)
  // becomes (2024, 1), (2024, 2), (2023, 1). The stable sort keeps lines that match in both fields
  // in their stored sequence.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Line* a, const Line* b) {
    if (a->season != b->season) return a->season > b->season;
    return a->order < b->order;
  });
  return sorted;
}

}  // namespace

// Creates the page's widgets without reading the player. Positions are worked out from the size of
// the screen and the personal panel at the time of the call, so both must already have their final
// size.
void PlayerPagesScreen::BuildProfilePage() {
  const int w = width();
  const int h = height();
  const int p = personalPanel->width();
  // The division by 3.3 is in floating point and cut to whole pixels, while the one by 4 is an
  // integer division. A height of 700 gives 212 for the top row of boxes and 175 for the second.
  const int h1 = int(h / 3.3);
  const int h2 = h / 4;
  const int top = layout.top;
  const bool tips = layout.tooltips;

  // Boxes run left to right with 5 pixels between them. With a width of 1000 and a panel of 200,
  // status covers 210 to 460, position ratings 465 to 715, and the last box takes the remaining
  // 275 from 720 up to 995.
  BackgroundLabel* status = AddBox(kStatusBox, QStringLiteral("STATUS"), p + 10, top, w / 4, h1);
  BackgroundLabel* position = AddBox(kPositionRatingsBox, QStringLiteral("POSITION RATINGS"),
                                     status->x() + status->width() + 5, top, w / 4, h1);
  const int x1 = position->x() + position->width() + 5;
  AddBox(kOtherRatingsBox, QStringLiteral("OTHER RATINGS"), x1, top, w - x1 - 5, h1);
  // Same rectangle as the box before it. The two are alternatives for skaters and goalies, and
  // FillProfilePage makes one of them visible; the second row of boxes works the same way.
  AddBox(kOtherGoalieRatingsBox, QStringLiteral("OTHER RATINGS"), x1, top, w - x1 - 5, h1);
  const int y2 = top + status->height() + 5;
  BackgroundLabel* offensive =
      AddBox(kOffensiveRatingsBox, QStringLiteral("OFFENSIVE RATINGS"), p + 10, y2, status->width(), h2);
  AddBox(kGoalieRatingsBox, QStringLiteral("GOALIE RATINGS"), p + 10, y2, status->width(), h2);
  BackgroundLabel* defensive = AddBox(kDefensiveRatingsBox, QStringLiteral("DEFENSIVE RATINGS"),
                                      offensive->x() + offensive->width() + 5, y2, status->width(), h2);
  AddBox(kShotHandlingBox, layout.inGame ? QStringLiteral("SHOT HANDLING") : QStringLiteral("Shot Handling"),
         defensive->x(), y2, status->width(), h2);
  const int xA = defensive->x() + defensive->width() + 5;
  BackgroundLabel* ability = AddBox(kAbilityBox, QString(), xA, y2, w - xA - 5, h2);

  // Position rows.
  for (int i = 0; i < 6; ++i) {
    const QString key = QLatin1String(kProfilePositionRows[i].key);
    AddProfileRatingRow(position, i, QStringLiteral("Rating_") + key, QStringLiteral("RatingBg_") + key,
                        QStringLiteral("RatingBar_") + key, QStringLiteral("RatingVal_") + key);
    if (tips) ProfileChild(position, QStringLiteral("Rating_") + key)->setToolTip(QLatin1String(kPositionTooltip));
  }
  // Key and other rating rows.
  for (const ProfileRatingBox* group : {kProfileKeyBoxes, kProfileOtherBoxes}) {
    // The arrays have decayed to pointers in the loop's list, so their lengths are lost and are
    // chosen here by comparing the pointer. These numbers must follow the number of entries in the
    // two arrays.
    const int groups = group == kProfileKeyBoxes ? 4 : 2;
    for (int g = 0; g < groups; ++g)
      for (int i = 0; i < group[g].count; ++i) {
        const QString key = QLatin1String(group[g].rows[i].key);
        // The suffixes must stay the ones FillProfileRatingRow looks for. That method leaves a row
        // untouched if a label is not found, so a mismatch would show up as an empty row and not
        // as an error.
        AddProfileRatingRow(boxes[group[g].box], i, key + QStringLiteral("Header"), key + QStringLiteral("Bg"),
                            key + QStringLiteral("Bar"), key + QStringLiteral("Val"));
      }
  }

  // Status rows.
  struct StatusRow {
    // The object name, not the visible text. The value label adds "Val" to it, and
    // FillProfileRatings looks up "_DiagnosisVal" and the others by that name, leading underscore
    // included.
    const char* caption;
    const char* text;
    const char* tooltip;
    // Picks the label class that gives every second row its own style.
    bool alternate;
  };
  const StatusRow statusRows[5] = {
      {"Status", "Health Status", "Whether or not the player is currently healthy.", true},
      {"Fitness", "Fitness",
       "The player's current level of fitness.  Value less than 100% will mean the player has less endurance in "
       "any games he plays today.<br>",
       false},
      {"_DateOfInjury", "Date of Injury", "If the player has been injured, the date on which the injury occurred.<br>",
       true},
      {"_Diagnosis", "Diagnosis", "If the player has been injured, the specific type of injury he has suffered.<br>",
       false},
      {"_RecoveryTime", "Recovery Time",
       "If the player has been injured, the approximate time remaining until he will be fully recovered.<br>", true},
  };
  const int s = status->width();
  // Caption and value split the row 40 to 60. Both are cut to whole pixels, and the value starts
  // exactly where the caption ends.
  const int a = int(s * 0.4);
  const int b = int(s * 0.6);
  for (int i = 0; i < 5; ++i) {
    const StatusRow& row = statusRows[i];
    const int y = 35 + 20 * i;
    // Both branches are cast to QLabel* because the conditional operator needs a common type and
    // does not find the shared base class by itself.
    QLabel* caption = row.alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(status))
                                    : static_cast<QLabel*>(new BoxRowLabel(status));
    caption->setObjectName(QLatin1String(row.caption));
    caption->setTextFormat(Qt::PlainText);
    caption->setText(QLatin1String(row.text));
    if (tips) caption->setToolTip(QLatin1String(row.tooltip));
    caption->setGeometry(0, y, a, 20);
    QLabel* value = row.alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(status))
                                  : static_cast<QLabel*>(new BoxRowLabel(status));
    value->setObjectName(QLatin1String(row.caption) + QStringLiteral("Val"));
    value->setTextFormat(Qt::PlainText);
    value->setGeometry(a, y, b, 20);
  }

  // Ability and potential.
  const int half = ability->width() / 2;
  // A narrow window leaves less than five stars' room: the stars then keep inside their half.
  const int starWidth = qMin(125, half);
  // Centres the stars in their half. A half of 155 leaves 30 pixels over and gives an offset of
  // 15; a half of 100 would give a negative offset, so it becomes 0 and the stars are 100 wide.
  const int q = qMax(0, (half - 125) / 2);
  const int ah = ability->height();
  auto* abilityHeader = new QLabel(ability);
  abilityHeader->setObjectName(QStringLiteral("BoxHeaderLabel"));
  abilityHeader->setGeometry(5, 5, 150, 20);
  abilityHeader->setText(tr("ABILITY"));
  if (tips)
    abilityHeader->setToolTip(QStringLiteral(
        "The player's current skill level, relative to the team you are currently controlling (or the NHL, if you "
        "are unemployed.) Three stars is approximately the minimum acceptable level for this league. Your perception "
        "of this rating is subject to error by your scouts.<br>"));
  auto* divider = new QLabel(ability);
  divider->setObjectName(QStringLiteral("grey_bg"));
  divider->setGeometry(half, 5, 1, ah - 10);
  divider->setAlignment(Qt::AlignCenter);
  auto* potentialHeader = new QLabel(ability);
  potentialHeader->setObjectName(QStringLiteral("BoxHeaderLabel"));
  potentialHeader->setGeometry(half, 5, half, 20);
  potentialHeader->setText(tr("POTENTIAL"));
  if (tips)
    potentialHeader->setToolTip(QStringLiteral(
        "The skill level the player can reach, relative to the team you are currently controlling (or the NHL, if "
        "you are unemployed.)  Three stars is approximately the minimum acceptable level for this league.  Your "
        "perception of this rating is subject to error by your scouts.<br>"));
  auto* abilityCode = new QLabel(ability);
  abilityCode->setObjectName(QStringLiteral("ability_grey"));
  abilityCode->setGeometry(0, 20, half, 90);
  abilityCode->setAlignment(Qt::AlignCenter);
  abilityCode->setTextFormat(Qt::PlainText);
  // Created without a player; SetStars supplies one at each fill. The object name matters, as the
  // fill finds this widget by name and by the StarLabel type.
  auto* abilityStars = new StarLabel(ability, nullptr, false, false);
  abilityStars->setObjectName(QStringLiteral("AbilityImage"));
  abilityStars->setGeometry(q, ah - 30, starWidth, 25);
  abilityStars->setScaledContents(true);
  auto* potentialCode = new QLabel(ability);
  potentialCode->setObjectName(QStringLiteral("potential_grey"));
  potentialCode->setGeometry(half, 20, half, 90);
  potentialCode->setAlignment(Qt::AlignCenter);
  potentialCode->setTextFormat(Qt::PlainText);
  auto* potentialStars = new StarLabel(ability, nullptr, false, false);
  potentialStars->setObjectName(QStringLiteral("PotentialImage"));
  potentialStars->setGeometry(half + q, ah - 30, starWidth, 25);
  potentialStars->setScaledContents(true);

  // The split and summary boxes with their tables.
  const int xS = p + 10;
  // The last two boxes share the height that is left. With top 40, height 700 and not in game, the
  // second row ends at 432, the split box runs from 437 for 129 pixels, and the summary box starts
  // at 571 with 124 pixels, stopping 5 short of the bottom.
  const int yS = ability->y() + ability->height() + 5;
  BackgroundLabel* splitBox = AddBox(kSplitBox, QString(), xS, yS, w - xS - 5, layout.inGame ? h / 6 : int(h / 5.4));
  splitTable = AddTable(splitBox, QStringLiteral("alternate_row_color"),
                        QRect(0, 5, splitBox->width(), splitBox->height() - 10));
  // The split table receives three rows at most, so it goes without a vertical scroll bar.
  splitTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int yM = splitBox->y() + splitBox->height() + 5;
  BackgroundLabel* summaryBox = AddBox(kSummaryBox, QString(), xS, yM, w - xS - 5, h - yM - 5);
  summaryTable =
      AddTable(summaryBox, QStringLiteral("NoHover"), QRect(0, 5, summaryBox->width(), summaryBox->height() - 10));
  summaryTable->setFocusPolicy(Qt::NoFocus);
  summaryTable->setSelectionMode(QAbstractItemView::NoSelection);
}

// Expects a shown player and a built page. Ratings are written into the skater and goalie boxes
// alike, whichever kind the player is; visibility then picks one box from each overlapping pair.
void PlayerPagesScreen::FillProfilePage() {
  FillProfileRatings();
  const bool skater = shownPlayer->IsSkater();
  boxes[kOffensiveRatingsBox]->setVisible(skater);
  boxes[kDefensiveRatingsBox]->setVisible(skater);
  boxes[kOtherRatingsBox]->setVisible(skater);
  boxes[kGoalieRatingsBox]->setVisible(!skater);
  boxes[kShotHandlingBox]->setVisible(!skater);
  boxes[kOtherGoalieRatingsBox]->setVisible(!skater);
  FillSummaryTable();
  FillSplitTable();
}

// Refreshes the boxes above the two tables. Everything that depends on the previous player is set
// again, including label widths and visibility that the notice may have changed.
void PlayerPagesScreen::FillProfileRatings() {
  const CPlayer& p = *shownPlayer;
  const QString folder = GetSkinPath() + QStringLiteral("images/");
  const QPixmap background = ProfileImage(folder, QStringLiteral("rating_bar_bg"));

  // Position rows.
  const QWidget* position = boxes[kPositionRatingsBox];
  for (int k = 0; k < 6; ++k) {
    const QString key = QLatin1String(kProfilePositionRows[k].key);
    // The position ratings are written whatever RatingsVisible returns; that test covers the key
    // boxes further down.
    const int r = p.GetPositionRating(k, 0);
    ProfileChild(position, QStringLiteral("Rating_") + key)
        ->setText(ProfileText(p.position == k ? kProfilePositionRows[k].starred : kProfilePositionRows[k].plain));
    ProfileChild(position, QStringLiteral("RatingVal_") + key)->setText(QString::number(r));
    ProfileChild(position, QStringLiteral("RatingBg_") + key)->setPixmap(background);
    ProfileChild(position, QStringLiteral("RatingBar_") + key)
        ->setPixmap(ProfileImage(folder, GetRatingBarImageName(r)));
  }

  // Status.
  const QWidget* status = boxes[kStatusBox];
  // A negative value means there is no injury to look up. The lookup itself can also give null,
  // and then the diagnosis becomes a dash and the fitness row falls back to the condition text.
  const CInjuryType* injury = p.injury >= 0 ? GetInjuryTypeByIndex(p.injury) : nullptr;
  QLabel* statusVal = ProfileChild(status, QStringLiteral("StatusVal"));
  statusVal->setStyleSheet(p.injury == -1 ? QStringLiteral("QLabel { color : green; }")
                                          : QStringLiteral("QLabel { color : red; }"));
  statusVal->setText(p.GetInjuryStatusText());
  ProfileChild(status, QStringLiteral("FitnessVal"))
      ->setText(p.injury >= 0 && injury ? p.GetFitnessText() : p.GetConditionText());
  QLabel* date = ProfileChild(status, QStringLiteral("_DateOfInjuryVal"));
  QLabel* diagnosis = ProfileChild(status, QStringLiteral("_DiagnosisVal"));
  QLabel* recovery = ProfileChild(status, QStringLiteral("_RecoveryTimeVal"));
  // Tests the index and not the looked-up type, so an injury of unknown type still shows its date
  // and recovery time.
  if (p.injury >= 0) {
    date->setText(ConvertDateToLongString(p.injuryDate, true));
    diagnosis->setText(injury ? CapitalizeWords(injury->GetName()) : QStringLiteral("-"));
    // A career-ending injury replaces the day count, which is then not shown.
    recovery->setText(p.careerEndingInjury ? tr("Career Ending") : ConvertDaysToDurationString(p.injuryDaysLeft));
  } else {
    // The dashes also remove the texts of an injured player who was shown before.
    for (QLabel* label : {date, diagnosis, recovery}) label->setText(QStringLiteral("-"));
  }

  // Key ratings: values and bars, or the notice with the rest hidden.
  const bool visible = RatingsVisible();
  for (const ProfileRatingBox& group : kProfileKeyBoxes) {
    const QWidget* box = boxes[group.box];
    for (int i = 0; i < group.count; ++i) {
      const ProfileRatingRow& row = group.rows[i];
      if (visible) {
        FillProfileRatingRow(box, row, ProfileRatingValue(p, viewerTeam, row.value), folder, background, true,
                             layout.tooltips);
        continue;
      }
      const QString key = QLatin1String(row.key);
      for (const char* suffix : {"Header", "Bg", "Bar", "Val"}) {
        QLabel* label = ProfileChild(box, key + QLatin1String(suffix));
        if (!label) continue;
        // Of the four suffixes just "Header" begins with H, so this selects the name label of the
        // first row. It turns into the notice, and the remaining labels of the box are hidden
        // until a fill with visible ratings brings them back.
        if (i == 0 && suffix[0] == 'H') {
          label->setText(tr("No Info Available"));
          label->resize(box->width() - 20, label->height());  // the notice runs across the box
        } else {
          label->hide();
        }
      }
    }
  }

  // Other ratings: exact, whatever the viewer knows.
  for (const ProfileRatingBox& group : kProfileOtherBoxes)
    for (int i = 0; i < group.count; ++i)
      FillProfileRatingRow(boxes[group.box], group.rows[i], ProfileRatingValue(p, viewerTeam, group.rows[i].value),
                           folder, background, false, layout.tooltips);

  // Ability and potential as the viewer's team sees them.
  const QWidget* ability = boxes[kAbilityBox];
  // Code and stars are two views of one estimate: the label gets the star code as text, while the
  // StarLabel below is given the player.
  ProfileChild(ability, QStringLiteral("ability_grey"))
      ->setText(ConvertRatingToStarCode(&p, viewerTeam, p.GetEstimatedAbility(viewerTeam, nullptr)));
  ProfileChild(ability, QStringLiteral("potential_grey"))
      ->setText(ConvertRatingToStarCode(&p, viewerTeam, p.GetEstimatedPotential(viewerTeam, nullptr)));
  auto* abilityStars = ability->findChild<StarLabel*>(QStringLiteral("AbilityImage"));
  abilityStars->SetStars(shownPlayer, false, false, false);
  abilityStars->show();
  auto* potentialStars = ability->findChild<StarLabel*>(QStringLiteral("PotentialImage"));
  // The second argument is what separates this call from the one for ability: true here, false
  // there.
  potentialStars->SetStars(shownPlayer, true, false, false);
  potentialStars->show();
}

// Lists the latest seasons, one row per season line, so a player with two teams in a season can
// have two rows. The player's totals record turns each line into the derived values, such as
// averages, that the cells show.
void PlayerPagesScreen::FillSummaryTable() {
  CPlayer& p = *shownPlayer;
  const bool goalie = p.position == kPositionGoalie;
  Table* table = summaryTable;
  table->BeginFill();
  if (goalie)
    SetProfileColumns(table, {85, 35, -100, 35, 35, 60, 40, 40, 40, 40, 40, 40, 50},
                      {"LAST 4 ", "Age", "TEAM", "LG", "GP", "MIN", "W", "L", "SO", "GA", "SA", "GAA", "SV%"});
  else
    SetProfileColumns(table, {85, 45, -100, 40, 45, 45, 45, 45, 45, 45, 45, 65},
                      {"LAST 4", " AGE ", "TEAM", "LG", "GP", "G", "A", "PTS", "PIM", "+/-", "GWG", "ATOI"});
  SetProfileHeaderAlignment(table, {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight});

  // A first, coarse limit that lets five seasons through: in 2024 it admits 2020 to 2024. The
  // counter below reduces them to four, so 2020 appears if the player has no line for one of the
  // later years. Without a world state the limit is 0.
  const int firstSeason = g_WorldState ? g_WorldState->Season - 4 : 0;
  int seasons = 0;
  // A value no real season is expected to have, so the first line starts a new season.
  int previous = 9999;
  // Counts the line's season toward the four; false once a fifth season begins.
  auto countSeason = [&](int season) {
    // Depends on the lines being sorted by season, which keeps equal seasons together. Lines from
    // 2024, 2024 and 2023 give counts of 1, 1 and 2.
    if (season != previous) ++seasons;
    previous = season;
    return seasons <= 4;
  };
  auto addKeyCells = [&](int season, CTeam* team, int leagueIndex) {
    auto* row = new TableItem(table);
    row->setText(0, ConvertYearToSeasonString(quint16(season)));
    SetProfileNumber(row, 1, p.GetAgeForYear(quint16(season), 2));
    // The season line stores indexes, but the links carry the ids of the records found through
    // them. The season goes along so that the team appears under its name of that year.
    SetProfileLink(this, table, row, 2, QStringLiteral("Team"), team->id, season, team->GetFullName(season));
    const CLeague* league = GetLeagueByIndex(leagueIndex);
    if (league)
      SetProfileLink(this, table, row, 3, QStringLiteral("League"), league->id, season, league->abbreviation);
    else
      row->setText(3, QStringLiteral("-"));
    return row;
  };

  if (goalie) {
    // Drops whatever an earlier calculation left in the shared totals, which would otherwise be
    // added to the first row.
    p.ClearGoalieTotals();
    for (const CGoalieStatLine* line : SortedSeasonLines(p.goalieSeasonLines)) {
      if (line->season < firstSeason || line->competition != 1) continue;
      p.goalieTotals.Add(*line);
      // Counting happens before the team is looked up, so a season whose team is not found still
      // uses up one of the four. Leaving the loop is enough because later lines are the same age
      // or older.
      if (!countSeason(line->season)) break;
      if (CTeam* team = GetTeamByIndex(line->team)) {
        const CGoalieStatTotals& t = p.goalieTotals;
        TableItem* row = addKeyCells(line->season, team, line->league);
        SetProfileNumber(row, 4, t.gamesPlayed);
        row->setText(5, ConvertSecondsToTimeString(t.secondsPlayed, true));
        SetProfileNumber(row, 6, t.wins);
        SetProfileNumber(row, 7, t.losses);
        SetProfileNumber(row, 8, t.shutouts);
        SetProfileNumber(row, 9, t.goalsAgainst);
        SetProfileNumber(row, 10, t.shotsAgainst);
        row->setText(11, ConvertDoubleToString(2, t.goalsAgainstAverage));
        row->setText(12, ConvertPctToString(t.savePercentage));
        SetProfileAlignment(row, 0, Qt::AlignLeft);
        SetProfileAlignment(row, 1, Qt::AlignLeft);
        SetProfileAlignment(row, 2, Qt::AlignLeft);
        for (int c = 3; c < 13; ++c) SetProfileAlignment(row, c, Qt::AlignRight);
      }
      // Resets the totals after each line, so a row shows that line alone and not a running sum.
      p.ClearGoalieTotals();
    }
  } else {
    p.ClearSkaterTotals();
    for (const CSkaterStatLine* line : SortedSeasonLines(p.skaterSeasonLines)) {
      if (line->season < firstSeason || line->competition != 1) continue;
      p.skaterTotals.Add(*line);
      if (!countSeason(line->season)) break;
      // An index beyond the team list gives no row, and the line is passed over.
      if (CTeam* team = line->team < g_TeamList.size() ? GetTeamByIndex(line->team) : nullptr) {
        const CSkaterStatTotals& t = p.skaterTotals;
        TableItem* row = addKeyCells(line->season, team, line->league);
        SetProfileNumber(row, 4, t.gamesPlayed);
        SetProfileNumber(row, 5, t.goals);
        SetProfileNumber(row, 6, t.assists);
        SetProfileNumber(row, 7, t.points);
        SetProfileNumber(row, 8, t.penaltyMinutes);
        SetProfileNumber(row, 9, t.plusMinus);
        SetProfileNumber(row, 10, t.gameWinningGoals);
        // The average is cut to whole seconds before it is formatted.
        row->setText(11, ConvertSecondsToTimeString(int(t.averageTimeOnIce), false));
        for (int c = 0; c < 12; ++c)
          SetProfileAlignment(row, c, c == 0 || c == 2 || c == 3 ? Qt::AlignLeft : Qt::AlignRight);
      }
      p.ClearSkaterTotals();
    }
  }
  // The season texts compare as cells: no register may sort column 0 by the row's player.
  ClearRowSortRegisters();
  // The lines were read newest first to find the latest four seasons; this sort sets the order in
  // which they are displayed. It runs before EndFill, as part of the same fill.
  table->sortItems(0, Qt::AscendingOrder);
  table->EndFill();
  table->setHeaderStyle(playerTeam, nullptr);
}

// Shows the same statistics three times, for total, home and away games. Without a team the table
// is emptied and keeps its headers.
void PlayerPagesScreen::FillSplitTable() {
  CPlayer& p = *shownPlayer;
  const bool goalie = p.position == kPositionGoalie;
  Table* table = splitTable;
  table->BeginFill();
  if (goalie)
    SetProfileColumns(table, {-100, 50, 50, 50, 50, 60, 50, 50, 50, 50, 50, 50},
                      {"SPLIT", "GP", "W", "L", "T", "MIN", "GA", "GAA", "SA", "SV", "SV%", "SO"});
  else
    SetProfileColumns(table, {-100, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50},
                      {"SPLIT", "GP", "G", "A", "PTS", "+/-", "PIM", "PPG", "PPA", "SHG", "SHA", "FO%", "S%", "ATOI"});
  SetProfileHeaderAlignment(table, {Qt::AlignLeft, Qt::AlignRight});

  const struct {
    const char* label;
    // Passed to the game totals calculation to select which games count: 1 for the total, 6 for
    // home and 7 for away.
    int kind;
  } rows[3] = {{QT_TRANSLATE_NOOP("PlayerInfoScreen", "Total"), 1},
               {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Home"), 6},
               {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Away"), 7}};
  // The team record, not only its index: a stale index adds no rows.
  if (playerTeam) {
    for (const auto& split : rows) {
      auto* row = new TableItem(table);
      row->setText(0, ProfileText(split.label));
      if (goalie) {
        // The result arrives in the player's totals record, which the next pass through the loop
        // uses again. The cells must therefore be filled before the next kind is calculated.
        p.CalcGoalieGameTotals(playerTeam->league, -1, -1, split.kind, -1);
        const CGoalieStatTotals& t = p.goalieTotals;
        SetProfileNumber(row, 1, t.gamesPlayed);
        SetProfileNumber(row, 2, t.wins);
        SetProfileNumber(row, 3, t.losses);
        SetProfileNumber(row, 4, t.overtimeLosses);
        row->setText(5, ConvertSecondsToTimeString(t.secondsPlayed, false));
        SetProfileNumber(row, 6, t.goalsAgainst);
        row->setText(7, ConvertDoubleToString(2, t.goalsAgainstAverage));
        SetProfileNumber(row, 8, t.shotsAgainst);
        SetProfileNumber(row, 9, t.saves);
        row->setText(10, ConvertPctToString(t.savePercentage));
        SetProfileNumber(row, 11, t.shutouts);
      } else {
        p.CalcSkaterGameTotals(playerTeam->league, -1, -1, split.kind, -1);
        const CSkaterStatTotals& t = p.skaterTotals;
        // Listed in the order of the headers, since entry c goes to column c + 1: goals at index 1
        // land in column 2, "G". Plus-minus comes before penalty minutes here, the reverse of the
        // summary table, so the lists cannot be exchanged.
        const int counters[10] = {
            t.gamesPlayed,    t.goals,          t.assists,          t.points,           t.plusMinus,
            t.penaltyMinutes, t.powerPlayGoals, t.powerPlayAssists, t.shortHandedGoals, t.shortHandedAssists};
        for (int c = 0; c < 10; ++c) SetProfileNumber(row, c + 1, counters[c]);
        row->setText(11, ConvertDoubleToString(1, t.faceoffPercentage));
        row->setText(12, ConvertDoubleToString(1, t.shootingPercentage));
        row->setText(13, ConvertSecondsToTimeString(int(t.averageTimeOnIce), false));
      }
      // Takes the column count from the table because goalies have 12 columns and skaters 14.
      // Column 0 holds the split's name and is left out.
      for (int c = 1; c < table->columnCount(); ++c) SetProfileAlignment(row, c, Qt::AlignRight);
    }
  }
  table->EndFill();
  table->setHeaderStyle(playerTeam, nullptr);
}
