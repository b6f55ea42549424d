// Counting the modal windows (see modal_windows.h).
#include "ui/dialogs/modal_windows.h"

#include <QDialog>

#include "ports/game.h"
#include "ports/records/handler_gate.h"
#include "rules/protocol/wait.h"

namespace kav::ui {

int ShowModal(Game& g, QDialog& window)
{
    ModalWindowOpened(g);
    int result = QDialog::Rejected;
    try {
        result = window.exec();
    } catch (...) {
        --g.gate->modalWindowsOpen;
        throw;
    }
    // Closing may carry out the peer messages held while the window was open.
    ModalWindowClosed(g);
    return result;
}

}  // namespace kav::ui
