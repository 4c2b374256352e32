#pragma once

// The stop word of a run of days (CPersonal::simulationStop) on the current human manager's
// record: the simulation screen's button, the transfer centre's and the Escape key ask through
// it. False, and nothing set, without a current manager record (a game of several human
// managers starts without one).
bool RequestSimulationStop();
