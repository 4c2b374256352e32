#pragma once

class ViewChoices;

// The content combo of the protection-list and cut-down screens: the player-table kinds they
// offer, with separators after "Health Status", after the second "Goalie Ratings" group and
// (outside blind mode, which drops the detailed ratings) before the statistics.
const ViewChoices& ListContentChoices();
// The statistics contents, whose table reads a league's lines.
bool IsListStatisticsContent(int code);
