cmake_policy(VERSION 3.16)

# The layer fence of cmake/Layers.cmake, run as a script over scratch trees: a tree that keeps every
# layer's allowance passes, and each tree with one include outside it fails, naming the file and include.
#   cmake -DLAYERS=cmake/Layers.cmake -DSCRATCH=<folder> -P LayerFence.cmake

function(write_tree root)
  file(REMOVE_RECURSE ${root})
  # Stand-ins for Qt's module folders, one header each.
  file(WRITE ${root}/qt/QtCore/QString "")
  file(WRITE ${root}/qt/QtGui/QColor "")
  file(WRITE ${root}/qt/QtWidgets/QWidget "")
  file(WRITE ${root}/qt/QtNetwork/QTcpSocket "")
  file(WRITE ${root}/forms/Page.ui "<ui>\n <customwidgets>\n  <customwidget>\n   <header>widgets/Button.h</header>\n  </customwidget>\n  <customwidget>\n   <header>pages/start/Part.h</header>\n  </customwidget>\n </customwidgets>\n</ui>\n")
  file(WRITE ${root}/forms/Plain.ui "<ui>\n</ui>\n")
  file(WRITE ${root}/src/model/Document.h "#pragma once\n#include <QString>\n#include <vector>\n#include \"model/Util.h\"\n")
  file(WRITE ${root}/src/model/Util.h "#pragma once\n#include <QtCore/QString>\n")
  file(WRITE ${root}/src/widgets/Button.h "#pragma once\n#include <QWidget>\n#include <QColor>\n#include <QString>\n")
  file(WRITE ${root}/src/pagekit/Kit.h "#pragma once\n#include \"model/Document.h\"\n#include <QWidget>\n#include \"ui_Plain.h\"\n")
  file(WRITE ${root}/src/pages/start/Part.h "#pragma once\n#include \"widgets/Button.h\"\n")
  file(WRITE ${root}/src/pages/start/Page.cpp "#include \"pagekit/Kit.h\"\n#include \"model/Document.h\"\n#include \"ui_Page.h\"\n")
  file(WRITE ${root}/src/app/Window.h "#pragma once\n#include \"pages/start/Part.h\"\n#include \"pagekit/Kit.h\"\nextern class Window* g_mainDialog;\n")
endfunction()

function(run_fence root result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root}/src -DFORMS_DIR=${root}/forms -DQT_DIR=${root}/qt
                          -P ${LAYERS}
                  RESULT_VARIABLE code ERROR_VARIABLE text OUTPUT_QUIET)
  set(${result} ${code} PARENT_SCOPE)
  string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

set(failures "")

write_tree(${SCRATCH}/clean)
run_fence(${SCRATCH}/clean code text)
if(NOT code EQUAL 0)
  list(APPEND failures "a tree within every allowance was refused: ${text}")
endif()

# Each case: a name, the file added to the clean tree, its one line, and what the message must say.
set(cases
  "model reaches Qt Gui|src/model/Bad.cpp|#include <QColor>|src/model/Bad.cpp includes \"QColor\": QtGui is outside the model layer's allowance"
  "model reaches Qt Widgets by module path|src/model/Bad.h|#include <QtWidgets/QWidget>|src/model/Bad.h includes \"QtWidgets/QWidget\": QtWidgets"
  "model reaches a Qt module no layer links|src/model/Bad.cpp|#include <QTcpSocket>|src/model/Bad.cpp includes \"QTcpSocket\": QtNetwork"
  "model reaches pagekit|src/model/Bad.cpp|#include \"pagekit/Kit.h\"|src/model/Bad.cpp includes \"pagekit/Kit.h\": pagekit is outside the model layer's allowance"
  "model reaches a form|src/model/Bad.cpp|#include \"ui_Plain.h\"|src/model/Bad.cpp includes \"ui_Plain.h\": QtWidgets"
  "widgets reach model|src/widgets/Bad.h|#include \"model/Document.h\"|src/widgets/Bad.h includes \"model/Document.h\": model is outside the widgets layer's allowance"
  "widgets reach pages|src/widgets/Bad.h|#include \"pages/start/Part.h\"|src/widgets/Bad.h includes \"pages/start/Part.h\": pages"
  "pagekit reaches pages|src/pagekit/Bad.cpp|#include \"pages/start/Part.h\"|src/pagekit/Bad.cpp includes \"pages/start/Part.h\": pages is outside the pagekit layer's allowance"
  "pagekit reaches widgets, which it does not link|src/pagekit/Bad.cpp|#include \"widgets/Button.h\"|src/pagekit/Bad.cpp includes \"widgets/Button.h\": widgets"
  "pagekit reaches pages through a form|src/pagekit/Bad.cpp|#include \"ui_Page.h\"|src/pagekit/Bad.cpp includes \"ui_Page.h\", whose form promotes \"pages/start/Part.h\": pages"
  "pages reach the window, indented|src/pages/start/Bad.cpp|  #  include \"app/Window.h\"|src/pages/start/Bad.cpp includes \"app/Window.h\": app is outside the pages layer's allowance"
  "pagekit uses the window's pointer|src/pagekit/Bad.cpp|    return g_mainDialog->isVisible()|src/pagekit/Bad.cpp uses the window's g_mainDialog below the app layer")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 file)
  list(GET fields 2 line)
  list(GET fields 3 expected)
  string(MAKE_C_IDENTIFIER "${name}" folder)
  set(root ${SCRATCH}/${folder})
  write_tree(${root})
  file(WRITE ${root}/${file} "${line}\n")
  run_fence(${root} code text)
  string(FIND "${text}" "${expected}" at)
  if(code EQUAL 0)
    list(APPEND failures "${name}: not refused")
  elseif(at LESS 0)
    list(APPEND failures "${name}: the message lacks '${expected}': ${text}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The layer fence failed:\n  ${text}")
endif()
list(LENGTH cases count)
message(STATUS "The layer fence passed a clean tree and refused ${count} faulty ones")
