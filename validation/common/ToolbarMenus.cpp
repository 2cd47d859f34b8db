/*
 * Builds the toolbar and status bar shared by the test windows and keeps them in step with the
 * application. The toolbar comes from a fixed button list, and each action keeps its key in its
 * data, where PulsanteToolbar finds it. Status panels come from the window's MnuMetod actions,
 * keyed by ChiavePannello; AggiornaStatusBar then insets each panel whose window the registry host
 * has open. Saving, printing and calculating are enabled or disabled together, on the toolbar and
 * in the menus.
 */
#include "validation/common/ToolbarMenus.h"

#include "frame/TestWindowRegistry.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/ImageList.h"
#include "validation/common/PanelStatusBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

namespace {


struct Pulsante {
    QString key;      // empty for a separator
    QString tooltip;
};

// The list's order is the toolbar's order; each empty entry becomes a separator.
const QList<Pulsante> &pulsanti()
{
    static const QList<Pulsante> list = {
        {u"New"_s, u"Nuovo file"_s},
        {u"Open"_s, u"Apri file"_s},
        {u"Save"_s, u"Salva file"_s},
        {},
        {u"Cut"_s, u"Taglia"_s},
        {u"Copy"_s, u"Copia"_s},
        {u"Paste"_s, u"Incolla"_s},
        {},
        {u"Print"_s, u"Stampa report"_s},
        {u"PrintGraph"_s, u"Stampa grafico"_s},
        {},
        {u"Sum"_s, u"Calcola risultati"_s},
        {},
        {u"Plan"_s, u"Descrizione metodo"_s},
        {u"StatPar"_s, u"Parametri statistica"_s},
        {u"Help"_s, u"Guida"_s},
        {},
        {u"ICH"_s, u"Normativa di riferimento ICH"_s},
        {u"Libro"_s, u"Testo di riferimento K.Quendri"_s},
        {},
        {u"Exit"_s, u"Chiudi"_s},
    };
    return list;
}

// The seven window-switcher keys and the windows they stand for.
const QList<std::pair<QString, QString>> &pannelli()
{
    static const QList<std::pair<QString, QString>> list = {
        {u"Spec"_s, u"Spec"_s}, {u"Tara"_s, u"Tara"_s}, {u"Ripe"_s, u"Prec"_s},
        {u"Accu"_s, u"Accu"_s}, {u"Limi"_s, u"Limi"_s}, {u"Ripr"_s, u"Ripr"_s},
        {u"Prin"_s, u"Prin"_s},
    };
    return list;
}

} // namespace

void MakeFlat(QToolBar *toolbar)
{
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->setStyleSheet(u"QToolBar { border: none; }"_s);
}

void CreaToolbar(QToolBar *toolbar, bool conGrafici)
{
    for (const Pulsante &p : pulsanti()) {
        if (p.key.isEmpty()) {
            toolbar->addSeparator();
            continue;
        }
        // Without charts the graph button is left out, while the separators around it stay.
        if (p.key == u"PrintGraph" && !conGrafici)
            continue;
        QAction *a = toolbar->addAction(ImageList1(p.key), p.tooltip);
        a->setObjectName(u"Toolbar1_"_s + p.key);
        // The key, not the text or the object name, is what PulsanteToolbar matches.
        a->setData(p.key);
        a->setToolTip(p.tooltip);
        a->setStatusTip(p.tooltip);
    }
}

QAction *PulsanteToolbar(QToolBar *toolbar, const QString &key)
{
    for (QAction *a : toolbar->actions()) {
        // Separators are skipped; the first action carrying the key is returned.
        if (!a->isSeparator() && a->data().toString() == key)
            return a;
    }
    return nullptr;
}

void AbilitaToolbar(QToolBar *toolbar, const QString &, bool enable)
{
    // A key with no button on this toolbar, such as PrintGraph without charts, is passed over.
    for (const QString &key : {u"Save"_s, u"Print"_s, u"PrintGraph"_s, u"Sum"_s}) {
        if (QAction *a = PulsanteToolbar(toolbar, key))
            a->setEnabled(enable);
    }
}

void AbilitaMenu(FinestraTest &window, const QString &, bool enable)
{
    for (QAction *a : {window.FileSalva, window.FileSalvaNome, window.FileStampa,
                       window.FileStampaGrafico, window.FileImpostaStampante,
                       window.StrumentiCalcola}) {
        // An action the window does not have is null and is skipped.
        if (a)
            a->setEnabled(enable);
    }
}

QString ChiavePannello(const QString &caption)
{
    // The general rule would give "reci" for this caption, so it is mapped to its key directly.
    if (caption == u"Precisione &intermedia...")
        return u"Prin"_s;
    // Skips the first character and keeps the next four: "&Tara..." gives "Tara".
    return caption.mid(1, 4);
}

void CreaStatusBar(PanelStatusBar *statusBar, FinestraTest &window)
{
    for (QAction *item : window.MnuMetod) {
        const QString key = ChiavePannello(item->text());
        // The key doubles as the caption; the panel is sized to its text, centred, and raised
        // until AggiornaStatusBar marks its window as open.
        statusBar->addPanel(key, key, false, true);
        statusBar->setBevel(key, PanelStatusBar::Bevel::Raised);
    }
}

void AggiornaStatusBar(PanelStatusBar *statusBar)
{
    // Each key names the panel and the second name the window it follows, so panel "Ripe" follows
    // window "Prec"; keys with no panel are skipped.
    for (const auto &[key, window] : pannelli()) {
        if (statusBar->hasPanel(key))
            statusBar->setBevel(key, FormCaricata(window) ? PanelStatusBar::Bevel::Inset
                                                          : PanelStatusBar::Bevel::Raised);
    }
}

bool FormCaricata(const QString &name)
{
    TestWindowRegistry::Host *host = TestWindowRegistry::host();
    // With no host, no window counts as open.
    return host && host->findWindow(name);
}

void ImpostaToolTip(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // The toolbar's buttons keep their own tooltips; the status bar shows its panels.
        if (qobject_cast<QToolBar *>(w->parentWidget()) || qobject_cast<PanelStatusBar *>(w->parentWidget()))
            continue;
        // Every descendant label, button or group box gets its own text as its tooltip, and other
        // widgets are left as they are; calling again picks up changed texts.
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setToolTip(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setToolTip(button->text());
        else if (auto *frame = qobject_cast<QGroupBox *>(w))
            frame->setToolTip(frame->title());
    }
}
