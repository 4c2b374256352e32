/*
 * Describes the fields of the world records once, so that printing them and filling them work from
 * the same lists. A VisitFields overload walks one record and calls the visitor for its fields;
 * for an owned sub-record the visitor can call VisitFields again, so a walk over a team or a
 * league reaches the records it owns. Records that are merely pointed to are passed together with
 * the list they live in, so the printer can write a position and need not enter them. Those lists
 * are often globals such as g_PlayerList, so two prints are comparable only while the lists keep
 * their order.
 */
#pragma once
// Every field of every world record kind, for tests that compare records in memory.
//
// VisitFields(v, record) hands each field of the record to the visitor `v` in declared order
// (base class first). PrintRecord builds on it and writes one "name=value" line per field; the
// fixture's FillEveryField builds on it to give every field a value other than its default. A
// field missing here is missing from both, so record_print.cpp pins the size of each record.
//
// The visitor receives:
//   v(name, value)             a value: number, flag, text, date, colour, bytes, a container
//                              or fixed table of those
//   v.Record(name, sub)        an owned sub-record held by value
//   v.Owned(name, pointer)     an owned sub-record held by pointer (null: none)
//   v.Records(name, list)      a list of owned sub-records (pointers or values)
//   v.Ref(name, pointer, list) a pointer to a record of `list`, printed as its index there
//   v.Refs(name, list, of)     a list of such pointers
//   v.GameRef(name, pointer)   a pointer to a game of some league or tournament
//   v.Image(name, picture)     a picture loaded from disk
#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/scoutingreport.h"
#include "world/records/arena.h"
#include "world/records/contract.h"
#include "world/records/database/savedgames.h"
#include "world/records/facedata.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/inbox.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/moodevent.h"
#include "world/records/names.h"
#include "world/records/penaltytype.h"
#include "world/records/person.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/trainingschedule.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamstatline.h"

// The lines of a record: "name=value", sub-records as "contracts[2].status=3". Values hold no
// line breaks (texts are quoted with escapes); pointers appear as list indexes, never addresses.
QString PrintRecord(const CPerson& r);
// Pointers are looked up in the global lists during the call. Inserting an entry ahead of the one
// pointed to shifts its index, so an unchanged record can print #4 before and #5 after.
QString PrintRecord(const CPlayer& r);
// A new record kind needs its VisitFields below, a PrintRecord declared here and defined in
// record_print.cpp, and a line with its size there.
QString PrintRecord(const CPlayerTransaction& r);
QString PrintRecord(const CScoutingReport& r);
QString PrintRecord(const CPlayerTemplate& r);
QString PrintRecord(const CContract& r);
// The text of a stat line or of totals starts with the key fields, without a prefix, because the
// key is a base class and not a member.
QString PrintRecord(const CSkaterGameLine& r);
QString PrintRecord(const CSkaterStatLine& r);
QString PrintRecord(const CGoalieGameLine& r);
QString PrintRecord(const CGoalieStatLine& r);
QString PrintRecord(const CSkaterStatTotals& r);
QString PrintRecord(const CGoalieStatTotals& r);
QString PrintRecord(const CFaceData& r);
QString PrintRecord(const CPersonName& r);
QString PrintRecord(const CPersonal& r);
QString PrintRecord(const CTrainingSchedule& r);
QString PrintRecord(const CoachRecordLine& r);
// A team's history and competition records are printed in full, but its players appear as indexes
// or stored values, so a change inside a player does not show here.
QString PrintRecord(const CTeam& r);
QString PrintRecord(const CTeamHistoryEntry& r);
QString PrintRecord(const CTeamStatLine& r);
QString PrintRecord(const CTacticTemplate& r);
QString PrintRecord(const CLeague& r);
QString PrintRecord(const CLeagueRules& r);
QString PrintRecord(const CPenaltyType& r);
QString PrintRecord(const CAward& r);
QString PrintRecord(const CTournament& r);
QString PrintRecord(const CDraft& r);
QString PrintRecord(const CLeagueEvent& r);
QString PrintRecord(const CHallOfFame& r);
QString PrintRecord(const CGame& r);
QString PrintRecord(const CGameEvent& r);
QString PrintRecord(const CTradeOffer& r);
QString PrintRecord(const CTradeHistoryEntry& r);
QString PrintRecord(const CTradeTransaction& r);
QString PrintRecord(const CMessage& r);  // with the subject and body when they are loaded
QString PrintRecord(const CInboxEntry& r);
QString PrintRecord(const CContinent& r);
QString PrintRecord(const CNation& r);
QString PrintRecord(const CState& r);
QString PrintRecord(const CCity& r);
QString PrintRecord(const CRegion& r);
QString PrintRecord(const CArena& r);
QString PrintRecord(const CMoodEventKind& r);
QString PrintRecord(const CInjuryType& r);
QString PrintRecord(const CSavedGameEntry& r);
QString PrintRecord(const CWorldState& r);  // the world state part of the simulation object

// The world's state outside the record lists, in the same notation. The world file's part: the
// world state of g_WorldState, the hall of fame, the current manager, g_Database's world option,
// the beard table and the ethnicity face table.
QString PrintWorldTables();
// The names file's part after the entries: the name pools (as indexes into g_NameList) and their
// weight totals.
QString PrintNamePools();

// --- Field lists -------------------------------------------------------------------------
// Non-const so that one list serves the printer and the filler; the printer changes nothing.

#define VKR_FIELD(name) v(#name, r.name);

// CPlayer and CPersonal call this first, so the person fields open the text of both. faceData is
// owned and gets entered; when it is null the printer writes the single line faceData=none, so the
// number of lines differs between persons with and without a face.
template <class V>
void VisitFields(V& v, CPerson& r) {
  // The three names are pointers into g_NameList and print as positions in it, such as
  // firstName=#12. Their ids follow as values of their own, so both the pointer and the id can be
  // checked.
  v.Ref("firstName", r.firstName, g_NameList);
  v.Ref("lastName", r.lastName, g_NameList);
  v.Ref("thirdName", r.thirdName, g_NameList);
  // Expands to v("firstNameId", r.firstNameId); and brings its own semicolon, which is why these
  // lines have none. The printed name is the member's name, so renaming a member renames its line.
  VKR_FIELD(firstNameId)
  VKR_FIELD(lastNameId)
  VKR_FIELD(thirdNameId)
  VKR_FIELD(photoStatus)
  v.Owned("faceData", r.faceData);
  // The teams, nationalities and birth city in this part are printed as the values held and are
  // not looked up in a list.
  VKR_FIELD(pictureSource)
  VKR_FIELD(pictureLocked)
  VKR_FIELD(removed)
  VKR_FIELD(retired)
  VKR_FIELD(weight)
  VKR_FIELD(height)
  VKR_FIELD(id)
  VKR_FIELD(birthDate)
  VKR_FIELD(nationality)
  VKR_FIELD(secondNationality)
  VKR_FIELD(birthCity)
  VKR_FIELD(favouriteTeam1)
  VKR_FIELD(favouriteTeam2)
  VKR_FIELD(dislikedTeam)
  VKR_FIELD(team)
  VKR_FIELD(contentment)
  VKR_FIELD(role)
  VKR_FIELD(mood)
  VKR_FIELD(faceType)
}

// Reached from a person through faceData and also on its own. The person is named by personType
// and personId, which are plain values, so the walk does not lead back to the owner.
template <class V>
void VisitFields(V& v, CFaceData& r) {
  VKR_FIELD(personType)
  VKR_FIELD(personId)
  VKR_FIELD(faceBytes)
  VKR_FIELD(faceAge)
  VKR_FIELD(faceTeam)
  VKR_FIELD(bmiFactor)
  VKR_FIELD(earsOut)
  VKR_FIELD(faceWeight)
  VKR_FIELD(fromPhotofit)
  VKR_FIELD(hairColour)
  VKR_FIELD(beardColour)
  VKR_FIELD(greyAge)
  VKR_FIELD(eyeColour)
  VKR_FIELD(squint)
  VKR_FIELD(hairStyle)
  VKR_FIELD(beard)
  VKR_FIELD(rendererValue1)
  VKR_FIELD(rendererValue2)
  VKR_FIELD(renderedAge)
  VKR_FIELD(renderedTeam)
  VKR_FIELD(renderedWeight)
  VKR_FIELD(renderedBeard)
  VKR_FIELD(renderedMood)
  VKR_FIELD(homePictureNeedsUpdate)
  VKR_FIELD(awayPictureNeedsUpdate)
}

// firstName is a value of this record, while CPerson has a pointer of the same name that goes
// through Ref. The index field is printed as stored; the # numbers in other records come from the
// position in g_NameList, so the two can differ.
template <class V>
void VisitFields(V& v, CPersonName& r) {
  VKR_FIELD(text)
  VKR_FIELD(ethnicity)
  VKR_FIELD(index)
  VKR_FIELD(weight)
  VKR_FIELD(firstName)
  VKR_FIELD(nickname)
  VKR_FIELD(excluded)
}

// There are no pointers and no nested records, so a contract gives the same number of lines in any
// state, and two contracts can be compared line by line. Inside a player the lines carry a prefix
// such as "contracts[0]."
template <class V>
void VisitFields(V& v, CContract& r) {
  VKR_FIELD(statusDate)
  VKR_FIELD(twoWayOffered)
  VKR_FIELD(roleDemand)
  VKR_FIELD(supplementaryRoleDemand)
  VKR_FIELD(ntcDemand)
  VKR_FIELD(nmcDemand)
  VKR_FIELD(ntcOffered)
  VKR_FIELD(nmcOffered)
  VKR_FIELD(fixedCapHit)
  VKR_FIELD(noTradeTeams)
  VKR_FIELD(offerFlagA)
  VKR_FIELD(lastAskedAverage)
  VKR_FIELD(clauseAgeLimit)
  VKR_FIELD(clauseTeamId)
  VKR_FIELD(answerAccepted)
  VKR_FIELD(offerFlagB)
  VKR_FIELD(bridgeDemand)
  VKR_FIELD(roleOffered)
  VKR_FIELD(supplementaryRoleOffered)
  VKR_FIELD(roleUnhappy)
  VKR_FIELD(supplementaryRoleUnhappy)
  VKR_FIELD(offerFlagC)
  VKR_FIELD(index)
  VKR_FIELD(teamId)
  VKR_FIELD(fromFranchiseTeam)
  VKR_FIELD(status)
  VKR_FIELD(type)
  VKR_FIELD(terminationClauseLeague)
  VKR_FIELD(signingDate)
  VKR_FIELD(salaries)
  VKR_FIELD(yearSlots)
  VKR_FIELD(currentYear)
  VKR_FIELD(offerValueC)
  VKR_FIELD(daysToAnswer)
  VKR_FIELD(patience)
  VKR_FIELD(preferredOffer)
  VKR_FIELD(extraAmount)
  VKR_FIELD(salaryDemand)
  VKR_FIELD(lengthDemand)
  VKR_FIELD(answerPending)
  VKR_FIELD(agreed)
  VKR_FIELD(responseLevel)
  VKR_FIELD(previousResponseLevel)
  VKR_FIELD(lengthVerdict)
  VKR_FIELD(moneyVerdict)
  VKR_FIELD(minorSalaryOk)
  VKR_FIELD(offerSheet)
  VKR_FIELD(minorOption)
  VKR_FIELD(oneWayOnly)
  VKR_FIELD(originLeagueCode)
  VKR_FIELD(originTeamId)
  VKR_FIELD(submitted)
  VKR_FIELD(accepted)
  VKR_FIELD(extension)
  VKR_FIELD(active)
  VKR_FIELD(draftPosition)
}

// The leading part of the skater and goalie game lines. It has a gameId and no order field, the
// reverse of the season key.
template <class V>
void VisitFields(V& v, CGameLineKey& r) {
  VKR_FIELD(season)
  VKR_FIELD(team)
  VKR_FIELD(league)
  VKR_FIELD(gameId)
  VKR_FIELD(competition)
  VKR_FIELD(tournament)
}

// The leading part of the season lines of skaters and goalies. It has order where the game key has
// gameId; the other names are the same in both.
template <class V>
void VisitFields(V& v, CSeasonLineKey& r) {
  VKR_FIELD(season)
  VKR_FIELD(team)
  VKR_FIELD(league)
  VKR_FIELD(competition)
  VKR_FIELD(order)
  VKR_FIELD(tournament)
}

// Holds gameId and order together. The three keys are separate types with separate lists, so a
// field added to one of them does not reach the others.
template <class V>
void VisitFields(V& v, CTotalsKey& r) {
  VKR_FIELD(season)
  VKR_FIELD(team)
  VKR_FIELD(league)
  VKR_FIELD(gameId)
  VKR_FIELD(competition)
  VKR_FIELD(order)
  VKR_FIELD(tournament)
}

template <class V>
void VisitFields(V& v, CSkaterGameLine& r) {
  // The cast picks the key's overload. With r passed as it is, overload resolution would choose
  // this very function again and the recursion would not end.
  VisitFields(v, static_cast<CGameLineKey&>(r));
  // The counter names come from a shared macro that is handed VKR_FIELD and applies it to its
  // names. A counter added there appears here without an edit, but the size pinned in
  // record_print.cpp still has to be updated.
  VKR_SKATER_SEASON_COUNTERS(VKR_FIELD)
  VKR_FIELD(missedShots)
  VKR_FIELD(shifts)
  VKR_SKATER_ICE_COUNTERS(VKR_FIELD)
  VKR_FIELD(plusMinus)
  VKR_SKATER_SEASON_TIMES(VKR_FIELD)
  VKR_FIELD(offIceTime)
  VKR_FIELD(gameScore)
}

// The season line does not list missedShots, shifts, the ice counters or offIceTime as the game
// line does. It has storedValues in addition, and its score is named gameScoreSum instead of
// gameScore, so the two texts match by name in part only.
template <class V>
void VisitFields(V& v, CSkaterStatLine& r) {
  VisitFields(v, static_cast<CSeasonLineKey&>(r));
  // The same macro serves the game line, the season line and the totals, so these counters have
  // equal names in all three.
  VKR_SKATER_SEASON_COUNTERS(VKR_FIELD)
  VKR_FIELD(plusMinus)
  VKR_FIELD(storedValues)
  VKR_SKATER_SEASON_TIMES(VKR_FIELD)
  VKR_FIELD(gameScoreSum)
}

// powerPlayGoalsAgainst, shortHandedGoalsAgainst and extraCounts are listed for a single game
// only; the goalie's season line and totals do not name them.
template <class V>
void VisitFields(V& v, CGoalieGameLine& r) {
  VisitFields(v, static_cast<CGameLineKey&>(r));
  // The goalie macro is expanded in three lists, here, in the season line and in the totals, so a
  // new counter enters all of them at once and changes three pinned sizes.
  VKR_GOALIE_COUNTERS(VKR_FIELD)
  VKR_FIELD(powerPlayGoalsAgainst)
  VKR_FIELD(shortHandedGoalsAgainst)
  VKR_FIELD(secondsPlayed)
  VKR_FIELD(extraCounts)
  VKR_FIELD(gameScore)
}

// Beyond the key and the shared counters this line has just the time and the summed score.
template <class V>
void VisitFields(V& v, CGoalieStatLine& r) {
  VisitFields(v, static_cast<CSeasonLineKey&>(r));
  VKR_GOALIE_COUNTERS(VKR_FIELD)
  VKR_FIELD(secondsPlayed)
  VKR_FIELD(gameScoreSum)
}

// Figures such as points, shootingPercentage and averageTimeOnIce are members and are printed as
// stored. Nothing is recalculated during the walk, so a figure that no longer fits its counters
// shows up as it is.
template <class V>
void VisitFields(V& v, CSkaterStatTotals& r) {
  VisitFields(v, static_cast<CTotalsKey&>(r));
  // The two counter macros follow each other directly here, while the game line has missedShots
  // and shifts between them. Those two come near the end of the totals, so compare the records by
  // name and not by line position.
  VKR_SKATER_SEASON_COUNTERS(VKR_FIELD)
  VKR_SKATER_ICE_COUNTERS(VKR_FIELD)
  VKR_FIELD(plusMinus)
  VKR_SKATER_SEASON_TIMES(VKR_FIELD)
  VKR_FIELD(offIceTime)
  VKR_FIELD(pdo)
  VKR_FIELD(corsiOn)
  VKR_FIELD(corsiFor)
  VKR_FIELD(corsiAgainst)
  VKR_FIELD(offIceCorsiFor)
  VKR_FIELD(offIceCorsiAgainst)
  VKR_FIELD(corsiOff)
  VKR_FIELD(corsiRelative)
  VKR_FIELD(fenwickOn)
  VKR_FIELD(fenwickFor)
  VKR_FIELD(fenwickAgainst)
  VKR_FIELD(offIceFenwickFor)
  VKR_FIELD(offIceFenwickAgainst)
  VKR_FIELD(fenwickOff)
  VKR_FIELD(fenwickRelative)
  VKR_FIELD(goalsFor60)
  VKR_FIELD(goalsAgainst60)
  VKR_FIELD(shotsFor60)
  VKR_FIELD(shotsAgainst60)
  VKR_FIELD(points)
  VKR_FIELD(missedShots)
  VKR_FIELD(shifts)
  VKR_FIELD(faceoffPercentage)
  VKR_FIELD(shootingPercentage)
  VKR_FIELD(averageTimeOnIce)
  VKR_FIELD(gameScoreSum)
}

// goals and assists are named here but not in the goalie's game and season lines. saves,
// savePercentage and goalsAgainstAverage are stored members too, printed without being worked out
// again.
template <class V>
void VisitFields(V& v, CGoalieStatTotals& r) {
  VisitFields(v, static_cast<CTotalsKey&>(r));
  VKR_GOALIE_COUNTERS(VKR_FIELD)
  VKR_FIELD(goals)
  VKR_FIELD(assists)
  VKR_FIELD(secondsPlayed)
  VKR_FIELD(saves)
  VKR_FIELD(points)
  VKR_FIELD(goalsAgainstAverage)
  VKR_FIELD(savePercentage)
  VKR_FIELD(gameScoreSum)
}

// The player, the scout and the team appear as ids, so the report's text does not depend on the
// order of g_PlayerList. For the six texts the printer keeps a null one, printed as null, apart
// from an empty one, printed as "".
template <class V>
void VisitFields(V& v, CScoutingReport& r) {
  VKR_FIELD(abilityEstimate)
  VKR_FIELD(potentialEstimate)
  VKR_FIELD(teamId)
  VKR_FIELD(state)
  VKR_FIELD(error)
  VKR_FIELD(secondError)
  VKR_FIELD(strengthsText)
  VKR_FIELD(weaknessesText)
  VKR_FIELD(personalityText)
  VKR_FIELD(abilityText)
  VKR_FIELD(potentialText)
  VKR_FIELD(recommendationText)
  VKR_FIELD(reportId)
  VKR_FIELD(playerId)
  VKR_FIELD(scoutId)
  VKR_FIELD(date)
  VKR_FIELD(accurate)
}

// The player and both teams go through VKR_FIELD, so they print as the values held and not as #
// indexes.
template <class V>
void VisitFields(V& v, CPlayerTransaction& r) {
  VKR_FIELD(date)
  VKR_FIELD(kind)
  VKR_FIELD(player)
  VKR_FIELD(firstTeam)
  VKR_FIELD(secondTeam)
  VKR_FIELD(text)
  VKR_FIELD(workValue)
}

// The person fields come first, then the player's own. Contracts, stat lines, scouting reports and
// transactions are owned and get entered; each of these lists adds a .count line, so the length of
// the text grows with the player's history.
template <class V>
void VisitFields(V& v, CPlayer& r) {
  // The base part gets no prefix: the line reads weight= and not CPerson.weight=.
  VisitFields(v, static_cast<CPerson&>(r));
  VKR_FIELD(thirdNationality)
  VKR_FIELD(teamBoundValue)
  VKR_FIELD(preferredJersey)
  v.Records("contracts", r.contracts);
  // moodEvents and moodEventCount are two members, and the count is printed as stored. In
  // contrast, contracts.count above is written by the printer from the size of the list.
  VKR_FIELD(moodEvents)
  VKR_FIELD(moodEventCount)
  VKR_FIELD(currentDevelopmentRates)
  VKR_FIELD(developmentRates)
  VKR_FIELD(mentalDeclineProgress)
  VKR_FIELD(physicalDeclineProgress)
  VKR_FIELD(offensiveDeclineProgress)
  VKR_FIELD(defensiveDeclineProgress)
  VKR_FIELD(goalieDeclineProgress)
  VKR_FIELD(skillDeclineOnset)
  VKR_FIELD(physicalDeclineOnset)
  VKR_FIELD(mentalDeclineOnset)
  VKR_FIELD(agingGrowthStopped)
  VKR_FIELD(developmentPeak)
  VKR_FIELD(trainingMultipliers)
  VKR_FIELD(trainingFocusFlags)
  VKR_FIELD(auxValueB)
  VKR_FIELD(auxValueC)
  VKR_FIELD(auxFlagsB)
  VKR_FIELD(auxValuesD)
  VKR_FIELD(auxFlagC)
  VKR_FIELD(auxFlagD)
  VKR_FIELD(auxCounters)
  VKR_FIELD(statusYear)
  v.GameRef("currentGame", r.currentGame);
  // The values of a running game are printed even when currentGame above is null, so whatever they
  // still hold takes part in a comparison.
  VKR_FIELD(gameSide)
  VKR_FIELD(gameEnergy)
  VKR_FIELD(shiftEnergy)
  VKR_FIELD(gameScore)
  VKR_FIELD(gameRatings)
  VKR_FIELD(penaltyTimeLeft)
  VKR_FIELD(misconductTimeLeft)
  VKR_FIELD(outOfGame)
  v.Ref("currentSkaterGameLine", r.currentSkaterGameLine, r.skaterGameLines);
  // The current lines point into this player's own lists, which are printed further down:
  // currentSkaterSeasonLine=#3 means the entry skaterSeasonLines[3]. That is why the player's list
  // is passed here and not a global one.
  v.Ref("currentSkaterSeasonLine", r.currentSkaterSeasonLine, r.skaterSeasonLines);
  v.Ref("currentGoalieGameLine", r.currentGoalieGameLine, r.goalieGameLines);
  // A current line that is set but is no longer in its list prints as (not in the list), which is
  // different from null.
  v.Ref("currentGoalieSeasonLine", r.currentGoalieSeasonLine, r.goalieSeasonLines);
  VKR_FIELD(screening)
  VKR_FIELD(gettingOpen)
  VKR_FIELD(passing)
  VKR_FIELD(puckHandling)
  VKR_FIELD(shootingAccuracy)
  VKR_FIELD(shootingRange)
  VKR_FIELD(offensiveRead)
  VKR_FIELD(checking)
  VKR_FIELD(faceoffs)
  VKR_FIELD(hitting)
  VKR_FIELD(positioning)
  VKR_FIELD(shotBlocking)
  VKR_FIELD(stickchecking)
  VKR_FIELD(defensiveRead)
  VKR_FIELD(goaliePositioning)
  VKR_FIELD(goaliePassing)
  VKR_FIELD(pokecheck)
  VKR_FIELD(blocker)
  VKR_FIELD(glove)
  VKR_FIELD(rebound)
  VKR_FIELD(recovery)
  VKR_FIELD(goaliePuckhandling)
  VKR_FIELD(lowShots)
  VKR_FIELD(goalieSkating)
  VKR_FIELD(reflexes)
  VKR_FIELD(acceleration)
  VKR_FIELD(agility)
  VKR_FIELD(balance)
  VKR_FIELD(speed)
  VKR_FIELD(stamina)
  VKR_FIELD(strength)
  VKR_FIELD(fighting)
  VKR_FIELD(aggression)
  VKR_FIELD(determination)
  VKR_FIELD(teamplayer)
  VKR_FIELD(leadership)
  VKR_FIELD(professionalism)
  VKR_FIELD(bravery)
  VKR_FIELD(temperament)
  VKR_FIELD(goalieStamina)
  VKR_FIELD(mentalToughness)
  VKR_FIELD(bigGames)
  VKR_FIELD(consistency)
  VKR_FIELD(greed)
  VKR_FIELD(adaptability)
  VKR_FIELD(loyalty)
  VKR_FIELD(ambition)
  VKR_FIELD(aging)
  VKR_FIELD(sportsmanship)
  VKR_FIELD(passShootTendency)
  VKR_FIELD(coachability)
  VKR_FIELD(defensivePotential)
  VKR_FIELD(offensivePotential)
  VKR_FIELD(goaliePotential)
  v.Record("skaterTotals", r.skaterTotals);
  // The totals are members and not pointers, so both blocks are printed for skaters and goalies
  // alike.
  v.Record("goalieTotals", r.goalieTotals);
  // Each list opens with its count. A player without seasons gives skaterSeasonLines.count=0 and
  // no further line for that list.
  v.Records("skaterSeasonLines", r.skaterSeasonLines);
  v.Records("goalieSeasonLines", r.goalieSeasonLines);
  v.Records("skaterGameLines", r.skaterGameLines);
  v.Records("goalieGameLines", r.goalieGameLines);
  VKR_FIELD(auxValueE)
  VKR_FIELD(injuryDate)
  VKR_FIELD(playingHurt)
  VKR_FIELD(injuryReduction)
  VKR_FIELD(careerEndingInjury)
  VKR_FIELD(injuryProneness)
  VKR_FIELD(injuryProneness2)
  VKR_FIELD(injuryProneness3)
  VKR_FIELD(injuryProneness4)
  VKR_FIELD(injuryProneness5)
  VKR_FIELD(form)
  VKR_FIELD(unrestrictedFreeAgent)
  VKR_FIELD(rightsLeague)
  VKR_FIELD(coachingFlagA)
  VKR_FIELD(coachingFlagB)
  VKR_FIELD(auxFlagE)
  VKR_FIELD(auxDateA)
  VKR_FIELD(contractStateA)
  VKR_FIELD(contractStateB)
  VKR_FIELD(terminationClauseLeague)
  VKR_FIELD(prefersStrongerLeague)
  VKR_FIELD(acceptsTwoWay)
  VKR_FIELD(waitsForOfferSheets)
  VKR_FIELD(contractStateD)
  VKR_FIELD(sortValue)
  VKR_FIELD(secondSortValue)
  VKR_FIELD(lastCareerSeason)
  VKR_FIELD(sortScore)
  VKR_FIELD(secondSortScore)
  VKR_FIELD(signingLock)
  VKR_FIELD(amateurStatus)
  VKR_FIELD(collegeCommitment)
  VKR_FIELD(templateYears)
  VKR_FIELD(templateOffensiveFigure)
  VKR_FIELD(templateDefensiveFigure)
  VKR_FIELD(templateGoalieFigure)
  VKR_FIELD(templatePhysicalFigure)
  VKR_FIELD(templateMentalFigure)
  VKR_FIELD(archetype)
  VKR_FIELD(mentalLevel)
  VKR_FIELD(physicalLevel)
  VKR_FIELD(offensiveLevel)
  VKR_FIELD(defensiveLevel)
  VKR_FIELD(goalieLevel)
  VKR_FIELD(position)
  VKR_FIELD(onWaivers)
  VKR_FIELD(waiversCleared)
  VKR_FIELD(waiverClaims)
  VKR_FIELD(answered)
  VKR_FIELD(leagueDemands)
  VKR_FIELD(transferValue)
  VKR_FIELD(transferQuoteDate)
  VKR_FIELD(reputation)
  VKR_FIELD(offensiveGrowthRate)
  VKR_FIELD(defensiveGrowthRate)
  VKR_FIELD(goalieGrowthRate)
  VKR_FIELD(primaryTrainingFocus)
  VKR_FIELD(auxIndexB)
  VKR_FIELD(rosterMoveMark)
  VKR_FIELD(rosterMoveFlag)
  VKR_FIELD(rosterMoveValue)
  VKR_FIELD(ability)
  VKR_FIELD(potential)
  VKR_FIELD(scoutingError)
  VKR_FIELD(traded)
  v.Records("scoutingReports", r.scoutingReports);
  // changed and contractsChanged, just below, are fields like the rest, so two players who differ
  // in nothing but these still give different texts.
  VKR_FIELD(coachingTotals)
  VKR_FIELD(changed)
  VKR_FIELD(contractsChanged)
  VKR_FIELD(contractPlaces)
  VKR_FIELD(activeId)
  VKR_FIELD(pairList)
  VKR_FIELD(pairListCount)
  VKR_FIELD(draftMark)
  v.Records("transactionHistory", r.transactionHistory);
  // Tables and their row counts are separate members, as with positionRatings and
  // positionRatingRows or draftRecords and draftRecordRows. Both are printed as stored, so a count
  // that does not fit its table can be seen.
  VKR_FIELD(limitedIceTimeCount)
  VKR_FIELD(stayHomeValue)
  VKR_FIELD(veteranValue)
  VKR_FIELD(coachabilityRoll)
  VKR_FIELD(willingToLeaveClub)
  VKR_FIELD(inRetiredList)
  VKR_FIELD(condition)
  VKR_FIELD(goalieCondition)
  VKR_FIELD(majorRole)
  VKR_FIELD(supplementaryRole)
  VKR_FIELD(uniqueKey)
  VKR_FIELD(auxTextA)
  VKR_FIELD(auxTextB)
  VKR_FIELD(handedness)
  VKR_FIELD(positionRatings)
  VKR_FIELD(positionRatingRows)
  VKR_FIELD(jersey)
  VKR_FIELD(active)
  VKR_FIELD(franchiseTeamId)
  VKR_FIELD(rosterStatus)
  VKR_FIELD(dressed)
  VKR_FIELD(draftRecords)
  VKR_FIELD(draftRecordRows)
  VKR_FIELD(energy)
  VKR_FIELD(injury)
  VKR_FIELD(injuryDaysLeft)
  VKR_FIELD(injuryHistory)
  VKR_FIELD(injuryHistoryCount)
  VKR_FIELD(auxValueI)
  VKR_FIELD(auxValueJ)
  VKR_FIELD(irlDaysLeft)
  VKR_FIELD(injuryCapRelief)
  VKR_FIELD(replacementId)
  VKR_FIELD(waiverDestination)
  VKR_FIELD(waiverStatus)
  VKR_FIELD(rights)
  VKR_FIELD(waiverClaimDate)
  VKR_FIELD(loanTeam)
  VKR_FIELD(overallRating)
  VKR_FIELD(overallPotential)
  VKR_FIELD(developedThisMonth)
  VKR_FIELD(improvedAttribute)
  VKR_FIELD(improvedPosition)
  VKR_FIELD(monthlyDeclineMarker)
  VKR_FIELD(engineFlag)
  VKR_FIELD(engineValues)
  VKR_FIELD(engineTables)
}

// Many names are the same as in CPlayer, but the order is this record's own: screening opens the
// player's attributes and comes after goalieStamina here. Match a template with a player by name.
// There is one injuryProneness here, where the player has five such fields.
template <class V>
void VisitFields(V& v, CPlayerTemplate& r) {
  VKR_FIELD(templateClass)
  VKR_FIELD(workValue)
  VKR_FIELD(name)
  VKR_FIELD(injuryProneness)
  VKR_FIELD(bigGames)
  VKR_FIELD(consistency)
  VKR_FIELD(greed)
  VKR_FIELD(adaptability)
  VKR_FIELD(loyalty)
  VKR_FIELD(extraValue)
  VKR_FIELD(aging)
  VKR_FIELD(sportsmanship)
  VKR_FIELD(passShootTendency)
  VKR_FIELD(aggression)
  VKR_FIELD(bravery)
  VKR_FIELD(determination)
  VKR_FIELD(teamplayer)
  VKR_FIELD(leadership)
  VKR_FIELD(temperament)
  VKR_FIELD(ambition)
  VKR_FIELD(professionalism)
  VKR_FIELD(acceleration)
  VKR_FIELD(agility)
  VKR_FIELD(balance)
  VKR_FIELD(speed)
  VKR_FIELD(stamina)
  VKR_FIELD(strength)
  VKR_FIELD(fighting)
  VKR_FIELD(reflexes)
  VKR_FIELD(goalieStamina)
  VKR_FIELD(screening)
  VKR_FIELD(gettingOpen)
  VKR_FIELD(passing)
  VKR_FIELD(puckHandling)
  VKR_FIELD(shootingAccuracy)
  VKR_FIELD(shootingRange)
  VKR_FIELD(offensiveRead)
  VKR_FIELD(checking)
  VKR_FIELD(faceoffs)
  VKR_FIELD(hitting)
  VKR_FIELD(positioning)
  VKR_FIELD(shotBlocking)
  VKR_FIELD(stickchecking)
  VKR_FIELD(defensiveRead)
  VKR_FIELD(goaliePositioning)
  VKR_FIELD(goaliePassing)
  VKR_FIELD(pokecheck)
  VKR_FIELD(blocker)
  VKR_FIELD(glove)
  VKR_FIELD(rebound)
  VKR_FIELD(recovery)
  VKR_FIELD(goaliePuckhandling)
  VKR_FIELD(lowShots)
  VKR_FIELD(mentalToughness)
  VKR_FIELD(goalieSkating)
}

// assignedCoach is a value, so the coach's record is not entered from here and the walk cannot run
// back from a schedule to the person who owns it.
template <class V>
void VisitFields(V& v, CTrainingSchedule& r) {
  VKR_FIELD(focus)
  VKR_FIELD(index)
  VKR_FIELD(link)
  VKR_FIELD(name)
  VKR_FIELD(intensities)
  VKR_FIELD(assignedCoach)
}

// The counts are printed as stored. The walk does not check that wins, losses, ties and
// overtimeLosses add up to games.
template <class V>
void VisitFields(V& v, CoachRecordLine& r) {
  VKR_FIELD(season)
  VKR_FIELD(team)
  VKR_FIELD(league)
  VKR_FIELD(recordType)
  VKR_FIELD(stint)
  VKR_FIELD(gmScore)
  VKR_FIELD(coachScore)
  VKR_FIELD(tournament)
  VKR_FIELD(dismissed)
  VKR_FIELD(title)
  VKR_FIELD(award)
  VKR_FIELD(games)
  VKR_FIELD(wins)
  VKR_FIELD(losses)
  VKR_FIELD(ties)
  VKR_FIELD(overtimeLosses)
  VKR_FIELD(points)
}

// Flags such as humanManager and commissioner do not steer the walk. The same fields are printed
// for each person of this type, with whatever they hold.
template <class V>
void VisitFields(V& v, CPersonal& r) {
  // The person part comes first, as in CPlayer, so the texts of both kinds have the same field
  // names down to faceType.
  VisitFields(v, static_cast<CPerson&>(r));
  VKR_FIELD(teamBoundValue)
  VKR_FIELD(assignmentValues)
  VKR_FIELD(assignmentCount)
  VKR_FIELD(assignmentProgress)
  VKR_FIELD(assignmentStartDate)
  v.Refs("scoutingTargets", r.scoutingTargets, g_PlayerList);
  // The scouting lists and shortList point to players and print on one line each as positions in
  // g_PlayerList, for example scoutedPlayers=[#4, #17]. An empty list prints as [].
  v.Refs("scoutedPlayers", r.scoutedPlayers, g_PlayerList);
  // seasonTotals is a member and prints its fields each time. seasonRecords is a list, so it
  // prints a count and then its entries under "seasonRecords[0]." and so on.
  v.Record("seasonTotals", r.seasonTotals);
  v.Records("seasonRecords", r.seasonRecords);
  v.Refs("shortList", r.shortList, g_PlayerList);
  VKR_FIELD(stopOnDayToDayInjury)
  VKR_FIELD(stopOnInjury)
  VKR_FIELD(personalMessageBreak)
  VKR_FIELD(tradeProposalBreak)
  VKR_FIELD(stopOnDraftDay)
  VKR_FIELD(stopOnInjuryListReturn)
  VKR_FIELD(injuryStopThreshold)
  VKR_FIELD(dayToDayStopThreshold)
  VKR_FIELD(controlFlags)
  VKR_FIELD(lastJobChangeDate)
  VKR_FIELD(simulationStop)
  VKR_FIELD(reputation)
  VKR_FIELD(confidence)
  VKR_FIELD(contractYears)
  VKR_FIELD(offeredSalary)
  VKR_FIELD(offeredLength)
  VKR_FIELD(answersLeft)
  VKR_FIELD(dealAgreed)
  VKR_FIELD(demandedSalary)
  VKR_FIELD(demandedLength)
  VKR_FIELD(jobHistoryCount)
  VKR_FIELD(jobHistory)
  VKR_FIELD(homeRegion)
  VKR_FIELD(homeState)
  VKR_FIELD(financialPatience)
  VKR_FIELD(salaryEarned)
  VKR_FIELD(hiringScore)
  VKR_FIELD(unreadMessages)
  VKR_FIELD(hasPassword)
  VKR_FIELD(password)
  VKR_FIELD(offensiveSkills)
  VKR_FIELD(defensiveSkills)
  VKR_FIELD(physicalTraining)
  VKR_FIELD(gmPoints)
  VKR_FIELD(coachPoints)
  VKR_FIELD(spareText)
  VKR_FIELD(formerPlayerId)
  VKR_FIELD(active)
  VKR_FIELD(spareWord)
  VKR_FIELD(humanManager)
  VKR_FIELD(chosenTeam)
  VKR_FIELD(commissioner)
  VKR_FIELD(newsSubscription)
  VKR_FIELD(shortlistNews)
  VKR_FIELD(categoryNews)
  VKR_FIELD(noStop)
  VKR_FIELD(spareFlag)
  VKR_FIELD(patience)
  VKR_FIELD(negotiatingSkill)
  VKR_FIELD(tactic)
  VKR_FIELD(styleValue)
  VKR_FIELD(playerManagement)
  VKR_FIELD(playerPreference)
  VKR_FIELD(coachDefence)
  VKR_FIELD(coachOffence)
  VKR_FIELD(coachGoalies)
  VKR_FIELD(coachProspects)
  VKR_FIELD(hiddenCoachingValue)
  VKR_FIELD(scoutAbilities)
  VKR_FIELD(scoutPotential)
  VKR_FIELD(hiddenScoutingValues)
  VKR_FIELD(spareWords)
  VKR_FIELD(salary)
  VKR_FIELD(salaryReference)
  v.Records("trainingSchedules", r.trainingSchedules);
  VKR_FIELD(canBeFired)
  VKR_FIELD(farmControl)
}

// counters goes to the visitor as one value, so its figures share a line and a single changed
// figure shows as a difference in that line.
template <class V>
void VisitFields(V& v, CTeamStatLine& r) {
  VKR_FIELD(kind)
  VKR_FIELD(key)
  VKR_FIELD(counters)
}

// seasonLine is entered as a nested record. Inside a team its path becomes
// "history[0].seasonLine.", which keeps it apart from the team's own seasonLine.
template <class V>
void VisitFields(V& v, CTeamHistoryEntry& r) {
  VKR_FIELD(season)
  v.Record("seasonLine", r.seasonLine);
  // The entry has its own name, nickname and abbreviation for the season, and its league,
  // conference and division are values. Renaming the team itself therefore leaves the lines of its
  // history as they were.
  VKR_FIELD(entryList)
  VKR_FIELD(seasonName)
  VKR_FIELD(seasonNickname)
  VKR_FIELD(seasonAbbreviation)
  VKR_FIELD(entryTeam)
  VKR_FIELD(storedSeasonId)
  VKR_FIELD(seasonLeague)
  VKR_FIELD(seasonConference)
  VKR_FIELD(seasonDivision)
  VKR_FIELD(firstSeasonValue)
  VKR_FIELD(secondSeasonValue)
  VKR_FIELD(seasonAverageAttendance)
  VKR_FIELD(playoffs)
  VKR_FIELD(champion)
  VKR_FIELD(thirdSeasonFlag)
  VKR_FIELD(seasonCounters)
  VKR_FIELD(seasonRank)
  VKR_FIELD(closingFlags)
}

// Two kinds of player links meet in this record. Lists of pointers such as goalies and
// franchiseRoster go through Refs and print positions in g_PlayerList; captain, forwardLines and
// the like go through VKR_FIELD and print the values held. Reordering g_PlayerList changes the
// first kind of line and leaves the second alone.
template <class V>
void VisitFields(V& v, CTeam& r) {
  // The head coach and the general manager are values here. Their records are not entered and have
  // to be printed on their own.
  VKR_FIELD(headCoach)
  VKR_FIELD(generalManager)
  VKR_FIELD(ownerSlot)
  VKR_FIELD(lineBuilderValue)
  VKR_FIELD(lineBuilderValues)
  VKR_FIELD(sourceId)
  VKR_FIELD(staffSearch)
  VKR_FIELD(helmetColor1)
  VKR_FIELD(helmetColor2)
  VKR_FIELD(jerseyColor1)
  VKR_FIELD(jerseyColor2)
  VKR_FIELD(jerseyColor3)
  v.Refs("draftList", r.draftList, g_PlayerList);
  // Owned entries, printed in full: history.count comes first, then the fields of "history[0]."
  // and the next ones. A team without history leaves just the count of 0.
  v.Records("history", r.history);
  // seasonLine and statTotals are held by value, so they are printed each time and have no count
  // line.
  v.Record("seasonLine", r.seasonLine);
  v.Record("statTotals", r.statTotals);
  v.Records("competitionRecords", r.competitionRecords);
  // Working fields such as lineupScratch, scratchText and scratchIds are listed with the rest,
  // because the list covers the whole record. A comparison of two teams therefore also sees what
  // earlier work left in them.
  VKR_FIELD(lineupScratch)
  VKR_FIELD(managerTexts)
  VKR_FIELD(reservedFlag1)
  VKR_FIELD(abbreviation3)
  VKR_FIELD(ticketPrice)
  VKR_FIELD(playerExpenses)
  VKR_FIELD(todaysPayroll)
  VKR_FIELD(playerExpensesAccumulator)
  VKR_FIELD(staffExpenses)
  VKR_FIELD(staffExpensesAccumulator)
  VKR_FIELD(openOfferSalaries)
  VKR_FIELD(personalMessageStop)
  VKR_FIELD(tradeProposalStop)
  VKR_FIELD(beardsAllowed)
  VKR_FIELD(lowWaterMark)
  VKR_FIELD(scoutingLevel)
  VKR_FIELD(potentialScoutingLevel)
  VKR_FIELD(scratchText)
  VKR_FIELD(scratchAmount)
  VKR_FIELD(scratchIds)
  VKR_FIELD(scratchFlag)
  VKR_FIELD(scratchList)
  VKR_FIELD(lastInjuredPlayer)
  VKR_FIELD(injuryReturnPlayer)
  VKR_FIELD(storedId2)
  v.Refs("reserveList", r.reserveList, g_PlayerList);
  // storedFlags, storedIds and storedIndices are other members than storedFlag and storedValues
  // further down. Mind the plural when editing: both spellings compile, and the wrong one would
  // print a member twice and leave the other out.
  VKR_FIELD(storedFlags)
  VKR_FIELD(storedIds)
  VKR_FIELD(extensionWindowNotice)
  VKR_FIELD(lastPromotedPlayer)
  VKR_FIELD(storedIndices)
  v.Refs("drafteesToSign", r.drafteesToSign, g_PlayerList);
  v.Refs("draftedPlayers", r.draftedPlayers, g_PlayerList);
  VKR_FIELD(injuryFlag)
  VKR_FIELD(primaryColor)
  VKR_FIELD(secondaryColor)
  VKR_FIELD(textColor)
  VKR_FIELD(reservedFlag2)
  VKR_FIELD(compensationSchedule)
  VKR_FIELD(reservedFlag3)
  VKR_FIELD(signingNeeds)
  VKR_FIELD(signingNeedsCount)
  v.Refs("signingCandidates", r.signingCandidates, g_PlayerList);
  // negotiationList and negotiationCount, like signingNeeds and signingNeedsCount above, are a
  // table and a stored count. The count line does not come from the table.
  VKR_FIELD(negotiationList)
  VKR_FIELD(negotiationCount)
  VKR_FIELD(offerSheetFlag)
  v.Refs("goalies", r.goalies, g_PlayerList);
  v.Refs("defencemen", r.defencemen, g_PlayerList);
  v.Refs("forwards", r.forwards, g_PlayerList);
  // The roster and the position lists hold pointers, so one player can stand in several of them
  // and has the same number in each, as in forwards=[#8] and franchiseRoster=[#2, #8].
  v.Refs("franchiseRoster", r.franchiseRoster, g_PlayerList);
  v.Refs("roleList", r.roleList, g_PlayerList);
  VKR_FIELD(activeCapTotal)
  VKR_FIELD(prospectCount)
  VKR_FIELD(foreignerCount)
  VKR_FIELD(positionNeeds)
  VKR_FIELD(offerAllowance)
  VKR_FIELD(averageOverallRating)
  VKR_FIELD(regionId)
  VKR_FIELD(homeNation)
  VKR_FIELD(recentTrades)
  VKR_FIELD(recentTradesCount)
  VKR_FIELD(transferFeeList)
  VKR_FIELD(preAgreementList)
  VKR_FIELD(alwaysNickname)
  VKR_FIELD(ownerGoal)
  VKR_FIELD(jobOffered)
  VKR_FIELD(coachHotSeat)
  VKR_FIELD(gmHotSeat)
  VKR_FIELD(reSignList)
  VKR_FIELD(draftDone)
  VKR_FIELD(expansionTeam)
  VKR_FIELD(lostExpansionPlayer)
  VKR_FIELD(firstPickFlag)
  VKR_FIELD(averageAttendance)
  VKR_FIELD(popularity)
  VKR_FIELD(foreignPlayerDiscount)
  VKR_FIELD(localRegion)
  VKR_FIELD(gamesLostToInjury)
  VKR_FIELD(tacticSettings)
  VKR_FIELD(zoneTable)
  VKR_FIELD(gameplan)
  v.Refs("protectionList", r.protectionList, g_PlayerList);
  VKR_FIELD(storedValues)
  VKR_FIELD(storedFlag)
  VKR_FIELD(localTvRevenue)
  VKR_FIELD(tvContractYears)
  VKR_FIELD(nationalTvShare)
  VKR_FIELD(humanControlled)
  VKR_FIELD(developmentBonus)
  VKR_FIELD(developmentLeagueCounts)
  VKR_FIELD(seasonSalaryCap)
  VKR_FIELD(parentTeams)
  VKR_FIELD(fiveSlotList)
  VKR_FIELD(teamKind)
  v.Refs("allStarRoster", r.allStarRoster, g_PlayerList);
  VKR_FIELD(lateFlag)
  VKR_FIELD(levelValue)
  VKR_FIELD(uniformValues)
  VKR_FIELD(helmetPicturePath)
  VKR_FIELD(id)
  VKR_FIELD(abbreviation)
  VKR_FIELD(abbreviation2)
  VKR_FIELD(active)
  VKR_FIELD(name)
  VKR_FIELD(nickname)
  VKR_FIELD(nicknameFirst)
  VKR_FIELD(league)
  VKR_FIELD(conference)
  VKR_FIELD(division)
  VKR_FIELD(city)
  v.Image("logo", r.logo);
  // The logo above is reduced to its width and height, or to none, while helmetPicturePath is
  // printed as a value. Another logo of the same size leaves the text unchanged.
  VKR_FIELD(market)
  VKR_FIELD(fans)
  VKR_FIELD(payrollBudget)
  VKR_FIELD(budget)
  VKR_FIELD(budgetFactor)
  VKR_FIELD(budgetMode)
  VKR_FIELD(transferFeesReceived)
  VKR_FIELD(transferFeesPaid)
  VKR_FIELD(staffBudget)
  VKR_FIELD(staffCompensation)
  VKR_FIELD(arena)
  VKR_FIELD(lastResults)
  VKR_FIELD(shortTable2)
  VKR_FIELD(shortTableValue)
  VKR_FIELD(formerNames)
  VKR_FIELD(formerNameCount)
  VKR_FIELD(formerAbbreviations)
  VKR_FIELD(forwardLines)
  VKR_FIELD(defencePairs)
  VKR_FIELD(powerPlay54)
  VKR_FIELD(powerPlay53)
  VKR_FIELD(penaltyKill45)
  VKR_FIELD(penaltyKill35)
  VKR_FIELD(fourOnFour)
  VKR_FIELD(extraAttackers)
  VKR_FIELD(shootoutShooters)
  VKR_FIELD(lineupGoalies)
  VKR_FIELD(captain)
  VKR_FIELD(alternateCaptain1)
  VKR_FIELD(alternateCaptain2)
  VKR_FIELD(emptyTable)
  VKR_FIELD(waiverClaims)
  VKR_FIELD(draftPicks)
  VKR_FIELD(draftPickCount)
  VKR_FIELD(draftPicks2)
  VKR_FIELD(draftPickCount2)
  VKR_FIELD(idTable)
  VKR_FIELD(scoutingFlag)
  VKR_FIELD(previousResultClass)
  VKR_FIELD(resultClass)
  VKR_FIELD(rosterChanged)
  VKR_FIELD(seasonResultClass)
  VKR_FIELD(sortValue)
  VKR_FIELD(secondSortValue)
  VKR_FIELD(statValue)
  VKR_FIELD(sortText)
  VKR_FIELD(developmentLeagues)
  VKR_FIELD(coachReleaseAllowed)
}

// CTeam calls its settings tacticSettings, so that line cannot be matched by name between a
// template and a team; zoneTable has the same name in both. Each of the two makes a single line,
// however large it is.
template <class V>
void VisitFields(V& v, CTacticTemplate& r) {
  VKR_FIELD(id)
  VKR_FIELD(name)
  VKR_FIELD(category)
  VKR_FIELD(magic)
  VKR_FIELD(settings)
  VKR_FIELD(zoneTable)
}

// team and person1 to person4 are values, so an event prints the same whatever the order of
// g_PlayerList. Within a game the events keep their list order, and swapping two that differ
// changes both blocks.
template <class V>
void VisitFields(V& v, CGameEvent& r) {
  VKR_FIELD(kind)
  VKR_FIELD(value)
  VKR_FIELD(time)
  VKR_FIELD(period)
  VKR_FIELD(overtime)
  VKR_FIELD(team)
  VKR_FIELD(extra1)
  VKR_FIELD(extra2)
  VKR_FIELD(person1)
  VKR_FIELD(person2)
  VKR_FIELD(person3)
  VKR_FIELD(person4)
}

// There is no PrintRecord for this type. It is reached through the stats tables of a game, with
// lines such as statsTable1.values.
template <class V>
void VisitFields(V& v, CGameStatsTable& r) {
  VKR_FIELD(values)
  VKR_FIELD(entries)
}

// played does not steer the walk. A game still to come prints the same fields as a finished one,
// with the goals and revenues that are stored at that time.
template <class V>
void VisitFields(V& v, CGame& r) {
  VKR_FIELD(attendance)
  VKR_FIELD(league)
  VKR_FIELD(tournament)
  VKR_FIELD(gameIndex2)
  VKR_FIELD(stars)
  v.Refs("dressedPlayers", r.dressedPlayers, g_PlayerList);
  // The dressed players above share one line of indexes, while events are owned and entered one by
  // one. A game without events gives events.count=0 and nothing more for them.
  v.Records("events", r.events);
  VKR_FIELD(arena)
  VKR_FIELD(ticketPrice)
  VKR_FIELD(id)
  VKR_FIELD(date)
  VKR_FIELD(played)
  VKR_FIELD(gameValue)
  VKR_FIELD(homeGoals)
  VKR_FIELD(awayGoals)
  VKR_FIELD(ticketRevenue)
  VKR_FIELD(concessionsRevenue)
  VKR_FIELD(luxuryBoxesRevenue)
  VKR_FIELD(merchandisingRevenue)
  VKR_FIELD(homeTeam)
  VKR_FIELD(awayTeam)
  VKR_FIELD(type)
  v.Record("statsTable1", r.statsTable1);
  // The tables are members, so they are printed even when they hold nothing; the digit in the name
  // keeps their lines apart.
  v.Record("statsTable2", r.statsTable2);
  v.Record("statsTable3", r.statsTable3);
  v.Record("statsTable4", r.statsTable4);
  VKR_FIELD(textLines)
  VKR_FIELD(gameIndex3)
}

// id is a stored value. In a league's text the number in penaltyTypes[2] is the position in the
// list and need not equal that id.
template <class V>
void VisitFields(V& v, CPenaltyType& r) {
  VKR_FIELD(id)
  VKR_FIELD(name)
  VKR_FIELD(situation)
  VKR_FIELD(minutes)
  VKR_FIELD(flag1)
  VKR_FIELD(flag2)
  VKR_FIELD(flag3)
  VKR_FIELD(value)
  VKR_FIELD(weight1)
  VKR_FIELD(weight2)
  VKR_FIELD(weight3)
}

// count is printed as stored and is not derived from winners. winners goes to the visitor as one
// value, so it takes a single line.
template <class V>
void VisitFields(V& v, CAward& r) {
  VKR_FIELD(name)
  VKR_FIELD(description)
  VKR_FIELD(kind)
  VKR_FIELD(count)
  VKR_FIELD(winners)
  VKR_FIELD(secondFlag)
  VKR_FIELD(isEnabled)
}

// penaltyTypes, awards, extraGame and schedule belong to the league and get entered. The rules,
// the drafts and the parent league appear as numbers through rulesIndex, draftIndex and
// parentLeagueId, so a changed rule does not show here; print the CLeagueRules record for that.
template <class V>
void VisitFields(V& v, CLeague& r) {
  v.Refs("tradingBlock", r.tradingBlock, g_PlayerList);
  VKR_FIELD(perLeagueValues)
  VKR_FIELD(forwardShootingRangeAverage)
  VKR_FIELD(defenceShootingRangeAverage)
  VKR_FIELD(hittingAverage)
  VKR_FIELD(ratingLevels)
  VKR_FIELD(juniorType)
  VKR_FIELD(tradeFrequency)
  VKR_FIELD(scratchDouble1)
  VKR_FIELD(rosterGoalies)
  VKR_FIELD(rosterDefencemen)
  VKR_FIELD(rosterForwards)
  VKR_FIELD(nameHistory)
  VKR_FIELD(extraNameList)
  VKR_FIELD(averageTicketPrice)
  VKR_FIELD(assistsPerGoal)
  VKR_FIELD(shotSaves)
  VKR_FIELD(shotGoals)
  VKR_FIELD(shotMisses)
  VKR_FIELD(shotBlocks)
  VKR_FIELD(reboundSaves)
  VKR_FIELD(reboundGoals)
  VKR_FIELD(reboundMisses)
  VKR_FIELD(eventRateBase)
  VKR_FIELD(fightsPerGame)
  VKR_FIELD(eventRate2)
  VKR_FIELD(eventRate3)
  VKR_FIELD(eventRate4)
  VKR_FIELD(eventRate5)
  VKR_FIELD(penaltiesPerGame)
  v.Records("penaltyTypes", r.penaltyTypes);
  // These values stand between two nested lists because the walk keeps the declared order and does
  // not gather the sub-records at the end.
  VKR_FIELD(financeValues)
  VKR_FIELD(seasonCounters)
  v.Records("awards", r.awards);
  VKR_FIELD(divisionGames)
  VKR_FIELD(conferenceGames)
  VKR_FIELD(maxGamesPerWeek)
  VKR_FIELD(firstGameDate)
  VKR_FIELD(defencePairs)
  VKR_FIELD(dressedForwards)
  VKR_FIELD(youthFillExempt)
  VKR_FIELD(isOtherLeague)
  VKR_FIELD(foreignersByRegion)
  VKR_FIELD(abilityLow)
  VKR_FIELD(abilityAverage)
  VKR_FIELD(abilityGood)
  VKR_FIELD(abilityTop)
  VKR_FIELD(extraValue1)
  VKR_FIELD(sharedMoneyPool)
  VKR_FIELD(moneyPoolCountdown)
  VKR_FIELD(scratchValue1)
  VKR_FIELD(scratchValue2)
  VKR_FIELD(minPlacementRating)
  VKR_FIELD(extraValue4)
  VKR_FIELD(extraValue5)
  VKR_FIELD(rankingValues)
  VKR_FIELD(scratchDouble2)
  VKR_FIELD(gameDayAccumulator)
  VKR_FIELD(gameDayNumber)
  VKR_FIELD(gameDayPending)
  VKR_FIELD(initialDraftIndex)
  VKR_FIELD(extraValue8)
  VKR_FIELD(preseasonGames)
  v.Owned("extraGame", r.extraGame);
  // extraGame above is held by pointer: null prints extraGame=none, and a game prints its fields
  // under "extraGame."
  VKR_FIELD(stayHomeBonus)
  VKR_FIELD(leftUnplayed)
  VKR_FIELD(waiversSuspended)
  VKR_FIELD(tradeRate)
  VKR_FIELD(statusValue)
  VKR_FIELD(extraDate2)
  VKR_FIELD(id)
  VKR_FIELD(isPlayable)
  VKR_FIELD(isFullLeague)
  VKR_FIELD(name)
  VKR_FIELD(abbreviation)
  VKR_FIELD(cupName)
  VKR_FIELD(conferenceNames)
  VKR_FIELD(divisionNames)
  VKR_FIELD(structureHistory)
  VKR_FIELD(structureHistoryRows)
  VKR_FIELD(conferenceNameHistory)
  VKR_FIELD(conferenceNameHistoryCount)
  VKR_FIELD(divisionNameHistory)
  VKR_FIELD(divisionNameHistoryCount)
  v.Image("logo", r.logo);
  // The games are owned and printed in full, so a league's text grows with its schedule. Paths add
  // up on the way down, as in schedule[3].events[0].kind.
  v.Records("schedule", r.schedule);
  VKR_FIELD(extraValue10)
  VKR_FIELD(rulesIndex)
  VKR_FIELD(prestige)
  VKR_FIELD(extraValue11)
  VKR_FIELD(basePayrollBudget)
  VKR_FIELD(parentLeagueId)
  VKR_FIELD(extraValue12)
  VKR_FIELD(waiverSlots)
  VKR_FIELD(waiverSlotCount)
  VKR_FIELD(nationIndex)
  VKR_FIELD(regionId)
  VKR_FIELD(seasonPhase)
  VKR_FIELD(seasonDate)
  VKR_FIELD(draftIndex)
  VKR_FIELD(secondDraftIndex)
  VKR_FIELD(injuryCount)
  VKR_FIELD(sortScore)
}

// Regular season and playoffs have separate members told apart by the suffix, such as
// overtimeLength and overtimeLengthPlayoffs, and each needs its own line. Switches do not hide
// what they govern: transferDeadline is printed even when hasTransferDeadline is false.
template <class V>
void VisitFields(V& v, CLeagueRules& r) {
  VKR_FIELD(overtimeDraw)
  VKR_FIELD(overtimeDrawPlayoffs)
  VKR_FIELD(maxForeignPlayers)
  VKR_FIELD(maxForeignPlayersHomeNation)
  VKR_FIELD(maxForeignPlayersOtherNation)
  VKR_FIELD(rosterMinimumsRule)
  VKR_FIELD(ageCutoffFlag)
  VKR_FIELD(extraValue2)
  VKR_FIELD(extraFlag1)
  VKR_FIELD(minimumSalary)
  VKR_FIELD(extraValue3)
  VKR_FIELD(minorsCapAllowance)
  VKR_FIELD(trading)
  VKR_FIELD(extraFlag2)
  VKR_FIELD(extraFlag3)
  VKR_FIELD(minorOption)
  VKR_FIELD(minorOptionMaxAge)
  VKR_FIELD(extraFlag4)
  VKR_FIELD(minorOptionForeigners)
  VKR_FIELD(minProspects)
  VKR_FIELD(prospectAgeLimit)
  VKR_FIELD(buyoutRegularSeason)
  VKR_FIELD(unconditionalWaivers)
  VKR_FIELD(extraFlag5)
  VKR_FIELD(extraFlag6)
  VKR_FIELD(extraDate1)
  VKR_FIELD(extraFlag7)
  VKR_FIELD(oneWayAge)
  VKR_FIELD(twoWayAge)
  VKR_FIELD(extraValue4)
  VKR_FIELD(ufaAge)
  VKR_FIELD(extraValue5)
  VKR_FIELD(extraValue6)
  VKR_FIELD(extraValue7)
  VKR_FIELD(extraValue8)
  VKR_FIELD(qualifyingOfferType)
  VKR_FIELD(extraValue9)
  VKR_FIELD(extraValue10)
  VKR_FIELD(offerSheetDeadline)
  VKR_FIELD(extraDate2)
  VKR_FIELD(exemptTwoWayFromRoster)
  VKR_FIELD(extraAmount1)
  VKR_FIELD(extraAmount2)
  VKR_FIELD(contractValues)
  VKR_FIELD(extraValue11)
  VKR_FIELD(extraFlag9)
  VKR_FIELD(extraFlag10)
  VKR_FIELD(extraFlag11)
  VKR_FIELD(goalsPerGame)
  VKR_FIELD(penaltiesPerGame)
  VKR_FIELD(assistsPerGoal)
  VKR_FIELD(engineRates)
  VKR_FIELD(fightsPerGame)
  VKR_FIELD(playoffsIndex)
  VKR_FIELD(hasTransferDeadline)
  VKR_FIELD(transferDeadline)
  VKR_FIELD(transfersInLeague)
  VKR_FIELD(transfersOtherLeagues)
  VKR_FIELD(noGoaliesInSecondDraft)
  VKR_FIELD(maxMinorSalary)
  VKR_FIELD(extraFlag12)
  VKR_FIELD(extraValue12)
  VKR_FIELD(extraFlag13)
  VKR_FIELD(id)
  VKR_FIELD(regularSeasonGames)
  VKR_FIELD(overtimeSkaters)
  VKR_FIELD(overtimeLength)
  VKR_FIELD(penaltyShots)
  VKR_FIELD(suddenDeath)
  VKR_FIELD(periodLength)
  VKR_FIELD(pointsWin)
  VKR_FIELD(pointsWinOvertime)
  VKR_FIELD(pointsWinShootout)
  VKR_FIELD(pointsLossOvertime)
  VKR_FIELD(pointsLossShootout)
  VKR_FIELD(pointsTie)
  VKR_FIELD(overtimeSkatersPlayoffs)
  VKR_FIELD(overtimeLengthPlayoffs)
  VKR_FIELD(penaltyShotsPlayoffs)
  VKR_FIELD(suddenDeathPlayoffs)
  VKR_FIELD(periodLengthPlayoffs)
  VKR_FIELD(salaryCap)
  VKR_FIELD(salaryFloor)
  VKR_FIELD(entryLevelContracts)
  VKR_FIELD(entryLevelMax)
  VKR_FIELD(entryLevelLengths)
  VKR_FIELD(entryLevelLengthRows)
  VKR_FIELD(workList)
  VKR_FIELD(workCount)
  VKR_FIELD(freeAgents)
  VKR_FIELD(restrictedFreeAgents)
  VKR_FIELD(eligibleSkaters)
  VKR_FIELD(eligibleGoalies)
  VKR_FIELD(playersDressed)
  VKR_FIELD(activeRoster)
  VKR_FIELD(contractMaximum)
  VKR_FIELD(extraValue13)
  VKR_FIELD(extraValue14)
  VKR_FIELD(playerProtectedList)
  VKR_FIELD(allStarGame)
  VKR_FIELD(extraValue15)
  VKR_FIELD(extraValue16)
  VKR_FIELD(injuryCounter)
  VKR_FIELD(leagueRights)
  VKR_FIELD(exemptionRules)
  VKR_FIELD(exemptionSeasons)
  VKR_FIELD(exemptionSeasonRows)
  VKR_FIELD(exemptionSeasonsActive)
  VKR_FIELD(exemptionGames)
  VKR_FIELD(exemptionGameRows)
  VKR_FIELD(exemptionGamesActive)
  VKR_FIELD(waiverCounter)
  VKR_FIELD(workDate)
  VKR_FIELD(playdowns)
  VKR_FIELD(relegationLeague)
  VKR_FIELD(relegationTeams)
  VKR_FIELD(hasTradingDeadline)
  VKR_FIELD(tradingDeadline)
  VKR_FIELD(workDate2)
  VKR_FIELD(maximumAge)
  VKR_FIELD(minimumAge)
  VKR_FIELD(juniorGamesLimit)
  VKR_FIELD(contractYearGames)
  VKR_FIELD(keepJuniorRights)
  VKR_FIELD(leagueId)
  VKR_FIELD(season)
  VKR_FIELD(hasSigningDeadline)
  VKR_FIELD(signingDeadline)
  VKR_FIELD(countsActiveRoster)
  VKR_FIELD(overAgeLimit)
}

// participants point to teams, so they are looked up in g_TeamList and not in g_PlayerList as the
// rosters are. Other tournaments appear as ids, such as preRoundId and linkedTournamentId; they
// are not followed, so tournaments that name each other cannot loop the walk.
template <class V>
void VisitFields(V& v, CTournament& r) {
  VKR_FIELD(roundNames)
  VKR_FIELD(teamsPerRound)
  VKR_FIELD(winsNeeded)
  VKR_FIELD(twoLegTie)
  VKR_FIELD(fixArena)
  VKR_FIELD(daysRest)
  VKR_FIELD(daysRestBetween)
  VKR_FIELD(preRoundId)
  VKR_FIELD(isPreRound)
  VKR_FIELD(linkedTournamentId)
  VKR_FIELD(participantsFromLeague)
  VKR_FIELD(participantCount)
  VKR_FIELD(qualifierPlaces)
  VKR_FIELD(isRoundRobin)
  VKR_FIELD(doubleRoundRobin)
  VKR_FIELD(secondLeagueId)
  VKR_FIELD(teamsFromLeague)
  VKR_FIELD(teamsFromSecondLeague)
  VKR_FIELD(teamsFromLinkedSameLeague)
  VKR_FIELD(teamsFromLinkedOtherLeague)
  v.Refs("participants", r.participants, g_TeamList);
  // The participants line above keeps order and null slots: [#3, null] differs from [#3], and [#3,
  // #5] from [#5, #3].
  VKR_FIELD(numDivLeaderSeededParticipants)
  VKR_FIELD(numConfLeaderSeededParticipants)
  VKR_FIELD(numDivLeaderSeededFixtures)
  VKR_FIELD(numConfLeaderSeededFixtures)
  VKR_FIELD(calcPartMode)
  VKR_FIELD(calcFixMode)
  VKR_FIELD(preferDivFixtures)
  VKR_FIELD(fixPrevRound)
  VKR_FIELD(isRemoved)
  VKR_FIELD(kind)
  VKR_FIELD(hasHost)
  VKR_FIELD(hostTeamId)
  VKR_FIELD(hasGroupStage)
  VKR_FIELD(winnerToFinal)
  VKR_FIELD(tieGameForThird)
  VKR_FIELD(tieGamePlayed)
  VKR_FIELD(qualifyingTournamentIds)
  VKR_FIELD(leagueIds)
  VKR_FIELD(id)
  VKR_FIELD(name)
  VKR_FIELD(leagueId)
  VKR_FIELD(extraValue)
  VKR_FIELD(startDate)
  VKR_FIELD(currentRound)
  VKR_FIELD(startRound)
  VKR_FIELD(bracketFinal)
  VKR_FIELD(bracketSemifinals)
  VKR_FIELD(bracketQuarterfinals)
  VKR_FIELD(bracketRoundOfSixteen)
  VKR_FIELD(extraFlag2)
  v.Records("games", r.games);
  // The games above are owned and printed in full. A player's currentGame names such a game by its
  // id, league and tournament instead.
  VKR_FIELD(takeFromTop)
  VKR_FIELD(isRunning)
}

// Nation, region and age limits come in two sets with the suffixes One and Two. Both are printed
// whatever useSecondSet says, so a difference in the unused set still shows.
template <class V>
void VisitFields(V& v, CDraft& r) {
  VKR_FIELD(extraId)
  VKR_FIELD(extraShort)
  VKR_FIELD(extraIds)
  VKR_FIELD(undraftedEligibility)
  VKR_FIELD(isInitialDraft)
  VKR_FIELD(isExpansionDraft)
  VKR_FIELD(expansionLeagueId)
  VKR_FIELD(protectGoalies)
  VKR_FIELD(protectSkaters)
  VKR_FIELD(protectForwards)
  VKR_FIELD(protectDefencemen)
  VKR_FIELD(refillGoalies)
  VKR_FIELD(refillSkaters)
  VKR_FIELD(refillForwards)
  VKR_FIELD(refillDefencemen)
  VKR_FIELD(extraInt2)
  VKR_FIELD(extraShort2)
  VKR_FIELD(aiPickParams)
  VKR_FIELD(serpentine)
  VKR_FIELD(isConcluded)
  VKR_FIELD(isRunning)
  VKR_FIELD(classAmateurStatus)
  VKR_FIELD(draftYear)
  VKR_FIELD(extraInt3)
  v.Refs("prospects", r.prospects, g_PlayerList);
  // The prospects above are pointers and depend on the order of g_PlayerList. pickValues and order
  // are passed as values and do not.
  VKR_FIELD(pickValues)
  VKR_FIELD(id)
  VKR_FIELD(name)
  VKR_FIELD(rounds)
  VKR_FIELD(orderType)
  VKR_FIELD(nationOne)
  VKR_FIELD(regionOne)
  VKR_FIELD(nationTwo)
  VKR_FIELD(regionTwo)
  VKR_FIELD(minAgeOne)
  VKR_FIELD(maxAgeOne)
  VKR_FIELD(minAgeTwo)
  VKR_FIELD(maxAgeTwo)
  VKR_FIELD(useSecondSet)
  VKR_FIELD(date)
  VKR_FIELD(cutoffMonth)
  VKR_FIELD(cutoffDay)
  VKR_FIELD(currentPick)
  VKR_FIELD(currentRound)
  VKR_FIELD(picksPerRound)
  VKR_FIELD(order)
}

// isProcessed and isDeleted do not cut the walk short, so a deleted event that is still at hand
// prints in full.
template <class V>
void VisitFields(V& v, CLeagueEvent& r) {
  VKR_FIELD(ownerId)
  VKR_FIELD(date)
  VKR_FIELD(kind)
  VKR_FIELD(isProcessed)
  VKR_FIELD(isDeleted)
  VKR_FIELD(text)
  VKR_FIELD(value)
  VKR_FIELD(stopsSimulation)
  VKR_FIELD(slotIndex)
}

// inducteeCount and nomineeCount are members of their own, printed as stored and not taken from
// inductees or nominees. PrintWorldTables prints this record as well, with "hallOfFame." in front
// of each line.
template <class V>
void VisitFields(V& v, CHallOfFame& r) {
  // The minimums for forwards, defence and goalies are not parallel: there is a minimum of games
  // for defence and goalies but none for forwards, and one of assists for forwards alone. A line
  // cannot simply be copied from one group to another.
  VKR_FIELD(name)
  VKR_FIELD(maxInducteesPerYear)
  VKR_FIELD(yearsRetired)
  VKR_FIELD(extraValue1)
  VKR_FIELD(extraValue2)
  VKR_FIELD(nomineeCount)
  VKR_FIELD(inductionDate)
  VKR_FIELD(inductees)
  VKR_FIELD(inducteeCount)
  VKR_FIELD(nominees)
  VKR_FIELD(extraList1)
  VKR_FIELD(extraCount)
  VKR_FIELD(extraList2)
  VKR_FIELD(inductionType)
  VKR_FIELD(minCriteria)
  VKR_FIELD(minPlusMinusForward)
  VKR_FIELD(minPointsForward)
  VKR_FIELD(minGoalsForward)
  VKR_FIELD(minAssistsForward)
  VKR_FIELD(minGamesDefence)
  VKR_FIELD(minPointsDefence)
  VKR_FIELD(minGoalsDefence)
  VKR_FIELD(minPlusMinusDefence)
  VKR_FIELD(minGamesGoalie)
  VKR_FIELD(minWinsGoalie)
  VKR_FIELD(minSavePctGoalie)
  VKR_FIELD(minShutoutsGoalie)
}

// The two sides are told apart by One and Two. Each side has two tables of picks, as picksOne and
// secondPicksOne, each with a stored count. Players and teams are values, so neither are entered
// and the text does not depend on the global lists.
template <class V>
void VisitFields(V& v, CTradeOffer& r) {
  VKR_FIELD(replyDays)
  VKR_FIELD(answerDelay)
  VKR_FIELD(rounds)
  VKR_FIELD(askingPrice)
  VKR_FIELD(moneyOne)
  VKR_FIELD(moneyTwo)
  VKR_FIELD(isTrade)
  VKR_FIELD(picksOne)
  VKR_FIELD(picksOneCount)
  VKR_FIELD(picksTwo)
  VKR_FIELD(picksTwoCount)
  VKR_FIELD(secondPicksOne)
  VKR_FIELD(secondPicksOneCount)
  VKR_FIELD(secondPicksTwo)
  VKR_FIELD(secondPicksTwoCount)
  VKR_FIELD(id)
  VKR_FIELD(date)
  VKR_FIELD(player)
  VKR_FIELD(teamOne)
  VKR_FIELD(teamTwo)
  VKR_FIELD(playersOne)
  VKR_FIELD(playersTwo)
  VKR_FIELD(rightsOne)
  VKR_FIELD(rightsTwo)
  VKR_FIELD(status)
  VKR_FIELD(answer)
}

// Compared with the offer this record has no pick counts and no second tables of picks, and it
// adds retired lists for players and rights. An offer and its history entry can be compared
// through shared names such as moneyOne, not as whole texts.
template <class V>
void VisitFields(V& v, CTradeHistoryEntry& r) {
  VKR_FIELD(id)
  VKR_FIELD(date)
  VKR_FIELD(teamOne)
  VKR_FIELD(teamTwo)
  VKR_FIELD(moneyOne)
  VKR_FIELD(moneyTwo)
  VKR_FIELD(playersOne)
  VKR_FIELD(playersTwo)
  VKR_FIELD(retiredPlayersOne)
  VKR_FIELD(retiredPlayersTwo)
  VKR_FIELD(rightsOne)
  VKR_FIELD(rightsTwo)
  VKR_FIELD(retiredRightsOne)
  VKR_FIELD(retiredRightsTwo)
  VKR_FIELD(picksOne)
  VKR_FIELD(picksTwo)
  VKR_FIELD(isTransfer)
}

// toTeam stands ahead of fromTeam here. CPlayerTransaction names its teams firstTeam and
// secondTeam and also has a text and a workValue, so the two kinds need their separate lists.
template <class V>
void VisitFields(V& v, CTradeTransaction& r) {
  VKR_FIELD(date)
  VKR_FIELD(kind)
  VKR_FIELD(player)
  VKR_FIELD(toTeam)
  VKR_FIELD(fromTeam)
}

// The subject and body are private; PrintRecord adds them.
template <class V>
void VisitFields(V& v, CMessage& r) {
  // Since the walk leaves out the texts, two messages that differ in subject or body alone look
  // equal to a visitor. In PrintRecord the difference shows in the last two lines, and only when
  // the texts are loaded.
  VKR_FIELD(playerSlots)
  VKR_FIELD(teamSlots)
  VKR_FIELD(leagueSlots)
  VKR_FIELD(delivery)
  VKR_FIELD(category)
  VKR_FIELD(typeByte)
  VKR_FIELD(subjectKind)
  VKR_FIELD(subjectId)
  VKR_FIELD(recipientId)
  VKR_FIELD(actionCode)
  VKR_FIELD(date)
  VKR_FIELD(deleted)
  VKR_FIELD(alert)
  VKR_FIELD(reserved)
  VKR_FIELD(changed)
  VKR_FIELD(messageId)
}

// The entry names its message by messageId and does not enter it. Its deleted flag is separate
// from the one in CMessage, so one can be set without the other.
template <class V>
void VisitFields(V& v, CInboxEntry& r) {
  VKR_FIELD(messageId)
  VKR_FIELD(recipient)
  VKR_FIELD(read)
  VKR_FIELD(deleted)
  VKR_FIELD(flagged)
  VKR_FIELD(answered)
  VKR_FIELD(slotNumber)
}

// The continent has no list of its nations. The link runs the other way, through continentIndex in
// CNation.
template <class V>
void VisitFields(V& v, CContinent& r) {
  VKR_FIELD(id)
  VKR_FIELD(name)
  VKR_FIELD(secondText)
  VKR_FIELD(thirdText)
  VKR_FIELD(extraValue)
}

// cities point into g_CityList and print as indexes on one line, so the cities are not entered.
// The way up, continentIndex, is a plain value.
template <class V>
void VisitFields(V& v, CNation& r) {
  VKR_FIELD(ethnicities)
  VKR_FIELD(ethnicityCount)
  VKR_FIELD(extraValue)
  v.Refs("cities", r.cities, g_CityList);
  // index and id are stored values. The # number of a nation in a region's text is its position in
  // g_NationList, which is found during the print and can differ from both.
  VKR_FIELD(extraList)
  VKR_FIELD(index)
  VKR_FIELD(id)
  VKR_FIELD(continentIndex)
  VKR_FIELD(name)
  VKR_FIELD(abbreviation)
  VKR_FIELD(thirdText)
  v.Image("flag", r.flag);
  // The flag above prints as a size such as 32x20, or as none. leagueCount, teamCount and
  // playerCount are stored members; the walk does not count anything.
  VKR_FIELD(population)
  VKR_FIELD(qualityValues)
  VKR_FIELD(leagueCount)
  VKR_FIELD(teamCount)
  VKR_FIELD(playerCount)
}

// nationIndex is a value, so the nation is not entered from here. The state lists no cities
// either; a city names its state through stateIndex.
template <class V>
void VisitFields(V& v, CState& r) {
  VKR_FIELD(ethnicities)
  VKR_FIELD(extraValue)
  VKR_FIELD(id)
  VKR_FIELD(nationIndex)
  VKR_FIELD(name)
  VKR_FIELD(shortName)
  VKR_FIELD(population)
}

// If latitude and longitude are held as doubles, they print with the shortest digits that read
// back to the same value, so no rounding hides a small difference.
template <class V>
void VisitFields(V& v, CCity& r) {
  VKR_FIELD(id)
  VKR_FIELD(stateIndex)
  VKR_FIELD(name)
  VKR_FIELD(secondText)
  VKR_FIELD(population)
  VKR_FIELD(latitude)
  VKR_FIELD(longitude)
}

// Nations and states are pointed to, not owned: they print as positions in g_NationList and
// g_StateList. A change to a nation's population leaves the region's text as it was.
template <class V>
void VisitFields(V& v, CRegion& r) {
  VKR_FIELD(stateRegion)
  VKR_FIELD(valueLists)
  VKR_FIELD(id)
  VKR_FIELD(name)
  v.Refs("nations", r.nations, g_NationList);
  v.Refs("states", r.states, g_StateList);
}

// Teams and games hold their arena as a value and do not enter this record, so a changed capacity
// shows only when the arena itself is printed.
template <class V>
void VisitFields(V& v, CArena& r) {
  VKR_FIELD(capacity)
  VKR_FIELD(luxuryBoxes)
  VKR_FIELD(id)
  VKR_FIELD(name)
  VKR_FIELD(quality)
}

// replaces and nextKind are values and are not followed, so kinds that name one another in a
// circle cannot loop the walk.
template <class V>
void VisitFields(V& v, CMoodEventKind& r) {
  VKR_FIELD(id)
  VKR_FIELD(name)
  VKR_FIELD(secondText)
  VKR_FIELD(effect)
  VKR_FIELD(replaces)
  VKR_FIELD(duration)
  VKR_FIELD(nextKind)
  VKR_FIELD(escalationChance)
}

// minDays and maxDays are printed as stored; the walk does not check that the first is the
// smaller.
template <class V>
void VisitFields(V& v, CInjuryType& r) {
  VKR_FIELD(causeA)
  VKR_FIELD(forSkaters)
  VKR_FIELD(forGoalies)
  VKR_FIELD(restricted)
  VKR_FIELD(id)
  VKR_FIELD(dayToDayReduction)
  VKR_FIELD(weight)
  VKR_FIELD(name)
  VKR_FIELD(text2)
  VKR_FIELD(text3)
  VKR_FIELD(bodyPart)
  VKR_FIELD(minDays)
  VKR_FIELD(maxDays)
  VKR_FIELD(careerEnding)
  VKR_FIELD(causeB)
  VKR_FIELD(excluded)
}

// An unset date prints as null, so the four date lines are there for each entry. removed does not
// cut the walk short either.
template <class V>
void VisitFields(V& v, CSavedGameEntry& r) {
  VKR_FIELD(league)
  VKR_FIELD(text2)
  VKR_FIELD(text3)
  VKR_FIELD(name)
  VKR_FIELD(folder)
  VKR_FIELD(path)
  VKR_FIELD(text7)
  VKR_FIELD(date)
  VKR_FIELD(flag1)
  VKR_FIELD(removed)
  VKR_FIELD(flag2)
  VKR_FIELD(date2)
  VKR_FIELD(date3)
  VKR_FIELD(date4)
  VKR_FIELD(row)
  VKR_FIELD(flag3)
  VKR_FIELD(value1)
}

// These members start with a capital letter, and so do the printed names: Season= here,
// worldState.Season= in PrintWorldTables. ColumnLayouts is passed by hand because the value to
// print is its inner layouts member, while the line should have the name of the outer one.
template <class V>
void VisitFields(V& v, CWorldState& r) {
  VKR_FIELD(Date)
  VKR_FIELD(NewGame)
  VKR_FIELD(Season)
  VKR_FIELD(InjuryFrequency)
  VKR_FIELD(TrainingInjuryFrequency)
  VKR_FIELD(InjuriesEnabled)
  VKR_FIELD(PlayerPeakAge)
  VKR_FIELD(AgingSpeed)
  VKR_FIELD(PhysicalPeakAge)
  VKR_FIELD(DevelopmentEnabled)
  VKR_FIELD(AutosaveFrequency)
  VKR_FIELD(GameMode)
  VKR_FIELD(HistoricalDraftRookies)
  VKR_FIELD(HistoricalDraftPool)
  VKR_FIELD(ReservedWorldFlag)
  VKR_FIELD(HistoricalDevelopment)
  VKR_FIELD(HistoricalExpansionDraft)
  VKR_FIELD(HistoricalAutoExpand)
  VKR_FIELD(BlindMode)
  VKR_FIELD(IgnoreGames)
  VKR_FIELD(MultipleManagers)
  VKR_FIELD(SigningsPerDay)
  VKR_FIELD(SigningQueue)
  VKR_FIELD(ScenarioEndFlag)
  VKR_FIELD(StartSeason)
  v("ColumnLayouts", r.ColumnLayouts.layouts);
  VKR_FIELD(FtpServer)
  VKR_FIELD(FtpUser)
  VKR_FIELD(FtpPassword)
  VKR_FIELD(NoBeardFrequency)
  VKR_FIELD(FaceGenerationEnabled)
}

#undef VKR_FIELD
