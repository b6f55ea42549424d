// The airplane data window: one aircraft type's picture and figures, or two side by side when a
// Staffel is to be re-equipped (see unit_commands.h).
#include <array>
#include <optional>

#include "ports/controls/colours.h"
#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "windows/display/window_state.h"
#include "windows/panels/unit_commands.h"

namespace kav {

namespace {

using namespace frmKAV;

constexpr int kPanelHeight = 158;

// The six lines of a column, top to bottom: the left column's labels and the right column's.
constexpr std::array<int, 6> kLeftLines{0, 1, 2, 3, 4, 5};
constexpr std::array<int, 6> kRightLines{11, 9, 8, 7, 6, 10};

void FillColumn(Game& g, WindowControls& window, int type, const std::array<int, 6>& lines)
{
    const AircraftType& a = g.AircraftTypes.IsValid(type) ? g.AircraftTypes[type] : g.AircraftTypes[0];
    const std::array<std::string, 6> texts{
        a.NAME.Trimmed(),
        "Max Speed: " + Str(a.SPEED),
        "Max Range: " + Str(a.RANGE),
        "Firepower: " + Trim(Str(a.GUN1) + "/" + Str(a.GUN2) + "/" + Str(a.GUN3)),
        "EW: " + Str(a.EW1),
        "Max Bomb Load: " + Str(a.BOMB),
    };
    for (std::size_t k = 0; k < lines.size(); ++k) window.SetCaption(lblPData[lines[k]], texts[k]);
}

void ShowPicture(Game& g, WindowControls& window, int image, int type)
{
    if (!g.AircraftTypes.IsValid(type)) return;
    // A type without a picture number keeps the picture shown before.
    if (const std::optional<int> picture = AircraftPictureNumber(g.AircraftTypes[type])) window.SetPicture(imgPData[image], *picture);
}

}  // namespace

void Plane_Data(Game& g, int mode)
{
    WindowControls window = MainWindow(g);
    int singleTop = 0;
    if (g.PlayerSide == SideCode::British) {
        window.SetBackColour(lblMenu[6], kBritishTitle);
        singleTop = 400;
    } else if (g.PlayerSide == SideCode::German) {
        window.SetBackColour(lblMenu[6], 0);
        singleTop = 400;
    }
    ShowPicture(g, window, 1, Windows(g).PlaneDataType);
    ShowPicture(g, window, 2, Windows(g).PlaneDataProposedType);
    int width = window.Width(picPlaneData);
    if (mode == 1) {
        width = 152;
        window.Move(picPlaneData, 200, singleTop);
    } else if (mode == 2) {
        width = 288;
        window.Move(picPlaneData, 350, 250);
    }
    window.Move(imgExit[13], width - 14, 1);
    window.SetSize(picPlaneData, width, kPanelHeight);
    window.BringOut(picPlaneData);
    window.Move(Shape6[0], 0, 0);
    window.SetSize(Shape6[0], width, kPanelHeight);
    window.Move(Shape6[1], 2, 15);
    window.SetSize(Shape6[1], width - 4, kPanelHeight - 17);
    FillColumn(g, window, Windows(g).PlaneDataType, kLeftLines);
    FillColumn(g, window, Windows(g).PlaneDataProposedType, kRightLines);
    // The single window shows the left type only. Its right column, filled all the same, starts
    // 8 pixels inside the narrow window and would show the first letters of its lines there.
    if (mode == 1 || mode == 2) {
        for (int line : kRightLines) window.SetVisible(lblPData[line], mode == 2);
        window.SetVisible(imgPData[2], mode == 2);
    }
}

}  // namespace kav
