#include "autotests/TestSupport.h"

#include "autotests/ReportTestSupport.h"
#include "frame/Define.h"
#include "frame/ServiziStatistici.h"
#include "app/Startup.h"
#include "platform/grid/SpreadGrid.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

void digitaCella(SpreadGrid *grid, int col, int row, const QString &text)
{
    grid->setFocus();
    grid->setActiveCell(col, row);
    QTest::keyClicks(grid, text);
    QTest::keyClick(grid, Qt::Key_Return);
}

void digitaColonna(SpreadGrid *grid, int col, const QStringList &values)
{
    grid->setFocus();
    grid->setActiveCell(col, 1);
    for (const QString &v : values) {
        QTest::keyClicks(grid, v);
        QTest::keyClick(grid, Qt::Key_Return);
    }
}

void digitaDimensione(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

void avviaFinestreProva(const QTemporaryDir &dir, const QString &separatore)
{
    InizializzaCostanti();
    define().SepDecimale = separatore;
    define().CartellaDoc = dir.path() + u'/';
    define().PathDB = templateDb();
    InstallaServiziStatistici();
    registerTestWindows();
}
