# korv_library(<target> [DEPS <targets...>])
#   One static library per source folder, made of every .cpp in that folder.
function(korv_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# korv_qt_library(<target> [DEPS <targets...>])
#   The same for a folder of Qt widgets: its headers go through moc as well.
function(korv_qt_library target)
  korv_library(${target} ${ARGN})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  target_sources(${target} PRIVATE ${headers})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()
