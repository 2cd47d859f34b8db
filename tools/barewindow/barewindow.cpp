// The smallest window shaped like the program's: a main window with a menu bar and an MDI area.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorin 2006"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Finestra"));
    window.setCentralWidget(new QMdiArea);
    window.showMaximized();
    return app.exec();
}
