/*
 * Reads and writes face records for the player and staff face files, which share one binary
 * layout. Write emits the current layout alone, while Read also takes older ones and branches on
 * the file version, so a change to the field order must be made in both. The variable-sized face
 * bytes follow their length, and an end marker closes the record to reveal a reader that has lost
 * its place.
 */
#include "world/records/facedata.h"

#include "world/players/player.h"
#include "world/records/person.h"
#include "world/records/personpictures.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace RecordFiles {
const RecordFileInfo FacesPlayers{"faces_players.dat", FaceFileVersion::kCurrent, FaceFileVersion::kWithQt5Stream,
                                  false};
const RecordFileInfo FacesPersonnel{"faces_personnel.dat", FaceFileVersion::kCurrent, FaceFileVersion::kWithQt5Stream,
                                    false};
}  // namespace RecordFiles

CFaceData::CFaceData(qint32 id, qint8 type) : personType(type), personId(id) {}

bool CFaceData::Read(QDataStream& in, qint32 version) {
  using namespace FaceFileVersion;
  in >> personType >> personId >> rendererValue1 >> rendererValue2 >> faceAge >> faceTeam >> faceWeight >> beard >>
      renderedAge >> renderedTeam >> renderedWeight >> renderedBeard;
  // The mood came one version after the appearance fields, so a version 3 file has those fields
  // but no mood here.
  ReadFromVersion(in, version, kWithRenderedMood, renderedMood);
  in >> bmiFactor >> earsOut;
  // Older files hold both hair values in 16 bits. Reading them as bytes would shift every later
  // field of the record.
  if (version < kWithByteHair) {
    qint16 wideHair = 0, wideStyle = 0;
    in >> wideHair >> wideStyle;
    hairColour = wideHair;
    // Keeps the low byte alone: a stored 0x0102 becomes 2.
    hairStyle = static_cast<qint8>(wideStyle & 0xff);
  } else {
    qint8 hair = 0;
    in >> hair >> hairStyle;
    hairColour = hair;
  }
  if (version >= kWithAppearance) {
    // The stream holds single bytes but the members are 32 bits wide, so the values pass through
    // locals of the stored size.
    qint8 beardCode = 0, eyeCode = 0;
    in >> beardCode >> greyAge >> eyeCode >> squint;
    beardColour = beardCode;
    eyeColour = eyeCode;
  }
  in >> fromPhotofit >> homePictureNeedsUpdate >> awayPictureNeedsUpdate;
  qint32 size = 0;
  in >> size;
  if (in.status() != QDataStream::Ok) return false;
  // The length is checked before the resize, so a damaged value cannot request a huge block. The
  // limit is 16,777,216 bytes, and a block longer than the rest of the device is refused too.
  if (size < 0 || size > kMaxFaceBytes || (in.device() && size > in.device()->bytesAvailable())) {
    MarkCorrupt(in);
    return false;
  }
  faceBytes.resize(size);
  if (size > 0 && in.readRawData(faceBytes.data(), size) != size) {
    MarkTruncated(in);
    return false;
  }
  if (version >= kWithAppearance) {
    qint32 marker = 0;
    in >> marker;
    // Only a stream that is still good is judged by its marker; after a failed read the marker
    // means nothing.
    if (in.status() == QDataStream::Ok && marker != kEndMarker) MarkCorrupt(in);
  }
  return in.status() == QDataStream::Ok;
}

bool CFaceData::Write(QDataStream& out) const {
  // The colours are narrowed to one byte each, matching what Read expects from version 3 on.
  out << personType << personId << rendererValue1 << rendererValue2 << faceAge << faceTeam << faceWeight << beard
      << renderedAge << renderedTeam << renderedWeight << renderedBeard << renderedMood << bmiFactor << earsOut
      << static_cast<qint8>(hairColour) << hairStyle << static_cast<qint8>(beardColour) << greyAge
      << static_cast<qint8>(eyeColour) << squint << fromPhotofit << homePictureNeedsUpdate << awayPictureNeedsUpdate
      << static_cast<qint32>(faceBytes.size());
  out.writeRawData(faceBytes.constData(), faceBytes.size());
  out << kEndMarker;
  return out.status() == QDataStream::Ok;
}
