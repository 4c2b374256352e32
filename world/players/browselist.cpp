#include "world/players/player.h"
#include "world/players/playerlists.h"

int g_BrowsePos = -1;

void SelectBrowsePerson(int id) {
  g_BrowsePos = -1;
  for (int i = 0; i < g_PlayerBrowseList.size(); ++i) {
    const CPlayer* p = g_PlayerBrowseList.at(i);
    if (p && p->id == id) {
      g_BrowsePos = i;
      return;
    }
  }
}

namespace {
// The browse position inside a list of n > 0 entries: a position left over from a longer list
// wraps around; -1 (nobody shown) and any other negative stay -1.
int BrowsePosIn(int n) { return g_BrowsePos < 0 ? -1 : g_BrowsePos % n; }
}  // namespace

CPlayer* GetPrevBrowsePerson() {
  const int n = g_PlayerBrowseList.size();
  if (n == 0) return nullptr;
  const int prev = BrowsePosIn(n) - 1;
  return g_PlayerBrowseList.at(prev >= 0 ? prev : n - 1);
}

CPlayer* GetNextBrowsePerson() {
  const int n = g_PlayerBrowseList.size();
  if (n == 0) return nullptr;
  const int next = BrowsePosIn(n) + 1;
  return g_PlayerBrowseList.at(next < n ? next : 0);
}
