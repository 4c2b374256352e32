#pragma once

class ScreenCatalogue;

// Adds the catalogue rows of the transactions screens.
void RegisterTransactionsScreens(ScreenCatalogue& catalogue);
