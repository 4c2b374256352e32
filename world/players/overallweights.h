#pragma once

// While an OverallWeightsScope is open (the day advance holds one), CalcOverallRating reads each
// template's group weights divided by their group's sum from a table filled at the template's
// first use, in place of dividing them out again for every call; the values are the same to the
// bit. The templates must not change while a scope is open: the table is dropped when the
// outermost scope opens and when it closes.
class OverallWeightsScope {
 public:
  OverallWeightsScope();
  ~OverallWeightsScope();
  OverallWeightsScope(const OverallWeightsScope&) = delete;
  OverallWeightsScope& operator=(const OverallWeightsScope&) = delete;
};
