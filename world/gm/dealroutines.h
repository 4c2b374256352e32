#pragma once
#include <QList>
#include <QVarLengthArray>
#include <QVector>

#include "world/records/store/fwd.h"

// Routines the computer's trade and transfer generators share (world/gm/dealroutines.cpp):
// uniform draws of the teams and leagues of a deal, the trading-block pick, the completion of
// a computer-to-computer trade and the making of a transfer offer.

// While a TradeControlScope is open (one league's trades and transfers of the day), whether the
// computer makes a team's trades (CTeam::IsAreaHandledByAi(kTradesArea)) is worked out once per
// team: no deal changes a manager, a staff member's team, a control setting or a farm link.
// Scopes nest; the outermost one drops what was read.
class TradeControlScope {
 public:
  TradeControlScope();
  ~TradeControlScope();
  TradeControlScope(const TradeControlScope&) = delete;
  TradeControlScope& operator=(const TradeControlScope&) = delete;
};
// IsAreaHandledByAi(kTradesArea), read once per team inside a scope.
bool ComputerMakesTrades(const CTeam& team);
// CTeam::HasContractRoom(1, true), kept between two deals (world/gm/dealmemos.h): it reads the
// team's players and their contracts, which only a deal changes.
bool HasRoomForAContract(const CTeam& team);

// Sets the team's tradeDone. A set flag is remembered so that ClearTradeDoneMarks clears every
// team's flag without a walk of the team list.
void MarkTradeDone(CTeam& team, bool done);
void ClearTradeDoneMarks();

// A team of the plan with tradeOpen set whose human-manager flag equals `human`; none: nullptr.
CTeam* DrawTradeInitiator(const QList<CTeam*>& teams, bool human);
// A team of the plan with tradeDone clear, not the initiator, whose trades the computer makes.
CTeam* DrawTradePartner(const QList<CTeam*>& teams, const CTeam* initiator);
// A selling team for the buyer: from the plan (fromPlan) or every team of `league`.
CTeam* DrawTransferSeller(const QList<CTeam*>& teams, const CTeam* buyer, const CLeague* league, bool fromPlan,
                          const CPlayer* player);
// The draws of one search kept between them: the first draw lists the candidates as the draw
// function does, and each team the search closes after a draw (its tradeOpen or tradeDone set)
// is taken out with Drop, so that every draw takes the team the draw function would take then
// without a walk of the list. Hold one only over steps that change nothing the draw tests but
// through those marks. With deal-memo verification on (world/gm/dealmemos.h), every draw lists
// the candidates again and counts a kept list that differs as a miss.
class KeptTeamDraw {
 public:
  // DrawTradeInitiator(teams, human).
  static KeptTeamDraw Initiators(const QList<CTeam*>& teams, bool human) {
    return KeptTeamDraw(Kind::kInitiators, teams, nullptr, nullptr, human);
  }
  // DrawTradePartner(teams, initiator).
  static KeptTeamDraw Partners(const QList<CTeam*>& teams, const CTeam* initiator) {
    return KeptTeamDraw(Kind::kPartners, teams, initiator, nullptr, false);
  }
  // DrawTransferSeller(teams, buyer, league, fromPlan, nullptr).
  static KeptTeamDraw Sellers(const QList<CTeam*>& teams, const CTeam* buyer, const CLeague* league, bool fromPlan) {
    return KeptTeamDraw(Kind::kSellers, teams, buyer, league, fromPlan);
  }
  CTeam* Draw();
  // Draw() from the list without `left`: with Partners(teams, nullptr), the draw of
  // DrawTradePartner(teams, left), so that one list serves every initiator of a search.
  CTeam* DrawExcept(const CTeam* left);
  void Drop(const CTeam* team);

 private:
  enum class Kind { kInitiators, kPartners, kSellers };
  KeptTeamDraw(Kind kind, const QList<CTeam*>& teams, const CTeam* team, const CLeague* league, bool flag)
      : kind_(kind), teams_(teams), team_(team), league_(league), flag_(flag) {}
  using Listed = QVarLengthArray<CTeam*, 64>;
  void List(Listed& out) const;
  void Refresh();

  Kind kind_;
  const QList<CTeam*>& teams_;
  const CTeam* team_;
  const CLeague* league_;
  bool flag_;
  bool listed_ = false;
  Listed kept_;  // in list order
};
// A league to buy from, for clubs of `home`.
CLeague* DrawTransferLeague(const CLeague& home);
// DrawTransferLeague for the draws of one transfer attempt: the leagues it may draw, but for
// their tried marks (scratchDouble1), are found at the first draw only, as nothing else that it
// tests changes while the attempt runs.
class TransferLeagueDraw {
 public:
  explicit TransferLeagueDraw(const CLeague& home) : home_(home) {}
  CLeague* Draw();

 private:
  const CLeague& home_;
  bool found_ = false;
  QVector<CLeague*> leagues_;  // in league-list order
};
// A trading-block player of the team's league whose franchise team is the team and who is not
// named in an open offer.
CPlayer* PickTradingBlockPlayer(const CTeam* team);

// Builds, balances, tests against floor and cap and carries out the trade of `offered` (from the
// initiator) for `asked` (from the partner); the offer ends closed, rejected or carried out.
void CompleteComputerTrade(CPlayer* asked, CPlayer* offered, CTeam* initiator, CTeam* partner, CLeague* league);
// Adds the giving team's most valuable player worth no more than `cap` (or a pick in his place);
// returns the difference left.
double AddBalancingPlayer(CTradeOffer* offer, CTeam* giving, CTeam* other, double difference, double cap);
// Adds the giving team's best own first-table pick worth less than the difference; returns the
// difference left.
double AddBalancingPick(CTradeOffer* offer, CTeam* giving, double difference);
// A money transfer of `player` from seller to buyer: a proposal to a human seller, else done.
void MakeTransferOffer(CPlayer* player, qint32 price, CTeam* buyer, CTeam* seller);

// Money transfers are allowed under the rules: inside the league or with other leagues.
bool RulesAllowTransfers(const CLeagueRules& rules);
// Other clubs sign this league's players directly (transfers never come from it): the junior
// and college leagues.
bool LeaguePlayersSignDirectly(const CLeague& league);
