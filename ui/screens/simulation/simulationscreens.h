#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the simulation screens.
void RegisterSimulationScreens(ScreenCatalogue& catalogue);
