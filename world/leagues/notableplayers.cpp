// The notable prospects of a historical world.
#include <QSet>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
constexpr double kNotablePotential = 7.5;
}  // namespace

QString GetNotablePlayersText() {
  if (WorldGameMode() != kHistoricalWorld) return {};
  QString text;
  QSet<const CPlayer*> listed;  // a prospect of two drafts is named once
  for (const CDraft* draft : qAsConst(g_DraftList)) {
    if (!draft) continue;
    for (const CPlayer* player : draft->prospects) {
      if (!player || listed.contains(player) || player->GetEstimatedPotential(nullptr) <= kNotablePotential) continue;
      listed.insert(player);
      text += player->GetHtmlLink(true, false, false) + QStringLiteral("<br>");
    }
  }
  return text;
}
