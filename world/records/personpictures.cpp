/*
 * Builds picture file names from a person's name and birth date, loads, imports and deletes those
 * files, and draws the random traits of a face. LoadPicture first lets the renderer refresh a
 * generated portrait that IsPortraitOutdated rejects, then tries the stored files, then a rendered
 * portrait. Paths inside a picture folder are built by PicturePathInFolder. The hair, beard and
 * eye draws return the codes that the colour-name functions turn into text. GetBMI stores a
 * missing height or weight, so the functions that call it can change the record.
 */
#include "world/records/personpictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/facedata.h"
#include "world/records/person.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

PortraitRenderer* g_PortraitRenderer = nullptr;

namespace {
BeardTable* g_BeardTable = nullptr;
QString Tr(const char* text) { return QCoreApplication::translate("CPerson", text); }

constexpr int kMaxImportedSide = 170;
// Must stay the index of "Gray" in GetHairColourName.
constexpr qint32 kGrey = 5;
// Stands in for a grey age below 1, both when hair is first drawn and when it greys later.
constexpr int kDefaultGreyAge = 35;

// Whole pounds rounded to a multiple of 5: remainders 3 and 4 go up, 1 and 2 down.
int RoundToFive(int pounds) {
  // 183 leaves 3 and becomes 185; 182 leaves 2 and becomes 180.
  const int rest = pounds % 5;
  return rest >= 3 ? pounds + 5 - rest : pounds - rest;
}

QString Fixed4(double value) { return QString::number(value, 'f', 4); }
}  // namespace

bool IsPortraitRendererAvailable() {
  // The world state is tested before its switch is read, and after a true result callers use
  // g_PortraitRenderer without a null check of their own.
  return g_PortraitRenderer && IsWorldOpen() && g_WorldState && g_WorldState->FaceGenerationEnabled;
}

QString SanitisePictureStem(const QString& text) {
  QString stem;
  stem.reserve(text.size());
  for (const QChar c : text)
    if (c.isLetter() || c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
      stem.append(c);
  return stem;
}

QString PicturePathInFolder(const QDir& folder, const QString& fileName) {
  // Refusing a leading dot covers ".." as well as hidden files; refusing both separators keeps the
  // name a single path component.
  if (fileName.isEmpty() || fileName.startsWith(QLatin1Char('.')) || fileName.contains(QLatin1Char('/')) ||
      fileName.contains(QLatin1Char('\\')))
    return QString();
  const QString base = QDir::cleanPath(folder.absolutePath());
  const QString path = QDir::cleanPath(base + QLatin1Char('/') + fileName);
  // Compares the parent of the cleaned path with the cleaned base, so both must be cleaned the
  // same way.
  return QFileInfo(path).absolutePath() == base ? path : QString();
}

QString GetHairColourName(int code) {
  static const char* const names[] = {"Not set", "Black", "Brown", "Red", "Blond", "Gray"};
  return code >= 0 && code <= 5 ? Tr(names[code]) : QString();
}

QString GetEyeColourName(int code) {
  static const char* const names[] = {"Brown", "Grey", "Blue", "Green"};
  return code >= 0 && code <= 3 ? Tr(names[code]) : QString();
}

qint8 RollGreyAge() {
  // r runs from 1 to 100: 69 values give an age of 55 to 85, 25 give 45 to 65, and the last 6 give
  // 35 to 50. All fit in a qint8.
  const quint32 r = RandIntMax(99) + 1;
  if (r < 70) return static_cast<qint8>(55 + RandIntMax(30));
  if (r < 95) return static_cast<qint8>(45 + RandIntMax(20));
  return static_cast<qint8>(35 + RandIntMax(15));
}

// Grey hair keeps a grey beard and black hair a black one. Other colours either turn black or keep
// the hair colour, with red turning black on a smaller chance.
qint32 PickBeardColour(qint32 hairColour) {
  if (hairColour >= 6) return 1;
  if (hairColour == kGrey) return kGrey;
  if (hairColour == 1) return 1;
  if (hairColour == 3) return RandChance(30) ? 1 : 3;
  return RandChance(60) ? 1 : hairColour;
}

qint16 PickBeard() {
  const BeardTable* table = GetBeardTable();
  if (!table) return 0;
  qint64 base = 0;
  for (int i = 0; i < table->Count(); ++i) base += table->Weight(i);
  if (base < 1) return 0;
  const qint64 percent = g_WorldState ? g_WorldState->NoBeardFrequency : 0;
  // Leaving here at 100 keeps the divisor below from reaching zero.
  if (percent >= 100) return 0;
  // Adds enough no-beard weight to make up the wanted share of the total. With base 300 and 40
  // percent, extra is 40 * 300 / 60 = 200, and 200 of 500 is 40 percent.
  const qint64 extra = percent * base / (100 - percent);
  const qint64 total = base + extra;
  // A draw over [0, total): extra of the total values give no beard.
  const qint64 r = RandIntMax(static_cast<quint32>(total - 1));
  if (r < extra) return 0;
  // Starting at extra skips the no-beard values, so each entry owns a stretch as long as its
  // weight and an entry of weight 0 is not drawn.
  qint64 sum = extra;
  for (int i = 0; i < table->Count(); ++i) {
    sum += table->Weight(i);
    if (r < sum) return static_cast<qint16>(table->ModelNumber(i));
  }
  return 0;
}

qint16 RollSquint() {
  if (RandIntMax(100) > 50) return static_cast<qint16>(20 + RandIntMax(40));
  return static_cast<qint16>(RandIntMax(60));
}

QString CPerson::GetPictureFileName(bool withExtension) const {
  // The default birth date gives "First_Last_14_5_1975", without zero padding. A changed name or
  // birth date leads to a different file. Sanitising also removes "%", so a name cannot add a
  // place marker for the later arg calls.
  const QString stem = QStringLiteral("%1_%2_%3_%4_%5")
                           .arg(SanitisePictureStem(GetFirstName()), SanitisePictureStem(GetLastName()))
                           .arg(birthDate.day())
                           .arg(birthDate.month())
                           .arg(birthDate.year());
  return withExtension ? stem + QStringLiteral(".png") : stem;
}

QString CPerson::GetPortraitFileName(bool player) const {
  if (!IsPortraitRendererAvailable()) return QString();
  PortraitRenderer::Outfit outfit = PortraitRenderer::kStaff;
  if (player && role == -1)
    outfit = static_cast<const CPlayer*>(this)->position == 0 ? PortraitRenderer::kGoalie : PortraitRenderer::kSkater;
  return g_PortraitRenderer->PortraitFileName(*this, outfit);
}

bool CPerson::IsPortraitOutdated() {
  if (!faceData) return false;
  if (faceData->homePictureNeedsUpdate) return true;
  // A retired person's portrait is redrawn only on the explicit flag above; changes in age, mood,
  // team or weight no longer count.
  if (retired) return false;
  const int age = GetAge();
  // Small drifts are tolerated to spare renderings: a mood of 50 accepts a portrait rendered at 30
  // to 70.
  if (faceData->renderedMood < mood - 20 || faceData->renderedMood > mood + 20) return true;
  if (faceData->renderedAge < age - 2 || faceData->renderedAge > age + 2) return true;
  if (faceData->renderedTeam != team) return true;
  if (faceData->renderedWeight < static_cast<int>(weight * 0.9f) ||
      faceData->renderedWeight > static_cast<int>(weight * 1.1f))
    return true;
  if (faceData->renderedBeard != faceData->beard) return true;
  if (faceData->beard > 0 && IsWorldOpen()) {
    const CTeam* club = GetTeamByIndex(team);
    if (!g_WorldState || (club && !club->beardsAllowed)) {
      // Changes the record, not just the answer. The rendered beard equalled the old one here, so
      // it now differs from 0 and later calls keep returning true until the portrait is rendered
      // again.
      faceData->beard = 0;
      return true;
    }
  }
  return false;
}

bool CPerson::LoadPicture(QImage& image, bool player) {
  if (!IsWorldOpen()) return false;
  // Called for its rendering; the returned name is not needed here.
  if (faceData && pictureSource == kSourceGenerated && IsPortraitOutdated()) GetPortraitFileName(player);
  const QDir* folder = player ? g_GameFolders.playerPics : g_GameFolders.personnelPics;
  if (!folder || !folder->exists()) return false;
  auto load = [&](const QString& fileName, const char* format) {
    const QString path = PicturePathInFolder(*folder, fileName);
    return !path.isEmpty() && QFile::exists(path) && image.load(path, format);
  };
  if (load(GetPictureFileName(true), nullptr)) {
    photoStatus = kPhotoPresent;
    // Only a source not yet set is inferred, so a known source survives the load.
    if (pictureSource == kSourceNotSet) pictureSource = faceData ? kSourceGenerated : kSourcePhoto;
    return true;
  }
  if (load(GetPictureFileName(false) + QStringLiteral(".jpg"), "JPG")) return true;
  return IsPortraitRendererAvailable() && load(GetPortraitFileName(player), "PNG");
}

QString CPerson::GetPictureStatusText() {
  if (photoStatus == kPhotoNotSet) return Tr("Picture status not set. VKR did not search for this picture yet.");
  QString text = Tr("File name: ") + GetPictureFileName(true) + QStringLiteral(", ");
  if (const CFaceData* f = faceData) {
    text += Tr("face data person ID: ") + QString::number(f->personId) + Tr(", person type: ") +
            QString::number(f->personType) + Tr(", face data object exists") + Tr(", hair color: ") +
            GetHairColourName(f->hairColour) + Tr(", gray age: ") + QString::number(f->greyAge) + Tr(", hair style: ") +
            QString::number(f->hairStyle) + Tr(", beard: ") +
            (f->beard > 0 ? GetHairColourName(f->beardColour) + QStringLiteral(" #") + QString::number(f->beard)
                          : Tr("none")) +
            Tr(", eye color: ") + GetEyeColourName(f->eyeColour) + Tr(", squint: ") + QString::number(f->squint);
    if (f->homePictureNeedsUpdate) text += Tr(", home picture needs update");
    if (f->awayPictureNeedsUpdate) text += Tr(", away picture needs update");
    const double factor = f->bmiFactor;
    const int faceWeight = f->faceWeight, buffer = f->faceBytes.size(), ears = f->earsOut;
    text += Tr(", BMI: ") + Fixed4(GetBMI()) + Tr(", BMI factor: ") + Fixed4(factor) + Tr(", BMI equi.: ") +
            Fixed4(GetBMIShapeValue(static_cast<float>(factor))) + Tr(", weight: ") + QString::number(faceWeight) +
            Tr(", buffer size: ") + QString::number(buffer) + Tr(", ears out: ") + QString::number(ears) +
            QStringLiteral(", ");
  } else {
    text += Tr("No face data object\n");
  }
  static const char* const statuses[] = {"not set", "has no picture", "has picture", "needs fictional picture"};
  static const char* const sources[] = {"not set", "facegen fictional", "photofit file", "photo"};
  // Values outside 0 to 3 print "unknown" instead of indexing past the tables.
  text += Tr("photo status: ") + Tr(photoStatus >= 0 && photoStatus <= 3 ? statuses[photoStatus] : "unknown") +
          QStringLiteral(", ") + Tr("source: ") +
          Tr(pictureSource >= 0 && pictureSource <= 3 ? sources[pictureSource] : "unknown") + QStringLiteral(", ") +
          (pictureLocked ? Tr("locked") : Tr("NOT locked"));
  return text;
}

bool CPerson::ImportPicture(const QString& imageFile, const QDir* folder) {
  if (!folder) return false;
  QImage image;
  // Read before the reset, so an unreadable file leaves the person untouched, and importing the
  // current picture file works although the reset deletes it.
  if (!image.load(imageFile)) return false;
  ResetPortrait(folder);
  const QString target = PicturePathInFolder(*folder, GetPictureFileName(true));
  if (target.isEmpty()) return false;
  // Only shrinks: 340 x 680 becomes 85 x 170, while smaller pictures keep their size.
  if (image.width() > kMaxImportedSide || image.height() > kMaxImportedSide)
    image = image.scaled(kMaxImportedSide, kMaxImportedSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image.save(target, "PNG");
}

void CPerson::ResetPortrait(const QDir* folder) {
  ReleaseFaceData();
  photoStatus = kPhotoNotSet;
  pictureSource = kSourceNotSet;
  pictureLocked = false;
  if (!folder) return;
  // The name comes from the current name and birth date, so reset before changing either. With a
  // null folder the record is cleared but the file stays.
  const QString path = PicturePathInFolder(*folder, GetPictureFileName(true));
  if (!path.isEmpty()) QFile::remove(path);
}

void CPerson::RollHairGreying() {
  if (!faceData || faceData->fromPhotofit) return;
  // Passes for one value in 365.
  if (RandIntMax(364) != 0) return;
  const int greyAge = faceData->greyAge < 1 ? kDefaultGreyAge : faceData->greyAge;
  if (GetAge() > greyAge && faceData->hairColour != kGrey) {
    faceData->hairColour = kGrey;
    faceData->beardColour = kGrey;
  }
  // Independent of greying: a new beard, possibly none, is drawn when RandUnit gives less than
  // 0.09. IsPortraitOutdated then notices the difference.
  if (1.0 + 100.0 * RandUnit() < 10.0) faceData->beard = PickBeard();
}

float CPerson::GetBMI() {
  // Height comes first because the weight draw depends on it. Both results are stored, so later
  // calls give the same index.
  if (height == 0) {
    static const int bounds[] = {80, 130, 200, 450, 650, 750, 900, 980};
    static const int heights[] = {70, 71, 72, 73, 74, 75, 76, 77, 78};  // 5'10 .. 6'6
    const int d = static_cast<int>(RandUnit() * 1000);
    // Finds the first bound above d: 500 passes 80, 130, 200 and 450, giving 74 inches. The next
    // draw may take one inch off, except from 72, a whole number of feet.
    int i = 0;
    while (i < 8 && d >= bounds[i]) ++i;
    int inches = heights[i];
    if (RandUnit() <= 0.5 && inches % 12 > 0) --inches;
    height = static_cast<quint16>(inches);
  }
  if (weight == 0) {
    // The draw is in kilograms; the record keeps pounds.
    const int kilograms = static_cast<int>(static_cast<int>(RandUnit() * 50) + height * 0.9);
    weight = static_cast<quint16>(RoundToFive(qRound(kilograms * 2.20462)));
  }
  const float h = height * 2.54f / 100.0f;
  if (h == 0.0f) return 0.0f;
  return (weight * 0.45359236f) / (h * h);
}

float BMIShapeValue(float bmi) {
  if (bmi < 15.0f) return 5.0f;
  // A BMI of 25 is 20 steps above 15, so k is 21 and the result is about -0.103. The cap of 38
  // holds the lower end.
  const int k = qMin(38, 1 + static_cast<int>((bmi - 15.0f) / 0.5f));
  return 5.0f - 0.243f * k;
}

float CPerson::GetBMIShapeValue(float factor) { return BMIShapeValue(GetBMI() * factor); }

double CPerson::RollBMIFactor() {
  // Only a BMI above 25 is scaled down before it shapes the face.
  if (GetBMI() <= 25.0f) return 1.0;
  const int a = static_cast<int>(RandUnit() * 100 + 1);
  if (a < 60) return 0.85;
  if (a > 94) return 0.95;
  return 0.9;
}

qint32 CPerson::RollHairColour(int greyAge) const {
  if (greyAge < 1) greyAge = kDefaultGreyAge;
  // Age decides before face type, so anyone past the grey age is grey.
  if (g_WorldState && GetAge() > greyAge) return kGrey;
  if (faceType == 1 || faceType == 2 || faceType == 3 || faceType == 5) return 1;
  const int r = static_cast<int>(RandScaled(100) + 1);
  if (r < 40) return 1;
  if (r < 55) return 4;
  if (r < 60) return 3;
  return 2;
}

qint32 CPerson::RollEyeColour() const {
  const quint32 r = RandIntMax(100) + 1;
  // Exclusive upper bounds on r, in the order tested: brown, grey, green; the rest is blue. With
  // the default row, 87 is grey and 94 is blue.
  quint32 brown = 86, grey = 88, green = 94;
  if (faceType == 1 || faceType == 2) brown = 92, grey = 96, green = 98;
  if (faceType == 3 || faceType == 5) brown = 90, grey = 96, green = 98;
  if (r < brown) return 0;
  if (r < grey) return 1;
  if (r < green) return 3;
  return 2;
}

// Only swaps the pointer, so an installed table must outlive its use by PickBeard or be removed
// with null first.
void SetBeardTable(BeardTable* table) { g_BeardTable = table; }
BeardTable* GetBeardTable() { return g_BeardTable; }
