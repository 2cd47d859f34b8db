#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

// The status bar of a test window: panels numbered from 1, each with a key, a text and a
// raised or inset bevel. Stretching panels share the width the others leave free.
// Panel labels are named "Panel_<key>". In a narrow bar the panels keep their captions whole:
// the first stretching panel gives up its width first, then every other panel whose caption
// does not fit whole is left out.
class PanelStatusBar : public QWidget
{
    Q_OBJECT
public:
    enum class Bevel { Raised, Inset };

    explicit PanelStatusBar(QWidget *parent = nullptr);

    // Adds a panel at the end; stretch: shares the free width, otherwise sized to its text.
    void addPanel(const QString &key, const QString &text, bool stretch, bool centred = false);
    int count() const;
    // Key of panel index (from 1); empty outside 1 to count().
    QString key(int index) const;
    int indexOf(const QString &key) const;   // 0 when missing
    bool hasPanel(const QString &key) const { return indexOf(key) > 0; }

    QString text(const QString &key) const;
    void setText(const QString &key, const QString &text);
    Bevel bevel(const QString &key) const;
    void setBevel(const QString &key, Bevel bevel);
    QLabel *panel(const QString &key) const;

    // What a user's click and double click do, for tests.
    void clickPanel(int index) { emit PanelClick(index); }

    QSize minimumSizeHint() const override;
    void doubleClickPanel(int index) { emit PanelDblClick(index); }

signals:
    void PanelClick(int index);
    void PanelDblClick(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitPanels();

    QHBoxLayout *m_layout = nullptr;
    QList<QLabel *> m_panels;
};
