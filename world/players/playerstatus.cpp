#include "world/players/player.h"

namespace {
constexpr quint16 kMaxPlayingHurtReduction = 20;  // percent of fitness lost while playing hurt
}  // namespace

quint16 CPlayer::GetPositionRating(int position, int column) const {
  if (position < 0 || position >= kPositionRatingRows || column < 0 || column > 1) return 0;
  const int index = 2 * position + column;
  return index < positionRatings.size() ? positionRatings.at(index) : 0;
}

bool CPlayer::IsFitToPlay() const { return injury < 0 || (playingHurt && injuryReduction <= kMaxPlayingHurtReduction); }
