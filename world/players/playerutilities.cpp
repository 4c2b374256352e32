/*
 * Answers questions about one player for the rest of the game: who holds his rights, whether he
 * fills a roster place, which picture shows him. The rule checks go from a team to its league and
 * on to that league's rules, and treat a gap in that chain as "no rules". UpdateRightsLeague
 * stores a result that IsRightsHeldByOtherTeam later reads, so it has to run first. WipeForReuse
 * ends the record's old life and leaves a blank, retired player under the same id.
 */
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <new>

#include "world/helper/helper.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kGmAward = 5;

const CLeagueRules* RulesOfTeam(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league ? GetRulesByIndex(league->rulesIndex) : nullptr;
}

// The default picture of the user data's "misc" folder, for a player without portrait when the
// shared helper holds none (no helper yet, or the open game's folder lacks the file).
QPixmap DefaultPlayerPicture(bool goalie) {
  const QString userData = g_FolderList.value(VKR_USER_DATA);
  if (userData.isEmpty()) return QPixmap();
  const QString name = DefaultPictureFileName(goalie ? DefaultPicture::Goalie : DefaultPicture::Skater);
  return QPixmap(QDir(userData).filePath(QStringLiteral("misc/") + name));
}

// A template because skater and goalie lines are separate types. Lines are summed, so two stints
// in one league, 1 + 1 games, give 2.
template <class Line>
int RegularSeasonGames(const QList<Line*>& lines, quint16 league) {
  int games = 0;
  for (const Line* line : lines)
    if (line && line->competition == 1 && line->league == league) games += line->gamesPlayed;
  return games;
}
}  // namespace

// The field is cleared first, so every early return leaves him without a rights league. It is set
// only for a player without a franchise team who has played for the holder.
void CPlayer::UpdateRightsLeague(const CLeague* league) {
  rightsLeague = kNoIndex;
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  if (!rules || !rules->restrictedFreeAgents) return;
  const qint32 rightsTeam = GetRightsTeam(league->id);
  const CTeam* holder = GetTeamByIndex(rightsTeam);
  if (rightsTeam >= 0 && franchiseTeamId == kNoIndex && holder && HasEverPlayedForTeam(rightsTeam))
    rightsLeague = holder->league;
}

bool CPlayer::IsRightsHeldByOtherTeam(const CTeam* team) const {
  if (!team) return false;
  const qint32 rightsTeam = GetRightsTeam(team->league);
  const CLeagueRules* rules = RulesOfTeam(team);
  return rightsTeam >= 0 && franchiseTeamId == kNoIndex && rightsTeam != team->id && rules &&
         rules->restrictedFreeAgents && team->league == rightsLeague;
}

// True at exactly one game, so the debut must already be counted in the season lines; 0 games
// gives false.
bool CPlayer::IsLeagueDebut(quint16 league) const {
  const int games = position == kPositionGoalie ? RegularSeasonGames(goalieSeasonLines, league)
                                                : RegularSeasonGames(skaterSeasonLines, league);
  return games == 1;
}

// A null side is not checked, so two nulls give true. Without a franchise team, any real team on
// either side gives false.
bool CPlayer::IsMoveWithinFranchise(const CTeam* from, const CTeam* to) const {
  auto withinFranchise = [this](const CTeam* t) {
    return franchiseTeamId != kNoIndex && IsParentTeamOf(*t, franchiseTeamId);
  };
  if (from && !withinFranchise(from)) return false;
  return !to || withinFranchise(to);
}

bool CPlayer::CountsAgainstRoster(const CTeam* team) const {
  const CTeam* used = team;
  const CLeagueRules* rules = RulesOfTeam(team);
  if (!rules) {
    // The given team leads to no rules, so the player's current team decides instead.
    used = GetTeamByIndex(this->team);
    rules = RulesOfTeam(used);
  }
  if (!rules) return false;
  if (!rules->exemptTwoWayFromRoster) return true;
  const CContract* current = GetContract(false, false);
  if (current && current->IsTwoWay()) return false;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  if (this->team != franchiseTeamId && franchise && IsParentTeamOf(*franchise, used->id)) return false;
  return true;
}

// The reference points to one picture shared by all players; the next call for anyone replaces it,
// so copy it to keep it.
const QPixmap& CPlayer::GetPhotoPixmap() {
  static QPixmap shared;
  QImage image;
  if (LoadPicture(image, true)) {
    shared = QPixmap::fromImage(image);
    return shared;
  }
  const bool goalie = position == kPositionGoalie;
  shared = !g_CHelper ? QPixmap() : goalie ? g_CHelper->defaultGoaliePicture : g_CHelper->defaultSkaterPicture;
  if (shared.isNull()) shared = DefaultPlayerPicture(goalie);
  return shared;
}

void CPlayer::WipeForReuse() {
  for (const CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague) continue;
    for (CAward* award : league->awards) {
      if (!award || award->kind == kGmAward) continue;
      // The bound skips an incomplete entry at the end of the list.
      for (int i = 0; i + CAward::kWinnerEntrySize <= award->winners.size(); i += CAward::kWinnerEntrySize) {
        // Entry: -1, season, winner id, winner kind (0 a player).
        if (award->winners.at(i + 2) == id && award->winners.at(i + 3) == 0) {
          // Only the winner is blanked; the entry and its season stay, so the positions of later
          // entries do not shift.
          award->winners[i + 2] = kNoIndex;
          award->winners[i + 3] = 0;
        }
      }
    }
  }
  // A new record in place: every list and owned line is freed, every value a new player's.
  const qint32 keptId = id;
  this->~CPlayer();
  new (this) CPlayer();
  id = keptId;
  removed = true;
  retired = true;
}
