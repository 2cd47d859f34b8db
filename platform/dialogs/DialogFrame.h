#pragma once

class QDialog;

// The frame of the program's own dialogs: a title bar with the close button alone (no minimise
// or maximise button), a dialog at least wide enough for its whole title and always of its
// contents' size. Call it once the title and the layout are set.
void setDialogFrame(QDialog *dialog);
