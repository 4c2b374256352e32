// Players of a historical world's file joining the running world.
#include "world/leagues/historicalplayers.h"

#include <algorithm>
#include <cmath>

#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"

namespace {
constexpr int kInjuryPronenessMin = 1;
constexpr int kInjuryPronenessMax = 200;
constexpr int kAreaPronenessFloor = 110;
}  // namespace

// Ids are resolved first and gaps filled afterwards, with each replaced id stored beside its
// pointer so that the two agree.
void RelinkHistoricalNames(CPlayer& player) {
  player.firstName = RecordAt(g_NameList, player.firstNameId);
  player.lastName = RecordAt(g_NameList, player.lastNameId);
  player.thirdName = RecordAt(g_NameList, player.thirdNameId);
  if (player.thirdName && player.thirdName->text == QLatin1String("NULL")) {
    // The id is cleared too, or the next relink would bring the name back.
    player.thirdName = nullptr;
    player.thirdNameId = kNoIndex;
  }
  if (!player.firstName) {
    player.firstNameId = DefaultNameIndex(true);
    player.firstName = RecordAt(g_NameList, player.firstNameId);
  }
  if (!player.lastName) {
    player.lastNameId = DefaultNameIndex(false);
    player.lastName = RecordAt(g_NameList, player.lastNameId);
  }
  // This writes into the name record itself, so everyone sharing that record gets the text.
  if (player.firstName && player.firstName->text.isEmpty()) player.firstName->text = QStringLiteral("Jim");
  if (player.lastName && player.lastName->text.isEmpty()) player.lastName->text = QStringLiteral("Smith");
}

// Each call shifts the stored value again, so repeated calls add up. At 33, a proneness of 95
// becomes 105 and the drawn area gets 110; at 45, 185 is clamped to 200 and the area gets 200.
void SetInjuryPronenessByAge(CPlayer& player, bool clearAreas, bool lastForWholeDraw) {
  const int age = player.GetAge();
  int shift = 30;
  if (age < 20)
    shift = -20;
  else if (age <= 25)
    shift = -10;
  else if (age <= 30)
    shift = 0;
  else if (age <= 35)
    shift = 10;
  else if (age <= 40)
    shift = 20;
  const int general = std::clamp(player.injuryProneness + shift, kInjuryPronenessMin, kInjuryPronenessMax);
  player.injuryProneness = static_cast<quint16>(general);
  quint16* areas[] = {&player.injuryProneness2, &player.injuryProneness3, &player.injuryProneness4,
                      &player.injuryProneness5};
  if (clearAreas)
    for (quint16* area : areas) *area = 0;
  // A draw of 0.6 gives 1 + 2 = 3, the third area.
  int k = 1 + static_cast<int>(std::trunc(4.0 * RandUnit()));
  if (lastForWholeDraw) k = std::min(k, 4);
  if (k <= 4) *areas[k - 1] = static_cast<quint16>(std::max(general, kAreaPronenessFloor));
}

bool IsFreedPlayerSlot(const CPlayer* player) { return player && player->removed && player->retired; }

// The list takes over the pointer. A caller placing several players can pass the returned slot
// plus one to spare a rescan.
int PlaceInFreedPlayerSlot(CPlayer* player, int from) {
  for (int i = std::max(0, from); i < g_PlayerList.size(); ++i) {
    CPlayer* old = g_PlayerList.at(i);
    if (!IsFreedPlayerSlot(old)) continue;
    // Pointers to the old record dangle from here on.
    delete old;
    g_PlayerList[i] = player;
    player->id = i;
    NoteRosterMove(player);  // an open roster index knew the slot as the old record's
    return i;
  }
  // The size is read before the append, so the id equals the new index.
  player->id = g_PlayerList.size();
  g_PlayerList.append(player);
  return player->id;
}
