#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the gameday screens.
void RegisterGameDayScreens(ScreenCatalogue& catalogue);
