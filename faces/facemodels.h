#pragma once
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "faces/facekit.h"
#include "world/records/store/fwd.h"

// One of the renderer's twenty models: the kit's model with the flags of one portrait.
struct CFaceModel {
  CFaceModel();
  ~CFaceModel();
  CFaceModel(const CFaceModel&) = delete;
  CFaceModel& operator=(const CFaceModel&) = delete;

  KitModel kit;
  bool draw = false;
  quint32 textureNames[2] = {0, 0};  // OpenGL texture names, 0 none
  std::vector<float> normals;        // 3 floats per drawable vertex
  bool textureFlag = false, shapeFlag = false;
  bool defaultTextureFlag = false, defaultShapeFlag = false;
  qint32 eyeColourGroup = 4;  // 0 brown, 1 grey, 2 blue, 3 green, 4 any
  qint32 wearerClass = 0;     // 0 everybody, 1 players, 2 staff
};

struct FaceModelEntry {
  const char* name;
  bool textureFlag;
  bool shapeFlag;
  qint32 wearerClass;
  qint32 eyeColourGroup;
};
constexpr int kFaceModelCount = 20;
constexpr int kFaceSlot = 0;
constexpr int kHelmetSlot = 15;
extern const FaceModelEntry g_FaceModelTable[kFaceModelCount];

// A style of hair or beard: its number, display name, draw weight and one picture per hair colour
// 1 Black .. 5 Gray.
struct CHairStyle {
  qint32 number = 0;
  QString name;
  qint16 weight = 100;
  CFaceImage colours[5];
};
struct CHelmetDecal {
  qint32 number = 0;
  QString name;
  QString fileName;
  CFaceImage image;
};

// Builds the twenty models into g_FaceRenderer's slots; false at the first that fails.
bool LoadModelList();
// The control set, the reference face, the 32 skin details and the overlays.
bool LoadBaseFace();
// The person's face record, made (at his age, team and mood) when he has none.
CFaceData* EnsureFaceData(CPerson* person);
// Replaces the person's face by the one in a ".fg" file; false, with the person's face data as it
// was (created when he had none), when the file is no file or its bases differ.
bool load_photofit_file(CPerson* person, const QFileInfo& file);
void SetEqualBeardWeights();

QString GetEthnicityName(int value);
QString GetHairColorName(int value);
QString GetEyeColorName(int value);

// Picture conversions between Qt and the kit's RGBA pictures.
bool FaceImageFromQImage(const QImage& in, CFaceImage* out);
bool FaceImageToQImage(const CFaceImage& in, QImage* out);
void FlipFaceImageRows(CFaceImage* source, CFaceImage* destination);
