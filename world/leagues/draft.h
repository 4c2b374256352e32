#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QString>
#include <QVector>

#include "world/records/store/fwd.h"

// Draft orders.
enum DraftOrderType : quint16 {
  kDraftOrderReverseStandings = 0,
  kDraftOrderLottery = 1,
};

// An entry draft of a league: a yearly entry or second draft, an expansion draft or the
// initial draft of a new world.
class CDraft {
 public:
  CDraft() = default;

  // One record of "draft.dat"; the record has the same fields in every file version.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  // Prepares a new league's entry draft from the league's rules.
  void SetupForLeague(const QString& draftName, const CLeagueRules* rules, bool isJuniorLeague);

  // The region test of set one (setOne true) or set two.
  bool IsPlayerFromDraftRegion(const CPlayer* player, bool setOne) const;
  // The age test of set two (setTwo true) or set one.
  bool IsPlayerOfDraftAge(const CPlayer* player, bool setTwo) const;
  // The player's age at the cut-off day of the draft's year.
  int GetDraftAge(const CPlayer* player) const;

  // Whether the team's pick of a round has been made in the draft running today.
  bool HasTeamPicked(int round, int teamId) const;
  // The list index of the first full league that uses this draft as its entry or second draft.
  int FindUsingLeague() const;
  void ClearProspects();
  // Rebuilds pickValues from the class: the prospects sorted by draft score (best first, then
  // by last name; empty entries dropped), rounds x picksPerRound values, 0 beyond the class.
  void CalcPickValues();

  // Builds `order` for the draft shared by up to three leagues (null: none): the random order
  // of an initial draft, the expansion teams of an expansion draft, or the reverse standings,
  // with playoff results and a lottery for the first pick by `orderType` (draftorder.cpp).
  void SetDraftOrder(CLeague* first, CLeague* second, CLeague* third);
  // Rebuilds `prospects` for the draft of up to three leagues (null: none) (draftclass.cpp).
  void GenerateDraftClass(CLeague* first, CLeague* second, CLeague* third);
  // Historical worlds: brings the real draftees of the coming season from the historical quick
  // start into the world and builds the class from the league's draftable players
  // (draftclass.cpp). A missing or unreadable player file leaves the class empty.
  void GenerateHistoricalDraftClass(CLeague* league);
  // Moves the draft on by one pick; after the last pick currentRound equals rounds, which marks
  // a complete draft, and nothing moves any more (draftrun.cpp).
  void AdvanceToNextPick(bool includeHumanTeams);
  // The draft has made every pick of its rounds.
  bool IsComplete() const { return currentRound >= rounds; }
  // The team on the clock; -1 when the draft is complete or the slot has no team.
  qint32 GetPickingTeamId() const;
  // Completes the draft for its leagues: pick tables, undrafted prospects, the follow-up of an
  // initial or an expansion draft. Only while the draft is neither running nor concluded.
  void ConcludeDraft();

  // The follow-up of a concluded initial or expansion draft (draftrun.cpp).
  void ConcludeInitialDraft();
  void ConcludeExpansionDraft();

  qint32 extraId = -1;
  quint16 extraShort = 0;
  QList<qint32> extraIds;
  bool undraftedEligibility = true;
  bool isInitialDraft = false;
  bool isExpansionDraft = false;
  qint32 expansionLeagueId = -1;
  quint16 protectGoalies = 2;
  quint16 protectSkaters = 18;
  quint16 protectForwards = 0;
  quint16 protectDefencemen = 0;
  quint16 refillGoalies = 2;
  quint16 refillSkaters = 18;
  quint16 refillForwards = 0;
  quint16 refillDefencemen = 0;
  qint32 extraInt2 = -1;
  quint16 extraShort2 = 0;
  quint16 aiPickParams[4] = {2, 20, 0, 0};
  bool serpentine = false;
  bool isConcluded = false;
  bool isRunning = false;  // set while the draft screen runs the draft; not stored
  quint16 classAmateurStatus = 0;
  quint16 draftYear = 0;
  qint32 extraInt3 = -1;
  QList<CPlayer*> prospects;  // not owned
  QList<double> pickValues;
  qint32 id = -1;
  QString name;
  quint16 rounds = 1;
  quint16 orderType = kDraftOrderReverseStandings;
  quint16 nationOne = kNoNation;
  qint32 regionOne = -1;
  quint16 nationTwo = kNoNation;
  qint32 regionTwo = -1;
  qint32 minAgeOne = 0;
  qint32 maxAgeOne = 99;
  qint32 minAgeTwo = 0;
  qint32 maxAgeTwo = 99;
  bool useSecondSet = false;
  QDate date;
  quint16 cutoffMonth = 12;
  quint16 cutoffDay = 31;
  quint16 currentPick = 0;
  quint16 currentRound = 0;
  quint16 picksPerRound = 0;
  // Team id of every slot of every round: index currentRound * picksPerRound + currentPick.
  QVector<qint32> order;
};

// The lottery for the first pick among `count` non-playoff teams, worst first: the index of
// the winner (1 the second-worst .. 13), or -1 when the worst team keeps the pick. One 32-bit
// draw of the world's generator (draftlottery.cpp).
int DrawDraftLotteryWinner(int count);

// "draft.dat" of a game folder: fills g_DraftList (appending) or writes it. On failure the
// list stays as it was and *error names the file and the fault.
bool ReadDraftsFile(const QString& folder, QString* error);
bool WriteDraftsFile(const QString& folder, QString* error);
