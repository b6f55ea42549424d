// The target editor's rules (see target_editor.h).
#include "devtools/rules/target_editor.h"

#include "devtools/rules/typed_number.h"
#include "ports/controls/colours.h"
#include "ports/controls/main_window.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "windows/display/map_labels.h"
#include "windows/display/map_views.h"
#include "windows/display/target_stepping.h"
#include "windows/display/window_state.h"

namespace kav {

using namespace frmTarget;

namespace {

// The pen width and the radii of the radar circle drawn around a radar site.
constexpr int kRadarPen = 2;
constexpr float kRadarRadius = 600.0f;
// Half the main map's radius, since the overview's centre is also passed through Half_Scale.
constexpr float kRadarRadiusOverview = 300.0f;
// The system's colours of enabled and greyed text.
constexpr uint32_t kButtonText = Rgb(0, 0, 0);
// Used for Label3 while the target is not a city.
constexpr uint32_t kGreyText = Rgb(109, 109, 109);

// Matching on index as well as name keeps the separate boxes of each industry array apart.
bool SameBox(TargetEditor::TextBox a, Control<ControlKind::TextBox> b) { return a.name == b.name && a.index == b.index; }

}  // namespace

// The lists are filled before the target is loaded, so the captions Get_Target sets are texts the
// lists already hold.
void TargetEditor::Form_Load()
{
    window_.ListClear(cboTtype);
    for (std::string_view kind : TargetKindTexts) window_.ListAddItem(cboTtype, std::string(kind));
    for (int k = 1; k <= IndustrySlots; ++k) {
        window_.ListClear(cboIndustry[k]);
        for (std::string_view industry : IndustryTypeTexts) window_.ListAddItem(cboIndustry[k], std::string(industry));
    }
    Get_Target(g_.TargetIndex);
}

void TargetEditor::Get_Target(int i)
{
    // An invalid index returns before index_ changes, so the editor keeps the target it had, or
    // none at all.
    if (!g_.Targets.IsValid(i)) return;
    index_ = i;
    // The "move target" mode moves the target the editor shows.
    Windows(g_).EditorTarget = static_cast<int16_t>(i);
    const Target& t = g_.Targets[i];
    window_.SetCaption(Caption, "Target #" + Str(i));
    window_.SetCaption(txtTName, t.Name.Trimmed());
    window_.SetCaption(txtAcres, Str(t.InitialSize));
    window_.SetCaption(txtAcresC, Str(t.CurrentSize));
    window_.SetCaption(txtFlakS, Str(t.Flak));
    window_.SetCaption(txtDamage, Str(t.Condition));
    window_.SetCaption(txtFuel, Str(t.FlakMax));
    window_.SetCaption(txtRadar, Str(t.RadarEffect));
    window_.SetCaption(txtRange, Str(t.RadarRange));
    for (int k = 1; k <= IndustrySlots; ++k) {
        window_.SetCaption(txtIvalue[k], Str(t.IndustryInitial[k]));
        window_.SetCaption(txtCvalue[k], Str(t.IndustryCurrent[k]));
    }
    // A kind that lies outside the table shows an empty list text rather than indexing past
    // TargetKindTexts; the industry lists do the same.
    const bool knownKind = t.Kind >= 0 && t.Kind < static_cast<int>(TargetKindTexts.size());
    window_.SetCaption(cboTtype, knownKind ? std::string(TargetKindTexts[static_cast<size_t>(t.Kind)]) : "");
    for (int k = 1; k <= IndustrySlots; ++k) {
        const int type = t.IndustryType[k];
        const bool known = type >= 0 && type < static_cast<int>(IndustryTypeTexts.size());
        window_.SetCaption(cboIndustry[k], known ? std::string(IndustryTypeTexts[static_cast<size_t>(type)]) : "");
    }
    // The industry controls are enabled only for a city.
    ShowCityProperties(t.Kind);
}

int16_t* TargetEditor::FieldOf(TextBox box)
{
    // While no target is loaded index_ is 0, so this and every editing handler except the two
    // stepping buttons do nothing.
    if (index_ == 0) return nullptr;
    Target& t = g_.Targets[index_];
    if (SameBox(box, txtFlakS)) return &t.Flak;
    if (SameBox(box, txtFuel)) return &t.FlakMax;
    if (SameBox(box, txtDamage)) return &t.Condition;
    if (SameBox(box, txtRadar)) return &t.RadarEffect;
    if (SameBox(box, txtRange)) return &t.RadarRange;
    if (SameBox(box, txtAcres)) return &t.InitialSize;
    if (SameBox(box, txtAcresC)) return &t.CurrentSize;
    // An index is checked against the box array before it is used in the record's industry arrays.
    if (box.name == txtIvalue.name && txtIvalue.IsValid(box.index)) return &t.IndustryInitial[box.index];
    if (box.name == txtCvalue.name && txtCvalue.IsValid(box.index)) return &t.IndustryCurrent[box.index];
    // The name box and any box not listed here give null, so Number_Change ignores them.
    return nullptr;
}

void TargetEditor::Number_Change(TextBox box, const std::string& text)
{
    int16_t* field = FieldOf(box);
    if (!field) return;
    // No range of the game applies; only a number the field cannot hold is refused.
    if (const std::optional<int16_t> v = TypedNumber(text)) *field = *v;
}

bool TargetEditor::Number_DblClick(TextBox box)
{
    // The caption is emptied first and the empty text then goes through Number_Change, where a
    // text with no leading number reads 0 and is stored.
    for (auto emptied : {txtFlakS, txtFuel, txtDamage, txtRadar, txtRange}) {
        if (!SameBox(box, emptied)) continue;
        window_.SetCaption(box, "");
        Number_Change(box, "");
        return true;
    }
    // The size boxes and the industry values keep their text on a double click.
    return false;
}

void TargetEditor::txtTName_LostFocus(const std::string& text)
{
    if (index_ == 0) return;
    Target& t = g_.Targets[index_];
    // The record keeps the trimmed name; both maps' labels show it right-trimmed, and the tooltips
    // show its full text.
    t.Name = Trim(text);
    WindowControls main = MainWindow(g_);
    main.SetCaption(frmKAV::lblTarget[index_], t.Name.RTrimmed());
    main.SetCaption(frmKAV::lblTarget2[index_], t.Name.RTrimmed());
    main.SetToolTip(frmKAV::imgTarget[index_], t.Name.Text());
    main.SetToolTip(frmKAV::imgTarget2[index_], t.Name.Text());
    // A longer or shorter name needs its room anew.
    Place_Target_Labels(g_);
}

void TargetEditor::cboTtype_Click(int position)
{
    // A position outside the kind table is ignored, and the record keeps its kind.
    if (index_ == 0 || position < 0 || position >= static_cast<int>(TargetKindTexts.size())) return;
    g_.Targets[index_].Kind = static_cast<int16_t>(position);
    ShowKindOnMaps(index_, position);
    ShowCityProperties(position);
    // An airfield's and a city's names are shown apart, and their icons differ in size.
    Place_Target_Labels(g_);
}

// The icons follow the kind chosen; a radar site gets its range drawn once on both maps, until
// their next redraw. No kind takes back a picture an earlier choice set.
void TargetEditor::ShowKindOnMaps(int i, int kind)
{
    WindowControls main = MainWindow(g_);
    const Target& t = g_.Targets[i];
    switch (kind) {
    // An airfield uses the same icon on both maps, while a city has a smaller bitmap on the second
    // map.
    case KindCode::Airfield:
        main.LoadPicture(frmKAV::imgTarget[i], "\\icons\\airfield.ico");
        main.LoadPicture(frmKAV::imgTarget2[i], "\\icons\\airfield.ico");
        break;
    case KindCode::City:
        main.LoadPicture(frmKAV::imgTarget[i], "\\icons\\city.bmp");
        main.LoadPicture(frmKAV::imgTarget2[i], "\\icons\\smallcity.bmp");
        break;
    case KindCode::RadarSite:
        // The circle is centred on the target's map position; on picMap2 the centre is halved.
        main.Draw(frmKAV::picMap, Circle{t.X, t.Y, kRadarRadius, kRed, kRadarPen, {}});
        main.Draw(frmKAV::picMap2, Circle{static_cast<float>(Half_Scale(t.X)), static_cast<float>(Half_Scale(t.Y)),
                                          kRadarRadiusOverview, kRed, kRadarPen, {}});
        break;
    default: break;
    }
}

void TargetEditor::ShowCityProperties(int kind)
{
    const bool city = kind == KindCode::City;
    window_.SetEnabled(fraIndustry, city);
    window_.SetForeColour(Label3, city ? kButtonText : kGreyText);
    for (int k = 1; k <= IndustrySlots; ++k) {
        window_.SetEnabled(cboIndustry[k], city);
        window_.SetEnabled(txtIvalue[k], city);
        window_.SetEnabled(txtCvalue[k], city);
    }
}

void TargetEditor::cboIndustry_Click(int k, int position)
{
    // Slot and position must both be in range, otherwise the industry type is left as it is.
    if (index_ == 0 || k < 1 || k > IndustrySlots) return;
    if (position < 0 || position >= static_cast<int>(IndustryTypeTexts.size())) return;
    g_.Targets[index_].IndustryType[k] = static_cast<int16_t>(position);
}

void TargetEditor::cmdKillT_Click()
{
    if (index_ == 0) return;
    // TargetIndex is pointed at the shown target first, so that Delete_Target acts on it even if
    // other code has moved TargetIndex.
    g_.TargetIndex = static_cast<int16_t>(index_);
    Delete_Target(g_, index_);
}

void TargetEditor::cmdLastT_Click()
{
    // Stepping starts from the shown target, not from whatever TargetIndex holds at that moment.
    g_.TargetIndex = static_cast<int16_t>(index_);
    Previous_Target(g_);
}

void TargetEditor::cmdNextT_Click()
{
    g_.TargetIndex = static_cast<int16_t>(index_);
    Next_Target(g_);
    // When Next_Target leaves no valid target, the map is not centred; the previous-target button
    // never centres.
    if (!g_.Targets.IsValid(g_.TargetIndex)) return;
    const Target& t = g_.Targets[g_.TargetIndex];
    Center_Object(g_, t.X, t.Y);
}

}  // namespace kav
