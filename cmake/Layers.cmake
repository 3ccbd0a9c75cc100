# A layer is an OBJECT library of the sources in src/<folder>, with src/ as its one include root, so that
# includes name their layer ("model/SettingsDocument.h").
function(kestrel_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${kestrel_SOURCE_DIR}/src/${folder}/*.cpp ${kestrel_SOURCE_DIR}/src/${folder}/*.h)
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${kestrel_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# The window's header refuses to compile outside the app layer; this also names the offending files of the
# lower layers at configure time, including a use of the window's global pointer.
function(kestrel_refuse_window_below_app)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE sources ${kestrel_SOURCE_DIR}/src/${folder}/*.cpp ${kestrel_SOURCE_DIR}/src/${folder}/*.h)
    foreach(source ${sources})
      file(STRINGS ${source} hits REGEX "include[ \t]+\"app/|g_mainDialog")
      if(hits)
        message(FATAL_ERROR "${source} reaches the window from below the app layer: ${hits}")
      endif()
    endforeach()
  endforeach()
endfunction()
