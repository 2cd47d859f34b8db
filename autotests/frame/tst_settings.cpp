/*
 * Tests the INI settings reader and writer, IniManager, against a file in a fresh temporary folder
 * for each test. init makes a new folder and points m_file at a settings file inside it, and read
 * returns that file's raw bytes so checks compare exact bytes on disk. Each test writes any
 * starting content with scriviFile, gives an IniManager the file name and the section
 * (setApplicationKey), then calls GetValue or SetValue. Failure cases limit writes through
 * ScritturaFile::simulaSpazioLibero or remove read permission, and then check that SetValue
 * returns false and the file keeps its earlier bytes.
 */
#include "autotests/TestSupport.h"
#include "frame/Cp1252.h"
#include "frame/IniManager.h"
#include "platform/files/FileWrite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name, and init runs before each run.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void getValue_data();
    void getValue();
    void emptyValueRaises1025();
    void namesTrimmed();
    void setValueInPlace();
    void setValueCreatesFile();
    void setValueRefusesLineBreaks();
    void everyPathKept_data();
    void everyPathKept();
    void failedWriteKeepsFile_data();
    void failedWriteKeepsFile();

private:
    QByteArray read() const;
    QString m_file;
    // Held by pointer so init can replace it; the replaced QTemporaryDir is destroyed, which by
    // default removes its folder, so no test sees another test's file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettings::init()
{
    // The file is never created here: the "missing file" row and setValueCreatesFile depend on it
    // not existing yet.
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(u"QuoSet.ini"_s);
}

QByteArray TestSettings::read() const
{
    return readAll(m_file);
}

void TestSettings::getValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // Two sections with CRLF line ends, so the rows below can check lookup across sections.
    const QByteArray standard = "[Percorsi]\r\nOpenSave=/d/Doc/\r\nBackup=0\r\n[Parametri]\r\n"
                                "BkAutoSave=1\r\n";
    QTest::newRow("value") << standard << u"Percorsi"_s << u"OpenSave"_s << u"/d/Doc/"_s;
    QTest::newRow("other section") << standard << u"Parametri"_s << u"BkAutoSave"_s << u"1"_s;
    QTest::newRow("names regardless of case") << standard << u"PERCORSI"_s << u"openSAVE"_s
                                              << u"/d/Doc/"_s;
    // With no such section GetValue returns its second argument, the "0" passed in getValue.
    QTest::newRow("missing section") << QByteArray("[Parametri]\r\nBkAutoSave=1\r\n")
                                     << u"Percorsi"_s << u"OpenSave"_s << u"0"_s;
    QTest::newRow("missing key") << standard << u"Percorsi"_s << u"Altro"_s << u"0"_s;
    // OpenSave exists only under [Percorsi], so asking for it in [Parametri] gives the default:
    // the lookup stays inside the chosen section.
    QTest::newRow("key of another section") << standard << u"Parametri"_s << u"OpenSave"_s
                                            << u"0"_s;
    QTest::newRow("missing file") << QByteArray() << u"Percorsi"_s << u"OpenSave"_s << u"0"_s;
    // The tab inside the value is removed while the single and double spaces stay; the last byte
    // is a code-page character read back as its Unicode form.
    QTest::newRow("tab dropped, blanks kept") << QByteArray("[S]\r\nK=due\tparole e  pi\xF9\r\n")
                                              << u"S"_s << u"K"_s << u"dueparole e  più"_s;
    QTest::newRow("LF line ends") << QByteArray("[S]\nK=v\n") << u"S"_s << u"K"_s << u"v"_s;
    QTest::newRow("code page") << QByteArray("[S]\r\nK=C:\\Documenti\\Qualit\xE0\\\r\n")
                               << u"S"_s << u"K"_s << u"C:\\Documenti\\Qualità\\"_s;
    // A 1200-character value comes back as its first 999 characters.
    QTest::newRow("cut to 999") << QByteArray("[S]\r\nK=" + QByteArray(1200, 'x') + "\r\n")
                                << u"S"_s << u"K"_s << QString(999, u'x');
}

void TestSettings::getValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Empty content means no file is written at all, which is how the "missing file" row is made.
    if (!content.isEmpty())
        QVERIFY(scriviFile(m_file, content));
    IniManager ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(section);
    QCOMPARE(ini.GetValue(key, u"0"_s), expected);
}

void TestSettings::emptyValueRaises1025()
{
    QVERIFY(scriviFile(m_file, "[Percorsi]\r\nOpenSave=\r\n"));
    IniManager ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(u"Percorsi"_s);
    // An empty value does not fall back to the default: GetValue throws, and the error carries a
    // number, a source and a message naming the key.
    try {
        ini.GetValue(u"OpenSave"_s, u"0"_s);
        // Reached only if GetValue returned instead of throwing.
        QFAIL("an empty value must raise");
    } catch (const IniError &e) {
        QCOMPARE(e.number, 1025);
        QCOMPARE(e.source, u"Ini Manager Class"_s);
        QCOMPARE(e.description, u"Errore nella lettura della chiave OpenSave"_s);
    }
    // A missing key read with an empty default raises as well.
    QVERIFY_THROWS_EXCEPTION(IniError, ini.GetValue(u"Backup"_s, QString()));
}

void TestSettings::namesTrimmed()
{
    IniManager ini;
    // Both setters trim surrounding blanks, and the getters return the trimmed values.
    ini.setFileName(u"  "_s + m_file + u" "_s);
    ini.setApplicationKey(u" Percorsi  "_s);
    QCOMPARE(ini.FileName(), m_file);
    QCOMPARE(ini.ApplicationKey(), u"Percorsi"_s);
}

void TestSettings::setValueInPlace()
{
    // A comment line and a blank line before the next section, so the test sees where SetValue
    // puts a new key and that it leaves other lines alone.
    QVERIFY(scriviFile(m_file, "; note\r\n[Percorsi]\r\nOpenSave=0\r\nBackup=0\r\n\r\n"
                               "[Parametri]\r\nBkAutoSave=0\r\n"));
    IniManager ini;
    ini.setFileName(m_file);
    // A lowercase section name still finds [Percorsi], and the header keeps its case in the file.
    ini.setApplicationKey(u"percorsi"_s);
    QVERIFY(ini.SetValue(u"OpenSave"_s, u"/home/anna/Qualità/"_s));
    // A new key goes after the section's last key and before the blank line, not at the end of the
    // file.
    QVERIFY(ini.SetValue(u"Nuova"_s, u"x"_s));
    ini.setApplicationKey(u"Altra"_s);
    // A section that does not exist is added at the end of the file with its key.
    QVERIFY(ini.SetValue(u"K"_s, u"v"_s));
    QCOMPARE(read(), QByteArray("; note\r\n[Percorsi]\r\nOpenSave=/home/anna/Qualit\xE0/\r\n"
                                "Backup=0\r\nNuova=x\r\n\r\n[Parametri]\r\nBkAutoSave=0\r\n"
                                "[Altra]\r\nK=v\r\n"));
}

void TestSettings::setValueCreatesFile()
{
    IniManager ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(u"Parametri"_s);
    QVERIFY(ini.SetValue(u"BkAutoSave"_s, u"1"_s));
    // With no file, SetValue creates it holding just the header and the key, each ending in CRLF.
    QCOMPARE(read(), QByteArray("[Parametri]\r\nBkAutoSave=1\r\n"));
    QCOMPARE(ini.GetValue(u"BkAutoSave"_s, u"0"_s), u"1"_s);
}

void TestSettings::setValueRefusesLineBreaks()
{
    QVERIFY(scriviFile(m_file, "[Percorsi]\r\nOpenSave=0\r\n"));
    IniManager ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(u"Percorsi"_s);
    // A value with CR LF could add a new section to the file; SetValue refuses it and returns
    // false.
    QVERIFY(!ini.SetValue(u"OpenSave"_s, u"/a/\r\n[Parametri]\r\nBkAutoSave=1"_s));
    QVERIFY(!ini.SetValue(u"Open\nSave"_s, u"x"_s));
    // Both refused writes leave the file unchanged.
    QCOMPARE(read(), QByteArray("[Percorsi]\r\nOpenSave=0\r\n"));
    // A file that cannot be written reports false.
    ini.setFileName(m_dir->path());
    QVERIFY(!ini.SetValue(u"OpenSave"_s, u"x"_s));
}

// A value the code page holds is written in it; any other goes in UTF-8 behind a byte-order
// mark; both read back exactly, and so does a later write of another key.
void TestSettings::everyPathKept_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    // Plain ASCII is written as is, without a byte-order mark.
    QTest::newRow("plain") << u"/home/anna/Doc/"_s
                           << QByteArray("[Percorsi]\r\nOpenSave=/home/anna/Doc/\r\n");
    QTest::newRow("code page") << u"/home/anna/Qualità €/"_s
                               << QByteArray("[Percorsi]\r\nOpenSave=/home/anna/Qualit\xE0 \x80/\r\n");
    // Greek is outside the code page, so the whole file is written in UTF-8 after the byte-order
    // mark.
    QTest::newRow("Greek") << u"/home/Χημεία/Έγγραφα/"_s
                           << QByteArray("\xEF\xBB\xBF[Percorsi]\r\nOpenSave=/home/"
                                         "\xCE\xA7\xCE\xB7\xCE\xBC\xCE\xB5\xCE\xAF\xCE\xB1/"
                                         "\xCE\x88\xCE\xB3\xCE\xB3\xCF\x81\xCE\xB1\xCF\x86"
                                         "\xCE\xB1/\r\n");
    // One character outside the code page turns the whole line into UTF-8, the accented Latin
    // letter included; the expected bytes come from toUtf8.
    QTest::newRow("Cyrillic and CJK with Latin")
        << u"/home/Qualità/Документы/文書/"_s
        << QByteArray("\xEF\xBB\xBF[Percorsi]\r\nOpenSave=")
               + u"/home/Qualità/Документы/文書/"_s.toUtf8() + QByteArray("\r\n");
}

void TestSettings::everyPathKept()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    IniManager ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(u"Percorsi"_s);
    QVERIFY(ini.SetValue(u"OpenSave"_s, value));
    QCOMPARE(read(), bytes);
    QCOMPARE(ini.GetValue(u"OpenSave"_s, u"0"_s), value);
    // A second write of another key must keep the file's encoding, or the non-code-page value
    // written before would no longer read back.
    QVERIFY(ini.SetValue(u"Backup"_s, u"0"_s));
    QCOMPARE(ini.GetValue(u"OpenSave"_s, u"0"_s), value);
    QCOMPARE(ini.GetValue(u"Backup"_s, u"0"_s), u"0"_s);
}

// A write that cannot be completed leaves the file byte for byte as it was.
void TestSettings::failedWriteKeepsFile_data()
{
    QTest::addColumn<qint64>("space");   // what the disk still takes
    QTest::addColumn<bool>("unreadable");
    // No room at all: the write fails on its first byte.
    QTest::newRow("disk full") << qint64(0) << false;
    // Part of the new content fits, so the test checks that a partly written file does not replace
    // the old one.
    QTest::newRow("disk full halfway") << qint64(20) << false;
    // -1 sets no space limit (see the check below); here the failure comes from the file having
    // write permission only.
    QTest::newRow("file that cannot be read") << qint64(-1) << true;
}

void TestSettings::failedWriteKeepsFile()
{
    QFETCH(qint64, space);
    QFETCH(bool, unreadable);
    // The superuser ignores permission bits, so this row could not fail for it.
    if (unreadable && geteuid() == 0)
        QSKIP("the superuser reads every file");
    const QByteArray before = "[Percorsi]\r\nOpenSave=/d/Doc/\r\nBackup=/d/Backup/\r\n"
                              "[Parametri]\r\nBkAutoSave=1\r\n";
    QVERIFY(scriviFile(m_file, before));
    IniManager ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(u"Parametri"_s);
    if (unreadable)
        QVERIFY(QFile::setPermissions(m_file, QFile::WriteOwner));
    if (space >= 0)
        ScritturaFile::simulaSpazioLibero(space);
    const bool written = ini.SetValue(u"BkAutoSave"_s, u"0"_s);
    // The limit and the permissions are restored before the checks, because a failing check
    // returns at once and would leave the limit active for later tests and the file unreadable for
    // read.
    ScritturaFile::simulaSpazioLibero(std::nullopt);
    QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!written);
    QCOMPARE(read(), before);
}

// Main function without a GUI application; no widget is used in these tests.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
