#include "autotests/TestSupport.h"
#include "frame/Cp1252.h"
#include "frame/IniManager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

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

private:
    QByteArray read() const;
    void write(const QByteArray &bytes) const;
    QString m_file;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(u"QuoSet.ini"_s);
}

QByteArray TestSettings::read() const
{
    return readAll(m_file);
}

void TestSettings::write(const QByteArray &bytes) const
{
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void TestSettings::getValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QByteArray standard = "[Percorsi]\r\nOpenSave=/d/Doc/\r\nBackup=0\r\n[Parametri]\r\n"
                                "BkAutoSave=1\r\n";
    QTest::newRow("value") << standard << u"Percorsi"_s << u"OpenSave"_s << u"/d/Doc/"_s;
    QTest::newRow("other section") << standard << u"Parametri"_s << u"BkAutoSave"_s << u"1"_s;
    QTest::newRow("names regardless of case") << standard << u"PERCORSI"_s << u"openSAVE"_s
                                              << u"/d/Doc/"_s;
    QTest::newRow("missing section") << QByteArray("[Parametri]\r\nBkAutoSave=1\r\n")
                                     << u"Percorsi"_s << u"OpenSave"_s << u"0"_s;
    QTest::newRow("missing key") << standard << u"Percorsi"_s << u"Altro"_s << u"0"_s;
    QTest::newRow("key of another section") << standard << u"Parametri"_s << u"OpenSave"_s
                                            << u"0"_s;
    QTest::newRow("missing file") << QByteArray() << u"Percorsi"_s << u"OpenSave"_s << u"0"_s;
    QTest::newRow("tab dropped, blanks kept") << QByteArray("[S]\r\nK=due\tparole e  pi\xF9\r\n")
                                              << u"S"_s << u"K"_s << u"dueparole e  più"_s;
    QTest::newRow("LF line ends") << QByteArray("[S]\nK=v\n") << u"S"_s << u"K"_s << u"v"_s;
    QTest::newRow("code page") << QByteArray("[S]\r\nK=C:\\Documenti\\Qualit\xE0\\\r\n")
                               << u"S"_s << u"K"_s << u"C:\\Documenti\\Qualità\\"_s;
    QTest::newRow("cut to 999") << QByteArray("[S]\r\nK=" + QByteArray(1200, 'x') + "\r\n")
                                << u"S"_s << u"K"_s << QString(999, u'x');
}

void TestSettings::getValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    if (!content.isEmpty())
        write(content);
    IniManager ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(section);
    QCOMPARE(ini.GetValue(key, u"0"_s), expected);
}

void TestSettings::emptyValueRaises1025()
{
    write("[Percorsi]\r\nOpenSave=\r\n");
    IniManager ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(u"Percorsi"_s);
    try {
        ini.GetValue(u"OpenSave"_s, u"0"_s);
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
    ini.setFileName(u"  "_s + m_file + u" "_s);
    ini.setApplicationKey(u" Percorsi  "_s);
    QCOMPARE(ini.FileName(), m_file);
    QCOMPARE(ini.ApplicationKey(), u"Percorsi"_s);
}

void TestSettings::setValueInPlace()
{
    write("; note\r\n[Percorsi]\r\nOpenSave=0\r\nBackup=0\r\n\r\n[Parametri]\r\nBkAutoSave=0\r\n");
    IniManager ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(u"percorsi"_s);
    QVERIFY(ini.SetValue(u"OpenSave"_s, u"/home/anna/Qualità/"_s));
    QVERIFY(ini.SetValue(u"Nuova"_s, u"x"_s));
    ini.setApplicationKey(u"Altra"_s);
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
    QCOMPARE(read(), QByteArray("[Parametri]\r\nBkAutoSave=1\r\n"));
    QCOMPARE(ini.GetValue(u"BkAutoSave"_s, u"0"_s), u"1"_s);
}

void TestSettings::setValueRefusesLineBreaks()
{
    write("[Percorsi]\r\nOpenSave=0\r\n");
    IniManager ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(u"Percorsi"_s);
    QVERIFY(!ini.SetValue(u"OpenSave"_s, u"/a/\r\n[Parametri]\r\nBkAutoSave=1"_s));
    QVERIFY(!ini.SetValue(u"Open\nSave"_s, u"x"_s));
    QCOMPARE(read(), QByteArray("[Percorsi]\r\nOpenSave=0\r\n"));
    // A file that cannot be written reports false.
    ini.setFileName(m_dir->path());
    QVERIFY(!ini.SetValue(u"OpenSave"_s, u"x"_s));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
