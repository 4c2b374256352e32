// The computer's daily team jobs.
#include "world/gm/dailyteamjobs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "world/gm/tradegrading.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/clubgames.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/lineuproster.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Answers pending trade offers, runs the season rollover and carries out several of a team's daily
// jobs: an injury roll, attendance, roster returns and preparation for the next game. The two Run
// functions walk the global offer and team lists, decide which teams qualify, and call NotifyKiJob
// just before the matching CTeam method. The CTeam methods do not notify by themselves, so a
// caller that starts one directly has to do so. Both sides share the world lists, and the single
// observer held here sees jobs for every team.
KiJobObserver g_KiJobObserver;

}  // namespace

void SetKiJobObserver(KiJobObserver observer) { g_KiJobObserver = std::move(observer); }

void NotifyKiJob(KiJob job, const CTeam& team) {
  // Calling an empty std::function throws, so without this test every job would fail when no
  // observer is set.
  if (g_KiJobObserver) g_KiJobObserver(job, team);
}

// Offers are handled by list index because KiAnswerTradeOffer looks the offer up again by that
// index. An offer whose first team handles its own trades waits out its delay; otherwise only an
// offer awaiting a human is answered, and only once the computer has taken over the second team's
// trades.
void RunKiTradeOfferAnswers() {
  for (int index = 0; index < g_TradeOfferList.size(); ++index) {
    CTradeOffer* offer = g_TradeOfferList.at(index);
    if (!offer) continue;
    CTeam* teamOne = GetTeamByIndex(offer->teamOne);
    CTeam* teamTwo = GetTeamByIndex(offer->teamTwo);
    if (teamOne && !teamOne->IsAreaHandledByAi(kTradesArea)) {
      // A run either counts down or answers, never both: with a delay of 2, two runs lower it to 0
      // and the third answers.
      if (offer->answerDelay > 0) {
        --offer->answerDelay;
      } else if (offer->status == CTradeOffer::kSubmitted && teamTwo) {
        NotifyKiJob(KiJob::AnswerTradeOffer, *teamTwo);
        teamTwo->KiAnswerTradeOffer(index);
      }
    } else if (offer->status == CTradeOffer::kAwaitingHuman && teamTwo && teamTwo->IsAreaHandledByAi(kTradesArea)) {
      NotifyKiJob(KiJob::AnswerTradeOffer, *teamTwo);
      teamTwo->KiAnswerTradeOffer(index);
    }
  }
}

void RunKiSeasonRolloverJobs() {
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!league || !league->isFullLeague) continue;
    // Tryout players go in every full league, while the recall below is limited to playable ones.
    NotifyKiJob(KiJob::ReleaseTryoutPlayers, *team);
    team->ReleaseTryoutPlayers();
    if (league->isPlayable) {
      NotifyKiJob(KiJob::RecallLoanedPlayers, *team);
      team->RecallLoanedPlayers();
    }
  }
}

void CTeam::KiRollDailyInjury() {
  // Gathering draws nothing: the group is drawn first and only its players are gathered. The list
  // is kept between calls, so that a roll allocates nothing once it has grown to a group's size.
  const double r = RandUnit();
  // The cut-offs are cumulative: goalies take 0.07 of the range, defencemen the next 0.26 and
  // forwards the remaining 0.67. A draw of 0.20 picks defencemen.
  const int wanted = r <= 0.07 ? 0 : r <= 0.33 ? 1 : 2;  // goalies, defencemen, forwards
  static std::vector<CPlayer*> chosen;
  chosen.clear();
  // A player listed twice counts once: the players gathered in this roll carry its stamp, by list
  // position; one outside the list (or not at his id's position) is looked for among those taken.
  static std::vector<quint32> takenAt;
  static quint32 stamp = 0;
  // Zero marks an entry never taken. When the counter wraps, old stamps are wiped and counting
  // restarts at 1, or stale marks could match a later roll.
  if (++stamp == 0) {
    std::fill(takenAt.begin(), takenAt.end(), 0);
    stamp = 1;
  }
  if (takenAt.size() < static_cast<size_t>(g_PlayerList.size())) takenAt.resize(g_PlayerList.size(), 0);
  const auto takeOnce = [](CPlayer* player) {
    const qint32 at = player->id;
    if (at >= 0 && at < g_PlayerList.size() && g_PlayerList.at(at) == player) {
      if (takenAt[at] == stamp) return;
      takenAt[at] = stamp;
    } else if (std::find(chosen.begin(), chosen.end(), player) != chosen.end()) {
      return;
    }
    chosen.push_back(player);
  };
  const auto collect = [this, wanted, &takeOnce](const QList<CPlayer*>& roster) {
    // The fields read lie in the record's first lines: they are fetched a few players ahead.
    constexpr int kFetchAhead = 4;
    const auto fetch = [](const CPlayer* player) {
      if (!player) return;
      FetchFields(&player->retired, &player->team, &player->injury, &player->position);
    };
    for (int n = 0; n < std::min(kFetchAhead, static_cast<int>(roster.size())); ++n) fetch(roster.at(n));
    for (int n = 0; n < roster.size(); ++n) {
      CPlayer* player = roster.at(n);
      if (n + kFetchAhead < roster.size()) fetch(roster.at(n + kFetchAhead));
      if (!player || player->position < kPositionGoalie) continue;
      const int group = player->position == kPositionGoalie ? 0 : player->IsDefenceman() ? 1 : 2;
      // The team test lets a parent's roster contribute only the players who are currently with
      // this team.
      if (group != wanted || player->retired || player->team != id || player->injury != kNoInjury) continue;
      takeOnce(player);
    }
  };
  collect(franchiseRoster);
  // The parent teams in slot order, as ParentTeamsOf lists them, without building the list.
  for (const qint32 parentIndex : parentTeams)
    if (const CTeam* parent = GetTeamByIndex(parentIndex)) collect(parent->franchiseRoster);
  // An empty group ends the roll without an injury; no other group is tried and no second random
  // number is drawn.
  if (chosen.empty()) return;
  RollPlayerInjury(0, chosen.at(RandIndex(static_cast<int>(chosen.size()))));
}

void CTeam::UpdateAverageAttendance() {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  // Leagues without overtime draws, or without rules, demand the higher win share before
  // attendance grows.
  const double threshold = rules && rules->overtimeDraw ? 0.5 : 0.56;
  const int games = seasonLine.Games();
  const double share = games > 0 ? static_cast<double>(seasonLine.Counter(kStatWins)) / games : 0.0;
  // The change builds on the stored average, so each call moves it again. With a threshold of 0.5,
  // a 0.75 win share turns 12000 into 12250; a team without games counts as share 0 and loses 500.
  qint64 attendance = static_cast<qint64>(averageAttendance + (share - threshold) * 1000.0);
  attendance = std::max<qint64>(attendance, 0);
  if (const CArena* home = GetArenaByIndex(arena))
    if (home->capacity > 0) attendance = std::min<qint64>(attendance, home->capacity);
  averageAttendance = static_cast<qint32>(attendance);
}

// Runs on the team that answers, but the deadlines come from the league of the offer's first team.
// Without that team or its rules the offer stays untouched.
void CTeam::KiAnswerTradeOffer(int offerIndex) {
  CTradeOffer* offer = GetTradeOfferByIndex(offerIndex);
  if (!offer) return;
  CTeam* teamOne = GetTeamByIndex(offer->teamOne);
  const CLeagueRules* rules = teamOne ? RulesOf(GetLeagueByIndex(teamOne->league)) : nullptr;
  if (!rules) return;
  const QDate today = WorldDate();
  quint16 grade = 0;
  if (offer->isTrade) {
    // The deadline day itself still counts as in time.
    if (rules->hasTradingDeadline && today > rules->tradingDeadline)
      offer->status = CTradeOffer::kRejected;
    else
      grade = GradeTradeOffer(offer, false);
  } else {
    if (rules->hasTransferDeadline && today > rules->transferDeadline)
      offer->status = CTradeOffer::kRejected;
    else
      grade = GradeTransferOffer(offer, false);
  }
  // A rejection already set above ends the answer here, before any event is emitted or the grade
  // is read.
  if (offer->status == CTradeOffer::kRejected) return;
  // Grade 6 is the lowest that passes. A human first team gets the result as a status and an
  // event, whereas a computer team's deal is executed at once.
  if (teamOne->humanControlled) {
    offer->status = grade < 6 ? CTradeOffer::kRejected : CTradeOffer::kFinalWord;
    EmitWorldEvent(TradeOfferAnswered{offer->id, id, grade});
  } else if (grade < 6) {
    offer->status = CTradeOffer::kRejected;
  } else {
    offer->Execute();
  }
}

void CTeam::ReleaseTryoutPlayers() {
  // A released player leaves the roster list; the walk goes over a copy of it.
  const QList<CPlayer*> roster = franchiseRoster;
  for (CPlayer* player : roster)
    if (player && !player->retired && player->team == id && player->GetTryoutContract()) RemoveTryoutPlayer(player);
}

void CTeam::RecallLoanedPlayers() {
  CLeague* own = GetLeagueByIndex(league);
  const bool playable = own && own->isPlayable;
  // When the computer handles roster moves, returning players are left without a team until
  // KiResolveRosterMoves runs after the loop.
  const bool placeLater = playable && IsAreaHandledByAi(kRosterMovesArea);
  bool withoutFocus = false;
  // Walking the global player list keeps the loop independent of the two rosters it changes.
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->retired || player->franchiseTeamId != id || !player->IsOutsideFranchiseSystem()) continue;
    CTeam* club = GetTeamByIndex(player->team);
    if (!club) continue;
    const CLeague* clubLeague = GetLeagueByIndex(club->league);
    const QString text =
        clubLeague && clubLeague->juniorType < 0 ? QStringLiteral("Returned from Loan") : QStringLiteral("Called up");
    // The club's lines, captaincy and position lists are cleared while player->team still names
    // that club.
    club->RemoveFromLines(player->id);
    club->RemoveFromCaptaincy(player->id);
    club->RemoveFromPositionLists(player);
    player->RemoveFromFranchiseRoster();
    club->franchiseRoster.removeAll(player);
    franchiseRoster.removeAll(player);
    if (playable) {
      AddToFranchiseRoster(player);
      player->AddTransactionHistoryEntry(player->id, id, CPlayerTransaction::kPromoted, club->id, text);
    }
    NoteRosterMove(player);
    player->team = placeLater ? kNoIndex : id;
    player->AssignJerseyNumber(false);
    player->ClearDemotionMoodEvents();
    player->rosterStatus = kRosterActive;
    if (club->humanControlled) EmitWorldEvent(PlayerCalledUp{player->id, club->id});
    if (own) own->NotifyHumanTeamsOfPlayer(player);
    if (player->primaryTrainingFocus == kNoTrainingFocus) withoutFocus = true;
  }
  // One call after the loop covers all returning players who lack a focus, however many there are.
  if (withoutFocus) KiAssignTrainingFocus(true);
  if (placeLater) KiResolveRosterMoves(true);
}

void CTeam::KiPrepareNextGame() {
  if (lineupMode == 0) {
    // The next game and the club games the dress values read, in one walk of the schedules.
    CPlayer::ClubGames clubGames;
    CGame* game = ReadClubGamesAndNextGame(*this, clubGames);
    // The lineup roster serves the dressing and the lines: neither changes a roster.
    LineupRoster roster;
    ReadLineupRoster(*this, roster);
    SetDressedPlayers(*this, nullptr, clubGames, roster);
    // A human-controlled team short of the minimum players is dressed but gets no new lines; a
    // computer team gets them regardless.
    if (!IsHumanControlled() || HasMinimumPlayers()) SetLines(*this, game, roster);
    return;
  }
  // Mode 1 sets lines without choosing who dresses; any mode other than 0 or 1 leaves the team as
  // it is.
  if (lineupMode == 1) KiSetLines(GetNextGame());
}
