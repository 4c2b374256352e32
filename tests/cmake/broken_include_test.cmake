# Configures a scratch copy of the source tree in which one source per include rule breaks it;
# the configure must fail and name every broken include.
#   cmake -DVKR_SOURCE=<source root> -DVKR_SCRATCH=<empty folder> -P broken_include_test.cmake
file(REMOVE_RECURSE ${VKR_SCRATCH})
file(MAKE_DIRECTORY ${VKR_SCRATCH})
foreach(item CMakeLists.txt cmake app world news sim ui faces online)
  if(EXISTS ${VKR_SOURCE}/${item})
    file(COPY ${VKR_SOURCE}/${item} DESTINATION ${VKR_SCRATCH})
  endif()
endforeach()
# Each case: "<source written> <path it includes>".
set(cases
  # a world source includes the simulation layer
  "world/records/broken.cpp sim/sim.h"
  # a widget includes a screen, the screen manager, the top bar, the main window
  "ui/widgets/broken.cpp ui/screens/start/startscreen.h"
  "ui/widgets/broken.h ui/shell/basescreen.h"
  "ui/widgets/tables/broken.cpp ui/upperarea/upperarea.h"
  "ui/widgets/labels/broken.cpp ui/window/mainwindow.h"
  # a screen includes another group, the main window, the top bar
  "ui/screens/league/broken.cpp ui/screens/roster/rosterscreen.h"
  "ui/screens/league/broken.h ui/window/mainwindow.h"
  "ui/screens/roster/broken.cpp ui/upperarea/upperarea.h"
  # BaseScreen's slots beside a group reach no other group either
  "ui/screens/league/brokenopen.cpp ui/screens/roster/rosterscreen.h"
  # the shell includes a screen or the main window
  "ui/shell/broken.cpp ui/screens/start/startscreen.h"
  "ui/shell/broken.h ui/window/mainwindow.h")
set(sources "")
foreach(case ${cases})
  string(REPLACE " " ";" pair "${case}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  list(APPEND sources ${source})
  file(APPEND ${VKR_SCRATCH}/${source} "#include \"${target}\"\n")
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${VKR_SCRATCH} -B ${VKR_SCRATCH}/build -DVKR_BUILD_TESTS=OFF -DVKR_BUILD_BENCH=OFF
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${VKR_SCRATCH})
if(result EQUAL 0)
  message(FATAL_ERROR "the configure accepted every broken include:\n  ${cases}")
endif()
set(missed "")
foreach(case ${cases})
  string(REPLACE " " " includes " line "${case}")
  string(FIND "${err}" "${line}" at)
  if(at EQUAL -1)
    list(APPEND missed "${line}")
  endif()
endforeach()
if(missed)
  list(JOIN missed "\n  " text)
  message(FATAL_ERROR "the configure did not name:\n  ${text}\nit said:\n${err}")
endif()
message(STATUS "refused as expected")
