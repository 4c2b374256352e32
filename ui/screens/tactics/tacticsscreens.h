#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the tactics screens.
void RegisterTacticsScreens(ScreenCatalogue& catalogue);
