/*
 * Stores one past season of a team and reads it back. Both methods must go through the same fields
 * in the same order and width, because Read finds each value by its position alone.
 */
#include "world/teams/teamhistoryentry.h"

#include <QDataStream>

#include "world/records/store/streamutil.h"

void CTeamHistoryEntry::Read(QDataStream& in) {
  in >> season >> seasonName >> seasonNickname >> seasonAbbreviation;
  in >> entryTeam >> storedSeasonId >> seasonLeague >> seasonConference >> seasonDivision;
  in >> playoffs >> champion >> thirdSeasonFlag;
  ReadArray(in, seasonCounters);
  in >> seasonRank;
  ReadArray(in, closingFlags);
  in >> firstSeasonValue >> secondSeasonValue >> seasonAverageAttendance;
  seasonLine.ReadHead(in, kStoredLineCounters);
}

void CTeamHistoryEntry::Write(QDataStream& stream) const {
  // Each field is written with version 0, matching Read, which takes no version and expects them
  // all.
  VersionedStreamWriter out(stream);
  out(0, season);
  out(0, seasonName);
  out(0, seasonNickname);
  out(0, seasonAbbreviation);
  for (qint32 v : {entryTeam, storedSeasonId, seasonLeague, seasonConference, seasonDivision}) out(0, v);
  for (bool v : {playoffs, champion, thirdSeasonFlag}) out(0, v);
  out(0, seasonCounters);
  out(0, seasonRank);
  out(0, closingFlags);
  for (qint32 v : {firstSeasonValue, secondSeasonValue, seasonAverageAttendance}) out(0, v);
  // The count must equal the one in Read, or whatever follows this entry is read from the wrong
  // place.
  seasonLine.WriteHead(stream, kStoredLineCounters);
}
