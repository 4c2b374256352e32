#include "world/leagues/historicalquickstart.h"

#include <QDate>
#include <QDir>
#include <algorithm>
#include <array>
#include <memory>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playeredit.h"
#include "world/players/playertypes.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

constexpr int kFirstSeason = 1966;
constexpr int kLastSeason = 2014;
constexpr int kCareerSeasons = 7;
constexpr int kRookieEvery = 1;       // a club's rookies begin their careers every season,
constexpr int kRookiesPerSeason = 3;  // three of them, so that a club dresses a full roster
constexpr int kDraftRounds = 7;
// The seasons that follow the historical expansion drafts of the senior league.
constexpr std::array<int, 11> kExpansionSeasons = {1967, 1970, 1972, 1974, 1979, 1991, 1992, 1993, 1998, 1999, 2000};
constexpr int kRivalExpansionSeason = 1974;
constexpr quint16 kNoStructureName = 9999;

struct ClubSpan {
  const char* code;
  const char* city;
  const char* nickname;
  int league;
  int first;      // first season
  int last;       // last season
  int successor;  // index of the club its players move to after its last season (-1 none)
};

// Senior clubs that play throughout, one that folds and two founded later; the rival league's
// clubs, one of which folds early, and the four that its strongest clubs' players join when
// the rival league folds after 1978.
constexpr ClubSpan kClubs[] = {
    {"BRK", "Brookhaven", "Bears", 0, kFirstSeason, kLastSeason, -1},
    {"LKS", "Lakeshore", "Pilots", 0, kFirstSeason, kLastSeason, -1},
    {"NRV", "North River", "Otters", 0, kFirstSeason, kLastSeason, -1},
    {"SPR", "Stoneport", "Rams", 0, kFirstSeason, kLastSeason, -1},
    {"WLD", "Westfield", "Wolves", 0, kFirstSeason, kLastSeason, -1},
    {"ASH", "Ashford", "Kings", 0, kFirstSeason, kLastSeason, -1},
    {"GRV", "Granville", "Comets", 0, kFirstSeason, 1975, -1},
    {"MRS", "Marston", "Hawks", 0, 1976, kLastSeason, -1},
    {"BAY", "Bayview", "Sharks", 0, 1991, kLastSeason, -1},
    {"EMO", "Emmerton", "Drillers", 1, 1972, 1978, 14},
    {"WNW", "Winnowby", "Jets", 1, 1972, 1978, 15},
    {"NEN", "New Enfield", "Gulls", 1, 1972, 1978, 16},
    {"QUE", "Quenby", "Lynx", 1, 1972, 1978, 17},
    {"TRN", "Tarnwick", "Blazers", 1, 1972, 1975, -1},
    {"EDM", "Edmarsh", "Drillers", 0, 1979, kLastSeason, -1},
    {"PHO", "Pholtan", "Coyotes", 0, 1979, kLastSeason, -1},
    {"CAR", "Carrow", "Gulls", 0, 1979, kLastSeason, -1},
    {"COL", "Colston", "Peaks", 0, 1979, kLastSeason, -1},
};

// A club's division code in its league's all-time division table: its league's clubs alternate
// between the two divisions in table order.
int DivisionCode(int index) {
  int before = 0;
  for (int c = 0; c < index; ++c)
    if (kClubs[c].league == kClubs[index].league) ++before;
  return before % 2;
}

CTeam* MakeClub(const ClubSpan& club, int index) {
  auto* team = new CTeam();
  team->id = index;
  team->sourceId = index;
  team->abbreviation = QLatin1String(club.code);
  team->abbreviation2 = QLatin1String(club.code);
  team->name = QLatin1String(club.city);
  team->nickname = QLatin1String(club.nickname);
  team->league = club.league;
  team->active = true;
  for (int season = club.first; season <= club.last; ++season) {
    auto* entry = new CTeamHistoryEntry(index);
    entry->season = static_cast<quint16>(season);
    entry->seasonLeague = club.league;
    entry->seasonName = team->name;
    entry->seasonNickname = team->nickname;
    entry->seasonAbbreviation = team->abbreviation;
    entry->seasonConference = kNoIndex;
    entry->seasonDivision = DivisionCode(index);
    entry->storedSeasonId = kNoIndex;    // city: none, the club keeps its own
    entry->firstSeasonValue = kNoIndex;  // arena: none
    entry->secondSeasonValue = 0;        // popularity start: none
    team->history.append(entry);
  }
  return team;
}

void SetRatings(CPlayer& player, int seed) {
  quint16* const ratings[] = {&player.screening, &player.gettingOpen, &player.passing,      &player.puckHandling,
                              &player.checking,  &player.faceoffs,    &player.positioning,  &player.acceleration,
                              &player.speed,     &player.stamina,     &player.strength,     &player.glove,
                              &player.blocker,   &player.reflexes,    &player.determination};
  int value = seed;
  for (quint16* rating : ratings) {
    value = (value * 37 + 11) % 61;
    *rating = static_cast<quint16>(30 + value);
  }
}

CPlayer* MakeCareer(const ClubSpan& club, int clubIndex, int first, int number) {
  auto* player = new CPlayer();
  player->uniqueKey = QStringLiteral("hq-%1-%2-%3").arg(QLatin1String(club.code)).arg(first).arg(number);
  player->firstNameId = kNoIndex;
  player->lastNameId = kNoIndex;
  player->thirdNameId = kNoIndex;
  player->nationality = 0;
  // Every seven careers of a club: two centres, a wing and a defenceman of each side and a goalie,
  // so that the 21 careers of a season make a roster that dresses.
  static const qint32 kPositions[] = {kPositionCentre,      kPositionLeftWing,     kPositionRightWing,
                                      kPositionLeftDefence, kPositionRightDefence, kPositionCentre,
                                      kPositionGoalie};
  player->position = kPositions[number % std::size(kPositions)];
  player->SetPositionRating(player->position, kTopPositionRating);
  player->SetBirthDate(first - 20, 1 + number % 12, 1 + number % 28);
  player->injuryProneness = static_cast<quint16>(80 + number % 40);
  SetRatings(*player, number);
  const int last = std::min(first + kCareerSeasons - 1, club.successor >= 0 ? kLastSeason : club.last);
  player->statusYear = static_cast<quint16>(first);
  player->templateYears[3] = static_cast<quint16>(last >= kLastSeason ? 0 : last);
  for (int season = first; season <= last; ++season) {
    auto key = [&](CSeasonLineKey& line) {
      line.season = static_cast<quint16>(season);
      line.team = static_cast<quint16>(season > club.last ? club.successor : clubIndex);
      line.league = 1;  // both type values 1: a regular season with the club
      line.competition = 1;
    };
    // A goalie's season has a skater line too (his assists), as the season's set-up finds every
    // player's club by his skater lines.
    auto* line = new CSkaterStatLine();
    key(*line);
    if (player->position == kPositionGoalie) {
      auto* goalie = new CGoalieStatLine();
      key(*goalie);
      goalie->gamesPlayed = static_cast<quint16>(30 + (season + number) % 30);
      player->goalieSeasonLines.append(goalie);
      line->gamesPlayed = goalie->gamesPlayed;
      line->assists = static_cast<quint16>((season + number) % 3);
    } else {
      line->gamesPlayed = static_cast<quint16>(40 + (season + number) % 40);
      line->goals = static_cast<quint16>((season * 7 + number) % 35);
      line->assists = static_cast<quint16>((season * 5 + number) % 45);
    }
    player->skaterSeasonLines.append(line);
  }
  return player;
}

CDraft* MakeDraft(int league, int season, bool expansion) {
  auto* draft = new CDraft();
  draft->expansionLeagueId = league;
  draft->draftYear = static_cast<quint16>(season);
  draft->isExpansionDraft = expansion;
  draft->rounds = expansion ? 1 : kDraftRounds;
  draft->date = QDate(season - 1, expansion ? 7 : 6, expansion ? 2 : 20);
  draft->name = expansion ? QStringLiteral("%1 Expansion Draft").arg(season - 1)
                          : QStringLiteral("%1 Entry Draft").arg(season - 1);
  return draft;
}

template <class T>
struct OwnedList {
  QList<T*> items;
  ~OwnedList() { qDeleteAll(items); }
};

}  // namespace

QString HistoricalQuickFolder(const QString& root) {
  return QDir(root).filePath(QStringLiteral("quickstart_games/Historical.quick"));
}

bool WriteHistoricalQuickWorld(const QString& root, const QList<CTeam*>& teams, const QList<CPlayer*>& players,
                               const QList<CDraft*>& drafts, QString* error) {
  const QString folder = HistoricalQuickFolder(root);
  if (!QDir().mkpath(folder)) {
    if (error) *error = QStringLiteral("%1 could not be created").arg(folder);
    return false;
  }
  if (!WriteRecordList(folder, RecordFiles::Teams, teams, WriteRecordMember<CTeam>, error)) return false;
  if (!WriteRecordList(folder, RecordFiles::Players, players, WriteRecordMember<CPlayer>, error)) return false;
  return drafts.isEmpty() || WriteRecordList(folder, RecordFiles::Drafts, drafts, WriteRecordMember<CDraft>, error);
}

void MakeShippedHistoricalRecords(QList<CTeam*>& teams, QList<CPlayer*>& players, QList<CDraft*>& drafts) {
  int number = 0;
  for (int c = 0; c < static_cast<int>(std::size(kClubs)); ++c) {
    const ClubSpan& club = kClubs[c];
    teams.append(MakeClub(club, c));
    // The clubs of the first season already have players of every age: their careers began in
    // the seasons before the data does.
    const int firstCareer = club.first == kFirstSeason ? club.first - (kCareerSeasons - 1) : club.first;
    for (int first = firstCareer; first <= club.last; first += kRookieEvery)
      for (int k = 0; k < kRookiesPerSeason; ++k) players.append(MakeCareer(club, c, first, number++));
  }
  for (int season = kFirstSeason + 1; season <= kLastSeason; ++season) {
    drafts.append(MakeDraft(0, season, false));
    if (season >= 1973 && season <= 1978) drafts.append(MakeDraft(1, season, false));
  }
  for (const int season : kExpansionSeasons) drafts.append(MakeDraft(0, season, true));
  drafts.append(MakeDraft(1, kRivalExpansionSeason, true));
  for (int i = 0; i < drafts.size(); ++i) drafts.at(i)->id = i;
  for (int i = 0; i < players.size(); ++i) players.at(i)->id = i;
}

bool WriteShippedHistoricalWorld(const QString& root, QString* error) {
  OwnedList<CTeam> teams;
  OwnedList<CPlayer> players;
  OwnedList<CDraft> drafts;
  MakeShippedHistoricalRecords(teams.items, players.items, drafts.items);
  return WriteHistoricalQuickWorld(root, teams.items, players.items, drafts.items, error);
}

namespace {

struct HistoricalLeague {
  const char* name;
  const char* abbreviation;
  int first;  // first and last season
  int last;
  const char* conference;  // its one all-time conference name, code 0
  double goalsPerGame;     // the seasons' engine values start here and drift year by year
  double penaltiesPerGame;
};

// Our own names for the two leagues the historical data keeps.
constexpr HistoricalLeague kLeagues[] = {
    {"Premier Hockey League", "NHL", kFirstSeason, kLastSeason, "Premier Conference", 6.0, 8.0},
    {"Continental Hockey Association", "WHA", 1972, 1978, "Continental Conference", 6.6, 10.0},
};
const char* const kDivisionNames[] = {"East Division", "West Division"};

// A season row of the league's table: the year, no conference, the two divisions of slots 0 and 1.
void AppendSeasonRow(CLeague& league, int season) {
  QVector<quint16> row(CLeague::kStructureHistoryRowSize, kNoStructureName);
  row[0] = static_cast<quint16>(season);
  row[1 + CLeague::kConferenceSlots] = 0;
  row[2 + CLeague::kConferenceSlots] = 1;
  league.structureHistory += row;
  ++league.structureHistoryRows;
}

}  // namespace

void AppendShippedHistoricalLeagues() {
  for (const HistoricalLeague& planned : kLeagues) {
    auto* league = new CLeague();
    league->id = g_LeagueList.size();
    g_LeagueList.append(league);
    league->name = QLatin1String(planned.name);
    league->abbreviation = QLatin1String(planned.abbreviation);
    league->isPlayable = league->isFullLeague = league->id == 0;
    league->conferenceNameHistory << QLatin1String(planned.conference) << QLatin1String(planned.conference);
    league->conferenceNameHistoryCount = 1;
    for (const char* division : kDivisionNames)
      league->divisionNameHistory << QLatin1String(division) << QLatin1String(division);
    league->divisionNameHistoryCount = static_cast<quint16>(std::size(kDivisionNames));
    league->conferenceNames.fill(QString(), CLeague::kConferenceSlots);
    league->divisionNames.fill(QString(), CLeague::kDivisionSlots);
    // Only the first league's table lists the seasons the game offers.
    for (int season = planned.first; season <= planned.last; ++season) AppendSeasonRow(*league, season);

    auto* playoffs = new CTournament();
    playoffs->id = g_TournamentList.size();
    g_TournamentList.append(playoffs);
    playoffs->InitAsLeaguePlayoffs(*league);
    playoffs->name = QStringLiteral("%1 Playoffs").arg(league->abbreviation);
    for (int season = planned.first; season <= planned.last; ++season) {
      auto* rules = new CLeagueRules();
      rules->id = g_RulesList.size();
      g_RulesList.append(rules);
      rules->ApplyPreset(0, league);
      rules->leagueId = league->id;
      rules->season = season;
      const int years = season - planned.first;
      rules->goalsPerGame = planned.goalsPerGame - 0.02 * (years % 20);
      rules->penaltiesPerGame = planned.penaltiesPerGame + 0.1 * (years % 10);
      rules->assistsPerGoal = 1.6 + 0.005 * (years % 20);
      rules->fightsPerGame = 0.3 + 0.01 * (years % 15);
      rules->playoffsIndex = playoffs->id;
      rules->regularSeasonGames = static_cast<quint16>(season < 1968 ? 70 : season < 1992 ? 80 : 82);
      rules->eligibleSkaters = 18;
      rules->eligibleGoalies = 2;
      rules->playersDressed = 20;
      rules->activeRoster = 23;
      rules->contractMaximum = 50;
      rules->pointsWin = rules->pointsWinOvertime = rules->pointsWinShootout = 2;
      rules->pointsLossOvertime = rules->pointsLossShootout = rules->pointsTie = 1;
      rules->periodLength = rules->periodLengthPlayoffs = 20;
      rules->overtimeLength = 5;
      rules->overtimeLengthPlayoffs = 20;
      rules->freeAgents = true;
      rules->restrictedFreeAgents = true;
      // The salary cap came in 2005.
      if (season < 2005) rules->salaryCap = rules->salaryFloor = -1;
      if (season == planned.first) league->rulesIndex = static_cast<quint16>(rules->id);
    }
  }
}
