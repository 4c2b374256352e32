#pragma once
// A test whose tables read and write the shared table globals: a 1280 layout and the first
// column ascending at the start, every register and the history back at their start values
// at the end.
#include <gtest/gtest.h>

#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/records/base/navhistory.h"

class TableGlobalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ScreenWidth = 1280;
    g_LastSortColumn = 0;
    g_LastSortAscending = true;
  }
  void TearDown() override {
    g_TableIdColumn = 0;
    g_DragIdColumn = 0;
    g_LastSortColumn = 0;
    g_LastSortAscending = true;
    ResetRowSortRegisters();
    ClearScreenHistory();
  }
};
