/*
 * Streams one inbox entry; both directions must keep the same field order, which does not depend
 * on the version.
 */
#include "world/records/inbox.h"

#include <QDataStream>

void CInboxEntry::Write(QDataStream& out) const {
  out << slotNumber << deleted << read << flagged << answered << messageId << recipient;
}

void CInboxEntry::Read(QDataStream& in, qint32 /*version*/) {
  in >> slotNumber >> deleted >> read >> flagged >> answered >> messageId >> recipient;
}
