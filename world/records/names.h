#pragma once
#include <QDataStream>
#include <QList>
#include <QString>
#include <QStringList>

#include "world/records/store/fwd.h"

// An entry of the world-wide name table. Persons keep the index of their first, last and
// third name and a pointer to the entry.
class CPersonName {
 public:
  CPersonName() = default;
  explicit CPersonName(const QString& name) : text(name) {}

  // One "names.dat" entry: text, index, ethnicity, weight, nickname, excluded, firstName.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  QString text;
  qint32 ethnicity = 0;  // pool 0..69; kAddedNamePool holds names added while playing
  qint32 index = 0;      // own position in g_NameList
  qint16 weight = 1;     // draw weight
  bool firstName = false;
  bool nickname = false;  // a third name
  bool excluded = false;  // never drawn by the uniform fallback
};

constexpr int kNamePoolCount = 70;
constexpr int kAddedNamePool = 69;

// Pools of first and last names by ethnicity (entries owned by g_NameList) and the sums of
// their weights.
extern QList<CPersonName*> g_FirstNamePools[kNamePoolCount];
extern QList<CPersonName*> g_LastNamePools[kNamePoolCount];
extern qint32 g_FirstNameTotals[kNamePoolCount];
extern qint32 g_LastNameTotals[kNamePoolCount];

// The data-folder name lists, in the "database" folder of the custom data folder.
extern const char* const kFirstNameListFile;  // "first_names.txt"
extern const char* const kLastNameListFile;   // "names.txt"
extern const char* const kNickNameListFile;   // "nick_names.txt"

// Rebuilds the table and pools from the three name lists. A list missing from the custom
// data folder is taken from the read-only data folder; one missing from both, or one that
// gives no name, or one that is not UTF-8 text, is skipped. Returns "<file>: missing", "<file>:
// not a text file" or "<file>: no usable lines" for each list skipped, for the caller to trace
// and show.
QStringList ImportNameLists();
// Frees every entry, empties the table and the pools and zeroes the totals. Persons lose
// their pointers into the table (their ids stay).
void ClearNamePools();
// After a load: points every person's names at the table and supplies "Jim" / "Unknown".
void LinkPersonNames();
// The table index of the default first ("Jim") or last ("Unknown") name, added when missing.
int DefaultNameIndex(bool first);
// Draws a first name from pool `firstPool` and a last name from pool `lastPool`; a pool
// outside 0..68 or an empty one draws uniformly among all drawable names of that kind.
void DrawPersonName(CPerson* person, int firstPool, int lastPool);

// New entries of pool kAddedNamePool, appended to the table (and, for first and last
// names, to that pool).
CPersonName* AddFirstName(const QString& text);
CPersonName* AddLastName(const QString& text);
CPersonName* AddNickName(const QString& text);

// The first entry whose text equals `text`, or null.
CPersonName* FindName(const QString& text);
// The position of the last entry whose text equals `text`, or -1.
int FindNameIndex(const QString& text);

// What a name typed for a person adds to the table when it lacks the text.
enum class TypedNameKind { kFirst, kLast, kNick };
// Points `name`/`nameId` at the table's entry for a typed name (FindNameIndex's entry), adding
// the text as that kind of name when no entry has it.
void UseTypedName(const QString& text, TypedNameKind kind, CPersonName*& name, qint32& nameId);

// The pool part of "names.dat" that follows the entries: 70 last-name pools and 70
// first-name pools (count, then entry indexes), then 70 last-name and 70 first-name
// totals. Indexes refer to g_NameList positions; an index outside it marks the stream
// corrupt and leaves the pools untouched.
void ReadNamePools(QDataStream& in, qint32 version);
void WriteNamePools(QDataStream& out);
