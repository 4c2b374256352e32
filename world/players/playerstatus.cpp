/*
 * Reads and writes a player's position ratings, decides whether an injury keeps him out, and lets
 * practice raise a rating one point at a time, after which his best position is worked out again.
 */
#include "world/players/player.h"
#include "world/records/base/random.h"

namespace {
constexpr quint16 kMaxPlayingHurtReduction = 20;  // percent of fitness lost while playing hurt
constexpr quint16 kTopPositionRating = 20;
}  // namespace

quint16 CPlayer::GetPositionRating(int position, int column) const {
  if (position < 0 || position >= kPositionRatingRows || column < 0 || column > 1) return 0;
  // Two columns per position lie side by side: position 3, column 1 is element 7.
  const int index = 2 * position + column;
  return index < positionRatings.size() ? positionRatings.at(index) : 0;
}

void CPlayer::SetPositionRating(int position, quint16 value, int column) {
  if (position < 0 || position >= kPositionRatingRows || column < 0 || column > 1) return;
  const int index = 2 * position + column;
  if (index >= positionRatings.size()) positionRatings.resize(2 * kPositionRatingRows);
  positionRatings[index] = value;
}

bool CPlayer::IsFitToPlay() const { return injury < 0 || (playingHurt && injuryReduction <= kMaxPlayingHurtReduction); }

void CPlayer::PracticePosition(quint16 practised) {
  // Coachability 20 gives a chance of 10, so rolls of 10 or more change nothing.
  const int chance = coachability / 4 + 5;
  const int roll = static_cast<int>(1.0 + RandScaled(100.0));
  if (roll >= chance || practised >= kPositionRatingRows) return;
  const quint16 rating = GetPositionRating(practised);
  if (rating >= kTopPositionRating) return;
  const quint16 raised = static_cast<quint16>(rating + 1);
  // Only one position holds the top rating.
  if (raised == kTopPositionRating)
    for (int other = kPositionLeftDefence; other <= kPositionRightWing; ++other)
      if (other != practised && GetPositionRating(other) == kTopPositionRating)
        SetPositionRating(other, kTopPositionRating - 1);
  SetPositionRating(practised, raised);
  // Worked out last, since both the raise and a lowered rival can change the best position.
  position = GetBestPosition();
}
