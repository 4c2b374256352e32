#pragma once

// The tests with which the day advance decides to stop a running simulation for the human
// manager with the turn (g_CurrentManager). Without a manager, player or team they answer false.

// The player is injured and his days out reach the manager's injury stop setting: 0 any
// injury; 1 to 7 at least 3, 5, 7, 14, 21, 30 or 60 days; any other setting never.
bool IsInjuryStopForPlayer(int playerIndex);
// The player is injured and, by the manager's day-to-day stop setting: 0 he plays hurt; 1 to 6
// his day-to-day reduction is above 5, 10, 15, 20, 25 or 30 percent; any other setting never.
bool IsDayToDayStopForPlayer(int playerIndex);
// A draft of the manager's league, not yet concluded, is held today. In a historical world the
// second draft's date counts one year earlier.
bool IsDraftDayForManagerLeague();
