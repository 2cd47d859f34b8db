#pragma once

#include "reports/ReportStaging.h"

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class FinestraTest;
class Quorin;
class ScriptedDialogsGuard;
class QLineEdit;
class QWidget;
class QTemporaryDir;
class SpreadGrid;

// Helpers every test shares: the fixtures of autotests/data and the files a test writes; the
// keys a user types into a window (TestSupport.cpp, linked with the tests of windows).

// A file of autotests/data: "tara_esatta.TAR", "limits/nuovo.LIM", "nist/Norris.dat".
inline QString dataPath(const QString &name)
{
    return QStringLiteral(QUORIN_TEST_DATA) + u'/' + name;
}

// The template database the build makes.
inline QString templateDb()
{
    return QStringLiteral(QUORIN_PROGRAM_DIR "/DB/QUORIN73.MDB");
}

// The whole file; empty when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A UTF-8 text of autotests/data (an expected text); empty when it cannot be read.
inline QString leggiTesto(const QString &name)
{
    return QString::fromUtf8(readAll(dataPath(name)));
}

// The "key=value" lines of an expected-results file of autotests/data.
inline QMap<QString, QString> leggiAttesi(const QString &name)
{
    QMap<QString, QString> map;
    const QStringList lines = leggiTesto(name).split(u'\n');
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            map.insert(line.left(eq), line.mid(eq + 1));
    }
    return map;
}

// The text with CR LF line ends turned into LF; "(stray CR)" when a line ends otherwise.
inline QString righeLf(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.contains(u'\r') ? QStringLiteral("(stray CR)") : t;
}

// Types text into a cell as the user does, key by key, and leaves it with Enter.
void digitaCella(SpreadGrid *grid, int col, int row, const QString &text);

// Types each value into the next cell of column col from row 1 down, as a user does.
void digitaColonna(SpreadGrid *grid, int col, const QStringList &values);

// Types text key by key, as a keyboard does whose keys give the characters beyond ASCII.
void digitaTesto(QWidget *field, const QString &text);

// A new test window of the registry (nome "Prec", "Tara", ...) on the screen, 1200 × 800;
// empty when it cannot be shown.
std::unique_ptr<FinestraTest> finestraProva(const QString &nome);

// Types a size over the field's whole text, key by key.
void digitaDimensione(QLineEdit *field, const QString &text);

// Presses keys on the window as the window system delivers them, so that the menu bar's
// mnemonics, Alt alone and an open menu take them as on the desktop: "Alt+E, L", "Alt, Esc".
void tastiFinestra(QWidget *window, const QString &keys);

// True when the keyboard is on a control of the window that shows it has it, on the page shown
// or on the tabs: a field, a grid or the editor of its cell, a button, the conclusions box or
// the tabs; never a page, its scroll area, a chart or the window itself.
bool fuocoSuUnControllo(const FinestraTest *w);

// The program's main window for a test of its windows by keys and mouse: 1280 × 900, on the
// screen and active, the dialogs scripted; when it goes, whatever its windows still hold is
// discarded (the save questions answered No). main is null when it could not be shown.
struct ProgrammaProva {
    ProgrammaProva();
    ~ProgrammaProva();
    // A window of the registry shown inside the main window, as a new document; null when it
    // cannot be shown.
    FinestraTest *mostra(const QString &name) const;

    std::unique_ptr<ScriptedDialogsGuard> dialogs;
    std::unique_ptr<Quorin> main;
};

// The tab page of the window that holds the widget; -1 when none does.
int paginaDi(const FinestraTest *w, const QWidget *widget);

// Where the keyboard is, described for a failure.
QString fuoco();

// The keyboard enters the field by Tab, its page shown.
void entraNelCampo(FinestraTest *w, QLineEdit *field);

// A left click at pos of widget, as the window system delivers it to widget's window.
void clicNellaFinestra(const QWidget *widget, QPoint pos);

// The allowed range shown beside a refused size field; empty when none is.
QString intervallo(const QLineEdit *size);

// Writes bytes as the whole file at path; false when it cannot be written.
inline bool scriviFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The program's services as its test windows need them: the constants, the decimal character,
// the documents folder in dir, the F table read from PathDB (the template database until the
// test copies its own) and the seven windows registered.
void avviaFinestreProva(const QTemporaryDir &dir, const QString &separatore = QStringLiteral("."));

// The staged value of a field of the results record; invalid when it is not staged.
inline QVariant campo(const ReportStaging &staging, const QString &nome)
{
    for (const auto &[chiave, valore] : staging.Risultati) {
        if (chiave == nome)
            return valore;
    }
    return {};
}
