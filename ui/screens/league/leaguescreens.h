#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the league screens.
void RegisterLeagueScreens(ScreenCatalogue& catalogue);
