#pragma once
#include <cmath>

#include "world/records/store/fwd.h"

// What the ordering predicates share. A predicate answers "a goes before b"; every one is a
// strict weak ordering, so a sort handed one stays within its list. Ties that a predicate
// leaves open (false both ways) leave the two records in no defined order.

// The players' tie-break: last names ascending, case-sensitive; a missing person or name counts
// as the empty text, which goes before every name.
bool LastNameBefore(const CPerson* a, const CPerson* b);
// The teams' tie-break: current full names ascending.
bool TeamNameBefore(const CTeam& a, const CTeam& b);

// The viewer of the tables and of the orders that depend on who looks: the human manager with
// the turn (g_CurrentManager). Null when that index names no staff record.
const CPersonal* GetViewer();
// The viewer's team; null without a viewer or when his team index names no team.
const CTeam* GetViewingTeam();

// Exact order of numbers. A NaN (a caller's 0 / 0 written into a sort field) goes before every
// number and equals another NaN, where the plain < would break the sort.
inline bool NumberBefore(double a, double b) {
  if (std::isnan(a)) return !std::isnan(b);
  return !std::isnan(b) && a < b;
}
template <class T>
inline bool NumberBefore(T a, T b) {
  return a < b;
}

// Key order with the players' tie-break: unequal keys decide, larger first when `largerFirst`
// is set; equal keys go to the last names ascending. Texts take the same form, `largerFirst`
// then meaning the descending text order.
template <class T>
bool KeyThenLastName(T keyA, T keyB, bool largerFirst, const CPerson* a, const CPerson* b) {
  if (NumberBefore(keyA, keyB)) return !largerFirst;
  if (NumberBefore(keyB, keyA)) return largerFirst;
  return LastNameBefore(a, b);
}
