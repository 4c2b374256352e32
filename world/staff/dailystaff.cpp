// Daily staff steps of the day advance that are not built yet.
#include "world/staff/personal.h"

void CPersonal::PayDailySalary() {}
void CPersonal::CreateJobOffer() {}
void CPersonal::EvaluateSeasonPerformance(bool /*seasonEnd*/) {}
