#include "news/newsservices.h"
#include "world/records/store/worldevents.h"

void SubscribePlayerNews() {}
