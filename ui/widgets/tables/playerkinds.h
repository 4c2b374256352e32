#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>

#include "world/records/store/fwd.h"

class PlayerTable;
class QLabel;
class QPixmap;
class QTreeWidgetItem;
class QWidget;

// The player table's kinds as column tables: each kind is a list of column rows (header,
// widths, alignment, the cell writer and the comparator pair), walked by the table's one fill
// and one sort.

// What a fill knows besides the row's player.
struct PlayerFillContext {
  PlayerTable* table = nullptr;
  const CPersonal* viewer = nullptr;         // the active human manager
  const CTeam* viewerTeam = nullptr;         // his team
  const CTeam* selectedTeam = nullptr;       // the team of g_SelectedTeam
  const CTeam* tableTeam = nullptr;          // the team the table is seen from
  const CLeagueRules* tableRules = nullptr;  // of the table team's league for the table's season
  quint16 column0Mode = 0;
  int statisticsLeague = -1;
  bool nameTags = false;
  int runningNumber = 0;  // of the row being written, from 1
  // Cell widgets wait until every row exists: placing one lays the rows out again. A long
  // table makes them when their rows come into view.
  struct PendingWidget {
    QTreeWidgetItem* item;
    int column;
    std::function<QWidget*(QWidget* parent)> make;
  };
  QVector<PendingWidget>* pendingWidgets = nullptr;
};

// What a sort knows: the rules of the selected team's league and the table's statistics scope.
struct PlayerSortContext {
  const CLeagueRules* rules = nullptr;
  int statisticsLeague = -1;
  int split = 0;
};

// One cell being written.
struct PlayerCell {
  const PlayerFillContext& fill;
  QTreeWidgetItem& item;
  int column;
  CPlayer& player;

  void Text(const QString& text);
  void Number(int value);  // stored as a number, so it sorts as one
  void Icon(const QPixmap& picture);
  // The cell's widget, made with the table as parent when its row is first shown.
  void Widget(std::function<QWidget*(QWidget* parent)> make);
  void Color(const QColor& color);
};

using PlayerComparator = bool (*)(const CPlayer*, const CPlayer*);
using PlayerSortOrder = std::function<bool(const CPlayer*, const CPlayer*)>;
// The comparators for the header's ascending and descending indicator.
struct PlayerSortPair {
  PlayerSortOrder ascending;
  PlayerSortOrder descending;
};
using PlayerSortRule = PlayerSortPair (*)(const PlayerSortContext&);
template <PlayerComparator Ascending, PlayerComparator Descending>
PlayerSortPair SortBy(const PlayerSortContext&) {
  return {Ascending, Descending};
}

// Header and cell alignment of a column; 0 leaves the platform's.
struct ColumnAlignment {
  Qt::Alignment header;
  Qt::Alignment cell;
};
constexpr ColumnAlignment kAlignLeft{Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter};
constexpr ColumnAlignment kAlignRight{Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter};
constexpr ColumnAlignment kAlignCentre{Qt::AlignCenter, Qt::AlignCenter};
constexpr ColumnAlignment kAlignLeftHeader{Qt::AlignLeft | Qt::AlignVCenter, Qt::Alignment()};
constexpr ColumnAlignment kAlignCentreHeader{Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter};
constexpr ColumnAlignment kAlignNone{Qt::Alignment(), Qt::Alignment()};

struct PlayerColumn {
  const char* label;                               // translated unless plainLabel
  QString (*labelRule)(const PlayerFillContext&);  // a label that depends on the fill, or null
  int narrowWidth;                                 // below 1280 pixels; negative: fixed pixels
  int wideWidth;                                   // from 1280 pixels
  ColumnAlignment alignment;
  void (*write)(PlayerCell& cell);
  PlayerSortRule sort;  // null: a click refills in the present order
  bool plainLabel = false;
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

struct PlayerKind {
  int kind;
  QVector<PlayerColumn> columns;
  int hiddenColumn;  // first hidden column
  bool indexOnly;    // hidden: the player index alone, else person id, retired 1/0, sort value
  int rightsColumn;  // the name column drawn green for rights held elsewhere; -1 none
  PlayerKindRegisters registers;
  // Runs on the table's list at every sort request, before the column's pair is chosen (also
  // for a column without one); null for none.
  void (*beforeSort)(const QList<CPlayer*>& players, const PlayerSortContext& sort) = nullptr;
};

// The kind with that number; null for a kind without a layout.
const PlayerKind* FindPlayerKind(int kind);
void AddGeneralPlayerKinds(QVector<PlayerKind>& kinds);      // 0, 1, 3
void AddContractPlayerKinds(QVector<PlayerKind>& kinds);     // 18, 20, 26
void AddLineupPlayerKinds(QVector<PlayerKind>& kinds);       // 31, 32, 42, 43
void AddLineupStatsPlayerKinds(QVector<PlayerKind>& kinds);  // 33 to 38
void AddRatingPlayerKinds(QVector<PlayerKind>& kinds);       // 4 to 10
void AddStatisticsPlayerKinds(QVector<PlayerKind>& kinds);   // 11 to 17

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
