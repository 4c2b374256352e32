// The play-by-play lines of a goal.
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
// " second" .. " ninth" for the scorer's earlier goals of the night (1..8); none from 9 on.
const char* const kNightOrdinals[] = {" second", " third",   " fourth", " fifth",
                                      " sixth",  " seventh", " eight",  " ninth"};
constexpr int kNightOrdinalCount = sizeof(kNightOrdinals) / sizeof(kNightOrdinals[0]);
// Compared with the goals before this one, so the third goal of the night arrives here as 2.
constexpr int kHattrickBefore = 2;

// The name the commentary uses: the nickname when the team shows it, else the name.
QString ShownName(const CTeam* team) {
  // A null team gives an empty name, so the score line is still built, only without a name in it.
  if (!team) return {};
  return team->alwaysNickname ? team->nickname : team->name;
}

// goalsBefore leaves out the goal being described: 0 picks the first-goal wording, 11 gives "goal
// number 12". A game type without a case adds nothing to the text.
QString SeasonLine(quint16 type, int goalsBefore) {
  if (goalsBefore == 0) {
    switch (type) {
      case CGame::kRegularSeason:
        return QStringLiteral("#It's his first goal this season...");
      case CGame::kPlayoffs:
        return QStringLiteral("#It's his first goal in this playoffs...");
      case CGame::kRelegation:
        return QStringLiteral("#It's his first goal in the relegation...");
      case CGame::kPreSeason:
        return QStringLiteral("#It's his first goal in pre-season...");
      default:
        return {};
    }
  }
  const QString number = QString::number(goalsBefore + 1);
  switch (type) {
    case CGame::kRegularSeason:
      return QStringLiteral("#It's goal number %1 this season.").arg(number);
    case CGame::kPlayoffs:
      return QStringLiteral("#It's goal number %1 in the playoffs.").arg(number);
    case CGame::kRelegation:
      return QStringLiteral("#It's goal number %1 in relegation.").arg(number);
    case CGame::kPreSeason:
      return QStringLiteral("#It's goal number %1 in the pre-season.").arg(number);
    default:
      return {};
  }
}

// scored already includes the new goal, other is the conceding side's unchanged score. The tests
// run from level through leads of one, two and more, then deficits of one and two.
QString ScoreLine(const QString& scoringName, const QString& otherName, int scored, int other) {
  const auto line = [](const char* format, const QString& name, int first, int second) {
    return QString::fromLatin1(format).arg(name).arg(first).arg(second);
  };
  if (scored == other) return QStringLiteral("#The game is now tied at %1").arg(other);
  if (scored == other + 1)
    return line("#%1 takes the one goal lead. The new score is %2 - %3.", scoringName, scored, other);
  if (scored == other + 2)
    return line("#%1 with a two goal lead now. The new score is %2 - %3.", scoringName, scored, other);
  if (scored > other + 2)
    return line("#%1 with a comfortable lead now. The new score is %2 - %3.", scoringName, scored, other);
  if (other == scored + 1)
    return line("#%1 pulls within just one goal. The new score is %2 - %3.", scoringName, scored, other);
  if (other == scored + 2)
    return line("#%1 still trails by two goals. The new score is %2 - %3.", scoringName, scored, other);
  // Only a deficit of three or more gets here, so the line turns round to the team that conceded:
  // scored 2 and other 5 name otherName with 5 - 2.
  return line("#%1 still with a comfortable lead. The new score is %2 - %3.", otherName, other, scored);
}
}  // namespace

// Must run before the goal is credited: the game score and the scorer's game and season lines are
// read as they stood before it, and the text adds the one itself. Crediting first would put every
// count one too high.
QString CSim::GetGoalCommentary(int side, const CPlayer* scorer, const CPlayer* assist1, const CPlayer* assist2,
                                const CPlayer* goalie, bool breakaway, bool deke) const {
  QString text;
  if (!Game) return text;
  const CGame& game = *Game;

  text += QStringLiteral("#&&");
  // The empty net is tested first, so breakaway and deke count only with a goalie in place, and
  // deke only on a breakaway.
  if (!goalie)
    text += game.GetCommentary506(scorer);
  else if (!breakaway)
    text += game.GetCommentary241(scorer, goalie);
  else if (!deke)
    text += game.GetCommentary466(scorer, goalie);
  else
    text += game.GetCommentary468(scorer, goalie);

  const int night = scorer && scorer->currentSkaterGameLine ? scorer->currentSkaterGameLine->goals : 0;
  // A first goal of the night, or a scorer without a game line, gets no sentence here.
  if (night > 0) {
    text += QStringLiteral("#That was his");
    // The table starts at the second goal, hence the shift: night 1 reads entry 0, " second".
    if (night <= kNightOrdinalCount) text += QLatin1String(kNightOrdinals[night - 1]);
    text += QStringLiteral(" goal of the night");
    text += night == kHattrickBefore ? QStringLiteral(". It is the hattrick!") : QStringLiteral("!");
  }

  // The all-star game keeps no season line.
  if (game.type != CGame::kAllStarGame) {
    const int season = scorer && scorer->currentSkaterSeasonLine ? scorer->currentSkaterSeasonLine->goals : 0;
    text += SeasonLine(game.type, season);
  }

  if (!assist1 && !assist2) {
    text += QStringLiteral("#The goal was unassisted.");
  } else {
    text += QStringLiteral("#He was assisted by ");
    // At least one assist is set in this branch, so a lone helper is named from whichever slot
    // holds him.
    text += (assist1 ? assist1 : assist2)->GetLastName();
    if (assist1 && assist2) text += QStringLiteral(" and ") + assist2->GetLastName();
    text += QLatin1Char('.');
  }

  const bool home = side == kHomeSide;
  // The stored score lacks this goal: a home goal at 2 - 2 is announced as 3 - 2.
  const int scored = (home ? game.homeGoals : game.awayGoals) + 1;
  const int other = home ? game.awayGoals : game.homeGoals;
  text += ScoreLine(ShownName(home ? HomeTeam : AwayTeam), ShownName(home ? AwayTeam : HomeTeam), scored, other);

  text += QLatin1Char('#');
  if (home) text += QString(2, QChar(0xA7));
  text += QStringLiteral("And we'll have a faceoff.");
  return text;
}
