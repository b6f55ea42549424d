// Small steps the information window's procedures share (see panel_steps.h).
#include "windows/panels/panel_steps.h"

#include "ports/game.h"

namespace kav {

void SelectListRow(WindowControls& window, int row, int rowCount)
{
    if (rowCount <= 0) return;
    // ListSelect takes an index from 0: row 2 of 4 selects index 1, and row 0 or row 7 of 4 falls
    // back to index 3, the last row.
    window.ListSelect(frmKAV::lstInfo, row >= 1 && row <= rowCount ? row - 1 : rowCount - 1);
}

void HideReplacementControls(WindowControls& window)
{
    window.SetVisible(frmKAV::imgRAc, false);
    window.SetVisible(frmKAV::lblReplaceA[0], false);
    window.SetVisible(frmKAV::lblReplaceA[1], false);
    window.SetVisible(frmKAV::cboReplaceA, false);
}

// The result is a reference, so callers spend or add points in place. Any side other than German
// gets the British points.
int16_t& PlayerPoints(Game& g) { return g.PlayerSide == SideCode::German ? g.GermanCP : g.BritishCP; }

}  // namespace kav
