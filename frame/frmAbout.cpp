/*
 * Builds the About box in code: the emblem on the left, then the title, version, maker and
 * consultant texts on the right, a rule, and OK. The constructor lays out the widgets and then
 * calls Form_Load to fill the texts. paintEvent draws the graded background under them, and
 * MostraInformazioni runs the box modal.
 */
#include "frame/frmAbout.h"

#include "frame/Define.h"
#include "frame/Help.h"
#include "frame/TitleArtwork.h"
#include "frame/WindowUtils.h"
#include "platform/dialogs/ModalDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The maker and the consultant named in the credits.
constexpr QStringView Produttore = u"Software Esempio S.r.l.";
constexpr QStringView IndirizzoProduttore = u"Via della Scienza 1 - 00000 Città Esempio";
constexpr QStringView EmailProduttore = u"info@example.com";
constexpr QStringView Consulente = u"Mario Rossi";

} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmAbout"_s);
    // Every label is created as a child of the dialog and given an object name, so it can be found
    // by that name.
    const auto label = [this](const QString &name) {
        auto *l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    Image1 = label(u"Image1"_s);
    Image1->setPixmap(EmblemaProgramma());
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblTitle = label(u"lblTitle"_s);
    QFont titleFont(u"Arial"_s, 12, QFont::Bold);
    lblTitle->setFont(titleFont);
    lblVersion = label(u"lblVersion"_s);
    lblDescription = label(u"lblDescription"_s);
    lblConsulente = label(u"lblConsulente"_s);

    // autoDefault is off so that focusing this button never makes it take Enter; OK stays the
    // default button.
    cmdZel = new QPushButton(Consulente.toString(), this);
    cmdZel->setObjectName(u"cmdZel"_s);
    cmdZel->setAutoDefault(false);
    cmdOK = new QPushButton(u"OK"_s, this);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(90);
    auto *line = new QFrame(this);
    line->setObjectName(u"Line1"_s);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdZel, &QPushButton::clicked, this, [] {
        // The path is built at click time from the program folder that define() holds at that
        // moment.
        ApriDocumento(define().CartellaProgramma + u"/Zel.pdf"_s, define().MsgAcrobat, 3);
    });

    auto *texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addSpacing(10);
    texts->addWidget(lblDescription);
    texts->addSpacing(10);
    auto *consultant = new QHBoxLayout;
    consultant->addWidget(lblConsulente, 1);
    consultant->addWidget(cmdZel, 0, Qt::AlignBottom);
    texts->addLayout(consultant);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 14);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(12);
    grid->setColumnMinimumWidth(1, 380);
    grid->addWidget(Image1, 0, 0, Qt::AlignTop);
    grid->addLayout(texts, 0, 1);
    grid->addWidget(line, 1, 0, 1, 2);
    grid->addWidget(cmdOK, 2, 1, Qt::AlignRight);
    // SetFixedSize pins the dialog to its layout's size hint, so the box cannot be resized; column
    // 1 is kept at least 380 pixels wide.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
}

void frmAbout::Form_Load()
{
    const QString title = define().TitoloMsg;
    setWindowTitle(u"Informazioni su "_s + title);
    // The arg calls are chained, so each number fills the lowest %n still left; for example, 1, 4
    // and 0 give "Versione 1.4.0".
    lblVersion->setText(u"Versione %1.%2.%3"_s.arg(QUORIN_VERSION_MAJOR)
                            .arg(QUORIN_VERSION_MINOR)
                            .arg(QUORIN_VERSION_PATCH));
    lblTitle->setText(title);
    // The maker's lines are joined with line feeds into a single multi-line label.
    lblDescription->setText(QStringList{u"Realizzato da:"_s, Produttore.toString(),
                                        IndirizzoProduttore.toString(),
                                        u"e-mail  "_s + EmailProduttore.toString()}
                                .join(u'\n'));
    lblConsulente->setText(u"Consulente per la parte chimico-statistica:\nDott. "_s + Consulente.toString());
}

void frmAbout::paintEvent(QPaintEvent *)
{
    // Bands are 35 twips high, starting near white. Each band takes 1 off red and green and
    // nothing off blue, so the colour turns bluer downwards. At 96 dpi a band is about 2.3 pixels
    // high.
    Sfuma(this, 35, 250, 250, 255, 1, 1, 0);
}

void MostraInformazioni(QWidget *parent)
{
    // ModalDialog holds the box, and exec blocks until OK or the close box ends it.
    ModalDialog<frmAbout> box(parent);
    box.exec();
}
