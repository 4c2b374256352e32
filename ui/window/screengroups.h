#pragma once

// Adds every screen group's rows to the program's screen catalogue; called once at program
// start, before the first screen opens. A second call adds nothing.
void RegisterScreenGroups();
