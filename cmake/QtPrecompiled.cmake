# quendara_qt_precompiled(<target>)
#
# Gives a target on Qt the precompiled headers nearly every window, picture and test file
# includes, so that each of the pack's many Qt-side files does not parse them anew.
#
# The headers are compiled twice in all: once for the libraries, by the first library that
# asks, and once for the test programs (on Qt's test library, which defines macros of its own),
# by the first test program that asks; every later target reuses that one. Precompiling them
# for each of the pack's two dozen targets cost as much as compiling a game library.
set(QUENDARA_QT_PCH_HEADERS
  <QAction> <QApplication> <QColor> <QImage> <QLabel> <QMenu> <QMouseEvent> <QPainter>
  <QPainterPath> <QPointer> <QRect> <QString> <QTimer> <QWidget>
  <algorithm> <array> <functional> <memory> <string> <vector>)

function(quendara_qt_precompiled target)
  get_target_property(links ${target} LINK_LIBRARIES)
  set(kind library)
  if("Qt6::Test" IN_LIST links)
    set(kind test)
  endif()
  get_property(owner GLOBAL PROPERTY quendara_qt_pch_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${QUENDARA_QT_PCH_HEADERS})
    set_property(GLOBAL PROPERTY quendara_qt_pch_${kind} ${target})
  endif()
endfunction()
