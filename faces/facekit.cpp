/*
 * Stores the face kit's controls, models and face coordinates as tagged little-endian files and
 * turns coordinates into vertices and pixels. Writer produces the layouts that Reader checks, so
 * each write function and its loader must keep the same field order. A face works only with
 * controls already loaded, and basis ids tie controls, models and faces together. KitApplyShape
 * and KitApplyTexture rebuild a model's current mesh and texture from its untouched base copies.
 * The later functions edit coordinates as vectors, mostly by projecting them onto a direction and
 * moving along it.
 */
#include "faces/facekit.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <cmath>

#include "world/records/base/random.h"

namespace {
// Written little-endian, the tag's bytes appear in the file in reading order: 0x4C54434B is stored
// as 4B 43 54 4C, which reads "KCTL".
constexpr quint32 kTagControls = 0x4C54434BU;  // "KCTL"
constexpr quint32 kTagMesh = 0x4952544BU;      // "KTRI"
constexpr quint32 kTagShape = 0x4D47454BU;     // "KEGM"
constexpr quint32 kTagTexture = 0x5447454BU;   // "KEGT"
constexpr quint32 kTagMap = 0x4D49464BU;       // "KFIM"
constexpr quint32 kTagFace = 0x3147464BU;      // "KFG1"
// Reader::Header accepts exactly this number, so raising it makes every block written earlier
// unreadable.
constexpr quint32 kVersion = 1;
constexpr qint64 kMaxFileBytes = 64 << 20;

// Reader and Writer must share these settings. Single precision makes a float take 4 bytes instead
// of QDataStream's default 8, and the size checks in Reader::Floats count on that.
void Prepare(QDataStream& s) {
  s.setByteOrder(QDataStream::LittleEndian);
  s.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

// Reads a block written by Writer: every count is checked against the bytes left.
class Reader {
 public:
  // The buffer points at the member copy, not at the argument, so the caller may reuse its array
  // while the reader lives. The members must stay declared in this order, because each is built
  // from the one before.
  explicit Reader(const QByteArray& bytes) : m_bytes(bytes), m_buffer(&m_bytes), m_in(&m_buffer) {
    m_buffer.open(QIODevice::ReadOnly);
    Prepare(m_in);
  }
  bool Header(quint32 tag) {
    quint32 t = 0, v = 0;
    m_in >> t >> v;
    return Ok() && t == tag && v == kVersion;
  }
  bool Ok() const { return m_in.status() == QDataStream::Ok; }
  qint64 Left() const { return m_buffer.size() - m_buffer.pos(); }
  // The value is stored even when it is out of range, so callers must drop it on false. A range
  // with hi below lo rejects everything: with no vertices the index range is 0 to -1, and only an
  // empty index list passes.
  bool Int(qint32* value, qint32 lo, qint32 hi) {
    m_in >> *value;
    return Ok() && *value >= lo && *value <= hi;
  }
  bool UInt(quint32* value) {
    m_in >> *value;
    return Ok();
  }
  // NaN and infinity count as failures, so no later sum or projection starts from a non-finite
  // stored value.
  bool Float(float* value) {
    m_in >> *value;
    return Ok() && std::isfinite(*value);
  }
  // A count of elements of elementBytes each, no more than limit and than the bytes left.
  bool Count(qint32* count, qint32 limit, qint64 elementBytes) {
    // Checking before the caller resizes keeps a damaged count from causing a huge allocation: a
    // count of 1000 floats needs 4000 bytes left. The product is taken in 64 bits so it cannot
    // wrap.
    return Int(count, 0, limit) && static_cast<qint64>(*count) * elementBytes <= Left();
  }
  template <typename T>
  bool Floats(std::vector<T>* out, qint32 limit) {
    qint32 n = 0;
    if (!Count(&n, limit, 4)) return false;
    out->resize(n);
    for (qint32 i = 0; i < n; ++i) {
      float f = 0;
      if (!Float(&f)) return false;
      (*out)[i] = f;
    }
    return true;
  }
  bool Ints(std::vector<qint32>* out, qint32 limit, qint32 lo, qint32 hi) {
    qint32 n = 0;
    if (!Count(&n, limit, 4)) return false;
    out->resize(n);
    for (qint32 i = 0; i < n; ++i)
      if (!Int(&(*out)[i], lo, hi)) return false;
    return true;
  }
  bool Bytes(QByteArray* out, qint32 limit) {
    qint32 n = 0;
    if (!Count(&n, limit, 1)) return false;
    out->resize(n);
    return m_in.readRawData(out->data(), n) == n;
  }
  // Unlike Bytes, this reads no count from the stream; the caller works out n from sizes it has
  // already read.
  bool Signed(std::vector<qint8>* out, qint32 n) {
    if (n < 0 || n > Left()) return false;
    out->resize(n);
    return m_in.readRawData(reinterpret_cast<char*>(out->data()), n) == n;
  }
  // Loaders finish with this so that a block with trailing bytes is refused rather than partly
  // understood.
  bool AtEnd() const { return Ok() && Left() == 0; }

 private:
  QByteArray m_bytes;
  QBuffer m_buffer;
  QDataStream m_in;
};

// Builds one block in memory, starting with tag and version. Lists are written with a 32-bit count
// in front, matching Reader's Floats, Ints and Bytes; values sent through out() get no count.
class Writer {
 public:
  Writer(quint32 tag) : m_buffer(&m_bytes), m_out(&m_buffer) {
    m_buffer.open(QIODevice::WriteOnly);
    Prepare(m_out);
    m_out << tag << kVersion;
  }
  QDataStream& out() { return m_out; }
  void Floats(const std::vector<float>& v) {
    m_out << static_cast<qint32>(v.size());
    for (float f : v) m_out << f;
  }
  void Ints(const std::vector<qint32>& v) {
    m_out << static_cast<qint32>(v.size());
    for (qint32 i : v) m_out << i;
  }
  void Bytes(const QByteArray& b) {
    m_out << static_cast<qint32>(b.size());
    m_out.writeRawData(b.constData(), b.size());
  }
  // Closes the buffer, so this ends the writing; nothing may be added to the block afterwards.
  const QByteArray& bytes() {
    m_buffer.close();
    return m_bytes;
  }
  // QSaveFile puts the data in place only on commit, so a failed write leaves an existing file at
  // this path as it was.
  bool Save(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray& b = bytes();
    return file.write(b) == b.size() && file.commit();
  }

 private:
  QByteArray m_bytes;
  QBuffer m_buffer;
  QDataStream m_out;
};

// The size is tested before reading, so a file over 64 MiB (67108864 bytes) is refused without
// being loaded. On false, out is untouched.
bool ReadFile(const QByteArray& path, QByteArray* out) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) return false;
  *out = file.readAll();
  return true;
}

// Elements beyond the shorter vector are ignored, which counts as treating them as zero.
float Dot(const std::vector<float>& a, const std::vector<float>& b) {
  const size_t n = qMin(a.size(), b.size());
  float sum = 0;
  for (size_t i = 0; i < n; ++i) sum += a[i] * b[i];
  return sum;
}

void AddScaled(std::vector<float>* a, const std::vector<float>& b, float scale) {
  const size_t n = qMin(a->size(), b.size());
  for (size_t i = 0; i < n; ++i) (*a)[i] += b[i] * scale;
}

// Part 0 is the shape and any other number gives the texture, so callers taking part from outside
// check it with ValidGroupPart first.
std::vector<float>* Part(KitCoords* coords, int part) { return part == 0 ? &coords->shape : &coords->texture; }
const std::vector<float>& Part(const KitCoords& coords, int part) { return part == 0 ? coords.shape : coords.texture; }

// Exact sizes matter: the editing functions index the mean, spread and direction vectors with the
// coordinates' own indices and do no further checks.
bool Usable(const KitControls& controls, const KitCoords& coords) {
  return controls.loaded && static_cast<qint32>(coords.shape.size()) == controls.shapeCount &&
         static_cast<qint32>(coords.texture.size()) == controls.textureCount;
}

bool ValidGroupPart(int group, int part) {
  return group >= 0 && group < KitControls::kGroups && (part == 0 || part == 1);
}

// A standard normal draw from two uniform draws of the world's generator.
float Gaussian() {
  // The lower limit keeps the logarithm finite when the draw is 0, and so bounds the result to
  // about 6.4 either way. Separate statements fix the order in which the two draws are taken.
  const double u1 = qMax(1e-9, RandUnit());
  const double u2 = RandUnit();
  return static_cast<float>(std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2));
}

bool ReadMorphs(Reader& r, std::vector<KitMorph>* morphs, qint32 floatsEach) {
  qint32 n = 0;
  // Four bytes is the least a morph can take, since each starts with its own count; the real
  // length is checked per morph below.
  if (!r.Count(&n, kit::kMaxMorphs, 4)) return false;
  morphs->resize(n);
  for (KitMorph& m : *morphs)
    if (!r.Floats(&m, floatsEach) || static_cast<qint32>(m.size()) != floatsEach) return false;
  return true;
}

// Reads a face into a local first, so out changes only on success and a failed load keeps the old
// face. The controls must be loaded and carry both basis ids stored in the block, as coordinates
// have meaning only against the basis they were made for.
bool ReadCoordsBlock(Reader& r, const KitControls* controls, KitCoords* out) {
  quint32 shapeId = 0, textureId = 0;
  if (!r.Header(kTagFace) || !r.UInt(&shapeId) || !r.UInt(&textureId)) return false;
  if (!controls || !controls->loaded || shapeId != controls->shapeBasisId || textureId != controls->textureBasisId)
    return false;
  KitCoords read;
  read.controls = controls;
  if (!r.Floats(&read.shape, kit::kMaxControls) || !r.Floats(&read.texture, kit::kMaxControls) ||
      !r.Bytes(&read.detailJpeg, kit::kMaxJpegBytes) || !r.AtEnd())
    return false;
  if (static_cast<qint32>(read.shape.size()) != controls->shapeCount ||
      static_cast<qint32>(read.texture.size()) != controls->textureCount)
    return false;
  *out = std::move(read);
  return true;
}
}  // namespace

namespace kit {
// KitLoadControls reads these fields in this same order: for each group the shape vectors, then
// the texture vectors, and the single directions last.
bool WriteControls(const QString& path, const KitControls& c) {
  Writer w(kTagControls);
  w.out() << c.shapeBasisId << c.textureBasisId << c.shapeCount << c.textureCount;
  for (int g = 0; g < KitControls::kGroups; ++g)
    for (int p = 0; p < 2; ++p) {
      w.Floats(c.mean[g][p]);
      w.Floats(c.spread[g][p]);
      w.Floats(c.ageDirection[g][p]);
      w.Floats(c.secondDirection[g][p]);
    }
  w.Floats(c.controlValueDirection);
  w.out() << static_cast<qint32>(c.shapeControls.size());
  for (const auto& d : c.shapeControls) w.Floats(d);
  return w.Save(path);
}

bool WriteMesh(const QString& path, const KitMesh& m, const std::vector<KitMorph>& expression,
               const std::vector<KitMorph>& stat) {
  Writer w(kTagMesh);
  w.Floats(m.vertices);
  w.Ints(m.triangles);
  w.Ints(m.quads);
  w.Floats(m.texCoords);
  w.Ints(m.triTexIndices);
  w.Ints(m.quadTexIndices);
  // Expression morphs come first and stat morphs second; nothing in the block marks which list is
  // which.
  for (const auto* list : {&expression, &stat}) {
    w.out() << static_cast<qint32>(list->size());
    for (const KitMorph& morph : *list) w.Floats(morph);
  }
  return w.Save(path);
}

bool WriteShapeBasis(const QString& path, quint32 basisId, const std::vector<KitMorph>& basis, int vertexCount) {
  Writer w(kTagShape);
  w.out() << basisId << static_cast<qint32>(vertexCount) << static_cast<qint32>(basis.size());
  for (const KitMorph& m : basis) w.Floats(m);
  return w.Save(path);
}

bool WriteTextureBasis(const QString& path, quint32 basisId, qint32 width, qint32 height,
                       const std::vector<std::vector<qint8>>& basis) {
  Writer w(kTagTexture);
  w.out() << basisId << width << height << static_cast<qint32>(basis.size());
  // The maps are written raw with no length, so each must hold exactly 3 * width * height bytes; a
  // 64 by 64 grid needs 12288.
  for (const auto& b : basis) w.out().writeRawData(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
  return w.Save(path);
}

bool WriteImageMap(const QString& path, qint32 x, qint32 y, qint32 width, qint32 height) {
  Writer w(kTagMap);
  w.out() << x << y << width << height;
  return w.Save(path);
}

bool WriteFgFile(const QString& path, const KitCoords& coords) {
  QSaveFile file(path);
  // Encoding comes before opening, so coordinates without loaded controls give false and no file
  // is touched.
  const QByteArray bytes = KitEncodeFg(coords);
  return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
}  // namespace kit

void KitModelInit(KitModel* model) { *model = KitModel(); }
void KitModelFree(KitModel* model) { *model = KitModel(); }

// Loads everything into a local model and moves it over at the end, so any failure leaves the
// caller's model unchanged. The mesh is read first because its vertex count sets the length
// required of every morph and shape basis entry.
bool KitLoadModel(KitModel* model, const CFaceImage& texture, const QByteArray& tri, const QByteArray& egm,
                  const QByteArray& egt, const QByteArray& fim) {
  KitModel m;
  QByteArray bytes;
  if (texture.IsEmpty() || static_cast<qint64>(texture.pixels.size()) != 4LL * texture.width * texture.height)
    return false;
  m.baseTexture = texture;
  m.texture = texture;
  if (!ReadFile(tri, &bytes)) return false;
  {
    Reader r(bytes);
    KitMesh& mesh = m.base;
    if (!r.Header(kTagMesh) || !r.Floats(&mesh.vertices, 3 * kit::kMaxVertices) || mesh.vertices.size() % 3 != 0)
      return false;
    const int n = mesh.VertexCount();
    if (!r.Ints(&mesh.triangles, 3 * kit::kMaxVertices * 2, 0, n - 1) || mesh.triangles.size() % 3 != 0 ||
        !r.Ints(&mesh.quads, 4 * kit::kMaxVertices * 2, 0, n - 1) || mesh.quads.size() % 4 != 0 ||
        !r.Floats(&mesh.texCoords, 2 * kit::kMaxVertices * 4) || mesh.texCoords.size() % 2 != 0)
      return false;
    // Texture coordinates have their own count, since one vertex may use different coordinates in
    // different faces; texture indices are therefore checked against uvs, not n.
    const int uvs = static_cast<int>(mesh.texCoords.size() / 2);
    if (!r.Ints(&mesh.triTexIndices, 3 * kit::kMaxVertices * 2, 0, uvs - 1) ||
        !r.Ints(&mesh.quadTexIndices, 4 * kit::kMaxVertices * 2, 0, uvs - 1))
      return false;
    // Index lists may be absent, but when present they run parallel to the corners: 10 triangles
    // need 30 entries.
    if ((!mesh.triTexIndices.empty() && mesh.triTexIndices.size() != mesh.triangles.size()) ||
        (!mesh.quadTexIndices.empty() && mesh.quadTexIndices.size() != mesh.quads.size()))
      return false;
    if (!ReadMorphs(r, &m.expressionMorphs, 3 * n) || !ReadMorphs(r, &m.statMorphs, 3 * n) || !r.AtEnd()) return false;
  }
  const int n = m.base.VertexCount();
  if (!ReadFile(egm, &bytes)) return false;
  {
    Reader r(bytes);
    qint32 vertices = 0, count = 0;
    // The range n to n accepts only the mesh's own vertex count, so a basis made for another mesh
    // is refused.
    if (!r.Header(kTagShape) || !r.UInt(&m.shapeBasisId) || !r.Int(&vertices, n, n) ||
        !r.Count(&count, kit::kMaxControls, 4LL * 3 * n))
      return false;
    m.shapeBasis.resize(count);
    for (KitMorph& b : m.shapeBasis)
      if (!r.Floats(&b, 3 * n) || static_cast<qint32>(b.size()) != 3 * n) return false;
    if (!r.AtEnd()) return false;
  }
  // The texture basis and its placement are useful only together, so both paths are given or
  // neither. With neither, the model loads and KitApplyTexture returns false for it.
  if (egt.isEmpty() != fim.isEmpty()) return false;
  if (!egt.isEmpty()) {
    if (!ReadFile(egt, &bytes)) return false;
    Reader r(bytes);
    qint32 count = 0;
    if (!r.Header(kTagTexture) || !r.UInt(&m.textureBasisId) || !r.Int(&m.basisWidth, 1, kit::kMaxGridSide) ||
        !r.Int(&m.basisHeight, 1, kit::kMaxGridSide) ||
        !r.Count(&count, kit::kMaxControls, 3LL * m.basisWidth * m.basisHeight))
      return false;
    m.textureBasis.resize(count);
    for (auto& b : m.textureBasis)
      if (!r.Signed(&b, 3 * m.basisWidth * m.basisHeight)) return false;
    if (!r.AtEnd()) return false;
    if (!ReadFile(fim, &bytes)) return false;
    Reader f(bytes);
    // Position is read before size so the rectangle can be held inside the image: with a width of
    // 512 and mapX of 100, mapWidth may be 1 to 412.
    if (!f.Header(kTagMap) || !f.Int(&m.mapX, 0, texture.width - 1) || !f.Int(&m.mapY, 0, texture.height - 1) ||
        !f.Int(&m.mapWidth, 1, texture.width - m.mapX) || !f.Int(&m.mapHeight, 1, texture.height - m.mapY) ||
        !f.AtEnd())
      return false;
  }
  m.mesh = m.base;
  *model = std::move(m);
  return true;
}

int KitBaseVertexCount(const KitModel& model) { return model.base.VertexCount(); }
bool KitHasFaceTexIndices(const KitModel& model) {
  return !model.base.triTexIndices.empty() || !model.base.quadTexIndices.empty();
}
// True when texture coordinate i belongs to vertex i, which needs one pair per vertex and no index
// lists.
bool KitHasVertexTexCoords(const KitModel& model) {
  return !KitHasFaceTexIndices(model) && model.base.VertexCount() > 0 &&
         static_cast<int>(model.base.texCoords.size()) == 2 * model.base.VertexCount();
}
void KitSetDetailModulation(KitModel* model, float modulation) { model->detailModulation = modulation; }

bool KitApplyShape(KitModel* model, const KitCoords& coords) {
  if (!coords.controls || !coords.controls->loaded || model->shapeBasisId != coords.controls->shapeBasisId)
    return false;
  // Starting from the base keeps repeated calls from adding up. It also discards vertices stored
  // earlier with KitSetMeshVertices.
  model->mesh.vertices = model->base.vertices;
  const size_t n = qMin(model->shapeBasis.size(), coords.shape.size());
  for (size_t i = 0; i < n; ++i)
    if (coords.shape[i] != 0.0f) AddScaled(&model->mesh.vertices, model->shapeBasis[i], coords.shape[i]);
  return true;
}

// Only stores the image; it shows once KitApplyTexture runs again. The same holds for
// KitSetDetailModulation.
void KitApplyDetail(KitModel* model, const CFaceImage& detail) { model->detail = detail; }

// Rebuilds the texture from the base, so calls do not accumulate. The detail scales the base
// colour first and the basis offset is added afterwards, so the detail does not scale that offset.
bool KitApplyTexture(KitModel* model, const KitCoords& coords, int, float strength) {
  if (!coords.controls || !coords.controls->loaded || model->textureBasis.empty() ||
      model->textureBasisId != coords.controls->textureBasisId || model->baseTexture.IsEmpty())
    return false;
  CFaceImage& out = model->texture;
  out = model->baseTexture;
  const int w = out.width, h = out.height;
  const CFaceImage& d = model->detail;
  const size_t controls = qMin(model->textureBasis.size(), coords.texture.size());
  const int gw = model->basisWidth, gh = model->basisHeight;
  // The weighted maps are summed once per grid cell in floats, so partial sums may leave the byte
  // range and the pixel loop needs only a lookup. A weight of 0.5 on a stored -40 adds -20 to that
  // channel.
  std::vector<float> delta(static_cast<size_t>(3) * gw * gh, 0.0f);
  for (size_t c = 0; c < controls; ++c) {
    const float k = coords.texture[c] * strength;
    if (k == 0.0f) continue;
    const std::vector<qint8>& b = model->textureBasis[c];
    for (size_t i = 0; i < delta.size(); ++i) delta[i] += k * b[i];
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      quint8* p = &out.pixels[(static_cast<size_t>(y) * w + x) * 4];
      float add[3] = {0, 0, 0};
      if (x >= model->mapX && x < model->mapX + model->mapWidth && y >= model->mapY &&
          y < model->mapY + model->mapHeight) {
        // Takes the cell covering the pixel, without blending: with 64 cells over 256 pixels,
        // offset 255 gives 255 * 64 / 256 = 63, the last cell.
        const int gx = qMin(gw - 1, (x - model->mapX) * gw / model->mapWidth);
        const int gy = qMin(gh - 1, (y - model->mapY) * gh / model->mapHeight);
        const float* cell = &delta[(static_cast<size_t>(gy) * gw + gx) * 3];
        add[0] = cell[0], add[1] = cell[1], add[2] = cell[2];
      }
      float modulate = 1.0f;
      if (!d.IsEmpty()) {
        const int dx = x * d.width / w, dy = y * d.height / h;
        const quint8* q = &d.pixels[(static_cast<size_t>(dy) * d.width + dx) * 4];
        // Mid grey leaves the texture; the modulation scales how far the detail darkens or lightens it.
        const float grey = (q[0] + q[1] + q[2]) / (3.0f * 255.0f);
        // With a modulation of 1, white gives 1.25 and black 0.75; with 0 the detail has no
        // effect.
        modulate = 1.0f + (grey - 0.5f) * model->detailModulation * 0.5f;
      }
      // Clamping must come before the cast to a byte: 200 * 1.25 + 10 = 260 becomes 255. The
      // fourth byte of the pixel keeps its base value.
      for (int ch = 0; ch < 3; ++ch) p[ch] = static_cast<quint8>(qBound(0.0f, p[ch] * modulate + add[ch], 255.0f));
    }
  }
  return true;
}

// Adds to whatever vertices out already holds, so start from a fresh KitCopyMesh for each pose or
// the morphs pile up. Weights without a matching morph are ignored.
void KitApplyMorphs(const KitModel& model, const std::vector<float>& expression, const std::vector<float>& stat,
                    KitMesh* out) {
  for (size_t i = 0; i < expression.size() && i < model.expressionMorphs.size(); ++i)
    if (expression[i] != 0.0f) AddScaled(&out->vertices, model.expressionMorphs[i], expression[i]);
  for (size_t i = 0; i < stat.size() && i < model.statMorphs.size(); ++i)
    if (stat[i] != 0.0f) AddScaled(&out->vertices, model.statMorphs[i], stat[i]);
}

void KitCopyMesh(const KitModel& model, KitMesh* out) { *out = model.mesh; }
// Vertices of a different length are silently ignored, keeping the mesh consistent with its
// indices. Stored vertices are what KitCopyMesh returns until KitApplyShape rebuilds them.
void KitSetMeshVertices(const KitMesh& mesh, KitModel* model) {
  if (mesh.vertices.size() == model->mesh.vertices.size()) model->mesh.vertices = mesh.vertices;
}

bool KitLoadControls(const QByteArray& path, KitControls* controls) {
  QByteArray bytes;
  if (!ReadFile(path, &bytes)) return false;
  Reader r(bytes);
  KitControls c;
  // The lower limit on shapeCount, like the one on the number of shape controls below, guarantees
  // that index kShapeControlWeight exists.
  if (!r.Header(kTagControls) || !r.UInt(&c.shapeBasisId) || !r.UInt(&c.textureBasisId) ||
      !r.Int(&c.shapeCount, kit::kShapeControlWeight + 1, kit::kMaxControls) ||
      !r.Int(&c.textureCount, 1, kit::kMaxControls))
    return false;
  for (int g = 0; g < KitControls::kGroups; ++g)
    for (int p = 0; p < 2; ++p) {
      const size_t size = static_cast<size_t>(p == 0 ? c.shapeCount : c.textureCount);
      for (auto* v : {&c.mean[g][p], &c.spread[g][p], &c.ageDirection[g][p], &c.secondDirection[g][p]})
        if (!r.Floats(v, kit::kMaxControls) || v->size() != size) return false;
    }
  if (!r.Floats(&c.controlValueDirection, kit::kMaxControls) ||
      static_cast<qint32>(c.controlValueDirection.size()) != c.shapeCount)
    return false;
  qint32 readable = 0;
  if (!r.Count(&readable, kit::kMaxControls, 4) || readable <= kit::kShapeControlWeight) return false;
  c.shapeControls.resize(readable);
  // A direction of zero length is refused here because KitGetShapeControl divides by its squared
  // length without testing it.
  for (auto& d : c.shapeControls)
    if (!r.Floats(&d, kit::kMaxControls) || static_cast<qint32>(d.size()) != c.shapeCount || Dot(d, d) <= 0.0f)
      return false;
  if (!r.AtEnd()) return false;
  c.loaded = true;
  *controls = std::move(c);
  return true;
}

// Keeps a plain pointer, so the controls must outlive the coordinates. Without loaded controls
// both vectors stay empty. Call this before loading or decoding a face, which takes the expected
// basis ids from that pointer.
void KitCoordsInit(KitCoords* coords, const KitControls* controls) {
  *coords = KitCoords();
  coords->controls = controls;
  if (controls && controls->loaded) {
    coords->shape.assign(controls->shapeCount, 0.0f);
    coords->texture.assign(controls->textureCount, 0.0f);
  }
}

// Also clears the controls pointer, so the coordinates need KitCoordsInit again before a face can
// be loaded into them.
void KitFgHolderFree(KitCoords* coords) { *coords = KitCoords(); }

bool KitLoadFgFile(KitCoords* coords, const QByteArray& path) {
  QByteArray bytes;
  if (!coords || !ReadFile(path, &bytes)) return false;
  Reader r(bytes);
  return ReadCoordsBlock(r, coords->controls, coords);
}

// Returns 0 on success, 1 when there are no bytes or no target, and 2 when the block is malformed
// or does not match the controls.
int KitDecodeFg(const QByteArray& bytes, KitCoords* coords) {
  if (!coords || bytes.isEmpty()) return 1;
  Reader r(bytes);
  return ReadCoordsBlock(r, coords->controls, coords) ? 0 : 2;
}

QByteArray KitEncodeFg(const KitCoords& coords) {
  if (!coords.controls || !coords.controls->loaded) return QByteArray();
  Writer w(kTagFace);
  w.out() << coords.controls->shapeBasisId << coords.controls->textureBasisId;
  w.Floats(coords.shape);
  w.Floats(coords.texture);
  w.Bytes(coords.detailJpeg);
  return w.bytes();
}

bool KitResetCoords(const KitControls& controls, KitCoords* coords) {
  if (!controls.loaded) return false;
  // KitCoordsInit clears the whole object, so the picture is copied out first and put back; only
  // shape and texture return to zero.
  const QByteArray keep = coords->detailJpeg;
  KitCoordsInit(coords, &controls);
  coords->detailJpeg = keep;
  return true;
}

bool KitSetFace(const KitControls& controls, KitCoords* target, const KitCoords& source) {
  if (!Usable(controls, source)) return false;
  target->controls = &controls;
  target->shape = source.shape;
  target->texture = source.texture;
  target->detailJpeg = source.detailJpeg;
  return true;
}

bool KitGetFace(const KitControls& controls, const KitCoords& source, KitCoords* target) {
  return KitSetFace(controls, target, source);
}

// Each coordinate is drawn on its own: mean 0.5, spread 2 and a draw of -1 give -1.5. All shape
// values are drawn before the texture values, and changing that order would give another face from
// the same generator state. The detail picture stays.
bool KitRandomFace(const KitControls& controls, KitCoords* coords, int group) {
  if (!Usable(controls, *coords) || group < 0 || group >= KitControls::kGroups) return false;
  for (int p = 0; p < 2; ++p) {
    std::vector<float>& v = *Part(coords, p);
    const std::vector<float>& mean = controls.mean[group][p];
    const std::vector<float>& spread = controls.spread[group][p];
    for (size_t i = 0; i < v.size(); ++i) v[i] = mean[i] + spread[i] * Gaussian();
  }
  return true;
}

// Projects the coordinates onto the direction and measures in lengths of it: for direction (2, 0)
// and coordinates (3, 5) that is 6 / 4 = 1.5 units. Age is then converted to years. Invalid
// arguments also return 0, so for the other value 0 does not prove success.
float KitGetDemographic(const KitControls& controls, const KitCoords& coords, int group, int part,
                        KitDemographic which) {
  if (!Usable(controls, coords) || !ValidGroupPart(group, part)) return 0.0f;
  const std::vector<float>& d =
      which == KitDemographic::kAge ? controls.ageDirection[group][part] : controls.secondDirection[group][part];
  const float len2 = Dot(d, d);
  if (len2 <= 0.0f) return 0.0f;
  const float units = Dot(Part(coords, part), d) / len2;
  return which == KitDemographic::kAge ? KitControls::kMeanAge + units * KitControls::kAgePerUnit : units;
}

bool KitSetDemographics(const KitControls& controls, KitCoords* coords, int group, int part, KitDemographic which,
                        float value) {
  if (!Usable(controls, *coords) || !ValidGroupPart(group, part)) return false;
  const std::vector<float>& d =
      which == KitDemographic::kAge ? controls.ageDirection[group][part] : controls.secondDirection[group][part];
  const float len2 = Dot(d, d);
  if (len2 <= 0.0f) return false;
  // Ages are held to 15 to 65 and turned into units, the reverse of KitGetDemographic; the other
  // value is already in units and held to -4 to 4.
  if (which == KitDemographic::kAge)
    value = (qBound(15.0f, value, 65.0f) - KitControls::kMeanAge) / KitControls::kAgePerUnit;
  else
    value = qBound(-4.0f, value, 4.0f);
  const float current = Dot(Part(*coords, part), d) / len2;
  // Adding only the difference leaves everything at right angles to the direction alone. With
  // direction (2, 0), coordinates (3, 5) and a target of 0.5, the current 1.5 gives a step of -1
  // and the result (1, 5).
  AddScaled(Part(coords, part), d, value - current);
  return true;
}

// Splits the coordinates into a part along the group's mean and the rest, then scales one of them.
// With mean (2, 0) and coordinates (3, 5), mode 0 and value 2 give (6, 5), while mode 1 and value
// 0.5 give (3, 2.5). A value of 1 changes nothing beyond rounding.
bool KitScaleCoords(const KitControls& controls, KitCoords* coords, int group, int part, int mode, float value) {
  if (!Usable(controls, *coords) || !ValidGroupPart(group, part) || (mode != 0 && mode != 1)) return false;
  std::vector<float>& v = *Part(coords, part);
  const std::vector<float>& mean = controls.mean[group][part];
  const float len2 = Dot(mean, mean);
  // For a mean of zero the whole vector counts as the rest, so mode 0 has no effect and mode 1
  // scales everything.
  const float along = len2 > 0.0f ? Dot(v, mean) / len2 : 0.0f;
  for (size_t i = 0; i < v.size(); ++i) {
    const float onLine = along * mean[i];
    v[i] = mode == 0 ? onLine * value + (v[i] - onLine) : onLine + (v[i] - onLine) * value;
  }
  return true;
}

bool KitSetControlValue(const KitControls& controls, KitCoords* coords, float value) {
  if (!Usable(controls, *coords)) return false;
  // The value is a step, not a target: two calls with 1 move the shape by twice the direction.
  AddScaled(&coords->shape, controls.controlValueDirection, value);
  return true;
}

float KitGetShapeControl(const KitControls& controls, const KitCoords& coords, int control) {
  if (!Usable(controls, coords) || control < 0 || control >= static_cast<int>(controls.shapeControls.size()))
    return 0.0f;
  const std::vector<float>& d = controls.shapeControls[control];
  return Dot(coords.shape, d) / Dot(d, d);
}

// Here the value is a target, so repeating a call changes nothing beyond rounding. Controls whose
// directions are not at right angles affect each other: moving 1 along (1, 0) changes the reading
// on (1, 1) by 0.5.
bool KitSetShapeControl(const KitControls& controls, KitCoords* coords, int control, float value) {
  if (!Usable(controls, *coords) || control < 0 || control >= static_cast<int>(controls.shapeControls.size()))
    return false;
  const std::vector<float>& d = controls.shapeControls[control];
  AddScaled(&coords->shape, d, value - KitGetShapeControl(controls, *coords, control));
  return true;
}
