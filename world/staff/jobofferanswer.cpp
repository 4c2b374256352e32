/*
 * Lowers the confidence of a team's owner by one fixed step.
 */
#include "world/staff/jobofferanswer.h"

#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kRefusalConfidence = 25;
}  // namespace

void DeclineJobOffer(CTeam* offeringTeam) {
  CPersonal* owner = offeringTeam ? GetPersonalByIndex(offeringTeam->GetOwnerIndex()) : nullptr;
  // The strict comparison keeps the result above zero: 26 becomes 1, while 25 stays 25.
  if (owner && owner->confidence > kRefusalConfidence) owner->confidence -= kRefusalConfidence;
}
