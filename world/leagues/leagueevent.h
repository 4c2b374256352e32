#pragma once
#include <QDataStream>
#include <QDate>
#include <QString>

#include "world/records/store/fwd.h"

// Kinds of league calendar event.
enum LeagueEventKind : qint32 {
  kEventDraft = 2,
  kEventTradingDeadline = 5,
  kEventTransferDeadline = 6,
  kEventProtectionLists = 7,
  kEventExpansionDraft = 8,
  kEventInitialDraft = 9,
  kEventOfferSheets = 10,
  kEventPreseasonStart = 12,
  kEventRegularSeasonStart = 14,
  kEventAllStarAnnouncement = 16,
  kEventPlayoffs = 17,
  kEventPrePlayoffs = 18,
  kEventRelegation = 19,
  kEventLowerLeagueRelegation = 20,
  kEventPreRelegation = 21,
  kEventInterleagueTournament = 22,
  kEventSecondDraft = 23,
  kEventFreeAgentsFile = 25,
  kEventAllStarGame = 28,
  kEventReleasePlayers = 39,  // the day before the regular season: rosters cut to the rules' limits
};

// One entry of the league-event calendar.
class CLeagueEvent {
 public:
  CLeagueEvent() = default;

  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  qint32 ownerId = -1;  // league id; -1 any
  QDate date;
  qint32 kind = -1;
  bool isProcessed = false;
  bool isDeleted = false;  // a free slot for the next new event
  QString text;
  qint32 value = -1;
  bool stopsSimulation = false;
  qint32 slotIndex = -1;  // position in the event list; not stored
};

// "league_event.dat" of a game folder: fills the open game's event list (appending, slot
// indexes set) or writes it with its free slots. False without an open game; on failure the
// list stays as it was and *error names the file and the fault.
bool ReadLeagueEventsFile(const QString& folder, QString* error);
bool WriteLeagueEventsFile(const QString& folder, QString* error);
