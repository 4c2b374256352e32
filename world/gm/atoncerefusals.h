#pragma once
#include <QVector>
#include <QtGlobal>

#include "world/records/store/fwd.h"

struct SigningSheetEntry;
class SheetEstimator;

// What the end-of-August signings leave for no later reader.
// - An offer a player refuses at once, before any draw (too good for the league, or bound to a
//   preferred offer of a stronger league), closes his talks with the club, and only the club's own
//   signing passes read that again. For a computer club of a league before its first game those
//   passes run again only in the league's off-season from July, and the season turn clears the
//   summer's refusals before that. So while a scope is open such a refusal is kept here, by
//   player, in place of a closed contract entry, and answers every read of the talks until the
//   outermost scope ends.
// - The clubs' signing candidates are read again only in the off-season (KeepsCandidatesAfterPass).
// Open a scope only over the end-of-August signings. Scopes nest; the outermost one drops what
// they kept.
class AtOnceRefusalScope {
 public:
  AtOnceRefusalScope();
  ~AtOnceRefusalScope();
  AtOnceRefusalScope(const AtOnceRefusalScope&) = delete;
  AtOnceRefusalScope& operator=(const AtOnceRefusalScope&) = delete;
};

// Whether a scope is open and the club is one whose refusals are kept here: a club without a
// human manager, of a league in its pre-season with its first game ahead, while the season turn
// comes before July of next year, and the league is a junior one (no off-season passes) or cannot
// be in its off-season before next year.
bool KeepsRefusalsApart(const CTeam& team, const CLeague& own);

// Whether the league's clubs keep their signing candidates after the end-of-August pass: only a
// league in its off-season reads them again (its clubs' off-season passes); any other league
// with a game ahead clears them on its first game day before that.
bool KeepsCandidatesAfterPass(const CLeague& own);

// Whether the club's end-of-August pass may leave him off its candidates, where
// KeepsRefusalsApart holds: every offer it could make him ends unmade or refused at once (he is
// too good for the league and no offer of his gives his demands), it holds no offer to him and
// he is not its pending target, and he cannot become one (no franchise, or an ability the club
// puts at 6.5 or less). Nothing of him then changes what the pass does for anyone else.
bool LeftOffCandidates(const CPlayer& player, const CTeam& team, const CLeague& own);

// LeftOffCandidates of the player whose sheet entry, at his id `id`, is `entry`, as far as the
// entry, the team's pending targets and the open-offer marks answer it, without a read of his
// record: 1 left off, 0 not, -1 his record decides (ask LeftOffCandidates).
// `estimate`, when given, is the club's SheetEstimator.
int LeftOffBySheet(const SigningSheetEntry& entry, qint32 id, const CPlayer& player, const CTeam& team,
                   const CLeague& own, const SheetEstimator* estimate = nullptr);

// LeftOffCandidates of a computer club's player whose sheet entry `entry` is at hand and for whom
// LeftOffBySheet said his record decides: his rating and the club's estimate of him come from the
// entry (SheetAbilityEstimate), his offers and franchise from his record.
bool LeftOffPastSheet(const CPlayer& player, const SigningSheetEntry& entry, const CTeam& team, const CLeague& own,
                      const SheetEstimator* estimate = nullptr);

// Notes that the player refused the team at once (his talks with it are closed).
void KeepAtOnceRefusal(const CPlayer& player, qint32 teamId);

// Whether the open scopes keep a refusal of the team by the player with that id.
bool RefusedAtOnce(qint32 playerId, qint32 teamId);

// The teams the player with that id refused at once, in the order kept; null: none.
const QVector<qint32>* AtOnceRefusalsOf(qint32 playerId);
