#pragma once
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

#include "ui/shell/uitypes.h"
#include "ui/widgets/labels/dragdroplabels.h"
#include "world/teams/teamtypes.h"

class CPlayer;
class CTeam;
class QButtonGroup;
class QLabel;
class QMimeData;
class QRadioButton;
class ZoneBoard;

// The MIME type of a dragged board marker; a board takes drops only of this type and only from
// its own markers.
extern const QString kZoneMarkerMimeType;

// A position marker of the board: its drags carry the board's private type beside the position
// number as plain text.
class ZoneBoardMarker : public PositionLabel {
  Q_OBJECT

 public:
  explicit ZoneBoardMarker(QWidget* parent);
  // The drag data of this marker.
  QMimeData* CreateDragData() const;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

// A zone of the board: takes drops only of its own board's markers.
class ZoneBoardZone : public ZoneLabel {
  Q_OBJECT

 public:
  ZoneBoardZone(const ZoneBoard* board, QWidget* parent);
  // A drop of `data` from `source`: a marker of the board emits posDroped(position, zone); anything
  // else does nothing. True when taken.
  bool TakeMarkerDrop(const QMimeData* data, const QObject* source);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  const ZoneBoard* board;
};

// The rink picture of the tactics editors: 24 zones, six position markers and the
// offensive/defensive switch. It edits the zone table of the edited tactic data through the
// world's zone write; the unit's players (jersey numbers on the markers) come from a team, if one
// is set. The owner keeps the data alive while the board uses it.
class ZoneBoard : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRinkWidth = 540;
  static constexpr int kRinkHeight = 270;

  explicit ZoneBoard(QWidget* parent);

  // The edited data: the zone table the board shows and writes (null: nothing to show), and the
  // team whose line slots name the markers' players (null: markers show position texts).
  void SetData(ZoneTable* table, const CTeam* team);
  // The players of the markers by unit and position (0..4) in place of the team's line slots;
  // an empty function goes back to the team.
  using MarkerPlayers = std::function<const CPlayer*(int unit, int position)>;
  void SetMarkerPlayers(MarkerPlayers players) { markerPlayers = std::move(players); }
  // The line unit (0..14) whose situation is shown; out-of-range values are ignored.
  void SetUnit(int unit);
  // Mode without signals or redraw (a return from the history); the radio buttons follow.
  void SetOffensive(bool offensive);
  // Editable: markers can be dragged and dropping writes; otherwise every marker stays hidden
  // ("no info" mode) and drops change nothing.
  void SetEditable(bool editable);
  // With locked markers shown, a board that may not be edited keeps its markers in their zones,
  // only not draggable.
  void SetShowsLockedMarkers(bool shows) { showsLockedMarkers = shows; }

  int Unit() const { return unit; }
  bool IsOffensive() const { return offensive; }
  bool IsEditable() const { return editable; }
  USHORT PuckZone() const { return puckZone; }
  // The situation (0..31) of the current unit and mode.
  int CurrentSituation() const;

  // Redraws with the current puck zone.
  void Redraw() { SelectActiveZone(puckZone); }

  // The place of the n-th marker in `zone` (0..23), in picture coordinates.
  static void CalculateXY(int zone, USHORT n, int& x, int& y);
  // Style number 1..11 of a zone's picture.
  static int ZoneStyleNumber(int zone);
  // Zone geometry in the picture.
  static QRect ZoneRect(int zone);

  ZoneBoardZone* Zone(int zone) const;
  ZoneBoardMarker* Marker(int position) const;
  QLabel* Rink() const { return rink; }
  QRadioButton* OffensiveButton() const { return offensiveButton; }
  QRadioButton* DefensiveButton() const { return defensiveButton; }

  // Whether a drag with `data` from `source` is one of this board's markers, while editable; the
  // marker's position through `position`.
  bool IsOwnMarkerDrag(const QMimeData* data, const QObject* source, USHORT* position = nullptr) const;

 signals:
  // The user switched offensive/defensive (emitted before the redraw; the owner refreshes).
  void modeChanged(bool offensive);
  // A marker drop wrote a zone byte (after the redraw).
  void zoneEdited();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();

 public slots:
  void SetOffensiveSettings();
  void SetDefensiveSettings();
  void SelectActiveZone(USHORT zone);
  void MovePositionLabel(USHORT position, USHORT zone);

 private:
  void PlaceMarkers();
  void ShowMarkers();
  // Whether the current unit uses position (0..5).
  bool UnitHasPosition(int position) const;
  // The marker's text and player for the current unit.
  QString MarkerText(int position, int& player) const;

  ZoneTable* table = nullptr;
  const CTeam* team = nullptr;
  MarkerPlayers markerPlayers;
  int unit = 0;
  bool offensive = true;
  bool editable = true;
  bool showsLockedMarkers = false;
  USHORT puckZone = 0;
  QLabel* rink = nullptr;
  QRadioButton* offensiveButton = nullptr;
  QRadioButton* defensiveButton = nullptr;
  QButtonGroup* modeGroup = nullptr;
  ZoneBoardZone* zones[kPuckZones] = {};
  ZoneBoardMarker* markers[kZonePositions] = {};
};
