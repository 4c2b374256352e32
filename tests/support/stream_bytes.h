#pragma once
#include <QByteArray>
#include <QDataStream>

// Byte images of records for stream tests.

template <class T>
QByteArray WriteBytes(const T& record) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  record.Write(out);
  return bytes;
}

// Reads `record` from `bytes` as a file of `version` wrote it; true when the stream stayed
// sound and every byte was used.
template <class T>
bool ReadBytes(T& record, const QByteArray& bytes, qint32 version) {
  QDataStream in(bytes);
  record.Read(in, version);
  return in.status() == QDataStream::Ok && in.atEnd();
}

// The same for records without version gates.
template <class T>
bool ReadBytes(T& record, const QByteArray& bytes) {
  QDataStream in(bytes);
  record.Read(in);
  return in.status() == QDataStream::Ok && in.atEnd();
}
