// The services of a game without windows (see headless_services.h).
#include "tools/headless/headless_services.h"

#include <algorithm>
#include <cmath>

#include "ports/game.h"

namespace kav::tools {

// A negative wait counts as none, so the virtual clock never moves back.
void HeadlessPlatform::Wait_Ms(double ms) { nowMs += std::max(ms, 0.0); }

// The clock is never negative, so floor turns 12.7 into 12.
int64_t HeadlessPlatform::NowMs() { return static_cast<int64_t>(std::floor(nowMs)); }

std::string StreamDialogs::ShowAnswer(const AnswerBox& box)
{
    out_ << box.title << ": " << box.text << '\n';
    // A prefix test: "Yes/No" answers "Yes", any other button set "OK".
    if (box.buttons.rfind("Yes", 0) == 0) return "Yes";
    return box.buttons.empty() ? std::string() : "OK";
}

void HeadlessMainWindow::imgMMenu_Click(int index)
{
    // Only index 1, the save command, acts, and only when onSave is set.
    if (index == 1 && onSave) onSave();
}

void HeadlessNotifications::TurnFileReady(Game& g) { g.services.mainWindow->imgMMenu_Click(CommandButton::Save); }

}  // namespace kav::tools
