#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the roster screens.
void RegisterRosterScreens(ScreenCatalogue& catalogue);
