# Configures a scratch copy of the source tree in which one world source includes the
# simulation layer; the configure must fail and name the broken rule.
#   cmake -DVKR_SOURCE=<source root> -DVKR_SCRATCH=<empty folder> -P broken_include_test.cmake
file(REMOVE_RECURSE ${VKR_SCRATCH})
file(MAKE_DIRECTORY ${VKR_SCRATCH})
foreach(item CMakeLists.txt cmake app world news sim ui faces online)
  if(EXISTS ${VKR_SOURCE}/${item})
    file(COPY ${VKR_SOURCE}/${item} DESTINATION ${VKR_SCRATCH})
  endif()
endforeach()
file(WRITE ${VKR_SCRATCH}/world/records/broken.cpp "#include \"sim/sim.h\"\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${VKR_SCRATCH} -B ${VKR_SCRATCH}/build -DVKR_BUILD_TESTS=OFF -DVKR_BUILD_BENCH=OFF
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${VKR_SCRATCH})
if(result EQUAL 0)
  message(FATAL_ERROR "the configure accepted world/records/broken.cpp including sim/sim.h")
endif()
if(NOT err MATCHES "world/records/broken.cpp includes sim/sim.h")
  message(FATAL_ERROR "the configure failed for another reason:\n${err}")
endif()
message(STATUS "refused as expected")
