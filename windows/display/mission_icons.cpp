// The icons of raids and fighter sorties on both maps (see mission_panels.h).
#include <optional>
#include <string>

#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "rules/protocol/message_codec.h"
#include "windows/display/mission_panels.h"

namespace kav {

namespace {


// A British raid as this computer may show it. The British player always sees the kind group
// and whether fighters are in contact; the German player sees a plain raid symbol until his
// side has identified the raid.
std::optional<std::string> RaidIconName(const Game& g, const Mission& m, bool selected)
{
    std::string group;
    if (m.MissionType == TypeCode::MainForce) group = "raf4e";
    else if (m.MissionType >= TypeCode::Pathfinder && m.MissionType <= TypeCode::RafNightfighter) group = "raf2e";
    else return std::nullopt;
    if (g.PlayerSide == SideCode::British || m.Identified == 1) {
        const bool contact = m.ContactCount > 0;
        const int digit = contact ? (selected ? 4 : 3) : (selected ? 2 : 1);
        return group + std::to_string(digit);
    }
    return selected ? "rafraid5" : "rafraid6";
}

// A German sortie: the same picture on both computers; the selected form only where the Gruppe
// is the German player's selected unit.
std::optional<std::string> FighterIconName(const Mission& m, bool selected)
{
    std::string stem;
    if (m.MissionType == TypeCode::GermanNightfighter) stem = "te";
    else if (m.MissionType == TypeCode::WildeSau) stem = "se";
    else return std::nullopt;
    const bool patrolling = m.Activity == ActivityCode::Patrolling;
    if (!selected) return stem + (patrolling ? "patrol1" : "1");
    if (patrolling) return stem + "patrol2";
    // 17 and above: on the way back, landing, landed or refuelling.
    return stem + (m.Activity < ActivityCode::Returning ? "2" : "3");
}

}  // namespace

void Set_Mission_Icon(Game& g, int n)
{
    if (!g.Missions.IsValid(n)) return;
    const Mission& m = g.Missions[n];
    const bool raid = m.Side == SideCode::British;
    // A sortie is selected only on the German player's computer: the British player's selection
    // is one of his squadrons, even where SelectedUnit still holds a Gruppe's number (the week's
    // roll-over sets it to 1 on both computers).
    const bool selected = raid ? n == g.SelectedMission : g.PlayerSide != SideCode::British && n == g.SelectedUnit;
    const std::optional<std::string> name = raid ? RaidIconName(g, m, selected) : FighterIconName(m, selected);
    WindowControls window = MainWindow(g);
    if (name) {
        const std::string file = "\\icons\\" + *name + ".ico";
        window.LoadPicture(frmKAV::imgMission[n], file);
        window.LoadPicture(frmKAV::imgMission2[n], file);
    }
    // Also for a cleared slot: the selected Gruppe's ring follows the selection, not its sortie.
    if (!raid && selected) window.Service().Draw_RangeRing(n);
    // The peer and the recorded night draw the icon from their own side and selection; a client
    // only receives.
    if (g.GameType == GameTypeCode::NetworkClient) return;
    SendToPeer(g, kRecordedMessage,
               Outgoing<MessageCode::MissionIcon>().Mission(n).Side(m.Side).Contacts(m.ContactCount).Identified(m.Identified));
}

}  // namespace kav
