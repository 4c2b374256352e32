/*
 * Judges how well a player type or team role suits a player, and lets him react when he is given
 * one. The setters check the range, ask the matching fit method, turn its answer into a mood event
 * through a small table and then store the role, whatever the reaction was. Type fit rests on
 * words in the name of his template together with his position, while role fit compares age,
 * ratings and teammates on his franchise team.
 */
#include <QString>
#include <initializer_list>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The values index the reaction tables below, so their order and the order of the tables must stay
// in step.
enum Fit : quint16 { kFits = 0, kNeutral = 1, kMisfit = 2 };

Fit FitsIf(bool condition) { return condition ? kFits : kNeutral; }

// Mood reactions to a new role, by its fit: accepted (clears the refusals), refused, refused
// totally.
constexpr quint16 kMajorRoleReaction[] = {14, 13, 24};
constexpr quint16 kSupplementaryRoleReaction[] = {27, 25, 26};

// Case-sensitive tests on the template name. "Def" also matches "Defenceman" and "Goa" also
// "Goaltender", so every defenceman template holds "Def" and every goaltender template "Goa".
class TemplateName {
 public:
  explicit TemplateName(const QString& name) : m_name(name) {}
  bool Has(const char* code) const { return m_name.contains(QLatin1String(code)); }
  bool HasAny(std::initializer_list<const char*> codes) const {
    for (const char* code : codes)
      if (Has(code)) return true;
    return false;
  }

 private:
  // Only a reference is held, so the string passed in has to outlive this object; a temporary
  // would not.
  const QString& m_name;
};

const CLeagueRules* RulesOfTeam(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league ? GetRulesByIndex(league->rulesIndex) : nullptr;
}
}  // namespace

// The misfit words are mostly tested before the fitting ones, so a name that holds both counts as
// a misfit. Type 0 and types out of range fit anyone, and a player without a template is neutral
// to the rest.
quint16 CPlayer::GetPlayerTypeFit(quint16 type) const {
  if (type == 0 || type > kBackupGoalie) return kFits;
  const CPlayerTemplate* archetypeTemplate = GetTemplateByIndex(archetype);
  if (!archetypeTemplate) return kNeutral;
  const TemplateName t(archetypeTemplate->name);
  const quint16 variant = archetypeTemplate->templateClass;
  const bool forwardTemplate = archetypeTemplate->IsForward();

  switch (type) {
    case kOffensiveForward:
      if (t.HasAny({"Def", "Enf"})) return kMisfit;
      return FitsIf(variant == 0 && position >= kPositionLeftWing);
    case kPlaymaker:
      if (t.HasAny({"Def", "Enf"})) return kMisfit;
      return FitsIf(forwardTemplate && t.Has("Pla"));
    case kGoalscorer:
      if (t.HasAny({"Def", "Enf"})) return kMisfit;
      // The forward test is needed because "Goa" is also found in goaltender names.
      return FitsIf(forwardTemplate && t.Has("Goa"));
    case kPowerForward:
      if (t.Has("Tec")) return kMisfit;
      return FitsIf(t.Has("Phy") && variant == 0);
    case kOffensiveDefenceman:
      // Has to come before the misfit test: the name of a defenceman template holds "Def" and
      // would be turned down there.
      if (IsDefenceman() && t.Has("Off")) return kFits;
      return t.HasAny({"Def", "Tec"}) ? kMisfit : kNeutral;
    case kTwoWayForward:
      if (t.Has("Goa")) return kMisfit;
      if (!forwardTemplate) return kNeutral;
      if (t.Has("Two")) return kFits;
      // A forward template with none of these words still fits, so this type is open to more
      // forwards than the others.
      return t.HasAny({"Enf", "Play", "Def"}) ? kNeutral : kFits;
    case kAgitator:
      if (t.Has("Tec")) return kMisfit;
      return FitsIf(t.Has("Phy") && (variant == 0 || variant == 2));
    case kEnforcer:
      if (t.HasAny({"Tec", "Bal"})) return kMisfit;
      return FitsIf(t.HasAny({"Enf", "Phy"}));
    case kTwoWayDefenceman:
      if (t.Has("Off")) return kMisfit;
      // "Def" alone is not enough to settle it, as it is part of "Defenceman"; a name that also
      // holds "Two" goes on to the next test.
      if (t.Has("Def") && !t.Has("Two")) return kNeutral;
      if (!IsDefenceman() || t.Has("Enf")) return kNeutral;
      return kFits;
    case kCheckingForward:
      if (t.Has("Off")) return kMisfit;
      return FitsIf(forwardTemplate && t.HasAny({"Def", "Two"}));
    case kGrinder:
      if (t.HasAny({"Off", "Tec"})) return kMisfit;
      return FitsIf(forwardTemplate && t.Has("Phy") && t.HasAny({"Two", "Def"}));
    case kDefensiveDefenceman:
      if (t.Has("Off")) return kMisfit;
      return FitsIf(IsDefenceman() && t.Has("Def"));
    default:  // the two goalie types
      return FitsIf(archetypeTemplate->IsGoalie());
  }
}

quint16 CPlayer::GetTeamRoleFit(quint16 role) const {
  constexpr quint16 kAcceptable = 0, kUnacceptable = 1;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  switch (role) {
    case kRoleLeader:
      // All three conditions are needed to refuse: low leadership, a franchise team, and at least
      // one teammate ranked above him.
      return leadership <= 8 && franchise && franchise->CountTeammatesRankedAbove(this) != 0 ? kUnacceptable
                                                                                             : kAcceptable;
    case kRolePoliceman:
      return fighting < 10 && franchise && franchise->CountBetterFighters(this) != 0 ? kUnacceptable : kAcceptable;
    case kRoleBlueChipProspect:
    case kRoleProspect:
    case kRoleFringeProspect: {
      const CLeagueRules* rules = RulesOfTeam(franchise);
      if (!rules) return kAcceptable;
      const int age = GetAge();
      // With a minimum age of 18, anyone over 23 refuses the prospect roles and anyone up to 20
      // accepts them. From 21 to 23 a blue chip still accepts, while the other two refuse once the
      // estimated potential reaches 8.0 or 7.0.
      if (age > rules->minimumAge + 5) return kUnacceptable;
      if (role == kRoleBlueChipProspect || age <= rules->minimumAge + 2) return kAcceptable;
      const double floor = role == kRoleProspect ? 8.0 : 7.0;
      return GetEstimatedPotential(franchise) >= floor ? kUnacceptable : kAcceptable;
    }
    case kRoleDepth:
      // Depth is refused sooner than no role: an ability of 7.5 refuses Depth but accepts
      // kRoleNone.
      return GetEstimatedAbility(franchise) > 7.0 ? kUnacceptable : kAcceptable;
    case kRoleNone:
      return GetEstimatedAbility(franchise) > 8.0 ? kUnacceptable : kAcceptable;
    default:  // franchise player, star player
      return kAcceptable;
  }
}

// Relies on the type codes 1 to 5 standing together in the enum.
bool CPlayer::IsOffensiveType() const { return majorRole >= kOffensiveForward && majorRole <= kOffensiveDefenceman; }

void CPlayer::SetPlayerType(quint16 role) {
  if (role >= kMajorRoleCount) {
    if (g_trace_mode) TraceLog(QStringLiteral("SetPlayerType - Role %1 -> out of range").arg(role));
    return;
  }
  const quint16 fit = GetPlayerTypeFit(role);
  // The check keeps the table index in range. The new type is stored below even after a refusal,
  // which shows only in his mood.
  if (fit <= kMisfit) AddMoodEvent(kMajorRoleReaction[fit]);
  majorRole = role;
}

void CPlayer::SetTeamRole(quint16 role) {
  if (role >= kSupplementaryRoleCount) {
    if (g_trace_mode) TraceLog(QStringLiteral("SetTeamRole - Role %1 -> out of range").arg(role));
    // A role out of range changes neither the stored role nor his mood.
    return;
  }
  const quint16 fit = GetTeamRoleFit(role);
  if (fit <= kMisfit) AddMoodEvent(kSupplementaryRoleReaction[fit]);
  supplementaryRole = role;
}
