// Staff and manager news.
#include "news/staffnews.h"

void PostManagerContractExpiringNews(CTeam* /*team*/, CPersonal* /*manager*/) {}
void PostStaffContractExpiringMessage(CTeam* /*team*/, CPersonal* /*staff*/) {}
void PostJobOfferMessage(CTeam* /*team*/, CPersonal* /*person*/) {}
void PostManagerHiredNews(CTeam* /*team*/, CPersonal* /*manager*/, CLeague* /*league*/) {}
void PostLeagueInfoMessage(CPersonal* /*manager*/, CTeam* /*team*/, CLeague* /*league*/) {}
void PostStaffLeftTeamNews(CTeam* /*team*/, CPersonal* /*person*/) {}
void PostAttributeImprovementMessage(int /*firstAttribute*/, CPersonal* /*manager*/, int /*secondAttribute*/,
                                     bool /*reputationWordChanged*/) {}
void PostBoardConfidenceUpdate(CTeam* /*team*/, CPersonal* /*manager*/, quint16 /*band*/, quint16 /*form*/,
                               const QString& /*record*/, bool /*goalMet*/) {}
