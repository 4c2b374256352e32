/*
 * Converts record files to MasterRecord objects and back by walking one layout string per kind, a
 * letter per field. BuildTable turns a layout into places within the record's vectors; ReadField,
 * WriteField and the accessors all go through that table, so they agree on where a field lives.
 * Reader answers short input with zeros and a lasting flag, which ReadRecords checks to drop the
 * unfinished record. WriteMasterDatabase writes the info file first and then the kind files in
 * enum order.
 */
#include "world/masterdb/masterformat.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <array>
#include <cstring>

namespace {

// Indexed by MasterKind, so the order must follow the enum. Two adjacent literals without a comma
// form one layout, as for players and rules. A letter added or removed in the middle renumbers the
// later fields and shifts the bytes after it. Example: "isMM" makes field 1 an int32, field 2 a
// string and fields 3 and 4 int32 lists.
const char* const kLayouts[kMasterKindCount] = {
    // nations
    "iusssiddddddddddddddddiI",
    // states, continents, cities, regions
    "iissiiI",
    "usssi",
    "iissidd",
    "isMM",
    // players
    "isssuuuuuuiiiuuuiibuiiiuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuiiiuIuUuIuIiIKGusissssssuuuuuuuu"
    "iuuuuuiiPPPPPPPPPPPPPPbbbiiubiiiubIuIiiibbbuuIfgb",
    // leagues
    "ibbssSSuUuSuSudiiiiuiuuuuIsiiuuuuuuuuuuuuuuuuuuuuuiduSSuiuiiiiuubiuuuuuiiiiiiuuuuuuuuuuuuuuuuuubiiiiii",
    // teams
    "issssbiiiiiiiiiiiiuuiiiuUuUNSHsbiuiibIiudLzLzLzLzccccccccbuUuUII",
    // templates
    "isuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu",
    // rules
    "iuuubuiiiiiiuuubuiibiWbbbuuuuuuuuubibXbXbubiiiiiiuiiuubiubibbbbuuubbuubiiuuuuuuuuuuuuuuuuibbbdddibtbbbuuuuuibibi"
    "dddddddd",
    // drafts, arenas
    "isuuuiuiiiiibiiiuubuibiuuuuuuuuuuuuuu",
    "isuiu",
    // staff
    "isssuuuuuiiiibiiuuuuuuuuuuuuuuuuuiRRiiubiiuIuuuu",
    // tournaments
    "isiiuubbtssssuuuuuuuubbbbiiiiiiiiiiiiibibuubbiuuuuuubbubibbbbIIuuuub",
};

// Also in enum order. The words become part of file names, so the mix of singular and plural has
// to stay for existing files to be found.
const char* const kKindWords[kMasterKindCount] = {"nations", "states",  "continents", "cities",    "regions",
                                                  "player",  "leagues", "teams",      "template",  "rules",
                                                  "draft",   "arenas",  "staff",      "tournament"};

// Tells which vector of a record holds a field. Numbers and doubles share the numbers vector but
// stay apart here, so that Int does not hand out the bit pattern of a double.
enum class Slot : quint8 { kNumber, kDouble, kString, kList, kTexts, kNone };

Slot SlotOf(char letter) {
  switch (letter) {
    case 'i':
    case 'u':
    case 'b':
    case 't':
    case 'f':
    case 'g':
      return Slot::kNumber;
    case 'd':
      return Slot::kDouble;
    case 's':
      return Slot::kString;
    case 'S':
    case 'N':
      return Slot::kTexts;
    case 'z':
      return Slot::kNone;
    default:
      return Slot::kList;  // c I U M P W X K G R H L (L keeps its entry count as a number too)
  }
}

// Per kind: for every field its letter and its place in the record's vectors.
struct FieldPlace {
  // A z field keeps slot -1, so the letter has to be checked before the slot is used as an index.
  char letter = 'z';
  qint16 slot = -1;
  qint16 number = -1;  // L: its entry count
};
// The four totals become the vector sizes of a new record. The array is fixed, so a layout may
// have at most 160 letters.
struct KindTable {
  std::array<FieldPlace, 160> fields{};
  int fieldCount = 0, numbers = 0, strings = 0, lists = 0, texts = 0;
};

// Hands out slots in layout order, with one running counter per vector. For "iissidd" fields 1, 2
// and 5 get numbers 0, 1 and 2, fields 3 and 4 get strings 0 and 1, and the doubles in fields 6
// and 7 get numbers 3 and 4.
KindTable BuildTable(const char* layout) {
  KindTable table;
  for (const char* at = layout; *at; ++at) {
    FieldPlace& place = table.fields[table.fieldCount++];
    place.letter = *at;
    switch (SlotOf(*at)) {
      case Slot::kNumber:
      case Slot::kDouble:
        place.slot = table.numbers++;
        break;
      case Slot::kString:
        place.slot = table.strings++;
        break;
      case Slot::kTexts:
        place.slot = table.texts++;
        break;
      case Slot::kList:
        place.slot = table.lists++;
        // L takes two places under one field number: its list and, among the numbers, its entry
        // count.
        if (*at == 'L') place.number = table.numbers++;
        break;
      case Slot::kNone:
        break;
    }
  }
  return table;
}

// The tables are built once, on the first call, and live until the program ends, so pointers into
// them stay valid.
const KindTable& TableOf(MasterKind kind) {
  static const std::array<KindTable, kMasterKindCount> tables = [] {
    std::array<KindTable, kMasterKindCount> built;
    for (int k = 0; k < kMasterKindCount; ++k) built[k] = BuildTable(kLayouts[k]);
    return built;
  }();
  return tables[static_cast<int>(kind)];
}

// Turns a 1-based field number into its place. Null for a number outside the layout, which makes
// the getters return their defaults and the setters do nothing.
const FieldPlace* PlaceOf(MasterKind kind, int field) {
  const KindTable& table = TableOf(kind);
  return field >= 1 && field <= table.fieldCount ? &table.fields[field - 1] : nullptr;
}

// Big-endian reader over the bytes of one file; once it runs short every later value is 0.
class Reader {
 public:
  // Keeps a bare pointer into the bytes, so the array must outlive the reader and stay unchanged.
  explicit Reader(const QByteArray& bytes)
      : m_at(reinterpret_cast<const uchar*>(bytes.constData())), m_left(bytes.size()) {}
  bool Short() const { return m_short; }
  qint64 Left() const { return m_left; }

  // Takes the highest byte first: 0x01 0x02 gives (1 << 8) | 2 = 258. A value that does not fit
  // whole is not read in part; the reader turns short and stays so.
  quint64 Raw(int bytes) {
    if (m_short || m_left < bytes) {
      m_short = true;
      m_left = 0;
      return 0;
    }
    quint64 value = 0;
    for (int k = 0; k < bytes; ++k) value = (value << 8) | m_at[k];
    m_at += bytes;
    m_left -= bytes;
    return value;
  }
  // The cast through quint32 lets the top bit become the sign: FF FF FF FF reads as -1.
  qint32 Int32() { return static_cast<qint32>(static_cast<quint32>(Raw(4))); }
  quint16 U16() { return static_cast<quint16>(Raw(2)); }
  bool Bool() { return Raw(1) != 0; }
  double Double() {
    // The eight bytes are the bit pattern of the double, so they are copied over and not converted
    // as a number.
    const quint64 bits = Raw(8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  QString String() {
    const quint32 bytes = static_cast<quint32>(Raw(4));
    // A length of 0xFFFFFFFF marks a null string; no characters follow it.
    if (bytes == 0xFFFFFFFFu || m_short) return QString();
    // The length counts bytes of UTF-16, two per unit, so an odd one cannot be right. Checking it
    // against the bytes left comes before the allocation, so a wrong length cannot ask for a huge
    // string.
    if ((bytes & 1u) != 0 || bytes > m_left) {
      m_short = true;
      m_left = 0;
      return QString();
    }
    QString text(static_cast<int>(bytes / 2), Qt::Uninitialized);
    QChar* out = text.data();
    // High byte first: 0x01 0x0D becomes U+010D, "č".
    for (quint32 k = 0; k < bytes / 2; ++k) out[k] = QChar(static_cast<ushort>((m_at[2 * k] << 8) | m_at[2 * k + 1]));
    m_at += bytes;
    m_left -= bytes;
    return text;
  }
  // A count whose elements of at least `elementBytes` each must fit in the bytes left; a count
  // that cannot is a record that runs short.
  int Count(qint64 count, int elementBytes) {
    // A negative count is taken as an empty list and does not make the reader short, so the record
    // reads on.
    if (count <= 0 || m_short) return 0;
    // The product is formed in 64 bits and so does not overflow. With 100 bytes left, two K
    // elements of 58 bytes need 116: the reader turns short before a vector is sized from the
    // count.
    if (count * elementBytes > m_left) {
      m_short = true;
      m_left = 0;
      return 0;
    }
    return static_cast<int>(count);
  }

 private:
  const uchar* m_at;
  qint64 m_left;
  bool m_short = false;
};

// The counterpart of Reader: its methods must produce exactly the bytes that the Reader method of
// the same name takes.
class Writer {
 public:
  QByteArray bytes;
  void Raw(quint64 value, int count) {
    // Highest byte first: 258 in two bytes becomes 01 02.
    for (int k = count - 1; k >= 0; --k) bytes.append(static_cast<char>((value >> (8 * k)) & 0xFF));
  }
  void Int32(qint32 value) { Raw(static_cast<quint32>(value), 4); }
  void U16(quint16 value) { Raw(value, 2); }
  void Bool(bool value) { Raw(value ? 1 : 0, 1); }
  void Double(double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    Raw(bits, 8);
  }
  void String(const QString& text) {
    // Null and empty text differ in the file: null writes the marker, empty text writes a length
    // of 0.
    if (text.isNull()) {
      Raw(0xFFFFFFFFu, 4);
      return;
    }
    Raw(static_cast<quint32>(text.size() * 2), 4);
    for (const QChar c : text) Raw(c.unicode(), 2);
  }
};

// Lists of fixed-width groups: the count's width, an ignored int32 after it, the values per
// element and their width.
struct ListShape {
  int countBytes;
  bool ignoredInt;
  int perElement;
  int valueBytes;
};
// Describes the list letters that differ only in widths, so one piece of code can read them and
// one can write them. False for letters that have a case of their own in ReadField and WriteField.
bool ShapeOf(char letter, ListShape* shape) {
  switch (letter) {
    case 'I':
      *shape = {4, false, 1, 4};
      return true;
    case 'U':
      *shape = {4, false, 1, 2};
      return true;
    case 'M':
      *shape = {2, false, 1, 4};
      return true;
    case 'P':
      *shape = {4, false, 2, 4};
      return true;
    case 'W':
      *shape = {2, false, 2, 2};
      return true;
    case 'X':
      *shape = {2, false, 3, 2};
      return true;
    case 'K':
      *shape = {2, true, 29, 2};
      return true;
    case 'G':
      *shape = {2, true, 15, 2};
      return true;
    case 'R':
      *shape = {2, true, 9, 2};
      return true;
    case 'H':
      *shape = {2, true, 30, 4};
      return true;
    default:
      return false;
  }
}

// Widths other than 4 are read as u16. Such values stay within 0 to 65535 and are not
// sign-extended.
qint32 ReadValue(Reader& in, int bytes) { return bytes == 4 ? in.Int32() : static_cast<qint32>(in.U16()); }

// Reads one field at the reader's present position. The record must have been made for the kind
// that the place belongs to, since the slots index its vectors directly.
void ReadField(Reader& in, const FieldPlace& place, MasterRecord& record, bool withFaces) {
  ListShape shape;
  switch (place.letter) {
    case 'i':
      record.numbers[place.slot] = in.Int32();
      return;
    case 'u':
      record.numbers[place.slot] = in.U16();
      return;
    case 'b':
      record.numbers[place.slot] = in.Bool();
      return;
    case 't':
      // Kept unsigned: through Int32 a day number with the top bit set would turn negative.
      record.numbers[place.slot] = static_cast<quint32>(in.Raw(4));
      return;
    case 'f':
      // Without faces no bytes are taken and 0 is stored. The flag has to match the file, since f
      // and g together take three bytes and a wrong flag would shift what follows.
      record.numbers[place.slot] = withFaces ? in.U16() : 0;
      return;
    case 'g':
      record.numbers[place.slot] = withFaces ? in.Bool() : 0;
      return;
    case 'd': {
      const double value = in.Double();
      // The numbers vector holds qint64, so the double's bits are stored as they are; an
      // assignment would cut off the fraction. Double copies them back.
      std::memcpy(&record.numbers[place.slot], &value, sizeof value);
      return;
    }
    case 's':
      record.strings[place.slot] = in.String();
      return;
    case 'c': {
      // Eleven bytes in the stream: one signed byte, then five u16.
      QVector<qint32> colour(6);
      colour[0] = static_cast<qint8>(in.Raw(1));
      for (int k = 1; k < 6; ++k) colour[k] = in.U16();
      record.lists[place.slot] = colour;
      return;
    }
    case 'S':
    case 'N': {
      // N announces pairs, so 3 means six strings in a row. A string takes at least its 4-byte
      // length, which gives Count its bound.
      const int pairs = place.letter == 'N' ? 2 : 1;
      const int count = in.Count(static_cast<qint64>(in.Int32()) * pairs, 4);
      QStringList texts;
      texts.reserve(count);
      for (int k = 0; k < count && !in.Short(); ++k) texts.append(in.String());
      record.textLists[place.slot] = texts;
      return;
    }
    case 'L': {
      // The low 16 bits of the entry count are kept. The length of the list is a separate number,
      // read next.
      record.numbers[place.number] = static_cast<quint16>(in.Int32());
      const int count = in.Count(in.Int32(), 4);
      QVector<qint32> values(count);
      for (int k = 0; k < count; ++k) values[k] = in.Int32();
      record.lists[place.slot] = values;
      return;
    }
    case 'z':
      return;
    default:
      break;
  }
  // A letter without a shape leaves the record and the stream untouched.
  if (!ShapeOf(place.letter, &shape)) return;
  const qint64 announced = shape.countBytes == 4 ? in.Int32() : in.U16();
  // This int32 sits between the count and the values, so it must be consumed here for the values
  // to line up.
  if (shape.ignoredInt) in.Int32();
  const int count = in.Count(announced, shape.perElement * shape.valueBytes);
  // Groups are stored flat: two K lines give 2 x 29 = 58 values, and line n starts at n * 29.
  QVector<qint32> values(count * shape.perElement);
  for (int k = 0; k < values.size(); ++k) values[k] = ReadValue(in, shape.valueBytes);
  record.lists[place.slot] = values;
}

void WriteValue(Writer& out, qint32 value, int bytes) {
  if (bytes == 4)
    out.Int32(value);
  else
    out.U16(static_cast<quint16>(value));
}

// Must match ReadField letter by letter in order and width. It indexes the vectors unchecked, so
// the record has to be built with the kind being written; a default-made record has empty vectors.
void WriteField(Writer& out, const FieldPlace& place, const MasterRecord& record, bool withFaces) {
  ListShape shape;
  switch (place.letter) {
    case 'i':
      out.Int32(static_cast<qint32>(record.numbers[place.slot]));
      return;
    case 'u':
      out.U16(static_cast<quint16>(record.numbers[place.slot]));
      return;
    case 'b':
      out.Bool(record.numbers[place.slot] != 0);
      return;
    case 't':
      out.Raw(static_cast<quint32>(record.numbers[place.slot]), 4);
      return;
    case 'f':
      // Without faces nothing is written, not even a zero, just as ReadField then takes no bytes.
      if (withFaces) out.U16(static_cast<quint16>(record.numbers[place.slot]));
      return;
    case 'g':
      if (withFaces) out.Bool(record.numbers[place.slot] != 0);
      return;
    case 'd': {
      double value;
      std::memcpy(&value, &record.numbers[place.slot], sizeof value);
      out.Double(value);
      return;
    }
    case 's':
      out.String(record.strings[place.slot]);
      return;
    case 'c': {
      const QVector<qint32>& colour = record.lists[place.slot];
      // value() gives 0 for a missing entry, so an unset colour still fills its eleven bytes.
      out.Raw(static_cast<quint8>(colour.value(0)), 1);
      for (int k = 1; k < 6; ++k) out.U16(static_cast<quint16>(colour.value(k)));
      return;
    }
    case 'S':
    case 'N': {
      const QStringList& texts = record.textLists[place.slot];
      const int pairs = place.letter == 'N' ? 2 : 1;
      // Half a pair at the end is left out, so the announced count fits what follows: five texts
      // of an N field give a count of 2 and four strings.
      const int count = texts.size() / pairs;
      out.Int32(count);
      for (int k = 0; k < count * pairs; ++k) out.String(texts.at(k));
      return;
    }
    case 'L': {
      // The entry count is written as stored and is not derived from the list, whose own size
      // follows.
      out.Int32(static_cast<qint32>(record.numbers[place.number]));
      const QVector<qint32>& values = record.lists[place.slot];
      out.Int32(values.size());
      for (const qint32 v : values) out.Int32(v);
      return;
    }
    case 'z':
      return;
    default:
      break;
  }
  if (!ShapeOf(place.letter, &shape)) return;
  const QVector<qint32>& values = record.lists[place.slot];
  // Values that do not fill a group are dropped: five values of a P field give two groups and four
  // written values.
  const int count = values.size() / shape.perElement;
  if (shape.countBytes == 4)
    out.Int32(count);
  else
    out.U16(static_cast<quint16>(count));
  // The reader skips this number, but its four bytes must be there.
  if (shape.ignoredInt) out.Int32(0);
  for (int k = 0; k < count * shape.perElement; ++k) WriteValue(out, values.at(k), shape.valueBytes);
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a failure at any of the
// three steps leaves an existing file as it was.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error) *error = QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(path));
    return false;
  }
  return true;
}

// The getters return references, so their fall-back values must outlive the call.
const QVector<qint32> kNoList;
const QStringList kNoTexts;
const QString kNoText;

}  // namespace

QString MasterKindWord(MasterKind kind) { return QString::fromLatin1(kKindWords[static_cast<int>(kind)]); }

QString MasterKindFile(const QString& infoFile, MasterKind kind) {
  QString path = infoFile;
  return path.replace(QStringLiteral("info"), MasterKindWord(kind));
}

const char* MasterLayout(MasterKind kind) { return kLayouts[static_cast<int>(kind)]; }

// The numbers follow the member order of MasterPlayerBlock, so team is field 17, jersey 92 and
// noMove 133. Reordering the struct would silently redirect them, here and in the opening block.
const MasterPlayerBlock& MasterPlayerCurrentBlock() {
  static const MasterPlayerBlock block{17, 18, 19, 92, 89, 84, 85, 88, 134, 135, 132, 133};
  return block;
}
const MasterPlayerBlock& MasterPlayerOpeningBlock() {
  static const MasterPlayerBlock block{139, 140, 142, 141, 143, 144, 145, 146, 147, 148, 149, 150};
  return block;
}

// Sizes the vectors from the table, which lets ReadField, WriteField and the setters index them.
// Numbers start at 0, and as all-zero bits also mean 0.0, doubles do too.
MasterRecord::MasterRecord(MasterKind kind) : m_kind(kind) {
  const KindTable& table = TableOf(kind);
  numbers.fill(0, table.numbers);
  strings.resize(table.strings);
  lists.resize(table.lists);
  textLists.resize(table.texts);
}

int MasterRecord::FieldCount() const { return TableOf(m_kind).fieldCount; }

// An L field answers with its entry count. value() also covers a default-made record, whose
// vectors are empty, by returning 0.
qint64 MasterRecord::Int(int field) const {
  const FieldPlace* place = PlaceOf(m_kind, field);
  if (!place) return 0;
  if (place->letter == 'L') return numbers.value(place->number);
  return SlotOf(place->letter) == Slot::kNumber ? numbers.value(place->slot) : 0;
}

double MasterRecord::Double(int field) const {
  const FieldPlace* place = PlaceOf(m_kind, field);
  if (!place || place->letter != 'd') return 0.0;
  double value;
  const qint64 bits = numbers.value(place->slot);
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The reference points into the record and holds only until that text is changed or the record
// goes away.
const QString& MasterRecord::Text(int field) const {
  const FieldPlace* place = PlaceOf(m_kind, field);
  return place && place->letter == 's' && place->slot < strings.size() ? strings.at(place->slot) : kNoText;
}

const QVector<qint32>& MasterRecord::List(int field) const {
  const FieldPlace* place = PlaceOf(m_kind, field);
  return place && SlotOf(place->letter) == Slot::kList && place->slot < lists.size() ? lists.at(place->slot) : kNoList;
}

const QStringList& MasterRecord::Texts(int field) const {
  const FieldPlace* place = PlaceOf(m_kind, field);
  return place && SlotOf(place->letter) == Slot::kTexts && place->slot < textLists.size() ? textLists.at(place->slot)
                                                                                          : kNoTexts;
}

QDate MasterRecord::Date(int field) const {
  const qint64 day = Int(field);
  // Day 0 stands for no date. For example, 2451545 gives 1 January 2000.
  return day == 0 ? QDate() : QDate::fromJulianDay(day);
}

// A field of another type is left alone. Narrowing happens in WriteField: 70000 set in a u field
// reads back as 70000 but is written as 4464. The setters index without the getters' size checks,
// so they need a record made with a kind.
void MasterRecord::SetInt(int field, qint64 value) {
  const FieldPlace* place = PlaceOf(m_kind, field);
  if (!place) return;
  if (place->letter == 'L')
    numbers[place->number] = value;
  else if (SlotOf(place->letter) == Slot::kNumber)
    numbers[place->slot] = value;
}

void MasterRecord::SetDouble(int field, double value) {
  const FieldPlace* place = PlaceOf(m_kind, field);
  if (place && place->letter == 'd') std::memcpy(&numbers[place->slot], &value, sizeof value);
}

void MasterRecord::SetText(int field, const QString& value) {
  const FieldPlace* place = PlaceOf(m_kind, field);
  if (place && place->letter == 's') strings[place->slot] = value;
}

void MasterRecord::SetList(int field, const QVector<qint32>& value) {
  const FieldPlace* place = PlaceOf(m_kind, field);
  if (place && SlotOf(place->letter) == Slot::kList) lists[place->slot] = value;
}

void MasterRecord::SetTexts(int field, const QStringList& value) {
  const FieldPlace* place = PlaceOf(m_kind, field);
  if (place && SlotOf(place->letter) == Slot::kTexts) textLists[place->slot] = value;
}

// An invalid date becomes 0, which Date turns back into a null date.
void MasterRecord::SetDate(int field, const QDate& value) { SetInt(field, value.isValid() ? value.toJulianDay() : 0); }

MasterInfo ReadMasterInfo(const QString& infoFile) {
  MasterInfo info;
  QFile file(infoFile);
  if (!file.open(QIODevice::ReadOnly)) return info;
  QDataStream in(&file);
  in >> info.name >> info.author >> info.description;
  // Strings read before the failure are thrown away too, so the result is complete or empty.
  if (in.status() != QDataStream::Ok) info = MasterInfo();
  return info;
}

namespace {

// Shared by all ReadMasterRecords overloads. Records have no length of their own, so nothing after
// a broken one can be located, and reading ends there.
QVector<MasterRecord> ReadRecords(const QByteArray& bytes, MasterKind kind, bool withFaces, int every,
                                  const std::function<void()>& tick) {
  Reader in(bytes);
  const qint32 announced = in.Int32();
  in.U16();  // format number, not used
  const KindTable& table = TableOf(kind);
  QVector<MasterRecord> records;
  // Every record takes at least one byte, so the bytes left bound the count.
  const qint64 count = qMin<qint64>(announced, in.Left());
  // The announced count may be negative; then the reserve is 0 and the loop does not run. A file
  // of 8 bytes announcing a million records has 2 left after the header, so at most 2 are tried.
  records.reserve(static_cast<int>(qMax<qint64>(count, 0)));
  for (qint64 n = 0; n < count && !in.Short(); ++n) {
    MasterRecord record(kind);
    for (int f = 0; f < table.fieldCount && !in.Short(); ++f) ReadField(in, table.fields[f], record, withFaces);
    // Checked before the append, so a record cut off in its last field is dropped as well.
    if (in.Short()) break;
    records.append(std::move(record));
    // With every = 1000 this ticks after 1000, 2000 and so on. Testing every first avoids a
    // remainder by zero.
    if (tick && every > 0 && records.size() % every == 0) tick();
  }
  return records;
}

}  // namespace

QVector<MasterRecord> ReadMasterRecords(const QByteArray& bytes, MasterKind kind, bool withFaces) {
  return ReadRecords(bytes, kind, withFaces, 0, {});
}

QVector<MasterRecord> ReadMasterRecords(const QString& file, MasterKind kind, bool withFaces, int every,
                                        const std::function<void()>& tick) {
  QFile source(file);
  if (!source.open(QIODevice::ReadOnly)) return {};
  return ReadRecords(source.readAll(), kind, withFaces, every, tick);
}

QVector<MasterRecord> ReadMasterRecords(const QString& file, MasterKind kind, bool withFaces) {
  QFile source(file);
  if (!source.open(QIODevice::ReadOnly)) return {};
  return ReadMasterRecords(source.readAll(), kind, withFaces);
}

// The format number is 1 with or without faces, so the file does not tell which it is; the reader
// must be given the same flag.
QByteArray WriteMasterRecords(const QVector<MasterRecord>& records, MasterKind kind, bool withFaces) {
  Writer out;
  out.Int32(records.size());
  out.U16(1);
  const KindTable& table = TableOf(kind);
  for (const MasterRecord& record : records)
    for (int f = 0; f < table.fieldCount; ++f) WriteField(out, table.fields[f], record, withFaces);
  return out.bytes;
}

QString MasterInfoFile(const QString& folder) { return QDir(folder).filePath(QStringLiteral("master_info.dat")); }

// Stops at the first failure and leaves the files written until then in the folder. The error
// pointer may be null.
bool WriteMasterDatabase(const QString& folder, const MasterDatabase& database, bool withFaces, QString* error) {
  if (!QDir().mkpath(folder)) {
    if (error) *error = QStringLiteral("cannot make %1").arg(QDir::toNativeSeparators(folder));
    return false;
  }
  QByteArray info;
  {
    QDataStream out(&info, QIODevice::WriteOnly);
    out << database.info.name << database.info.author << database.info.description;
  }
  const QString infoFile = MasterInfoFile(folder);
  if (!WriteFile(infoFile, info, error)) return false;
  for (int k = 0; k < kMasterKindCount; ++k) {
    const auto kind = static_cast<MasterKind>(k);
    // The kind of the table comes from the position in the database, so the records stored there
    // must have been made with that kind.
    if (!WriteFile(MasterKindFile(infoFile, kind), WriteMasterRecords(database.Of(kind), kind, withFaces), error))
      return false;
  }
  return true;
}
