#pragma once
#include <QtGlobal>

// State shared by every table of the program. Screens point the id columns at the hidden
// column that holds a row's record index before they fill or sort a table. The pop-up anchor
// that the tables write on mouse moves is g_PopupPos (ui/shell/basescreen.h).
extern quint16 g_TableIdColumn;  // the row's record index for the row comparison
extern quint16 g_DragIdColumn;   // the row's player index when a row is dragged
extern int g_RowSortColumn;      // the column of the latest row comparison

// Row-sort registers: each names a column (-1 none) whose rows of a plain table compare by one
// fixed key of their records instead of by their cells; the first register, in this order,
// that equals the sort column decides.
extern int g_SortColPosition;  // position code; ties by last name
extern int g_SortColLastName;
extern int g_SortColOverall;  // overall rating; ties by last name
extern int g_SortColPotential;
extern int g_SortColContentment;
extern int g_SortColNationName;        // the id column holds a nation index
extern int g_SortColNationPopulation;  // the id column holds a nation index
extern int g_SortColCapHit;            // cap hit counted for his franchise team while he plays for it
extern int g_SortColNumeric1;          // the cell text read as a number (no number: 0)
extern int g_SortColNumeric2;
extern int g_SortColNumeric3;
extern int g_SortColNumeric4;
extern int g_SortColNumeric5;
extern int g_SortColHomeAttendanceTotal;  // the id column holds a team index; ties by full name
extern int g_SortColAwayAttendanceTotal;
extern int g_SortColHomeAttendanceAverage;
extern int g_SortColAwayAttendanceAverage;

// Every register back to its start: position and last name on column 0, the others -1. Every
// table fill starts from here, so no register of an earlier table leaks into the next one.
void ResetRowSortRegisters();
// Every register -1, column 0 too: for a table sorted by its cells' own values.
void ClearRowSortRegisters();

// The last sort of any record table: column and whether it used the ascending indicator.
// Screens restore it on every update unless they ask for an order of their own first.
extern int g_LastSortColumn;
extern bool g_LastSortAscending;
