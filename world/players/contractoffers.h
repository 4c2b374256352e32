#pragma once
#include <QDate>
#include <QString>
#include <QVector>

#include "world/records/store/fwd.h"

// The human manager's contract negotiation: the offer of a team to a player, its terms, the
// player's answers and the team's committed offer money (CTeam::openOfferSalaries), which always
// holds the first-year major amounts of the team's open offers.

// The terms shown on the contract offer page.
struct ContractOfferTerms {
  int length = 0;         // years offered
  QVector<qint32> major;  // year 1 first; a value of 0 or less is no salary
  QVector<qint32> minor;  // the minor-league boxes; shorter or empty where a box is missing
  bool twoWay = false;
  qint32 termination = -1;  // league index of the termination clause, -1 none
  bool ntc = false;
  bool nmc = false;
  quint16 role = 0;
  quint16 subRole = 0;
  bool minorOption = false;
};

// Rules values the negotiation reads. The rules record holds no separate-minor-salary switch,
// no minimum length for restricted players and no termination-clause lock yet: until it does,
// these answer as every league plays today (a separate minor salary under any rules, one year,
// the selector free).
bool AllowsSeparateMinorSalary(const CLeagueRules* rules);
quint16 GetRestrictedMinimumLength(const CLeagueRules* rules);
bool IsTerminationClauseLocked(const CLeagueRules* rules);
// The most an entry-level contract pays in the minors: the rules' maximum minor salary (which
// only entry-level contracts obey), else the entry-level maximum, else no limit; 0 without rules.
qint32 GetEntryLevelMinorMaximum(const CLeagueRules* rules);
bool IsOnlineLeague();

// The amount the offer holds in its team's committed offer money: its first-year major amount
// while it is open, else 0.
qint32 GetCountedOfferAmount(const CContract& offer);

struct OpenedContractOffer {
  int index = -1;         // the offer's position in the player's contract list; -1 none
  bool freshView = true;  // no open or refused offer of the team existed
  bool uncounted = true;  // the offer holds nothing of the committed offer money yet
};

// Finds the team's open or refused offer to the player, or makes a new one with his demands and
// decides the refusals that need no talks: a player the team released early less than 120 days
// ago, a demand of -1, an unhappy unrestricted own player. Clears the offer-sheet mark where it
// cannot apply.
OpenedContractOffer OpenContractOffer(CPlayer& player, CTeam& team, const QDate& today);

// The roles the open offer names while the team draws it up: a major role 0..14 and a
// supplementary role 0..8; false, and nothing changed, for another value. The offer is said when
// it is asked about or submitted, so these say nothing.
bool SetOfferedMajorRole(CContract& offer, int role);
bool SetOfferedSupplementaryRole(CContract& offer, int role);

// Writes the terms into the open offer for `team`, keeping the committed offer money in step.
void WriteContractOfferTerms(CPlayer& player, CContract& offer, CTeam& team, const ContractOfferTerms& terms);

// Ask For Response: writes the terms, lets the player answer and counts the new first-year
// amount unless he refused. Nothing (false) after he refused an offer of this team.
bool AskForContractResponse(CPlayer& player, CContract& offer, CTeam& team, const ContractOfferTerms& terms);

enum class ContractSubmission { kNothing, kSigned, kNextContract, kDecided, kWaiting };

// Submit Offer: a junior offer, or one in the regular season or playoffs to a player whose
// rights another team holds, is signed at once (an own player's becomes his next contract);
// other offers are submitted and decided at once or in the daily processing.
ContractSubmission SubmitContractOffer(CPlayer& player, CContract& offer, CTeam& team, const ContractOfferTerms& terms);

// The other team's offer sheet of a restricted player of `team` that he has chosen and `team`
// may match; null when none.
const CContract* FindMatchableOfferSheet(const CPlayer& player, const CTeam& team);

// Match Offer: the own offer takes the sheet's remaining years and terms and becomes the
// player's next contract; the rival offers close. False, and nothing changed, without a sheet.
bool MatchContractOfferSheet(CPlayer& player, CContract& own, const CContract* sheet, CTeam& team);

// Closes the offer (status 4) and takes its amount off the committed offer money.
void CloseContractOffer(CContract& offer);
// The page's clean-up on leaving: an answered offer whose first year was never filled in closes.
void DropUnfilledContractOffer(CContract& offer);

// What the page says about the negotiation and whether talks are over.
struct ContractOfferVerdict {
  QString message;       // rich text; names escaped
  bool blocked = false;  // a refusal: the four actions off and the offer closes
  bool offerSheetButtons = false;
  bool askOn = false;
};

// The message area of the offer page (normal mode). `freshView` gates the protected-list and
// contract-maximum checks; `maxLength` is the longest contract the team may offer.
ContractOfferVerdict JudgeContractOffer(CPlayer& player, CContract& offer, const CTeam& team, bool freshView,
                                        int maxLength);
// The player is willing to play for the team's nation (always in a fictional world).
bool IsWillingToPlayAbroadFor(const CPlayer& player, const CTeam& team);

// The first-season budget room: the franchise's spare after expiries for its own player, else
// the money for free agents.
qint32 GetContractOfferRoom(const CPlayer& player, const CTeam& team);

// Money grid of the salary boxes: up to 100 below 10,000, 500 below 100,000, 5,000 below
// 1,000,000, else 10,000.
qint32 RoundOfferAmount(qint32 value);
// The step of a salary box the page fills with `value`.
int GetOfferAmountStep(qint32 value);
