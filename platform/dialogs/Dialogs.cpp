/*
 * Routes every message box and every file, folder and printer dialog through a replaceable
 * Service. The default QtService shows Qt's own dialogs modal through ModalDialog. A list,
 * openFor, works as a stack of the widgets each message or modal dialog is open for: pushed on
 * entry and popped by a scope guard on return. While a dialog runs, messageOpenFor and
 * messageSubject read that stack to place the dialog. setService swaps the implementation and
 * returns the previous one; the remaining functions help with PDF output, message text, print
 * targets and file filters.
 */
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/DialogFrame.h"
#include "platform/dialogs/ModalDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace Dialogs {
namespace {

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

class QtService final : public Service
{
public:
    Answer message(QWidget *parent, Icon icon, const QString &title, const QString &text,
                   Buttons buttons) override
    {
        // An empty title takes the application's display name.
        ModalDialog<QMessageBox> box(toQt(icon),
                                     title.isEmpty() ? QApplication::applicationDisplayName() : title,
                                     text, toQt(buttons), parent);
        // Only Yes, No and Ok map directly; Cancel and any other result fall through to the lines
        // below.
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Ok: return Answer::Ok;
        default: break;
        }
        // Closing the box with Esc or its close button cancels, or acknowledges a plain OK box.
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }

    QString openFileName(QWidget *parent, const FileRequest &request) override
    {
        ModalDialog<QFileDialog> dialog(parent);
        configure(*dialog.get(), request);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        return chosen(dialog);
    }

    QString saveFileName(QWidget *parent, const FileRequest &request) override
    {
        ModalDialog<QFileDialog> dialog(parent);
        configure(*dialog.get(), request);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        return chosen(dialog);
    }

    QString folder(QWidget *parent, const QString &title, const QString &start) override
    {
        ModalDialog<QFileDialog> dialog(parent, title, start);
        // setOptions replaces all options at once, so the non-native dialog and the folders-only
        // view are set together.
        dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
        dialog->setFileMode(QFileDialog::Directory);
        return chosen(dialog);
    }

    bool printerSetup(QWidget *parent, QPrinter *printer) override
    {
        // The dialog is released into a QPointer. If it is destroyed with its owner while it runs,
        // runModal returns Rejected, and deleting the now null pointer does nothing.
        QPointer<QDialog> dialog = printerSetupDialog(printer, parent).release();
        const bool accepted = Dialogs::runModal(dialog) == QDialog::Accepted;
        delete dialog.data();
        return accepted;
    }

    bool printDialog(QWidget *parent, QPrinter *printer) override
    {
        ModalDialog<QPrintDialog> dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // The file or folder chosen; empty when cancelled or when the dialog went with its window.
    static QString chosen(ModalDialog<QFileDialog> &dialog)
    {
        // The null check keeps selectedFiles from being called on a dialog that went with its
        // window during exec; value(0) gives an empty string when nothing is selected.
        if (dialog.exec() != QDialog::Accepted || !dialog)
            return {};
        return dialog->selectedFiles().value(0);
    }

    static void configure(QFileDialog &dialog, const FileRequest &request)
    {
        dialog.setWindowTitle(request.title);
        dialog.setDirectory(request.folder);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (!request.filters.isEmpty())
            dialog.setNameFilters(request.filters);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        // Roomier than Qt's default, so that names and folders read whole, where the screen has
        // room for it (keepDialogsPlaced).
        dialog.resize(dialog.sizeHint().expandedTo(QSize(860, 520)));
    }
};

// Qt's print dialog names itself and its button after printing when it is shown; the set-up
// dialog renames them each time.
class PrinterSetupDialog final : public QPrintDialog
{
public:
    PrinterSetupDialog(QPrinter *printer, QWidget *parent) : QPrintDialog(printer, parent)
    {
        // PrintToFile lets the set-up choose a file as the destination, and PrintShowPageSize
        // shows the page size; setOptions drops every other option.
        setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        rename();
    }

    void setVisible(bool visible) override
    {
        // The base class sets its own texts while it shows, so the renaming must come after it.
        QPrintDialog::setVisible(visible);
        if (visible)
            rename();
    }

private:
    void rename()
    {
        setWindowTitle(QStringLiteral("Imposta stampante"));
        // Every button box among the dialog's children gets the texts, wherever it lies in the
        // dialog.
        const auto boxes = findChildren<QDialogButtonBox *>();
        for (QDialogButtonBox *box : boxes) {
            if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
                ok->setText(QStringLiteral("OK"));
            if (QPushButton *cancel = box->button(QDialogButtonBox::Cancel))
                cancel->setText(QStringLiteral("Annulla"));
        }
    }
};

std::unique_ptr<Service> &current()
{
    // Created on first use and replaced only through setService.
    static std::unique_ptr<Service> instance = std::make_unique<QtService>();
    return instance;
}

int &shownCount()
{
    static int count = 0;
    return count;
}

QList<QPointer<QWidget>> &openFor()
{
    static QList<QPointer<QWidget>> widgets;
    return widgets;
}

} // namespace

int messagesShown()
{
    return shownCount();
}

bool messageOpenFor(const QWidget *widget)
{
    // True when a message or modal dialog is open for the widget itself or for one of its
    // descendants. Entries whose widget is gone are skipped, and a null widget matches nothing.
    for (const QPointer<QWidget> &w : std::as_const(openFor())) {
        if (w && widget && (w == widget || widget->isAncestorOf(w)))
            return true;
    }
    return false;
}

int runModal(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    const QPointer<QDialog> held = dialog;
    // A dialog without a parent records itself, so there is always an entry for the guard to pop.
    QWidget *owner = dialog->parentWidget() ? dialog->parentWidget() : dialog;
    openFor().append(owner);
    const auto done = qScopeGuard([] { openFor().removeLast(); });
    keepDialogsPlaced();
    const int result = dialog->exec();
    // held turns null if the dialog was deleted while it ran, and the result then counts as
    // Rejected.
    return held ? result : int(QDialog::Rejected);
}

QWidget *messageSubject(const QWidget *owner)
{
    // The innermost widget inside owner's window that a message or dialog is open for: the one
    // message() was given, runModal having added the box's owner itself.
    const QList<QPointer<QWidget>> &open = openFor();
    // The search runs from the newest entry, so the innermost open message wins. For example, with
    // the window and then a grid inside it pushed, the grid is returned; the window itself is
    // skipped.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (*it && *it != owner && (*it)->window() == owner)
            return *it;
    }
    return nullptr;
}

Answer message(QWidget *parent, Icon icon, const QString &title, const QString &text,
               Buttons buttons)
{
    ++shownCount();
    // The box belongs to the top-level window of the widget it is for: a widget inside a
    // child window (a grid, a field) may be destroyed while the box is open, its window not.
    openFor().append(parent);
    // The entry is pushed even when parent is null, so the guard's pop always matches it.
    const auto done = qScopeGuard([] { openFor().removeLast(); });
    QWidget *owner = parent ? parent->window() : nullptr;
    // A message shown during a long operation shows the ordinary pointer over it.
    const bool attesa = QGuiApplication::overrideCursor() != nullptr;
    // While an override cursor is set, such as a wait cursor, an arrow is pushed over it and
    // restored after the answer, leaving the caller's cursor stack as it was.
    if (attesa)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const Answer answer = service().message(owner, icon, title, text, buttons);
    if (attesa)
        QGuiApplication::restoreOverrideCursor();
    return answer;
}

Service &service()
{
    return *current();
}

std::unique_ptr<Service> setService(std::unique_ptr<Service> replacement)
{
    std::unique_ptr<Service> previous = std::move(current());
    // A null replacement restores the default Qt service, so current() is non-null after every
    // call.
    current() = replacement ? std::move(replacement) : std::make_unique<QtService>();
    return previous;
}

std::unique_ptr<QDialog> printerSetupDialog(QPrinter *printer, QWidget *parent)
{
    return std::make_unique<PrinterSetupDialog>(printer, parent);
}

bool choosePdfFile(QWidget *parent, QPrinter *printer, const QString &title, const QString &folder,
                   const QString &fileName)
{
    FileRequest request;
    request.title = title;
    request.folder = folder;
    request.fileName = fileName;
    request.filters = {QStringLiteral("Documenti PDF (*.pdf)")};
    request.defaultSuffix = QStringLiteral("pdf");
    QString chosen = service().saveFileName(parent, request);
    if (chosen.isEmpty())
        return false;
    // A name typed without an extension gets .pdf; a name with any other suffix is kept as typed.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".pdf");
    // The printer changes only once a file is chosen; cancelling leaves it as it was.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(chosen);
    return true;
}

QString paragraph(const QString &reason)
{
    // The text is trimmed, its first letter capitalised and a full stop added unless it ends in
    // '.', '!', '?' or an ellipsis. For example, " disco pieno" becomes "Disco pieno."; blank
    // input gives an empty string.
    QString text = reason.trimmed();
    if (text.isEmpty())
        return text;
    text[0] = text[0].toUpper();
    if (!text.endsWith(u'.') && !text.endsWith(u'!') && !text.endsWith(u'?')
        && !text.endsWith(QChar(0x2026)))
        text += u'.';
    return text;
}

QString printTarget(const QPrinter &printer)
{
    // A file name set on the printer means output to a file, shown with the platform's separators;
    // otherwise the printer's name is given.
    return printer.outputFileName().isEmpty() ? printer.printerName()
                                              : QDir::toNativeSeparators(printer.outputFileName());
}

QStringList qtFilters(const QString &windowsFilter)
{
    // The parts alternate names and patterns. For example, "Testo|*.txt;*.log" gives "Testo (*.txt
    // *.log)". A name already holding a "(" is kept as it is, and a trailing name without a
    // pattern is dropped.
    const QStringList parts = windowsFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &name = parts[i];
        const QString pattern = parts[i + 1].split(u';').join(u' ');
        filters << (name.contains(u'(') ? name : name + QStringLiteral(" (") + pattern + u')');
    }
    return filters;
}

} // namespace Dialogs
