/*
 * Draws the portrait scene into a 512 x 512 viewport of the current OpenGL context. PrepareScene
 * has to run first: it drops names held from another context, sets the drawing state and gives the
 * wearer's models their textures. DrawScene then sets the camera and hands the models picked for
 * the picture kind to DrawModel, which unrolls quads into one interleaved triangle array and draws
 * it with shaders at level 2 or the fixed pipeline at level 1. Both passes share the texture names
 * stored in the models.
 */
#include "faces/facescene.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_2_0>
#include <QOpenGLShaderProgram>
#include <QTextStream>
#include <cmath>

#include "faces/facerenderer.h"
#include "faces/facetargets.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"

namespace {
constexpr int kSide = 512;
// Offsets 0, 3 and 6 of this layout appear as bare numbers in DrawModel's tangent step and array
// pointers, so a change here has to be carried through there.
constexpr int kStride = 8;  // floats per vertex: position, normal, texture coordinate

// Null without a context, on OpenGL ES, or where the 2.0 functions can't be had, as in a core
// profile; callers test for it.
QOpenGLFunctions_2_0* FixedFunctions() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  return context && !context->isOpenGLES() ? context->versionFunctions<QOpenGLFunctions_2_0>() : nullptr;
}

void Out(const QString& line) { QTextStream(stdout) << line << "\n"; }

// The first line of a message, then the whole of it on the trace.
void Report(const QString& first, const QString& log) {
  FaceTrace(first);
  if (!log.isEmpty()) FaceTrace(log);
  Out(first);
}

bool AlwaysCaps() { return g_CSettings && g_CSettings->always_caps; }
bool ZoomOut() { return g_CSettings && g_CSettings->zoom_out; }

// The position in this list is the index into UniformTextures::kinds and the kind given to
// CreateUniformTexture, and 0 marks the one with a second map, so the order must stay. For -1
// PrepareScene uses the kit's own texture.
int UniformKind(const QString& name) {
  static const char* const names[] = {"upper", "helmet", "helmet_g", "cap", "jacket"};
  for (int k = 0; k < 5; ++k)
    if (name == QLatin1String(names[k])) return k;
  return -1;
}
}  // namespace

// Leaves the texture bound on the unit that is active. Passing the earlier name back in reuses
// that texture object instead of adding another.
quint32 UploadFaceTexture(QOpenGLFunctions* gl, const CFaceImage& image, quint32 name) {
  if (!gl) return name;
  GLuint texture = name;
  if (texture == 0) gl->glGenTextures(1, &texture);
  gl->glBindTexture(GL_TEXTURE_2D, texture);
  gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // The size test keeps the row copy inside the buffer: a 2 x 3 image must hold 24 bytes. If it
  // fails, no pixels are uploaded but the name is still returned.
  if (!image.IsEmpty() && image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4) {
    const size_t row = static_cast<size_t>(image.width) * 4;
    std::vector<quint8> flipped(image.pixels.size());
    for (int y = 0; y < image.height; ++y)
      std::copy_n(&image.pixels[y * row], row, &flipped[(image.height - 1 - y) * row]);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.data());
  }
  return texture;
}

// DrawScene uses the values as a translation, so a more negative z puts the model farther away.
// Kind 1 gives {31, -600}, or {90, -775} zoomed out; a kind other than 1 or 2 is treated as 0.
PortraitCamera CameraForKind(quint32 kind, bool zoomOut) {
  if (kind == 2) return {0.0f, zoomOut ? -775.0f : -600.0f};
  if (zoomOut) return {kind == 1 ? 90.0f : 110.0f, -775.0f};
  return {kind == 1 ? 31.0f : 52.0f, -600.0f};
}

// With alwaysCaps off, kind 0 gets helmet and upper, kind 1 helmet_g and upper, kind 2 cap and
// jacket. With it on, the cap replaces both helmets. Names not tested here are drawn for every
// kind.
bool SceneDrawsModel(const QString& name, quint32 kind, bool alwaysCaps) {
  if (name == QLatin1String("helmet") && (kind != 0 || alwaysCaps)) return false;
  if (name == QLatin1String("helmet_g") && (kind != 1 || alwaysCaps)) return false;
  if (name == QLatin1String("cap") && kind != 2 && !alwaysCaps) return false;
  if (name == QLatin1String("upper") && kind == 2) return false;
  if (name == QLatin1String("jacket") && kind != 2) return false;
  return name != QLatin1String("visor");
}

// Names from another context could mean nothing here, or a different texture. Resetting them to 0
// makes PrepareScene create new ones.
void CFaceRenderer::FollowContext() {
  QOpenGLContext* now = QOpenGLContext::currentContext();
  // m_context turns null when its context is destroyed, so a new context at the same address isn't
  // mistaken for the old one.
  if (now == m_context.data() && m_context) return;
  // The names of an earlier context went with it (or stay with it until it ends).
  m_context = now;
  m_uniforms.clear();
  for (CFaceModel* model : models)
    if (model) model->textureNames[0] = model->textureNames[1] = 0;
  m_programs[0] = m_programs[1] = nullptr;
}

// Builds each program on first use. One that failed to link is kept too, so later calls return
// null at once instead of compiling and reporting again. The context becomes the parent, so
// FollowContext must have set m_context before.
QOpenGLShaderProgram* CFaceRenderer::Program(bool jersey) {
  QPointer<QOpenGLShaderProgram>& held = m_programs[jersey ? 1 : 0];
  if (held) return held->isLinked() ? held.data() : nullptr;
  QDir dir(g_FolderList.value(VKR_APP_DATA));
  if (g_FolderList.value(VKR_APP_DATA).isEmpty() || !dir.cd(QStringLiteral("shader"))) {
    FaceTrace(QStringLiteral("Could not open shader folder!"));
    Out(QStringLiteral("Unable to compile vertex shader. Log:"));
  }
  const QString stem = jersey ? QStringLiteral("point_light_paralax") : QStringLiteral("facegen");
  auto* program = new QOpenGLShaderProgram(m_context.data());
  held = program;
  if (!program->addShaderFromSourceFile(QOpenGLShader::Vertex, dir.filePath(stem + QStringLiteral(".vert"))))
    Report(QStringLiteral("Unable to compile vertex shader. Log:"), program->log());
  if (!program->addShaderFromSourceFile(QOpenGLShader::Fragment, dir.filePath(stem + QStringLiteral(".frag"))))
    Report(QStringLiteral("Unable to compile fragment shader. Log:"), program->log());
  if (program->link()) {
    Out(QStringLiteral("shaderlink successfull!"));
    if (!program->log().isEmpty()) FaceTrace(program->log());
    return program;
  }
  Report(QStringLiteral("Unable to link shader program. Log:"), program->log());
  return nullptr;
}

bool CFaceRenderer::PrepareScene() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return true;
  // Has to precede the texture work below, which reuses the stored names.
  FollowContext();
  QOpenGLFunctions* gl = context->functions();
  QOpenGLFunctions_2_0* fixed = FixedFunctions();
  const int level = ActiveLevel();
  gl->glClearColor(0, 0, 0, 0);
  if (fixed) fixed->glEnable(GL_TEXTURE_2D);
  gl->glClearDepthf(1.0f);
  gl->glViewport(0, 0, kSide, kSide);
  gl->glEnable(GL_DEPTH_TEST);
  gl->glDepthFunc(GL_LEQUAL);
  if (fixed) fixed->glDisable(GL_COLOR_MATERIAL);
  if (level == 1 && fixed) {
    fixed->glEnable(GL_NORMALIZE);
    fixed->glEnable(GL_ALPHA_TEST);
    // Drops fragments with alpha of 0.1 or less before they write depth, so see-through parts of a
    // texture don't hide what is drawn after them.
    fixed->glAlphaFunc(GL_GREATER, 0.1f);
    fixed->glEnable(GL_BLEND);
    fixed->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    fixed->glEnable(GL_CULL_FACE);
    fixed->glCullFace(GL_BACK);
    fixed->glShadeModel(GL_SMOOTH);
    fixed->glEnable(GL_LIGHTING);
    fixed->glLightModelf(GL_LIGHT_MODEL_LOCAL_VIEWER, 1.0f);
  }
  const qint32 key = team ? teamIndex : -1;
  for (int slot = 0; slot < kFaceModelCount; ++slot) {
    CFaceModel* model = models[slot];
    // A model's wearerClass of 0 fits every wearer. DrawScene repeats this test, and the two must
    // agree, or a model could be drawn without a prepared texture.
    if (!model || !model->draw || (model->wearerClass != 0 && model->wearerClass != static_cast<qint32>(wearerClass)))
      continue;
    const int kind = UniformKind(modelNames[slot]);
    if (kind < 0) {
      model->textureNames[0] = UploadFaceTexture(gl, model->kit.texture, model->textureNames[0]);
      continue;
    }
    UniformTextures& held = m_uniforms[key];
    // A 0 in the cache means not made yet, so a creation that gives 0 is tried again at the next
    // call. Entries are kept per team index, with -1 for no team.
    if (held.kinds[kind] == 0) held.kinds[kind] = CreateUniformTexture(kind, kind == 0 ? &held.jerseyMap : nullptr);
    model->textureNames[0] = held.kinds[kind];
    if (kind == 0) model->textureNames[1] = held.jerseyMap;
  }
  if (level == 1 && fixed) {
    const float ambient[4] = {0.2f, 0.2f, 0.2f, 1}, specular[4] = {0, 0, 0, 1};
    const float diffuse[4] = {0.4f, 0.36f, 0.36f, 1};
    fixed->glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    fixed->glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    fixed->glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    fixed->glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
    const float lightAmbient[4] = {0.5f, 0.5f, 0.5f, 1}, white[4] = {1, 1, 1, 1};
    // The fourth value picks the type of light: 1 makes the first a point light at that position,
    // 0 makes the second a directional light.
    const float positions[2][4] = {{0, 0, 800, 1}, {0, 420, 1000, 0}};
    for (int i = 0; i < 2; ++i) {
      const GLenum light = GL_LIGHT0 + static_cast<GLenum>(i);
      fixed->glEnable(light);
      fixed->glLightfv(light, GL_AMBIENT, lightAmbient);
      fixed->glLightfv(light, GL_DIFFUSE, white);
      fixed->glLightfv(light, GL_SPECULAR, white);
      fixed->glLightfv(light, GL_POSITION, positions[i]);
    }
  }
  return true;
}

bool CFaceRenderer::DrawScene() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return true;
  QOpenGLFunctions* gl = context->functions();
  QOpenGLFunctions_2_0* fixed = FixedFunctions();
  gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  projection.setToIdentity();
  projection.perspective(47.0f, 1.0f, 1.0f, 500000.0f);
  const PortraitCamera camera = CameraForKind(pictureKind, ZoomOut());
  modelView.setToIdentity();
  // The calls multiply from the right, so a vertex is first tilted by 18 degrees and then moved.
  // In the other order the tilt would swing the model around the viewer.
  modelView.translate(0.0f, camera.y, camera.z);
  modelView.rotate(18.0f, 1.0f, 0.0f, 0.0f);
  if (fixed) {
    fixed->glMatrixMode(GL_PROJECTION);
    fixed->glLoadMatrixf(projection.constData());
    fixed->glMatrixMode(GL_MODELVIEW);
    fixed->glLoadMatrixf(modelView.constData());
  }
  const int level = ActiveLevel();
  const bool caps = AlwaysCaps();
  for (int slot = 0; slot < kFaceModelCount; ++slot) {
    CFaceModel* model = models[slot];
    if (!model || !SceneDrawsModel(modelNames[slot], pictureKind, caps)) continue;
    if (!model->draw || (model->wearerClass != 0 && model->wearerClass != static_cast<qint32>(wearerClass))) continue;
    DrawModel(slot, level);
  }
  return true;
}

// The caller guarantees a current context and a model in the slot. Vertices are read from client
// memory, so m_array and m_tangents must stay unchanged until the draw call is done.
void CFaceRenderer::DrawModel(int slot, int level) {
  if (level == 0) return;
  CFaceModel* model = models[slot];
  QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
  QOpenGLFunctions_2_0* fixed = FixedFunctions();
  const bool jersey = modelNames[slot] == QLatin1String("upper");
  // The main texture sits on unit 1 in both paths: texUnit0 is set to 1 for the shaders, and the
  // fixed path selects unit 1 for its coordinates.
  gl->glActiveTexture(GL_TEXTURE1);
  if (model->textureNames[0] != 0) {
    if (fixed) fixed->glEnable(GL_TEXTURE_2D);
    gl->glBindTexture(GL_TEXTURE_2D, model->textureNames[0]);
  } else if (fixed) {
    fixed->glDisable(GL_TEXTURE_2D);
  }
  const KitMesh& mesh = model->kit.mesh;
  const bool perFace = KitHasFaceTexIndices(model->kit);
  const bool usable = perFace || KitHasVertexTexCoords(model->kit);
  const int vertices = mesh.VertexCount();
  const int normals = static_cast<int>(model->normals.size() / 3);
  const int uvs = static_cast<int>(mesh.texCoords.size() / 2);
  m_array.clear();
  m_array.reserve(static_cast<int>(mesh.quads.size() / 4 * 6 * kStride));
  // Appends one vertex. An index outside its array gives zeros instead of a read past the end, and
  // the vertex still takes 8 floats, so the stride holds.
  auto put = [&](size_t corner) {
    const qint32 v = mesh.quads[corner];
    for (int k = 0; k < 3; ++k) m_array.append(v >= 0 && v < vertices ? mesh.vertices[v * 3 + k] : 0.0f);
    for (int k = 0; k < 3; ++k) m_array.append(v >= 0 && v < normals ? model->normals[v * 3 + k] : 0.0f);
    // Per-face texture indices where the mesh has them, else the vertex's own coordinate.
    const qint32 t = perFace && corner < mesh.quadTexIndices.size() ? mesh.quadTexIndices[corner] : v;
    for (int k = 0; k < 2; ++k) m_array.append(usable && t >= 0 && t < uvs ? mesh.texCoords[t * 2 + k] : 0.0f);
  };
  // Splits a quad between its second and fourth corners: 10, 11, 12, 13 becomes 10, 11, 13 and 11,
  // 12, 13. Both triangles keep the quad's winding, which back-face culling depends on.
  for (size_t q = 0; q + 3 < mesh.quads.size(); q += 4)
    for (const size_t c : {q, q + 1, q + 3, q + 1, q + 2, q + 3}) put(c);
  const int count = m_array.size() / kStride;
  if (count == 0) return;
  if (level == 2) {
    if (jersey) {
      m_tangents.resize(count * 3);
      for (int tri = 0; tri + 2 < count; tri += 3) {
        const float* p = &m_array[tri * kStride];
        const float* q = &m_array[(tri + 1) * kStride];
        const float* r = &m_array[(tri + 2) * kStride];
        const float e[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]}, f[3] = {r[0] - p[0], r[1] - p[1], r[2] - p[2]};
        const float ds1 = q[6] - p[6], dt1 = q[7] - p[7], ds2 = r[6] - p[6], dt2 = r[7] - p[7];
        // Multiplying by this determinant instead of dividing gives the same direction, since the
        // vector is scaled to length 1 afterwards and only the sign counts. A determinant of 0
        // ends in a zero tangent without a division by zero.
        const float scale = ds1 * dt2 - ds2 * dt1;
        float t[3];
        // With e = (2, 0, 0), f = (0, 2, 0) and texture coordinates (0, 0), (1, 0), (0, 1), scale
        // is 1 and t is (2, 0, 0), normalised to (1, 0, 0).
        for (int k = 0; k < 3; ++k) t[k] = (dt2 * e[k] - dt1 * f[k]) * scale;
        const float length = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
        for (int k = 0; k < 3; ++k) t[k] = length > 0 ? t[k] / length : 0.0f;  // degenerate: none
        for (int c = 0; c < 3; ++c) std::copy_n(t, 3, &m_tangents[(tri + c) * 3]);
      }
      // Vertices at one position share the average of their tangents.
      QHash<QString, QVector<int>> groups;
      for (int i = 0; i < count; ++i) {
        const float* p = &m_array[i * kStride];
        // Unrolling copied shared corners, so one position occurs several times. The key prints
        // six significant digits, so positions that differ only beyond that also fall together.
        groups[QStringLiteral("%1/%2/%3").arg(p[0]).arg(p[1]).arg(p[2])].append(i);
      }
      for (const QVector<int>& members : qAsConst(groups)) {
        if (members.size() < 2) continue;
        float sum[3] = {0, 0, 0};
        for (int i : members)
          for (int k = 0; k < 3; ++k) sum[k] += m_tangents[i * 3 + k];
        for (int i : members)
          for (int k = 0; k < 3; ++k) m_tangents[i * 3 + k] = sum[k] / members.size();
      }
    }
    QOpenGLShaderProgram* program = Program(jersey);
    if (!program) return;
    if (jersey) {
      // Unit 3 matches the value given to texUnit2 below. Unit 1 is made active again so that
      // later binds don't land here.
      gl->glActiveTexture(GL_TEXTURE3);
      gl->glBindTexture(GL_TEXTURE_2D, model->textureNames[1]);
      gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      gl->glActiveTexture(GL_TEXTURE1);
    }
    program->bind();
    program->setUniformValue("p_matrix", projection * modelView);
    program->setUniformValue("mv_matrix", modelView);
    program->setUniformValue("texUnit0", 1);
    if (jersey) program->setUniformValue("texUnit2", 3);
    // The constructor takes rows, so each four values form a row; transposed, they reach the
    // shader as columns, lights[0] to lights[3] being the first.
    const QMatrix4x4 light(lights[0], lights[1], lights[2], lights[3], lights[4], lights[5], lights[6], lights[7],
                           lights[8], lights[9], lights[10], lights[11], 0.02534398f, 500000.0f, 0.0f, 0.0f);
    program->setUniformValue("mat4_slot_1", light.transposed());
    const int position = program->attributeLocation("vPosition");
    const int normal = program->attributeLocation("vNormal");
    const int texCoord = usable ? program->attributeLocation("vTexCoord") : -1;
    const int tangent = jersey ? program->attributeLocation("vTangent") : -1;
    if (jersey) FaceTrace(QStringLiteral("vTangent = %1").arg(tangent));
    // With a buffer bound, the pointers below would be taken as offsets into it.
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    const int stride = kStride * static_cast<int>(sizeof(float));
    program->setAttributeArray(position, GL_FLOAT, m_array.constData(), 3, stride);
    program->setAttributeArray(normal, GL_FLOAT, m_array.constData() + 3, 3, stride);
    if (texCoord >= 0) program->setAttributeArray(texCoord, GL_FLOAT, m_array.constData() + 6, 2, stride);
    if (tangent >= 0) program->setAttributeArray(tangent, GL_FLOAT, m_tangents.constData(), 3, 0);
    for (int location : {position, normal, texCoord, tangent})
      if (location >= 0) program->enableAttributeArray(location);
    gl->glDrawArrays(GL_TRIANGLES, 0, count);
    // An array left enabled would still be read by the next draw, which may use another program
    // and more vertices.
    for (int location : {position, normal, texCoord, tangent})
      if (location >= 0) program->disableAttributeArray(location);
    program->release();
    return;
  }
  if (!fixed) return;
  const int stride = kStride * static_cast<int>(sizeof(float));
  fixed->glClientActiveTexture(GL_TEXTURE1);
  fixed->glEnableClientState(GL_VERTEX_ARRAY);
  fixed->glEnableClientState(GL_NORMAL_ARRAY);
  if (usable) fixed->glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  fixed->glVertexPointer(3, GL_FLOAT, stride, m_array.constData());
  fixed->glNormalPointer(GL_FLOAT, stride, m_array.constData() + 3);
  if (usable) fixed->glTexCoordPointer(2, GL_FLOAT, stride, m_array.constData() + 6);
  gl->glDrawArrays(GL_TRIANGLES, 0, count);
  fixed->glDisableClientState(GL_VERTEX_ARRAY);
  fixed->glDisableClientState(GL_NORMAL_ARRAY);
  fixed->glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  fixed->glDisable(GL_BLEND);
}
