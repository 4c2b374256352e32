#include "world/leagues/leagueevent.h"

#include "world/records/database/database.h"
#include "world/records/database/recordfile.h"
#include "world/records/database/streamutil.h"
#include "world/records/database/worldlists.h"

namespace {
// ownerId, three date ints, kind, two flags, a text count, value, flag.
constexpr qint64 kMinEventRecordBytes = 31;

QString NoGameOpen(const char* file) {
  return QStringLiteral("\"%1\" needs an open game").arg(QLatin1String(file));
}
}  // namespace

void CLeagueEvent::Read(QDataStream& in, qint32 /*version*/) {
  in >> ownerId;
  date = ReadDateYmd(in);
  in >> kind >> isProcessed >> isDeleted >> text >> value >> stopsSimulation;
}

void CLeagueEvent::Write(QDataStream& out) const {
  out << ownerId;
  WriteDateYmd(out, date);
  out << kind << isProcessed << isDeleted << text << value << stopsSimulation;
}

bool ReadLeagueEventsFile(const QString& folder, QString* error) {
  if (!g_Database) {
    if (error) *error = NoGameOpen(RecordFiles::LeagueEvents.name);
    return false;
  }
  QList<CLeagueEvent*>& events = g_Database->events;
  const int before = events.size();
  qint32 version = 0;
  const bool ok = ReadRecordList(
      folder, RecordFiles::LeagueEvents, events, version,
      [](QDataStream& in, CLeagueEvent& event, qint32 v) {
        g_LeagueEventFileVersion = v;
        event.Read(in, v);
      },
      error, kMinEventRecordBytes);
  for (int i = before; ok && i < events.size(); ++i) events[i]->slotIndex = i;
  return ok;
}

bool WriteLeagueEventsFile(const QString& folder, QString* error) {
  if (!g_Database) {
    if (error) *error = NoGameOpen(RecordFiles::LeagueEvents.name);
    return false;
  }
  return WriteRecordList(
      folder, RecordFiles::LeagueEvents, g_Database->events,
      [](QDataStream& out, const CLeagueEvent& event) { event.Write(out); }, error);
}
