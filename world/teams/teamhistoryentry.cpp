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

void CTeamHistoryEntry::Write(QDataStream& out) const {
  out << season << seasonName << seasonNickname << seasonAbbreviation;
  out << entryTeam << storedSeasonId << seasonLeague << seasonConference << seasonDivision;
  out << playoffs << champion << thirdSeasonFlag;
  WriteArray(out, seasonCounters);
  out << seasonRank;
  WriteArray(out, closingFlags);
  out << firstSeasonValue << secondSeasonValue << seasonAverageAttendance;
  seasonLine.WriteHead(out, kStoredLineCounters);
}
