#pragma once
#include <QDate>
#include <QString>

#include "world/records/store/fwd.h"

// What the stages of the world creation share (modernworld.cpp).
namespace modernworld {
// The region of this id takes the nation of stage 5 and decides the "EIHL" clubs' home region.
constexpr int kHomeRegionId = 45;

// A progress text in the wizard's translation.
QString ProgressText(const char* text);
// A stage's trace line, written only while tracing is on.
void Trace(const char* text);
CLeague* LeagueOfTeam(const CTeam* team);
bool HasAbbreviation(const CLeague* league, const char* abbreviation);
// One of the team's eight parent slots names that team id.
bool IsParentSlot(const CTeam& team, qint32 teamId);
// The date's month and day in `year` (29 February becomes the 28th); a null date stays null.
QDate InYear(const QDate& date, int year);
CRegion* FirstRegionWithId(int id);
}  // namespace modernworld
