#pragma once
#include <QList>
#include <QVector>

#include "world/records/store/fwd.h"

// The monthly development of the listed players by their templates, with the team's training
// multipliers (null team: the unattached players, who grow faster). A group's growth fills its
// accumulator; each time the accumulator passes the group's threshold one rating of the group,
// drawn with weights that favour the ratings furthest behind the template's profile, gets a
// gain attempt. A player without a template is traced and skipped.
void DevelopPlayersByTemplate(const QList<CPlayer*>& players, CTeam* team);

// The rating groups of the monthly development, in the order a player runs them.
enum class DevelopmentGroup {
  kSkaterMental,
  kSkaterPhysical,
  kSkaterOffensive,
  kSkaterDefensive,
  kGoalieMental,
  kGoalie
};

// One rating of a group's draw: its development index and how many draw entries it holds.
struct DevelopmentDraw {
  quint16 index = 0;
  qint64 weight = 1;
};

// The draw of a group in development-index order: each rating weighs 2 x (template rating x
// player composite / template composite - player rating), in integers, at least 1; every
// rating weighs 1 when the template's group composite is 0.
QVector<DevelopmentDraw> GetDevelopmentDraw(const CPlayer& player, const CPlayerTemplate& profile,
                                            DevelopmentGroup group);
// The index at entry trunc(total weight x RandUnit()) of the draw, the last entry at most.
quint16 DrawDevelopmentIndex(const QVector<DevelopmentDraw>& draw);
