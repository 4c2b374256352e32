#pragma once
#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QString>

#include "world/records/facefileversions.h"
#include "world/records/store/fwd.h"

struct RecordFileInfo;

// A person's face record: the inputs of the portrait renderer and a snapshot of what the
// last rendered portrait showed.
class CFaceData {
 public:
  static constexpr qint32 kEndMarker = 1234;
  static constexpr qint32 kMaxFaceBytes = 1 << 24;

  explicit CFaceData(qint32 id = -1, qint8 type = -1);

  // Reads one record of a file of version `version`. False when the end marker is wrong,
  // the byte block cannot be sized or the stream fails; the stream is then marked corrupt.
  bool Read(QDataStream& in, qint32 version);
  // Writes the record at FaceFileVersion::kCurrent; false when the stream failed.
  bool Write(QDataStream& out) const;

  qint8 personType;  // the person's role at creation; -1 player
  qint32 personId;   // index in the player or staff list
  QByteArray faceBytes;
  qint16 faceAge = -1;
  qint32 faceTeam = -1;
  double bmiFactor = 1.0;
  qint8 earsOut = 0;
  qint16 faceWeight = 0;
  bool fromPhotofit = false;
  qint32 hairColour = 0;   // 0 not set, 1 black, 2 brown, 3 red, 4 blond, 5 grey
  qint32 beardColour = 0;  // hair colour codes
  qint8 greyAge = -1;      // below 1 means 35
  qint32 eyeColour = 0;    // 0 brown, 1 grey, 2 blue, 3 green
  qint16 squint = 0;
  qint8 hairStyle = 1;
  qint16 beard = 0;  // beard model; 0 none
  qint16 rendererValue1 = -1;
  qint16 rendererValue2 = -1;
  qint16 renderedAge = -1;
  qint32 renderedTeam = -1;
  qint16 renderedWeight = 0;
  qint16 renderedBeard = 0;
  qint16 renderedMood = -1;
  bool homePictureNeedsUpdate = true;
  bool awayPictureNeedsUpdate = true;
};
