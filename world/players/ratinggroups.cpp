/*
 * Condenses a skater's ratings into four coloured group averages for display, and rates his
 * shooting by position.
 */
#include <QString>
#include <cmath>

#include "world/players/player.h"
#include "world/records/base/textformat.h"

namespace {
// Each group sum is divided by this, so it must cover seven ratings. A sum of 88 gives 12.57 and
// shows 13; 87 gives 12.43 and shows 12.
constexpr int kGroupSize = 7;

// A group's seven ratings averaged, halves upward.
int GroupAverage(int sum) { return static_cast<int>(std::floor(static_cast<double>(sum) / kGroupSize + 0.5)); }

QString ColouredValue(int value) {
  return QStringLiteral("<FONT COLOR = %1> %2< / FONT>").arg(GetRatingColorName(value)).arg(value);
}
}  // namespace

// Goalies get an empty text. The colour follows the rounded average, so it matches the number
// shown.
QString CPlayer::GetRatingsSummaryHtml() const {
  if (position == kPositionGoalie) return QString();
  return QStringLiteral("%1:%2   %3:%4   %5:%6   %7:%8")
      .arg(QStringLiteral("<FONT COLOR = black> OFF< / FONT>"), ColouredValue(GroupAverage(SumOffensiveRatings())),
           QStringLiteral("<FONT COLOR = black> DEF< / FONT>"), ColouredValue(GroupAverage(SumDefensiveRatings())),
           QStringLiteral("<FONT COLOR = black> PHY< / FONT>"), ColouredValue(GroupAverage(SumPhysicalRatings())),
           QStringLiteral("<FONT COLOR = black> MEN< / FONT>"), ColouredValue(GroupAverage(SumMentalRatings())));
}

int CPlayer::GetShootingValue() const {
  if (position < kPositionLeftWing) return (shootingAccuracy + shootingRange) / 2;
  return (shootingAccuracy + 2 * shootingRange) / 2;
}
