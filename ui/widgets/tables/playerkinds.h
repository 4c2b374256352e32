#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>

#include "ui/widgets/tables/columntable.h"
#include "world/players/player.h"
#include "world/records/statlines.h"
#include "world/records/store/fwd.h"

class PlayerTable;

// The player table's kinds as column tables: each kind is a list of column rows (header,
// widths, alignment, the cell writer and the comparator pair), walked by the table's one fill
// and one sort.

// What a sort knows: the rules of the selected team's league and the table's statistics scope.
struct PlayerSortContext {
  const CLeagueRules* rules = nullptr;
  int statisticsLeague = -1;
  int split = 0;
  int season = -1;                   // the table's season
  int kind = -1;                     // the table's kind
  const CTeam* tableTeam = nullptr;  // the team the table is seen from
};

// The row-sort registers a kind sets (for a platform sort of its rows); the rest stay at
// their start values.
struct PlayerKindRegisters {
  int contentment = -1;
  int nationName = -1;
  int overall = -1;
  int potential = -1;
  int capHit = -1;
};

// What the player kinds' own fill steps read.
struct PlayerKindData {
  bool indexOnly;    // hidden: the player index alone, else person id, retired 1/0, sort value
  int rightsColumn;  // the name column drawn green for rights held elsewhere; -1 none
  PlayerKindRegisters registers;
};

// What a fill knows besides the row's player.
struct PlayerFillContext : ColumnFillBase {
  using Sort = PlayerSortContext;
  static constexpr const char* kTextContext = "PlayerTable";
  using KindData = PlayerKindData;
  static int IdOf(const CPlayer& player);
  static CPlayer* RecordAt(int index);

  PlayerTable* table = nullptr;
  const CPersonal* viewer = nullptr;         // the active human manager
  const CTeam* viewerTeam = nullptr;         // his team
  const CTeam* selectedTeam = nullptr;       // the team of g_SelectedTeam
  const CTeam* tableTeam = nullptr;          // the team the table is seen from
  const CLeagueRules* tableRules = nullptr;  // of the table team's league for the table's season
  quint16 column0Mode = 0;
  int statisticsLeague = -1;
  bool nameTags = false;
  int season = -1;                      // the table's season
  mutable int draftPicksPerRound = -2;  // the draft log's, taken at its first pick (-2: not yet)
};

// One cell being written; its record is the row's player.
using PlayerCell = ColumnCell<CPlayer, PlayerFillContext>;
using PlayerSortOrder = ColumnOrder<CPlayer>;
using PlayerSortPair = ColumnSortPair<CPlayer>;
using PlayerComparator = bool (*)(const CPlayer*, const CPlayer*);
using PlayerSortRule = PlayerSortPair (*)(const PlayerSortContext&);
template <PlayerComparator Ascending, PlayerComparator Descending>
PlayerSortPair SortBy(const PlayerSortContext&) {
  return {Ascending, Descending};
}

// Widths: below 1280 pixels the narrow one; negative: fixed pixels, else a weight.
using PlayerColumn = ColumnRow<CPlayer, PlayerFillContext>;
using PlayerKind = ColumnKind<CPlayer, PlayerFillContext>;

// The kind with that number; null for a kind without a layout.
const PlayerKind* FindPlayerKind(int kind);
void AddGeneralPlayerKinds(QVector<PlayerKind>& kinds);      // 0, 1, 3
void AddContractPlayerKinds(QVector<PlayerKind>& kinds);     // 18, 20, 26
void AddLineupPlayerKinds(QVector<PlayerKind>& kinds);       // 31, 32, 42, 43
void AddLineupStatsPlayerKinds(QVector<PlayerKind>& kinds);  // 33 to 38
void AddRatingPlayerKinds(QVector<PlayerKind>& kinds);       // 4 to 10
void AddStatisticsPlayerKinds(QVector<PlayerKind>& kinds);   // 11 to 17
void AddTrainingPlayerKinds(QVector<PlayerKind>& kinds);     // 19
void AddHistoryPlayerKinds(QVector<PlayerKind>& kinds);      // 27 to 30
void AddDraftLogPlayerKinds(QVector<PlayerKind>& kinds);     // 39 to 41

// Column rows and cell writers the kinds share.
QString TableText(const char* text);  // through the player table's translation
// Column 0: "DRE" (plain) while the mode is 0 or 1, else "CTR"; the dressed icon, the running
// number or the injured-reserve days.
QString Column0Label(const PlayerFillContext& fill);
void WriteColumn0(PlayerCell& cell);
void WritePosition(PlayerCell& cell);
void WritePlayablePositions(PlayerCell& cell);
void WriteDressedIcon(PlayerCell& cell);  // the dressed icon, or none
void WriteShortName(PlayerCell& cell);
void WriteAge(PlayerCell& cell);
// Label widgets, each with its picture centred: the injury status, the nation's flag and the
// mood, with their tool tips.
void WriteStatusLabel(PlayerCell& cell);
void WriteNationLabel(PlayerCell& cell);
void WriteMoodLabel(PlayerCell& cell);
void WriteAbilityStars(PlayerCell& cell);
void WritePotentialStars(PlayerCell& cell);
void WriteScoutingLevel(PlayerCell& cell);
void WriteHeight(PlayerCell& cell);
void WriteWeight(PlayerCell& cell);
void WriteMajorRole(PlayerCell& cell);
QString YesNo(bool value);  // "Yes" / "No" through the translation
// A counter of the player's skater or goalie totals as a number.
template <quint16 CSkaterStatTotals::*Field>
void WriteSkaterTotal(PlayerCell& c) {
  c.Number(c.record.skaterTotals.*Field);
}
template <quint16 CGoalieStatTotals::*Field>
void WriteGoalieTotal(PlayerCell& c) {
  c.Number(c.record.goalieTotals.*Field);
}
