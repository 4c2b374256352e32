#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// The grade 0..9 of a money transfer (`final`: look only, no asking-price step). Not built
// yet: 0.
quint16 GradeTransferOffer(CTradeOffer* offer, bool final);
