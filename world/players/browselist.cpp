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

CPlayer* GetPrevBrowsePerson() {
  const int n = g_PlayerBrowseList.size();
  if (n == 0) return nullptr;
  const int prev = g_BrowsePos - 1;
  return g_PlayerBrowseList.at(prev >= 0 && prev < n ? prev : n - 1);
}

CPlayer* GetNextBrowsePerson() {
  const int n = g_PlayerBrowseList.size();
  if (n == 0) return nullptr;
  const int next = g_BrowsePos + 1;
  return g_PlayerBrowseList.at(next >= 0 && next < n ? next : 0);
}
