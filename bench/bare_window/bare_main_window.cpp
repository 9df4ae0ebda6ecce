// The yardstick of bench/startup_memory: a bare Qt main window with a menu and a label, linking
// Qt's widgets alone, at the size of a small game window.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare"));
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Main"));
  menu->addAction(QStringLiteral("New Game"));
  menu->addAction(QStringLiteral("Exit"), &app, &QApplication::quit);
  window.setCentralWidget(new QLabel(QStringLiteral("A bare Qt main window"), &window));
  window.resize(640, 480);
  window.show();
  return app.exec();
}
