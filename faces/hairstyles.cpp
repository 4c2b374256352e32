/*
 * Loads hair and beard pictures from disk and paints the chosen ones onto a face texture.
 * LoadStyles turns the files of a folder into styles, one per number with a picture for each of
 * five colours, and appends them to a global list. PaintHair and PaintBeard look a style up by
 * number and blend its picture in, so the lists have to be loaded first. SetBeardStyleFrequency
 * addresses the beard list by position instead.
 */
#include "faces/hairstyles.h"

#include <QDir>
#include <QImage>
#include <algorithm>
#include <limits>

#include "faces/facerenderer.h"
#include "world/records/base/filenames.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldoptions.h"

QList<CHairStyle*> g_HairStyles;
QList<CHairStyle*> g_BeardStyles;
QList<CHelmetDecal*> g_HelmetDecals;

namespace {
constexpr int kHairSide = 512;
constexpr int kBeardWidth = 460, kBeardHeight = 220;
// Fits a 512 x 512 face: 26 + 460 = 486 and 272 + 220 = 492.
constexpr int kBeardLeft = 26, kBeardTop = 272;
constexpr int kMaxStyleFiles = 4096;

bool LoadImage(const QString& path, CFaceImage* out) {
  QImage image;
  return QFileInfo(path).isFile() && image.load(path) && FaceImageFromQImage(image, out);
}

CHairStyle* FindStyle(const QList<CHairStyle*>& list, qint32 number) {
  for (CHairStyle* style : list)
    if (style->number == number) return style;
  return nullptr;
}

bool LoadStyles(const char* sub, const QString& prefix, qint16 weight, QList<CHairStyle*>* list) {
  QDir dir(g_FolderList.value(VKR_CUST_DATA));
  if (g_FolderList.value(VKR_CUST_DATA).isEmpty() || !dir.cd(QStringLiteral("facegen"))) {
    FaceTrace(QStringLiteral("load_beards - Could not open facegen folder"));
    return false;
  }
  if (!dir.cd(QLatin1String(sub))) {
    FaceTrace(QStringLiteral("load_beards - Could not open %1 folder").arg(QLatin1String(sub)));
    return false;
  }
  const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  for (int f = 0; f < files.size() && f < kMaxStyleFiles; ++f) {
    const QString& file = files.at(f);
    if (!file.startsWith(prefix, Qt::CaseInsensitive) || file.count(QLatin1Char('_')) < 3) continue;
    qint32 number = -1, colour = -1, third = -1, fourth = -1;
    ParseDigitRuns(file, &number, &colour, &third, &fourth);
    // The first usable file of a number creates the style and fetches its other colours as well,
    // so their own files are skipped here as duplicates. A second load adds no number twice for
    // the same reason.
    if (number < 1 || colour < 1 || colour > 5 || FindStyle(*list, number)) continue;
    CFaceImage image;
    if (!LoadImage(dir.absoluteFilePath(file), &image)) continue;
    const int second = file.indexOf(QLatin1Char('_'), file.indexOf(QLatin1Char('_')) + 1);
    const int third_ = file.indexOf(QLatin1Char('_'), second + 1);
    auto* style = new CHairStyle();
    style->number = number;
    style->weight = weight;
    // The 7 covers the colour digit, its two underscores and a four-character ending. In
    // hair_12_3_curly.png, 19 characters long, second is 7 and third_ is 9, so 19 - 7 - 7 = 5
    // characters from position 10 give curly.
    style->name = file.mid(third_ + 1, file.size() - second - 7);
    CapitalizeWordStarts(&style->name);
    style->colours[colour - 1] = image;
    const QString rest = file.mid(third_);
    for (int c = 1; c <= 5; ++c) {
      if (c == colour) continue;
      const QString other = QStringLiteral("%1%2_%3%4").arg(prefix).arg(number).arg(c).arg(rest);
      // A colour without a readable file gets the picture already loaded, so all five entries are
      // filled.
      if (!LoadImage(dir.absoluteFilePath(other), &style->colours[c - 1])) style->colours[c - 1] = image;
    }
    list->append(style);
  }
  return true;
}

// Lays picture over texture from (left, top): each channel (face x (255 - a) + style x a) / 255.
void Blend(CFaceImage& texture, const CFaceImage& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y) {
    const int ty = y + top;
    if (ty < 0 || ty >= texture.height) continue;
    for (int x = 0; x < picture.width; ++x) {
      const int tx = x + left;
      if (tx < 0 || tx >= texture.width) continue;
      const quint8* s = &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4];
      const int a = s[3];
      if (a == 0) continue;
      quint8* d = &texture.pixels[(static_cast<size_t>(ty) * texture.width + tx) * 4];
      // With face 100, style 200 and a = 128 this is (12700 + 25600) / 255 = 150, rounded down.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<quint8>((d[c] * (255 - a) + s[c] * a) / 255);
      d[3] = 255;
    }
  }
}

}  // namespace

bool SortBeardStylesByNameAsc(const CHairStyle* a, const CHairStyle* b) { return a->name < b->name; }

bool load_hairs() { return LoadStyles("hair", QStringLiteral("hair_"), 100, &g_HairStyles); }

bool load_beards() {
  if (!LoadStyles("facial_hair", QStringLiteral("beard_"), 1, &g_BeardStyles)) return false;
  // SetBeardStyleFrequency takes a position in this list, so an index is settled only after the
  // sort.
  std::stable_sort(g_BeardStyles.begin(), g_BeardStyles.end(), SortBeardStylesByNameAsc);
  SetEqualBeardWeights();
  return true;
}

// A style below 1 means no hair and counts as success. On false the texture is unchanged.
bool CFaceRenderer::PaintHair(CFaceImage& texture) {
  if (hairStyle < 1) return true;
  const CHairStyle* style = hairColour >= 1 && hairColour <= 5 ? FindStyle(g_HairStyles, hairStyle) : nullptr;
  if (!style) return false;
  const CFaceImage& hair = style->colours[hairColour - 1];
  if (hair.width != kHairSide || hair.height != kHairSide) return false;
  Blend(texture, hair, 0, 0);
  SaveFaceDebugImage(texture, QStringLiteral("debug_0_hair.png"));
  return true;
}

bool CFaceRenderer::PaintBeard(CFaceImage& texture) {
  if (beardStyle < 1) return true;
  const CHairStyle* style = beardColour >= 1 && beardColour <= 5 ? FindStyle(g_BeardStyles, beardStyle) : nullptr;
  if (!style) return false;
  const CFaceImage* beard = &style->colours[beardColour - 1];
  auto fits = [](const CFaceImage& b) { return b.width == kBeardWidth && b.height == kBeardHeight; };
  // If the chosen colour has the wrong size, the style's first colour that fits is painted
  // instead; only when none fits does this fail.
  if (!fits(*beard)) {
    beard = nullptr;
    for (const CFaceImage& other : style->colours)
      if (fits(other)) {
        beard = &other;
        break;
      }
    if (!beard) return false;
  }
  SaveFaceDebugImage(*beard, QStringLiteral("debug_0_beard.png"));
  Blend(texture, *beard, kBeardLeft, kBeardTop);
  return true;
}

bool SetBeardStyleFrequency(int index, int frequency) {
  CHairStyle* style = index >= 0 && index < g_BeardStyles.size() ? g_BeardStyles.at(index) : nullptr;
  if (!style || frequency < 0 || frequency > std::numeric_limits<qint16>::max()) return false;
  // An unchanged value succeeds without an event. The range check above, 0 to 32767, keeps the
  // cast below lossless.
  if (style->weight == frequency) return true;
  style->weight = static_cast<qint16>(frequency);
  EmitWorldEvent(WorldOptionsEdited{});
  return true;
}
