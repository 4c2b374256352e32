// Page 7 of the player profile: his games of the season, the latest first.
#include <QHeaderView>
#include <QLabel>

#include "ui/screens/player/playerinfo_cells.h"
#include "ui/screens/player/playerpages.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/textformat.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The game a line was played in; null when its number lies beyond its schedule.
const CGame* GameOfLine(const CGameLineKey& line) {
  // A tournament index of 0 or more decides where the game is looked up; only a negative one leads
  // to the league's schedule. gameId is a position in that schedule, so it means nothing without
  // the tournament or league beside it.
  if (line.tournament >= 0) {
    const CTournament* tournament = GetTournamentByIndex(line.tournament);
    return tournament && line.gameId < tournament->GetGameCount() ? tournament->GetGame(line.gameId) : nullptr;
  }
  const CLeague* league = GetLeagueByIndex(line.league);
  return league && line.gameId < league->GetScheduleSize() ? league->GetScheduleGame(line.gameId) : nullptr;
}

QString GameTime(qint32 seconds) { return ConvertSecondsToTimeString(seconds, false); }

}  // namespace

// Chooses one of four column layouts, then walks the player's lines backwards, resolving each game
// with GameOfLine and its key cells with addRow. It needs shownPlayer to be set. The column
// numbers used below are fixed, so a change to a layout has to be carried into the matching
// branch.
void PlayerPagesScreen::FillGameLogPage() {
  Table* table = gameLogTable;
  StyleProfileTable(table, playerTeam);
  table->BeginFill();
  const CPlayer& p = *shownPlayer;
  const bool skater = p.IsSkater();
  // From 1280 pixels on a skater gets 22 columns. Below that he gets 21 narrower ones, without
  // "FO%".
  const bool wide = g_ScreenWidth >= 1280;
  // Over the live game a goalie's log adds his penalty minutes and names the clubs in full, and a
  // skater's game rating is narrower.
  const bool inGame = layout.inGame;
  const int rating = inGame ? 35 : 40;
  if (!skater && inGame)
    SetProfileColumns(table, {-100, 190, 190, 65, 65, 65, 65, 65, 65, 65},
                      {"DATE", "TEAM", "OPP.", "GR", "SA", "GA", "SV", "SV%", "TOI", "PIM"});
  else if (!skater)
    SetProfileColumns(table, {-100, 190, 190, 65, 65, 65, 65, 65, 65},
                      {"DATE", "TEAM", "OPP.", "GR", "SA", "GA", "SV", "SV%", "TOI"});
  else if (wide)
    SetProfileColumns(table,
                      {-100, 70, 70, rating, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 42, 42, 42, 42, 35, 35, 35},
                      {"DATE", "TEAM", "OPP.", "GR",  "G",   "A",  "+/-", "SOG", "MS",  "BS",  "PIM",
                       "HT",   "TK",   "GV",   "SHF", "TOT", "PP", "SH",  "EV",  "FOW", "FOL", "FO%"});
  else
    SetProfileColumns(table, {-100, 40, 40, rating, 25, 25, 30, 30, 30, 30, 30, 30, 30, 30, 30, 42, 42, 42, 42, 30, 30},
                      {"DATE", "TE.", "OP.", "GR",  "G",   "A",  "+/-", "SOG", "MS",  "BS", "PIM",
                       "HT",   "TK",  "GV",  "SHF", "TOT", "PP", "SH",  "EV",  "FOW", "FOL"});
  // Read after the layout is set, because addRow aligns this many cells in every row.
  const int columns = table->columnCount();
  SetProfileHeaderAlignment(table, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});

  // The key cells of a line's row: the date linked to the box score, his team and the opponent.
  auto addRow = [&](const CGameLineKey& line, const CGame& game) -> TableItem* {
    const CTeam* team = GetTeamByIndex(line.team);
    // The opponent is whichever side of the game is not the team on the line, so a player who has
    // since moved still gets the right pairing.
    const CTeam* opponent = GetTeamByIndex(game.homeTeam == line.team ? game.awayTeam : game.homeTeam);
    // Checked before the row is created, so a game with a missing club leaves no empty line
    // behind.
    if (!team || !opponent) return nullptr;
    auto* row = new TableItem(table);
    // The key is game id, tournament and league, with -1 as the league for a tournament line: game
    // 57 of tournament 3 gives "Score#57_3_-1".
    const QString key = QStringLiteral("Score#%1_%2_%3")
                            .arg(game.id)
                            .arg(game.tournament)
                            .arg(line.tournament >= 0 ? -1 : int(line.league));
    QLabel* date = AddProfileLink(table, row, 0, key, ConvertDateToNumericString(game.date));
    ConnectLinkSlot(date);
    for (const auto& [column, club] : {std::make_pair(1, team), std::make_pair(2, opponent)}) {
      // A skater's narrow team columns hold the abbreviation; a name would be cut.
      QLabel* link = AddProfileLink(table, row, column, QStringLiteral("team#%1").arg(club->id),
                                    skater   ? club->abbreviation
                                    : inGame ? club->GetFullName(-1)
                                             : club->name);
      // The club links go through ConnectLink, while the date above goes through ConnectLinkSlot.
      ConnectLink(link);
    }
    // The player's id sits past the last displayed column, which is 21 at most for a skater and 9
    // for a goalie. A new skater column at the end would collide with it.
    row->setData(skater ? 22 : 21, Qt::DisplayRole, p.id);
    for (int c = 0; c < columns; ++c) SetProfileAlignment(row, c, c < 3 ? Qt::AlignLeft : Qt::AlignRight);
    return row;
  };

  if (skater) {
    // Rows are added in loop order and not sorted here, so the latest game comes first only as
    // long as the list is in playing order.
    for (int i = p.skaterGameLines.size() - 1; i >= 0; --i) {
      const CSkaterGameLine* line = p.skaterGameLines.at(i);
      const CGame* game = line ? GameOfLine(*line) : nullptr;
      TableItem* row = game ? addRow(*line, *game) : nullptr;
      // Skips an empty entry, a line whose game can't be found and a game with a missing club
      // alike.
      if (!row) continue;
      row->setText(3, ConvertDoubleToString(0, line->gameScore));
      // These eleven counts fill columns 4 to 14, "G" to "SHF", and must stay in header order.
      const int counts[] = {line->goals,       line->assists,      line->plusMinus,      line->shots,
                            line->missedShots, line->shotsBlocked, line->penaltyMinutes, line->hits,
                            line->takeaways,   line->giveaways,    line->shifts};
      for (int c = 0; c < 11; ++c) SetProfileNumber(row, 4 + c, counts[c]);
      // Total ice time is the sum of the three situations, which follow on their own in columns 16
      // to 18.
      row->setText(15, GameTime(line->evenStrengthTime + line->powerPlayTime + line->shortHandedTime));
      row->setText(16, GameTime(line->powerPlayTime));
      row->setText(17, GameTime(line->shortHandedTime));
      row->setText(18, GameTime(line->evenStrengthTime));
      SetProfileNumber(row, 19, line->faceoffsWon);
      // Faceoffs lost are not taken from a field of their own: 12 taken and 7 won gives 5.
      SetProfileNumber(row, 20, int(line->faceoffs) - int(line->faceoffsWon));
      // Column 21 exists only in the wide layout. 7 won of 12 gives 58.3; the factor 100.0 keeps
      // the division from being done in integers, and no faceoffs gives "-".
      if (wide)
        row->setText(21, line->faceoffs > 0 ? ConvertDoubleToString(1, 100.0 * line->faceoffsWon / line->faceoffs)
                                            : QStringLiteral("-"));
    }
  } else {
    for (int i = p.goalieGameLines.size() - 1; i >= 0; --i) {
      const CGoalieGameLine* line = p.goalieGameLines.at(i);
      const CGame* game = line ? GameOfLine(*line) : nullptr;
      TableItem* row = game ? addRow(*line, *game) : nullptr;
      if (!row) continue;
      // Saves are derived too: 30 shots and 2 goals against give 28.
      const int saves = int(line->shotsAgainst) - int(line->goalsAgainst);
      row->setText(3, ConvertDoubleToString(0, line->gameScore));
      SetProfileNumber(row, 4, line->shotsAgainst);
      SetProfileNumber(row, 5, line->goalsAgainst);
      SetProfileNumber(row, 6, saves);
      // The percentage is passed as a fraction, 28 of 30 as about 0.933. Without shots the cell
      // gets the number 0, which avoids dividing by zero.
      if (line->shotsAgainst > 0)
        row->setText(7, ConvertPctToString(double(saves) / line->shotsAgainst));
      else
        SetProfileNumber(row, 7, 0);
      row->setText(8, GameTime(line->secondsPlayed));
      // Column 9, "PIM", exists only in the goalie layout of the live game.
      if (inGame) SetProfileNumber(row, 9, line->penaltyMinutes);
    }
  }
  table->EndFill();
}
