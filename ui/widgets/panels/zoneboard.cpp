/*
 * Shows a rink divided into zones, where the user picks the puck's zone and drags position markers
 * to the zones they should take. A click on a zone reaches SelectActiveZone, which restyles the
 * zones and redraws the markers from the zone table. A drop is checked by IsOwnMarkerDrag, passed
 * on by the zone as a signal and written by MovePositionLabel, which then redraws through the same
 * path. Unit, mode and puck zone together select the table cells, so a change of one of them shows
 * only after the markers are placed again.
 */
#include "ui/widgets/panels/zoneboard.h"

#include <QButtonGroup>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>

#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/tacticedit.h"
#include "world/teams/team.h"

// CreateDragData writes this format and IsOwnMarkerDrag looks for it, so both ends of a drag
// depend on the same string.
const QString kZoneMarkerMimeType = QStringLiteral("application/x-vkr2-zone-marker");

namespace {

// The order carries meaning: forwards are tested with <= kPosRW, defence slots are counted from
// kPosLD, and the numbers index the markers, the table cells and the names in MarkerText.
constexpr int kPosLW = 0, kPosC = 1, kPosRW = 2, kPosLD = 3, kPosRD = 4, kPosEA = 5;
constexpr int kMarkerWidth = 20, kMarkerHeight = 14;
constexpr int kModeRowHeight = 30;  // the radio buttons above the picture

// Column x and width, row y and height of the zones in the picture.
constexpr int kColumnX[8] = {0, 42, 118, 194, 270, 346, 422, 498};
// Columns overlap by one pixel (42 + 77 = 119, while the next starts at 118), and so do the rows,
// so neighbouring zones share their border.
constexpr int kColumnWidth[8] = {43, 77, 77, 77, 77, 77, 77, 43};
constexpr int kRowY[3] = {0, 95, 175};
constexpr int kRowHeight[3] = {96, 81, 96};

// Style number of each zone picture.
constexpr int kZoneStyle[kPuckZones] = {1, 2, 3, 4, 5, 6, 7, 5, 7, 7, 5, 7, 7, 5, 7, 7, 5, 7, 8, 5, 9, 10, 2, 11};

// Placing order of the positions in a zone.
constexpr int kPlacingOrder[kZonePositions] = {kPosLD, kPosRD, kPosLW, kPosC, kPosRW, kPosEA};

const char* const kOffensiveTip =
    "Your players' assigned locations while your team is in possession of the puck in that zone. The left side of "
    "this diagram is always the defensive zone of the team controlling the puck.  Click and drag a player's number to "
    "change his zone.";
const char* const kDefensiveTip =
    "Your players' assigned locations while the opposing team is in possession of the puck in that zone. The left "
    "side of this diagram is always the defensive zone of the team controlling the puck.  Click and drag a player's "
    "number to change his zone.";

// The line-slot vector and slot of a unit's position; null when the unit has no such position.
const QVector<qint32>* UnitSlot(const CTeam& team, int unit, int position, int& slot) {
  // Must not be called with kPosEA: for unit 0 it would give slot 2, the first player of the next
  // pair. MarkerText returns before that can happen.
  if (unit >= 0 && unit <= 3) {
    if (position <= kPosRW) {
      slot = unit * 3 + position;
      return &team.forwardLines;
    }
    slot = unit * 2 + (position - kPosLD);
    return &team.defencePairs;
  }
  if (unit >= 4 && unit <= 7) {
    // The second unit of a pair starts five slots on: unit 5 has its left defence (3) in slot 8.
    slot = (unit % 2) * 5 + position;
    return unit <= 5 ? &team.powerPlay54 : &team.powerPlay53;
  }
  if ((unit >= 8 && unit <= 10) || unit >= 13) {
    if (position == kPosRW) return nullptr;
    const int base = unit <= 10 ? (unit - 8) * 4 : (unit - 13) * 4;
    // These units have no right wing, so the defence moves down by one: for unit 9 the base is 4,
    // and positions 0, 1, 3 and 4 become slots 4, 5, 6 and 7.
    slot = base + (position <= kPosC ? position : position - 1);
    return unit <= 10 ? &team.penaltyKill45 : &team.fourOnFour;
  }
  if (position == kPosC || position == kPosRW) return nullptr;
  // One forward, then the defence: for unit 12 positions 0, 3 and 4 become slots 3, 4 and 5.
  slot = (unit - 11) * 3 + (position == kPosLW ? 0 : position - 2);
  return &team.penaltyKill35;
}

// Style sheet rules chosen by object name are not applied again when the name changes, so the
// widget is unpolished and polished by hand. The early return spares zones whose style stays the
// same.
void Restyle(QWidget* widget, const QString& name) {
  if (widget->objectName() == name) return;
  widget->setObjectName(name);
  widget->style()->unpolish(widget);
  widget->style()->polish(widget);
}

}  // namespace

// ZoneBoardMarker

ZoneBoardMarker::ZoneBoardMarker(QWidget* parent) : PositionLabel(parent) {}

QMimeData* ZoneBoardMarker::CreateDragData() const {
  auto* data = new QMimeData();
  data->setText(QString::number(positionIndex));
  data->setData(kZoneMarkerMimeType, QByteArray::number(positionIndex));
  return data;
}

void ZoneBoardMarker::mouseMoveEvent(QMouseEvent* event) {
  if (!ShouldStartDrag(dragEnabled, dragArmed, event->buttons(), pressPoint, event->pos())) return;
  // Disarmed before the drag runs, so a further mouse move during it does not start a second one.
  dragArmed = false;
  QMimeData* data = CreateDragData();
  auto* dragObject = new QDrag(this);
  drag = dragObject;
  mimeData = data;
  // The QDrag takes ownership of the data here; nothing else has to delete it.
  dragObject->setMimeData(data);
  RunDrag(dragObject);
}

// ZoneBoardZone

ZoneBoardZone::ZoneBoardZone(const ZoneBoard* board, QWidget* parent) : ZoneLabel(parent), board(board) {}

// True means that the drag came from this board, not that the table changed: MovePositionLabel,
// which receives the signal, can still turn the move down.
bool ZoneBoardZone::TakeMarkerDrop(const QMimeData* data, const QObject* source) {
  USHORT position = 0;
  if (!board || !board->IsOwnMarkerDrag(data, source, &position)) return false;
  emit posDroped(position, zoneIndex);
  return true;
}

// Qt sends the later move and drop events only to a widget that accepted the enter event, so the
// test is made here as well as at the drop.
void ZoneBoardZone::dragEnterEvent(QDragEnterEvent* event) {
  if (board && board->IsOwnMarkerDrag(event->mimeData(), event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void ZoneBoardZone::dragMoveEvent(QDragMoveEvent* event) {
  if (board && board->IsOwnMarkerDrag(event->mimeData(), event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void ZoneBoardZone::dropEvent(QDropEvent* event) {
  if (TakeMarkerDrop(event->mimeData(), event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

// ZoneBoard

ZoneBoard::ZoneBoard(QWidget* parent) : QWidget(parent) {
  setFixedSize(kRinkWidth, kModeRowHeight + kRinkHeight);

  offensiveButton = new QRadioButton(tr("Offensive Settings"), this);
  offensiveButton->setObjectName(QStringLiteral("offensive_settings"));
  offensiveButton->setToolTip(tr(kOffensiveTip));
  offensiveButton->setGeometry(0, 4, 200, 22);
  defensiveButton = new QRadioButton(tr("Defensive Settings"), this);
  defensiveButton->setObjectName(QStringLiteral("defensive_settings"));
  defensiveButton->setToolTip(tr(kDefensiveTip));
  defensiveButton->setGeometry(210, 4, 200, 22);
  modeGroup = new QButtonGroup(this);
  modeGroup->setExclusive(true);
  modeGroup->addButton(offensiveButton);
  modeGroup->addButton(defensiveButton);
  // Checked before the toggled signals are connected, so building the board does not run the mode
  // change.
  offensiveButton->setChecked(true);
  // A switch of mode toggles both buttons. Whichever signal comes first makes the change; the
  // second call finds the mode already equal and returns, so modeChanged is emitted once.
  connect(offensiveButton, &QRadioButton::toggled, this, [this](bool) { SetOffensiveSettings(); });
  connect(defensiveButton, &QRadioButton::toggled, this, [this](bool) { SetDefensiveSettings(); });

  rink = new QLabel(this);
  rink->setObjectName(QStringLiteral("rink_tactics"));
  rink->setGeometry(0, kModeRowHeight, kRinkWidth, kRinkHeight);
  for (int zone = 0; zone < kPuckZones; ++zone) {
    // The zones are children of the rink, so ZoneRect counts from the rink's corner, not from the
    // board's.
    auto* label = new ZoneBoardZone(this, rink);
    label->zoneIndex = USHORT(zone);
    label->setGeometry(ZoneRect(zone));
    label->setObjectName(QStringLiteral("normal_z%1").arg(ZoneStyleNumber(zone)));
    connect(label, &ZoneLabel::labelClicked, this, &ZoneBoard::SelectActiveZone);
    connect(label, &ZoneLabel::posDroped, this, &ZoneBoard::MovePositionLabel);
    zones[zone] = label;
  }
  for (int position = 0; position < kZonePositions; ++position) {
    auto* marker = new ZoneBoardMarker(rink);
    marker->positionIndex = USHORT(position);
    marker->setAlignment(Qt::AlignCenter);
    marker->setTextFormat(Qt::PlainText);
    // A waiting row along the bottom of the rink, 22 pixels apart, until PlaceMarkers gives the
    // marker a zone.
    marker->setGeometry(3 + position * 22, kRinkHeight - kMarkerHeight - 3, kMarkerWidth, kMarkerHeight);
    // Markers must lie above the zones, or the zone beneath would receive the mouse press meant
    // for a drag.
    marker->raise();
    connect(marker, &PositionLabel::OpenPlayerPopup, this,
            [this](int player, bool retired) { emit OpenPlayerPopup(player, retired); });
    connect(marker, &PositionLabel::ClosePlayerPopup, this, &ZoneBoard::ClosePlayerPopup);
    markers[position] = marker;
  }
  SetEditable(true);
}

// Keeps the pointers only, so both objects must outlive their use here, and redraws nothing.
// Without a table no marker is placed or moved; without a team the markers show position names
// unless `markerPlayers` supplies the players.
void ZoneBoard::SetData(ZoneTable* zoneTable, const CTeam* shownTeam) {
  table = zoneTable;
  team = shownTeam;
}

void ZoneBoard::SetUnit(int newUnit) {
  if (newUnit >= 0 && newUnit < kTacticUnitCount) unit = newUnit;
}

void ZoneBoard::SetOffensive(bool on) {
  offensive = on;
  // Checking one button unchecks the other, so both are blocked; the call then changes the mode
  // without modeChanged and without a redraw.
  const QSignalBlocker blockOffensive(offensiveButton);
  const QSignalBlocker blockDefensive(defensiveButton);
  (on ? offensiveButton : defensiveButton)->setChecked(true);
}

// Turning editing on only allows dragging again; hidden markers come back with the next
// SelectActiveZone.
void ZoneBoard::SetEditable(bool on) {
  editable = on;
  for (ZoneBoardMarker* marker : markers) {
    marker->dragEnabled = on;
    if (!on && !showsLockedMarkers) marker->hide();
  }
}

int ZoneBoard::CurrentSituation() const { return SituationIndex(unit, offensive); }

// Stacks the markers of a zone in two columns: the first k go down from y1 at x1, the rest at x2.
// As n keeps counting, y2 lies k steps above the second column's start: by default Y - 50 + 20 * 3
// = Y + 10, level with the first.
void ZoneBoard::CalculateXY(int zone, USHORT n, int& x, int& y) {
  const QRect rect = ZoneRect(zone);
  const int X = rect.x(), Y = rect.y();
  int k = 3, x1 = X + 5, y1 = Y + 10, x2 = X + 40, y2 = Y - 50, step = 20;
  // The listed zones are those of the two outer columns, only 43 wide. The default second column
  // would end at X + 60 there, so they use X + 22, which ends at X + 42.
  switch (zone) {
    case 0:
      k = 2, x1 = X + 3, y1 = Y + 55, x2 = X + 22, y2 = Y - 9, step = 17;
      break;
    case 1:
    case 22:
    case 23:
      k = 4, x1 = X + 3, y1 = Y + 5, x2 = X + 22, y2 = Y - 63, step = 17;
      break;
    case 2:
      k = 2, x1 = X + 3, y1 = Y + 5, x2 = X + 22, y2 = Y - 29, step = 17;
      break;
    case 21:
      k = 4, x1 = X + 3, y1 = Y + 20, x2 = X + 22, y2 = Y - 13, step = 17;
      break;
    default:
      break;
  }
  if (n < k) {
    x = x1;
    y = y1 + step * n;
  } else {
    x = x2;
    y = y2 + step * n;
  }
}

int ZoneBoard::ZoneStyleNumber(int zone) { return zone >= 0 && zone < kPuckZones ? kZoneStyle[zone] : 7; }

QRect ZoneBoard::ZoneRect(int zone) {
  if (zone < 0 || zone >= kPuckZones) return {};
  // Zones are numbered down the columns: zone 13 is column 4, row 1, at (270, 95).
  const int column = zone / 3, row = zone % 3;
  return {kColumnX[column], kRowY[row], kColumnWidth[column], kRowHeight[row]};
}

ZoneBoardZone* ZoneBoard::Zone(int zone) const { return zone >= 0 && zone < kPuckZones ? zones[zone] : nullptr; }

ZoneBoardMarker* ZoneBoard::Marker(int position) const {
  return position >= 0 && position < kZonePositions ? markers[position] : nullptr;
}

// The source has to be one of this board's own markers and the number in the data has to match it,
// so drags from another program or another board are refused. `position` is written only on
// success.
bool ZoneBoard::IsOwnMarkerDrag(const QMimeData* data, const QObject* source, USHORT* position) const {
  if (!editable || !data || !source || !data->hasFormat(kZoneMarkerMimeType)) return false;
  for (const ZoneBoardMarker* marker : markers) {
    if (marker != source) continue;
    bool ok = false;
    const uint number = data->data(kZoneMarkerMimeType).toUInt(&ok);
    if (!ok || number != marker->positionIndex) return false;
    if (position) *position = marker->positionIndex;
    return true;
  }
  return false;
}

void ZoneBoard::SetOffensiveSettings() {
  const bool mode = offensiveButton->isChecked();
  if (mode == offensive) return;
  offensive = mode;
  // Emitted before the redraw, so whatever a directly connected receiver changes in the data is
  // already there when the markers are placed.
  emit modeChanged(offensive);
  SelectActiveZone(puckZone);
}

void ZoneBoard::SetDefensiveSettings() { SetOffensiveSettings(); }

void ZoneBoard::SelectActiveZone(USHORT zone) {
  if (zone >= kPuckZones) return;
  puckZone = zone;
  for (int z = 0; z < kPuckZones; ++z) {
    const QString style = (z == zone ? QStringLiteral("active_z%1") : QStringLiteral("normal_z%1")).arg(kZoneStyle[z]);
    Restyle(zones[z], style);
  }
  // The order matters: PlaceMarkers hides markers whose cell holds no zone, and ShowMarkers
  // afterwards would bring them back.
  ShowMarkers();
  PlaceMarkers();
}

void ZoneBoard::MovePositionLabel(USHORT position, USHORT zone) {
  if (!editable || !table || position >= kZonePositions || zone >= kPuckZones || !UnitHasPosition(position)) return;
  // `puckZone` is where the puck is, `zone` where the marker was dropped. If nothing is written,
  // the board is not redrawn and zoneEdited is not emitted.
  if (!SetZoneAssignment(*table, CurrentSituation(), puckZone, position, zone)) return;
  SelectActiveZone(puckZone);
  emit zoneEdited();
}

// Has to agree with UnitSlot: units 0 to 7 use all positions, 11 and 12 have the left wing as
// their only forward, and the others have left wing and centre.
bool ZoneBoard::UnitHasPosition(int position) const {
  if (position == kPosEA || position == kPosLD || position == kPosRD || position == kPosLW) return true;
  if (unit == 11 || unit == 12) return false;
  if (position == kPosC) return true;
  return unit <= 7;
}

void ZoneBoard::ShowMarkers() {
  for (int position = 0; position < kZonePositions; ++position) {
    if (!editable && !showsLockedMarkers) {
      markers[position]->hide();
      continue;
    }
    if (position == kPosEA) {
      markers[position]->show();
      continue;
    }
    markers[position]->setVisible(UnitHasPosition(position));
  }
}

// `player` becomes the occupant's id, or -1 for "EA" and for an empty place. An occupant without a
// jersey number still sets it, though the text falls back to the position name.
QString ZoneBoard::MarkerText(int position, int& player) const {
  player = -1;
  if (position == kPosEA) return QStringLiteral("EA");
  const CPlayer* occupant = nullptr;
  // A callback, when set, replaces the team's line slots altogether, even where it returns no
  // player.
  if (markerPlayers) {
    occupant = markerPlayers(unit, position);
  } else if (team) {
    int slot = 0;
    const QVector<qint32>* lineSlots = UnitSlot(*team, unit, position, slot);
    // value() gives -1 for a slot beyond the end, so a short vector reads as an empty place.
    const qint32 id = lineSlots ? lineSlots->value(slot, -1) : -1;
    occupant = id >= 0 ? GetPlayerByIndex(id) : nullptr;
  }
  if (occupant) {
    player = occupant->id;
    if (occupant->jersey != kNoJersey) return QString::number(occupant->jersey);
  }
  static const char* const kNames[] = {"LW", "C", "RW", "LD", "RD"};
  if (unit >= 8 && position <= kPosRW) return QStringLiteral("F");
  return QLatin1String(kNames[position]);
}

void ZoneBoard::PlaceMarkers() {
  if (!table) return;
  const int situation = CurrentSituation();
  // A negative situation would give no usable cell index.
  if (situation < 0) return;
  // A marker whose cell holds no zone would show what an earlier unit left on it.
  for (int position = 0; position < kZonePositions; ++position) {
    const quint8 cell = (*table)[ZoneCell(situation, puckZone, position)];
    if (cell < 1 || cell > kPuckZones) markers[position]->hide();
  }
  for (int target = 0; target < kPuckZones; ++target) {
    // Counts only markers placed in this zone, so absent positions leave no gap in the stack.
    USHORT n = 0;
    for (const int position : kPlacingOrder) {
      if (!UnitHasPosition(position)) continue;
      // Cells hold the zone number plus one. If left defence and centre both hold 14, they go to
      // zone 13 in placing order: left defence at (275, 105), centre at (275, 125).
      if ((*table)[ZoneCell(situation, puckZone, position)] != target + 1) continue;
      int x = 0, y = 0;
      CalculateXY(target, n, x, y);
      ZoneBoardMarker* marker = markers[position];
      marker->setGeometry(x, y, kMarkerWidth, kMarkerHeight);
      int player = -1;
      marker->setText(MarkerText(position, player));
      marker->playerId = player;
      ++n;
    }
  }
}
