#include "frame/EditServices.h"

#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

QWidget *focusedControl(QWidget *window)
{
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return window ? window->focusWidget() : nullptr;
}

// The grid whose cell control is the editor of; none for any other control.
SpreadGrid *gridEditedBy(QWidget *control)
{
    QWidget *viewport = control ? control->parentWidget() : nullptr;
    auto *grid = viewport ? qobject_cast<SpreadGrid *>(viewport->parentWidget()) : nullptr;
    return grid && grid->indexWidget(grid->currentIndex()) == control ? grid : nullptr;
}

// The field's selected text as it is copied: without the blank character of its input mask
// (the character after ';' in the mask, a space when the mask names none), which stands in the
// selection for every position not typed.
QString selectionWithoutMask(const QLineEdit *line)
{
    QString text = line->selectedText();
    const QString mask = line->inputMask();
    if (mask.isEmpty())
        return text;
    const qsizetype semicolon = mask.indexOf(u';');
    const QChar blank =
        semicolon >= 0 && semicolon + 1 < mask.size() ? mask.at(semicolon + 1) : QChar(u' ');
    return text.remove(blank);
}

// Copies the field's selection to the clipboard, without its mask's blanks; a cut then deletes
// the selection from a field that can be edited. Nothing happens without a selection.
void copySelection(QLineEdit *line, bool cut)
{
    if (!line->hasSelectedText())
        return;
    QApplication::clipboard()->setText(selectionWithoutMask(line));
    if (cut && !line->isReadOnly())
        line->del();
}

// The keys of Copy and Cut in a field, Ctrl+C and Ctrl+X with their other keys (Ctrl+Insert,
// Shift+Delete), copy as the Edit commands do (copySelection). The field keeps them from the
// window's shortcuts, as a line edit does for its own copy.
class CopyWithoutMask final : public QObject
{
public:
    explicit CopyWithoutMask(QLineEdit *field) : QObject(field), m_field(field)
    {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field
            || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool copy = key->matches(QKeySequence::Copy);
        const bool cut = key->matches(QKeySequence::Cut);
        if (!copy && !cut)
            return false;
        if (event->type() == QEvent::KeyPress)
            copySelection(m_field, cut);
        event->accept();
        return true;
    }

private:
    QLineEdit *m_field;
};

enum class Edit { Cut, Copy, Paste, Delete };

// The text fields' part of the Edit commands.
void editText(QWidget *control, Edit edit)
{
    QClipboard *clipboard = QApplication::clipboard();
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        switch (edit) {
        case Edit::Copy:
        case Edit::Cut:
            copySelection(line, edit == Edit::Cut);
            break;
        case Edit::Paste:
            if (!line->isReadOnly())
                line->insert(clipboard->text());
            break;
        case Edit::Delete:
            if (line->hasSelectedText() && !line->isReadOnly())
                line->del();
            break;
        }
        return;
    }
    QTextCursor cursor;
    bool readOnly = true;
    if (auto *text = qobject_cast<QTextEdit *>(control)) {
        cursor = text->textCursor();
        readOnly = text->isReadOnly();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        cursor = plain->textCursor();
        readOnly = plain->isReadOnly();
    } else {
        return;
    }
    const QString selected = cursor.selection().toPlainText();
    switch (edit) {
    case Edit::Copy:
        if (!selected.isEmpty())
            clipboard->setText(selected);
        return;
    case Edit::Cut:
        if (!selected.isEmpty())
            clipboard->setText(selected);
        break;
    case Edit::Paste:
        if (!readOnly)
            cursor.insertText(clipboard->text());
        return;
    case Edit::Delete:
        break;
    }
    if (!readOnly)
        cursor.removeSelectedText();
}

void editCommand(QWidget *window, Edit edit)
{
    if (edit == Edit::Cut || edit == Edit::Copy)
        QApplication::clipboard()->clear();
    QWidget *control = focusedControl(window);
    if (!control)
        return;
    // A cell being edited: its text is edited as a text field's is, except that a paste
    // belongs to the grid, which pastes a block as a block.
    if (auto *grid = gridEditedBy(control); grid && edit == Edit::Paste) {
        grid->pasteBlock();
        return;
    }
    if (auto *grid = qobject_cast<SpreadGrid *>(control)) {
        switch (edit) {
        case Edit::Cut: grid->cutBlock(); break;
        case Edit::Copy: grid->copyBlock(); break;
        case Edit::Paste: grid->pasteBlock(); break;
        case Edit::Delete: grid->clearBlock(); break;
        }
        return;
    }
    editText(control, edit);
}

} // namespace

void Taglia(QWidget *window) { editCommand(window, Edit::Cut); }
void Copia(QWidget *window) { editCommand(window, Edit::Copy); }
void Incolla(QWidget *window) { editCommand(window, Edit::Paste); }
void Cancella(QWidget *window) { editCommand(window, Edit::Delete); }

void CopiaSenzaMaschera(QLineEdit *field)
{
    new CopyWithoutMask(field);
}

void SpostaColonna(bool forward)
{
    if (auto *grid = qobject_cast<SpreadGrid *>(QApplication::focusWidget()))
        grid->advanceColumn(forward);
}

void PulisciGriglia(SpreadGrid *grid)
{
    grid->clearAll();
}

QString LeggiCella(const SpreadGrid *grid, int col, int row)
{
    return grid->cellText(col, row);
}

int ChiediSpostamento()
{
    switch (SpreadGrid::askMoveOrCopy(QApplication::activeWindow())) {
    case Dialogs::Answer::Yes: return 6;
    case Dialogs::Answer::No: return 7;
    default: return 2;
    }
}

QString ImpostaFormatoNumeri(SpreadGrid *grid, int interi, int decimali,
                             const std::function<void(const QString &)> &writeStatus)
{
    const QChar decimalChar = CarattereDecimale();
    grid->setDecimalChar(decimalChar);
    grid->setNumberFormat(interi, decimali);
    grid->setColumnWidthInChars(CalcolaLimitiCella(interi, decimali, decimalChar).larghezza);
    const QString status = TestoFormatoNumeri(interi, decimali);
    if (writeStatus)
        writeStatus(status);
    return status;
}
