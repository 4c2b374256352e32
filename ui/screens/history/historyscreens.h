#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the history screens.
void RegisterHistoryScreens(ScreenCatalogue& catalogue);
