/*
 * Holds the globals that tables share: the id columns, the row-sort registers and the last sort. A
 * register holds the column it applies to, or -1 for none, and TableItem's operator< tests the
 * sort column against them. One set serves all plain tables, so a fill resets it first.
 */
#include "ui/widgets/tables/tablestate.h"

quint16 g_TableIdColumn = 0;
quint16 g_DragIdColumn = 0;
int g_RowSortColumn = 0;

int g_SortColPosition = 0;
int g_SortColLastName = 0;
int g_SortColOverall = -1;
int g_SortColPotential = -1;
int g_SortColContentment = -1;
int g_SortColNationName = -1;
int g_SortColNationPopulation = -1;
int g_SortColCapHit = -1;
int g_SortColNumeric1 = -1;
int g_SortColNumeric2 = -1;
int g_SortColNumeric3 = -1;
int g_SortColNumeric4 = -1;
int g_SortColNumeric5 = -1;
int g_SortColHomeAttendanceTotal = -1;
int g_SortColAwayAttendanceTotal = -1;
int g_SortColHomeAttendanceAverage = -1;
int g_SortColAwayAttendanceAverage = -1;

int g_LastSortColumn = 0;
bool g_LastSortAscending = true;

void ClearRowSortRegisters() {
  // Must run first, because it sets these two registers to 0. With both at -1 as well, column 0
  // compares by its cells, not by player position.
  ResetRowSortRegisters();
  g_SortColPosition = -1;
  g_SortColLastName = -1;
}

void ResetRowSortRegisters() {
  g_SortColPosition = 0;
  g_SortColLastName = 0;
  for (int* reg : {&g_SortColOverall, &g_SortColPotential, &g_SortColContentment, &g_SortColNationName,
                   &g_SortColNationPopulation, &g_SortColCapHit, &g_SortColNumeric1, &g_SortColNumeric2,
                   &g_SortColNumeric3, &g_SortColNumeric4, &g_SortColNumeric5, &g_SortColHomeAttendanceTotal,
                   &g_SortColAwayAttendanceTotal, &g_SortColHomeAttendanceAverage, &g_SortColAwayAttendanceAverage})
    *reg = -1;
}
