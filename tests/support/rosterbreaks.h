#pragma once
#include <QString>
#include <functional>

class CPlayer;

// What can be wrong with the clubs' roster lists.
enum class RosterBreakKind {
  kDead,       // an entry that is no live player (or, on a position list, a retired or removed one)
  kDuplicate,  // a player on the position lists, or on the franchise rosters, of two clubs
  kOwnLists,   // a position list's player of another club; a franchise roster's player of neither
};

struct RosterBreak {
  RosterBreakKind kind;
  QString text;
};

// Walks every club's position lists and franchise roster in list order and reports each break:
// the position lists hold the club's own live players, each once in the world; the franchise
// roster its franchise or playing players, each once. `live` says whether an entry is a live
// record; it is asked before an entry is read.
void CheckRosterLists(const std::function<bool(const CPlayer*)>& live,
                      const std::function<void(const RosterBreak&)>& report);
