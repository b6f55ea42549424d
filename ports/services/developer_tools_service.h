// What the window procedures and the developers' tool bar ask of the developers' editors, which
// exist only in a developer run: the target editor opened by a map click and loaded by the target
// stepping (windows/display/), and the unit editor opened by the tool bar (devtools/).
#pragma once

namespace kav {

struct Game;

class DeveloperToolsService {
public:
    virtual ~DeveloperToolsService() = default;

    // Shows the target editor on the target TargetIndex names: opened afresh, or, when it is
    // open already, brought to the front and loaded again. `modal`: returns when it has closed.
    virtual void ShowTargetEditor(Game& g, bool modal) = 0;
    // The open target editor shows target `index` (1..100) and edits it from now on; nothing
    // when no editor is open.
    virtual void Get_Target(Game& g, int index) = 0;
    // Shows the unit editor without blocking the main window (brought to the front when open).
    virtual void ShowUnitEditor(Game& g) = 0;
};

}  // namespace kav
