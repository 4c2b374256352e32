#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// Private notices to a human manager. The farm-team waiver warning is declared with the league
// calendar news (news/leaguecalendarnews.h), the captains reminder with the team day's
// (news/teamdaynews.h); both are written here.

// The month-end development report of the team's players, to the team's general manager; it
// waits for him to read it.
void PostDevelopmentReport(CTeam* team, QList<QString> improvements, QList<QString> declines);
// To the team's general manager once the draft (an index into the draft list) has used up its
// picks: the call to sign the draftees, with a link to the unsigned draftees screen.
void PostDraftConcludedNews(CTeam* team, int draftIndex);
// The welcome message of a new manager in the league (null: none) from the texts 322 and 321.
void PostManagerWelcomeMessage(CLeague* league, CPersonal* manager);
