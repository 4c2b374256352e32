#pragma once
#include <QString>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// The grade 0..9 of a money transfer against the player's transfer value (worked out first when
// he has none). Unless `final` (look only), an offer below the value counts a negotiation round
// and may raise the value up to the asking price. Dates the seller's inquiry.
quint16 GradeTransferOffer(CTradeOffer* offer, bool final);
// The scout's words on the chances of the offer at `offerIndex`; empty between two human teams.
QString GetTradeAppraisalText(int offerIndex);
