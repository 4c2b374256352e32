#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>

#include "world/records/store/recordbuffer.h"

// The bytes `write` puts into a record buffer that hands them on every `piece` bytes.
template <class Write>
QByteArray WriteInPieces(qint64 piece, const Write& write) {
  QByteArray bytes;
  RecordWriteBuffer buffer;
  buffer.SetSink(
      [&](const char* data, qint64 n) {
        bytes.append(data, int(n));
        return true;
      },
      piece);
  QDataStream out(&buffer);
  out.setVersion(QDataStream::Qt_5_15);
  write(out);
  EXPECT_TRUE(buffer.Drain());
  EXPECT_EQ(buffer.size(), bytes.size());
  return bytes;
}
