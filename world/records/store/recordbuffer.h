#pragma once
#include <QByteArray>
#include <QDataStream>
#include <QDate>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

class Xxh64;

// In-memory devices of the record files. A record file is read from one buffer and written
// through one; the streams' own readers and writers reach them through QIODevice, and the record
// readers and writers of streamutil.h read and write their values straight from and to the bytes,
// in the stream's big-endian layout. Both devices are sequential: the one position is theirs, so
// reads and writes of either kind may follow each other in any order.

// The bytes of a record buffer. Large ones lie in memory mapped for them, in huge pages where
// the system has them: far fewer page faults than a heap block of the same size.
struct RecordBufferBytes {
  RecordBufferBytes() = default;
  ~RecordBufferBytes() { Release(); }
  RecordBufferBytes(const RecordBufferBytes&) = delete;
  RecordBufferBytes& operator=(const RecordBufferBytes&) = delete;

  // Room for at least `capacity` bytes, the first `keep` of them kept; false when there is no memory.
  bool Reserve(qint64 capacity, qint64 keep);
  void Release();

  char* begin = nullptr;
  qint64 capacity = 0;
  bool mapped = false;
};

// What a reader keeps from the records of a buffer for those after them (such as a list the next
// record may repeat, with the bytes it was read from): dropped when the buffer reads another file
// or goes, so that it never outlives the bytes it names.
class RecordReadMemo {
 public:
  virtual ~RecordReadMemo() = default;
};

class RecordReadBuffer final : public QIODevice {
  Q_OBJECT

 public:
  explicit RecordReadBuffer(QObject* parent = nullptr) : QIODevice(parent) {}
  ~RecordReadBuffer() override;
  RecordReadBuffer(const RecordReadBuffer&) = delete;
  RecordReadBuffer& operator=(const RecordReadBuffer&) = delete;

  // Reads what is left of `file` and opens for reading from its start; false (and closed) when
  // the file cannot be read. With a digest, the bytes are added to it as they are read, in
  // pieces that are still in the cache.
  bool ReadAll(QFileDevice& file, Xxh64* digest = nullptr);
  // Opens for reading what is left of `file` piece by piece: the buffer holds a window of about
  // `window` bytes and reads on as the readers take them (Fill), so that a large file needs no
  // memory of its size. `file` and `digest` must outlive the reads. False (and closed) when the
  // first piece cannot be read.
  bool ReadInPieces(QFileDevice& file, qint64 window, Xxh64* digest = nullptr);

  // The bytes after the cursor that lie in memory: with a file read in pieces, those of the window.
  const char* Cursor() const { return m_begin + m_pos; }
  qint64 Left() const { return m_size - m_pos; }
  void Skip(qint64 n) { m_pos += n; }
  // Makes at least `n` bytes after the cursor lie in memory, reading on when the file is read
  // in pieces (which moves the bytes: pointers into them and the memo are gone); false when the
  // file holds fewer, or a read failed.
  Q_ALWAYS_INLINE bool Fill(qint64 n) { return n <= Left() || ReadOn(n); }
  // Reads the rest of a file read in pieces, adding it to the digest; false when a read failed.
  bool ReadToEnd();
  bool ReadFailed() const { return m_readFailed; }

  // Reads that skip the stream's status (see VersionedStreamReader): open once a reader has seen
  // the status of the stream on this buffer good, closed by anything that may change it: a read
  // through the device (the stream's own readers), and a status a reader sets itself, which it
  // tells with NoteStatusSet. While they are open, the status is good.
  bool FastReadsOpen() const { return m_fastReads; }
  void OpenFastReads() {
    m_fastReads = true;
    m_fastSize = m_size;
  }
  void NoteStatusSet() {
    m_fastReads = false;
    m_fastSize = 0;
  }
  // Fast reads are open and `n` bytes after the cursor lie in memory.
  Q_ALWAYS_INLINE bool FastFits(qint64 n) const { return n <= m_fastSize - m_pos; }

  // The memo of the bytes read last; null until a reader sets one.
  RecordReadMemo* Memo() const { return m_memo.get(); }
  void SetMemo(std::unique_ptr<RecordReadMemo> memo) { m_memo = std::move(memo); }

  // Counted over the whole file (a file read in pieces: as large as it was when opened).
  bool isSequential() const override { return true; }
  qint64 pos() const override { return m_start + m_pos; }
  qint64 size() const override { return m_start + m_size + m_unread; }
  bool atEnd() const override { return m_pos >= m_size && m_unread <= 0; }
  qint64 bytesAvailable() const override { return Left() + m_unread; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  void Reset();
  // After the bytes held changed: open fast reads cover them.
  void FastSizeChanged() { m_fastSize = m_fastReads ? m_size : 0; }
  bool ReadOn(qint64 n);
  // Reads into the room after the bytes held until it is full or the file ends.
  bool ReadPieces();

  RecordBufferBytes m_bytes;
  const char* m_begin = nullptr;
  qint64 m_size = 0;
  qint64 m_pos = 0;
  std::unique_ptr<RecordReadMemo> m_memo;
  // A file read in pieces: the file, the bytes of it before the window, those not read yet (as
  // far as its size when opened tells), the window's size, and the digest.
  QFileDevice* m_file = nullptr;
  qint64 m_start = 0;
  qint64 m_unread = 0;
  qint64 m_window = 0;
  Xxh64* m_digest = nullptr;
  bool m_readFailed = false;
  bool m_fastReads = false;
  qint64 m_fastSize = 0;  // m_size while fast reads are open, else 0
};

// Holds what is written, or, with a sink, hands it on in pieces of about a chunk: the file is
// written while it is made, from memory that stays in the cache.
class RecordWriteBuffer final : public QIODevice {
  Q_OBJECT

 public:
  // Takes the next `n` bytes of the output, in order; false stops the writes (the buffer fails).
  using Sink = std::function<bool(const char* bytes, qint64 n)>;

  explicit RecordWriteBuffer(QObject* parent = nullptr);
  ~RecordWriteBuffer() override;
  RecordWriteBuffer(const RecordWriteBuffer&) = delete;
  RecordWriteBuffer& operator=(const RecordWriteBuffer&) = delete;

  // From now on the bytes go to `sink` whenever the buffer holds `chunk` of them, and on Drain.
  void SetSink(Sink sink, qint64 chunk);
  // Hands what the buffer holds to the sink; false when the buffer has failed.
  bool Drain();

  void Append(const void* bytes, qint64 n) {
    if (char* at = Extend(n)) memcpy(at, bytes, size_t(n));
  }
  // Room for n more bytes, counted as written; null (and the buffer failed) without memory or
  // when the sink refuses.
  Q_ALWAYS_INLINE char* Extend(qint64 n) {
    char* at = m_at;
    if (Q_UNLIKELY(n > m_limit - at)) return ExtendSlowly(n);
    m_at = at + n;
    return at;
  }
  // Extend for a value of a fixed size: on the fast path the room is known to be there.
  template <qint64 n>
  Q_ALWAYS_INLINE char* ExtendBy() {
    static_assert(n > 0, "a value takes room");
    char* at = m_at;
    if (Q_UNLIKELY(n > m_limit - at)) return ExtendSlowly(n);
    Q_ASSUME(at != nullptr);
    m_at = at + n;
    return at;
  }
  // Room for at least n more bytes after the cursor, for values put without a check (PutInRoom).
  // Once the buffer has failed, the room is a scratch block whose bytes are dropped.
  Q_ALWAYS_INLINE void MakeRoom(qint64 n) {
    if (Q_UNLIKELY(n > m_limit - m_at)) MakeRoomSlowly(n);
  }
  // Stores an integer or bool at the cursor, in room made before.
  template <class T>
  Q_ALWAYS_INLINE void PutInRoom(T value);
  bool Failed() const { return m_failed; }
  // The bytes not yet handed to a sink: without one, all that was written.
  const char* Bytes() const { return m_bytes; }
  qint64 Held() const { return m_at - m_bytes; }

  bool isSequential() const override { return true; }
  qint64 pos() const override { return m_drained + Held(); }
  qint64 size() const override { return m_drained + Held(); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  char* ExtendSlowly(qint64 n);
  void MakeRoomSlowly(qint64 n);
  bool Grow(qint64 n);

  RecordBufferBytes m_storage;
  // The bytes held run from m_bytes to the cursor m_at, the room from there to m_limit.
  char* m_bytes = nullptr;
  char* m_at = nullptr;
  char* m_limit = nullptr;
  qint64 m_drained = 0;  // bytes handed to the sink
  Sink m_sink;
  qint64 m_chunk = 0;
  bool m_failed = false;
  std::unique_ptr<char[]> m_scratch;  // the room of a failed buffer
  qint64 m_scratchSize = 0;
};

// While kept, the memory of a finished write buffer passes to the next one made on the thread:
// the files of a save are written one after the other, and fresh memory costs a page fault per
// page. Not kept, it is freed.
void KeepRecordWriteMemory(bool keep);
// The same for the read buffers: the files of a load are read one after the other.
void KeepRecordReadMemory(bool keep);

namespace RecordStreamFast {
// The values the devices read and write themselves: integers of 1 to 8 bytes and bool, as the
// stream stores them.
template <class T>
constexpr bool kInteger =
    std::is_same<T, qint8>::value || std::is_same<T, quint8>::value || std::is_same<T, qint16>::value ||
    std::is_same<T, quint16>::value || std::is_same<T, qint32>::value || std::is_same<T, quint32>::value ||
    std::is_same<T, qint64>::value || std::is_same<T, quint64>::value || std::is_same<T, bool>::value;

// The device under `stream` when its values may be read straight from the bytes: a record buffer
// streamed big-endian, with doubles of 8 bytes, in a format from `oldestVersion` on (writes: the
// Qt 5 formats, the only ones written, on which the layout of a date depends). Every record and
// sub-record reader asks, so the device is told by its class's meta-object (the classes are
// final) rather than by a cast that compares class names.
template <class Device>
inline Device* RecordBufferOf(QDataStream& stream, int oldestVersion) {
  QIODevice* device = stream.device();
  if (!device || device->metaObject() != &Device::staticMetaObject || stream.byteOrder() != QDataStream::BigEndian ||
      stream.floatingPointPrecision() != QDataStream::DoublePrecision || stream.version() < oldestVersion)
    return nullptr;
  return static_cast<Device*>(device);
}
inline RecordReadBuffer* ReadBufferOf(QDataStream& stream) {
  return RecordBufferOf<RecordReadBuffer>(stream, QDataStream::Qt_4_6);
}
inline RecordWriteBuffer* WriteBufferOf(QDataStream& stream) {
  return RecordBufferOf<RecordWriteBuffer>(stream, QDataStream::Qt_5_0);
}

// Sets a read failure on `stream` (kept only while the status is good, as the stream keeps its
// first) and tells the record buffer under it, if any.
inline void SetReadStatus(QDataStream& stream, QDataStream::Status status) {
  stream.setStatus(status);
  QIODevice* device = stream.device();
  if (device && device->metaObject() == &RecordReadBuffer::staticMetaObject)
    static_cast<RecordReadBuffer*>(device)->NoteStatusSet();
}

// An integer or bool as the stream stores it at `at`.
template <class T>
Q_ALWAYS_INLINE T Load(const char* at) {
  using Raw = std::make_unsigned_t<std::conditional_t<std::is_same<T, bool>::value, qint8, T>>;
  const Raw raw = qFromBigEndian<Raw>(at);
  if constexpr (std::is_same<T, bool>::value)
    return raw != 0;
  else
    return static_cast<T>(raw);
}

// The values of a fixed size that are loaded as they are stored: the integers, and doubles.
template <class T>
constexpr bool kFixed = kInteger<T> || std::is_same<T, double>::value;

// A value of a fixed size as the stream stores it at `at`.
template <class T>
Q_ALWAYS_INLINE T LoadFixed(const char* at) {
  if constexpr (std::is_same<T, double>::value) {
    const quint64 raw = Load<quint64>(at);
    double value;
    memcpy(&value, &raw, sizeof value);
    return value;
  } else {
    return Load<T>(at);
  }
}

// As QDataStream reads them: a short read takes what is left, yields 0 and marks the stream.
template <class T>
Q_ALWAYS_INLINE void Read(RecordReadBuffer& in, QDataStream& stream, T& value) {
  if (!in.Fill(qint64(sizeof(T)))) {
    value = T();
    in.Skip(in.Left());
    stream.setStatus(QDataStream::ReadPastEnd);
    in.NoteStatusSet();
    return;
  }
  value = Load<T>(in.Cursor());
  in.Skip(sizeof(T));
}
inline void Read(RecordReadBuffer& in, QDataStream& stream, double& value) {
  quint64 raw = 0;
  Read(in, stream, raw);
  memcpy(&value, &raw, sizeof value);
}
inline void Read(RecordReadBuffer& in, QDataStream& stream, float& value) {
  double wide = 0;
  Read(in, stream, wide);
  value = float(wide);
}
// A byte length (0xffffffff: a null string), then UTF-16 big-endian.
inline void Read(RecordReadBuffer& in, QDataStream& stream, QString& value) {
  quint32 bytes = 0;  // 0 when cut off: an empty string, as the stream reads it
  Read(in, stream, bytes);
  if (bytes == 0xffffffffu) {
    value.clear();
  } else if (bytes == 0) {
    value = QString(QLatin1String(""));
  } else if (bytes & 1) {
    value.clear();
    stream.setStatus(QDataStream::ReadCorruptData);
    in.NoteStatusSet();
  } else if (!in.Fill(qint64(bytes))) {
    value.clear();
    in.Skip(in.Left());
    stream.setStatus(QDataStream::ReadPastEnd);
    in.NoteStatusSet();
  } else {
    const int length = int(bytes / 2);
    value.resize(length);
    qFromBigEndian<quint16>(in.Cursor(), length, value.data());
    in.Skip(bytes);
  }
}

// A date as the stream stores it: the Julian day as i64 (Qt 5 formats), or as u32 with 0 for the
// null date (Qt 4 formats). A stored day outside the calendar reads as the null date.
inline void Read(RecordReadBuffer& in, QDataStream& stream, QDate& value) {
  if (stream.version() < QDataStream::Qt_5_0) {
    quint32 day = 0;
    Read(in, stream, day);
    value = day != 0 ? QDate::fromJulianDay(day) : QDate();
  } else {
    qint64 day = 0;
    Read(in, stream, day);
    value = QDate::fromJulianDay(day);
  }
}

static_assert(sizeof(bool) == 1, "a bool is stored in one byte");

// Values of 2 to 8 bytes are stored as integers of their size, not as chars: the compiler then
// knows that the store leaves the buffer's cursor and the writers' pointers as they were, and
// keeps them in registers from one value of a record to the next.
#ifdef Q_PACKED
template <class Raw>
struct StoredValue {
  Raw raw;
} Q_PACKED;
#endif

// Stores an integer or bool as the stream writes it; returns the end of its bytes.
template <class T>
Q_ALWAYS_INLINE char* Store(char* at, T value) {
  using Raw = std::make_unsigned_t<std::conditional_t<std::is_same<T, bool>::value, qint8, T>>;
#ifdef Q_PACKED
  if constexpr (sizeof(Raw) == 1)
    *at = char(value);
  else
    reinterpret_cast<StoredValue<Raw>*>(at)->raw = qToBigEndian(static_cast<Raw>(value));
#else
  qToBigEndian(static_cast<Raw>(value), at);
#endif
  return at + sizeof(Raw);
}
}  // namespace RecordStreamFast

template <class T>
Q_ALWAYS_INLINE void RecordWriteBuffer::PutInRoom(T value) {
  m_at = RecordStreamFast::Store(m_at, value);
}

namespace RecordStreamFast {
template <class T>
Q_ALWAYS_INLINE void Write(RecordWriteBuffer& out, T value) {
  if (char* at = out.ExtendBy<qint64(sizeof(T))>()) Store(at, value);
}
inline void Write(RecordWriteBuffer& out, double value) {
  quint64 raw = 0;
  memcpy(&raw, &value, sizeof raw);
  Write(out, raw);
}
inline void Write(RecordWriteBuffer& out, float value) { Write(out, double(value)); }
inline void Write(RecordWriteBuffer& out, const QDate& value) { Write(out, qint64(value.toJulianDay())); }
inline void Write(RecordWriteBuffer& out, const QString& value) {
  if (value.isNull()) {
    Write(out, quint32(0xffffffffu));
    return;
  }
  const int length = value.size();
  Write(out, quint32(length) * 2);
  if (char* at = out.Extend(qint64(length) * 2)) qToBigEndian<quint16>(value.utf16(), length, at);
}

// The types the devices take themselves; others go through the stream.
template <class T>
constexpr bool kDirect = kInteger<T> || std::is_same<T, double>::value || std::is_same<T, float>::value ||
                         std::is_same<T, QString>::value || std::is_same<T, QDate>::value;
}  // namespace RecordStreamFast
