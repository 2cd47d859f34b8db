/*
 * Runs the laboratory-data dialog; the generated form holds the text fields, the preview label and
 * the ruled box around it. Form_Load reads the record through LeggiAnagrafica and keeps it as the
 * saved state. The logo buttons change the preview, the path and the no-logo flag. salva writes
 * the record through ScriviAnagrafica and takes the new state as saved, and reject compares the
 * shown record with that state to decide whether to ask about saving.
 */
#include "frame/frmAnagraf.h"
#include "ui_frmAnagraf.h"

#include "frame/Anagrafica.h"
#include "frame/ChiediSalvataggio.h"
#include "frame/Define.h"
#include "frame/WindowUtils.h"
#include "platform/dialogs/DialogFrame.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ModalDialog.h"

#include <QButtonGroup>
#include <QDir>
#include <QImageReader>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed ratio of 15 twips per pixel, so the twip limits from define() become the same pixel
// sizes on every screen.
constexpr int TwipsPerPixel = 15;
// The preview's place inside its ruled box, and one centimetre of the rulers.
constexpr int BoxLeft = 12;
constexpr int BoxTop = 12;

// The filter is written as description|patterns, lists both letter cases, and is turned into Qt
// filters by Dialogs::qtFilters.
constexpr QStringView FiltroLogo =
    u"Immagini BMP, GIF, JPEG, PNG|*.BMP;*.GIF;*.JPG;*.JPEG;*.PNG;*.bmp;*.gif;*.jpg;*.jpeg;*.png";

void messaggioErrore(QWidget *parent, const ErroreAnagrafica &errore, const QString &procedura)
{
    // Shows "Errore <numero> nella procedura frmAnagraf.<procedura>", then the description after a
    // blank line.
    Dialogs::message(parent, Dialogs::Icon::Critical, define().TitoloMsg,
                     u"Errore %1 nella procedura frmAnagraf.%2.\r\n\r\n%3"_s.arg(errore.numero)
                         .arg(procedura, errore.descrizione));
}

} // namespace

QImage CaricaLogo(const QString &path)
{
    // An empty path gives a null image without touching the disk.
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    // The format comes from the file's content rather than its suffix, so a PNG named .bmp is
    // accepted as PNG.
    reader.setDecideFormatFromContent(true);
    static const QList<QByteArray> formats = {"bmp", "gif", "jpeg", "png"};
    // format() is empty for content it cannot recognise, so such a file also ends here with a null
    // image.
    if (!formats.contains(reader.format().toLower()))
        return {};
    return reader.read();
}

frmAnagraf::frmAnagraf(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::frmAnagraf>())
{
    ui->setupUi(this);
    setDialogFrame(this);
    auto *optDim = new QButtonGroup(this);
    optDim->addButton(ui->optDim_0, 0);
    optDim->addButton(ui->optDim_1, 1);
    // idClicked passes the id registered above, 0 or 1, which is the index optDim_Click expects.
    connect(optDim, &QButtonGroup::idClicked, this, &frmAnagraf::optDim_Click);
    connect(ui->ObjOpen, &QPushButton::clicked, this, &frmAnagraf::ObjOpen_Click);
    connect(ui->ObjCancel, &QPushButton::clicked, this, &frmAnagraf::ObjCancel_Click);
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmAnagraf::cmdSave_Click);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog filters the box's events so that it can draw the frame and rulers at each of the
    // box's paints.
    ui->RiquadroLogo->installEventFilter(this);
    ui->Image1->move(BoxLeft, BoxTop);
}

frmAnagraf::~frmAnagraf() = default;

QLineEdit *frmAnagraf::txtFields(int index) const
{
    return findChild<QLineEdit *>(u"txtFields_%1"_s.arg(index));
}

QLabel *frmAnagraf::Image1() const
{
    return ui->Image1;
}

bool frmAnagraf::Form_Load()
{
    // Option 0 is chosen before the state is taken as saved, so a freshly opened window never
    // counts as changed.
    optDim_Click(0);
    Anagrafica record;
    ErroreAnagrafica errore;
    if (!LeggiAnagrafica(define().PathDB, record, errore)) {
        messaggioErrore(parentWidget(), errore, u"Form_Load"_s);
        return false;
    }
    PercorsoLogo = record.logoTxt;
    // The form must hold a txtFields_i line edit for every index below NumeroCampi.
    for (int i = 0; i < Anagrafica::NumeroCampi; ++i)
        txtFields(i)->setText(record.campi[i]);
    SenzaLogo = record.noLogo;
    // Taken as saved before the picture loads: only the path and the flag enter the record, so
    // loading the picture never counts as a change.
    prendiComeSalvato();
    CentraForm(this);
    if (!SenzaLogo) {
        const QImage picture = CaricaLogo(PercorsoLogo);
        // The logo counts as missing only when a path was given and yielded no picture; an empty
        // path simply shows nothing.
        m_logoMancante = !PercorsoLogo.isEmpty() && picture.isNull();
        mostraLogo(picture);
    }
    // With the no-logo choice no picture is loaded, the preview stays hidden, and the delete
    // button is disabled.
    ui->Image1->setVisible(!SenzaLogo);
    ui->ObjCancel->setEnabled(!SenzaLogo);
    return true;
}

// The preview takes the picture's own size, one screen pixel a picture pixel, cut to the
// report's logo limits each side on its own.
void frmAnagraf::LimitaAnteprima()
{
    // expandedTo keeps both sides non-negative. Each side is then cut on its own: with limits of
    // 377 x 94, a 600 x 50 picture becomes 377 x 50.
    QSize size = m_logo.size().expandedTo(QSize(0, 0));
    // The limits are in twips; dividing by 15 gives pixels, so a limit of 1500 twips becomes 100
    // pixels.
    const int maxHeight = define().AltezzaMaxLogo / TwipsPerPixel;
    const int maxWidth = define().LarghezzaMaxLogo / TwipsPerPixel;
    if (size.height() > maxHeight)
        size.setHeight(maxHeight);
    if (size.width() > maxWidth)
        size.setWidth(maxWidth);
    // Only the label shrinks. At option 0 the pixmap is cut at the label's edge; at option 1 it is
    // scaled into the label.
    ui->Image1->resize(size);
}

void frmAnagraf::mostraLogo(const QImage &picture)
{
    m_logo = picture;
    // A null picture clears the label so that the previous logo does not linger.
    if (picture.isNull())
        ui->Image1->clear();
    else
        ui->Image1->setPixmap(QPixmap::fromImage(picture));
    LimitaAnteprima();
    // Repaints the box so that the missing-logo notice follows the current state of
    // m_logoMancante.
    ui->RiquadroLogo->update();
}

// 0 "Dimensioni reali": the picture at its own size, cut at the limits; 1 "Intera immagine":
// the whole picture squeezed into the same clamped size.
void frmAnagraf::optDim_Click(int index)
{
    (index == 0 ? ui->optDim_0 : ui->optDim_1)->setChecked(true);
    // Scaled contents stretch the pixmap to the label's clamped size, which can change the
    // picture's proportions.
    ui->Image1->setScaledContents(index == 1);
    LimitaAnteprima();
    ui->Image1->update();
}

void frmAnagraf::ObjOpen_Click()
{
    Dialogs::FileRequest request;
    request.title = u"Apri"_s;
    request.folder = define().CartellaDoc;
    request.filters = Dialogs::qtFilters(FiltroLogo.toString());
    request.defaultSuffix = u"BMP"_s;
    const QString name = Dialogs::service().openFileName(this, request);
    // An empty name means the picker was cancelled, and nothing changes.
    if (name.isEmpty())
        return;
    const QImage picture = CaricaLogo(name);
    if (picture.isNull()) {
        // A path whose picture the reports could not print is never stored.
        Dialogs::message(this, Dialogs::Icon::Exclamation, define().TitoloMsg,
                         u"Il file %1 non contiene un'immagine leggibile.\r\n"
                         "Scegliere un'immagine BMP, GIF, JPEG o PNG."_s
                             .arg(QDir::toNativeSeparators(name)));
        return;
    }
    // The new picture is readable, so the notice goes away; clearing SenzaLogo means choosing a
    // file also undoes an earlier delete.
    m_logoMancante = false;
    mostraLogo(picture);
    SenzaLogo = false;
    ui->Image1->setVisible(true);
    PercorsoLogo = name;
    ui->ObjCancel->setEnabled(true);
}

// Drops the logo; the path stays, and saving stores it with the no-logo choice.
void frmAnagraf::ObjCancel_Click()
{
    m_logoMancante = false;
    mostraLogo(QImage());
    ui->Image1->setVisible(false);
    SenzaLogo = true;
    ui->ObjCancel->setEnabled(false);
}

void frmAnagraf::cmdSave_Click()
{
    salva();
}

bool frmAnagraf::salva()
{
    const Anagrafica record = recordMostrato();
    ErroreAnagrafica errore;
    if (!ScriviAnagrafica(define().PathDB, record, errore)) {
        messaggioErrore(this, errore, u"cmdSave"_s);
        return false;
    }
    // The next report prints the new logo.
    define().PathLogo = PercorsoLogo;
    // The written record becomes the saved state, so closing right after a save asks nothing.
    prendiComeSalvato();
    Dialogs::message(this, Dialogs::Icon::Information, define().TitoloMsg,
                     u"I dati sono stati salvati"_s);
    return true;
}

void frmAnagraf::reject()
{
    // ChiediSalvataggio returns NonModificato when modificato() is false; Sì runs the same salva
    // as the save button.
    switch (ChiediSalvataggio(this, modificato())) {
    case RispostaSalvataggio::Si:
        // A failed save has already shown its message; returning here keeps the dialog open.
        if (!salva())
            return;
        break;
    case RispostaSalvataggio::Annulla:
        return;
    case RispostaSalvataggio::No:
    case RispostaSalvataggio::NonModificato:
        break;
    }
    QDialog::reject();
}

Anagrafica frmAnagraf::recordMostrato() const
{
    Anagrafica record;
    for (int i = 0; i < Anagrafica::NumeroCampi; ++i)
        record.campi[i] = txtFields(i)->text();
    record.logoTxt = PercorsoLogo;
    record.noLogo = SenzaLogo;
    return record;
}

int frmAnagraf::opzioneDimensioni() const
{
    return ui->optDim_1->isChecked() ? 1 : 0;
}

bool frmAnagraf::modificato() const
{
    const Anagrafica record = recordMostrato();
    // The preview option counts too, although it is not part of the record, so changing only the
    // option still makes closing ask about saving.
    return record.campi != m_salvato.campi || record.logoTxt != m_salvato.logoTxt
           || record.noLogo != m_salvato.noLogo || opzioneDimensioni() != m_opzioneSalvata;
}

void frmAnagraf::prendiComeSalvato()
{
    m_salvato = recordMostrato();
    m_opzioneSalvata = opzioneDimensioni();
}

bool frmAnagraf::eventFilter(QObject *watched, QEvent *event)
{
    // Painting another widget is allowed here because that widget's paint event is in progress;
    // the filter draws first, then the event goes on to the box.
    if (watched == ui->RiquadroLogo && event->type() == QEvent::Paint)
        disegnaRiquadro();
    return QDialog::eventFilter(watched, event);
}

// The logo's room on the reports, 10 cm by 2.5 cm, with its two rulers.
void frmAnagraf::disegnaRiquadro()
{
    // The same twip-to-pixel sizes as LimitaAnteprima, so the white box matches the largest
    // possible preview.
    const int width = define().LarghezzaMaxLogo / TwipsPerPixel;
    const int height = define().AltezzaMaxLogo / TwipsPerPixel;
    // The width stands for 10 cm, so one centimetre is a tenth of it; the height ruler uses the
    // same centimetre.
    const double centimetre = width / 10.0;
    const QRect box(BoxLeft, BoxTop, width, height);

    QPainter painter(ui->RiquadroLogo);
    painter.fillRect(box, Qt::white);
    painter.setPen(QColor(128, 128, 128));
    // The grey outline is drawn just around the white area, starting one pixel above and to the
    // left of it.
    painter.drawRect(box.adjusted(-1, -1, 0, 0));

    painter.setPen(Qt::black);
    const int rulerY = box.bottom() + 8;
    painter.drawLine(box.left(), rulerY, box.right(), rulerY);
    // There are 21 ticks, one every half centimetre, and even i marks a whole centimetre with the
    // longer tick. With a width of 377, the centimetre is 37.7 and tick 3 falls at left +
    // int(56.55 + 0.5) = left + 57.
    for (int i = 0; i <= 20; ++i) {
        const int x = box.left() + int(i * centimetre / 2 + 0.5);
        painter.drawLine(x, rulerY, x, rulerY + (i % 2 == 0 ? 5 : 3));
    }
    painter.drawText(QRect(box.left(), rulerY + 5, width, 18), Qt::AlignCenter, u"10 cm"_s);

    const int rulerX = box.right() + 8;
    painter.drawLine(rulerX, box.top(), rulerX, box.bottom());
    // Six ticks at half-centimetre steps from the top, the last one (i = 5) at the 2.5 cm mark.
    for (int i = 0; i <= 5; ++i) {
        const int y = box.top() + int(i * centimetre / 2 + 0.5);
        painter.drawLine(rulerX, y, rulerX + (i % 2 == 0 ? 5 : 3), y);
    }
    painter.drawText(QRect(rulerX + 8, box.top(), 60, height), Qt::AlignVCenter | Qt::AlignLeft,
                     u"2.5 cm"_s);

    // The notice appears only for a stored path that failed to load, and disappears once no logo
    // is chosen.
    if (m_logoMancante && !SenzaLogo) {
        painter.setPen(QColor(160, 0, 0));
        painter.drawText(box.adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap,
                         u"Immagine del logo non disponibile:\n%1"_s.arg(
                             QDir::toNativeSeparators(PercorsoLogo)));
    }
}

void MostraAnagrafica(QWidget *parent)
{
    ModalDialog<frmAnagraf> window(parent);
    // When the record cannot be read, Form_Load has already shown its message and the dialog is
    // never shown.
    if (window->Form_Load())
        window.exec();
}
