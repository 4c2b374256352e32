#include <QString>
#include <QStringList>
#include <algorithm>

#include "world/players/player.h"
#include "world/records/base/wordtables.h"

namespace {
constexpr quint16 kPlayableRating = 15;

quint16 PositionRating(const QVector<quint16>& ratings, int position) {
  const int slot = 2 * position;
  return slot < ratings.size() ? ratings.at(slot) : 0;
}
}  // namespace

bool CPlayer::IsDefenceman() const { return position == kPositionLeftDefence || position == kPositionRightDefence; }

QString CPlayer::GetPositionAbbreviation(bool mergeDefence) const {
  if (mergeDefence && IsDefenceman()) return QStringLiteral("D");
  return ConvertPositionToString(static_cast<qint16>(position));
}

QString CPlayer::GetPlayablePositionsText() const {
  if (PositionRating(positionRatings, kPositionGoalie) >= kPlayableRating) return QStringLiteral("G");
  QList<int> playable;
  for (int p = kPositionLeftDefence; p < kPositionCount; ++p)
    if (PositionRating(positionRatings, p) >= kPlayableRating) playable << p;
  std::stable_sort(playable.begin(), playable.end(), [this](int a, int b) {
    return PositionRating(positionRatings, a) > PositionRating(positionRatings, b);
  });
  QStringList codes;
  for (int p : playable) codes << ConvertPositionToString(static_cast<qint16>(p));
  return codes.join(QLatin1Char('/'));
}
