#include "news/newsservices.h"

#include "news/injurynews.h"
#include "world/records/injury.h"

void ConnectNewsToWorld() { SetInjuryNewsPoster(&PostInjuryNews); }
