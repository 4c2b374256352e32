#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the playeredit screens.
void RegisterPlayerEditScreens(ScreenCatalogue& catalogue);
