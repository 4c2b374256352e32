/*
 * Tests the face kit's functions without a renderer: encoding and decoding face blocks, refusing
 * damaged files, setting controls and moving a mesh. Coordinates are initialised against a loaded
 * control set, and its basis ids tie them to blocks and meshes. Several cases flip one bit of an
 * id to get a set that is foreign but otherwise equal. Damaged files are written to a temporary
 * folder, so the shared generated data stays whole.
 */
#include "faces/facekit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "facegen_data.h"
#include "support/qt_print.h"
#include "world/records/base/random.h"

namespace {
// The kit's loaders take file names as local 8-bit bytes, hence the conversion.
QByteArray Path(const QString& name) {
  return QDir(GeneratedFaceDataRoot()).filePath(QStringLiteral("facegen/3d/") + name).toLocal8Bit();
}

KitControls LoadedControls() {
  KitControls controls;
  // A failed load is reported here, but the caller still gets the controls and runs on.
  EXPECT_TRUE(KitLoadControls(Path(QStringLiteral("si.ctl")), &controls));
  return controls;
}

QByteArray ReadAll(const QByteArray& path) {
  QFile file(QString::fromLocal8Bit(path));
  // A file that cannot be opened gives empty bytes, which the caller has to check for.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray WriteTemp(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  const QString path = dir.filePath(QLatin1String(name));
  QFile file(path);
  // Opening for writing empties an existing file, so one name can be used again for each cut
  // length.
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path.toLocal8Bit();
}
}  // namespace

TEST(FaceKit, FaceBlocksRoundTripAndRefuseForeignOrDamagedBytes) {
  const KitControls controls = LoadedControls();
  KitCoords face;
  KitCoordsInit(&face, &controls);
  RandSeedValue(7);
  ASSERT_TRUE(KitRandomFace(controls, &face, 2));
  // The length is passed because the content is raw bytes: two, then twelve characters with
  // blanks, then two make 16. They are no real picture, so the block has to carry them as they
  // are.
  face.detailJpeg = QByteArray("\xff\xd8 jpeg bytes \xff\xd9", 16);
  const QByteArray block = KitEncodeFg(face);

  KitCoords back;
  KitCoordsInit(&back, &controls);
  // Zero means success here, unlike the kit functions that return true.
  ASSERT_EQ(KitDecodeFg(block, &back), 0);
  EXPECT_EQ(back.shape, face.shape);
  EXPECT_EQ(back.texture, face.texture);
  EXPECT_EQ(back.detailJpeg, face.detailJpeg);

  KitControls other = controls;
  other.shapeBasisId ^= 1;
  // Tag, version and two ids of 4 bytes each put the count at offset 16. The bytes c8 00 00 00 are
  // 200, low byte first.
  QByteArray huge = block;
  // The shape count (after tag, version and the two basis ids) claims more than the block holds.
  huge.replace(16, 4, QByteArray("\xc8\x00\x00\x00", 4));
  // Each case spoils one thing only. Three bytes fewer and one byte more are both refused, so the
  // length must match exactly; the last case offers the sound block to a foreign control set.
  const struct {
    const char* what;
    QByteArray bytes;
    const KitControls* controls;
  } refused[] = {{"empty", QByteArray(), &controls},
                 {"short", block.left(block.size() - 3), &controls},
                 {"longer", block + QByteArray(1, '\0'), &controls},
                 {"foreign tag", QByteArray("PNG!") + block.mid(4), &controls},
                 {"huge count", huge, &controls},
                 {"other bases", block, &other}};
  for (const auto& c : refused) {
    KitCoords target;
    KitCoordsInit(&target, c.controls);
    // A marker to show that a refused block writes nothing. The short block is sound up to its
    // end, so the whole of it must be checked before the target changes.
    target.shape[0] = 0.25f;
    EXPECT_NE(KitDecodeFg(c.bytes, &target), 0) << c.what;
    EXPECT_EQ(target.shape[0], 0.25f) << c.what;  // left as it was
  }
}

TEST(FaceKit, ReadersRefuseTruncatedFiles) {
  QTemporaryDir dir;
  const QByteArray ctl = ReadAll(Path(QStringLiteral("si.ctl")));
  const QByteArray tri = ReadAll(Path(QStringLiteral("jaw.tri")));
  const QByteArray egm = ReadAll(Path(QStringLiteral("jaw.egm")));
  ASSERT_FALSE(ctl.isEmpty());
  KitControls controls;
  // The cuts fall inside the first bytes, a little later, in the middle and one byte before the
  // end, so even a nearly whole file is refused.
  for (const int cut : {4, 20, ctl.size() / 2, ctl.size() - 1})
    EXPECT_FALSE(KitLoadControls(WriteTemp(dir, "cut.ctl", ctl.left(cut)), &controls)) << cut;
  EXPECT_FALSE(controls.loaded);

  CFaceImage texture;
  texture.Resize(4, 4);
  KitModel model;
  KitModelInit(&model);
  // The whole files are loaded from the same folder first, which shows that the refusals below
  // come from the cut and not from the copying.
  const QByteArray goodTri = WriteTemp(dir, "jaw.tri", tri), goodEgm = WriteTemp(dir, "jaw.egm", egm);
  EXPECT_TRUE(KitLoadModel(&model, texture, goodTri, goodEgm, QByteArray(), QByteArray()));
  for (const int cut : {8, tri.size() / 3, tri.size() - 2}) {
    KitModel m;
    EXPECT_FALSE(
        KitLoadModel(&m, texture, WriteTemp(dir, "cut.tri", tri.left(cut)), goodEgm, QByteArray(), QByteArray()))
        << cut;
  }
  KitModel m;
  // A shape basis of another mesh does not fit.
  EXPECT_FALSE(KitLoadModel(&m, texture, goodTri, Path(QStringLiteral("tongue.egm")), QByteArray(), QByteArray()));
  // A texture basis without its image map is refused.
  EXPECT_FALSE(KitLoadModel(&m, texture, goodTri, goodEgm, Path(QStringLiteral("facehi.egt")), QByteArray()));
}

TEST(FaceKit, ControlOperationsMoveTheFaceAndRefuseWithoutControls) {
  const KitControls controls = LoadedControls();
  KitCoords face;
  KitCoordsInit(&face, &controls);
  RandSeedValue(11);
  ASSERT_TRUE(KitRandomFace(controls, &face, 4));
  // The ages are set one after another on the same face, so each must replace the last one and not
  // add to it. The small tolerance allows for float rounding.
  for (const float age : {18.0f, 40.0f, 64.0f}) {
    ASSERT_TRUE(KitSetDemographics(controls, &face, 4, 0, KitDemographic::kAge, age));
    EXPECT_NEAR(KitGetDemographic(controls, face, 4, 0, KitDemographic::kAge), age, 0.01f);
  }
  ASSERT_TRUE(KitSetShapeControl(controls, &face, kit::kShapeControlWeight, 3.5f));
  EXPECT_NEAR(KitGetShapeControl(controls, face, kit::kShapeControlWeight), 3.5f, 1e-4f);
  // The other controls keep their values when one is set.
  const float before = KitGetDemographic(controls, face, 4, 1, KitDemographic::kAge);
  ASSERT_TRUE(KitSetShapeControl(controls, &face, kit::kShapeControlWeight, -2.0f));
  EXPECT_FLOAT_EQ(KitGetDemographic(controls, face, 4, 1, KitDemographic::kAge), before);

  // A default control set has nothing loaded, and every operation given it must refuse.
  const KitControls none;
  KitCoords empty;
  KitCoordsInit(&empty, &none);
  // A snapshot to compare with after the six refused calls, none of which may move the shape.
  const KitCoords copy = face;
  EXPECT_FALSE(KitResetCoords(none, &face));
  EXPECT_FALSE(KitRandomFace(none, &face, 1));
  EXPECT_FALSE(KitSetDemographics(none, &face, 1, 0, KitDemographic::kAge, 30));
  EXPECT_FALSE(KitScaleCoords(none, &face, 1, 0, 0, 1.2f));
  EXPECT_FALSE(KitSetShapeControl(none, &face, kit::kShapeControlWeight, 1));
  EXPECT_FALSE(KitSetFace(none, &face, copy));
  EXPECT_EQ(face.shape, copy.shape);
  // Coordinates without loaded controls encode to an empty block, which the decoder refuses in
  // turn.
  EXPECT_TRUE(KitEncodeFg(empty).isEmpty());
}

TEST(FaceKit, ShapeAndMorphsMoveTheMesh) {
  const KitControls controls = LoadedControls();
  CFaceImage texture;
  texture.Resize(8, 8);
  KitModel head;
  ASSERT_TRUE(KitLoadModel(&head, texture, Path(QStringLiteral("facehi.tri")), Path(QStringLiteral("facehi.egm")),
                           QByteArray(), QByteArray()));
  KitCoords face;
  KitCoordsInit(&face, &controls);
  ASSERT_TRUE(KitApplyShape(&head, face));
  EXPECT_EQ(head.mesh.vertices, head.base.vertices);  // the average face is the loaded mesh
  // One coefficient away from the average is enough to move vertices. The shaped result is in
  // mesh, while base keeps the loaded ones to compare with.
  face.shape[kit::kShapeControlWeight] = 4.0f;
  ASSERT_TRUE(KitApplyShape(&head, face));
  EXPECT_NE(head.mesh.vertices, head.base.vertices);

  KitMesh mesh;
  // The morphs go onto a copy, so the shaped head stays unchanged for both comparisons.
  KitCopyMesh(head, &mesh);
  // One weight for each morph the model has, all zero to begin with.
  std::vector<float> expression(head.expressionMorphs.size(), 0.0f), stat(head.statMorphs.size(), 0.0f);
  KitApplyMorphs(head, expression, stat, &mesh);
  EXPECT_EQ(mesh.vertices, head.mesh.vertices);  // zero weights leave it
  expression[13] = 0.8f;                         // ears out
  KitApplyMorphs(head, expression, stat, &mesh);
  EXPECT_NE(mesh.vertices, head.mesh.vertices);

  KitControls other = controls;
  other.shapeBasisId ^= 1;
  KitCoords foreign;
  KitCoordsInit(&foreign, &other);
  EXPECT_FALSE(KitApplyShape(&head, foreign));
}
