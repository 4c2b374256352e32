#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QVector>
#include <cstddef>

// Small helpers shared by the record readers and writers.
// A reader that finds an impossible value marks the stream as corrupt; the file reader then
// refuses the whole file with a message that names it.

inline void MarkCorrupt(QDataStream& in) {
  if (in.status() == QDataStream::Ok) in.setStatus(QDataStream::ReadCorruptData);
}

// Reads an item that files of version `version` carry only when version > `after`;
// otherwise the item keeps its default.
template <class T>
inline void ReadSince(QDataStream& in, qint32 version, qint32 after, T& value) {
  if (version > after) in >> value;
}

// Reads an i32 count and checks it against [0, max] and against the bytes left when each entry
// takes at least entryBytes; a bad count marks the stream corrupt and yields 0.
inline qint32 ReadCount(QDataStream& in, qint32 max, qint64 entryBytes = 1) {
  qint32 n = 0;
  in >> n;
  if (in.status() != QDataStream::Ok) return 0;
  if (n < 0 || n > max || (in.device() && qint64(n) * entryBytes > in.device()->bytesAvailable())) {
    MarkCorrupt(in);
    return 0;
  }
  return n;
}

// An i32 count followed by the values.
template <class T>
inline void ReadCountedList(QDataStream& in, QList<T>& out, qint32 max = 1 << 20) {
  out.clear();
  const qint32 n = ReadCount(in, max);
  out.reserve(n);
  for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
    T v{};
    in >> v;
    out.append(v);
  }
}

template <class T>
inline void WriteCountedList(QDataStream& out, const QList<T>& list) {
  out << static_cast<qint32>(list.size());
  for (const T& v : list) out << v;
}

// The same for vectors; values are appended to what `out` already holds.
template <class T>
inline void AppendCountedVector(QDataStream& in, QVector<T>& out, qint32 max = 1 << 20) {
  const qint32 n = ReadCount(in, max);
  out.reserve(out.size() + n);
  for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
    T v{};
    in >> v;
    out.append(v);
  }
}

template <class T>
inline void WriteCountedVector(QDataStream& out, const QVector<T>& values) {
  out << static_cast<qint32>(values.size());
  for (const T& v : values) out << v;
}

// An i32 count followed by owned records; each record is created, appended, then read
// by readOne(stream, record).
template <class T, class ReadFn>
inline void ReadOwnedRecords(QDataStream& in, QList<T*>& out, ReadFn readOne, qint32 max = 1 << 20) {
  const qint32 n = ReadCount(in, max);
  for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
    auto* record = new T();
    out.append(record);
    readOne(in, *record);
  }
}

template <class T, class WriteFn>
inline void WriteOwnedRecords(QDataStream& out, const QList<T*>& list, WriteFn writeOne) {
  out << static_cast<qint32>(list.size());
  for (const T* record : list) writeOne(out, *record);
}

// A date as three i32: year, month, day (a null date as 0, 0, 0).
inline QDate ReadDateYmd(QDataStream& in) {
  qint32 y = 0, m = 0, d = 0;
  in >> y >> m >> d;
  return QDate(y, m, d);
}

inline void WriteDateYmd(QDataStream& out, const QDate& date) {
  out << static_cast<qint32>(date.year()) << static_cast<qint32>(date.month()) << static_cast<qint32>(date.day());
}

// A fixed-size table written as its values only.
template <class T, std::size_t N>
inline void ReadArray(QDataStream& in, T (&values)[N]) {
  for (std::size_t i = 0; i < N; ++i) in >> values[i];
}

template <class T, std::size_t N>
inline void WriteArray(QDataStream& out, const T (&values)[N]) {
  for (std::size_t i = 0; i < N; ++i) out << values[i];
}

// Bases of the table-driven record readers and writers: a record lists its items in stream
// order, each with the file version that added it, and one reader and one writer walk the list.
// The reader reads an item when the file's version is at least that version and the stream is
// still good; otherwise the item keeps its value. The writer writes every item.
class VersionedStreamReader {
 public:
  VersionedStreamReader(QDataStream& in, qint32 version) : m_in(in), m_version(version) {}

  template <class T>
  void operator()(qint32 since, T& value) {
    if (Has(since)) m_in >> value;
  }

 protected:
  bool Ok() const { return m_in.status() == QDataStream::Ok; }
  bool Has(qint32 since) const { return m_version >= since && Ok(); }
  template <class T>
  T Get() {
    T value{};
    m_in >> value;
    return value;
  }

  QDataStream& m_in;
  qint32 m_version;
};

class VersionedStreamWriter {
 public:
  explicit VersionedStreamWriter(QDataStream& out) : m_out(out) {}

  template <class T>
  void operator()(qint32, const T& value) {
    m_out << value;
  }

 protected:
  QDataStream& m_out;
};
