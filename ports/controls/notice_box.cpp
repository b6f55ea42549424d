// The notice box, asked of the front end.
#include "ports/controls/notice_box.h"

#include <utility>

#include "ports/controls/window_layout.h"
#include "ports/game.h"

namespace kav {

void ShowNoticeBox(Game& g, const std::string& title, const std::string& text, int style, int width, int height,
                   bool modal, std::vector<std::string> listLines)
{
    // The game's dialog variables are written before the notice is shown, so they already hold
    // this notice's title, text and style while it is open.
    g.DialogTitle = title;
    g.DialogText = text;
    g.DialogStyle = static_cast<int16_t>(style);
    NoticeBox notice;
    notice.title = title;
    notice.text = text;
    notice.style = style;
    notice.width = width;
    notice.height = height;
    // When Dialog_Left or Dialog_Top gives no value, the notice falls back to position 0 on that
    // axis.
    notice.left = Dialog_Left(1, width).value_or(0);
    notice.top = Dialog_Top(0, height).value_or(0);
    notice.modal = modal;
    notice.listLines = std::move(listLines);
    // The listLines taken by value are moved into the notice before it is handed to the dialogs
    // service.
    g.services.dialogs->ShowNotice(notice);
}

}  // namespace kav
