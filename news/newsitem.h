#pragma once
#include <QString>

#include "world/records/store/fwd.h"
#include "world/texts/textlibrary.h"

// The header of a news item or inbox message: dated today, the rest as the generator gives.
struct NewsHeader {
  qint32 delivery = 0;
  qint32 category = 0;
  quint8 typeByte = 0;
  qint32 subjectKind = 0;
  qint32 subjectId = 0;
  qint32 recipientId = kNoIndex;
  qint32 actionCode = -1;
};
CMessage* NewNewsItem(const NewsHeader& header);
// The league's general news about itself (a league notice, type 3), linked to the league.
CMessage* NewLeagueNewsItem(const CLeague& league);

// Up to six (object, kind) pairs of a template request, the unused ones (null, 16).
class NewsObjects {
 public:
  NewsObjects& Add(CTextObject object, int kind);
  // One text of the category for these objects (a copy of the library's result).
  QString Text(int category) const;

 private:
  CTextObject m_objects[CTextContext::kRequestSlots];
  int m_kinds[CTextContext::kRequestSlots] = {kTextNone, kTextNone, kTextNone, kTextNone, kTextNone, kTextNone};
  int m_count = 0;
};

// Subject and body from two templates with the same objects.
void SetTemplateTexts(CMessage& message, int subjectText, int bodyText, const NewsObjects& objects);

// The person id of the team's general manager; -1 when the team has none.
qint32 GeneralManagerId(const CTeam* team);
