#include "news/managernotices.h"

void PostDevelopmentReport(CTeam* /*team*/, QList<QString> /*improvements*/, QList<QString> /*declines*/) {}
