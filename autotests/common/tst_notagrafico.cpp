/*
 * Checks how a chart view lays out its footnote, axis ticks and legend on screen and in print.
 * Each test builds a one-series chart with a three-line note through the helpers, shows it, and
 * compares what ChartView reports: the footnote as shown, the footnote as printed, the tick count,
 * the legend lines and the cut texts. The print test writes a PDF through printCharts, with the
 * file name queued in the scripted dialogs, and reads it back with pdftotext, skipping when that
 * tool does not run. m_dir keeps the PDFs for the life of the test object.
 */
#include "platform/chart/ChartPrinting.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/ScriptedDialogs.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The ellipsis character: a shown line must end with it when cut, and the whole-note print must
// not contain it.
constexpr QChar Ellipsis(0x2026);

// A method of about length characters, of numbered words each found once.
QString metodo(qsizetype length)
{
    QString text;
    // Words are zero-padded to four digits, so for a length of 300 each "voceNNNN " adds 9
    // characters: 33 words give 297, 34 give 306, and trimming leaves 305. Past 9999 the numbers
    // grow to five digits, so every word still differs and appears once.
    for (int i = 1; text.size() < length; ++i)
        text += u"voce%1 "_s.arg(i, 4, 10, QChar(u'0'));
    return text.trimmed();
}

QString nota(const QString &method)
{
    // The note ends with a lone \r; notaSulloSchermo expects the shown note to split on "\r\n"
    // into four pieces, the last one empty.
    return u"Metodo analitico: "_s + method + u"\r\nAnalita: Piombo\r\nCampione: Acqua potabile\r"_s;
}

ChartView *grafico(const QString &footnote)
{
    // The caller owns the view and wraps it in unique_ptr; the chart takes ownership of the series
    // added to it.
    auto *chart = new ChartView;
    auto *series = new QLineSeries;
    series->append({{0, 1}, {1, 2}, {2, 2.5}});
    chart->chart()->addSeries(series);
    // Axes are made after the series is added; tacchePerLarghezza takes the horizontal one as a
    // QValueAxis.
    chart->chart()->createDefaultAxes();
    chart->setTitle(u"Ripetibilità"_s, 10);
    // Point size 7 is the size notaStampata and descrizioneEnorme use to measure the printed
    // lines.
    chart->setFootnote(footnote, 7);
    return chart;
}

} // namespace

class TestNotaGrafico : public QObject
{
    Q_OBJECT
private slots:
    void notaSulloSchermo();
    void notaStampata_data();
    void notaStampata();
    void descrizioneEnorme();
    void tacchePerLarghezza_data();
    void tacchePerLarghezza();
    void legendaACapo();

private:
    // Holds the PDFs written by the print test for the life of the test object.
    QTemporaryDir m_dir;
};

// On the screen each line of the note is cut with "…" at the chart's width; the chart keeps
// the whole text for the print.
void TestNotaGrafico::notaSulloSchermo()
{
    const QString testo = nota(metodo(300));
    std::unique_ptr<ChartView> chart(grafico(testo));
    chart->resize(500, 350);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    // The view keeps the whole note even though it shows only part of it.
    QCOMPARE(chart->footnote(), testo);
    const QStringList shown = chart->shownFootnote().split(u"\r\n"_s);
    QCOMPARE(shown.size(), 4);
    QVERIFY2(shown[0].endsWith(Ellipsis), qPrintable(shown[0]));
    // chopped(1) drops the ellipsis, so what is shown must be the start of the note.
    QVERIFY(testo.startsWith(shown[0].chopped(1)));
    QVERIFY(shown[0].size() > 40);
    QCOMPARE(shown.mid(1), (QStringList{u"Analita: Piombo"_s, u"Campione: Acqua potabile"_s, {}}));

    // A wider chart shows more of the line.
    chart->resize(900, 350);
    // QTRY_VERIFY waits, because the layout reacts to the resize only after events are processed.
    QTRY_VERIFY(chart->shownFootnote().split(u"\r\n"_s).first().size() > shown[0].size());
}

void TestNotaGrafico::notaStampata_data()
{
    QTest::addColumn<int>("orientamento");
    QTest::addColumn<bool>("perStampante");
    // Orientation 1 and 0 go by the row names; perStampante false lays the chart out as on screen.
    QTest::newRow("orizzontale") << 1 << true;
    QTest::newRow("verticale") << 0 << true;
    QTest::newRow("come sullo schermo") << 1 << false;
}

// The print wraps the whole note inside the page: every word of a 300-character method is on
// the page once, no line is wider than the page's room, and nothing is cut.
void TestNotaGrafico::notaStampata()
{
    QFETCH(int, orientamento);
    QFETCH(bool, perStampante);
    const QString method = metodo(300);
    std::unique_ptr<ChartView> chart(grafico(nota(method)));
    chart->resize(600, 400);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    chart->printSettings.orientation = orientamento;
    chart->printSettings.layoutForPrinter = perStampante;

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QRectF target = chartPageRect(*chart, printer);
    // The footnote gets the chart's width on the page and a third of its height.
    const QStringList righe = chart->printedFootnote(&printer, target.width(), target.height() / 3);
    QVERIFY(righe.size() > 3);
    QCOMPARE(righe.join(QString()), u"Metodo analitico: "_s + method + u"Analita: Piombo"_s
                                        + u"Campione: Acqua potabile"_s);
    const QFontMetricsF metrics(QFont(chart->font().family(), 7), &printer);
    for (const QString &riga : righe)
        QVERIFY2(metrics.horizontalAdvance(riga.trimmed()) <= target.width(), qPrintable(riga));

    ScriptedDialogsGuard dialogs;
    // The data tag names the file, with spaces turned into hyphens, e.g.
    // "nota-come-sullo-schermo.pdf".
    const QString pdf = m_dir.filePath(u"nota-%1.pdf"_s.arg(QString::fromLatin1(QTest::currentDataTag())).replace(u' ', u'-'));
    // The scripted dialog answers printCharts' file request with this path.
    dialogs->fileNames.enqueue(pdf);
    QVERIFY(printCharts(nullptr, &printer, {chart.get()}, u"Quorin 2006"_s, m_dir.path()));
    QProcess text;
    text.start(u"pdftotext"_s, {pdf, u"-"_s});
    // waitForFinished also fails when the process never starts, so a missing pdftotext skips the
    // rest instead of failing.
    if (!text.waitForFinished(10000) || text.exitCode() != 0)
        QSKIP("pdftotext is not available");
    const QString stampato = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString &word : method.split(u' ')) {
        // \b stops "voce0001" from matching inside "voce00010"; a count of exactly one means no
        // word was lost, cut or repeated on the page.
        QCOMPARE(stampato.count(QRegularExpression(u"\\b"_s + word + u"\\b"_s)), 1);
    }
    QVERIFY(stampato.contains(u"Campione: Acqua potabile"_s));
    QVERIFY(!stampato.contains(Ellipsis));
    // The PDF is copied out for inspection only when QUORIN_SCREENSHOTS is set.
    if (qEnvironmentVariableIsSet("QUORIN_SCREENSHOTS"))
        QFile::copy(pdf, u"/tmp/"_s + QFileInfo(pdf).fileName());
}

// A description of a million characters: the chart shows it at once, and the print cuts the
// note at a third of the chart's room with "…".
void TestNotaGrafico::descrizioneEnorme()
{
    const QString method = metodo(1'000'000);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<ChartView> chart(grafico(nota(method)));
    chart->resize(600, 400);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    // The limit is scaled by QUORIN_TIME_FACTOR so slower machines can allow more time.
    QVERIFY2(timer.elapsed() < 1500 * QUORIN_TIME_FACTOR, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(chart->shownFootnote().split(u"\r\n"_s).first().endsWith(Ellipsis));

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QRectF target = chartPageRect(*chart, printer);
    timer.restart();
    const QStringList righe = chart->printedFootnote(&printer, target.width(), target.height() / 3);
    QVERIFY2(timer.elapsed() < 1500 * QUORIN_TIME_FACTOR, qPrintable(QString::number(timer.elapsed())));
    const QFontMetricsF metrics(QFont(chart->font().family(), 7), &printer);
    QVERIFY(righe.size() > 5);
    // Line count times line spacing must fit in the third of the height that was passed in.
    QVERIFY(righe.size() * metrics.lineSpacing() <= target.height() / 3);
    QVERIFY2(righe.last().endsWith(Ellipsis), qPrintable(righe.last()));
    QVERIFY(metrics.horizontalAdvance(righe.last()) <= target.width());
    // mid(18) drops "Metodo analitico: ", which is 18 characters; the lines before the ellipsis
    // line must then be the start of the method.
    QVERIFY(method.startsWith(righe.mid(0, righe.size() - 1).join(QString()).mid(18)));
}

void TestNotaGrafico::tacchePerLarghezza_data()
{
    QTest::addColumn<double>("minimo");
    QTest::addColumn<double>("massimo");
    QTest::addColumn<int>("tacche");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<bool>("meno");
    // Eight-digit values 0.8 apart with the default format: at 400 px the labels cannot all fit,
    // so fewer ticks are expected.
    QTest::newRow("8 digits, 400 px") << 9999999.8 << 10000000.6 << 5 << QString() << 400 << true;
    QTest::newRow("8 digits, 1400 px") << 9999999.8 << 10000000.6 << 5 << QString() << 1400 << false;
    QTest::newRow("0 to 200, 250 px") << 0.0 << 200.0 << 11 << u"%.0f"_s << 250 << true;
    QTest::newRow("0 to 200, 700 px") << 0.0 << 200.0 << 11 << u"%.0f"_s << 700 << false;
}

// A value axis whose numbers have no room shows fewer of its ticks, every second one or fewer,
// none of its numbers cut; made wide enough, it shows them all again.
void TestNotaGrafico::tacchePerLarghezza()
{
    QFETCH(double, minimo);
    QFETCH(double, massimo);
    QFETCH(int, tacche);
    QFETCH(QString, formato);
    QFETCH(int, larghezza);
    QFETCH(bool, meno);
    std::unique_ptr<ChartView> chart(grafico(nota(u"HPLC"_s)));
    auto *x = qobject_cast<QValueAxis *>(chart->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(x);
    x->setRange(minimo, massimo);
    x->setTickCount(tacche);
    x->setLabelFormat(formato);
    chart->setAxisTitle(Qt::Horizontal, u"Curva di precisione"_s, 10);
    chart->resize(1400, 500);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    // At 1400 px every tick stays, so any later drop comes from the narrower width.
    QCOMPARE(x->tickCount(), tacche);
    chart->resize(larghezza, 300);
    QTRY_COMPARE(chart->chart()->size().width(), qreal(larghezza));
    QCOMPARE(chart->cutTexts(), QStringList());
    QCOMPARE(x->tickCount() < tacche, meno);
    // Thinning keeps ticks on the original positions: with 11 ticks there are 10 intervals, so 6,
    // 3 or 2 ticks pass; with 5 ticks, 3 or 2.
    QCOMPARE((tacche - 1) % (x->tickCount() - 1), 0);
    chart->resize(1400, 500);
    QTRY_COMPARE(x->tickCount(), tacche);
}

// The legend of three long names in a narrow chart takes more lines, every name whole.
void TestNotaGrafico::legendaACapo()
{
    std::unique_ptr<ChartView> chart(grafico(nota(u"HPLC"_s)));
    const QStringList nomi = {u"Curva livello superiore"_s, u"Curva livello centrale"_s,
                              u"Curva livello inferiore"_s};
    chart->chart()->series().first()->setName(nomi.first());
    for (const QString &nome : nomi.mid(1)) {
        auto *series = new QLineSeries;
        series->append({{0, 2}, {2, 1}});
        series->setName(nome);
        chart->chart()->addSeries(series);
    }
    chart->setLegendVisible(true);
    chart->resize(1400, 500);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    // At 1400 px the three names share one line, two spaces apart.
    QCOMPARE(chart->legendLines(), QStringList{nomi.join(u"  "_s)});
    for (int larghezza : {400, 200}) {
        chart->resize(larghezza, 300);
        QTRY_COMPARE(chart->chart()->size().width(), qreal(larghezza));
        const QStringList righe = chart->legendLines();
        QVERIFY2(righe.size() > 1, qPrintable(righe.join(u'|')));
        // After simplifying, the lines must give back the names in order with nothing lost;
        // cutTexts shows that nothing was elided.
        QCOMPARE(righe.join(u' ').simplified(), nomi.join(u' '));
        QCOMPARE(chart->cutTexts(), QStringList());
    }
    chart->setLegendVisible(false);
    // A hidden legend reports no lines.
    QCOMPARE(chart->legendLines(), QStringList());
}

// QTEST_MAIN creates the application; the moc include is needed because the Q_OBJECT class is
// declared in this file.
QTEST_MAIN(TestNotaGrafico)
#include "tst_notagrafico.moc"
