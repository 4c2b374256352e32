#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the manager screens.
void RegisterManagerScreens(ScreenCatalogue& catalogue);
