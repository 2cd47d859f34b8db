#include "autotests/ReportTestSupport.h"
#include "frame/Define.h"
#include "frame/ServiziStatistici.h"
#include "platform/db/Database.h"
#include "frame/FTableDb.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "stats/TabellaF.h"
#include "stats/ValoriCritici.h"

#include <QtTest>

#include <boost/math/distributions/fisher_f.hpp>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

class TestFTableDb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void tabellaDelModelloControBoost();
    void valoreFDalDatabase_data();
    void valoreFDalDatabase();
    void nienteResta();
    void databaseDifettoso_data();
    void databaseDifettoso();
    void probabilitaMinimaSenzaMessaggio();

private:
    QTemporaryDir m_cartella;
    QString m_copia;
    std::unique_ptr<TabellaF> m_tabellaPrecedente;
    GestoreAvvisi m_gestorePrecedente;
};

void TestFTableDb::initTestCase()
{
    QVERIFY(m_cartella.isValid());
    InizializzaCostanti();
    m_tabellaPrecedente = setTabellaF(nullptr);
    m_gestorePrecedente = setGestoreAvvisi(nullptr);
    InstallaServiziStatistici();
}

// Every test starts from a fresh writable copy of the template as the working database.
void TestFTableDb::init()
{
    m_copia = m_cartella.filePath(u"QUORIN73.MDB"_s);
    QFile::remove(m_copia);
    newDatabaseAt(m_copia);
}

void TestFTableDb::cleanupTestCase()
{
    setTabellaF(std::move(m_tabellaPrecedente));
    setGestoreAvvisi(std::move(m_gestorePrecedente));
}

// The template's F table: every pair 1..3 × 1..1000 once, each the 95 % quantile to 4 decimals.
void TestFTableDb::tabellaDelModelloControBoost()
{
    Database db(templateDb(), Database::Mode::ReadOnly);
    QVERIFY2(db.isOpen(), qPrintable(db.errorText()));
    const auto righe = db.select(u"SELECT GDL_1, GDL_2, VAL_F FROM TabF ORDER BY GDL_1, GDL_2"_s);
    QVERIFY(righe);
    QCOMPARE(righe->size(), 3000);
    int i = 0;
    for (const QVariantList &riga : *righe) {
        const int g1 = riga.at(0).toInt();
        const int g2 = riga.at(1).toInt();
        QCOMPARE(g1, i / 1000 + 1);
        QCOMPARE(g2, i % 1000 + 1);
        ++i;
        QVERIFY(!riga.at(2).isNull());
        const double valF = riga.at(2).toDouble();
        const boost::math::fisher_f_distribution<double> f(g1, g2);
        const double q = boost::math::quantile(boost::math::complement(f, 0.05));
        QVERIFY2(std::fabs(valF - q) <= 0.5e-4 + 1e-12,
                 qPrintable(u"F(%1, %2): %3 in the table, %4 exact"_s.arg(g1).arg(g2).arg(valF).arg(q, 0, 'g', 12)));
    }
}

// ValoreF through the installed services on the working database.
void TestFTableDb::valoreFDalDatabase_data()
{
    QTest::addColumn<int>("g1");
    QTest::addColumn<int>("g2");
    QTest::addColumn<double>("atteso");
    QTest::newRow("1, 1") << 1 << 1 << 161.4476;
    QTest::newRow("1, 10") << 1 << 10 << 4.9646;
    QTest::newRow("2, 2") << 2 << 2 << 19.0;
    QTest::newRow("2, 15") << 2 << 15 << 3.6823;
    QTest::newRow("3, 20") << 3 << 20 << 3.0984;
    QTest::newRow("1, 1000") << 1 << 1000 << 3.8508;
    QTest::newRow("3, 1000") << 3 << 1000 << 2.6138;
    QTest::newRow("1, 1001: beyond the table") << 1 << 1001 << 3.84;
    QTest::newRow("2, 5000: beyond the table") << 2 << 5000 << 3.0;
    QTest::newRow("3, 1001: beyond the table") << 3 << 1001 << 2.6;
    QTest::newRow("1, 0: no such row") << 1 << 0 << 3.84;
    QTest::newRow("0, 5: no such row") << 0 << 5 << 0.0;
}

void TestFTableDb::valoreFDalDatabase()
{
    QFETCH(int, g1);
    QFETCH(int, g2);
    QFETCH(double, atteso);
    ScriptedDialogsGuard dialogs;
    QCOMPARE(ValoreF(std::int16_t(g1), std::int16_t(g2)), atteso);
    QVERIFY(dialogs->messages.isEmpty());
}

// Each lookup reads the file afresh and leaves no connection open behind it.
void TestFTableDb::nienteResta()
{
    QCOMPARE(ValoreF(2, 15), 3.6823);
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    {
        Database db(m_copia);
        QVERIFY(db.exec(u"UPDATE TabF SET VAL_F = ? WHERE GDL_1 = ? AND GDL_2 = ?"_s, {3.7, 2, 15}));
    }
    QCOMPARE(ValoreF(2, 15), 3.7);
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

// A working database that cannot serve the table: a message titled "Quorin 2006", no crash,
// and a NaN for the calculation to stop on. Other rows of the table still serve.
void TestFTableDb::databaseDifettoso_data()
{
    QTest::addColumn<QString>("guasto");  // SQL run on the copy; empty: the file is missing
    QTest::addColumn<bool>("altreRigheValide");
    QTest::newRow("missing file") << QString() << false;
    QTest::newRow("no TabF") << u"DROP TABLE TabF"_s << false;
    QTest::newRow("no VAL_F") << u"ALTER TABLE TabF DROP COLUMN VAL_F"_s << false;
    QTest::newRow("empty VAL_F") << u"UPDATE TabF SET VAL_F = NULL WHERE GDL_1 = 2 AND GDL_2 = 15"_s << true;
    QTest::newRow("VAL_F not a number") << u"UPDATE TabF SET VAL_F = 'x' WHERE GDL_1 = 2 AND GDL_2 = 15"_s << true;
}

void TestFTableDb::databaseDifettoso()
{
    QFETCH(QString, guasto);
    QFETCH(bool, altreRigheValide);
    if (guasto.isEmpty()) {
        QVERIFY(QFile::remove(m_copia));
    } else {
        Database db(m_copia);
        QVERIFY2(db.exec(guasto), qPrintable(db.errorText()));
    }

    ScriptedDialogsGuard dialogs;
    QVERIFY(std::isnan(ValoreF(2, 15)));
    QCOMPARE(dialogs->messages.size(), 1);
    const ScriptedDialogs::Shown &shown = dialogs->messages.first();
    QCOMPARE(shown.title, u"Quorin 2006"_s);
    QCOMPARE(shown.icon, Dialogs::Icon::Critical);
    QCOMPARE(shown.buttons, Dialogs::Buttons::Ok);
    QVERIFY(shown.text.contains(u"tabella dei valori critici di F"_s));
    QVERIFY(shown.text.contains(QDir::toNativeSeparators(m_copia)));
    QCOMPARE(QFile::exists(m_copia), !guasto.isEmpty());  // never created in place of a missing one

    QCOMPARE(ValoreF(2, 16) == 3.6337, altreRigheValide);
    QCOMPARE(dialogs->messages.size(), altreRigheValide ? 1 : 2);
}

// An F probability below anything the series can give is 0, with the program's services
// installed too: nothing reaches the user.
void TestFTableDb::probabilitaMinimaSenzaMessaggio()
{
    ScriptedDialogsGuard dialogs;
    QCOMPARE(ProbabilitaF(1e9, 1, 200), 0.0);
    QVERIFY(dialogs->messages.isEmpty());
}

QTEST_MAIN(TestFTableDb)
#include "tst_ftabledb.moc"
