/*
 * Turns a club's coaches and the average age of its players into five coaching ratings, and the
 * ratings into training shares for one player. For each area PickAreaStaff ranks the assistants
 * and settles who counts as head coach, the rating functions add up weighted terms, and
 * FinishRating cuts the sum and applies the floor of 50. Nothing is kept between calls: each
 * single getter walks staff and rosters again, while GetTeamStaffQualities finds the average age
 * once for all five. Coach pointers are borrowed from the staff records and must not outlive them.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/staffindex.h"
#include "world/teams/staffqualities.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kMinimumStaffQuality = 50;
constexpr double kYoungRosterAge = 23.0;

enum class Area { kMental, kPhysical, kOffensive, kDefensive, kGoalie };

// PickAreaStaff ranks by this raw ability, so skill with prospects changes how much a coach adds
// on a young roster but not his place among the assistants.
quint16 AreaAbility(const CPersonal& staff, Area area) {
  switch (area) {
    case Area::kMental:
      return staff.playerManagement;
    case Area::kPhysical:
      return staff.physicalTraining;
    case Area::kOffensive:
      return staff.offensiveSkills;
    case Area::kDefensive:
      return staff.defensiveSkills;
    case Area::kGoalie:
      return staff.coachGoalies;
  }
  return 0;
}

// The coaches who make up one area's rating.
struct AreaStaff {
  Area area;
  const CPersonal* headCoach = nullptr;  // the assistant ranked first when the team has no head coach
  const CPersonal* assistants[3] = {};   // the best first
  bool young = false;                    // average age at most 23
  double ageFactor = 0.0;                // average age / 23

  // A coach's part of the rating with weight `weight`: for a young roster it grows with his
  // skill with prospects. Whole points, except in the offensive area where only the sum is cut.
  double Term(const CPersonal* staff, double weight) const {
    // A missing coach adds nothing, so the rating functions may pass a null head coach when the
    // team has neither a head coach nor assistants.
    if (!staff) return 0.0;
    const double value = Scaled(*staff, AreaAbility(*staff, area)) * weight;
    // Ability 15 at weight 0.5 is 7.5 on an older roster: two such terms give 15 in the offensive
    // area, but 7 + 7 = 14 in the others.
    return area == Area::kOffensive ? value : std::trunc(value);
  }
  // An ability as it counts for this roster.
  double Scaled(const CPersonal& staff, double ability) const {
    // At an average age of 23 the factor is 1, so a coach with 26 for prospects counts (1 + 2) *
    // 0.5 = 1.5 times his ability, and one with 0 counts half of it.
    return young ? (ageFactor + staff.coachProspects / 13.0) * 0.5 * ability : ability;
  }
};

using Assistants = std::vector<const CPersonal*>;

// The team's assistant coaches in the order VisitTeamStaff gives them.
Assistants AssistantsOf(const CTeam& team) {
  Assistants assistants;
  VisitTeamStaff(team.id, [&](qint32, const CPersonal& staff) {
    // The team is tested again because the visit may include people of other teams, and outside an
    // index scope it covers the whole staff list.
    if (staff.team == team.id && staff.role == kRoleAssistantCoach) assistants.push_back(&staff);
    return true;
  });
  return assistants;
}

// `averageAge` is the team's GetAverageAge(): NaN without players, not young.
AreaStaff PickAreaStaff(const CTeam& team, const Assistants& assistants, Area area, int assistantCount,
                        double averageAge) {
  AreaStaff picked;
  picked.area = area;
  // A NaN age compares false here, and Scaled reads the age factor only for a young roster, so the
  // NaN never reaches a rating.
  picked.young = averageAge <= kYoungRosterAge;
  picked.ageFactor = averageAge / kYoungRosterAge;
  const CPersonal** ranked = picked.assistants;
  for (const CPersonal* staff : assistants) {
    const quint16 ability = AreaAbility(*staff, area);
    // A later assistant wins a tie for the first and second places, not for the third.
    for (int slot = 0; slot < assistantCount; ++slot) {
      const quint16 held = ranked[slot] ? AreaAbility(*ranked[slot], area) : 0;
      // Abilities 70, 80, 80 in list order end as the second 80, the first 80, then 70; a fourth
      // assistant with 70 fails the strict test for the third place and is left out.
      const bool takes = !ranked[slot] || (slot == 2 ? ability > held : ability >= held);
      if (!takes) continue;
      // Moves the lower places down from the end, so that none is overwritten before it is copied;
      // whoever held the last place drops out.
      for (int later = assistantCount - 1; later > slot; --later) ranked[later] = ranked[later - 1];
      ranked[slot] = staff;
      break;
    }
  }
  picked.headCoach = GetPersonalByIndex(team.headCoach);
  if (!picked.headCoach) picked.headCoach = ranked[0];
  return picked;
}

quint16 FinishRating(double sum) {
  // The fraction is dropped before the floor applies, and only the low 16 bits of the whole number
  // are kept.
  const auto rating = static_cast<quint16>(static_cast<qint64>(std::trunc(sum)));
  return std::max(rating, kMinimumStaffQuality);
}

// The physical, offensive and defensive areas share their weights.
quint16 SkillAreaRating(const CTeam& team, const Assistants& assistants, Area area, double averageAge) {
  const AreaStaff s = PickAreaStaff(team, assistants, area, 3, averageAge);
  const CPersonal* hc = s.headCoach;
  const CPersonal* const* r = s.assistants;
  double sum = 0.0;
  // With three assistants the weights add up to 5 in both branches, but under a human manager the
  // best assistant has the double weight instead of the head coach.
  if (hc && hc->humanManager) {
    sum += r[0] ? s.Term(r[0], 2) : s.Term(hc, 1);
    sum += r[1] ? s.Term(r[1], 1) : s.Term(hc, 0.5);
    sum += s.Term(hc, 1);
    sum += r[2] ? s.Term(r[2], 1) : s.Term(hc, 0.5);
  } else {
    // Without assistants the head coach fills each empty place at half weight: an ability of 20 on
    // an older roster gives 3 * 10 + 40 = 70, against 100 with three assistants of 20.
    for (const CPersonal* assistant : s.assistants) sum += assistant ? s.Term(assistant, 1) : s.Term(hc, 0.5);
    sum += s.Term(hc, 2);
  }
  return FinishRating(sum);
}

quint16 MentalRating(const CTeam& team, const Assistants& assistants, double averageAge) {
  const AreaStaff s = PickAreaStaff(team, assistants, Area::kMental, 3, averageAge);
  const CPersonal* hc = s.headCoach;
  const CPersonal* const* r = s.assistants;
  double sum = 0.0;
  if (hc && hc->humanManager) {
    // A manager who coaches himself handles the players' minds a little better.
    sum += r[0] ? s.Term(r[0], 4) : std::trunc(s.Scaled(*hc, hc->playerManagement) + 2);
    // Unlike the other two places, an empty second place is filled by the head coach only for a
    // young roster. On an older one, a human manager of ability 20 without assistants gets 22 + 0
    // + 20 + 40 = 82.
    sum += r[1] ? s.Term(r[1], 2) : s.young ? s.Term(hc, 1) : 0.0;
    sum += r[2] ? s.Term(r[2], 2) : s.Term(hc, 1);
    sum += s.Term(hc, 2);
  } else {
    sum += r[0] ? s.Term(r[0], 2) : s.Term(hc, 1);
    sum += r[1] ? s.Term(r[1], 2) : s.young ? s.Term(hc, 1) : 0.0;
    sum += r[2] ? s.Term(r[2], 2) : s.Term(hc, 1);
    sum += s.Term(hc, 4);
  }
  return FinishRating(sum);
}

quint16 GoalieRating(const CTeam& team, const Assistants& assistants, double averageAge) {
  // Only the best goalie coach among the assistants counts, a later one winning a tie.
  const AreaStaff s = PickAreaStaff(team, assistants, Area::kGoalie, 1, averageAge);
  if (!s.headCoach) return kMinimumStaffQuality;
  const CPersonal* assistant = s.assistants[0];
  // A head coach alone takes both parts, so on an older roster an ability of 30 gives 120 + 60 =
  // 180; an assistant of 40 beside him raises it to 160 + 60 = 220.
  return FinishRating(s.Term(assistant ? assistant : s.headCoach, 4) + s.Term(s.headCoach, 2));
}

}  // namespace

double CTeam::GetAverageAge() const {
  int ageSum = 0;
  int players = 0;
  const WorldDateAges ages;
  const auto add = [&](const CTeam& owner) {
    for (const CPlayer* player : owner.franchiseRoster) {
      // The team test matters most for the parents' rosters: of their players only those now
      // playing for this team count.
      if (!player || player->team != id || player->rosterStatus != kRosterActive) continue;
      ageSum += ages.Of(*player);
      ++players;
    }
  };
  add(*this);
  // The parent teams as ParentTeamsOf lists them, read in place.
  for (const qint32 parentIndex : parentTeams)
    if (const CTeam* parent = GetTeamByIndex(parentIndex)) add(*parent);
  return players > 0 ? double(ageSum) / players : std::numeric_limits<double>::quiet_NaN();
}

quint16 CTeam::GetMentalStaffQuality() const { return MentalRating(*this, AssistantsOf(*this), GetAverageAge()); }

quint16 CTeam::GetPhysicalStaffQuality() const {
  return SkillAreaRating(*this, AssistantsOf(*this), Area::kPhysical, GetAverageAge());
}

quint16 CTeam::GetOffensiveStaffQuality() const {
  return SkillAreaRating(*this, AssistantsOf(*this), Area::kOffensive, GetAverageAge());
}

quint16 CTeam::GetDefensiveStaffQuality() const {
  return SkillAreaRating(*this, AssistantsOf(*this), Area::kDefensive, GetAverageAge());
}

quint16 CTeam::GetGoalieStaffQuality() const { return GoalieRating(*this, AssistantsOf(*this), GetAverageAge()); }

TeamStaffQualities GetTeamStaffQualities(const CTeam& team) { return GetTeamStaffQualities(team, AssistantsOf(team)); }

TeamStaffQualities GetTeamStaffQualities(const CTeam& team, const Assistants& assistants) {
  const double averageAge = team.GetAverageAge();
  TeamStaffQualities q;
  q.mental = MentalRating(team, assistants, averageAge);
  q.physical = SkillAreaRating(team, assistants, Area::kPhysical, averageAge);
  q.offensive = SkillAreaRating(team, assistants, Area::kOffensive, averageAge);
  q.defensive = SkillAreaRating(team, assistants, Area::kDefensive, averageAge);
  q.goalie = GoalieRating(team, assistants, averageAge);
  return q;
}

QList<int> CTeam::GetTrainingShares(const CPlayer* player, const QList<CPlayer*>& players) const {
  QList<int> shares{0, 0, 0, 0, 0, 0};
  if (!player) return shares;
  enum { kMental, kPhysical, kOffence, kDefence, kGoalie };  // the training focus flags
  int skaterMental = 0;
  int goalieMental = 0;
  // The mental entry stays 0, because that focus is counted apart for skaters and goalies.
  int flagged[kRatingGroupCount] = {};
  for (const CPlayer* other : players) {
    if (!other) continue;
    if (other->trainingFocusFlags[kMental]) ++(other->IsSkater() ? skaterMental : goalieMental);
    for (int area = kPhysical; area < kRatingGroupCount; ++area)
      if (other->trainingFocusFlags[area]) ++flagged[area];
  }
  const auto share = [](bool trains, int rating, int count) {
    // The count test also guards the division, as `players` need not contain the player. A rating
    // of 300 among 20 trainees gives 15 each; among 10 it would be 30 and is capped at 20.
    return trains && count > 0 ? qMin(rating / count, 20) : 0;
  };
  const bool* flags = player->trainingFocusFlags;
  shares[0] = share(flags[kMental], GetMentalStaffQuality(), skaterMental);
  // Goalies do not divide the rating among themselves: the floor of 50 gives 10, and 100 or more
  // gives the full 20. The player's flag alone is tested here, not whether he is a goalie.
  shares[1] = flags[kMental] && goalieMental > 0 ? qMin(GetMentalStaffQuality() / 5, 20) : 0;
  shares[2] = share(flags[kPhysical], GetPhysicalStaffQuality(), flagged[kPhysical]);
  shares[3] = share(flags[kOffence], GetOffensiveStaffQuality(), flagged[kOffence]);
  shares[4] = share(flags[kDefence], GetDefensiveStaffQuality(), flagged[kDefence]);
  shares[5] = flags[kGoalie] && flagged[kGoalie] > 0 ? qMin(GetGoalieStaffQuality() / 5, 20) : 0;
  return shares;
}

// Walks the staff list itself, so the result does not depend on an open index scope or on how
// fresh its index is.
quint16 CTeam::CountAssistantCoaches() const {
  quint16 count = 0;
  for (const CPersonal* staff : g_PersonalList)
    if (staff && staff->team == id && staff->role == kRoleAssistantCoach) ++count;
  return count;
}

quint16 CTeam::CountScouts() const {
  quint16 count = 0;
  for (const CPersonal* staff : g_PersonalList)
    if (staff && staff->team == id && staff->role == kRoleScout) ++count;
  return count;
}
