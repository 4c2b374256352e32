#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// The players' reply templates (counter demand 17, first demand 18, unwanted two-way offer 19,
// no improvement 20) come from the text-template library above the world; the program start
// sets the source (ConnectNewsToWorld). Unset, a reply template is empty.
using ReplyTextSource = QString (*)(int category, const CPlayer* player, const CTeam* team, const CLeague* league,
                                    const CContract* offer);
void SetReplyTextSource(ReplyTextSource source);
