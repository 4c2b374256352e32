# A layer is one static library built from every source below its folders.
# A layer with no sources yet becomes an interface library so that links stay valid.
set(VKR_ALL_LAYERS "" CACHE INTERNAL "")

function(vkr_add_layer name)
  cmake_parse_arguments(L "" "" "DIRS;LINKS" ${ARGN})
  set(srcs "")
  foreach(d ${L_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp ${CMAKE_SOURCE_DIR}/${d}/*.h
         ${CMAKE_SOURCE_DIR}/${d}/*.qrc)
    list(APPEND srcs ${s})
  endforeach()
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(cpps)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LINKS})
  endif()
  set(VKR_ALL_LAYERS ${VKR_ALL_LAYERS} ${name} CACHE INTERNAL "")
endfunction()

# Links that would point up or sideways: each layer with the libraries it must not link.
function(vkr_check_layer_links)
  set(rules
    "vkr_world=Widgets|vkr_news|vkr_sim|vkr_ui|vkr_online|vkr_faces"
    "vkr_news=Widgets|vkr_sim|vkr_ui|vkr_online|vkr_faces"
    "vkr_sim=Widgets|vkr_ui|vkr_online|vkr_faces")
  foreach(rule ${rules})
    string(REPLACE "=" ";" parts "${rule}")
    list(GET parts 0 lib)
    list(GET parts 1 forbidden)
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${lib} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${lib} LINK_LIBRARIES)
    endif()
    foreach(l ${links})
      if(l MATCHES "${forbidden}")
        message(FATAL_ERROR "${lib} must not link ${l}")
      endif()
    endforeach()
  endforeach()
endfunction()
