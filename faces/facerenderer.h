#pragma once
#include <QDir>
#include <QHash>
#include <QImage>
#include <QMatrix4x4>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QString>
#include <array>

#include "faces/facekit.h"
#include "faces/facemodels.h"
#include "world/records/personpictures.h"

class CFramebufferTarget;
class GLWidget2;
class QWidget;

// The portrait renderer: the face kit's control set and reference face, the twenty models, the
// skin details and the state of the person whose face is being built.
class CFaceRenderer : public PortraitRenderer, public QOpenGLFunctions {
 public:
  CFaceRenderer();
  ~CFaceRenderer() override;
  CFaceRenderer(const CFaceRenderer&) = delete;
  CFaceRenderer& operator=(const CFaceRenderer&) = delete;

  // PortraitRenderer
  QString PictureFolder() const override;
  QString PortraitFileName(const CPerson& person, Outfit outfit) override;

  void ResetModelFlags();
  void ResetPersonState();

  // Face building
  void SetEthnicity(qint32 ethnicity);
  void SetAge(qint16 age);
  void SetTeamByIndex(qint32 index);
  // Builds the models for the current person; false without a person or face data, or when a
  // model could not be shaped or textured (nothing is then drawn).
  bool BuildFace(quint16 storedAge, bool away);
  void GenerateDemographics();
  void StoreFaceData(const KitCoords& coords, CFaceData* data);
  bool PaintHair(CFaceImage& texture);
  bool PaintBeard(CFaceImage& texture);
  // The helmet picture in team colours (drawn by the uniform painter; empty until then).
  void BuildHelmetImage(CFaceImage* image, bool away);
  bool loadModel(CFaceModel* model, const FaceModelEntry& entry);

  bool baseFaceLoaded = false;
  quint32 renderingMode = 1;
  CFramebufferTarget* framebufferTarget = nullptr;
  QMatrix4x4 modelView, projection;
  float lights[12] = {117.5f, -4.5f,     197.55f, 0.671004f, -195.5f, 61.5f,
                      186.0f, 0.405008f, -126.5f, 12.0f,     30.0f,   0.21401f};
  KitCoords* currentCoords = nullptr;  // owned
  bool disabled = false;
  QDir facegenFolder;
  float light0Position[4] = {0, 0, 800, 1};
  float material[4] = {0.2f, 0.4f, 0.0f, 0.0f};
  CFaceModel* models[kFaceModelCount] = {};
  QPointer<GLWidget2> renderWidget;
  QDir folder3d;
  KitControls controls;
  CFaceImage photoDetail;
  CFaceImage skinDetails[32];

  // The person being drawn.
  qint32 expressionLevel = 4;
  qint32 ethnicity = 4;
  qint32 kitGroup = 4;
  qint16 age = 25;
  qint32 teamIndex = -1;
  float secondDemographic = -1.0f;
  float groupScale = 0.0f;
  float spreadScale = 0.0f;
  float eyeMorph = 0.0f;
  float bmiFactor = 1.0f;
  qint16 weight = 0;
  qint32 hairColour = 1;
  qint32 beardColour = 1;
  quint8 greyAge = 0;
  qint16 hairStyle = 1;
  qint16 beardStyle = 0;
  qint32 eyeColour = 0;
  qint16 squint = 0;
  CPerson* person = nullptr;
  quint8 earsOut = 0;
  qint16 skinGroup = 0;
  qint16 skinIndex = 0;
  CTeam* team = nullptr;
  CFaceImage* defaultHelmet = nullptr;  // owned; for people without a team

  CFaceImage helmetOverlay;
  QImage bodyOverlay;
  QByteArray photoBuffer;  // scratch for an embedded skin picture
  quint32 wearerClass = 1;
  QString modelNames[kFaceModelCount];
  quint32 pictureKind = 0;

 private:
  CFaceImage* HelmetImageFor(bool away);
  QHash<qint32, std::array<CFaceImage*, 2>> m_teamHelmets;  // owned, by team index
};
extern CFaceRenderer* g_FaceRenderer;
extern bool g_DebugFacegen;  // the renderer writes its intermediate pictures ("debug_...")

// A trace line of the portrait code, written only with the trace on.
void FaceTrace(const QString& line);
// With g_DebugFacegen, writes image as a PNG of that name into the face kit folder.
void SaveFaceDebugImage(const CFaceImage& image, const QString& name);

void ReleaseBeardStyles();
void ReleaseHairStyles();
void ReleaseHelmetDecals();
bool HasHelmetDecal(qint32 number);

// Makes and loads the renderer (face generation on), installing it as the portrait renderer and
// its beard styles as the world's beard table; false, with no renderer, when anything fails.
bool StartFaceRenderer();
// Releases the styles and the renderer.
void StopFaceRenderer();
