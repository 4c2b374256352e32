#include "world/players/player.h"

namespace {
constexpr quint16 kMaxPlayingHurtReduction = 20;  // percent of fitness lost while playing hurt
}  // namespace

quint16 CPlayer::GetPositionRating(int position, int column) const {
  if (position < 0 || position >= kPositionRatingRows || column < 0 || column > 1) return 0;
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

void CPlayer::PracticePosition(quint16 /*position*/) {}
