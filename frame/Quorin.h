#pragma once

#include "frame/TestWindowRegistry.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStackedWidget;

// The main window: the frame of the test windows, with the File, Metodi and "?" menus.
class Quorin : public QMainWindow, public TestWindowRegistry::Host
{
    Q_OBJECT
public:
    explicit Quorin(QWidget *parent = nullptr);
    ~Quorin() override;

    // TestWindowRegistry::Host
    QWidget *showWindow(const QString &name) override;
    QWidget *findWindow(const QString &name) const override;
    void activate(QWidget *window) override;
    void arrange(int how) override;
    void setMenuBarFor(QWidget *window, QMenuBar *bar) override;
    QMdiArea *mdiArea() const override { return m_mdiArea; }

    QMenuBar *mainMenuBar() const { return m_menuBar; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void MnuMetodiDett_Click(int index);
    void MnuMetodiPrec_Click(int index);
    // Before the named window is shown: the current window, when it is another, takes in the
    // value still being typed into it; false when it refused it.
    bool mayLeaveCurrent(const QString &name);
    void showMenuBarOf(QWidget *window);
    void cascade();
    void tileHorizontally();
    void tileVertically();
    void arrangeIcons();
    void showActiveWindow();
    // The active window was minimised: the most recent one not minimised becomes the active one,
    // as on the desktop; with none, the minimised window keeps the activation and no key reaches
    // its controls.
    void activateAfterMinimised(QMdiSubWindow *minimised);

    QMdiArea *m_mdiArea = nullptr;
    QStackedWidget *m_menuStack = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QHash<QWidget *, QPointer<QMenuBar>> m_windowMenuBars;
};
