// The training kind of the player table: 19 "Training", the roster screen's view with one check
// box per training group.
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertablevalues.h"
#include "world/players/trainingfocus.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
const QColor kWarningColor(153, 0, 0);

const CTeam* TeamOf(const CPlayer& player) {
  return player.GetTeamIndex() >= 0 ? GetTeamByIndex(player.GetTeamIndex()) : nullptr;
}

// "X" in dark red, or nothing; a player without a team gets no colour.
void WriteWarning(PlayerCell& cell, bool warn) {
  cell.Text(warn ? QStringLiteral("X") : QString());
  if (TeamOf(cell.record)) cell.Color(kWarningColor);
}

void WriteUnhappy(PlayerCell& cell) { WriteWarning(cell, cell.record.GetMood() < 50); }

// Far from the level his league suits: more than 1.5 away from 7.5.
void WriteLevelWarning(PlayerCell& cell) {
  const CTeam* team = TeamOf(cell.record);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!league) {
    WriteWarning(cell, false);
    return;
  }
  const double level = cell.record.GetLeagueAdjustedAbility(league);
  WriteWarning(cell, level < 6.0 || level > 9.0);
}

// Whether the roster screen's slot acts on the box: the viewer's team runs his club, and the
// group suits his position (mental every player, goalie goalies, the rest skaters).
bool MayTrain(const CPlayer& player, const CTeam* viewerTeam, int group) {
  if (!IsPlayerOfManagedTeam(player, viewerTeam)) return false;
  if (group == kFocusMental) return true;
  return group == kFocusGoalie ? !player.IsSkater() : player.IsSkater();
}

// The box of a training group, made from the player's record and the table's list when its
// row is shown; a player without a team gets none.
template <int Group>
void WriteTrainingBox(PlayerCell& cell) {
  if (!TeamOf(cell.record)) return;
  PlayerTable* table = cell.fill.table;
  const CTeam* viewerTeam = cell.fill.viewerTeam;
  const int id = cell.record.GetId();
  cell.Widget([table, viewerTeam, id](QWidget* parent) -> QWidget* {
    CPlayer* player = GetPlayerByIndex(id);
    const CTeam* team = player ? TeamOf(*player) : nullptr;
    if (!team) return nullptr;
    // Skater mental, goalie mental, physical, offensive, defensive, goalie.
    const QList<int> shares = team->GetTrainingShares(player, table->players);
    const int share = Group == kFocusMental ? shares.value(player->IsSkater() ? 0 : 1) : shares.value(Group + 1);
    auto* box = new CheckBoxWhite(parent);
    box->setObjectName(QStringLiteral("small"));
    box->setText(QStringLiteral("Assign Player (%1)").arg(share));
    box->setChecked(player->trainingFocusFlags[Group]);
    box->setEnabled(MayTrain(*player, viewerTeam, Group));
    table->MapTrainingBox(box, Group, player->GetId());
    return box;
  });
}
}  // namespace

void AddTrainingPlayerKinds(QVector<PlayerKind>& kinds) {
  const QVector<PlayerColumn> training = {
      {"DRE", Column0Label, -40, -40, kAlignLeft, WriteColumn0, nullptr},
      {"POS", nullptr, -40, -40, kAlignLeft, WritePosition,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      {"NAME", nullptr, -145, -145, kAlignLeft, WriteShortName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      {"U", nullptr, 1, 1, kAlignCentre, WriteUnhappy, SortBy<SortPlayersByHappinessDesc, SortPlayersByHappinessAsc>},
      {"C", nullptr, 1, 1, kAlignCentre, WriteLevelWarning,
       SortBy<SortPlayersByScoutedAbilityDesc, SortPlayersByScoutedAbilityAsc>},
      {"Mental Training", nullptr, 4, 4, kAlignLeft, WriteTrainingBox<kFocusMental>,
       SortBy<SortPlayersByScoutedAbilityDesc, SortPlayersByScoutedAbilityAsc>},
      {"Physical Training", nullptr, 4, 4, kAlignLeft, WriteTrainingBox<kFocusPhysical>,
       SortBy<SortPlayersByTrainingFocusAsc, SortPlayersByTrainingFocusDesc>},
      {"Offensive Training", nullptr, 4, 4, kAlignLeft, WriteTrainingBox<kFocusOffensive>, nullptr},
      {"Defensive Training", nullptr, 4, 4, kAlignLeft, WriteTrainingBox<kFocusDefensive>, nullptr},
      {"Goalie Training", nullptr, 4, 4, kAlignLeft, WriteTrainingBox<kFocusGoalie>, nullptr},
  };
  kinds.append({19, training, 17, {false, 2, {5, 4, 14, 15, 12}}});
}
