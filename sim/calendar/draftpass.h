#pragma once
#include "world/records/store/fwd.h"

// A draft may be shared: the partners of a league for one of its drafts are the first two
// other full leagues, in list order, that use it as their first or second draft.
struct DraftPartners {
  CLeague* first = nullptr;
  CLeague* second = nullptr;
};
DraftPartners FindDraftPartners(const CLeague& league, const CDraft& draft);
// Of the leagues sharing a draft, only the one with the lowest id sets its order.
bool SetsSharedDraftOrder(const CLeague& league, const DraftPartners& partners);
