/*
 * Changes a person's face record directly, keeping the owned faceData, the portrait in the folder
 * and the picture state in step.
 */
#include "faces/pictureedits.h"

#include <QDir>
#include <QFileInfo>

#include "faces/facemodels.h"
#include "world/records/facedata.h"
#include "world/records/person.h"
#include "world/records/personpictures.h"

bool ImportFaceFile(CPerson& person, const QString& file, QDir* folder) {
  CFaceData* kept = person.faceData;
  // With no face attached the reader cannot touch the kept one, and whatever it built before
  // failing can be deleted.
  person.faceData = nullptr;
  if (!load_photofit_file(&person, QFileInfo(file))) {
    delete person.faceData;
    person.faceData = kept;
    return false;
  }
  CFaceData* imported = person.faceData;
  // The old face goes back first so that ResetPortrait releases it and not the imported one.
  person.faceData = kept;
  person.ResetPortrait(folder);  // releases the old face; without a folder the file stays
  person.faceData = imported;
  person.pictureSource = CPerson::kSourcePhotofit;
  person.photoStatus = CPerson::kPhotoPresent;
  return true;
}

void SetPersonFacialType(CPerson& person, int type, bool isPlayer, QDir* folder) {
  type = qBound(1, type, 5);
  if (folder) person.ResetPortrait(folder);
  if (!isPlayer) {
    person.SetFaceType(type);
    return;
  }
  if (person.faceData && person.faceType != 0 && person.faceType != type) {
    person.faceData->homePictureNeedsUpdate = true;
    person.faceData->awayPictureNeedsUpdate = true;
  }
  person.faceType = type;
}

void AddPersonWeight(CPerson& person) { person.weight = static_cast<quint16>(person.weight + 10); }
