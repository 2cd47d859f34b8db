#pragma once

#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <QtTest>

// Helpers of the report tests: the template database, rows read back, the laid-out pages.

// A fresh copy of the template database at path, made the working database (PathDB).
inline QString newDatabaseAt(const QString &path)
{
    if (!QFile::copy(templateDb(), path))
        qFatal("cannot copy the template database");
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    define().PathDB = path;
    return path;
}

// The laboratory record the stored report pages show: name and town, no logo.
inline void laboratorioDiProva(const QString &path)
{
    Database db(path);
    db.exec(QStringLiteral("UPDATE Anagrafica SET AZIENDA = ?, CITTA = ?, CAP = ?, NOLOGOFLAG = ? WHERE ID = 1"),
            {QStringLiteral("Laboratorio Analisi Rossi S.r.l."), QStringLiteral("Milano"),
             QStringLiteral("20100"), 1});
}

inline QList<QVariantList> rows(const QString &path, const QString &sql)
{
    Database db(path, Database::Mode::ReadOnly);
    return db.select(sql).value_or(QList<QVariantList>{});
}

// The text of every page, each after a "=== n ===" line, as the expected files hold it.
inline QString allPages(const Report &report)
{
    QString text;
    for (int p = 0; p < report.pageCount(); ++p) {
        text += QStringLiteral("=== %1 ===\n").arg(p + 1);
        text += report.pageText(p).join(u'\n') + u'\n';
    }
    return text;
}

// True when no page but the last ends (above its foot) with a heading or a column-heading row.
inline bool noHeadingLast(const Report &report)
{
    for (int p = 0; p + 1 < report.pageCount(); ++p) {
        const ReportItem *last = nullptr;
        for (const ReportItem &item : report.pages()[p].items) {
            if (item.kind == ReportItem::Kind::Text && item.font != ReportFont::Footer
                && (!last || item.rect.top() >= last->rect.top()))
                last = &item;
        }
        if (last && (last->font == ReportFont::Heading || last->font == ReportFont::ColumnHeading))
            return false;
    }
    return true;
}

// Where the printed text of an item is: its line, as wide as its text.
inline QRectF printedRect(const ReportItem &item)
{
    const double width = QFontMetricsF(reportFont(item.font, item.fontScale)).horizontalAdvance(item.text);
    double left = item.rect.left();
    if (item.alignment & Qt::AlignRight)
        left = item.rect.right() - width;
    else if (item.alignment & Qt::AlignHCenter)
        left = item.rect.center().x() - width / 2;
    return QRectF(left, item.rect.top(), width, item.rect.height());
}

// What is wrong with the printed pages: a text over another, a text over the foot of its page
// or outside the sheet's margins; empty when nothing is.
inline QString misprinted(const Report &report)
{
    namespace P = ReportPageSize;
    for (int p = 0; p < report.pageCount(); ++p) {
        QList<QRectF> printed;
        QStringList texts;
        for (const ReportItem &item : report.pages()[p].items) {
            if (item.kind != ReportItem::Kind::Text)
                continue;
            const QRectF at = printedRect(item);
            const double bottom = item.font == ReportFont::Footer ? P::Height - 400 : P::ContentBottom;
            if (at.left() < P::MarginLeft - 1 || at.right() > P::Width - P::MarginRight + 1
                || at.top() < P::MarginTop - 1 || at.bottom() > bottom + 1)
                return QStringLiteral("page %1: \"%2\" outside its room").arg(p + 1).arg(item.text.left(40));
            for (qsizetype i = 0; i < printed.size(); ++i) {
                if (printed[i].adjusted(1, 1, -1, -1).intersects(at.adjusted(1, 1, -1, -1)))
                    return QStringLiteral("page %1: \"%2\" over \"%3\"")
                        .arg(p + 1).arg(item.text.left(40), texts[i].left(40));
            }
            printed << at;
            texts << item.text;
        }
    }
    return {};
}

// The print settings of the stored report pages: Italian, no date, no logo.
inline void impostazioniStampaDiProva()
{
    define().LinguaReport = 0;
    define().StampaData = false;
    define().PathLogo.clear();
}

// A fresh copy of the template database at path, made the working database, with the
// laboratory of the stored report pages (no logo).
inline void copiaDatabaseProva(const QString &path)
{
    newDatabaseAt(path);
    laboratorioDiProva(path);
}

// A fresh copy of the template database in folder under a name of its own, made the working
// database; with the laboratory of the stored report pages unless laboratorio is false.
inline QString nuovoDatabase(const QTemporaryDir &folder, bool laboratorio = true)
{
    static int copie = 0;
    const QString path = newDatabaseAt(folder.filePath(QStringLiteral("db%1.mdb").arg(++copie)));
    if (laboratorio)
        laboratorioDiProva(path);
    return path;
}

// Prints the report to the PDF file pdf, or to a file of that name in the folder that
// QUORIN_SCREENSHOTS names, to look at its pages.
inline void stampaPdf(const Report &report, const QString &pdf)
{
    const QString folder = qEnvironmentVariable("QUORIN_SCREENSHOTS");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFileInfo(folder).isDir() ? folder + u'/' + QFileInfo(pdf).fileName() : pdf);
    report.print(&printer);
}

// Compares the report's pages with the stored ones in file; QUORIN_WRITE_EXPECTED stores them
// instead, and QUORIN_SCREENSHOTS also prints the report to the PDF file pdf (see stampaPdf).
inline bool confrontaPagine(Report &report, const QString &file, const QString &pdf)
{
    const QString text = allPages(report);
    if (!noHeadingLast(report))
        return false;
    QFile expected(file);
    if (qEnvironmentVariableIsSet("QUORIN_WRITE_EXPECTED")) {
        if (!expected.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        expected.write(text.toUtf8());
        return true;
    }
    if (qEnvironmentVariableIsSet("QUORIN_SCREENSHOTS"))
        stampaPdf(report, pdf);
    if (!expected.open(QIODevice::ReadOnly))
        return false;
    return QTest::qCompare(text, QString::fromUtf8(expected.readAll()), "pages", "stored pages",
                           __FILE__, __LINE__);
}
