#pragma once
#include <QtGlobal>

// Edits of a league and what it owns on a commissioner's word. Each applies its change and says
// LeagueEdited once; on an unknown record or a change that does not apply it answers false,
// changes nothing and says nothing.

// Marks the tournament removed, so that it plays on no more; the event names its league,
// kNoIndex for a tournament without one. False too for a tournament removed already.
bool RemoveTournament(qint32 tournament);
