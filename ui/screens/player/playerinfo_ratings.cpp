// Page 1 of the player profile: all ratings, 1 to 20, as the viewer's club sees them, one row
// with name, number and bar each, in five boxes.
#include <QLabel>
#include <QPixmap>

#include "ui/screens/player/playerinfo_cells.h"
#include "ui/screens/player/playerpages.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/players/player.h"
#include "world/skin/skinfiles.h"

namespace {

// One line of a rating box, kept as table data. A new rating needs just one more row in
// kRatingBoxes: BuildRatingsPage creates its labels and FillRatingsPage fills them from the same
// entry. The goalie members come last and default to nullptr, so an ordinary row can leave them
// out of its initializer.
struct RatingRow {
  // Tail of the object names of the row's labels, e.g. "Rating_Checking" and "RatingVal_Checking".
  // It must be unique within its box, because RowLabel searches by it. It need not match the
  // displayed name: "Pokechecking" shows as Stickchecking and "Coachability" as Professionalism.
  const char* key;
  const char* name;
  // Not marked for translation, unlike the name. It is read as Latin-1, so characters outside that
  // set would come out wrong.
  const char* tooltip;
  // A pointer to member lets the constant table name a field before there is a player;
  // FillRatingsPage applies it to the player on show.
  quint16 CPlayer::*rating;
  // What the row shows for a goalie, where it differs.
  const char* goalieName = nullptr;
  const char* goalieTooltip = nullptr;
  // This member alone decides whether a goalie gets the alternative line, so a row that sets it
  // must set goalieName and goalieTooltip too. Bravery, for example, turns into Mental Toughness.
  quint16 CPlayer::*goalieRating = nullptr;
};

// The box value is also the index into boxes, and the position of a row in the list fixes its
// height on the page.
struct RatingBox {
  PlayerPagesScreen::Box box;
  QList<RatingRow> rows;
};

// QT_TRANSLATE_NOOP marks the literal for the translation tools and expands to the plain literal,
// so the table can hold const char*. The text has to go through a lookup when it is shown, which
// is why FillRatingsPage passes names to ProfileText.
#define RATING_NAME(text) QT_TRANSLATE_NOOP("PlayerInfoScreen", text)

// clang-format off
const RatingBox kRatingBoxes[5] = {
    {PlayerPagesScreen::kAllOffensiveBox,
     {{"Screening", RATING_NAME("Screening"), "Screening: The player's ability to reduce the goalie's chance at making a save by interfering with his ability to see/react to a shot. <br>", &CPlayer::screening},
      {"GettingOpen", RATING_NAME("Getting Open"), "Getting Open: The player's ability to find a place to shoot from when his team has the puck but he's not carrying it. <br>", &CPlayer::gettingOpen},
      {"Passing", RATING_NAME("Passing"), "Passing: The player's ability to make an accurate, tape-to-tape pass to a player in a good position to safely receive it. <br>", &CPlayer::passing},
      {"Puckhandling", RATING_NAME("Puckhandling"), "Puckhandling: The player's ability, while carrying the puck, to avoid turning it over due to an opponent's checking or his own maneuvering. <br>", &CPlayer::puckHandling},
      {"ShootingAccuracy", RATING_NAME("Shooting Accuracy"), "Shooting Accuracy: Shooting Accuracy is the player's effectiveness at hitting a target with his shot. <br>", &CPlayer::shootingAccuracy},
      {"ShootingRange", RATING_NAME("Shooting Range"), "Shooting Range: The maximum range, approximately in metres from the goaltender (assuming the goalie is in the crease), from which the player shoots at peak accuracy. <br>", &CPlayer::shootingRange},
      {"OffensiveRead", RATING_NAME("Offensive Read"), "Offensive Read: The player's ability, while his team has the puck, to determine how to respond to the current on-ice situation in order to score. <br>", &CPlayer::offensiveRead}}},
    {PlayerPagesScreen::kAllDefensiveBox,
     {{"Checking", RATING_NAME("Checking"), "Checking: The player's ability to lower the chances of an offensive player to succeed at what he is attempting to do, whether the player has the puck or not. <br>", &CPlayer::checking},
      {"Faceoffs", RATING_NAME("Faceoffs"), "Faceoffs: The player's ability to win faceoffs.", &CPlayer::faceoffs},
      {"Hitting", RATING_NAME("Hitting"), "Hitting: The player's ability to separate the puck carrier from the puck with a bodycheck (legal or otherwise.) <br>", &CPlayer::hitting},
      {"Positioning", RATING_NAME("Positioning"), "Positioning: The player's ability to move, when defending, to the proper spot on the ice in the current situation. <br>", &CPlayer::positioning},
      {"ShotBlocking", RATING_NAME("Shot Blocking"), "Shot Blocking: The willingness and skill level of the player when trying to block shots. <br>", &CPlayer::shotBlocking},
      {"Pokechecking", RATING_NAME("Stickchecking"), "Stickchecking: The player's ability to cause the puck carrier to lose possession by using his stick (not specifically via poke-checking.) <br>", &CPlayer::stickchecking},
      {"DefensiveRead", RATING_NAME("Defensive Read"), "Defensive Read: The player's ability to understand what the offense is about to try to do, and what that implies for his team's current defensive arrangement.  <br>", &CPlayer::defensiveRead}}},
    {PlayerPagesScreen::kMentalBox,
     {{"Aggression", RATING_NAME("Aggression"), "Aggression: The player's tendency to play aggressively and take penalties. <br>", &CPlayer::aggression},
      {"Bravery", RATING_NAME("Bravery"), "Bravery: The player's willingness to put himself into physically risky positions - in front of the net, in the corners, fighting for the puck with bigger and stronger players. <br>", &CPlayer::bravery,
       RATING_NAME("Mental Toughness"), "Mental Toughness: The goaltender's ability to recover after letting in a goal. <br>", &CPlayer::mentalToughness},
      {"Determination", RATING_NAME("Determination"), "Determination: Player's tendency to be unaffected by bad news both during and after games, e.g. losses, going down by multiple goals, demotions to lower leagues, being benched. <br>", &CPlayer::determination},
      {"TeamPlayer", RATING_NAME("Team Player"), "Teamplayer: The player's ability and willingness to make use of his teammates, both offensively and defensively. <br>", &CPlayer::teamplayer},
      {"Leadership", RATING_NAME("Leadership"), "Leadership: The player's ability to positively influence the in-game performance and off-ice happiness of his teammates. <br>", &CPlayer::leadership},
      {"Temperament", RATING_NAME("Temperament"), "Temperament: The tendency of the player to respond rashly to opposing aggression, e.g. by taking retaliation penalties. <br>", &CPlayer::temperament,
       RATING_NAME("Stamina"), "Stamina (Goalies): The goaltender's ability to recover from fatigue between games, allowing him to be ready in time for his next start. <br>", &CPlayer::goalieStamina},
      {"Coachability", RATING_NAME("Professionalism"), "Professionalism: The player's tendency to play to the best of his abilities in bad or unpleasant circumstances.", &CPlayer::professionalism}}},
    {PlayerPagesScreen::kPhysicalBox,
     {{"Acceleration", RATING_NAME("Acceleration"), "Acceleration: How quickly the player reaches his maximum speed.", &CPlayer::acceleration},
      {"Agility", RATING_NAME("Agility"), "Agility: The player's ability to move quickly to evade opposing players, or respond to an opponent's evasions. <br>", &CPlayer::agility},
      {"Balance", RATING_NAME("Balance"), "Balance: The player's ability to remain upright in a controlled manner when in contact with an opposing player. <br>", &CPlayer::balance},
      {"Speed", RATING_NAME("Speed"), "Speed: How fast the player moves at his maximum speed.", &CPlayer::speed},
      {"Stamina", RATING_NAME("Stamina"), "Stamina: Influences how long the player can stay on the ice, both on a per-shift and per-game basis; basically his level of aerobic fitness. <br>", &CPlayer::stamina},
      {"Strength", RATING_NAME("Strength"), "Strength: The physical strength of the player as applicable to hockey situations. <br>", &CPlayer::strength},
      {"Fighting", RATING_NAME("Fighting"), "Fighting: The player's willingness to fight and skill at doing so. <br>", &CPlayer::fighting}}},
    {PlayerPagesScreen::kAllGoalieBox,
     {{"GoaliePositioning", RATING_NAME("Positioning"), "Positioning: The goalie's ability to position himself in the best technical way to make the save. <br>", &CPlayer::goaliePositioning},
      {"GoaliePassing", RATING_NAME("Passing"), "Passing (Goalies): The goalie's ability to make an accurate and intelligent pass to a teammate. <br>", &CPlayer::goaliePassing},
      {"GoaliePokecheck", RATING_NAME("Pokecheck"), "Poke Check: The goalie's ability to knock the puck away from a player close to the net, particularly on breakaways, and his ability to intercept passes across or near the crease.  <br>", &CPlayer::pokecheck},
      {"GoalieBlocker", RATING_NAME("Blocker"), "Blocker: The goalie's ability to stop shots aimed high on his stick side. <br>", &CPlayer::blocker},
      {"GoalieGlove", RATING_NAME("Glove"), "Glove: The goalie's ability to stop shots aimed high on his glove side. <br>", &CPlayer::glove},
      {"GoalieRebound", RATING_NAME("Rebound"), "Rebound: The goalie's ability to control the frequency, direction, and distance of rebounds after he makes a save. <br>", &CPlayer::rebound},
      {"GoalieRecovery", RATING_NAME("Recovery"), "Recovery: The goalie's ability to get into position again after making a save, or attempting to make one. <br>", &CPlayer::recovery},
      {"GoaliePuckhandling", RATING_NAME("Puckhandling"), "Puckhandling (Goalies): The goalie's ability to hold on to the puck while carrying it. <br>", &CPlayer::goaliePuckhandling},
      {"GoalieLowShots", RATING_NAME("Low Shots"), "Low Shots: The goalie's ability to stop shots aimed below the reach of his glove/blocker, on either side or through the 5-hole. <br>", &CPlayer::lowShots},
      {"GoalieSkating", RATING_NAME("Skating"), "Skating: The goalie's skating ability.", &CPlayer::goalieSkating},
      {"GoalieReflexes", RATING_NAME("Reflexes"), "Reflexes: The physical ability of the goalie to respond quickly to a shot. <br>", &CPlayer::reflexes}}},
};
// clang-format on

#undef RATING_NAME

// Finds a label by the object name BuildRatingsPage gave it. findChild returns nullptr when
// nothing matches and FillRatingsPage uses the result unchecked, so prefixes and keys must be the
// same in both methods.
QLabel* RowLabel(QWidget* box, const char* prefix, const char* key) {
  return box->findChild<QLabel*>(QLatin1String(prefix) + QLatin1String(key));
}

}  // namespace

// Creates the boxes and empty labels; texts, pictures and visibility are left to FillRatingsPage,
// which relies on this having run. Sizes are read here once, so the page and contractPanel must
// already have their widths.
void PlayerPagesScreen::BuildRatingsPage() {
  const int w = width();
  const int h = height();
  const int l = contractPanel->width();
  // Two columns share what the contract panel leaves. With w = 1000 and l = 290, wA is 350: the
  // left column spans 300 to 650, and the right one starts at xD = 655 and is 340 wide, ending 5
  // short of the edge.
  const int wA = (w - l - 10) / 2;
  const int hA = int(h / 2.75);
  const int top = layout.top;
  // Over the live game the two skater boxes keep their misspelt titles.
  AddBox(kAllOffensiveBox, layout.inGame ? QStringLiteral("OFENSIVE RATINGS") : QStringLiteral("OFFENSIVE RATINGS"),
         l + 10, top, wA, hA);
  // Takes the same corner as the offensive box but is taller, having eleven rows instead of seven.
  // The overlap does no harm because FillRatingsPage shows one or the other.
  AddBox(kAllGoalieBox, QStringLiteral("GOALIE RATINGS"), l + 10, top, wA, h / 2);
  AddBox(kMentalBox, QStringLiteral("MENTAL RATINGS"), l + 10, top + hA + 5, wA, hA);
  // The mental box serves skaters and goalies but sits below boxes of different height, so both
  // placements are stored: x, y for a skater, y for a goalie, width, height for a skater, height
  // for a goalie. With h = 550, hA is 200, so the box starts at top + 205 for a skater and at top
  // + 280 for a goalie.
  mentalBoxPlacement[0] = l + 10;
  mentalBoxPlacement[1] = top + hA + 5;
  mentalBoxPlacement[2] = top + h / 2 + 5;
  mentalBoxPlacement[3] = wA;
  mentalBoxPlacement[4] = hA;
  mentalBoxPlacement[5] = hA;
  const int xD = l + wA + 15;
  AddBox(kAllDefensiveBox, layout.inGame ? QStringLiteral("DEENSIVE RATINGS") : QStringLiteral("DEFENSIVE RATINGS"), xD,
         top, w - xD - 5, hA);
  AddBox(kPhysicalBox, QStringLiteral("PHYSICAL RATINGS"), xD, top + hA + 5, w - xD - 5, hA);

  // Runs after the AddBox calls because it takes the boxes, and their final widths, from boxes.
  for (const RatingBox& ratingBox : kRatingBoxes) {
    BackgroundLabel* box = boxes[ratingBox.box];
    const int bw = box->width();
    // About a third of the width goes to the name. In a box 300 wide n is 95: the name spans 10 to
    // 105 and the bar 110 to 290, leaving a margin of 10.
    const int n = bw / 3 - 5;
    for (int i = 0; i < ratingBox.rows.size(); ++i) {
      const QString key = QLatin1String(ratingBox.rows.at(i).key);
      // The first 35 pixels are left free above the rows. The eleventh goalie row starts at 235
      // and ends at 255, so a further row needs a box at least 275 high.
      const int y = 35 + 20 * i;
      auto* name = new QLabel(box);
      name->setObjectName(QStringLiteral("Rating_") + key);
      name->setGeometry(10, y, n, 20);
      // Siblings created later are drawn on top in Qt, so the background must come before the bar.
      for (const char* prefix : {"RatingBg_", "RatingBar_"}) {
        auto* bar = new QLabel(box);
        bar->setObjectName(QLatin1String(prefix) + key);
        bar->setGeometry(n + 15, y + 2, bw - n - 25, 16);
        // Stretches the pixmap to the label, so skin images of another size still fit the row.
        bar->setScaledContents(true);
      }
      // Created last so that the number stays readable over the left end of the bar, which it
      // overlaps.
      auto* value = new QLabel(box);
      value->setObjectName(QStringLiteral("RatingVal_") + key);
      value->setGeometry(n + 10, y, 35, 20);
      value->setAlignment(Qt::AlignCenter);
    }
  }
}

// Refreshes the existing labels for shownPlayer, which must be set. It can run again for another
// player: whatever one kind of player changes or hides is set again for the next.
void PlayerPagesScreen::FillRatingsPage() {
  const CPlayer& p = *shownPlayer;
  const bool skater = p.IsSkater();
  const int* m = mentalBoxPlacement;
  // Moves the shared box to the placement stored for this kind of player; left at the skater
  // position, it would overlap the taller goalie box.
  boxes[kMentalBox]->setGeometry(m[0], skater ? m[1] : m[2], m[3], skater ? m[4] : m[5]);

  const bool visible = RatingsVisible();
  const QPixmap background = LoadRatingBarBackground();
  // All boxes are filled, including those hidden at the end, so the loop needs no case for the
  // kind of player.
  for (const RatingBox& ratingBox : kRatingBoxes) {
    BackgroundLabel* box = boxes[ratingBox.box];
    for (int i = 0; i < ratingBox.rows.size(); ++i) {
      const RatingRow& row = ratingBox.rows.at(i);
      QLabel* name = RowLabel(box, "Rating_", row.key);
      QLabel* number = RowLabel(box, "RatingVal_", row.key);
      QLabel* bg = RowLabel(box, "RatingBg_", row.key);
      QLabel* bar = RowLabel(box, "RatingBar_", row.key);
      if (!visible) {
        // Only the first row speaks, and only its name changes.
        if (i == 0) name->setText(ProfileText("No Info Available"));
        // The name of row 0 carries the message for the box; the remaining names are hidden along
        // with the numbers and bars.
        name->setVisible(i == 0);
        for (QLabel* label : {number, bg, bar}) label->hide();
        continue;
      }
      // Both conditions are needed: a skater keeps the ordinary line even in rows with an
      // alternative, and a goalie keeps it in rows without one, such as Aggression.
      const bool goalieLine = !skater && row.goalieRating;
      name->setText(ProfileText(goalieLine ? row.goalieName : row.name));
      if (layout.tooltips) name->setToolTip(QLatin1String(goalieLine ? row.goalieTooltip : row.tooltip));
      // The stored rating is converted to the viewing team's estimate first, and that one value
      // feeds both number and bar, so the two can't disagree.
      const int v = p.GetScoutedRating(viewerTeam, double(p.*(goalieLine ? row.goalieRating : row.rating)));
      number->setText(QString::number(v));
      bg->setPixmap(background);
      bar->setPixmap(LoadRatingBarImage(v));
      // Undoes the hiding from an earlier fill in which the ratings were not visible.
      for (QLabel* label : {name, number, bg, bar}) label->show();
    }
  }
  // Skaters get the offensive, defensive and physical boxes, goalies the goalie box. The mental
  // box isn't touched here because both use it.
  boxes[kAllOffensiveBox]->setVisible(skater);
  boxes[kAllDefensiveBox]->setVisible(skater);
  boxes[kPhysicalBox]->setVisible(skater);
  boxes[kAllGoalieBox]->setVisible(!skater);
}
