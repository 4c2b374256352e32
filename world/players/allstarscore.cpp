// The all-star selection score: this season's play in the league.
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/statlines.h"
#include "world/records/store/worldstate.h"

namespace {
// The game score of an ordinary game; a season's score counts what each game gave above it.
constexpr double kAverageGameScore = 50.0;

template <class Line>
double ScoreAboveAverage(const QList<Line*>& lines, int league) {
  const int season = g_WorldState ? g_WorldState->Season : 0;
  double score = 0.0;
  for (const Line* line : lines)
    if (line && line->season == season && line->league == league && line->competition == kStatRegularSeason)
      score += line->gameScoreSum - kAverageGameScore * line->gamesPlayed;
  return score;
}
}  // namespace

double CPlayer::CalcAllStarScore(int league) const {
  return position == kPositionGoalie ? ScoreAboveAverage(goalieSeasonLines, league)
                                     : ScoreAboveAverage(skaterSeasonLines, league);
}
