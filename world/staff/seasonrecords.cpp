// Finished games booked into a staff member's season records.
#include "world/staff/personal.h"

void CPersonal::AddGameToSeasonRecords(const CoachRecordLine& line, const CGame* game) {}

quint16 CPersonal::GetNextStint(qint32 league, qint32 season, quint16 recordType) const { return 0; }
