#pragma once

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;
class Report;

// The report viewer control: the pages of a report as they print, with page movement, zoom
// and a print button. Printing goes to a printer chosen in the printer dialog or, where no
// printer is installed, to a PDF file whose name the file dialog asks for.
class ReportView : public QWidget
{
    Q_OBJECT
public:
    explicit ReportView(QWidget *parent = nullptr);
    ~ReportView() override;

    // Shows the report from its first page; the report must outlive the view's use of it.
    void setReport(const Report *report);
    const Report *report() const { return m_report; }

    int pageCount() const;
    int currentPage() const;            // from 1
    void setCurrentPage(int page);
    QPrintPreviewWidget *preview() const { return m_preview; }

    // The folder a PDF is first offered in, and the title of the view's messages.
    void setPdfFolder(const QString &folder) { m_pdfFolder = folder; }
    void setMessageTitle(const QString &title) { m_messageTitle = title; }
    // The name a PDF file is first offered under, without ".pdf"; empty: the report's name.
    void setPdfName(const QString &name) { m_pdfName = name; }

    // The print button: true when the report was printed or written.
    bool printReport();

private:
    void updatePageControls();

    const Report *m_report = nullptr;
    std::unique_ptr<QPrinter> m_previewPrinter;
    QPrintPreviewWidget *m_preview = nullptr;
    QSpinBox *m_page = nullptr;
    QLabel *m_pages = nullptr;
    QString m_pdfFolder;
    QString m_messageTitle;
    QString m_pdfName;
};
