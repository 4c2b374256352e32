#include "news/scoutingnews.h"

void PostScoutingReportMessage(QList<CPersonal*> /*scouts*/, QList<CPlayer*> /*players*/) {}
