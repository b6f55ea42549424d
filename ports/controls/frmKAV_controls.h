// The control catalogue of the main window frmKAV: every control the core sets, with its kind
// and, for a control array, the index range of its elements. One spelling per control (the
// low-cloud picture is `ImgLClouds`; the planner's take-off label `lblTakeOffP` and the raid
// panel's `lblTakeoff` are two controls).
//
// Adding a control: one line in KAV_FRMKAV_CONTROLS below, `X(kind, name, first, last)`, with
// first and last -1 for a control that is not an array. That declares `frmKAV::name` for the
// engine and lists it in `frmKAV::AllControls()` for the recording fake and the Qt test. A later
// window adds its own catalogue the same way: a header `<window>_controls.h` with its own
// X-list, namespace and AllControls() (copy this file's last twenty lines).
#pragma once

#include <type_traits>

#include "ports/controls/controls.h"

// clang-format off
#define KAV_FRMKAV_CONTROLS(X)                                                               \
    /* The night's message list and the window's timers. */                                \
    X(List,  lstMessages,     -1, -1)                                                        \
    X(Timer, tmrGame,         -1, -1)                                                        \
    X(Timer, tmrGSpeed,       -1, -1)                                                        \
    X(Timer, tmrTime,         -1, -1)                                                        \
    X(Timer, tmrMPStatus,     -1, -1)                                                        \
    X(Timer, tmrFlash,        -1, -1)                                                        \
    X(Timer, Timer1,          -1, -1)                                                        \
    X(Timer, Timer3,          -1, -1)                                                        \
    X(Timer, tmrButtonP,      -1, -1)                                                        \
    /* Command bar, panel exits, unit-status selector, status labels. */                     \
    X(Image, imgMMenu,         1, 20)                                                        \
    X(Image, imgExit,          0, 13)                                                        \
    X(Label, lblAlert,         0, 2)                                                         \
    X(Label, lblMPStatus,     -1, -1)                                                        \
    X(Label, lblCPoints,      -1, -1)                                                        \
    /* The clock. */                                                                         \
    X(Label, lblTime,         -1, -1)                                                        \
    X(Label, lblTime2,        -1, -1)                                                        \
    X(Label, lblDay,          -1, -1)                                                        \
    X(Label, lblMonth,        -1, -1)                                                        \
    X(Line,  linMinute2,      -1, -1)                                                        \
    X(Line,  linHour2,        -1, -1)                                                        \
    X(Line,  linTimer2,       -1, -1)                                                        \
    /* Formations by mission slot; element 0 is the design element the start-up parks. */    \
    X(Image, imgMission,       0, 45)                                                        \
    X(Image, imgMission2,      0, 45)                                                        \
    X(Line,  linFacing,        0, 45)                                                        \
    X(Line,  linFacing2,       0, 45)                                                        \
    /* The shown raid route: legs 1..8, waypoint markers W1..R3, target and base. */         \
    X(Line,  linRaid,          1, 8)                                                         \
    X(Line,  linRaid2,         1, 8)                                                         \
    X(Image, imgCP,            1, 6)                                                         \
    X(Image, imgCP2,           1, 6)                                                         \
    X(Image, imgTargetM,      -1, -1)                                                        \
    X(Image, imgTargetM2,     -1, -1)                                                        \
    X(Image, imgUKBase,       -1, -1)                                                        \
    X(Image, imgUKBase2,      -1, -1)                                                        \
    /* Targets by target slot; shpRCircle(0) is the view border of the large map. */         \
    X(Image, imgTarget,        0, 100)                                                       \
    X(Image, imgTarget2,       0, 100)                                                       \
    X(Label, lblTarget,        0, 100)                                                       \
    X(Label, lblTarget2,       0, 100)                                                       \
    X(Shape, shpRCircle,       0, 100)                                                       \
    X(Shape, shpRCircle2,      0, 100)                                                       \
    /* A name placed apart from its icon is joined to it by a leader line. */                \
    X(Line,  linTarget,        1, 100)                                                       \
    X(Line,  linTarget2,       1, 100)                                                       \
    /* Raid times: the planner's labels and the raid panel's. */                             \
    X(Label, lblTakeOffP,     -1, -1)                                                        \
    X(Label, lblTOTP,         -1, -1)                                                        \
    X(Label, lblLandingP,     -1, -1)                                                        \
    X(Label, lblTDistanceP,   -1, -1)                                                        \
    X(Label, lblTakeoff,      -1, -1)                                                        \
    X(Label, lblTOT,          -1, -1)                                                        \
    X(Label, lblLanding,      -1, -1)                                                        \
    X(Label, lblTDistance,    -1, -1)                                                        \
    /* The raid panel. */                                                                    \
    X(Label, lblRaidNumber,   -1, -1)                                                        \
    X(Image, imgRaid,         -1, -1)                                                        \
    X(Label, lblMType,        -1, -1)                                                        \
    X(Label, lblMAircraftN,   -1, -1)                                                        \
    X(Label, lblMHeading,     -1, -1)                                                        \
    X(Label, lblMTarget,      -1, -1)                                                        \
    X(Label, lblInterceptors, -1, -1)                                                        \
    X(List,  lstInterceptors, -1, -1)                                                        \
    /* The unit panel: its lines, Staffeln and the sortie's destination markers. */          \
    X(Label, lblFuel,         -1, -1)                                                        \
    X(Label, lblStatus,       -1, -1)                                                        \
    X(Label, lblActivity,     -1, -1)                                                        \
    X(Label, lblMission,      -1, -1)                                                        \
    X(Label, lblAirfield,     -1, -1)                                                        \
    X(Label, lblNSorties,     -1, -1)                                                        \
    X(Label, lblNLosses,      -1, -1)                                                        \
    X(Label, lblNkills,       -1, -1)                                                        \
    X(Label, lblNAircraft,    -1, -1)                                                        \
    X(Image, imgAirplane,      1, 4)                                                         \
    X(Label, lblAC,            1, 4)                                                         \
    X(Image, imgD,            -1, -1)                                                        \
    X(Image, ImgD2,           -1, -1)                                                        \
    /* The information window: its lists, the unit command panel, the airfield repair and   \
       flak panels, the airplane data window, and the pictures it hides while open. */       \
    X(PictureBox, picInfo,      -1, -1)                                                      \
    X(PictureBox, picUInfo,     -1, -1)                                                      \
    X(PictureBox, picAirfield,  -1, -1)                                                      \
    X(PictureBox, picFlak,      -1, -1)                                                      \
    X(PictureBox, picPlaneData, -1, -1)                                                      \
    X(Label, lblHeader,       -1, -1)                                                        \
    X(Label, lblMask,         -1, -1)                                                        \
    X(List,  lstInfo,         -1, -1)                                                        \
    X(Shape, Shape3,          -1, -1)                                                        \
    X(Label, RichTextBox1,    -1, -1)                                                        \
    X(Image, imgUnitS,         0, 6)                                                         \
    X(ComboBox, cboUStatus,   -1, -1)                                                        \
    X(ComboBox, cboAirfield,  -1, -1)                                                        \
    X(ComboBox, cboReplaceA,  -1, -1)                                                        \
    X(Image, imgRAc,          -1, -1)                                                        \
    X(Label, lblReplaceA,      0, 1)                                                         \
    X(Image, imgRepair,       -1, -1)                                                        \
    X(Shape, Shape4,          -1, -1)                                                        \
    X(Label, lblFlak,         -1, -1)                                                        \
    X(Label, LblFlakR,        -1, -1)                                                        \
    X(Label, lblFlakMove,     -1, -1)                                                        \
    X(Image, imgChangeFlak,    0, 1)                                                         \
    X(Shape, Shape5,          -1, -1)                                                        \
    X(Image, Image2,          -1, -1)                                                        \
    X(Image, imgPData,         1, 2)                                                         \
    X(Label, lblPData,         0, 11)                                                        \
    X(Shape, Shape6,           0, 1)                                                         \
    X(Image, imgPoster,       -1, -1)                                                        \
    X(Image, imgPicture,      -1, -1)                                                        \
    X(Image, imgPicture2,     -1, -1)                                                        \
    /* The weather panel and the world-map frame. */                                         \
    X(Label, lblSunset,       -1, -1)                                                        \
    X(Label, lblSunrise,      -1, -1)                                                        \
    X(Label, lblIllumination, -1, -1)                                                        \
    X(Label, lblLight,         0, 3)                                                         \
    X(Label, lblCloud,        -1, -1)                                                        \
    X(Label, lblLowClouds,    -1, -1)                                                        \
    X(Image, imgMoon,         -1, -1)                                                        \
    X(Image, imgClouds,       -1, -1)                                                        \
    X(Image, ImgLClouds,      -1, -1)                                                        \
    X(Shape, shpWorld,        -1, -1)                                                        \
    /* The situation display: panels, maps and what it places on them. */                   \
    X(PictureBox, picOpns,      -1, -1)                                                      \
    X(PictureBox, picPlanning,  -1, -1)                                                      \
    X(PictureBox, picUnitData,  -1, -1)                                                      \
    X(PictureBox, PicUnitData2, -1, -1)                                                      \
    X(PictureBox, picRaids,     -1, -1)                                                      \
    X(PictureBox, picInterceptors, -1, -1)                                                   \
    X(PictureBox, picAlert,     -1, -1)                                                      \
    X(PictureBox, picTarget,    -1, -1)                                                      \
    X(PictureBox, picMessages,  -1, -1)                                                      \
    X(PictureBox, picMainMenu,  -1, -1)                                                      \
    X(PictureBox, picParent,    -1, -1)                                                      \
    X(PictureBox, PicParent2,   -1, -1)                                                      \
    X(PictureBox, picMap,       -1, -1)                                                      \
    X(PictureBox, picMap2,      -1, -1)                                                      \
    X(PictureBox, picWorld,     -1, -1)                                                      \
    X(PictureBox, picClock2,    -1, -1)                                                      \
    X(Shape, shpOutline,      -1, -1)                                                        \
    X(Shape, shpStaffel,      -1, -1)                                                        \
    X(Shape, shpID,           -1, -1)                                                        \
    X(Shape, shpID2,          -1, -1)                                                        \
    X(Image, imgPButton,       0, 7)                                                         \
    X(Image, imgMenuOff,      -1, -1)                                                        \
    X(Image, imgUInsignia,    -1, -1)                                                        \
    X(Image, ImgUInsignia2,   -1, -1)                                                        \
    X(Image, Image3,          -1, -1)                                                        \
    X(Image, Image4,          -1, -1)                                                        \
    X(Image, imgTData,        -1, -1)                                                        \
    X(Image, imgBombing,      -1, -1)                                                        \
    X(Image, imgBombing2,     -1, -1)                                                        \
    X(Label, lblGameT,        -1, -1)                                                        \
    X(Label, lblUName,        -1, -1)                                                        \
    X(Label, Label1,          -1, -1)                                                        \
    X(Label, lblMenu,          0, 6)                                                         \
    X(Label, lblTName,        -1, -1)                                                        \
    X(Label, lblTStatus,      -1, -1)                                                        \
    X(Label, lblTFlak,        -1, -1)                                                        \
    /* The panels the close buttons close or size, and what they size with them. */          \
    X(PictureBox, picMenu1,     -1, -1)                                                      \
    X(PictureBox, picVStatus,   -1, -1)                                                      \
    X(Shape, Shape1,          -1, -1)                                                        \
    X(Shape, Shape2,          -1, -1)                                                        \
    /* The side look: title strip, picture strip, poster, raid planner, world-map frame. */  \
    X(Image, imgTitle,        -1, -1)                                                        \
    X(PictureBox, picPlane,   -1, -1)                                                        \
    X(PictureBox, picBMission, -1, -1)                                                       \
    X(Label, lblPlanning,     -1, -1)                                                        \
    /* The raid planner's panel: raid buttons, kind, target, route, times, squadrons. */    \
    X(Image, imgNewM,         -1, -1)                                                        \
    X(Image, imgBMenu,         0, 3)                                                         \
    X(Label, Label8,          -1, -1)                                                        \
    X(ComboBox, CboMissionT,  -1, -1)                                                        \
    X(Label, Label11,         -1, -1)                                                        \
    X(ComboBox, cboTargets,   -1, -1)                                                        \
    X(Label, optTType,         0, 1)                                                         \
    X(Label, Label12,         -1, -1)                                                        \
    X(ComboBox, cboTargetType, -1, -1)                                                       \
    X(Label, Label9,          -1, -1)                                                        \
    X(Label, Label4,          -1, -1)                                                        \
    X(Label, Label5,          -1, -1)                                                        \
    X(Image, imgpCP,           0, 5)                                                         \
    X(Line,  Line1,            1, 2)                                                         \
    X(Label, Label10,         -1, -1)                                                        \
    X(Label, Label15,         -1, -1)                                                        \
    X(Label, Label16,         -1, -1)                                                        \
    X(Label, Label17,         -1, -1)                                                        \
    X(Image, imgMTime,         0, 1)                                                         \
    X(Label, Label20,         -1, -1)                                                        \
    X(ComboBox, cboPlaneT,    -1, -1)                                                        \
    X(List,  lstAvailableU,   -1, -1)                                                        \
    X(List,  lstAssignedU,    -1, -1)                                                        \
    X(Image, imgAddAll,        0, 1)                                                         \
    X(Label, Label21,         -1, -1)                                                        \
    X(Label, lblACTotal,      -1, -1)                                                        \
    X(Label, lblBombT,        -1, -1)                                                        \
    /* The raid panel's captions the planner greys and lights with its own labels. */        \
    X(Label, Label3,          -1, -1)                                                        \
    X(Label, Label6,          -1, -1)                                                        \
    X(Label, Label7,          -1, -1)                                                        \
    /* The edge-scroll timers: tmrMapMove samples the pointer, tmrMapMove2 takes the step. */ \
    X(Timer, tmrBomb,         -1, -1)                                                        \
    X(Timer, tmrMapMove,      -1, -1)                                                        \
    X(Timer, tmrMapMove2,     -1, -1)                                                        \
    X(Timer, tmrClosing,      -1, -1)                                                        \
    /* The video panel: its frame, caption, surface, the surface's label and timer. */       \
    X(PictureBox, picVFrame,  -1, -1)                                                        \
    X(Label, lblVideo,        -1, -1)                                                        \
    X(PictureBox, picVideo,   -1, -1)                                                        \
    X(Label, Label2,          -1, -1)                                                        \
    /* The information window as the week's special-events card. */                        \
    X(PictureBox, picCPoints, -1, -1)                                                        \
    X(Label, Label14,         -1, -1)                                                        \
    X(Label, lblEvent,        -1, -1)                                                        \
    /* The forecast card; lblLight 2 and 3 are its illumination bar and frame. */            \
    X(PictureBox, picIntel,   -1, -1)                                                        \
    X(Image, ImgMoon2,        -1, -1)                                                        \
    X(Image, imgClouds2,      -1, -1)                                                        \
    X(Image, imgLClouds2,     -1, -1)                                                        \
    X(Label, lblWX,            0, 5)                                                         \
    X(Label, lblEffects,       1, 6)                                                         \
    /* The campaign status screen: title, bars, research panel and victory level. */         \
    X(Label, lblDate,         -1, -1)                                                        \
    X(Label, lblDate2,        -1, -1)                                                        \
    X(Label, Label19,         -1, -1)                                                        \
    X(Label, Label23,         -1, -1)                                                        \
    X(Label, Label24,         -1, -1)                                                        \
    X(Shape, ShpOpns,          0, 2)                                                         \
    X(PictureBox, picRandD,   -1, -1)                                                        \
    /* Own levels 111..113 and 0, the opponent's known levels 211..213. */                   \
    X(Label, lblValue,         0, 213)                                                       \
    X(Image, imgVStatus,      -1, -1)                                                        \
    /* The night results panel and the campaign chart. */                                    \
    X(PictureBox, picOpsBriefing, -1, -1)                                                    \
    X(Label, lblTName2,       -1, -1)                                                        \
    X(Label, lblTypeM,        -1, -1)                                                        \
    X(Label, lblTDamage,      -1, -1)                                                        \
    X(Label, lblNUnits,       -1, -1)                                                        \
    X(Label, lblFLosses,      -1, -1)                                                        \
    X(Label, lblFLossesT,     -1, -1)                                                        \
    X(Label, lblELosses,      -1, -1)                                                        \
    X(Image, imgChange,        0, 2)                                                         \
    X(PictureBox, picChart,   -1, -1)                                                        \
    X(Label, lblAAR,           0, 5)                                                         \
    X(Label, Label18,          0, 44)                                                        \
    X(Label, lblDieroll,       0, 1)                                                         \
    X(Image, imgBomb,          0, 44)                                                        \
    X(Image, imgPBomb,        -1, -1)                                                        \
    X(Timer, tmrVideo,        -1, -1)                                                        \
    /* The developers' tool bar picMenu1, its two buttons hidden on the command bar and the  \
       planning panel, and the timers of the computer-against-computer test series. */       \
    X(Button, Command3,       -1, -1)                                                        \
    X(Button, Command5,       -1, -1)                                                        \
    X(Button, Command1,       -1, -1)                                                        \
    X(Button, Command18,      -1, -1)                                                        \
    X(Button, Command19,       1, 2)                                                         \
    X(Button, Command20,      -1, -1)                                                        \
    X(Button, cmdPlay,        -1, -1)                                                        \
    X(Button, Command13,       1, 2)                                                         \
    X(Button, Command21,      -1, -1)                                                        \
    X(Button, Command16,      -1, -1)                                                        \
    X(Button, Command12,      -1, -1)                                                        \
    X(Button, Command2,       -1, -1)                                                        \
    X(ComboBox, Combo1,       -1, -1)                                                        \
    X(Button, Command4,       -1, -1)                                                        \
    X(Button, Command10,      -1, -1)                                                        \
    X(Timer, tmrTest,         -1, -1)                                                        \
    X(Timer, tmrNewGame,      -1, -1)
// clang-format on

namespace kav {

// A single control for first -1, otherwise an array of first..last.
template <ControlKind K, int First, int Last>
using ControlOf = std::conditional_t<First < 0, Control<K>, ControlArray<K, (First < 0 ? 0 : First), (Last < 0 ? 0 : Last)>>;

namespace frmKAV {

// This expands one X-list line into a named constant whose name string comes from #name. ControlOf
// picks the type: X(Label, lblTime, -1, -1) gives a Control<Label> with index kNoIndex. X(Image,
// imgMission, 0, 45) gives a ControlArray<Image, 0, 45>, whose operator[] accepts 0..45 and throws
// IndexError for 46. The macro is undefined right after use, so it does not leak into files that
// include this header.
#define KAV_DECLARE_CONTROL(kind, name, first, last) \
    inline constexpr ControlOf<ControlKind::kind, first, last> name{#name};
// The X-list produces one constant per line. A name listed twice would be two definitions in this
// namespace and would not compile. The catalogue below is built from the same list, so each
// declared control and its entry share one kind and one index range.
KAV_FRMKAV_CONTROLS(KAV_DECLARE_CONTROL)
#undef KAV_DECLARE_CONTROL

#define KAV_CATALOGUE_ENTRY(kind, name, first, last) CatalogueEntry{#name, ControlKind::kind, first, last},
inline constexpr CatalogueEntry kControls[] = {KAV_FRMKAV_CONTROLS(KAV_CATALOGUE_ENTRY)};
#undef KAV_CATALOGUE_ENTRY

// The catalogue names the window and spans kControls in list order; the array is static, so the
// returned value can be copied and kept. Find walks it linearly and returns the first entry with
// that name, or nullptr. Accepts on an entry allows imgMission only 0..45 and refuses kNoIndex,
// while lblTime allows only kNoIndex.
inline kav::Catalogue AllControls() { return {"frmKAV", kControls}; }

}  // namespace frmKAV
}  // namespace kav
