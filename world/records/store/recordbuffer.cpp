#include "world/records/store/recordbuffer.h"

#include <algorithm>
#include <cstdlib>

#include "world/records/store/filehash.h"
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

void RecordBufferBytes::Release() {
  if (!begin) return;
#ifdef Q_OS_LINUX
  if (mapped) munmap(begin, size_t(capacity));
#endif
  if (!mapped) free(begin);
  begin = nullptr;
  capacity = 0;
  mapped = false;
}

bool RecordBufferBytes::Reserve(qint64 wanted, qint64 keep) {
  if (wanted <= capacity) return true;
  char* fresh = nullptr;
  bool freshMapped = false;
#ifdef Q_OS_LINUX
  constexpr qint64 kHugePage = 2 << 20;
  if (wanted >= kHugePage) wanted = (wanted + kHugePage - 1) / kHugePage * kHugePage;
  if (mapped) {
    // Moves the pages instead of copying them.
    void* at = mremap(begin, size_t(capacity), size_t(wanted), MREMAP_MAYMOVE);
    if (at != MAP_FAILED) {
      begin = static_cast<char*>(at);
      capacity = wanted;
      return true;
    }
  }
  if (wanted >= kHugePage) {
    void* at = mmap(nullptr, size_t(wanted), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at != MAP_FAILED) {
      madvise(at, size_t(wanted), MADV_HUGEPAGE);
      fresh = static_cast<char*>(at);
      freshMapped = true;
    }
  }
#endif
  if (!fresh) fresh = static_cast<char*>(malloc(size_t(wanted)));
  if (!fresh) return false;
  if (keep > 0) memcpy(fresh, begin, size_t(std::min(keep, capacity)));
  Release();
  begin = fresh;
  capacity = wanted;
  mapped = freshMapped;
  return true;
}

namespace {
void SwapBytes(RecordBufferBytes& a, RecordBufferBytes& b) {
  std::swap(a.begin, b.begin);
  std::swap(a.capacity, b.capacity);
  std::swap(a.mapped, b.mapped);
}

// Memory a finished buffer left for the next one on the thread, while it is kept: the larger
// block stays.
struct SpareBytes {
  RecordBufferBytes* bytes = nullptr;
  bool keep = false;

  void Keep(bool on) {
    keep = on;
    if (!on) {
      delete bytes;
      bytes = nullptr;
    }
  }
  // Hands the spare block, if any, to an empty `to`.
  void TakeInto(RecordBufferBytes& to) {
    if (!bytes || to.begin) return;
    SwapBytes(to, *bytes);
    delete bytes;
    bytes = nullptr;
  }
  void Leave(RecordBufferBytes& from) {
    if (!keep || !from.begin) return;
    if (bytes && bytes->capacity >= from.capacity) return;
    if (!bytes) bytes = new RecordBufferBytes();
    SwapBytes(from, *bytes);
  }
};
thread_local SpareBytes g_spareReadBytes;
}  // namespace

void KeepRecordReadMemory(bool keep) { g_spareReadBytes.Keep(keep); }

RecordReadBuffer::~RecordReadBuffer() {
  m_memo.reset();
  g_spareReadBytes.Leave(m_bytes);
}

void RecordReadBuffer::Reset() {
  NoteStatusSet();
  if (isOpen()) close();
  m_memo.reset();
  m_begin = nullptr;
  m_size = 0;
  m_pos = 0;
  m_file = nullptr;
  m_start = 0;
  m_unread = 0;
  m_window = 0;
  m_digest = nullptr;
  m_readFailed = false;
}

namespace {
// The pieces in which a file is read while it is hashed: small enough to be still in the cache.
constexpr qint64 kDigestPiece = 1 << 20;
}  // namespace

bool RecordReadBuffer::ReadAll(QFileDevice& file, Xxh64* digest) {
  Reset();
  // Room for the size the file has now and one byte more, to see its end; a file that grows
  // meanwhile is read to its end all the same.
  qint64 size = 0;
  g_spareReadBytes.TakeInto(m_bytes);
  if (!m_bytes.Reserve(std::max<qint64>(file.size() - file.pos(), 0) + 1, 0)) return false;
  for (;;) {
    if (size == m_bytes.capacity && !m_bytes.Reserve(2 * m_bytes.capacity, size)) return false;
    const qint64 room = m_bytes.capacity - size;
    const qint64 n = file.read(m_bytes.begin + size, digest ? std::min(room, kDigestPiece) : room);
    if (n < 0) return false;
    if (n == 0) break;
    if (digest) digest->Add(reinterpret_cast<const uchar*>(m_bytes.begin + size), n);
    size += n;
  }
  m_begin = m_bytes.begin;
  m_size = size;
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  return true;
}

bool RecordReadBuffer::ReadInPieces(QFileDevice& file, qint64 window, Xxh64* digest) {
  Reset();
  const qint64 left = std::max<qint64>(file.size() - file.pos(), 0);
  // A file that fits (with the byte that shows its end) is read whole.
  if (left < window) return ReadAll(file, digest);
  g_spareReadBytes.TakeInto(m_bytes);
  if (!m_bytes.Reserve(window, 0)) return false;
  m_file = &file;
  m_digest = digest;
  m_window = window;
  m_unread = left;
  m_begin = m_bytes.begin;
  if (!ReadPieces()) {
    Reset();
    return false;
  }
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  return true;
}

bool RecordReadBuffer::ReadPieces() {
  while (m_file && m_size < m_bytes.capacity) {
    const qint64 room = m_bytes.capacity - m_size;
    const qint64 n = m_file->read(m_bytes.begin + m_size, m_digest ? std::min(room, kDigestPiece) : room);
    if (n < 0) {
      m_readFailed = true;
      m_file = nullptr;
      m_unread = 0;
      FastSizeChanged();
      return false;
    }
    if (n == 0) {
      m_file = nullptr;  // the end
      m_unread = 0;
      break;
    }
    if (m_digest) m_digest->Add(reinterpret_cast<const uchar*>(m_bytes.begin + m_size), n);
    m_size += n;
    m_unread = std::max<qint64>(m_unread - n, 0);
  }
  FastSizeChanged();
  return true;
}

bool RecordReadBuffer::ReadOn(qint64 n) {
  // More than the file holds is not read for (nor made room for).
  if (!m_file || n > Left() + m_unread) return false;
  // The bytes not yet taken move to the front, and the room after them is filled.
  m_memo.reset();
  const qint64 kept = Left();
  if (kept > 0 && m_pos > 0) memmove(m_bytes.begin, m_bytes.begin + m_pos, size_t(kept));
  m_start += m_pos;
  m_pos = 0;
  m_size = kept;
  if (n > m_bytes.capacity && !m_bytes.Reserve(std::max(n, m_window), kept)) {
    m_readFailed = true;
    m_begin = m_bytes.begin;
    FastSizeChanged();
    return false;
  }
  m_begin = m_bytes.begin;
  return ReadPieces() && n <= Left();
}

bool RecordReadBuffer::ReadToEnd() {
  while (m_file) {
    m_memo.reset();
    m_start += m_size;
    m_pos = 0;
    m_size = 0;
    if (!ReadPieces()) return false;
  }
  return !m_readFailed;
}

qint64 RecordReadBuffer::readData(char* data, qint64 maxSize) {
  NoteStatusSet();  // the stream reads for itself: a short read changes its status
  qint64 done = 0;
  while (done < maxSize) {
    const qint64 n = std::min(maxSize - done, Left());
    if (n <= 0) {
      if (!ReadOn(1)) break;
      continue;
    }
    memcpy(data + done, Cursor(), size_t(n));
    m_pos += n;
    done += n;
  }
  return done;
}

namespace {
// The memory a finished write buffer left for the next one, while a save keeps it.
thread_local RecordBufferBytes* g_spareWriteBytes = nullptr;
thread_local bool g_keepWriteBytes = false;
}  // namespace

void KeepRecordWriteMemory(bool keep) {
  g_keepWriteBytes = keep;
  if (!keep) {
    delete g_spareWriteBytes;
    g_spareWriteBytes = nullptr;
  }
}

RecordWriteBuffer::RecordWriteBuffer(QObject* parent) : QIODevice(parent) {
  if (g_spareWriteBytes) {
    SwapBytes(m_storage, *g_spareWriteBytes);
    delete g_spareWriteBytes;
    g_spareWriteBytes = nullptr;
    m_bytes = m_at = m_storage.begin;
    m_limit = m_bytes + m_storage.capacity;
  }
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

RecordWriteBuffer::~RecordWriteBuffer() {
  if (!g_keepWriteBytes || !m_storage.begin) return;
  if (g_spareWriteBytes && g_spareWriteBytes->capacity >= m_storage.capacity) return;
  if (!g_spareWriteBytes) g_spareWriteBytes = new RecordBufferBytes();
  SwapBytes(m_storage, *g_spareWriteBytes);
}

void RecordWriteBuffer::SetSink(Sink sink, qint64 chunk) {
  m_sink = std::move(sink);
  m_chunk = chunk;
}

bool RecordWriteBuffer::Drain() {
  if (m_failed) return false;
  if (!m_sink || m_at == m_bytes) return true;
  if (!m_sink(m_bytes, Held())) {
    m_failed = true;
    return false;
  }
  m_drained += Held();
  m_at = m_bytes;
  return true;
}

qint64 RecordWriteBuffer::writeData(const char* data, qint64 maxSize) {
  char* at = Extend(maxSize);
  if (!at) return -1;
  memcpy(at, data, size_t(maxSize));
  return maxSize;
}

char* RecordWriteBuffer::ExtendSlowly(qint64 n) {
  if (!Grow(n)) return nullptr;
  char* at = m_at;
  m_at = at + n;
  return at;
}

void RecordWriteBuffer::MakeRoomSlowly(qint64 n) {
  if (Grow(n)) return;
  if (n > m_scratchSize) {
    m_scratch.reset(new char[size_t(n)]);
    m_scratchSize = n;
  }
  m_bytes = m_at = m_scratch.get();
  m_limit = m_bytes + m_scratchSize;
}

bool RecordWriteBuffer::Grow(qint64 n) {
  if (m_failed || n < 0) {
    m_failed = true;
    return false;
  }
  const qint64 capacity = m_limit - m_bytes;
  if (m_sink) {
    if (!Drain()) return false;
    if (n <= capacity) return true;
  }
  const qint64 held = Held();
  const qint64 wanted = m_sink ? std::max(n, m_chunk) : std::max<qint64>({held + n, 2 * capacity, 64 * 1024});
  if (!m_storage.Reserve(wanted, held)) {
    m_failed = true;
    return false;
  }
  m_bytes = m_storage.begin;
  m_at = m_bytes + held;
  m_limit = m_bytes + m_storage.capacity;
  return true;
}
