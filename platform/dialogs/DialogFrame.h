#pragma once

class QDialog;
class QWidget;

// The frame of the program's own dialogs: a title bar with the close button alone (no minimise
// or maximise button), a dialog at least wide enough for its whole title and always of its
// contents' size, placed over its owner (keepDialogsPlaced). Call it once the title and the
// layout are set.
void setDialogFrame(QDialog *dialog);

// Places a window over its owner: centred on its owner's window, frame on frame (over the main
// window when it has no owner in sight, setMainWindow; on its screen when neither is in sight),
// then moved inside the free area of the screen, the owner's screen, so that its title bar and
// buttons show; a window larger than that area first shrinks to it, as far as its minimum size
// lets it. An owner that lies inside a sub-window of an MDI area has the window centred on that
// sub-window's frame instead, on the part of it in sight in the area. The window's layout is
// settled first.
void placeOverOwner(QWidget *window);

// From the first call on, every dialog the program shows is placed over its owner
// (placeOverOwner) each time it shows, once its own show has settled its size, and once more
// when the window manager's frame turns out other than the one it was placed with: the
// program's dialogs and Qt's own, the message boxes, file and printer dialogs and the boxes
// these open themselves. When a dialog closes while it, or no window, is active, the window
// beneath it is made active: the modal dialog still open, else its owner (the main window for a
// dialog without one). Running a dialog modal (runModal, ModalDialog.h), framing one
// (setDialogFrame) and setting the main window (setMainWindow) call it.
void keepDialogsPlaced();

// The program's main window, set by it: while it is on the screen, a dialog without an owner in
// sight is placed over it and gives the activation back to it when it closes.
void setMainWindow(QWidget *window);
