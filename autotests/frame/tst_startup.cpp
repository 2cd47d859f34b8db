/*
 * Tests start-up (CaricaImpostazioni, CreaIni, LeggiLogo, CaricaTraduzioniQt) and the document
 * backup (BackupDati) on a home folder made for each test. init points HOME and XDG_CONFIG_HOME at
 * a new temporary folder, resets the shared define() settings, sets the program folder and calls
 * InizializzaCostanti, installs a guard that collects the messages shown, and clears any rights
 * override. Each test then runs start-up or backup and checks the define() fields, the bytes of
 * the files written and the messages collected. Failures are produced by limiting disk space
 * through ScritturaFile::simulaSpazioLibero, by denying rights through Rights::setOverride, or by
 * removing permissions. cleanup undoes the space limit and the override and drops the guard.
 */
#include "autotests/TestSupport.h"
#include "frame/Backup.h"
#include "frame/Define.h"
#include "platform/files/FileWrite.h"
#include "app/Startup.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/rights/Rights.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// Start-up and backup on a fresh home folder of the test's own.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStart();
    void firstStartWritesEachFileOnce();
    void secondStartKeepsEverything();
    void zeroValuesRewritten();
    void emptySettingsFileFilled();
    void settingsFileOfAnotherCopyKept();
    void missingFoldersRecreated();
    void rightsMessages_data();
    void rightsMessages();
    void missingTemplateEndsStart();
    void leggiLogoWithoutRecord();
    void qtSpeaksItalian();
    void backupCopiesNormalFiles();
    void backupRefusesFolderInsideDocuments();
    void backupReportsFilesNotCopied();
    void homeOutsideCodePage();
    void homeWithLineBreak();
    void twoCopiesStartTogether();
    void fullDiskAtFirstStart_data();
    void fullDiskAtFirstStart();
    void backupFailures_data();
    void backupFailures();
    void uncreatableFolderOneMessage_data();
    void uncreatableFolderOneMessage();

private:
    // Ends with a slash; rightsMessages chops it off to build the paths it denies.
    QString dataFolder() const { return m_home->path() + u"/Documents/Quorin2006/"_s; }
    // The settings file that a first start leaves in the data folder.
    QByteArray firstSettings() const
    {
        // The path in the local file-name encoding, the form compared here with the bytes of the
        // settings file.
        const QByteArray data = QFile::encodeName(dataFolder());
        return "[Percorsi]\r\nOpenSave=" + data + "Doc/\r\nBackup=" + data
               + "Backup/\r\n[Parametri]\r\nBkAutoSave=0\r\n";
    }
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<ScriptedDialogsGuard> m_dialogs;
};

// Runs before each test and each data row; HOME must be set before start-up runs, because start-up
// places the data folder under it, as firstStart checks.
void TestStartup::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", QFile::encodeName(m_home->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path() + u"/.config"_s));
    // define() is shared by all tests, so it is reset, or folders and paths from the previous test
    // would carry over.
    define() = Define{};
    // The build-time program folder holds the template database that a first start copies;
    // missingTemplateEndsStart points this elsewhere.
    define().CartellaProgramma = QStringLiteral(QUORIN_PROGRAM_DIR);
    InizializzaCostanti();
    m_dialogs = std::make_unique<ScriptedDialogsGuard>();
    // An empty override, as in cleanup, so a denial set by rightsMessages does not reach later
    // tests.
    Rights::setOverride({});
}

void TestStartup::cleanup()
{
    // Undoes a space limit left by a test that stopped on a failed check before clearing it.
    ScritturaFile::simulaSpazioLibero(std::nullopt);
    Rights::setOverride({});
    m_dialogs.reset();
}

void TestStartup::firstStart()
{
    // The home is new, so this really is a first start.
    QVERIFY(!QDir(m_home->path() + u"/Documents"_s).exists());
    QVERIFY(CaricaImpostazioni());
    QVERIFY((*m_dialogs)->messages.isEmpty());

    const QString data = dataFolder();
    QCOMPARE(define().CartellaDati, data);
    QCOMPARE(define().FileIni, data + u"QuoSet.ini"_s);
    QCOMPARE(define().PathDB, data + u"DB/QUORIN73.MDB"_s);
    QCOMPARE(define().CartellaDoc, data + u"Doc/"_s);
    QCOMPARE(define().CartellaBackup, data + u"Backup/"_s);
    QCOMPARE(define().BkAutoSave, u"0"_s);
    QCOMPARE(define().PathLogo, QString());
    QCOMPARE(readAll(define().FileIni), firstSettings());
    QCOMPARE(readAll(define().PathDB),
             readAll(QStringLiteral(QUORIN_PROGRAM_DIR) + u"/DB/QUORIN73.MDB"_s));
    // Hidden entries are listed too, so any leftover temporary file would show up next to the four
    // expected entries.
    QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({u"Backup"_s, u"DB"_s, u"Doc"_s, u"QuoSet.ini"_s}));
    QCOMPARE(QDir(data + u"DB"_s).entryList(QDir::Files), QStringList({u"QUORIN73.MDB"_s}));
}

// A first start writes the settings file and the database copy once each: it goes through on
// a disk with room for no more than those two files.
void TestStartup::firstStartWritesEachFileOnce()
{
    // Room for exactly the settings file plus the template's size: if the settings file is N bytes
    // and the template M, the limit is N + M, so any extra write fails.
    const QByteArray model = readAll(templateDb());
    ScritturaFile::simulaSpazioLibero(firstSettings().size() + model.size());
    QVERIFY(CaricaImpostazioni());
    QCOMPARE((*m_dialogs)->messages.size(), 0);
    QCOMPARE(readAll(define().FileIni), firstSettings());
    QCOMPARE(readAll(define().PathDB), model);
}

void TestStartup::secondStartKeepsEverything()
{
    QVERIFY(CaricaImpostazioni());
    // The working copy is never replaced, and a folder chosen in the settings is kept.
    QVERIFY(scriviFile(define().PathDB, "working copy"));
    const QString chosen = m_home->path() + u"/Altrove/"_s;
    QVERIFY(QDir().mkpath(chosen));
    // Backup=0 takes the default backup folder, while OpenSave and BkAutoSave take the values
    // written here.
    QVERIFY(scriviFile(define().FileIni, "[Percorsi]\r\nOpenSave=" + QFile::encodeName(chosen)
                                             + "\r\nBackup=0\r\n[Parametri]\r\nBkAutoSave=1\r\n"));
    QVERIFY(CaricaImpostazioni());
    QCOMPARE(readAll(define().PathDB), QByteArray("working copy"));
    QCOMPARE(define().CartellaDoc, chosen);
    QCOMPARE(define().BkAutoSave, u"1"_s);
}

// "0" in the folder keys counts as unset: start-up writes the default Doc/ and Backup/ paths in
// their place.
void TestStartup::zeroValuesRewritten()
{
    QVERIFY(QDir().mkpath(dataFolder()));
    QVERIFY(scriviFile(dataFolder() + u"QuoSet.ini"_s,
                       "[Percorsi]\r\nOpenSave=0\r\nBackup=0\r\n[Parametri]\r\nBkAutoSave=0\r\n"));
    QVERIFY(CaricaImpostazioni());
    const QByteArray ini = readAll(define().FileIni);
    QVERIFY(ini.contains("OpenSave=" + QFile::encodeName(dataFolder()) + "Doc/\r\n"));
    QVERIFY(ini.contains("Backup=" + QFile::encodeName(dataFolder()) + "Backup/\r\n"));
}

// A settings file left empty, as a crash can leave a new one: the start goes on with the
// default folders and writes them into it.
void TestStartup::emptySettingsFileFilled()
{
    QVERIFY(QDir().mkpath(dataFolder()));
    QVERIFY(scriviFile(dataFolder() + u"QuoSet.ini"_s, QByteArray()));
    QVERIFY(CaricaImpostazioni());
    QCOMPARE((*m_dialogs)->messages.size(), 0);
    QCOMPARE(define().CartellaDoc, dataFolder() + u"Doc/"_s);
    QCOMPARE(define().CartellaBackup, dataFolder() + u"Backup/"_s);
    QCOMPARE(define().BkAutoSave, u"0"_s);
    // Only the [Percorsi] keys are written into the empty file; BkAutoSave is not added, but it
    // still reads as "0".
    QCOMPARE(readAll(define().FileIni), "[Percorsi]\r\nOpenSave=" + QFile::encodeName(dataFolder())
                                            + "Doc/\r\nBackup=" + QFile::encodeName(dataFolder())
                                            + "Backup/\r\n");
}

// Another copy of the program starting at the same moment made the settings file first: the
// new settings file is not put in its place.
void TestStartup::settingsFileOfAnotherCopyKept()
{
    QVERIFY(QDir().mkpath(dataFolder()));
    define().FileIni = dataFolder() + u"QuoSet.ini"_s;
    QVERIFY(scriviFile(define().FileIni, firstSettings()));
    // CreaIni alone, with FileIni already set: the file written by the other copy stays byte for
    // byte, and no second or temporary file is left next to it.
    QVERIFY(CreaIni());
    QCOMPARE(readAll(define().FileIni), firstSettings());
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"QuoSet.ini"_s});
}

void TestStartup::missingFoldersRecreated()
{
    QVERIFY(CaricaImpostazioni());
    // Both the documents folder and the settings file are removed, so the next start must make
    // both again.
    QVERIFY(QDir(define().CartellaDoc).removeRecursively());
    QVERIFY(QFile::remove(define().FileIni));
    QVERIFY(CaricaImpostazioni());
    QVERIFY(QDir(define().CartellaDoc).exists());
    QVERIFY(readAll(define().FileIni).contains("Doc/\r\n"));
}

void TestStartup::rightsMessages_data()
{
    QTest::addColumn<QString>("denied"); // the path, as checked, that lacks its rights
    QTest::addColumn<bool>("startGoesOn");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // DATA and DOCUMENTS are placeholders, replaced with the real paths in rightsMessages before
    // the compare.
    QTest::newRow("data folder") << u"DATA"_s << false << int(Dialogs::Icon::Critical)
                                 << u"Quorin 2006"_s
                                 << u"Permessi insufficienti per la cartella DATA"_s;
    QTest::newRow("parent of the data folder")
        << u"DOCUMENTS"_s << false << int(Dialogs::Icon::Critical) << u"Quorin 2006"_s
        << u"Permessi insufficienti per creare la cartella DATA/"_s;
    // The database copy's message has no icon and no title, unlike the other three.
    QTest::newRow("database copy") << u"DATA/DB/QUORIN73.MDB"_s << false
                                   << int(Dialogs::Icon::None) << QString()
                                   << u"DATA/DB/QUORIN73.MDB: Permessi insufficienti"_s;
    // The only row where start-up still returns true: a denied documents folder is reported
    // without ending the start.
    QTest::newRow("documents folder goes on")
        << u"DATA/Doc"_s << true << int(Dialogs::Icon::Critical) << u"Quorin 2006"_s
        << u"Permessi insufficienti per la cartella DATA/Doc"_s;
}

void TestStartup::rightsMessages()
{
    QFETCH(QString, denied);
    QFETCH(bool, startGoesOn);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Without the trailing slash, the form in which the folders are checked.
    const QString data = dataFolder().chopped(1);
    const QString documents = m_home->path() + u"/Documents"_s;
    denied.replace(u"DATA"_s, data).replace(u"DOCUMENTS"_s, documents);
    text.replace(u"DATA"_s, data);

    // The data folder exists already, except when the check is the one on its parent.
    if (denied != documents)
        QVERIFY(QDir().mkpath(data));

    // Every path gets the rights it asks for, except the denied one, which gets 0.
    Rights::setOverride([denied](const QString &path, quint32 desired) {
        return path == denied ? 0 : qint32(desired);
    });
    QCOMPARE(CaricaImpostazioni(), startGoesOn);
    QVERIFY(!(*m_dialogs)->messages.isEmpty());
    // Only the first message is compared; more may follow it.
    const ScriptedDialogs::Shown &shown = (*m_dialogs)->messages.first();
    QCOMPARE(int(shown.icon), icon);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.text, text);
}

void TestStartup::missingTemplateEndsStart()
{
    // The home folder holds no template database, so the copy at start-up must fail.
    define().CartellaProgramma = m_home->path();
    QVERIFY(!CaricaImpostazioni());
    QCOMPARE((*m_dialogs)->messages.size(), 1);
    const QString text = (*m_dialogs)->messages.first().text;
    QVERIFY(text.contains(u"QUORIN73.MDB"_s));
    // The failure's number and reason, not only the two paths.
    QVERIFY2(text.contains(QRegularExpression(u"\r\n\r\nErrore \\d+: \\S"_s)), qPrintable(text));
    // A failed copy leaves no partial database in the data folder.
    QVERIFY(!QFile::exists(dataFolder() + u"DB/QUORIN73.MDB"_s));
}

// Qt's own buttons and dialogs read in Italian once its translations are loaded.
void TestStartup::qtSpeaksItalian()
{
    QVERIFY(CaricaTraduzioniQt());
    QMessageBox box(QMessageBox::Warning, u"Quorin 2006"_s, u"Vuoi salvare?"_s,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The '&' marking a keyboard shortcut is removed before the compare.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), u"Sì"_s);
    QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), u"No"_s);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), u"Annulla"_s);
    QFileDialog files(nullptr, u"Apri"_s);
    // Only Qt's own dialog builds the button box that findChild looks for; a native dialog might
    // not.
    files.setOption(QFileDialog::DontUseNativeDialog);
    auto *buttons = files.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'), u"Annulla"_s);
}

void TestStartup::leggiLogoWithoutRecord()
{
    QVERIFY(CaricaImpostazioni());
    {
        // Each Database lives in its own block, so it is closed before LeggiLogo opens the same
        // file.
        Database db(define().PathDB);
        QVERIFY(db.exec(u"UPDATE Anagrafica SET LOGOTXT = ?"_s, {u"/logo/à.png"_s}));
    }
    QCOMPARE(LeggiLogo(), u"/logo/à.png"_s);
    {
        Database db(define().PathDB);
        QVERIFY(db.exec(u"DELETE FROM Anagrafica"_s));
    }
    // With no row in Anagrafica, LeggiLogo returns an empty string.
    QCOMPARE(LeggiLogo(), QString());
    define().PathDB = m_home->path() + u"/missing.mdb"_s;
    QCOMPARE(LeggiLogo(), QString());
    // A missing database also gives an empty string, and reading the logo does not create the
    // file.
    QVERIFY(!QFile::exists(define().PathDB));
}

// Only the documents folder's top-level visible files are copied: the hidden file and the
// subfolder are skipped, a.TAR replaces its older copy, and gone.ACC, found only in the backup
// folder, is kept.
void TestStartup::backupCopiesNormalFiles()
{
    QVERIFY(CaricaImpostazioni());
    const QString doc = define().CartellaDoc;
    const QString bak = define().CartellaBackup;
    QVERIFY(scriviFile(doc + u"a.TAR"_s, "new a"));
    QVERIFY(scriviFile(doc + u"b.LIM"_s, "b"));
    QVERIFY(scriviFile(doc + u".hidden"_s, "h"));
    QVERIFY(QDir().mkpath(doc + u"sub"_s));
    QVERIFY(scriviFile(doc + u"sub/c.PRE"_s, "c"));
    QVERIFY(scriviFile(bak + u"a.TAR"_s, "old a"));
    QVERIFY(scriviFile(bak + u"gone.ACC"_s, "kept"));

    BackupDati(false);
    QCOMPARE((*m_dialogs)->messages.size(), 1);
    QCOMPARE((*m_dialogs)->messages.first().text, u"Backup completato"_s);
    QCOMPARE(int((*m_dialogs)->messages.first().icon), int(Dialogs::Icon::Information));
    QCOMPARE(QDir(bak).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({u"a.TAR"_s, u"b.LIM"_s, u"gone.ACC"_s}));
    QCOMPARE(readAll(bak + u"a.TAR"_s), QByteArray("new a"));
    QCOMPARE(readAll(bak + u"gone.ACC"_s), QByteArray("kept"));

    // Silent: nothing shown. An empty documents folder still completes.
    BackupDati(true);
    QCOMPARE((*m_dialogs)->messages.size(), 1);
    QVERIFY(QDir(doc).removeRecursively() && QDir().mkpath(doc));
    BackupDati(false);
    QCOMPARE((*m_dialogs)->messages.last().text, u"Backup completato"_s);
}

void TestStartup::backupRefusesFolderInsideDocuments()
{
    QVERIFY(CaricaImpostazioni());
    QVERIFY(scriviFile(define().CartellaDoc + u"a.TAR"_s, "a"));
    // The documents folder itself and a folder inside it are both refused with a critical message,
    // and nothing is copied there.
    for (const QString &backup : {define().CartellaDoc, define().CartellaDoc + u"copie/"_s}) {
        QDir().mkpath(backup);
        define().CartellaBackup = backup;
        BackupDati(false);
        QCOMPARE(int((*m_dialogs)->messages.last().icon), int(Dialogs::Icon::Critical));
        QVERIFY((*m_dialogs)->messages.last().text.startsWith(u"La cartella di backup coincide"_s));
    }
    QVERIFY(!QFile::exists(define().CartellaDoc + u"copie/a.TAR"_s));
    // Doc2/ is not taken as inside Doc/ even though its name starts with the same letters.
    QVERIFY(!cartellaDentro(dataFolder() + u"Doc2/"_s, define().CartellaDoc));
}

void TestStartup::backupReportsFilesNotCopied()
{
    QVERIFY(CaricaImpostazioni());
    QVERIFY(scriviFile(define().CartellaDoc + u"a.TAR"_s, "a"));
    QVERIFY(scriviFile(define().CartellaDoc + u"b.TAR"_s, "b"));
    // A folder of the same name in the backup folder cannot be replaced by a file.
    QVERIFY(QDir().mkpath(define().CartellaBackup + u"a.TAR"_s));
    BackupDati(false);
    QCOMPARE((*m_dialogs)->messages.size(), 1);
    QCOMPARE((*m_dialogs)->messages.first().text,
             u"Backup non completato. Non è stato possibile copiare:\r\n"
               u"a.TAR: il nome indica una cartella, non un file"_s);
    QCOMPARE(readAll(define().CartellaBackup + u"b.TAR"_s), QByteArray("b"));
}

// A home folder named in Greek: both starts go through without a message, and the settings
// keep the folders' names, so the second start finds the folders the first one made.
void TestStartup::homeOutsideCodePage()
{
    const QString home = m_home->path() + u"/Χημεία"_s;
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));
    const QString data = home + u"/Documents/Quorin2006/"_s;
    // Each round resets define() and the constants, as a new run of the program would.
    for (int start = 1; start <= 2; ++start) {
        define() = Define{};
        define().CartellaProgramma = QStringLiteral(QUORIN_PROGRAM_DIR);
        InizializzaCostanti();
        QVERIFY(CaricaImpostazioni());
        QCOMPARE((*m_dialogs)->messages.size(), 0);
        QCOMPARE(define().CartellaDoc, data + u"Doc/"_s);
        QCOMPARE(define().CartellaBackup, data + u"Backup/"_s);
        QVERIFY(QFileInfo(define().CartellaDoc).isDir());
        QVERIFY(QFileInfo(define().CartellaBackup).isDir());
    }
}

// A home folder whose name holds a line break: the settings file keeps its folder keys unset
// rather than split a path over two lines, and the start goes on with the default folders.
void TestStartup::homeWithLineBreak()
{
    const QString home = m_home->path() + u"/due\nrighe"_s;
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));
    const QString data = home + u"/Documents/Quorin2006/"_s;
    QVERIFY(CaricaImpostazioni());
    QCOMPARE((*m_dialogs)->messages.size(), 0);
    QCOMPARE(define().CartellaDoc, data + u"Doc/"_s);
    QCOMPARE(define().CartellaBackup, data + u"Backup/"_s);
    QVERIFY(QFileInfo(define().CartellaDoc).isDir());
    // The folder keys stay at "0" because a path with a line break would split its line, as
    // SetValue refuses such values; start-up still uses the default folders.
    QCOMPARE(readAll(define().FileIni), QByteArray("[Percorsi]\r\nOpenSave=0\r\nBackup=0\r\n"
                                                   "[Parametri]\r\nBkAutoSave=0\r\n"));
}

// Two copies of the program started at the same moment on a new home folder: both go on
// without a message, one database in place, made whole from the template.
void TestStartup::twoCopiesStartTogether()
{
    const QByteArray model = readAll(QStringLiteral(QUORIN_PROGRAM_DIR) + u"/DB/QUORIN73.MDB"_s);
    // Twenty rounds, because whether the two starts overlap depends on timing.
    for (int round = 0; round < 20; ++round) {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.path() + u"/Χημεία"_s));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, home.path() + u"/Χημεία"_s);
        QProcess first;
        QProcess second;
        for (QProcess *copy : {&first, &second}) {
            copy->setProcessEnvironment(environment);
            // AVVIO_SOLO is a program path set by the build; each copy must print "OK" and exit
            // with code 0.
            copy->start(QStringLiteral(AVVIO_SOLO), {});
        }
        for (QProcess *copy : {&first, &second}) {
            QVERIFY(copy->waitForFinished(30000));
            const QByteArray out = copy->readAllStandardOutput();
            QVERIFY2(copy->exitCode() == 0 && out == "OK\n", out.constData());
        }
        const QString data = home.path() + u"/Χημεία/Documents/Quorin2006/"_s;
        // Hidden files are listed too, so a temporary file left by either copy would fail the
        // compare; the one database must match the template byte for byte.
        QCOMPARE(QDir(data + u"DB"_s).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"QUORIN73.MDB"_s});
        QCOMPARE(readAll(data + u"DB/QUORIN73.MDB"_s), model);
    }
}

// A full disk at the first start ends it after the failing step's message, and leaves no
// short settings file or database behind for the next start to trust.
void TestStartup::fullDiskAtFirstStart_data()
{
    QTest::addColumn<qint64>("space");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("left");   // what the data folder holds afterwards
    // Ten bytes are too few for the settings file, so the start fails at its first write and the
    // data folder is left empty.
    QTest::newRow("settings file") << qint64(10) << u"Errore 75 nella procedura DEFINE.CreaIni."_s
                                   << QStringList();
    // The settings file with its two folders fits in these bytes; the database copy fails on
    // the bytes after them.
    QTest::newRow("database copy") << qint64(61 + 1000)
                                   << u"Impossibile copiare il database "_s
                                   << QStringList{u"DB"_s, u"QuoSet.ini"_s};
}

void TestStartup::fullDiskAtFirstStart()
{
    QFETCH(qint64, space);
    QFETCH(QString, message);
    QFETCH(QStringList, left);
    ScritturaFile::simulaSpazioLibero(space);
    QVERIFY(!CaricaImpostazioni());
    QCOMPARE((*m_dialogs)->messages.size(), 1);
    QVERIFY2((*m_dialogs)->messages.first().text.startsWith(message),
             qPrintable((*m_dialogs)->messages.first().text));
    QCOMPARE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             left);
    // The DB folder exists but is empty: no short database copy is left behind.
    if (left.contains(u"DB"_s))
        QCOMPARE(QDir(dataFolder() + u"DB"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                        | QDir::Hidden),
                 QStringList());

    // Once there is room the next start completes.
    ScritturaFile::simulaSpazioLibero(std::nullopt);
    (*m_dialogs)->messages.clear();
    QVERIFY(CaricaImpostazioni());
    QCOMPARE((*m_dialogs)->messages.size(), 0);
    QVERIFY(readAll(define().FileIni).contains("BkAutoSave=0"));
}

// A backup that cannot be made says so, silent or not, and earlier copies stay whole.
void TestStartup::backupFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("message");
    // The document is 41 bytes and the limit set below is 8, which gives the numbers in this
    // message.
    const QString notCopied = u"Backup non completato. Non è stato possibile copiare:\r\na.TAR: il "
                              u"file non è stato scritto per intero: forse il disco è pieno "
                              u"(scritti 8 byte su 41)"_s;
    QTest::newRow("disk full") << u"full"_s << false << notCopied;
    // Silent mode still reports a failure.
    QTest::newRow("disk full at closing") << u"full"_s << true << notCopied;
    const QString missing = u"La cartella dei documenti DOC non esiste o non può essere letta: "
                            u"il backup non è stato eseguito."_s;
    QTest::newRow("documents folder missing") << u"missing"_s << false << missing;
    QTest::newRow("documents folder missing at closing") << u"missing"_s << true << missing;
    QTest::newRow("documents folder unreadable") << u"unreadable"_s << false << missing;
}

void TestStartup::backupFailures()
{
    QFETCH(QString, fault);
    QFETCH(bool, silent);
    QFETCH(QString, message);
    if (fault == u"unreadable" && geteuid() == 0)
        QSKIP("the superuser reads every folder");
    QVERIFY(CaricaImpostazioni());
    const QString doc = define().CartellaDoc;
    const QString bak = define().CartellaBackup;
    // Longer than the existing copy, so a partly written file would differ from "old copy" in the
    // check below.
    QVERIFY(scriviFile(doc + u"a.TAR"_s, "the new document, longer than the old one"));
    QVERIFY(scriviFile(bak + u"a.TAR"_s, "old copy"));
    if (fault == u"full")
        ScritturaFile::simulaSpazioLibero(8);
    else if (fault == u"missing")
        QVERIFY(QDir(doc).removeRecursively());
    else
        QVERIFY(QFile::setPermissions(doc, QFile::WriteOwner | QFile::ExeOwner));
    BackupDati(silent);
    // Restored before the checks, because a failing check returns early and the folder must stay
    // listable for the temporary home to be removed.
    ScritturaFile::simulaSpazioLibero(std::nullopt);
    QFile::setPermissions(doc, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE((*m_dialogs)->messages.size(), 1);
    QCOMPARE(int((*m_dialogs)->messages.first().icon), int(Dialogs::Icon::Critical));
    // The DOC placeholder is replaced with the real documents folder.
    QCOMPARE((*m_dialogs)->messages.first().text, message.replace(u"DOC"_s, doc));
    QCOMPARE(readAll(bak + u"a.TAR"_s), QByteArray("old copy"));
    QCOMPARE(QDir(bak).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"a.TAR"_s});
}

// A documents or backup folder that cannot be created is reported once, and start-up goes on.
void TestStartup::uncreatableFolderOneMessage_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("documents folder") << u"OpenSave"_s;
    QTest::newRow("backup folder") << u"Backup"_s;
}

void TestStartup::uncreatableFolderOneMessage()
{
    QFETCH(QString, key);
    QVERIFY(CaricaImpostazioni());
    // A folder below a regular file cannot be made, by the superuser either.
    QVERIFY(scriviFile(m_home->path() + u"/file"_s, "not a folder"));
    const QString folder = m_home->path() + u"/file/Cartella/"_s;
    // The other folder key is set to "0", so only one folder cannot be created.
    const QByteArray other = key == u"OpenSave" ? "Backup" : "OpenSave";
    QVERIFY(scriviFile(define().FileIni, "[Percorsi]\r\n" + key.toLatin1() + "="
                                             + QFile::encodeName(folder) + "\r\n" + other
                                             + "=0\r\n[Parametri]\r\nBkAutoSave=0\r\n"));
    QVERIFY(CaricaImpostazioni());
    // Exactly one message, even though the folder is needed in more than one place.
    QCOMPARE((*m_dialogs)->messages.size(), 1);
    const ScriptedDialogs::Shown &shown = (*m_dialogs)->messages.first();
    QVERIFY2(shown.text.contains(m_home->path() + u"/file"_s), qPrintable(shown.text));
    QCOMPARE(int(shown.icon), int(Dialogs::Icon::Critical));
}

// Main function with a GUI application, which the message box and file dialog in qtSpeaksItalian
// need.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
