/*
 * Starts and stops the portrait renderer and holds its per-person defaults. StartFaceRenderer
 * creates the object, has the base face and models loaded into it, then loads the styles and
 * decals, and only at the end installs it as g_PortraitRenderer with its beard table. The loaders
 * reach the renderer through g_FaceRenderer, so that pointer is set before they run.
 * StopFaceRenderer releases the style and decal lists and then the renderer.
 */
#include "faces/facerenderer.h"

#include "faces/facetargets.h"
#include "faces/hairstyles.h"
#include "faces/helmets.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/store/gamefolders.h"

CFaceRenderer* g_FaceRenderer = nullptr;
bool g_DebugFacegen = false;

void FaceTrace(const QString& line) {
  if (g_trace_mode) TraceLog(line);
}

// Does nothing unless debugging is on and a renderer exists, since the renderer supplies the
// folder. The file is written as PNG whatever extension the name has.
void SaveFaceDebugImage(const CFaceImage& image, const QString& name) {
  if (!g_DebugFacegen || !g_FaceRenderer) return;
  QImage out;
  FaceImageToQImage(image, &out);
  out.save(g_FaceRenderer->facegenFolder.absoluteFilePath(name), "PNG");
}

namespace {

// The beard styles as the world's beard table.
class BeardStyleTable : public BeardTable {
 public:
  // The table keeps no copy: each call reads g_BeardStyles, so reloaded styles show at once. An
  // index out of range gives 0 in the two getters below.
  int Count() const override { return static_cast<int>(g_BeardStyles.size()); }
  qint32 ModelNumber(int index) const override {
    return index >= 0 && index < Count() ? g_BeardStyles.at(index)->number : 0;
  }
  qint16 Weight(int index) const override {
    return index >= 0 && index < Count() ? g_BeardStyles.at(index)->weight : 0;
  }
  // A stored weight applies to the style of the same number; a number of another style set is kept out.
  void Set(int index, qint32 modelNumber, qint16 weight) override {
    if (index < 0 || index >= Count() || g_BeardStyles.at(index)->number != modelNumber) return;
    g_BeardStyles.at(index)->weight = weight;
  }
};
BeardStyleTable g_BeardStyleTable;

// Uninstalls the renderer before deleting it, so g_PortraitRenderer never points to a dead object;
// a different portrait renderer stays installed. Without a renderer the delete does nothing.
void Discard() {
  if (g_PortraitRenderer == g_FaceRenderer) g_PortraitRenderer = nullptr;
  delete g_FaceRenderer;
  g_FaceRenderer = nullptr;
}
}  // namespace

CFaceRenderer::CFaceRenderer() {
  // A setting of 0 selects mode 1; other values are taken as they are.
  renderingMode = g_RenderingModeSetting == 0 ? 1 : g_RenderingModeSetting;
  FaceTrace(QStringLiteral("Rendering mode setting = %1").arg(g_RenderingModeSetting));
  FaceTrace(QStringLiteral("Facegen rendering mode = %1").arg(renderingMode));
  const QString custom = g_FolderList.value(VKR_CUST_DATA);
  facegenFolder = QDir(custom);
  // The empty check matters because an empty QDir stands for the working folder, where cd might
  // find an unrelated facegen folder. A constructor cannot return failure, so disabled tells
  // StartFaceRenderer to drop the object.
  if (custom.isEmpty() || !facegenFolder.cd(QStringLiteral("facegen"))) {
    FaceTrace(QStringLiteral("Could not find /facegen folder! Facegen will be disabled!"));
    FaceTrace(QStringLiteral("path is: ") + QDir(custom).absolutePath());
    disabled = true;
    return;
  }
  folder3d = facegenFolder;
  if (!folder3d.cd(QStringLiteral("3d"))) {
    FaceTrace(QStringLiteral("Could not find folder /facegen/3d! Facegen will be disabled"));
    disabled = true;
    return;
  }
  ResetPersonState();
}

CFaceRenderer::~CFaceRenderer() {
  // The QPointer is null if the widget has already been destroyed elsewhere, which avoids a double
  // delete.
  delete renderWidget.data();
  delete framebufferTarget;
  delete defaultHelmet;
  for (const auto& pair : qAsConst(m_teamHelmets)) {
    delete pair[0];
    delete pair[1];
  }
  for (CFaceModel*& model : models) {
    delete model;
    model = nullptr;
  }
  delete currentCoords;
}

// Empty when no player picture folder is set.
QString CFaceRenderer::PictureFolder() const {
  return g_GameFolders.playerPics ? g_GameFolders.playerPics->absolutePath() : QString();
}

// Slots can still be null when the model list has not been loaded completely.
void CFaceRenderer::ResetModelFlags() {
  for (CFaceModel* model : models)
    if (model) {
      model->textureFlag = model->defaultTextureFlag;
      model->shapeFlag = model->defaultShapeFlag;
    }
}

// Restores the values the members are declared with. Of the fields for the person being drawn,
// kitGroup, eyeMorph and earsOut are not touched here.
void CFaceRenderer::ResetPersonState() {
  expressionLevel = 4;
  ethnicity = 4;
  age = 25;
  teamIndex = -1;
  secondDemographic = -1.0f;
  groupScale = 0.0f;
  spreadScale = 0.0f;
  bmiFactor = 1.0f;
  weight = 0;
  hairColour = 1;
  beardColour = 1;
  greyAge = 0;
  hairStyle = 1;
  beardStyle = 0;
  eyeColour = 0;
  squint = 0;
  person = nullptr;
  skinGroup = 0;
  skinIndex = 0;
  team = nullptr;
}

void ReleaseBeardStyles() {
  // The world lets go of the table before the styles behind it are deleted, but only if the
  // installed table is this one.
  if (GetBeardTable() == &g_BeardStyleTable) SetBeardTable(nullptr);
  qDeleteAll(g_BeardStyles);
  g_BeardStyles.clear();
}

void ReleaseHairStyles() {
  qDeleteAll(g_HairStyles);
  g_HairStyles.clear();
}

void ReleaseHelmetDecals() {
  qDeleteAll(g_HelmetDecals);
  g_HelmetDecals.clear();
}

bool HasHelmetDecal(qint32 number) {
  for (const CHelmetDecal* decal : qAsConst(g_HelmetDecals))
    if (decal->number == number) return true;
  return false;
}

bool StartFaceRenderer() {
  Discard();
  // Assigned before loading because LoadBaseFace and LoadModelList work on g_FaceRenderer and fail
  // without it.
  g_FaceRenderer = new CFaceRenderer();
  if (g_FaceRenderer->disabled) {
    FaceTrace(QStringLiteral("Startup - Error! myfacegen delete flag was set"));
    Discard();
    return false;
  }
  if (!LoadBaseFace()) {
    FaceTrace(QStringLiteral("Startup - Error! myfacegen init failed"));
    Discard();
    return false;
  }
  if (!LoadModelList()) {
    FaceTrace(QStringLiteral("Startup - Error! Could not load model list"));
    Discard();
    return false;
  }
  FaceTrace(QStringLiteral("Startup - Successfully loaded model lists"));
  // Clears the styles of an earlier start. This also uninstalls the beard table, so SetBeardTable
  // has to come after it.
  ReleaseBeardStyles();
  ReleaseHairStyles();
  // Failures from here on are only traced: without beards, hairs or helmets the start still
  // succeeds, whereas a missing base face or model ends it.
  FaceTrace(load_beards() ? QStringLiteral("Startup - Successfully loaded beards")
                          : QStringLiteral("Startup - ERROR! Could not load beards"));
  FaceTrace(load_hairs() ? QStringLiteral("Startup - Successfully loaded hairs")
                         : QStringLiteral("Startup - ERROR! Could not load hairs"));
  FaceTrace(QStringLiteral("Startup - Successfully loaded jerseys"));
  // Without the folder: a resource path that holds nothing (an empty QDir would be the working folder).
  const QString userData = g_FolderList.value(VKR_USER_DATA);
  g_UniformsDir =
      QDir(userData.isEmpty() ? QStringLiteral(":/no-uniforms") : QDir(userData).filePath(QStringLiteral("uniforms")));
  FaceTrace(LoadHelmetDecals() ? QStringLiteral("Startup - Successfully loaded helmets")
                               : QStringLiteral("Startup - ERROR! Could not load helmets"));
  // Installed last, so the rest of the program gets the renderer and its beard table only after
  // loading is over.
  SetBeardTable(&g_BeardStyleTable);
  g_PortraitRenderer = g_FaceRenderer;
  return true;
}

// A second call finds no renderer and returns at once.
void StopFaceRenderer() {
  if (!g_FaceRenderer) return;
  ReleaseHairStyles();
  ReleaseBeardStyles();
  ReleaseHelmetDecals();
  Discard();
}
