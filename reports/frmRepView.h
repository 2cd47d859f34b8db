#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class Report;
class ReportView;

// "Anteprima di stampa": the modal report viewer, the viewer control CRViewer1 above a band
// with the "Chiudi" button.
class frmRepView : public QDialog
{
    Q_OBJECT
public:
    explicit frmRepView(QWidget *parent = nullptr);
    ~frmRepView() override;

    ReportView *CRViewer1() const { return m_viewer; }
    QPushButton *cmdChiudi() const { return m_chiudi; }

    // Shows the report modally and returns when the window has been closed; the report is
    // released then.
    void MyShow(std::unique_ptr<Report> &cRepSource);

    // Lays the window out on its inner size: the viewer fills all but the bottom 600 twips,
    // the button sits 100 twips below it, 1400 twips from the right edge.
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ReportView *m_viewer = nullptr;
    QPushButton *m_chiudi = nullptr;
};
