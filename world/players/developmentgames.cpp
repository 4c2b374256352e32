/*
 * Answers how many days ago a stat line's game was played and of what type, from per-league tables
 * while a scope is open and from the game record otherwise. One static Tables holds the shared
 * state: scopes count its depth, and the last one to close empties it. TableOf builds a league's
 * table on demand and remembers it, so that the next reader of the same league can borrow its
 * entries without a search. A reader keeps a bare pointer into that table, so it must not be used
 * after the last scope has closed.
 */
#include "world/players/developmentgames.h"

#include <QVector>

#include "world/leagues/league.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"

namespace {

using GameFacts = LineGameFactsReader::Entry;

// The depth counts open scopes, so nested ones share the same tables. Both vectors are indexed by
// league id.
struct Tables {
  int depth = 0;
  QVector<QVector<GameFacts>> byLeague;
  QVector<bool> built;
  bool verify = false;
  int misses = 0;
  // The table found last, for the next walk of the same league: its league, the schedule size it
  // was built for and its entries.
  const CLeague* lastLeague = nullptr;
  int lastSize = 0;
  const GameFacts* lastEntries = nullptr;
};

Tables& State() {
  static Tables tables;
  return tables;
}

// On false the three outputs are left as the caller set them.
bool DirectFacts(int league, int tournament, int gameId, const QDate& today, qint64& daysBack, quint16& type,
                 bool& dated) {
  const CGame* game = GetGameByIndex(league, tournament, gameId);
  if (!game) return false;
  daysBack = game->date.daysTo(today);
  type = game->type;
  dated = game->date.isValid();
  return true;
}

const QVector<GameFacts>* TableOf(Tables& tables, const CLeague& league) {
  const int id = league.id;
  // The id must lead back to this very object, or a league outside the list would use another
  // league's table. Null sends the caller to the game record.
  if (id < 0 || id >= g_LeagueList.size() || g_LeagueList.at(id) != &league) return nullptr;
  if (tables.byLeague.size() < g_LeagueList.size()) {
    tables.byLeague.resize(g_LeagueList.size());
    tables.built.resize(g_LeagueList.size());
  }
  QVector<GameFacts>& facts = tables.byLeague[id];
  if (!tables.built.at(id) || facts.size() != league.schedule.size()) {
    tables.built[id] = true;
    facts = QVector<GameFacts>(league.schedule.size());
    for (int i = 0; i < facts.size(); ++i) {
      const CGame* game = league.schedule.at(i);
      // An empty slot of the schedule keeps the default entry, whose `exists` is false, so a
      // lookup there reports no game.
      if (!game) continue;
      facts[i] = {true, game->date.isValid(), game->date.isValid() ? game->date.toJulianDay() : 0, game->type};
    }
  }
  tables.lastLeague = &league;
  tables.lastSize = facts.size();
  tables.lastEntries = facts.constData();
  return &facts;
}

}  // namespace

DevelopmentGamesScope::DevelopmentGamesScope() { ++State().depth; }

DevelopmentGamesScope::~DevelopmentGamesScope() {
  Tables& tables = State();
  // Closing an inner scope keeps the tables for the outer one. The remembered pointers go with the
  // tables, since lastEntries points into them.
  if (--tables.depth > 0) return;
  tables.byLeague.clear();
  tables.built.clear();
  tables.lastLeague = nullptr;
  tables.lastEntries = nullptr;
}

bool LineGameFacts(int league, int tournament, int gameId, const QDate& today, qint64& daysBack, quint16& type,
                   bool& dated) {
  Tables& tables = State();
  // Tournament -1 names a game of the league's own schedule. Only those are in the table.
  const CLeague* own = tournament == -1 ? GetLeagueByIndex(league) : nullptr;
  const QVector<GameFacts>* facts = tables.depth > 0 && own && today.isValid() ? TableOf(tables, *own) : nullptr;
  if (!facts) return DirectFacts(league, tournament, gameId, today, daysBack, type, dated);
  const bool exists = gameId >= 0 && gameId < facts->size() && facts->at(gameId).exists;
  if (exists) {
    const GameFacts& game = facts->at(gameId);
    // Equals QDate::daysTo: a game on Julian day 2460000 seen from 2460010 gives 10.
    daysBack = game.dated ? today.toJulianDay() - game.julianDay : 0;
    type = game.type;
    dated = game.dated;
  }
  if (tables.verify) {
    qint64 back = 0;
    quint16 kind = 0;
    bool valid = false;
    const bool found = DirectFacts(league, tournament, gameId, today, back, kind, valid);
    // The outputs are compared only when both sides found a game, as they are not set otherwise.
    if (found != exists || (found && (back != daysBack || kind != type || valid != dated))) ++tables.misses;
  }
  return exists;
}

bool LineGameFacts(int league, int tournament, int gameId, const QDate& today, qint64& daysBack, quint16& type) {
  bool dated = false;
  return LineGameFacts(league, tournament, gameId, today, daysBack, type, dated);
}

LineGameFactsReader::LineGameFactsReader(int league, const QDate& today) : m_league(league), m_today(today) {
  Tables& tables = State();
  const CLeague* own = GetLeagueByIndex(league);
  // With m_facts left null, Facts passes each line to LineGameFacts, which is where verification
  // does its counting.
  if (tables.depth <= 0 || tables.verify || !own || !today.isValid()) return;
  m_julianDay = today.toJulianDay();
  // The walks of one team's players read one league's table: it stands as built while its
  // schedule keeps the size it was built for.
  if (own == tables.lastLeague && own->schedule.size() == tables.lastSize) {
    m_facts = tables.lastEntries;
    m_count = tables.lastSize;
    return;
  }
  const QVector<GameFacts>* facts = TableOf(tables, *own);
  if (!facts) return;
  m_facts = facts->constData();
  m_count = facts->size();
}

// Switching it on or off starts the count again from 0.
void SetDevelopmentGamesVerification(bool on) {
  State().verify = on;
  State().misses = 0;
}

int DevelopmentGamesMisses() { return State().misses; }
