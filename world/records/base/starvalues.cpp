/*
 * Turns ratings into half-star values and their text codes, adding a scouting letter when a
 * viewing team is given, and caps ratings for storage.
 */
#include "world/records/base/starvalues.h"

#include <cmath>

#include "world/players/scoutingreport.h"
#include "world/teams/team.h"

double ConvertRatingToStars(double rating) {
  const double half = rating / 2.0;
  const double whole = std::trunc(half);
  // Adding 0.5 reaches the next whole number only from a fraction of one half up: 9 gives 4.5,
  // then 5 > 4, so 4.5 stars.
  return std::floor(half + 0.5) > whole ? whole + 0.5 : whole;
}

QString ConvertRatingToStarCode(const CPlayer* player, const CTeam* viewingTeam, double rating) {
  const double stars = ConvertRatingToStars(rating);
  const int whole = static_cast<int>(stars);
  QString code = stars > whole ? QStringLiteral("%1.5").arg(whole) : QString::number(whole);
  if (!viewingTeam) return code;
  const CScoutingReport* report = viewingTeam->FindScoutingReport(player);
  if (!report) return code + QLatin1Char('e');
  static const char kLetters[] = {'d', 'd', 'c', 'b', 'a'};
  if (report->state < sizeof(kLetters)) code += QLatin1Char(kLetters[report->state]);
  return code;
}

quint16 ClampRatingValue(quint16 value) { return value < 22 ? value : 21; }
