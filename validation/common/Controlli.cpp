/*
 * Builders for the widgets the test windows share: named captions, result labels, frames, size
 * fields, the conclusions box and the two-column data page. Each creates its widgets under the
 * given parent, so Qt's parent ownership deletes them with it, and sets the given object name.
 */
#include "validation/common/Controlli.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

QLabel *Etichetta(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLabel *EtichettaRisultato(QWidget *parent, const QString &name)
{
    // The label shows "0" until a calculation writes it; the minimum width of 120 keeps the panel
    // from collapsing to that one digit.
    QLabel *label = Etichetta(parent, name, u"0"_s);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(pal);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(120);
    return label;
}

QGroupBox *Riquadro(QWidget *parent, const QString &name, const QString &caption)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QString TestoPerCasella(const QString &text)
{
    // Works on a copy; only CR LF pairs become LF, and a lone CR stays as it is.
    return QString(text).replace(u"\r\n"_s, u"\n"_s);
}

QPlainTextEdit *CasellaConclusioni(QWidget *frame)
{
    // The layout is installed on frame, so the box fills it; Qt accepts it only when frame has no
    // layout yet.
    auto *layout = new QVBoxLayout(frame);
    auto *box = new QPlainTextEdit(frame);
    box->setObjectName(u"cConcl"_s);
    box->setReadOnly(true);
    // Read only, with a caret the arrows move: the keyboard in it shows, and Ctrl+C copies.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The spaced title of the conclusions stays on one line: a narrow window scrolls the page
    // rather than break the title between its letters.
    int titolo = 0;
    // The width taken is the wider of the Italian and English titles in the box's own font.
    for (const QString &t : {u"C O N V A L I D A   D E L   M E T O D O   A N A L I T I C O"_s,
                             u"V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D"_s})
        titolo = std::max(titolo, box->fontMetrics().horizontalAdvance(t));
    // Adds the document margin on both sides, rounded up, the frame on both sides, the scrollbar's
    // width and 4 pixels, so the title fits on one line even with the bar shown.
    box->setMinimumWidth(titolo + int(std::ceil(2 * box->document()->documentMargin()))
                         + 2 * box->frameWidth() + box->verticalScrollBar()->sizeHint().width() + 4);
    layout->addWidget(box);
    return box;
}

QLineEdit *CasellaDimensione(QWidget *parent, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setFixedWidth(36);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

QStringList DidascalieIntestazione(bool conUnita)
{
    QStringList captions{u"Metodo analitico"_s, u"Analita"_s, u"Campione"_s};
    if (conUnita)
        captions << u"U.M. della conc. dell'analita"_s;
    return captions;
}

ColonneDati CreaColonneDati(QWidget *page)
{
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    // The column layouts are created without a parent and adopted by the row layout; the right one
    // has stretch 1, so all spare width goes to the data.
    ColonneDati colonne{new QVBoxLayout, new QVBoxLayout};
    colonne.sinistra->setSpacing(8);
    colonne.destra->setSpacing(8);
    layout->addLayout(colonne.sinistra);
    layout->addLayout(colonne.destra, 1);
    return colonne;
}
