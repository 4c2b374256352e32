#pragma once

class QComboBox;

// The content combo of the protection-list and cut-down screens: the player-table kinds they
// offer, by combo index, with separators after "Health Status", after the second "Goalie Ratings"
// group and (outside blind mode, which drops the detailed ratings) before the statistics.

// The content code (the table kind) of a combo index; -1 for a separator or an index without one.
int ListContentOfIndex(int index, bool blind);
// The combo index of a content code; -1 when the combo does not offer it.
int ListIndexOfContent(int code, bool blind);
// Clears the combo and fills it with the translated entries, without item data.
void FillListContentBox(QComboBox& box, bool blind);
// The statistics contents, whose table reads a league's lines.
bool IsListStatisticsContent(int code);
