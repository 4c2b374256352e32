#include "online/csvexport.h"

bool WritePlayerBioCsv(const QDir&) { return false; }
bool WritePlayerRatingsCsv(const QDir&) { return false; }
bool WriteSkaterStatsCsv(const QDir&) { return false; }
bool WriteGoalieStatsCsv(const QDir&) { return false; }
bool WritePlayerInjuriesCsv(const QDir&) { return false; }
bool WritePersonnelCsv(const QDir&) { return false; }
bool WriteTeamsCsv(const QDir&) { return false; }
bool WriteLeaguesCsv(const QDir&) { return false; }
bool WriteSchedulesCsv(const QDir&) { return false; }
bool WriteInjuryTypesCsv(const QDir&) { return false; }
