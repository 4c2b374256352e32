// Setting a new league up, putting its season into the calendar, the season phases and the
// historical money values.
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTextStream>
#include <algorithm>

#include "world/leagues/award.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/penaltytype.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Counted back from the first game: a season opening on 1 October has its preseason start on 17
// September.
constexpr int kPreseasonLeadDays = 14;
constexpr int kDaysAfterSeason = 3;
// StartOffseason clears the mood events of these kinds from the league's players.
constexpr quint16 kContractTalkMoodKinds[] = {3, 4};
constexpr int kMajorLevel = 0;
constexpr int kMinorLevel = 1;
constexpr int kSkaterGroupLevels = 16;  // mental, physical, offense and defense: four levels each
// Subtracted from the first league's levels to get a junior league's: a skater level of 575
// becomes 450, a goalie level of 575 becomes 400.
constexpr quint16 kJuniorSkaterCut = 125;
constexpr quint16 kJuniorGoalieCut = 175;
constexpr double kRookieLinkPotential = 7.5;
constexpr int kHistoricalRookieAge = 17;

// Min, Av, Good and Max of the mental, physical, offense, defense and goalie groups.
constexpr quint16 kMajorLevels[20] = {575, 687, 750, 825, 575, 688, 750, 825, 575, 679,
                                      750, 825, 575, 681, 750, 825, 575, 690, 775, 850};
constexpr quint16 kMinorLevels[20] = {350, 450, 520, 575, 350, 450, 520, 575, 350, 425,
                                      520, 575, 350, 425, 520, 575, 350, 425, 520, 575};
constexpr qint32 kMajorSalaries[4] = {550000, 2200000, 5500000, 8700000};
constexpr qint32 kMinorSalaries[4] = {39000, 85000, 127500, 200000};

struct DefaultAward {
  const char* name;
  const char* description;
};
// The position in this table is the award's kind, so the rows must keep the order of the kind
// constants.
const DefaultAward kDefaultAwards[kAwardKindCount] = {{"MVP", "MVP"},
                                                      {"Playoff MVP", "Playoff MVP"},
                                                      {"Goalie of the Year", "Best Goalie"},
                                                      {"Defenceman of the Year", "Best Defender"},
                                                      {"Rookie of the Year", "Best Rookie"},
                                                      {"GM of the Year", "Best GM"},
                                                      {"Best Defensive Forward Award", "Best Def. Forward"},
                                                      {"Goal Scorer Award", "Most Goals"},
                                                      {"Points Award", "Most Points"},
                                                      {"Plus-Minus Award", "Highest Plus-Minus"},
                                                      {"Save Percentage Award", "Highest Save Pct."},
                                                      {"Goals Against Award", "Least Goals Against"}};

// Columns of "historicalfinancialadjustments.csv".
constexpr int kAdjustmentColumns = 10;
constexpr int kAdjustmentSalaryColumns = 4;  // columns 1..4: the four salary levels
// Column 0 holds the season and column 8 is not read, but a line must still have all ten columns
// to be used.
constexpr int kPoolColumn = 5;
constexpr int kTicketColumn = 6;
constexpr int kExtraValueColumn = 7;
constexpr int kPayrollColumn = 9;

// A file of the data folder's "database" folder.
QString DatabaseFile(const QString& name) {
  return QDir(g_FolderList.value(VKR_APP_DATA)).filePath(QStringLiteral("database/") + name);
}

// The same month and day in `year`; 29 February becomes the 28th in other years.
QDate SameDayInYear(const QDate& date, int year) {
  // The first of the month exists in every year, so its month length can be asked before the day
  // is cut to fit: 29 February 2024 moved to 2025 becomes 28 February.
  const QDate firstOfMonth(year, date.month(), 1);
  return QDate(year, date.month(), std::min(date.day(), firstOfMonth.daysInMonth()));
}

// The owner's event of the kind; a freed slot counts as none.
bool HasEvent(int kind, int owner) {
  const CLeagueEvent* event = FindLastLeagueEvent(kind, owner);
  return event && !event->isDeleted;
}

void AddEvent(const QDate& date, int kind, int owner, const QString& text) { AddLeagueEvent(date, kind, owner, &text); }

// Text that is no whole decimal number, such as an empty column or 12.5, counts as 0, so a bad
// column sets its league value to 0 instead of leaving the old one.
int ParseInt(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? value : 0;
}

double ParseReal(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? value : 0.0;
}

// The caller may pass a null error when it does not want the text; the trace log gets it either
// way when tracing is on.
void FailWith(QString* error, const QString& text) {
  if (g_trace_mode) TraceLog(text);
  if (error) *error = text;
}
}  // namespace

// Fails only when the penalty types cannot be read. That step comes last, so after a false result
// the names, levels, money values and awards are already set.
bool CLeague::SetupNewLeague(quint16 nation, qint32 region, const QString& leagueName, const QString& abbreviationText,
                             int level, QString* error) {
  name = leagueName;
  abbreviation = abbreviationText;
  cupName = QStringLiteral("%1 Cup").arg(abbreviationText);
  nationIndex = nation;
  regionId = region;
  isPlayable = true;
  isFullLeague = true;
  InvalidateRosterPools();  // the pools read which leagues are played, their kinds and ages

  // The two professional levels take fixed tables. The minor one also gets league id 0 as its
  // parent, which is what GetAttachedLeagueIndex matches; other levels are set up as junior
  // leagues.
  if (level == kMajorLevel || level == kMinorLevel) {
    const bool major = level == kMajorLevel;
    averageTicketPrice = major ? 57.0 : 20.0;
    prestige = major ? 1.0 : 0.5;
    juniorType = kProfessionalLeague;
    std::copy(std::begin(major ? kMajorLevels : kMinorLevels), std::end(major ? kMajorLevels : kMinorLevels),
              ratingLevels);
    const qint32* salaries = major ? kMajorSalaries : kMinorSalaries;
    // The four salaries fill the eight slots twice, so slots 1 and 5 both hold the second one,
    // 2200000 for a major league.
    for (int i = 0; i < 8; ++i) financeValues[i] = salaries[i % 4];
    if (major)
      extraValue11 = 17455;
    else
      parentLeagueId = 0;
  } else {
    averageTicketPrice = 5.0;
    prestige = 0.5;
    juniorType = kMajorJuniorLeague;
    // A junior league plays below the world's first league.
    const CLeague* first = g_LeagueList.value(0);
    for (int i = 0; i < 20; ++i) {
      // In a world with no league in the list, the cut is taken from the league's own levels
      // instead.
      const quint16 base = first ? first->ratingLevels[i] : ratingLevels[i];
      const quint16 cut = i < kSkaterGroupLevels ? kJuniorSkaterCut : kJuniorGoalieCut;
      // The levels are unsigned: without the test, 100 - 125 would wrap to 65511 instead of
      // stopping at 0.
      ratingLevels[i] = base > cut ? static_cast<quint16>(base - cut) : 0;
    }
    // With an average salary of 0, GetSalaryGrade answers 0 for any amount.
    for (int i = 0; i < 8; ++i) financeValues[i] = 0;
    const quint16 ranking[5] = {125, 125, 125, 125, 175};
    std::copy(std::begin(ranking), std::end(ranking), rankingValues);
  }

  AddDefaultAwards();
  foreignersByRegion = true;

  QString reason;
  if (!ReadPenaltyTypesCsv(PenaltyTypesCsvPath(), penaltyTypes, &reason)) {
    FailWith(error, QStringLiteral("Setup New League - Penalty types: %1").arg(reason));
    return false;
  }
  return true;
}

// Appends one award of each kind without looking at what is there, so it is meant for a league
// whose award list is still empty.
void CLeague::AddDefaultAwards() {
  for (int kind = 0; kind < kAwardKindCount; ++kind) {
    auto* award = new CAward();
    award->name = QString::fromLatin1(kDefaultAwards[kind].name);
    award->description = QString::fromLatin1(kDefaultAwards[kind].description);
    award->kind = static_cast<quint16>(kind);
    award->secondFlag = kind != kAwardPlayoffMvp && kind != kAwardBestGeneralManager;
    awards.append(award);
  }
}

// Expects to run in the calendar year in which the season starts: the free-agent date and the
// trading deadline are put into the following year. The schedule comes first because the start,
// preseason and playoff dates are taken from its games.
void CLeague::CreateCalendarEvents() {
  const int year = WorldDate().year();
  const CLeagueRules* rules = RulesOf(this);
  if (isFullLeague && isPlayable) {
    CreateSchedule(false, false);
    if (!schedule.isEmpty()) {
      // The earliest regular-season game; a schedule of other games only starts with its first.
      QDate first = GetFirstRegularSeasonGameDate();
      // The date 1 January 2999 stands for no regular-season game found; taken as it is, it would
      // put the season start and preseason there.
      if (first == QDate(2999, 1, 1) && schedule.first()) first = schedule.first()->date;
      // The three opening events are added only when the league has no live one of that kind, so
      // existing dates are kept.
      if (!HasEvent(kEventRegularSeasonStart, id))
        AddEvent(first, kEventRegularSeasonStart, id, QStringLiteral("Regular Season Start"));
      if (!HasEvent(kEventPreseasonStart, id))
        AddEvent(first.addDays(-kPreseasonLeadDays), kEventPreseasonStart, id, QStringLiteral("Preseason Start"));
      if (!HasEvent(kEventReleasePlayers, id)) DateReleasePlayersEvent(first);
    }
    // The rules only tell whether the league has playoffs; the tournament itself is found by kind
    // and league, not by this index.
    if (rules && rules->playoffsIndex >= 0) {
      if (CTournament* playoffs = GetPlayoffTournament(false)) {
        // A last game on 10 April puts the start on 13 April. GetSeasonEndDate counts from this
        // date, so it must be set before the season's end is asked for.
        playoffs->startDate = GetLastRegularSeasonGameDate().addDays(kDaysAfterSeason);
        AddEvent(playoffs->startDate, kEventPlayoffs, id, playoffs->name);
      }
    }
    // With a world date in August 2020 this is 30 June 2021; the same day is kept as the league's
    // season date.
    const QDate freeAgency(year + 1, 6, 30);
    AddEvent(freeAgency, kEventFreeAgentsFile, id, QStringLiteral("Free Agents File"));
    seasonDate = freeAgency;
  }
  // From here on the steps also apply to a league that is not played: its draft and trading
  // deadline still reach the calendar.
  if (const CDraft* draft = RecordAt(g_DraftList, draftIndex)) AddEvent(draft->date, kEventDraft, id, draft->name);
  if (CLeagueRules* own = GetRulesByIndex(rulesIndex)) {
    if (own->hasTradingDeadline && own->tradingDeadline.isValid()) {
      // The moved date is written back to the rules, so they and the calendar event agree: 5 March
      // 2020 becomes 5 March 2021 for a season starting in 2020.
      own->tradingDeadline = SameDayInYear(own->tradingDeadline, year + 1);
      AddEvent(own->tradingDeadline, kEventTradingDeadline, id, QStringLiteral("Trading Deadline"));
    }
  }
}

void CLeague::StartOffseason() {
  seasonPhase = kPhaseOffseason;
  for (CPlayer* player : g_PlayerList) {
    const CTeam* team = player ? GetTeamByIndex(player->GetTeamIndex()) : nullptr;
    if (!team || team->league != id) continue;
    for (quint16 kind : kContractTalkMoodKinds) {
      // Each removal takes one event off the list, so the list's length bounds the loop.
      int left = player->moodEvents.size();
      while (left-- >= 0 && player->RemoveMoodEvent(kind)) continue;
    }
  }
  const CLeagueRules* rules = RulesOf(this);
  // A cap of 0 or less means that the league has none, so no event about it is sent.
  if (!rules || rules->salaryCap <= 0) return;
  EmitWorldEvent(SalaryCapExpanded{id});
}

// The flags are cleared before the roster pools are invalidated, so that pools built again
// afterwards see the league as no longer played. The teams keep their league id, and the
// schedule's games are freed, so pointers to them must not be kept.
void CLeague::Deactivate() {
  tradingBlock.clear();
  perLeagueValues.clear();
  waiverSlots.clear();
  waiverSlotCount = 0;
  FreeSchedule();
  isPlayable = false;
  isFullLeague = false;
  InvalidateRosterPools();  // the free-agent pool reads which leagues are played
}

// The result tells whether the file had a usable line for any season, not whether this season was
// found. The teams' television money and ticket prices are set again in either case, from whatever
// values the league then holds.
bool CLeague::ApplyHistoricalFinancialAdjustments(bool thisSeason, QString* error) {
  const QString fileName = QStringLiteral("historicalfinancialadjustments.csv");
  const int season = WorldDate().year() + (thisSeason ? 0 : 1);
  bool read = false;
  QFile file(DatabaseFile(fileName));
  if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QTextStream text(&file);
    text.setCodec("UTF-8");
    int lineNumber = 0;
    while (!text.atEnd()) {
      const QString line = text.readLine();
      ++lineNumber;
      if (line.trimmed().isEmpty()) continue;
      const QStringList columns = line.split(QLatin1Char(','));
      bool seasonRead = false;
      // A heading line fails this conversion and is passed over without an error.
      const int lineSeason = columns.value(0).trimmed().toInt(&seasonRead, 10);
      if (seasonRead && columns.size() >= kAdjustmentColumns) read = true;
      if (!seasonRead || lineSeason != season) continue;
      // Only a short line of the wanted season is reported; reading goes on, and a later full line
      // for that season can still be applied.
      if (columns.size() < kAdjustmentColumns) {
        FailWith(error, QStringLiteral("Historical Financial Adjustments - line %1 has %2 columns, not %3")
                            .arg(lineNumber)
                            .arg(columns.size())
                            .arg(kAdjustmentColumns));
        continue;
      }
      // Changes slots 0 to 3 only; slots 4 to 7 keep their values. If several lines name the
      // season, the last one stands.
      for (int i = 0; i < kAdjustmentSalaryColumns; ++i) financeValues[i] = ParseInt(columns.at(1 + i));
      sharedMoneyPool = ParseInt(columns.at(kPoolColumn));
      averageTicketPrice = ClampTicketPrice(ParseReal(columns.at(kTicketColumn)));
      extraValue11 = ParseInt(columns.at(kExtraValueColumn));
      basePayrollBudget = ParseInt(columns.at(kPayrollColumn));
    }
    if (!read && error) *error = fileName + QStringLiteral(": no usable lines");
  } else if (error) {
    *error = file.exists() ? QStringLiteral("%1: cannot be opened: %2").arg(fileName, file.errorString())
                           : fileName + QStringLiteral(": missing");
  }

  QList<CTeam*> teams;
  GetActiveTeams(teams);
  for (CTeam* team : teams) {
    // The division sits inside the loop, so a league without active teams does not divide by zero.
    // A pool of 300000000 over 30 teams gives 10000000; a share of 1.5 makes it 15000000, and a
    // random draw of 0.5 raises that by an eighth to 16875000 before rounding.
    const int base = sharedMoneyPool / teams.size();
    const int share = static_cast<int>(base * team->nationalTvShare);
    const int amount = static_cast<int>(share * (1.0 + 0.25 * RandUnit()));
    team->localTvRevenue = RoundMoneyAmount(amount, true);
    team->ticketPrice = averageTicketPrice;
  }
  return read;
}

qint32 CLeague::GetAverageTeamShare() const {
  QList<CTeam*> teams;
  GetActiveTeams(teams);
  if (teams.isEmpty()) return 0;
  // Summed in 64 bits, because 30 teams at 100000000 make 3000000000, more than a qint32 holds.
  // The early return above keeps an empty league from dividing by zero.
  qint64 sum = 0;
  for (const CTeam* team : teams) sum += team->localTvRevenue;
  return static_cast<qint32>(sum / teams.size());
}

// Clearing the pointer lets GetLogoPixmap load the picture again, and makes a second release
// harmless.
void CLeague::ReleaseLogo() {
  delete logo;
  logo = nullptr;
}

// Outside a historical world the text is empty. Otherwise it is one HTML link per rookie in
// player-list order, each closed by a line break.
QString BuildHistoricalRookieLinks() {
  if (!IsHistoricalWorld() || !g_WorldState) return {};
  const bool draftees = g_WorldState->HistoricalDraftRookies;
  const int year = WorldDate().year();
  QString text;
  for (const CPlayer* player : g_PlayerList) {
    // The limit itself does not pass: a potential of exactly 7.5 is left out.
    if (!player || player->GetEstimatedPotential(nullptr) <= kRookieLinkPotential) continue;
    // With draft rookies on, age 17 makes a rookie; otherwise it is a status year equal to the
    // current calendar year.
    const bool rookie = draftees ? player->GetAge() == kHistoricalRookieAge : player->statusYear == year;
    if (rookie) text += player->GetHtmlLink(true, false, false) + QStringLiteral("<br>");
  }
  return text;
}

// Looks at period 4 alone, while WentToOvertime also accepts period 5, so a game whose late events
// all lie in period 5 passes only there.
bool CGame::HasOvertimeEvent() const {
  for (const CGameEvent* event : events)
    if (event && event->period == 4) return true;
  return false;
}

// Judged by the recorded events, not by the score, so a game without stored events gives false.
bool CGame::WentToOvertime() const {
  for (const CGameEvent* event : events)
    if (event && (event->period == 4 || event->period == 5)) return true;
  return false;
}
