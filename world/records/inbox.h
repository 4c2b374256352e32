#pragma once
#include "world/records/store/fwd.h"

class QDataStream;

// One delivery of a news item into one human manager's inbox.
class CInboxEntry {
 public:
  CInboxEntry() = default;
  CInboxEntry(qint32 message, qint32 person, bool flag) : messageId(message), recipient(person), flagged(flag) {}

  void Write(QDataStream& out) const;
  void Read(QDataStream& in, qint32 version);

  qint32 messageId = 0;
  qint32 recipient = kNoIndex;  // person id of the human manager
  bool read = false;
  bool deleted = false;  // removed from the inbox; the slot may be reused
  bool flagged = false;  // the message asks for the manager's attention or answer
  bool answered = false;
  qint32 slotNumber = 0;  // 1-based position in the inbox list
};

// Stream size of one inbox entry.
constexpr qint64 kInboxEntryBytes = 4 + 4 + 4 + 4;
