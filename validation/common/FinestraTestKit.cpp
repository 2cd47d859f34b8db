// The parts of the frame that the windows build with: the tab pages and the Info frame.
#include "validation/common/FinestraTest.h"

#include "validation/common/Controlli.h"
#include "validation/common/SchedaScorrevole.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The background colour of the tab pages that aggiungiScheda builds, so every page gets the same
// one.
constexpr QColor ColoreSchede(244, 238, 177);

} // namespace

// Lays out one label and one line edit per caption in a grid with coppie label/field pairs per
// row, and returns the labels in caption order. For example, with coppie 2 the third caption (i =
// 2) goes to row 2/2 = 1, label in column (2%2)*2 = 0 and field in column 1.
QList<QLabel *> FinestraTest::creaCampiInfo(QWidget *frame, const QStringList &captions, int coppie,
                                            const QString &nomeEtichette)
{
    auto *layout = new QGridLayout(frame);
    QList<QLabel *> etichette;
    // The new fields continue the numbering of aInputData. If it already holds 4 fields, the first
    // caption's field is named aInputData_4 and passes index 4 to collegaCampoIntestazione.
    const qsizetype primo = aInputData.size();
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const qsizetype indice = primo + i;
        QLabel *label = Etichetta(frame, u"%1_%2"_s.arg(nomeEtichette).arg(indice), captions.at(i));
        auto *field = new QLineEdit(frame);
        field->setObjectName(u"aInputData_%1"_s.arg(indice));
        aInputData.append(field);
        etichette.append(label);
        const int row = int(i) / coppie;
        const int col = (int(i) % coppie) * 2;
        layout->addWidget(label, row, col);
        layout->addWidget(field, row, col + 1);
        // Only the field columns stretch, so the labels keep their natural width.
        layout->setColumnStretch(col + 1, 1);
    }
    // Wired once they all exist: a change of one may read the others.
    for (qsizetype i = 0; i < captions.size(); ++i)
        collegaCampoIntestazione(aInputData.at(primo + i), int(primo + i));
    return etichette;
}

// Adds the "Info/Conclusioni" tab with the header frame on top and the conclusions frame below it,
// which takes the spare height (stretch 1). The conclusions box is stored in cConcl, which
// mostraConclusioni fills and svuotaRisultati clears.
SchedaConclusioni FinestraTest::creaSchedaConclusioni(const QString &nomeIntestazione,
                                                      const QString &nomeConclusioni, bool conUnita)
{
    QWidget *page = aggiungiScheda(u"Info/Conclusioni"_s);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    SchedaConclusioni scheda;
    // The header fields come first, so that they come first in the tab order.
    scheda.intestazione = Riquadro(page, nomeIntestazione, QString());
    scheda.didascalie = creaCampiInfo(scheda.intestazione, DidascalieIntestazione(conUnita));
    layout->addWidget(scheda.intestazione);
    scheda.conclusioni = Riquadro(page, nomeConclusioni, u"Conclusioni"_s);
    cConcl = CasellaConclusioni(scheda.conclusioni);
    layout->addWidget(scheda.conclusioni, 1);
    return scheda;
}

QWidget *FinestraTest::aggiungiScheda(const QString &caption)
{
    auto *page = new QWidget;
    // The page is named after the tab count before it is added, so the first page is SSTab1_0.
    page->setObjectName(u"SSTab1_%1"_s.arg(SSTab1->count()));
    // Without auto-fill the palette's Window colour would not be painted behind the page.
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, ColoreSchede);
    page->setPalette(pal);
    // The tab holds the SchedaScorrevole wrapper, not the returned page, so SSTab1->widget(i) is
    // the wrapper.
    SSTab1->addTab(new SchedaScorrevole(page), caption);
    return page;
}
