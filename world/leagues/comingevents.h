#pragma once
#include <QList>

class CLeague;
class CLeagueEvent;

// The league's calendar from the world date on: its own undeleted events (owner id the league's
// id) dated today or later, processed ones included, earliest first; events of one date keep
// their list order.
QList<CLeagueEvent*> GetComingLeagueEvents(const CLeague& league);
