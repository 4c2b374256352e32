// The players' signing sheet: what the end-of-August signing passes read of every player and
// no signing changes, kept compact and found by address.
#include "world/gm/signingsheet.h"

#include <QHash>
#include <QVector>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/estimates.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Serves the signing passes from one shared table indexed by player id, so that a hit costs an
// index and a pointer comparison. Scopes raise and lower a depth count; while it is zero, lookups
// answer null. The first lookup inside a scope builds the table from g_PlayerList, later ones
// reuse it, and the end of the outermost scope empties it. Both lookups pass what they find
// through a check that, with verification on, compares the entry with the live player. The
// estimator joins an entry with the terms of one club and league.
struct Sheet {
  int depth = 0;
  // Kept apart from the table's size, so that an empty player list also counts as built and is not
  // walked again at each lookup.
  bool built = false;
  // By player id: the player the entry is for (null: none) and his entry.
  QVector<const CPlayer*> players;
  QVector<SigningSheetEntry> entries;
  bool verify = false;
  int misses = 0;
};

Sheet& TheSheet() {
  static Sheet sheet;
  return sheet;
}

// Wider than outOfWorld in FillView, which leaves the career-ending injury out.
bool IsGone(const CPlayer& player) { return player.removed || player.retired || player.careerEndingInjury; }

// The rank of every last-name record the players use: the records sorted by their text, equal
// texts one rank.
QHash<const CPersonName*, qint32> RankLastNames() {
  QHash<const CPersonName*, qint32> ranks;
  QVector<std::pair<const QString*, const CPersonName*>> names;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || ranks.contains(player->lastName)) continue;
    // The 0 only marks the record as seen, so that players sharing it add one name to sort; the
    // loop after the sort sets the rank.
    ranks.insert(player->lastName, 0);
    names.append({&player->GetLastName(), player->lastName});
  }
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
  qint32 rank = 0;
  for (int i = 0; i < names.size(); ++i) {
    // After the sort a neighbour is equal or greater, so one less-than finds a new text: Adams,
    // Adams, Baker from three records get 0, 0, 1.
    if (i > 0 && *names.at(i - 1).first < *names.at(i).first) ++rank;
    ranks[names.at(i).second] = rank;
  }
  return ranks;
}

// Build and SameView both go through here, so verification derives each value just as the table
// did. A field added here needs its comparison in SameView too.
void FillView(const CPlayer& player, SigningSheetEntry& entry) {
  const quint16 age = player.GetAge();
  entry.outOfWorld = player.removed || player.retired;
  entry.goalie = player.position == kPositionGoalie;
  entry.young = age <= 23;
  // With aging 12 this turns true at 27, as 12 + 15 = 27.
  entry.pastDeveloping = age >= player.aging + 15;
  entry.nationality = player.nationality;
  entry.overallRating = player.overallRating;
  entry.scoutingError = player.scoutingError;
  entry.ability = player.ability;
  entry.potential = player.potential;
}

// Fills a slot only where the player's id equals his list position, so one index serves as both.
// Both lookups and the prefetch rest on that.
void Build(Sheet& sheet) {
  sheet.built = true;
  const int size = g_PlayerList.size();
  sheet.players = QVector<const CPlayer*>(size, nullptr);
  sheet.entries = QVector<SigningSheetEntry>(size);
  const QHash<const CPersonName*, qint32> ranks = RankLastNames();
  for (int i = 0; i < size; ++i) {
    const CPlayer* player = g_PlayerList.at(i);
    if (!player || player->id != i) continue;  // not where his id says: no entry
    sheet.players[i] = player;
    SigningSheetEntry& entry = sheet.entries[i];
    entry.nameRank = ranks.value(player->lastName);
    entry.bestPosition = static_cast<qint8>(player->GetBestPosition());
    entry.gone = IsGone(*player);
    FillView(*player, entry);
  }
}

// Covers the fields FillView sets; Checked compares gone and bestPosition itself.
bool SameView(const CPlayer& player, const SigningSheetEntry& entry) {
  SigningSheetEntry now;
  FillView(player, now);
  return now.outOfWorld == entry.outOfWorld && now.goalie == entry.goalie && now.young == entry.young &&
         now.pastDeveloping == entry.pastDeveloping && now.nationality == entry.nationality &&
         now.overallRating == entry.overallRating && now.scoutingError == entry.scoutingError &&
         now.ability == entry.ability && now.potential == entry.potential;
}

// An entry counts as one miss however many fields differ, and is returned all the same:
// verification does not change what callers get.
const SigningSheetEntry* Checked(Sheet& sheet, const CPlayer* player, const SigningSheetEntry* entry) {
  if (sheet.verify && (entry->gone != IsGone(*player) || entry->bestPosition != player->GetBestPosition() ||
                       !SameView(*player, *entry)))
    ++sheet.misses;
  return entry;
}

}  // namespace

SigningSheetScope::SigningSheetScope() { ++TheSheet().depth; }

SigningSheetScope::~SigningSheetScope() {
  Sheet& sheet = TheSheet();
  if (--sheet.depth > 0) return;
  sheet.built = false;
  sheet.players.clear();
  sheet.entries.clear();
}

const SigningSheetEntry* FindSigningSheetEntry(const CPlayer* player) {
  Sheet& sheet = TheSheet();
  if (sheet.depth == 0 || !player) return nullptr;
  if (!sheet.built) Build(sheet);
  const qint32 id = player->id;
  // The pointer comparison also rejects an empty slot, since player is not null here.
  if (id < 0 || id >= sheet.players.size() || sheet.players.at(id) != player) return nullptr;
  return Checked(sheet, player, &sheet.entries.at(id));
}

const SigningSheetEntry* FindSigningSheetEntryAt(int listPosition, const CPlayer* player) {
  Sheet& sheet = TheSheet();
  if (sheet.depth == 0 || !player) return nullptr;
  if (!sheet.built) Build(sheet);
  // Compares addresses only; the player himself is read in Checked, and there only with
  // verification on.
  if (listPosition < 0 || listPosition >= sheet.players.size() || sheet.players.at(listPosition) != player)
    return nullptr;
  return Checked(sheet, player, &sheet.entries.at(listPosition));
}

void PrefetchSigningSheetEntry(int listPosition) {
  const Sheet& sheet = TheSheet();
  // A hint before the first lookup does nothing: the table is not built from here.
  if (sheet.depth == 0 || !sheet.built || listPosition < 0 || listPosition >= sheet.players.size()) return;
  __builtin_prefetch(sheet.players.constData() + listPosition);
  const char* entry = reinterpret_cast<const char*>(sheet.entries.constData() + listPosition);
  __builtin_prefetch(entry);
  __builtin_prefetch(entry + sizeof(SigningSheetEntry) - 1);  // an entry may cross into the next line
}

double SheetAbilityEstimate(const SigningSheetEntry& sheet, const CTeam& team, const CLeague& league,
                            const CPlayer& player) {
  // The estimator sends human clubs back to this function, so without this test the two would call
  // each other without end.
  if (team.humanControlled) return player.GetEstimatedAbility(&team);
  return SheetEstimator(team, league)(sheet, player);
}

// Level 20 and scoutingError 10 give an error of (40 - 20) * 10 / 40 = 5 percent: ability 8
// becomes 8.4, while ability 12 would gain 0.6 and is held at 12.5, before the league term.
SheetEstimator::SheetEstimator(const CTeam& team, const CLeague& league)
    : team_(team), league_(league), human_(team.humanControlled), scoutingLevel_(team.scoutingLevel) {
  const EstimateLevelTerms terms = EstimateLevelTermsOf(league);
  goalieTerm_ = terms.goalie;
  skaterTerm_ = terms.skater;
}

// Switching either way restarts the count, so read the misses before turning verification off.
void SetSigningSheetVerification(bool on) {
  TheSheet().verify = on;
  TheSheet().misses = 0;
}

int SigningSheetMisses() { return TheSheet().misses; }
