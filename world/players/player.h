#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/person.h"
#include "world/records/statlines.h"
#include "world/records/store/fwd.h"

class LineGameFactsReader;
class QDir;
class QPixmap;

// One line of a player's transaction history.
class CPlayerTransaction {
 public:
  CPlayerTransaction() = default;

  // version: the players-file version of the file being read.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  // Kinds of entry.
  static constexpr quint8 kSigning = 0;
  static constexpr quint8 kTransfer = 1;
  static constexpr quint8 kRetired = 6;  // during the season, with his last team
  static constexpr quint8 kReleased = 7;
  static constexpr quint8 kLeftTeam = 8;
  static constexpr quint8 kExtension = 9;
  static constexpr quint8 kPromoted = 10;
  static constexpr quint8 kSentDown = 11;  // also sent to the reserve list
  static constexpr quint8 kToInjuryList = 12;
  static constexpr quint8 kFromInjuryList = 13;
  static constexpr quint8 kRetiredList = 14;  // retired into the retired list
  static constexpr quint8 kTryoutSigning = 15;

  QDate date;  // world date of the event; null in a new entry
  quint8 kind = kSigning;
  qint32 player = kNoIndex;  // his person id
  qint32 firstTeam = kNoIndex;
  qint32 secondTeam = kNoIndex;
  QString text;           // "Sent Down", "Released", ...
  qint32 workValue = -1;  // not saved
};

// A hockey player, skater or goalie, active or retired. His person id is his index in the
// player list (retired players: in the retired list). Teams, leagues, templates and drafts are
// referred to by index. Fields marked "not saved" are work values no save record carries.
// The game score's change of each major role and action code (gamescore.cpp): a code below
// kFirstDeduction that moves the score adds its change, kept in kMin..kMax.
struct GameScoreTable {
  static constexpr int kCodes = 77;
  static constexpr int kFirstDeduction = 69;  // codes 69..75 take an end-of-game deduction as well
  static constexpr double kMax = 100.0, kMin = 1.0;
  double change[kMajorRoleCount][kCodes];  // tenths / 10
  bool moves[kMajorRoleCount][kCodes];     // false for a code that changes nothing
};
extern const GameScoreTable kGameScoreTable;

// The kept places of the players' first current and next contracts. With verification on,
// every look-up also walks the list and counts each kept place that differs from the walk's.
struct ContractPlaceChecks {
  bool verify = false;
  qint64 checks = 0;  // look-ups a kept place answered for
  qint64 misses = 0;  // of them, those whose place was not the walk's
};
extern ContractPlaceChecks g_ContractPlaceChecks;

class CPlayer : public CPerson {
 public:
  // A (league, team) pair: the team that holds his rights in that league.
  using RightsEntry = QPair<qint32, qint32>;

  CPlayer();
  ~CPlayer();
  CPlayer(const CPlayer&) = delete;
  CPlayer& operator=(const CPlayer&) = delete;

  // The save record of "players.dat" and "retired.dat". version: the version of the file the
  // record comes from; the writer always writes the current version.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  // Rights: one (league, team) pair per league; a league without a pair reads as -1.
  int GetRightsCount() const { return rights.size(); }
  void SetRightsTeamAt(int index, qint32 rightsTeam);
  qint32 GetRightsTeam(qint32 league) const;
  // Team -1 deletes every pair of the league; otherwise the league's first pair gets the team,
  // or a new pair is appended.
  void SetRightsTeam(qint32 league, qint32 rightsTeam);

  void ClearDraftRecords();
  void ClearTransactionHistory();

  // Rating sums of the groups (each rating 1..20).
  int SumOffensiveRatings() const;
  int SumDefensiveRatings() const;
  int SumGoaltendingRatings() const;
  int SumPhysicalRatings() const;
  int SumMentalRatings() const;
  int SumGoalieMentalRatings() const;  // bravery and temperament do not count for a goalie
  // Profile summary values, integer averages of their ratings.
  int GetCompositeRatingA() const;          // "Playmaking"
  int GetDefensiveCompositeRating() const;  // "Defending"
  int GetCompositeRatingB() const;          // "Physicality"
  int GetCompositeRatingC() const;          // skater "Character"
  int GetCompositeRatingD() const;          // goalie "Conditioning"
  int GetGoalieStickRating() const;         // goalie "Technique"
  int GetCompositeRatingE() const;          // goalie "Character"
  int GetGoaliePositionRating() const;      // goalie "Positioning"
  int GetGoalieHandsRating() const;         // goalie "HighShots"
  // Scratch totals for the profile screens and the contract list.
  void ClearSkaterTotals() { skaterTotals.Clear(); }
  void ClearGoalieTotals() { goalieTotals.Clear(); }
  void RemoveLastContract() {
    if (!contracts.isEmpty()) contracts.removeLast();
  }
  void ClearContracts() {
    contracts.clear();
    ForgetContractPlaces();
  }

  // Statistics totals and history (playerstats.cpp). Filters of -1 (season 0) match
  // everything; kinds are the season-line kinds of playerstats.h. The totals operations
  // overwrite skaterTotals or goalieTotals.
  // Sum of the season lines that match; a line of kind 0 matches every kind.
  void CalcSkaterSeasonTotals(int season, int league, int team, int kind, int tournament);
  void CalcGoalieSeasonTotals(int season, int league, int team, int kind, int tournament);
  // Sum of the regular-season lines (and those of kind 0); sortValue receives the first
  // season counted and lastCareerSeason the latest.
  void CalcSkaterCareerTotals(int league, int team);
  void CalcGoalieCareerTotals(int league, int team);
  // The matching season lines of exactly that kind, newest first. With kind 5 the playoff
  // lines of `tournament` match whatever their league.
  void GetSkaterSeasonLines(QList<CSkaterStatLine*>& out, int season, int league, int team, int kind,
                            int tournament) const;
  void GetGoalieSeasonLines(QList<CGoalieStatLine*>& out, int season, int league, int team, int kind,
                            int tournament) const;
  // Sum of the game lines that match. type: 0 every game, a season-line kind for the games of
  // that type, kGameTotalsHome / kGameTotalsAway for regular-season home or away games.
  // days -1: every game, else games at most that many days before today.
  void CalcSkaterGameTotals(int league, int tournament, int team, int type, int days);
  void CalcGoalieGameTotals(int league, int tournament, int team, int type, int days);
  // Sum of the game lines of league games on or after `date`, newest first until the first
  // older game; returns the number of game lines summed (a goalie's: the games he dressed for).
  int CalcSkaterTotalsSince(const QDate& date, int league);
  int CalcGoalieTotalsSince(const QDate& date, int league);
  // This season's line of the team and kind in the league (or the tournament); null if none.
  CSkaterStatLine* FindCurrentSkaterSeasonLine(int league, int tournament, int team, int kind) const;
  CGoalieStatLine* FindCurrentGoalieSeasonLine(int league, int tournament, int team, int kind) const;
  // The first game line of that game: of the tournament when tournament >= 0, else of the league.
  CSkaterGameLine* FindSkaterGameLine(quint16 league, qint32 tournament, quint16 gameId) const;
  CGoalieGameLine* FindGoalieGameLine(quint16 league, qint32 tournament, quint16 gameId) const;
  // Opens his lines for a game he dresses for: this season's line of his team and the game's
  // competition (made when missing) becomes the current season line and counts the game; a
  // new game line becomes the current game line. A goalie's game counts only when he starts.
  void StartSkaterGameStats(const CGame& game);
  void StartGoalieGameStats(const CGame& game, bool started);
  // A statistical game day of his team's league (a league not played game by game): this
  // season's regular-season line with his team in that league, made when missing, into
  // *seasonLine, and a new game line keyed by the game number, which is returned. Neither line
  // counts the game. Null (and *seasonLine null) without a team.
  CSkaterGameLine* AddSimulatedSkaterGame(quint16 gameNumber, CSkaterStatLine** seasonLine);
  CGoalieGameLine* AddSimulatedGoalieGame(quint16 gameNumber, CGoalieStatLine** seasonLine);
  // The `order` for a new season line: one above the highest of the lines of his kind of that
  // season and competition in the league (league 0: in every league; -1: his team's league).
  int GetNextStatLineOrder(int league, int season, int competition) const;
  bool HasSeasonLine(int league, int season) const;  // season 0: any season
  // The score that ranks players for honours, from his regular-season game lines in the league.
  double CalcSeasonScore(int league);
  void AddInjuryHistoryEntry(const QDate& date, int injuryType, int length);

  // Fills his missing values from his template and moves his rating groups to the level his
  // career plan gives for the season (templatedevelopment.cpp). initial: the season now
  // starting; otherwise the next one.
  void ApplyTemplateDevelopment(bool initial);

  // Rating growth of the monthly development (playerdevelopment.cpp).
  // One gain attempt for the rating with that development index (skaters 0..27, goalies 0..17):
  // a rating at 20 or more goes on one time in ten, then the rating's own rule decides. The
  // overall rating, ability and the human-run teams' reports are refreshed either way.
  void IncreaseRating(quint16 index);
  // This season's rates: the rolled rates moved up or down together by a draw that his
  // consistency narrows (20: at most 1 %, 1: up to 48.5 %).
  void RollDevelopmentNoise();
  // The growth moved by his age in months against his development peak: up within two years
  // of it, down from three years past it.
  void ApplyAgeDevelopmentFactor(double& growth) const;
  // The same for his age in months as GetAgeInMonths() gives it.
  static void ApplyAgeDevelopmentFactor(double& growth, int ageInMonths, int developmentPeak);
  // The growth cut while a group stands above its potential.
  void CapDefensiveGrowth(double& growth) const;
  void CapGoalieGrowth(double& growth) const;
  void CapPhysicalGrowth(double& growth) const;
  void CapMentalGrowth(double& growth) const;
  // Games short of 8 (goalies 5) full games in his league's regular season over the last 30
  // days (negative: more than that); 0 without a team or league, or outside the regular season.
  int GetGamesPlayedShortfall();
  // The same with his games read through `games` when it reads his club's league on the world date.
  int GetGamesPlayedShortfall(const LineGameFactsReader& games);
  // How far his league-adjusted ability is from 7; 5 without a team or league.
  double GetLeagueFitDistance() const;
  // The weekly growth rates that bring the groups to their potentials by the peak age; the
  // weeks left until then (0 or less: the rates stay).
  int CalcDevelopmentRates();

  // Signing steps of other operations (playersigning.cpp).
  // Ends his current contract and makes a new current one with his franchise team. With
  // professionalTerms in a professional league: entry level (with at most two season lines in
  // the league, unless noEntryLevel) or standard, his salary demand for each year, the length
  // given or (0) from his demand, the entry-level table and the team's longest contract, and
  // two-way under the league's minor option. Otherwise junior terms of 1000 a year (3000 in a
  // major junior league). atLeastOneYear turns a length of 0 into 1; demandContext is passed to
  // the salary demand. Nothing without a franchise team or its league's rules.
  void CreateFranchiseContract(bool professionalTerms, quint16 length, bool noEntryLevel, bool atLeastOneYear,
                               int demandContext);

  // What the walks of every player each day read (the daily pass, the contract decisions, the
  // teams' injury rolls), next to the person's own state, so that a walk touches the first few
  // lines of each record only.
  qint32 franchiseTeamId = kNoIndex;
  qint32 rosterStatus = kRosterActive;
  qint32 position = kPositionNone;
  qint32 injury = kNoInjury;
  QVector<CContract> contracts;  // current, next, ended and offers, in creation order
  // Where the look-ups last found his first current and first next contract (FirstContractOf);
  // kNoIndex when not known. Not saved.
  mutable qint32 contractPlaces[2] = {kNoIndex, kNoIndex};
  QList<quint16> moodEvents;  // (kind, days left) per event
  QDate transferQuoteDate;
  qint32 transferValue = 0;  // quoted transfer value
  qint32 rosterMoveMark = kNoRosterMove;
  quint16 injuryDaysLeft = 0;
  quint16 irlDaysLeft = 0;        // days left on the injury reserve list
  quint16 condition = 100;        // percent
  quint16 goalieCondition = 100;  // percent; not saved: nothing in a running world moves it from 100
  quint16 moodEventCount = 0;     // half the length of moodEvents
  bool playingHurt = false;       // day-to-day: injured but able to play
  bool careerEndingInjury = false;
  QList<CScoutingReport*> scoutingReports;  // owned, at most one per team

  // Own values that the person base keeps room for: a u16 after the second nation and an
  // integer after the team; stored only.
  quint16 thirdNationality = kNoNation;
  qint32 teamBoundValue = 0;

  quint16 preferredJersey = kNoJersey;

  // Development, per group: mental, physical, offensive, defensive, goaltending.
  double currentDevelopmentRates[kRatingGroupCount] = {};  // monthly growth rates in use
  double developmentRates[kRatingGroupCount] = {};         // the rates as rolled
  double mentalDeclineProgress = 0.0;
  double physicalDeclineProgress = 0.0;
  double offensiveDeclineProgress = 0.0;
  double defensiveDeclineProgress = 0.0;
  double goalieDeclineProgress = 0.0;
  quint16 skillDeclineOnset = 0;     // months: his retirement age
  quint16 physicalDeclineOnset = 0;  // months
  quint16 mentalDeclineOnset = 0;    // months
  bool agingGrowthStopped = false;
  quint16 developmentPeak = 0;                         // months: the retirement age less 1..144
  double trainingMultipliers[kRatingGroupCount] = {};  // not saved
  bool trainingFocusFlags[kRatingGroupCount] = {};     // mental, physical, offence, defence, goalie

  quint16 auxValueB = 0;
  quint16 auxValueC = 0;
  bool auxFlagsB[5] = {};
  quint16 auxValuesD[5] = {};
  bool auxFlagC = false;
  bool auxFlagD = false;
  quint16 auxCounters[kAuxCounterCount] = {};
  quint16 statusYear = kDefaultCreationYear;  // year he entered the world; 0 after retirement

  // Game work area of the match engine; not saved.
  CGame* currentGame = nullptr;
  quint8 gameSide = 0;     // 1 home, 0 away
  quint16 gameEnergy = 0;  // seconds of ice time left in the game
  qint32 shiftEnergy = 0;  // seconds left in the shift
  double gameScore = 0.0;
  quint16 gameRatings[kGameRatingCount] = {};
  qint32 penaltyTimeLeft = -1;
  qint32 misconductTimeLeft = -1;
  bool outOfGame = false;
  quint8 penaltyFlag = 0;  // copied from the penalty type he serves (its third flag)
  quint8 hasShotInShootout = 0;
  qint32 savedRatingsIndex = -1;  // his entry in the match engine's saved game ratings
  CSkaterGameLine* currentSkaterGameLine = nullptr;
  CSkaterStatLine* currentSkaterSeasonLine = nullptr;
  CGoalieGameLine* currentGoalieGameLine = nullptr;
  CGoalieStatLine* currentGoalieSeasonLine = nullptr;

  // Ratings, 1..20 (0 = unset).
  quint16 screening = 0, gettingOpen = 0, passing = 0, puckHandling = 0, shootingAccuracy = 0, shootingRange = 0,
          offensiveRead = 0;
  quint16 checking = 0, faceoffs = 0, hitting = 0, positioning = 0, shotBlocking = 0, stickchecking = 0,
          defensiveRead = 0;
  quint16 goaliePositioning = 0, goaliePassing = 0, pokecheck = 0, blocker = 0, glove = 0, rebound = 0, recovery = 0,
          goaliePuckhandling = 0, lowShots = 0, goalieSkating = 0, reflexes = 0;
  quint16 acceleration = 0, agility = 0, balance = 0, speed = 0, stamina = 0, strength = 0, fighting = 0;
  quint16 aggression = 0, determination = 0, teamplayer = 0, leadership = 0, professionalism = 0, bravery = 0,
          temperament = 0, goalieStamina = 0, mentalToughness = 0;
  // Personality, 1..20.
  quint16 bigGames = 0, consistency = 0, greed = 0, adaptability = 0, loyalty = 0, ambition = 0, aging = 0,
          sportsmanship = 0, passShootTendency = kDefaultPassShootTendency, coachability = 0;

  // Potentials on the 0..1000 composite scale.
  qint32 defensivePotential = 0;
  qint32 offensivePotential = 0;
  qint32 goaliePotential = 0;

  CSkaterStatTotals skaterTotals;  // scratch sums for displays; not saved
  CGoalieStatTotals goalieTotals;
  QList<CSkaterStatLine*> skaterSeasonLines;  // owned, oldest first
  QList<CGoalieStatLine*> goalieSeasonLines;
  QList<CSkaterGameLine*> skaterGameLines;
  QList<CGoalieGameLine*> goalieGameLines;

  quint16 auxValueE = 0;
  QDate injuryDate;
  quint16 injuryReduction = 0;
  quint16 injuryProneness = kDefaultInjuryProneness;   // ten times the editor value
  quint16 injuryProneness2 = kDefaultInjuryProneness;  // per body area
  quint16 injuryProneness3 = kDefaultInjuryProneness;
  quint16 injuryProneness4 = kDefaultInjuryProneness;
  quint16 injuryProneness5 = kDefaultInjuryProneness;
  double form = 0.0;  // running average of his game ratings
  bool unrestrictedFreeAgent = true;
  qint32 rightsLeague = kNoIndex;
  bool coachingFlagA = false;
  bool coachingFlagB = false;
  bool auxFlagE = false;
  QDate auxDateA;
  quint16 contractStateA = 0;
  qint32 contractStateB = -1;
  qint32 terminationClauseLeague = kNoIndex;  // league of the termination clause he wants
  bool prefersStrongerLeague = true;
  bool acceptsTwoWay = false;
  // A restricted free agent who holds his franchise team's qualifying offer and waits for offer
  // sheets. Not stored yet.
  bool waitsForOfferSheets = false;
  quint16 contractStateD = 2;
  qint32 sortValue = -1;         // not saved
  qint32 secondSortValue = 0;    // not saved; cleared at the start of the day's games
  qint32 lastCareerSeason = -1;  // not saved
  double sortScore = -1.0;       // not saved
  double secondSortScore = 0.0;  // not saved
  qint32 signingLock = kNoSigningBlock;
  quint16 amateurStatus = kAmateurNone;
  qint32 collegeCommitment = kNoCollegeCommitment;

  // Career plan of template development: five years, the offensive, defensive and
  // goaltending figures, then the physical and mental figures.
  quint16 templateYears[kTemplateYearCount] = {};
  quint16 templateOffensiveFigure = 0;
  quint16 templateDefensiveFigure = 0;
  quint16 templateGoalieFigure = 0;
  qint32 templatePhysicalFigure = 0;
  qint32 templateMentalFigure = 0;
  qint32 archetype = kNoIndex;  // index into the template list

  // Group targets on the composite scale.
  quint16 mentalLevel = 0, physicalLevel = 0, offensiveLevel = 0, defensiveLevel = 0, goalieLevel = 0;

  bool onWaivers = false;
  bool waiversCleared = false;
  QList<qint32> waiverClaims;  // claiming team indexes
  bool answered = false;
  QList<qint32> leagueDemands;  // by league id
  quint16 reputation = 100;
  double offensiveGrowthRate = 0.0;  // weekly growth toward the potentials
  double defensiveGrowthRate = 0.0;
  double goalieGrowthRate = 0.0;
  qint32 primaryTrainingFocus = kNoTrainingFocus;  // -1 none, 0..12
  qint32 auxIndexB = -1;
  bool rosterMoveFlag = false;
  qint32 rosterMoveValue = 0;
  double ability = 0.0;      // stars 1..11
  double potential = 0.0;    // stars 1..11
  qint32 scoutingError = 0;  // signed percent
  bool traded = false;
  quint16 coachingTotals[kCoachingTotalCount] = {};
  quint8 changed = 0;           // roster, lineup, jersey, role, training changes; not saved
  quint8 contractsChanged = 0;  // not saved
  qint32 activeId = -1;         // his id in the player list before he moved to the retired list
  QList<qint32> pairList;       // kGameTablePairs (value, count) pairs
  quint16 pairListCount = kGameTablePairs;
  quint16 draftMark = 0;
  QList<CPlayerTransaction*> transactionHistory;  // owned
  quint16 limitedIceTimeCount = 0;
  quint16 stayHomeValue = 120;
  quint16 veteranValue = 0;      // set for players over 30 when a new game starts
  quint16 coachabilityRoll = 0;  // drawn when a new game starts
  bool willingToLeaveClub = true;
  bool inRetiredList = false;
  quint16 majorRole = 0;
  quint16 supplementaryRole = 0;
  QString uniqueKey;
  QString auxTextA;
  QString auxTextB;
  quint16 handedness = kHandNotSet;
  QVector<quint16> positionRatings;  // kPositionRatingRows rows of two values
  quint16 positionRatingRows = kPositionRatingRows;
  quint16 jersey = kNoJersey;
  bool active = true;
  bool dressed = false;
  QList<qint32> draftRecords;  // kDraftRecordFields per row
  quint16 draftRecordRows = 0;
  // Contract years of an initial-draft pick, preset when the manager is asked to confirm it;
  // 0 none. Read and cleared by the pick; not saved.
  quint16 demandedContractLength = 0;
  quint16 energy = 100;           // percent
  QVector<qint32> injuryHistory;  // kInjuryHistoryFields per entry
  quint16 injuryHistoryCount = 0;
  quint16 auxValueI = 0;
  quint16 auxValueJ = 1;
  qint32 injuryCapRelief = 0;  // cap relief of a long stay on the injury list; 0 none
  QList<RightsEntry> rights;
  QDate waiverClaimDate;  // day he was placed on waivers
  qint32 loanTeam = kNoIndex;
  quint16 overallRating = 0;     // 0..1000
  quint16 overallPotential = 0;  // 0..1000
  // The position (0 G .. 5 RW) with the highest position rating, the first of equals; -1 when
  // all are 0.
  int GetBestPosition() const;
  // His ability on the star scale as `team` (and `league`, null: the team's) sees it: a
  // human-run team's scouting report when it has one; otherwise his ability off by his
  // scouting error (a computer team's error shrunk by its scouting quality), within half a
  // star, plus a term for the league's level. Both arguments may be null.
  double GetEstimatedAbility(const CTeam* team, const CLeague* league = nullptr) const;
  // His potential seen the same way (no half-star band), never below the ability estimate;
  // the ability estimate once he is past developing (age aging + 15).
  double GetEstimatedPotential(const CTeam* team, const CLeague* league = nullptr) const;

  // Scouting error (scoutingerror.cpp), in signed percent. As `team` sees him: no team his own
  // error, a human-run team the error of its report on him (his own without one), a computer
  // team his error shrunk by its scouting level (0..40).
  double GetScoutingError(const CTeam* team) const;
  // A true rating (or composite) as `team` (may be null) sees it: moved by that error, kept
  // within one of the true value and at least 1.
  int GetScoutedRating(const CTeam* team, double value) const;
  // The yearly shrink of his error toward 0 by his age (none from 28 on); every report on him
  // is brought within the new error.
  void ReduceScoutingError();

  // With `next` his signed next contract (status 1); otherwise his tryout contract when
  // `withTryout` is set and he has one, else his current contract (status 0). Null when none.
  CContract* GetContract(bool next, bool withTryout);
  const CContract* GetContract(bool next, bool withTryout) const;
  // His first contract of that status (kCurrent or kNext only), as a walk of his list from the start
  // finds it; null when none. Its place is kept from the last look-up and checked (still that
  // status, still that index) before it is taken, so that his ended contracts are not walked
  // each time.
  const CContract* FirstContractOf(quint16 status) const {
    const qint32 at = contractPlaces[status];
    if (at >= 0 && at < contracts.size() && !g_ContractPlaceChecks.verify) {
      const CContract& contract = contracts.constData()[at];
      if (contract.status == status && contract.index == at) return &contract;
    }
    return FindFirstContractOf(status);
  }
  // Said after his list lost or reordered entries, or an entry was made current or next in
  // place: the next look-ups walk his list again.
  void ForgetContractPlaces() const { contractPlaces[0] = contractPlaces[1] = kNoIndex; }
  // The walk behind FirstContractOf, which keeps the place it finds.
  const CContract* FindFirstContractOf(quint16 status) const;
  CContract* GetTryoutContract();  // his contract of type tryout, or null
  const CContract* GetTryoutContract() const;
  bool HasTryoutContract() const { return GetTryoutContract() != nullptr; }
  // The contract at that position of his list; null for a position outside it.
  CContract* GetContractAt(quint16 index);
  // Appends a new contract that knows its position; valid until his list next grows.
  CContract* AppendContract();
  // His amateur status allows the league's kind: none every league; college the European
  // junior, college and junior A leagues; junior the major junior, European junior and junior A
  // leagues; European junior only the European junior leagues. False without a league, and for
  // a status outside these four.
  bool CanPlayInLeague(const CLeague* league) const;
  // The same rule for a league kind (juniorType); a status outside the four is not restricted.
  bool AmateurStatusAllows(qint32 kind) const;
  // A contract with the team would be an entry-level one: its league's rules use them, his age
  // allows one and he never had a current or ended contract in that league or one as strong.
  bool IsEntryLevelEligible(int teamIndex) const;
  // His team and franchise team are both set and differ, and the franchise team is none of the
  // team's parent teams; false when his team record does not exist.
  bool IsOutsideFranchiseSystem() const;
  // Whether team `team` (negative: any team of league `league`) may sign him now
  // (playerrelease.cpp): the person flags, rights held in the parent teams' leagues, the
  // transfer agreement with his franchise league (-2: only 23 June to 31 August), a termination
  // clause, the signing lock, the age limits and the league's rights rule.
  bool CanBeSignedByTeam(int team, int league) const;
  // He belongs to `team` (franchise or rights), is of the draft's minimum age and has played
  // enough in the team's league: skaters 40 games last season or 70 in all, goalies 10 or 25.
  bool MeetsGamesPlayedRule(const CTeam* team, const CDraft* draft) const;

  // Rating groups and summaries
  // The tactics screens' line of the rounded group averages (offence, defence, physical,
  // skater mental), each in its rating colour; empty for a goalie.
  QString GetRatingsSummaryHtml() const;
  // Goalies and defencemen (accuracy + range) / 2, forwards (accuracy + 2 x range) / 2.
  int GetShootingValue() const;

  // Player type and team-role fit
  // How player type `type` (major role 0..14) suits his template: 0 fits, 1 neutral, 2 misfit.
  // Without a template every type but 0 is neutral.
  quint16 GetPlayerTypeFit(quint16 type) const;
  // 1 when supplementary role `role` (0..8) is unacceptable to him on his franchise team, else 0.
  quint16 GetTeamRoleFit(quint16 role) const;
  bool IsOffensiveType() const;  // major role 1..5
  // His mood reacts to the new major role (0..14) or supplementary role (0..8) by its fit, then
  // the role is stored; a role outside those ranges changes nothing.
  void SetPlayerType(quint16 role);
  void SetTeamRole(quint16 role);

  // Player display texts. The functions returning a reference hand out a ring of results (game
  // link 5, top-bar links 3 each): a result stays valid until that function has run as many
  // more times. Names put into links are HTML-escaped.
  const QString& GetGameLinkHtml(bool fullName) const;
  // The game link, with the energies "(GF: m:ss / SF: m:ss)" after it when asked.
  QString GetGamePanelText(bool fullName, bool withEnergy) const;
  QString GetNameWithNumber() const;  // "First Last #jersey"
  const QString& GetTopBarNameLink() const;
  QString GetRosterLine() const;  // "C First Last, ABR"; "FA" without team and franchise team
  // The short name; with `withTeamTag` the team tag ("  (ABR)", "  (FA)"), of the team he last
  // played for in `league` when that is not his team's (-1: his team's); otherwise the tags
  // " (C)"/" (A)", " (TB)", " (P)", " (F)" and " (OA)" that apply.
  QString GetShortNameWithTags(bool withTeamTag, int league) const;
  QString GetInfoLine() const;  // positions, team, hand, age, size and salary
  const QString& GetTopBarInfoLink() const;
  QString GetBioLine() const;
  QString GetHandednessText() const;  // "Right", "Left", "Not Set"
  // "goalie", "defenceman", "left wing", "centre" or "right wing" for the text templates.
  QString GetPositionWord() const;
  // "(salary, n years)" of his current, next or ended contract signed on that date; empty if none.
  QString GetContractSummaryText(const QDate& signingDate) const;
  // The draft picks that team `team` would owe for his signing through its open offer to him,
  // by that team's league (offersheetcompensation.cpp).
  QString GetOfferSheetCompensationText(qint32 team) const;
  // He has a franchise team and is on its league's trading block.
  bool IsOnTradingBlock() const;
  // The rules of the team's league cut off over-age players, the team is his franchise team and
  // his age this season is at least the rules' maximum age; never for a retired player.
  bool IsOverAgeForTeam(const CTeam* team) const;
  QString GetConditionText() const;        // "87%"
  QString GetGoalieConditionText() const;  // "87%"
  QString GetFitnessText() const;          // condition, 100 - reduction when day-to-day, else "0%"
  QString GetInjuryStatusText() const;     // "OK", "DAY-TO-DAY", "OUT"
  // Icons of the current skin; a null pixmap when none applies or the file is missing.
  QPixmap GetDressedIcon() const;
  QPixmap GetInjuryIcon() const;
  QString GetInjuryIconName() const;  // the icon's file stem; empty when healthy
  // Writes his online-league profile page (ProfilePageFileName, profilepage.h) into `folder`:
  // his details and his ratings as his own team sees them, with links to the league's
  // standings and schedule pages. Every text is HTML-escaped. Nothing without a league, or
  // when the file cannot be written.
  void WriteProfilePage(const QDir& folder, const CLeague* league) const;
  // Forwards to the person pictures with the portrait renderer's picture folder; nothing (false)
  // without a renderer.
  bool ImportPortraitPicture(const QString& path);
  void ResetPortraitPicture();
  QString GetPortraitFile() const;  // the rendered skater or goalie portrait, or empty

  // Contract list operations (contractlist.cpp). "Current" is the first contract of status 0,
  // "next" the first of status 1; the figures are 0 without one.
  // Removes that entry of his list; nothing when it is not one of his.
  void RemoveContract(const CContract* contract);
  // Appends a copy of the current contract that stays current; the original ends (status 2)
  // and loses its offer-sheet mark.
  void CopyContract();
  // Years left on the current (or with `current` false the next) contract.
  quint16 GetContractLength(bool current) const;
  // The current contract's cap hit, counted for his franchise team with mode 1, or with mode 2
  // while he plays for it.
  qint32 GetCapHit(quint16 mode) const;
  // What sending him down saves (reliefSign) or costs against his franchise team's cap: the
  // cap hit less the part above the minimum salary and the minors allowance. With
  // `plainCapHit` his cap hit as if away from the franchise.
  qint32 GetMinorsCapRelief(bool reliefSign, bool plainCapHit) const;
  // The current cap hit less his compensation value when the cap hit is above 0.
  qint32 GetCapHitOverValue() const;
  // The figure of his current contract's year: the minor one of a two-way contract while he plays
  // away from his franchise team, unless `keepMajor` is set or it is 0 or less; else the major
  // one. 0 without a current contract or for a year the contract does not have.
  qint32 GetCurrentSalary(int unused, bool keepMajor) const;
  // The major salaries of the current contract from its current year on.
  qint32 GetRemainingContractValue() const;
  // The type a new contract in the league would have (CContract::Type): junior in an amateur
  // league, standard with his franchise team's league or once he played there, entry level
  // when the rules use it and his age allows it.
  quint16 GetContractNextTyp(int leagueIndex) const;
  // Young enough for an entry-level contract in the league: under 25; 25 to 27 only when drafted
  // by it without having played in North America before the draft year.
  bool IsEntryLevelAge(const CLeague* league) const;
  // His open offers of existing teams close; their first-year salaries leave the teams'
  // open-offer sums.
  void CloseContractOffers();
  void ClearOfferSheetMarks();
  // The ended contract with the latest status date (the first of equals); one never dated after
  // 1900-01-01 does not count. Null when none.
  const CContract* GetLastEndedContract() const;
  const CContract* GetEndedTryoutContract() const;  // the first released tryout, or null
  void RemoveNextContract();

  // Contract eligibility and qualifying offers (contracteligibility.cpp). Ages count by birth
  // year (the world year less the year of birth).
  // A one-way contract: older than the rules' one-way age. A two-way one: younger than the
  // two-way age. False without a league or rules.
  bool IsOneWayEligible(const CLeague* league) const;
  bool IsTwoWayEligible(const CLeague* league) const;
  // The least his franchise team must offer to keep him under the league's rules: by the cap
  // hit of his current contract 110 %, 105 % or 100 % of its average salary, or 150 % up to
  // the free-agent age; 0 for none (no league, rules or current contract).
  qint32 GetQualifyingOffer(const CLeague* league) const;
  // False when his games in the league (60 last season, 180 over three) demand a one-way
  // qualifying offer and no waiver claim since last season excuses it.
  bool IsTwoWayQualifyingOfferAllowed(const CLeague* league) const;

  // Bridge contract terms (bridgecontract.cpp): a young restricted player's short, cheaper
  // contract with the team holding his rights.
  // A standard offer of the rights-holding team of a league with restricted free agents (free
  // agency at 26 to 28) to a player under that age who asks more than 3 x the poor salary.
  bool QualifiesForBridgeContract(const CContract* offer) const;
  // One draw against his years to free agency, loyalty, aging, greed and growth room.
  bool WantsBridgeContract(const CContract* offer) const;
  // One to three years (a year less on a failed loyalty draw) at 55 % to 75 % of the demand,
  // at least the minimum salary; nothing when that is below the average salary of the contract
  // he holds (the next one for his franchise team's offer).
  void SetBridgeContractTerms(CContract* offer) const;

  // Transfer value (transfervalue.cpp): the fee he is worth to `team` (null: 0), from his
  // ability as the team sees it plus `adjustment`, by the transfer scales of his franchise
  // team's league and the team's league, the higher one, rounded up.
  qint32 GetTransferValue(const CTeam* team, double adjustment) const;
  // Player value on the star scale for a team (teamvalue.cpp): what he is worth to `team` as
  // `viewer` estimates him, from the estimated ability corrected for his pay against the salary
  // levels of the team's league, its age limit, an expiring contract, an injury, whether he is
  // already with the team and his upside while young. 0 without a team.
  double GetTeamValue(const CTeam* team, const CTeam* viewer) const;

  // Trade, waiver and line membership (playermembership.cpp)
  // An offer that is neither closed nor rejected names him among the players or rights either
  // side gives (a money transfer's player does not count).
  bool IsInOpenTradeOffer() const;
  // Closes every offer not yet closed whose transfer player he is or whose player lists (not
  // the rights lists) name him.
  void CancelTradeOffers();
  // He is on the waiver wire of his franchise team's league; false without a franchise team.
  bool IsOnFranchiseLeagueList() const;
  // His forward line (slot / 3) or else defence pair (slot / 2) on his team; 99 when in neither
  // or without a team.
  quint16 GetLineNumber() const;
  void ClearPairList();  // empty, count 0
  void ResetPairList();  // ten (-1, 0) pairs

  // Player record utilities (playerutilities.cpp)
  // rightsLeague := the league of the team holding his rights in `league` when the league's
  // rules have restricted free agents, he is unsigned and has played for that team; else -1.
  void UpdateRightsLeague(const CLeague* league);
  // He is unsigned and another team than `team` holds his rights in its league, the league
  // whose restricted free agent he is.
  bool IsRightsHeldByOtherTeam(const CTeam* team) const;
  // Exactly one regular-season game in the league so far.
  bool IsLeagueDebut(quint16 league) const;
  // His franchise team is a parent team of each team given (both null: true).
  bool IsMoveWithinFranchise(const CTeam* from, const CTeam* to) const;
  // He counts against the active roster under the rules of the team's league (else of his own
  // team's league): always, unless the rules exempt two-way players and players lent by an
  // affiliate. False without rules.
  bool CountsAgainstRoster(const CTeam* team) const;
  // His picture, or the default skater or goalie picture, in one pixmap shared by every call:
  // copy it before the next call.
  const QPixmap& GetPhotoPixmap();
  // Frees the record for reuse: his player awards lose their winner, and the record becomes a
  // new player's with his id, removed and retired.
  void WipeForReuse();

  // Salary demand (salarydemand.cpp). 0 without a league.
  // The yearly salary he asks of `team` (may be null) in `league` before contract-type limits:
  // with `teamView` as that team sees him, `estimateOnly` from his estimated ability even when
  // his true one would price him on the top league's scale, `moderate` a tempered demand. At
  // least the league's minimum salary.
  qint32 CalcSalaryDemand(const CLeague* league, const CTeam* team, bool teamView, bool estimateOnly,
                          bool moderate) const;
  // The yearly salary he asks `team` (may be null) in `league` for his next contract, on the
  // money grid: for a standard or entry-level contract the demand within the type's limits,
  // raised to the floor his current or last pay sets; 0 for any other contract type. Draws
  // random numbers for the floor of a franchise team's re-signing.
  qint32 GetContractDemand(const CLeague* league, const CTeam* team, bool estimateOnly, bool moderate) const;

  // Contract demands and offer set-up (contractdemands.cpp)
  // Appends an open offer of team `teamIndex` (none when it names no team) and fills its
  // demands; the offer is the last entry of his contracts.
  void SetNewContractOfferIni(int teamIndex);
  // Fills the demands of the open offer at `index`: copied from the offer he has chosen (a new
  // bidder must beat it by 10 %), taken from another pending offer, or worked out afresh
  // (salary, length by age and potential, clauses, two-way acceptance, a bridge contract,
  // roles). `allowWeakLeague` lets him consider a league far below his level.
  void SetContractDemands(int index, bool allowWeakLeague, bool passOn);
  // The same, told whether he may hold another open offer (false: none besides the one at `index`).
  void SetContractDemands(int index, bool allowWeakLeague, bool passOn, bool othersMayBeOpen);
  // Appends his offseason demand for league `leagueIndex` to leagueDemands: 0 for a league that
  // is not playable; otherwise his demand there, or half his last average salary when he earned
  // above average in a top league and the league is a weaker one abroad.
  void AddLeagueDemandEntry(int leagueIndex);

  // Offer appraisal and negotiation answers (offerappraisal.cpp)
  // His perceived value of the offer at `index`; writes the offer's appraisal fields.
  double CalcOfferValue(int index);
  // 0 acceptable .. 29 refused for the offer at `index`; 99 for an index that names no offer.
  // A demand that refuses the team or the renewal (-99, -98) is refused outright (29).
  quint16 CalcResponseLevel(int index);
  bool HasOpenContractOffer() const;  // an entry of status 3
  // His answer to the offer at `index` on the contract-offer screen ("<br>"-joined HTML); may
  // close the offer (status 5) and note its average salary as the one last answered.
  QString GetNegotiationText(int index);
  // No entry of his contracts with that team was closed by him (status 5).
  bool IsNegotiationOpenWithTeam(qint32 teamId) const;
  // Closes every open offer by him (status 5); each offer's first-year salary leaves its team's
  // open-offer sum, a computer-run team's as a human-run team's.
  void CloseOpenOffers();

  // Negotiation exchanges (negotiation.cpp)
  // One exchange on the offer `offer` (one of his): true when he accepts now or the exchange
  // made the offer an agreed one.
  bool AskForResponse(CContract* offer);
  // Lowers the demands of the offer at `index` for response level `level` and marks it agreed
  // when the other terms are met.
  void ReduceContractDemand(int level, int index);

  // Contract signing and transaction history (playersigning.cpp)
  // Carries out the agreed contract `contract` (one of his); `keepTeam` keeps him on his team,
  // `withNews` posts the signing news.
  bool SignContract(CContract* contract, bool keepTeam, bool withNews);
  // Appends an entry dated today to his transaction history.
  void AddTransactionHistoryEntry(qint32 playerId, qint32 teamId, quint8 kind, qint32 otherTeamId, const QString& text);
  // He may be assigned to a farm team: false without a current contract, while the junior-age
  // rule of his franchise league binds him (at or over its age limit, or a foreigner the rule
  // leaves out) or while his contract's junior clause keeps him with a club of another league.
  bool IsJuniorAgeEligible() const;
  // Eligibility tests (playereligibility.cpp).
  // His move to the injury list leaves his team below its league's minimum at a position group
  // (goalies, defence, forwards; his team's other active players counted) under rules that use
  // roster minimums and exemptions. False without a team, league or such rules.
  bool AllowsEmergencyCallup() const;
  // His transaction history holds an entry equal to `entry` in every saved field; false for null.
  bool HasTransaction(const CPlayerTransaction* entry) const;

  // Lineup, draft-record, rights and import operations (playeroperations.cpp).
  // Dresses him for his team's next game: kDressed, kDressRefusedForeigner when the team already
  // dresses as many foreigners as it may carry and he is one, kDressRefusedFull when its dressed
  // list is full or its league or rules are missing. Both dressing calls mark him changed.
  int DressForGame();
  // Undresses him and takes him out of every line slot of his team.
  void UndressForGame();
  // Draft-record rows of kDraftRecordFields values: the stored row count, never more rows than
  // the list holds; a value -1 (not recorded) and a store that does nothing outside the table.
  quint16 GetDraftRecordCount() const;
  qint32 GetDraftRecordValue(int row, int column) const;
  void SetDraftRecordValue(int row, int column, qint32 value);
  void AddDraftRecordRow();  // a row of zeros at the end
  // Removes that row (the values of it the list holds); the row count follows the list.
  void RemoveDraftRecordRow(int row);
  // Removes every row of his draft record whose year is `fromYear` or later.
  void RemoveDraftRecord(int fromYear);
  // The league of the rights entry at `index`; nothing for an index outside the list.
  void SetRightsEntry(int index, qint32 value);
  // A potential from a master database's star code c (-1 or less): -(50 c) less a draw of 0..49,
  // so -3 gives 101 to 150. A code of 0 or more leaves the potential as it is.
  void SetDefensivePotentialFromStars(qint32 code);
  void SetOffensivePotentialFromStars(qint32 code);
  void SetGoaliePotentialFromStars(qint32 code);
  // The dispersal of a merging league's players (a historical world): appends his id and the
  // receiving team number (1-4) by his franchise team's second abbreviation. Players born in 1959
  // or 1960 and players whose rights in league 0 a team holds are left out; a reserve-list player
  // instead loses those rights (-2).
  void AddToMergerDispersal(QList<qint32>& dispersal);

  // Moves him from `team` to the team holding his rights in the first full major junior league
  // that has one: off the team's roster lists, lines and captaincy, onto the junior team (and
  // its franchise roster when its league is played), with the news and the "Sent Down" entry.
  // False, and nothing changed, without a team or such a junior team.
  bool SendDownToJuniorTeam(CTeam* team);
  // He would rather retire than go down: 34 or older with 900 regular-season games in top
  // leagues (goalies 500), and a draw of 1..20 at most age + ambition - 30.
  bool IsTopLeagueVeteran() const;
  // Retirement (world/players/retirement.cpp)
  // Ends his career: every list that can hold him is cleaned, his contracts close and he is
  // marked retired; on 30 June his record then leaves the active list (MoveToRetiredList),
  // on other days he gets the "retired" transaction entry.
  void Retire();
  // Takes him out of the active world: by chance he starts a staff career; then his record moves
  // to the end of the retired list, a placeholder takes his slot and every stored reference to
  // his old id (trade history, his transactions, awards) gets the retired index, or, when no
  // season line of his lies in a playable league of a modern world, the record is wiped for
  // reuse. `fromTeam` (null: the team of his latest season line) gets the news and, with
  // `withEntry`, the retirement transaction entry. Nothing when he is not at his slot of the
  // active list.
  void MoveToRetiredList(CTeam* fromTeam, bool withEntry);
  // On an injured player: -2 awaiting a replacement, -1 none, else the id called up for him;
  // the return from the injury list sends that player down again.
  qint32 replacementId = kNoIndex;
  qint32 waiverDestination = kNoIndex;  // the team he joins on clearing waivers; -2 released
  // 0 none, 2 on the waiver wire, 3 sent to the reserve list after clearing waivers.
  qint32 waiverStatus = 0;
  bool noClaimsLeft = false;  // not saved: every claim on him has been tried

  // Signing eligibility and release (playerrelease.cpp)
  // Ends his time with his team; `release` writes the "Released" transaction, `keepRights`
  // keeps his rights with the team.
  void ReleaseFromTeam(bool release, bool keepRights);

  // Decisions on contract offers (offerdecisions.cpp)
  // The daily answer to his open offers: chooses among the agreed ones, counts down the wait
  // on the chosen one and signs it (an offer sheet where another team holds his rights);
  // settles his franchise team's extension offers; without an agreed offer his offseason
  // demands fall 1 % a day.
  void DecideOnContractOffers();
  // The offer at `candidate` beats the one at `best`. Both offers' demands are equalised first
  // (the larger salary and length demand). False for an index outside the list.
  bool IsBetterOffer(quint16 candidate, quint16 best);

  // Player rights, waivers and the franchise roster (playerrights.cpp)
  // Moving him down now needs waivers under his franchise league's exemption tables.
  // `respectPause`: no waivers while the league's waivers are suspended; `assignment`: the move
  // is a farm assignment (counts even when he is away from his franchise team).
  bool IsSubjectToWaivers(bool respectPause, bool assignment) const;
  // Takes him off the franchise roster of his team when he plays outside the franchise system,
  // else of his franchise team. Misses are only traced.
  void RemoveFromFranchiseRoster();
  // Sets the unrestricted flag for the end of `contract` (null: unrestricted).
  void ApplyRestrictedFreeAgencyRule(const CContract* contract);
  // Potential or ability + 0.27 x the league's weighted level values / 25 (no league: + 0).
  double GetLeagueAdjustedPotential(const CLeague* league) const;
  double GetLeagueAdjustedAbility(const CLeague* league) const;

  // Player upkeep (playerupkeep.cpp)
  // Applies a mood-event request of kind `kind` (0..27; 27: a supplementary role accepted).
  void AddMoodEvent(quint16 kind);
  // The mood word, then "<br>" and the text of each held event in list order.
  QString GetMoodSummaryHtml() const;
  bool HasMoodEvent(quint16 kind) const;
  // False when a held event with a non-empty replace list names the kind or is of that kind.
  bool CanAddMoodEvent(const CMoodEventKind* kind) const;
  // Removes every held event whose kind the new kind replaces, taking its effect off the mood.
  void RemoveReplacedMoodEvents(const CMoodEventKind* kind);
  // Removes his first event of that kind with its effect; false when he holds none.
  bool RemoveMoodEvent(quint16 kind);
  // With his franchise team (or no team): removes his first sent-down event.
  void ClearDemotionMoodEvents();
  // Clears his captain and alternate-captain places on his team.
  void RemoveFromCaptaincy();
  // His mood holds in talks: always from 50, never at 15 or below, else when mood x a uniform
  // draw, truncated, is above 14.
  bool RollMoodCheck() const;
  // A jersey number for his team: his preferred one, his own (unless `force`), a number
  // derived from the preferred one, or the first free one of his position group's list.
  void AssignJerseyNumber(bool force);
  // Coaching progress of one game: the coach of his position group (may be null), his ice
  // time in seconds or -1 (his current game line's), his points or -1 and the game's league
  // (may be null).
  void RollCoachingProgress(const CPersonal* coach, qint32 seconds, qint32 points, const CLeague* league);
  // Rolls his retirement, development and decline ages and his development rates.
  void RollRetirementAge();
  // Books one day of his current salary to his franchise team; the team's day payroll (0
  // without a franchise team; unchanged without a contract).
  qint32 PayDailySalary();
  // The same for his franchise team `franchise`, in a year of `daysInYear` days (the world
  // date's, 365 without one).
  qint32 PayDailySalary(CTeam& franchise, int daysInYear);

  // Signing wishes asked by the organisation rules (signingwishes.cpp).
  // He would join `team`: true without a team, without a franchise team or when it has no
  // parent team; otherwise (his potential as nobody sees it + the team's level - the highest
  // level among the parent teams) x 2 must exceed his stay-home value.
  bool AcceptsTeamLevel(const CTeam* team) const;
  // Whether he would play for the team so far from home: his stay-home value (less for a young
  // college or junior player from outside North America who may play in the league or goes
  // there) plus five times the amount his ability exceeds 10 x the league's prestige must stay
  // below 100, and below the league's attractiveness unless the team is of his own nation.
  // True for a team without a league.
  bool IsWillingToPlayInTeamRegion(const CTeam* team) const;
  // A college player of 18 to 21 whose franchise is not a professional club stays in college
  // rather than join a team of `league`: (prestige - 0.8) x 120 + adaptability below his
  // college commitment, rolled on the first question.
  bool WantsToStayInCollege(const CLeague* league) const;
  // 0 above 21; else 210 - 10 x age + 1..10 (one draw).
  void RollCollegeCommitment();
  // A player of a European junior club playing for it leaves only when a draw of 1..20 (plus 10
  // for a college or junior player) beats his loyalty and the league's hold; everybody else is
  // willing.
  void RollLeaveClub();
  // A new player's reputation: from 21 a draw of 0..15 over max(0, overall / 10 - 15); younger,
  // raised to overall potential / 10 - 30 plus 0..15 when that is above it.
  void RollReputation();

  // The player generator (playergeneration.cpp): a tryout player (not a prospect) of the
  // position for the team (GenerateTryoutPlayer); a missing team leaves only the position set.
  void GenerateForPosition(int position, const CTeam* team);
  // The ratings, ability, scouting error and reputation every new player ends with
  // (playergeneration.cpp).
  void RecomputeNewPlayer();
  // (tryoutcontract.cpp) Appends a tryout contract with the team: status 7, type tryout, a first year of salary 0,
  // signed today.
  CContract& AddTryoutContract(qint32 teamId);

  // Contracts of generated players (fictionalcontracts.cpp).
  // His first contract with the team in a new fictional world: his demand there, 25 % up or
  // down, kept within the league's salary levels and the rules' minimum, entry level while
  // young enough, 1 to 8 years by the salary, within the rules' longest contract and maximum
  // age (a player at the age limit is made one year younger for a one-year contract); a minor
  // figure of a tenth for a young player below the good salary; 3000 a year in a junior or
  // college league. Limits of 0 or less count as none. Nothing without the league's rules.
  void GenerateFictionalContract(const CTeam* team);
  // Season rollover: closed entries go; open offers go too (their first-year salary leaves the
  // offering team's open-offer sum), except agreed offers of other teams than his franchise.
  void ClearOpenOffers();
  // Drops ended and closed entries (status 2, 4 and 5), keeping the order of the others.
  void PurgeOldContracts();

  // Traits of a new player (playertraits.cpp). Each step draws afresh and changes only him.
  // All position ratings 0, then 20 at `positionIndex` (-1: drawn, centres likeliest), and
  // `position` from them.
  void SetPrimaryPosition(int positionIndex);
  // The other skater positions still at 0 get their ratings from his best position (with
  // `vary` a defenceman's other side and a winger's other wing up to 9 higher); goalies none.
  void GenerateSecondaryPositionRatings(bool vary);
  // Left or right by his best position; unchanged without a position.
  void GenerateHandedness();
  // Nationality and birth city from his franchise team's city, region or league, else from
  // the IIHF members or the first league of the world.
  void GenerateBirthplace();
  // Mostly an IIHF member by population and quality, rarely any larger nation; none when it
  // equals his nationality.
  void GenerateSecondNationality();
  // The jersey number he asks for, by his best position.
  void GeneratePreferredJersey();

  // Archetype, potentials, levels and personality of a new player (playerpotentials.cpp).
  // The template by his best position from the weighted archetype table; quality above 2
  // never draws an enforcer, and outside Canada and the United States an enforcer is mostly
  // replaced by a technical style. A quality of -1 means none.
  void ChooseArchetype(int quality);
  // Potentials from a quality tier drawn by his nation's tier weights (850 at most); nothing
  // without a nation.
  void GeneratePotentials();
  // Potentials of a requested player from the league and quality (1..10); `variedTotal`
  // draws the total from four uniform draws instead.
  void GenerateRequestedPotentials(const CLeague* league, int quality, bool variedTotal);
  // Group levels drawn below his potentials.
  void GenerateLevels();
  // Group levels of a requested player, nearer his potentials the older he is.
  void GenerateRequestedLevels(bool topLeague);
  // Group levels of a draft prospect, lower with `lower`.
  void GenerateProspectLevels(bool lower);
  // Every personality value moved a little, rarely much.
  void RandomizePersonality();
  // The personality of a requested player moved around its template values.
  void AdjustRequestedPersonality();
  // Aggression, professionalism, determination and temperament scaled by his potential over
  // his mental level (1 with a mental level of 0), within 1..20.
  void ScaleMentalToPotential();
  // Up to four rating points moved from one rating to another.
  void ShuffleRatings();

  // Ratings from templates (templateratings.cpp). Unset ratings and personality values (0;
  // aging and ambition also 1) take his template's values; then each group's filled ratings
  // are moved one by one toward the sum its level asks for (level / 50 x members), preset ones
  // never. Nothing without a template.
  void FillRatingsFromTemplate();

  // Completion and quality-based players (playercompletion.cpp).
  // Fills what he lacks for the league (null: positions, hand, birthplace, size and archetype
  // only): positions, hand, an age within its rules, birthplace, size, archetype, group levels
  // (fixed totals with `fixedLevels`) and, with `withPotentials`, potentials up to his nation's
  // cap (higher with `youthBonus`). What is set stays.
  void CompletePlayer(const CLeague* league, bool fixedLevels, bool youthBonus, bool withPotentials);
  // Rebuilds his personality, positions, hand, archetype, potentials, levels and ratings from a
  // quality grade (1..10; -1: the league's own, CLeague::GetQualityLevel) and a position (-1:
  // drawn). `leagueIndex` serves only that grade.
  void GenerateByQuality(int leagueIndex, int quality, int positionIndex);

  // Fictional and tryout players (fictionalplayers.cpp), on a record in the player list.
  // A complete new player of `age` (at least 14) for team `teamId` (-1: none) with a junior
  // contract of 3000 a year in a major junior league, else 1000.
  void GenerateFictionalPlayer(qint32 teamId, int age);
  // A tryout player of the position for the team, of an age its rules allow (with `prospect`
  // just below the prospect age); no contract.
  void GenerateTryoutPlayer(int positionIndex, qint32 teamId, bool prospect);
  // Moves a new player to a team of his nation's under-14 league, likeliest one near his
  // birthplace whose parent club thinks well of him, with a junior contract of 1000 there.
  void PlaceWithRegionalTeam();

  // Requested players (requestedplayers.cpp): a player of the league, nation, position (0..5)
  // and quality; empty first or last name: random names, else the typed names (printable text
  // of at most kMaxTypedNameLength characters) from the name table, added once when missing.
  void GenerateRequestedPlayer(const CLeague* league, const CNation* nation, quint16 positionIndex, quint16 quality,
                               const QString& first, const QString& last);
  static constexpr int kMaxTypedNameLength = 40;

  // Junior players (juniorplayers.cpp): a complete young player for the team (null: nothing),
  // born near its home, with a junior contract of 3000 a year in a major junior league, else
  // 1000; `youthBonus` raises his potentials.
  void GenerateJuniorPlayer(const CTeam* team, bool youthBonus);
  // A new draft prospect of the nation (a nation index): a complete young player without a
  // team or contract, born near a city of the nation (world/leagues/madeupdrafts.cpp).
  void GenerateDraftProspect(int nationIndex);

  // A random young player of the nation on a fresh record (younggenerator.cpp): position,
  // age (14 or older while the world has an active amateur league, else 17 or older), birth
  // city, size, template, potentials, ratings, personality and name. Returns his major role
  // (DeterminePlayerType). A null nation leaves nationality and birth city unset.
  qint32 GenerateYoungPlayer(const CNation* nation);

  // His section of an online-league team file (teamfileplayer.cpp); keyTeam is the team the
  // file stands for. The export writes the two change flags and, when set, what a manager may
  // have changed; it changes nothing and answers true. The import reads one section, checks it
  // whole and applies it, then clears both flags; a damaged section, or one that speaks for a
  // player the key team does not hold, changes nothing and answers false.
  bool ExportToTeamFile(qint32 keyTeam, QDataStream& out) const;
  bool ImportFromTeamFile(qint32 keyTeam, QDataStream& in);

  // Game ratings, energy and condition (gameratings.cpp). Game copies never fall below 1.
  // Game set-up: the game copies (raised in leagues whose average levels are below 13, fighting
  // lowered in leagues with few fights), energies 100, score 50, penalty timers cleared.
  void PrepareForGame(CGame* game, const CLeague* league, bool home);
  // Both energies from his condition and game stamina; called right after PrepareForGame.
  void InitGameEnergy();
  // Adds `amount` seconds to the shift energy up to its cap, or with `full` fills it.
  void RestoreShiftEnergy(int amount, bool full);
  // The cap RestoreShiftEnergy fills up to: by game stamina, lower once the game energy is spent.
  int ShiftEnergyCapNow() const;
  // Lowers the offensive, defensive and physical game copies (and teamplayer) by the band of
  // the shift energy; more once the game energy is spent.
  void ApplyFatiguePenalty();
  void LowerPhysicalPresence();  // game bravery, strength, hitting and screening - 1
  void LowerComposure();         // game bravery, determination and fighting - 1
  // End of game: the condition he loses for the game energy he has left.
  void ApplyGameConditionLoss();
  void RecoverConditionDaily();  // one day of recovery
  // One day of his injury; at 0 days left he heals and becomes more prone to injury.
  void AdvanceInjuryDay();

  // Goalie condition and shot values (goaliecondition.cpp).
  void RecoverGoalieConditionDaily();
  // Game day of a goalie below full condition: by a roll against his condition his goalie and
  // mental game copies drop by 1.
  void ApplyGoalieGameDayForm();
  // Mean of game positioning, reflexes and the copy that meets the shot kind (0 blocker, 1 low
  // shots, other glove); 80 % of it when `reduced`.
  double GetGoalieSaveValue(quint16 kind, bool reduced) const;
  // Game shooting accuracy, or with `tendency` the game getting open weighed by how much he
  // leans to shooting; never negative.
  double GetShotChoiceValue(bool tendency) const;
  quint16 GetConditioningValue() const;  // the "Conditioning" columns
  quint16 GetHockeySenseValue() const;   // the "Hockey Sense" columns
  int GetSkatingValue() const;           // (acceleration + balance + speed) / 3 of the true ratings

  // Game performance score (gamescore.cpp).
  // Moves gameScore by the action code (0..76), his player type shading the amount; kept in
  // 1..100. Codes 68 to 76 are the end-of-game ones.
  void AddGameScore(quint16 code) {
    const quint16 type = majorRole;
    if (Q_LIKELY(type < kMajorRoleCount && code < GameScoreTable::kFirstDeduction)) {
      // The common case: a tabled code without an end-of-game deduction.
      if (kGameScoreTable.moves[type][code]) {
        gameScore += kGameScoreTable.change[type][code];
        if (gameScore > GameScoreTable::kMax) gameScore = GameScoreTable::kMax;
      }
      if (gameScore < GameScoreTable::kMin) gameScore = GameScoreTable::kMin;
      return;
    }
    AddOtherGameScore(code);
  }
  // AddGameScore of another major role or code.
  void AddOtherGameScore(quint16 code);
  // The last five stored game scores, oldest first: "-/-/70/65/80".
  QString GetRecentScoresText() const;
  // Mean stored game score of his game lines of the league (leagueIndex, or his team's): kind 0
  // every league game, 1 pre-season games, 3 the league's playoffs. Skaters answer for filter -1
  // and 0, goalies for -1 only; otherwise, and without lines, 0. Rebuilds the scratch totals.
  double GetAverageGameScore(quint16 kind, qint32 leagueIndex, qint32 filter);

  // Ratings, ability and type (playerability.cpp)
  // Group composites on the 0..1000 scale. With `potential` the potential-adjusted variant:
  // the group scaled toward what his potentials and age promise. The mental group is the
  // goalie set for a goalie.
  quint16 GetOffensiveRating(bool potential) const;
  quint16 GetDefensiveRating(bool potential) const;
  quint16 GetPhysicalRating(bool potential) const;
  quint16 GetMentalRating(bool potential) const;
  quint16 GetGoalieRating() const;
  // Recomputes his ability (stars 1..11), with `potential` his potential, with `noise` the
  // sort score (the value with his scouting error applied).
  void CalcAbility(bool potential, bool noise);
  // Recomputes his overall rating (0..1000), with `potential` also his overall potential.
  void CalcOverallRating(bool potential);
  // Brings every rating and personality value above what any career reaches (99) down to it:
  // for a player read from a file or edited.
  void ClampRatingsToScale();
  // Sets his major role from his template and ratings and returns it.
  quint16 DeterminePlayerType();
  bool IsBalancedType() const;   // major roles 6..9
  bool IsDefensiveType() const;  // major roles 10..12
  bool IsSkater() const { return position != kPositionGoalie; }
  bool IsDefenceman() const { return position == kPositionLeftDefence || position == kPositionRightDefence; }
  bool IsForward() const { return position > kPositionRightDefence; }
  // "G", "LD", "RD", "LW", "C", "RW"; with `mergeDefence` "D" for both defence positions;
  // empty while unset.
  QString GetPositionAbbreviation(bool mergeDefence) const;
  QString GetPositionName() const;  // "Goalie", "Defenceman", "Left Wing", ...; empty while unset
  // "goalie", "defenceman", else "center" when his best position is C, else "winger".
  QString GetPositionGroupWord() const;
  // "G" when his goalie rating is 15 or more; else his skater positions rated 15 or more,
  // best first, joined with "/".
  QString GetPlayablePositionsText() const;
  // Draws his scouting error (-40..40 percent), smaller the older he is; at most 10 for a
  // player from outside Europe and North America.
  void RollScoutingError();
  // Whether he counts as a rookie in the league, from his regular-season lines there.
  bool IsRookie(int league) const;

  // Computer lineup values (lineupvalues.cpp), on the star scale of his estimated ability.
  // The line value: ability plus an allowance for the development that playing time brings,
  // bounded by the league's age limit, plus his limited-ice-time count / 100. gameType is the
  // CGame type (1 pre-season, 3 playoffs, 5 relegation; others change nothing).
  double CalcGameDevelopmentAmount(quint16 gameType) const;
  // The dress value for the coming game (null: none): ability plus the head coach's and the
  // situation's preferences. Draws one random number when a game is given and his club lets
  // its coach vary the choice. `clubGames` keeps what the value reads of his club's schedule
  // for the next player of the same club (a lineup's players, the schedule unchanged meanwhile).
  struct ClubGames {
    const CTeam* club = nullptr;
    int sinceLastWeek = 0;  // the club's games of the last week before today
    const CGame* lastPlayed = nullptr;
  };
  double CalcDressValue(const CGame* game, ClubGames* clubGames = nullptr) const;

  // Statistics lines of the games he plays (playerstatlines.cpp).
  // This season's line of his team and the game's competition, made when missing; null for a
  // game that keeps no season line.
  CSkaterStatLine* FindOrMakeSkaterSeasonLine(const CGame& game);
  CGoalieStatLine* FindOrMakeGoalieSeasonLine(const CGame& game);
  // Adds one event's figures to his current lines. Without a current season line the season
  // line is found or made here and counts the game (a goalie's only with creditGame). Without a
  // current game line, a player dressed for `game` (a goalie credited as a skater) has the
  // figures on his skater line of this game, made on the first credit and never made current;
  // anybody else has them on the season line only.
  void AddSkaterGameStats(const CSkaterGameLine& delta, const CGame& game);
  // The skater line of `game` that AddSkaterGameStats made for him without a current game line;
  // null when it made none. The open form makes it (counting the game) when missing.
  CSkaterGameLine* FindSkaterCreditLine(const CGame& game) const;
  CSkaterGameLine* OpenSkaterCreditLine(const CGame& game);
  // The same for a delta that holds only seconds (even strength, power play, short-handed, off
  // the ice), without summing the other counters.
  void AddSkaterGameTimes(const CGame& game, qint32 evenStrength, qint32 powerPlay, qint32 shortHanded, qint32 offIce);
  void AddGoalieGameStats(const CGoalieGameLine& delta, const CGame& game, bool creditGame);
  // His team in `league` (-1: his team's league): for a league given, his current team when it
  // plays there; else the team of his line there with the highest order (any season), his
  // current team when he has no line there. Null when that index names no team.
  CTeam* GetLastTeamInLeague(int league) const;
  bool HasEverPlayedForTeam(int team) const;
  bool HasPlayedForTeam(int team, quint16 season) const;  // season 0: any season
  // The full league with the most regular-season games of his career; null when none has a
  // game. Leaves his totals holding the last league examined.
  CLeague* GetMainCareerLeague();

  // All-star selection (allstarscore.cpp)
  // His score for the league's all-star teams: over this season's regular-season lines in the
  // league, what his games scored above an ordinary game's 50 (allstarscore.cpp).
  double CalcAllStarScore(int league) const;

  // Position ratings and fitness to play (playerstatus.cpp)
  // One value of his position-rating table (column 0: his rating at that position); 0 for a
  // position or column outside the table.
  quint16 GetPositionRating(int position, int column = 0) const;
  // Stores one value of that table, growing a short table; nothing for a position or column
  // outside it.
  void SetPositionRating(int position, quint16 value, int column = 0);
  // Healthy, or playing hurt with an injury reduction of at most 20.
  bool IsFitToPlay() const;
  // One practice roll at a position (0 G .. 5 RW) he played out of position: the rating there
  // grows by 1 with a chance of coachability / 4 + 4 percent, to at most 20 (another skater
  // position at 20 then drops to 19); his position becomes his best one.
  void PracticePosition(quint16 position);

  // List lines and status texts (playerlistlines.cpp)
  // "First Last - Pos: C - Age: 24 - Contract: $900,000 - Length: 2", led by "Rights: " with
  // `rightsOnly`.
  QString GetTradeListLine(bool rightsOnly) const;
  // Empty when healthy; "DtD, <reduction>", "Out, <n> days; IRL <m> days left" on the injured
  // reserve list, else "Out, <n> days".
  QString GetInjuryText() const;
  QString GetAmateurStatusText() const;  // "College Leagues", "Junior Leagues", "European Junior", "None"
  // A new player's amateur status: drawn by his nation and level while he has none (one draw
  // always), then forced by the kind of his team's league (college, major junior, junior A).
  void InitAmateurStatus();
  // When and at which fee the team can sign him out of his franchise team's league: a numeric
  // date, "<date> / <fee>", "Signing not Possible" or "None"; "-" without the team's league.
  QString GetSigningStatusText(const CTeam* viewingTeam) const;
  // Until when the team keeps the rights to him from its league's draft, while he has not played
  // in the league (with the transfer fee from his franchise team's league when there is one);
  // " - " otherwise.
  QString GetDraftRightsText(const CTeam* viewingTeam) const;

  // Daily and monthly steps of the day advance (world/players/dailysteps.cpp).
  // The ice-time check of an ambitious player settled with his team: over the last month his
  // ice time per game (a goalie: his share of starts in the games he dressed for) against what
  // his roles lead him to expect adds or removes "Insufficient Icetime" or "Icetime".
  void CheckIceTime();
  // Full reports of teams other than his own and his franchise team grow stale: with a chance
  // of one percent per week of age a report loses its full state, its error moves away from 0
  // and its estimates grow.
  void AgeOtherTeamsReports();
  // Rights to him from a league's draft lapse (rights team -2) when the team holding them is
  // not his franchise team and he never played in that league: with collegeRule, for a player
  // of a college franchise, more than three seasons after the draft year; without it, for
  // everybody else, more than one season after it.
  void ExpireDraftRights(bool collegeRule);
  // Rolls his resistance to leaving his home system: 1..90 with a franchise team, plus
  // (loyalty - adaptability + 20) x 2 and the mood / 5, rounded; returns the new value.
  quint16 CalcStayHomeValue();
  // One day off every held mood event (9999 days: until removed); a run-out event leaves with
  // its effect. On the 5th of a month an event may escalate into its next kind.
  void AgeMoodEventsDaily();
  // A teenager's monthly chance to grow an inch, by his height and age (14..20; none in a
  // historical game).
  void RollHeightGrowth();
  // Aging decline: each group's counter falls by a step set by his personality; once it holds
  // a rating point the counter restarts at 0 and one rating of the group, the higher ones
  // likelier, falls by 1. The skill step covers a skater's offensive and defensive groups and
  // a goalie's goaltending, the physical step a skater's physical group (nothing for a goalie),
  // the mental step either's mental group. With `report` the texts of the falls joined by ", ".
  QString ApplySkillDecline(bool report);
  QString ApplyPhysicalDecline(bool report);
  QString ApplyMentalDecline(bool report);
  // Lowers the rating with that development index by 1 (never below 1; aggression one time in
  // ten, temperament below 14 one time in ten) and returns its text, e.g. "Speed - 1"; empty
  // when nothing fell. A lost skating rating may put on weight.
  QString DecreaseRating(quint16 index);
  // Weight gain after a skating rating changed: `trained` for a gain of strength, stamina,
  // pokecheck or goalie stamina (more when he is strong for his build), else a loss. Nothing
  // in a historical game, above a body-mass index of 29 or without a height.
  void AdjustWeight(bool skater, bool trained);
  // Every human-run team's report on him is rewritten by its best scout (else its head coach).
  void RefreshScoutingReports();
  // The month's development, read by the month-end report; not saved.
  bool developedThisMonth = false;
  qint32 improvedAttribute = -1;  // development index of the rating raised this month, -1 none
  qint32 improvedPosition = -1;   // 1 left defence, 2 right defence gained this month, -1 none
  quint8 monthlyDeclineMarker = 0;

  // Match-engine work data; not saved.
  quint8 engineFlag = 0;
  QVector<quint16> engineValues;
  QVector<QVector<qint32>> engineTables;
};

// Players who became staff members today (CPlayer::MoveToRetiredList); the day's staff job
// creates one fewer new staff member per count and resets it to 0.
extern quint16 g_NewStaffFromPlayers;

// One player section of a team file read into scratch, so that a file is checked whole
// before any player changes (teamfileplayer.cpp).
struct TeamFilePlayerSection {
  bool changed = false;
  bool contractsChanged = false;
  quint16 jersey = 0;
  qint32 franchiseTeamId = kNoIndex;
  qint32 team = kNoIndex;
  qint32 rosterStatus = 0;
  bool dressed = false;
  quint16 contractStateA = 0;
  qint32 contractStateB = -1;
  qint32 terminationClauseLeague = kNoIndex;
  quint16 contractStateD = 0;
  QList<CPlayer::RightsEntry> rights;
  qint32 loanTeam = kNoIndex;
  qint32 position = -1;
  bool answered = false;
  qint32 primaryTrainingFocus = -1;
  qint32 auxIndexB = -1;
  QVector<CContract> contracts;  // row 18 with the changed flag, else the key team's offers
  QList<CPlayerTransaction> transactions;
  quint16 contentment = 0;
  qint32 mood = 0;
  QList<quint16> moodEvents;
  quint16 majorRole = 0;
  quint16 supplementaryRole = 0;
};

// Reads one section; false when the stream is damaged or a count is out of bounds.
bool ReadTeamFilePlayerSection(QDataStream& in, TeamFilePlayerSection& section);
// The section may be applied to `player` for a file of `keyTeam`: the player is the key team's
// (its franchise or rights), every index names a record of the world and every value lies in
// its range; an offer-only section may also name another team's player, for offers of the key
// team. An empty reason when acceptable, else why not.
QString CheckTeamFilePlayerSection(const CPlayer& player, qint32 keyTeam, const TeamFilePlayerSection& section);
// Applies a checked section and clears both change flags.
void ApplyTeamFilePlayerSection(CPlayer& player, qint32 keyTeam, const TeamFilePlayerSection& section);
// The sections of every player of the world's player list in list order, and their import:
// all sections are read and checked first and applied only when the whole list is sound.
// A refused file changes nothing; *error (may be null) then names `fileName` and the reason.
void ExportPlayersToTeamFile(qint32 keyTeam, QDataStream& out);
bool ImportPlayersFromTeamFile(qint32 keyTeam, QDataStream& in, const QString& fileName, QString* error);
// The import in two steps, so that a whole team file can be checked before anything changes:
// every section read and checked into `sections` (false with *reason set, nothing changed),
// then applied.
bool ReadPlayersFromTeamFile(qint32 keyTeam, QDataStream& in, QVector<TeamFilePlayerSection>& sections,
                             QString* reason);
void ApplyPlayersFromTeamFile(qint32 keyTeam, const QVector<TeamFilePlayerSection>& sections);
