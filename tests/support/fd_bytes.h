#pragma once
#include <unistd.h>

#include <QByteArray>

// Whole writes and reads on a pipe or file descriptor, for tests that talk to a child process.
inline bool WriteAll(int fd, const QByteArray& bytes) {
  for (qint64 done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Everything up to the end of the stream.
inline QByteArray ReadAll(int fd) {
  QByteArray bytes;
  char buffer[65536];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<int>(n));
  return bytes;
}
