#pragma once
#include "world/records/store/fwd.h"

// News of the league calendar.

// Reminds a human manager's team of the salary cap two weeks before the regular season
// (news/capreminder.cpp).
void PostSalaryCapReminder(CTeam* team);
// Warns a human manager that his farm players will need waivers when the season starts: the
// list of them (written in news/managernotices.cpp).
void PostFarmWaiverWarning(CTeam* team, CPersonal* manager);
// The league's season preview, two days before its first regular-season game
// (news/seasonpreview.cpp).
void PostSeasonPreview(CLeague* league);
// The preview of the coming free agency, on 23 June (news/freeagencynews.cpp).
void PostFreeAgencyPreview(CLeague* league);
// The results of the annual player poll, on 30 December (news/playerpoll.cpp).
void PostPlayerPollResults(CLeague* league);
