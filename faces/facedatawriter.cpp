/*
 * Generates a whole set of face data by formula: meshes with their morphs, the control tables,
 * skin, eye, hair and beard pictures, and uniform templates and decals. WriteFaceKitData makes the
 * folders first, then runs the writers one after another and stops at the first failure, leaving
 * what was already written. Head mesh, head texture and eye positions share the same two angles,
 * theta and phi, so a feature moved through its constant moves in all of them. Morphs come from
 * sampling displacement fields at a mesh's rest vertices, which is why a mesh must be complete
 * before its morphs are made. Random draws come from generators with fixed seeds, so changing a
 * seed, a loop order or the number of draws changes the resulting data.
 */
#include "faces/facedatawriter.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <cmath>
#include <random>

#include "faces/facekit.h"

namespace {
constexpr float kPi = 3.14159265358979f;
// Both basis ids are written twice, into the control file by Controls and into each model's basis
// files by WriteModel, so the two places must go on using the same constant.
constexpr quint32 kShapeBasisId = 0x5648534BU;
constexpr quint32 kTextureBasisId = 0x5654584BU;
// Controls and ShapeField address entries up to 23 directly, so the count cannot fall below 24
// without writing past the vectors.
constexpr int kShapeControls = 24;
constexpr int kTextureControls = 12;
// ExpressionField's highest special case is 13, so a smaller count would drop the ears morph.
constexpr int kExpressionMorphs = 14;
constexpr int kStatMorphs = 6;
// BeardImage's patch is laid out for this size: columns 26 to 485 and rows 272 to 491 fit inside
// 512.
constexpr int kTextureSide = 512;
constexpr int kBasisSide = 64;
constexpr int kSkinSide = 256;

// Head proportions: the head's centre is the origin, y up, z towards the viewer.
constexpr float kHeadX = 72, kHeadY = 100, kHeadZ = 84;
// Face features on the head's surface, as angles from the top (theta) and from the front (phi).
constexpr float kEyeTheta = 0.43f * kPi, kEyePhi = 0.36f;
constexpr float kMouthTheta = 0.66f * kPi;

struct Vec {
  float x, y, z;
};

// There is no factor 2 in the exponent, so sa and sb are the distances at which the value falls to
// 1/e (about 0.37), not standard deviations. Passing 0 for a leaves a bump in b alone.
float Gauss2(float a, float sa, float b, float sb) { return std::exp(-((a / sa) * (a / sa) + (b / sb) * (b / sb))); }
// Eases from 0 at e0 to 1 at e1 and stays flat outside. The edges may be given in falling order:
// Smooth(30, -90, y) is 0 from y 30 up, 0.5 at -30 and 1 from -90 down. They must differ, because
// their difference is the divisor.
float Smooth(float e0, float e1, float x) {
  const float t = qBound(0.0f, (x - e0) / (e1 - e0), 1.0f);
  return t * t * (3 - 2 * t);
}

// Maps the two angles to a point: theta runs from 0 at the crown to pi at the neck's end, phi is 0
// at the front and plus or minus pi at the back. The bumps are added after the basic shape, so
// their sizes are plain head units.
Vec HeadPoint(float theta, float phi) {
  float rx = kHeadX, rz = kHeadZ;
  // The jaw narrows towards the chin, the neck below it.
  const float lower = Smooth(0.58f * kPi, 0.9f * kPi, theta);
  // From theta 0.9 pi on the half width is 72 * 0.72, about 52, before the neck blend takes it
  // towards 42.
  rx *= 1.0f - 0.28f * lower;
  rz *= 1.0f - 0.12f * lower;
  const float neck = Smooth(0.88f * kPi, 0.97f * kPi, theta);
  rx = rx * (1 - neck) + 42 * neck;
  rz = rz * (1 - neck) + 44 * neck;
  Vec p{rx * std::sin(theta) * std::sin(phi), kHeadY * std::cos(theta), rz * std::sin(theta) * std::cos(phi)};
  // Under the jaw the cosine would flatten out into a round bottom, so y falls in a straight line
  // instead, reaching about -142 at theta pi. There the sine is 0 and the neck closes to a point.
  if (theta > 0.9f * kPi) p.y = -kHeadY * 0.92f - (theta - 0.9f * kPi) * 160;
  // Nose, brow, eye hollows and lips.
  p.z += 20 * Gauss2(phi, 0.16f, theta - 0.55f * kPi, 0.11f);
  p.z += 5 * Gauss2(phi, 0.6f, theta - 0.36f * kPi, 0.05f);
  // The hollows are centred on the same angles that WriteModels uses to place the eyeballs.
  p.z -= 7 * (Gauss2(phi - kEyePhi, 0.14f, theta - kEyeTheta, 0.07f) +
              Gauss2(phi + kEyePhi, 0.14f, theta - kEyeTheta, 0.07f));
  p.z += 4 * Gauss2(phi, 0.3f, theta - kMouthTheta, 0.04f);
  // Ears.
  for (const float side : {-1.0f, 1.0f}) {
    // Phi 1.5 is almost straight to the side (pi / 2 is 1.57); the factor side pushes each ear
    // away from the middle.
    const float bump = Gauss2(phi - side * 1.5f, 0.12f, theta - 0.5f * kPi, 0.09f);
    p.x += side * 10 * bump;
  }
  return p;
}

// Surface builds the head from this function and ShapeField takes its bump centres from it, so the
// centres lie on the head's own surface.
Vec FacePoint(float theta, float phi) { return HeadPoint(theta, phi); }

// The shape field of one control at a point: every model that it moves moves the same way.
Vec ShapeField(int control, const Vec& p) {
  // Tested before the numbered controls, so this index takes priority over the cases below. Points
  // at y 30 or higher do not move; at y -90 a point with x 50 moves 1.75 outwards.
  if (control == kit::kShapeControlWeight) {  // body weight: fuller cheeks, jaw and neck
    const float w = Smooth(30, -90, p.y);
    return Vec{0.035f * p.x * w, 0.0f, 0.012f * p.z * w};
  }
  // Stretches about the origin: the crown at y 100 goes up by 4 and a point at -100 goes down by
  // 4.
  if (control == 22) return Vec{0, 0.04f * p.y, 0};  // head length
  if (control == 23) return Vec{0.04f * p.x, 0, 0};  // head width
  // Controls 0..20: smooth bumps over the face, each at its own place.
  std::mt19937 rng(1000 + control);
  // The generator restarts on every call, so a control has one fixed centre for all vertices of
  // all models. With a generator kept between calls each vertex would get a centre of its own and
  // the surface would tear.
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // The centres stay on the front of the head: theta between 0.25 pi and 0.75 pi, phi between -0.8
  // and 0.8.
  const float theta = (0.25f + 0.5f * unit(rng)) * kPi;
  const float phi = (unit(rng) - 0.5f) * 1.6f;
  const Vec c = FacePoint(theta, phi);
  const float dx = p.x - c.x, dy = p.y - c.y, dz = p.z - c.z;
  // A true Gaussian with deviation 30: 7 units at the centre, about 4.2 at a distance of 30.
  const float k = 7.0f * std::exp(-(dx * dx + dy * dy + dz * dz) / (2 * 30.0f * 30.0f));
  // The small addition keeps the division defined for a point at the origin.
  const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z) + 1e-3f;
  const float sign = (control % 2) ? 1.0f : -1.0f;
  return Vec{sign * k * p.x / len, sign * k * p.y / len, k * p.z / len};
}

// A mesh with its two morph lists. Each morph holds one x, y, z offset per vertex in the mesh's
// vertex order, so adding or reordering vertices afterwards would break the match.
struct Model {
  KitMesh mesh;
  std::vector<KitMorph> expression, stat;
};

void AddVertex(KitMesh* m, const Vec& v) {
  m->vertices.push_back(v.x);
  m->vertices.push_back(v.y);
  m->vertices.push_back(v.z);
}

// A (partial) surface of rows x columns over theta 0..thetaEnd and phi -phiSpan..phiSpan, with
// one texture coordinate per vertex: triangles at the top and bottom rows, quads between.
template <typename F>
KitMesh Surface(int rows, int columns, float thetaStart, float thetaEnd, float phiSpan, F point) {
  // Makes (rows + 1) * (columns + 1) vertices, row by row. With phiSpan pi the first and last
  // columns fall on the same place but stay separate, because they need u 0 and u 1; merging them
  // would smear the texture across the back.
  KitMesh m;
  for (int i = 0; i <= rows; ++i) {
    const float v = static_cast<float>(i) / rows;
    const float theta = thetaStart + (thetaEnd - thetaStart) * v;
    for (int j = 0; j <= columns; ++j) {
      const float u = static_cast<float>(j) / columns;
      // Column 0 lies at -phiSpan and the middle column at phi 0, so u 0.5 is the front of every
      // surface built here.
      AddVertex(&m, point(theta, (u * 2 - 1) * phiSpan));
      // OpenGL's convention: v runs up the picture, whose first row is the surface's first row.
      m.texCoords.push_back(u);
      m.texCoords.push_back(1.0f - v);
    }
  }
  const int w = columns + 1;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      // The cell's corners: a, below it b, then c to b's right and d to a's right. With 16 columns
      // w is 17, and the first cell of row 1 is 17, 34, 35, 18.
      const int a = i * w + j, b = (i + 1) * w + j, c = (i + 1) * w + j + 1, d = i * w + j + 1;
      // On a surface that starts at the pole, a and d coincide, so one triangle fills the cell; at
      // a bottom pole b and c coincide. Triangle and quad corners run in the same order, which
      // keeps the normals on one side.
      if (i == 0) {
        m.triangles.insert(m.triangles.end(), {a, b, c});
      } else if (i == rows - 1) {
        m.triangles.insert(m.triangles.end(), {a, b, d});
      } else {
        m.quads.insert(m.quads.end(), {a, b, c, d});
      }
    }
  return m;
}

// The defaults give a closed ellipsoid; narrower angles give a cap, a band or a front section. The
// texture coordinates still run from 0 to 1 over whatever part is built, so a picture always
// covers that part in full.
KitMesh Ellipsoid(const Vec& c, const Vec& r, int rows, int columns, float thetaStart = 0, float thetaEnd = kPi,
                  float phiSpan = kPi) {
  return Surface(rows, columns, thetaStart, thetaEnd, phiSpan, [&](float theta, float phi) {
    return Vec{c.x + r.x * std::sin(theta) * std::sin(phi), c.y + r.y * std::cos(theta),
               c.z + r.z * std::sin(theta) * std::cos(phi)};
  });
}

KitMorph FieldMorph(const KitMesh& m, Vec (*field)(const Vec&, int), int arg) {
  KitMorph d;
  d.reserve(m.vertices.size());
  // Written as i + 2 < size because size - 2 would wrap round to a huge number for an empty mesh.
  for (size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
    const Vec v = field(Vec{m.vertices[i], m.vertices[i + 1], m.vertices[i + 2]}, arg);
    d.insert(d.end(), {v.x, v.y, v.z});
  }
  return d;
}

// Expression morphs of the head (13 is ears out) and its stat morphs (2 and 3 squint, 5 a calm mouth).
Vec ExpressionField(const Vec& p, int k) {
  const float mouthY = kHeadY * std::cos(kMouthTheta);
  // A mask that is 1 at the middle of the mouth and fades around it. The factor in z holds the
  // back of the head still, which would otherwise move too at the same height.
  const float nearMouth =
      std::exp(-((p.x * p.x) / (30.0f * 30.0f) + (p.y - mouthY) * (p.y - mouthY) / (18.0f * 18.0f))) *
      Smooth(20, 60, p.z);
  switch (k) {
    case 0:  // smile: corners up and out
      // At x 30 on the mouth line the mask is about 0.37, so a mouth corner moves about 2.8
      // outwards and 2.2 up, while the middle stays put.
      return Vec{0.25f * p.x * nearMouth, 6 * nearMouth * std::fabs(p.x) / 30, 0};
    case 1:  // lips apart
      // The direction flips at the mouth line, which is what parts the lips; a vertex exactly on
      // the line goes with the upper lip.
      return Vec{0, (p.y < mouthY ? -5.0f : 2.0f) * nearMouth, 0};
    case 3:  // cheeks raised
      return Vec{0,
                 4 * std::exp(-((std::fabs(p.x) - 35) * (std::fabs(p.x) - 35) + (p.y + 20) * (p.y + 20)) / 400.0f) *
                     Smooth(20, 60, p.z),
                 0};
    case 4:  // grin
      return Vec{0.35f * p.x * nearMouth, 3 * nearMouth, 2 * nearMouth};
    case 5:  // open mouth
      return Vec{0, (p.y < mouthY ? -12.0f : 1.0f) * nearMouth, -2 * nearMouth};
    case 13: {  // ears out
      // Using the size of x covers both ears with one bump at the head's full half width; the sign
      // of x then sends each one outwards.
      const float ear = std::exp(-((std::fabs(p.x) - kHeadX) * (std::fabs(p.x) - kHeadX) + p.y * p.y) / 500.0f);
      return Vec{(p.x > 0 ? 12.0f : -12.0f) * ear, 0, -6 * ear};
    }
    // Takes index 2 and 6 to 12: odd ones raise the brow by up to 3, even ones lower it, and those
    // of equal parity are identical.
    default: {  // brow and lid moves
      const float brow = std::exp(-((p.y - 35) * (p.y - 35)) / 200.0f) * Smooth(30, 70, p.z);
      return Vec{0, (k % 2 ? 3.0f : -3.0f) * brow, 0};
    }
  }
}

Vec StatField(const Vec& p, int k) {
  const float eyeY = kHeadY * std::cos(kEyeTheta);
  // A band across the whole front at eye height. Head and eyeballs are sampled from this one field
  // in the same coordinates, so lids and eyes move together.
  const float nearEyes = std::exp(-((p.y - eyeY) * (p.y - eyeY)) / 120.0f) * Smooth(30, 70, p.z);
  switch (k) {
    case 1:  // look left
      return Vec{-2 * nearEyes, 0, 0};
    case 2:  // look right
      return Vec{2 * nearEyes, 0, 0};
    case 3:  // squint: lids together
      return Vec{0, (p.y > eyeY ? -2.5f : 2.5f) * nearEyes, 0};
    case 5:  // relaxed mouth
      return Vec{0, -1.5f * std::exp(-(p.x * p.x) / 400.0f) * Smooth(40, 70, p.z) * Smooth(-20, -50, p.y), 0};
    // Indexes 0 and 4 close the lids in the same way as 3, with 1.5 in place of 2.5.
    default:
      return Vec{0, (p.y > eyeY ? -1.5f : 1.5f) * nearEyes, 0};
  }
}

// Only swaps the arguments to fit the function pointer that FieldMorph takes.
Vec ShapeFieldAdapter(const Vec& p, int control) { return ShapeField(control, p); }

// A morph's place in its list is the k its field was called with, so the fields' case numbers are
// the list indexes.
void AddMorphs(Model* m, int expressionCount, int statCount) {
  for (int k = 0; k < expressionCount; ++k) m->expression.push_back(FieldMorph(m->mesh, ExpressionField, k));
  for (int k = 0; k < statCount; ++k) m->stat.push_back(FieldMorph(m->mesh, StatField, k));
}

// The format has an alpha channel, so the visor colour's alpha of 120 is kept.
QImage Flat(int side, const QColor& colour) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// A uniform template: the colour channel (red, green or blue at 255) that the painter replaces
// by the team's first, second or third colour; black stays.
constexpr QRgb kMask1 = 0xffff0000, kMask2 = 0xff00ff00, kMask3 = 0xff0000ff, kMaskNone = 0xff000000;

// The jersey (model "upper", 1024 x 1024, u round the body with the front at the centre column,
// v from the neck down): body in colour 1, sleeve and hem stripes in colour 2, collar in colour 3.
QImage JerseyTemplate() {
  QImage image(1024, 1024, QImage::Format_ARGB32);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x) {
      // Distance from the front column, so both sides match: the vertical stripes cover columns
      // 243 to 281 and 743 to 781 below row 300.
      const int fromFront = std::abs(x - 512);
      QRgb c = kMask1;
      if (y < 60)
        c = kMask3;
      else if (y > 900 && y < 950)
        c = kMask2;
      else if (fromFront > 230 && fromFront < 270 && y > 300)
        c = kMask2;
      image.setPixel(x, y, c);
    }
  return image;
}

// A helmet shell (helmet, goalie helmet): colour 1 with a colour 3 rim at the bottom.
QImage HelmetTemplate(int rim) {
  QImage image(256, 256, QImage::Format_ARGB32);
  // The rim is counted in rows from the bottom: 20 paints rows 236 to 255.
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) image.setPixel(x, y, y >= 256 - rim ? kMask3 : kMask1);
  return image;
}

// The cap (216 x 340, front at the centre column): crown in colour 1, a colour 2 button and
// seams, the brim rows in colour 3; the logo goes on the crown's front at (83, 260).
QImage CapTemplate() {
  QImage image(216, 340, QImage::Format_ARGB32);
  for (int y = 0; y < 340; ++y)
    for (int x = 0; x < 216; ++x) {
      // Seams fall on columns 0, 54, 108 and 162, so one runs down the front centre. The button's
      // rows are tested first and cover them.
      QRgb c = kMask1;
      if (y < 14)
        c = kMask2;
      else if (x % 54 == 0)
        c = kMask2;
      image.setPixel(x, y, c);
    }
  return image;
}

// The staff jacket (512 x 512): colour 1 with a colour 2 collar and a colour 3 zip down the front.
QImage JacketTemplate() {
  QImage image(512, 512, QImage::Format_ARGB32);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      // The narrower test must come first: columns 253 to 259 become the zip, and the wider test
      // then leaves two black columns on either side. The other way round the zip would be black.
      QRgb c = kMask1;
      if (y < 40)
        c = kMask2;
      else if (std::abs(x - 256) < 4)
        c = kMask3;
      else if (std::abs(x - 256) < 6)
        c = kMaskNone;
      image.setPixel(x, y, c);
    }
  return image;
}

// The jersey's second map: a fine grey weave.
QImage ClothDisplacement() {
  QImage image(256, 256, QImage::Format_ARGB32);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // The grey stays between 88 and 168, and the pattern repeats about every 8 pixels.
      const int g = 128 + static_cast<int>(40 * std::sin(x * 0.8f) * std::sin(y * 0.8f));
      image.setPixel(x, y, qRgb(g, g, g));
    }
  return image;
}

// A helmet decal: red (above 250) takes the helmet main colour, green black, blue the helmet
// second colour.
QImage HelmetDecal(int number) {
  QImage image(256, 256, QImage::Format_ARGB32);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // The rim is tested first, so stripe and two-tone end above it. Number 1 matches neither
      // later test and stays plain.
      QRgb c = kMask1;
      if (y > 236)
        c = kMask2;  // the rim
      else if (number == 2 && std::abs(x - 128) < 14)
        c = kMask3;  // a stripe over the top
      else if (number == 3 && y > 150)
        c = kMask3;  // two tones
      image.setPixel(x, y, c);
    }
  return image;
}

// The head's texture: skin with brows, lids and lips, in the head's texture coordinates
// (u along phi from the back round the front, v from the crown down).
QImage HeadTexture() {
  QImage image(kTextureSide, kTextureSide, QImage::Format_ARGB32);
  const QColor skin(226, 188, 164);
  for (int y = 0; y < kTextureSide; ++y) {
    for (int x = 0; x < kTextureSide; ++x) {
      // The inverse of Surface's mapping for the head, taken at pixel centres: the eyes at theta
      // 0.43 pi fall near row 220. A change to one mapping needs the same change in the other, or
      // brows and lips slide off their shapes.
      const float theta = (y + 0.5f) / kTextureSide * kPi;
      const float phi = ((x + 0.5f) / kTextureSide * 2 - 1) * kPi;
      float r = skin.red(), g = skin.green(), b = skin.blue();
      for (const float side : {-1.0f, 1.0f}) {
        const float brow = Gauss2(phi - side * kEyePhi, 0.15f, theta - (kEyeTheta - 0.08f * kPi), 0.025f);
        const float lid = Gauss2(phi - side * kEyePhi, 0.1f, theta - kEyeTheta, 0.03f);
        r -= 110 * brow + 60 * lid;
        g -= 120 * brow + 70 * lid;
        b -= 120 * brow + 60 * lid;
      }
      const float lips = Gauss2(phi, 0.16f, theta - kMouthTheta, 0.03f);
      r -= 15 * lips, g -= 70 * lips, b -= 55 * lips;
      const float cheeks = Gauss2(std::fabs(phi) - 0.5f, 0.2f, theta - 0.56f * kPi, 0.08f);
      g -= 12 * cheeks, b -= 8 * cheeks;
      // The strokes overlap and can take a channel below 0. qRgb keeps only the low eight bits, so
      // without the clamp -1 would turn into 255.
      image.setPixel(x, y, qRgb(qBound(0, int(r), 255), qBound(0, int(g), 255), qBound(0, int(b), 255)));
    }
  }
  return image;
}

QImage EyeTexture(const QColor& iris) {
  constexpr int side = 128;
  QImage image(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // The eye's front (u 0.5, v 0.5) holds the pupil.
      const float du = (x + 0.5f) / side - 0.5f, dv = (y + 0.5f) / side - 0.5f;
      // u spans the full circle but v only half of it, so a step in u covers twice the angle.
      // Counting it double (4 when squared) makes the pupil round on the eyeball.
      const float d = std::sqrt(du * du * 4 + dv * dv);
      QColor c(240, 238, 232);
      if (d < 0.035f)
        c = QColor(10, 10, 12);
      else if (d < 0.09f)
        c = iris.darker(100 + static_cast<int>(120 * (d - 0.035f)));
      image.setPixel(x, y, c.rgb());
    }
  return image;
}

std::vector<std::vector<qint8>> TextureBasis(int side) {
  // One list per control, with signed red, green and blue changes side by side, row by row. With
  // side 64, the green of pixel x 2, y 1 is at (64 + 2) * 3 + 1 = 199.
  std::vector<std::vector<qint8>> basis(kTextureControls, std::vector<qint8>(3 * side * side));
  for (int c = 0; c < kTextureControls; ++c) {
    std::mt19937 rng(2000 + c);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Drawn for every control, though only those from 4 on use the centre. The positions are
    // fractions, so the 8 and 64 pixel versions show the same pattern.
    const float cu = 0.3f + 0.4f * unit(rng), cv = 0.3f + 0.5f * unit(rng);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const float u = (x + 0.5f) / side, v = (y + 0.5f) / side;
        float d[3] = {0, 0, 0};
        switch (c) {
          case 0:  // skin tone: darker
            d[0] = -48, d[1] = -47, d[2] = -45;
            break;
          case 1:  // redness
            d[0] = 14, d[1] = -6, d[2] = -6;
            break;
          case 2:  // olive
            d[0] = -4, d[1] = 2, d[2] = -16;
            break;
          case 3:  // age shading under the eyes and round the mouth
            d[0] = d[1] = d[2] =
                -18 * (Gauss2(u - 0.5f, 0.12f, v - 0.48f, 0.05f) + Gauss2(u - 0.5f, 0.08f, v - 0.7f, 0.06f));
            break;
          default: {
            const float k = 7 * Gauss2(u - cu, 0.12f, v - cv, 0.12f);
            // The remainder by 3 picks the channel that rises while the other two fall by half as
            // much, so the three changes cancel out: control 4 raises green, 5 blue, 6 red.
            d[0] = (c % 3 == 0 ? k : -k * 0.5f), d[1] = (c % 3 == 1 ? k : -k * 0.5f),
            d[2] = (c % 3 == 2 ? k : -k * 0.5f);
          }
        }
        // Values are cut to whole steps, so the faint tail of a bump becomes 0; the clamp keeps
        // larger values from wrapping in a signed byte.
        for (int ch = 0; ch < 3; ++ch)
          basis[c][(static_cast<size_t>(y) * side + x) * 3 + ch] = static_cast<qint8>(qBound(-127, int(d[ch]), 127));
      }
  }
  return basis;
}

// The index is not checked and must be within 0 to size - 1.
std::vector<float> Unit(int size, int index, float value = 1.0f) {
  std::vector<float> v(size, 0.0f);
  v[index] = value;
  return v;
}

KitControls Controls() {
  KitControls c;
  c.loaded = true;
  c.shapeBasisId = kShapeBasisId;
  c.textureBasisId = kTextureBasisId;
  c.shapeCount = kShapeControls;
  c.textureCount = kTextureControls;
  // Texture means: skin tone, redness and olive by group (0 average, 1 African, 2 Asian,
  // 3 East Indian, 4 others).
  static const float tone[KitControls::kGroups][3] = {
      {0.4f, 0.0f, 0.2f}, {2.4f, -0.4f, 0.2f}, {0.5f, -0.3f, 1.2f}, {1.6f, -0.2f, 0.6f}, {0.0f, 0.3f, 0.0f}};
  std::mt19937 rng(3000);
  std::normal_distribution<float> normal(0.0f, 0.35f);
  for (int g = 0; g < KitControls::kGroups; ++g) {
    for (int p = 0; p < 2; ++p) {
      const int n = p == 0 ? kShapeControls : kTextureControls;
      c.mean[g][p].resize(n);
      c.spread[g][p].resize(n);
      for (int i = 0; i < n; ++i) {
        // Group 0 draws nothing. The other groups share one running generator, so another control
        // or a changed loop order shifts every mean drawn after it.
        c.mean[g][p][i] = g == 0 ? 0.0f : normal(rng);
        c.spread[g][p][i] = p == 0 ? 0.7f : 0.3f;
      }
      // Replaces the first three texture means after the draws, group 0's included, so the table
      // can be edited without disturbing the other random means.
      if (p == 1)
        for (int i = 0; i < 3; ++i) c.mean[g][p][i] = tone[g][i], c.spread[g][p][i] = 0.15f;
      // The weight control keeps a mean of 0 in each group, so no group is heavier on average.
      if (p == 0) {
        c.mean[g][p][kit::kShapeControlWeight] = 0.0f;
        c.spread[g][p][kit::kShapeControlWeight] = 0.5f;
      }
      // Age: sagging jaw and longer face, age shading in the texture.
      std::vector<float> age(n, 0.0f), second(n, 0.0f);
      // Adds up controls by index: 22 is head length and 23 head width in ShapeField, the others
      // are its local bumps. In the texture branch 3 is the age shading and 1 the redness of
      // TextureBasis.
      if (p == 0) {
        age[2] = 0.6f, age[5] = -0.4f, age[22] = 0.3f;
        second[0] = 0.8f, second[7] = -0.6f, second[23] = 0.4f;
      } else {
        age[3] = 1.0f, age[1] = 0.2f;
        second[1] = 0.5f, second[0] = -0.1f;
      }
      c.ageDirection[g][p] = age;
      c.secondDirection[g][p] = second;
    }
  }
  c.controlValueDirection = Unit(kShapeControls, 9, 0.6f);
  // Each entry moves exactly one basis shape: entry i has 1 at i and 0 elsewhere.
  for (int i = 0; i < kShapeControls; ++i) c.shapeControls.push_back(Unit(kShapeControls, i));
  return c;
}

// Always returns false, so callers can report and leave in one statement. A null problem just
// drops the text.
bool Fail(QString* problem, const QString& text) {
  if (problem) *problem = text;
  return false;
}

bool WriteModel(const QDir& dir, const QString& name, const Model& m, bool textured, QString* problem) {
  std::vector<KitMorph> basis;
  // Every model samples the same 24 fields at its own vertices, so eyes, teeth, helmet and clothes
  // follow the head when a control changes its shape.
  for (int i = 0; i < kShapeControls; ++i) basis.push_back(FieldMorph(m.mesh, ShapeFieldAdapter, i));
  // The second write is skipped if the first fails, and the message names the model, not the file.
  if (!kit::WriteMesh(dir.filePath(name + QStringLiteral(".tri")), m.mesh, m.expression, m.stat) ||
      !kit::WriteShapeBasis(dir.filePath(name + QStringLiteral(".egm")), kShapeBasisId, basis, m.mesh.VertexCount()))
    return Fail(problem, QStringLiteral("could not write model %1").arg(name));
  if (!textured) return true;
  // Only facehi and the two eyes get this far. Their map sizes, 512 and 128, equal the sides of
  // the pictures made by HeadTexture and EyeTexture.
  const int side = name == QLatin1String("facehi") ? kBasisSide : 8;
  if (!kit::WriteTextureBasis(dir.filePath(name + QStringLiteral(".egt")), kTextureBasisId, side, side,
                              TextureBasis(side)) ||
      !kit::WriteImageMap(dir.filePath(name + QStringLiteral(".fim")), 0, 0,
                          name == QLatin1String("facehi") ? kTextureSide : 128,
                          name == QLatin1String("facehi") ? kTextureSide : 128))
    return Fail(problem, QStringLiteral("could not write the texture basis of %1").arg(name));
  return true;
}

// Comparing with a QByteArray compares the text, not the pointers. Only JPG gets a quality, -1
// being Qt's default. The templates and decals go out as BMP or PNG, which are lossless, so their
// pure channel values survive.
bool Save(const QImage& image, const QString& path, const char* format, QString* problem) {
  return image.save(path, format, format == QByteArrayLiteral("JPG") ? 90 : -1) ||
         Fail(problem, QStringLiteral("could not write %1").arg(path));
}

bool WriteModels(const QDir& dir, QString* problem) {
  const float eyeY = kHeadY * std::cos(kEyeTheta);
  const float eyeX = kHeadX * std::sin(kEyeTheta) * std::sin(kEyePhi);
  // Set back by the eyeball's radius of 12, so its front just reaches the head's surface as it
  // would be without the hollow, about 7 in front of the hollow's bottom.
  const float eyeZ = kHeadZ * std::sin(kEyeTheta) * std::cos(kEyePhi) - 12;
  const float mouthY = kHeadY * std::cos(kMouthTheta);
  // Wraps a mesh without expression or stat morphs; such a model gets only the shape basis.
  auto plain = [](KitMesh mesh) {
    Model m;
    m.mesh = std::move(mesh);
    return m;
  };
  Model head;
  // Gives 41 * 49 = 2009 vertices, 96 triangles and 1824 quads.
  head.mesh = Surface(40, 48, 0.0f, kPi, kPi, FacePoint);
  AddMorphs(&head, kExpressionMorphs, kStatMorphs);
  auto eye = [&](float side) {
    Model m;
    m.mesh = Ellipsoid(Vec{side * eyeX, eyeY, eyeZ}, Vec{12, 12, 12}, 12, 16);
    // No expression morphs, and just the first three stat morphs: the slight lid move, look left
    // and look right.
    AddMorphs(&m, 0, 3);
    return m;
  };
  // An invalid colour means that no flat picture is written for the model, because its picture is
  // made separately further down.
  struct Entry {
    QString name;
    Model model;
    bool textured;
    QColor colour;
  };
  std::vector<Entry> entries;
  entries.push_back({QStringLiteral("facehi"), head, true, QColor()});
  // The upper teeth cover about 1 to 7 above the mouth line and the lower ones about 2 to 8 below
  // it, so a gap of some 3 units lies behind the lips. The half span in phi builds only the front
  // of the arch.
  entries.push_back(
      {QStringLiteral("teethupper"),
       plain(Ellipsoid(Vec{0, mouthY + 4, 52}, Vec{24, 5, 16}, 4, 12, 0.3f * kPi, 0.7f * kPi, 0.5f * kPi)), false,
       QColor(238, 236, 222)});
  entries.push_back(
      {QStringLiteral("teethlower"),
       plain(Ellipsoid(Vec{0, mouthY - 5, 50}, Vec{22, 5, 15}, 4, 12, 0.3f * kPi, 0.7f * kPi, 0.5f * kPi)), false,
       QColor(232, 230, 214)});
  entries.push_back({QStringLiteral("jaw"),
                     plain(Ellipsoid(Vec{0, mouthY - 10, 40}, Vec{30, 6, 22}, 4, 12, 0.5f * kPi, kPi, 0.6f * kPi)),
                     false, QColor(176, 92, 96)});
  entries.push_back({QStringLiteral("tongue"), plain(Ellipsoid(Vec{0, mouthY - 6, 42}, Vec{14, 4, 16}, 6, 10)), false,
                     QColor(190, 84, 90)});
  {
    Model sock;
    for (const float side : {-1.0f, 1.0f}) {
      const KitMesh half = Ellipsoid(Vec{side * eyeX, eyeY, eyeZ - 2}, Vec{14, 13, 12}, 8, 12, 0.0f, kPi, 0.5f * kPi);
      // Must be read before the half is appended: each half has 9 * 13 = 117 vertices, so the
      // second one's indexes start at 117. Without the shift both halves would use the first one's
      // vertices.
      const qint32 offset = sock.mesh.VertexCount();
      sock.mesh.vertices.insert(sock.mesh.vertices.end(), half.vertices.begin(), half.vertices.end());
      sock.mesh.texCoords.insert(sock.mesh.texCoords.end(), half.texCoords.begin(), half.texCoords.end());
      for (qint32 i : half.triangles) sock.mesh.triangles.push_back(i + offset);
      for (qint32 i : half.quads) sock.mesh.quads.push_back(i + offset);
    }
    entries.push_back({QStringLiteral("sock"), sock, false, QColor(70, 40, 40)});
  }
  entries.push_back({QStringLiteral("eyelhi"), eye(1.0f), true, QColor()});
  entries.push_back({QStringLiteral("eyerhi"), eye(-1.0f), true, QColor()});
  entries.push_back(
      {QStringLiteral("visor"),
       plain(Ellipsoid(Vec{0, 20, 8}, Vec{kHeadX + 14, 30, kHeadZ + 16}, 4, 16, 0.45f * kPi, 0.6f * kPi, 0.45f * kPi)),
       false, QColor(210, 220, 230, 120)});
  entries.push_back(
      {QStringLiteral("helmet"),
       plain(Ellipsoid(Vec{0, 6, -4}, Vec{kHeadX + 9, kHeadY + 6, kHeadZ + 9}, 16, 32, 0.0f, 0.52f * kPi)), false,
       QColor(245, 245, 245)});
  entries.push_back(
      {QStringLiteral("helmet_g"),
       plain(Ellipsoid(Vec{0, 0, 0}, Vec{kHeadX + 12, kHeadY + 10, kHeadZ + 14}, 20, 32, 0.0f, 0.8f * kPi)), false,
       QColor(240, 240, 240)});
  // The top of this half ellipsoid is at y -90, so the neck, which ends near -142, disappears
  // inside it. The jacket has the same top and is 5 wider.
  entries.push_back({QStringLiteral("upper"),
                     plain(Ellipsoid(Vec{0, -200, -10}, Vec{150, 110, 70}, 12, 32, 0.0f, 0.5f * kPi)), false,
                     QColor(250, 250, 250)});
  {
    Model cap = plain(Ellipsoid(Vec{0, 12, -2}, Vec{kHeadX + 5, kHeadY - 8, kHeadZ + 5}, 12, 32, 0.0f, 0.42f * kPi));
    const KitMesh brim = Ellipsoid(Vec{0, 38, 60}, Vec{60, 2, 50}, 2, 16, 0.45f * kPi, 0.55f * kPi, 0.5f * kPi);
    // The crown's 13 * 33 = 429 vertices come first, so the brim's indexes start at 429.
    const qint32 offset = cap.mesh.VertexCount();
    cap.mesh.vertices.insert(cap.mesh.vertices.end(), brim.vertices.begin(), brim.vertices.end());
    cap.mesh.texCoords.insert(cap.mesh.texCoords.end(), brim.texCoords.begin(), brim.texCoords.end());
    for (qint32 i : brim.triangles) cap.mesh.triangles.push_back(i + offset);
    for (qint32 i : brim.quads) cap.mesh.quads.push_back(i + offset);
    entries.push_back({QStringLiteral("cap"), cap, false, QColor(60, 60, 70)});
  }
  // Has no flat colour because its name would give jacket.png, the file the template takes below.
  entries.push_back({QStringLiteral("jacket"),
                     plain(Ellipsoid(Vec{0, -205, -10}, Vec{155, 115, 74}, 12, 32, 0.0f, 0.5f * kPi)), false,
                     QColor()});
  for (const Entry& e : entries) {
    if (!WriteModel(dir, e.name, e.model, e.textured, problem)) return false;
    // For upper, cap and both helmets this PNG is written beside the BMP template of the same
    // name; the extension keeps them apart.
    if (e.colour.isValid() && !Save(Flat(64, e.colour), dir.filePath(e.name + QStringLiteral(".png")), "PNG", problem))
      return false;
  }
  if (!Save(HeadTexture(), dir.filePath(QStringLiteral("facehi.bmp")), "BMP", problem)) return false;
  // The uniform templates; the models without a picture of their own take them as texture.
  if (!Save(JerseyTemplate(), dir.filePath(QStringLiteral("upper.bmp")), "BMP", problem) ||
      !Save(HelmetTemplate(20), dir.filePath(QStringLiteral("helmet.bmp")), "BMP", problem) ||
      !Save(HelmetTemplate(36), dir.filePath(QStringLiteral("helmet_g.bmp")), "BMP", problem) ||
      !Save(CapTemplate(), dir.filePath(QStringLiteral("cap.bmp")), "BMP", problem) ||
      !Save(JacketTemplate(), dir.filePath(QStringLiteral("jacket.png")), "PNG", problem) ||
      !Save(ClothDisplacement(), dir.filePath(QStringLiteral("cloth_displacement.png")), "PNG", problem))
    return false;
  static const struct {
    const char* name;
    QColor colour;
  } irises[] = {{"brown", QColor(96, 58, 30)},
                {"blue", QColor(70, 120, 190)},
                {"green", QColor(80, 130, 80)},
                {"grey", QColor(130, 140, 150)}};
  // Both eyes get the same picture under their own names, such as eyelhi_brown.png, eight files in
  // all.
  for (const auto& iris : irises)
    for (const char* side : {"eyelhi_", "eyerhi_"})
      if (!Save(EyeTexture(iris.colour),
                dir.filePath(QLatin1String(side) + QLatin1String(iris.name) + QStringLiteral(".png")), "PNG", problem))
        return false;
  return true;
}

// Skin details: mid grey with pores; the middle-aged and older ones with lines on the brow, at
// the eyes and round the mouth, deeper with age.
QImage SkinDetail(int ageGroup, int index) {
  // Every group and index has its own seed, as long as a group has no more than 100 pictures.
  std::mt19937 rng(4000 + ageGroup * 100 + index);
  std::normal_distribution<float> pore(0.0f, 6.0f + index % 4);
  QImage image(kSkinSide, kSkinSide, QImage::Format_RGB32);
  const float depth = ageGroup == 0 ? 0.0f : ageGroup == 1 ? 18.0f : 34.0f;
  const float shift = (index % 5 - 2) * 2.0f;
  for (int y = 0; y < kSkinSide; ++y)
    for (int x = 0; x < kSkinSide; ++x) {
      const float u = (x + 0.5f) / kSkinSide, v = (y + 0.5f) / kSkinSide;
      // One draw per pixel, also for the young group, so the pores do not depend on the lines
      // drawn later.
      float g = 128 + shift + pore(rng);
      if (depth > 0) {
        // The high power turns the sine into thin lines about 4.5 rows apart, and the Gaussian
        // keeps them in a band round v 0.3.
        const float brow = std::fabs(u - 0.5f) < 0.12f
                               ? std::pow(std::fabs(std::sin(v * 180.0f)), 12.0f) * Gauss2(0, 1, v - 0.3f, 0.04f)
                               : 0.0f;
        float feet = 0;
        for (const float side : {-1.0f, 1.0f})
          feet +=
              Gauss2(u - 0.5f - side * 0.1f, 0.025f, v - 0.44f, 0.03f) * std::pow(std::fabs(std::sin(v * 300)), 6.0f);
        // Folding u about the middle gives two lines, at u 0.45 and 0.55.
        const float folds = Gauss2(std::fabs(u - 0.5f) - 0.05f, 0.01f, v - 0.62f, 0.05f);
        g -= depth * (brow + feet + folds);
      }
      const int c = qBound(0, int(g), 255);
      image.setPixel(x, y, qRgb(c, c, c));
    }
  return image;
}

bool WriteSkins(const QDir& dir, QString* problem) {
  // The counts add up to the renderer's 32 skin details. The order matters too: the row number is
  // passed as SkinDetail's age group and sets how deep the lines are.
  static const struct {
    const char* name;
    int count;
  } groups[] = {{"maleyoung", 20}, {"malemiddle", 10}, {"maleolder", 2}};
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < groups[g].count; ++i)
      if (!Save(SkinDetail(g, i), dir.filePath(QStringLiteral("%1%2.jpg").arg(QLatin1String(groups[g].name)).arg(i)),
                "JPG", problem))
        return false;
  return true;
}

// Indexed by colour - 1: the pictures and their file names number the colours from 1 to 5.
const QColor kHairColours[5] = {QColor(32, 26, 22), QColor(96, 62, 36), QColor(150, 72, 36), QColor(214, 182, 118),
                                QColor(168, 166, 162)};

// Strands: the colour varies along thin vertical streaks.
QColor Strand(const QColor& c, std::mt19937& rng, int x) {
  std::uniform_int_distribution<int> jitter(-14, 14);
  // Depends on the column alone, which makes the streaks vertical: x 0, 1 and 2 give -11, -4 and
  // 3. The jitter is drawn anew for each channel of each pixel.
  const int streak = (x * 7919) % 23 - 11;
  auto ch = [&](int v) { return qBound(0, v + streak + jitter(rng), 255); };
  return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

// Hair over the head texture: the crown, and the sides and back down to `reach` (0..1 of the
// texture's height).
QImage HairImage(float crown, float reach, int colour, int style) {
  std::mt19937 rng(5000 + style * 10 + colour);
  QImage image(kTextureSide, kTextureSide, QImage::Format_ARGB32);
  // Needed because a new QImage is uninitialised and the loop skips every pixel without hair.
  image.fill(Qt::transparent);
  for (int y = 0; y < kTextureSide; ++y)
    for (int x = 0; x < kTextureSide; ++x) {
      const float u = (x + 0.5f) / kTextureSide, v = (y + 0.5f) / kTextureSide;
      const float front = std::fabs(u - 0.5f);  // 0 at the face's middle, 0.5 at the back
      // The hairline is level over the face, then slopes to the full reach between 0.15 and 0.25.
      // For Short at 0.2 it is halfway from 0.27 to 0.42, at 0.345.
      const float edge = front < 0.15f   ? crown
                         : front < 0.25f ? crown + (reach - crown) * (front - 0.15f) / 0.1f
                                         : reach;
      if (v >= edge) continue;
      // The edges are given in falling order: alpha is 0 at the hairline and full 0.03 above it, a
      // soft border of about 15 rows.
      const int alpha = qBound(0, int(255 * Smooth(edge, edge - 0.03f, v)), 255);
      QColor c = Strand(kHairColours[colour - 1], rng, x);
      c.setAlpha(alpha);
      image.setPixelColor(x, y, c);
    }
  return image;
}

// A beard in the 460 x 220 patch of the head texture from column 26 and row 272.
QImage BeardImage(int style, int colour) {
  std::mt19937 rng(6000 + style * 10 + colour);
  QImage image(460, 220, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // The mouth's row inside the patch: 0.66 * 512 - 272, about 66.
  const float mouthY = kMouthTheta / kPi * kTextureSide - 272;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // Column 230 of the patch is column 256 of the head texture, its middle, so dx runs from -1
      // to 1 across the face. dy is 0 at the mouth and grows downwards.
      const float dx = (x - 230) / 230.0f, dy = (y - mouthY) / 150.0f;
      float cover = 0;
      const float lips = Gauss2(dx, 0.14f, dy, 0.05f);
      // Styles 1 and 2 fill an ellipse with a soft border; the factor 60 keeps the goatee within
      // about 30 columns of the middle. The last style tests the distance from the value 0.6
      // instead, which leaves a ring-shaped band.
      if (style == 1)
        cover = Smooth(1.0f, 0.85f, dx * dx * 1.3f + (dy - 0.35f) * (dy - 0.35f) * 2.2f);  // full
      else if (style == 2)
        cover = Smooth(1.0f, 0.8f, dx * dx * 60 + (dy - 0.3f) * (dy - 0.3f) * 9);  // goatee
      else
        cover =
            Smooth(0.25f, 0.18f, std::fabs(dx * dx * 1.2f + (dy - 0.45f) * (dy - 0.45f) * 2.5f - 0.6f));  // chin strap
      // Clears the lips completely wherever their bump is 0.4 or more, and thins the hair around
      // them.
      cover *= 1.0f - qMin(1.0f, lips * 2.5f);
      if (cover <= 0.01f) continue;
      QColor c = Strand(kHairColours[colour - 1], rng, x);
      // Full cover stops at alpha 230, so a little skin shows through even the thickest beard.
      c.setAlpha(qBound(0, int(230 * cover), 255));
      image.setPixelColor(x, y, c);
    }
  return image;
}

// Writes 15 pictures of each kind. Style and colour are counted from 1 in the names, as in
// hair_1_1_Short.png, and the same numbers go into the seeds.
bool WriteStyles(const QDir& hair, const QDir& beards, QString* problem) {
  static const struct {
    const char* name;
    float crown, reach;
  } hairs[] = {{"Short", 0.27f, 0.42f}, {"Crew_Cut", 0.24f, 0.36f}, {"Long", 0.30f, 0.62f}};
  for (int s = 0; s < 3; ++s)
    for (int c = 1; c <= 5; ++c)
      if (!Save(HairImage(hairs[s].crown, hairs[s].reach, c, s + 1),
                hair.filePath(QStringLiteral("hair_%1_%2_%3.png").arg(s + 1).arg(c).arg(QLatin1String(hairs[s].name))),
                "PNG", problem))
        return false;
  static const char* const beardNames[] = {"Full", "Goatee", "Chin_Strap"};
  for (int s = 0; s < 3; ++s)
    for (int c = 1; c <= 5; ++c)
      if (!Save(
              BeardImage(s + 1, c),
              beards.filePath(QStringLiteral("beard_%1_%2_%3.png").arg(s + 1).arg(c).arg(QLatin1String(beardNames[s]))),
              "PNG", problem))
        return false;
  return true;
}
}  // namespace

bool WriteFaceKitData(const QString& facegenFolder, QString* problem) {
  QDir root(facegenFolder);
  // mkpath also makes missing parents and succeeds if the folder exists, so the function can run
  // again over an earlier result. The folders must be there first because QImage::save does not
  // create them.
  for (const char* sub : {"3d", "skin", "hair", "facial_hair"})
    if (!root.mkpath(QLatin1String(sub)))
      return Fail(problem, QStringLiteral("could not make %1").arg(QLatin1String(sub)));
  const QDir three(root.filePath(QStringLiteral("3d")));
  const KitControls controls = Controls();
  if (!kit::WriteControls(three.filePath(QStringLiteral("si.ctl")), controls))
    return Fail(problem, QStringLiteral("could not write si.ctl"));
  KitCoords average;
  KitCoordsInit(&average, &controls);
  if (!kit::WriteFgFile(three.filePath(QStringLiteral("fg0.fg")), average))
    return Fail(problem, QStringLiteral("could not write fg0.fg"));
  // The uniforms folder goes beside the given folder, not inside it. The absolute path lets cdUp
  // reach the parent when the argument was relative.
  QDir uniforms(root.absolutePath());
  if (!uniforms.cdUp() || !uniforms.mkpath(QStringLiteral("uniforms")) || !uniforms.cd(QStringLiteral("uniforms")))
    return Fail(problem, QStringLiteral("could not make uniforms"));
  static const char* const decals[] = {"Plain", "Stripe", "Twotone"};
  // The number picks HelmetDecal's pattern and n - 1 its name, so the list must keep that order: 2
  // gives helmet_default_2_Stripe.png.
  for (int n = 1; n <= 3; ++n)
    if (!Save(HelmetDecal(n),
              uniforms.filePath(QStringLiteral("helmet_default_%1_%2.png").arg(n).arg(QLatin1String(decals[n - 1]))),
              "PNG", problem))
      return false;
  // The chain ends at the first false, so problem describes the failure that stopped the work; on
  // success it is left untouched.
  return WriteModels(three, problem) && WriteSkins(QDir(root.filePath(QStringLiteral("skin"))), problem) &&
         WriteStyles(QDir(root.filePath(QStringLiteral("hair"))), QDir(root.filePath(QStringLiteral("facial_hair"))),
                     problem);
}
