#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVector>

#include "world/records/person.h"
#include "world/records/store/fwd.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/stafftypes.h"
#include "world/staff/trainingschedule.h"

// What a human manager agreed when he takes a team over (CPersonal::TakeOverTeam); the defaults
// are a direct take-over's.
struct TakeOverTerms {
  qint32 salary = 100000;
  quint16 contractYears = 5;
  // A general manager who does not coach: a head coach of his own stays, and the coach's post is
  // not his.
  bool keepHeadCoach = false;
  // News that the team let its general manager go.
  bool announceDismissal = false;
};

// A staff member or manager: general managers, coaches, scouts, owners and commissioners. A
// human manager is a staff record with the human flag set; it carries the user's settings. The
// person id is the index in the personnel list. Player references point into the player list
// and are not owned.
class CPersonal : public CPerson {
 public:
  CPersonal();
  ~CPersonal();
  CPersonal(const CPersonal&) = delete;
  CPersonal& operator=(const CPersonal&) = delete;

  // One "personal.dat" record. `version` is the version of the file the record comes from (a
  // saved game or another manager's team file); items that version lacks keep their defaults.
  // Player references resolve through the player list (unknown ids are dropped), a file
  // without a farm control table rebuilds it, and a plain-text password is replaced by its
  // hash. Impossible counts mark the stream corrupt.
  void Read(QDataStream& in, qint32 version);
  // Always the current layout.
  void Write(QDataStream& out) const;

  // The attribute of that code; 0 for an unknown code, 1 for an attribute holding 9999.
  quint16 GetAttributeValue(int code) const;

  // Season records of that record type whose league (-1 any) and tournament (-1 any) match,
  // newest first.
  void GetSeasonRecords(QList<CoachRecordLine*>& out, qint32 league, quint16 recordType, qint32 tournament) const;
  // The newest record of that type and season (-1 = the current season) whose league equals
  // the league or whose tournament equals the tournament, and whose team matches (-1 any).
  // League -1 with tournament -1 takes any league record.
  CoachRecordLine* FindSeasonRecord(qint32 league, qint32 tournament, qint32 team, quint16 recordType,
                                    qint32 season) const;

  // Books one finished game (`line`: its keys, the stint and the six counters) into his season
  // record of the game's competition, made on the first game of a season, league and kind.
  // Games other than regular season, pre-season, playoffs and relegation are not booked.
  void AddGameToSeasonRecords(const CoachRecordLine& line, const CGame* game);
  // The stint number a new season record of that league (-1: his team's, else any), season and
  // record type takes: one above the highest of those records, 0 without one.
  quint16 GetNextStint(qint32 league, qint32 season, quint16 recordType) const;
  // Turns his regular-season records of the season before into GM and coach scores and points,
  // league by full league; `allSeasons` rescores every past season and leaves the points alone.
  void UpdateLeagueSeasonRecords(bool allSeasons);
  // Spends the points on at most one attribute per side and raises the reputation by what was
  // spent; a human manager hears of a raise.
  void ImproveAttributes();
  // The yearly retirement roll of an older staff member; true when he retires (then his job is
  // closed, he is retired and without a team).
  bool CheckRetirement();
  // The sums of the GM and coach scores of his regular-season records.
  quint16 GetGmScore() const;
  quint16 GetCoachScore() const;

  void AddJobHistoryEntry(qint32 team, qint32 salary, qint32 year, qint32 month, qint32 day);
  // Stamps the world date as the end of the newest entry; nothing when the history is empty.
  void CloseLastJobHistoryEntry();
  // His job with the team ended in one of the last five years (a closed job-history entry).
  bool LeftTeamRecently(qint32 teamId) const;
  void SetLastJobTeam(qint32 team);
  // The latest start date over the entries whose start is fully set; null when none.
  QDate GetLastHireDate() const;

  // Farm control table: rows of a team id and the eight area flags.
  void SetFarmControl(int row, int area, int value);
  bool GetFarmControl(int row, int area) const;
  bool IsFarmAreaSelfManaged(qint32 teamId, int area) const;
  // Empty, then one row (team id and eight zeros) per team that names his team as a parent,
  // in team-list order; empty when his team does not exist.
  void ResetTeamRelationTable();

  // Null when there is no schedule at that index.
  CTrainingSchedule* GetTrainingSchedule(int index);
  // Appends a schedule with these focus weights, no intensities, its list position as index,
  // no link and no coach.
  void AddTrainingSchedule(const QString& name, int offensiveSkill, int offensiveMental, int defensiveSkill,
                           int defensiveMental, int goalieSkill, int goalieMental);
  // The fourteen schedules every new head coach receives.
  void AddStandardTrainingSchedules();
  // Makes the assistant coach run the schedule at that index, taking him off any other
  // schedule of this coach first. Nothing for an index without a schedule.
  void AssignTrainingScheduleCoach(int index, qint32 coachId);

  // Daily staff steps of the day advance (world/staff/dailystaff.cpp).
  // One day of his salary into his team's staff expenses and his salary earned.
  void PayDailySalary();
  // The same for `own`, his team, with StaffSalaryDays() given: the daily staff pass pays everyone.
  void PayDailySalary(CTeam& own, int salaryDays);
  // An unemployed human manager is offered a general manager's job: the computer-run team in
  // his prestige band whose owner trusts its general manager least dismisses him.
  void CreateJobOffer();
  // The prestige band of the leagues where he is offered jobs, by reputation.
  double GetMinJobLeaguePrestige() const;
  double GetMaxJobLeaguePrestige() const;
  // The owner's evaluation of his team's general manager (world/staff/ownerevaluation.cpp):
  // monthly during the regular season, and once at the season's close (`seasonEnd`).
  void EvaluateSeasonPerformance(bool seasonEnd);

  // Hiring, salary and job talks (world/staff/staffhiring.cpp, world/staff/jobtalks.cpp).
  // Makes him the team's general manager and, unless `keepHeadCoach` and it has one, its head
  // coach; `postLeagueLetter` sends him the league's information letter.
  void HireByTeam(CTeam* team, bool postLeagueLetter, bool keepHeadCoach);
  // Takes him out of his team; the computer fills the posts he leaves.
  void LeaveTeam();
  // A human manager takes the team over directly: its general manager and head coach go.
  void TakeOverTeam(CTeam* team);
  // The same on agreed terms.
  void TakeOverTeam(CTeam* team, const TakeOverTerms& terms);
  // Ends the job talks at the team: its owner's offer and his own last demand are cleared, and a
  // staff budget the payroll overdraws is raised by the compensations booked and 50,000.
  void CloseJobTalks(CTeam* team);
  // The yearly salary he asks in that league, on the money grid; 0 without a league.
  qint32 CalcSalaryDemand(const CLeague* league) const;
  // His reputation does not keep him from the team's league.
  bool IsWillingToJoinLeague(const CTeam* team) const;
  // On the owner: his answer to the current human manager's demand in job talks, updating the
  // talk state. `opening` starts the talk; with `meetOffer` the manager takes up the owner's offer.
  QString GetJobNegotiationAnswer(qint32 salary, quint16 length, bool opening, bool meetOffer);
  // Marks his open job offers in his inbox as answered (with the inbox, in
  // world/records/database/newsstore.cpp).
  void UpdateScoutFeedbackFlags();

  // Staff texts (world/staff/stafftexts.cpp); words are translated, unknown values give empty
  // text.
  QString GetOffensivePreferenceText() const;
  QString GetPhysicalPreferenceText() const;
  QString GetPatienceText(bool financial) const;
  QString GetConfidenceText() const;
  // The top bar's two link lines; each from a ring of three results of its own.
  const QString& GetTopBarNameLink() const;
  const QString& GetTopBarInfoLink() const;

  // Turn password. An empty password removes the guard.
  void SetPassword(const QString& plain);
  bool IsPasswordGuarded() const { return hasPassword && !password.isEmpty(); }
  // True when no password guards the turn or the typed one is right.
  bool CheckPassword(const QString& typed) const;
  // A stored value that is not in hash form (an old saved game) is taken as the password and
  // replaced by its hash.
  void UpgradePlainPassword();

  // Fictional staff (world/staff/fictionalstaff.cpp): fills this record as a new fictional staff
  // member of `role` (-1: scout or assistant coach by his attributes) for team `teamIndex` (-1
  // none); `league` guides his nation when he has no team.
  void GenerateFictionalStaff(qint32 role, qint32 teamIndex, const CLeague* league = nullptr);
  // The reputation from his attributes and the league (null: his age).
  void GenerateReputation(const CLeague* league);
  // Every coaching, scouting and training attribute at 0 gets a random value by his nation;
  // with `setReputation` a reputation of 0 is generated for his team's league.
  void FillMissingAttributes(bool setReputation);
  // An attribute block left at 10 throughout is replaced by random values 6..15.
  void RandomizeDefaultAttributes();

  // Scout assignments and the shortlist (world/staff/scoutassignment.cpp)
  // The new job replaces the last row and goes in front as row 0; its targets and progress
  // start empty; started today, or on 1 September when today is in July or August.
  void SetScoutingAssignment(ScoutJobCriteria criteria);
  // The plain "Assign Scout" job with the player first among the targets. False, and nothing
  // changed, without a player or when the scout's team has scouted him fully (level 4).
  bool SetDefaultScoutingAssignment(CPlayer* player);
  // Targets: the player, then his team-mates best first (by value 8 of row 0); one row kept.
  void AssignScoutToTeamOf(CPlayer* player);
  void ClearScoutingAssignment();
  // Value `index` (0..18) of job row `row`; -1 (never a ticked box) outside the rows.
  double GetScoutJobValue(int row, int index) const;
  QString GetAssignmentText() const;          // "No Assignment", a region, team, ...
  QString GetAssignmentTimeLeftText() const;  // "-", "1 Week" .. "16 Weeks"
  void AddToShortList(qint32 playerId);       // once; an id outside the player list adds nothing
  void RemoveFromShortList(qint32 playerId);  // the first entry with that person id only
  // One weekly work cycle (world/staff/scoutwork.cpp): 0 nothing to report, 1 report back now,
  // 2 the assignment is finished. `playerId` receives a named player's person id.
  qint16 DoScoutingWork(qint32& playerId);
  bool MatchesScoutingJob(const CPlayer* player) const;
  // Players one cycle looks at, 3..20: by the team's payroll budget, doubled inside the scout's
  // own area and again inside the team's home area.
  quint16 GetScoutingCapacity(const CRegion* region, const CLeague* league, const CTeam* team) const;
  // The region, else the league, else the team lies in the scout's scouting state or region.
  bool IsInScoutingArea(const CRegion* region, const CLeague* league, const CTeam* team) const;

  // What the daily staff pass reads of every person, next to the person's own state, so that
  // the walk touches the first few lines of each record only.
  qint32 salary = 0;
  qint32 salaryEarned = 0;
  QDate lastJobChangeDate;
  quint16 contractYears = 0;
  bool humanManager = false;

  // An integer the person base keeps room for after the team; stored only.
  qint32 teamBoundValue = 0;

  QList<double> assignmentValues;  // the scout's jobs, kAssignmentValuesPerJob per job, newest first
  quint16 assignmentCount = 0;     // jobs in assignmentValues
  quint16 assignmentProgress = 0;
  QDate assignmentStartDate;
  QList<CPlayer*> scoutingTargets;
  QList<CPlayer*> scoutedPlayers;
  CoachRecordLine seasonTotals;           // work line for adding up season records; never stored
  QList<CoachRecordLine*> seasonRecords;  // owned
  QList<CPlayer*> shortList;
  bool IsOnShortList(qint32 playerId) const;

  // Human manager: what stops the simulation.
  bool stopOnDayToDayInjury = true;
  bool stopOnInjury = true;
  bool personalMessageBreak = true;
  bool tradeProposalBreak = true;
  bool stopOnDraftDay = true;
  bool stopOnInjuryListReturn = true;  // a player may leave the injury list
  qint32 injuryStopThreshold = 0;      // 0 no limit, then 3 days .. 2 months or more
  qint32 dayToDayStopThreshold = 0;    // 0 no limit, then 5 % .. 30 % or more

  // Main team: true = the manager handles the area himself, false = the computer.
  bool controlFlags[kManagementAreaCount] = {true, true, true, true, true, true, true, true};
  quint16 simulationStop = 0;  // 1 = the user asked the running simulation to stop
  quint16 reputation = 0;
  quint16 confidence = 0;    // owner: his confidence in his general manager, 0..100
  qint32 offeredSalary = 0;  // owner, in job talks
  quint16 offeredLength = 0;
  quint16 answersLeft = 0;
  bool dealAgreed = false;
  qint32 demandedSalary = 0;   // human manager; kNoDemandedSalary = none yet
  quint16 demandedLength = 0;  // kNoDemandedLength = none yet
  quint16 jobHistoryCount = 0;
  QList<qint32> jobHistory;      // kJobHistoryFields per entry, newest last
  qint32 homeRegion = kNoIndex;  // the scout's home area
  qint32 homeState = kNoIndex;
  quint16 financialPatience = 5;
  qint32 hiringScore = 0;  // computer hiring work value; not saved
  quint16 unreadMessages = 0;
  bool hasPassword = false;
  QString password;             // the stored (hashed) form only
  quint16 offensiveSkills = 0;  // offense training
  quint16 defensiveSkills = 0;  // defense training
  quint16 physicalTraining = 0;
  quint16 gmPoints = 0;
  quint16 coachPoints = 0;
  QString spareText;
  qint32 formerPlayerId = kNoIndex;  // retired-list index of the player he was
  bool active = true;
  quint16 spareWord = 0;
  qint32 chosenTeam = kNoIndex;  // team picked at a new game's set-up, -1 = start unemployed; not saved
  bool commissioner = false;
  qint32 newsSubscription = kNewsOwnLeague;
  bool shortlistNews = true;
  bool categoryNews[kNewsCategoryCount] = {true, true, true, true, true, true, true, true, true};
  bool noStop = false;
  bool spareFlag = true;
  quint16 patience = 10;
  quint16 negotiatingSkill = 5;
  quint16 tactic = 0;  // 0 Very Defensive .. 4 Very Offensive
  quint16 styleValue = 0;
  quint16 playerManagement = 5;
  quint16 playerPreference = 0;  // 0 Very Physical .. 4 Very Non-Physical
  quint16 coachDefence = 0;
  quint16 coachOffence = 0;  // coaching forwards
  quint16 coachGoalies = 0;
  quint16 coachProspects = 0;
  quint16 hiddenCoachingValue = 0;
  quint16 scoutAbilities = 0;
  quint16 scoutPotential = 0;
  quint16 hiddenScoutingValues[2] = {};
  quint16 spareWords[2] = {0, 1000};
  qint32 salaryReference = 0;
  QVector<CTrainingSchedule> trainingSchedules;
  bool canBeFired = true;
  QList<quint16> farmControl;  // kFarmControlRowSize entries per row
};

// The days of the world date's year the daily salaries are shares of; with a world state only.
int StaffSalaryDays();

// The text itself, or a shared empty text for a null or empty one (never a null text).
const QString& NonEmptyText(const QString& text);

// The staff member's portrait from the open game's "personnel_pics", or the default staff
// picture when he has none (the shared one of g_CHelper, else "misc" of the user data folder).
// Null for no person.
QPixmap GetPersonalPhotoPixmap(CPersonal* person);
