// The rating kinds of the player table: 4 "Skater Ratings" and 5 "Goalie Ratings" (summary
// values), 6 to 10 the single attributes by group.
#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/ratingcomparators.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertablevalues.h"
#include "world/records/base/starvalues.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
using RatingSource = int (*)(const CPlayer&);

// Turns a plain attribute field into a function of the RatingSource type, so that WriteRating can
// treat stored attributes and computed ratings alike.
template <quint16 CPlayer::*Field>
int Attribute(const CPlayer& p) {
  return p.*Field;
}

// These wrappers exist because a RatingSource is a pointer to a free function, which a member
// function does not match. They also fix which getter stands behind which column.
int Skating(const CPlayer& p) { return p.GetSkatingValue(); }
int Shooting(const CPlayer& p) { return p.GetShootingValue(); }
// The getters with lettered names get their meaning from the columns they feed: A is shown as PLA,
// B as PHY, C as CHA, D as GCON and E as GCHA. Swapping two of them would still compile and would
// show the wrong rating under a label.
int Playmaking(const CPlayer& p) { return p.GetCompositeRatingA(); }
int Defending(const CPlayer& p) { return p.GetDefensiveCompositeRating(); }
int Physical(const CPlayer& p) { return p.GetCompositeRatingB(); }
int Conditioning(const CPlayer& p) { return p.GetConditioningValue(); }
int Character(const CPlayer& p) { return p.GetCompositeRatingC(); }
int HockeySense(const CPlayer& p) { return p.GetHockeySenseValue(); }
// GTEC is fed by the stick rating, and GHIS, two functions below, by the hands rating.
int GoalieTechnique(const CPlayer& p) { return p.GetGoalieStickRating(); }
int GoaliePositioning(const CPlayer& p) { return p.GetGoaliePositionRating(); }
int GoalieHighShots(const CPlayer& p) { return p.GetGoalieHandsRating(); }
int GoalieConditioning(const CPlayer& p) { return p.GetCompositeRatingD(); }
int GoalieCharacter(const CPlayer& p) { return p.GetCompositeRatingE(); }

// The summary views show a player the viewer's team has any report on; the attribute views
// need an accurate report. A commissioner sees every player.
bool RatingsVisible(const PlayerCell& cell, bool accurate) {
  // Tested before the team, so a commissioner passes even when the table has no viewing team.
  if (cell.fill.viewer && cell.fill.viewer->commissioner) return true;
  const CTeam* team = cell.fill.viewerTeam;
  // Without a team there are no reports to consult; the early return also keeps the next line from
  // using a null pointer.
  if (!team) return false;
  // A player with a report that is not accurate therefore shows numbers in kinds 4 and 5 but
  // dashes in kinds 6 to 10.
  return accurate ? team->HasAccurateScoutingReport(&cell.record) : team->HasScoutedPlayer(&cell.record);
}

// Source, report level and cap are all template arguments, so each combination becomes a separate
// plain function that fits the column's writer pointer.
template <RatingSource Source, bool Accurate, bool Capped>
void WriteRating(PlayerCell& cell) {
  // A hidden rating leaves here, before the source is read, so the cell holds nothing but the
  // dash.
  if (!RatingsVisible(cell, Accurate)) {
    cell.Text(QStringLiteral("-"));
    return;
  }
  // The cell never shows the source value directly: it first passes through the viewing team's
  // scouting, so the number can depend on who is looking.
  const int scouted = cell.record.GetScoutedRating(cell.fill.viewerTeam, static_cast<double>(Source(cell.record)));
  // Columns with the cap have the scouted number limited by ClampRatingValue; the others print it
  // as it comes.
  cell.Number(Capped ? ClampRatingValue(static_cast<quint16>(scouted)) : scouted);
}

// A summary column (kinds 4 and 5) and an attribute column (kinds 6 to 10).
template <RatingSource Source, bool Capped>
constexpr void (*kSummary)(PlayerCell&) = WriteRating<Source, false, Capped>;
// Fixes both choices at once: an attribute column needs an accurate report and is capped. For
// speed this stands for WriteRating<Attribute<&CPlayer::speed>, true, true>. The summary form
// above leaves the cap to the caller.
template <quint16 CPlayer::*Field>
constexpr void (*kAttribute)(PlayerCell&) = WriteRating<Attribute<Field>, true, true>;

// Gives every rating column the same shape: width 1, right-aligned and without a label function.
PlayerColumn Rating(const char* label, void (*write)(PlayerCell&), PlayerSortRule sort) {
  return {label, nullptr, 1, 1, kAlignRight, write, sort};
}

// Columns 0-2 of the overview, one width list for every screen width.
QVector<PlayerColumn> RatingLeadingColumns() {
  // Column 0 has a label function beside its text and no sort rule. The three fixed widths add up
  // to 40 + 40 + 145 = 225. All rating kinds begin with these columns, so a rating's index is its
  // place in its own list plus 3.
  return {
      {"DRE", Column0Label, -40, -40, kAlignLeft, WriteColumn0, nullptr},
      {"POS", nullptr, -40, -40, kAlignLeft, WritePosition,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      {"NAME", nullptr, -145, -145, kAlignLeft, WriteShortName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
  };
}

// The hidden columns follow the visible ones unless `hiddenColumn` says otherwise.
void AddKind(QVector<PlayerKind>& kinds, int number, const QVector<PlayerColumn>& ratings, int hiddenColumn = -1) {
  // The leading columns have to go in first, since the hidden index below is counted from the
  // complete list.
  QVector<PlayerColumn> columns = RatingLeadingColumns();
  columns += ratings;
  // Any negative value means "right after the last column". Kind 4 has 3 + 11 = 14 columns, so its
  // hidden ones start at 14; kind 10 also has 14 but passes 16 and starts there. The cast is there
  // because size() may return a type wider than int, which braces would not narrow silently.
  kinds.append({number, columns, hiddenColumn >= 0 ? hiddenColumn : static_cast<int>(columns.size()), {false, 2, {}}});
}
}  // namespace

// Appends seven kinds, 4 to 10, in ascending order. A rating is added by one entry that names
// label, writer and comparators; nothing checks that the three belong together, so they must be
// changed together.
void AddRatingPlayerKinds(QVector<PlayerKind>& kinds) {
  // Any report is enough here and no column is capped. PUC, FAC and FIG read single attributes
  // through Attribute, while the other eight call a getter that supplies the summary value.
  AddKind(
      kinds, 4,
      {
          Rating("SKA", kSummary<Skating, false>, SortBy<SortPlayersBySkatingAsc, SortPlayersBySkatingDesc>),
          Rating("SHO", kSummary<Shooting, false>, SortBy<SortPlayersByShootingAsc, SortPlayersByShootingDesc>),
          Rating("PUC", kSummary<Attribute<&CPlayer::puckHandling>, false>,
                 SortBy<SortPlayersByPuckhandlingAsc, SortPlayersByPuckhandlingDesc>),
          Rating("PLA", kSummary<Playmaking, false>, SortBy<SortPlayersByPlaymakingAsc, SortPlayersByPlaymakingDesc>),
          Rating("DEF", kSummary<Defending, false>, SortBy<SortPlayersByDefendingAsc, SortPlayersByDefendingDesc>),
          Rating("FAC", kSummary<Attribute<&CPlayer::faceoffs>, false>,
                 SortBy<SortPlayersByFaceoffRatingAsc, SortPlayersByFaceoffRatingDesc>),
          Rating("PHY", kSummary<Physical, false>, SortBy<SortPlayersByPhysicalAsc, SortPlayersByPhysicalDesc>),
          Rating("FIG", kSummary<Attribute<&CPlayer::fighting>, false>,
                 SortBy<SortPlayersByFightingRatingAsc, SortPlayersByFightingRatingDesc>),
          Rating("CON", kSummary<Conditioning, false>,
                 SortBy<SortPlayersByConditioningAsc, SortPlayersByConditioningDesc>),
          Rating("CHA", kSummary<Character, false>, SortBy<SortPlayersByCharacterAsc, SortPlayersByCharacterDesc>),
          Rating("HOS", kSummary<HockeySense, false>,
                 SortBy<SortPlayersByHockeySenseAsc, SortPlayersByHockeySenseDesc>),
      });
  // Seven of the nine columns are capped; GCON and GCHA are not. GPOS shows the positioning
  // composite, whereas the GPOS of kind 10 shows the single attribute. GLOS reads the same field
  // as GLSH in kind 10.
  AddKind(kinds, 5,
          {
              Rating("GSKA", kSummary<Attribute<&CPlayer::goalieSkating>, true>,
                     SortBy<SortPlayersByGoalieSkatingAsc, SortPlayersByGoalieSkatingDesc>),
              Rating("GTEC", kSummary<GoalieTechnique, true>,
                     SortBy<SortPlayersByGoalieTechniqueAsc, SortPlayersByGoalieTechniqueDesc>),
              Rating("GPOS", kSummary<GoaliePositioning, true>,
                     SortBy<SortPlayersByGoaliePositioningAsc, SortPlayersByGoaliePositioningDesc>),
              Rating("GREF", kSummary<Attribute<&CPlayer::reflexes>, true>,
                     SortBy<SortPlayersByReflexesAsc, SortPlayersByReflexesDesc>),
              Rating("GREB", kSummary<Attribute<&CPlayer::rebound>, true>,
                     SortBy<SortPlayersByReboundAsc, SortPlayersByReboundDesc>),
              Rating("GHIS", kSummary<GoalieHighShots, true>,
                     SortBy<SortPlayersByGoalieHighShotsAsc, SortPlayersByGoalieHighShotsDesc>),
              Rating("GLOS", kSummary<Attribute<&CPlayer::lowShots>, true>,
                     SortBy<SortPlayersByLowShotsAsc, SortPlayersByLowShotsDesc>),
              Rating("GCON", kSummary<GoalieConditioning, false>,
                     SortBy<SortPlayersByGoalieConditioningAsc, SortPlayersByGoalieConditioningDesc>),
              Rating("GCHA", kSummary<GoalieCharacter, false>,
                     SortBy<SortPlayersByGoalieCharacterAsc, SortPlayersByGoalieCharacterDesc>),
          });
  // The first kind that needs an accurate report. It mixes skater and goalie fields: GMEN and GSTA
  // stand beside the general character attributes, for whichever player the row holds. Nine
  // ratings put the hidden columns at 12.
  AddKind(kinds, 6,
          {
              Rating("AGG", kAttribute<&CPlayer::aggression>,
                     SortBy<SortPlayersByAggressionAsc, SortPlayersByAggressionDesc>),
              Rating("BRA", kAttribute<&CPlayer::bravery>, SortBy<SortPlayersByBraveryAsc, SortPlayersByBraveryDesc>),
              Rating("DET", kAttribute<&CPlayer::determination>,
                     SortBy<SortPlayersByDeterminationAsc, SortPlayersByDeterminationDesc>),
              Rating("TPL", kAttribute<&CPlayer::teamplayer>,
                     SortBy<SortPlayersByTeamplayerAsc, SortPlayersByTeamplayerDesc>),
              Rating("LEA", kAttribute<&CPlayer::leadership>,
                     SortBy<SortPlayersByLeadershipAsc, SortPlayersByLeadershipDesc>),
              Rating("TEM", kAttribute<&CPlayer::temperament>,
                     SortBy<SortPlayersByTemperamentAsc, SortPlayersByTemperamentDesc>),
              Rating("PRO", kAttribute<&CPlayer::professionalism>,
                     SortBy<SortPlayersByProfessionalismAsc, SortPlayersByProfessionalismDesc>),
              Rating("GMEN", kAttribute<&CPlayer::mentalToughness>,
                     SortBy<SortPlayersByMentalToughnessAsc, SortPlayersByMentalToughnessDesc>),
              Rating("GSTA", kAttribute<&CPlayer::goalieStamina>,
                     SortBy<SortPlayersByGoalieStaminaAsc, SortPlayersByGoalieStaminaDesc>),
          });
  // FIG reads the same field and uses the same comparators as in kind 4, but through the attribute
  // writer: capped, and a dash without an accurate report. With seven ratings the hidden columns
  // start at 10, as in kinds 8 and 9.
  AddKind(
      kinds, 7,
      {
          Rating("ACC", kAttribute<&CPlayer::acceleration>,
                 SortBy<SortPlayersByAccelerationAsc, SortPlayersByAccelerationDesc>),
          Rating("AGI", kAttribute<&CPlayer::agility>, SortBy<SortPlayersByAgilityAsc, SortPlayersByAgilityDesc>),
          Rating("BAL", kAttribute<&CPlayer::balance>, SortBy<SortPlayersByBalanceAsc, SortPlayersByBalanceDesc>),
          Rating("SPE", kAttribute<&CPlayer::speed>, SortBy<SortPlayersBySpeedAsc, SortPlayersBySpeedDesc>),
          Rating("STA", kAttribute<&CPlayer::stamina>, SortBy<SortPlayersByStaminaAsc, SortPlayersByStaminaDesc>),
          Rating("STR", kAttribute<&CPlayer::strength>, SortBy<SortPlayersByStrengthAsc, SortPlayersByStrengthDesc>),
          Rating("FIG", kAttribute<&CPlayer::fighting>,
                 SortBy<SortPlayersByFightingRatingAsc, SortPlayersByFightingRatingDesc>),
      });
  // PUC repeats the puckHandling field of kind 4 under the stricter report rule, so one player can
  // have a number there and a dash here.
  AddKind(
      kinds, 8,
      {
          Rating("SCR", kAttribute<&CPlayer::screening>, SortBy<SortPlayersByScreeningAsc, SortPlayersByScreeningDesc>),
          Rating("GOP", kAttribute<&CPlayer::gettingOpen>,
                 SortBy<SortPlayersByGettingOpenAsc, SortPlayersByGettingOpenDesc>),
          Rating("PAS", kAttribute<&CPlayer::passing>, SortBy<SortPlayersByPassingAsc, SortPlayersByPassingDesc>),
          Rating("PUC", kAttribute<&CPlayer::puckHandling>,
                 SortBy<SortPlayersByPuckhandlingAsc, SortPlayersByPuckhandlingDesc>),
          Rating("SAC", kAttribute<&CPlayer::shootingAccuracy>,
                 SortBy<SortPlayersByShootingAccuracyAsc, SortPlayersByShootingAccuracyDesc>),
          Rating("SRA", kAttribute<&CPlayer::shootingRange>,
                 SortBy<SortPlayersByShootingRangeAsc, SortPlayersByShootingRangeDesc>),
          Rating("ORE", kAttribute<&CPlayer::offensiveRead>,
                 SortBy<SortPlayersByOffensiveReadAsc, SortPlayersByOffensiveReadDesc>),
      });
  // Two labels occur twice in this table: "POS" is the playing position in column 1 and the
  // positioning attribute in column 6, and "DRE" is the text of column 0 and the defensive read in
  // column 9. Columns here have to be told apart by index, not by label.
  AddKind(
      kinds, 9,
      {
          Rating("CHE", kAttribute<&CPlayer::checking>, SortBy<SortPlayersByCheckingAsc, SortPlayersByCheckingDesc>),
          Rating("FAC", kAttribute<&CPlayer::faceoffs>,
                 SortBy<SortPlayersByFaceoffRatingAsc, SortPlayersByFaceoffRatingDesc>),
          Rating("HIT", kAttribute<&CPlayer::hitting>, SortBy<SortPlayersByHittingAsc, SortPlayersByHittingDesc>),
          Rating("POS", kAttribute<&CPlayer::positioning>,
                 SortBy<SortPlayersByPositioningAsc, SortPlayersByPositioningDesc>),
          Rating("SBL", kAttribute<&CPlayer::shotBlocking>,
                 SortBy<SortPlayersByShotBlockingAsc, SortPlayersByShotBlockingDesc>),
          Rating("STC", kAttribute<&CPlayer::stickchecking>,
                 SortBy<SortPlayersByStickcheckingAsc, SortPlayersByStickcheckingDesc>),
          Rating("DRE", kAttribute<&CPlayer::defensiveRead>,
                 SortBy<SortPlayersByDefensiveReadAsc, SortPlayersByDefensiveReadDesc>),
      });
  // GPOS shows the attribute and sorts by the positioning composite, as the goalie summary does.
  AddKind(
      kinds, 10,
      {
          Rating("GPOS", kAttribute<&CPlayer::goaliePositioning>,
                 SortBy<SortPlayersByGoaliePositioningAsc, SortPlayersByGoaliePositioningDesc>),
          Rating("GPAS", kAttribute<&CPlayer::goaliePassing>,
                 SortBy<SortPlayersByGoaliePassingAsc, SortPlayersByGoaliePassingDesc>),
          Rating("GPOK", kAttribute<&CPlayer::pokecheck>,
                 SortBy<SortPlayersByGoaliePokeCheckAsc, SortPlayersByGoaliePokeCheckDesc>),
          Rating("GBLO", kAttribute<&CPlayer::blocker>, SortBy<SortPlayersByBlockerAsc, SortPlayersByBlockerDesc>),
          Rating("GGLO", kAttribute<&CPlayer::glove>, SortBy<SortPlayersByGloveAsc, SortPlayersByGloveDesc>),
          Rating("GREB", kAttribute<&CPlayer::rebound>, SortBy<SortPlayersByReboundAsc, SortPlayersByReboundDesc>),
          Rating("GREC", kAttribute<&CPlayer::recovery>, SortBy<SortPlayersByRecoveryAsc, SortPlayersByRecoveryDesc>),
          Rating("GPUC", kAttribute<&CPlayer::goaliePuckhandling>,
                 SortBy<SortPlayersByGoaliePuckhandlingAsc, SortPlayersByGoaliePuckhandlingDesc>),
          Rating("GLSH", kAttribute<&CPlayer::lowShots>, SortBy<SortPlayersByLowShotsAsc, SortPlayersByLowShotsDesc>),
          Rating("GSKA", kAttribute<&CPlayer::goalieSkating>,
                 SortBy<SortPlayersByGoalieSkatingAsc, SortPlayersByGoalieSkatingDesc>),
          Rating("GREF", kAttribute<&CPlayer::reflexes>, SortBy<SortPlayersByReflexesAsc, SortPlayersByReflexesDesc>),
      },
      16);
}
