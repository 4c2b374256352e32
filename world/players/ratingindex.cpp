/*
 * Maps a small development index to one rating field of a player and to the texts for a step down
 * or up in it. Two constant tables hold the mapping, one for skaters and one for goalies, and the
 * position of a row is its index. The three public functions go through the same lookup, which
 * picks the table by the player's kind and checks the range, so the field and its texts come from
 * the same row. Nothing here changes a rating; the caller does so through the pointer it gets.
 */
#include "world/players/ratingindex.h"

#include <QCoreApplication>

#include "world/players/player.h"

namespace {

using PlayerRating = quint16 CPlayer::*;

// One table row, tying a rating field to its two texts so that they cannot drift apart when rows
// are moved or added.
struct IndexedRating {
  // A pointer to member names the field within the class, not in one player, so a single constant
  // table serves every player once it is applied to an object.
  PlayerRating rating;
  // Both texts are kept as untranslated source strings, since the table is built at compile time,
  // before a translator can be installed.
  const char* declineText;
  const char* improvementText;
};

// Row order is the index, so inserting or swapping rows changes what an existing index means: row
// 3 is speed and row 27 defensiveRead. The array size is fixed by the header's count. A surplus
// row fails to compile, but a missing one leaves a last row of null pointers that passes the range
// check, so count and rows must change together. QT_TRANSLATE_NOOP only marks the literals for
// Qt's extraction tool and leaves them as they are.
constexpr IndexedRating kSkaterRatings[kSkaterRatingIndexCount] = {
    {&CPlayer::acceleration, QT_TRANSLATE_NOOP("CPlayer", "Acceleration - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Acceleration + 1")},
    {&CPlayer::agility, QT_TRANSLATE_NOOP("CPlayer", "Agility - 1"), QT_TRANSLATE_NOOP("CPlayer", "Agility + 1")},
    {&CPlayer::balance, QT_TRANSLATE_NOOP("CPlayer", "Balance - 1"), QT_TRANSLATE_NOOP("CPlayer", "Balance + 1")},
    {&CPlayer::speed, QT_TRANSLATE_NOOP("CPlayer", "Speed - 1"), QT_TRANSLATE_NOOP("CPlayer", "Speed + 1")},
    {&CPlayer::stamina, QT_TRANSLATE_NOOP("CPlayer", "Stamina - 1"), QT_TRANSLATE_NOOP("CPlayer", "Stamina + 1")},
    {&CPlayer::strength, QT_TRANSLATE_NOOP("CPlayer", "Strength - 1"), QT_TRANSLATE_NOOP("CPlayer", "Strength + 1")},
    {&CPlayer::fighting, QT_TRANSLATE_NOOP("CPlayer", "Fighting - 1"), QT_TRANSLATE_NOOP("CPlayer", "Fighting + 1")},
    {&CPlayer::aggression, QT_TRANSLATE_NOOP("CPlayer", "Aggression - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Aggression + 1")},
    {&CPlayer::determination, QT_TRANSLATE_NOOP("CPlayer", "Determination - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Determination + 1")},
    {&CPlayer::teamplayer, QT_TRANSLATE_NOOP("CPlayer", "Teamplayer - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Teamplayer + 1")},
    {&CPlayer::leadership, QT_TRANSLATE_NOOP("CPlayer", "Leadership - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Leadership + 1")},
    {&CPlayer::professionalism, QT_TRANSLATE_NOOP("CPlayer", "Professionalism - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Professionalism + 1")},
    {&CPlayer::bravery, QT_TRANSLATE_NOOP("CPlayer", "Bravery - 1"), QT_TRANSLATE_NOOP("CPlayer", "Bravery + 1")},
    {&CPlayer::temperament, QT_TRANSLATE_NOOP("CPlayer", "Temperament - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Temperament + 1")},
    {&CPlayer::screening, QT_TRANSLATE_NOOP("CPlayer", "Screening - 1"), QT_TRANSLATE_NOOP("CPlayer", "Screening + 1")},
    {&CPlayer::gettingOpen, QT_TRANSLATE_NOOP("CPlayer", "Getting Open - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Getting Open + 1")},
    {&CPlayer::passing, QT_TRANSLATE_NOOP("CPlayer", "Passing - 1"), QT_TRANSLATE_NOOP("CPlayer", "Passing + 1")},
    {&CPlayer::puckHandling, QT_TRANSLATE_NOOP("CPlayer", "Puckhandling - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Puckhandling + 1")},
    {&CPlayer::shootingAccuracy, QT_TRANSLATE_NOOP("CPlayer", "Accuracy - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Shooting Accuracy + 1")},
    {&CPlayer::shootingRange, QT_TRANSLATE_NOOP("CPlayer", "Shooting Range - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Shooting Range + 1")},
    {&CPlayer::offensiveRead, QT_TRANSLATE_NOOP("CPlayer", "Offensive Read - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Offensive Read + 1")},
    {&CPlayer::checking, QT_TRANSLATE_NOOP("CPlayer", "Checking - 1"), QT_TRANSLATE_NOOP("CPlayer", "Checking + 1")},
    {&CPlayer::faceoffs, QT_TRANSLATE_NOOP("CPlayer", "Faceoffs - 1"), QT_TRANSLATE_NOOP("CPlayer", "Faceoffs + 1")},
    {&CPlayer::hitting, QT_TRANSLATE_NOOP("CPlayer", "Hitting - 1"), QT_TRANSLATE_NOOP("CPlayer", "Hitting + 1")},
    {&CPlayer::positioning, QT_TRANSLATE_NOOP("CPlayer", "Positioning - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Positioning + 1")},
    {&CPlayer::shotBlocking, QT_TRANSLATE_NOOP("CPlayer", "Shot Blocking - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Shot Blocking + 1")},
    {&CPlayer::stickchecking, QT_TRANSLATE_NOOP("CPlayer", "Stickchecking - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Stickchecking + 1")},
    {&CPlayer::defensiveRead, QT_TRANSLATE_NOOP("CPlayer", "Defensive Read - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Defensive Read + 1")},
};

// The goalie rows follow their own numbering: index 3 is leadership here but speed for a skater.
// Some texts equal those of the skater table while the field differs, as "Stamina - 1" belongs to
// goalieStamina here, so a text alone does not tell which field is meant.
constexpr IndexedRating kGoalieRatings[kGoalieRatingIndexCount] = {
    {&CPlayer::aggression, QT_TRANSLATE_NOOP("CPlayer", "Aggression - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Aggression + 1")},
    {&CPlayer::determination, QT_TRANSLATE_NOOP("CPlayer", "Determination - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Determination + 1")},
    {&CPlayer::teamplayer, QT_TRANSLATE_NOOP("CPlayer", "Teamplayer - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Teamplayer + 1")},
    {&CPlayer::leadership, QT_TRANSLATE_NOOP("CPlayer", "Leadership - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Leadership + 1")},
    {&CPlayer::professionalism, QT_TRANSLATE_NOOP("CPlayer", "Professionalism - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Professionalism + 1")},
    {&CPlayer::goalieStamina, QT_TRANSLATE_NOOP("CPlayer", "Stamina - 1"), QT_TRANSLATE_NOOP("CPlayer", "Stamina + 1")},
    {&CPlayer::mentalToughness, QT_TRANSLATE_NOOP("CPlayer", "Mental Toughness - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Mental Toughness + 1")},
    {&CPlayer::goaliePositioning, QT_TRANSLATE_NOOP("CPlayer", "Positioning - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Positioning + 1")},
    {&CPlayer::goaliePassing, QT_TRANSLATE_NOOP("CPlayer", "Passing - 1"), QT_TRANSLATE_NOOP("CPlayer", "Passing + 1")},
    {&CPlayer::pokecheck, QT_TRANSLATE_NOOP("CPlayer", "Pokecheck - 1"), QT_TRANSLATE_NOOP("CPlayer", "Pokecheck + 1")},
    {&CPlayer::blocker, QT_TRANSLATE_NOOP("CPlayer", "Blocker - 1"), QT_TRANSLATE_NOOP("CPlayer", "Blocker + 1")},
    {&CPlayer::glove, QT_TRANSLATE_NOOP("CPlayer", "Glove - 1"), QT_TRANSLATE_NOOP("CPlayer", "Glove + 1")},
    {&CPlayer::rebound, QT_TRANSLATE_NOOP("CPlayer", "Rebound - 1"), QT_TRANSLATE_NOOP("CPlayer", "Rebound + 1")},
    {&CPlayer::recovery, QT_TRANSLATE_NOOP("CPlayer", "Recovery - 1"), QT_TRANSLATE_NOOP("CPlayer", "Recovery + 1")},
    {&CPlayer::goaliePuckhandling, QT_TRANSLATE_NOOP("CPlayer", "Puckhandling - 1"),
     QT_TRANSLATE_NOOP("CPlayer", "Puckhandling + 1")},
    {&CPlayer::lowShots, QT_TRANSLATE_NOOP("CPlayer", "Low Shots - 1"), QT_TRANSLATE_NOOP("CPlayer", "Low Shots + 1")},
    {&CPlayer::goalieSkating, QT_TRANSLATE_NOOP("CPlayer", "Skating - 1"), QT_TRANSLATE_NOOP("CPlayer", "Skating + 1")},
    {&CPlayer::reflexes, QT_TRANSLATE_NOOP("CPlayer", "Reflexes - 1"), QT_TRANSLATE_NOOP("CPlayer", "Reflexes + 1")},
};

// Finds the row for the player's kind, or null when the index is past the end of that table. An
// index therefore means something only together with its player: 20 gives offensiveRead for a
// skater and null for a goalie.
const IndexedRating* EntryOf(const CPlayer& player, quint16 index) {
  // The index is unsigned, so the upper bound is the only check needed; 27 is the last valid value
  // and 28 gives null.
  if (player.IsSkater()) return index < kSkaterRatingIndexCount ? &kSkaterRatings[index] : nullptr;
  return index < kGoalieRatingIndexCount ? &kGoalieRatings[index] : nullptr;
}

}  // namespace

// The pointer leads into the player himself, so writing through it changes his rating directly,
// with no limit applied here. It must be checked for null and not be kept beyond the player's
// lifetime.
quint16* RatingAtIndex(CPlayer& player, quint16 index) {
  const IndexedRating* entry = EntryOf(player, index);
  // The parentheses are needed because & binds tighter than .* and would otherwise take the
  // address of the player first.
  return entry ? &(player.*entry->rating) : nullptr;
}

QString DeclineTextOf(const CPlayer& player, quint16 index) {
  const IndexedRating* entry = EntryOf(player, index);
  // The lookup happens on each call, so the text follows the translators installed at that moment.
  // The context "CPlayer" must match the one in the table's macros, or no translation is found and
  // the English source text comes back.
  return entry ? QCoreApplication::translate("CPlayer", entry->declineText) : QString();
}

QString ImprovementTextOf(const CPlayer& player, quint16 index) {
  const IndexedRating* entry = EntryOf(player, index);
  // Uses the same row as the decline text, with the same context rule.
  return entry ? QCoreApplication::translate("CPlayer", entry->improvementText) : QString();
}
