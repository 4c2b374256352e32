/*
 * Builds a person's head for drawing: it settles one set of face coordinates, then shapes, paints
 * and morphs each face model from it. The setters for age, ethnicity and team come before
 * BuildFace, which reads their fields throughout. A stored face that decodes is reused; otherwise
 * random draws fill the same renderer fields, so the later steps do not care where the face came
 * from. BuildFace itself writes only greying back to the person's data. StoreFaceData saves the
 * other fields, and a later build reads them from there.
 */
#include "faces/facebuild.h"

#include <QImage>
#include <cmath>

#include "faces/facerenderer.h"
#include "faces/hairstyles.h"
#include "world/records/base/random.h"
#include "world/records/facedata.h"
#include "world/records/person.h"
#include "world/records/store/worldlists.h"

namespace {
// The three age groups share one list of skin details: 0 to 19, 20 to 29 and 30 to 31. Starts and
// sizes must change together, and skinDetails must hold all 32.
constexpr int kSkinGroupStart[3] = {0, 20, 30};
constexpr int kSkinGroupSize[3] = {20, 10, 2};
constexpr int kExpressionEarsOut = 13;
// Stored face bytes longer than this are taken to carry a skin picture of their own.
constexpr int kOwnSkinBytes = 300;
constexpr int kPhotoBufferMinimum = 32768;
constexpr int kGreyHair = 5;

// The person records keep no face form yet: every face has form 0.
int FaceForm(const CPerson*) { return 0; }

float Thousandths(int lo, int hi) { return RandRange(lo, hi) / 1000.0f; }

// Expression weights 0..5 of the face by expression level.
void ExpressionWeights(int level, float w[6]) {
  // A level outside 1 to 5 leaves all six weights at zero.
  for (int i = 0; i < 6; ++i) w[i] = 0.0f;
  switch (level) {
    case 1:
      w[0] = Thousandths(100, 250), w[1] = Thousandths(150, 250), w[3] = Thousandths(700, 1000);
      break;
    case 2:
      w[0] = 0.05f, w[1] = Thousandths(120, 220), w[3] = Thousandths(700, 1000);
      break;
    case 3: {
      const int r = RandRange(0, 100);
      w[4] = r < 50 ? 0.0f : Thousandths(0, 500);
      break;
    }
    case 4:
    case 5: {
      const int r = RandRange(0, 100);
      // One draw picks the band for w[4], and only its upper part, from 60 on, adds w[5] as well.
      if (r < 30)
        w[4] = Thousandths(0, 100);
      else if (r < 60)
        w[4] = level == 4 ? Thousandths(200, 600) : Thousandths(200, 800);
      else
        w[4] = level == 4 ? Thousandths(200, 600) : Thousandths(400, 600);
      if (r >= 60) w[5] = level == 4 ? Thousandths(200, 600) : Thousandths(800, 1000);
      break;
    }
    default:
      break;
  }
}

void Normalise(float* v) {
  // A zero vector stays zero instead of being divided by its length, so degenerate faces add
  // nothing to the vertex normals.
  const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (len > 0.0f)
    for (int i = 0; i < 3; ++i) v[i] /= len;
  else
    v[0] = v[1] = v[2] = 0.0f;
}
}  // namespace

// Turns the size of the value into a weight in steps of 0.0325 per hundredth: 0.055 is first below
// 0.06, so k is 6 and the weight 0.195. From 0.23 on it stays at 0.78. The sign is dropped here;
// the caller uses it to pick the morph.
float EyeMorphWeight(float value) {
  const float v = std::fabs(value);
  for (int k = 1; k <= 23; ++k)
    if (v < k * 0.01f) return k * 0.0325f;
  return 0.78f;
}

// Returns an index into the skin details and keeps the choice in group and index. A valid index of
// the right age group is kept, so a person's skin stays the same from build to build. At age 40,
// group 1 with index 4 gives 20 + 4 = 24; at 51 the group becomes 2 and a new index is drawn,
// giving 30 or 31.
int ChooseSkinDetail(int age, bool firstYoungOnly, qint16* group, qint16* index) {
  if (firstYoungOnly) {
    *group = 0;
    *index = 0;
    return 0;
  }
  const qint16 g = age > 50 ? 2 : age >= 33 ? 1 : 0;
  if (*group != g || *index < 0 || *index >= kSkinGroupSize[g]) {
    *group = g;
    *index = static_cast<qint16>(RandRange(0, kSkinGroupSize[g] - 1));
  }
  return kSkinGroupStart[g] + *index;
}

// Adds the unit normal of each triangle and quad to its corners and normalises the sums, so a
// large face counts no more than a small one. A vertex that no face uses keeps a zero normal.
void ComputeVertexNormals(CFaceModel* model) {
  const KitMesh& mesh = model->kit.mesh;
  const int n = KitBaseVertexCount(model->kit);
  model->normals.assign(static_cast<size_t>(n) * 3, 0.0f);
  const std::vector<float>& v = mesh.vertices;
  auto add = [&](qint32 i, const float* normal) {
    // The normals cover only the base vertices, so an index beyond them must not be written.
    if (i < 0 || i >= n) return;
    for (int k = 0; k < 3; ++k) model->normals[static_cast<size_t>(i) * 3 + k] += normal[k];
  };
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const float* a = &v[mesh.triangles[t] * 3];
    const float* b = &v[mesh.triangles[t + 1] * 3];
    const float* c = &v[mesh.triangles[t + 2] * 3];
    const float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    float normal[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    Normalise(normal);
    for (int k = 0; k < 3; ++k) add(mesh.triangles[t + k], normal);
  }
  for (size_t q = 0; q + 3 < mesh.quads.size(); q += 4) {
    // The sum also gives a usable normal when the four corners are not in one plane.
    float normal[3] = {0, 0, 0};  // Newell's sum over the four edges
    for (int k = 0; k < 4; ++k) {
      const float* p = &v[mesh.quads[q + k] * 3];
      const float* r = &v[mesh.quads[q + (k + 1) % 4] * 3];
      normal[0] += (p[1] - r[1]) * (p[2] + r[2]);
      normal[1] += (p[2] - r[2]) * (p[0] + r[0]);
      normal[2] += (p[0] - r[0]) * (p[1] + r[1]);
    }
    Normalise(normal);
    for (int k = 0; k < 4; ++k) add(mesh.quads[q + k], normal);
  }
  for (int i = 0; i < n; ++i) {
    float* normal = &model->normals[static_cast<size_t>(i) * 3];
    if (normal[0] != 0.0f || normal[1] != 0.0f || normal[2] != 0.0f) Normalise(normal);
  }
}

void CFaceRenderer::SetEthnicity(qint32 value) {
  ethnicity = value;
  // Values other than 1 to 3 share kit group 4. The raw value is kept beside it because BuildFace
  // still tells 5 apart.
  kitGroup = value >= 1 && value <= 3 ? value : 4;
}

void CFaceRenderer::SetAge(qint16 value) { age = qBound<qint16>(8, value, 80); }

void CFaceRenderer::SetTeamByIndex(qint32 index) {
  // Index and pointer are set together: the index is the key of the helmet cache, the pointer
  // decides whether that cache is used at all.
  teamIndex = index;
  team = GetTeamByIndex(index);
}

void CFaceRenderer::GenerateDemographics() {
  struct Band {
    int upTo, lo, hi;
  };
  // The upTo values are cumulative: the first band that reaches the draw supplies the range. A
  // draw of 50 for the second demographic falls in the band up to 79 and gives 0.2 to 0.7.
  auto draw = [](const Band* bands, int count) {
    const int r = RandRange(0, 100);
    for (int i = 0; i < count; ++i)
      if (r <= bands[i].upTo) return Thousandths(bands[i].lo, bands[i].hi);
    return Thousandths(bands[count - 1].lo, bands[count - 1].hi);
  };
  static const Band second[] = {{4, 0, 100},    {9, 100, 200},   {79, 200, 700},   {84, 700, 800},
                                {89, 800, 900}, {94, 900, 1000}, {100, 1000, 1100}};
  static const Band group[] = {{4, 1200, 1900},  {9, 100, 800},  {19, 1150, 1250}, {29, 750, 850},
                               {54, 1050, 1150}, {79, 850, 950}, {100, 900, 1100}};
  static const Band spread[] = {{2, 1200, 1500},  {5, 500, 800},  {11, 1150, 1250}, {17, 750, 850},
                                {47, 1050, 1150}, {77, 850, 950}, {100, 900, 1100}};
  secondDemographic = draw(second, 7);
  // FaceForm gives 0 for everyone, so the sign is always turned: 0.45 becomes -0.45.
  if (FaceForm(person) != 1) secondDemographic = -secondDemographic;
  groupScale = draw(group, 7);
  spreadScale = draw(spread, 7);
}

void CFaceRenderer::StoreFaceData(const KitCoords& coords, CFaceData* data) {
  if (!data) return;
  data->faceAge = age;
  data->faceTeam = teamIndex;
  data->faceWeight = weight;
  data->bmiFactor = static_cast<double>(bmiFactor);
  data->earsOut = static_cast<qint8>(earsOut);
  data->hairColour = hairColour;
  data->hairStyle = static_cast<qint8>(hairStyle & 0xff);
  data->beardColour = beardColour;
  data->greyAge = static_cast<qint8>(greyAge);
  data->beard = beardStyle;
  data->eyeColour = eyeColour;
  data->squint = squint;
  data->rendererValue1 = skinGroup;
  data->rendererValue2 = skinIndex;
  data->faceBytes = KitEncodeFg(coords);
}

// Each helmet is built on first request and reused while its slot is filled. Without a team, one
// default image serves both home and away. The returned image stays in the cache, so callers must
// not delete it.
CFaceImage* CFaceRenderer::HelmetImageFor(bool away) {
  CFaceImage** slot = &defaultHelmet;
  if (team) slot = &m_teamHelmets[teamIndex][away ? 1 : 0];
  if (!*slot) {
    *slot = new CFaceImage();
    BuildHelmetImage(team, *slot, away);
  }
  return *slot;
}

// Returns false at once without a person, face data or coordinates. Later failures do not stop the
// build: the remaining models are still worked through and the result is false at the end.
bool CFaceRenderer::BuildFace(quint16 storedAge, bool away) {
  if (!person || !person->faceData || !currentCoords) return false;
  CFaceData* data = person->faceData;
  const int form = FaceForm(person);
  // 3. The stored face.
  KitCoords local;
  KitCoordsInit(&local, &controls);
  bool stored = false;
  // Both the decoding and the setting must succeed; if either fails, a new face is generated
  // below.
  if (!data->faceBytes.isEmpty() && KitDecodeFg(data->faceBytes, &local) == 0 &&
      KitSetFace(controls, currentCoords, local)) {
    stored = true;
    // A difference of one year is left alone: a face stored at 25 is unchanged at 26 and aged at
    // 27.
    if (std::abs(static_cast<int>(storedAge) - age) > 1)
      for (int part = 0; part < 2; ++part)
        KitSetDemographics(controls, currentCoords, 0, part, KitDemographic::kAge, age);
  }
  // 4. The face data's appearance.
  const bool imported = data->fromPhotofit;
  if (!imported) earsOut = static_cast<quint8>(qMax<qint8>(0, data->earsOut));
  bmiFactor = static_cast<float>(data->bmiFactor);
  // Greying happens once and is written to the person's data. The new grey age of 100 is out of
  // reach, since SetAge stops at 80.
  if (data->greyAge <= age) {
    data->hairColour = kGreyHair;
    data->beardColour = kGreyHair;
    data->greyAge = 100;
  }
  greyAge = static_cast<quint8>(data->greyAge);
  hairColour = data->hairColour;
  beardColour = data->beardColour;
  hairStyle = data->hairStyle;
  beardStyle = data->beard;
  eyeColour = data->eyeColour;
  squint = data->squint;
  // 5. A generated face.
  if (!stored) {
    // From here the draws replace the appearance just read from the data.
    const int r = RandRange(0, 100);
    earsOut = static_cast<quint8>(r < 30 ? RandRange(0, 10) : r < 70 ? RandRange(0, 30) : RandRange(0, 80));
    bmiFactor = static_cast<float>(person->RollBMIFactor());
    // The grey age is rolled first because the hair colour depends on it, and the beard colour on
    // the hair.
    const qint8 grey = RollGreyAge();
    greyAge = static_cast<quint8>(grey);
    hairColour = person->RollHairColour(grey);
    beardColour = hairColour < 1 ? 1 : PickBeardColour(hairColour);
    beardStyle = form == 1 ? 0 : PickBeard();
    eyeColour = person->RollEyeColour();
    squint = RollSquint();
    const int hairs = static_cast<int>(g_HairStyles.size());
    hairStyle = static_cast<qint16>(hairs == 0 ? 0 : hairs == 1 ? 1 : RandRange(1, hairs + 1));
    // Must run before the demographics and scales below, which use the three values it draws.
    GenerateDemographics();
    KitResetCoords(controls, currentCoords);
    KitRandomFace(controls, currentCoords, kitGroup);
    for (int part = 0; part < 2; ++part) {
      KitSetDemographics(controls, currentCoords, kitGroup, part, KitDemographic::kAge, age);
      KitSetDemographics(controls, currentCoords, kitGroup, part, KitDemographic::kSecond, secondDemographic);
    }
    for (int part = 0; part < 2; ++part) {
      KitScaleCoords(controls, currentCoords, kitGroup, part, 0, groupScale);
      KitScaleCoords(controls, currentCoords, kitGroup, part, 1, spreadScale);
    }
    if (ethnicity == 5) KitSetControlValue(controls, currentCoords, RandRange(-1500, 1500) / 1000.0f);
  }
  // 6. Body weight.
  const float c = KitGetShapeControl(controls, *currentCoords, kit::kShapeControlWeight);
  const float b = person->GetBMIShapeValue(bmiFactor);
  // The weight is corrected only when it is more than 20% off the target, both shifted by 10. For
  // a target of 2 the limits are 9.6 and 14.4, so a control from -0.4 to 4.4 stays and 5 is set to
  // 2. Stored faces go through this too.
  if (c + 10 < 0.8f * (b + 10) || c + 10 > 1.2f * (b + 10))
    KitSetShapeControl(controls, currentCoords, kit::kShapeControlWeight, b);
  // 7.
  KitGetFace(controls, *currentCoords, &local);
  // 8. Skin.
  const CFaceImage* skin = nullptr;
  // If the face should have its own picture but none loads, skin stays null and the detail and
  // texture steps are skipped for the face model.
  if (data->faceBytes.size() > kOwnSkinBytes || imported) {
    if (!local.detailJpeg.isEmpty()) {
      // The buffer only grows and may hold the tail of a longer earlier picture, so the load is
      // given the JPEG's own length.
      if (photoBuffer.size() < qMax(kPhotoBufferMinimum, static_cast<int>(local.detailJpeg.size())))
        photoBuffer.resize(qMax(kPhotoBufferMinimum, static_cast<int>(local.detailJpeg.size())));
      std::copy(local.detailJpeg.cbegin(), local.detailJpeg.cend(), photoBuffer.begin());
      QImage picture;
      if (picture.loadFromData(reinterpret_cast<const uchar*>(photoBuffer.constData()),
                               static_cast<int>(local.detailJpeg.size()), "JPG")) {
        if (g_DebugFacegen) picture.save(facegenFolder.absoluteFilePath(QStringLiteral("debug_JPEG_fg_data.png")));
        FaceImageFromQImage(picture, &photoDetail);
        skin = &photoDetail;
      }
    }
  } else {
    // The stored choice goes in and the possibly redrawn one stays in the fields, ready for
    // StoreFaceData.
    skinGroup = data->rendererValue1;
    skinIndex = data->rendererValue2;
    skin = &skinDetails[ChooseSkinDetail(age, form == 1, &skinGroup, &skinIndex)];
  }
  // 9.
  if (eyeColour < 0 || eyeColour > 3) eyeColour = 0;
  // 10. The models.
  bool ok = true;
  for (int slot = 0; slot < kFaceModelCount; ++slot) {
    CFaceModel* model = models[slot];
    if (!model) {
      ok = false;
      continue;
    }
    // Group 4 marks models used with every eye colour; the others are drawn only when their group
    // matches.
    if (model->eyeColourGroup != 4 && model->eyeColourGroup != eyeColour) {
      model->draw = false;
      continue;
    }
    const QString prefix = QStringLiteral("debug_0_%1").arg(slot);
    SaveFaceDebugImage(model->kit.texture, prefix + QStringLiteral("_a.png"));
    KitSetDetailModulation(&model->kit, 2.0f);
    if (model->shapeFlag && !KitApplyShape(&model->kit, local)) ok = false;
    if (slot == kFaceSlot && model->textureFlag && skin) {
      SaveFaceDebugImage(model->kit.texture, QStringLiteral("debug_0_0_b.png"));
      SaveFaceDebugImage(*skin, QStringLiteral("debug_0_detail.png"));
      KitApplyDetail(&model->kit, *skin);
      SaveFaceDebugImage(model->kit.texture, QStringLiteral("debug_0_0_c1.png"));
      if (!KitApplyTexture(&model->kit, local, 0, 1.0f)) ok = false;
      SaveFaceDebugImage(model->kit.texture, QStringLiteral("debug_0_0_c2.png"));
    }
    std::vector<std::pair<int, float>> expression, stat;
    bool morph = false;
    if (slot == kFaceSlot) {
      float w[6];
      ExpressionWeights(expressionLevel, w);
      for (int i = 0; i < 6; ++i) expression.push_back({i, w[i]});
      // Imported faces get no ear morph, just as their stored ear value is not read above.
      if (!imported) expression.push_back({kExpressionEarsOut, earsOut / 100.0f});
      stat.push_back({2, squint / 100.0f});
      stat.push_back({3, squint / 100.0f});
      stat.push_back({5, 1.2f});
      morph = true;
      SaveFaceDebugImage(model->kit.texture, QStringLiteral("debug_0_0_d.png"));
    } else if (model->eyeColourGroup != 4 && eyeMorph != 0.0f) {
      // The sign picks the morph and the size its weight: -0.055 gives morph 1 at 0.195.
      stat.push_back({eyeMorph > 0 ? 2 : 1, EyeMorphWeight(eyeMorph)});
      morph = true;
    }
    if (morph) {
      // The lists are as long as the kit's own morphs, and weights past the end are dropped: a kit
      // with 13 expression morphs simply has no ear morph.
      std::vector<float> e(model->kit.expressionMorphs.size(), 0.0f), s(model->kit.statMorphs.size(), 0.0f);
      for (const auto& [i, w] : expression)
        if (i < static_cast<int>(e.size())) e[i] = w;
      for (const auto& [i, w] : stat)
        if (i < static_cast<int>(s.size())) s[i] = w;
      KitMesh mesh;
      // The morphs work on a copy of the mesh already shaped, whose vertices then go back into the
      // kit.
      KitCopyMesh(model->kit, &mesh);
      KitApplyMorphs(model->kit, e, s, &mesh);
      KitSetMeshVertices(mesh, &model->kit);
    }
    if (slot == kFaceSlot && ok && model->textureFlag) {
      // Hair and beard go on after the skin detail and texture, so they lie on top of the finished
      // skin.
      PaintHair(model->kit.texture);
      PaintBeard(model->kit.texture);
    }
    if (model->textureFlag) SaveFaceDebugImage(model->kit.texture, prefix + QStringLiteral("_e.png"));
    if (slot == kHelmetSlot) {
      const CFaceImage* helmet = HelmetImageFor(away);
      model->kit.texture = *helmet;
    }
    model->draw = false;
    // One flag serves all slots: after a failure the later models stay hidden, while those
    // finished before it keep their draw flag.
    if (ok) {
      const CFaceImage& t = model->kit.texture;
      // A model needs a texture with a size, and texture coordinates of either kind unless it has
      // no base vertices.
      model->draw = t.width != 0 && t.height != 0 &&
                    (KitBaseVertexCount(model->kit) == 0 || KitHasFaceTexIndices(model->kit) ||
                     KitHasVertexTexCoords(model->kit));
      // Comes last because the shape and the morphs have moved the vertices.
      ComputeVertexNormals(model);
    }
  }
  return ok;
}
