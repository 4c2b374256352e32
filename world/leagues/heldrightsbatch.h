#pragma once

// While a batch is open, a move into a playable league (CLeague::MovePlayerToTeam) notes its
// destination, and the computer's trim of the rights the team holds above the rules' limit runs
// once per noted team when the outermost batch closes, with one walk of the player list for all
// of them (placements.cpp).
class HeldRightsBatch {
 public:
  HeldRightsBatch();
  ~HeldRightsBatch();
  HeldRightsBatch(const HeldRightsBatch&) = delete;
  HeldRightsBatch& operator=(const HeldRightsBatch&) = delete;
};
