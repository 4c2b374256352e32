// The owner's season review, the computer's hiring of general managers and head coaches, and
// scout assignments.
#include "world/gm/ownerreview.h"

#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/lookups/worldlookups.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/hiringchain.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// Written to the owner's confidence field when a computer manager signs, so an earlier owner's
// mood does not carry over to the new man.
constexpr quint16 kNewManagerConfidence = 70;
// A manager whose last job change is fewer than this many days old gets smaller bonuses in the
// hiring score.
constexpr int kFreshJobStatusDays = 14;

// Yields 0.0 when the person has no team or the team has no league, so such a person compares as
// below any league with a positive prestige.
double PrestigeOfTeamLeague(const CPersonal& person) {
  const CTeam* team = GetTeamByIndex(person.team);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league ? league->prestige : 0.0;
}

bool TeamLeagueInOffseason(const CPersonal& person) {
  const CTeam* team = GetTeamByIndex(person.team);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league && league->seasonPhase == kPhaseOffseason;
}

const CNation* NationOfTeam(const CTeam& team) {
  const CCity* city = GetCityByIndex(team.city);
  const CState* state = city ? GetStateByIndex(city->stateIndex) : nullptr;
  return state ? GetNationByIndex(state->nationIndex) : nullptr;
}

// The hiring score's distance cuts: 5 percent for another nation, then 20 percent for another
// continent.
int ApplyDistance(int score, const CTeam& team, const CPersonal& person) {
  // Without both nations the score stays uncut. Divisions truncate and the second cut works on the
  // reduced score: 80 for a man from another nation on another continent becomes 80 - 4 = 76, then
  // 76 - 15 = 61.
  const CNation* own = NationOfTeam(team);
  const CNation* theirs = GetNationByIndex(person.nationality);
  if (!own || !theirs) return score;
  if (own != theirs) score -= score * 5 / 100;
  if (own->continentIndex != theirs->continentIndex) score -= score * 20 / 100;
  return score;
}

// The last farm team whose league has a prestige above 0.
CTeam* LastRankedFarmTeam(const CTeam& team) {
  CTeam* found = nullptr;
  // Farm teams are numbered from 1 and the walk stops at the first number that gives no team. The
  // size of the team list only bounds the loop.
  for (int n = 1; n <= g_TeamList.size(); ++n) {
    CTeam* farm = GetTeamByIndex(team.GetFarmTeamIndex(n));
    if (!farm) break;
    const CLeague* league = GetLeagueByIndex(farm->league);
    if (league && league->prestige > 0.0) found = farm;
  }
  return found;
}

bool ByHiringScore(const CPersonal* a, const CPersonal* b) { return a->hiringScore > b->hiringScore; }
bool ByReputation(const CPersonal* a, const CPersonal* b) { return a->reputation > b->reputation; }

// A team index that resolves to no team counts as unemployed, and so does a job at the hiring team
// itself.
bool IsEmployedElsewhere(const CPersonal& person, const CTeam& team) {
  return person.team != kNoIndex && person.team != team.id && GetTeamByIndex(person.team);
}

// The five best get a random bonus, then the best of them is the choice.
CPersonal* ChooseFromShortList(QList<CPersonal*>& shortList) {
  // The random bonus is already in hiringScore when the list arrives; here it is only sorted, in
  // place. The sort is stable, so between equal scores the one who stood earlier wins. An empty
  // list gives null.
  std::stable_sort(shortList.begin(), shortList.end(), ByHiringScore);
  return shortList.isEmpty() ? nullptr : shortList.first();
}

void AddJobToday(CPersonal& person, qint32 team, qint32 salary) {
  const QDate today = WorldDate();
  person.AddJobHistoryEntry(team, salary, today.year(), today.month(), today.day());
}

// Summed in 64 bits and kept in the money range.
void RaiseStaffBudgetIfShort(CTeam& team) {
  // Lifts the budget just far enough that nothing is left over. With a budget of 500, expenses of
  // 200 and a payroll of 400 the remainder is -100, so the budget becomes 600. A budget that
  // suffices is left alone.
  if (team.GetRemainingStaffBudget() < 0)
    team.staffBudget = ToMoney(static_cast<qint64>(team.GetStaffPayroll()) + team.staffExpenses);
}

// Takes the computer staff member from his old club into `post` (a staff slot of the team) in
// the role; returns his old club (null without one) and his old role. A man promoted within his
// own club leaves the post he held there too: he holds only the new one.
CTeam* TakeComputerHire(CTeam& team, CPersonal& hire, qint32 CTeam::*post, qint32 role, qint32& oldRole) {
  // The old club and role must be read before the fields are overwritten below, because the
  // callers choose the follow-up hiring from them.
  CTeam* old = GetTeamByIndex(hire.team);
  oldRole = hire.role;
  if (old) {
    // The old entry is closed before AddJobToday appends the new one; afterwards the last entry
    // would be the new job.
    hire.CloseLastJobHistoryEntry();
    if (CoachRecordLine* record = hire.FindSeasonRecord(old->league, -1, old->id, kRecordRegularSeason, -1))
      record->dismissed = true;
    // Both posts are checked, since one man can hold both. This has to happen before the new post
    // is written: when the old club is the hiring club, clearing later could wipe the post he has
    // just received.
    if (old->generalManager == hire.id) old->generalManager = kNoIndex;
    if (old->headCoach == hire.id) old->headCoach = kNoIndex;
  }
  hire.team = team.id;
  team.*post = hire.id;
  hire.role = role;
  hire.salary = hire.CalcSalaryDemand(GetLeagueByIndex(team.league));
  hire.contractYears = static_cast<quint16>(RandRange1(4));
  AddJobToday(hire, team.id, hire.salary);
  // Runs last, when team, role and salary are set, so the budget check sees the club after the
  // hire.
  RaiseStaffBudgetIfShort(team);
  return old;
}

// Which part of a season the review judges.
struct SeasonView {
  CTournament* playoffs = nullptr;
  bool wonTitle = false;
  bool inBracket = false;
  bool relegationRound = false;
  bool favourite = false;
  bool played = false;
  double winShare = 0.0;
  const CTeamHistoryEntry* latest = nullptr;
  bool latestInLeagueWithPoints = false;
};

// Gathers the facts that both firing chances weigh. Without a league the tournaments stay null and
// the flags drawn from them false, while the win share still comes from the team's own line.
SeasonView ViewSeason(const CTeam& team, const CLeague* league, const CPersonal& judged) {
  SeasonView v;
  v.playoffs = league ? league->GetPlayoffTournament(false) : nullptr;
  v.wonTitle = v.playoffs && v.playoffs->GetFinalTeamId(false) == team.id;
  v.inBracket = v.playoffs && v.playoffs->GetRoundReachedByTeam(team.id) != -1;
  const CTournament* relegation = league ? league->GetRelegationTournament() : nullptr;
  v.relegationRound = relegation && relegation->HasTeam(team.id);
  v.favourite = judged.favouriteTeam1 == team.id || judged.favouriteTeam2 == team.id;
  const CTeamStatLine& line = team.seasonLine;
  // Overtime and shootout results count as full wins and losses. With 30 + 4 + 2 wins and 20 + 3 +
  // 1 losses the share is 36 / 60 = 0.6. The division is skipped when no game was played.
  const int wins = line.Counter(kStatWins) + line.Counter(kStatOvertimeWins) + line.Counter(kStatShootoutWins);
  const int games =
      wins + line.Counter(kStatLosses) + line.Counter(kStatOvertimeLosses) + line.Counter(kStatShootoutLosses);
  v.played = games > 0;
  v.winShare = v.played ? static_cast<double>(wins) / games : 0.0;
  v.latest = team.GetLastHistoryEntry();
  // Needs a last history entry from the league the team is in now, and points in the current
  // season line.
  v.latestInLeagueWithPoints =
      v.latest && league && v.latest->seasonLeague == league->id && line.Counter(kStatPoints) > 0;
  return v;
}

// The head-coach chain for a club whose coach post a hire has just emptied.
void HireCoachIfVacant(CTeam* team) {
  // The post is checked first because the club may still have a coach. Each step returns the next
  // club that lost its coach, or null when nobody is left to replace.
  if (team && team->headCoach == kNoIndex) RunHiringChain(team, [](CTeam& t) { return t.KiHireHeadCoach(); });
}

// False without a playoff tournament or a history entry, so a club with no past is not blamed for
// missing the playoffs.
bool MissedPlayoffsAfterMakingThem(const SeasonView& v) {
  return v.playoffs && !v.inBracket && v.latest && v.latest->playoffs;
}

}  // namespace

// Builds a percentage from a base of 9, or -16 after a title. A club outside the bracket but in
// the relegation round, with a share of 0.35 and a last entry in this league with points, gives 9
// + 10 + 3 - 10 = 12. Negative sums end at 0.
int GetGeneralManagerFiringChance(const CTeam& team, const CPersonal& manager) {
  const SeasonView v = ViewSeason(team, GetLeagueByIndex(team.league), manager);
  int c = v.wonTitle ? -16 : 9;
  if (v.relegationRound) c += v.inBracket ? -20 : 10;
  if (v.favourite) c -= 5;
  // A season without games says nothing about the record.
  if (v.played) {
    const double w = v.winShare;
    // The order of the tests matters: the good bands go from the top down, the bad ones from the
    // bottom up, so 0.15 adds 10 and not 3. A share from 0.4 to below 0.5 changes nothing.
    if (w >= 0.7)
      c -= 15;
    else if (w >= 0.6)
      c -= 10;
    else if (w >= 0.5)
      c -= 5;
    else if (w < 0.2)
      c += 10;
    else if (w < 0.3)
      c += 5;
    else if (w < 0.4)
      c += 3;
  }
  if (!v.latest)
    c -= 15;
  else if (v.latestInLeagueWithPoints)
    c -= 10;
  if (MissedPlayoffsAfterMakingThem(v)) c += 10;
  return std::clamp(c, 0, 90);
}

// Same scheme as for the manager, with a higher base and harsher steps for poor results. A coach
// with a share of 0.45, points in the same league, missed playoffs after making them and six
// regular seasons here gets 30 - 10 + 15 - 6 = 29.
int GetHeadCoachFiringChance(const CTeam& team, const CPersonal& coach) {
  const CLeague* league = GetLeagueByIndex(team.league);
  const SeasonView v = ViewSeason(team, league, coach);
  int h = v.wonTitle ? 5 : 30;
  h += v.relegationRound ? (v.inBracket ? -20 : 15) : 0;
  if (v.favourite) h -= 5;
  // Unlike for the manager, a season without games lowers the chance instead of leaving it alone.
  if (!v.played) {
    h -= 15;
  } else {
    const double w = v.winShare;
    if (w >= 0.7)
      h -= 15;
    else if (w >= 0.6)
      h -= 10;
    else if (w >= 0.5)
      h -= 5;
    else if (w < 0.2)
      h += 15;
    else if (w < 0.3)
      h += 10;
    else if (w < 0.4)
      h += 5;
  }
  if (!v.latest)
    h -= 15;
  else if (v.latestInLeagueWithPoints)
    h -= 10;
  if (MissedPlayoffsAfterMakingThem(v)) h += 15;
  // Long service protects: each regular-season line with this team in its present league takes one
  // point off. Seasons the club spent in another league do not count.
  for (const CoachRecordLine* record : coach.seasonRecords)
    if (record && record->team == team.id && league && record->league == league->id &&
        record->recordType == kRecordRegularSeason)
      --h;
  return std::clamp(h, 0, 95);
}

qint32 CTeam::GetRemainingStaffBudget() const {
  // A negative result means the club has overspent, which is what RaiseStaffBudgetIfShort tests
  // for.
  return ToMoney(static_cast<qint64>(staffBudget) - staffExpenses - GetStaffPayroll());
}

// Judges the manager first and then the coach. Without a manager, or with a human one who cannot
// be fired, the review ends before the coach is looked at.
void CTeam::KiOwnerSeasonReview() {
  CPersonal* manager = GetPersonalByIndex(GetGmIndex());
  if (!manager) return;
  if (manager->humanManager && !manager->canBeFired) return;

  bool fireCoach = false;
  if (100.0 * RandUnit() < GetGeneralManagerFiringChance(*this, *manager)) {
    DismissGeneralManager();
    // A dismissed manager can take the coach with him. If this draw spares the coach, his own
    // chance is still drawn below.
    fireCoach = RandRange1(100) <= 50;
  }

  // Looked up only now, so that whatever the manager's dismissal changed in the coach post is
  // seen. A man in both roles was already judged as manager, and the coach of a human-controlled
  // club is left to the human.
  CPersonal* coach = GetPersonalByIndex(headCoach);
  if (humanControlled || !coach || coach->role == kRoleManagerAndCoach) return;
  if (!fireCoach) fireCoach = 100.0 * RandUnit() < GetHeadCoachFiringChance(*this, *coach);
  if (fireCoach) DismissHeadCoach();
}

// Fills the manager post and returns the club that lost its manager by it, so that the caller can
// go on there; null ends the chain. With computerOnly set, human managers are passed over.
CTeam* CTeam::KiHireGeneralManager(bool computerOnly) {
  CLeague* own = GetLeagueByIndex(league);
  if (!own) return nullptr;
  const double prestige = own->prestige;
  const CPersonal* current =
      g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(static_cast<int>(g_CurrentManager));
  // When the current human manager is out of work and may be considered, the promotion from within
  // is skipped, so that the open search can weigh him.
  const bool humanFree = current && current->humanManager && current->team == kNoIndex;

  CPersonal* choice = nullptr;
  if (!(humanFree && !computerOnly) && 100.0 * RandUnit() < 20.0) {
    QList<CPersonal*> scouts;
    for (CPersonal* staff : g_PersonalList)
      if (staff && !staff->retired && staff->team == id && staff->role == kRoleScout &&
          !(computerOnly && staff->humanManager))
        scouts << staff;
    std::stable_sort(scouts.begin(), scouts.end(), ByReputation);
    // The three best scouts and the farm team's manager compete for three places by reputation, so
    // a weak farm manager can drop out before any score is drawn.
    QList<CPersonal*> pool = scouts.mid(0, 3);
    if (const CTeam* farm = LastRankedFarmTeam(*this)) {
      CPersonal* farmManager = GetPersonalByIndex(farm->GetGmIndex());
      if (farmManager && (!farmManager->humanManager || !computerOnly)) pool << farmManager;
    }
    std::stable_sort(pool.begin(), pool.end(), ByReputation);
    pool = pool.mid(0, 3);
    int best = -1;
    bool tied = false;
    for (CPersonal* candidate : pool) {
      candidate->hiringScore = candidate->reputation + static_cast<int>(RandUnit() * 20.0);
      if (candidate->hiringScore > best) {
        best = candidate->hiringScore;
        choice = candidate;
        tied = false;
      } else if (candidate->hiringScore == best) {
        tied = true;
      }
    }
    // A shared top score picks nobody and leaves the decision to the open search. Scores of 60, 65
    // and 65 end so, while a later 66 would have cleared the tie.
    if (tied) choice = nullptr;
  }

  if (!choice) {
    QList<CPersonal*> candidates;
    for (CPersonal* staff : g_PersonalList) {
      if (!staff || staff->retired) continue;
      const qint32 role = staff->role;
      if (role != kRoleManagerAndCoach && role != kRoleGeneralManager && role != kRoleHeadCoach && role != kRoleScout)
        continue;
      if (!staff->humanManager) {
        if (IsEmployedElsewhere(*staff, *this)) {
          // Managers come only from a less prestigious league. Coaches and scouts, for whom the
          // post is a promotion, come only from a league at least as prestigious, and only in its
          // offseason. At a prestige of 0.8, a manager from another 0.8 league stays out, but a
          // coach from there may come.
          const double theirs = PrestigeOfTeamLeague(*staff);
          if ((role == kRoleManagerAndCoach || role == kRoleGeneralManager) && theirs >= prestige) continue;
          if ((role == kRoleHeadCoach || role == kRoleScout) && (theirs < prestige || !TeamLeagueInOffseason(*staff)))
            continue;
        }
        // Keeps staff too renowned for the league out: a prestige of 0.6 admits computer staff
        // with a reputation below 60. Human managers are not held to this.
        if (staff->reputation >= 100.0 * prestige) continue;
      } else if (staff->team != kNoIndex && PrestigeOfTeamLeague(*staff) >= prestige) {
        continue;
      }
      if (staff->LeftTeamRecently(id)) continue;

      int s = staff->reputation;
      // Truncated at each step, with the distance cut after age and before the human bonus. A head
      // coach of reputation 70 aged 58 gets 56, then 48; from another nation on the same continent
      // he loses 2 more and ends at 46.
      if (role == kRoleHeadCoach) s = static_cast<int>(s * 0.8);
      if (role == kRoleScout) s = static_cast<int>(s * 0.9);
      const int age = staff->GetAge();
      if (age > 50) s += 50 - age;
      if (foreignPlayerDiscount > 0 && IsDomesticStaff(staff)) s += 5 * foreignPlayerDiscount;
      s = ApplyDistance(s, *this, *staff);
      if (staff->humanManager) {
        // Reputation is turned into a league level the human manager is fit for. At reputation 40
        // the level is 0.8: a league of 0.75 gives him 99 if his last job change is old enough,
        // else 20. A league of 0.9 gives 20, unless 0.8 lies below the lowest playable league.
        const double f = staff->reputation < 30   ? 0.7
                         : staff->reputation < 50 ? 0.8
                         : staff->reputation < 70 ? 0.85
                                                  : 1.0;
        const bool settled =
            !staff->lastJobChangeDate.isValid() || staff->lastJobChangeDate.daysTo(WorldDate()) >= kFreshJobStatusDays;
        if (f >= prestige || f < GetLowestPlayableLeaguePrestige())
          s += settled ? 99 : 20;
        else
          s += 20;
      }
      staff->hiringScore = s;
      candidates << staff;
    }
    std::stable_sort(candidates.begin(), candidates.end(), ByHiringScore);
    QList<CPersonal*> taken;
    bool humanTaken = false;
    // At most five are taken and at most one of them is human. Humans who are skipped do not use
    // up a place, so the next computer candidate moves up. The bonus goes in after the sort, which
    // is why the short list is sorted again.
    for (CPersonal* candidate : candidates) {
      if (taken.size() >= 5) break;
      if (candidate->humanManager) {
        if (computerOnly || humanTaken) continue;
        humanTaken = true;
        const bool fresh = candidate->lastJobChangeDate.isValid() &&
                           candidate->lastJobChangeDate.daysTo(WorldDate()) < kFreshJobStatusDays;
        candidate->hiringScore += static_cast<int>(RandUnit() * (fresh ? 75.0 : 99.0));
      } else {
        candidate->hiringScore += static_cast<int>(RandUnit() * 50.0);
      }
      taken << candidate;
    }
    choice = ChooseFromShortList(taken);
  }
  if (!choice) return nullptr;

  // A human manager only gets an offer: team, role and contract stay as they are and the post
  // stays open. Stamping today's date makes him count as fresh in other searches for the next
  // days, which lowers his bonus there.
  if (choice->humanManager) {
    EmitWorldEvent(JobOffered{id, choice->id});
    jobOffered = true;
    choice->lastJobChangeDate = WorldDate();
    return nullptr;
  }
  qint32 oldRole = kRoleGeneralManager;
  CTeam* old = TakeComputerHire(*this, *choice, &CTeam::generalManager, kRoleGeneralManager, oldRole);
  EmitWorldEvent(StaffHired{id, choice->id, true});
  jobOffered = false;
  if (CPersonal* owner = GetPersonalByIndex(GetOwnerIndex())) owner->confidence = kNewManagerConfidence;
  if (!old) return nullptr;
  // A club that lost him hires again; this club's own manager post is filled already.
  CTeam* const managerless = old == this ? nullptr : old;
  // oldRole was filled in by TakeComputerHire and tells which gap he left. Manager gaps go back to
  // the caller, while coach and scout gaps are filled from here.
  switch (oldRole) {
    case kRoleGeneralManager:
      return managerless;
    case kRoleManagerAndCoach:
      // He held both posts there: his old club needs a coach as well as a manager.
      HireCoachIfVacant(old);
      return managerless;
    case kRoleHeadCoach:
      HireCoachIfVacant(old);
      return nullptr;
    case kRoleScout:
      // Also a scout promoted within the club: his post is left for the club to fill.
      if (!old->humanControlled) old->KiHireStaffMember(kRoleScout);
      return nullptr;
    default:
      return nullptr;
  }
}

// Tries a promotion from within, then the open market, and at last creates a new coach, so a team
// with a league does not end without one. Returns the other club that lost its head coach, or
// null.
CTeam* CTeam::KiHireHeadCoach() {
  CLeague* own = GetLeagueByIndex(league);
  if (!own) return nullptr;
  const double prestige = own->prestige;
  // Marks down assistants who are mainly strong with goalies: a value of 15 costs 10 points, and
  // 10 or less costs nothing.
  const auto goalieCut = [](const CPersonal& staff) {
    return staff.role == kRoleAssistantCoach && staff.coachGoalies > 10 ? 2 * staff.coachGoalies - 20 : 0;
  };

  CPersonal* choice = nullptr;
  if (100.0 * RandUnit() < 40.0) {
    QList<CPersonal*> pool;
    for (CPersonal* staff : g_PersonalList)
      if (staff && !staff->retired && staff->team == id && staff->role == kRoleAssistantCoach) pool << staff;
    if (const CTeam* farm = LastRankedFarmTeam(*this))
      if (CPersonal* farmCoach = GetPersonalByIndex(farm->headCoach)) pool << farmCoach;
    std::stable_sort(pool.begin(), pool.end(), ByReputation);
    pool = pool.mid(0, 4);
    for (CPersonal* candidate : pool) {
      // Here the cut applies to the whole pool, the farm team's head coach included, not just to
      // assistants.
      const int cut = candidate->coachGoalies > 10 ? 2 * candidate->coachGoalies - 20 : 0;
      candidate->hiringScore = candidate->reputation + static_cast<int>(RandUnit() * 20.0) - cut;
    }
    std::stable_sort(pool.begin(), pool.end(), ByHiringScore);
    if (!pool.isEmpty()) choice = pool.first();
  }

  if (!choice) {
    const bool professional = own->juniorType == kProfessionalLeague;
    QList<CPersonal*> candidates;
    for (CPersonal* staff : g_PersonalList) {
      if (!staff || staff->retired || staff->humanManager) continue;
      const qint32 role = staff->role;
      if (role != kRoleHeadCoach && role != kRoleAssistantCoach && role != kRoleScout) continue;
      if (staff->reputation >= 100.0 * prestige) continue;
      if (IsEmployedElsewhere(*staff, *this)) {
        const double theirs = PrestigeOfTeamLeague(*staff);
        // Head coaches move only up in prestige. Assistants and scouts, who are promoted by the
        // move, come from equal or higher leagues in the offseason.
        if (role == kRoleHeadCoach && theirs >= prestige) continue;
        if (role != kRoleHeadCoach && (theirs < prestige || !TeamLeagueInOffseason(*staff))) continue;
      }
      if (staff->LeftTeamRecently(id)) continue;
      int s = staff->reputation;
      if (role == kRoleScout) s = static_cast<int>(s * 0.8);
      if (role == kRoleAssistantCoach) s = static_cast<int>(s * 0.9);
      const int age = staff->GetAge();
      // Each year past 50 costs one point in a professional league and two elsewhere: a man of 55
      // loses 5 or 10.
      if (age >= 51) s += professional ? 50 - age : 2 * (50 - age);
      if (foreignPlayerDiscount > 0 && IsDomesticStaff(staff)) s += 5 * foreignPlayerDiscount;
      s = ApplyDistance(s, *this, *staff);
      s -= goalieCut(*staff);
      staff->hiringScore = s;
      candidates << staff;
    }
    std::stable_sort(candidates.begin(), candidates.end(), ByHiringScore);
    QList<CPersonal*> taken = candidates.mid(0, 5);
    // The bonus is large enough for the fifth on the list to overtake the first when their scores
    // lie close together.
    for (CPersonal* candidate : taken) candidate->hiringScore += static_cast<int>(RandUnit() * 50.0);
    choice = ChooseFromShortList(taken);
  }

  if (!choice) {
    auto* coach = new CPersonal();
    // The id is the list size before the append, so it equals the coach's position in the list.
    // The two lines must keep this order.
    coach->id = g_PersonalList.size();
    g_PersonalList.append(coach);
    coach->GenerateFictionalStaff(kRoleHeadCoach, id, own);
    headCoach = coach->id;
    if (g_trace_mode) TraceLog(QStringLiteral("New Head Coach"));
    return nullptr;
  }

  qint32 oldRole = kRoleHeadCoach;
  CTeam* old = TakeComputerHire(*this, *choice, &CTeam::headCoach, kRoleHeadCoach, oldRole);
  EmitWorldEvent(StaffHired{id, choice->id, false});
  // An assistant promoted within the club leaves his own post for the club to fill.
  if (!old) return nullptr;
  switch (oldRole) {
    case kRoleHeadCoach:
      // A head coach who was already with this club leaves no gap elsewhere; returning the club
      // would send the chain back to a filled post.
      return old == this ? nullptr : old;
    case kRoleAssistantCoach:
      // The assistant's old club fills the gap through its own chain, which stops at a
      // human-controlled club.
      RunHiringChain(old, [](CTeam& t) { return t.humanControlled ? nullptr : t.KiHireAssistantCoach(true); });
      return nullptr;
    case kRoleScout:
      if (!old->humanControlled) old->KiHireStaffMember(kRoleScout);
      return nullptr;
    default:
      return nullptr;
  }
}

namespace {

constexpr qint32 kLongJobDays = 112;
// Positions in a scout's assignmentValues. The size must be checked against the higher one before
// either is read.
constexpr int kAssignmentLeagueValue = 1;
constexpr int kAssignmentRightsValue = 7;

qint32 RandomJobDays() { return RandRange1(16) * 7; }

// Sets only age, length and focus. Region, league and draft keep their defaults until the caller
// narrows the job.
ScoutJobCriteria OpenJob(qint32 earliestBirthYear, qint32 days, bool forAbility) {
  ScoutJobCriteria job;
  job.earliestBirthYear = earliestBirthYear;
  job.lengthDays = days;
  job.scoutForAbility = forAbility;
  return job;
}

bool IsFreeScoutOf(const CPersonal* staff, const CTeam& team) {
  return staff && !staff->retired && staff->team == team.id && staff->role == kRoleScout && staff->assignmentCount == 0;
}

// A busy scout of the team works the league (a league job, not one for rights).
bool LeagueCovered(const CTeam& team, qint32 leagueId) {
  for (const CPersonal* staff : g_PersonalList)
    if (staff && staff->team == team.id && staff->role == kRoleScout && staff->assignmentCount > 0 &&
        staff->assignmentValues.size() > kAssignmentRightsValue &&
        staff->assignmentValues.at(kAssignmentLeagueValue) == leagueId &&
        staff->assignmentValues.at(kAssignmentRightsValue) == 0.0)
      return true;
  return false;
}

// Checks the first nation and region of the draft and, if in use, the second. A set with neither
// nation nor region covers everything; otherwise the nation must lie in the region, or the draft's
// area must be the region or overlap it.
bool DraftCoversRegion(const CDraft* draft, const CRegion& region) {
  if (!draft) return false;
  for (const bool setOne : {true, false}) {
    if (!setOne && !draft->useSecondSet) break;
    const quint16 nation = setOne ? draft->nationOne : draft->nationTwo;
    const qint32 regionId = setOne ? draft->regionOne : draft->regionTwo;
    if (nation == kNoNation && regionId == -1) return true;
    if (nation < kNoNation && region.ContainsNation(nation)) return true;
    const CRegion* area = regionId >= 0 ? GetRegionById(regionId) : nullptr;
    if (area && (area == &region || area->Overlaps(&region))) return true;
  }
  return false;
}

// Busy scouts of the team working the region, whatever their focus.
int CountScoutsOnRegion(const CTeam& team, int regionIndex) {
  int count = 0;
  for (const CPersonal* staff : g_PersonalList)
    if (staff && staff->team == team.id && staff->role == kRoleScout && staff->assignmentCount > 0 &&
        !staff->assignmentValues.isEmpty() && staff->assignmentValues.first() == regionIndex)
      ++count;
  return count;
}

// Jobs store a region as its position in the list; -1 stands for no region. The cast only matches
// the list's element type, and nothing is changed through it.
int RegionIndex(const CRegion* region) { return region ? g_RegionList.indexOf(const_cast<CRegion*>(region)) : -1; }

}  // namespace

// Hands out jobs by priority until the free scouts run out: own league, home region, draft
// regions, then the least covered regions. Each scout leaves the free list as he gets a job, so
// none gets two.
void CTeam::KiAssignScouts() {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) return;
  const int year = WorldDate().year();
  // The earliest birth year still of interest: in 2020 a maximum age of 20 gives 2001. A maximum
  // of 99 or more gives -1, no limit. Without a prospect age limit, prospects use the general one.
  const qint32 limit = rules->maximumAge < 99 ? year - rules->maximumAge + 1 : -1;
  const qint32 prospectLimit = rules->prospectAgeLimit > 0 ? year - rules->prospectAgeLimit + 1 : limit;

  QList<CPersonal*> free;
  for (CPersonal* staff : g_PersonalList)
    if (IsFreeScoutOf(staff, *this)) free << staff;
  if (free.isEmpty()) return;

  if (IsHistoricalWorld()) {
    for (CPersonal* scout : free) scout->SetScoutingAssignment(OpenJob(limit, RandomJobDays(), false));
    return;
  }
  // Sorts the shared free list itself, so the order left behind also decides who goes first in the
  // later steps that simply take the front scout.
  const auto takeBest = [&free](quint16 CPersonal::*skill) {
    if (free.isEmpty()) return static_cast<CPersonal*>(nullptr);
    std::stable_sort(free.begin(), free.end(),
                     [skill](const CPersonal* a, const CPersonal* b) { return a->*skill > b->*skill; });
    return free.takeFirst();
  };
  const CDraft* firstDraft = GetDraftByIndex(own->draftIndex);
  const CDraft* secondDraft = GetDraftByIndex(own->secondDraftIndex);
  // A job on a region, tied to the draft whose regions hold it, else for young players.
  const auto regionJob = [&](const CRegion& region, qint32 days, bool forAbility) {
    ScoutJobCriteria job = OpenJob(prospectLimit, days, forAbility);
    job.region = RegionIndex(&region);
    // The first draft has precedence when both cover the region. A job tied to a draft drops the
    // birth year limit.
    if (DraftCoversRegion(firstDraft, region)) {
      job.draft = own->draftIndex;
      job.earliestBirthYear = -1;
    } else if (DraftCoversRegion(secondDraft, region)) {
      job.draft = own->secondDraftIndex;
      job.earliestBirthYear = -1;
    }
    return job;
  };

  if (!LeagueCovered(*this, own->id)) {
    if (CPersonal* scout = takeBest(&CPersonal::scoutAbilities)) {
      ScoutJobCriteria job = OpenJob(limit, kLongJobDays, false);
      job.league = own->id;
      job.draft = own->draftIndex;
      scout->SetScoutingAssignment(job);
    }
  }
  const CRegion* home = GetHomeScoutingRegion();
  const int homeIndex = RegionIndex(home);
  // The home region gets two separate jobs, one for present ability by the best judge of it and
  // one with the other focus by the best judge of potential. Without a home region both are
  // skipped.
  if (home && !CountScoutsOnTarget(homeIndex, true, 1)) {
    if (CPersonal* scout = takeBest(&CPersonal::scoutAbilities)) {
      ScoutJobCriteria job = OpenJob(limit, kLongJobDays, false);
      job.region = homeIndex;
      scout->SetScoutingAssignment(job);
    }
  }
  if (home && !CountScoutsOnTarget(homeIndex, false, 1)) {
    if (CPersonal* scout = takeBest(&CPersonal::scoutPotential)) {
      ScoutJobCriteria job = OpenJob(prospectLimit, kLongJobDays, true);
      job.region = homeIndex;
      if (firstDraft) {
        job.draft = own->draftIndex;
        job.earliestBirthYear = -1;
      }
      scout->SetScoutingAssignment(job);
    }
  }

  QList<CRegion*> draftRegions;
  for (CRegion* region : g_RegionList)
    if (region && region->stateRegion &&
        (DraftCoversRegion(firstDraft, *region) || DraftCoversRegion(secondDraft, *region)))
      draftRegions << region;
  // Callers must make sure a scout is free. The region leaves draftRegions here, so the loops
  // below do not advance their index after an assignment: the next region has moved into its
  // place.
  const auto assignTo = [&](CRegion* region) {
    CPersonal* scout = free.takeFirst();
    scout->SetScoutingAssignment(regionJob(*region, RandomJobDays(), false));
    draftRegions.removeAll(region);
  };
  // Regions where other teams of the league are at home.
  QList<const CTeam*> usedTeams;
  for (int i = 0; i < draftRegions.size() && !free.isEmpty();) {
    CRegion* region = draftRegions.at(i);
    const CTeam* rival = nullptr;
    // Each rival is used for one region at most. A region already covered by a scout stays in the
    // list for the passes that follow.
    for (const CTeam* team : g_TeamList)
      if (team && team != this && team->active && team->league == league && !usedTeams.contains(team) &&
          team->GetHomeScoutingRegion() == region && region != home) {
        rival = team;
        break;
      }
    if (rival && !CountScoutsOnTarget(RegionIndex(region), false, 1)) {
      usedTeams << rival;
      assignTo(region);
    } else {
      ++i;
    }
  }
  const CContinent* continent = GetHomeContinent();
  // Draft regions on the home continent come before the remaining ones, which are then served in
  // list order.
  for (int i = 0; i < draftRegions.size() && !free.isEmpty();) {
    if (continent && draftRegions.at(i)->GetContinent() == continent)
      assignTo(draftRegions.at(i));
    else
      ++i;
  }
  while (!draftRegions.isEmpty() && !free.isEmpty()) assignTo(draftRegions.first());

  // Every scouting region, the least covered first.
  while (!free.isEmpty()) {
    int target = -1;
    // Looks for a region without a scout, then one with fewer than two, then fewer than three. The
    // fourth pass takes the first state region whatever its coverage, so target stays -1 only if
    // there is none.
    for (int coverage = 1; coverage <= 4 && target < 0; ++coverage) {
      for (int r = 0; r < g_RegionList.size(); ++r) {
        const CRegion* region = g_RegionList.at(r);
        if (region && region->stateRegion && (coverage == 4 || CountScoutsOnRegion(*this, r) < coverage)) {
          target = r;
          break;
        }
      }
    }
    if (target < 0) break;
    ScoutJobCriteria job = OpenJob(limit, RandomJobDays(), false);
    job.region = target;
    free.takeFirst()->SetScoutingAssignment(job);
  }
  // Scouts are still free here only when no state region was found above. In a fictional world
  // they are spread over the leagues, one each, in list order.
  if (g_WorldState && g_WorldState->GameMode == kFictionalWorld) {
    for (const CLeague* other : g_LeagueList) {
      if (free.isEmpty()) break;
      if (!other) continue;
      ScoutJobCriteria job = OpenJob(limit, RandomJobDays(), false);
      job.league = other->id;
      free.takeFirst()->SetScoutingAssignment(job);
    }
  }
}
