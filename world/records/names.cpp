/*
 * Keeps the table of person names and the pools that random names are drawn from. g_NameList owns
 * the entries; the pools only borrow pointers to them, sorted by ethnicity, each with a running
 * total for weighted draws. Entries arrive from the text lists, from single additions or from a
 * saved game, and an entry's index must equal its place in the table, because persons and saved
 * pools refer to names by that number. After the table is loaded, LinkPersonNames turns the
 * persons' numbers back into pointers.
 */
#include "world/records/names.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include "world/players/player.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/namefileversions.h"
#include "world/records/person.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

QList<CPersonName*> g_FirstNamePools[kNamePoolCount];
QList<CPersonName*> g_LastNamePools[kNamePoolCount];
// A total has to match the weights in its pool: one that is too high lets a weighted draw run past
// the last entry and give null, one that is too low keeps the last entries from being drawn.
qint32 g_FirstNameTotals[kNamePoolCount] = {};
qint32 g_LastNameTotals[kNamePoolCount] = {};

const char* const kFirstNameListFile = "first_names.txt";
const char* const kLastNameListFile = "names.txt";
const char* const kNickNameListFile = "nick_names.txt";

namespace {
const QString kDefaultFirstName = QStringLiteral("Jim");
const QString kDefaultLastName = QStringLiteral("Unknown");
// The imported pair replaces unusable text in a list line; the default pair serves persons for
// whom no name is found.
const QString kImportedFirstName = QStringLiteral("Jim");
const QString kImportedLastName = QStringLiteral("Smith");
constexpr int kMaxListLine = 255;

template <class Fn>
void ForEachPerson(Fn fn) {
  // The lists may hold null entries, so `fn` has to check its argument.
  for (CPlayer* p : g_PlayerList) fn(p);
  for (CPlayer* p : g_RetiredPlayerList) fn(p);
  for (CPersonal* p : g_PersonalList) fn(p);
}

CPersonName* AppendName(CPersonName* entry) {
  // The size before the append is the place the entry is about to take.
  entry->index = g_NameList.size();
  g_NameList.append(entry);
  return entry;
}

CPersonName* AddPoolName(const QString& text, bool first) {
  // A new entry is made even if the text is already in the table; FindOrAdd and UseTypedName look
  // for it first.
  auto* entry = new CPersonName(text);
  entry->ethnicity = kAddedNamePool;
  entry->firstName = first;
  (first ? g_FirstNameTotals : g_LastNameTotals)[kAddedNamePool] += 1;
  (first ? g_FirstNamePools : g_LastNamePools)[kAddedNamePool].append(entry);
  return AppendName(entry);
}

// Path of a name list: the custom data folder's copy, else the shipped one.
QString NameListPath(const char* fileName) {
  return CustomOrShippedDataFile(QStringLiteral("database/") + QString::fromLatin1(fileName));
}

// Reads a list as UTF-8 lines without their line ends; `fn` says whether it took the line. Adds
// "<file>: missing", "<file>: not a text file" (nothing of it is read) or "<file>: no usable
// lines" to `problems` when the list gave nothing.
template <class Fn>
void ForEachListLine(const char* fileName, QStringList& problems, Fn fn) {
  const QString name = QString::fromLatin1(fileName);
  QFile file(NameListPath(fileName));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    problems << name + QStringLiteral(": missing");
    return;
  }
  const QByteArray bytes = file.readAll();
  if (!IsUtf8Text(bytes)) {
    problems << name + QStringLiteral(": not a text file");
    return;
  }
  QTextStream stream(bytes);
  // Without this a Qt 5 text stream decodes with the locale's codec, and accented names would
  // depend on the machine.
  stream.setCodec("UTF-8");
  bool took = false;
  while (!stream.atEnd())
    if (fn(stream.readLine())) took = true;
  if (!took) problems << name + QStringLiteral(": no usable lines");
}

// "name,weight,ethnicity": missing weight 1, missing ethnicity 0, unreadable numbers 0. False
// for a line too long to be a name.
bool ImportWeightedName(const QString& line, bool first) {
  if (line.size() > kMaxListLine) return false;
  const QStringList fields = line.split(QLatin1Char(','));
  QString text = fields.value(0).trimmed();
  bool numeric = false;
  const int number = text.toInt(&numeric);
  // An empty first field or a non-zero number is no name: ",5,2" becomes Jim or Smith with weight
  // 5 and ethnicity 2.
  if (text.isEmpty() || (numeric && number != 0)) text = first ? kImportedFirstName : kImportedLastName;
  const qint16 weight = fields.size() > 1 ? static_cast<qint16>(fields.at(1).trimmed().toInt()) : 1;
  const qint32 ethnicity = fields.size() > 2 ? fields.at(2).trimmed().toInt() : 0;
  auto* entry = new CPersonName(text);
  entry->weight = weight;
  entry->ethnicity = ethnicity;
  entry->firstName = first;
  // The index is not set here; ImportNameLists numbers the whole table once all lists are in.
  g_NameList.append(entry);
  // An entry with an ethnicity outside the pools stays in the table, where only the uniform draw
  // can pick it.
  if (ethnicity >= 0 && ethnicity < kNamePoolCount) {
    (first ? g_FirstNamePools : g_LastNamePools)[ethnicity].append(entry);
    (first ? g_FirstNameTotals : g_LastNameTotals)[ethnicity] += weight;
  }
  return true;
}

// Weighted walk over r in [0, total): the name for which sum <= r < sum + weight; null when
// none (a total of 0, or a total above the pool's weights).
CPersonName* DrawFromPool(const QList<CPersonName*>& pool, qint32 total) {
  if (total <= 0) return nullptr;
  const qint32 r = RandIndex(total);
  // With weights 3, 1 and 2 the total is 6: r = 3 skips the first entry (0 to 2) and picks the
  // second, r = 4 or 5 picks the third. An entry of weight 0 is never picked. The sum is 64-bit so
  // that adding weights cannot overflow it.
  qint64 sum = 0;
  for (CPersonName* entry : pool) {
    if (sum <= r && r < sum + entry->weight) return entry;
    sum += entry->weight;
  }
  return nullptr;
}

// The names the uniform fallback draws from, in table order: those of each kind that are neither
// nicknames nor excluded. Kept while the table is the list they were taken from: the copy shares
// the table's data, so any change of the table parts the two. An entry's kind and flags are set
// before it enters the table.
struct UniformCandidates {
  QList<CPersonName*> table;
  QVector<CPersonName*> first;
  QVector<CPersonName*> last;
};

const QVector<CPersonName*>& UniformCandidatesOf(bool first) {
  static UniformCandidates cached;
  // Draws with no table change between them share one pass over the table. After ClearNamePools
  // the cached pointers are dead, but the emptied table no longer shares its data with the copy,
  // so they are dropped here before one is used. A flag changed through an entry's pointer does
  // not part the two lists and would go unnoticed.
  if (!cached.table.isSharedWith(g_NameList)) {
    cached.table = g_NameList;
    cached.first.clear();
    cached.last.clear();
    for (CPersonName* entry : qAsConst(cached.table))
      if (entry && !entry->nickname && !entry->excluded) (entry->firstName ? cached.first : cached.last).append(entry);
  }
  return first ? cached.first : cached.last;
}

// Uniform pick among names of the kind that are neither nicknames nor excluded.
CPersonName* DrawUniform(bool first) {
  const QVector<CPersonName*>& candidates = UniformCandidatesOf(first);
  if (candidates.isEmpty()) return nullptr;
  return candidates.at(RandIndex(candidates.size()));
}

CPersonName* DrawName(int pool, bool first) {
  const QList<CPersonName*>* pools = first ? g_FirstNamePools : g_LastNamePools;
  // Only a pool that is out of range, empty or the one for added names leads to the uniform draw.
  // A filled pool with a total of 0 gives null, and the caller has to handle that.
  if (pool >= 0 && pool < kAddedNamePool && !pools[pool].isEmpty())
    return DrawFromPool(pools[pool], (first ? g_FirstNameTotals : g_LastNameTotals)[pool]);
  return DrawUniform(first);
}

bool IsTableIndex(qint32 id) { return id >= 0 && id < g_NameList.size(); }

// A missing or empty entry text compares as empty.
bool TextEquals(const CPersonName* entry, const QString& text) {
  return (!entry || entry->text.isEmpty()) ? text.isEmpty() : entry->text == text;
}

CPersonName* FindOrAdd(const QString& text, bool first) {
  // The search goes by text alone, so the entry found may be of another kind than `first` asks
  // for.
  CPersonName* entry = FindName(text);
  return entry ? entry : (first ? AddFirstName(text) : AddLastName(text));
}
}  // namespace

const RecordFileInfo RecordFiles::Names{"names.dat", NameFileVersion::kCurrent, NameFileVersion::kWithQt5Stream, false};

void CPersonName::Read(QDataStream& in, qint32 /*version*/) {
  // The stream carries no field names, so this order and the one in Write must change together.
  ReadEach(in, text, index, ethnicity, weight, nickname, excluded, firstName);
}

void CPersonName::Write(QDataStream& out) const {
  out << text << index << ethnicity << weight << nickname << excluded << firstName;
}

void ClearNamePools() {
  // The persons' pointers go first, since the entries they point to are deleted next. Their name
  // ids stay as they are.
  ForEachPerson([](CPerson* p) {
    if (p) p->firstName = p->lastName = p->thirdName = nullptr;
  });
  qDeleteAll(g_NameList);
  g_NameList.clear();
  for (int i = 0; i < kNamePoolCount; ++i) {
    g_FirstNamePools[i].clear();
    g_LastNamePools[i].clear();
    g_FirstNameTotals[i] = 0;
    g_LastNameTotals[i] = 0;
  }
}

QStringList ImportNameLists() {
  // The old names are gone even if no list can be read; `problems` then holds one line for each
  // file.
  ClearNamePools();
  QStringList problems;
  ForEachListLine(kFirstNameListFile, problems,
                  [](const QString& line) { return !line.isEmpty() && ImportWeightedName(line, true); });
  ForEachListLine(kLastNameListFile, problems,
                  [](const QString& line) { return line.size() >= 2 && ImportWeightedName(line, false); });
  ForEachListLine(kNickNameListFile, problems, [](const QString& line) {
    if (line.isEmpty()) return false;
    auto* entry = new CPersonName(line);
    entry->nickname = true;
    g_NameList.append(entry);
    return true;
  });
  // Must run before anything uses an index, such as DrawPersonName or WriteNamePools.
  for (int i = 0; i < g_NameList.size(); ++i) g_NameList[i]->index = i;
  return problems;
}

CPersonName* AddFirstName(const QString& text) { return AddPoolName(text, true); }
CPersonName* AddLastName(const QString& text) { return AddPoolName(text, false); }

// A nickname enters the table but no pool and no total, so random draws never return it.
CPersonName* AddNickName(const QString& text) {
  auto* entry = new CPersonName(text);
  entry->ethnicity = kAddedNamePool;
  entry->nickname = true;
  return AppendName(entry);
}

CPersonName* FindName(const QString& text) {
  // Takes the first match, while FindNameIndex takes the last: for a text at places 4 and 9 this
  // gives entry 4 and the other gives 9.
  for (CPersonName* entry : qAsConst(g_NameList))
    if (TextEquals(entry, text)) return entry;
  return nullptr;
}

int FindNameIndex(const QString& text) {
  for (int i = g_NameList.size() - 1; i >= 0; --i)
    if (TextEquals(g_NameList.at(i), text)) return i;
  return -1;
}

void UseTypedName(const QString& text, TypedNameKind kind, CPersonName*& name, qint32& nameId) {
  // The kind matters only when the text is new; an existing entry of whatever kind is used as it
  // is.
  if (!FindName(text)) {
    switch (kind) {
      case TypedNameKind::kFirst:
        AddFirstName(text);
        break;
      case TypedNameKind::kLast:
        AddLastName(text);
        break;
      case TypedNameKind::kNick:
        AddNickName(text);
        break;
    }
  }
  // Number and pointer both come from this one lookup, so they agree even when the text is in the
  // table twice.
  nameId = FindNameIndex(text);
  name = nameId >= 0 && nameId < g_NameList.size() ? g_NameList.at(nameId) : nullptr;
}

void DrawPersonName(CPerson* person, int firstPool, int lastPool) {
  if (!person) return;
  // A draw that leaves the person without a name of the table falls back to the defaults.
  auto draw = [](CPersonName*& name, qint32& id, int pool, bool first) {
    // A null draw keeps the person's present name, provided its id still lies in the table.
    if (CPersonName* entry = DrawName(pool, first)) {
      name = entry;
      id = entry->index;
    }
    if (!IsTableIndex(id)) {
      name = first ? AddFirstName(kDefaultFirstName) : AddLastName(kDefaultLastName);
      id = name->index;
    }
  };
  draw(person->firstName, person->firstNameId, firstPool, true);
  draw(person->lastName, person->lastNameId, lastPool, false);
}

// May add the default name, so the table can grow by this call.
int DefaultNameIndex(bool first) { return FindOrAdd(first ? kDefaultFirstName : kDefaultLastName, first)->index; }

void LinkPersonNames() {
  auto link = [](CPerson* p) {
    if (!p) return;
    p->firstName = RecordAt(g_NameList, p->firstNameId);
    p->lastName = RecordAt(g_NameList, p->lastNameId);
    p->thirdName = RecordAt(g_NameList, p->thirdNameId);
    // The text "NULL" stands for no third name; pointer and id are cleared together.
    if (p->thirdName && p->thirdName->text == QLatin1String("NULL")) {
      p->thirdName = nullptr;
      p->thirdNameId = kNoIndex;
    }
    // This changes the shared entry itself, so other persons with the same first name id get the
    // new text too.
    if (p->firstName && p->firstName->text.isEmpty()) p->firstName->text = kDefaultFirstName;
    if (!p->firstName) p->firstName = FindOrAdd(kDefaultFirstName, true);
    if (!p->lastName) p->lastName = FindOrAdd(kDefaultLastName, false);
    if (p->lastName->text.isEmpty()) p->lastName->text = kImportedLastName;
  };
  // Removed players are passed over and keep the pointers they had.
  for (CPlayer* p : g_PlayerList)
    if (p && !p->removed) link(p);
  for (CPlayer* p : g_RetiredPlayerList) link(p);
  for (CPersonal* p : g_PersonalList) link(p);
}

void ReadNamePools(QDataStream& in, qint32 /*version*/) {
  // Everything is read into locals and copied to the globals only after the last total has
  // arrived, so a damaged stream leaves the pools unchanged. The name table must be loaded
  // beforehand, as the stored indexes are looked up in it.
  QList<CPersonName*> last[kNamePoolCount], first[kNamePoolCount];
  qint32 lastTotals[kNamePoolCount], firstTotals[kNamePoolCount];
  for (QList<CPersonName*>* pools : {last, first}) {
    for (int p = 0; p < kNamePoolCount; ++p) {
      const qint32 n = ReadCount(in, g_NameList.size());
      for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        qint32 index = -1;
        in >> index;
        // A failed read leaves 0 in `index`, which would pass the table check and put the first
        // name into the pool.
        if (in.status() != QDataStream::Ok) break;
        if (!IsTableIndex(index)) {
          MarkCorrupt(in);
          break;
        }
        pools[p].append(g_NameList.at(index));
      }
    }
  }
  ReadArray(in, lastTotals);
  ReadArray(in, firstTotals);
  if (in.status() != QDataStream::Ok) return;
  for (int p = 0; p < kNamePoolCount; ++p) {
    g_LastNamePools[p] = last[p];
    g_FirstNamePools[p] = first[p];
    g_LastNameTotals[p] = lastTotals[p];
    g_FirstNameTotals[p] = firstTotals[p];
  }
}

void WriteNamePools(QDataStream& out) {
  // Last names come before first names, in the pools and in the totals below, as ReadNamePools
  // expects.
  for (const QList<CPersonName*>* pools : {g_LastNamePools, g_FirstNamePools}) {
    for (int p = 0; p < kNamePoolCount; ++p) {
      out << static_cast<qint32>(pools[p].size());
      for (const CPersonName* entry : pools[p]) out << entry->index;
    }
  }
  WriteArray(out, g_LastNameTotals);
  WriteArray(out, g_FirstNameTotals);
}
