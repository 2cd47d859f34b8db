// The parts of the frame that the windows build with: the Info frame and the document glue.
#include "validation/common/FinestraTest.h"

#include "validation/common/Controlli.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

QList<QLabel *> FinestraTest::creaCampiInfo(QWidget *frame, const QStringList &captions, int coppie,
                                            const QString &nomeEtichette)
{
    auto *layout = new QGridLayout(frame);
    QList<QLabel *> etichette;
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
        layout->setColumnStretch(col + 1, 1);
    }
    // Wired once they all exist: a change of one may read the others.
    for (qsizetype i = 0; i < captions.size(); ++i)
        collegaCampoIntestazione(aInputData.at(primo + i), int(primo + i));
    return etichette;
}

EsitoFile FinestraTest::leggiNellaFinestra(const QString &fileName,
                                           const std::function<EsitoFile(const QString &)> &leggi,
                                           const std::function<void()> &riempi)
{
    const EsitoFile esito = leggi(fileName);
    nuovoDocumento();
    risultatiDaRicalcolare();
    if (!esito.riuscito())
        return esito;
    riempi();
    impostaNomeDocumento(fileName);
    return {};
}

EsitoFile FinestraTest::scriviDallaFinestra(const QString &fileName, const QByteArray &testo)
{
    // A document the readers would refuse is not written: it could not be opened again.
    if (testo.size() > MaxDimensioneDocumento)
        return {u"il documento sarebbe di %1 byte, più dei %2 che un documento può avere: "
                u"accorcia le descrizioni"_s.arg(testo.size()).arg(MaxDimensioneDocumento)};
    const EsitoFile esito = ScriviFileDocumento(fileName, testo);
    if (!esito.riuscito())
        return esito;
    impostaNomeDocumento(fileName);
    // The header fields show what the file holds ("?" for a character it cannot hold), and that
    // is the unmodified document.
    for (QLineEdit *field : std::as_const(aInputData)) {
        const QString scritto = TestoScritto(field->text());
        if (scritto != field->text())
            field->setText(scritto);
    }
    azzeraModifiche();
    return esito;
}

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
