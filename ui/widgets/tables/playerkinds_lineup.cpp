// The lineup "Info" kinds of the player table: 31 and 32 (lineup screen, wide and narrow) show
// the form between games, 42 and 43 (game lineup screen) the game in progress.
#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playerkinds.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertablevalues.h"
#include "world/records/base/starvalues.h"
#include "world/records/base/textformat.h"

// Defines the columns of four lineup tables, a wide and a narrow layout, each for the time between
// games and for a running game. Writers fill single cells from the player's record or from the
// settings of the table being filled, and the two layout functions use a flag to choose the
// writers and comparators that depend on the game. AddLineupPlayerKinds calls each layout function
// once per flag value and appends the results. This writer and the dressed icon's stand outside
// the unnamed namespace because the lineup statistics tables use them too.
void WritePlayablePositions(PlayerCell& cell) { cell.Text(cell.record.GetPlayablePositionsText()); }

void WriteDressedIcon(PlayerCell& cell) { cell.Icon(cell.record.GetDressedIcon()); }

namespace {
// An injured player's name carries the injury status picture of the roster's status column.
void WriteLineupName(PlayerCell& cell) {
  cell.Text(cell.record.GetShortNameWithTags(cell.fill.nameTags, -1));
  // The icon is set in addition to the name, and a healthy player's cell gets none.
  if (cell.record.injury != kNoInjury) cell.Icon(cell.record.GetInjuryIcon());
}

void WriteCondition(PlayerCell& cell) { cell.Number(cell.record.condition); }

// All his games in the table's statistics league; without one, his team's league.
void WriteAverageScore(PlayerCell& cell) {
  cell.Text(ConvertDoubleToString(0, cell.record.GetAverageGameScore(0, cell.fill.statisticsLeague, -1)));
}

void WriteGameEnergy(PlayerCell& cell) { cell.Number(cell.record.gameEnergy); }

void WriteGameScore(PlayerCell& cell) { cell.Text(ConvertDoubleToString(0, cell.record.gameScore)); }

void WriteStarCode(PlayerCell& cell) {
  // The same team is used for the ability estimate and for its conversion to stars, so the stars
  // express the viewing team's opinion and can differ between viewers.
  const CTeam* team = cell.fill.viewerTeam;
  cell.Text(ConvertRatingToStarCode(&cell.record, team, cell.record.GetEstimatedAbility(team, nullptr)));
}

void WriteJersey(PlayerCell& cell) { cell.Number(cell.record.jersey); }

void WriteJerseyText(PlayerCell& cell) { cell.Text(GetJerseyNumberText(cell.record)); }

// All four kinds share these values, so a change reaches the wide and narrow layouts together.
const PlayerKindRegisters kLineupRegisters{3, 2, 5, 6, -1};
// The dressed icon's column, last: fixed room for the 16-pixel icon (1 pixel would hide it).
constexpr int kIconColumn = -20;

// The flag swaps writer and comparators together for FIT and GR, so that the sort follows the
// value shown; for NR it swaps the writer alone. Both arms name PlayerColumn because a bare braced
// list cannot be an operand of the conditional operator.
QVector<PlayerColumn> WideColumns(bool game) {
  return {
      {"NAME", nullptr, -120, -120, kAlignLeft, WriteLineupName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      {"POS", nullptr, -70, -70, kAlignLeft, WritePlayablePositions,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      {"HAP", nullptr, 1, 1, kAlignCentre, WriteMoodLabel,
       SortBy<SortPlayersByHappinessDesc, SortPlayersByHappinessAsc>},
      game ? PlayerColumn{"FIT", nullptr, 1, 1, kAlignCentre, WriteGameEnergy,
                          SortBy<SortPlayersByGameEnergyAsc, SortPlayersByGameEnergyDesc>}
           : PlayerColumn{"FIT", nullptr, 1, 1, kAlignCentre, WriteCondition,
                          SortBy<SortPlayersByFitnessAsc, SortPlayersByFitnessDesc>},
      game ? PlayerColumn{"GR", nullptr, 1, 1, kAlignRight, WriteGameScore,
                          SortBy<SortPlayersByCurrentGameRatingAsc, SortPlayersByCurrentGameRatingDesc>}
           : PlayerColumn{"GR", nullptr, 1, 1, kAlignRight, WriteAverageScore,
                          SortBy<SortPlayersByRecentGameRatingAsc, SortPlayersByRecentGameRatingDesc>},
      {"ABI", nullptr, 1, 1, kAlignRight, WriteStarCode,
       SortBy<SortPlayersByScoutedAbilityDesc, SortPlayersByScoutedAbilityAsc>},
      {"NR", nullptr, 1, 1, kAlignRight, game ? WriteJerseyText : WriteJersey,
       SortBy<SortPlayersByJerseyNumberAsc, SortPlayersByJerseyNumberDesc>},
      {"", nullptr, kIconColumn, kIconColumn, kAlignNone, WriteDressedIcon, nullptr},
  };
}

// Leaves out HAP and NR, which makes six columns instead of eight, so ABI moves from index 5 to 4.
// The fixed widths shrink from 120 + 70 + 20 = 210 to 100 + 65 + 20 = 185.
QVector<PlayerColumn> NarrowColumns(bool game) {
  return {
      {"NAME", nullptr, -100, -100, kAlignLeft, WriteLineupName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      {"POS", nullptr, -65, -65, kAlignLeft, WritePlayablePositions,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      game ? PlayerColumn{"FIT", nullptr, 2, 2, kAlignCentre, WriteGameEnergy,
                          SortBy<SortPlayersByGameEnergyAsc, SortPlayersByGameEnergyDesc>}
           : PlayerColumn{"FIT", nullptr, 2, 2, kAlignCentre, WriteCondition,
                          SortBy<SortPlayersByFitnessAsc, SortPlayersByFitnessDesc>},
      game ? PlayerColumn{"GR", nullptr, 3, 3, kAlignCentre, WriteGameScore,
                          SortBy<SortPlayersByCurrentGameRatingAsc, SortPlayersByCurrentGameRatingDesc>}
           : PlayerColumn{"GR", nullptr, 3, 3, kAlignCentre, WriteAverageScore,
                          SortBy<SortPlayersByRecentGameRatingAsc, SortPlayersByRecentGameRatingDesc>},
      {"ABI", nullptr, 2, 2, kAlignRight, WriteStarCode,
       SortBy<SortPlayersByScoutedAbilityDesc, SortPlayersByScoutedAbilityAsc>},
      {"", nullptr, kIconColumn, kIconColumn, kAlignRight, WriteDressedIcon, nullptr},
  };
}
}  // namespace

void AddLineupPlayerKinds(QVector<PlayerKind>& kinds) {
  // 17 is where the hidden columns start, beyond both layouts' last visible column (7 wide, 5
  // narrow). The numbers must match the flags: 31 and 42 are wide, 32 and 43 narrow, with the game
  // in progress in 42 and 43.
  kinds.append({31, WideColumns(false), 17, {true, -1, kLineupRegisters}});
  kinds.append({32, NarrowColumns(false), 17, {true, -1, kLineupRegisters}});
  kinds.append({42, WideColumns(true), 17, {true, -1, kLineupRegisters}});
  kinds.append({43, NarrowColumns(true), 17, {true, -1, kLineupRegisters}});
}
