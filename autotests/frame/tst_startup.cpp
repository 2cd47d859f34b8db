#include "frame/Backup.h"
#include "frame/Define.h"
#include "frame/Startup.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/rights/Rights.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Start-up and backup on a fresh home folder of the test's own.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStart();
    void secondStartKeepsEverything();
    void zeroValuesRewritten();
    void missingFoldersRecreated();
    void rightsMessages_data();
    void rightsMessages();
    void missingTemplateEndsStart();
    void leggiLogoWithoutRecord();
    void qtSpeaksItalian();
    void backupCopiesNormalFiles();
    void backupRefusesFolderInsideDocuments();
    void backupReportsFilesNotCopied();

private:
    QString dataFolder() const { return m_home->path() + u"/Documents/Quorin2006/"_s; }
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<ScriptedDialogsGuard> m_dialogs;
};

void TestStartup::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", QFile::encodeName(m_home->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path() + u"/.config"_s));
    define() = Define{};
    define().CartellaProgramma = QStringLiteral(QUORIN_PROGRAM_DIR);
    InizializzaCostanti();
    m_dialogs = std::make_unique<ScriptedDialogsGuard>();
    Rights::setOverride({});
}

void TestStartup::cleanup()
{
    Rights::setOverride({});
    m_dialogs.reset();
}

void TestStartup::firstStart()
{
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
    QCOMPARE(readAll(define().FileIni),
             QByteArray("[Percorsi]\r\nOpenSave=") + QFile::encodeName(data) + "Doc/\r\nBackup="
                 + QFile::encodeName(data) + "Backup/\r\n[Parametri]\r\nBkAutoSave=0\r\n");
    QCOMPARE(readAll(define().PathDB),
             readAll(QStringLiteral(QUORIN_PROGRAM_DIR) + u"/DB/QUORIN73.MDB"_s));
    QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({u"Backup"_s, u"DB"_s, u"Doc"_s, u"QuoSet.ini"_s}));
    QCOMPARE(QDir(data + u"DB"_s).entryList(QDir::Files), QStringList({u"QUORIN73.MDB"_s}));
}

void TestStartup::secondStartKeepsEverything()
{
    QVERIFY(CaricaImpostazioni());
    // The working copy is never replaced, and a folder chosen in the settings is kept.
    writeFile(define().PathDB, "working copy");
    const QString chosen = m_home->path() + u"/Altrove/"_s;
    QVERIFY(QDir().mkpath(chosen));
    writeFile(define().FileIni, "[Percorsi]\r\nOpenSave=" + QFile::encodeName(chosen)
                                    + "\r\nBackup=0\r\n[Parametri]\r\nBkAutoSave=1\r\n");
    QVERIFY(CaricaImpostazioni());
    QCOMPARE(readAll(define().PathDB), QByteArray("working copy"));
    QCOMPARE(define().CartellaDoc, chosen);
    QCOMPARE(define().BkAutoSave, u"1"_s);
}

void TestStartup::zeroValuesRewritten()
{
    QVERIFY(QDir().mkpath(dataFolder()));
    writeFile(dataFolder() + u"QuoSet.ini"_s,
              "[Percorsi]\r\nOpenSave=0\r\nBackup=0\r\n[Parametri]\r\nBkAutoSave=0\r\n");
    QVERIFY(CaricaImpostazioni());
    const QByteArray ini = readAll(define().FileIni);
    QVERIFY(ini.contains("OpenSave=" + QFile::encodeName(dataFolder()) + "Doc/\r\n"));
    QVERIFY(ini.contains("Backup=" + QFile::encodeName(dataFolder()) + "Backup/\r\n"));
}

void TestStartup::missingFoldersRecreated()
{
    QVERIFY(CaricaImpostazioni());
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
    QTest::newRow("data folder") << u"DATA"_s << false << int(Dialogs::Icon::Critical)
                                 << u"Quorin 2006"_s
                                 << u"Permessi insufficienti per la cartella DATA"_s;
    QTest::newRow("parent of the data folder")
        << u"DOCUMENTS"_s << false << int(Dialogs::Icon::Critical) << u"Quorin 2006"_s
        << u"Permessi insufficienti per creare la cartella DATA/"_s;
    QTest::newRow("database copy") << u"DATA/DB/QUORIN73.MDB"_s << false
                                   << int(Dialogs::Icon::None) << QString()
                                   << u"DATA/DB/QUORIN73.MDB: Permessi insufficienti"_s;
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
    const QString data = dataFolder().chopped(1);
    const QString documents = m_home->path() + u"/Documents"_s;
    denied.replace(u"DATA"_s, data).replace(u"DOCUMENTS"_s, documents);
    text.replace(u"DATA"_s, data);

    // The data folder exists already, except when the check is the one on its parent.
    if (denied != documents)
        QVERIFY(QDir().mkpath(data));

    Rights::setOverride([denied](const QString &path, quint32 desired) {
        return path == denied ? 0 : qint32(desired);
    });
    QCOMPARE(CaricaImpostazioni(), startGoesOn);
    QVERIFY(!(*m_dialogs)->messages.isEmpty());
    const ScriptedDialogs::Shown &shown = (*m_dialogs)->messages.first();
    QCOMPARE(int(shown.icon), icon);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.text, text);
}

void TestStartup::missingTemplateEndsStart()
{
    define().CartellaProgramma = m_home->path();
    QVERIFY(!CaricaImpostazioni());
    QCOMPARE((*m_dialogs)->messages.size(), 1);
    const QString text = (*m_dialogs)->messages.first().text;
    QVERIFY(text.contains(u"QUORIN73.MDB"_s));
    // The failure's number and reason, not only the two paths.
    QVERIFY2(text.contains(QRegularExpression(u"\r\n\r\nErrore \\d+: \\S"_s)), qPrintable(text));
    QVERIFY(!QFile::exists(dataFolder() + u"DB/QUORIN73.MDB"_s));
}

// Qt's own buttons and dialogs read in Italian once its translations are loaded.
void TestStartup::qtSpeaksItalian()
{
    QVERIFY(CaricaTraduzioniQt());
    QMessageBox box(QMessageBox::Warning, u"Quorin 2006"_s, u"Vuoi salvare?"_s,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), u"Sì"_s);
    QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), u"No"_s);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), u"Annulla"_s);
    QFileDialog files(nullptr, u"Apri"_s);
    files.setOption(QFileDialog::DontUseNativeDialog);
    auto *buttons = files.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'), u"Annulla"_s);
}

void TestStartup::leggiLogoWithoutRecord()
{
    QVERIFY(CaricaImpostazioni());
    {
        Database db(define().PathDB);
        QVERIFY(db.exec(u"UPDATE Anagrafica SET LOGOTXT = ?"_s, {u"/logo/à.png"_s}));
    }
    QCOMPARE(LeggiLogo(), u"/logo/à.png"_s);
    {
        Database db(define().PathDB);
        QVERIFY(db.exec(u"DELETE FROM Anagrafica"_s));
    }
    QCOMPARE(LeggiLogo(), QString());
    define().PathDB = m_home->path() + u"/missing.mdb"_s;
    QCOMPARE(LeggiLogo(), QString());
    QVERIFY(!QFile::exists(define().PathDB));
}

void TestStartup::backupCopiesNormalFiles()
{
    QVERIFY(CaricaImpostazioni());
    const QString doc = define().CartellaDoc;
    const QString bak = define().CartellaBackup;
    writeFile(doc + u"a.TAR"_s, "new a");
    writeFile(doc + u"b.LIM"_s, "b");
    writeFile(doc + u".hidden"_s, "h");
    QVERIFY(QDir().mkpath(doc + u"sub"_s));
    writeFile(doc + u"sub/c.PRE"_s, "c");
    writeFile(bak + u"a.TAR"_s, "old a");
    writeFile(bak + u"gone.ACC"_s, "kept");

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
    writeFile(define().CartellaDoc + u"a.TAR"_s, "a");
    for (const QString &backup : {define().CartellaDoc, define().CartellaDoc + u"copie/"_s}) {
        QDir().mkpath(backup);
        define().CartellaBackup = backup;
        BackupDati(false);
        QCOMPARE(int((*m_dialogs)->messages.last().icon), int(Dialogs::Icon::Critical));
        QVERIFY((*m_dialogs)->messages.last().text.startsWith(u"La cartella di backup coincide"_s));
    }
    QVERIFY(!QFile::exists(define().CartellaDoc + u"copie/a.TAR"_s));
    QVERIFY(!cartellaDentro(dataFolder() + u"Doc2/"_s, define().CartellaDoc));
}

void TestStartup::backupReportsFilesNotCopied()
{
    QVERIFY(CaricaImpostazioni());
    writeFile(define().CartellaDoc + u"a.TAR"_s, "a");
    writeFile(define().CartellaDoc + u"b.TAR"_s, "b");
    // A folder of the same name in the backup folder cannot be replaced by a file.
    QVERIFY(QDir().mkpath(define().CartellaBackup + u"a.TAR"_s));
    BackupDati(false);
    QCOMPARE((*m_dialogs)->messages.size(), 1);
    QCOMPARE((*m_dialogs)->messages.first().text,
             u"Backup non completato. Non è stato possibile copiare:\r\na.TAR"_s);
    QCOMPARE(readAll(define().CartellaBackup + u"b.TAR"_s), QByteArray("b"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
