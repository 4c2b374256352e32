#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the player screens.
void RegisterPlayerScreens(ScreenCatalogue& catalogue);
