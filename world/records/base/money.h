#pragma once

// Moves a money amount to the next step of the money grid: a multiple of 100 below 10,000,
// of 500 below 100,000, of 5,000 below 1,000,000 and of 10,000 from there up (negative
// amounts use the first band). Downward toward minus infinity, or upward when `up` is set;
// an amount already on the grid is returned unchanged.
int RoundMoneyAmount(int amount, bool up);
