#include "autotests/TestSupport.h"
#include "platform/files/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// A file is written whole or not at all: a disk that takes fewer bytes than given (a full
// disk does so without an error) leaves the old file as it was and nothing else behind.
class TestScritturaFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wholeOrNothing_data();
    void wholeOrNothing();
    void inPieces();
    void createNeverReplaces_data();
    void createNeverReplaces();

private:
    QStringList entries() const { return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestScritturaFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestScritturaFile::cleanup()
{
    ScritturaFile::simulaSpazioLibero(std::nullopt);
}

void TestScritturaFile::wholeOrNothing_data()
{
    QTest::addColumn<qint64>("space");   // bytes the disk still takes; -1 for no limit
    QTest::addColumn<bool>("written");
    QTest::newRow("room enough") << qint64(-1) << true;
    QTest::newRow("exactly the room needed") << qint64(10) << true;
    QTest::newRow("one byte short") << qint64(9) << false;
    QTest::newRow("disk full") << qint64(0) << false;
}

void TestScritturaFile::wholeOrNothing()
{
    QFETCH(qint64, space);
    QFETCH(bool, written);
    const QString file = m_dir->filePath(u"doc.TAR"_s);
    QVERIFY(ScriviFile(file, "old content, longer than the new").isEmpty());
    if (space >= 0)
        ScritturaFile::simulaSpazioLibero(space);
    const QString reason = ScriviFile(file, "0123456789");
    QCOMPARE(reason.isEmpty(), written);
    QCOMPARE(readAll(file), written ? QByteArray("0123456789")
                                    : QByteArray("old content, longer than the new"));
    QCOMPARE(entries(), QStringList{u"doc.TAR"_s});
    if (!written)
        QVERIFY2(reason.contains(u"disco"_s), qPrintable(reason));
}

// A copy written in pieces fails at the piece the disk no longer takes, and a failed piece
// fails the whole file even when later pieces would fit.
void TestScritturaFile::inPieces()
{
    const QString file = m_dir->filePath(u"copia.LIM"_s);
    QVERIFY(ScriviFile(file, "old").isEmpty());
    ScritturaFile::simulaSpazioLibero(5);
    ScritturaFile out(file);
    QVERIFY(out.apri());
    QVERIFY(out.scrivi("abc"));
    QVERIFY(!out.scrivi("defg"));
    ScritturaFile::simulaSpazioLibero(std::nullopt);
    QVERIFY(!out.scrivi("h"));
    QVERIFY(!out.chiudi());
    QVERIFY(!out.errore().isEmpty());
    QCOMPARE(readAll(file), QByteArray("old"));
    QCOMPARE(entries(), QStringList{u"copia.LIM"_s});

    QVERIFY(!ScriviFile(m_dir->path(), "x").isEmpty());   // a folder is not a file
}

void TestScritturaFile::createNeverReplaces_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<qint64>("space");
    QTest::addColumn<int>("outcome");
    QTest::newRow("new file") << false << qint64(-1) << int(EsitoCreazione::Creato);
    QTest::newRow("file already there") << true << qint64(-1) << int(EsitoCreazione::GiaPresente);
    QTest::newRow("disk full") << false << qint64(100) << int(EsitoCreazione::Fallito);
}

void TestScritturaFile::createNeverReplaces()
{
    QFETCH(bool, present);
    QFETCH(qint64, space);
    QFETCH(int, outcome);
    const QString file = m_dir->filePath(u"QUORIN73.MDB"_s);
    if (present)
        QVERIFY(ScriviFile(file, "the other copy's database").isEmpty());
    if (space >= 0)
        ScritturaFile::simulaSpazioLibero(space);
    const QByteArray model(1000, 'm');
    QString reason;
    QCOMPARE(int(CreaFile(file, model, reason)), outcome);
    QCOMPARE(reason.isEmpty(), outcome != int(EsitoCreazione::Fallito));
    const QByteArray expected = present ? QByteArray("the other copy's database")
                                : outcome == int(EsitoCreazione::Creato) ? model : QByteArray();
    QCOMPARE(readAll(file), expected);
    QCOMPARE(entries(), expected.isEmpty() ? QStringList() : QStringList{u"QUORIN73.MDB"_s});
}

QTEST_GUILESS_MAIN(TestScritturaFile)
#include "tst_scritturafile.moc"
