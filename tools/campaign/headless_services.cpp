// The services of a game with nobody at the screen (see headless_services.h).
#include "tools/campaign/headless_services.h"

#include "engine/windows/frmKAV_controls.h"

namespace kav::headless {

void TimerWindow::SetTimerEnabled(std::string_view timer, bool enabled)
{
    if (timer == frmKAV::tmrGame.name) gameTimerOn_ = enabled;
}

std::string AnsweringDialogs::ShowAnswer(const AnswerBox& box)
{
    boxes.push_back({box.title, box.text});
    // The first button of the box: "OK" for "OK" and "OK/Cancel", "Yes" for "Yes/No".
    const std::size_t slash = box.buttons.find('/');
    return box.buttons.substr(0, slash);
}

void AnsweringDialogs::ShowNotice(const NoticeBox& notice) { boxes.push_back({notice.title, notice.text}); }

Services HeadlessServices::AsServices()
{
    Services s;
    s.opponent = &opponent;
    s.mainWindow = &mainWindow;
    s.dialogs = &dialogs;
    s.platform = &platform;
    return s;
}

}  // namespace kav::headless
