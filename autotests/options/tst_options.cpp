// The options window, the laboratory-data window, the About box, the text viewer with the
// program's reading material, and the window utilities.

#include "autotests/ReportTestSupport.h"
#include "frame/Anagrafica.h"
#include "frame/Cp1252.h"
#include "frame/Define.h"
#include "frame/Help.h"
#include "platform/files/FileWrite.h"
#include "app/Startup.h"
#include "frame/WinGui.h"
#include "frame/WindowUtils.h"
#include "frame/frmAbout.h"
#include "frame/frmAnagraf.h"
#include "frame/frmOpzioni.h"
#include "platform/chart/ChartView.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/rights/Rights.h"
#include "platform/shell/Shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Saves a picture of the widget when QUORIN_SHOTS names a folder, for a look at the windows.
void shot(QWidget *widget, const QString &name)
{
    // When QUORIN_SHOTS is unset or empty nothing is saved; otherwise the picture goes to that
    // folder as the given name with ".png" added, so the same name in a later call overwrites the
    // earlier picture.
    const QString folder = qEnvironmentVariable("QUORIN_SHOTS");
    if (!folder.isEmpty())
        widget->grab().save(folder + u'/' + name + u".png"_s);
}

// Decodes the whole file as Windows-1252 through fromCp1252; a file that cannot be opened gives an
// empty string rather than an error, so a missing settings file reads as no text at all.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? fromCp1252(file.readAll()) : QString();
}

// Splits on CRLF and drops empty pieces, so a final line break or blank lines add no entries, and
// a missing file gives an empty list; tests compare these lists to check the settings file line by
// line.
QStringList iniLines(const QString &path)
{
    return readText(path).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

// What the text viewer showed while one call ran.
struct Viewer {
    // True only when a WinGui was the active modal window when the queued timer fired.
    bool shown = false;
    // The viewer's window title.
    QString caption;
    // The viewer's RichTextBox1 content as plain text, so rich formatting is dropped and line
    // breaks come out as plain "\n".
    QString text;
    QStringList anchors;
};

// Queues a zero-delay timer before calling open: if open runs a modal loop, the timer fires inside
// it, reads the viewer and rejects it, which ends the loop and lets open return; if open shows
// nothing modal, the timer finds no WinGui and shown stays false.
Viewer runViewer(const std::function<void()> &open, const QString &shotName = {})
{
    Viewer seen;
    QTimer::singleShot(0, [&] {
        // qobject_cast gives null both when no modal window is active and when the active modal is
        // some other kind of window, such as a message box, so neither counts as the viewer.
        auto *viewer = qobject_cast<WinGui *>(QApplication::activeModalWidget());
        if (!viewer)
            return;
        seen.shown = true;
        seen.caption = viewer->windowTitle();
        seen.text = viewer->RichTextBox1->toPlainText();
        if (!shotName.isEmpty())
            shot(viewer, shotName);
        // Rejecting ends the viewer's modal loop; without it open would block the test forever.
        viewer->reject();
    });
    open();
    // When open showed no modal window the timer is still pending, and its lambda captures seen
    // and shotName by reference; running it here lets it fire before those locals go out of scope.
    QCoreApplication::processEvents();
    return seen;
}

// A logo picture of the given size in pixels (96 to the inch on screen).
QImage logo(int width, int height)
{
    // RGB32 has no alpha channel, so every pixel is opaque; the text's point size follows the
    // height, e.g. a 60-pixel-high logo gets height / 3 = 20.
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter p(&picture);
    QLinearGradient ground(0, 0, width, 0);
    ground.setColorAt(0, QColor(30, 90, 160));
    ground.setColorAt(1, QColor(160, 210, 240));
    p.fillRect(picture.rect(), ground);
    p.setPen(Qt::white);
    p.setFont(QFont(u"DejaVu Sans"_s, height / 3, QFont::Bold));
    p.drawText(picture.rect(), Qt::AlignCenter, u"Laboratorio Esempio"_s);
    return picture;
}

// The smallest GIF picture: one pixel.
QByteArray tinyGif()
{
    // Fixed bytes written to disk unchanged for the GIF row, so that picture does not pass through
    // QImage when it is written.
    return QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c0000000001"
                               "0001000002024401003b");
}

} // namespace

// Qt Test fixture: each private slot is a test, a slot ending in _data supplies the rows for the
// slot of the same name, initTestCase runs once, and init and cleanup run around every test.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Rows for opzioni: stored value, refused folder, OK or Annulla, and the expected outcome.
    void opzioni_data();
    void opzioni();
    void opzioniScriveAncheSenzaFileIni_data();
    void opzioniScriveAncheSenzaFileIni();
    void opzioniSenzaTastiRisposta();

    void anagraficaRoundTrip();
    void anagraficaCampiVuoti();
    void anagraficaSenzaLogo();
    void anagraficaLogoRifiutato_data();
    void anagraficaLogoRifiutato();
    void anagraficaAnteprima_data();
    void anagraficaAnteprima();
    void anagraficaErrori();
    void anagraficaChiusura_data();
    void anagraficaChiusura();

    void informazioni();

    void descrizioneMetodo_data();
    void descrizioneMetodo();
    void letturePresenti();
    void documentiHtmlMancanti();
    void apriDocumento_data();
    void apriDocumento();

    void sfondo();
    void centraForm();
    void graficoAlTab();

private:
    // Absolute path of a name inside the run's temporary folder; the name may include a subfolder,
    // as in "Doc/".
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString storeLogo(const QString &name, int width, int height) const;

    // One temporary folder shared by every test of the run; it holds the settings file, the
    // database, the logo pictures and the four folders the options window is pointed at, so files
    // left by one test can still be there in the next.
    QTemporaryDir m_dir;
    // Cleared in init; the rights override compares folders by exact path string, so entries must
    // be built with path() and carry no trailing slash.
    QSet<QString> m_refused;    // folders the rights check refuses
};

void TestOptions::initTestCase()
{
    // isValid is false when the temporary folder could not be created, and every later test
    // depends on it.
    QVERIFY(m_dir.isValid());
    // The program folder given at build time by QUORIN_PROGRAM_DIR, where letturePresenti looks
    // for the shipped method descriptions and HTML files.
    define().CartellaProgramma = QStringLiteral(QUORIN_PROGRAM_DIR);
    InizializzaCostanti();
    // The override returns -1 for a folder that does not exist, 0 for a folder listed in
    // m_refused, and otherwise echoes back the rights asked for, so every existing folder not
    // listed is granted.
    Rights::setOverride([this](const QString &folder, quint32 desired) -> qint32 {
        if (!QFileInfo::exists(folder))
            return -1;
        return m_refused.contains(folder) ? 0 : qint32(desired);
    });
    // The documents and backup folders, and the two alternatives the scripted folder picker hands
    // out; mkpath also succeeds when a folder already exists.
    for (const QString &folder : {u"Doc"_s, u"Backup"_s, u"AltriDoc"_s, u"AltroBackup"_s})
        QVERIFY(QDir(m_dir.path()).mkpath(folder));
}

// Puts the program-wide values, the settings file and the database back into a known state before
// each test.
void TestOptions::init()
{
    m_refused.clear();
    Define &d = define();
    d.CartellaProgramma = QStringLiteral(QUORIN_PROGRAM_DIR);
    d.FileIni = path(u"QuoSet.ini"_s);
    // The file is removed first so CreaIni builds it afresh, rather than the test starting from
    // what the previous test wrote.
    QFile::remove(d.FileIni);
    QVERIFY(CreaIni());
    d.CartellaDoc = path(u"Doc/"_s);
    d.CartellaBackup = path(u"Backup/"_s);
    d.BkAutoSave = u"0"_s;
    // Cleared so the laboratory-data tests can tell that only a successful save sets the program's
    // logo path.
    d.PathLogo.clear();
    d.PathDB = path(u"QUORIN73.MDB"_s);
    // The database from the previous test is removed, so newDatabaseAt starts from an empty path;
    // the laboratory-data tests then read and update the Anagrafica table it holds.
    QFile::remove(d.PathDB);
    newDatabaseAt(d.PathDB);
}

// Saves a logo picture and makes it the laboratory record's logo; its path, empty on failure.
QString TestOptions::storeLogo(const QString &name, int width, int height) const
{
    // Only the logo path is set on the record; the other fields keep their defaults.
    const QString file = path(name);
    Anagrafica record;
    record.logoTxt = file;
    ErroreAnagrafica errore;
    // The picture is saved first, and the short-circuit means the record is never written when
    // that save fails; either failure gives an empty path, which callers check with isEmpty.
    if (!logo(width, height).save(file) || !ScriviAnagrafica(define().PathDB, record, errore))
        return {};
    return file;
}

void TestOptions::cleanup()
{
    // Puts back an empty opener so a later test never calls a lambda that captures the locals of a
    // test that has ended.
    Shell::setOpener({});
}

// How the options window ends: the settings file and the program-wide values.
void TestOptions::opzioni_data()
{
    // "0" or "1"; init stores "0", and this value replaces it before the window is built.
    QTest::addColumn<QString>("stored");      // BkAutoSave before the window opens
    QTest::addColumn<QString>("refused");     // folder the rights check refuses
    QTest::addColumn<bool>("cancel");         // "Annulla" in place of "OK"
    // True when OK is expected to write the settings file and update the program-wide values.
    QTest::addColumn<bool>("saved");
    // Expected state of chkBkClose when the window opens, taken from the stored value.
    QTest::addColumn<bool>("tickedAtLoad");

    // Stored "0" leaves the box unticked; the test ticks it, so the saved BkAutoSave is "1".
    QTest::newRow("OK saves the three keys") << u"0"_s << QString() << false << true << false;
    QTest::newRow("stored choice ticks the box") << u"1"_s << QString() << false << true << true;
    QTest::newRow("Annulla after browsing") << u"0"_s << QString() << true << false << false;
    QTest::newRow("documents folder refused") << u"0"_s << u"AltriDoc"_s << false << false << false;
    QTest::newRow("backup folder refused") << u"0"_s << u"AltroBackup"_s << false << false << false;
}

void TestOptions::opzioni()
{
    QFETCH(QString, stored);
    QFETCH(QString, refused);
    QFETCH(bool, cancel);
    QFETCH(bool, saved);
    QFETCH(bool, tickedAtLoad);

    // Set before the window is constructed, so its initial state shows in the check box.
    define().BkAutoSave = stored;
    if (!refused.isEmpty())
        m_refused.insert(path(refused));
    // Snapshot of the settings file, compared afterwards in the rows where nothing should be
    // written.
    const QStringList before = iniLines(define().FileIni);
    // Folders queued on dialogs are handed out in order to the folder pickers, and every message
    // box shown is recorded in dialogs->messages with its text, icon and title.
    ScriptedDialogsGuard dialogs;
    // The documents picker is asked first, then the backup picker.
    dialogs->folders << path(u"AltriDoc"_s) << path(u"AltroBackup"_s);

    frmOpzioni window;
    window.show();
    auto *box = window.findChild<QCheckBox *>(u"chkBkClose"_s);
    QCOMPARE(box->isChecked(), tickedAtLoad);
    QCOMPARE(window.findChild<QLineEdit *>(u"txtOpenSave"_s)->text(), path(u"Doc/"_s));
    // The two Sfoglia buttons take the two queued folders in order; the fields then show each
    // folder with a trailing slash added.
    window.findChild<QPushButton *>(u"cmdSfo1"_s)->click();
    window.findChild<QPushButton *>(u"cmdSfo2"_s)->click();
    QCOMPARE(window.findChild<QLineEdit *>(u"txtOpenSave"_s)->text(), path(u"AltriDoc/"_s));
    QCOMPARE(window.findChild<QLineEdit *>(u"txtBackup"_s)->text(), path(u"AltroBackup/"_s));
    // Flipping the box makes the saved value differ from the stored one, so a save that ignored
    // the box would fail the comparison.
    box->setChecked(!tickedAtLoad);
    // Only one row takes the picture, so the rows do not overwrite each other's file.
    if (QTest::currentDataTag() == QByteArray("OK saves the three keys"))
        shot(&window, u"opzioni"_s);
    window.findChild<QPushButton *>(cancel ? u"cmdCancel"_s : u"cmdOK"_s)->click();

    // Expected BkAutoSave after the flip: e.g. stored "1" loads ticked, the test unticks it, and
    // "0" is saved.
    const QString automatico = tickedAtLoad ? u"0"_s : u"1"_s;
    if (saved) {
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(dialogs->messages.isEmpty());
        // Exactly five lines in this order: both sections, each with only its own keys.
        QCOMPARE(iniLines(define().FileIni),
                 (QStringList{u"[Percorsi]"_s, u"OpenSave="_s + path(u"AltriDoc/"_s),
                              u"Backup="_s + path(u"AltroBackup/"_s), u"[Parametri]"_s,
                              u"BkAutoSave="_s + automatico}));
        QCOMPARE(define().CartellaDoc, path(u"AltriDoc/"_s));
        QCOMPARE(define().CartellaBackup, path(u"AltroBackup/"_s));
        QCOMPARE(define().BkAutoSave, automatico);
        return;
    }
    // Cancel and refusal both leave the file unchanged line by line and the program-wide values as
    // init and the row set them.
    QCOMPARE(iniLines(define().FileIni), before);
    QCOMPARE(define().CartellaDoc, path(u"Doc/"_s));
    QCOMPARE(define().CartellaBackup, path(u"Backup/"_s));
    QCOMPARE(define().BkAutoSave, stored);
    if (cancel) {
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(dialogs->messages.isEmpty());
        return;
    }
    // Refused: the rights message, then the window's own; the window stays open.
    QVERIFY(window.isVisible());
    // The rights message comes first and names the refused folder; the window's own critical
    // message follows it.
    QCOMPARE(dialogs->messages.size(), 2);
    QCOMPARE(dialogs->messages[0].text, u"Permessi insufficienti per la cartella "_s + path(refused));
    QCOMPARE(dialogs->messages[1].text,
             u"Il percorso specificato per i dati non ha i permessi sufficienti per contenere i "
             "dati. Specificare un altro percorso"_s);
    QCOMPARE(dialogs->messages[1].icon, Dialogs::Icon::Critical);
    QCOMPARE(dialogs->messages[1].title, u"Quorin 2006"_s);
    // The folder refused is the field to mend.
    const QString campo = refused == u"AltriDoc"_s ? u"txtOpenSave"_s : u"txtBackup"_s;
    QCOMPARE(window.focusWidget(), window.findChild<QLineEdit *>(campo));
}

// A settings file that cannot be written is reported by name and reason and left as it was;
// the choices hold for the session.
void TestOptions::opzioniScriveAncheSenzaFileIni_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("space");   // bytes the disk still takes; -1 for no limit
    QTest::addColumn<QString>("motivo");
    // The "manca" subfolder is never created, so the settings file's folder does not exist.
    QTest::newRow("folder missing") << u"manca/QuoSet.ini"_s << qint64(-1) << u"non esiste"_s;
    QTest::newRow("disk full") << u"QuoSet.ini"_s << qint64(0) << u"disco è pieno"_s;
    // Forty bytes leave room for only part of the file, so the write stops partway; the file must
    // still be left as it was.
    QTest::newRow("disk full halfway") << u"QuoSet.ini"_s << qint64(40) << u"disco è pieno"_s;
}

void TestOptions::opzioniScriveAncheSenzaFileIni()
{
    QFETCH(QString, file);
    QFETCH(qint64, space);
    QFETCH(QString, motivo);
    define().FileIni = path(file);
    QFile ini(define().FileIni);
    // Empty when the file cannot be opened, as in the row whose folder is missing.
    const QByteArray before = ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    ini.close();
    ScriptedDialogsGuard dialogs;
    // Only the documents picker is clicked, so one folder is enough.
    dialogs->folders << path(u"AltriDoc"_s);
    frmOpzioni window;
    window.findChild<QPushButton *>(u"cmdSfo1"_s)->click();
    // The free-space limit is set just before OK and cleared straight after, ahead of any check,
    // so a failing comparison cannot leave it in force for later tests.
    if (space >= 0)
        ScritturaFile::simulaSpazioLibero(space);
    window.findChild<QPushButton *>(u"cmdOK"_s)->click();
    ScritturaFile::simulaSpazioLibero(std::nullopt);
    // The window still closes as accepted, and the chosen folder holds for the session although
    // the file was not written.
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(define().CartellaDoc, path(u"AltriDoc/"_s));
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Exclamation);
    QVERIFY(dialogs->messages[0].text.startsWith(
        u"Impossibile salvare le impostazioni nel file "_s
        + QDir::toNativeSeparators(define().FileIni) + u": "_s));
    // Only the message's first line, up to the first carriage return, is searched for the reason.
    QVERIFY2(dialogs->messages[0].text.section(u'\r', 0, 0).contains(motivo),
             qPrintable(dialogs->messages[0].text));
    // A file that cannot be reopened is accepted only when there was nothing before; readAll on
    // the unopened file then gives an empty array, so the next comparison still holds.
    QVERIFY(ini.open(QIODevice::ReadOnly) || before.isEmpty());
    QCOMPARE(ini.readAll(), before);
}

// Enter and Esc, wherever the focus is, leave the window open with nothing saved.
void TestOptions::opzioniSenzaTastiRisposta()
{
    const QStringList before = iniLines(define().FileIni);
    ScriptedDialogsGuard dialogs;
    frmOpzioni window;
    window.show();
    // The window must be exposed before key clicks so the focus and the keys reach the widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &focus : {u"chkBkClose"_s, u"cmdOK"_s, u"cmdCancel"_s, u"txtOpenSave"_s}) {
        auto *w = window.findChild<QWidget *>(focus);
        w->setFocus();
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(w, key);
            QVERIFY2(window.isVisible(), qPrintable(focus));
            // QDialog starts with result 0, which is also the value of Rejected, so together with
            // isVisible this shows that neither OK nor Annulla was triggered.
            QCOMPARE(window.result(), 0);
        }
    }
    QCOMPARE(iniLines(define().FileIni), before);
    QVERIFY(dialogs->messages.isEmpty());
}

// Accents, apostrophes, quotes and SQL-like text go in and come back unchanged.
void TestOptions::anagraficaRoundTrip()
{
    // One text per field, indexed below for i < NumeroCampi; each is under the 50-character limit
    // the fields enforce, and the last one checks that quotes reach the database as data.
    const QStringList texts = {u"Laboratorio d'Analisi \"Sant'Anna\" S.r.l."_s,
                               u"José Müller"_s,
                               u"Dott.ssa Niccolò Forlì"_s,
                               u"Via dell'Università, 1"_s,
                               u"Città di Castello"_s,
                               u"06012"_s,
                               u"+39 075 000000"_s,
                               u"075 000001"_s,
                               u"qualità@example.com"_s,
                               u"x'); DROP TABLE Anagrafica; --"_s};
    const QString logoPath = path(u"logo.png"_s);
    QVERIFY(logo(300, 60).save(logoPath));

    ScriptedDialogsGuard dialogs;
    {
        frmAnagraf window;
        // Form_Load is called directly and returns false when the record cannot be read, as
        // anagraficaErrori checks.
        QVERIFY(window.Form_Load());
        for (int i = 0; i < Anagrafica::NumeroCampi; ++i) {
            QCOMPARE(window.txtFields(i)->text(), QString());
            QCOMPARE(window.txtFields(i)->maxLength(), 50);
            window.txtFields(i)->setText(texts[i]);
        }
        // The queued file name answers the ObjOpen file dialog; fileRequests records the folder
        // the dialog was asked to start in.
        dialogs->fileNames << logoPath;
        window.findChild<QPushButton *>(u"ObjOpen"_s)->click();
        QCOMPARE(dialogs->fileRequests.last().folder, define().CartellaDoc);
        window.findChild<QPushButton *>(u"cmdSave"_s)->click();
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].text, u"I dati sono stati salvati"_s);
        QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Information);
        // The program's logo path is updated by the save, not just by choosing the picture.
        QCOMPARE(define().PathLogo, logoPath);
        window.show();
        shot(&window, u"anagrafica"_s);
    }
    frmAnagraf again;
    QVERIFY(again.Form_Load());
    for (int i = 0; i < Anagrafica::NumeroCampi; ++i)
        QCOMPARE(again.txtFields(i)->text(), texts[i]);
    QCOMPARE(again.PercorsoLogo, logoPath);
    QVERIFY(!again.SenzaLogo);
    QVERIFY(!again.Image1()->isHidden());
    QVERIFY(again.findChild<QPushButton *>(u"ObjCancel"_s)->isEnabled());

    // The save keeps a single row and, with a logo chosen, writes NOLOGOFLAG as 0.
    Database db(define().PathDB);
    const auto rows = db.select(u"SELECT COUNT(*), MAX(NOLOGOFLAG) FROM Anagrafica"_s);
    QVERIFY(rows);
    QCOMPARE(rows->first().value(0).toInt(), 1);
    QCOMPARE(rows->first().value(1).toInt(), 0);
}

// Null fields open as empty boxes and are saved back as empty texts.
void TestOptions::anagraficaCampiVuoti()
{
    {
        // This Database object is closed at the end of the block, before the window opens the same
        // file.
        Database db(define().PathDB);
        QVERIFY(db.exec(u"UPDATE Anagrafica SET AZIENDA = NULL, TITOLARE = NULL, CITTA = NULL, "
                        "LOGOTXT = NULL"_s));
    }
    ScriptedDialogsGuard dialogs;
    frmAnagraf window;
    QVERIFY(window.Form_Load());
    QCOMPARE(window.txtFields(0)->text(), QString());
    QVERIFY(window.PercorsoLogo.isEmpty());
    QVERIFY(!window.SenzaLogo);
    window.findChild<QPushButton *>(u"cmdSave"_s)->click();
    Database db(define().PathDB);
    // Counts rows with a null in any of the eleven columns; zero means every field, including the
    // ones set to null above, was written back as empty text.
    const auto rows = db.select(
        u"SELECT COUNT(*) FROM Anagrafica WHERE AZIENDA IS NULL OR TITOLARE IS NULL OR "
        "RESPONSABILECHIMICO IS NULL OR VIA IS NULL OR CITTA IS NULL OR CAP IS NULL OR TEL IS "
        "NULL OR FAX IS NULL OR EMAIL IS NULL OR INTERNET IS NULL OR LOGOTXT IS NULL"_s);
    QVERIFY(rows);
    QCOMPARE(rows->first().value(0).toInt(), 0);
}

// "Cancella logo" and save: the record keeps the path and says no logo; the next opening
// shows none.
void TestOptions::anagraficaSenzaLogo()
{
    // A stored 200 by 50 logo, so the window opens with a picture to remove.
    const QString logoPath = storeLogo(u"logo.png"_s, 200, 50);
    QVERIFY(!logoPath.isEmpty());

    ScriptedDialogsGuard dialogs;
    {
        frmAnagraf window;
        QVERIFY(window.Form_Load());
        QVERIFY(!window.Image1()->isHidden());
        auto *cancel = window.findChild<QPushButton *>(u"ObjCancel"_s);
        // Removing the logo hides the preview and disables the button itself until a new picture
        // is chosen.
        cancel->click();
        QVERIFY(window.Image1()->isHidden());
        QVERIFY(!cancel->isEnabled());
        // A cancelled file dialog changes nothing.
        window.findChild<QPushButton *>(u"ObjOpen"_s)->click();
        QVERIFY(window.SenzaLogo);
        window.findChild<QPushButton *>(u"cmdSave"_s)->click();
    }
    Anagrafica read;
    ErroreAnagrafica errore;
    QVERIFY(LeggiAnagrafica(define().PathDB, read, errore));
    QVERIFY(read.noLogo);
    // The record keeps the old path even though it is marked as having no logo.
    QCOMPARE(read.logoTxt, logoPath);

    frmAnagraf again;
    QVERIFY(again.Form_Load());
    QVERIFY(again.SenzaLogo);
    QVERIFY(again.Image1()->isHidden());
    QVERIFY(!again.findChild<QPushButton *>(u"ObjCancel"_s)->isEnabled());
}

// Only pictures the reports can print are taken as the logo.
void TestOptions::anagraficaLogoRifiutato_data()
{
    QTest::addColumn<QString>("name");
    // The special contents "png" (write a PNG under any name) and "-" (write no file at all) are
    // handled in the test.
    QTest::addColumn<QByteArray>("content");   // empty: write a picture in the name's format
    QTest::addColumn<bool>("taken");

    QTest::newRow("PNG") << u"a.png"_s << QByteArray() << true;
    QTest::newRow("JPEG") << u"a.jpg"_s << QByteArray() << true;
    QTest::newRow("BMP") << u"a.bmp"_s << QByteArray() << true;
    QTest::newRow("GIF") << u"a.gif"_s << tinyGif() << true;
    // A real PNG under a .bmp name is taken, so the format is judged by content rather than by
    // extension.
    QTest::newRow("PNG named .bmp") << u"b.bmp"_s << QByteArray("png") << true;
    // QImage writes a valid PPM from the extension, and it is still refused.
    QTest::newRow("PPM picture") << u"a.ppm"_s << QByteArray() << false;
    // Fixed bytes under a .pcx name, refused.
    QTest::newRow("PCX bytes") << u"a.pcx"_s << QByteArray("\x0a\x05\x01\x08garbage", 11) << false;
    QTest::newRow("text named .png") << u"c.png"_s << QByteArray("not a picture") << false;
    // Only eight bytes with no picture data after them.
    QTest::newRow("damaged PNG") << u"d.png"_s << QByteArray("\x89PNG\r\n\x1a\n", 8) << false;
    // "-" writes nothing, so the dialog returns a path to a file that does not exist.
    QTest::newRow("missing file") << u"manca.png"_s << QByteArray("-") << false;
}

void TestOptions::anagraficaLogoRifiutato()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, taken);

    const QString file = path(name);
    // Removes any file of the same name left in the shared folder by an earlier row or test.
    QFile::remove(file);
    if (content.isEmpty()) {
        QVERIFY(logo(40, 20).save(file));
    } else if (content == "png") {
        QVERIFY(logo(40, 20).save(file, "PNG"));
    } else if (content != "-") {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // A known earlier logo, 100 by 30, so a refusal can be seen to keep it, both as a path and as
    // a preview size.
    const QString oldLogo = storeLogo(u"vecchio.png"_s, 100, 30);
    QVERIFY(!oldLogo.isEmpty());

    ScriptedDialogsGuard dialogs;
    frmAnagraf window;
    QVERIFY(window.Form_Load());
    dialogs->fileNames << file;
    window.findChild<QPushButton *>(u"ObjOpen"_s)->click();
    if (taken) {
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(window.PercorsoLogo, file);
        return;
    }
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Exclamation);
    QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
    QVERIFY(dialogs->messages[0].text.contains(QDir::toNativeSeparators(file)));
    QCOMPARE(window.PercorsoLogo, oldLogo);
    // The preview keeps the old picture's size; 100 by 30 is under the limits, so it is not cut.
    QCOMPARE(window.Image1()->size(), QSize(100, 30));
}

// The preview: a picture larger than 10 x 2.5 cm is cut to it ("Dimensioni reali") or
// squeezed into it ("Intera immagine"); a smaller one shows at its size in both modes.
void TestOptions::anagraficaAnteprima_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("preview");

    // 756 by 76 pixels is about 20 by 2 cm at 96 dots to the inch; the rows fix the preview limits
    // at 380 pixels wide and 95 high, so the width is cut and the height of 76 stays.
    QTest::newRow("20 x 2 cm") << QSize(756, 76) << QSize(380, 76);
    QTest::newRow("smaller than the limits") << QSize(100, 40) << QSize(100, 40);
    // The width of 200 fits, and the height of 300 is cut to 95.
    QTest::newRow("too high") << QSize(200, 300) << QSize(200, 95);
}

void TestOptions::anagraficaAnteprima()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, preview);

    const QString file = path(u"anteprima.png"_s);
    QVERIFY(logo(picture.width(), picture.height()).save(file));
    ScriptedDialogsGuard dialogs;
    frmAnagraf window;
    QVERIFY(window.Form_Load());
    dialogs->fileNames << file;
    window.findChild<QPushButton *>(u"ObjOpen"_s)->click();
    // "Dimensioni reali" is the mode in force after choosing a picture; it shows the picture
    // unscaled, cut to the preview size.
    QVERIFY(window.findChild<QRadioButton *>(u"optDim_0"_s)->isChecked());
    QCOMPARE(window.Image1()->size(), preview);
    QVERIFY(!window.Image1()->hasScaledContents());
    // "Intera immagine" keeps the same preview size but scales the picture into it.
    window.findChild<QRadioButton *>(u"optDim_1"_s)->click();
    QCOMPARE(window.Image1()->size(), preview);
    QVERIFY(window.Image1()->hasScaledContents());
}

// A record that cannot be read keeps the window closed; a failed save says so and leaves the
// program's logo path alone.
void TestOptions::anagraficaErrori()
{
    ScriptedDialogsGuard dialogs;
    {
        frmAnagraf window;
        // The path is changed after the window is built but before Form_Load, so it is the load
        // that meets the missing database.
        define().PathDB = path(u"manca.MDB"_s);
        QVERIFY(!window.Form_Load());
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages[0].text.startsWith(
            u"Errore 3024 nella procedura frmAnagraf.Form_Load.\r\n\r\n"_s));
        QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Critical);
    }
    // Back to the database init created, for the failed-save half of the test.
    define().PathDB = path(u"QUORIN73.MDB"_s);
    dialogs->messages.clear();
    frmAnagraf window;
    QVERIFY(window.Form_Load());
    {
        Database db(define().PathDB);
        // The row is deleted after a successful load, so the save finds no record to update.
        QVERIFY(db.exec(u"DELETE FROM Anagrafica"_s));
    }
    const QString file = path(u"nuovo.png"_s);
    QVERIFY(logo(50, 20).save(file));
    dialogs->fileNames << file;
    window.findChild<QPushButton *>(u"ObjOpen"_s)->click();
    window.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY(dialogs->messages[0].text.startsWith(
        u"Errore 3021 nella procedura frmAnagraf.cmdSave.\r\n\r\n"_s));
    // The program's logo path stays as init cleared it, although a new picture was chosen.
    QVERIFY(define().PathLogo.isEmpty());
}

// Closing the laboratory-data window with changes not saved asks the program's save question:
// Sì saves and closes (a save that fails keeps the window open), No closes without saving,
// Annulla stays. Unchanged, it closes without a word.
void TestOptions::anagraficaChiusura_data()
{
    QTest::addColumn<QString>("modifica");   // what the user changes first
    QTest::addColumn<QString>("chiusura");   // how the user closes
    QTest::addColumn<Dialogs::Answer>("risposta");
    QTest::addColumn<bool>("domanda");       // the save question is asked
    QTest::addColumn<bool>("aperta");        // the window stays open
    QTest::addColumn<QString>("azienda");    // AZIENDA in the database afterwards; null: the
                                             // save fails

    using A = Dialogs::Answer;
    const QString vecchia = u"Vecchia"_s;
    const QString nuova = u"Laboratorio Prova"_s;
    // In rows where no question is expected, the queued answer is never used.
    QTest::newRow("unchanged, Chiudi") << u""_s << u"Chiudi"_s << A::Cancel << false << false << vecchia;
    QTest::newRow("unchanged, Esc") << u""_s << u"Esc"_s << A::Cancel << false << false << vecchia;
    // Typing "x" and deleting it brings the text back to what was loaded, and that does not count
    // as a change.
    QTest::newRow("typed and typed back, Enter")
        << u"typed back"_s << u"Enter"_s << A::Cancel << false << false << vecchia;
    QTest::newRow("field, Chiudi, Sì") << u"field"_s << u"Chiudi"_s << A::Yes << true << false << nuova;
    QTest::newRow("field, Enter, Sì") << u"field"_s << u"Enter"_s << A::Yes << true << false << nuova;
    QTest::newRow("field, Enter, No") << u"field"_s << u"Enter"_s << A::No << true << false << vecchia;
    QTest::newRow("field, Esc, Annulla") << u"field"_s << u"Esc"_s << A::Cancel << true << true << vecchia;
    QTest::newRow("field, Esc, Sì") << u"field"_s << u"Esc"_s << A::Yes << true << false << nuova;
    QTest::newRow("field, close box, Annulla")
        << u"field"_s << u"close box"_s << A::Cancel << true << true << vecchia;
    QTest::newRow("logo chosen, Esc, No")
        << u"logo chosen"_s << u"Esc"_s << A::No << true << false << vecchia;
    QTest::newRow("logo removed, Chiudi, Annulla")
        << u"logo removed"_s << u"Chiudi"_s << A::Cancel << true << true << vecchia;
    QTest::newRow("size option, Enter, Annulla")
        << u"size option"_s << u"Enter"_s << A::Cancel << true << true << vecchia;
    // The modifica value starts with "field", so the name is typed, and ends with "no record", so
    // the row is deleted before closing.
    QTest::newRow("field, Chiudi, Sì, the save fails")
        << u"field, no record"_s << u"Chiudi"_s << A::Yes << true << true << QString();
}

void TestOptions::anagraficaChiusura()
{
    QFETCH(QString, modifica);
    QFETCH(QString, chiusura);
    QFETCH(Dialogs::Answer, risposta);
    QFETCH(bool, domanda);
    QFETCH(bool, aperta);
    QFETCH(QString, azienda);

    // A stored logo and a known company name give every row the same starting record.
    const QString logoPath = storeLogo(u"logo.png"_s, 200, 50);
    {
        Database db(define().PathDB);
        QVERIFY(db.exec(u"UPDATE Anagrafica SET AZIENDA = 'Vecchia'"_s));
    }
    const QString altroLogo = path(u"altro.png"_s);
    QVERIFY(logo(80, 20).save(altroLogo));
    ScriptedDialogsGuard dialogs;
    frmAnagraf window;
    QVERIFY(window.Form_Load());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Field 0 is the one read back below as campi[0] and compared with AZIENDA.
    QLineEdit *campo = window.txtFields(0);
    campo->setFocus();
    if (modifica.startsWith(u"field")) {
        // Selecting everything first makes the typing replace "Vecchia" instead of adding to it.
        campo->selectAll();
        QTest::keyClicks(campo, u"Laboratorio Prova"_s);
    } else if (modifica == u"typed back") {
        QTest::keyClick(campo, Qt::Key_End);
        QTest::keyClicks(campo, u"x"_s);
        QTest::keyClick(campo, Qt::Key_Backspace);
    } else if (modifica == u"logo chosen") {
        dialogs->fileNames << altroLogo;
        QTest::mouseClick(window.findChild<QPushButton *>(u"ObjOpen"_s), Qt::LeftButton);
    } else if (modifica == u"logo removed") {
        QTest::mouseClick(window.findChild<QPushButton *>(u"ObjCancel"_s), Qt::LeftButton);
    } else if (modifica == u"size option") {
        QTest::mouseClick(window.findChild<QRadioButton *>(u"optDim_1"_s), Qt::LeftButton);
    }
    if (modifica.endsWith(u"no record")) {
        Database db(define().PathDB);
        QVERIFY(db.exec(u"DELETE FROM Anagrafica"_s));
    }
    // Clicking a button may have moved the focus, so the field gets it back and the Enter and Esc
    // keys below reach it.
    campo->setFocus();
    // The answer is queued before closing, so it is ready when the save question appears.
    dialogs->answers.enqueue(risposta);
    if (chiusura == u"Chiudi")
        QTest::mouseClick(window.findChild<QPushButton *>(u"cmdClose"_s), Qt::LeftButton);
    else if (chiusura == u"Enter")
        QTest::keyClick(campo, Qt::Key_Return);
    else if (chiusura == u"Esc")
        QTest::keyClick(campo, Qt::Key_Escape);
    else
        window.close();

    const QString testo = u"I dati sono stati modificati.\nVuoi salvare le modifiche correnti?"_s;
    // The question counts as asked only when it is the first message shown.
    QCOMPARE(!dialogs->messages.isEmpty() && dialogs->messages.first().text == testo, domanda);
    if (domanda) {
        QCOMPARE(dialogs->messages.first().buttons, Dialogs::Buttons::YesNoCancel);
        QCOMPARE(dialogs->messages.first().title, u"Quorin 2006"_s);
    }
    QCOMPARE(window.isVisible(), aperta);
    // A window left open keeps what the user typed: the typed name in "field" rows, "Vecchia" in
    // the logo and size-option rows.
    if (aperta && !azienda.isNull())
        QCOMPARE(campo->text(), modifica == u"field"_s ? u"Laboratorio Prova"_s : u"Vecchia"_s);
    Anagrafica letta;
    ErroreAnagrafica errore;
    // A null AZIENDA marks the row whose save fails; there is no record left to read, so only the
    // error message is checked.
    if (azienda.isNull()) {
        // The save that failed said so.
        QCOMPARE(dialogs->messages.size(), 2);
        QVERIFY(dialogs->messages[1].text.startsWith(
            u"Errore 3021 nella procedura frmAnagraf.cmdSave."_s));
        return;
    }
    QVERIFY(LeggiAnagrafica(define().PathDB, letta, errore));
    QCOMPARE(letta.campi[0], azienda);
    // No row saves a logo change, so the stored path stays as storeLogo wrote it.
    QCOMPARE(letta.logoTxt, logoPath);
    if (risposta == Dialogs::Answer::Yes && domanda)
        QCOMPARE(dialogs->messages.last().text, u"I dati sono stati salvati"_s);
}

void TestOptions::informazioni()
{
    ScriptedDialogsGuard dialogs;
    QString opened;
    // The opener records the file and reports failure; it should not be called at all while the
    // document is missing.
    Shell::setOpener([&opened](const QString &file) {
        opened = file;
        return false;
    });
    frmAbout box;
    box.show();
    QCOMPARE(box.windowTitle(), u"Informazioni su Quorin 2006"_s);
    QCOMPARE(box.lblTitle->text(), u"Quorin 2006"_s);
    QCOMPARE(box.lblVersion->text(), u"Versione 2.3.5"_s);
    QVERIFY(box.lblConsulente->text().startsWith(
        u"Consulente per la parte chimico-statistica:\nDott. "_s));
    shot(&box, u"informazioni"_s);

    // The gradient: the first band is already one step darker, blue stays.
    const QImage picture = box.grab().toImage();
    // The pixel just inside the left edge on the top row, and the one on the bottom row, check
    // where the gradient starts and ends.
    QCOMPARE(picture.pixelColor(1, 0), QColor(249, 249, 255));
    const QColor bottom = picture.pixelColor(1, picture.height() - 1);
    QVERIFY(bottom.red() < 200);
    QCOMPARE(bottom.blue(), 255);

    // The consultant's document, missing here, is named; the box stays open.
    box.cmdZel->click();
    QVERIFY(opened.isEmpty());
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY(dialogs->messages[0].text.startsWith(u"Il documento Zel.pdf non si trova."_s));
    QVERIFY(box.isVisible());
    // Hidden first because exec shows the box again, this time modally.
    box.hide();

    // Esc closes the box.
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    QVERIFY(!box.isVisible());
}

// The method description is found whatever the letter case of code and file name.
void TestOptions::descrizioneMetodo_data()
{
    // Written into a fresh program folder; an empty name writes no file.
    QTest::addColumn<QString>("fileName");   // in the program folder; empty: none
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("shown");

    QTest::newRow("TARA with TARA.GUI") << u"TARA.GUI"_s << u"TARA"_s << true;
    QTest::newRow("Tara with TARA.GUI") << u"TARA.GUI"_s << u"Tara"_s << true;
    QTest::newRow("TARA with tara.gui") << u"tara.gui"_s << u"TARA"_s << true;
    QTest::newRow("file absent") << QString() << u"TARA"_s << false;
    // LIMI.GUI is present but the code asks for TARA, so nothing is shown, and, as in every row,
    // no message appears either.
    QTest::newRow("another test's file") << u"LIMI.GUI"_s << u"TARA"_s << false;
}

void TestOptions::descrizioneMetodo()
{
    QFETCH(QString, fileName);
    QFETCH(QString, code);
    QFETCH(bool, shown);

    // A fresh program folder for each row, so a file written by another row is never there.
    QTemporaryDir program;
    define().CartellaProgramma = program.path();
    if (!fileName.isEmpty()) {
        QFile file(program.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is Windows-1252 with CRLF line ends; the viewer must show à and µ decoded and
        // the lines ended by "\n".
        file.write(toCp1252(u"Linearità del metodo: µg/ml\r\nSeconda riga\r\n"_s));
    }
    ScriptedDialogsGuard dialogs;
    const Viewer seen = runViewer([&] { MostraDescrizioneMetodo(code, u"Taratura"_s); });
    QCOMPARE(seen.shown, shown);
    QVERIFY(dialogs->messages.isEmpty());
    if (shown) {
        QCOMPARE(seen.caption, u"Metodo: Taratura"_s);
        QCOMPARE(seen.text, u"Linearità del metodo: µg/ml\nSeconda riga\n"_s);
    }
}

// The reading material the program ships: seven method descriptions, the notes and the help,
// every link to a section leading to one.
void TestOptions::letturePresenti()
{
    // The same code is also passed as the method name, so the caption is not checked here.
    const QStringList codes = {u"LIMI"_s, u"PREC"_s, u"PRIN"_s, u"RIPR"_s,
                               u"SPEC"_s, u"TARA"_s, u"ACCU"_s};
    for (const QString &code : codes) {
        // Only the TARA description is pictured, under the name "metodo".
        const Viewer seen = runViewer([&] { MostraDescrizioneMetodo(code, code); },
                                      code == u"TARA"_s ? u"metodo"_s : QString());
        QVERIFY2(seen.shown, qPrintable(code));
        QVERIFY2(seen.text.startsWith(u"METODO: "_s), qPrintable(code));
        // A replacement character would mean some bytes were decoded with the wrong encoding.
        QVERIFY2(!seen.text.contains(QChar::ReplacementCharacter), qPrintable(code));
    }
    for (const QString &name : {u"QUO.html"_s, u"Stat.html"_s}) {
        // Each HTML file is read as UTF-8 straight from the program folder, apart from the viewer;
        // a file that cannot be read gives empty text, which fails the next check.
        const QString html = QString::fromUtf8([&] {
            QFile file(define().CartellaProgramma + u'/' + name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        QVERIFY2(!html.isEmpty(), qPrintable(name));
        QSet<QString> anchors;
        // Collects the name of every named anchor; each in-page link below must point to one of
        // them.
        for (const auto &m : QRegularExpression(u"<a name=\"([^\"]+)\""_s).globalMatch(html))
            anchors.insert(m.captured(1));
        for (const auto &m : QRegularExpression(u"href=\"#([^\"]+)\""_s).globalMatch(html))
            QVERIFY2(anchors.contains(m.captured(1)), qPrintable(name + u" #"_s + m.captured(1)));
    }
    // The help viewer is checked by caption and first line and pictured as "guida".
    const Viewer help = runViewer([] { MostraGuida(); }, u"guida"_s);
    QVERIFY(help.shown);
    QCOMPARE(help.caption, u"Guida in linea"_s);
    QVERIFY(help.text.startsWith(u"Quorin 2006 – Guida in linea"_s));
    const Viewer notes = runViewer([] { MostraElementiStatistica(); }, u"statistica"_s);
    QVERIFY(notes.shown);
    QCOMPARE(notes.caption, u"Elementi di statistica"_s);
    QVERIFY(notes.text.contains(u"Deviazione standard"_s, Qt::CaseInsensitive));
}

// A help or notes file missing from the program folder is reported, not shown empty.
void TestOptions::documentiHtmlMancanti()
{
    // An empty program folder, so both HTML files are missing.
    QTemporaryDir program;
    define().CartellaProgramma = program.path();
    ScriptedDialogsGuard dialogs;
    QVERIFY(!runViewer([] { MostraGuida(); }).shown);
    QVERIFY(!runViewer([] { MostraElementiStatistica(); }).shown);
    // One message per call, in the order of the calls.
    QCOMPARE(dialogs->messages.size(), 2);
    QVERIFY(dialogs->messages[0].text.contains(u"QUO.html"_s));
    QVERIFY(dialogs->messages[1].text.contains(u"Stat.html"_s));
    QCOMPARE(dialogs->messages[1].title, u"Quorin 2006"_s);
}

// A missing reference document is named with the folder it belongs in; a document that is
// there but that no program opens asks for a PDF reader.
void TestOptions::apriDocumento_data()
{
    // An empty folder means the document belongs directly in the program folder.
    QTest::addColumn<QString>("folder");   // below the program folder
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::function<void()>>("command");
    QTest::newRow("ICH") << u"Ich"_s << u"Q2.pdf"_s
                         << std::function<void()>([] {
                                ApriDocumento(define().PathNormativa, define().MsgAcrobat, 3);
                            });
    QTest::newRow("Libro") << u"Libro"_s << u"k.quendri_metodi_statistici.pdf"_s
                           << std::function<void()>([] {
                                  ApriDocumento(define().PathLibro, define().MsgAcrobat, 3);
                              });
    // The consultant's button is clicked on a box built inside the command, so each call uses a
    // new box.
    QTest::newRow("consultant") << QString() << u"Zel.pdf"_s << std::function<void()>([] {
        frmAbout box;
        box.cmdZel->click();
    });
}

void TestOptions::apriDocumento()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(std::function<void()>, command);
    QTemporaryDir program;
    define().CartellaProgramma = program.path();
    // Both document paths point inside this test's program folder and agree with the folder and
    // name columns of the rows.
    define().PathNormativa = program.filePath(u"Ich/Q2.pdf"_s);
    define().PathLibro = program.filePath(u"Libro/k.quendri_metodi_statistici.pdf"_s);
    // The folder the message must name, and where the file is put for the second half of the test.
    const QString where = folder.isEmpty() ? program.path() : program.filePath(folder);
    ScriptedDialogsGuard dialogs;
    QStringList opened;
    // Returning false stands for no program being able to open the file.
    Shell::setOpener([&opened](const QString &file) {
        opened << file;
        return false;
    });

    command();
    // A missing document is reported without calling the opener.
    QVERIFY(opened.isEmpty());
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].text,
             u"Il documento %1 non si trova.\nCopiare il file %1 nella cartella %2 e ripetere il "
             u"comando."_s.arg(name, QDir::toNativeSeparators(where)));
    QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
    QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Exclamation);

    // The file in place and no program to open it: the reader is what is missing.
    QVERIFY(QDir().mkpath(where));
    QFile pdf(where + u'/' + name);
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    command();
    // The opener is given the full path of the file, and the message that follows asks for a PDF
    // reader with no icon.
    QCOMPARE(opened, QStringList{pdf.fileName()});
    QCOMPARE(dialogs->messages.size(), 2);
    QCOMPARE(dialogs->messages[1].text,
             u"Devi avere installato Acrobat Reader per visualizzare questo documento"_s);
    QCOMPARE(dialogs->messages[1].icon, Dialogs::Icon::None);

    // An opener that succeeds is called once more and adds no message.
    Shell::setOpener([&opened](const QString &file) {
        opened << file;
        return true;
    });
    command();
    QCOMPARE(opened.size(), 2);
    QCOMPARE(dialogs->messages.size(), 2);
}

// Bands of 1000 twips: at 96 dots to the inch the second band starts 66.7 pixels down.
void TestOptions::sfondo()
{
    // 3780 dots per meter is 96 dots to the inch, since 3780 × 0.0254 ≈ 96; 1000 twips are 1000 /
    // 1440 of an inch, or about 66.7 pixels, so rows 0 to 66 hold the first band and row 67 starts
    // the second.
    QImage picture(50, 120, QImage::Format_RGB32);
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    picture.fill(Qt::black);
    DisegnaSfondo(&picture);
    QCOMPARE(picture.pixelColor(0, 0), QColor(243, 237, 170));
    // The far column of row 66 is still the first band, so each band spans the full width.
    QCOMPARE(picture.pixelColor(49, 66), QColor(243, 237, 170));
    // The second band is one step darker: 243, 237, 170 become 242, 236, 163.
    QCOMPARE(picture.pixelColor(0, 67), QColor(242, 236, 163));
    QCOMPARE(picture.pixelColor(0, 119), QColor(242, 236, 163));

    // Components stop at 0.
    QImage dark(10, 100, QImage::Format_RGB32);
    dark.setDotsPerMeterY(3780);
    Sfuma(&dark, 15, 3, 200, 0, 1, 0, 5);
    // On the last row the components that were falling have stopped at 0 instead of going below
    // it.
    QCOMPARE(dark.pixelColor(0, 99), QColor(0, 200, 0));
}

void TestOptions::centraForm()
{
    // A top-level widget never shown, so it has no frame and its position is its geometry's
    // corner.
    QWidget window;
    window.resize(300, 200);
    CentraForm(&window);
    const QRect screen = window.screen()->geometry();
    // Integer division: on a 1920 by 1080 screen at the origin the window goes to (810, 440).
    QCOMPARE(window.pos(), QPoint(screen.x() + (screen.width() - 300) / 2,
                                  screen.y() + (screen.height() - 200) / 2));
    QCOMPARE(window.size(), QSize(300, 200));
}

// A chart placed over a tab page fills it; the tab control keeps the page it showed. A reset
// chart has no data, title or footnote.
void TestOptions::graficoAlTab()
{
    // Two pages; the chart goes on page 1 while page 0 is the one shown.
    QTabWidget tab;
    tab.addTab(new QWidget, u"Dati"_s);
    tab.addTab(new QWidget, u"Grafico"_s);
    tab.resize(500, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // The chart starts with no parent and is given one by AdattaGraficoAlTab; the series is added
    // so the reset below has something to remove.
    auto *chart = new ChartView;
    chart->setTitle(u"Titolo"_s, 10);
    chart->setFootnote(u"Nota"_s, 7);
    chart->chart()->addSeries(new QLineSeries);
    AdattaGraficoAlTab(chart, &tab, 1);
    QCOMPARE(tab.currentIndex(), 0);
    // The chart becomes a child of page 1, so it is deleted together with the tab control.
    QCOMPARE(chart->parentWidget(), tab.widget(1));
    // Its geometry equals the page's own rectangle, so it fills the page from its top-left corner.
    QCOMPARE(chart->geometry(), tab.widget(1)->rect());
    // The chart is no taller than the tab control minus its tab bar.
    QVERIFY(chart->height() < tab.height() - tab.tabBar()->height() + 1);

    // The reset removes the title, the footnote and every series.
    PulisciGrafico(chart);
    QVERIFY(chart->title().isEmpty());
    QVERIFY(chart->footnote().isEmpty());
    QVERIFY(chart->chart()->series().isEmpty());
}

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"
