// Build-time tool: creates the template database from the schema file and fills the
// F table with the upper 5 % points of the F distribution.
//   makedb <schema.sql> <output database>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <boost/math/distributions/fisher_f.hpp>

#include <cmath>
#include <cstdio>

namespace {

// Numerator degrees of freedom run from 1 to 3 and denominator ones from 1 to 1000, so TabF gets 3
// × 1000 = 3000 rows.
constexpr int MaxNumeratorDf = 3;
constexpr int MaxDenominatorDf = 1000;

// The exact 95 % quantile of F(df1, df2), rounded to 4 decimals as the printed tables are.
double criticalF(int df1, int df2)
{
    const boost::math::fisher_f_distribution<double> dist(df1, df2);
    // The complement form asks for the value that F exceeds with probability 0.05, which is the
    // upper 5 % point rather than the lower one.
    const double q = boost::math::quantile(boost::math::complement(dist, 0.05));
    // Scaling by 1e4 before rounding keeps four decimals: 4.35124 becomes 43512.4, then 43512,
    // then 4.3512.
    return std::round(q * 1e4) / 1e4;
}

// Returns false so that callers can report and give up in one statement.
bool fail(const QString &what)
{
    std::fprintf(stderr, "makedb: %s\n", qPrintable(what));
    return false;
}

bool runSchema(QSqlDatabase &db, const QString &schemaPath)
{
    QFile file(schemaPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail("cannot read " + schemaPath);
    QString text;
    // A line is dropped whole when it starts with "--" after trimming, and a "--" later in a line
    // is kept; this is done before the split on ';' so that a semicolon in a comment line cannot
    // cut a statement.
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (!line.trimmed().startsWith("--"))
            text += line + '\n';
    }
    // Statements are cut at every ';', so the schema must hold no semicolon inside a literal or a
    // statement body; the pieces that are only blanks after the last ';' are skipped.
    for (const QString &statement : text.split(';', Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty())
            continue;
        QSqlQuery query(db);
        if (!query.exec(statement))
            return fail(query.lastError().text() + " in: " + statement.trimmed());
    }
    return true;
}

bool fillTabF(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // One prepared statement serves every row: each exec consumes the three values bound just
    // before it, in column order.
    query.prepare("INSERT INTO TabF (GDL_1, GDL_2, VAL_F) VALUES (?, ?, ?)");
    for (int df1 = 1; df1 <= MaxNumeratorDf; ++df1) {
        for (int df2 = 1; df2 <= MaxDenominatorDf; ++df2) {
            query.addBindValue(df1);
            query.addBindValue(df2);
            query.addBindValue(criticalF(df1, df2));
            if (!query.exec())
                return fail(query.lastError().text());
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: makedb <schema.sql> <output database>\n");
        return 2;
    }
    const QString schemaPath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[2]);
    // The database is built from nothing, so tables left in an older file cannot clash with the
    // schema.
    QFile::remove(outputPath);

    bool ok = false;
    {
        // The block keeps db's scope closed before removeDatabase, so no QSqlDatabase object still
        // holds the named connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "makedb");
        db.setDatabaseName(outputPath);
        if (!db.open()) {
            fail(db.lastError().text());
        } else {
            // All the schema statements and the 3000 inserts go into one transaction; a failed
            // step skips the commit.
            db.transaction();
            ok = runSchema(db, schemaPath) && fillTabF(db);
            // A failed commit counts as a failure too.
            ok = ok && db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase("makedb");
    // A run that fails leaves no partial database behind.
    if (!ok)
        QFile::remove(outputPath);
    return ok ? 0 : 1;
}
