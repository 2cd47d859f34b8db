#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QPrinter;
class QWidget;

// The one seam for message boxes and the file, folder and printer dialogs.
// Production uses Qt's own dialogs; tests install a scripted service.
namespace Dialogs {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct FileRequest {
    QString title;
    QString folder;           // initial folder
    QString fileName;         // initial file name
    QStringList filters;      // Qt's form: "Limiti (*.LIM)"
    QString defaultSuffix;    // without the dot: "LIM"
};

class Service
{
public:
    virtual ~Service() = default;
    // An empty title means the application's default title.
    virtual Answer message(QWidget *parent, Icon icon, const QString &title, const QString &text,
                           Buttons buttons) = 0;
    // The chosen file, or an empty text when the dialog was cancelled.
    virtual QString openFileName(QWidget *parent, const FileRequest &request) = 0;
    virtual QString saveFileName(QWidget *parent, const FileRequest &request) = 0;
    // The chosen folder, or an empty text when cancelled.
    virtual QString folder(QWidget *parent, const QString &title, const QString &start) = 0;
    // The printer set-up dialog: chooses the printer and its settings for later printing, and
    // prints nothing; false when cancelled.
    virtual bool printerSetup(QWidget *parent, QPrinter *printer) = 0;
    // The print dialog of a print command; false when cancelled.
    virtual bool printDialog(QWidget *parent, QPrinter *printer)
    {
        return printerSetup(parent, printer);
    }
};

// The printer set-up dialog as production shows it: titled "Imposta stampante", answered
// with "OK" and "Annulla", without the print range and copies of a print.
std::unique_ptr<QDialog> printerSetupDialog(QPrinter *printer, QWidget *parent);

Service &service();
// Replaces the service; returns the one it replaces.
std::unique_ptr<Service> setService(std::unique_ptr<Service> replacement);

// How many messages have been shown since the program started: a caller can tell whether
// something it ran has already said why it stopped.
int messagesShown();

// A message for parent: its box is owned by parent's top-level window, which outlives the
// widgets inside it.
Answer message(QWidget *parent, Icon icon, const QString &title, const QString &text,
               Buttons buttons = Buttons::Ok);
// True while a message or a modal dialog (runModal, ModalDialog.h) for widget or a widget inside
// it is open: widget must not be destroyed before the message has been answered or the dialog
// has closed.
bool messageOpenFor(const QWidget *widget);
// The widget a message being shown in a box of owner's is about (the parent given to message,
// which may lie inside a child window of owner; the innermost such widget a message or modal
// dialog is open for); null when none is.
QWidget *messageSubject(const QWidget *owner);

// A reason set into a message as a paragraph of its own: "il file non esiste" →
// "Il file non esiste.", its first letter a capital and its end a full stop.
QString paragraph(const QString &reason);

// Where no printer is installed a print goes to a PDF file: asks for its name through the
// service (".pdf" added when it has no suffix) and points printer at it. False when cancelled.
bool choosePdfFile(QWidget *parent, QPrinter *printer, const QString &title, const QString &folder,
                   const QString &fileName);
// Where a print went, for a message: the PDF file, or the printer's name.
QString printTarget(const QPrinter &printer);

// "Limiti (*.LIM)|*.LIM" → "Limiti (*.LIM)": the pairs of a Windows filter in Qt's form.
QStringList qtFilters(const QString &windowsFilter);

} // namespace Dialogs
