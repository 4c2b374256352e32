#pragma once

class ViewChoices;

// The views of the league rosters and the possible free agents, in combo order with the
// separators; blind mode leaves out the detailed ratings and the separator after them.
const ViewChoices& PlayerContentChoices();
// The views of the protection, cut-down and search lists: those above without the biography.
const ViewChoices& PlayerListContentChoices();
// The statistics views, whose table reads a league's lines.
inline bool IsPlayerStatisticsContent(int view) { return view >= 11 && view <= 17; }
