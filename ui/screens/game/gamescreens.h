#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the game screens.
void RegisterGameScreens(ScreenCatalogue& catalogue);
