/*
 * Goes through the clubs in one pass, position lists before franchise roster, and hands each break
 * to `report` as soon as it is found. Two hashes kept across all clubs remember where a player was
 * last listed, which is how a second listing is noticed.
 */
#include "support/rosterbreaks.h"

#include <QHash>

#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
QString Club(const CTeam& t) { return QStringLiteral("team %1 (%2)").arg(t.id).arg(t.name); }
}  // namespace

void CheckRosterLists(const std::function<bool(const CPlayer*)>& live,
                      const std::function<void(const RosterBreak&)>& report) {
  const auto fail = [&report](RosterBreakKind kind, const QString& text) { report(RosterBreak{kind, text}); };
  // Two hashes, since standing on both a position list and a franchise roster is no duplicate.
  QHash<const CPlayer*, int> active;
  QHash<const CPlayer*, int> organisation;
  for (const CTeam* t : qAsConst(g_TeamList)) {
    if (!t) continue;
    for (const QList<CPlayer*>* list : {&t->goalies, &t->defencemen, &t->forwards})
      for (const CPlayer* p : *list) {
        // Asked first because the later checks read through the pointer.
        if (!live(p)) {
          fail(RosterBreakKind::kDead, QStringLiteral("%1: a dead player on the active roster").arg(Club(*t)));
          continue;
        }
        // No `continue` here: a retired player still goes through the next two checks, so one
        // entry can give three reports.
        if (p->retired || p->removed)
          fail(RosterBreakKind::kDead,
               QStringLiteral("%1: player %2, retired or removed, on the active roster").arg(Club(*t)).arg(p->id));
        if (active.contains(p))
          fail(RosterBreakKind::kDuplicate, QStringLiteral("player %1 on the active rosters of teams %2 and %3")
                                                .arg(p->id)
                                                .arg(active.value(p))
                                                .arg(t->id));
        // The later club replaces the earlier: a player on teams 2, 5 and 9 is reported for 2 and
        // 5, then for 5 and 9.
        active.insert(p, t->id);
        if (p->team != t->id)
          fail(RosterBreakKind::kOwnLists, QStringLiteral("player %1 on %2's active roster plays for team %3")
                                               .arg(p->id)
                                               .arg(Club(*t))
                                               .arg(p->team));
      }
    for (const CPlayer* p : t->franchiseRoster) {
      if (!live(p)) {
        fail(RosterBreakKind::kDead, QStringLiteral("%1: a dead player on the franchise roster").arg(Club(*t)));
        continue;
      }
      if (organisation.contains(p))
        fail(RosterBreakKind::kDuplicate, QStringLiteral("player %1 on the franchise rosters of teams %2 and %3")
                                              .arg(p->id)
                                              .arg(organisation.value(p))
                                              .arg(t->id));
      organisation.insert(p, t->id);
      // Either tie is enough: with franchise 3 and team 7 he passes on the roster of 3 or 7, but
      // not of 5.
      if (p->franchiseTeamId != t->id && p->team != t->id)
        fail(RosterBreakKind::kOwnLists,
             QStringLiteral("player %1 on %2's franchise roster belongs to team %3 (franchise %4)")
                 .arg(p->id)
                 .arg(Club(*t))
                 .arg(p->team)
                 .arg(p->franchiseTeamId));
    }
  }
}
