/*
 * Turns the records of a master database into the live objects of a world, and turns a world back
 * into such records. Shared Map functions pair record field numbers with object members, and the
 * ToWorld or ToMaster argument decides which way the values flow, so both directions follow one
 * field layout. The import fills global lists with nations, states, cities, regions, templates and
 * drafts, and collects leagues, teams, players, staff, rules, arenas and tournaments in a
 * MasterImport that owns them. Its order matters: names and geography come first, then the letter
 * scan, then leagues, teams and the people who refer to them. The export walks the global lists
 * and writes the same values to the current and the opening-day fields, so either kind of start
 * can read them.
 */
#include "world/masterdb/masterimport.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <algorithm>

#include "world/helper/newgame.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/penaltytype.h"
#include "world/records/store/worldlists.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/texts/textlibrary.h"

namespace {

using K = MasterKind;

// One mapping of a record's plain fields serves both directions: ToWorld fills the world
// record from the master record, ToMaster the master record from the world record.
struct ToWorld {
  // Held by reference, so the record has to outlive the mapper; the callers build a mapper inside
  // the loop body or function that holds the record.
  const MasterRecord& r;
  template <class T>
  void n(int field, T& member) {
    // The cast narrows to the member's own type, which lets one template serve booleans,
    // enumerations and integers; a value too large for the member is cut without a report.
    member = static_cast<T>(r.Int(field));
  }
  void d(int field, double& member) { member = r.Double(field); }
  void s(int field, QString& member) { member = r.Text(field); }
  template <class T>
  void list(int field, QList<T>& member) {
    // The member is emptied first, so a list filled by a constructor or an earlier read does not
    // stay in front of the record's values.
    member.clear();
    for (const qint32 v : r.List(field)) member.append(static_cast<T>(v));
  }
  template <class T>
  void list(int field, QVector<T>& member) {
    member.clear();
    for (const qint32 v : r.List(field)) member.append(static_cast<T>(v));
  }
  // A fixed table takes the values it has room for; the surplus is dropped.
  template <class T, size_t N>
  void table(int field, T (&member)[N]) {
    const QVector<qint32>& values = r.List(field);
    for (size_t k = 0; k < N; ++k) member[k] = k < static_cast<size_t>(values.size()) ? static_cast<T>(values[k]) : T();
  }
  template <class T, size_t N>
  void run(int first, T (&member)[N]) {
    for (size_t k = 0; k < N; ++k) member[k] = static_cast<T>(r.Int(first + static_cast<int>(k)));
  }
  // A date given as year, month and day in three fields from `first`; null when invalid.
  void date(int first, QDate& member) {
    member =
        QDate(static_cast<int>(r.Int(first)), static_cast<int>(r.Int(first + 1)), static_cast<int>(r.Int(first + 2)));
  }
  void day(int field, QDate& member) { member = r.Date(field); }
  void colour(int field, QColor& member) {
    const QVector<qint32>& c = r.List(field);
    // Channels are 16 bits wide in the order kind, alpha, red, green, blue, padding, and the high
    // byte is the 8-bit value. A list of another length leaves the member's colour as it was.
    if (c.size() == 6) member = QColor(c[2] >> 8, c[3] >> 8, c[4] >> 8, c[1] >> 8);
  }
};

// Offers the same method names and argument order as ToWorld, which is what lets each Map function
// compile for both. A method added to one of them is needed in the other as soon as a Map function
// calls it.
struct ToMaster {
  MasterRecord& r;
  template <class T>
  void n(int field, const T& member) {
    r.SetInt(field, static_cast<qint64>(member));
  }
  void d(int field, const double& member) { r.SetDouble(field, member); }
  void s(int field, const QString& member) { r.SetText(field, member); }
  template <class C>
  void list(int field, const C& member) {
    QVector<qint32> values;
    values.reserve(member.size());
    for (const auto v : member) values.append(static_cast<qint32>(v));
    r.SetList(field, values);
  }
  template <class T, size_t N>
  void table(int field, const T (&member)[N]) {
    QVector<qint32> values;
    for (size_t k = 0; k < N; ++k) values.append(static_cast<qint32>(member[k]));
    r.SetList(field, values);
  }
  template <class T, size_t N>
  void run(int first, const T (&member)[N]) {
    for (size_t k = 0; k < N; ++k) r.SetInt(first + static_cast<int>(k), static_cast<qint64>(member[k]));
  }
  void date(int first, const QDate& member) {
    // An invalid QDate reports 0 for year, month and day, and ToWorld turns three zeros back into
    // an invalid date, so an unset date survives the round trip.
    r.SetInt(first, member.year());
    r.SetInt(first + 1, member.month());
    r.SetInt(first + 2, member.day());
  }
  void day(int field, const QDate& member) { r.SetDate(field, member); }
  void colour(int field, const QColor& member) {
    const QColor c = member.toRgb();
    // Multiplying by 0x101 repeats the byte in both halves of the 16-bit channel: 200 becomes
    // 51400, and the reader's shift by 8 gives 200 again. The leading 1 is Qt's number for an RGB
    // colour, hence toRgb above.
    r.SetList(field, {1, c.alpha() * 0x101, c.red() * 0x101, c.green() * 0x101, c.blue() * 0x101, 0});
  }
};

// The numbers in this and the following Map functions are the record's field numbers. Changing one
// changes reading and writing together, and files written before the change would then be read
// into the wrong members.
template <class Io, class Nation>
void MapNation(Io& io, Nation& nation) {
  io.n(1, nation.id);
  io.s(3, nation.name);
  io.s(4, nation.abbreviation);
  io.s(5, nation.thirdText);
  io.n(6, nation.population);
  // Sixteen values take fields 7 to 22, so the next free number is 23.
  for (int k = 0; k < 16; ++k) io.d(7 + k, nation.qualityValues[k]);
  io.n(23, nation.extraValue);
  io.list(24, nation.extraList);
}

template <class Io, class State>
void MapState(Io& io, State& state) {
  io.n(1, state.id);
  // The place of the nation in the nation list, not its id; LinkCities later follows it from a
  // city through its state to the nation.
  io.n(2, state.nationIndex);
  io.s(3, state.name);
  io.s(4, state.shortName);
  io.n(5, state.population);
  io.n(6, state.extraValue);
}

template <class Io, class Continent>
void MapContinent(Io& io, Continent& continent) {
  io.n(1, continent.id);
  io.s(2, continent.name);
  io.s(3, continent.secondText);
  io.s(4, continent.thirdText);
  io.n(5, continent.extraValue);
}

template <class Io, class City>
void MapCity(Io& io, City& city) {
  io.n(1, city.id);
  // The place of the state in the state list. LinkCities leaves a city out of the nations' city
  // lists when this leads to no state.
  io.n(2, city.stateIndex);
  io.s(3, city.name);
  io.s(4, city.secondText);
  io.n(5, city.population);
  io.d(6, city.latitude);
  io.d(7, city.longitude);
}

template <class Io, class Arena>
void MapArena(Io& io, Arena& arena) {
  io.n(1, arena.id);
  io.s(2, arena.name);
  io.n(3, arena.quality);
  io.n(4, arena.capacity);
  io.n(5, arena.luxuryBoxes);
}

// Fields 14 to 18 are not carried in either direction, which is why the numbering jumps from 13 to
// 19.
template <class Io, class Draft>
void MapDraft(Io& io, Draft& draft) {
  io.n(1, draft.id);
  io.s(2, draft.name);
  io.n(3, draft.rounds);
  io.n(4, draft.orderType);
  io.n(5, draft.nationOne);
  io.n(6, draft.regionOne);
  io.n(7, draft.nationTwo);
  io.n(8, draft.regionTwo);
  io.n(9, draft.minAgeOne);
  io.n(10, draft.maxAgeOne);
  io.n(11, draft.minAgeTwo);
  io.n(12, draft.maxAgeTwo);
  io.n(13, draft.useSecondSet);
  io.n(19, draft.undraftedEligibility);
}

// The person fields shared by players: everything but names, birth date and the blocks.
// Ratings 29-76 in the record's order.
template <class Io, class Player>
void MapPlayer(Io& io, Player& p) {
  io.n(8, p.nationality);
  io.n(9, p.secondNationality);
  io.n(10, p.thirdNationality);
  io.n(11, p.birthCity);
  io.n(13, p.teamBoundValue);
  io.n(14, p.weight);
  io.n(15, p.height);
  io.n(16, p.handedness);
  io.n(21, p.dislikedTeam);
  io.n(23, p.favouriteTeam1);
  io.n(24, p.reputation);
  io.n(26, p.consistency);
  io.n(27, p.bigGames);
  // The position in this array decides the field: entry k belongs to field 29 + k, so acceleration
  // at index 14 is field 43 and goalieSkating at index 47 is field 76. Reordering the array would
  // silently exchange ratings. The entries are pointers of one type, so a rating added here must
  // have the type of greed.
  decltype(&p.greed) const ratings[] = {&p.greed,         &p.adaptability,      &p.ambition,
                                        &p.leadership,    &p.loyalty,           &p.coachability,
                                        &p.aging,         &p.sportsmanship,     &p.temperament,
                                        &p.aggression,    &p.bravery,           &p.determination,
                                        &p.teamplayer,    &p.passShootTendency, &p.acceleration,
                                        &p.agility,       &p.balance,           &p.speed,
                                        &p.stamina,       &p.strength,          &p.fighting,
                                        &p.reflexes,      &p.goalieStamina,     &p.checking,
                                        &p.faceoffs,      &p.hitting,           &p.positioning,
                                        &p.shotBlocking,  &p.stickchecking,     &p.defensiveRead,
                                        &p.puckHandling,  &p.screening,         &p.passing,
                                        &p.gettingOpen,   &p.shootingAccuracy,  &p.shootingRange,
                                        &p.offensiveRead, &p.blocker,           &p.glove,
                                        &p.goaliePassing, &p.pokecheck,         &p.goaliePositioning,
                                        &p.rebound,       &p.recovery,          &p.goaliePuckhandling,
                                        &p.lowShots,      &p.mentalToughness,   &p.goalieSkating};
  // Stops the build when a rating is added or removed without adjusting the field range; the count
  // alone is checked, not the order.
  static_assert(sizeof ratings / sizeof ratings[0] == 48, "fields 29 to 76");
  for (int k = 0; k < 48; ++k) io.n(29 + k, *ratings[k]);
  io.n(82, p.positionRatingRows);
  io.list(83, p.positionRatings);
  io.s(95, p.uniqueKey);
  io.s(96, p.auxTextA);
  io.s(97, p.auxTextB);
  for (int k = 0; k < 5; ++k) io.n(101 + k, p.templateYears[k]);
  io.n(106, p.templateOffensiveFigure);
  io.n(107, p.templateDefensiveFigure);
  io.n(108, p.templateGoalieFigure);
  io.n(109, p.archetype);
  io.n(110, p.mentalLevel);
  io.n(111, p.physicalLevel);
  io.n(112, p.offensiveLevel);
  io.n(113, p.defensiveLevel);
  io.n(114, p.goalieLevel);
  io.n(115, p.templatePhysicalFigure);
  io.n(116, p.templateMentalFigure);
  io.n(136, p.amateurStatus);
  io.n(137, p.unrestrictedFreeAgent);
  io.n(152, p.professionalism);
}

// Names, birth date, career table and face are left to the callers, as are team, active flag and
// role, because those three have one field for the current state and another for the opening day.
template <class Io, class Staff>
void MapStaff(Io& io, Staff& s) {
  io.n(8, s.nationality);
  io.n(9, s.secondNationality);
  io.n(10, s.birthCity);
  io.n(12, s.teamBoundValue);
  io.n(15, s.dislikedTeam);
  io.n(16, s.favouriteTeam1);
  io.n(17, s.reputation);
  io.n(19, s.patience);
  io.n(20, s.negotiatingSkill);
  io.n(21, s.tactic);
  io.n(22, s.styleValue);
  io.n(23, s.playerManagement);
  io.n(24, s.playerPreference);
  io.n(25, s.scoutAbilities);
  io.n(26, s.scoutPotential);
  io.n(27, s.hiddenScoutingValues[0]);
  io.n(28, s.hiddenScoutingValues[1]);
  io.n(29, s.coachOffence);
  io.n(30, s.coachDefence);
  io.n(31, s.coachGoalies);
  io.n(32, s.coachProspects);
  io.n(33, s.hiddenCoachingValue);
  io.n(45, s.offensiveSkills);
  io.n(46, s.defensiveSkills);
  io.n(47, s.physicalTraining);
}

template <class Io, class League>
void MapLeague(Io& io, League& l) {
  io.n(1, l.id);
  io.n(2, l.isPlayable);
  io.n(3, l.isFullLeague);
  io.s(4, l.name);
  io.s(5, l.abbreviation);
  io.n(14, l.rulesIndex);
  io.d(15, l.prestige);
  io.n(17, l.basePayrollBudget);
  io.n(20, l.nationIndex);
  io.n(21, l.regionId);
  io.s(27, l.cupName);
  io.n(28, l.draftIndex);
  io.n(29, l.secondDraftIndex);
  // The record keeps each group's minimum and maximum (fields 30-39), then its average and good
  // levels (40-49); the league keeps the four levels of a group together.
  for (int group = 0; group < 5; ++group) {
    // Group 1, for example, takes its minimum from field 32 into level 4, its maximum from 33 into
    // level 7, its average from 42 into level 5 and its good level from 43 into level 6. Within
    // the league each group therefore rises from minimum to maximum.
    io.n(30 + 2 * group, l.ratingLevels[4 * group]);
    io.n(31 + 2 * group, l.ratingLevels[4 * group + 3]);
    io.n(40 + 2 * group, l.ratingLevels[4 * group + 1]);
    io.n(41 + 2 * group, l.ratingLevels[4 * group + 2]);
  }
  io.n(50, l.tradeFrequency);
  io.n(51, l.juniorType);
  io.n(58, l.rightsDuration);
  for (int k = 0; k < 5; ++k) io.n(67 + k, l.rankingValues[k]);
  // The first four finance values travel separately in fields 59 to 62, because the import may
  // have to derive them from the first league.
  for (int k = 0; k < 6; ++k) io.n(72 + k, l.financeValues[CLeague::kOfferSheetCompensationSlot + k]);
}

// The id in field 1 is not mapped here; ImportTeam and the writer handle it themselves, together
// with the draft picks, former names, history and development leagues.
template <class Io, class Team>
void MapTeam(Io& io, Team& t) {
  io.s(2, t.abbreviation);
  io.s(3, t.abbreviation2);
  io.s(4, t.name);
  io.s(5, t.nickname);
  io.n(6, t.nicknameFirst);
  for (int k = 0; k < 8; ++k) io.n(7 + k, t.parentTeams[k]);
  io.n(15, t.league);
  io.n(16, t.conference);
  io.n(17, t.division);
  io.n(18, t.city);
  io.n(19, t.market);
  io.n(20, t.fans);
  io.n(23, t.arena);
  io.n(32, t.alwaysNickname);
  io.n(33, t.averageAttendance);
  io.n(36, t.payrollBudget);
  io.n(39, t.budget);
  io.d(41, t.budgetFactor);
  io.colour(50, t.primaryColor);
  io.colour(51, t.secondaryColor);
  io.colour(52, t.textColor);
  io.colour(53, t.jerseyColor1);
  io.colour(54, t.jerseyColor2);
  io.colour(55, t.jerseyColor3);
  io.colour(56, t.helmetColor1);
  io.colour(57, t.helmetColor2);
  io.n(58, t.active);
  io.list(63, t.idTable);
}

template <class Io, class Rules>
void MapRules(Io& io, Rules& r) {
  io.n(1, r.id);
  io.n(2, r.overtimeSkaters);
  io.n(3, r.overtimeLength);
  io.n(4, r.penaltyShots);
  io.n(5, r.suddenDeath);
  io.n(6, r.periodLength);
  io.n(7, r.pointsWin);
  io.n(8, r.pointsWinOvertime);
  io.n(9, r.pointsWinShootout);
  io.n(10, r.pointsLossOvertime);
  io.n(11, r.pointsLossShootout);
  io.n(12, r.pointsTie);
  io.n(13, r.overtimeSkatersPlayoffs);
  io.n(14, r.overtimeLengthPlayoffs);
  io.n(15, r.penaltyShotsPlayoffs);
  io.n(16, r.suddenDeathPlayoffs);
  io.n(17, r.periodLengthPlayoffs);
  io.n(18, r.salaryCap);
  io.n(19, r.salaryFloor);
  io.n(20, r.entryLevelContracts);
  io.n(21, r.entryLevelMax);
  io.n(23, r.freeAgents);
  io.n(24, r.restrictedFreeAgents);
  io.n(25, r.leagueRights);
  io.n(26, r.eligibleSkaters);
  io.n(27, r.eligibleGoalies);
  io.n(28, r.playersDressed);
  io.n(29, r.activeRoster);
  io.n(30, r.contractMaximum);
  io.n(31, r.extraValue13);
  io.n(32, r.extraValue14);
  io.n(33, r.playerProtectedList);
  io.n(35, r.allStarGame);
  io.n(36, r.injuryCounter);
  io.n(37, r.exemptionRules);
  io.n(39, r.exemptionSeasonsActive);
  io.n(41, r.exemptionGamesActive);
  io.n(42, r.waiverCounter);
  io.n(43, r.hasTradingDeadline);
  io.n(50, r.regularSeasonGames);
  io.n(51, r.minimumAge);
  io.n(52, r.maximumAge);
  io.n(53, r.threeYearEntryLevel);
  io.n(56, r.relegationLeague);
  io.n(57, r.relegationTeams);
  io.n(58, r.playdowns);
  io.n(59, r.minimumSalary);
  io.d(94, r.goalsPerGame);
  io.d(95, r.penaltiesPerGame);
  io.d(96, r.assistsPerGoal);
  io.n(97, r.playoffsIndex);
  io.n(100, r.hasTransferDeadline);
  // These two dates occupy three fields each, 44 to 46 and 47 to 49, while the transfer deadline
  // is a single date field. Integers must not be mapped into those ranges.
  io.date(44, r.tradingDeadline);
  io.date(47, r.offerSheetDeadline);
  io.day(99, r.transferDeadline);
}

// The tournament's id is not part of the mapping; the import numbers tournaments by their place in
// the file.
template <class Io, class Tournament>
void MapTournament(Io& io, Tournament& t) {
  io.s(2, t.name);
  io.n(3, t.leagueId);
  io.n(8, t.isRunning);
  // Each property has a run of four fields, one per round: round 2 has its name in 12, its teams
  // in 16, its wins in 20 and its two-leg flag in 24.
  for (int k = 0; k < 4; ++k) {
    io.s(10 + k, t.roundNames[k]);
    io.n(14 + k, t.teamsPerRound[k]);
    io.n(18 + k, t.winsNeeded[k]);
    io.n(22 + k, t.twoLegTie[k]);
  }
  io.n(39, t.isPreRound);
  io.n(55, t.kind);
  io.list(62, t.leagueIds);
  io.list(63, t.qualifyingTournamentIds);
}

// The world's name table through a hash, so that twenty thousand persons are not each a walk of
// the whole table.
class NameIndex {
 public:
  // Takes one snapshot of g_NameList, so the list must be loaded before the index is built. For a
  // text that occurs twice the later index wins, since QHash::insert replaces the value.
  NameIndex() {
    for (int k = 0; k < g_NameList.size(); ++k) m_index.insert(g_NameList.at(k)->text, k);
  }
  // Sets both the name pointer and its index. The lookup goes by text alone, so a text already
  // present is shared between first, last and nicknames; the kind matters just when a new entry
  // has to be added.
  void Use(const QString& text, TypedNameKind kind, CPersonName*& name, qint32& nameId) {
    auto found = m_index.constFind(text);
    if (found == m_index.constEnd()) {
      CPersonName* added = kind == TypedNameKind::kFirst  ? AddFirstName(text)
                           : kind == TypedNameKind::kLast ? AddLastName(text)
                                                          : AddNickName(text);
      // The result is remembered even when nothing was added. The text then stands for -1, and
      // later persons with it do not try the addition again.
      found = m_index.insert(text, added ? added->index : -1);
    }
    nameId = found.value();
    name = GetNameByIndex(nameId);
  }

 private:
  QHash<QString, int> m_index;
};

void SetPersonNames(CPerson& person, const MasterRecord& r, const MasterStart& start, const QString (&letters)[12],
                    NameIndex& names) {
  QString last = r.Text(2), first = r.Text(3), nick = r.Text(4);
  // The replacement has to come before the lookup, otherwise the unreplaced spelling would be
  // entered in the name table. Historical starts have no scanned letters and keep their names as
  // read.
  if (!start.historical) {
    ReplaceMasterLetters(letters, last);
    ReplaceMasterLetters(letters, first);
    ReplaceMasterLetters(letters, nick);
  }
  names.Use(last, TypedNameKind::kLast, person.lastName, person.lastNameId);
  names.Use(first, TypedNameKind::kFirst, person.firstName, person.firstNameId);
  // An absent nickname is a null pointer with index -1, not an empty entry in the name table.
  // First and last names have no such case and are looked up even when empty.
  if (nick.isEmpty()) {
    person.thirdName = nullptr;
    person.thirdNameId = -1;
  } else {
    names.Use(nick, TypedNameKind::kNick, person.thirdName, person.thirdNameId);
  }
}

// Birth dates outside the range become 1960, months and days out of range 1; a date still
// invalid, or in `latestYear` or later, becomes 1 January of the year.
QDate RepairedBirthDate(int year, int month, int day, int firstYear, int lastYear, bool zeroIsBad) {
  if (year < firstYear || year > lastYear) year = 1960;
  if (month > 12 || (zeroIsBad && month == 0)) month = 1;
  if (day > 31 || (zeroIsBad && day == 0)) day = 1;
  const QDate date(year, month, day);
  if (!date.isValid() || year >= 2011) return QDate(year, 1, 1);
  return date;
}

// A value of 0 or more is the potential itself. A negative value names a band of 50 points from
// which one is drawn: -3 gives 150 less up to 50, so a draw of 0.5 yields 150 - 25 = 125. The
// result differs between imports of the same file.
qint32 DrawnPotential(qint64 value) {
  if (value > -1) return static_cast<qint32>(value);
  return static_cast<qint32>(50 * (-value) - static_cast<qint64>(RandUnit() * 50));
}

// Expands two flat integer lists into season lines, 29 values per skater row and 15 per goalie
// row. An incomplete row at the end is ignored. The teams must be imported already, because a
// skater line asks its team for the league of that season.
void ReadPlayerLines(CPlayer& player, const MasterRecord& r, const QList<CTeam*>& teams) {
  const QVector<qint32>& skaters = r.List(90);
  for (int at = 0; at + 29 <= skaters.size(); at += 29) {
    const qint32* v = skaters.constData() + at;
    auto* line = new CSkaterStatLine;
    line->season = static_cast<quint16>(v[0]);
    line->team = static_cast<quint16>(v[1]);
    // Uses the season stored two lines above, so the season has to be set first. A team number
    // beyond the list leaves the line's league at its initial value.
    if (v[1] < teams.size()) line->league = teams.at(v[1])->GetHistoryLeague(line->season);
    line->gamesPlayed = v[2];
    line->goals = v[3];
    line->assists = v[4];
    line->penaltyMinutes = v[5];
    // The file keeps plus-minus raised by 1000 to avoid negative numbers: 988 is read as -12.
    line->plusMinus = static_cast<qint16>(v[6] - 1000);
    line->powerPlayGoals = v[7];
    line->powerPlayAssists = v[8];
    line->shortHandedGoals = v[9];
    line->shortHandedAssists = v[10];
    line->gameWinningGoals = v[11];
    line->shots = v[13];
    line->faceoffs = v[14];
    line->faceoffsWon = v[15];
    line->firstGoals = v[16];
    line->hits = v[17];
    line->giveaways = v[18];
    line->takeaways = v[19];
    line->shotsBlocked = v[20];
    line->evenStrengthTime = v[21];
    line->powerPlayTime = v[22];
    line->shortHandedTime = v[23];
    line->fights = v[24];
    line->fightsWon = v[25];
    // Column 27 is a flag: 0 gives competition 1 without a tournament, anything else competition 5
    // with tournament 0. The writer reverses this by testing for competition 1.
    line->competition = v[27] == 0 ? 1 : 5;
    line->tournament = v[27] == 0 ? -1 : 0;
    line->order = static_cast<quint16>(v[28]);
    player.skaterSeasonLines.append(line);
  }
  const QVector<qint32>& goalies = r.List(91);
  for (int at = 0; at + 15 <= goalies.size(); at += 15) {
    const qint32* v = goalies.constData() + at;
    auto* line = new CGoalieStatLine;
    line->season = static_cast<quint16>(v[0]);
    line->team = static_cast<quint16>(v[1]);
    line->gamesPlayed = v[2];
    // The file counts whole minutes and the line counts seconds, so 60 minutes become 3600.
    line->secondsPlayed = v[3] * 60;
    line->wins = v[4];
    line->losses = v[5];
    line->overtimeLosses = v[6];
    line->emptyNetGoalsAgainst = v[7];
    line->shutouts = v[8];
    line->goalsAgainst = v[9];
    line->shotsAgainst = v[10];
    line->penaltyMinutes = v[11];
    line->competition = v[13] == 0 ? 1 : 5;
    line->tournament = v[13] == 0 ? -1 : 0;
    line->order = static_cast<quint16>(v[14]);
    player.goalieSeasonLines.append(line);
  }
}

// Builds a player in steps that depend on each other: mapped fields first, then team and contract,
// salaries, rights and season lines, and last the split of a second contract. The caller takes
// ownership of the returned object.
CPlayer* ImportPlayer(const MasterRecord& r, const MasterStart& start, const MasterImport& import, NameIndex& names) {
  auto* p = new CPlayer;
  p->id = static_cast<qint32>(r.Int(1));
  SetPersonNames(*p, r, start, import.letters, names);
  p->birthDate = RepairedBirthDate(static_cast<int>(r.Int(5)), static_cast<int>(r.Int(6)), static_cast<int>(r.Int(7)),
                                   1870, 2012, false);
  ToWorld io{r};
  MapPlayer(io, *p);
  // The record keeps his position ratings only; the pages before the world's creation show his best.
  if (p->GetBestPosition() >= 0) p->position = p->GetBestPosition();
  // The block is a set of field numbers, so the code below reads either the opening-day or the
  // current state without further branches.
  const MasterPlayerBlock& b = start.openingDay ? MasterPlayerOpeningBlock() : MasterPlayerCurrentBlock();
  p->team = static_cast<qint32>(r.Int(b.team));
  p->franchiseTeamId = static_cast<qint32>(r.Int(b.franchise));
  CContract* contract = nullptr;
  // Decided before the gaps are filled below: a franchise in the record is what makes a contract.
  // A player with team 12 and franchise -1 ends with both at 12 but no contract; one with team -1
  // and franchise 12 ends with both at 12 and a contract.
  if (p->franchiseTeamId > -1) contract = p->AppendContract();
  if (p->team > -1 && p->franchiseTeamId == -1)
    p->franchiseTeamId = p->team;
  else if (p->team == -1 && p->franchiseTeamId > -1)
    p->team = p->franchiseTeamId;
  // The type comes from field 20, which is shared by both blocks. It may still be changed to entry
  // level near the end of this function.
  if (contract) {
    contract->teamId = p->franchiseTeamId;
    contract->type = static_cast<quint16>(r.Int(20));
    contract->status = CContract::kCurrent;
  }
  // Injury proneness: one of the four body areas at least 110.
  p->injuryProneness = static_cast<quint16>(r.Int(28) * 10);
  // Zero means that nothing was recorded and becomes 100. A field of 14 gives 140 overall, and the
  // area drawn below also gets 140; a field of 0 gives 100 overall and 110 for the area.
  if (p->injuryProneness == 0) p->injuryProneness = 100;
  quint16* areas[] = {&p->injuryProneness2, &p->injuryProneness3, &p->injuryProneness4, &p->injuryProneness5};
  for (quint16* area : areas) *area = 0;
  // The limit of 3 keeps the index inside the four areas if the random draw is exactly 1.
  const int area = std::min(static_cast<int>(RandUnit() * 4), 3);
  *areas[area] = std::max<quint16>(p->injuryProneness, 110);
  p->offensivePotential = DrawnPotential(r.Int(77));
  p->defensivePotential = DrawnPotential(r.Int(78));
  p->goaliePotential = DrawnPotential(r.Int(79));
  // Draft record: rows of seven, the third, fourth and sixth value one less.
  QList<qint32> draft;
  const QVector<qint32>& drafted = r.List(81);
  for (int k = 0; k + 7 <= drafted.size(); ++k) {
    const int column = k % 7;
    draft.append(drafted[k] - (column == 2 || column == 3 || column == 5 ? 1 : 0));
  }
  p->draftRecords = draft;
  p->draftRecordRows = static_cast<quint16>(draft.size() / 7);
  qint32 value = 0;
  if (contract) {
    // A length above the contract's year slots is cut down. Each year has two salary figures, so a
    // length of 3 uses the first six values, and the remaining slots get -1 as the mark for no
    // salary.
    const int length = static_cast<int>(std::min<qint64>(r.Int(b.length), CContract::kYearSlots));
    const QVector<qint32>& salaries = r.List(b.salary);
    for (int k = 0; k < CContract::kSalaryValues; ++k)
      contract->salaries[k] = k < 2 * length && k < salaries.size() ? salaries[k] : -1;
    value = static_cast<qint32>(r.Int(b.value));
    contract->fixedCapHit = value;
    contract->ntcOffered = r.Int(b.noTrade) != 0;
    contract->nmcOffered = r.Int(b.noMove) != 0;
    contract->terminationClauseLeague = static_cast<qint32>(r.Int(b.league));
  }
  const QVector<qint32>& rights = r.List(b.rights);
  // The position in the list is the league and the value is the team holding the rights there.
  for (int league = 0; league < rights.size(); ++league) p->SetRightsTeam(league, rights[league]);
  ReadPlayerLines(*p, r, import.teams);
  const qint32 nextValue = static_cast<qint32>(r.Int(b.nextValue));
  // The record has one run of salary years for both the running and the following contract. A
  // different next value marks that a second contract begins after the first year; equal values
  // mean one contract for the whole run.
  if (contract && nextValue != value && contract->GetLength() > 1) {
    // The index is kept and the pointer fetched again after AppendContract, so the code does not
    // depend on the old pointer surviving the growth of the player's contracts.
    const int currentIndex = contract->index;
    CContract* next = p->AppendContract();
    contract = p->GetContractAt(static_cast<quint16>(currentIndex));
    next->teamId = p->franchiseTeamId;
    next->fromFranchiseTeam = p->franchiseTeamId == contract->teamId;
    next->status = CContract::kNext;
    next->type = CContract::kStandard;
    next->fixedCapHit = nextValue;
    next->ntcOffered = contract->ntcOffered;
    next->nmcOffered = contract->nmcOffered;
    next->terminationClauseLeague = contract->terminationClauseLeague;
    // Moves everything after the first year to the new contract, one slot earlier. With four
    // years, the current contract keeps year 0 and the next one gets years 1 to 3 as its years 0
    // to 2. The -1 written back ends the current contract after its first year.
    for (int year = 1; year < CContract::kYearSlots; ++year) {
      for (int figure = 0; figure < 2; ++figure) {
        next->SetSalary(year - 1, figure, contract->GetSalary(year, figure));
        contract->SetSalary(year, figure, -1);
      }
    }
  }
  p->jersey = static_cast<quint16>(r.Int(b.jersey));
  p->active = r.Int(b.active) != 0;
  // The file is read with this same condition, and the face and entry-level fields are used just
  // for starts that have them.
  if (start.PlayersWithFaces()) {
    const qint64 face = r.Int(155);
    // A value above 5 is ignored, and the player keeps the face type he was created with.
    if (face <= 5) p->faceType = static_cast<qint32>(face);
    if (r.Int(156) != 0) {
      // Replaces the type taken from field 20. A player without a current contract has nothing to
      // mark, hence the check.
      if (CContract* current = p->GetContract(false, false)) current->type = CContract::kEntryLevel;
    }
  }
  if (r.Int(157) != 0 && g_HallOfFame) {
    // The inductee list is flat, with two entries per person: the id, then the season. The counter
    // must rise by one for each pair to stay in step. The season recorded is that of the start.
    g_HallOfFame->inductees << p->id << start.season;
    ++g_HallOfFame->inducteeCount;
  }
  p->ForgetContractPlaces();
  return p;
}

// Managers keep their career in the first table of the staff record, every other role in the
// second; rows of nine: season, team, games, wins, losses, ties, overtime losses, title, award.
constexpr int kCareerRowValues = 9;
// The reader and the writer both choose the table through this function, so a staff member's role
// has to be known before his career is read or written.
int CareerTableField(qint32 role) { return role == kRoleManagerAndCoach || role == kRoleGeneralManager ? 35 : 36; }

// Rows shorter than nine values at the end are dropped. The teams must be imported already, since
// the league of a line is looked up from its team.
void ReadCareerTable(CPersonal& staff, const QVector<qint32>& rows, const QList<CTeam*>& teams) {
  for (int k = 0; k + kCareerRowValues <= rows.size(); k += kCareerRowValues) {
    auto* line = new CoachRecordLine;
    line->season = static_cast<quint16>(rows[k]);
    line->team = static_cast<quint16>(rows[k + 1]);
    const int team = rows[k + 1];
    // The table has no league column, so the line takes the league its team has in this import,
    // whatever the season of the row. A team number outside the list gives the no-nation constant
    // instead.
    line->league = static_cast<quint16>(team >= 0 && team < teams.size() ? teams.at(team)->league : kNoNation);
    // The order of these pointers is the order of columns 2 to 6, so wins in column 3 belong to
    // the second entry.
    quint16* counters[] = {&line->games, &line->wins, &line->losses, &line->ties, &line->overtimeLosses};
    for (int c = 0; c < 5; ++c) *counters[c] = static_cast<quint16>(rows[k + 2 + c]);
    line->title = rows[k + 7] == 1;
    line->award = rows[k + 8] == 1;
    line->recordType = kRecordRegularSeason;
    line->tournament = kNoIndex;
    staff.seasonRecords.append(line);
  }
}

// The reverse of ReadCareerTable: nine values per line in the same column order. Lines of other
// record types are left out, because the reader marks each row as regular season and would
// otherwise count them as such.
QVector<qint32> CareerTable(const CPersonal& staff) {
  QVector<qint32> rows;
  for (const CoachRecordLine* line : staff.seasonRecords) {
    if (!line || line->recordType != kRecordRegularSeason) continue;
    rows << line->season << line->team << line->games << line->wins << line->losses << line->ties
         << line->overtimeLosses << (line->title ? 1 : 0) << (line->award ? 1 : 0);
  }
  return rows;
}

CPersonal* ImportStaff(const MasterRecord& r, const MasterStart& start, const MasterImport& import, NameIndex& names) {
  auto* s = new CPersonal;
  s->id = static_cast<qint32>(r.Int(1));
  SetPersonNames(*s, r, start, import.letters, names);
  s->birthDate = RepairedBirthDate(static_cast<int>(r.Int(5)), static_cast<int>(r.Int(6)), static_cast<int>(r.Int(7)),
                                   1871, 2011, true);
  ToWorld io{r};
  MapStaff(io, *s);
  // Opening day uses fields 42, 40 and 41 for team, active flag and role, the current state 13, 14
  // and 34. These assignments must precede ReadCareerTable, which depends on the role.
  s->team = static_cast<qint32>(r.Int(start.openingDay ? 42 : 13));
  s->active = r.Int(start.openingDay ? 40 : 14) != 0;
  s->role = static_cast<qint32>(r.Int(start.openingDay ? 41 : 34));
  ReadCareerTable(*s, r.List(CareerTableField(s->role)), import.teams);
  s->FillMissingAttributes(true);
  if (start.season == 2015) s->SetFaceType(static_cast<int>(r.Int(48)));
  return s;
}

CTeam* ImportTeam(const MasterRecord& r, const MasterStart& start, const MasterImport& import) {
  auto* t = new CTeam;
  ToWorld io{r};
  MapTeam(io, *t);
  t->id = static_cast<qint32>(r.Int(1));
  // Runs after MapTeam has stored the names and needs the letters scanned from the player file,
  // which is why players are read before teams.
  if (!start.historical) {
    ReplaceMasterLetters(import.letters, t->name);
    ReplaceMasterLetters(import.letters, t->nickname);
  }
  // Draft picks of the start's block: the whole seasons announced, then a new season of the
  // team's own picks three years after the first. The count is the picks stored.
  const int countField[2] = {start.openingDay ? 59 : 24, start.openingDay ? 61 : 26};
  QVector<quint16>* tables[2] = {&t->draftPicks, &t->draftPicks2};
  quint16* counts[2] = {&t->draftPickCount, &t->draftPickCount2};
  for (int k = 0; k < 2; ++k) {
    // A pick is three values: year, round and team. A count of 21 gives 7 here, so up to 9 * 7 =
    // 63 values, the 21 picks, are copied. If the first pick is from 2014, rounds 1 to 7 of 2017
    // are then added as the team's own, making 28 picks.
    const int seasons = static_cast<int>(r.Int(countField[k]) / 3);
    const QVector<qint32>& picks = r.List(countField[k] + 1);
    QVector<quint16> kept;
    for (int v = 0; v < 9 * seasons && v + 2 < picks.size(); v += 3)
      kept << static_cast<quint16>(picks[v]) << static_cast<quint16>(picks[v + 1])
           << static_cast<quint16>(picks[v + 2]);
    const quint16 year = picks.isEmpty() ? 0 : static_cast<quint16>(picks[0] + 3);
    for (int round = 1; round <= seasons; ++round)
      kept << year << static_cast<quint16>(round) << static_cast<quint16>(t->id);
    *tables[k] = kept;
    *counts[k] = static_cast<quint16>(kept.size() / 3);
  }
  t->formerNames = r.Texts(28);
  // Former names are stored as pairs of name and nickname, so the count is half the number of
  // texts.
  t->formerNameCount = static_cast<quint16>(t->formerNames.size() / 2);
  // History rows have 30 values, of which the columns named below are used; an incomplete last row
  // is skipped.
  const QVector<qint32>& history = r.List(30);
  for (int at = 0; at + 30 <= history.size(); at += 30) {
    const qint32* v = history.constData() + at;
    auto* entry = new CTeamHistoryEntry;
    entry->season = v[0];
    entry->seasonLeague = v[1];
    // 9999 in the file stands for no value, which the history entry holds as -1. The writer makes
    // the opposite change.
    entry->firstSeasonValue = v[2] == 9999 ? -1 : v[2];
    entry->secondSeasonValue = v[3] == 9999 ? -1 : v[3];
    entry->seasonCounters[0] = static_cast<quint16>(v[4]);
    // Column 22 chooses a pair from the former names: 1 means the texts at 2 and 3. An index that
    // is negative or past the last full pair gives a dash for both names.
    const int nameIndex = v[22];
    const bool named = nameIndex >= 0 && 2 * nameIndex + 1 < t->formerNames.size();
    entry->seasonName = named ? t->formerNames.at(2 * nameIndex) : QStringLiteral("-");
    entry->seasonNickname = named ? t->formerNames.at(2 * nameIndex + 1) : QStringLiteral("-");
    entry->playoffs = v[25] != 0;
    entry->champion = v[26] != 0;
    entry->seasonAverageAttendance = v[27];
    t->history.append(entry);
  }
  for (int k = 0; k < 4; ++k) {
    // The list of links and its count are kept under the same field number, 42, 44, 46 or 48, and
    // are read through List and Int.
    const QVector<qint32>& links = r.List(42 + 2 * k);
    t->developmentLeagues[k].clear();
    for (const qint32 v : links) t->developmentLeagues[k].append(v);
    t->developmentLeagueCounts[k] = static_cast<quint16>(r.Int(42 + 2 * k));
  }
  // Overrides the active flag that MapTeam has just read, so this has to stay after the mapping.
  if (t->league == -1) t->active = false;
  return t;
}

// The first argument after the start is the league imported first, or null while that one is being
// built. The last is the number of leagues in the file, which sizes the per-league table.
CLeague* ImportLeague(const MasterRecord& r, const MasterStart& start, const CLeague* first, int fileLeagues) {
  auto* l = new CLeague;
  ToWorld io{r};
  MapLeague(io, *l);
  // Conference and division names into the league's fixed slots; the surplus is dropped.
  const QStringList conferences = r.Texts(6), divisions = r.Texts(7);
  for (int k = 0; k < l->conferenceNames.size() && k < conferences.size(); ++k) l->conferenceNames[k] = conferences[k];
  for (int k = 0; k < l->divisionNames.size() && k < divisions.size(); ++k) l->divisionNames[k] = divisions[k];
  // The record has month and day without a year; the date falls in the calendar year after the
  // start's season, so a 2014 start gives a date in 2015.
  l->seasonDate = QDate(start.season + 1, static_cast<int>(r.Int(23)), static_cast<int>(r.Int(24)));
  QList<qint32> perLeague;
  for (int k = 0; k < fileLeagues; ++k) perLeague << 0;
  // The list holds pairs of league number and value. Leagues without a pair keep 0, and pairs
  // naming a league outside the file are ignored: the pair 2, 5 sets entry 2 to 5.
  const QVector<qint32>& pairs = r.List(26);
  for (int k = 0; k + 1 < pairs.size(); k += 2)
    if (pairs[k] >= 0 && pairs[k] < fileLeagues) perLeague[pairs[k]] = pairs[k + 1];
  l->perLeagueValues = perLeague;
  for (int k = 0; k < 4; ++k) {
    qint32 salary = static_cast<qint32>(r.Int(59 + k));
    // A salary of 0 is taken as a percentage of the first league's figure. With 800000 there and
    // 40 in field 22 the result is 8000 * 40 = 320000. Dividing first keeps the intermediate value
    // small enough for 32 bits, at the cost of any remainder below 100.
    if (salary == 0 && first) salary = first->financeValues[k] / 100 * static_cast<qint32>(r.Int(22));
    l->financeValues[k] = salary;
  }
  return l;
}

// The penalty kinds of "penalties.csv", one copy per league (each league owns its kinds).
void AttachPenaltyKinds(const QList<CLeague*>& leagues) {
  QList<CPenaltyType*> kinds;
  if (!ReadPenaltyTypesCsv(CustomOrShippedDataFile(QStringLiteral("database/penalties.csv")), kinds)) return;
  for (CLeague* league : leagues) {
    for (const CPenaltyType* kind : kinds) league->penaltyTypes.append(new CPenaltyType(*kind));
  }
  qDeleteAll(kinds);
}

void ImportRegions(const QVector<MasterRecord>& records) {
  for (const MasterRecord& r : records) {
    auto* region = new CRegion;
    region->id = static_cast<qint32>(r.Int(1));
    region->name = r.Text(2);
    TraceLog(QStringLiteral("%1 -> %2 (%3)").arg(g_RegionList.size()).arg(region->name).arg(region->id));
    // Regions refer to nations and states by number, so both lists must be filled before this
    // runs. Numbers that lead to no record are passed over.
    for (const qint32 nation : r.List(3))
      if (CNation* record = GetNationByIndex(nation)) region->nations.append(record);
    for (const qint32 state : r.List(4))
      if (CState* record = GetStateByIndex(state)) region->states.append(record);
    // Set after the states are collected, so a region whose state numbers all fail to resolve does
    // not count as a state region.
    region->stateRegion = !region->states.isEmpty();
    g_RegionList.append(region);
  }
}

void LinkCities() {
  // City ids are replaced by list positions, whatever the file gave, so nothing may reorder the
  // city list afterwards.
  for (int k = 0; k < g_CityList.size(); ++k) g_CityList[k]->id = k;
  for (CCity* city : g_CityList) {
    const CState* state = GetStateByIndex(city->stateIndex);
    CNation* nation = state ? GetNationByIndex(state->nationIndex) : nullptr;
    if (!nation) continue;
    nation->cities.append(city);
  }
  for (CNation* nation : g_NationList)
    std::sort(nation->cities.begin(), nation->cities.end(),
              [](const CCity* a, const CCity* b) { return a->population > b->population; });
}

// CPlayerTemplate loads itself from a data stream, so each record is first written to a byte
// buffer in the form Read expects: the name, then 52 unsigned 16-bit values from fields 3 to 54. A
// change to that stream layout has to be matched here and in the export.
void ImportTemplates(const QVector<MasterRecord>& records) {
  for (const MasterRecord& r : records) {
    QByteArray bytes;
    {
      QDataStream out(&bytes, QIODevice::WriteOnly);
      out << r.Text(2);
      for (int k = 0; k < 52; ++k) out << static_cast<quint16>(r.Int(3 + k));
    }
    QDataStream in(bytes);
    auto* tpl = new CPlayerTemplate;
    tpl->Read(in, 0);
    g_TemplateList.append(tpl);
  }
}

// Parallel to the scanned letters: entry k is written wherever letters[k] is found.
const char* const kLetterReplacements[12] = {"N", "n", "R", "r", "C", "c", "E", "e", "U", "u", "D", "c"};

}  // namespace

// Deletes whatever the lists still hold. Code that hands these objects to the world's own lists
// must empty the lists here first, or the objects would be deleted twice. Nations, cities,
// templates and drafts are not among them, as they go straight to global lists.
MasterImport::~MasterImport() {
  qDeleteAll(leagues);
  qDeleteAll(teams);
  qDeleteAll(players);
  qDeleteAll(staff);
  qDeleteAll(rules);
  qDeleteAll(arenas);
  qDeleteAll(tournaments);
}

const char* MasterLetterReplacement(int entry) { return entry >= 0 && entry < 12 ? kLetterReplacements[entry] : ""; }

void ReplaceMasterLetters(const QString (&letters)[12], QString& text) {
  for (int k = 0; k < 12; ++k) {
    // An empty letter must be skipped, because QString finds an empty text everywhere and would
    // insert the replacement between all characters.
    if (letters[k].isEmpty() || !text.contains(letters[k])) continue;
    text.replace(letters[k], QLatin1String(kLetterReplacements[k]));
  }
}

// The accented letters are not written in the code but cut out of names at fixed positions in the
// player file. It works on the raw records and must run before teams and persons are imported,
// since their names are corrected with the result.
void ScanMasterLetters(const QVector<MasterRecord>& players, QString (&letters)[12]) {
  // A file too short for a position gives an empty name, and so an empty letter that
  // ReplaceMasterLetters skips.
  const auto name = [&](int record, int field) {
    return record < players.size() ? players.at(record).Text(field) : QString();
  };
  // drop `from` leading characters, then `count` from the second position
  const auto cut = [](QString text, int from, int count) {
    text.remove(0, from);
    text.remove(1, count);
    return text;
  };
  // The highest position is 20032, below the 20100 player records a shipped database is filled up
  // to. Inserting or removing players ahead of these records would shift the names used for the
  // cuts.
  for (const int record : {20032, 18118, 18019, 18127, 17396, 17419})
    if (record < players.size())
      TraceLog(QStringLiteral("%1 -> %2 %3").arg(record).arg(name(record, 3), name(record, 2)));
  letters[1] = cut(name(20032, 2), 5, 2);
  letters[3] = cut(name(18118, 3), 2, 1);
  letters[5] = cut(name(18118, 2), 2, 2);
  letters[7] = cut(name(18019, 3), 3, 1);
  letters[9] = cut(name(18127, 2), 4, 3);
  letters[10] = cut(name(17396, 2), 0, 5);
  letters[11] = name(17419, 2).mid(7);
  // Entries 0, 2, 4, 6 and 8 are the capitals of the odd entry after them, so this has to follow
  // the cuts. Entries 10 and 11 come from names of their own and are left alone.
  for (int k = 0; k < 10; k += 2) letters[k] = letters[k + 1].toUpper();
}

// Reads the files one kind at a time and builds the objects in the order of their dependencies.
// The records of most kinds are released after their step; the players' stay, because they serve
// both the letter scan and the later import.
std::unique_ptr<MasterImport> ImportMasterDatabase(const QString& infoFile, const MasterStart& start,
                                                   const FictionalProgress& progress) {
  auto import = std::make_unique<MasterImport>();
  // Derives the file of a kind from the info file and passes on whether player records carry the
  // face fields, so all files are read under the same start.
  const auto read = [&](MasterKind kind) {
    return ReadMasterRecords(MasterKindFile(infoFile, kind), kind, start.PlayersWithFaces());
  };
  // A second import in one run starts from empty tables.
  g_EthnicityFaceTable.clear();
  ClearNamePools();
  FreeRecords(g_TemplateList);
  ReadEthnicityTable(QDir(g_FolderList.value(VKR_CUST_DATA)).filePath(QStringLiteral("database/ethnicities.txt")));
  progress.Open(25);
  progress.Update(1, QObject::tr("Create Nations"));
  // A new text library, and a game object named "test" until the world's creation names the game.
  QString textsWhy;
  if (!CTextLibrary::CreateForGame(&textsWhy)) TraceLog(QStringLiteral("Master import - texts: %1").arg(textsWhy));
  delete g_Database;
  g_Database = new DATABASE(QStringLiteral("test"));
  ImportNameLists();
  // Built after the name lists are imported and used for both players and staff. Names added to
  // the table by other means from here on would be unknown to it.
  NameIndex names;

  const QVector<MasterRecord> nations = read(K::kNations);
  for (int k = 0; k < nations.size(); ++k) {
    auto* nation = new CNation;
    ToWorld io{nations[k]};
    MapNation(io, *nation);
    // The index is the position in the file. The export writes regions through it, so it has to
    // agree with the place in g_NationList.
    nation->index = k;
    g_NationList.append(nation);
  }
  progress.Update(2, QObject::tr("Create States"));
  for (const MasterRecord& r : read(K::kStates)) {
    auto* state = new CState;
    ToWorld io{r};
    MapState(io, *state);
    g_StateList.append(state);
  }
  progress.Update(4, QObject::tr("Create Continents"));
  for (const MasterRecord& r : read(K::kContinents)) {
    auto* continent = new CContinent;
    ToWorld io{r};
    MapContinent(io, *continent);
    g_ContinentList.append(continent);
  }
  progress.Update(6, QObject::tr("Create Cities"));
  for (const MasterRecord& r : read(K::kCities)) {
    auto* city = new CCity;
    ToWorld io{r};
    MapCity(io, *city);
    g_CityList.append(city);
  }
  progress.Update(6, QObject::tr("Create Regions"));
  ImportRegions(read(K::kRegions));

  // The player file is the database's bulk: its reading reports every 1,000 records.
  const QVector<MasterRecord> players =
      ReadMasterRecords(MasterKindFile(infoFile, K::kPlayers), K::kPlayers, start.PlayersWithFaces(), 1000,
                        [&] { progress.Update(6, QObject::tr("Create Regions")); });
  // Placed before leagues and teams although the players are built later, because ImportTeam
  // already needs the letters.
  if (!start.historical) ScanMasterLetters(players, import->letters);

  progress.Update(8, QObject::tr("Create Leagues"));
  const QVector<MasterRecord> leagues = read(K::kLeagues);
  // value(0) gives null on the empty list, so the first league is built without a model and the
  // later ones can derive their salaries from it.
  for (const MasterRecord& r : leagues)
    import->leagues.append(ImportLeague(r, start, import->leagues.value(0), leagues.size()));
  progress.Update(12, QObject::tr("Create Teams"));
  for (const MasterRecord& r : read(K::kTeams)) import->teams.append(ImportTeam(r, start, *import));
  TraceLog(QStringLiteral("Num Teams Start: %1").arg(import->teams.size()));

  progress.Update(20, QObject::tr("Create Players"));
  // hiddenPlayers runs parallel to players, so both lists must grow together and keep the same
  // order.
  for (int k = 0; k < players.size(); ++k) {
    import->players.append(ImportPlayer(players[k], start, *import, names));
    import->hiddenPlayers.append(players[k].Int(131) != 0);
    if (k % 1000 == 999) progress.Update(20, QObject::tr("Create Players"));
  }
  TraceLog(QStringLiteral("Num Players Start 1: %1").arg(import->players.size()));

  progress.Update(20, QObject::tr("Create Templates"));
  ImportTemplates(read(K::kTemplates));
  progress.Update(23, QObject::tr("Create Rules"));
  for (const MasterRecord& r : read(K::kRules)) {
    auto* rules = new CLeagueRules;
    ToWorld io{r};
    MapRules(io, *rules);
    // Has to follow MapRules, which would otherwise overwrite the figure with the one in the
    // record. It applies to rules 0 of a 2014 start that does not begin on opening day.
    if (rules->id == 0 && !start.openingDay && start.season == 2014) rules->salaryCap = 69000000;
    for (CLeague* league : import->leagues) {
      if (league->rulesIndex != rules->id) continue;
      league->SetPenaltiesPerGame(rules->penaltiesPerGame);
      league->SetAssistsPerGoal(rules->assistsPerGoal);
      league->SetFightsPerGame(rules->fightsPerGame);
      break;
    }
    import->rules.append(rules);
  }
  progress.Update(24, QObject::tr("Create Drafts"));
  for (const MasterRecord& r : read(K::kDrafts)) {
    auto* draft = new CDraft;
    ToWorld io{r};
    MapDraft(io, *draft);
    g_DraftList.append(draft);
  }
  progress.Update(24, QObject::tr("Create Arenas"));
  for (const MasterRecord& r : read(K::kArenas)) {
    auto* arena = new CArena;
    ToWorld io{r};
    MapArena(io, *arena);
    import->arenas.append(arena);
  }
  progress.Update(24, QObject::tr("Create Personal"));
  // hiddenStaff is filled in step with staff as well, but staff records have no such mark, so each
  // entry is false.
  for (const MasterRecord& r : read(K::kStaff)) {
    import->staff.append(ImportStaff(r, start, *import, names));
    import->hiddenStaff.append(false);
  }
  for (const MasterRecord& r : read(K::kTournaments)) {
    auto* tournament = new CTournament;
    ToWorld io{r};
    MapTournament(io, *tournament);
    // The id is the number of tournaments already collected, so the first record is 0. The order
    // in the file therefore decides the ids that other data refers to.
    tournament->id = import->tournaments.size();
    import->tournaments.append(tournament);
  }
  // Runs when nations, states and cities are complete, as it follows the links between all three.
  LinkCities();
  AttachPenaltyKinds(import->leagues);
  progress.Close();
  return import;
}

// Records are written in the order of the global lists. Since nations, states and tournaments are
// found again by their place in the file, that order is part of the data.
MasterDatabase BuildMasterDatabase(const MasterInfo& info) {
  MasterDatabase db;
  db.info = info;
  for (CNation* nation : g_NationList) {
    MasterRecord r(K::kNations);
    ToMaster io{r};
    MapNation(io, *nation);
    db.Of(K::kNations).append(r);
  }
  for (CState* state : g_StateList) {
    MasterRecord r(K::kStates);
    ToMaster io{r};
    MapState(io, *state);
    db.Of(K::kStates).append(r);
  }
  for (CContinent* continent : g_ContinentList) {
    MasterRecord r(K::kContinents);
    ToMaster io{r};
    MapContinent(io, *continent);
    db.Of(K::kContinents).append(r);
  }
  for (CCity* city : g_CityList) {
    MasterRecord r(K::kCities);
    ToMaster io{r};
    MapCity(io, *city);
    db.Of(K::kCities).append(r);
  }
  for (CRegion* region : g_RegionList) {
    MasterRecord r(K::kRegions);
    r.SetInt(1, region->id);
    r.SetText(2, region->name);
    QVector<qint32> nations, states;
    for (const CNation* nation : region->nations) nations << nation->index;
    // Written as the position in the state list, the form ImportRegions looks up. The cast is
    // needed because indexOf on a list of plain pointers does not take a pointer to const.
    for (const CState* state : region->states) states << g_StateList.indexOf(const_cast<CState*>(state));
    r.SetList(3, nations);
    r.SetList(4, states);
    db.Of(K::kRegions).append(r);
  }
  for (CLeague* league : g_LeagueList) {
    MasterRecord r(K::kLeagues);
    ToMaster io{r};
    MapLeague(io, *league);
    r.SetTexts(6, QStringList(league->conferenceNames.begin(), league->conferenceNames.end()));
    r.SetTexts(7, QStringList(league->divisionNames.begin(), league->divisionNames.end()));
    // With 100 per cent, a salary written as 0 takes the first league's figure on import, rounded
    // down to a whole hundred.
    r.SetInt(22, 100);
    r.SetInt(23, league->seasonDate.month());
    r.SetInt(24, league->seasonDate.day());
    QVector<qint32> pairs;
    // Writes a pair for each league, zeros included, so the position is explicit and the reader
    // can rebuild the table without relying on order.
    for (int k = 0; k < league->perLeagueValues.size(); ++k) pairs << k << league->perLeagueValues.at(k);
    r.SetList(26, pairs);
    for (int k = 0; k < 4; ++k) r.SetInt(59 + k, league->financeValues[k]);
    db.Of(K::kLeagues).append(r);
  }
  for (CTeam* team : g_TeamList) {
    MasterRecord r(K::kTeams);
    ToMaster io{r};
    MapTeam(io, *team);
    r.SetInt(1, team->id);
    // 24 begins the current draft fields and 59 the opening-day ones; both receive the same picks.
    for (const int field : {24, 59}) {
      r.SetInt(field, team->draftPickCount);
      r.SetList(field + 1, QVector<qint32>(team->draftPicks.begin(), team->draftPicks.end()));
      r.SetInt(field + 2, team->draftPickCount2);
      r.SetList(field + 3, QVector<qint32>(team->draftPicks2.begin(), team->draftPicks2.end()));
    }
    r.SetTexts(28, team->formerNames);
    QVector<qint32> history;
    for (const CTeamHistoryEntry* entry : team->history) {
      // Columns that are not assigned stay 0, and the row must have exactly 30 values for the
      // reader's steps to stay aligned.
      QVector<qint32> v(30, 0);
      v[0] = entry->season;
      v[1] = entry->seasonLeague;
      v[2] = entry->firstSeasonValue < 0 ? 9999 : entry->firstSeasonValue;
      v[3] = entry->secondSeasonValue < 0 ? 9999 : entry->secondSeasonValue;
      v[4] = entry->seasonCounters[0];
      // No former name is referred to, so the reader shows a dash for the name and nickname of
      // this season.
      v[22] = -1;
      v[23] = 9999;
      v[25] = entry->playoffs;
      v[26] = entry->champion;
      v[27] = entry->seasonAverageAttendance;
      v[29] = -1;
      history += v;
    }
    r.SetList(30, history);
    for (int k = 0; k < 4; ++k) {
      r.SetInt(42 + 2 * k, team->developmentLeagueCounts[k]);
      r.SetList(42 + 2 * k, QVector<qint32>(team->developmentLeagues[k].begin(), team->developmentLeagues[k].end()));
    }
    db.Of(K::kTeams).append(r);
  }
  // The template writes itself to a buffer, from which the name and the values are picked apart
  // into fields, the reverse of ImportTemplates.
  for (CPlayerTemplate* tpl : g_TemplateList) {
    QByteArray bytes;
    {
      QDataStream out(&bytes, QIODevice::WriteOnly);
      tpl->Write(out);
    }
    QDataStream in(bytes);
    MasterRecord r(K::kTemplates);
    QString name;
    in >> name;
    // Numbered by the templates already stored, so ids run from 0 without gaps.
    r.SetInt(1, db.Of(K::kTemplates).size());
    r.SetText(2, name);
    // Stops early if the template wrote fewer values, and the remaining fields keep the record's
    // initial state.
    for (int k = 0; k < 52 && !in.atEnd(); ++k) {
      quint16 value = 0;
      in >> value;
      r.SetInt(3 + k, value);
    }
    db.Of(K::kTemplates).append(r);
  }
  for (CLeagueRules* rules : g_RulesList) {
    MasterRecord r(K::kRules);
    ToMaster io{r};
    MapRules(io, *rules);
    db.Of(K::kRules).append(r);
  }
  for (CDraft* draft : g_DraftList) {
    MasterRecord r(K::kDrafts);
    ToMaster io{r};
    MapDraft(io, *draft);
    db.Of(K::kDrafts).append(r);
  }
  for (CArena* arena : g_ArenaList) {
    MasterRecord r(K::kArenas);
    ToMaster io{r};
    MapArena(io, *arena);
    db.Of(K::kArenas).append(r);
  }
  for (CTournament* tournament : g_TournamentList) {
    MasterRecord r(K::kTournaments);
    ToMaster io{r};
    MapTournament(io, *tournament);
    db.Of(K::kTournaments).append(r);
  }
  // Shared by the playing and the retired lists. With active false the player gets team and
  // franchise -1 in both blocks, so the import neither places him on a team nor makes him a
  // contract.
  const auto addPlayer = [&](CPlayer* p, bool active) {
    MasterRecord r(K::kPlayers);
    ToMaster io{r};
    MapPlayer(io, *p);
    r.SetInt(1, p->id);
    r.SetText(2, p->GetLastName());
    r.SetText(3, p->GetFirstName());
    r.SetText(4, p->GetThirdName());
    r.SetInt(5, p->birthDate.year());
    r.SetInt(6, p->birthDate.month());
    r.SetInt(7, p->birthDate.day());
    // Stored in tens, so 145 is written as 14 and read back as 140. Which body area was weaker is
    // not stored; the import draws it anew.
    r.SetInt(28, p->injuryProneness / 10);
    r.SetInt(77, p->offensivePotential);
    r.SetInt(78, p->defensivePotential);
    r.SetInt(79, p->goaliePotential);
    QVector<qint32> draft;
    for (int k = 0; k < p->draftRecords.size(); ++k) {
      const int column = k % 7;
      // Adds back the one that the reader takes from the third, fourth and sixth value of a row,
      // so a stored 0 is written as 1.
      draft << p->draftRecords.at(k) + (column == 2 || column == 3 || column == 5 ? 1 : 0);
    }
    r.SetInt(80, p->draftRecordRows);
    r.SetList(81, draft);
    const CContract* current = p->GetContract(false, false);
    const CContract* next = p->GetContract(true, false);
    r.SetInt(20, current ? current->type : 0);
    for (const MasterPlayerBlock* b : {&MasterPlayerCurrentBlock(), &MasterPlayerOpeningBlock()}) {
      r.SetInt(b->team, active ? p->team : -1);
      // Without a current contract the franchise is written as -1, because the reader creates a
      // contract for any franchise it finds and fills the franchise from the team otherwise.
      r.SetInt(b->franchise, active && current ? p->franchiseTeamId : -1);
      r.SetInt(b->active, active);
      r.SetInt(b->jersey, p->jersey);
      QVector<qint32> rights;
      for (const CPlayer::RightsEntry& entry : p->rights) {
        // Bounds the table, since its length follows the highest league number. An entry for
        // league 3 and team 17 alone gives -1, -1, -1, 17.
        if (entry.first < 0 || entry.first > 200) continue;
        while (rights.size() <= entry.first) rights.append(-1);
        rights[entry.first] = entry.second;
      }
      r.SetList(b->rights, rights);
      QVector<qint32> salaries;
      int length = 0;
      if (current) {
        length = current->GetLength();
        // A following contract replaces all but the first year of the current one. If it runs for
        // three years the length is 4, with year 0 from the current contract and years 1 to 3 from
        // slots 0 to 2 of the next. ImportPlayer undoes exactly this.
        if (next) length = 1 + next->GetLength();
        for (int year = 0; year < length && year < CContract::kYearSlots; ++year) {
          const CContract* from = year == 0 || !next ? current : next;
          const int slot = year == 0 || !next ? year : year - 1;
          salaries << from->GetSalary(slot, 0) << from->GetSalary(slot, 1);
        }
      }
      r.SetInt(b->length, length);
      r.SetList(b->salary, salaries);
      // V is the contract's fixed cap hit (0 or less: from the salaries); a next contract's V
      // must differ for the reader to split the years again.
      const qint32 value = current ? std::max(current->fixedCapHit, 0) : 0;
      qint32 nextValue = value;
      // If both contracts are worth 2000000, the next value is written as -1, so the reader still
      // sees a difference and splits them. Without a next contract the two values are equal and no
      // split takes place.
      if (next) nextValue = next->fixedCapHit > 0 && next->fixedCapHit != value ? next->fixedCapHit : -1;
      r.SetInt(b->value, value);
      r.SetInt(b->nextValue, nextValue);
      r.SetInt(b->league, current ? current->terminationClauseLeague : -1);
      r.SetInt(b->noTrade, current && current->ntcOffered);
      r.SetInt(b->noMove, current && current->nmcOffered);
    }
    // The order must match the column numbers in ReadPlayerLines. The two zeros fill columns 12
    // and 26, which the reader passes over; leaving them out would shift each value behind them.
    QVector<qint32> skaters;
    for (const CSkaterStatLine* line : p->skaterSeasonLines) {
      skaters << line->season << line->team << line->gamesPlayed << line->goals << line->assists << line->penaltyMinutes
              << line->plusMinus + 1000 << line->powerPlayGoals << line->powerPlayAssists << line->shortHandedGoals
              << line->shortHandedAssists << line->gameWinningGoals << 0 << line->shots << line->faceoffs
              << line->faceoffsWon << line->firstGoals << line->hits << line->giveaways << line->takeaways
              << line->shotsBlocked << line->evenStrengthTime << line->powerPlayTime << line->shortHandedTime
              << line->fights << line->fightsWon << 0 << (line->competition == 1 ? 0 : 1) << line->order;
    }
    r.SetList(90, skaters);
    QVector<qint32> goalies;
    for (const CGoalieStatLine* line : p->goalieSeasonLines) {
      // Seconds are cut to whole minutes: 3599 is written as 59 and returns as 3540.
      goalies << line->season << line->team << line->gamesPlayed << line->secondsPlayed / 60 << line->wins
              << line->losses << line->overtimeLosses << line->emptyNetGoalsAgainst << line->shutouts
              << line->goalsAgainst << line->shotsAgainst << line->penaltyMinutes << 0
              << (line->competition == 1 ? 0 : 1) << line->order;
    }
    r.SetList(91, goalies);
    r.SetInt(155, p->faceType);
    r.SetInt(156, current && current->type == CContract::kEntryLevel);
    db.Of(K::kPlayers).append(r);
  };
  // Players of the active list come first and the retired ones follow, which settles the record
  // positions that the letter scan counts by.
  for (CPlayer* p : g_PlayerList) addPlayer(p, true);
  for (CPlayer* p : g_RetiredPlayerList) addPlayer(p, false);
  for (CPersonal* s : g_PersonalList) {
    MasterRecord r(K::kStaff);
    ToMaster io{r};
    MapStaff(io, *s);
    r.SetInt(1, s->id);
    r.SetText(2, s->GetLastName());
    r.SetText(3, s->GetFirstName());
    r.SetText(4, s->GetThirdName());
    r.SetInt(5, s->birthDate.year());
    r.SetInt(6, s->birthDate.month());
    r.SetInt(7, s->birthDate.day());
    // Current and opening-day fields get the same team, active flag and role, so a staff member is
    // the same in both kinds of start.
    for (const int field : {13, 42}) r.SetInt(field, s->team);
    for (const int field : {14, 40}) r.SetInt(field, s->active);
    for (const int field : {34, 41}) r.SetInt(field, s->role);
    // One table is written, chosen by the role, and the import finds it again through the role
    // stored just above.
    r.SetList(CareerTableField(s->role), CareerTable(*s));
    r.SetInt(48, s->faceType);
    db.Of(K::kStaff).append(r);
  }
  return db;
}
