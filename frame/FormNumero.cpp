/*
 * Runs the number-format dialog. On show it fills its two digit-only fields from oGrid. OK checks
 * the fields with ControllaFormatoNumeri, then against the integer digits the window's data need;
 * it either keeps the dialog open on the field to mend or stores NumInteger, NumDecimal and
 * NumberFormat and accepts. Cancelling clears NumberFormat, which is how the caller tells the two
 * outcomes apart.
 */
#include "frame/FormNumero.h"
#include "ui_FormNumero.h"

#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "platform/dialogs/DialogFrame.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grid/SpreadGrid.h"

#include <QRegularExpressionValidator>

using namespace Qt::Literals::StringLiterals;

FormNumero::FormNumero(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::FormNumero>())
{
    m_ui->setupUi(this);
    setDialogFrame(this);
    // Digits only: every other key is dropped.
    for (QLineEdit *field : {m_ui->NumForm_0, m_ui->NumForm_1})
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), field));
    connect(m_ui->Command1_0, &QPushButton::clicked, this, &FormNumero::ok);
    connect(m_ui->Command1_1, &QPushButton::clicked, this, &FormNumero::reject);
}

FormNumero::~FormNumero() = default;

void FormNumero::showEvent(QShowEvent *event)
{
    // Without a grid the fields keep their current text.
    if (oGrid) {
        m_ui->NumForm_0->setText(QString::number(oGrid->integerDigits()));
        m_ui->NumForm_1->setText(QString::number(oGrid->decimals()));
    }
    QDialog::showEvent(event);
}

void FormNumero::ok()
{
    const QString interi = m_ui->NumForm_0->text();
    const QString decimali = m_ui->NumForm_1->text();
    std::optional<QString> message = ControllaFormatoNumeri(interi, decimali);
    // toInt gives 0 for an empty field, so i and d are trusted only after the checks pass; before
    // that d only helps pick the field to focus.
    const int i = interi.toInt();
    const int d = decimali.toInt();
    if (!message) {
        // InteriRichiesti takes precedence over oGrid; with neither, 1 is required, which the
        // first check already ensures. Example: richiesti 4 refuses i = 3 whatever d is.
        const int richiesti = InteriRichiesti ? InteriRichiesti(d)
                                              : oGrid ? oGrid->integerDigitsNeeded(d) : 1;
        message = ControllaInteriRichiesti(i, d, richiesti);
    }
    if (message) {
        Dialogs::message(this, Dialogs::Icon::Exclamation, define().TitoloMsg, *message,
                         Dialogs::Buttons::Ok);
        // The dialog stays open on the field to mend: the decimals when they are missing or
        // alone leave no digit for the integers, the integers otherwise.
        const bool suiDecimali = (decimali.trimmed().isEmpty() && !interi.trimmed().isEmpty())
                                 || d >= MaxCifreFormato;
        QLineEdit *campo = suiDecimali ? m_ui->NumForm_1 : m_ui->NumForm_0;
        campo->setFocus();
        campo->selectAll();
        return;
    }
    NumInteger = qint16(i);
    NumDecimal = qint16(d);
    // The pattern takes the program's decimal character, so with ',' as that character, i = 3 and
    // d = 2 give "##0,00".
    NumberFormat = ModelloNumero(NumInteger, NumDecimal, CarattereDecimale());
    accept();
}

void FormNumero::reject()
{
    NumberFormat.clear();
    QDialog::reject();
}
