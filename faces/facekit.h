#pragma once
// Our face kit: parametric head meshes with per-control shape and texture bases, expression and
// stat morphs, a control set with its demographic directions, and face coordinates.
//
// Files (all little-endian QDataStream blocks with a four-letter tag and a version):
//   ".ctl" control set, ".tri" mesh with its morphs, ".egm" shape basis, ".egt" texture basis,
//   ".fim" image map of the texture basis, ".fg" face coordinates.
// Every reader bounds its counts by the bytes left before it allocates and refuses a short file,
// a foreign tag or an unknown version.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

// An RGBA picture: four bytes per pixel R, G, B, A, rows from the top.
struct CFaceImage {
  qint32 width = 0;
  qint32 height = 0;
  std::vector<quint8> pixels;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  void Resize(qint32 w, qint32 h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(qMax(0, w)) * qMax(0, h) * 4, 0);
  }
};

// A mesh: vertices (x, y, z), quads and triangles as vertex indices, and texture coordinates
// (u, v) either one per vertex or indexed per face corner.
struct KitMesh {
  std::vector<float> vertices;
  std::vector<qint32> triangles;  // 3 indices each
  std::vector<qint32> quads;      // 4 indices each
  std::vector<float> texCoords;   // 2 floats each
  std::vector<qint32> triTexIndices;
  std::vector<qint32> quadTexIndices;
  int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
};

// One set of vertex deltas (x, y, z per vertex).
using KitMorph = std::vector<float>;

struct KitModel {
  KitMesh base;  // as loaded
  KitMesh mesh;  // morphed by the last shape and morph steps
  std::vector<KitMorph> expressionMorphs;
  std::vector<KitMorph> statMorphs;
  quint32 shapeBasisId = 0;
  std::vector<KitMorph> shapeBasis;  // one per shape control
  quint32 textureBasisId = 0;
  qint32 basisWidth = 0, basisHeight = 0;                  // the texture basis grid
  std::vector<std::vector<qint8>> textureBasis;            // per texture control, RGB per grid cell
  qint32 mapX = 0, mapY = 0, mapWidth = 0, mapHeight = 0;  // texture rectangle the grid covers
  CFaceImage baseTexture;                                  // as loaded
  CFaceImage texture;                                      // after the texture step
  CFaceImage detail;                                       // skin detail laid under the texture
  float detailModulation = 2.0f;
};

// The control set: shape and texture control counts with their basis ids, a mean and a spread
// per demographic group (0..4) and part (0 shape, 1 texture), the age and second-demographic
// directions per group and part, the ethnic control direction and the shape controls' readable
// directions (control 21 is the body weight).
struct KitControls {
  bool loaded = false;
  quint32 shapeBasisId = 0;
  quint32 textureBasisId = 0;
  qint32 shapeCount = 0;
  qint32 textureCount = 0;
  static constexpr int kGroups = 5;
  std::vector<float> mean[kGroups][2];
  std::vector<float> spread[kGroups][2];
  std::vector<float> ageDirection[kGroups][2];
  std::vector<float> secondDirection[kGroups][2];
  std::vector<float> controlValueDirection;       // shape part
  std::vector<std::vector<float>> shapeControls;  // readable shape controls
  static constexpr float kMeanAge = 40.0f;
  static constexpr float kAgePerUnit = 25.0f;  // years per unit along an age direction
};

struct KitCoords {
  const KitControls* controls = nullptr;
  std::vector<float> shape;
  std::vector<float> texture;
  QByteArray detailJpeg;  // an embedded skin detail picture, or empty
};

enum class KitDemographic { kAge = 0, kSecond = 1 };

// Files and limits.
namespace kit {
constexpr qint32 kMaxControls = 256;
constexpr qint32 kMaxVertices = 200000;
constexpr qint32 kMaxMorphs = 64;
constexpr qint32 kMaxGridSide = 1024;
constexpr qint32 kMaxJpegBytes = 8 << 20;
constexpr qint32 kShapeControlWeight = 21;
bool WriteControls(const QString& path, const KitControls& controls);
bool WriteMesh(const QString& path, const KitMesh& mesh, const std::vector<KitMorph>& expression,
               const std::vector<KitMorph>& stat);
bool WriteShapeBasis(const QString& path, quint32 basisId, const std::vector<KitMorph>& basis, int vertexCount);
bool WriteTextureBasis(const QString& path, quint32 basisId, qint32 width, qint32 height,
                       const std::vector<std::vector<qint8>>& basis);
bool WriteImageMap(const QString& path, qint32 x, qint32 y, qint32 width, qint32 height);
bool WriteFgFile(const QString& path, const KitCoords& coords);
}  // namespace kit

void KitModelInit(KitModel* model);
void KitModelFree(KitModel* model);
// Loads a model: the texture and the mesh, shape basis and (both or neither) texture basis and
// image map; true when every given file loaded and fits the mesh.
bool KitLoadModel(KitModel* model, const CFaceImage& texture, const QByteArray& tri, const QByteArray& egm,
                  const QByteArray& egt, const QByteArray& fim);
int KitBaseVertexCount(const KitModel& model);
bool KitHasFaceTexIndices(const KitModel& model);
bool KitHasVertexTexCoords(const KitModel& model);
void KitSetDetailModulation(KitModel* model, float modulation);
bool KitApplyShape(KitModel* model, const KitCoords& coords);
void KitApplyDetail(KitModel* model, const CFaceImage& detail);
bool KitApplyTexture(KitModel* model, const KitCoords& coords, int unused, float strength);
void KitApplyMorphs(const KitModel& model, const std::vector<float>& expression, const std::vector<float>& stat,
                    KitMesh* out);
void KitCopyMesh(const KitModel& model, KitMesh* out);
void KitSetMeshVertices(const KitMesh& mesh, KitModel* model);

bool KitLoadControls(const QByteArray& path, KitControls* controls);
void KitCoordsInit(KitCoords* coords, const KitControls* controls);
void KitFgHolderFree(KitCoords* coords);
bool KitLoadFgFile(KitCoords* coords, const QByteArray& path);
// 0 on success; any embedded detail picture lands in coords->detailJpeg.
int KitDecodeFg(const QByteArray& bytes, KitCoords* coords);
QByteArray KitEncodeFg(const KitCoords& coords);
bool KitResetCoords(const KitControls& controls, KitCoords* coords);
bool KitSetFace(const KitControls& controls, KitCoords* target, const KitCoords& source);
bool KitGetFace(const KitControls& controls, const KitCoords& source, KitCoords* target);
bool KitRandomFace(const KitControls& controls, KitCoords* coords, int group);
bool KitSetDemographics(const KitControls& controls, KitCoords* coords, int group, int part, KitDemographic which,
                        float value);
float KitGetDemographic(const KitControls& controls, const KitCoords& coords, int group, int part,
                        KitDemographic which);
// Mode 0 scales the face along its group's mean, mode 1 scales its spread about that line.
bool KitScaleCoords(const KitControls& controls, KitCoords* coords, int group, int part, int mode, float value);
bool KitSetControlValue(const KitControls& controls, KitCoords* coords, float value);
float KitGetShapeControl(const KitControls& controls, const KitCoords& coords, int control);
bool KitSetShapeControl(const KitControls& controls, KitCoords* coords, int control, float value);
