#pragma once

class ViewChoices;

// The views of the league rosters and the possible free agents, in combo order with the
// separators; blind mode leaves out the detailed ratings and the separator after them.
const ViewChoices& PlayerContentChoices();
