#pragma once
#include <QtGlobal>
#include <vector>

#include "world/records/store/fwd.h"

struct SigningSheetEntry;

// While a FillOrderScope is open, the roster fills of computer clubs that see the players alike
// (the same league, scouting levels and no foreign-player discount: the same score of every
// signing sheet entry) share one order of the sheet's players: every player in the list whose
// score is in the fill's range, by score (highest first), last-name rank and list place, with
// his rank in it kept by list place. A fill then places its candidates by rank in place of a
// sort. Open one only over work that keeps the signing sheet and the leagues' level terms (a
// SigningSheetScope over the end-of-August signings). Scopes nest; the outermost one drops the
// orders.
class FillOrderScope {
 public:
  FillOrderScope();
  ~FillOrderScope();
  FillOrderScope(const FillOrderScope&) = delete;
  FillOrderScope& operator=(const FillOrderScope&) = delete;
};

// What the scores and the range of a view depend on besides the sheet.
struct FillView {
  qint32 league = -1;
  qint32 scoutingLevel = 0;
  qint32 potentialScoutingLevel = 0;
  double goalieTerm = 0.0;  // the league's level terms
  double skaterTerm = 0.0;
  bool topPrestige = false;  // the league's prestige is 1 (no upper bound of the range)
  bool operator==(const FillView& o) const {
    return league == o.league && scoutingLevel == o.scoutingLevel &&
           potentialScoutingLevel == o.potentialScoutingLevel && goalieTerm == o.goalieTerm &&
           skaterTerm == o.skaterTerm && topPrestige == o.topPrestige;
  }
};

// A player the pool gives a fill, with his place and sheet entry (null: none, not scored) and the
// view's score and ability estimate of him.
struct ViewedPlayer {
  CPlayer* player = nullptr;
  const SigningSheetEntry* entry = nullptr;
  qint32 place = -1;
  double score = 0.0;
  double estimate = 0.0;  // the view's estimate of his ability (SheetEstimator)
};

struct FillOrder {
  static constexpr quint32 kNoRank = 0xFFFFFFFFu;
  FillView view;
  bool built = false;
  quint32 size = 0;            // players ranked
  std::vector<quint32> ranks;  // by list place; kNoRank: not in the order
  // The players the league's value pool gives below the star limit, in list order, less those
  // the view scores out of the range (or out of the world): what every fill of the view scores
  // before its money and its own tests. Kept while the list holds the players of the build.
  bool viewedBuilt = false;
  double viewedStarLimit = 0.0;
  std::vector<CPlayer*> viewedList;  // the player list at the build
  std::vector<ViewedPlayer> viewed;
};

// The order of the view, unbuilt the first time it is asked for; null outside a scope.
FillOrder* FindFillOrder(const FillView& view);

// Test seam: with verification on, a fill that takes its order from the ranks sorts as well and
// counts the fills whose orders differ (FillOrderMisses); the sort's order is taken. A fill that
// scores the view's shared players also scores its own search and counts a miss where the two
// keep other players. The fills placed by rank are counted either way.
void SetFillOrderVerification(bool on);
bool FillOrderVerification();
void CountFillOrderUse(bool missed);
int FillOrderUses();
int FillOrderMisses();
