# quendara_qt_precompiled(<target>)
#
# Gives a target on Qt the precompiled headers nearly every window, picture and test file
# includes, so that each of the pack's many Qt-side files does not parse them anew.
set(QUENDARA_QT_PCH_HEADERS
  <QAction> <QApplication> <QColor> <QImage> <QLabel> <QMenu> <QMouseEvent> <QPainter>
  <QPainterPath> <QPointer> <QRect> <QString> <QTimer> <QWidget>
  <algorithm> <array> <functional> <memory> <string> <vector>)

function(quendara_qt_precompiled target)
  target_precompile_headers(${target} PRIVATE ${QUENDARA_QT_PCH_HEADERS})
endfunction()
