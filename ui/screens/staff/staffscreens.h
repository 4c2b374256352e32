#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the staff screens.
void RegisterStaffScreens(ScreenCatalogue& catalogue);
