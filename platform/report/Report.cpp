/*
 * Holds a report definition with its print settings and loaded data, and lays out pages lazily.
 * Every setter that changes what prints calls invalidate, which drops the cached pages, and
 * pages() rebuilds them through layOutReport on the next read. pageText, paintPage and print all
 * read those cached pages, so they reflect the settings as they stand when called. Texts start as
 * the definition's Italian texts and are kept by index in the definition's order.
 */
#include "platform/report/Report.h"

#include <QPainter>
#include <QPrinter>

#include <map>

using namespace Qt::Literals::StringLiterals;

Report::Report(ReportDefinition definition)
    : m_definition(std::move(definition)), m_printDate(QDate::currentDate())
{
    // m_texts runs parallel to m_definition.texts: index i of one matches index i of the other,
    // which text() and setText rely on.
    for (const ReportText &t : m_definition.texts)
        m_texts << t.italian;
}

void Report::setPrintDateSuppressed(bool suppressed)
{
    m_printDateSuppressed = suppressed;
    invalidate();
}

void Report::setPrintDate(const QDate &date)
{
    m_printDate = date;
    invalidate();
}

QString Report::text(const QString &name) const
{
    // A linear search by name: with duplicate names the first one wins, and an unknown name gives
    // an empty text.
    for (qsizetype i = 0; i < m_definition.texts.size(); ++i) {
        if (m_definition.texts[i].name == name)
            return m_texts[i];
    }
    return {};
}

void Report::setText(qsizetype index, const QString &text)
{
    // An out-of-range index is ignored, and the page cache is kept.
    if (index < 0 || index >= m_texts.size())
        return;
    m_texts[index] = text;
    invalidate();
}

void Report::setEnglishTexts()
{
    for (qsizetype i = 0; i < m_definition.texts.size(); ++i) {
        // An empty English text leaves the current text in place rather than blanking it.
        if (!m_definition.texts[i].english.isEmpty())
            setText(i, m_definition.texts[i].english);
    }
}

QString Report::title() const
{
    for (const ReportBlock &block : m_definition.blocks) {
        // Only the first title block counts. Its first text name is looked up through text(), so
        // the title follows setText and setEnglishTexts.
        if (const auto *titles = std::get_if<ReportTitleBlock>(&block))
            return titles->texts.isEmpty() ? QString() : text(titles->texts.first());
    }
    return {};
}

void Report::setNumericFormat(int decimals, const QString &symbol)
{
    m_decimals = decimals;
    m_decimalSymbol = symbol;
    invalidate();
}

Report::LogoSection &Report::section1()
{
    // The non-const accessor invalidates before returning because the caller may change the band
    // through the reference; it drops the pages even when nothing is then changed.
    invalidate();
    return m_section1;
}

void Report::setThresholdSection(bool on)
{
    m_threshold = on;
    invalidate();
}

std::optional<ReportDatabase::Error> Report::load()
{
    ReportDatabase::Data data;
    // On a read error, the current data and m_loaded are left as they were.
    if (auto error = ReportDatabase::read(m_databasePath, m_definition, data))
        return error;
    setData(std::move(data));
    return std::nullopt;
}

void Report::setData(ReportDatabase::Data data)
{
    m_data = std::move(data);
    m_loaded = true;
    invalidate();
}

const QList<ReportPage> &Report::pages() const
{
    // Before any data are loaded, an empty list is cached, so pageCount stays 0 until setData or a
    // successful load.
    if (!m_pages)
        m_pages = m_loaded ? layOutReport(*this) : QList<ReportPage>{};
    return *m_pages;
}

QStringList Report::pageText(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    // Parts of a printed line share its top edge; read them from the left.
    std::map<long long, std::map<long long, QString>> lines;
    for (const ReportItem &item : pages()[page].items) {
        // Tops and lefts are rounded to whole twips, so parts whose tops round to the same twip
        // share one line. std::map then orders lines from top to bottom and parts from left to
        // right.
        const long long top = qRound64(item.rect.top());
        const long long left = qRound64(item.rect.left());
        if (item.kind == ReportItem::Kind::Text)
            lines[top][left] = item.text;
        else if (item.kind == ReportItem::Kind::Picture)
            lines[top][left] = u"[logo %1 x %2]"_s.arg(qRound(item.rect.width()))
                                   .arg(qRound(item.rect.height()));
    }
    QStringList text;
    for (const auto &[top, parts] : lines) {
        QStringList line;
        for (const auto &[left, part] : parts)
            line << part;
        text << line.join(u" | "_s);
    }
    return text;
}

void Report::paintPage(QPainter &painter, int page) const
{
    if (page < 0 || page >= pageCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen width of 10 is in the painter's units, which are twips when called from print.
    painter.setPen(QPen(Qt::black, 10));
    for (const ReportItem &item : pages()[page].items) {
        switch (item.kind) {
        case ReportItem::Kind::Text:
            painter.setFont(reportFont(item.font, item.fontScale));
            painter.drawText(item.rect, int(item.alignment | Qt::AlignTop | Qt::TextDontClip),
                             item.text);
            break;
        case ReportItem::Kind::Picture:
            painter.drawImage(item.pictureRect, item.picture);
            break;
        case ReportItem::Kind::Rule:
            painter.drawLine(item.rect.topLeft(), item.rect.topRight());
            break;
        }
    }
    painter.restore();
}

bool Report::print(QPrinter *printer) const
{
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);
    printer->setDocName(title().isEmpty() ? m_definition.name : title());
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    // Page coordinates are twips, so the painter is scaled by logical DPI over 1440. At 600 dpi,
    // scale = 600/1440 ≈ 0.4167, and 1440 twips become 600 device pixels, one inch.
    const double scale = painter.device()->logicalDpiX() / 1440.0;
    for (int page = 0; page < pageCount(); ++page) {
        // newPage is called before every page except the first; if it fails, printing stops and
        // returns false without painting the rest.
        if (page > 0 && !printer->newPage())
            return false;
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, page);
        painter.restore();
    }
    // The result of ending the painter is the result of the whole print.
    return painter.end();
}
