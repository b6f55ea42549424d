// The developers' tools on the main window: the tool bar's buttons laid out in picMenu1 and
// wired to their handlers, the test series' timers, and the target and unit editors that the
// core opens through DeveloperToolsService. Installed on the main window before its start-up;
// only a developer run ever shows the tool bar, so in play none of it is reachable.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "ports/services/developer_tools_service.h"

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAV;
class frmTarget;
class frmUBuilder;

class DeveloperTools : public QObject, public DeveloperToolsService {
public:
    explicit DeveloperTools(frmKAV& window);
    ~DeveloperTools() override;

    void ShowTargetEditor(Game& g, bool modal) override;
    void Get_Target(Game& g, int index) override;
    void ShowUnitEditor(Game& g) override;

    // The editors while they are open, nullptr otherwise.
    frmTarget* TargetEditor() const;
    frmUBuilder* UnitEditor() const;

private:
    void LayOutToolBar();
    void ConnectToolBar();

    frmKAV& window_;
    QPointer<frmTarget> targetEditor_;
    QPointer<frmUBuilder> unitEditor_;
};

// Lays the tool bar out on the window and makes the tools the game's developer tools service.
std::unique_ptr<DeveloperTools> InstallDeveloperTools(frmKAV& window);

// True when the program's arguments ask for a developer run ("--developer-run").
bool DeveloperRunRequested(int argc, char** argv);

}  // namespace kav::ui
