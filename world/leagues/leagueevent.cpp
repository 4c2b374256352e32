/*
 * Loads and saves the league calendar events: ReadLeagueEventsFile and WriteLeagueEventsFile hand
 * CLeagueEvent::Read and Write to the shared record-list functions, which work on
 * g_LeagueEventList.
 */
#include "world/leagues/leagueevent.h"

#include "world/leagues/leagueeventfileversions.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"

namespace {
// ownerId, three date ints, kind, two flags, a text count, value, flag.
constexpr qint64 kMinEventRecordBytes = 31;
}  // namespace

void CLeagueEvent::Read(QDataStream& in, qint32 /*version*/) {
  in >> ownerId;
  date = ReadDateYmd(in);
  in >> kind >> isProcessed >> isDeleted >> text >> value >> stopsSimulation;
}

// A field added, dropped or moved here needs the same change in Read: the stream carries no field
// names, so the values after it would be misread.
void CLeagueEvent::Write(QDataStream& out) const {
  out << ownerId;
  WriteDateYmd(out, date);
  out << kind << isProcessed << isDeleted << text << value << stopsSimulation;
}

const RecordFileInfo RecordFiles::LeagueEvents{"league_event.dat", LeagueEventFileVersion::kCurrent,
                                               LeagueEventFileVersion::kWithQt5Stream, false};

bool ReadLeagueEventsFile(const QString& folder, QString* error) {
  QList<CLeagueEvent*>& events = g_LeagueEventList;
  const int before = events.size();
  qint32 version = 0;
  const bool ok = ReadRecordList(
      folder, RecordFiles::LeagueEvents, events, version,
      [](QDataStream& in, CLeagueEvent& event, qint32 v) {
        g_LeagueEventFileVersion = v;
        event.Read(in, v);
      },
      error, kMinEventRecordBytes);
  // slotIndex is not in the file, so each appended event gets its list position: with 10 events
  // already there, the first new one gets 10. After a failed read nothing is numbered.
  for (int i = before; ok && i < events.size(); ++i) events[i]->slotIndex = i;
  return ok;
}

bool WriteLeagueEventsFile(const QString& folder, QString* error) {
  return WriteRecordList(
      folder, RecordFiles::LeagueEvents, g_LeagueEventList,
      [](QDataStream& out, const CLeagueEvent& event) { event.Write(out); }, error);
}
