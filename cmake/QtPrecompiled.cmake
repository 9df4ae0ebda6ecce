# quendara_qt_precompiled(<target>)
#
# Gives a target on Qt the precompiled headers nearly every window, picture and test file
# includes, so that each of the pack's many Qt-side files does not parse them anew.
#
# The headers are compiled once for each kind of target, by the first target of that kind that
# asks, and every later target of the kind reuses that one: once for the libraries, once for the
# test programs on Qt (on Qt's test library, which defines macros of its own, with GoogleTest,
# which every test file includes, and with Qt's test header and the window tests' support, which
# most of them include and which took a batch of them two seconds to parse anew), and once for
# the test programs of the Qt-free rules (GoogleTest and the standard headers only, as these
# must not see Qt). Precompiling them for each of the pack's two dozen targets cost as much as
# compiling a game library. The libraries compiled position-independent, for the network play
# module, have headers of their own: a precompiled header holds only for code of its own kind.
set(QUENDARA_STD_PCH_HEADERS <algorithm> <array> <functional> <memory> <string> <vector>)
set(QUENDARA_QT_PCH_HEADERS
  <QAction> <QApplication> <QColor> <QImage> <QLabel> <QMenu> <QMouseEvent> <QPainter>
  <QPainterPath> <QPointer> <QRect> <QString> <QTimer> <QWidget>
  ${QUENDARA_STD_PCH_HEADERS})

function(quendara_precompiled target kind)
  if(kind MATCHES "library$")
    set(headers ${QUENDARA_QT_PCH_HEADERS})
  elseif(kind STREQUAL test)
    set(headers ${QUENDARA_QT_PCH_HEADERS} <QTest> <gtest/gtest.h> ${PROJECT_SOURCE_DIR}/tests/support/window_test.h)
  else()
    set(headers ${QUENDARA_STD_PCH_HEADERS} <gtest/gtest.h>)
  endif()
  get_property(owner GLOBAL PROPERTY quendara_pch_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY quendara_pch_${kind} ${target})
  endif()
endfunction()

function(quendara_qt_precompiled target)
  get_target_property(links ${target} LINK_LIBRARIES)
  if("Qt6::Test" IN_LIST links OR "quendara_test_support" IN_LIST links)
    quendara_precompiled(${target} test)
  else()
    get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
    if(pic)
      quendara_precompiled(${target} pic_library)
    else()
      quendara_precompiled(${target} library)
    endif()
  endif()
endfunction()

# The test programs of the Qt-free rules.
function(quendara_rules_test_precompiled target)
  quendara_precompiled(${target} rules_test)
endfunction()
