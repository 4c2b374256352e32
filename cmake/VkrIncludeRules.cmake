# Include rules of the layers, checked when the build is configured. Each rule is
# "<sources> => <forbidden includes>[ but <allowed includes>][ except <exempt sources>]": regular
# expressions, <sources> and <exempt sources> matched against a source path below the source root,
# the others against every path that source includes. In <allowed includes> "@1" stands for what
# the first group in parentheses of <sources> matched in the source path (a screen's own folder).
# Also runs as a script:  cmake -DVKR_ROOT=<source root> -P cmake/VkrIncludeRules.cmake

set(VKR_ABOVE_WORLD "news/|sim/|ui/|app/|faces/|online/|QtWidgets|QWidget|QDialog|QLabel|QMessageBox|QApplication")
set(VKR_INCLUDE_RULES
  # The bottom of the world layer (lists, lookups, the file container) knows no record kind.
  "world/records/store/ => world/(players|staff|teams|leagues|gm|records/(database/|[a-z]+\\.h))|${VKR_ABOVE_WORLD}"
  # Record kinds never reach up into the database that loads, saves and closes them.
  "world/(records/base/|records/[a-z]+\\.(h|cpp)$|players/|staff/|teams/|leagues/|gm/) => world/records/database/"
  # The world layer includes nothing of the news, the simulation or the desktop.
  "world/ => ${VKR_ABOVE_WORLD}"
  "news/ => sim/|ui/|app/|faces/|online/|QtWidgets|QWidget|QDialog|QLabel|QMessageBox|QApplication"
  "sim/ => ui/|app/|faces/|online/|QtWidgets|QWidget|QDialog|QLabel|QMessageBox|QApplication"
  "faces/ => news/|sim/|ui/|app/|online/"
  "online/ => news/|sim/|ui/|app/|faces/"
  "ui/ => app/"
  # Widgets know no screen, no top bar and no screen manager: contentarea.h holds what they need.
  "ui/widgets/ => ui/(screens|upperarea|window)/|ui/shell/basescreen\\.h"
  # A screen includes no other group and nothing of the main window above the screens ...
  "ui/screens/([a-z]+)/ => ui/screens/|ui/window/ but ui/screens/@1/"
  # ... nor the top bar, but for its group's registration (<group>screens) and BaseScreen's slots
  # defined beside the group (<group>open.cpp).
  "ui/screens/ => ui/upperarea/ except ui/screens/[a-z]+/[a-z]+(screens\\.(h|cpp)|open\\.cpp)$"
  # The shell includes no screen and nothing above the screens; the top bar it drives it may.
  "ui/shell/ => ui/screens/|ui/window/")

function(vkr_check_include_rules root)
  set(broken "")
  file(GLOB_RECURSE all RELATIVE ${root} ${root}/world/*.cpp ${root}/world/*.h ${root}/news/*.cpp ${root}/news/*.h
       ${root}/sim/*.cpp ${root}/sim/*.h ${root}/faces/*.cpp ${root}/faces/*.h ${root}/online/*.cpp ${root}/online/*.h
       ${root}/ui/*.cpp ${root}/ui/*.h)
  foreach(f ${all})
    file(STRINGS ${root}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(rule ${VKR_INCLUDE_RULES})
      string(REGEX REPLACE " => .*" "" scope "${rule}")
      string(REGEX REPLACE ".* => " "" forbidden "${rule}")
      set(exempt "")
      set(allowed "")
      if(forbidden MATCHES "^(.*) except (.*)$")
        set(forbidden "${CMAKE_MATCH_1}")
        set(exempt "${CMAKE_MATCH_2}")
      endif()
      if(forbidden MATCHES "^(.*) but (.*)$")
        set(forbidden "${CMAKE_MATCH_1}")
        set(allowed "${CMAKE_MATCH_2}")
      endif()
      if(NOT f MATCHES "^(${scope})")
        continue()
      endif()
      string(REPLACE "@1" "${CMAKE_MATCH_2}" allowed "${allowed}")
      if(exempt AND f MATCHES "^(${exempt})")
        continue()
      endif()
      foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" target "${line}")
        if(target MATCHES "^(${forbidden})" AND NOT (allowed AND target MATCHES "^(${allowed})"))
          list(APPEND broken "${f} includes ${target}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(broken)
    list(REMOVE_DUPLICATES broken)
    list(JOIN broken "\n  " text)
    message(FATAL_ERROR "Include rules broken:\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND VKR_ROOT)
  vkr_check_include_rules(${VKR_ROOT})
endif()
