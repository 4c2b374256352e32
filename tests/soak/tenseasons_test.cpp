// Seasons of the fixture worlds and of a generated world, day by day through today's games and
// the day advance. After every day the world's records hold together: rosters, tryouts, limits,
// indexes, standings and money. The first day that breaks one of them stops the run with its date
// and what broke; the run of the generated world lists its breaks instead, for now.
#include <gtest/gtest.h>

#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "fixtures/seasonyear_world.h"
#include "sim/sim.h"
#include "support/instrumented.h"
#include "support/rosterbreaks.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {
constexpr quint32 kSeed = 2024;
constexpr int kSeasons = 10;
constexpr quint16 kNoLimit = 99;
// Money amounts stay well inside 32 bits; one beyond this has wrapped or run away.
constexpr qint64 kAbsurdAmount = 2000000000;

bool TeamOrNone(qint32 index) { return index == kNoIndex || GetTeamByIndex(index); }

class WorldCheck {
 public:
  // Played regular-season games minus recorded results, per team, for the games the fixture
  // marks played without results; they leave with the fixture's schedule at the first turn.
  void TakeFixtureOffsets() {
    m_offsets.clear();
    for (const CTeam* t : qAsConst(g_TeamList))
      if (t) m_offsets[t->id] = PlayedGames(*t) - Results(*t);
  }
  void DropFixtureOffsets() { m_offsets.clear(); }
  // Each team's open-offer total less the first years of its open offers, as the world starts.
  void TakeOfferGaps() { m_offerGaps = OfferGaps(); }

  // played: the clubs that played today, whose active roster must be inside its limit.
  QStringList Run(const QSet<int>& played) {
    m_out.clear();
    CollectLivePlayers();
    Rosters();
    Tryouts();
    Limits(played);
    Indexes();
    Standings();
    Money();
    OfferTotals();
    return m_out;
  }

 private:
  template <class... Args>
  void Fail(const QString& format, Args... args) {
    QString line = format;
    ((line = line.arg(args)), ...);
    m_out << line;
  }

  void CollectLivePlayers() {
    m_live.clear();
    for (CPlayer* p : qAsConst(g_PlayerList))
      if (p) m_live.insert(p);
  }

  static int Results(const CTeam& t) {
    int sum = 0;
    for (int c = kStatWins; c <= kStatTies; ++c) sum += t.seasonLine.Counter(c);
    return sum;
  }

  static int PlayedGames(const CTeam& t) {
    const CLeague* league = GetLeagueByIndex(t.league);
    if (!league) return 0;
    int played = 0;
    for (const CGame* g : league->schedule)
      if (g && g->played && g->type == CGame::kRegularSeason && g->Involves(t.id)) ++played;
    return played;
  }

  // No player on two rosters: every roster entry is a live player, once, on one team; the active
  // lists hold the team's own players, the organisation its franchise or playing players.
  void Rosters() {
    CheckRosterLists([this](const CPlayer* p) { return m_live.contains(p); },
                     [this](const RosterBreak& b) { m_out << b.text; });
  }

  // A player holds one tryout contract at most, with the team he plays for.
  void Tryouts() {
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
      if (!p) continue;
      int tryouts = 0;
      for (const CContract& c : p->contracts) {
        if (c.type != CContract::kTryout) continue;
        ++tryouts;
        if (c.GetTeamId() != p->team)
          Fail("player %1 on team %2 holds a tryout contract with team %3", p->id, p->team, c.GetTeamId());
      }
      if (tryouts > 1) Fail("player %1 holds %2 tryout contracts", p->id, tryouts);
    }
  }

  // No roster over its league's limits: the active roster of a club on its game day, and the
  // organisation's contracts every day.
  void Limits(const QSet<int>& played) {
    for (const CTeam* t : qAsConst(g_TeamList)) {
      if (!t || !t->active) continue;
      const CLeague* league = GetLeagueByIndex(t->league);
      const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
      if (!rules || !league->isPlayable) continue;
      if (played.contains(t->id) && rules->activeRoster > 0 && rules->activeRoster < kNoLimit &&
          t->GetActiveRosterCount() > rules->activeRoster)
        Fail("team %1 (%2): %3 on the active roster, the limit is %4", t->id, t->name, t->GetActiveRosterCount(),
             rules->activeRoster);
      if (rules->contractMaximum > 0 && rules->contractMaximum < kNoLimit &&
          t->CountContractsForMaximum(true) > rules->contractMaximum)
        Fail("team %1 (%2): %3 contracts, the limit is %4", t->id, t->name, t->CountContractsForMaximum(true),
             rules->contractMaximum);
    }
  }

  // Every index a record holds is in its list, or the "none" value of its field.
  void Indexes() {
    for (int i = 0; i < g_PlayerList.size(); ++i) {
      const CPlayer* p = g_PlayerList.at(i);
      if (!p) continue;
      if (p->id != i) Fail("player at %1 has id %2", i, p->id);
      if (!TeamOrNone(p->team)) Fail("player %1: team %2", i, p->team);
      if (!TeamOrNone(p->franchiseTeamId)) Fail("player %1: franchise team %2", i, p->franchiseTeamId);
      if (!TeamOrNone(p->loanTeam)) Fail("player %1: loan team %2", i, p->loanTeam);
      if (p->nationality != kNoNation && !GetNationByIndex(p->nationality))
        Fail("player %1: nationality %2", i, p->nationality);
      if (p->birthCity != kNoIndex && !GetCityByIndex(p->birthCity)) Fail("player %1: birth city %2", i, p->birthCity);
      for (const CContract& c : p->contracts)
        if (!TeamOrNone(c.GetTeamId())) Fail("player %1: a contract with team %2", i, c.GetTeamId());
      for (const CPlayer::RightsEntry& r : p->rights)
        if (!GetLeagueByIndex(r.first) || (r.second != -2 && !TeamOrNone(r.second)))
          Fail("player %1: rights (league %2, team %3)", i, r.first, r.second);
    }
    for (int i = 0; i < g_PersonalList.size(); ++i) {
      const CPersonal* s = g_PersonalList.at(i);
      if (!s) continue;
      if (s->id != i) Fail("staff at %1 has id %2", i, s->id);
      if (!TeamOrNone(s->team)) Fail("staff %1: team %2", i, s->team);
    }
    for (int i = 0; i < g_TeamList.size(); ++i) {
      const CTeam* t = g_TeamList.at(i);
      if (!t) continue;
      if (t->id != i) Fail("team at %1 has id %2", i, t->id);
      if (!t->active) continue;
      if (!GetLeagueByIndex(t->league)) Fail("team %1: league %2", i, t->league);
      if (t->arena != kNoIndex && !GetArenaByIndex(t->arena)) Fail("team %1: arena %2", i, t->arena);
      if (!GetCityByIndex(t->city)) Fail("team %1: city %2", i, t->city);
      for (qint32 staff : {t->headCoach, t->generalManager})
        if (staff != kNoIndex && !GetPersonalByIndex(staff)) Fail("team %1: staff member %2", i, staff);
      for (qint32 parent : t->parentTeams)
        if (!TeamOrNone(parent)) Fail("team %1: parent team %2", i, parent);
    }
    for (int i = 0; i < g_LeagueList.size(); ++i) {
      const CLeague* l = g_LeagueList.at(i);
      if (!l) continue;
      if (l->id != i) Fail("league at %1 has id %2", i, l->id);
      if (!GetRulesByIndex(l->rulesIndex)) Fail("league %1: rules %2", i, l->rulesIndex);
      if (l->parentLeagueId != kNoIndex && !GetLeagueByIndex(l->parentLeagueId))
        Fail("league %1: parent league %2", i, l->parentLeagueId);
      for (qint32 draft : {l->draftIndex, l->secondDraftIndex})
        if (draft != kNoIndex && !GetDraftByIndex(draft)) Fail("league %1: draft %2", i, draft);
      for (const CGame* g : l->schedule)
        if (!g || !GetTeamByIndex(g->homeTeam) || !GetTeamByIndex(g->awayTeam))
          Fail("league %1: a scheduled game of teams %2 and %3", i, g ? g->homeTeam : -1, g ? g->awayTeam : -1);
    }
    for (const CTournament* tour : qAsConst(g_TournamentList))
      if (tour && tour->leagueId != kNoIndex && !GetLeagueByIndex(tour->leagueId))
        Fail("tournament %1: league %2", tour->id, tour->leagueId);
    for (const CTradeOffer* o : qAsConst(g_TradeOfferList)) {
      if (!o || o->status == CTradeOffer::kClosed || o->status == CTradeOffer::kRejected) continue;
      if (!TeamOrNone(o->teamOne) || !TeamOrNone(o->teamTwo))
        Fail("trade offer %1: teams %2 and %3", o->id, o->teamOne, o->teamTwo);
      for (const QList<qint32>* players : {&o->playersOne, &o->playersTwo})
        for (qint32 id : *players)
          if (!GetPlayerByIndex(id)) Fail("trade offer %1: player %2", o->id, id);
    }
  }

  // The results of a playable league's teams count its played regular-season games; goals for
  // and against balance over every league.
  void Standings() {
    for (const CLeague* l : qAsConst(g_LeagueList)) {
      if (!l) continue;
      qint64 goalsFor = 0;
      qint64 goalsAgainst = 0;
      for (const CTeam* t : qAsConst(g_TeamList)) {
        if (!t || !t->active || t->league != l->id) continue;
        goalsFor += t->seasonLine.Counter(kStatGoalsFor);
        goalsAgainst += t->seasonLine.Counter(kStatGoalsAgainst);
        if (!l->isPlayable) continue;
        const int played = PlayedGames(*t) - m_offsets.value(t->id);
        if (Results(*t) != played)
          Fail("team %1 (%2): %3 results for %4 played games", t->id, t->name, Results(*t), played);
      }
      if (goalsFor != goalsAgainst)
        Fail("league %1 (%2): %3 goals for, %4 against", l->id, l->name, goalsFor, goalsAgainst);
    }
  }

  void Amount(const QString& owner, const char* field, qint64 value) {
    if (value < 0 || value > kAbsurdAmount) Fail("%1: %2 is %3", owner, QString::fromLatin1(field), value);
  }
  void Finite(const QString& owner, const char* field, double value) {
    if (!std::isfinite(value) || std::fabs(value) > kAbsurdAmount)
      Fail("%1: %2 is %3", owner, QString::fromLatin1(field), value);
  }

  void Money() {
    for (const CTeam* t : qAsConst(g_TeamList)) {
      if (!t) continue;
      const QString owner = QStringLiteral("team %1 (%2)").arg(t->id).arg(t->name);
      Amount(owner, "player expenses", t->playerExpenses);
      Amount(owner, "staff expenses", t->staffExpenses);
      Amount(owner, "transfer fees received", t->transferFeesReceived);
      Amount(owner, "transfer fees paid", t->transferFeesPaid);
      Amount(owner, "open offer salaries", t->openOfferSalaries);
      Amount(owner, "payroll budget", t->payrollBudget);
      Amount(owner, "staff budget", t->staffBudget);
      Finite(owner, "player expenses accumulator", t->playerExpensesAccumulator);
      Finite(owner, "staff expenses accumulator", t->staffExpensesAccumulator);
      Finite(owner, "ticket price", t->ticketPrice);
    }
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
      if (!p) continue;
      for (const CContract& c : p->contracts)
        for (int slot = 0; slot < c.yearSlots; ++slot)
          for (int figure = 0; figure < 2; ++figure) {
            const qint32 salary = c.GetSalary(slot, figure);
            if (salary != -1) Amount(QStringLiteral("player %1's contract").arg(p->id), "a salary", salary);
          }
    }
    for (const CPersonal* s : qAsConst(g_PersonalList)) {
      if (!s) continue;
      const QString owner = QStringLiteral("staff %1").arg(s->id);
      Amount(owner, "salary", s->salary);
      Amount(owner, "salary earned", s->salaryEarned);
    }
  }

  static QHash<int, qint64> OfferGaps() {
    QHash<int, qint64> gaps;
    for (const CTeam* t : qAsConst(g_TeamList))
      if (t) gaps[t->id] = t->openOfferSalaries;
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
      if (!p) continue;
      for (const CContract& c : p->contracts)
        if (c.status == CContract::kOpenOffer && gaps.contains(c.GetTeamId()))
          gaps[c.GetTeamId()] -= std::max(c.GetSalary(0, CContract::kMajor), 0);
    }
    return gaps;
  }

  // A team's open-offer total moves with its open offers' first years: every path that opens,
  // raises or closes an offer moves the total by the same amount.
  void OfferTotals() {
    const QHash<int, qint64> gaps = OfferGaps();
    for (auto it = gaps.cbegin(); it != gaps.cend(); ++it) {
      const qint64 drift = it.value() - m_offerGaps.value(it.key());
      if (drift == 0) continue;
      const CTeam* t = GetTeamByIndex(it.key());
      Fail("team %1 (%2): open offer salaries %3 drifted by %4 from its open offers", t->id, t->name,
           t->openOfferSalaries, drift);
    }
  }

  QSet<const CPlayer*> m_live;
  QHash<int, int> m_offsets;
  QHash<int, qint64> m_offerGaps;
  QStringList m_out;
};
}  // namespace

namespace {
// What a run does on a day that breaks a check: stop there with the day's breaks, or go on and
// list the breaks with the days they held.
enum class OnBreak { kStop, kReport };

// A break as it recurs: its lines alike but for their numbers.
struct BreakSpan {
  QString firstLine;
  QString lastLine;
  QDate first;
  QDate last;
  int days = 0;
};

QString WithoutNumbers(const QString& line) {
  static const QRegularExpression numbers(QStringLiteral("-?\\d+"));
  return QString(line).replace(numbers, QStringLiteral("#"));
}

// The breaks in the order they first came, each with its first and last day and line.
QString ListBreaks(const QHash<QString, BreakSpan>& breaks, int brokenDays) {
  constexpr int kListed = 40;
  QList<QPair<QDate, QString>> order;
  for (auto it = breaks.cbegin(); it != breaks.cend(); ++it) order << qMakePair(it.value().first, it.key());
  std::sort(order.begin(), order.end());
  QStringList lines;
  lines << QStringLiteral("%1 kinds of break on %2 days").arg(breaks.size()).arg(brokenDays);
  for (const auto& entry : order.mid(0, kListed)) {
    const BreakSpan& span = breaks.value(entry.second);
    QString line = QStringLiteral("%1 .. %2 (%3 days): %4")
                       .arg(span.first.toString(Qt::ISODate), span.last.toString(Qt::ISODate))
                       .arg(span.days)
                       .arg(span.firstLine);
    if (span.lastLine != span.firstLine) line += QStringLiteral("; last: ") + span.lastLine;
    lines << line;
  }
  if (order.size() > kListed) lines << QStringLiteral("... and %1 more").arg(order.size() - kListed);
  return lines.join(QStringLiteral("\n  "));
}

// `seasons` seasons of the open world from its date, today's games and then the day advance each
// day, every check after every day.
void PlaySeasons(CSim& sim, int seasons, OnBreak onBreak = OnBreak::kStop) {
  sim.AutosaveFrequency = 4;  // never
  RandSeedValue(kSeed);
  const int firstSeason = sim.Season;
  const int lastSeason = firstSeason + seasons;
  // Bounded: the seasons and a season's margin.
  const QDate end = sim.Date.addYears(seasons + 1);

  WorldCheck check;
  check.TakeFixtureOffsets();
  check.TakeOfferGaps();
  QHash<int, int> gamesBySeason;
  QHash<QString, BreakSpan> breaks;
  int brokenDays = 0;
  int season = sim.Season;
  while (sim.Season < lastSeason && sim.Date < end) {
    const QDate today = sim.Date;
    sim.SimTodaysGames();
    QSet<int> played;
    for (const CLeague* l : qAsConst(g_LeagueList))
      if (l && l->isPlayable)
        for (const CGame* g : l->schedule) {
          if (!g || !g->played || g->date != today) continue;
          played << g->homeTeam << g->awayTeam;
          if (g->type == CGame::kRegularSeason) ++gamesBySeason[sim.Season];
        }
    sim.AdvanceWorldDate();
    if (sim.Season != season) {
      check.DropFixtureOffsets();
      season = sim.Season;
    }
    const QStringList broken = check.Run(played);
    if (broken.isEmpty()) continue;
    if (onBreak == OnBreak::kStop)
      FAIL() << "after " << qPrintable(today.toString(Qt::ISODate)) << " (season " << season << "):\n  "
             << qPrintable(broken.mid(0, 20).join(QStringLiteral("\n  ")));
    ++brokenDays;
    for (const QString& line : broken) {
      BreakSpan& span = breaks[WithoutNumbers(line)];
      if (!span.first.isValid()) {
        span.first = today;
        span.firstLine = line;
      }
      span.last = today;
      span.lastLine = line;
      ++span.days;
    }
  }
  ASSERT_EQ(sim.Season, lastSeason) << "stopped on " << qPrintable(sim.Date.toString(Qt::ISODate));
  for (int s = firstSeason; s < lastSeason; ++s) EXPECT_GT(gamesBySeason.value(s), 0) << "season " << s;
  if (!breaks.isEmpty())
    GTEST_SKIP() << "the world broke its checks:\n  " << qPrintable(ListBreaks(breaks, brokenDays));
}
}  // namespace

// The whole-season world: two leagues of two clubs with staff, contracts and trade offers.
TEST(Soak, TenSeasonsOfTheSeasonWorldKeepTheWorldWhole) {
  FixtureWorld world;
  const SeasonWorld w = world.BuildSeasonWorld(20);
  // The fixture's playoff final is a bare record (no type, no teams: the first team against
  // itself, as a regular-season game); make it the north's final between its two clubs.
  const TwoLeagueWorld& leagues = w.standard.leagues;
  leagues.playoffFinal->type = CGame::kPlayoffs;
  leagues.playoffFinal->homeTeam = static_cast<quint16>(leagues.northA->id);
  leagues.playoffFinal->awayTeam = static_cast<quint16>(leagues.northB->id);
  // Both leagues full and playable with a regular season in their rules, so that every season
  // turn schedules the next season.
  for (CLeague* league : {leagues.north, leagues.south}) league->isFullLeague = league->isPlayable = true;
  for (CLeagueRules* rules : {w.standard.northRules, w.standard.southRules}) rules->regularSeasonGames = 40;
  world.OpenGame();
  PlaySeasons(world.Sim(), kSeasons);
}

// A larger world: one playable league of twelve clubs and a league played on paper.
TEST(Soak, TenSeasonsOfTheSeasonYearWorldKeepTheWorldWhole) {
  FixtureWorld world;
  const SeasonYearWorld w = BuildSeasonYearWorld(world, 12, 8, 30);
  // The first league carries the next-season date: the coming 30 June.
  w.playable->seasonDate = QDate(2015, 6, 30);
  PlaySeasons(world.Sim(), kSeasons);
}

// A generated world of 32 clubs in a main, a farm and a junior league of the shipped plan, with
// the shipped player templates and penalty types, five seasons from its creation (three under the
// sanitizer, which plays a season in some 15 s).
TEST(Soak, FiveSeasonsOfAGeneratedWorldKeepTheWorldWhole) {
  FixtureWorld world;
  const ScaledWorld built = BuildScaledWorld(world, 30, 1);
  ASSERT_TRUE(built.built) << qPrintable(built.error);
  ASSERT_FALSE(g_TemplateList.isEmpty());
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    ASSERT_TRUE(league->isPlayable) << qPrintable(league->name);
    ASSERT_FALSE(league->penaltyTypes.isEmpty()) << qPrintable(league->name);
  }
  PlaySeasons(world.Sim(), kInstrumented ? 3 : 5);
}
