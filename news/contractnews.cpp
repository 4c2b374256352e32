#include "news/contractnews.h"

void PostComplianceBuyoutNews(CTeam* /*team*/, CPlayer* /*player*/) {}

void PostOfferSheetCompensationMessage(CTeam* /*formerTeam*/, CPersonal* /*manager*/, CPlayer* /*player*/) {}

void PostSigningCompensationNews(CTeam* /*signingTeam*/, CPlayer* /*player*/, CTeam* /*formerTeam*/,
                                 const QString& /*text*/) {}
