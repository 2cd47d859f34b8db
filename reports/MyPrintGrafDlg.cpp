/*
 * Asks which language a chart prints in and, for the regression chart, whether to print it, its
 * proportionality chart, or both; then prints them on the current printer. StampaGrafico sets the
 * chart before showing the dialog. On OK it applies the chosen language through ChartOwners and
 * collects the charts to print. Imposta changes the shared current printer, and Layout edits print
 * settings through MyLayoutDialog. Each show or reactivation refreshes the printer name and
 * whether the chart choice appears.
 */
#include "reports/MyPrintGrafDlg.h"

#include "frame/ChartOwners.h"
#include "frame/Define.h"
#include "frame/TestWindowRegistry.h"
#include "platform/chart/ChartPrinting.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/DialogFrame.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ModalDialog.h"
#include "platform/dialogs/StampanteCorrente.h"
#include "reports/FlagPictures.h"
#include "reports/MyLayoutDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView GraficoRegressione = u"VtGrafRegr";
constexpr QStringView GraficoProporzionalita = u"VtGrafProp";

void sfondo(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(192, 255, 255));
    w->setPalette(p);
    // A check box fills with the button colour unless told otherwise.
    w->setBackgroundRole(QPalette::Window);
    w->setAutoFillBackground(true);
}

} // namespace

MyPrintGrafDlg::MyPrintGrafDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"MyPrintGrafDlg"_s);
    setWindowTitle(u"Stampa grafico"_s);
    sfondo(this);

    Frame1 = new QGroupBox(u"Scegli la lingua del grafico"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    sfondo(Frame1);
    auto *lingue = new QHBoxLayout(Frame1);
    const QString nomi[2] = {u"Italiano"_s, u"English"_s};
    // The flags are checkable auto-exclusive tool buttons sharing one group box, so checking one
    // unchecks the other; the icon size is the flag picture's, 60 × 41.
    for (qint16 i = 0; i < 2; ++i) {
        OptLan[i] = new QToolButton(Frame1);
        OptLan[i]->setObjectName(u"OptLan_%1"_s.arg(i));
        OptLan[i]->setCheckable(true);
        OptLan[i]->setAutoExclusive(true);
        OptLan[i]->setAutoRaise(true);
        OptLan[i]->setIconSize(BandieraItaliana(false).size());
        OptLan[i]->setToolTip(nomi[i]);
        lingue->addWidget(OptLan[i]);
        // Whatever checks a flag (a click, the keyboard, a script) chooses its language.
        connect(OptLan[i], &QToolButton::toggled, this, [this, i](bool on) {
            if (on)
                sceltaLingua(i);
        });
    }
    // The picture box that a flag's focus calls: kept out of sight, it shows no third flag.
    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(u"Picture1"_s);
    Picture1->hide();

    Frame2 = new QGroupBox(u"Grafico da stampare"_s, this);
    Frame2->setObjectName(u"Frame2"_s);
    sfondo(Frame2);
    auto *grafici = new QVBoxLayout(Frame2);
    const QString titoli[2] = {u"Regressione"_s, u"Proporzionalità"_s};
    for (int i = 0; i < 2; ++i) {
        Check1[i] = new QCheckBox(titoli[i], Frame2);
        Check1[i]->setObjectName(u"Check1_%1"_s.arg(i));
        // Both charts start selected.
        Check1[i]->setChecked(true);
        sfondo(Check1[i]);
        grafici->addWidget(Check1[i]);
    }

    Label1 = new QLabel(u"Stampante:"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Label2 = new QLabel(this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setMinimumWidth(200);
    Command4 = new QPushButton(u"Imposta..."_s, this);
    Command4->setObjectName(u"Command4"_s);
    Command3 = new QPushButton(u"Layout..."_s, this);
    Command3->setObjectName(u"Command3"_s);
    Command1 = new QPushButton(u"OK"_s, this);
    Command1->setObjectName(u"Command1"_s);
    Command1->setDefault(true);
    Command2 = new QPushButton(u"Annulla"_s, this);
    Command2->setObjectName(u"Command2"_s);
    // Only OK stays a default button, so Enter presses OK.
    for (QPushButton *b : {Command2, Command3, Command4})
        b->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Frame1, 0, 0, 1, 2);
    grid->addWidget(Frame2, 1, 0, 1, 2);
    auto *stampante = new QHBoxLayout;
    stampante->addWidget(Label1);
    stampante->addWidget(Label2, 1);
    grid->addLayout(stampante, 2, 0, 1, 2);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(Command4);
    comandi->addWidget(Command3);
    comandi->addStretch();
    comandi->addWidget(Command1);
    comandi->addWidget(Command2);
    grid->addLayout(comandi, 3, 0, 1, 2);
    setDialogFrame(this);

    connect(Command1, &QPushButton::clicked, this, &MyPrintGrafDlg::ok);
    connect(Command2, &QPushButton::clicked, this, &MyPrintGrafDlg::reject);
    connect(Command3, &QPushButton::clicked, this, &MyPrintGrafDlg::layout);
    connect(Command4, &QPushButton::clicked, this, &MyPrintGrafDlg::impostaStampante);

    // Every opening starts in English.
    OptLan[1]->setChecked(true);
    sceltaLingua(1);
}

void MyPrintGrafDlg::showEvent(QShowEvent *event)
{
    // Refreshed on every show, because the printer may have changed since the dialog was built.
    attiva();
    QDialog::showEvent(event);
}

void MyPrintGrafDlg::changeEvent(QEvent *event)
{
    // Reactivation, for example after another window changed the printer, refreshes the name as
    // well.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        attiva();
    QDialog::changeEvent(event);
}

void MyPrintGrafDlg::attiva()
{
    Label2->setText(printerDisplayName(StampanteCorrente()));
    // The chart choice appears only for the regression chart; for any other chart, or with no
    // chart, it stays hidden.
    Frame2->setVisible(oGraf && oGraf->objectName() == GraficoRegressione);
}

void MyPrintGrafDlg::sceltaLingua(qint16 indice)
{
    m_lingua = indice;
    // The chosen flag shows its corner turned down.
    OptLan[0]->setIcon(BandieraItaliana(indice == 0));
    OptLan[1]->setIcon(BandieraInglese(indice == 1));
}

void MyPrintGrafDlg::ok()
{
    // The result is ignored: with no registered owner the chart keeps its language and the dialog
    // still accepts.
    ChartOwners::applyLanguage(oGraf, m_lingua);
    accept();
}

void MyPrintGrafDlg::impostaStampante()
{
    if (Dialogs::service().printerSetup(this, &StampanteCorrente()))
        Label2->setText(printerDisplayName(StampanteCorrente()));
}

ChartView *MyPrintGrafDlg::graficoProporzionalita() const
{
    if (!oGraf || oGraf->objectName() != GraficoRegressione)
        return nullptr;
    // Each ancestor is searched through all of its descendants, so the nearest ancestor holding a
    // chart of that name supplies it.
    for (QWidget *w = oGraf->parentWidget(); w; w = w->parentWidget()) {
        if (auto *prop = w->findChild<ChartView *>(GraficoProporzionalita.toString()))
            return prop;
    }
    return nullptr;
}

void MyPrintGrafDlg::layout()
{
    if (!oGraf)
        return;
    ModalDialog<MyLayoutDialog> dialog(this);
    dialog->setGraf(oGraf);
    dialog.exec();
    if (!dialog)
        return;
    // A selected proportionality chart gets a copy of the settings just accepted, so both charts
    // print alike; an unselected one keeps its own.
    if (Check1[1]->isChecked()) {
        if (ChartView *prop = graficoProporzionalita())
            prop->printSettings = oGraf->printSettings;
    }
}

QList<ChartView *> MyPrintGrafDlg::graficiDaStampare() const
{
    if (!oGraf)
        return {};
    // Any chart other than the regression chart prints alone, whatever the check boxes say.
    if (oGraf->objectName() != GraficoRegressione)
        return {oGraf};
    QList<ChartView *> charts;
    if (Check1[0]->isChecked())
        charts << oGraf;
    // A proportionality chart that cannot be found is skipped; with both boxes cleared the list is
    // empty.
    if (Check1[1]->isChecked()) {
        if (ChartView *prop = graficoProporzionalita())
            charts << prop;
    }
    return charts;
}

bool MyPrintGrafDlg::StampaGrafico(QWidget *parent, ChartView *chart)
{
    ModalDialog<MyPrintGrafDlg> dialog(parent);
    // Set before exec, so the first show already hides or shows the chart choice for this chart.
    dialog->oGraf = chart;
    if (dialog.exec() != QDialog::Accepted || !dialog)
        return false;
    const QList<ChartView *> charts = dialog->graficiDaStampare();
    // With nothing selected nothing is printed and false is returned.
    if (charts.isEmpty())
        return false;
    return printCharts(parent, &StampanteCorrente(), charts, define().TitoloMsg, define().CartellaDoc,
                       TestWindowRegistry::printName(parent));
}
