# What a Linux desktop expects of an installed program: a command in bin/, a menu entry and the entry's icon.

# bin/<target> is a relative link to the program in its own folder: the program resolves the link and finds
# its language folder and fonts beside itself.
function(install_command_link target destination)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/command)
  file(MAKE_DIRECTORY ${folder})
  file(RELATIVE_PATH program /bin /${destination}/${target})
  file(CREATE_LINK ${program} ${folder}/${target} SYMBOLIC)
  install(FILES ${folder}/${target} DESTINATION bin)
endfunction()

# The little-endian number of `length` bytes at `offset` in the hex text of a file.
function(read_little_endian hex offset length out)
  set(digits "")
  foreach(index RANGE 1 ${length})
    math(EXPR at "(${offset} + ${length} - ${index}) * 2")
    string(SUBSTRING ${hex} ${at} 2 byte)
    string(APPEND digits ${byte})
  endforeach()
  math(EXPR value "0x${digits}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# The icon theme takes PNG files; the window icon is an ICO file that holds one PNG image per size, so each
# image is cut out of it byte for byte, and a drawing regenerated into the ICO reaches the menu too.
function(install_theme_icons ico name)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ico})
  file(READ ${ico} hex HEX)
  read_little_endian(${hex} 4 2 count)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    math(EXPR entry "6 + 16 * ${index}")
    read_little_endian(${hex} ${entry} 1 size)
    if(size EQUAL 0)
      set(size 256)
    endif()
    math(EXPR at "${entry} + 8")
    read_little_endian(${hex} ${at} 4 length)
    math(EXPR at "${entry} + 12")
    read_little_endian(${hex} ${at} 4 offset)
    math(EXPR at "${offset} * 2")
    string(SUBSTRING ${hex} ${at} 8 signature)
    if(NOT signature STREQUAL "89504e47")
      message(STATUS "${ico}: the ${size} px image is no PNG image; the icon theme goes without it")
      continue()
    endif()
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${name}.png)
    get_filename_component(folder ${png} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND dd if=${ico} of=${png} bs=1 skip=${offset} count=${length}
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
      message(FATAL_ERROR "Could not cut the ${size} px image out of ${ico}")
    endif()
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
endfunction()

# The menu entry, with its icon (named `icon_name` in the entry) taken from the window icon.
function(install_desktop_entry entry ico icon_name)
  install(FILES ${entry} DESTINATION share/applications)
  install_theme_icons(${ico} ${icon_name})
endfunction()
