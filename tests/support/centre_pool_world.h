#pragma once
// The fixture's organisation world, to which a test adds centres of a chosen ability: the
// free-agent pool tests.
#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"

struct CentrePoolWorld {
  FixtureWorld world;
  Geography geography = world.BuildGeography();
  OrganisationWorld w = world.BuildOrganisationWorld();

  CPlayer* AddCentre(int team, double ability) {
    CPlayer* player = world.AddPlayer(team);
    player->position = kPositionCentre;
    player->ability = ability;
    return player;
  }
};
