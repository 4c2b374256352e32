#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the team screens.
void RegisterTeamScreens(ScreenCatalogue& catalogue);
