# Files the program reads from its own folder at run time: the language folder and the fonts.
set(NOTO_FONT_DIR /usr/share/fonts/truetype/noto CACHE PATH "Folder with the Noto Sans font files")

function(install_runtime_files target)
  set(out $<TARGET_FILE_DIR:${target}>)
  set(lang_src ${PROJECT_SOURCE_DIR}/resources/language)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/language
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${lang_src}/English.json ${out}/language/English.json
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${lang_src}/language.ini ${out}/language/language.ini
    VERBATIM)
  foreach(face Regular Bold Medium Light)
    set(font ${NOTO_FONT_DIR}/NotoSans-${face}.ttf)
    if(EXISTS ${font})
      add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${out}/NotoSans-${face}.ttf VERBATIM)
    else()
      message(STATUS "NotoSans-${face}.ttf not found in ${NOTO_FONT_DIR}; the program starts without it")
    endif()
  endforeach()
endfunction()

# cmake --install puts the program, its language folder and the fonts side by side in the prefix.
function(install_runtime_layout target destination)
  install(TARGETS ${target} RUNTIME DESTINATION ${destination})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/language/English.json ${PROJECT_SOURCE_DIR}/resources/language/language.ini
          DESTINATION ${destination}/language)
  foreach(face Regular Bold Medium Light)
    set(font ${NOTO_FONT_DIR}/NotoSans-${face}.ttf)
    if(EXISTS ${font})
      install(FILES ${font} DESTINATION ${destination})
    endif()
  endforeach()
endfunction()
