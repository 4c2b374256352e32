// The historical world's part of the season turn: the leagues take the structure they had the
// next season, franchises fold and enter, players follow their real careers and expansion
// drafts are held in the years they happened. The real history is read from the shipped world
// "quickstart_games/Historical.quick" in the custom data folder.
#include "sim/calendar/historicalseason.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <memory>

#include "news/leagueannouncements.h"
#include "news/staffnews.h"
#include "sim/calendar/draftpass.h"
#include "sim/sim.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/historicalplayers.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerfile.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"
#include "world/teams/teamfileversions.h"
#include "world/teams/teamhistoryentry.h"

namespace {

constexpr int kRivalLeagueFirstSeason = 1971;  // the rival league plays from the next season
constexpr int kRivalLeagueLastSeason = 1978;   // and folds after this one
constexpr int kRivalExpansionSeason = 1973;
constexpr int kNoStructureName = 9999;
constexpr int kStructureConferences = 8;
constexpr int kFreeAgentsFileEvent = 25;
constexpr int kProtectionListsEvent = 7;
constexpr int kExpansionDraftEvent = 8;
constexpr int kExpansionDraftMonth = 7;
constexpr int kExpansionDraftDay = 2;
constexpr int kProtectionListsDay = 1;
constexpr int kTradingDeadlineEvent = 5;
constexpr int kPlayoffsEvent = 17;
constexpr int kPrePlayoffsEvent = 18;
constexpr int kDaysAfterSeason = 3;
constexpr int kNewFranchiseScouts = 4;
constexpr int kNewFranchiseFlag = 0;  // the team's first stored flag marks a new franchise
constexpr qint64 kMinHistoricalTeamBytes = 256;
constexpr std::array<int, 11> kExpansionDraftSeasons = {1966, 1969, 1971, 1973, 1978, 1990,
                                                        1991, 1992, 1997, 1998, 1999};
// The senior league's clubs that took in the rival league's players, by claim code 1..4.
const char* const kClaimTeams[] = {"EDM", "PHO", "CAR", "COL"};

// A history entry of the historical world keeps the season's city in the stored season id, its
// arena in the first season value and its popularity start in the second season value.
qint32 EntryCity(const CTeamHistoryEntry& entry) { return entry.storedSeasonId; }
qint32 EntryArena(const CTeamHistoryEntry& entry) { return entry.firstSeasonValue; }
qint32 EntryPopularity(const CTeamHistoryEntry& entry) { return entry.secondSeasonValue; }

// A player of the historical world keeps the year of his last real season in the fourth career
// year (0 none).
quint16 LastRealSeason(const CPlayer& player) { return player.templateYears[3]; }

void ShowProgress(const DayState& day) {
  if (g_CSim) g_CSim->UpdateProgress(day.progressLeague, false, false, false);
}

void Trace(const QString& line) {
  if (g_trace_mode) TraceLog(line);
}

QString HistoricalFolder() {
  const QString root = g_FolderList.value(VKR_CUST_DATA);
  if (root.isEmpty()) return QString();
  return QDir(root).filePath(QStringLiteral("quickstart_games/Historical.quick"));
}

// The teams of the historical world, owned by the caller; empty (and traced) when the file is
// missing or damaged. The file's count is checked against its size and every record against the
// stream status, so a damaged file is refused as a whole.
QList<CTeam*> ReadHistoricalTeams(const DayState& day) {
  QList<CTeam*> teams;
  const QString folder = HistoricalFolder();
  if (folder.isEmpty()) return teams;
  QList<CScoutingReport*> reports;
  qint32 version = 0;
  QString error;
  const bool ok = ReadRecordList(
      folder, RecordFiles::Teams, teams, version,
      [&](QDataStream& in, CTeam& team, qint32 fileVersion) { team.Read(in, fileVersion, &reports); }, &error,
      kMinHistoricalTeamBytes, [&](int, int) { ShowProgress(day); });
  qDeleteAll(reports);
  if (!ok) Trace(QStringLiteral("Hist - teams not read: %1").arg(error));
  return teams;
}

QList<CPlayer*> ReadHistoricalPlayers() {
  QList<CPlayer*> players;
  const QString folder = HistoricalFolder();
  if (folder.isEmpty()) return players;
  qint32 version = 0;
  QString error;
  if (!ReadPlayerList(folder, RecordFiles::Players, players, version, &error))
    Trace(QStringLiteral("Hist - players not read: %1").arg(error));
  return players;
}

// The entry of season `season` when it places the team in league 0 or 1.
const CTeamHistoryEntry* SeniorEntry(const CTeam& team, int season) {
  const CTeamHistoryEntry* entry = team.GetHistoryEntry(static_cast<quint16>(season));
  if (!entry || (entry->seasonLeague != 0 && entry->seasonLeague != 1)) return nullptr;
  return entry;
}

// The name of table entry `id` of a league's conference or division name table (two texts per
// entry: key, name); empty for none.
QString StructureName(const QVector<QString>& table, int id) {
  if (id < 0 || id == kNoStructureName) return QString();
  return table.value(2 * id + 1);
}

// A staff member leaves his team: a human general manager is let go with the message, and the
// team is run by the computer from then on.
void LeaveTeam(const DayState& day, CPersonal& staff, CTeam& team) {
  const bool manager = staff.role == kRoleManagerAndCoach || staff.role == kRoleGeneralManager;
  if (team.humanControlled && manager) {
    PostManagerFiredMessage(&team, &staff);
    team.humanControlled = false;
    staff.lastJobChangeDate = day.today;
  }
  if (team.generalManager == staff.id) team.generalManager = kNoIndex;
  if (team.headCoach == staff.id) team.headCoach = kNoIndex;
  staff.team = kNoIndex;
  staff.salary = 0;
  staff.contractYears = 0;
}

void ReleaseStaff(const DayState& day, CTeam& team) {
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff || staff->team != team.id) continue;
    ShowProgress(day);
    LeaveTeam(day, *staff, team);
  }
}

// The rival league folds: its clubs close, their players are released into the merger claims
// and their staff leave.
void FoldRivalLeague(const DayState& day, CLeague& rival, QList<qint32>& claims) {
  rival.Deactivate();
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team || team->league != rival.id) continue;
    team->active = false;
    for (CPlayer* player : RosterCandidates(team->id)) {
      if (!player || (player->team != team->id && player->franchiseTeamId != team->id)) continue;
      player->AddToMergerDispersal(claims);
      team->ReleasePlayer(player, false);
    }
    ReleaseStaff(day, *team);
  }
  if (g_CSim) {
    emit g_CSim->UpdateUpperArea();
    emit g_CSim->UpdateUpperAreaInfo(-1, -1, -1, -1, g_CurrentManager);
  }
}

// Conference and division of the league whose names equal the entry's named ones.
void PlaceInStructure(CTeam& team, const CTeamHistoryEntry& entry) {
  const CLeague* league = GetLeagueByIndex(team.league);
  const QString conference = league ? StructureName(league->conferenceNameHistory, entry.seasonConference) : QString();
  const QString division = league ? StructureName(league->divisionNameHistory, entry.seasonDivision) : QString();
  if (!conference.isEmpty()) {
    team.conference = kNoIndex;
    const int at = league->conferenceNames.indexOf(conference);
    if (at >= 0) team.conference = at;
  }
  if (!division.isEmpty()) {
    team.division = kNoIndex;
    const int at = league->divisionNames.indexOf(division);
    if (at >= 0) team.division = at;
  }
}

// The season's name, nickname, third string, city and arena of a continuing club.
void TakeEntry(CTeam& team, const CTeamHistoryEntry& entry) {
  if (team.GetName(true) != entry.seasonName) team.name = entry.seasonName;
  team.nickname = entry.seasonNickname;
  team.abbreviation3 = entry.seasonAbbreviation;
  if (EntryCity(entry) >= 0) team.city = EntryCity(entry);
  if (EntryArena(entry) >= 0) team.arena = EntryArena(entry);
  PlaceInStructure(team, entry);
  team.LoadLogoPixmap();
}

bool HasStaff(const CTeam& team, qint32 role) {
  for (const CPersonal* staff : qAsConst(g_PersonalList))
    if (staff && !staff->retired && staff->team == team.id && staff->role == role) return true;
  return false;
}

CPersonal* AddStaff(const CTeam& team, qint32 role, bool cityNation) {
  auto* staff = new CPersonal();
  staff->id = g_PersonalList.size();
  g_PersonalList.append(staff);
  staff->GenerateFictionalStaff(role, team.id);
  if (cityNation) {
    if (const CCity* city = GetCityByIndex(team.city)) {
      const int nation = city->GetNationIndex();
      if (GetNationByIndex(nation)) staff->nationality = static_cast<quint16>(nation);
    }
    staff->GeneratePersonName();
  }
  return staff;
}

void StaffNewFranchise(CTeam& team) {
  for (const qint32 role : {kRoleGeneralManager, kRoleOwner, kRoleHeadCoach, kRoleAssistantCoach}) {
    if (HasStaff(team, role)) continue;
    CPersonal* staff = AddStaff(team, role, true);
    if (role == kRoleGeneralManager) team.generalManager = staff->id;
    if (role == kRoleHeadCoach) team.headCoach = staff->id;
  }
  for (int i = 0; i < kNewFranchiseScouts; ++i) AddStaff(team, kRoleScout, false);
  AddStaff(team, kRoleAssistantCoach, false);
}

// A loaded club joins the world as a new franchise with the season's identity and a fresh staff.
void AddNewFranchise(CTeam* team, const CTeamHistoryEntry& entry, int currentSeason) {
  team->id = g_TeamList.size();
  g_TeamList.append(team);
  team->name = entry.seasonName;
  team->nickname = entry.seasonNickname;
  team->abbreviation3 = entry.seasonAbbreviation;
  team->league = entry.seasonLeague;
  if (EntryCity(entry) >= 0) team->city = EntryCity(entry);
  if (EntryArena(entry) >= 0) team->arena = EntryArena(entry);
  if (EntryPopularity(entry) > 0) team->fans = static_cast<quint16>(EntryPopularity(entry));
  team->active = true;
  team->storedFlags[kNewFranchiseFlag] = true;
  team->generalManager = kNoIndex;
  team->headCoach = kNoIndex;
  team->humanControlled = false;
  // The file's rosters name players of the historical world, not of this one.
  team->franchiseRoster.clear();
  team->goalies.clear();
  team->defencemen.clear();
  team->forwards.clear();
  if (const CLeague* league = GetLeagueByIndex(team->league)) team->payrollBudget = league->GetAveragePayrollBudget();
  team->conference = kNoIndex;
  team->division = kNoIndex;
  PlaceInStructure(*team, entry);
  team->LoadLogoPixmap();
  StaffNewFranchise(*team);
  team->InitDraftPicks(true);
  team->UpdatePayrollBudget();
  team->seasonSalaryCap = 0;
  std::fill(team->compensationSchedule.begin(), team->compensationSchedule.end(), 0);
  for (int i = team->history.size() - 1; i >= 0; --i) {
    if (team->history.at(i)->season >= currentSeason) delete team->history.takeAt(i);
  }
}

// A club without a season in the senior leagues next year folds: its players are released and
// lose their rights in its league, and its staff leave.
void FoldTeam(const DayState& day, CTeam& team) {
  for (CPlayer* player : RosterCandidates(team.id)) {
    if (!player || player->franchiseTeamId != team.id) continue;
    ShowProgress(day);
    team.ReleasePlayer(player, false);
    player->SetRightsTeam(team.league, -2);
  }
  ReleaseStaff(day, team);
  team.Dissolve();
}

CTeam* FindActiveTeam(const QString& secondAbbreviation, int league = -1) {
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (team && team->active && team->GetSecondAbbreviation() == secondAbbreviation &&
        (league < 0 || team->league == league))
      return team;
  }
  return nullptr;
}

void ReloadTeams(const DayState& day, int next, const QList<qint32>& claims) {
  QList<CTeam*> loaded = ReadHistoricalTeams(day);
  // Without the historical file nothing is known about next season: every club stays.
  if (loaded.isEmpty()) return;
  QHash<QString, const CTeam*> continuing;
  for (const CTeam* team : qAsConst(loaded))
    if (SeniorEntry(*team, next)) continuing.insert(team->GetSecondAbbreviation(), team);

  const int worldTeams = g_TeamList.size();
  for (int t = 0; t < worldTeams; ++t) {
    CTeam* team = g_TeamList.at(t);
    if (!team || !team->active || team->teamKind != kClubTeam) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!league || (league->id != 0 && league->id != 1)) continue;
    if (!continuing.contains(team->GetSecondAbbreviation())) FoldTeam(day, *team);
  }

  const int currentSeason = g_WorldState ? g_WorldState->Season : next - 1;
  for (CTeam* team : qAsConst(loaded)) {
    ShowProgress(day);
    const CTeamHistoryEntry* entry = SeniorEntry(*team, next);
    if (!entry || !GetLeagueByIndex(entry->seasonLeague)) {
      delete team;
      continue;
    }
    if (CTeam* existing = FindActiveTeam(team->GetSecondAbbreviation())) {
      TakeEntry(*existing, *entry);
      delete team;
    } else {
      AddNewFranchise(team, *entry, currentSeason);
    }
  }

  if (claims.isEmpty()) return;
  CTeam* receivers[4] = {};
  for (int i = 0; i < 4; ++i) {
    receivers[i] = FindActiveTeam(QString::fromLatin1(kClaimTeams[i]), 0);
    if (!receivers[i]) Trace(QStringLiteral("Hist - merger team missing: %1").arg(QLatin1String(kClaimTeams[i])));
  }
  for (int i = 0; i + 1 < claims.size(); i += 2) {
    CPlayer* player = GetPlayerByIndex(claims.at(i));
    const int code = claims.at(i + 1);
    if (!player || player->retired || code < 1 || code > 4 || !receivers[code - 1]) continue;
    player->SetRightsTeam(0, receivers[code - 1]->id);
  }
}

// Every conference and division takes its name of the coming season from the league's
// structure table.
void ApplySeasonStructure(CLeague& league, int next) {
  std::fill(league.conferenceNames.begin(), league.conferenceNames.end(), QString());
  std::fill(league.divisionNames.begin(), league.divisionNames.end(), QString());
  const int rowSize = CLeague::kStructureHistoryRowSize;
  const int rows = std::min<int>(league.structureHistoryRows, league.structureHistory.size() / rowSize);
  for (int r = 0; r < rows; ++r) {
    const quint16* row = league.structureHistory.constData() + r * rowSize;
    if (row[0] != next) continue;
    for (int i = 1; i < rowSize - 1; ++i) {
      if (row[i] == kNoStructureName) continue;
      if (i <= kStructureConferences) {
        const int slot = i - 1;
        if (slot < league.conferenceNames.size())
          league.conferenceNames[slot] = StructureName(league.conferenceNameHistory, row[i]);
      } else {
        const int slot = i - (kStructureConferences + 1);
        if (slot < league.divisionNames.size())
          league.divisionNames[slot] = StructureName(league.divisionNameHistory, row[i]);
      }
    }
    break;
  }
  league.LoadLogo();
}

void PrepareExpansionDraft(CLeague& league, int next) {
  CDraft* found = nullptr;
  for (CDraft* draft : qAsConst(g_DraftList)) {
    if (draft && draft->isExpansionDraft && draft->expansionLeagueId == league.id && draft->draftYear == next) {
      found = draft;
      break;
    }
  }
  if (!found) {
    Trace(QStringLiteral("Expansion Draft - no draft found!"));
    return;
  }
  found->date = QDate(next, kExpansionDraftMonth, kExpansionDraftDay);
  const int quota = found->protectGoalies + found->protectSkaters + found->protectForwards + found->protectDefencemen;
  if (found->rounds < quota) found->rounds = static_cast<quint16>(quota);
  found->SetDraftOrder(&league, nullptr, nullptr);
  AddLeagueEvent(found->date, kExpansionDraftEvent, league.id, &found->name);
  const QString protection = QCoreApplication::translate("HistoricalSeason", "Submit Protection Lists");
  AddLeagueEvent(QDate(next, kExpansionDraftMonth, kProtectionListsDay), kProtectionListsEvent, league.id, &protection);
}

// The ratings and personality a player takes from his real season.
void TakeRealRatings(CPlayer& player, const CPlayer& real) {
  quint16* const mine[] = {&player.screening,
                           &player.gettingOpen,
                           &player.passing,
                           &player.puckHandling,
                           &player.shootingAccuracy,
                           &player.shootingRange,
                           &player.offensiveRead,
                           &player.checking,
                           &player.faceoffs,
                           &player.hitting,
                           &player.positioning,
                           &player.shotBlocking,
                           &player.stickchecking,
                           &player.defensiveRead,
                           &player.goaliePositioning,
                           &player.goaliePassing,
                           &player.pokecheck,
                           &player.blocker,
                           &player.glove,
                           &player.rebound,
                           &player.recovery,
                           &player.goaliePuckhandling,
                           &player.lowShots,
                           &player.goalieSkating,
                           &player.reflexes,
                           &player.acceleration,
                           &player.agility,
                           &player.balance,
                           &player.speed,
                           &player.stamina,
                           &player.strength,
                           &player.fighting,
                           &player.aggression,
                           &player.determination,
                           &player.teamplayer,
                           &player.leadership,
                           &player.professionalism,
                           &player.bravery,
                           &player.temperament,
                           &player.goalieStamina,
                           &player.mentalToughness,
                           &player.bigGames,
                           &player.consistency,
                           &player.greed,
                           &player.adaptability,
                           &player.loyalty,
                           &player.ambition,
                           &player.aging,
                           &player.sportsmanship,
                           &player.passShootTendency,
                           &player.coachability};
  const quint16* const theirs[] = {&real.screening,
                                   &real.gettingOpen,
                                   &real.passing,
                                   &real.puckHandling,
                                   &real.shootingAccuracy,
                                   &real.shootingRange,
                                   &real.offensiveRead,
                                   &real.checking,
                                   &real.faceoffs,
                                   &real.hitting,
                                   &real.positioning,
                                   &real.shotBlocking,
                                   &real.stickchecking,
                                   &real.defensiveRead,
                                   &real.goaliePositioning,
                                   &real.goaliePassing,
                                   &real.pokecheck,
                                   &real.blocker,
                                   &real.glove,
                                   &real.rebound,
                                   &real.recovery,
                                   &real.goaliePuckhandling,
                                   &real.lowShots,
                                   &real.goalieSkating,
                                   &real.reflexes,
                                   &real.acceleration,
                                   &real.agility,
                                   &real.balance,
                                   &real.speed,
                                   &real.stamina,
                                   &real.strength,
                                   &real.fighting,
                                   &real.aggression,
                                   &real.determination,
                                   &real.teamplayer,
                                   &real.leadership,
                                   &real.professionalism,
                                   &real.bravery,
                                   &real.temperament,
                                   &real.goalieStamina,
                                   &real.mentalToughness,
                                   &real.bigGames,
                                   &real.consistency,
                                   &real.greed,
                                   &real.adaptability,
                                   &real.loyalty,
                                   &real.ambition,
                                   &real.aging,
                                   &real.sportsmanship,
                                   &real.passShootTendency,
                                   &real.coachability};
  static_assert(sizeof(mine) == sizeof(theirs), "every value has its source");
  for (size_t i = 0; i < sizeof(mine) / sizeof(mine[0]); ++i) *mine[i] = *theirs[i];
}

// Human teams holding a report on the player have it written again by their best scout.
void RefreshReports(const DayState& day, CPlayer& player) {
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->humanControlled) continue;
    CScoutingReport* report = team->FindScoutingReport(&player);
    if (!report) continue;
    ShowProgress(day);
    CPersonal* scout = GetPersonalByIndex(team->GetBestScoutIndex(1));
    if (!scout) {
      Trace(QStringLiteral("Hist - no scout to update the report on %1").arg(player.GetFullName()));
      continue;
    }
    if (report->state > 0) --report->state;
    report->Compose(&player, team, scout, false, true);
  }
}

}  // namespace

namespace {

// The same day and month in another year; 29 February falls back to the 28th.
QDate InYear(const QDate& date, int year) {
  if (!date.isValid()) return date;
  const QDate moved(year, date.month(), date.day());
  return moved.isValid() ? moved : QDate(year, date.month(), date.day() - 1);
}

// The league's event of the kind takes the text and date, or is added.
void SetLeagueEvent(int kind, const CLeague& league, const QDate& date, const QString& text) {
  if (CLeagueEvent* event = FindLastLeagueEvent(kind, league.id)) {
    event->date = date;
    event->text = text;
  } else {
    AddLeagueEvent(date, kind, league.id, &text);
  }
}

// The league's entry draft of the coming season becomes its first draft.
void TakeSeasonDraft(const DayState& day, CLeague& league, int next) {
  for (int d = 0; d < g_DraftList.size(); ++d) {
    CDraft* draft = g_DraftList.at(d);
    if (!draft || draft->isExpansionDraft || draft->expansionLeagueId != league.id || draft->draftYear != next)
      continue;
    ShowProgress(day);
    draft->date = InYear(draft->date, next - 1);
    league.draftIndex = d;
    for (CTeam* team : qAsConst(g_TeamList))
      if (team && team->active && team->league == league.id) team->InitDraftPicks(false);
    return;
  }
}

// The playoffs of the rules follow the league's regular season: the pre-round first, when
// there is one, and the playoffs after its last day.
void TakeSeasonPlayoffs(CLeague& league, const CLeagueRules& rules) {
  for (const bool preRound : {false, true})
    if (CTournament* old = league.GetPlayoffTournament(preRound)) old->leagueId = kNoIndex;
  CTournament* playoffs = GetTournamentByIndex(rules.playoffsIndex);
  if (!playoffs) return;
  playoffs->leagueId = league.id;
  const QDate last = league.GetLastRegularSeasonGameDate().addDays(kDaysAfterSeason);
  QDate start = InYear(last, WorldDate().year() + 1);
  if (CTournament* preRound = GetTournamentByIndex(playoffs->preRoundId)) {
    preRound->startDate = start;
    preRound->leagueId = league.id;
    SetLeagueEvent(kPrePlayoffsEvent, league, start, preRound->name);
    start = start.addDays(preRound->GetDurationDays());
  }
  playoffs->startDate = start;
  SetLeagueEvent(kPlayoffsEvent, league, start, playoffs->name);
}

// The rules' trading deadline moves into the coming season, and the league's event with it.
void TakeSeasonDeadline(CLeague& league, CLeagueRules& rules) {
  const QDate today = WorldDate();
  if (rules.tradingDeadline.isValid()) {
    const int year = today.year() + (rules.tradingDeadline.month() < today.month() ? 1 : 0);
    rules.tradingDeadline = InYear(rules.tradingDeadline, year);
  }
  if (CLeagueEvent* event = FindLastLeagueEvent(kTradingDeadlineEvent, league.id)) {
    event->date = rules.tradingDeadline;
  } else if (rules.hasTradingDeadline && rules.tradingDeadline.isValid()) {
    // On the moved deadline: a deadline early in the year falls in the next calendar year,
    // after the coming season's start.
    const QString text = QCoreApplication::translate("HistoricalSeason", "Trading Deadline");
    AddLeagueEvent(rules.tradingDeadline, kTradingDeadlineEvent, league.id, &text);
  }
}

// The rules the league played under in the coming season, with their playoffs and deadline.
void TakeSeasonRules(const DayState& day, CLeague& league, int next) {
  for (int r = 0; r < g_RulesList.size(); ++r) {
    CLeagueRules* rules = g_RulesList.at(r);
    ShowProgress(day);
    if (!rules || rules->leagueId != league.id || rules->season != next) continue;
    league.rulesIndex = static_cast<quint16>(r);
    if (rules->entryLevelContracts && rules->entryLevelMax == 0) rules->entryLevelContracts = false;
    TakeSeasonPlayoffs(league, *rules);
    TakeSeasonDeadline(league, *rules);
  }
}

void PrepareNextSeason(const DayState& day, int next) {
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague) continue;
    TakeSeasonDraft(day, *league, next);
    TakeSeasonRules(day, *league, next);
  }
}

// The player's first season line of `season` with a senior club whose two type values are 1.
template <class Line>
const Line* RookieLine(const QList<Line*>& lines, int season) {
  for (const Line* line : lines) {
    if (!line || line->season != season || line->league != 1 || line->competition != 1) continue;
    const CTeam* team = GetTeamByIndex(line->team);
    if (team && (team->league == 0 || team->league == 1)) return line;
  }
  return nullptr;
}

CTeam* RookieTeam(const CPlayer& player, int season) {
  if (const CSkaterStatLine* line = RookieLine(player.skaterSeasonLines, season)) return GetTeamByIndex(line->team);
  if (const CGoalieStatLine* line = RookieLine(player.goalieSeasonLines, season)) return GetTeamByIndex(line->team);
  return nullptr;
}

// Season lines of the historical file name its own team numbers; the world's clubs keep them
// as source numbers.
template <class Line>
void MapSourceTeams(const QList<Line*>& lines, const QHash<qint32, qint32>& teamBySource) {
  for (Line* line : lines) {
    const auto found = teamBySource.constFind(line->team);
    if (found != teamBySource.constEnd()) line->team = static_cast<quint16>(found.value());
  }
}

// The rookie joins his real club of the coming season and is free in every other full league.
void JoinRealTeam(CPlayer& player, CTeam& team) {
  player.team = team.id;
  player.franchiseTeamId = team.id;
  player.rosterStatus = kRosterCapNotCounted;
  player.ClearContracts();
  player.CreateFranchiseContract(true, 0, false, true, 0);
  team.AddToFranchiseRoster(&player);
  for (const CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isFullLeague && league->id != team.league) player.SetRightsTeam(league->id, -2);
}

void EnterRookie(CPlayer* player, CTeam* team, bool byEntrySeason) {
  const CWorldState* world = g_WorldState;
  PlaceInFreedPlayerSlot(player);
  RelinkHistoricalNames(*player);
  if (team) JoinRealTeam(*player, *team);
  player->statusYear = static_cast<quint16>(WorldDate().year());
  if (world->HistoricalDevelopment == 1) {
    player->ApplyTemplateDevelopment(false);
    player->CalcOverallRating(true);
  }
  player->CalcAbility(true, false);
  player->CalcAbility(false, false);
  SetInjuryPronenessByAge(*player, !byEntrySeason);
  player->RollRetirementAge();
  qDeleteAll(player->skaterSeasonLines);
  player->skaterSeasonLines.clear();
  qDeleteAll(player->goalieSeasonLines);
  player->goalieSeasonLines.clear();
  if (player->franchiseTeamId == kNoIndex) player->ClearContracts();
}

// The players whose real careers began in the coming season join the world, at their real
// clubs when they had one.
void ReloadRookies(const DayState& day, int next) {
  QList<CPlayer*> loaded = ReadHistoricalPlayers();
  QHash<qint32, qint32> teamBySource;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && !teamBySource.contains(team->sourceId)) teamBySource.insert(team->sourceId, team->id);
  QSet<QString> known;
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && !(player->removed && player->retired)) known.insert(player->uniqueKey);
  for (const CPlayer* player : qAsConst(g_RetiredPlayerList))
    if (player) known.insert(player->uniqueKey);
  const bool byEntrySeason = g_WorldState->HistoricalDraftPool;
  const int season = g_WorldState->Season;
  for (CPlayer* player : qAsConst(loaded)) {
    MapSourceTeams(player->skaterSeasonLines, teamBySource);
    MapSourceTeams(player->goalieSeasonLines, teamBySource);
  }
  for (CPlayer* player : qAsConst(loaded)) {
    ShowProgress(day);
    if (known.contains(player->uniqueKey) || player->GetBirthYear() >= season) {
      delete player;
      continue;
    }
    CTeam* team = RookieTeam(*player, next);
    const bool enters = byEntrySeason ? player->statusYear == next : team != nullptr;
    if (!enters) {
      delete player;
      continue;
    }
    known.insert(player->uniqueKey);
    EnterRookie(player, team, byEntrySeason);
  }
}

}  // namespace

void ApplyHistoricalLeagueChanges(DayState& day) {
  CWorldState* world = g_WorldState;
  if (!world || world->GameMode != kHistoricalWorld) return;
  const int season = world->Season;
  const int next = season + 1;
  CLeague* rival = GetLeagueByIndex(1);
  QList<qint32> claims;
  if (rival && season == kRivalLeagueFirstSeason) {
    rival->isFullLeague = true;
    rival->isPlayable = true;
    InvalidateRosterPools();
    const QDate on(day.today.year() + 1, rival->seasonDate.month(), rival->seasonDate.day());
    const QString text = QCoreApplication::translate("HistoricalSeason", "Free Agents Filet");
    AddLeagueEvent(on, kFreeAgentsFileEvent, rival->id, &text);
    rival->CalculateAbilityLevels();
    rival->MarkUndraftablePlayers(false);
  }
  if (rival && season == kRivalLeagueLastSeason) {
    PostLeagueFoldedNews(rival);
    FoldRivalLeague(day, *rival, claims);
  }
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague) continue;
    ShowProgress(day);
    league->MarkUndraftablePlayers(false);
  }
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isFullLeague) ApplySeasonStructure(*league, next);
  ReloadTeams(day, next, claims);
  if (rival && season == kRivalLeagueFirstSeason) PostLeagueCompositionNews(rival);
  PrepareNextSeason(day, next);
}

void ApplyHistoricalDraftsOrRookies(DayState& day, CLeague& league) {
  const CWorldState* world = g_WorldState;
  if (!world || world->GameMode != kHistoricalWorld) return;
  if (!world->HistoricalDraftRookies) {
    ReloadRookies(day, world->Season + 1);
    return;
  }
  for (const qint32 index : {league.draftIndex, league.secondDraftIndex}) {
    CDraft* draft = GetDraftByIndex(index);
    if (!draft || !draft->prospects.isEmpty()) continue;
    ShowProgress(day);
    draft->GenerateHistoricalDraftClass(&league);
    const DraftPartners partners = FindDraftPartners(league, *draft);
    draft->SetDraftOrder(&league, partners.first, partners.second);
    if (index == league.draftIndex && league.secondDraftIndex == kNoIndex) break;
  }
}

void ApplyHistoricalRealCareers(DayState& day) {
  const CWorldState* world = g_WorldState;
  if (!world || world->GameMode != kHistoricalWorld || world->HistoricalDevelopment != 0) return;
  QList<CPlayer*> loaded = ReadHistoricalPlayers();
  // Without the historical file nobody's real career is known: nobody retires for it.
  if (loaded.isEmpty()) return;
  QHash<QString, const CPlayer*> byKey;
  for (const CPlayer* real : qAsConst(loaded))
    if (real && !byKey.contains(real->uniqueKey)) byKey.insert(real->uniqueKey, real);
  const int next = world->Season + 1;
  const int count = g_PlayerList.size();
  for (int i = 0; i < count; ++i) {
    CPlayer* player = g_PlayerList.at(i);
    if (!player || player->retired || player->removed) continue;
    ShowProgress(day);
    const CPlayer* real = byKey.value(player->uniqueKey);
    if (!real) {
      Trace(QStringLiteral("Hist - no matching player found in DB! -> Player Retired: %1 %2")
                .arg(player->GetPositionAbbreviation(false), player->GetFullName()));
      player->Retire();
      continue;
    }
    const quint16 last = LastRealSeason(*real);
    if (last != 0 && last < next) {
      player->Retire();
      continue;
    }
    TakeRealRatings(*player, *real);
    player->ApplyTemplateDevelopment(false);
    player->CalcOverallRating(false);
    player->CalcAbility(false, false);
    RefreshReports(day, *player);
  }
  qDeleteAll(loaded);
}

void ApplyHistoricalExpansionDrafts(DayState& /*day*/) {
  const CWorldState* world = g_WorldState;
  if (!world || world->GameMode != kHistoricalWorld || !world->HistoricalExpansionDraft) return;
  const int season = world->Season;
  if (std::find(kExpansionDraftSeasons.begin(), kExpansionDraftSeasons.end(), season) == kExpansionDraftSeasons.end())
    return;
  if (CLeague* senior = GetLeagueByIndex(0)) PrepareExpansionDraft(*senior, season + 1);
  if (season == kRivalExpansionSeason)
    if (CLeague* rival = GetLeagueByIndex(1)) PrepareExpansionDraft(*rival, season + 1);
}
