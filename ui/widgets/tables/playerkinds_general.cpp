// The general kinds of the player table: 0 "Info", 1 "Biography" and 3 "Health Status".
#include <QHash>
#include <memory>

#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playerkinds.h"
#include "world/order/ordering.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertablevalues.h"
#include "world/records/base/textformat.h"
#include "world/records/base/wordtables.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"

namespace {
// The heading follows the rules of the table team's league for the table's season. Missing rules
// or a cap of 0 both give "SALARY".
QString SalaryLabel(const PlayerFillContext& fill) {
  return fill.tableRules && fill.tableRules->salaryCap > 0 ? TableText("CAP HIT") : TableText("SALARY");
}

// Column 0 of the health view: "CTR " with a trailing blank from mode 2 on.
QString HealthColumn0Label(const PlayerFillContext& fill) {
  // The blank is part of the source text. Qt matches source texts exactly, so "CTR " here and the
  // "CTR" of the shared label are two separate entries for a translator.
  return fill.column0Mode <= 1 ? QStringLiteral("DRE") : TableText("CTR ");
}

// The salary column sorts by the current cap hit under rules with a cap, else by the cap hit
// counted for his franchise team.
PlayerSortPair SalaryOrder(const PlayerSortContext& sort) {
  // Missing rules count as rules without a cap. The choice is made when the pair is built, so one
  // sort uses the same measure from start to end.
  if (sort.rules && sort.rules->salaryCap > 0) return {SortPlayersByCurrentCapHitAsc, SortPlayersByCurrentCapHitDesc};
  return {SortPlayersByCapHitAsc, SortPlayersByCapHitDesc};
}

// The average game score of all his games in the table's statistics league (no such league:
// his team's), the figure the GR cell shows. It rebuilds his scratch totals.
double StatisticsLeagueScore(const CPlayer* player, int league) {
  // The cast is needed because comparators receive const players while the calculation writes to
  // the record. After a sort by GR or after its cell is written, the totals on the player are
  // those of this calculation, so code that shows other totals has to take them again.
  return const_cast<CPlayer*>(player)->GetAverageGameScore(0, league, -1);
}

// GR and LAST 5 sort by the figure the GR cell shows, smaller first for the ascending
// indicator; ties by last name. The figure is worked out once per player and sort.
PlayerSortPair GameRatingOrder(const PlayerSortContext& sort) {
  // Copied out of the context, so that the comparators do not depend on the context after this
  // function returns.
  const int league = sort.statisticsLeague;
  // Held through a shared pointer because the score lambda is copied into both comparators, and a
  // sort may copy those again; all copies then fill one table. A new pair starts with an empty
  // table, so figures are not carried over from an earlier sort.
  auto scores = std::make_shared<QHash<const CPlayer*, double>>();
  auto score = [league, scores](const CPlayer* p) {
    // With 25 players the figure is calculated at most 25 times, however many comparisons the sort
    // makes. A fixed figure per player also keeps the order consistent during the sort. The key is
    // the player's address, so the records must stay where they are until the sort ends.
    auto found = scores->constFind(p);
    if (found != scores->constEnd()) return *found;
    // insert returns an iterator to the new entry, and reading it gives the stored figure without
    // a second lookup.
    return *scores->insert(p, StatisticsLeagueScore(p, league));
  };
  return {[score](const CPlayer* a, const CPlayer* b) { return KeyThenLastName(score(a), score(b), false, a, b); },
          [score](const CPlayer* a, const CPlayer* b) { return KeyThenLastName(score(a), score(b), true, a, b); }};
}

void WriteFitness(PlayerCell& cell) {
  // Goalies have a condition text of their own, so the position decides which of the two is asked
  // for.
  cell.Text(cell.record.IsSkater() ? cell.record.GetConditionText() : cell.record.GetGoalieConditionText());
}

void WriteCapHit(PlayerCell& cell) {
  // The text depends on two teams: the one the table is seen from, along with its rules, and that
  // of the active manager.
  cell.Text(GetCapHitCellText(cell.record, cell.fill.tableTeam, cell.fill.tableRules, cell.fill.viewerTeam));
}

void WriteGameRating(PlayerCell& cell) {
  // Uses the same helper and league as GameRatingOrder, which keeps cell and order in step. The
  // order compares the number itself and not this text.
  cell.Text(ConvertDoubleToString(0, StatisticsLeagueScore(&cell.record, cell.fill.statisticsLeague)));
}

// The injury columns of the health view: "-" unless he is injured with a known injury type.
const CInjuryType* InjuryOf(const CPlayer& player) {
  // A negative injury index means not injured and skips the lookup. An index without a type gives
  // null as well, so callers have a single case to test.
  return player.injury >= 0 ? GetInjuryTypeByIndex(player.injury) : nullptr;
}

void WriteInjuryDays(PlayerCell& cell) {
  const quint16 days = cell.record.injuryDaysLeft;
  // Both conditions are needed: days left without a known injury show a dash, and so does a known
  // injury with 0 days left.
  cell.Text(InjuryOf(cell.record) && days > 0 ? ConvertDaysToString(days) : QStringLiteral("-"));
}

void WriteDayToDay(PlayerCell& cell) {
  const quint16 percent = cell.record.injuryReduction;
  // Follows the rule of the days column: a known injury with a reduction of 30 shows the number
  // 30, while a reduction of 0 or no injury shows a dash.
  if (InjuryOf(cell.record) && percent > 0)
    cell.Number(percent);
  else
    cell.Text(QStringLiteral("-"));
}

template <class Writer>
void WithInjury(PlayerCell& cell, Writer write) {
  // The writer is called at once and just for an injury whose type is known, so it may capture the
  // cell by reference and use the type without a test.
  if (const CInjuryType* type = InjuryOf(cell.record))
    write(*type);
  else
    cell.Text(QStringLiteral("-"));
}

// The leading columns and the three labels of the info and biography views.
QVector<PlayerColumn> LeadingColumns() {
  // Returns a new list on each call, so each view can append to its own copy. NAME is 125 pixels
  // wide on screens below 1280 and 145 from there on. These are columns 0 to 5, and the numbers
  // given with both views count on NAME staying at 2.
  return {
      {"DRE", Column0Label, -40, -40, kAlignLeft, WriteColumn0, nullptr},
      {"POS", nullptr, -40, -40, kAlignLeft, WritePosition,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      {"NAME", nullptr, -125, -145, kAlignLeft, WriteShortName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      {"ST.", nullptr, -40, -40, kAlignCentre, WriteStatusLabel, nullptr},
      {"NAT", nullptr, -40, -40, kAlignCentre, WriteNationLabel,
       SortBy<SortPlayersByNationAsc, SortPlayersByNationDesc>},
      {"HAP", nullptr, -40, -40, kAlignCentre, WriteMoodLabel,
       SortBy<SortPlayersByHappinessDesc, SortPlayersByHappinessAsc>},
  };
}

// The first two values are the columns of HAP, 5, and NAT, 4. Both views take these from
// LeadingColumns, so moving them there means changing the values here.
const PlayerKindRegisters kOverviewRegisters{5, 4, 14, 15, 12};
}  // namespace

// Appends the kinds 0, 1 and 3. The first two begin with the shared leading columns; the health
// view lists its own, because its column 0 has another label and it leaves out the three picture
// labels.
void AddGeneralPlayerKinds(QVector<PlayerKind>& kinds) {
  QVector<PlayerColumn> info = LeadingColumns();
  // Twelve more columns follow the leading six, 6 to 17. ABILITY and POTENTIAL weigh 5 on a narrow
  // screen and 4 on a wide one, so the stars keep a larger share where space is short.
  info += {
      {"AGE", nullptr, 2, 2, kAlignRight, WriteAge, SortBy<SortPlayersByAgeAsc, SortPlayersByAgeDesc>},
      {"FIT.", nullptr, 3, 3, kAlignRight, WriteFitness, SortBy<SortPlayersByFitnessAsc, SortPlayersByFitnessDesc>},
      {"NR", nullptr, 2, 2, kAlignRight, [](PlayerCell& c) { c.Number(c.record.jersey); },
       SortBy<SortPlayersByJerseyNumberAsc, SortPlayersByJerseyNumberDesc>},
      {"SALARY", SalaryLabel, 5, 5, kAlignRight, WriteCapHit, SalaryOrder},
      {"LENGTH", nullptr, 4, 4, kAlignLeft, [](PlayerCell& c) { c.Text(GetContractLengthCellText(c.record)); },
       SortBy<SortPlayersByContractYearsLeftAsc, SortPlayersByContractYearsLeftDesc>},
      {"CON.", nullptr, 3, 3, kAlignLeft, [](PlayerCell& c) { c.Text(GetFranchiseAbbreviationText(c.record)); },
       SortBy<SortPlayersByFranchiseAbbreviationAsc, SortPlayersByFranchiseAbbreviationDesc>},
      {"WAIV", nullptr, 3, 3, kAlignLeft,
       [](PlayerCell& c) { c.Text(YesNo(c.record.IsSubjectToWaivers(true, false))); },
       SortBy<SortPlayersByWaiverStatusAsc, SortPlayersByWaiverStatusDesc>},
      {"GR", nullptr, 2, 2, kAlignLeft, WriteGameRating, GameRatingOrder},
      {"LAST 5", nullptr, 7, 7, kAlignLeft, [](PlayerCell& c) { c.Text(c.record.GetRecentScoresText()); },
       GameRatingOrder},
      {"ABILITY", nullptr, 5, 4, kAlignLeft, WriteAbilityStars,
       SortBy<SortPlayersByScoutedAbilityDesc, SortPlayersByScoutedAbilityAsc>},
      {"POTENTIAL", nullptr, 5, 4, kAlignLeft, WritePotentialStars,
       SortBy<SortPlayersByScoutedPotentialDesc, SortPlayersByScoutedPotentialAsc>},
      {"Lvl", nullptr, 1, 1, kAlignRight, WriteScoutingLevel,
       SortBy<SortPlayersByScoutingLevelDesc, SortPlayersByScoutingLevelAsc>, true},
  };
  // The hidden columns begin at 19, past Lvl at 17. The 2 is NAME, drawn green for rights held
  // elsewhere.
  kinds.append({0, info, 19, {false, 2, kOverviewRegisters}});

  QVector<PlayerColumn> biography = LeadingColumns();
  // Seven more columns make thirteen, 0 to 12. MAJOR ROLE is written here whether or not the
  // player has a contract.
  biography += {
      {"AGE", nullptr, 1, 1, kAlignRight, WriteAge, SortBy<SortPlayersByAgeAsc, SortPlayersByAgeDesc>},
      {"BIRTHPLACE", nullptr, 5, 5, kAlignLeft, [](PlayerCell& c) { c.Text(GetBirthplaceText(c.record)); },
       SortBy<SortPlayersByBirthplaceAsc, SortPlayersByBirthplaceDesc>},
      {"HEIGHT", nullptr, 2, 2, kAlignCentre, WriteHeight, SortBy<SortPlayersByHeightAsc, SortPlayersByHeightDesc>},
      {"WEIGHT", nullptr, 2, 2, kAlignCentre, WriteWeight, SortBy<SortPlayersByWeightAsc, SortPlayersByWeightDesc>},
      {"SHOOTS", nullptr, 2, 2, kAlignLeft, [](PlayerCell& c) { c.Text(c.record.GetHandednessText()); },
       SortBy<SortPlayersByHandednessAsc, SortPlayersByHandednessDesc>},
      {"MAJOR ROLE", nullptr, 4, 4, kAlignLeft, WriteMajorRole,
       SortBy<SortPlayersByMajorRoleAsc, SortPlayersByMajorRoleDesc>},
      {"SUPPLEMENTARY ROLE", nullptr, 4, 4, kAlignLeft,
       [](PlayerCell& c) { c.Text(ConvertSupplementaryRoleToString(c.record.supplementaryRole)); },
       SortBy<SortPlayersBySupplementaryRoleAsc, SortPlayersBySupplementaryRoleDesc>},
  };
  // The hidden columns begin at 19 as in the info view, although the last visible column is 12;
  // the position must lie past the visible columns but need not follow them directly.
  kinds.append({1, biography, 19, {false, 2, kOverviewRegisters}});

  // Nine columns, 0 to 8. The six injury columns pass the Desc comparator first, so it serves the
  // ascending order, and their cells all fall back to a dash without a known injury.
  const QVector<PlayerColumn> health = {
      {"DRE", HealthColumn0Label, -40, -40, kAlignLeft, WriteColumn0, nullptr},
      {"POS", nullptr, -40, -40, kAlignLeft, WritePosition,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      {"NAME", nullptr, -145, -145, kAlignLeft, WriteShortName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      {"DAYS", nullptr, 1, 1, kAlignLeft, WriteInjuryDays,
       SortBy<SortPlayersByInjuryDaysLeftDesc, SortPlayersByInjuryDaysLeftAsc>},
      {"DTD%", nullptr, 1, 1, kAlignLeft, WriteDayToDay,
       SortBy<SortPlayersByDayToDayPercentDesc, SortPlayersByDayToDayPercentAsc>},
      {"INJURY", nullptr, 3, 3, kAlignLeft,
       [](PlayerCell& c) { WithInjury(c, [&c](const CInjuryType& t) { c.Text(t.GetName()); }); },
       SortBy<SortPlayersByInjuryNameDesc, SortPlayersByInjuryNameAsc>},
      {"BODY PART", nullptr, 3, 3, kAlignLeft,
       [](PlayerCell& c) { WithInjury(c, [&c](const CInjuryType& t) { c.Text(t.GetBodyPartName()); }); },
       SortBy<SortPlayersByInjuryBodyPartDesc, SortPlayersByInjuryBodyPartAsc>},
      {"MIN DAYS", nullptr, 1, 1, kAlignRight,
       [](PlayerCell& c) { WithInjury(c, [&c](const CInjuryType& t) { c.Number(t.GetMinDays()); }); },
       SortBy<SortPlayersByInjuryMinDaysDesc, SortPlayersByInjuryMinDaysAsc>},
      {"MAX DAYS", nullptr, 1, 1, kAlignRight,
       [](PlayerCell& c) { WithInjury(c, [&c](const CInjuryType& t) { c.Number(t.GetMaxDays()); }); },
       SortBy<SortPlayersByInjuryMaxDaysDesc, SortPlayersByInjuryMaxDaysAsc>},
  };
  // 9 comes directly after the last visible column 8, so a column added to this view needs a
  // higher number here. The registers all stay at -1.
  kinds.append({3, health, 9, {false, 2, {}}});
}
