#pragma once
#include <QtGlobal>

// The stop word of a run of days (CPersonal::simulationStop) on the current human manager's
// record: the simulation screen's button, the transfer centre's and the Escape key ask through
// it. False, and nothing set, without a current manager record (a game of several human
// managers starts without one).
bool RequestSimulationStop();

// A run of days starts: a stop the manager asked before it (1) is forgotten; any other word (a
// dismissal's) stays for its notice. Nothing without such a manager record.
void ForgetSimulationStopRequest(qint32 manager);
// Clears his stop word, whatever it was: the notice it asked for was raised.
void ClearSimulationStop(qint32 manager);
