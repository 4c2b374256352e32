/*
 * Reads and writes the name table and the face records of players and staff in a game folder.
 * Names are added to g_NameList as a unit, while face records are attached one by one to the
 * person whose index they carry. The person lists must therefore be loaded, in their final order,
 * before the faces are read. Readers and writers return false on failure and pass the reason on
 * through `error` when it is given.
 */
#include "world/records/database/personfiles.h"

#include "world/players/player.h"
#include "world/records/facedata.h"
#include "world/records/names.h"
#include "world/records/person.h"
#include "world/records/personpictures.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
// The smallest record any version writes (version 2: no appearance values, no marker).
constexpr qint64 kMinFaceRecordBytes = 49;

// Needed because a QList of derived pointers does not convert to one of base pointers. Null
// elements are copied too, so each person keeps the index that ReadFaceFile looks up.
template <class T>
QList<CPerson*> AsPersons(const QList<T*>& list) {
  QList<CPerson*> persons;
  persons.reserve(list.size());
  for (T* p : list) persons.append(p);
  return persons;
}
}  // namespace

bool ReadNamesFile(const QString& folder, QString* error) {
  RecordFileReader reader;
  bool ok = reader.Open(folder, RecordFiles::Names);
  g_NameFileVersion = reader.Version();
  if (ok && reader.Missing()) return true;
  // An entry takes at least its text length, two ints, a short and three flags.
  qint32 count = 0;
  // The sum is 17 bytes, the least one entry can take.
  if (ok) ok = reader.ReadCount(count, 4 + 4 + 4 + 2 + 3);
  QList<CPersonName*> entries;
  for (qint32 i = 0; ok && i < count; ++i) {
    auto* entry = new CPersonName();
    entries.append(entry);
    entry->Read(reader.Stream(), reader.Version());
    ok = reader.Check("name entry");
  }
  // Marks where the new entries start, for the rollback: with 100 names before and 50 read, a
  // failure in the pools deletes and removes those from index 100 on.
  const int firstNew = g_NameList.size();
  if (ok) {
    g_NameList.append(entries);
    // The table owns the entries now; without this the clean-up at the end would delete them a
    // second time.
    entries.clear();
    ReadNamePools(reader.Stream(), reader.Version());
    ok = reader.Check("name pools");
    if (!ok) {
      qDeleteAll(g_NameList.mid(firstNew));
      g_NameList.erase(g_NameList.begin() + firstNew, g_NameList.end());
    }
  }
  qDeleteAll(entries);
  if (!ok && error) *error = reader.Error();
  return ok;
}

// The order count, entries, pools is the one ReadNamesFile expects. The table must hold no null
// entry.
bool WriteNamesFile(const QString& folder, QString* error) {
  RecordFileWriter writer;
  bool ok = writer.Open(folder, RecordFiles::Names);
  if (ok) {
    QDataStream& out = writer.Stream();
    out << static_cast<qint32>(g_NameList.size());
    for (const CPersonName* entry : g_NameList) entry->Write(out);
    WriteNamePools(out);
    ok = writer.Commit();
  }
  if (!ok && error) *error = writer.Error();
  return ok;
}

bool WriteFaceFile(const QString& folder, const RecordFileInfo& info, const QList<CPerson*>& persons, QString* error) {
  QList<const CFaceData*> faces;
  for (const CPerson* p : persons)
    if (p && !p->removed && p->faceData) faces.append(p->faceData);
  // No list position is written: a face finds its person again through its own personId.
  return WriteRecordList(
      folder, info, faces, [](QDataStream& out, const CFaceData& face) { face.Write(out); }, error);
}

bool ReadFaceFile(const QString& folder, const RecordFileInfo& info, const QList<CPerson*>& persons, QString* error) {
  RecordFileReader reader;
  bool ok = reader.Open(folder, info);
  g_FacesFileVersion = reader.Version();
  qint32 count = 0;
  if (ok && !reader.Missing()) ok = reader.ReadCount(count, kMinFaceRecordBytes);
  for (qint32 i = 0; ok && !reader.Missing() && i < count; ++i) {
    auto* face = new CFaceData();
    face->Read(reader.Stream(), reader.Version());
    if (!reader.Check("face record")) {
      delete face;
      ok = false;
      break;
    }
    CPerson* person = RecordAt(persons, face->personId);
    if (!person) {
      delete face;
      continue;
    }
    // Lets go of the record the person had before. If two records name the same person, the later
    // one stays.
    person->ReleaseFaceData();
    person->faceData = face;
    if (face->greyAge < 1) face->greyAge = RollGreyAge();
  }
  if (!ok && error) *error = reader.Error();
  return ok;
}

// The list must be the one the file is read back with, since a personId is an index into it.
bool WritePlayerFacesFile(const QString& folder, QString* error) {
  return WriteFaceFile(folder, RecordFiles::FacesPlayers, AsPersons(g_PlayerList), error);
}

bool WriteStaffFacesFile(const QString& folder, QString* error) {
  return WriteFaceFile(folder, RecordFiles::FacesPersonnel, AsPersons(g_PersonalList), error);
}

bool ReadPlayerFacesFile(const QString& folder, QString* error) {
  return ReadFaceFile(folder, RecordFiles::FacesPlayers, AsPersons(g_PlayerList), error);
}

bool ReadStaffFacesFile(const QString& folder, QString* error) {
  return ReadFaceFile(folder, RecordFiles::FacesPersonnel, AsPersons(g_PersonalList), error);
}

bool WriteFaceFiles(const QString& folder, QString* error) {
  // The staff file is not written when the player file fails.
  return WritePlayerFacesFile(folder, error) && WriteStaffFacesFile(folder, error);
}

bool ReadFaceFiles(const QString& folder, QString* error) {
  // Both files are read even when the first fails: its readable records stay attached.
  const bool players = ReadPlayerFacesFile(folder, error);
  // A separate text keeps the staff file's reason from overwriting that of the player file, which
  // is reported first when both fail.
  QString staffError;
  const bool staff = ReadStaffFacesFile(folder, &staffError);
  if (players && !staff && error) *error = staffError;
  return players && staff;
}
