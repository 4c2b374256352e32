#pragma once
#include <QDir>
#include <QHash>
#include <QImage>
#include <QMatrix4x4>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QString>
#include <QVector>
#include <array>

#include "faces/facekit.h"
#include "faces/facemodels.h"
#include "world/records/personpictures.h"

class CFramebufferTarget;
class GLWidget2;
class QOpenGLContext;
class QOpenGLShaderProgram;
class QWidget;

// The OpenGL textures of one team's uniform (0 = not made yet): kinds 0 jersey, 1 helmet,
// 2 goalie helmet, 3 cap, 4 jacket, and the jersey's second map.
struct UniformTextures {
  quint32 kinds[5] = {0, 0, 0, 0, 0};
  quint32 jerseyMap = 0;
};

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
  void DropTeamUniforms(qint32 teamIndex, bool jersey, bool helmet) override;

  // Portraits: renders the person (kind 0 skater, 1 goalie, 2 staff) into the target and writes
  // "<picture name>.png" into his pictures folder; the file name, or empty when nothing was
  // rendered and written. Level 0 takes the expression from the person's mood.
  QString RenderPortrait(CPerson* who, quint32 kind, qint32 level, qint32 unused);
  // The last frame cropped and scaled into folder as name + "." + format; false when the
  // picture could not be written.
  bool WritePortrait(const QDir& folder, const QString& name, const QString& format, int width, int height);
  // The frame just drawn (512 x 512), or a null image without a target.
  QImage ReadFrame();
  // The drawing level of the target in use: 2 shaders, 1 fixed function, 0 none.
  int ActiveLevel() const;
  // Draws from now on at `level` (2 shaders, 1 fixed function, 0 none) when the target in use
  // supports it; false, with the level kept, when it does not or there is no target.
  bool UseShaderLevel(int level);
  // Makes the current rendering mode's context current; false without one.
  bool MakeTargetCurrent();
  bool PrepareScene();
  bool DrawScene();
  // The texture of uniform kind 0..4 for the current team (or the team-less default); for the
  // jersey the second map's name goes to *displacement.
  quint32 CreateUniformTexture(qint32 kind, quint32* displacement);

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
  // The helmet picture of a side in the team's colours: from the helmet folder, a shipped
  // picture or a painted decal; true when a picture was loaded from the helmet folder.
  bool BuildHelmetImage(CTeam* club, CFaceImage* image, bool away);
  // Paints a decal in the team's helmet colours and saves it (true only for the team-less
  // template); with no decal loaded the image stays as it was.
  bool PaintHelmetImage(CTeam* club, CFaceImage* image, bool away);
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
  quint32 rendersDone = 0;  // portraits drawn since start (for tests and benches)

 private:
  CFaceImage* HelmetImageFor(bool away);
  // Forgets every texture name when the drawing context changed (names die with their context).
  void FollowContext();
  QOpenGLShaderProgram* Program(bool jersey);
  void DrawModel(int slot, int level);
  QHash<qint32, std::array<CFaceImage*, 2>> m_teamHelmets;  // owned, by team index
  QHash<qint32, UniformTextures> m_uniforms;                // by team index; -1 without a team
  QPointer<QOpenGLContext> m_context;
  QPointer<QOpenGLShaderProgram> m_programs[2];  // facegen, jersey; children of m_context
  quint32 m_coin = 1;                            // the eye morph's own generator
  QVector<float> m_array, m_tangents;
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
