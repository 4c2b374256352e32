// Read-only team lookups the computer's jobs, the news texts and the screens share: roster
// counts and strength, best player, head coach, attendance, the team's names and link, the
// owner's goal and the draft-pick texts; and the yearly attendance move.

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "world/gm/rosterlegality.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/arena.h"
#include "world/records/base/textring.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/organisationwalk.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
// Works out facts and texts about a team on demand, starting from its id and league index:
// players, staff and games are matched by id, and the league leads on to its rules, schedule and
// draft. Nothing is cached except a few link texts, so the answers follow the world as it stands
// at the call. A league, rules record or draft that is not found mostly yields a plainer text or a
// zero. Removing scouting reports is the one job here that changes the world.
constexpr int kStrengthPlayers = 15;
// How many link texts GetHtmlLink keeps at a time.
constexpr int kLinkRingSize = 3;
const char kLinkStyle[] = " style=\"color: #0171A5;text-decoration:none;font-weight:bold\">";
const char kDarkLinkStyle[] = " style=\"color: %1;text-decoration:none;font-weight:bold\">";

QString Tr(const char* text) { return QCoreApplication::translate("CTeam", text); }

QString RoundSuffix(int round) {
  if (round == 1) return QStringLiteral("st");
  if (round == 2) return QStringLiteral("nd");
  if (round == 3) return QStringLiteral("rd");
  return QStringLiteral("th");
}
}  // namespace

quint16 CTeam::GetActiveRosterCount() const {
  // Without the two-way exemption every active player counts against the roster
  // (CountsAgainstRoster's first tests, asked once).
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = own ? GetRulesByIndex(own->rulesIndex) : nullptr;
  // Without a league or rules this stays false, and CountsAgainstRoster decides for each player.
  const bool everyoneCounts = rules && !rules->exemptTwoWayFromRoster;
  // The walk calls nothing that looks candidates up: one list serves every call.
  thread_local QVector<CPlayer*> candidates;
  CollectRosterCandidates(id, candidates);
  quint16 count = 0;
  // Tests the team he plays for, not his franchise. The plain field tests come first, so the calls
  // are made only for active players of this team.
  for (const CPlayer* player : qAsConst(candidates))
    if (player && !player->retired && player->team == id && player->rosterStatus == kRosterActive &&
        (everyoneCounts || player->CountsAgainstRoster(this)) && !IsWaivedToLeave(*player))
      ++count;
  return count;
}

void CTeam::RemoveScoutingReports() {
  for (CPlayer* player : g_PlayerList) {
    if (!player) continue;
    // Runs backwards because takeAt moves the later reports down one place; forwards, the report
    // after each removed one would be skipped.
    for (int i = player->scoutingReports.size() - 1; i >= 0; --i) {
      CScoutingReport* report = player->scoutingReports.at(i);
      if (report && report->teamId == id) delete player->scoutingReports.takeAt(i);
    }
    // A report's id is its place in the player's list. Removing the middle one of 0, 1, 2 leaves 0
    // and 2, which become 0 and 1 here.
    for (int i = 0; i < player->scoutingReports.size(); ++i)
      if (CScoutingReport* report = player->scoutingReports.at(i)) report->reportId = i;
  }
}

// A sum and not an average, so a team with 12 players adds up 12 estimates and one with 40 only
// the first 15 in the sorted order.
double CTeam::GetRosterStrength() const {
  QList<CPlayer*> players = GetOrganisationPlayers();
  std::sort(players.begin(), players.end(), SortPlayersByAbilityDesc);
  const int counted = std::min<int>(kStrengthPlayers, players.size());
  double sum = 0.0;
  for (int i = 0; i < counted; ++i) sum += players.at(i)->GetEstimatedAbility(this);
  return sum;
}

// Position -1 accepts every position. Of equal values the first visited stays, and since the
// search starts from 0, a player estimated at zero or below is not chosen; the result is null when
// nobody qualifies.
CPlayer* CTeam::GetBestPlayerAtPosition(int position) const {
  CPlayer* best = nullptr;
  double bestValue = 0.0;
  VisitOrganisation(*this, [&](CPlayer* player) {
    if (position != -1 && player->GetBestPosition() != position) return;
    if (player->GetTryoutContract()) return;
    const double value = player->GetEstimatedAbility(this);
    if (value > bestValue) {
      bestValue = value;
      best = player;
    }
  });
  return best;
}

// Without a coach the answer falls back by what staff there is. With neither assistant nor scout
// it is the general manager, then whatever GetBestScoutIndex gives. Otherwise the best scout comes
// first, then the assistant, then the scout found in the walk. The result can still be kNoIndex.
qint32 CTeam::GetHeadCoachIndex() const {
  qint32 coach = kNoIndex;
  qint32 assistant = kNoIndex;
  qint32 scout = kNoIndex;
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* staff = g_PersonalList.at(index);
    if (!staff || staff->team != id) continue;
    // The walk does not stop at a match, so of several holders of a role the last in
    // g_PersonalList counts.
    if (staff->role == kRoleManagerAndCoach || staff->role == kRoleHeadCoach) coach = index;
    if (staff->role == kRoleAssistantCoach) assistant = index;
    if (staff->role == kRoleScout) scout = index;
  }
  if (coach != kNoIndex) return coach;
  if (assistant == kNoIndex && scout == kNoIndex) {
    const qint32 gm = GetGmIndex();
    return gm != kNoIndex ? gm : GetBestScoutIndex(0);
  }
  const qint32 bestScout = GetBestScoutIndex(0);
  if (bestScout != kNoIndex) return bestScout;
  return assistant != kNoIndex ? assistant : scout;
}

qint32 CTeam::GetAverageAttendance(bool total, bool home) const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return 0;
  qint64 sum = 0;
  qint64 count = 0;
  for (const CGame* game : own->schedule) {
    // Only played games of type 0 count, for the sum as well as for the average.
    if (!game || !game->played || game->type != 0) continue;
    if ((home ? game->homeTeam : game->awayTeam) != id) continue;
    sum += game->attendance;
    ++count;
  }
  // Without a counted game the sum is 0, and returning it here avoids the division by zero. The
  // average drops its fraction: 33001 over 3 games gives 11000.
  if (total || count == 0) return static_cast<qint32>(sum);
  return static_cast<qint32>(sum / count);
}

// nameOnly overrides alwaysNickname.
QString CTeam::GetName(bool nameOnly) const { return !nameOnly && alwaysNickname ? nickname : name; }

// The result refers to a ring slot that later calls write over, so copy it to keep it. For name
// Springfield and nickname Bears, fullName gives Springfield Bears, or Bears Springfield with
// nicknameFirst. nicknameOnly is tested first and overrides both.
const QString& CTeam::GetHtmlLink(bool fullName, bool nicknameOnly, bool onDark) const {
  static TextRing<kLinkRingSize> ring;
  QString shown;
  if (nicknameOnly)
    shown = nickname.isEmpty() ? name : nickname;
  else if (!nicknameFirst)
    shown = fullName && !nickname.isEmpty() ? name + QLatin1Char(' ') + nickname : name;
  else if (fullName)
    shown = nickname.isEmpty() ? name : nickname + QLatin1Char(' ') + name;
  else
    shown = GetName(false);
  // Done before the escaping below; afterwards it would also change the letters of the HTML
  // entities.
  if (onDark) shown = shown.toUpper();
  const QString style =
      onDark ? QString::fromLatin1(kDarkLinkStyle).arg(QStringLiteral("#ffffff")) : QString::fromLatin1(kLinkStyle);
  QString& text = ring.Next();
  text = QStringLiteral("<a href=team#") + QString::number(id) + style + shown.toHtmlEscaped() + QStringLiteral("</a>");
  return text;
}

// The same goal number reads differently by league: goal 1 is Playoffs where the rules have a
// playoffs index, otherwise Upper Third.
QString CTeam::GetOwnerGoalText() const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  const bool playoffs = rules && rules->playoffsIndex > -1;
  const bool relegation = rules && rules->relegationLeague > -1;
  const bool grouped = own && (own->CountConferences() > 0 || own->CountDivisions() > 0);
  switch (ownerGoal) {
    case 0:
      return Tr(QT_TRANSLATE_NOOP("CTeam", "Championship"));
    case 1:
      return playoffs ? Tr(QT_TRANSLATE_NOOP("CTeam", "Playoffs")) : Tr(QT_TRANSLATE_NOOP("CTeam", "Upper Third"));
    case 2:
      return playoffs ? Tr(QT_TRANSLATE_NOOP("CTeam", "Playoff Race")) : Tr(QT_TRANSLATE_NOOP("CTeam", "Upper Half"));
    // Goal 4 has a text of its own only where the rules name a relegation league; elsewhere it
    // reads as goal 3.
    case 4:
      if (relegation) return Tr(QT_TRANSLATE_NOOP("CTeam", "Stay In The League"));
      [[fallthrough]];
    case 3:
      return grouped ? Tr(QT_TRANSLATE_NOOP("CTeam", "Rebuild"))
                     : Tr(QT_TRANSLATE_NOOP("CTeam", "Avoid The Bottom Quarter"));
    default:
      return QString();
  }
}

// Names this team, in whose table the pick stands, whoever holds the pick now. Round 2 of 2030
// begins 2nd Round Draft Pick, with the team, year and draft name after it.
QString CTeam::GetDraftPickName(quint16 index) const {
  const int year = GetDraftPicks(index, 0);
  const int round = GetDraftPicks(index, 1);
  if (year < 0 || round < 0) return QString();
  const CLeague* own = GetLeagueByIndex(league);
  const CDraft* draft = own ? GetDraftByIndex(own->draftIndex) : nullptr;
  // One arg call takes all five texts, so a percent sign with a digit inside a name is not taken
  // for a placeholder.
  return Tr(QT_TRANSLATE_NOOP("CTeam", "%1%2 Round Draft Pick (%3), %4 %5"))
      .arg(QString::number(round), RoundSuffix(round), GetName(false), QString::number(year),
           draft ? draft->name : QString());
}

// first switches the pick table and the league's draft together; the two must match, or a pick
// would appear under the other draft's name.
QString CTeam::GetDraftPickText(quint16 index, bool first) const {
  const int year = first ? GetDraftPicks(index, 0) : GetDaftPicks(index, 0);
  const int round = first ? GetDraftPicks(index, 1) : GetDaftPicks(index, 1);
  if (year < 0 || round < 0) return QString();
  const CLeague* own = GetLeagueByIndex(league);
  const CDraft* draft = own ? GetDraftByIndex(first ? own->draftIndex : own->secondDraftIndex) : nullptr;
  return Tr(QT_TRANSLATE_NOOP("CTeam", "%1  -  %2  -  %3  -  Round: %4"))
      .arg(draft ? draft->name : QString(), QString::number(year), GetName(false), QString::number(round));
}
