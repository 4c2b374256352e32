// Staff and manager contract notices.
#include "news/staffnews.h"

void PostManagerContractExpiringNews(CTeam* /*team*/, CPersonal* /*manager*/) {}
void PostStaffContractExpiringMessage(CTeam* /*team*/, CPersonal* /*staff*/) {}
