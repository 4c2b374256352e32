#pragma once

// The season turn's pass over every player: contracts advance, end or give way to the signed
// next one, released players leave with or without their rights, young entrants who belong to
// nobody join a nearby amateur team, and ratings, game lines, retirements and open offers are
// settled for the new season.
void SetPlayersNextSeason();
