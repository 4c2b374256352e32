#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"
#include "world/teams/teamstatline.h"

class QDataStream;

// One past season of a team, owned by the team's history list.
class CTeamHistoryEntry {
 public:
  static constexpr int kSeasonCounters = 11;  // place, W, L, T, OTW, OTL, SOW, SOL, points, two more

  static constexpr int kStoredLineCounters = 9;  // the season line is stored up to counter 9
  static constexpr qint64 kMinStoredBytes =
      4 + 3 * 4 + 5 * 4 + 3 + 2 * kSeasonCounters + 2 + 2 + 3 * 4 + 2 + 4 + 2 * kStoredLineCounters;

  explicit CTeamHistoryEntry(qint32 teamId = kNoIndex) : entryTeam(teamId) {}

  void Read(QDataStream& in);
  void Write(QDataStream& out) const;

  qint32 season = -1;  // lookups compare its low 16 bits
  CTeamStatLine seasonLine;
  QList<qint32> entryList;  // not stored
  QString seasonName;
  QString seasonNickname;
  QString seasonAbbreviation;
  qint32 entryTeam = kNoIndex;
  qint32 storedSeasonId = -1;
  qint32 seasonLeague = kNoIndex;
  qint32 seasonConference = kNoIndex;
  qint32 seasonDivision = kNoIndex;
  qint32 firstSeasonValue = -1;
  qint32 secondSeasonValue = 0;
  qint32 seasonAverageAttendance = 0;
  bool playoffs = false;
  bool champion = false;
  bool thirdSeasonFlag = false;
  quint16 seasonCounters[kSeasonCounters] = {};
  qint16 seasonRank = 0;
  bool closingFlags[2] = {};
};
