// The regular-season schedule generator: who plays whom how often and at whose home (three
// pairing phases and a balancing pass), then a calendar day for every game under the weekday
// weights, the rest rules and a weekly limit. Up to three attempts; the last one stays.
#include <algorithm>
#include <vector>

#include "world/leagues/league.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr int kAttempts = 3;
constexpr double kDefaultWeeklyLimit = 3.5;
// Percent chance that a day is offered to a game, Monday first.
constexpr int kWeekdayWeights[7] = {88, 98, 83, 98, 93, 98, 93};
constexpr int kLongRest = 5;  // more days than this around a game count as a long rest
constexpr int kNoRest = 99;   // rest on a side without a game
constexpr int kRemainderWraps = 99;
constexpr int kListRemainderWraps = 2;
constexpr int kNoGroup = 999;
// A pairing that finds no day this long after the last dated game fails the attempt. A day
// beyond every game passes every test but the weekday roll, so this is never reached.
constexpr int kDatingSlackDays = 366;

// One game to be played: home and away as positions in the attempt's team list, the day as an
// offset from the season start (-1 until dated).
struct Pairing {
  int home;
  int away;
  int day;
};

// Which teams a team of the scope may be paired with.
enum class Eligible { kOtherDivisionSameConference, kOtherConference, kOtherDivision, kAny };

// The teams' game days of one attempt, with per ISO week the game count and the number of
// back-to-backs (two games on consecutive days of that week). Days count from the season start.
class SeasonCalendar {
 public:
  SeasonCalendar(int teams, const QDate& start) : m_teams(teams), m_mondayOffset(start.dayOfWeek() - 1) {}

  int Week(int day) const { return (day + m_mondayOffset) / 7; }
  int Weekday(int day) const { return (day + m_mondayOffset) % 7; }  // 0 Monday
  bool Plays(int t, int day) const {
    const std::vector<quint8>& plays = m_teams[t].plays;
    return day >= 0 && day < static_cast<int>(plays.size()) && plays[day];
  }
  int GamesInWeek(int t, int week) const { return ValueAt(m_teams[t].weekGames, week); }
  int BackToBacksInWeek(int t, int week) const { return ValueAt(m_teams[t].weekBackToBacks, week); }
  bool HasNeighbour(int t, int day) const { return Plays(t, day - 1) || Plays(t, day + 1); }
  // A game on `day` would be the team's third on consecutive days.
  bool WouldPlayThreeDaysRunning(int t, int day) const {
    const bool before1 = Plays(t, day - 1), after1 = Plays(t, day + 1);
    return (before1 && after1) || (Plays(t, day - 2) && before1) || (after1 && Plays(t, day + 2));
  }
  // Days since the team's previous game plus days to its next one; exact while it is at most
  // kLongRest, above kLongRest otherwise (a side without a game within kLongRest days counts
  // kNoRest).
  int RestAround(int t, int day) const { return Distance(t, day, -1) + Distance(t, day, 1); }

  // The team's own tests for another game on `day`: not on a game day, not a third day
  // running, not a second back-to-back in the week, fewer than weekLimit games in the week.
  bool IsOpen(int t, int day, int weekLimit) const {
    const int week = Week(day);
    return day >= 0 && !Plays(t, day) && !WouldPlayThreeDaysRunning(t, day) &&
           !(HasNeighbour(t, day) && BackToBacksInWeek(t, week) > 0) && GamesInWeek(t, week) < weekLimit;
  }
  // The first day of the team's first week with an open day. More games only close days, so
  // no earlier day can take another game of the team while no game is removed. The week after
  // the team's last game is open (weekLimit >= 1), which ends the search.
  int FirstOpenDay(int t, int weekLimit) {
    Team& team = m_teams[t];
    if (team.openWeekChecked) return std::max(0, 7 * team.firstOpenWeek - m_mondayOffset);
    for (;; ++team.firstOpenWeek) {
      const int monday = 7 * team.firstOpenWeek - m_mondayOffset;
      for (int day = std::max(0, monday); day < monday + 7; ++day) {
        if (IsOpen(t, day, weekLimit)) {
          team.openWeekChecked = true;
          return std::max(0, monday);
        }
      }
    }
  }

  void Add(int t, int day) { Change(t, day, 1); }
  void Remove(int t, int day) {
    Change(t, day, -1);
    m_teams[t].firstOpenWeek = std::min(m_teams[t].firstOpenWeek, Week(day));
  }

 private:
  struct Team {
    std::vector<quint8> plays;
    std::vector<quint8> weekGames;
    std::vector<quint8> weekBackToBacks;
    int firstOpenWeek = 0;
    bool openWeekChecked = false;  // firstOpenWeek is known to have an open day
  };

  static int ValueAt(const std::vector<quint8>& values, int i) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[i] : 0;
  }
  static void Grow(std::vector<quint8>& values, int i) {
    if (i >= static_cast<int>(values.size())) values.resize(std::max<std::size_t>(2 * values.size(), i + 64), 0);
  }
  int Distance(int t, int day, int step) const {
    for (int k = 1; k <= kLongRest; ++k)
      if (Plays(t, day + step * k)) return k;
    return kNoRest;
  }
  void Change(int t, int day, int delta) {
    Team& team = m_teams[t];
    const int week = Week(day);
    team.openWeekChecked = false;
    Grow(team.plays, day);
    Grow(team.weekGames, week);
    Grow(team.weekBackToBacks, week);
    team.plays[day] = delta > 0 ? 1 : 0;
    team.weekGames[week] = static_cast<quint8>(team.weekGames[week] + delta);
    for (int other : {day - 1, day + 1})
      if (Plays(t, other) && Week(other) == week)
        team.weekBackToBacks[week] = static_cast<quint8>(team.weekBackToBacks[week] + delta);
  }

  std::vector<Team> m_teams;
  int m_mondayOffset;
};

// Teams of `group` (a conference or division index per team) with the value `index`.
int CountIn(const std::vector<int>& group, int index) {
  return static_cast<int>(std::count(group.begin(), group.end(), index));
}

// The smallest team count of a group slot with teams; kNoGroup when none has any.
int SmallestGroup(const std::vector<int>& group, int slotCount) {
  int smallest = kNoGroup;
  for (int slot = 0; slot < slotCount; ++slot) {
    const int n = CountIn(group, slot);
    if (n > 0) smallest = std::min(smallest, n);
  }
  return smallest;
}

class ScheduleGenerator {
 public:
  ScheduleGenerator(CLeague& league, int games, bool newGame);

  // Attempt `attempt` (from 0): true when the schedule it leaves in the league validates.
  // *balanced tells whether the balancing reached every team's game count.
  bool Run(int attempt, bool* balanced);

 private:
  int TeamCount() const { return static_cast<int>(m_teams.size()); }
  bool IsEligible(Eligible rule, int p, int q) const;
  int DivisionCount(int division) const { return CountIn(m_division, division); }
  int ConferenceCount(int conference) const { return CountIn(m_conference, conference); }
  int SmallestDivision() const { return SmallestGroup(m_division, CLeague::kDivisionSlots); }
  int SmallestConference() const { return SmallestGroup(m_conference, CLeague::kConferenceSlots); }
  std::vector<int> TeamsWhere(int conference, int division) const;
  std::vector<int> AllTeams() const { return TeamsWhere(kNoGroup, kNoGroup); }

  QDate StartDate() const;
  void PrepareTeams();
  void ResetCounters();
  void Host(int p, int q);
  // P takes the away place of pairing `index` and hosts its former away team.
  void InsertInto(int p, int index);

  void PairBlock(const std::vector<int>& scope, int k, Eligible rule);
  void TopUp(const std::vector<int>& scope, int limit, Eligible rule);
  void Remainder(const std::vector<int>& scope, int r, Eligible rule);
  void ListRemainder(const std::vector<int>& scope, int r, Eligible rule);
  template <class GroupSize, class Test>
  void FixUp(int total, GroupSize groupSize, Test test);

  void StoreGameCounts();
  void FoldUnequalConferences();
  void ConferencePhase();
  void OtherPhase();
  void DivisionPhase();
  void Recount();
  void Balance();
  bool Insert();
  void Shuffle();
  bool DatePairings(SeasonCalendar& calendar);
  int DrawWeeklyLimit() const;
  void SpreadRest(SeasonCalendar& calendar);
  void CreateGames();
  bool Validate() const;

  CLeague& m_league;
  const int m_games;  // G
  const bool m_newGame;
  bool m_pseudoDivisions = false;  // conferences without divisions: each conference is a division
  int m_divisionNames = 0;
  int m_conferenceNames = 0;
  int m_d = 0, m_c = 0, m_q = 0;  // division, conference and other games of a team
  QDate m_start;
  std::vector<CTeam*> m_teams;
  std::vector<int> m_conference, m_division;
  std::vector<int> m_home, m_away, m_extra, m_carry;  // H, A, X, S of the current phase
  std::vector<int> m_totalHome, m_totalAway;          // over every pairing made
  std::vector<Pairing> m_pairings;
};

bool ScheduleGenerator::IsEligible(Eligible rule, int p, int q) const {
  switch (rule) {
    case Eligible::kOtherDivisionSameConference:
      return m_conference[p] == m_conference[q] && m_division[p] != m_division[q];
    case Eligible::kOtherConference:
      return m_conference[p] != m_conference[q];
    case Eligible::kOtherDivision:
      return m_division[p] != m_division[q];
    case Eligible::kAny:
      break;
  }
  return true;
}

// kNoGroup as conference or division matches every team.
std::vector<int> ScheduleGenerator::TeamsWhere(int conference, int division) const {
  std::vector<int> out;
  for (int t = 0; t < TeamCount(); ++t)
    if ((conference == kNoGroup || m_conference[t] == conference) &&
        (division == kNoGroup || m_division[t] == division))
      out.push_back(t);
  return out;
}

QDate ScheduleGenerator::StartDate() const {
  const int year = WorldDate().year();
  if (m_newGame) return QDate(year, 9, 15);
  const QDate last = m_league.firstGameDate;
  // Without a season start on record the new-game start is used; 29 February of a year
  // without one becomes the 28th.
  if (!last.isValid()) return QDate(year, 9, 15);
  QDate start(year, last.month(), last.day());
  if (!start.isValid()) start = QDate(year, last.month(), QDate(year, last.month(), 1).daysInMonth());
  return start;
}

void ScheduleGenerator::PrepareTeams() {
  QList<CTeam*> teams;
  m_league.GetActiveTeams(teams);
  m_teams.assign(teams.begin(), teams.end());
  const int n = TeamCount();
  m_conference.assign(n, -1);
  m_division.assign(n, -1);
  for (int t = 0; t < n; ++t) {
    m_conference[t] = m_teams[t]->conference;
    m_division[t] = m_teams[t]->division;
    if (m_pseudoDivisions) {
      const int c = m_teams[t]->conference;
      m_division[t] = c >= 0 && c < CLeague::kConferenceSlots ? CLeague::kDivisionsPerConference * c : -1;
    }
  }
  m_totalHome.assign(n, 0);
  m_totalAway.assign(n, 0);
  m_carry.assign(n, 0);
  m_pairings.clear();
  ResetCounters();
}

void ScheduleGenerator::ResetCounters() {
  const int n = TeamCount();
  m_home.assign(n, 0);
  m_away.assign(n, 0);
  m_extra.assign(n, 0);
}

void ScheduleGenerator::Host(int p, int q) {
  m_pairings.push_back(Pairing{p, q, -1});
  ++m_home[p];
  ++m_away[q];
  ++m_totalHome[p];
  ++m_totalAway[q];
}

void ScheduleGenerator::InsertInto(int p, int index) {
  const int formerAway = m_pairings[index].away;
  m_pairings[index].away = p;
  m_pairings.push_back(Pairing{p, formerAway, -1});
  ++m_home[p];
  ++m_away[p];
  ++m_totalHome[p];
  ++m_totalAway[p];
}

void ScheduleGenerator::PairBlock(const std::vector<int>& scope, int k, Eligible rule) {
  for (std::size_t i = 0; i < scope.size(); ++i) {
    const int p = scope[i];
    bool hosts = true;
    for (std::size_t j = i + 1; j < scope.size(); ++j) {
      const int q = scope[j];
      if (!IsEligible(rule, p, q)) continue;
      for (int n = 0; n < k; ++n) {
        if (hosts)
          Host(p, q);
        else
          Host(q, p);
        hosts = !hosts;
      }
    }
  }
}

void ScheduleGenerator::TopUp(const std::vector<int>& scope, int limit, Eligible rule) {
  std::vector<int> shortList;
  for (int t : scope)
    if (m_home[t] + m_away[t] != limit) shortList.push_back(t);
  auto games = [this](int t) { return m_home[t] + m_away[t]; };
  for (int p : shortList) {
    if (games(p) >= limit) continue;
    bool wantsHome = m_home[p] <= m_away[p];
    for (int pass = 0; pass <= limit && games(p) < limit; ++pass) {
      for (int q : shortList) {
        if (games(p) >= limit) break;
        if (q == p || !IsEligible(rule, p, q) || games(q) >= limit) continue;
        if (wantsHome && m_home[q] >= m_away[q]) {
          Host(p, q);
          wantsHome = m_home[p] < m_away[p];
        } else if (!wantsHome && m_home[q] <= m_away[q]) {
          Host(q, p);
          wantsHome = m_home[p] <= m_away[p];
        }
      }
    }
  }
}

void ScheduleGenerator::Remainder(const std::vector<int>& scope, int r, Eligible rule) {
  if (r <= 0) return;
  const int n = static_cast<int>(scope.size());
  int start = 0;
  for (int p : scope) {
    if (m_extra[p] >= r) continue;
    bool wantsHome = m_home[p] <= m_away[p];
    int cursor = start;
    int wraps = 0;
    while (m_extra[p] < r) {
      if (cursor >= n) {
        cursor = start = 0;
        if (++wraps > kRemainderWraps) break;
      }
      const int q = scope[cursor];
      bool paired = false;
      if (q != p && IsEligible(rule, p, q) && m_extra[q] < r) {
        if (wantsHome && m_away[q] <= m_home[q]) {
          Host(p, q);
          paired = true;
        } else if (!wantsHome && m_away[q] >= m_home[q]) {
          Host(q, p);
          paired = true;
        }
      }
      if (paired) {
        ++m_extra[p];
        ++m_extra[q];
        wantsHome = !wantsHome;
        start = cursor + 1;
      }
      ++cursor;
    }
  }
}

void ScheduleGenerator::ListRemainder(const std::vector<int>& scope, int r, Eligible rule) {
  const int n = static_cast<int>(scope.size());
  auto target = [this, r](int t) { return r + m_carry[t]; };
  int start = 0;
  for (int p : scope) {
    if (target(p) <= 0 || m_extra[p] >= target(p)) continue;
    int cursor = start;
    int wraps = 0;
    while (m_extra[p] < target(p)) {
      if (cursor >= n) {
        cursor = start = 0;
        if (++wraps > kListRemainderWraps) break;
      }
      const int q = scope[cursor];
      int host = -1;
      if (q != p && IsEligible(rule, p, q) && m_extra[q] < target(q)) {
        const int hp = m_totalHome[p], ap = m_totalAway[p], hq = m_totalHome[q], aq = m_totalAway[q];
        if (ap < hp) {
          if (aq >= hq) host = q;
        } else if (hq < aq) {
          if (hp >= ap) host = q;
        } else {
          host = p;
        }
      }
      if (host >= 0) {
        if (host == p)
          Host(p, q);
        else
          Host(q, p);
        ++m_extra[p];
        ++m_extra[q];
        start = cursor + 1;
      }
      ++cursor;
    }
  }
}

// For every team with fewer than `total` games and as many home as away games: the first
// pairings (h, v) without it that pass test(p, h, v) become h hosting it plus it hosting v.
template <class GroupSize, class Test>
void ScheduleGenerator::FixUp(int total, GroupSize groupSize, Test test) {
  for (int p = 0; p < TeamCount(); ++p) {
    if (m_home[p] + m_away[p] >= total || m_home[p] != m_away[p]) continue;
    const int n = groupSize(p);
    if (n < 2) continue;
    int wanted = total % (n - 1) - m_extra[p];
    for (int passes = 0; passes < wanted; ++passes) {
      const int size = static_cast<int>(m_pairings.size());
      for (int i = 0; i < size; ++i) {
        const Pairing& pairing = m_pairings[i];
        if (pairing.home == p || pairing.away == p || !test(p, pairing.home, pairing.away)) continue;
        InsertInto(p, i);
        --wanted;
        break;
      }
    }
  }
}

ScheduleGenerator::ScheduleGenerator(CLeague& league, int games, bool newGame)
    : m_league(league), m_games(games), m_newGame(newGame) {
  m_conferenceNames = league.CountConferences();
  m_divisionNames = league.CountDivisions();
  // A league of conferences without divisions plays its conference games as division games.
  m_pseudoDivisions = m_divisionNames == 0 && m_conferenceNames >= 2;
  if (m_pseudoDivisions) m_divisionNames = m_conferenceNames;
}

void ScheduleGenerator::StoreGameCounts() {
  m_league.divisionGames = static_cast<quint16>(std::max(0, m_d));
  m_league.conferenceGames = static_cast<quint16>(std::max(0, m_c));
}

// Conferences of different sizes cannot share the other games evenly: those become
// conference games.
void ScheduleGenerator::FoldUnequalConferences() {
  if (m_conferenceNames > 0) {
    bool unequal = false;
    for (int c = 1; c < m_conferenceNames; ++c) unequal |= ConferenceCount(c - 1) != ConferenceCount(c);
    if (unequal) {
      if (m_conferenceNames >= 2)
        m_c += m_q;
      else if (m_divisionNames >= 2)
        m_d += m_q;
      m_q = 0;
    }
  }
  if (m_divisionNames < 2) m_d = 0;
  if (m_pseudoDivisions) {
    m_d += m_c;
    m_c = 0;
  }
  StoreGameCounts();
}

void ScheduleGenerator::ConferencePhase() {
  if (m_conferenceNames < 2) {
    m_c = 0;
    StoreGameCounts();
  } else if (m_c > 0) {
    const int smallest = SmallestDivision();
    for (int c = 0; c < CLeague::kConferenceSlots; ++c) {
      const std::vector<int> scope = TeamsWhere(c, kNoGroup);
      const int d = static_cast<int>(scope.size()) - smallest;
      if (d <= 0) continue;
      int k = m_c / d, r = m_c % d;
      // Every pair of the block plays an even number of games; the odd one goes to the remainder.
      if (k % 2 != 0) {
        --k;
        r += d;
      }
      PairBlock(scope, k, Eligible::kOtherDivisionSameConference);
      TopUp(scope, m_c - r, Eligible::kOtherDivisionSameConference);
      Remainder(scope, r, Eligible::kOtherDivisionSameConference);
    }
  }
  FixUp(
      m_c, [this](int p) { return ConferenceCount(m_conference[p]); },
      [this](int p, int h, int v) {
        return m_conference[h] == m_conference[p] && m_conference[v] == m_conference[p] &&
               m_division[h] != m_division[v];
      });
  for (int t = 0; t < TeamCount(); ++t) {
    const int games = m_home[t] + m_away[t];
    m_carry[t] = games < m_c ? m_c - games : 0;
  }
  ResetCounters();
}

void ScheduleGenerator::OtherPhase() {
  const std::vector<int> all = AllTeams();
  const int n = TeamCount();
  const bool byConference = m_conferenceNames >= 2;
  if (byConference || m_divisionNames >= 2) {
    const Eligible rule = byConference ? Eligible::kOtherConference : Eligible::kOtherDivision;
    const int d = n - (byConference ? SmallestConference() : SmallestDivision());
    if (d > 0) {
      int k = m_q / d, r = m_q % d;
      if (k % 2 != 0) {
        --k;
        r += d;
      }
      PairBlock(all, k, rule);
      TopUp(all, m_q - r, rule);
      Remainder(all, r, rule);
    }
    const std::vector<int>& group = byConference ? m_conference : m_division;
    FixUp(
        m_q, [n](int) { return n; },
        [&group](int p, int h, int v) { return group[v] == group[p] && group[h] != group[p]; });
  } else if (n >= 2) {
    PairBlock(all, m_q / (n - 1), Eligible::kAny);
    ListRemainder(all, m_q % (n - 1), Eligible::kAny);
    FixUp(
        m_q, [n](int) { return n; }, [](int, int, int) { return true; });
  }
  // A team still short with as many home as away games carries the shortfall into the
  // division phase.
  for (int t = 0; t < n; ++t) {
    const int games = m_home[t] + m_away[t];
    if (games < m_q && m_home[t] == m_away[t]) m_carry[t] += m_q - games;
  }
  ResetCounters();
}

void ScheduleGenerator::DivisionPhase() {
  for (int d = 0; d < CLeague::kDivisionSlots; ++d) {
    const std::vector<int> scope = TeamsWhere(kNoGroup, d);
    const int n = static_cast<int>(scope.size());
    if (n < 2) continue;
    PairBlock(scope, m_d / (n - 1), Eligible::kAny);
    ListRemainder(scope, m_d % (n - 1), Eligible::kAny);
  }
  FixUp(
      m_d, [this](int p) { return DivisionCount(m_division[p]); },
      [this](int p, int h, int v) { return m_division[h] == m_division[p] && m_division[v] == m_division[p]; });
}

void ScheduleGenerator::Recount() {
  const int n = TeamCount();
  m_home.assign(n, 0);
  m_away.assign(n, 0);
  for (const Pairing& pairing : m_pairings) {
    ++m_home[pairing.home];
    ++m_away[pairing.away];
  }
  m_totalHome = m_home;
  m_totalAway = m_away;
}

// A team short of games with more away than home games hosts division rivals, one with more
// home games visits them, until it has G games.
void ScheduleGenerator::Balance() {
  const int half = m_games / 2;
  for (int p = 0; p < TeamCount(); ++p) {
    if (m_home[p] + m_away[p] >= m_games || m_home[p] == m_away[p]) continue;
    const int repeats = m_games - m_home[p] - m_away[p];
    for (int i = 0; i < repeats && m_home[p] + m_away[p] < m_games; ++i) {
      const bool hosts = m_away[p] > m_home[p];
      int partner = -1;
      for (int q = 0; q < TeamCount() && partner < 0; ++q)
        if (q != p && m_division[q] == m_division[p] && (hosts ? m_away[q] : m_home[q]) < half) partner = q;
      if (partner < 0) break;
      if (hosts)
        Host(p, partner);
      else
        Host(partner, p);
    }
  }
}

// A team short of games with as many home as away games joins division games of others.
// False when a team does not end with G games, half of them at home.
bool ScheduleGenerator::Insert() {
  bool balanced = true;
  for (int p = 0; p < TeamCount(); ++p) {
    if (m_home[p] + m_away[p] < m_games && m_home[p] == m_away[p]) {
      int wanted = (m_games - m_home[p] - m_away[p]) / 2;
      for (std::size_t i = 0; i < m_pairings.size() && wanted > 0; ++i) {
        const Pairing pairing = m_pairings[i];
        if (pairing.home == p || pairing.away == p) continue;
        if (m_division[pairing.home] != m_division[p] || m_division[pairing.away] != m_division[p]) continue;
        InsertInto(p, static_cast<int>(i));
        --wanted;
      }
      if (wanted > 0) balanced = false;
    } else if (m_home[p] + m_away[p] != m_games || m_home[p] != m_away[p]) {
      balanced = false;
    }
  }
  Recount();
  for (int p = 0; p < TeamCount(); ++p)
    if (m_home[p] + m_away[p] != m_games || m_home[p] != m_away[p]) balanced = false;
  return balanced;
}

void ScheduleGenerator::Shuffle() {
  std::vector<Pairing> shuffled;
  shuffled.reserve(m_pairings.size());
  while (!m_pairings.empty()) {
    const int i = RandIndex(static_cast<int>(m_pairings.size()));
    shuffled.push_back(m_pairings[i]);
    m_pairings[i] = m_pairings.back();
    m_pairings.pop_back();
  }
  m_pairings.swap(shuffled);
}

int ScheduleGenerator::DrawWeeklyLimit() const {
  const double limit = m_league.maxGamesPerWeek;
  const int whole = static_cast<int>(limit);
  return whole + (limit > whole && RandUnit() < 0.5 ? 1 : 0);
}

// Every pairing, in shuffled order, takes the first day from the season start that passes the
// weekday roll, the one-game-a-day and three-days-running tests, one back-to-back per ISO week
// and the weekly limit for both teams.
bool ScheduleGenerator::DatePairings(SeasonCalendar& calendar) {
  const double limit = m_league.maxGamesPerWeek;
  const int highestLimit = static_cast<int>(limit) + (limit > static_cast<int>(limit) ? 1 : 0);
  int lastDay = 0;
  for (Pairing& pairing : m_pairings) {
    const int h = pairing.home, v = pairing.away;
    for (int day = std::max(calendar.FirstOpenDay(h, highestLimit), calendar.FirstOpenDay(v, highestLimit));; ++day) {
      if (day > lastDay + kDatingSlackDays) {
        if (g_trace_mode) TraceLog(QStringLiteral("Generate Schedule - no day for a game of %1").arg(m_league.name));
        return false;
      }
      if (calendar.Plays(h, day) || calendar.Plays(v, day)) continue;
      if (calendar.WouldPlayThreeDaysRunning(h, day) || calendar.WouldPlayThreeDaysRunning(v, day)) continue;
      const int week = calendar.Week(day);
      if ((calendar.HasNeighbour(h, day) || calendar.HasNeighbour(v, day)) &&
          (calendar.BackToBacksInWeek(h, week) > 0 || calendar.BackToBacksInWeek(v, week) > 0))
        continue;
      const int busiest = std::max(calendar.GamesInWeek(h, week), calendar.GamesInWeek(v, week));
      if (busiest + 1 > highestLimit) continue;  // no draw of the limit can pass
      const double roll = 100.0 * RandUnit() + 1.0;
      if (kWeekdayWeights[calendar.Weekday(day)] < roll) continue;
      if (busiest + 1 > DrawWeeklyLimit()) continue;
      pairing.day = day;
      calendar.Add(h, day);
      calendar.Add(v, day);
      lastDay = std::max(lastDay, day);
      break;
    }
  }
  return true;
}

// Games with little rest for both teams move into the long breaks of the teams' schedules.
void ScheduleGenerator::SpreadRest(SeasonCalendar& calendar) {
  if (m_pairings.empty()) return;
  std::vector<std::vector<int>> teamGames(TeamCount());
  int lastDay = 0;
  for (std::size_t i = 0; i < m_pairings.size(); ++i) {
    teamGames[m_pairings[i].home].push_back(static_cast<int>(i));
    teamGames[m_pairings[i].away].push_back(static_cast<int>(i));
    lastDay = std::max(lastDay, m_pairings[i].day);
  }
  // A free day must suit both teams of the game moved there (the team whose break it fills,
  // too: a free day may come from another team's break).
  auto fits = [&calendar](int t, int day, int limit) {
    if (calendar.Plays(t, day) || calendar.WouldPlayThreeDaysRunning(t, day)) return false;
    const int week = calendar.Week(day);
    if (calendar.HasNeighbour(t, day) && calendar.BackToBacksInWeek(t, week) > 0) return false;
    return calendar.GamesInWeek(t, week) + 1 <= limit;
  };
  std::vector<int> freeDays;
  for (int t = 0; t < TeamCount(); ++t) {
    // The team's games in date order (a team has one game a day at most).
    std::vector<int>& games = teamGames[t];
    if (games.empty()) continue;
    std::sort(games.begin(), games.end(), [this](int a, int b) { return m_pairings[a].day < m_pairings[b].day; });
    for (std::size_t i = 1; i < games.size(); ++i) {
      const int gap = m_pairings[games[i]].day - m_pairings[games[i - 1]].day;
      if (gap > kLongRest) freeDays.push_back(m_pairings[games[i - 1]].day + gap / 2);
    }
    const int finalGap = lastDay - m_pairings[games.back()].day;
    if (finalGap > kLongRest) freeDays.push_back(m_pairings[games.back()].day + finalGap / 2);

    for (std::size_t i = 1; i < games.size() && !freeDays.empty(); ++i) {
      Pairing& game = m_pairings[games[i]];
      const int day = game.day;
      const int opponent = game.home == t ? game.away : game.home;
      if (calendar.RestAround(t, day) > kLongRest || calendar.RestAround(opponent, day) > kLongRest) continue;
      calendar.Remove(t, day);
      calendar.Remove(opponent, day);
      int moveTo = day;
      for (std::size_t f = 0; f < freeDays.size(); ++f) {
        const int limit = DrawWeeklyLimit();
        if (fits(opponent, freeDays[f], limit) && fits(t, freeDays[f], limit)) {
          moveTo = freeDays[f];
          freeDays.erase(freeDays.begin() + static_cast<std::ptrdiff_t>(f));
          break;
        }
      }
      game.day = moveTo;
      calendar.Add(t, moveTo);
      calendar.Add(opponent, moveTo);
    }
  }
}

void ScheduleGenerator::CreateGames() {
  std::stable_sort(m_pairings.begin(), m_pairings.end(),
                   [](const Pairing& a, const Pairing& b) { return a.day < b.day; });
  for (CTeam* team : m_teams) team->statValue = 0.0;
  for (const Pairing& pairing : m_pairings) {
    CTeam* home = m_teams[pairing.home];
    CTeam* away = m_teams[pairing.away];
    CGame* game = m_league.AddScheduleGame();
    game->league = m_league.id;
    game->id = m_league.schedule.size() - 1;
    game->date = m_start.addDays(pairing.day);
    game->homeTeam = static_cast<quint16>(home->id);
    game->awayTeam = static_cast<quint16>(away->id);
    game->arena = home->arena;
    game->type = CGame::kRegularSeason;
    // Schedule statistic: games against the own conference outside the own division.
    if (home->conference == away->conference && home->division != away->division) {
      home->statValue += 1.0;
      away->statValue += 1.0;
    }
  }
}

bool ScheduleGenerator::Validate() const {
  if (TeamCount() < 2) return false;
  std::vector<int> home(TeamCount(), 0), away(TeamCount(), 0);
  for (const Pairing& pairing : m_pairings) {
    if (pairing.home == pairing.away || pairing.day < 0) return false;
    ++home[pairing.home];
    ++away[pairing.away];
  }
  for (int t = 0; t < TeamCount(); ++t)
    if (home[t] + away[t] != m_games || home[t] != away[t]) return false;
  return true;
}

bool ScheduleGenerator::Run(int attempt, bool* balanced) {
  *balanced = false;
  // 1. Settings, an empty schedule, the season start.
  double& weeklyLimit = m_league.maxGamesPerWeek;
  if (weeklyLimit < 1.0 || weeklyLimit > 7.0) weeklyLimit = kDefaultWeeklyLimit;
  m_league.FreeSchedule();
  m_d = m_divisionNames > 0 ? m_league.divisionGames : 0;
  m_c = m_conferenceNames > 0 ? m_league.conferenceGames : 0;
  // Stored counts from another season's rules never plan more than G games.
  m_d = std::min(m_d, m_games);
  m_c = std::min(m_c, m_games - m_d);
  StoreGameCounts();
  m_q = m_games - m_d - m_c;
  m_start = StartDate();
  if (!m_start.isValid()) {
    if (g_trace_mode) TraceLog(QStringLiteral("Generate Schedule - no season start for %1").arg(m_league.name));
    return false;
  }
  if (g_trace_mode) TraceLog(QStringLiteral("%1: %2").arg(m_league.name, ConvertDateToLongString(m_start, true)));
  // 2. A retry plans fewer division and conference games; the balancing makes them up.
  if (attempt > 0) {
    if (m_d > 0) --m_d;
    if (m_c > 0) --m_c;
    StoreGameCounts();
  }
  // 3.-11. Pairings.
  PrepareTeams();
  FoldUnequalConferences();
  ConferencePhase();
  if (m_q > 0) OtherPhase();
  if (m_d > 0) DivisionPhase();
  Recount();
  Balance();
  *balanced = Insert();
  // 12.-16. Dates and games.
  Shuffle();
  SeasonCalendar calendar(TeamCount(), m_start);
  if (!DatePairings(calendar)) return false;
  if (weeklyLimit > 3.0) SpreadRest(calendar);
  CreateGames();
  // 17.
  return Validate();
}
}  // namespace

bool CLeague::GenerateSchedule(bool newGame) {
  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  bool accepted = false;
  if (!rules) {
    FreeSchedule();
    if (g_trace_mode) TraceLog(QStringLiteral("Generate Schedule - Rules -> NULL %1").arg(name));
  } else {
    ScheduleGenerator generator(*this, rules->regularSeasonGames, newGame);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      bool balanced = false;
      if (generator.Run(attempt, &balanced)) {
        accepted = attempt < kAttempts - 1 || balanced;
        break;
      }
    }
    if (!accepted && g_trace_mode)
      TraceLog(
          QStringLiteral("Generate Schedule - no valid schedule for %1 after %2 attempts").arg(name).arg(kAttempts));
  }
  UpdateSeasonStartEvents();
  return accepted;
}
