/*
 * Exports the world's players, staff, teams, leagues, schedules and injury types as CSV files, one
 * per public function, into the folder given. Each function walks a global list, skips entries
 * that do not qualify, and chains one field call per column in the order of its header string. The
 * lines gather in a CsvFile, and nothing reaches the disk until the closing Write, whose result is
 * returned. Header and field calls are tied by position only, so a column has to be added, moved
 * or removed in both places.
 */
#include "online/csvexport.h"

#include <QFile>
#include <QStringList>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/base/filenames.h"
#include "world/records/base/starvalues.h"
#include "world/records/base/textformat.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/injury.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// One CSV file: RFC 4180 fields joined by "," and lines ended by a line feed, in UTF-8. The
// lines are gathered and written at the end, so a failed open leaves nothing half-written.
class CsvFile {
 public:
  // The header arrives already joined by commas and is decoded as UTF-8, because one header holds
  // a non-ASCII character. It bypasses Raw, so the first data field still counts as the start of a
  // line.
  CsvFile(const QDir& folder, const char* fileName, const char* header)
      : m_path(PathInsideFolder(folder, QLatin1String(fileName))) {
    m_text = QString::fromUtf8(header) + QLatin1Char('\n');
  }

  // Text is quoted when it holds a comma, a quote or a line break, and gets an apostrophe in
  // front when a spreadsheet would read it as a formula.
  CsvFile& Text(const QString& text) {
    QString field = text;
    // The empty test protects at(0). The apostrophe goes in before the quoting below, so it ends
    // up inside the quotes: =A,B becomes "'=A,B".
    if (!field.isEmpty() && QStringLiteral("=+-@").contains(field.at(0))) field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n')) ||
        field.contains(QLatin1Char('\r'))) {
      // Inner quotes are doubled before the outer pair is added; in the other order the enclosing
      // quotes would be doubled too.
      field.replace(QLatin1String("\""), QLatin1String("\"\""));
      field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return Raw(field);
  }
  // Skips the formula guard of Text, so a negative value such as -5 stays a number.
  CsvFile& Number(qint64 value) { return Raw(QString::number(value)); }
  CsvFile& Real(double value, int decimals) { return Raw(ConvertDoubleToString(decimals, value)); }
  CsvFile& Date(const QDate& date) {
    // Month and day are not padded: 5 March 2024 comes out as 2024-3-5. An invalid date gives
    // 0-0-0.
    return Raw(QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day()));
  }
  // A field that is already a plain number or a fixed symbol.
  CsvFile& Raw(const QString& field) {
    // The flag, not the length of the text, tells whether a comma is due, so an empty first field
    // is still followed by its separator. The field is added unchanged; a caller must not pass
    // text that may hold a comma, a quote or a line break.
    if (!m_lineOpen)
      m_lineOpen = true;
    else
      m_text += QLatin1Char(',');
    m_text += field;
    return *this;
  }
  // Has to close each record; without it the next record's fields would run on in the same line.
  void EndLine() {
    m_text += QLatin1Char('\n');
    m_lineOpen = false;
  }

  // Replaces a file of the same name. Returns false for an empty path, a failed open, a short
  // write or a failed flush.
  bool Write() const {
    if (m_path.isEmpty()) return false;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = m_text.toUtf8();
    // QFile buffers its output, so the byte count alone does not prove that the data left the
    // program; the flush brings a late error, such as a full disk, into the result.
    return file.write(bytes) == bytes.size() && file.flush();
  }

 private:
  QString m_path;
  QString m_text;
  // True from the first field of a line until EndLine.
  bool m_lineOpen = false;
};

// Accepts null, so the loops can hand over list entries unchecked; it must come first in their
// conditions, before the player is dereferenced.
bool IsActive(const CPlayer* player) { return player && !player->retired && !player->removed; }

// Falls back to year 0 when no world is open.
int SeasonYear() { return g_WorldState ? g_WorldState->Season : 0; }

// The team and franchise columns that start every player line.
void PlayerKey(CsvFile& csv, const CPlayer& player) {
  // Writes three fields, the first three columns of each player header. The id lets a reader join
  // the player files with one another.
  csv.Number(player.id).Number(player.team).Number(player.franchiseTeamId);
}

// The league of the player's team; null when he has no team that exists.
const CLeague* PlayerTeamLeague(const CPlayer& player) {
  const CTeam* team = GetTeamByIndex(player.team);
  return team ? GetLeagueByIndex(team->league) : nullptr;
}

// His regular-season skater lines of this season in his team's league, summed; false without
// such a line.
bool SkaterSeasonTotals(const CPlayer& player, CSkaterStatTotals* totals) {
  // A player without an existing team is refused before the lookup, so he gets no line in the
  // statistics files.
  if (!GetTeamByIndex(player.team)) return false;
  const CLeague* league = PlayerTeamLeague(player);
  QList<CSkaterStatLine*> lines;
  // The year and league narrow the lines fetched; -1 is passed as the league when the team's
  // league cannot be found.
  player.GetSkaterSeasonLines(lines, SeasonYear(), league ? league->id : -1, -1, kStatRegularSeason, -1);
  // Adds to what the totals already hold, so the caller has to pass a fresh object for each
  // player.
  for (const CSkaterStatLine* line : lines) totals->Add(*line);
  return !lines.isEmpty();
}

// The goalie counterpart of SkaterSeasonTotals, with the same conditions and the same need for
// fresh totals.
bool GoalieSeasonTotals(const CPlayer& player, CGoalieStatTotals* totals) {
  if (!GetTeamByIndex(player.team)) return false;
  const CLeague* league = PlayerTeamLeague(player);
  QList<CGoalieStatLine*> lines;
  player.GetGoalieSeasonLines(lines, SeasonYear(), league ? league->id : -1, -1, kStatRegularSeason, -1);
  for (const CGoalieStatLine* line : lines) totals->Add(*line);
  return !lines.isEmpty();
}

// The rating columns after the six position ratings, in header order.
const quint16 CPlayer::*const kRatingColumns[] = {
    &CPlayer::aggression,
    &CPlayer::bravery,
    &CPlayer::determination,
    &CPlayer::teamplayer,
    &CPlayer::leadership,
    &CPlayer::temperament,
    &CPlayer::professionalism,
    &CPlayer::mentalToughness,
    &CPlayer::goalieStamina,
    &CPlayer::acceleration,
    &CPlayer::agility,
    &CPlayer::balance,
    &CPlayer::speed,
    &CPlayer::stamina,
    &CPlayer::strength,
    &CPlayer::fighting,
    &CPlayer::screening,
    &CPlayer::gettingOpen,
    &CPlayer::passing,
    &CPlayer::puckHandling,
    &CPlayer::shootingAccuracy,
    &CPlayer::shootingRange,
    &CPlayer::offensiveRead,
    &CPlayer::checking,
    &CPlayer::faceoffs,
    &CPlayer::hitting,
    &CPlayer::positioning,
    &CPlayer::shotBlocking,
    &CPlayer::stickchecking,
    &CPlayer::defensiveRead,
    &CPlayer::goaliePositioning,
    &CPlayer::goaliePassing,
    &CPlayer::pokecheck,
    &CPlayer::blocker,
    &CPlayer::glove,
    &CPlayer::rebound,
    &CPlayer::recovery,
    &CPlayer::goaliePuckhandling,
    &CPlayer::lowShots,
    &CPlayer::goalieSkating,
    &CPlayer::reflexes,
};
// With six columns the index 2 * i visits entries 0, 2, 4, 6, 8 and 10 of the position table.
constexpr int kPositionRatingColumns = 6;  // G, LD, RD, LW, C, RW: every second table entry
}  // namespace

bool WritePlayerBioCsv(const QDir& folder) {
  CsvFile csv(folder, "player_bio.csv",
              "Player Id,Team Id,Franchise Id,Name,Height,Weight,Age,Date Of Birth,Number,Contract Length,Salary,"
              "Ability,Potential");
  for (const CPlayer* p : g_PlayerList) {
    if (!IsActive(p)) continue;
    PlayerKey(csv, *p);
    csv.Text(p->GetFullName()).Number(p->height).Number(p->weight).Number(p->GetAge()).Date(p->birthDate);
    csv.Number(p->jersey);
    // The contract decides two columns. Without one, two empty fields are written so that ability
    // and potential stay under their own headings.
    if (const CContract* contract = p->GetContract(false, false)) {
      // The second argument is true when the player's current team is also his franchise team.
      const double capHit = contract->GetCapHit(p, p->team == p->franchiseTeamId, false);
      // The cast drops the fraction of the cap hit: 925000.75 is written as 925000.
      csv.Number(contract->GetYearsRemaining()).Number(static_cast<qint64>(capHit));
    } else {
      csv.Raw(QString()).Raw(QString());
    }
    csv.Real(p->ability, 2).Real(p->potential, 2);
    csv.EndLine();
  }
  return csv.Write();
}

// Each line has 50 fields: 3 key columns, 6 position ratings and the 41 entries of kRatingColumns.
// The heading "Stamina" occurs twice: the first is goalieStamina, the second stamina. The
// "Coachability" column is filled from professionalism.
bool WritePlayerRatingsCsv(const QDir& folder) {
  CsvFile csv(folder, "player_ratings.csv",
              "Player Id,Team Id,Franchise Id,G,LD,RD,LW,C,RW,Aggression,Bravery,Determination,Teamplayer,"
              "Leadership,Temperament,Coachability,Mental Toughness,Stamina,Acceleration,Agility,Balance,Speed,"
              "Stamina,Strength,Fighting,Screening,Getting Open,Passing,Puck Handling,Shooting Accuracy,"
              "Shooting Range,Offensive Read,Checking,Faceoffs,Hitting,Positioning,Shot Blocking,Stickchecking,"
              "Defensive Read,G Positioning,G Passing,G Pokecheck,Blocker,Glove,Rebound,Recovery,G Puckhandling,"
              "Low Shots,G Skating,Reflexes");
  for (const CPlayer* p : g_PlayerList) {
    if (!IsActive(p)) continue;
    PlayerKey(csv, *p);
    // Position ratings are written as stored, while the ratings of the next loop pass through
    // ClampRatingValue first.
    for (int i = 0; i < kPositionRatingColumns; ++i) csv.Number(p->positionRatings.value(2 * i));
    for (const auto rating : kRatingColumns) csv.Number(ClampRatingValue(p->*rating));
    csv.EndLine();
  }
  return csv.Write();
}

bool WriteSkaterStatsCsv(const QDir& folder) {
  CsvFile csv(folder, "player_skater_stats.csv",
              "Player Id,Team Id,Franchise Id,Games Played,Goals,Assists,Points,\xC2\xB1,PIM,PPG,SHG,Fights,Hits,"
              "Giveaways,Takeaways,Shots Blocked,PDO,Corsi Relative");
  for (const CPlayer* p : g_PlayerList) {
    // Declared inside the loop so that each player starts from empty totals.
    CSkaterStatTotals t;
    // A player with no regular-season line gets no row, rather than a row of zeros. The order
    // matters: SkaterSeasonTotals dereferences the pointer that IsActive has checked.
    if (!IsActive(p) || !SkaterSeasonTotals(*p, &t)) continue;
    PlayerKey(csv, *p);
    csv.Number(t.gamesPlayed).Number(t.goals).Number(t.assists).Number(t.points).Number(t.plusMinus);
    csv.Number(t.penaltyMinutes).Number(t.powerPlayGoals).Number(t.shortHandedGoals).Number(t.fights);
    csv.Number(t.hits).Number(t.giveaways).Number(t.takeaways).Number(t.shotsBlocked);
    csv.Real(t.pdo, 0).Real(t.corsiRelative, 2);
    csv.EndLine();
  }
  return csv.Write();
}

bool WriteGoalieStatsCsv(const QDir& folder) {
  CsvFile csv(folder, "player_goalie_stats.csv",
              "Player Id,Team Id,Franchise Id,Games Played,Minuted Played,Wins,Loses,OT,Shots Against,Saves,"
              "Goals Against,Goals Against Average,Shutouts,Save Percentage");
  for (const CPlayer* p : g_PlayerList) {
    CGoalieStatTotals t;
    // Goalies are picked by having goalie lines this season, not by their position; a player with
    // both kinds of lines appears in both statistics files.
    if (!IsActive(p) || !GoalieSeasonTotals(*p, &t)) continue;
    PlayerKey(csv, *p);
    // The playing time is kept in seconds and turned into a time string for the file.
    csv.Number(t.gamesPlayed).Raw(ConvertSecondsToTimeString(t.secondsPlayed, true)).Number(t.wins);
    csv.Number(t.losses).Number(t.overtimeLosses).Number(t.shotsAgainst).Number(t.saves).Number(t.goalsAgainst);
    csv.Real(t.goalsAgainstAverage, 2).Number(t.shutouts).Raw(ConvertPctToString(t.savePercentage));
    csv.EndLine();
  }
  return csv.Write();
}

bool WritePlayerInjuriesCsv(const QDir& folder) {
  CsvFile csv(folder, "player_injuries.csv", "Player Id,Team Id,Franchise Id,Injury Id,Recovery Time");
  for (const CPlayer* p : g_PlayerList) {
    // Only injuries that index the type list give a row. With 40 types the valid values are 0 to
    // 39; a negative value or one past the end skips the player.
    if (!IsActive(p) || p->injury < 0 || p->injury >= g_InjuryTypeList.size()) continue;
    PlayerKey(csv, *p);
    csv.Number(p->injury).Number(p->injuryDaysLeft);
    csv.EndLine();
  }
  return csv.Write();
}

bool WritePersonnelCsv(const QDir& folder) {
  CsvFile csv(folder, "personnel_data.csv", "Personnel Id,Team Id,Job,Name,Age,Date of Birth,Reputation");
  for (const CPersonal* s : g_PersonalList) {
    // Only null and retired entries are skipped; the team is not checked, so staff whose team does
    // not exist are listed too.
    if (!s || s->retired) continue;
    csv.Number(s->id).Number(s->team).Text(s->GetRoleName()).Text(s->GetFullName()).Number(s->GetAge());
    csv.Date(s->birthDate).Number(s->reputation);
    csv.EndLine();
  }
  return csv.Write();
}

bool WriteTeamsCsv(const QDir& folder) {
  CsvFile csv(folder, "team_data.csv",
              "Team Id,League Id,Name,Nickname,Abbr,Parent Team 1,Parent Team 2,Parent Team 3,Parent Team 4,"
              "Parent Team 5,Parent Team 6,Parent Team 7,Parent Team 8,Primary Color,Secondary Color,Text Color");
  for (const CTeam* t : g_TeamList) {
    if (!t || !t->active) continue;
    csv.Number(t->id).Number(t->league).Text(t->GetName(true)).Text(t->nickname).Text(t->abbreviation);
    // One field per entry of parentTeams. The header has eight parent columns, so the colours line
    // up only while the list holds eight entries, unused ones included.
    for (const qint32 parent : t->parentTeams) csv.Number(parent);
    // Colour names have the form #rrggbb, which needs no quoting, so Raw is enough.
    csv.Raw(t->GetPrimaryColor().name()).Raw(t->GetSecondaryColor().name()).Raw(t->GetTextColor().name());
    csv.EndLine();
  }
  return csv.Write();
}

bool WriteLeaguesCsv(const QDir& folder) {
  CsvFile csv(folder, "league_data.csv", "League Id,Name,Abbr,Value");
  for (const CLeague* l : g_LeagueList) {
    // The same test picks the leagues in WriteSchedulesCsv, so each league id in the schedules has
    // its row here.
    if (!l || !l->isFullLeague) continue;
    // The "Value" column holds the league's prestige, with two decimals.
    csv.Number(l->id).Text(l->name).Text(l->abbreviation).Real(l->prestige, 2);
    csv.EndLine();
  }
  return csv.Write();
}

bool WriteSchedulesCsv(const QDir& folder) {
  CsvFile csv(folder, "schedules.csv", "League Id,Game Id,Day,Month,Year,Home,Score Home,Away,Score Away");
  // Must be written with Raw: Text would take the leading minus for a formula and put an
  // apostrophe in front.
  const QString unplayed = QStringLiteral("-");
  for (const CLeague* l : g_LeagueList) {
    if (!l || !l->isFullLeague) continue;
    // One row per game, grouped by league in list order; the league id is repeated in each row.
    for (const CGame* g : l->schedule) {
      if (!g) continue;
      csv.Number(l->id).Number(g->id).Number(g->date.day()).Number(g->date.month()).Number(g->date.year());
      csv.Number(g->homeTeam);
      // Tested for each score because the columns alternate home team, home score, away team, away
      // score. An unplayed game gets the dash in both, which sets it apart from a real 0.
      if (g->played)
        csv.Number(g->homeGoals);
      else
        csv.Raw(unplayed);
      csv.Number(g->awayTeam);
      if (g->played)
        csv.Number(g->awayGoals);
      else
        csv.Raw(unplayed);
      csv.EndLine();
    }
  }
  return csv.Write();
}

bool WriteInjuryTypesCsv(const QDir& folder) {
  CsvFile csv(folder, "injuries_data.csv", "Injury Id,Name,Min Days,Max Days");
  for (const CInjuryType* i : g_InjuryTypeList) {
    if (!i) continue;
    // The name is capitalised for display, then goes through Text, since a name may hold a comma.
    csv.Number(i->id).Text(CapitalizeWords(i->GetName())).Number(i->GetMinDays()).Number(i->GetMaxDays());
    csv.EndLine();
  }
  return csv.Write();
}
