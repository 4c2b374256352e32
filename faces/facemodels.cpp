/*
 * Loads what the portrait renderer draws with and converts pictures between Qt and the kit.
 * LoadBaseFace reads the control set, reference face, skin details and overlays into
 * g_FaceRenderer, and LoadModelList builds one CFaceModel per row of g_FaceModelTable through
 * CFaceRenderer::loadModel. Both return false while g_FaceRenderer is null, so the renderer has to
 * exist first. load_photofit_file needs the control set from LoadBaseFace and brings an imported
 * face into a person's face record by way of the renderer's person state.
 */
#include "faces/facemodels.h"

#include <QCoreApplication>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "faces/facerenderer.h"
#include "faces/hairstyles.h"
#include "world/records/base/trace.h"
#include "world/records/facedata.h"
#include "world/records/person.h"

// The row number is the model's slot, so facehi has to stay at kFaceSlot (0) and helmet at
// kHelmetSlot (15). After the name come texture flag, shape flag, wearer class and eye colour
// group: eyelhi_grey has group 1, and parts that go with any eye colour have 4.
const FaceModelEntry g_FaceModelTable[kFaceModelCount] = {
    {"facehi", true, true, 0, 4},       {"teethupper", false, true, 0, 4},  {"teethlower", false, true, 0, 4},
    {"jaw", false, true, 0, 4},         {"tongue", false, true, 0, 4},      {"sock", false, true, 0, 4},
    {"eyelhi_brown", true, true, 0, 0}, {"eyelhi_blue", true, true, 0, 2},  {"eyelhi_green", true, true, 0, 3},
    {"eyelhi_grey", true, true, 0, 1},  {"eyerhi_brown", true, true, 0, 0}, {"eyerhi_blue", true, true, 0, 2},
    {"eyerhi_green", true, true, 0, 3}, {"eyerhi_grey", true, true, 0, 1},  {"visor", false, false, 0, 4},
    {"helmet", false, true, 0, 4},      {"helmet_g", false, true, 0, 4},    {"upper", false, false, 1, 4},
    {"cap", false, false, 0, 4},        {"jacket", false, false, 2, 4},
};

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("CFaceRenderer", text); }
// A folder of that name does not count.
bool IsFile(const QDir& dir, const QString& name) { return QFileInfo(dir.filePath(name)).isFile(); }

// A null format leaves it to Qt to detect the file type. When loading fails, out is not touched.
bool LoadPicture(const QString& path, const char* format, CFaceImage* out) {
  QImage image;
  return image.load(path, format) && FaceImageFromQImage(image, out);
}
}  // namespace

CFaceModel::CFaceModel() { KitModelInit(&kit); }

CFaceModel::~CFaceModel() {
  // A texture name outlives its context only when none is current; the context's end frees it.
  if (textureNames[0] != 0 && QOpenGLContext::currentContext())
    QOpenGLContext::currentContext()->functions()->glDeleteTextures(1, &textureNames[0]);
  KitModelFree(&kit);
}

// The colour variants of an eye share their geometry and differ only in the picture: eyelhi_blue
// reads eyelhi.tri and eyelhi.egm, but eyelhi_blue.bmp.
bool CFaceRenderer::loadModel(CFaceModel* model, const FaceModelEntry& entry) {
  const QString name = QLatin1String(entry.name);
  QString base = name;
  if (name.contains(QLatin1String("eyelhi_")))
    base = QStringLiteral("eyelhi");
  else if (name.contains(QLatin1String("eyerhi_")))
    base = QStringLiteral("eyerhi");
  const QString tri = folder3d.absoluteFilePath(base + QStringLiteral(".tri"));
  const QString egm = folder3d.absoluteFilePath(base + QStringLiteral(".egm"));
  // Both paths stay empty without the texture flag, because KitLoadModel takes these two files
  // together or not at all.
  QString egt, fim;
  if (entry.textureFlag) {
    egt = folder3d.absoluteFilePath(base + QStringLiteral(".egt"));
    fim = folder3d.absoluteFilePath(base + QStringLiteral(".fim"));
  }
  QString texture;
  // The first extension found wins, so a .bmp hides a .png or .jpg of the same name.
  for (const char* ext : {".bmp", ".png", ".jpg"}) {
    if (IsFile(folder3d, name + QLatin1String(ext))) {
      texture = folder3d.absoluteFilePath(name + QLatin1String(ext));
      break;
    }
  }
  if (texture.isEmpty()) return false;
  CFaceImage image;
  if (!LoadPicture(texture, nullptr, &image)) return false;
  return KitLoadModel(&model->kit, image, tri.toLocal8Bit(), egm.toLocal8Bit(), egt.toLocal8Bit(), fim.toLocal8Bit());
}

// Slots are filled in table order; a failure ends the loop with the earlier slots already
// replaced.
bool LoadModelList() {
  CFaceRenderer* r = g_FaceRenderer;
  if (!r) return false;
  for (int slot = 0; slot < kFaceModelCount; ++slot) {
    const FaceModelEntry& entry = g_FaceModelTable[slot];
    r->modelNames[slot] = QLatin1String(entry.name);
    auto* model = new CFaceModel();
    // The default copies are what ResetModelFlags later restores the working flags from.
    model->textureFlag = model->defaultTextureFlag = entry.textureFlag;
    model->shapeFlag = model->defaultShapeFlag = entry.shapeFlag;
    model->eyeColourGroup = entry.eyeColourGroup;
    model->wearerClass = entry.wearerClass;
    if (!r->loadModel(model, entry)) {
      delete model;
      return false;
    }
    // The old model goes only once its replacement has loaded, so a slot that fails keeps the
    // model it had. On a first load the slot is null and the delete does nothing.
    delete r->models[slot];
    r->models[slot] = model;
  }
  return true;
}

bool LoadBaseFace() {
  CFaceRenderer* r = g_FaceRenderer;
  if (!r) return false;
  const QDir& dir = r->folder3d;
  if (!IsFile(dir, QStringLiteral("facehi.bmp")) || !IsFile(dir, QStringLiteral("si.ctl"))) return false;
  if (!KitLoadControls(dir.absoluteFilePath(QStringLiteral("si.ctl")).toLocal8Bit(), &r->controls)) return false;
  // Made once and reused by a repeated load. The coordinates are initialised against r->controls,
  // so the control set has to be loaded before this point.
  if (!r->currentCoords) r->currentCoords = new KitCoords();
  KitCoordsInit(r->currentCoords, &r->controls);
  if (!KitLoadFgFile(r->currentCoords, dir.absoluteFilePath(QStringLiteral("fg0.fg")).toLocal8Bit())) return false;
  QDir skin(r->facegenFolder);
  if (!skin.cd(QStringLiteral("skin"))) return false;
  // The counts add up to 20 + 10 + 2 = 32, the size of skinDetails; a larger total would write
  // past that array.
  static const struct {
    const char* name;
    int count;
  } sets[] = {{"maleyoung%1.jpg", 20}, {"malemiddle%1.jpg", 10}, {"maleolder%1.jpg", 2}};
  // Runs on across the sets: maleyoung0.jpg goes to 0, malemiddle0.jpg to 20 and maleolder1.jpg to
  // 31.
  int index = 0;
  for (const auto& set : sets)
    for (int i = 0; i < set.count; ++i, ++index) {
      const QString name = QString::fromLatin1(set.name).arg(i);
      if (!IsFile(skin, name) || !LoadPicture(skin.absoluteFilePath(name), "JPG", &r->skinDetails[index])) return false;
    }
  // Unlike the skin pictures, both overlays are optional: a missing or unreadable one leaves an
  // empty image and loading goes on.
  r->helmetOverlay = CFaceImage();
  if (IsFile(dir, QStringLiteral("baseball_helmet_overlay.png")) &&
      !LoadPicture(dir.absoluteFilePath(QStringLiteral("baseball_helmet_overlay.png")), nullptr, &r->helmetOverlay))
    r->helmetOverlay = CFaceImage();
  r->bodyOverlay = QImage();
  if (IsFile(dir, QStringLiteral("body_overlay.png")) &&
      !r->bodyOverlay.load(dir.absoluteFilePath(QStringLiteral("body_overlay.png"))))
    r->bodyOverlay = QImage();
  r->baseFaceLoaded = true;
  return true;
}

// An existing record is returned unchanged, so age, team and mood are copied only when the record
// is made. The person must not be null.
CFaceData* EnsureFaceData(CPerson* person) {
  if (!person->faceData) {
    auto* made = new CFaceData(person->id, static_cast<qint8>(person->role));
    made->faceAge = static_cast<qint16>(person->GetAge());
    made->faceTeam = person->team;
    made->renderedMood = static_cast<qint16>(person->mood);
    person->faceData = made;
  }
  return person->faceData;
}

bool load_photofit_file(CPerson* person, const QFileInfo& file) {
  CFaceRenderer* r = g_FaceRenderer;
  if (!r || !person || !file.isFile()) return false;
  EnsureFaceData(person);
  r->bmiFactor = 1.0f;
  r->beardStyle = 0;
  // Reading into a local object keeps the person's stored face intact when the file is refused.
  KitCoords loaded;
  KitCoordsInit(&loaded, &r->controls);
  if (!r->controls.loaded) {
    FaceTrace(QStringLiteral("load_photofit_file - Could not create tmp_fg"));
    return false;
  }
  if (!KitLoadFgFile(&loaded, file.absoluteFilePath().toLocal8Bit())) {
    FaceTrace(QStringLiteral("load_photofit_file - Could not load fg file"));
    return false;
  }
  // The person's own state goes with the imported coordinates (the renderer's state may belong to
  // whoever was drawn last).
  CFaceData* data = person->faceData;
  // From here on nothing returns false. The renderer's fields are filled before StoreFaceData,
  // which would otherwise run with the state of another person.
  r->person = person;
  r->SetAge(static_cast<qint16>(person->GetAge()));
  r->teamIndex = person->team;
  r->weight = static_cast<qint16>(person->weight);
  // The target is unsigned, so a negative value is raised to 0 first; -1 would otherwise turn into
  // 255.
  r->earsOut = static_cast<quint8>(qMax<qint8>(0, data->earsOut));
  r->hairColour = data->hairColour;
  r->beardColour = data->beardColour;
  r->greyAge = static_cast<quint8>(data->greyAge);
  r->hairStyle = data->hairStyle;
  r->eyeColour = data->eyeColour;
  r->squint = data->squint;
  r->skinGroup = data->rendererValue1;
  r->skinIndex = data->rendererValue2;
  r->StoreFaceData(loaded, data);
  data->fromPhotofit = true;
  data->homePictureNeedsUpdate = true;
  data->awayPictureNeedsUpdate = true;
  person->pictureSource = CPerson::kSourcePhotofit;
  person->photoStatus = CPerson::kPhotoPresent;
  person->pictureLocked = false;
  return true;
}

// Shares 500 evenly in whole numbers: 7 styles get 71 each. More than 500 styles would give 0, so
// the weight is held at 1 or above, and the check for an empty list avoids a division by zero.
void SetEqualBeardWeights() {
  if (g_BeardStyles.isEmpty()) return;
  const qint16 weight = static_cast<qint16>(qMax(1, 500 / static_cast<int>(g_BeardStyles.size())));
  for (CHairStyle* style : qAsConst(g_BeardStyles)) style->weight = weight;
}

// A value outside 0..5 gives a null string. The names are translated on each call, so they follow
// the current language.
QString GetEthnicityName(int value) {
  static const char* const names[] = {"Not set", "African", "Asian", "East Indian", "Caucasian", "Hispanic"};
  return value >= 0 && value <= 5 ? Tr(names[value]) : QString();
}

QString GetHairColorName(int value) { return GetHairColourName(value); }
QString GetEyeColorName(int value) { return GetEyeColourName(value); }

// Converting to ARGB32 first makes each pixel a plain QRgb with colours not multiplied by alpha,
// whatever the input format. The pixel 0x80FF0000 becomes the bytes 255, 0, 0, 128. A null picture
// gives an empty image.
bool FaceImageFromQImage(const QImage& in, CFaceImage* out) {
  const QImage image = in.convertToFormat(QImage::Format_ARGB32);
  // A buffer of the right size is reused, since the loop overwrites every byte of it.
  if (out->width != image.width() || out->height != image.height()) out->Resize(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    quint8* p = &out->pixels[static_cast<size_t>(y) * image.width() * 4];
    for (int x = 0; x < image.width(); ++x, p += 4) {
      p[0] = static_cast<quint8>(qRed(line[x]));
      p[1] = static_cast<quint8>(qGreen(line[x]));
      p[2] = static_cast<quint8>(qBlue(line[x]));
      p[3] = static_cast<quint8>(qAlpha(line[x]));
    }
  }
  return true;
}

// Reverses FaceImageFromQImage. The output is allocated anew only when its size or format differs,
// so repeated calls can reuse one QImage.
bool FaceImageToQImage(const CFaceImage& in, QImage* out) {
  if (out->width() != in.width || out->height() != in.height || out->format() != QImage::Format_ARGB32)
    *out = QImage(in.width, in.height, QImage::Format_ARGB32);
  for (int y = 0; y < in.height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out->scanLine(y));
    const quint8* p = &in.pixels[static_cast<size_t>(y) * in.width * 4];
    for (int x = 0; x < in.width; ++x, p += 4) line[x] = qRgba(p[0], p[1], p[2], p[3]);
  }
  return true;
}

// The destination sets the size. A source of another size is itself changed: cropped or padded
// with transparent black from the top left corner, never scaled. A 512 x 512 source for a 256 x
// 256 destination keeps only its upper left quarter. The two must be different images, as flipping
// in place would overwrite rows not yet read.
void FlipFaceImageRows(CFaceImage* source, CFaceImage* destination) {
  if (source->width != destination->width || source->height != destination->height) {
    CFaceImage resized;
    resized.Resize(destination->width, destination->height);
    const int w = qMin(source->width, destination->width), h = qMin(source->height, destination->height);
    for (int y = 0; y < h; ++y)
      std::copy_n(&source->pixels[static_cast<size_t>(y) * source->width * 4], w * 4,
                  &resized.pixels[static_cast<size_t>(y) * resized.width * 4]);
    *source = std::move(resized);
  }
  const size_t row = static_cast<size_t>(destination->width) * 4;
  // With a height of 4, row 0 goes to row 3 and row 3 to row 0.
  for (int k = 0; k < destination->height; ++k)
    std::copy_n(&source->pixels[k * row], row, &destination->pixels[(destination->height - 1 - k) * row]);
}
