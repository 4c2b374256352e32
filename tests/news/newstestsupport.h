// Helpers of the news generator tests: a recording text source, the game's own texts, and the
// last posted message.
#pragma once
#include <QList>
#include <QPair>
#include <QString>

#include "support/test_paths.h"
#include "world/records/database/database.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/texts/textlibrary.h"

// While alive, every text request is recorded and answered "[T<category>]".
class TextRecorder {
 public:
  using Pair = QPair<const void*, int>;
  TextRecorder() {
    CTextLibrary::SetRequestHandler([this](const CTextRequest& r) {
      requests << r;
      return QStringLiteral("[T%1]").arg(r.category);
    });
  }
  ~TextRecorder() { CTextLibrary::SetRequestHandler({}); }

  QList<int> Categories() const {
    QList<int> ids;
    for (const CTextRequest& r : requests) ids << r.category;
    return ids;
  }
  // The pairs of request i up to the first unused (null, 16) one.
  QList<Pair> Objects(int i) const {
    QList<Pair> pairs;
    const CTextRequest& r = requests.at(i);
    for (int k = 0; k < CTextContext::kRequestSlots; ++k) {
      if (!r.objects[k].Get() && r.kinds[k] == kTextNone) break;
      pairs << Pair(r.objects[k].Get(), r.kinds[k]);
    }
    return pairs;
  }

  QList<CTextRequest> requests;
};

// While alive, the game's "english.xml" is the global library.
class GameTexts {
 public:
  GameTexts() {
    loaded = library.LoadFromFolder(TestSourceDir() + QStringLiteral("/data/text"), &error);
    g_TextLibrary = &library;
  }
  ~GameTexts() { g_TextLibrary = nullptr; }
  CTextLibrary library;
  QString error;
  bool loaded = false;
};

inline CMessage* LastNews() { return g_Database && !g_Database->news.isEmpty() ? g_Database->news.last() : nullptr; }
inline int NewsCount() { return g_Database ? g_Database->news.size() : 0; }

// The inbox entry of the message for the person; null when he got none.
inline const CInboxEntry* EntryFor(const CMessage* message, qint32 personId) {
  if (!g_Database || !message) return nullptr;
  for (const CInboxEntry* entry : g_Database->inbox)
    if (entry && entry->messageId == message->messageId && entry->recipient == personId) return entry;
  return nullptr;
}

// No text of the message is a failure text of the template engine.
inline bool HasErrorText(CMessage& message) {
  for (const QString& text : {message.GetSubject(), message.GetBody()})
    if (text.contains(QLatin1String("#Error"), Qt::CaseInsensitive) || text.contains(QLatin1String("[%"))) return true;
  return false;
}
