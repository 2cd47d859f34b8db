#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QSize>

#include <utility>

class QAbstractItemView;
class QTableWidget;

// The smallest size a chart keeps on its tab page.
inline constexpr QSize MinimoGrafico(400, 300);
// The rows a data grid keeps in sight, below its headings.
inline constexpr int RigheMinimeGriglia = 5;

// A tab page of a test window: the page keeps at least its natural size (its layout's size
// hint, or its own minimum), stretches when the tab is larger and scrolls when it is smaller.
// The page itself is the scroll area's widget (object name of the page + "_Scorrimento"). The
// scroll area takes no keyboard; the page follows the keys, not the clicks: a control of the page
// that keys move the keyboard to within its window, and the active cell of a grid of the page
// that keys move or type into, are scrolled into view. A click never scrolls the page (what is
// clicked is in sight), and neither does the keyboard coming back from outside the window (a
// menu, a dialog, another window or program) until a key is typed there; the window's own moves
// ask for it (mostra).
class SchedaScorrevole : public QScrollArea
{
    Q_OBJECT
public:
    explicit SchedaScorrevole(QWidget *pagina, QWidget *parent = nullptr);
    ~SchedaScorrevole() override;

    QWidget *pagina() const { return widget(); }
    // The page's natural size and the frame, however large: what the window asks for.
    QSize sizeHint() const override;

    // The scrolled page that holds widget; nullptr when none does.
    static SchedaScorrevole *di(const QWidget *widget);
    // grid, a view on the page: its active cell in view, once the grid has scrolled to it,
    // with half the cell's size around its centre (the whole cell where the view has room).
    void mostraCella(QAbstractItemView *grid);
    // control, a control of the page, comes into view: the active cell of the grid it is (or is
    // editing a cell of), else the control itself.
    void mostra(QWidget *control);

    // While one lives, the keyboard moved is coming back to the control last used (the window
    // chosen again, laid out again): no page follows it until a key is typed there.
    class Ritorno
    {
    public:
        Ritorno() : m_prima(std::exchange(inCorso(), true)) {}
        ~Ritorno() { inCorso() = m_prima; }
        Ritorno(const Ritorno &) = delete;
        Ritorno &operator=(const Ritorno &) = delete;
        static bool &inCorso()
        {
            static bool ritorno = false;
            return ritorno;
        }

    private:
        bool m_prima;
    };

private:
    // The keyboard went from prima to ora: followed when keys moved it inside the window.
    void seguiFuoco(QWidget *prima, QWidget *ora);
    // The view of the page that control is, or is editing a cell of; none for any other control.
    QAbstractItemView *grigliaDi(QWidget *control) const;
    // From now on the moves of grid's active cell are followed while the grid has the keyboard.
    void seguiGriglia(QAbstractItemView *grid);
    // control was given the keyboard without coming into view (a click, the keyboard coming
    // back): the first key it takes brings it into view.
    void mostraAlPrimoTasto(QWidget *control);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QList<QPointer<QAbstractItemView>> m_griglie;
    QMetaObject::Connection m_fuoco;
    QPointer<QWidget> m_alPrimoTasto;   // mostraAlPrimoTasto
};

// Keeps grid at least as large as its headings and its first RigheMinimeGriglia rows (fewer
// when it has fewer) with as many of its first columns, following its rows, columns and widths.
void MantieniMinimoGriglia(QTableWidget *grid, int colonne = RigheMinimeGriglia);

// The size that shows grid's headings, its first righe rows and its first colonne columns,
// with the scroll bars the rest needs.
QSize MinimoGriglia(const QTableWidget *grid, int righe, int colonne);

// Every chart inside root keeps at least MinimoGrafico, or the larger size at which its axis
// numbers and legend show whole.
void ImponiMinimoGrafici(QWidget *root);
