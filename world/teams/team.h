#pragma once
#include <QColor>
#include <QDate>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QDir;

#include "world/records/store/fwd.h"
#include "world/teams/teamstatline.h"
#include "world/teams/teamtypes.h"

class QDataStream;
class QDate;
class QPixmap;

// Management areas the computer may handle for a team (CTeam::IsAreaHandledByAi).
constexpr int kLineupArea = 0;
constexpr int kRosterMovesArea = 1;
constexpr int kTransactionsArea = 2;
constexpr int kTradesArea = 3;
constexpr int kTacticsArea = 4;
constexpr int kDraftArea = 5;
constexpr int kScoutingArea = 6;
constexpr int kTrainingArea = 7;

// A team of the world (or an all-star team). Its id is its index in the team list; players,
// staff, games and draft picks refer to it by that id. Player pointers point into the player
// list and are not owned; the team owns its history entries, competition records and logo.
// Fields marked "not saved" are work values that the team record file does not carry.
class CTeam {
 public:
  CTeam();
  ~CTeam();
  CTeam(const CTeam&) = delete;
  CTeam& operator=(const CTeam&) = delete;

  void SetDefaultZoneTable();

  // The computer handles management area `area` (kLineupArea .. kTrainingArea): by the human
  // general manager's keep flags, else by a human parent-team manager's table for this team.
  bool IsAreaHandledByAi(int area) const;
  // The team's general manager (GetGmIndex) is a human manager.
  bool IsHumanControlled() const;
  // The seven result counts of `season` (wins, losses, ties, overtime wins and losses, shootout
  // wins and losses) from its history entry, or of the current season for -1; false when the team
  // keeps no entry of that season.
  bool GetSeasonResults(int season, quint16 counts[7]) const;

  // The template the gameplan names for a phase (0..3) and score state (0..4); null for 9999,
  // an index outside the template list or an argument out of range.
  CTacticTemplate* GetGameplanTemplate(int phase, int scoreState) const;
  // The first report in the player's report list written for this team; null when none (or
  // without a player).
  CScoutingReport* FindScoutingReport(const CPlayer* player) const;
  // That report, or a new empty one of this team appended to the player's list.
  CScoutingReport* FindOrAddScoutingReport(CPlayer* player);

  // The stored record (teams.dat, allstarteams.dat, team files); `version` is the team-file
  // version of the file being read, and the writer always writes the newest layout. Records of
  // version 0 carry scouting reports: with `reports` given they are handed over there (their
  // team set) for the caller to attach; otherwise they are attached to their players at once.
  void Read(QDataStream& in, qint32 version, QList<CScoutingReport*>* reports = nullptr);
  void Write(QDataStream& out) const;
  // The online league's roster page of this team (rosterpage.cpp), written into `folder` (the
  // pages' "teams" folder) for `league`, the team's own league: skaters by position, then
  // goalies, with their contracts and this season's regular-season totals in the league.
  void WriteRosterHtml(const QDir& folder, const CLeague* league) const;
  // The first-year salaries of this team's open offers (status 3) on the world's players.
  qint32 SumOpenOfferSalaries() const;

  // Identity: abbreviation, image names and colours.
  // Sets the three abbreviations to the first free candidate built from the name and the
  // nickname; leaves them unchanged when every candidate is taken.
  void CreateUniqueAbbreviation();
  // The key that matches the team with its historical records.
  QString GetSecondAbbreviation() const { return abbreviation2; }
  QString GetJacketImageName() const;
  QString GetJerseyImageName() const;
  QString GetCapImageName() const;
  QString GetHelmetImageName(bool nicknameOnly, bool away, bool goalie) const;
  // Empty when the team's name gives no usable file name.
  QString GetLogoFileName(bool withExtension) const;
  QColor GetPrimaryColor() const { return primaryColor; }
  QColor GetSecondaryColor() const { return secondaryColor; }
  QColor GetTextColor() const { return textColor; }
  QColor GetJerseyMainColor() const { return jerseyColor1; }
  QColor GetJerseySecondColor() const { return jerseyColor2; }
  QColor GetJerseyThirdColor() const { return jerseyColor3; }
  QColor GetHelmetMainColor() const { return helmetColor1; }
  QColor GetHelmetSecondColor() const { return helmetColor2; }
  // Takes a random line of "teamcolours.csv" as the eight colours; false (nothing changed)
  // when the file is missing or no line holds a colour, with "teamcolours.csv: missing" or
  // "teamcolours.csv: no usable lines" in *problem.
  bool SetColoursFromColourFile(QString* problem = nullptr);

  // Logo: the team's picture in the open game's "logo_teams" folder, kept by the logo cache
  // mode. GetLogoPixmap never fails: without a picture it gives an empty one.
  bool HasLogo() const { return logo != nullptr; }
  QSize GetLogoSize() const;
  const QPixmap& GetLogoPixmap();
  bool LoadLogoPixmap();
  void ReleaseLogoPixmap();

  // History leaders (teamleaders.cpp). Every player who ever played for the team (code 501..533
  // skater, 601..614 goalie career totals with the team; 800..809 nobody, their sort values
  // reset), sorted by the code's statistic where it has one; the totals stay filled.
  void GetCareerLeaders(QList<CPlayer*>& out, int code) const;
  // The players of the team's regular season `season` (0: the current one) with their season
  // totals with the team: skaters below code 534, goalies above 600; sorted only for goals
  // (518), assists (519) and points (521).
  void GetSeasonPlayers(QList<CPlayer*>& out, int code, int season) const;

  // The first unplayed game of today with this team, searched in the league's schedule, then
  // its playoff, pre-playoff, relegation, pre-relegation and interleague tournaments.
  bool HasUnplayedGameToday() const { return GetTodaysGame() != nullptr; }
  CGame* GetTodaysGame() const;

  // "Name Nickname", "Nickname Name" when the nickname goes first, the name alone without a
  // nickname; of `season` from its history entry (the current name when there is none), of
  // the current season for -1.
  QString GetFullName(int season = -1) const;
  // The name without nickname of `season` from its history entry; the current name for -1, the
  // current season or a season without an entry (or with no name recorded).
  QString GetNameInSeason(int season) const;
  // The average attendance the team's figures are built on.
  qint32 GetAttendanceBase() const { return averageAttendance; }
  // Whether the team may offer the player a contract now (offer sheets count with
  // `allowOfferSheets`, for a computer team only while its offer-sheet flag is set).
  bool IsPlayerAvailableToSign(const CPlayer* player, bool allowOfferSheets) const;
  // Team contract offers, rights and offer sheets (teamoffers.cpp)
  // Index in the player's contracts of this team's first open offer to him; -1 when none.
  int GetContractOffer(int playerIndex) const;
  // The player's rights in this team's league are held by this team or nobody, or the league
  // has no draft.
  bool CheckPlayerRights(const CPlayer* player) const;
  bool CanAffordOffer(const CPlayer* player, const CContract* offer) const;
  // This team, holding his rights, matches the offer sheet `offer` another team gave him.
  void match_offer_sheet(CPlayer* player, CContract* offer);
  // Pays the draft-pick compensation for the offer sheet player `playerIndex` signed with it.
  // Only picks this team still owns move; the news names the picks that moved.
  void PayOfferSheetCompensation(int playerIndex);
  // His age by birth year lies within the rules' limits; the top year above the maximum age
  // only with both flags set while the team has over-age places left. True without a player.
  bool KiCheckPlayerMinMaxAge(int playerIndex, bool allowOverage, bool countOverage) const;
  // Younger than the rules' prospect age at the league's first scheduled game (today without
  // one); false without rules.
  bool IsProspect(const CPlayer* player) const;
  // The fee this team pays to take the player from his franchise team; 0 when none is due.
  qint32 GetTransferFee(int playerIndex) const;

  // Contract-offer and trade eligibility (offereligibility.cpp)
  // Why this team cannot offer the player a contract now; never empty.
  QString GetContractOfferRefusalText(const CPlayer* player) const;
  bool CanTradeForPlayer(const CPlayer* player) const;
  // Recent trades: rows (player id, team id, days left) of players a human-run team received.
  void AddTradedPlayer(qint32 playerId, qint32 teamId);
  bool IsRecentlyTraded(qint32 playerId) const;
  // Whether the computer may go after players whose rights another team holds.
  void UpdateOfferSheetFlag();
  // Players at or over the rules' maximum age: with contracts of this team (the contract of
  // next season with `nextSeason`), and other players' open offers from it.
  quint16 CountOverAgePlayers(bool nextSeason) const;
  // Releases the weakest over-age players beyond the rules' over-age limit.
  void ReleaseExcessOverAgePlayers();
  // A buyout without compensation, with its news; `byManager` as ReleasePlayerByManager.
  void ReleasePlayerWithNews(CPlayer* player, bool byManager = false);
  // The first weak position ("Goalie" .. "Right Wing"), or "none.".
  QString GetWeaknessText() const;
  // Lowest ability estimate in the organisation for a position group (-1 all, 0 G .. 5 RW);
  // 99 when nobody fits.
  double GetWeakestAbility(int group) const;
  // The yearly salary this team would offer the player.
  qint32 GetSalaryOfferFor(int playerIndex) const;
  // Computer general manager lookups used above (world/gm).
  // Staff index of the general manager: his slot, else the head coach's, else the first of the
  // team's staff in role 0 or 1; -1 when none.
  qint32 GetGmIndex() const;
  // The player is on the team's expansion-draft protection list.
  bool IsPlayerProtected(const CPlayer* player) const;
  // The computer, holding the player's rights, matches the offer sheet `offer` he accepted
  // (world/gm/offersheetdecision.cpp).
  bool WantsToMatchOfferSheet(CPlayer* player, CContract* offer);

  // Roster comparisons (the counts are among the ranking queries below)
  // His age at the first regular-season game of the team's league (today without one) is below
  // the league rules' minimum age; false without league or rules.
  bool IsTooYoungForLeague(const CPlayer* player) const;

  // Standings points and competition records
  // The points of a result kind under the rules of the team's league: the low 16 bits of the
  // rules value, added to the season line's points (16-bit, wrapping). Without a league or
  // rules the add changes nothing and the get answers 0.
  void AddPointsWin();
  void AddPointsOvertimeWin();
  void AddPointsShootoutWin();
  void AddPointsOvertimeLoss();
  void AddPointsShootoutLoss();
  void AddPointsTie();
  quint16 GetPointsWin() const;
  quint16 GetPointsOvertimeWin() const;
  quint16 GetPointsShootoutWin() const;
  quint16 GetPointsOvertimeLoss() const;
  quint16 GetPointsShootoutLoss() const;
  quint16 GetPointsTie() const;
  // A player's game line into the competition record of `key` (the first of that key, whatever
  // its kind; created with `kind` and `key` when there is none).
  void AddSkaterLineToCompetition(const CSkaterGameLine& line, quint16 kind, qint32 key);
  void AddGoalieLineToCompetition(const CGoalieGameLine& line, quint16 kind, qint32 key);
  // The team's line of a finished game into the competition record of the game's key (kind 1);
  // without one into a new record (kind 8 for a relegation game, else 9). Returns the record
  // that received it; null without a game.
  CTeamStatLine* AddGameLineToCompetition(const CTeamStatLine& gameLine, const CGame* game);

  // Team results, records and small lookups
  // All wins (regulation, overtime, shootout) over the seven results of the season line; 0
  // without games.
  double GetWinPercentage() const;
  // statTotals := the sum of the competition records of `key` (-1: all records).
  void CalcStatTotals(qint32 key);
  // The first competition record of kind 1 with that key (-1: any key), or null.
  CTeamStatLine* FindCompetitionRecord(qint32 key) const;
  // The earliest unplayed game of the team: league schedule first, then every tournament in list
  // order; of equal dates the first found.
  CGame* GetNextGame() const;
  // The latest played meeting of `type` with the opponent: league games with this team at home
  // (venue 1) or away (venue 2), and any game of the current league's tournaments. "None" when
  // there is none.
  void GetLastMeetingText(const CTeam* opponent, QString& text, quint16 venue, quint16 type) const;
  CTeamHistoryEntry* GetLastHistoryEntry() const;
  // The league of the team's history entry of `season`; 9999 when there is none.
  quint16 GetHistoryLeague(quint16 season) const;
  // Titles won in the team's present league.
  quint16 CountChampionships() const;
  // The team level 1..100 from budget, best players, recent history, titles and league; stored
  // in levelValue. 0 (and levelValue 0) without a league.
  quint16 CalcTeamLevel();
  // In a league of prestige above 0.65, each of the team's players below 20 in big games gains 1
  // with a chance of 4 in 20.
  void RaiseBigGamesAfterTitle();
  // No player of the team (retired or not) wears the number.
  bool IsJerseyNumberFree(quint16 number) const;
  void RemoveFromProtectionList(const CPlayer* player);
  // The team's players who are not retired and are injured, in player-list order.
  QList<CPlayer*> GetInjuredPlayers() const;
  // Staff index of the team's general manager and head coach in one person (role 0); -1 none.
  int GetGmCoachIndex() const;
  bool HasAccurateScoutingReport(const CPlayer* player) const;
  void ResetGameplan();
  // The home (away false) or away helmet template id of the uniform images; 0 or less: none.
  qint32 GetHelmetTemplateId(bool away) const;
  void SetHelmetTemplateId(qint32 templateId, bool away);
  QString GetHelmetPicturePath(bool away) const { return helmetPicturePath[away ? 1 : 0]; }
  void SetHelmetPicturePath(const QString& path, bool away) { helmetPicturePath[away ? 1 : 0] = path; }

  // Team ranking, schedule and area queries
  // The teams named in the parent slots, in slot order.
  QList<CTeam*> GetParentTeams() const;
  // Other franchise-roster players with a higher ability estimate: goalies, or skaters when
  // `skaters` is set.
  quint16 CountBetterPlayers(const CPlayer* player, bool skaters) const;
  // Other franchise-roster players with more leadership + professionalism.
  quint16 CountTeammatesRankedAbove(const CPlayer* player) const;
  // Other franchise-roster players with a higher fighting rating.
  quint16 CountBetterFighters(const CPlayer* player) const;
  // The role class the player would have among the team's players by overall rating: 0 top two,
  // 1 next four, 2 to the 17th, 3 beyond; 4 (was 2) or 5 for a player under 21 in a league whose
  // maximum age is above 30. 2 without a player.
  int GetExpectedRole(int playerIndex) const;
  // 0 (protect the lead) when the lead in `game`, shifted by the coach's offensive preference,
  // is 6 or more; else 2 (attack). 2 without a game.
  int GetGameApproach(const CGame* game) const;
  // Games of the team after `date` and before today, in the league's schedule and its
  // tournaments, played or not.
  quint16 CountGamesSince(const QDate& date) const;
  // The team's latest played game (league schedule first, then the league's tournaments; of
  // equal dates the first found); null when none.
  CGame* GetLastPlayedGame() const;
  // Standings points of the team at the playoff line minus the team's own; 0 without an active
  // playoff tournament or when the line or the team is not in the standings.
  int GetPointsGapToTarget() const;
  // Whether the area (a region or continent), else the league, else the team lies in the team's
  // home area; false when none is given.
  bool IsInHomeArea(const CRegion* area, const CLeague* otherLeague, const CTeam* otherTeam) const;

  // Staff lookups for the match engine (teamstaff.cpp)
  // The staff member of this team, whatever his role, with the highest coaching value for the
  // group (0 goalies, 1 defence, 2 forwards), the first of equals; null when all are 0 or for
  // another group.
  CPersonal* GetBestCoach(quint16 group) const;
  // GetBestCoach's answer for each of the three groups, from one walk of the staff.
  static constexpr int kCoachGroupCount = 3;
  void GetBestCoaches(CPersonal* (&best)[kCoachGroupCount]) const;
  // Personnel index of the first active staff member of this team in role 0 or 1; -1 when
  // none, and always while the job is offered to a manager.
  qint32 GetGeneralManagerIndex() const;
  // Personnel index of the team's best scout by scouting skill `skill` (0 ability, else
  // potential), the first of equals; -1 when none.
  qint32 GetBestScoutIndex(int skill) const;
  // Personnel index of the team's (last) head coach, else the GM, best scout or assistant
  // (world/gm/teamlookups.cpp); -1 when none.
  qint32 GetHeadCoachIndex() const;

  // Staff quality by area (staffquality.cpp)
  // Training ratings of the coaching staff (head coach and best three assistants), at least
  // 50; for a young roster the coaches' skill with prospects weighs in.
  quint16 GetMentalStaffQuality() const;
  quint16 GetPhysicalStaffQuality() const;
  quint16 GetOffensiveStaffQuality() const;
  quint16 GetDefensiveStaffQuality() const;
  quint16 GetGoalieStaffQuality() const;
  // Average age of the active players of this team from its and its parents' franchise
  // rosters; not a number when there are none.
  double GetAverageAge() const;
  // The six shares of the ratings that `player` gets when training with `players`: skater
  // mental, goalie mental, physical, offensive, defensive, goalie; each 0..20.
  QList<int> GetTrainingShares(const CPlayer* player, const QList<CPlayer*>& players) const;
  quint16 CountAssistantCoaches() const;
  quint16 CountScouts() const;

  bool HasParentTeam() const;  // one of the parent-team slots is set

  // Texts and figures of the news and the text templates (teamnewsqueries.cpp).
  // The team's link in message bodies; nicknameMode 0 the name, 1 with the nickname, 2 the
  // nickname only.
  QString GetHtmlLink(int nicknameMode) const;
  CPlayer* GetBestPlayer() const;    // GetBestPlayerAtPosition(-1)
  CPlayer* GetBestProspect() const;  // GetTopProspect()
  // (true, false) the season's cost; (false, false) the salaries of the players who play for
  // the team; (true, true) the cap payroll, injury-list cap hits counted only up to the floor.
  qint32 GetPayroll(bool capHits, bool capMode) const;
  // The owner's goal level as text (world/gm/teamlookups.cpp).
  QString GetOwnerGoalText() const;

  // Lineup: dressed players, line builder and lineup check (lineupslots.cpp, linebuilder.cpp,
  // lineupcheck.cpp). The slot vectors hold person ids, -1 empty.
  // The computer's choice of the dressed players of a club team: the team's and its parent
  // teams' active players of this team who are fit to play, by their dress value (`game` or
  // none); an unfit player of the team loses his dressed flag. Nothing without league rules.
  void KiSetDressedPlayers(const CGame* game = nullptr);
  // The team's active players dress as many as the rules' dressed list, at least the rules'
  // goalies and the dressing's defence and forward targets for the rules' skaters.
  bool IsDressedListComplete() const;
  // Fills all ten slot vectors from the dressed players (an all-star team: its all-star roster;
  // another kind: none) for `game` or none; overwrites the players' sort scores.
  void KiSetLines(const CGame* game = nullptr);
  // True when the lineup cannot be used: `strict` false, a slot in use is empty or names no
  // player-list index; `strict` true, a filled slot names no player or one not fit to play.
  // Forward lines and defence pairs count only as many of their first three as have ice time.
  bool CheckLineup(bool strict) const;
  // The players the strict check finds not fit to play in the slots in use, each once, in the
  // order the check walks the slots.
  QList<CPlayer*> GetUnfitLineupPlayers() const;

  // Team finances (teamfinances.cpp). Money in whole units; a cap or floor of 0 or less is none.
  // Cost of the player salaries from the start of the pay period (the first of the month, today
  // on a month's last day) to the league's season end (30 days once it is past): `byPlayer` sums
  // the current salaries of the franchise players, else today's payroll per day. 0 without league.
  qint32 GetRemainingPayrollCost(bool byPlayer) const;
  // This season's payroll cost: the remaining cost by player plus the expenses to date.
  qint32 GetSeasonPayrollCost() const;
  // Payroll budget less this season's cost, plus the salaries of contracts ending this season
  // with no next contract.
  qint32 GetPayrollSpareAfterExpiries() const;
  // Cap hits of the offers players have accepted from outside the organisation, outside the
  // regular season.
  qint32 GetOfferedCapHits() const;
  // Rank in the league by payroll budget and by this season's payroll cost: "1st", "2nd",
  // "11th", "21st"; "*" after it when another team has the same value.
  QString GetPayrollBudgetRankText() const;
  QString GetPayrollRankText() const;
  // Room under this season's and next season's cap; 99000000 without a cap.
  qint32 GetCapSpace(bool taper) const;
  qint32 GetNextSeasonCapSpace(bool minorSalaries) const;
  // The team's share of the league's national TV money.
  qint32 GetNationalTvRevenue() const;
  // Charges a released player's compensation to the seasons his contract had left.
  void PayPlayerCompensation(const CPlayer* player);
  // Adds `value` to the first 2 x `seasons` entries of the compensation schedule.
  void ChargeCompensation(qint32 value, int seasons);
  qint32 GetPlayerCompensation() const;  // this season's charge
  qint32 GetStaffPayroll() const;        // yearly salaries of the team's staff
  // New-world staff budget: the staff payroll by market size, rounded up to the money step.
  void InitStaffBudget();
  // Judges the season from the standing fifth and moves the season goal; returns the class.
  quint16 UpdateResultClass();
  // The yearly update of the payroll and staff budgets at the rollover.
  void UpdateSeasonBudgets();
  // Previous result class from the season goal.
  quint16 SetResultClassFromGoal();

  // Draft-pick tables and the draft list (draftpicks.cpp). A pick is kDraftPickFields values:
  // year, round (1-based), owner. "Daft" names the second draft's table.
  // A value (column 0 year, 1 round, 2 owner) of an entry; -1 for an index outside the table.
  int GetDraftPicks(int entry, int column) const;
  int GetDaftPicks(int entry, int column) const;
  // Sets the owner of an entry; nothing for an index outside the table.
  void SetDraftPicksDirect(int entry, int owner);
  void SetDaftPicksDirect(int entry, int owner);
  // The owner of the first pick of that year and round; -1 when there is none.
  int GetDraftPickOwner(int year, int round) const;
  int GetDaftPickOwner(int year, int round) const;
  void SetDraftPickOwner(int year, int round, int owner);
  void SetDaftPickOwner(int year, int round, int owner);
  // Brings the table in line with the rounds of the league's draft: rounds beyond them are
  // dropped, missing rounds of each of the four years appended, owned by the team.
  void FitDraftPicksToRounds();
  void FitDaftPicksToRounds();
  // Drafts the first player of the draft list who is in the draft's pool; false when none is.
  bool DraftFromDraftList(CDraft* draft);
  // Removes the player from the draft list when the team picks in the draft.
  void RemoveFromDraftList(const CPlayer* player, const CDraft* draft);
  // Moves the player before the 1-based position of the draft list.
  void MoveInDraftList(CPlayer* player, int position);
  bool IsInDraftList(const CPlayer* player) const;
  // The computer's preference for drafting a player of the position, from the drafted players.
  double GetDraftPositionFactor(int position) const;
  // The player of lowest estimated potential whose rights in the league the team holds; null
  // when none. Overwrites the sort scores of those players.
  CPlayer* GetWeakestRightsPlayer() const;
  // A human-run team's scouting report on a player it drafted, composed four times.
  void ScoutDraftedPlayer(CPlayer* player);
  // The team's city becomes the first city whose id is `key`; -1 when none.
  void SetCityByKey(qint32 key);

  // Organisation rules (world/gm/organisationrules.cpp). Money in whole units.
  // The cap the team works under; 0 without one. In the regular season the stored cap of the
  // season; otherwise the rules' cap, with `cushion` plus 10 percent, which with `taper` shrinks
  // for a computer team from July on as the first regular-season game nears.
  qint32 GetSalaryCap(bool taper, bool cushion) const;
  // 1 (top fifth) .. 5 of the team in its conference table (world/gm/tryoutplayers.cpp); with
  // `closedSeason`, the table of the season its newest history entry closed.
  quint16 GetStandingFifth(bool closedSeason = false) const;
  qint32 GetPayrollRoom(bool byPlayer) const;
  quint16 CountContractsForMaximum(bool countAll) const;
  // Room for `n` more contracts under the rules' contract maximum (0 or 99: no limit).
  bool HasContractRoom(int n, bool countAll) const;
  // Free places under the rules' contract maximum; 99 when there is none.
  quint16 GetFreeContractSlots(bool countAll) const;
  // Players whose franchise team is this team, tryouts excluded.
  quint16 GetContractCount() const;
  void GetContractedPlayers(QList<CPlayer*>& out) const;
  bool CanPlayerJoinRoster(const CPlayer* player) const;
  bool CanMakeTransferOffer(const CPlayer* player) const;
  // Staff-list indexes; -1 when none.
  qint32 GetAssistantCoachIndex() const;
  qint32 GetOwnerIndex() const;
  // The longest contract in years the team may offer the player (byRosterSize: the overage
  // quota counts only when full; nextSeason: for a contract starting next season); 0 without one.
  quint16 GetMaxContractLength(const CPlayer* player, bool byRosterSize, bool nextSeason) const;
  // `teamId` (0 or more) stands in one of the parent slots.
  bool IsParentTeam(int teamId) const;
  // Team-list index of the n-th team (from 1) naming this team as a parent (in slots 1 and 2
  // only while that team is active); -1 when there are fewer.
  qint32 GetFarmTeamIndex(int n) const;
  QList<CTeam*> GetFarmTeams(bool playableOnly) const;
  // Mean true ability of the 15 best players who play for the team; 0 without players.
  double GetTopPlayersAverage() const;
  // The nation of the team's city; null when a link is missing.
  CNation* GetNation() const;
  // A human-run team's light scouting report on a player turning up where its scouts work.
  void GenerateScoutReport(CPlayer* player);
  // Adds the pending salary and other amounts to the paid counters and clears them.
  void BookPendingPayments();
  // The team holds a pre-agreement with the player: his row in preAgreementList has a positive
  // second counter.
  bool HasPreAgreement(const CPlayer* player) const;
  // Recounts the active roster: the goalie, defence and forward lists, the prospect and foreigner
  // counts, the active cap total, the offer allowance, the average overall rating and the
  // position marks. With `moveInjured` the injured leave the lines, and the long-injured (and
  // those of a group short of healthy players) go to the injury list.
  void UpdateRosterCounts(bool moveInjured);
  // UpdateRosterCounts(moveInjured) that also sums, in the same walk, the cap payroll
  // GetPayroll(true, true) gives once the counts have moved the injured; returns it. With
  // `activeRosterCount`, GetActiveRosterCount() as the counts leave it, or -1 where the walk does
  // not know it (the two-way exemption, a trace).
  qint32 UpdateRosterCountsAndCapPayroll(bool moveInjured, int* activeRosterCount = nullptr);
  // GetPayroll(true, true) from the cap hits of the active and loaned players and of the
  // injury list: the injured count up to the salary floor.
  qint32 CapPayrollOf(double roster, double injured) const;
  // The body of the two above; the cap payroll (0 without `withCapPayroll`).
  qint32 CountRoster(bool moveInjured, bool withCapPayroll, int* activeRosterCount);

  // Team upkeep (teamupkeep.cpp).
  // The payroll budget from this season's payroll: a raise by payroll band and market size,
  // at most 35 percent; in a historical world the league's budget by market size, at least
  // 1.05 x the payroll. Rounded up to the money grid.
  void UpdatePayrollBudget();
  // Four years of picks, every round of the league's first draft, owned by the team, from the
  // draft's year (the next year with `nextYear`). Empty without a draft.
  void InitDraftPicks(bool nextYear);
  // Drops rounds beyond the draft's rounds, or adds the missing ones after each year's last,
  // judging the rounds held by the pick count / 4. Nothing without a draft.
  void UpdateDraftPickRounds();
  // The team leaves the world: inactive, its lists and lineup tables empty. Players and staff
  // are not touched.
  void Dissolve();
  // A season logo exists for a year from the next season down: the held pixmap is freed for
  // a reload.
  bool RefreshSeasonLogo();
  // The first history entry of the season (compared in 16 bits); null when none.
  CTeamHistoryEntry* GetHistoryEntry(quint16 season) const;
  // The player's 1-based place in the draft list; 0 when absent.
  quint16 GetDraftListPosition(const CPlayer* player) const;
  bool HasScoutedPlayer(const CPlayer* player) const;
  // "Name (League)" with the nickname when the team always shows it; the name alone without a
  // league.
  QString GetNameWithLeague() const;

  // Organisation lookups and scouting coverage (world/gm/organisationlookups.cpp). Organisation
  // players: the franchise roster, then the parent teams' franchise-roster players who play
  // for this team; estimates as this team sees them; null when none qualifies.
  QList<CPlayer*> GetOrganisationPlayers() const;
  CPlayer* GetBestDefenceman() const;
  CPlayer* GetBestGoalie() const;
  CPlayer* GetSecondGoalie() const;
  CPlayer* GetTopProspect() const;
  CPlayer* GetBestFranchiseGoalie() const;
  CRegion* GetHomeScoutingRegion() const;
  CContinent* GetHomeContinent() const;
  bool HasScoutOnTarget(double value) const;
  bool CountScoutsOnTarget(double value, bool flag, int count) const;
  void UpdateScoutingPotentialStrength();
  void UpdateScoutingAbilityStrength();

  // Team lookups and texts (world/gm/teamlookups.cpp)
  quint16 GetActiveRosterCount() const;
  // Removes every report written for this team from the players' report lists.
  void RemoveScoutingReports();
  // Sum of this team's ability estimates of the 15 best candidates by true ability.
  double GetRosterStrength() const;
  // The candidate of highest ability estimate at `position` (-1 any), tryouts excluded.
  CPlayer* GetBestPlayerAtPosition(int position) const;
  // Total (or mean) attendance of the played regular-season home (or away) games.
  qint32 GetAverageAttendance(bool total, bool home) const;
  // Games played in the current standings: the season line's seven result counters summed.
  int GetGamesPlayed() const { return seasonLine.Games(); }
  // The name, or the nickname when `nameOnly` is false and the team always shows its nickname.
  QString GetName(bool nameOnly) const;
  // A team link from a ring of three texts: valid until three further links are built.
  const QString& GetHtmlLink(bool fullName, bool nicknameOnly, bool onDark) const;
  QString GetDraftPickName(quint16 index) const;
  QString GetDraftPickText(quint16 index, bool first) const;

  // Roster sufficiency and position marks (world/gm/rostersufficiency.cpp)
  // At least 2 goalies, 4 defencemen and 9 forwards dressed, fit and playing for the team.
  bool HasMinimumPlayers() const;
  bool HasTargetRoster();
  bool HasPlayableRoster();
  void UpdatePositionMarks();

  // Player role codes (world/gm/playerroles.cpp)
  // The major role (player type 0..14) a player joining the team would get, and the
  // supplementary role (0..8) he has on it. Not worked out yet: 0 ("None").
  quint16 CalcRoleForNewPlayer(const CPlayer* player) const;
  quint16 CalcPlayerRole(const CPlayer* player) const;
  // Whether CalcPlayerRole(player) may rank the roster's fighters, writing their sortValue; when
  // not, both role codes only read.
  static bool PlayerRoleRanksFighters(const CPlayer& player);
  // Before a season: "Starting Goalie" for the best goalie playing for the team, "Backup
  // Goalie" for the others; the supplementary roles of the organisation's players.
  void KiAssignGoalieRoles();
  void KiAssignSupplementaryRoles();

  // Daily team jobs of the computer (world/gm/dailyteamjobs.cpp)
  // A non-game injury roll for one uninjured player drawn from those playing for the team.
  void KiRollDailyInjury();
  // 30 June: the average attendance moves by the season's win share (never below 0, never
  // above the arena's capacity).
  void UpdateAverageAttendance();
  // As team two of the offer at that list index: rejects it, accepts it for a human team one
  // to finalise, or carries it out. Nothing for an index outside the list.
  void KiAnswerTradeOffer(int offerIndex);
  // The computer makes the team's pick in the running draft at that list index
  // (world/gm/draftpick.cpp): an entry, expansion or initial draft pick; nothing when no
  // player qualifies.
  void KiMakeDraftPick(int draftId);
  void ReleaseTryoutPlayers();  // ends every tryout of the team's franchise roster
  void RecallLoanedPlayers();   // brings back the organisation's players from outside clubs
  // Dressed players and lines for the next game by the lineup mode (0 both, 1 lines only).
  void KiPrepareNextGame();
  // The fields the day's walks over the teams read (the team passes, the roster checks, the
  // player pass's look-ups by team) lie together in the record's first cache lines, with the
  // day's flags and the staff slots after them.
  qint32 id = kNoIndex;
  qint32 league = kNoIndex;
  bool active = true;
  bool humanControlled = false;
  bool extensionWindowNotice = false;
  bool jobOffered = false;
  quint16 signingNeedsCount = 0;
  quint16 recentTradesCount = 0;
  qint32 todaysPayroll = 0;          // not saved
  qint32 lowWaterMark = -999999999;  // not saved
  qint32 parentTeams[kParentTeamSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
  QList<CPlayer*> franchiseRoster;  // the whole organisation
  QList<qint32> signingNeeds;       // kSigningNeedFields per row
  QList<CPlayer*> signingCandidates;
  QList<CPlayer*> drafteesToSign;
  QList<qint32> recentTrades;         // kRecentTradeFields per row
  bool rosterCheckPending = false;    // not saved: a later loop of the day checks the roster
  bool lineupRebuildPending = false;  // not saved: a later loop of the day prepares the next game
  quint16 lineupMode = 0;             // not saved: 0 dressed players and lines, 1 lines, else none

  // The day's team passes (sim/calendar/teampasses.cpp)
  bool rosterMovesPending = false;  // not saved: the player pass asks for the computer's roster moves
  bool offerSheetNotice = false;    // not saved: the offer-sheet stop, shown and cleared by the driver
  // Not saved: scratch flags of the computer's trade step (world/gm/computertrades.cpp).
  bool tradeOpen = false;  // may still start a deal of the kind being tried
  bool tradeDone = false;  // already tried as a partner, or out, for that kind
  // The month's running salary amounts into the season's expenses to date (BookPendingPayments).
  void CloseMonthAccounts();

  // The day's player pass (sim/calendar/playerpass.cpp); not saved: the human manager's player
  // ready to leave the injury list, cleared at the start of each day, -1 none.
  qint32 injuryReturnPlayer = kNoIndex;

  // Computer jobs the daily schedule starts.
  void KiCallUpPlayers();             // world/gm/callups.cpp
  void KiSendDownToSecondFarmTeam();  // world/gm/callups.cpp
  void KiUpdateTradingBlock();        // world/gm/tradingblock.cpp
  void KiSignRightsPlayers();         // world/gm/tradingblock.cpp
  void KiSignUndraftedPlayers();      // world/gm/tradingblock.cpp
  void KiOwnerSeasonReview();         // world/gm/ownerreview.cpp
  // Returns the team that lost its general manager to this hire, or null.
  CTeam* KiHireGeneralManager(bool computerOnly);  // world/gm/ownerreview.cpp
  // Returns the team that lost its head coach to this hire, or null.
  CTeam* KiHireHeadCoach();  // world/gm/ownerreview.cpp
  void KiAssignScouts();     // world/gm/ownerreview.cpp
  // Season-turn roster jobs of the computer (world/teams/seasonturnjobs.cpp); a human team is
  // left alone.
  // Under a salary cap: a team over it brings its cap hit down, then signs its young rights
  // players (KiSignCapRightsPlayers).
  void KiSeasonTurnCapMoves(const CLeagueRules* rules);
  // The contracts above the rules' maximum go and an oversized active roster is thinned.
  void KiSeasonTurnRosterReview();
  // Staff budget less staff spending and the staff payroll (world/gm/ownerreview.cpp).
  qint32 GetRemainingStaffBudget() const;
  // Places the organisation's players who play for nobody (newPlayers) or returns healed
  // players from the injury list; true when a player moved (world/gm/rostermoves.cpp).
  bool KiResolveRosterMoves(bool newPlayers);
  // The trade offer's grade 0..10 as this team sees it (sideOne: this team is team one); writes
  // the offer's answer code (world/gm/tradegrading.cpp).
  quint16 GradeTradeOffer(CTradeOffer* offer, bool sideOne);
  // The trade screen's text about this partner team (a trade) or the seller's asking price (a
  // transfer, fixed here when the offer has none); scoutIndex -1: no scout.
  QString GetTradeOfferInfoText(int scoutIndex, CTradeOffer* offer);  // world/gm/tradegrading.cpp
  // Practice injuries and training focus (world/teams/trainingfocus.cpp)
  // The daily practice-injury roll for one player of the team: true when he got an injury or
  // more injury days. Nothing is drawn while injuries are switched off.
  bool RollPlayerInjury(int unused, CPlayer* player);
  // A primary training focus for each healthy player of the team (injured: none); `keep` leaves
  // a focus already set. Nothing while a human general manager keeps training in his hands.
  void KiAssignTrainingFocus(bool keep);

  // The team's daily tasks (world/teams/teamdailytasks.cpp)
  void KiBuyOutContract();     // the five-yearly buy-out of a computer team's worst contract
  void KiBalanceFarmTeams();   // the weekly swap between neighbouring farm teams
  void CollectScoutReports();  // the weekly reports of a human team's scouts
  void KiSetMonthlyTrainingFocus();
  void UpdateTrainingMultipliers(const QList<CPlayer*>& players);
  void AccrueSalaryCap();        // the in-season growth of the season salary cap
  void ClearScoutAssignments();  // the team's scouts lose their assignments
  void CountDownRecentTrades();

  // The team's contract tasks of the day (world/teams/contracttasks.cpp)
  QDate GetExtensionWindowStart() const;  // null without a league or rules
  void RenewExpiringPlayerOffers();
  void RenewRejectedFreeAgentOffers();
  void BuildExpiringContractsList();  // the re-sign list
  void KiTryExtension();
  bool HasOpenContractOffers() const;
  void KiSignFreeAgents();
  void KiCheckOfferAnswers();
  // The team's entry-level contract for the player, appended as his last contract (an open
  // offer): his salary demand for the years of the league's entry-level table, within the
  // team's longest contract. Null without a player or the league's rules.
  CContract* SignEntryLevelContract(CPlayer* player);
  // Offer state (world/teams/offerstate.cpp)
  // The player's first record of this team that is rejected (status 5) or open with no answer
  // days left; null when none or without a player.
  CContract* GetRejectedOffer(CPlayer* player) const;
  // A foreign player (by the league's rules) who is neither deleted nor retired holds an open
  // offer of this team.
  bool HasOpenOfferToForeigner() const;
  // Open offers of this team that players from outside the franchise have agreed to.
  quint16 CountAgreedOffers() const;
  // Once the computer handles transactions: every open, unagreed offer of this team is closed
  // and its first-year salary leaves the open-offer sum.
  void CloseUnagreedOffers();
  // Neither deleted nor retired, with his rights in the team's league held by this team or this
  // team as his franchise team, and no tryout contract.
  bool IsOwnPlayerWithoutTryout(const CPlayer* player) const;
  quint16 CountOwnPlayers() const;

  // Waiver claims and roster limits (world/teams/waivers.cpp). The active roster: players not
  // retired whose team is this team and whose roster status is active.
  // Puts the id into the first empty claim slot (an id may hold two); false when all are taken.
  bool AddWaiverClaim(qint32 playerId);
  quint16 CountWaiverClaims() const;
  // The computer's daily claims on its league's waiver list; draws two numbers per candidate.
  void KiClaimWaivers();
  // Money and cap test of taking `in` and giving up `out` (either may be null).
  bool CanAffordPlayerMove(const CPlayer* in, const CPlayer* out, bool moneyTest, bool capHitMode) const;
  // Releases the contracted players above the rules' contract maximum, lowest potential first.
  void ReleaseExcessContracts();
  // Room for `n` more players on the protected list (none when the rules set no size).
  bool HasProtectedListRoom(int n) const;
  // The players counted against the protected list: those in the world whose franchise team is
  // this team or whose rights in its league it holds.
  quint16 GetProtectedListCount() const;
  // The player is one of those GetProtectedListCount counts.
  bool IsOnProtectedList(const CPlayer* player) const;
  bool IsBelowForeignerLimit() const;  // the active roster may take one more foreigner
  // The active roster's foreigners do not exceed the rules' limit for the team (none at 99).
  bool IsForeignerLimitKept() const;
  bool IsWithinForeignCap() const;        // not above the overall foreign-player cap
  quint16 CountActiveForeigners() const;  // 0 when the rules set no overall cap
  // The foreigners on the active roster under any foreigner limit of the team's league (none
  // counts as a foreigner where the limit is off), unlike CountActiveForeigners.
  quint16 CountActiveRosterForeigners() const;
  bool HasMinimumProspects() const;
  // At the rollover: of the players at or over the maximum age next season, the rules'
  // over-age allowance of the strongest stay and the rest are released.
  void ReleaseOverAgePlayers();

  // Waivers, release, rights and protection lists (world/gm/rosterbookkeeping.cpp)
  bool CheckWaiverForPlayer(int playerIndex) const;  // his id is in a waiver-claim slot
  void RemoveWaiverClaim(qint32 playerId);           // the first slot holding him only
  // Ends his time with the team, paying his compensation when asked (not for a junior
  // contract). A computer step's release: a player who played for a human-managed club leaves
  // that club's released-player notice.
  void ReleasePlayer(CPlayer* player, bool payCompensation);
  // The human manager's own release: as ReleasePlayer, without the notice.
  void ReleasePlayerByManager(CPlayer* player, bool payCompensation);
  void RemoveFromPositionLists(const CPlayer* player);
  void RemoveFromLines(qint32 playerId);
  void RemoveFromCaptaincy(qint32 playerId);
  // The manager's appointment of the player to `office` (0 captain, 1 first alternate, 2 second
  // alternate) with the captaincy mood events (world/teams/captaincy.cpp): a former holder loses
  // the office (7, 6, 5), a player moving from another office leaves it vacant and loses it, and
  // the player is named (10, 9, 8); the office's own holder is named again. Nothing for an office
  // outside 0..2 or a player outside the player list.
  void AppointCaptaincy(int office, qint32 playerId);
  // Takes back this team's open contract offer to the player (world/teams/offerwithdrawal.cpp):
  // the offer is marked withdrawn (status 5) and its first-year major salary leaves the money
  // bound in open offers. False, and nothing changed, when the team has no open offer to him.
  bool WithdrawContractOffer(CPlayer* player);
  // Appends the player to the franchise roster; a player already on it is not added twice.
  void AddToFranchiseRoster(CPlayer* player);
  void RemoveFromLeague();  // dissolves the team
  // Drops the rights of players past the rules' maximum age (age now, or by year, next season).
  void RemoveRightsMaxAge(bool byAge, bool nextSeason);
  // Trims the rights the team holds in its league to the rules' protected-list size.
  void KiClearPlayerProtectedList();
  // The expansion-draft protection list for the draft, or (onePick) one more protected player
  // for the draft's current round.
  void KiSetProtectionList(CDraft* draft, bool onePick);
  void KiChooseCaptains(bool keepBonus, bool fillOnly);
  // A concluded draft's rounds leave the pick table; a new season's picks are appended.
  void AddNewDraftPicks();
  void AddNewSecondDraftPicks();
  // The team's yearly close at the league's rollover (world/gm/seasonend.cpp): attendance and
  // popularity from the season's home games, the team level, the compensation and TV deal
  // years, the trend, the season money, the re-sign list, scouting, the owner and over-age players.
  void ProcessSeasonEnd();

  // Roster and payroll fit to the league rules (world/gm/rosterfit.cpp). Both need the league's
  // rules and do nothing without them.
  // With `keep` only an oversized active roster is thinned; without it foreigners over the limit
  // and players outside the age limits go, holes at a position and the prospect minimum are
  // filled from the first farm team or with new players, contracts are brought within the
  // minimum salary and the entry-level maximum and the payroll within the cap and the floor.
  void FitRosterToRules(bool keep);
  // Cuts the organisation's contracts until the cap hits plus a margin fit under the cap, and
  // voids the signed next contracts of a capped league.
  void FitContractsUnderCap();

  // Tryout players and small team checks (world/gm/tryoutplayers.cpp)
  // Signs a tryout player of the position (a prospect with `prospect`): a free agent, else a
  // junior player, else a new player. Returns the signed player's id.
  qint32 GetTryoutPlayer(int position, bool prospect);
  void CreateTryoutPlayer(int position, bool prospect);
  void RemoveTryoutPlayer(CPlayer* player);
  void PutSelectedPlayerOnTradingBlock();
  void ClearFromTradingBlock();
  bool HasSurplusAtPosition(int position) const;
  bool IsPlayerGoodEnoughForLeague(const CPlayer* player) const;
  bool IsDomesticPlayer(const CPlayer* player) const;
  bool IsDomesticStaff(const CPersonal* staff) const;

  // League change at the season reset (world/teams/leaguechange.cpp)
  // The league-change mark: the team moves to the other league of its relegation tournament at
  // the season reset. Kept in the stored flag of the team record.
  bool ChangesLeague() const { return storedFlag; }
  void SetChangesLeague(bool value) { storedFlag = value; }
  // Every entry of the team's line tables becomes -1.
  void ClearLines();

  // Line slots of the lineup screen (lineslots.cpp). Each setter puts the player (person id)
  // into the slot of its unit kind: where he already stood in that kind, the slot's old
  // occupant takes his place; he leaves the kinds that exclude him (forward lines and defence
  // pairs exclude each other, the goalies exclude every skater unit but the shootout). A slot
  // outside the vector changes nothing.
  void SetForwardLineSlot(qint32 player, int slot);
  void SetDefencePairSlot(qint32 player, int slot);
  void SetPowerPlay5Slot(qint32 player, int slot);    // 5-on-4 units
  void SetPowerPlay4Slot(qint32 player, int slot);    // 5-on-3 units
  void SetPenaltyKill4Slot(qint32 player, int slot);  // 4-on-5 units
  void SetPenaltyKill3Slot(qint32 player, int slot);  // 3-on-5 units
  void SetFourOnFourSlot(qint32 player, int slot);
  void SetExtraAttackerSlot(qint32 player, int slot);
  void SetShootoutSlot(qint32 player, int slot);
  void SetGoalieSlot(qint32 player, int slot);
  // Dressed active franchise players of this team who are not fit to play are undressed.
  void UndressUnavailablePlayers();

  // Top-bar and record texts (topbartexts.cpp). The two links come from rings of three texts:
  // a reference stays valid until three further links of its kind are built. Names are
  // HTML-escaped.
  // The team's link in its current name, or with the name of its history entry of `season`
  // and " 2012/2013" when there is one.
  const QString& GetTopBarTitleLink(int season) const;
  // "<record>, <points> Points, <league>" as a standings link; empty without a league.
  const QString& GetStandingsLink(bool largeStyle, bool leagueAbbreviation) const;
  QString GetRecordSummaryText() const;  // "<record>, 5 Points, <abbreviation>"
  QString GetShortRecordText() const;    // "<record>, 5 Pts"
  // The third abbreviation, or that of the history entry of `season`.
  QString GetAbbreviationForSeason(int season) const;
  // "W3", "L2" or "T1" for the run of equal results at the end of the last results; "-" none.
  QString GetStreakText() const;
  // Appends a result (kWinResult, kLossResult, kTieResult), keeping the newest ten.
  void AddLastResult(quint16 result);
  // Played regular-season home (or away) games of the league's schedule that filled the arena.
  quint16 CountSellouts(bool homeGames) const;
  // Attendance of the played regular-season home games as a percentage of the arena's
  // capacity, rounded; 0 without games or arena.
  int GetAttendancePercent() const;

  // Team creation and fictional set-up (teamcreation.cpp).
  // Identity, market and money figures of a new fictional club of `level` (0 top league, 1
  // lower); city -1 places a level-1 club as the farm team of a top-league club. Then a unique
  // abbreviation and colours from the colour file.
  void SetUpFictionalTeam(int cityIndex, CLeague* newLeague, int newConference, int newDivision, int level);
  // The club's ten staff members: general manager, owner, three scouts, head coach and four
  // assistant coaches.
  void CreateFictionalStaff();
  // New players for the club; with `initialDraft` they go to the entry drafts instead, with
  // `freeAgentPool` (professional leagues) they stay free agents.
  void GenerateFictionalRoster(bool initialDraft, bool freeAgentPool);
  // Cuts salaries to fit the money and the cap, then raises them to the salary floor.
  void FitFictionalPayroll();
  // Every franchise player's supplementary role from CalcPlayerRole.
  void UpdatePlayerRoles();
  quint16 SetPlayerRole(CPlayer* player);     // supplementary role := CalcPlayerRole
  quint16 SetNewPlayerRole(CPlayer* player);  // major role := CalcRoleForNewPlayer
  // The record back to its constructor state (owned records freed) before a team file is read
  // into it; the jersey and helmet colours stay.
  void Clear();

  // Dismissals (world/teams/dismissal.cpp)
  // The head coach goes (not a human manager who cannot be fired): news, a lower season goal,
  // his compensation owed, his job closed and a successor hired down the poaching chain. Each
  // assistant coach then leaves with a chance of 49 in 100 in any case.
  void DismissHeadCoach();
  // The general manager goes the same way (a human manager is told and loses the team); the
  // season goal ends at 2 or more, and a general manager who also coached leaves both posts.
  void DismissGeneralManager();

  // Hires an unemployed staff member of the role: the affordable one with the lowest scouting
  // sum, else the one asking least (at a salary of 3000), else a new fictional one
  // (staffhires.cpp).
  void KiHireStaffMember(quint16 role);
  // Hires the best-scoring head coach, assistant coach or scout below the league's reputation
  // ceiling as assistant coach (`unattachedOnly`: only staff without a team), else a new one;
  // never one who left the club in the last five years or is in `passOver` (assistants who have
  // just left it). Returns the team whose assistant coach was taken (it hires in turn), or null;
  // a team that lost its head coach or scout hires one itself (staffhires.cpp).
  CTeam* KiHireAssistantCoach(bool unattachedOnly, const QList<qint32>& passOver = {});
  // The computer's cap-team promotion: the first 99 farm and reserve players of the
  // organisation who beat the weakest active player and the league average at their best
  // position move up while their cap relief fits the room (farmpromotion.cpp).
  void KiPromoteFarmPlayers();
  // The young players without a franchise whose rights the team holds, estimated potential
  // above 8.0, best first: offered a contract within the cap and money room and signed at once,
  // with one retry after clearing cap room (farmpromotion.cpp).
  void KiSignCapRightsPlayers();

  // Players in form (world/teams/playerform.cpp)
  // The healthy players whose game rating over the team's last five games makes them hot
  // (highest score first) or, with `cold`, out of form after at least four of those games
  // (lowest first). Rebuilds their stat totals and sort scores from that stretch; empty with
  // five played games or fewer.
  QList<CPlayer*> GetFormPlayers(bool cold);

  // Hot seat after a game (world/teams/hotseat.cpp)
  // The owner's patience with the general manager and head coach after a game the team won
  // (`won`) or did not: the hot seats, the owner's confidence, news and dismissals.
  void UpdateHotSeatAfterGame(bool won);

  // A training focus for a player of the team (world/gm/rostercheck.cpp): cleared, then drawn
  // by position unless a general manager keeps training in his own hands.
  void AssignTrainingFocus(CPlayer* player);

  // Contract decisions of the computer (world/gm/contractdecisions.cpp).
  // An offer to the player (amount -1: the team decides); true when one was made or raised.
  bool KiMakeContractOffer(int playerIndex, qint32 amount);
  void KiExtendContract(CPlayer* player);
  // Signs the player at once within the salary bounds (-1: none); the yearly salary signed.
  qint32 SignPlayerDirectly(CPlayer* player, qint32 highest, qint32 lowest, bool countAsProspect, bool useMinimum);
  quint16 CountSignedNextContracts() const;
  bool CanPayOfferSheetCompensation(const CPlayer* player, qint32 salary) const;

  // Computer free-agent offers (world/gm/freeagentoffers.cpp).
  // Prices and makes an offer to the player for the open place `row`; `foreignPlace` (0: no
  // foreigner may join), `budgetRoom` and `capRoom` fall by what is committed; `ask` receives
  // his ask (a floor of it when the floor alone proves him out of reach; left as it was when he
  // is turned away before pricing). True only when an offer was made.
  bool KiOfferFreeAgent(CPlayer* player, int row, int& foreignPlace, qint32& budgetRoom, qint32& capRoom, qint32& ask,
                        quint16 wanted);
  // Caps `offer` at 0.65 x cap when a few top cap hits already take a large share of it.
  void LimitOfferBySalaryStructure(double& offer, const CPlayer* player) const;
  // Row of the open-places table a player of `position` fills (value at least `minimum`); -1.
  int FindOpenRosterSlot(int position, qint32 minimum) const;
  void AddPendingOffer(qint32 playerId, qint32 amount);
  void RemovePendingOffer(qint32 playerId);  // the first entry of that player; none: nothing
  // Open-places table (signingNeeds): column 0 position code, 1 value; 0 outside the table.
  qint32 GetPairTableValue(int row, int column) const;
  void SetPairTableValue(int row, int column, qint32 value);
  // The player closed his negotiation with this team.
  bool GetIsContractOfferClosed(const CPlayer* player) const;

  // Computer promotions (world/gm/promotions.cpp): holes filled from the farm teams and the
  // reserve list, then free agents, then tryout players. Needs are goalies, defencemen, forwards
  // and prospects (negative: a surplus), lowered as they are filled; `extra` skaters come up
  // beyond them. True when all four end at zero or less.
  bool KiPromotePlayers(int& goalies, int& defencemen, int& forwards, int& prospects, qint32 capSpace, qint32 floorGap,
                        quint16 extra, bool emergency, bool signFreeAgents, bool twoWayOnly, bool tightCap);
  // The first player (player-list order) of the team on the injury list who awaits a
  // replacement; -1 when none.
  qint32 GetInjuredPlayerAwaitingReplacement() const;
  qint32 lastSentDownPlayer = kNoIndex;  // not saved: the news of the last send-down to this team
  qint32 lastReleasedPlayer = kNoIndex;  // not saved: the player of this team a computer step released last
  qint32 lastReleasedBy = kNoIndex;      // not saved: the team that released him
  qint32 lastWaiverLoss = kNoIndex;      // not saved: id of the player last lost on waivers
  qint32 lastWaiverGain = kNoIndex;      // not saved: id of the player last claimed on waivers
  QList<CPlayer*> waiverDecisions;       // not saved: cleared players the human manager must release
  bool multiLevelAffiliates = false;     // not saved: promotions also draw on the farm teams' own

  // Computer send-downs (world/gm/senddowns.cpp): the long-injured to the injury list, tryouts
  // let go, the weakest or dearest sent down, waived, released or to the reserve list.
  // `excess` players leave the active roster; a negative `capSpace` is the amount over the cap;
  // `keepMinimum` thins a position only above its target.
  void KiSendDownPlayers(quint16 excess, qint32 capSpace, bool keepMinimum);
  // Lets tryout players go to absorb the surpluses (negative needs), raising the needs. True
  // when the goalie, defence and forward needs all end at exactly zero.
  bool KiRemoveTryoutPlayers(int& goalies, int& defencemen, int& forwards, int& prospects);
  void MoveToInjuryList(CPlayer* player);

  // Computer cap-hit reduction (world/gm/caphitreduction.cpp): surplus skaters thinned to the
  // keep counts, the dearest traded for late picks or released, weak skaters moved off the
  // roster; returns the cap space.
  qint32 KiReduceCapHit(qint32& capSpace, CPlayer* reference = nullptr);
  // Offers the player to `receiving` for the entry `pickEntry` of its first pick table and, when
  // it grades the deal 5 or better, carries the trade out. True when the player was traded.
  bool KiDumpPlayerForPick(CPlayer* player, CTeam* receiving, int pickEntry);

  // Computer general manager: roster check (world/gm/rostercheck.cpp)
  // The computer's roster check: compares the goalies, defencemen and forwards with the
  // league's targets, the foreign-player, active-roster, cap and floor limits, and promotes,
  // sends down or reduces the cap hit until the roster fits; then its farm teams' checks.
  // Nested checks are bounded (kMaxRosterCheckDepth) and a team is never checked inside its own
  // check.
  void KiCheckRoster(bool allowCapReduction);
  // The needs list (position, level) and the free agents the team could sign.
  void KiFillRoster(bool countsKnown);
  void KiSignPlayer(CPlayer* player);  // the computer's offer or signing
  // Empty captain slots take the next alternate up (with the captaincy mood event); any slot
  // still empty is filled by the computer's choice (world/teams/captains.cpp).
  void MoveUpCaptains();

  qint32 headCoach = kNoIndex;       // staff index
  qint32 generalManager = kNoIndex;  // staff index
  qint32 ownerSlot = kNoIndex;       // staff index of the owner
  qint32 lineBuilderValue = 0;       // not saved
  qint32 lineBuilderValues[4] = {};  // not saved
  qint32 sourceId = kNoIndex;        // kept right after the team id in the record
  bool staffSearch = false;
  // Rows (player index, fee, valid > 0) of fees agreed with other teams; not saved.
  QList<qint32> transferFeeList;
  // Rows (player index, first counter, second counter) of players the team has agreed terms
  // with ahead of a signing; not saved, and nothing fills it yet.
  QList<qint32> preAgreementList;
  QColor helmetColor1 = QColor(0xFF, 0x00, 0x00);
  QColor helmetColor2 = QColor(0xFF, 0xFF, 0xFF);
  QColor jerseyColor1 = QColor(0xFF, 0x00, 0x00);
  QColor jerseyColor2 = QColor(0x00, 0xFF, 0x00);
  QColor jerseyColor3 = QColor(0x00, 0x00, 0x00);
  QList<CPlayer*> draftList;                 // ordered draft prospects, first choice first
  QList<CTeamHistoryEntry*> history;         // owned, one per past season
  CTeamStatLine seasonLine;                  // stored season line
  CTeamStatLine statTotals;                  // not saved
  QList<CTeamStatLine*> competitionRecords;  // owned
  qint32 lineupScratch[4] = {};              // not saved
  QString managerTexts[kManagerTextCount];
  bool reservedFlag1 = true;  // not saved
  QString abbreviation3;
  double ticketPrice = 0.0;
  qint32 playerExpenses = 0;  // paid this season
  double playerExpensesAccumulator = 0.0;
  qint32 staffExpenses = 0;
  double staffExpensesAccumulator = 0.0;
  qint32 openOfferSalaries = 0;      // salaries of the open contract offers
  bool personalMessageStop = false;  // raised by news posting, read by the day advance; not stored
  bool tradeProposalStop = false;
  bool beardsAllowed = true;  // beards on the players' portraits
  quint16 scoutingLevel = 0;  // ability scouting quality, 0..40
  quint16 potentialScoutingLevel = 0;
  QString scratchText;                  // not saved
  double scratchAmount = 0.0;           // not saved
  qint32 scratchIds[3] = {-1, -1, -1};  // not saved
  bool scratchFlag = false;             // not saved
  QList<qint32> scratchList;            // not saved
  qint32 lastInjuredPlayer = kNoIndex;
  qint32 storedId2 = -1;
  QList<CPlayer*> reserveList;
  bool storedFlags[2] = {};
  qint32 storedIds[3] = {-1, -1, -1};
  qint32 lastPromotedPlayer = kNoIndex;
  qint32 storedIndices[2] = {-1, -1};
  QList<CPlayer*> draftedPlayers;
  bool injuryFlag = false;
  QColor primaryColor = QColor(0x00, 0x00, 0x00);
  QColor secondaryColor = QColor(0xFF, 0xFF, 0xFF);
  QColor textColor = QColor(0x00, 0x00, 0x00);
  bool reservedFlag2 = true;           // not saved
  QList<qint32> compensationSchedule;  // kCompensationYears yearly charges, this season first
  bool reservedFlag3 = false;          // not saved
  QList<qint32> negotiationList;       // kNegotiationFields per row
  quint16 negotiationCount = 0;
  bool offerSheetFlag = false;
  QList<CPlayer*> goalies;  // active roster by position
  QList<CPlayer*> defencemen;
  QList<CPlayer*> forwards;
  QList<CPlayer*> roleList;  // not saved
  qint32 activeCapTotal = 0;
  quint16 prospectCount = 0;
  quint16 foreignerCount = 0;
  quint16 positionNeeds[kPositionNeedCount] = {1, 1, 1, 1, 1, 1};  // position marks G, LD, RD, LW, C, RW
  qint32 offerAllowance = 0;
  quint16 averageOverallRating = 0;
  qint32 regionId = kNoIndex;  // home region
  quint16 homeNation = kNoNation;
  bool alwaysNickname = false;
  quint16 ownerGoal = 2;  // 0..4, 0 the highest
  // The club's outlook from its owner's goal: 2 contending (goals 0 and 1), 0 rebuilding (4 and
  // above), else 1 (teamqueries.cpp).
  quint16 GetOutlook() const;
  bool coachHotSeat = false;
  bool gmHotSeat = false;
  QList<qint32> reSignList;
  bool draftDone = false;
  // Draft marks, not kept in the team record: a team that joined through a league expansion, a
  // team that lost a player in the running round of an expansion draft, and a team that picks
  // first in the next regular draft it takes part in.
  bool expansionTeam = false;
  bool lostExpansionPlayer = false;
  bool firstPickFlag = false;
  qint32 averageAttendance = 1000;
  double popularity = kLowestPopularity;  // moved by the arena fill at the yearly close
  quint16 foreignPlayerDiscount = 0;      // steps of 5 percent
  qint32 localRegion = kNoIndex;
  quint16 gamesLostToInjury = 0;  // player days lost to injuries this season
  TacticSettings tacticSettings = {};
  ZoneTable zoneTable = {};
  quint16 gameplan[kGameplanPhases][kGameplanScores] = {};
  QList<CPlayer*> protectionList;
  quint16 storedValues[3] = {kNoStoredValue, kNoStoredValue, kNoStoredValue};
  bool storedFlag = false;  // the league-change mark (ChangesLeague)
  qint32 localTvRevenue = 0;
  quint16 tvContractYears = 1;
  double nationalTvShare = 1.0;
  bool developmentBonus = false;  // not saved: farm players develop faster
  quint16 developmentLeagueCounts[kDevelopmentLeagueLists] = {10, 10, 10, 10};
  qint32 seasonSalaryCap = 0;
  QList<qint32> fiveSlotList;
  quint16 teamKind = kClubTeam;
  QList<CPlayer*> allStarRoster;  // not saved
  bool lateFlag = false;
  quint16 levelValue = 0;  // team level 1..100; 0 until computed
  qint32 uniformValues[kUniformValueCount] = {};
  QString helmetPicturePath[2];  // home, away: the shipped picture in use; "" none
  QString abbreviation;
  QString abbreviation2;
  QString name;
  QString nickname;
  bool nicknameFirst = false;
  qint32 conference = kNoIndex;
  qint32 division = kNoIndex;
  qint32 city = 0;
  QPixmap* logo = nullptr;  // loaded on first use; owned; not saved
  quint16 market = 0;       // 0..5
  quint16 fans = 0;         // fan loyalty
  qint32 payrollBudget = 0;
  qint32 budget = 0;          // the team's budget apart from the payroll budget
  double budgetFactor = 1.0;  // its share when team budgets come from the league's budget total
  quint16 budgetMode = 1;     // 0..2; 1 the default mode
  void SetDefaultBudgetMode() { budgetMode = 1; }
  qint32 transferFeesReceived = 0;
  qint32 transferFeesPaid = 0;
  qint32 staffBudget = 0;
  qint32 staffCompensation = 0;
  qint32 arena = kNoIndex;
  QVector<quint16> lastResults;  // at most kLastResultsKept, oldest first
  QVector<quint16> shortTable2;
  quint16 shortTableValue = 0;
  QStringList formerNames;  // (name, nickname) pairs of past seasons
  quint16 formerNameCount = 0;
  QVector<QString> formerAbbreviations;
  QVector<qint32> forwardLines;
  QVector<qint32> defencePairs;
  QVector<qint32> powerPlay54;
  QVector<qint32> powerPlay53;
  QVector<qint32> penaltyKill45;
  QVector<qint32> penaltyKill35;
  QVector<qint32> fourOnFour;
  QVector<qint32> extraAttackers;
  QVector<qint32> shootoutShooters;
  QVector<qint32> lineupGoalies;  // starter, backup
  qint32 captain = kNoPlayerSlot;
  qint32 alternateCaptain1 = kNoPlayerSlot;
  qint32 alternateCaptain2 = kNoPlayerSlot;
  QVector<qint32> emptyTable;    // not saved
  QVector<qint32> waiverClaims;  // kWaiverClaimSlots, -1 empty
  QVector<quint16> draftPicks;   // kDraftPickFields per pick, first draft
  quint16 draftPickCount = 0;
  QVector<quint16> draftPicks2;  // second draft
  quint16 draftPickCount2 = 0;
  QVector<qint32> idTable;
  bool scoutingFlag = true;
  // The season's judgement of the standings (0 poor, 1 average, 2 good) and last season's: the
  // trend that the yearly budget update follows.
  quint16 previousResultClass = kResultAverage;
  quint16 resultClass = kResultAverage;
  bool rosterChanged = false;      // not saved
  bool lastPreseasonHome = false;  // not saved: the team was at home in its last pre-season game
  // The season's result class for the franchise value review, 1 (best) to 5; kNoSeasonResultClass
  // none. The yearly close reads it and sets it back to none.
  quint16 seasonResultClass = kNoSeasonResultClass;
  qint32 sortValue = -1;                                      // not saved
  qint32 secondSortValue = 0;                                 // not saved
  double statValue = 0.0;                                     // not saved
  QString sortText;                                           // not saved
  QList<qint32> developmentLeagues[kDevelopmentLeagueLists];  // kDevelopmentLeaguePairs (id, value) pairs each

  // Computer lineup values.
  bool coachReleaseAllowed = false;  // not saved: the head coach's dress choice varies a little
};

// Whether a team of the list other than `except` has the city as its home (teamcreation.cpp).
bool IsCityTaken(int cityIndex, const CTeam* except = nullptr);
// A quarter of the staff member's salary; 0 for an index outside the list or an empty slot.
qint32 GetStaffReleaseCompensation(int personnelIndex);
// A third of the major salaries left on his current contract per half season of its length;
// 0 without a contract.
qint32 GetPlayerCompensationValue(const CPlayer* player);
// The over-age players of the team's organisation beyond the rules' over-age limit, weakest
// (true ability, then last name) first: those ReleaseExcessOverAgePlayers lets go.
QList<CPlayer*> GetExcessOverAgePlayers(const CTeam& team);
// The computer's value of claiming `claimed` off `league`'s waivers against `weakest`, the
// weakest player of his group on the claiming team, before the draw: his ability less the
// salary terms, plus the age term (-1.5 .. 0.5) and a third of his room to grow.
double GetWaiverClaimValue(const CPlayer& claimed, const CPlayer& weakest, const CLeague& league);

// A staff member of a computer-run team retired: a scout or other staff member is replaced by
// KiHireStaffMember, an assistant coach by KiHireAssistantCoach, each team that loses its
// assistant to the hire hiring in turn until a human-run team is reached. Managers, head
// coaches and owners have their own hiring (staffhires.cpp).
void KiReplaceRetiredStaff(CTeam* team, qint32 role);
// `teamId` (not -1) is one of the team's parent teams. In line: the cap hit asks it of nearly
// every rostered player each day.
inline bool IsParentTeamOf(const CTeam& team, int teamId) {
  if (teamId == kNoIndex) return false;
  for (const qint32 parent : team.parentTeams)
    if (parent == teamId) return true;
  return false;
}
// The team's parent teams in slot order.
QList<CTeam*> ParentTeamsOf(const CTeam& team);
// The id of the n-th team (from 1) that names `team` as a parent; -1 none.
int FarmTeamIndexOf(const CTeam& team, int n);
