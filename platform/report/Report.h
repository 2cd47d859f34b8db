#pragma once

#include "platform/report/ReportDatabase.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportLayout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;
class QPrinter;

// One report, ready to show: a definition with the settings a print command gives it (the
// database its tables are read from, the print date, its texts, the format of its numeric
// fields, the logo band and the threshold section), the data read from the database and the
// pages laid out from them. Pages are A4 portrait; coordinates are twips (1440 per inch)
// from the paper's top left corner.
class Report
{
public:
    explicit Report(ReportDefinition definition);

    const ReportDefinition &definition() const { return m_definition; }

    // The database every table of the report is read from.
    void setDatabasePath(const QString &path) { m_databasePath = path; }
    QString databasePath() const { return m_databasePath; }

    // The print-date field, hidden or shown, and the date it prints (today unless set).
    void setPrintDateSuppressed(bool suppressed);
    bool printDateSuppressed() const { return m_printDateSuppressed; }
    void setPrintDate(const QDate &date);
    QDate printDate() const { return m_printDate; }

    // The text objects: the current text of a name, and replacement by position in the
    // definition's order.
    QString text(const QString &name) const;
    qsizetype textCount() const { return m_texts.size(); }
    void setText(qsizetype index, const QString &text);
    // Replaces, in the definition's order, every text object that has an English text.
    void setEnglishTexts();
    // The report's title as it prints: the first line of its first title block.
    QString title() const;

    // The numeric field objects: decimal places and decimal symbol. Unset (negative
    // decimals), they print their values as stored.
    void setNumericFormat(int decimals, const QString &symbol);
    int numericDecimals() const { return m_decimals; }
    QString decimalSymbol() const { return m_decimalSymbol; }

    // Section1, the logo band, with its picture object Picture1 (size in twips) and the
    // picture file the band loads when it is laid out.
    struct LogoSection {
        bool suppress = false;
        int height = 1425;
        int width = 5700;
        QString picturePath;
    };
    LogoSection &section1();
    const LogoSection &section1() const { return m_section1; }

    // The section switched by the number of data rows.
    void setThresholdSection(bool on);
    bool thresholdSection() const { return m_threshold; }

    // Reads the three tables from the database; the error when they cannot be read.
    std::optional<ReportDatabase::Error> load();
    // Takes data read elsewhere in place of load().
    void setData(ReportDatabase::Data data);
    const ReportDatabase::Data &data() const { return m_data; }

    // The laid-out pages (none before the data are loaded).
    const QList<ReportPage> &pages() const;
    int pageCount() const { return int(pages().size()); }
    // The texts of a page as printed, one line per printed line, the parts of a line in
    // order from the left separated by " | ", the logo as "[logo W x H]" (twips).
    QStringList pageText(int page) const;
    // Paints a page on a painter whose units are twips.
    void paintPage(QPainter &painter, int page) const;
    // Prints every page on A4 paper; false when the printer cannot be started.
    bool print(QPrinter *printer) const;

private:
    void invalidate() { m_pages.reset(); }

    ReportDefinition m_definition;
    QList<QString> m_texts;
    QString m_databasePath;
    bool m_printDateSuppressed = false;
    QDate m_printDate;
    int m_decimals = -1;
    QString m_decimalSymbol = QStringLiteral(".");
    LogoSection m_section1;
    bool m_threshold = false;
    bool m_loaded = false;
    ReportDatabase::Data m_data;
    mutable std::optional<QList<ReportPage>> m_pages;
};
