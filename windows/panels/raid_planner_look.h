// The raid planner's pictures and colours, and the labels it greys and lights together.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ports/controls/colours.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "windows/display/map_clicks.h"

namespace kav {

inline constexpr int16_t kRaidTargetClick = MapClickCode::RaidTarget;

// A dormant label, a live one (the desktop's selected-text white), the kind heading once a raid
// exists, and the route legend's lines.
inline constexpr uint32_t kDormantGrey = Rgb(0x80, 0x80, 0x80);
inline constexpr uint32_t kWhite = Rgb(255, 255, 255);
inline constexpr uint32_t kOutboundGreen = Rgb(0, 0xFF, 0);
inline constexpr uint32_t kReturnGreen = Rgb(0, 0x40, 0);

// The labels the planner greys and lights together, its own and the raid panel's time labels,
// the message panel's heading and the video frame's caption line.
inline std::array<Control<ControlKind::Label>, 24> PlannerLabels()
{
    using namespace frmKAV;
    return {Label3,        Label4,       Label5,     Label6,      Label7,       Label9,
            Label10,       Label15,      Label16,    Label17,     Label20,      Label21,
            lblTakeoff,    lblTakeOffP,  lblTDistance, lblTDistanceP, lblTOT,   lblTOTP,
            lblLanding,    lblLandingP,  Label1,     Label2,      lblACTotal,   lblBombT};
}

// "Cancel Raid" is live only while the raid carries aircraft.
inline void SetCancelButton(WindowControls& window, bool live)
{
    window.SetPicture(frmKAV::imgBMenu[3], live ? Picture::CancelRaid : Picture::CancelRaidGreyed);
    window.SetEnabled(frmKAV::imgBMenu[3], live);
}

// The pressed or released picture of the previous (0), next (1) or cancel (3) button.
inline std::optional<int> RaidButtonPicture(int index, bool pressed)
{
    switch (index) {
    case 0: return pressed ? Picture::PreviousRaidPressed : Picture::PreviousRaid;
    case 1: return pressed ? Picture::NextRaidPressed : Picture::NextRaid;
    case 3: return pressed ? Picture::CancelRaidPressed : Picture::CancelRaid;
    default: return std::nullopt;
    }
}

}  // namespace kav
