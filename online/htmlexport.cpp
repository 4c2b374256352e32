#include "online/htmlexport.h"

bool WriteOnlineLeaguePages(const QDir&, const FictionalProgress&, QString* error) {
  if (error) *error = QStringLiteral("The league's pages are not built.");
  return false;
}
