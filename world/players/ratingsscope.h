#pragma once

class CPlayer;

// While a PlayerRatingsScope is open for a player (his month's gains and his month's decline steps
// each hold one), a gain or decline step leaves his overall rating and ability to the scope's
// end, which brings them up to date once, in place of every step doing so.
// Only a player without a report of a human-run team is left so: for him that update reads
// nothing but his ratings and draws nothing. Nothing may read his overall rating or ability while
// the scope is open.
class PlayerRatingsScope {
 public:
  explicit PlayerRatingsScope(CPlayer& player);
  ~PlayerRatingsScope();
  PlayerRatingsScope(const PlayerRatingsScope&) = delete;
  PlayerRatingsScope& operator=(const PlayerRatingsScope&) = delete;

 private:
  CPlayer* m_player;
  CPlayer* m_outer;
  bool m_outerPending;
};

// For a rating step of `player`: true when an open scope brings his overall rating and ability up
// to date at its end (the step leaves them), false when the step must do so itself.
bool LeaveRatingsToScope(const CPlayer& player);
