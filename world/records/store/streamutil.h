#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QVector>
#include <cstddef>
#include <iterator>
#include <type_traits>

#include "world/records/store/recordbuffer.h"
#include "world/records/store/ymddates.h"

// Small helpers shared by the record readers and writers.
// A reader that finds an impossible value marks the stream as corrupt; the file reader then
// refuses the whole file with a message that names it.

inline void MarkCorrupt(QDataStream& in) { RecordStreamFast::SetReadStatus(in, QDataStream::ReadCorruptData); }
// The same for a record cut off.
inline void MarkTruncated(QDataStream& in) { RecordStreamFast::SetReadStatus(in, QDataStream::ReadPastEnd); }

// File versions gate items one way throughout: an item is read from the version that added it
// on, inclusive; an item removed later is read from the version that added it up to, but not
// including, the version that removed it. Each record file names its versions in a header
// beside its record kind: kWith... the version that added an item, kWithout... the one that
// removed it, kCurrent the one this program writes.

// Reads an item that files carry from version `since` on; in older files it keeps its value.
template <class T>
inline void ReadFromVersion(QDataStream& in, qint32 version, qint32 since, T& value) {
  if (version >= since) in >> value;
}

// Reads each value as `in >> value` reads it: straight from the record buffer when the stream
// reads one (see RecordStreamFast::kDirect).
template <class... T>
inline void ReadEach(QDataStream& in, T&... values) {
  RecordReadBuffer* buffer = RecordStreamFast::ReadBufferOf(in);
  const auto one = [&](auto& value) {
    if constexpr (RecordStreamFast::kDirect<std::decay_t<decltype(value)>>) {
      if (buffer) return RecordStreamFast::Read(*buffer, in, value);
    }
    in >> value;
  };
  (one(values), ...);
}

// Reads an i32 count and checks it against [0, max] and against the bytes left when each entry
// takes at least entryBytes; a bad count marks the stream corrupt and yields 0.
inline qint32 ReadCount(QDataStream& in, qint32 max, qint64 entryBytes = 1) {
  qint32 n = 0;
  if (RecordReadBuffer* buffer = RecordStreamFast::ReadBufferOf(in))
    RecordStreamFast::Read(*buffer, in, n);
  else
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
  out.reserve(out.size() + n);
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
  return YmdDates::Join(y, m, d);
}

inline void WriteDateYmd(QDataStream& out, const QDate& date) {
  int y = 0, m = 0, d = 0;
  YmdDates::Split(date, &y, &m, &d);
  out << static_cast<qint32>(y) << static_cast<qint32>(m) << static_cast<qint32>(d);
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
// still good; otherwise the item keeps its value. Items that later versions removed are listed
// with the version that added them and the one that removed them: the reader reads them from
// the files between, the writer never writes them. The writer writes every other item.
class VersionedStreamReader {
 public:
  static constexpr qint32 kMaxEntries = 1 << 20;

  VersionedStreamReader(QDataStream& in, qint32 version)
      : m_in(in), m_version(version), m_buffer(RecordStreamFast::ReadBufferOf(in)) {}

  // The stream's status is asked only when it may have changed since a reader last saw it good
  // (see RecordReadBuffer::FastReadsOpen): a record asks before each of its hundreds of values.
  Q_ALWAYS_INLINE bool Ok() const { return (m_buffer && m_buffer->FastReadsOpen()) || StatusOk(); }

  template <class T>
  Q_ALWAYS_INLINE void operator()(qint32 since, T& value) {
    if constexpr (RecordStreamFast::kFixed<T>) {
      // While fast reads are open, the status is good: the value is read as Take reads it.
      if (Q_UNLIKELY(m_version < since)) return;
      if (Q_LIKELY(m_buffer && m_buffer->FastFits(qint64(sizeof(T))))) {
        value = RecordStreamFast::LoadFixed<T>(m_buffer->Cursor());
        m_buffer->Skip(qint64(sizeof(T)));
        return;
      }
    }
    if (Has(since)) Take(value);
  }
  // A fixed-size table, its values only.
  template <class T, std::size_t N>
  void operator()(qint32 since, T (&values)[N]) {
    if (Has(since)) TakeAll(values, N);
  }
  // A date as year, month, day.
  void Ymd(qint32 since, QDate& date) {
    if (!Has(since)) return;
    qint32 ymd[3] = {};
    TakeAll(ymd, 3);
    date = YmdDates::Join(ymd[0], ymd[1], ymd[2]);
  }
  // `count` values of type T that files of versions [since, removedIn) carry, read and dropped.
  template <class T>
  void Dropped(qint32 since, qint32 removedIn, int count = 1) {
    if (!HasUntil(since, removedIn)) return;
    for (int i = 0; i < count; ++i) Get<T>();
  }
  // An i32 count (refused above `max` or when `entryBytes` per entry cannot fit), then the
  // values; replaces the list (a QList or QVector).
  template <class C>
  void List(qint32 since, C& list, qint64 entryBytes = 1, qint32 max = kMaxEntries) {
    if (!Has(since)) return;
    if (HoldsNext(list, entryBytes, max)) return;
    list.clear();
    ReadValues(list, entryBytes, max);
  }
  // The same, appending to what the list holds.
  template <class C>
  void Append(qint32 since, C& list, qint64 entryBytes = 1, qint32 max = kMaxEntries) {
    if (Has(since)) ReadValues(list, entryBytes, max);
  }
  // An i32 count of at most the table's size, then that many values from the table's start;
  // the others keep their values.
  template <class C>
  void Leading(qint32 since, C& values, qint64 entryBytes = 1) {
    if (!Has(since)) return;
    const qint32 n = Count(static_cast<qint32>(std::size(values)), entryBytes);
    using V = std::decay_t<decltype(*std::begin(values))>;
    if constexpr (RecordStreamFast::kFixed<V>) {
      // The takes of values that are all there leave the status as it is (good after the count).
      if (n > 0 && m_buffer && m_buffer->Left() >= qint64(n) * qint64(sizeof(V))) {
        TakeAll(std::begin(values), std::size_t(n));
        return;
      }
    }
    for (qint32 i = 0; i < n && Ok(); ++i) Take(values[i]);
  }
  // An i32 count, then owned records, each created, appended and read at the file's version.
  template <class R>
  void Records(qint32 since, QList<R*>& list, qint64 minBytes, qint32 max = kMaxEntries) {
    if (!Has(since)) return;
    const qint32 n = Count(max, minBytes);
    list.reserve(list.size() + n);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      auto* record = new R();
      list.append(record);
      record->Read(m_in, m_version);
    }
  }

 protected:
  // An i32 count, as ReadCount reads and checks it.
  qint32 Count(qint32 max, qint64 entryBytes = 1) {
    if (!m_buffer) return ReadCount(m_in, max, entryBytes);
    qint32 n = 0;
    RecordStreamFast::Read(*m_buffer, m_in, n);
    if (!Ok()) return 0;
    if (n < 0 || n > max || qint64(n) * entryBytes > m_buffer->bytesAvailable()) {
      MarkCorrupt(m_in);
      return 0;
    }
    return n;
  }
  // The file carries the items that version `since` added (and the stream is still good).
  bool Has(qint32 since) const { return m_version >= since && Ok(); }
  // The file carries the items of versions [since, removedIn) (and the stream is still good).
  bool HasUntil(qint32 since, qint32 removedIn) const { return Has(since) && m_version < removedIn; }
  template <class T>
  T Get() {
    T value{};
    Take(value);
    return value;
  }
  // One value: straight from the record buffer when the stream reads one, else through the stream.
  template <class T>
  Q_ALWAYS_INLINE void Take(T& value) {
    if constexpr (RecordStreamFast::kDirect<T>) {
      if (m_buffer) {
        RecordStreamFast::Read(*m_buffer, m_in, value);
        return;
      }
    }
    m_in >> value;
  }
  // Whether `list` holds the count and integers stored next, as a new record's list often does: then
  // they are passed over and the list stays as it is (shared, when it is). The count is checked
  // as Count checks it.
  template <class C>
  bool HoldsNext(const C& list, qint64 entryBytes, qint32 max) {
    using V = typename C::value_type;
    if constexpr (RecordStreamFast::kInteger<V>) {
      const qint64 n = list.size();
      const qint64 bytes = 4 + n * qint64(sizeof(V));
      if (n == 0 || n > max || !m_buffer || !Ok() || m_buffer->Left() < bytes) return false;
      const char* at = m_buffer->Cursor();
      if (RecordStreamFast::Load<qint32>(at) != n || n * entryBytes > m_buffer->bytesAvailable() - 4) return false;
      at += 4;
      for (const V& value : list) {
        if (RecordStreamFast::Load<V>(at) != value) return false;
        at += sizeof(V);
      }
      m_buffer->Skip(bytes);
      return true;
    }
    return false;
  }
  // `n` values into `out`, as n takes read them: when all are there, in one pass.
  template <class It>
  void TakeAll(It out, std::size_t n) {
    using T = std::decay_t<decltype(*out)>;
    if constexpr (RecordStreamFast::kFixed<T>) {
      if (m_buffer && m_buffer->Left() >= qint64(n * sizeof(T))) {
        const char* at = m_buffer->Cursor();
        for (std::size_t i = 0; i < n; ++i, ++out, at += sizeof(T)) *out = RecordStreamFast::LoadFixed<T>(at);
        m_buffer->Skip(qint64(n * sizeof(T)));
        return;
      }
    }
    for (std::size_t i = 0; i < n; ++i, ++out) Take(*out);
  }
  template <class C>
  void ReadValues(C& list, qint64 entryBytes, qint32 max) {
    using V = typename C::value_type;
    const qint32 n = Count(max, entryBytes);
    list.reserve(list.size() + n);
    if constexpr (RecordStreamFast::kFixed<V>) {
      // Values that are all there are taken in one pass.
      if (m_buffer && Ok() && m_buffer->Left() >= qint64(n) * qint64(sizeof(V))) {
        const char* at = m_buffer->Cursor();
        for (qint32 i = 0; i < n; ++i, at += sizeof(V)) list.append(RecordStreamFast::LoadFixed<V>(at));
        m_buffer->Skip(qint64(n) * qint64(sizeof(V)));
        return;
      }
    }
    for (qint32 i = 0; i < n && Ok(); ++i) list.append(Get<V>());
  }

  QDataStream& m_in;
  qint32 m_version;
  RecordReadBuffer* m_buffer;

 private:
  Q_NEVER_INLINE bool StatusOk() const {
    if (m_in.status() != QDataStream::Ok) return false;
    if (m_buffer) m_buffer->OpenFastReads();
    return true;
  }
};

class VersionedStreamWriter {
 public:
  explicit VersionedStreamWriter(QDataStream& out) : m_out(out), m_buffer(RecordStreamFast::WriteBufferOf(out)) {}

  template <class T>
  Q_ALWAYS_INLINE void operator()(qint32, const T& value) {
    Put(value);
  }
  template <class T, std::size_t N>
  void operator()(qint32, const T (&values)[N]) {
    PutAll(values, N);
  }
  void Ymd(qint32, const QDate& date) {
    int y = 0, m = 0, d = 0;  // a null date gives 0, 0, 0
    YmdDates::Split(date, &y, &m, &d);
    Put(static_cast<qint32>(y));
    Put(static_cast<qint32>(m));
    Put(static_cast<qint32>(d));
  }
  template <class T>
  void Dropped(qint32, qint32, int = 1) {}
  template <class C>
  void List(qint32, const C& list, qint64 = 1, qint32 = 0) {
    Counted(list);
  }
  template <class C>
  void Append(qint32, const C& list, qint64 = 1, qint32 = 0) {
    Counted(list);
  }
  template <class C>
  void Leading(qint32, const C& values, qint64 = 1) {
    Counted(values);
  }
  template <class R>
  void Records(qint32, const QList<R*>& list, qint64, qint32 = 0) {
    Put(static_cast<qint32>(list.size()));
    for (const R* record : list) record->Write(m_out);
  }

 protected:
  // An i32 count, then the values.
  template <class C>
  void Counted(const C& values) {
    const auto n = std::size(values);
    Put(static_cast<qint32>(n));
    PutAll(values, n);
  }
  // The n values of a container or table: integers with room made for all of them at once.
  template <class C>
  void PutAll(const C& values, std::size_t n) {
    using V = std::decay_t<decltype(*std::begin(values))>;
    if constexpr (RecordStreamFast::kInteger<V>) {
      if (m_buffer) {
        if (char* at = m_buffer->Extend(qint64(n) * qint64(sizeof(V))))
          for (const V& v : values) at = RecordStreamFast::Store(at, v);
        return;
      }
    }
    for (const auto& v : values) Put(v);
  }
  // One value: straight into the record buffer when the stream writes to one, else through the
  // stream. Inlined: a record writes hundreds of values, each a few instructions.
  template <class T>
  Q_ALWAYS_INLINE void Put(const T& value) {
    if constexpr (RecordStreamFast::kDirect<T>) {
      if (m_buffer) {
        RecordStreamFast::Write(*m_buffer, value);
        return;
      }
    }
    m_out << value;
  }

  QDataStream& m_out;
  RecordWriteBuffer* m_buffer;
};

// A record writer for a record buffer in two passes over the same item table. The counting pass
// (kWrite false) adds up the bytes of the values the writing pass puts without a check: integers,
// bools, floating-point values and dates, alone or in fixed tables, and the counts of lists and
// sub-records. Those bytes are the same for every record of a kind, so a writer counts them once;
// the writing pass then makes room for that many bytes before the record and after every item of
// its own length (lists, texts, sub-records, values only the stream writes), which it writes with
// the buffer's checks. The bytes are those VersionedStreamWriter writes.
//
// Only Fixed puts a value without a check, and no item written with checks calls it: every item
// is walked the same way by both passes.
template <bool kWrite>
class RecordRunIo {
 public:
  RecordRunIo() = default;  // the counting pass
  RecordRunIo(QDataStream& out, RecordWriteBuffer& buffer, qint64 runBytes)
      : m_out(&out), m_buffer(&buffer), m_run(runBytes) {
    Room();
  }
  qint64 RunBytes() const { return m_bytes; }

  template <class T>
  Q_ALWAYS_INLINE void operator()(qint32, const T& value) {
    Put(value);
  }
  template <class T, std::size_t N>
  void operator()(qint32, const T (&values)[N]) {
    for (const T& v : values) Put(v);
  }
  void Ymd(qint32, const QDate& date) {
    int y = 0, m = 0, d = 0;  // a null date gives 0, 0, 0
    if (kWrite) YmdDates::Split(date, &y, &m, &d);
    Fixed(static_cast<qint32>(y));
    Fixed(static_cast<qint32>(m));
    Fixed(static_cast<qint32>(d));
  }
  template <class T>
  void Dropped(qint32, qint32, int = 1) {}
  template <class C>
  void List(qint32, const C& list, qint64 = 1, qint32 = 0) {
    Counted(list);
  }
  template <class C>
  void Append(qint32, const C& list, qint64 = 1, qint32 = 0) {
    Counted(list);
  }
  template <class C>
  void Leading(qint32, const C& values, qint64 = 1) {
    Counted(values);
  }
  template <class R>
  void Records(qint32, const QList<R*>& list, qint64, qint32 = 0) {
    Fixed(static_cast<qint32>(list.size()));
    Through([&](QDataStream& out) {
      for (const R* record : list) record->Write(out);
    });
  }

 protected:
  template <class T>
  static constexpr bool kFixed = RecordStreamFast::kInteger<T> || std::is_same<T, double>::value ||
                                 std::is_same<T, float>::value || std::is_same<T, QDate>::value;

  template <class T>
  Q_ALWAYS_INLINE void Put(const T& value) {
    if constexpr (kFixed<T>) {
      Fixed(value);
    } else if constexpr (std::is_same<T, QString>::value) {
      Checked([&] { RecordStreamFast::Write(*m_buffer, value); });
    } else {
      Through([&](QDataStream& out) { out << value; });
    }
  }
  // A value put in the room made for the record's values of fixed size (counted by the first pass).
  template <class T>
  Q_ALWAYS_INLINE void Fixed(const T& value) {
    if constexpr (!kWrite) {
      m_bytes += std::is_integral<T>::value ? qint64(sizeof(T)) : 8;
    } else if constexpr (std::is_same<T, QDate>::value) {
      m_buffer->PutInRoom(qint64(value.toJulianDay()));
    } else if constexpr (std::is_floating_point<T>::value) {
      const double wide = value;
      quint64 raw = 0;
      memcpy(&raw, &wide, sizeof raw);
      m_buffer->PutInRoom(raw);
    } else {
      m_buffer->PutInRoom(value);
    }
  }
  // An i32 count, then the values: written with the buffer's checks.
  template <class C>
  void Counted(const C& values) {
    Checked([&] {
      using V = std::decay_t<decltype(*std::begin(values))>;
      const auto n = std::size(values);
      RecordStreamFast::Write(*m_buffer, static_cast<qint32>(n));
      if constexpr (RecordStreamFast::kInteger<V>) {
        if (char* at = m_buffer->Extend(qint64(n) * qint64(sizeof(V))))
          for (const V& v : values) at = RecordStreamFast::Store(at, v);
      } else {
        for (const V& v : values) RecordStreamFast::Write(*m_buffer, v);
      }
    });
  }
  // Items the writing pass writes with the buffer's checks (`write()`) or through the stream
  // (`write(stream)`), making room for the fixed values again after them; the counting pass skips them.
  template <class Fn>
  Q_ALWAYS_INLINE void Checked(const Fn& write) {
    if constexpr (kWrite) {
      write();
      Room();
    }
  }
  template <class Fn>
  Q_ALWAYS_INLINE void Through(const Fn& write) {
    if constexpr (kWrite) {
      write(*m_out);
      Room();
    }
  }
  Q_ALWAYS_INLINE void Room() { m_buffer->MakeRoom(m_run); }

  QDataStream* m_out = nullptr;
  RecordWriteBuffer* m_buffer = nullptr;
  qint64 m_run = 0;
  qint64 m_bytes = 0;
};

// Writes `record` by `transfer(io, record)`: into a record buffer in runs, the bytes of its fixed
// values counted by a first pass once per call site, else through the stream with StreamWriter.
template <template <bool> class RunIo, class StreamWriter, class Record, class Transfer>
void WriteRecordInRuns(QDataStream& out, const Record& record, const Transfer& transfer) {
  if (RecordWriteBuffer* buffer = RecordStreamFast::WriteBufferOf(out)) {
    static const qint64 kRunBytes = [&] {
      RunIo<false> count;
      transfer(count, record);
      return count.RunBytes();
    }();
    RunIo<true> writer(out, *buffer, kRunBytes);
    transfer(writer, record);
    return;
  }
  StreamWriter writer(out);
  transfer(writer, record);
}
