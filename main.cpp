/*
 * Starts the program: it sets the Qt application's name, version, icon, focus style and
 * translations, then the program-wide values and services, and opens the main window maximized.
 */
#include "frame/Define.h"
#include "app/Startup.h"
#include "frame/Quorin.h"
#include "frame/ServiziStatistici.h"
#include "frame/TitleArtwork.h"
#include "platform/style/FocusMarkStyle.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window and message title.
    QApplication::setApplicationName(QStringLiteral("Quorin"));
    QApplication::setApplicationVersion(QStringLiteral(QUORIN_VERSION));
    QApplication::setWindowIcon(IconaProgramma());
    installFocusMarkStyle();
    CaricaTraduzioniQt();

    InizializzaCostanti();
    InstallaServiziGriglia();
    // Without the settings the program ends with status 1, before any window is made.
    if (!CaricaImpostazioni())
        return 1;
    InstallaServiziStatistici();

    registerTestWindows();
    Quorin window;
    // The normal size is set to the screen's free area before maximizing, so leaving the maximized
    // state still gives a window that fills the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.resize(screen->availableGeometry().size());
    window.showMaximized();
    return app.exec();
}
