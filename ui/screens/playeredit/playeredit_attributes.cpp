// The player editor's ATTRIBUTES page: six panels of spin boxes, every attribute for every player.
#include <QLabel>
#include <QString>

#include "ui/screens/playeredit/playereditscreen.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/players/playeredit.h"

namespace {

// Builds the attributes page from constant tables, one table per panel. BuildAttributes hands each
// table to AddRows, which makes a spin box for every row and asks Maximum for its upper limit. The
// field string ties a row to its data: updateScreen and saveSlot look the box up under the
// attribute's key, and Maximum compares the same string with the names of the edited potentials
// and attributes. A changed field string therefore cuts the box off from its data and its limit,
// while a changed caption alters the shown text alone.
struct AttributeRow {
  const char* header;
  const char* caption;
  const char* field;
};
// QT_TRANSLATE_NOOP leaves the caption as it is and merely marks it for the translation tools
// under the PlayerEditScreen context. The lookup happens in AddRows through PlayerEditScreen::tr,
// so the context here must stay that class name.
#define ROW(header, caption, field) \
  { header, QT_TRANSLATE_NOOP("PlayerEditScreen", caption), field }

const AttributeRow kHiddenRows[] = {
    ROW("Injury PronenessHeader", "Injury Proneness", "_InjuryProneness"),
    ROW("BigGamesHeader", "Big Games", "_BigGames"),
    ROW("ConsistencyHeader", "Consistency", "_Consistency"),
    ROW("AdaptabilityHeader", "Adaptability", "_Adaptability"),
    ROW("GreedHeader", "Greed", "_Greed"),
    ROW("LoyaltyHeader", "Loyalty", "_Loyalty"),
    ROW("AmbitionHeader", "Ambition", "_Ambition"),
    ROW("SportmanshipHeader", "Sportmanship", "_Sportmanship"),
    ROW("AgingHeader", "Aging", "_Aging"),
    ROW("PassShootTendencyHeader", "Pass/Shoot Tendency", "_PassShootTendency"),
    ROW("CoachabilityHeader", "Coachability", "_Coachability"),
};
const AttributeRow kMentalRows[] = {
    ROW("AggressionHeader", "Aggression", "_Aggression"),
    ROW("BraveryHeader", "Bravery", "_Bravery"),
    ROW("DeterminationHeader", "Determination", "_Determination"),
    ROW("TeamplayerHeader", "Teamplayer", "_Teamplayer"),
    ROW("LeadershipHeader", "Leadership", "_Leadership"),
    ROW("ProfessionalismHeader", "Professionalism", "_Professionalism"),
    ROW("TemperamentHeader", "Temperament", "_Temperament"),
    ROW("MentalToughnessHeader", "Mental Toughness", "_MentalToughness"),
    ROW("GoalieStaminaHeader", "Goalie Stamina", "_Goalie Stamina"),
};
const AttributeRow kPhysicalRows[] = {
    ROW("AccelerationHeader", "Acceleration", "_Acceleration"),
    ROW("AgilityHeader", "Agility", "_Agility"),
    ROW("BalanceHeader", "Balance", "_Balance"),
    ROW("SpeedHeader", "Speed", "_Speed"),
    ROW("StaminaHeader", "Stamina", "_Stamina"),
    ROW("StrengthHeader", "Strength", "_Strength"),
    ROW("FightingHeader", "Fighting", "_Fighting"),
};
const AttributeRow kOffenseRows[] = {
    ROW("OffensivePotentialHeader", "Offensive Potential", "_OffensivePotential"),
    ROW("ScreeningHeader", "Screening", "_Screening"),
    ROW("GettingOpenHeader", "Getting Open", "_GettingOpen"),
    ROW("PassingHeader", "Passing", "_Passing"),
    ROW("PuckhandlingHeader", "Puckhandling", "_Puckhandling"),
    ROW("ShootingAccuracyHeader", "Shooting Accuracy", "_ShootingAccuracy"),
    ROW("ShootingRangeHeader", "Shooting Range", "_ShootingRange"),
    ROW("OffensiveReadHeader", "Offensive Read", "_Offensive Read"),
};
// Caption and field may differ, as in the row shown as Stickchecking whose key is _Pokechecking.
// Go by the field when tracing a value.
const AttributeRow kDefenseRows[] = {
    ROW("DefensivePotentialHeader", "Defensive Potential", "_DefensivePotential"),
    ROW("CheckingHeader", "Checking", "_Checking"),
    ROW("HittingHeader", "Hitting", "_Hitting"),
    ROW("PositioningHeader", "Positioning", "_Positioning"),
    ROW("PokecheckingHeader", "Stickchecking", "_Pokechecking"),
    ROW("ShotBlockingHeader", "Shot Blocking", "_ShotBlocking"),
    ROW("FaceoffsHeader", "Faceoffs", "_Faceoffs"),
    ROW("DefensiveReadHeader", "Defensive Read", "_DefensiveRead"),
};
// Passing, Positioning and Puckhandling also appear in the offense and defense tables, so the
// fields here carry a G. SetupUi indexes all panels' boxes together by object name, and two boxes
// with one name could not be told apart.
const AttributeRow kGoalieRows[] = {
    ROW("GoaliePotentialHeader", "Goalie Potential", "_GoaliePotential"),
    ROW("GBlockerHeader", "Blocker", "_Blocker"),
    ROW("GGloveHeader", "Glove", "_Glove"),
    ROW("GPassingHeader", "Passing", "_GPassing"),
    ROW("GPokeCheckHeader", "Poke Check", "_PokeCheck"),
    ROW("GPositioningHeader", "Positioning", "_GPositioning"),
    ROW("GReboundHeader", "Rebound", "_Rebound"),
    ROW("GRecoveryHeader", "Recovery", "_Recovery"),
    ROW("GPuckhandlingHeader", "Puckhandling", "_GPuckhandling"),
    ROW("GLowShotsHeader", "Low Shots", "_LowShots"),
    ROW("GReflexesHeader", "Reflexes", "_Reflexes"),
    ROW("GSkatingHeader", "Skating", "_Skating"),
};
#undef ROW

// The box's maximum: the potentials', else the world's for that attribute.
int Maximum(const char* field) {
  // Potentials are searched first and share one limit. A field found in neither list gets 0, which
  // leaves its box with the range 0 to 0.
  for (int i = 0; i < kEditedPotentialCount; ++i)
    if (qstrcmp(kEditedPotentials[i].name, field) == 0) return kMaxEditedPotential;
  for (int i = 0; i < kEditedAttributeCount; ++i)
    if (qstrcmp(kEditedAttributes[i].name, field) == 0) return kEditedAttributes[i].maximum;
  return 0;
}

// N is deduced from the table, so a row added to a table needs no count changed elsewhere.
template <int N>
void AddRows(QWidget* panel, const AttributeRow (&rows)[N]) {
  const EditorRows layout(panel);
  bool alternate = true;
  for (int i = 0; i < N; ++i) {
    // Coachability keeps the plain style of the row before it.
    if (i > 0 && qstrcmp(rows[i].header, "CoachabilityHeader") != 0) alternate = !alternate;
    auto* spin = layout.Field<SpinBox>(35 + kEditorRowHeight * i, alternate, rows[i].header,
                                       PlayerEditScreen::tr(rows[i].caption), rows[i].field, kEditorRowHeight - 1);
    // QSpinBox clamps setValue to its range, which by default ends at 99, so the range has to be
    // set before updateScreen loads a value.
    spin->setRange(0, Maximum(rows[i].field));
  }
}

}  // namespace

// The panels must already exist and have their size, which SetupUi sees to before it calls this.
void PlayerEditScreen::BuildAttributes() {
  AddRows(panels[kHidden], kHiddenRows);
  AddRows(panels[kMental], kMentalRows);
  AddRows(panels[kPhysical], kPhysicalRows);
  AddRows(panels[kOffense], kOffenseRows);
  AddRows(panels[kDefense], kDefenseRows);
  AddRows(panels[kGoalie], kGoalieRows);
}
