#include "world/records/facedata.h"

#include "world/players/player.h"
#include "world/records/database/recordfile.h"
#include "world/records/database/streamutil.h"
#include "world/records/database/worldlists.h"
#include "world/records/person.h"
#include "world/records/personpictures.h"
#include "world/staff/personal.h"

namespace {
// The smallest record any version writes (version 2: no appearance values, no marker).
constexpr qint64 kMinFaceRecordBytes = 49;

template <class T>
QList<CPerson*> AsPersons(const QList<T*>& list) {
  QList<CPerson*> persons;
  persons.reserve(list.size());
  for (T* p : list) persons.append(p);
  return persons;
}
}  // namespace

CFaceData::CFaceData(qint32 id, qint8 type) : personType(type), personId(id) {}

bool CFaceData::Read(QDataStream& in, qint32 version) {
  in >> personType >> personId >> rendererValue1 >> rendererValue2 >> faceAge >> faceTeam >> faceWeight >> beard >>
      renderedAge >> renderedTeam >> renderedWeight >> renderedBeard;
  ReadSince(in, version, kVersionNoMood, renderedMood);
  in >> bmiFactor >> earsOut;
  if (version <= kVersionWideHair) {
    qint16 wideHair = 0, wideStyle = 0;
    in >> wideHair >> wideStyle;
    hairColour = wideHair;
    hairStyle = static_cast<qint8>(wideStyle & 0xff);
  } else {
    qint8 hair = 0;
    in >> hair >> hairStyle;
    hairColour = hair;
  }
  if (version > kVersionNoAppearance) {
    qint8 beardCode = 0, eyeCode = 0;
    in >> beardCode >> greyAge >> eyeCode >> squint;
    beardColour = beardCode;
    eyeColour = eyeCode;
  }
  in >> fromPhotofit >> homePictureNeedsUpdate >> awayPictureNeedsUpdate;
  qint32 size = 0;
  in >> size;
  if (in.status() != QDataStream::Ok) return false;
  if (size < 0 || size > kMaxFaceBytes || (in.device() && size > in.device()->bytesAvailable())) {
    MarkCorrupt(in);
    return false;
  }
  faceBytes.resize(size);
  if (size > 0 && in.readRawData(faceBytes.data(), size) != size) {
    in.setStatus(QDataStream::ReadPastEnd);
    return false;
  }
  if (version > kVersionNoAppearance) {
    qint32 marker = 0;
    in >> marker;
    if (in.status() == QDataStream::Ok && marker != kEndMarker) MarkCorrupt(in);
  }
  return in.status() == QDataStream::Ok;
}

bool CFaceData::Write(QDataStream& out) const {
  out << personType << personId << rendererValue1 << rendererValue2 << faceAge << faceTeam << faceWeight << beard
      << renderedAge << renderedTeam << renderedWeight << renderedBeard << renderedMood << bmiFactor << earsOut
      << static_cast<qint8>(hairColour) << hairStyle << static_cast<qint8>(beardColour) << greyAge
      << static_cast<qint8>(eyeColour) << squint << fromPhotofit << homePictureNeedsUpdate << awayPictureNeedsUpdate
      << static_cast<qint32>(faceBytes.size());
  out.writeRawData(faceBytes.constData(), faceBytes.size());
  out << kEndMarker;
  return out.status() == QDataStream::Ok;
}

bool WriteFaceFile(const QString& folder, const RecordFileInfo& info, const QList<CPerson*>& persons,
                   QString* error) {
  QList<const CFaceData*> faces;
  for (const CPerson* p : persons)
    if (p && !p->removed && p->faceData) faces.append(p->faceData);
  return WriteRecordList(
      folder, info, faces, [](QDataStream& out, const CFaceData& face) { face.Write(out); }, error);
}

bool ReadFaceFile(const QString& folder, const RecordFileInfo& info, const QList<CPerson*>& persons,
                  QString* error) {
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
    person->ReleaseFaceData();
    person->faceData = face;
    if (face->greyAge < 1) face->greyAge = RollGreyAge();
  }
  if (!ok && error) *error = reader.Error();
  return ok;
}

bool WriteFaceFiles(const QString& folder, QString* error) {
  return WriteFaceFile(folder, RecordFiles::FacesPlayers, AsPersons(g_PlayerList), error) &&
         WriteFaceFile(folder, RecordFiles::FacesPersonnel, AsPersons(g_PersonalList), error);
}

bool ReadFaceFiles(const QString& folder, QString* error) {
  // Both files are read even when the first fails: its readable records stay attached.
  const bool players = ReadFaceFile(folder, RecordFiles::FacesPlayers, AsPersons(g_PlayerList), error);
  QString staffError;
  const bool staff = ReadFaceFile(folder, RecordFiles::FacesPersonnel, AsPersons(g_PersonalList), &staffError);
  if (players && !staff && error) *error = staffError;
  return players && staff;
}
