#include "world/teams/tactictemplate.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <algorithm>
#include <cstring>
#include <initializer_list>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/teams/tacticedit.h"

const QString kTacticTemplateMagic = QStringLiteral("vkr2_tactic_template");
const QString kTacticTemplateFolderName = QStringLiteral("tactic_templates");

namespace {

using ZoneRows = quint8[kPuckZones][kZonePositions];

// Lines, offence: target zones of positions 0..5 by puck zone 1..24.
constexpr ZoneRows kLinesOffence = {
    {4, 8, 6, 1, 5, 10},      {4, 8, 6, 5, 5, 11},      {4, 8, 6, 5, 3, 12},      {7, 8, 9, 4, 5, 10},
    {7, 8, 9, 4, 6, 11},      {7, 8, 9, 5, 6, 12},      {10, 10, 12, 7, 9, 13},   {10, 11, 12, 7, 9, 14},
    {10, 12, 12, 7, 9, 15},   {13, 13, 15, 10, 12, 16}, {13, 14, 15, 10, 12, 17}, {13, 15, 15, 10, 12, 18},
    {13, 13, 15, 10, 12, 16}, {13, 14, 15, 10, 12, 17}, {13, 15, 15, 10, 12, 18}, {19, 19, 21, 16, 18, 19},
    {19, 20, 21, 16, 18, 20}, {19, 21, 21, 16, 18, 21}, {19, 19, 20, 16, 18, 19}, {19, 20, 21, 16, 18, 20},
    {20, 21, 21, 16, 18, 21}, {22, 22, 20, 16, 18, 22}, {20, 20, 20, 16, 18, 20}, {20, 24, 24, 16, 18, 24},
};

// Lines, defence.
constexpr ZoneRows kLinesDefence = {
    {9, 4, 1, 12, 10, 5},     {6, 2, 4, 12, 10, 5},     {3, 6, 7, 12, 10, 5},     {9, 8, 4, 12, 10, 5},
    {9, 5, 7, 12, 10, 8},     {6, 8, 7, 12, 10, 5},     {12, 11, 7, 15, 13, 8},   {12, 8, 10, 15, 13, 11},
    {9, 11, 10, 15, 13, 8},   {15, 14, 10, 18, 16, 11}, {15, 11, 13, 18, 16, 14}, {12, 14, 13, 18, 16, 11},
    {15, 13, 13, 18, 16, 10}, {15, 14, 13, 18, 16, 11}, {15, 15, 13, 18, 16, 12}, {17, 16, 16, 21, 19, 13},
    {18, 17, 16, 21, 19, 14}, {18, 18, 17, 21, 19, 15}, {20, 19, 19, 20, 19, 16}, {21, 17, 19, 20, 20, 17},
    {21, 21, 20, 21, 20, 18}, {17, 22, 16, 20, 22, 16}, {18, 23, 16, 20, 23, 17}, {18, 24, 17, 24, 20, 18},
};

// Power plays, offence: the lines' offence table with other rows for puck zones 13..15.
constexpr int kPowerPlayFirstZone = 12;  // puck zone 13, 0-based
constexpr quint8 kPowerPlayOffenceRows[3][kZonePositions] = {
    {16, 16, 18, 13, 15, 16}, {16, 17, 18, 13, 15, 17}, {16, 18, 18, 13, 15, 18}};

enum Position { kLW = 0, kC = 1, kRW = 2, kLD = 3, kRD = 4, kSixth = 5 };

// The shapes derived from the two line tables.
enum class Shape {
  LinesOffence,      // A
  LinesDefence,      // B
  FourOffence,       // C, I: A without the right wing
  FourDefence,       // D, J: B without the right wing
  ThreeOffence,      // E, K: one forward a band behind the centre's spot, LD a band up
  ThreeDefence,      // F, L: the centre's spot and both defencemen
  PowerPlayOffence,  // G
  PowerPlayDefence,  // H: B with the sixth skater of A
};

Shape ShapeOfSituation(int s) {
  if (s <= 3) return Shape::LinesOffence;
  if (s <= 7) return Shape::LinesDefence;
  if (s <= 11) return s % 2 == 0 ? Shape::FourOffence : Shape::FourDefence;
  if (s == 12) return Shape::ThreeOffence;
  if (s == 13) return Shape::ThreeDefence;
  if (s <= 21) return s % 2 == 0 ? Shape::PowerPlayOffence : Shape::PowerPlayDefence;
  if (s <= 27) return s % 2 == 0 ? Shape::FourOffence : Shape::FourDefence;
  return s % 2 == 0 ? Shape::ThreeOffence : Shape::ThreeDefence;
}

void FillRow(Shape shape, int z, quint8 (&row)[kZonePositions]) {
  const quint8* a = kLinesOffence[z];
  const quint8* b = kLinesDefence[z];
  for (int p = 0; p < kZonePositions; ++p) row[p] = 0;
  switch (shape) {
    case Shape::LinesOffence:
      for (int p = 0; p < kZonePositions; ++p) row[p] = a[p];
      break;
    case Shape::LinesDefence:
      for (int p = 0; p < kZonePositions; ++p) row[p] = b[p];
      break;
    case Shape::FourOffence:
      for (int p = 0; p < kZonePositions; ++p) row[p] = p == kRW ? 0 : a[p];
      break;
    case Shape::FourDefence:
      for (int p = 0; p < kZonePositions; ++p) row[p] = p == kRW ? 0 : b[p];
      break;
    case Shape::ThreeOffence:
      row[kLW] = static_cast<quint8>(a[kC] - 3);
      row[kLD] = static_cast<quint8>(a[kLD] + 3);
      row[kRD] = a[kRD];
      row[kSixth] = a[kSixth];
      break;
    case Shape::ThreeDefence:
      row[kLW] = b[kC];
      row[kLD] = b[kLD];
      row[kRD] = b[kRD];
      row[kSixth] = b[kSixth];
      break;
    case Shape::PowerPlayOffence: {
      const bool replaced = z >= kPowerPlayFirstZone && z < kPowerPlayFirstZone + 3;
      const quint8* src = replaced ? kPowerPlayOffenceRows[z - kPowerPlayFirstZone] : a;
      for (int p = 0; p < kZonePositions; ++p) row[p] = src[p];
      break;
    }
    case Shape::PowerPlayDefence:
      for (int p = 0; p < kZonePositions; ++p) row[p] = p == kSixth ? a[p] : b[p];
      break;
  }
}

// Fills `count` settings from `first` with one value.
void FillRange(TacticSettings& settings, int first, int count, quint16 value) {
  for (int i = first; i < first + count; ++i) settings[i] = value;
}

void FillCommonTacticDefaults(TacticSettings& s) {
  s[0] = 0;  // shot targeting: Variable
  s[1] = 0;
  s[2] = 2;                                // five-step team setting
  s[3] = 90;                               // pull goalie, down by one: Fast
  s[4] = 150;                              // pull goalie, down by two: Very Fast
  s[13] = 75, s[14] = 25;                  // PP 5-4 forwards
  s[17] = 75, s[18] = 25;                  // PP 5-3 forwards
  s[21] = 45, s[22] = 35, s[23] = 20;      // PK 4-5 forwards
  s[27] = 75, s[28] = 25;                  // PK 3-5 forwards
  s[29] = 75, s[30] = 25;                  // PK 3-5 defencemen
  s[31] = 75, s[32] = 25;                  // 4 on 4
  FillRange(s, 33, kTacticUnitCount, 1);   // zone entry: Skate
  FillRange(s, 48, kTacticUnitCount, 2);   // checking: Normal
  FillRange(s, 63, kTacticUnitCount, 1);   // shoot/pass: Neutral
  FillRange(s, 78, kTacticUnitCount, 1);   // physical: Normal Play
  FillRange(s, 93, kTacticUnitCount, 2);   // risk: Normal
  FillRange(s, 108, kTacticUnitCount, 2);  // tempo: Normal
}

}  // namespace

void FillDefaultZoneTable(ZoneTable& table) {
  // Made once: every team and template starts from it, the teams of a load too.
  struct DefaultTable {
    DefaultTable() {
      for (int s = 0; s < kZoneSituations; ++s) {
        const Shape shape = ShapeOfSituation(s);
        for (int z = 0; z < kPuckZones; ++z) {
          quint8 row[kZonePositions];
          FillRow(shape, z, row);
          for (int p = 0; p < kZonePositions; ++p) cells[ZoneCell(s, z, p)] = row[p];
        }
      }
    }
    ZoneTable cells = {};
  };
  static const DefaultTable kDefault;
  memcpy(table, kDefault.cells, sizeof(ZoneTable));
}

namespace {
// Stream order of the zone table: puck zone, then position, then situation fastest.
template <class Fn>
void ForEachZoneCellInStreamOrder(Fn fn) {
  for (int z = 0; z < kPuckZones; ++z)
    for (int p = 0; p < kZonePositions; ++p)
      for (int s = 0; s < kZoneSituations; ++s) fn(ZoneCell(s, z, p));
}

// Sets the table from its cells in stream order, every `width` bytes from `bytes`.
void TakeZoneCells(ZoneTable& table, const char* bytes, int width) {
  ForEachZoneCellInStreamOrder([&](int cell) {
    table[cell] = static_cast<quint8>(*bytes);
    bytes += width;
  });
}

// In memory the table is kZoneSituations rows of kZoneRowCells cells (puck zone, then position);
// the stream holds it by columns: the cell of every situation for one puck zone and position.
constexpr int kZoneRowCells = kPuckZones * kZonePositions;
static_assert(ZoneCell(1, 0, 0) == kZoneRowCells && ZoneCell(0, 0, 1) == 1, "rows of situations");

#ifdef __SSE2__
// Transposes 16 rows of 16 bytes, `inStride` apart, into 16 rows `outStride` apart: in four rounds
// that interleave units of 1, 2, 4 and 8 bytes.
void TransposeBlock16(const quint8* in, int inStride, char* out, int outStride) {
  __m128i a[16], b[16];
  for (int i = 0; i < 16; ++i) a[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i * inStride));
  // b[8h + i]: rows 2i and 2i + 1, columns 8h.. in 2-byte units.
  for (int i = 0; i < 8; ++i) {
    b[i] = _mm_unpacklo_epi8(a[2 * i], a[2 * i + 1]);
    b[8 + i] = _mm_unpackhi_epi8(a[2 * i], a[2 * i + 1]);
  }
  // a[4k + q]: rows 4q.. 4q + 3, columns 4k.. in 4-byte units.
  for (int h = 0; h < 2; ++h)
    for (int q = 0; q < 4; ++q) {
      a[8 * h + q] = _mm_unpacklo_epi16(b[8 * h + 2 * q], b[8 * h + 2 * q + 1]);
      a[8 * h + 4 + q] = _mm_unpackhi_epi16(b[8 * h + 2 * q], b[8 * h + 2 * q + 1]);
    }
  // b[2m + o]: rows 8o.. 8o + 7, columns 2m and 2m + 1 in 8-byte units.
  for (int k = 0; k < 4; ++k)
    for (int o = 0; o < 2; ++o) {
      b[4 * k + o] = _mm_unpacklo_epi32(a[4 * k + 2 * o], a[4 * k + 2 * o + 1]);
      b[4 * k + 2 + o] = _mm_unpackhi_epi32(a[4 * k + 2 * o], a[4 * k + 2 * o + 1]);
    }
  for (int m = 0; m < 8; ++m) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * m * outStride), _mm_unpacklo_epi64(b[2 * m], b[2 * m + 1]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (2 * m + 1) * outStride),
                     _mm_unpackhi_epi64(b[2 * m], b[2 * m + 1]));
  }
}
static_assert(kZoneSituations % 16 == 0 && kZoneRowCells % 16 == 0, "whole blocks of 16 by 16");
#endif

// The table's cells in stream order, into `block`.
void PutZoneCells(const ZoneTable& table, char* block) {
#ifdef __SSE2__
  for (int s = 0; s < kZoneSituations; s += 16)
    for (int c = 0; c < kZoneRowCells; c += 16)
      TransposeBlock16(table + s * kZoneRowCells + c, kZoneRowCells, block + c * kZoneSituations + s, kZoneSituations);
#else
  ForEachZoneCellInStreamOrder([&](int cell) { *block++ = static_cast<char>(table[cell]); });
#endif
}
}  // namespace

// The table is read and written as one block of raw bytes (a cell's byte, or its two bytes in
// the stream's byte order) and reordered in memory: the same bytes as cell by cell, in one call.
// Past the end of the data the missing cells read 0, as the stream's own reads give them. Every
// cell is set from the block.
void ReadZoneTable(QDataStream& in, ZoneTable& table, bool wideCells) {
  const int width = wideCells ? 2 : 1;
  const int low = wideCells && in.byteOrder() == QDataStream::BigEndian ? 1 : 0;
  // Whole in a record buffer: taken from there.
  RecordReadBuffer* buffer = RecordStreamFast::ReadBufferOf(in);
  if (buffer && in.status() == QDataStream::Ok && buffer->Left() >= kZoneTableSize * width) {
    TakeZoneCells(table, buffer->Cursor() + low, width);
    buffer->Skip(kZoneTableSize * width);
    return;
  }
  QByteArray block(kZoneTableSize * width, '\0');
  if (in.status() == QDataStream::Ok) {
    const int read = in.readRawData(block.data(), block.size());
    if (read < block.size()) {
      if (read > 0)
        std::fill(block.begin() + read, block.end(), '\0');
      else
        block.fill('\0');
      MarkTruncated(in);
    }
  }
  TakeZoneCells(table, block.constData() + low, width);
}

void WriteZoneTable(QDataStream& out, const ZoneTable& table) {
  // Into a record buffer: reordered straight into its room.
  RecordWriteBuffer* buffer = RecordStreamFast::WriteBufferOf(out);
  if (buffer && out.status() == QDataStream::Ok) {
    if (char* block = buffer->Extend(kZoneTableSize)) PutZoneCells(table, block);
    return;
  }
  char block[kZoneTableSize];
  PutZoneCells(table, block);
  out.writeRawData(block, kZoneTableSize);
}

void FillTeamTacticDefaults(TacticSettings& s) {
  FillCommonTacticDefaults(s);
  s[5] = 22, s[6] = 18, s[7] = 13, s[8] = 7;     // forwards' ice time
  s[9] = 25, s[10] = 19, s[11] = 16, s[12] = 0;  // defencemen's ice time
  s[15] = 60, s[16] = 40;                        // PP 5-4 defencemen
  s[19] = 60, s[20] = 40;                        // PP 5-3 defencemen
  s[24] = 70, s[25] = 25, s[26] = 5;             // PK 4-5 defencemen
}

void FillTemplateTacticDefaults(TacticSettings& s) {
  FillCommonTacticDefaults(s);
  s[5] = 22, s[6] = 19, s[7] = 14, s[8] = 5;
  s[9] = 25, s[10] = 20, s[11] = 15, s[12] = 0;
  s[15] = 75, s[16] = 25;
  s[19] = 75, s[20] = 25;
  s[24] = 55, s[25] = 40, s[26] = 5;
}

CTacticTemplate::CTacticTemplate() : magic(kTacticTemplateMagic) {
  FillTemplateTacticDefaults(settings);
  SetDefaultZoneTable();
}

void CTacticTemplate::Read(QDataStream& in, qint32 version) {
  using namespace TacticTemplateFileVersion;
  ReadFromVersion(in, version, kWithMagic, magic);
  in >> id >> name;
  for (quint16& v : settings) in >> v;
  ReadZoneTable(in, zoneTable, version < kWithByteZoneCells);
  if (version >= kWithExtraFlag && version < kWithoutExtraFlag) {
    bool dropped = false;
    in >> dropped;
  }
  category = kNoTacticCategory;
  ReadFromVersion(in, version, kWithCategory, category);
}

void CTacticTemplate::Write(QDataStream& out) const {
  out << magic << id << name;
  for (quint16 v : settings) out << v;
  WriteZoneTable(out, zoneTable);
  out << category;
}

bool CTacticTemplate::FitsSituation(int type, int kind) const {
  const auto in = [this](std::initializer_list<quint16> set) {
    for (quint16 c : set)
      if (category == c) return true;
    return false;
  };
  switch (type) {
    case 0:
      if (!in({10})) return false;
      break;
    case 1:
      if (!in({7, 8, 9})) return false;
      break;
    case 2:
      if (!in({1, 2, 3})) return false;
      break;
    case 3:
      if (!in({0})) return false;
      break;
    case 4:
      if (!in({4, 5, 6})) return false;
      break;
    default:
      break;
  }
  switch (kind) {
    case 0:
      return in({2, 5, 8});
    case 1:
      return in({3, 6, 9});
    case 2:
      return in({1, 4, 10});
    default:
      return true;  // a negative kind or one above 2 sets no condition
  }
}

namespace {
// A file holds at most a few kilobytes (format 0, whose zone cells take two bytes, and the
// longest name); anything much larger is no template.
constexpr qint64 kMaxTacticTemplateFileBytes = 16 * 1024;

bool IsForbiddenInFileName(QChar c) {
  return c.category() == QChar::Other_Control || c == QLatin1Char('\\') || c == QLatin1Char('/') ||
         c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') ||
         c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|');
}
}  // namespace

QString SanitizeTacticTemplateName(const QString& name) {
  QString out;
  out.reserve(name.size());
  for (const QChar c : name) {
    const bool secondDot = c == QLatin1Char('.') && out.endsWith(QLatin1Char('.'));
    out += IsForbiddenInFileName(c) || secondDot ? QChar(QLatin1Char('_')) : c;
  }
  return out;
}

QString TacticTemplateExportPath(const QString& gameFolder, const QString& name) {
  if (gameFolder.isEmpty()) return QString();
  const QString folder = QDir::cleanPath(QDir(gameFolder).absoluteFilePath(kTacticTemplateFolderName));
  const QString path = QDir::cleanPath(
      QDir(folder).absoluteFilePath(QStringLiteral("%1_tactic_template.dat").arg(SanitizeTacticTemplateName(name))));
  // The stem holds no separator and no "..", so this only guards against a change of the rules above.
  if (QFileInfo(path).absolutePath() != folder) return QString();
  return path;
}

TacticTemplateFileResult ExportTacticTemplate(const CTacticTemplate& tmpl, const QString& gameFolder) {
  TacticTemplateFileResult result;
  result.title = QObject::tr("Attention!");
  result.path = TacticTemplateExportPath(gameFolder, tmpl.name);
  // Without a folder to write into the export ends without a word.
  if (result.path.isEmpty() || !QDir().mkpath(QFileInfo(result.path).absolutePath())) return result;
  if (QFileInfo::exists(result.path)) {
    result.message = QObject::tr("The name already exists.");
    return result;
  }
  RecordFileWriter writer;
  if (writer.OpenRaw(result.path)) {
    writer.Stream() << g_DataVersion << TacticTemplateFileVersion::kCurrent;
    tmpl.Write(writer.Stream());
    if (writer.Commit()) {
      result.ok = true;
      result.message = QObject::tr("%1 Exported").arg(tmpl.name);
      return result;
    }
  }
  result.message = writer.Error();
  return result;
}

TacticTemplateFileResult ImportTacticTemplate(const QString& filePath, CTacticTemplate& out) {
  TacticTemplateFileResult result;
  result.path = filePath;
  result.title = QObject::tr("Attention!");
  result.message = QObject::tr("Invalid File");
  const QFileInfo info(filePath);
  if (!info.isFile() || info.size() > kMaxTacticTemplateFileBytes) return result;
  RecordFileReader reader;
  if (!reader.OpenRaw(filePath) || reader.Missing()) return result;
  QDataStream& in = reader.Stream();
  QString dataVersion;
  qint32 version = -1;
  in >> dataVersion >> version;
  using namespace TacticTemplateFileVersion;
  if (in.status() != QDataStream::Ok || version < kFirst || version > kCurrent) return result;
  CTacticTemplate read;
  read.Read(in, version);
  // The whole file is one record, and every value of it lies in its range.
  if (in.status() != QDataStream::Ok || !reader.AtEnd() || read.magic != kTacticTemplateMagic ||
      read.name.size() > kMaxTacticTemplateNameLength || !AreTacticValuesInRange(read.settings, read.zoneTable))
    return result;
  out = read;
  result.ok = true;
  result.message.clear();
  return result;
}
