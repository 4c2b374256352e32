#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// News and messages of team contract moves. The template texts are not built yet: nothing is
// posted.
void PostComplianceBuyoutNews(CTeam* team, CPlayer* player);
void PostOfferSheetCompensationMessage(CTeam* formerTeam, CPersonal* manager, CPlayer* player);
void PostSigningCompensationNews(CTeam* signingTeam, CPlayer* player, CTeam* formerTeam, const QString& text);
