#pragma once
// Small digests for the golden runs: a record's stream form as md5, a player list as its ids.
#include <QCryptographicHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "support/stream_bytes.h"
#include "world/players/player.h"

template <class Record>
QString RecordMd5(const Record& record) {
  return QString::fromLatin1(QCryptographicHash::hash(WriteBytes(record), QCryptographicHash::Md5).toHex());
}

// "-" for an empty slot.
inline QString PlayerIds(const QList<CPlayer*>& players) {
  QStringList ids;
  for (const CPlayer* p : players) ids << (p ? QString::number(p->id) : QStringLiteral("-"));
  return ids.join(QLatin1Char(','));
}
