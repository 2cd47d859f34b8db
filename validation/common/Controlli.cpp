#include "validation/common/Controlli.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

QLabel *Etichetta(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLabel *EtichettaRisultato(QWidget *parent, const QString &name)
{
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
    return QString(text).replace(u"\r\n"_s, u"\n"_s);
}

QPlainTextEdit *CasellaConclusioni(QWidget *frame)
{
    auto *layout = new QVBoxLayout(frame);
    auto *box = new QPlainTextEdit(frame);
    box->setObjectName(u"cConcl"_s);
    box->setReadOnly(true);
    layout->addWidget(box);
    return box;
}
