#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "world/fictional/fictionalprogress.h"
#include "world/records/store/fwd.h"

// The world work behind the wizard's new-league and league-structure pages: a league made from a
// structure with its rules, conferences, divisions, teams and arenas, teams placed in free cities,
// and the edited structure written back.

// League kinds of a fictional world, in the order the wizard defines them (the kind is the id).
constexpr quint16 kFictionalMainLeague = 0;
constexpr quint16 kFictionalMinorLeague = 1;
constexpr quint16 kFictionalJuniorLeague = 2;

// The first page's choices for one new league.
struct FictionalLeagueRequest {
  quint16 kind = kFictionalMainLeague;
  quint16 conferences = 2;  // structure values (structure 0 by default)
  quint16 divisions = 6;
  QList<int> divisionTeams = {5, 5, 5, 5, 5, 5};
  int nationIndex = -1;  // position in g_NationList
  int regionId = -1;     // -1 none: the cities come from the nation
  QString name;          // stored unchanged
  QString abbreviation;
  bool entryDraft = true;  // the rules' amateur-draft flag
};

// The records a request made.
struct FictionalLeague {
  CLeague* league = nullptr;  // null when nothing was made
  CLeagueRules* rules = nullptr;
};

// The message when the chosen nation or region lacks free cities:
// "No free city is left in the chosen nation or region." (translated).
QString NoFreeCityText();

// Cities a new team of `region` (or of `nation` when region is null) can be placed in: cities
// the region's (nation's) city draw can yield, below the number of cities minus one (the last city
// is never taken), that no team of the world uses. In list order.
QList<int> FreeCities(const CRegion* region, const CNation* nation);

// Draws a free city of the region (or the nation): up to a bounded number of PickRandomCity
// draws, small cities left out in the first nine; when none of them lands on a free city, one of
// FreeCities drawn evenly. -1 when there is no free city.
int PickFreeCity(const CRegion* region, const CNation* nation);

// Appends a team of `league` in `city` (-1: a minor team placed near its parent) with conference
// `conference` and division slot `division` (-1 none), set up for league kind `kind`, and an
// arena of its own; returns the team.
CTeam* AddFictionalTeam(CLeague* league, int city, int conference, int division, quint16 kind);

// The number of teams a request places in free cities: 0 for a minor league of the main league's
// nation and region (its teams go near their parents), else every team of its structure.
int TeamsNeedingFreeCities(const FictionalLeagueRequest& request);

// NEXT STEP of the new-league page. First counts the free cities of the chosen region (or nation):
// fewer than TeamsNeedingFreeCities gives false, *error = NoFreeCityText() and no record. Else
// appends the league (id = index, set up for the request's kind with its nation, region, name
// and abbreviation), its rules (kind defaults, the amateur-draft flag; the league's rules index),
// the conference names "Conference 1" ... and division names ("Division 1" ... in slots 4c + d
// inside conferences, "Division 0" ... in slots 0.. without them) and every team in a free city
// with its arena. Progress: opened with the team count, "Create Teams ..." before every team
// (value = teams made so far), closed at the end. False with *error and no record also when the
// league cannot be set up (its penalty list cannot be read).
bool CreateFictionalLeague(const FictionalLeagueRequest& request, const FictionalProgress& progress,
                           FictionalLeague* out, QString* error = nullptr);

// One team row of the league-structure page as the user left it.
struct FictionalTeamEdit {
  int teamIndex = -1;  // position in g_TeamList
  QString name;        // stored unchanged
  QString nickname;
  QString abbreviation;
  QString city;     // a city's "City, ST" text; matched exactly, else the team keeps its city
  int market = -1;  // 0..5; outside: kept
  int fans = -1;    // 0..4; outside: kept
  QString arenaName;
  int capacity = 0;  // clamped to 1000..25000
};

// NEXT STEP of the league-structure page.
struct FictionalStructureEdit {
  QStringList conferenceNames;  // editors 1 to 3; name i is set when the league has more than i
  QStringList divisionNames;    // editors 0 to 8; editor k is slot 4 * (k / 3) + k % 3
  QList<FictionalTeamEdit> teams;
  bool playoffs = false;    // make the league's playoffs
  bool entryDraft = false;  // make the league's entry draft
};

// What the structure step made.
struct FictionalStructureResult {
  CTournament* playoffs = nullptr;
  CDraft* draft = nullptr;
};

// The capacity an arena takes from the structure page: `capacity` clamped to 1000..25000.
int ClampFictionalArenaCapacity(int capacity);

// Writes the edit into `league` (with `rules`): with `playoffs` a new tournament set up as the
// league's playoffs whose index the rules keep; the conference and division names; each edited
// team of the league (active, in the league): name, nickname, abbreviation, the first city whose
// "City, ST" text equals the typed one (letter case counts; none: the city is kept), market, fans,
// and its arena's name and clamped capacity; with `entryDraft` a new draft (its defaults) that the
// league names as its draft. Progress: opened with half the world's team count (rounded up),
// "Processing ..." with j / 2 at every even team position j, closed at the end.
FictionalStructureResult ApplyFictionalStructure(CLeague* league, CLeagueRules* rules,
                                                 const FictionalStructureEdit& edit, const FictionalProgress& progress);
