/*
 * Adds new teams to a league while the world is running. ExpandLeague checks the request first and
 * then builds each team in turn: its place in the league, money, manager, arena, picks and staff,
 * and in a modern world the farm teams read from a text file. The first new team also brings the
 * expansion draft and its calendar events, which serve all the new teams. Draft order and
 * schedules are redone after the last team, since they need the complete league. Teams, arenas,
 * staff and drafts take their position in the global list as id, so they must be appended and
 * never inserted.
 */
#include "world/leagues/expansion.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueactions.h"
#include "world/leagues/leagueevent.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamlogo.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ExpandLeague", text); }

constexpr int kFarmFields = 23;
// These numbers do double duty: they are the level values accepted in the file and the indexes of
// the farm leagues in the league list.
constexpr int kFarmLevels[] = {1, 10};
constexpr int kMaxFarmParentTeams = 34;  // larger leagues gain no farm teams
constexpr int kArenaCapacity = 19000;
constexpr quint16 kArenaBoxes = 90;
constexpr quint16 kArenaQuality = 5;
constexpr quint16 kMaxArenaQuality = 5;
constexpr quint16 kMaxMarketSize = 5;
constexpr quint16 kMaxFanLoyalty = 4;
constexpr quint16 kTvDealYears = 3;
constexpr quint16 kOwnerGoalLowest = 4;
constexpr int kScoutsPerTeam = 5;
constexpr int kProgressSteps = 10;
constexpr quint16 kExpansionRounds = 35;
constexpr int kAddedEntryDraftTeams = 2;

void TraceSkipped(int lineNumber, const QString& why) {
  if (g_trace_mode) TraceLog(QStringLiteral("Expansion file - line %1 skipped: %2").arg(lineNumber).arg(why));
}

// The line's fields checked and converted; false (with the reason) for a line that is not used.
bool ParseFarmLine(const QStringList& f, ExpansionFarmLine& out, QString& why) {
  // The caller must pass exactly 23 fields, as they are read by fixed position. Text that is not a
  // number converts to 0, which passes wherever 0 is allowed but is refused as an arena capacity.
  const auto number = [&f](int i) { return f.at(i).trimmed().toInt(); };
  out.name = f.at(0);
  out.nickname = f.at(1);
  // Fields 2 to 9 hold the colours. An invalid one rejects the whole line, so AddFarmTeam can set
  // them without another check.
  for (int c = 0; c < 8; ++c) {
    out.colours[c] = f.at(2 + c).trimmed();
    if (!QColor::isValidColor(out.colours[c])) {
      why = QStringLiteral("colour %1").arg(out.colours[c]);
      return false;
    }
  }
  out.level = number(10);
  out.conference = number(11);
  out.division = number(12);
  out.abbreviation = f.at(13);
  out.cityKey = number(14);
  const int market = number(15), loyalty = number(16), quality = number(21), boxes = number(22);
  out.ticketPrice = number(17);
  out.attendance = number(18);
  out.arenaName = f.at(19);
  out.arenaCapacity = number(20);
  // A value of -1 means no conference or no division. When both are given they must agree: with
  // three divisions per conference, division 4 belongs to conference 1 and is refused with any
  // other.
  if (out.conference < -1 || out.conference >= CLeague::kConferenceSlots || out.division < -1 ||
      out.division >= CLeague::kDivisionSlots ||
      (out.conference >= 0 && out.division >= 0 && out.division / CLeague::kDivisionsPerConference != out.conference))
    why = QStringLiteral("conference %1, division %2").arg(out.conference).arg(out.division);
  else if (market < 0 || market > kMaxMarketSize || loyalty < 0 || loyalty > kMaxFanLoyalty)
    why = QStringLiteral("market size %1, fan loyalty %2").arg(market).arg(loyalty);
  else if (out.ticketPrice < 0 || out.attendance < 0)
    why = QStringLiteral("ticket price %1, attendance %2").arg(out.ticketPrice).arg(out.attendance);
  else if (out.arenaCapacity <= 0 || quality < 0 || quality > kMaxArenaQuality || boxes < 0)
    why = QStringLiteral("arena %1 seats, quality %2, %3 boxes").arg(out.arenaCapacity).arg(quality).arg(boxes);
  // An empty reason stands for success, so `why` must be empty on entry; ReadExpansionFile passes
  // a new string for each line.
  if (!why.isEmpty()) return false;
  // The values are narrowed only after the range checks made on int. Narrowed earlier, -1 would
  // turn into 65535 and no longer be seen as negative.
  out.marketSize = quint16(market);
  out.fanLoyalty = quint16(loyalty);
  out.arenaQuality = quint16(quality);
  out.arenaBoxes = quint16(boxes);
  return true;
}

// The sum is kept in 64 bits and the mean drops its fraction: 10000 and 10001 give 10000. A league
// without active teams gives 0 instead of a division by zero.
qint32 MeanAttendance(const CLeague& league) {
  QList<CTeam*> teams;
  league.GetActiveTeams(teams);
  if (teams.isEmpty()) return 0;
  qint64 sum = 0;
  for (const CTeam* team : teams) sum += team->averageAttendance;
  return qint32(sum / teams.size());
}

// The id is the list size before the append, so it equals the team's own index afterwards. The
// list holds the pointer from then on, and the caller goes on filling in the team through it.
CTeam* AppendTeam(qint32 league) {
  auto* team = new CTeam();
  team->id = g_TeamList.size();
  team->sourceId = team->id;
  team->league = league;
  g_TeamList.append(team);
  return team;
}

qint32 AppendArena(const QString& name, qint32 capacity, quint16 quality, quint16 boxes) {
  auto* arena = new CArena();
  arena->id = quint16(g_ArenaList.size());
  arena->name = name;
  arena->capacity = capacity;
  arena->quality = quality;
  arena->luxuryBoxes = boxes;
  g_ArenaList.append(arena);
  return arena->id;
}

// A new team's money: the league's means, taken while the team is in the league with what it
// holds at that moment; the staff budget last, once its payroll budget counts it in that mean.
void SetTeamMoney(CTeam& team, const CLeague& league, const CLeagueRules& rules) {
  team.active = true;
  team.expansionTeam = true;
  team.payrollBudget = league.GetMeanPayrollBudget();
  team.seasonSalaryCap = rules.salaryCap;
  team.localTvRevenue = league.GetMeanLocalTvRevenue();
  team.tvContractYears = kTvDealYears;
  team.nationalTvShare = 1.0;
  team.ownerGoal = kOwnerGoalLowest;
  team.staffBudget = league.GetAverageStaffBudget();
}

// The club's staff in the order of the front office: general manager and head coach only when
// nobody takes the team over, each of the team's nation when its city has one.
void AddTeamStaff(const CTeam& team, bool takenOver) {
  // A team nobody takes over gets nine people: general manager, owner, five scouts, head coach and
  // assistant coach. With a human in charge it gets seven.
  QList<qint32> roles;
  if (!takenOver) roles << kRoleGeneralManager;
  roles << kRoleOwner;
  for (int s = 0; s < kScoutsPerTeam; ++s) roles << kRoleScout;
  if (!takenOver) roles << kRoleHeadCoach;
  roles << kRoleAssistantCoach;
  const CCity* city = GetCityByIndex(team.city);
  const CState* state = city ? GetStateByIndex(city->stateIndex) : nullptr;
  // The nation is used only if city, state and nation can all be found. Otherwise -1 leaves the
  // generated nationality and name as they are.
  const int nation = state && GetNationByIndex(state->nationIndex) ? state->nationIndex : -1;
  for (const qint32 role : roles) {
    auto* staff = new CPersonal();
    staff->id = g_PersonalList.size();
    g_PersonalList.append(staff);
    staff->GenerateFictionalStaff(role, team.id, nullptr);
    if (nation >= 0) {
      // The nationality is set before the name is generated again, so that the new name is made
      // for a person of that nation.
      staff->SetNationality(quint16(nation));
      staff->GeneratePersonName();
    }
  }
}

void FinishTeam(CTeam& team) {
  team.UpdateScoutingAbilityStrength();
  team.UpdateScoutingPotentialStrength();
  if (g_GameFolders.gameOpen) CreateTeamRandomLogo(&team);
}

// A farm team of `parent` in `farmLeague` from its file line; `sibling` (may be null) is the
// farm team just made for the same parent one level up.
CTeam* AddFarmTeam(const ExpansionFarmLine& line, CLeague& farmLeague, const CLeagueRules& rules, const CTeam& parent,
                   const CTeam* sibling) {
  CTeam* farm = AppendTeam(farmLeague.id);
  farm->conference = line.conference;
  farm->division = line.division;
  farm->name = line.name;
  farm->nickname = line.nickname;
  // The pointers stand in the order of the file's colour columns, so the two must be changed
  // together.
  QColor* colours[8] = {&farm->primaryColor, &farm->secondaryColor, &farm->textColor,    &farm->jerseyColor1,
                        &farm->jerseyColor2, &farm->jerseyColor3,   &farm->helmetColor1, &farm->helmetColor2};
  for (int c = 0; c < 8; ++c) colours[c]->setNamedColor(line.colours[c]);
  farm->abbreviation = farm->abbreviation2 = farm->abbreviation3 = line.abbreviation;
  farm->SetCityByKey(line.cityKey);
  farm->market = line.marketSize;
  farm->fans = line.fanLoyalty;
  farm->ticketPrice = line.ticketPrice;
  farm->averageAttendance = line.attendance;
  SetTeamMoney(*farm, farmLeague, rules);
  // Slot 0 holds the main club and slot 1 the farm team one level up, if one was made.
  farm->parentTeams[0] = parent.id;
  if (sibling) farm->parentTeams[1] = sibling->id;
  farm->arena = AppendArena(line.arenaName, line.arenaCapacity, line.arenaQuality, line.arenaBoxes);
  AddTeamStaff(*farm, false);
  FinishTeam(*farm);
  return farm;
}

// ExpandLeague tests all the rows with this before it changes anything, so one bad row refuses the
// whole request.
bool RowFits(const ExpansionRow& row) {
  return GetCityByIndex(row.city) && row.fanLoyalty <= kMaxFanLoyalty && row.marketSize <= kMaxMarketSize;
}

}  // namespace

QString ExpansionFilePath() {
  const QString custom = g_FolderList.value(VKR_CUST_DATA);
  // Without a custom data folder the path is empty, which ReadExpansionFile answers with an empty
  // list. The expansion then goes ahead without farm teams.
  if (custom.isEmpty()) return QString();
  return QDir(custom).filePath(QStringLiteral("database/expansion.csv"));
}

QList<ExpansionFarmLine> ReadExpansionFile(const QString& path) {
  QList<ExpansionFarmLine> lines;
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
  QTextStream in(&file);
  in.setCodec("UTF-8");
  int number = 0;
  while (!in.atEnd()) {
    const QString text = in.readLine();
    // Blank lines are counted as well, so the number in the trace matches the line in the file.
    ++number;
    if (text.trimmed().isEmpty()) continue;
    // The split knows no quoting: a name with a comma in it yields 24 fields, and the line is
    // skipped.
    const QStringList fields = text.split(QLatin1Char(','));
    if (fields.size() != kFarmFields) {
      TraceSkipped(number, QStringLiteral("%1 fields").arg(fields.size()));
      continue;
    }
    ExpansionFarmLine line;
    QString why;
    if (!ParseFarmLine(fields, line, why)) {
      TraceSkipped(number, why);
      continue;
    }
    // This test comes after the parsing, so a faulty line of another level is still traced, while
    // a good one is dropped silently.
    if (line.level != kFarmLevels[0] && line.level != kFarmLevels[1]) continue;  // another level's line
    lines.append(line);
  }
  return lines;
}

// Refuses an unknown league, a league without rules, no rows, too many rows or a row that does not
// fit. These checks come before the first change, so false means that the world is as it was.
bool ExpandLeague(qint32 league, const QList<ExpansionRow>& rows, const FictionalProgress& progress,
                  const QString& farmFile) {
  CLeague* expanded = GetLeagueByIndex(league);
  CLeagueRules* rules = expanded ? GetRulesByIndex(expanded->rulesIndex) : nullptr;
  if (!rules || rows.isEmpty() || rows.size() > kMaxExpansionTeams) return false;
  for (const ExpansionRow& row : rows)
    if (!RowFits(row)) return false;

  CPersonal* manager = GetCurrentHumanManager();
  // The team count, the league's shape, the ticket price and the mean attendance are read before a
  // team is added. Every new team thus gets the same values, and they do not drift as the league
  // grows.
  const int before = expanded->GetTeamCount(-1, -1);
  const bool hasDivisions = expanded->CountDivisions() != 0;
  const bool hasConferences = expanded->CountConferences() != 0;
  const double ticketPrice = expanded->averageTicketPrice;
  const qint32 attendance = MeanAttendance(*expanded);
  const QDate today = WorldDate();

  // Farm teams: the (k + i)-th usable line of each level for new team i, in a farm league
  // attached to this one.
  const bool withFarms = WorldGameMode() == kModernWorld && before <= kMaxFarmParentTeams;
  // The start depends on the league's size before the expansion, so that successive expansions by
  // two teams use different lines. From 30 teams, k is 1 and the two teams take indexes 0 and 1;
  // from 32, k is 3 and they take 2 and 3; from 34, they take 4 and 5.
  const int k = before == 30 ? 1 : before == 32 ? 3 : before == 34 ? 5 : 0;
  QList<ExpansionFarmLine> byLevel[2];
  if (withFarms) {
    // The lines keep their file order within each level, and this order decides which new team
    // gets which farm team.
    for (const ExpansionFarmLine& line : ReadExpansionFile(farmFile))
      byLevel[line.level == kFarmLevels[0] ? 0 : 1] << line;
  }
  bool farmLeagueGained[2] = {false, false};

  for (int i = 0; i < rows.size(); ++i) {
    const ExpansionRow& row = rows.at(i);
    progress.Open(kProgressSteps);
    progress.Update(1, Tr("Processing"));

    CTeam* team = AppendTeam(expanded->id);
    // What `target` means depends on the league: a division, a conference, or nothing at all. With
    // three divisions per conference, target 4 is division 4 and gives conference 1.
    if (hasDivisions) {
      team->division = row.target;
      team->conference = row.target / CLeague::kDivisionsPerConference;
    } else if (hasConferences) {
      team->conference = row.target;
      team->division = -1;
    } else {
      team->conference = team->division = -1;
    }
    // The team must already be in the league here, because the means are taken with it counted in.
    SetTeamMoney(*team, *expanded, *rules);
    team->ticketPrice = ticketPrice;
    team->averageAttendance = attendance;
    team->city = row.city;
    team->name = row.name;
    team->nickname = row.nickname;
    team->abbreviation = team->abbreviation2 = team->abbreviation3 = row.abbreviation;
    team->fans = row.fanLoyalty;
    team->market = row.marketSize;

    bool takenOver = false;
    if (manager) {
      manager->role = kRoleManagerAndCoach;
      if (row.takeOver) {
        // The manager leaves his present team before the new one hires him, and the flag then
        // keeps AddTeamStaff from adding a general manager and a head coach beside him.
        manager->LeaveTeam();
        manager->HireByTeam(team, true, false);
        takenOver = true;
      }
    }
    team->arena = AppendArena(row.arenaName, kArenaCapacity, kArenaQuality, kArenaBoxes);
    if (GetDraftByIndex(expanded->draftIndex)) team->InitDraftPicks(false);
    progress.Update(2, Tr("Processing"));

    AddTeamStaff(*team, takenOver);

    if (withFarms) {
      // The first level is handled first so that its team can be handed to the second as sibling.
      // It stays null when the first level had no suitable league or line, and the second level's
      // team is then tied to the main club alone.
      const CTeam* upper = nullptr;
      for (int level = 0; level < 2; ++level) {
        CLeague* farmLeague = GetLeagueByIndex(kFarmLevels[level]);
        const int line = k + i - 1;  // the counter is raised before it is compared with k + i
        // A farm league counts only while it is attached to the league being expanded. A missing
        // line is no error either: the new team just goes without a farm team at that level.
        if (!farmLeague || farmLeague->parentLeagueId != expanded->id || line < 0 || line >= byLevel[level].size())
          continue;
        CLeagueRules* farmRules = GetRulesByIndex(farmLeague->rulesIndex);
        if (level == 0 && farmRules) farmRules->extraFlag13 = false;  // standings by points, not percentage
        const CTeam* made = AddFarmTeam(byLevel[level].at(line), *farmLeague, *rules, *team, upper);
        if (level == 0) upper = made;
        // Remembered per level so that only farm leagues which really grew get a new schedule
        // below.
        farmLeagueGained[level] = true;
      }
    }

    if (i == 0) {
      team->primaryColor = QColor(QStringLiteral("#00C957"));
      team->secondaryColor = QColor(QStringLiteral("#000080"));
      team->textColor = QColor(QStringLiteral("#FFFFFF"));
    } else if (i == 1) {
      team->primaryColor = QColor(QStringLiteral("#0000FF"));
      team->secondaryColor = QColor(QStringLiteral("#DC143C"));
      team->textColor = QColor(QStringLiteral("#FFFFFF"));
    }

    // One draft serves the whole expansion, so it is created with the first team alone. Teams
    // added by later passes join it through their league and their expansion mark, which
    // SetDraftOrder looks for.
    if (i == 0) {
      auto* draft = new CDraft();
      draft->id = g_DraftList.size();
      g_DraftList.append(draft);
      draft->name = Tr("%1 Expansion Draft").arg(expanded->abbreviation);
      draft->isExpansionDraft = true;
      draft->expansionLeagueId = expanded->id;
      draft->date = today.addDays(1);
      draft->draftYear = quint16(today.year());
      draft->rounds = kExpansionRounds;
      draft->refillGoalies = 3;
      draft->refillSkaters = 5;
      draft->refillForwards = 17;
      draft->refillDefencemen = 10;
      draft->serpentine = true;
      draft->protectGoalies = 1;
      draft->protectSkaters = 15;
      // The draft is set for tomorrow and the protection lists are due today, so the lists come
      // before the first pick.
      AddLeagueEvent(today.addDays(1), kEventExpansionDraft, expanded->id, &draft->name);
      const QString submit = Tr("Submit Protection Lists");
      AddLeagueEvent(today, kEventProtectionLists, expanded->id, &submit);
      // Old protection lists are emptied so that entries from earlier do not carry over into this
      // draft.
      for (CTeam* other : qAsConst(g_TeamList))
        if (other && other->active && other->league == league) other->protectionList.clear();
    }

    FinishTeam(*team);
    progress.Close();
  }

  // The relation table is reset after the loop, when all the new teams are in the team list.
  if (manager) manager->ResetTeamRelationTable();
  // The order is rebuilt after the last team was added; built inside the loop it would lack the
  // teams still to come.
  if (CDraft* current = expanded->GetCurrentDraft()) current->SetDraftOrder(expanded, nullptr, nullptr);
  for (const qint32 entry : {expanded->draftIndex, expanded->secondDraftIndex})
    if (CDraft* draft = GetDraftByIndex(entry))
      draft->picksPerRound = quint16(draft->picksPerRound + kAddedEntryDraftTeams);

  // The expanded league comes first, followed by the farm leagues that gained a team. The list's
  // size also gives the number of progress steps.
  QList<CLeague*> rescheduled{expanded};
  for (int level = 0; level < 2; ++level)
    if (farmLeagueGained[level]) rescheduled << GetLeagueByIndex(kFarmLevels[level]);
  progress.Open(rescheduled.size());
  for (int s = 0; s < rescheduled.size(); ++s) {
    progress.Update(s + 1, Tr("Processing"));
    RunScheduleGeneration(*rescheduled.at(s));
  }
  progress.Close();
  // The event is sent last, so listeners find the teams, the drafts and the new schedules in
  // place.
  EmitWorldEvent(LeagueEdited{league});
  return true;
}
