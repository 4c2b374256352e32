#pragma once
#include <QString>

#include "world/fictional/fictionalprogress.h"
#include "world/records/worldplan.h"

// Creation of a fictional world: the planned leagues with their rules, clubs, arenas, playoffs
// and entry drafts, then the people, rosters, drafts, calendar and money of a world ready to
// play. The new-game wizard builds its leagues page by page and then calls
// CreateFictionalWorld; the shipped worlds build the whole plan with CreateWorldFromPlan.

// Appends the plan's leagues to the world in plan order (league id = list position): each with
// its rules, conferences and divisions, clubs in free cities of its nation or region (a farm
// league of the main league's nation and region places its clubs near their parent clubs),
// an arena per club, the default playoffs and the entry draft where planned, and random logos
// when a game is open. False with the reason when a league cannot be set up.
bool BuildPlannedLeagues(const WorldPlan& plan, QString* error = nullptr);

// The world built from the leagues already in the lists: staff for every club of a playable
// league and a free pool per league, generated rosters (the farm league's clubs get theirs from
// their parents), unsigned prospects, drafts, calendar events and schedules, payrolls and
// player types. With `initialDraft` the rosters are left to an initial draft of the main league
// on the world date. The world date and season must be set. PopulateFictionalWorld followed by
// SettleFictionalWorld, without progress.
void CreateFictionalWorld(bool initialDraft);

// The first part: staff ("Create Staff ..." at 2 of an open display of 2, then closed), rosters
// ("Create Players ..." per club in a display of the clubs of playable leagues), the clubs' caps
// and roster checks ("Prepare Teams ..." per club), the entry drafts' dates, picks and orders,
// budgets and calendars, and the initial draft (a display of 4: "Create Drafts ...", "Prepare
// Teams ...", "Create Events ...", "Create Initial Draft ..."), left open.
void PopulateFictionalWorld(bool initialDraft, const FictionalProgress& progress);
// The second part: full leagues enter the off-season ("Import League Logos ..."), every club's
// players get their jersey numbers, the main league's clubs fit their payrolls and roles and every
// player gets his type ("Prepare Teams ..."
// per club), then MarkFictionalLeagueAgreements and the mood-event kinds.
void SettleFictionalWorld(const FictionalProgress& progress);
// Every club's players (those whose team is the club) lose their numbers and choose anew, oldest
// first (ties by last name), so that a new world has no player without a number and no number
// twice in an organisation.
void AssignWorldJerseyNumbers();
// The main league's transfer-money entries of the farm (1) and junior (2) league become -2 when
// those leagues exist; a list too short is traced and left.
void MarkFictionalLeagueAgreements();

// A whole fictional world on 15 August of `season` from the plan, seeded once with `seed`: the
// geography, the name lists and player templates of the data folder, the leagues and the world.
// The world lists must be empty. False with the reason when the data cannot be read.
bool CreateWorldFromPlan(const WorldPlan& plan, int season, quint32 seed, QString* error = nullptr);
