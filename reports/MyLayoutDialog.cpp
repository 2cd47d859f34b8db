/*
 * Fills the layout dialog from a chart's print settings and writes them back only when all four
 * margins parse. TestoMargine and LeggiMargine convert between a float and the text the user sees
 * or types.
 */
#include "reports/MyLayoutDialog.h"

#include "platform/dialogs/DialogFrame.h"
#include "ui_MyLayoutDialog.h"

#include "frame/Define.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/Dialogs.h"

#include <QKeyEvent>

#include <charconv>
#include <cmath>
#include <string>

using namespace Qt::Literals::StringLiterals;

QString TestoMargine(float value)
{
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back as the same float, so 1.5f
    // becomes "1.5", then "1,5" where the decimal character is a comma.
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, int(res.ptr - buffer));
    const QString sep = CarattereDecimale();
    text.replace(u'.', sep);
    return text;
}

bool LeggiMargine(const QString &text, float *value)
{
    QString t = text.trimmed();
    // Either separator is accepted. After the checks only digits and at most one dot remain, so a
    // sign, an exponent or inner spaces are refused before parsing: "1,5" gives 1.5, while "-1"
    // and "1e2" give false.
    t.replace(u',', u'.');
    if (t.isEmpty() || t.count(u'.') > 1)
        return false;
    for (QChar c : std::as_const(t)) {
        if (!c.isDigit() && c != u'.')
            return false;
    }
    const std::string s = t.toStdString();
    float v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be consumed, and a value too large for a float fails with an
    // out-of-range error; *value is written only on success.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v) || v < 0)
        return false;
    *value = v;
    return true;
}

MyLayoutDialog::MyLayoutDialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::MyLayoutDialog>())
{
    ui->setupUi(this);
    setDialogFrame(this);
    connect(ui->Command1, &QPushButton::clicked, this, &MyLayoutDialog::accept);
    connect(ui->Command2, &QPushButton::clicked, this, &MyLayoutDialog::reject);
}

MyLayoutDialog::~MyLayoutDialog() = default;

void MyLayoutDialog::setGraf(ChartView *chart)
{
    oGraf = chart;
    // With no chart the controls keep their designed state.
    if (!chart)
        return;
    const ChartPrintSettings &s = chart->printSettings;
    (s.orientation == 0 ? ui->OptOri_0 : ui->OptOri_1)->setChecked(true);
    ui->TxtSin->setText(TestoMargine(s.left));
    ui->TxtDes->setText(TestoMargine(s.right));
    ui->TxtAlt->setText(TestoMargine(s.top));
    ui->TxtBas->setText(TestoMargine(s.bottom));
    (s.size == 0 ? ui->OptSca_0 : ui->OptSca_1)->setChecked(true);
    (s.layoutForPrinter ? ui->OptLay_1 : ui->OptLay_0)->setChecked(true);
}

void MyLayoutDialog::accept()
{
    struct Margine {
        QLineEdit *box;
        const char16_t *name;
        float value = 0;
    };
    Margine margini[] = {{ui->TxtSin, u"sinistro"}, {ui->TxtDes, u"destro"},
                         {ui->TxtAlt, u"alto"}, {ui->TxtBas, u"basso"}};
    // The margins are checked in the order left, right, top, bottom, and the first bad one is
    // reported, focused and selected. Nothing is written until all four pass, so a refused OK
    // never leaves the settings half changed.
    for (Margine &m : margini) {
        if (!LeggiMargine(m.box->text(), &m.value)) {
            Dialogs::message(this, Dialogs::Icon::Exclamation, define().TitoloMsg,
                             u"Il margine %1 deve essere un numero di centimetri, zero o più."_s
                                 .arg(QString::fromUtf16(m.name)));
            m.box->setFocus();
            m.box->selectAll();
            return;
        }
    }
    // With no chart the dialog still closes as accepted, writing nothing.
    if (oGraf) {
        ChartPrintSettings &s = oGraf->printSettings;
        s.orientation = ui->OptOri_0->isChecked() ? 0 : 1;
        s.left = margini[0].value;
        s.right = margini[1].value;
        s.top = margini[2].value;
        s.bottom = margini[3].value;
        s.size = ui->OptSca_0->isChecked() ? 0 : 1;
        s.layoutForPrinter = ui->OptLay_1->isChecked();
    }
    QDialog::accept();
}

void MyLayoutDialog::keyPressEvent(QKeyEvent *event)
{
    // The dialog has no cancel key: Esc does nothing, Enter presses "Annulla".
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
