// A copy of the program that runs start-up alone, for the tests of two copies starting at
// once: prints each message start-up shows, then "OK" or "FAIL", and exits 0 when it went on.
#include "frame/Define.h"
#include "app/Startup.h"
#include "platform/dialogs/ScriptedDialogs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScriptedDialogsGuard dialogs;
    define().CartellaProgramma = QStringLiteral(QUORIN_PROGRAM_DIR);
    InizializzaCostanti();
    const bool ok = CaricaImpostazioni();
    for (const ScriptedDialogs::Shown &shown : dialogs->messages)
        std::printf("%s\n", qPrintable(shown.text));
    std::printf("%s\n", ok ? "OK" : "FAIL");
    return ok ? 0 : 1;
}
