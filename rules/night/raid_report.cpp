// The raid's result block in the war diary, written when the raid is over.
#include "rules/night/raid_report.h"

#include <algorithm>
#include <string>

#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "rules/reports/messages.h"

namespace kav {

namespace {

// A raid's result block: the lines go to the war diary (and the peer) one by one.
class ReportWriter {
public:
    explicit ReportWriter(Game& g) : g_(g) {}
    void Line(const std::string& text) { War_Diary_Line(g_, text); }
    void Figure(const std::string& label, int value) { Line(label + Str(value)); }

private:
    Game& g_;
};

// The raid's loss rate in percent, as a single-precision value; 0 when nothing was dispatched
// or the raid has no result record.
float LossRate(const Mission& m, const MissionResult* result)
{
    if (result == nullptr || result->Dispatched < 1) return 0.0f;
    return static_cast<float>(static_cast<double>(m.RafLost) / result->Dispatched * 100.0);
}

void ClearNegativeTallies(Mission& m)
{
    for (int16_t* t : {&m.LostFlak, &m.LostNf, &m.LostNf2, &m.LostLanding, &m.LostDay, &m.DamFlak, &m.DamNf,
                       &m.DamNf2, &m.DamLanding, &m.DamDay, &m.GerLostNf, &m.GerLostGuns, &m.GerLost3,
                       &m.GerDamNf, &m.GerDamGuns, &m.GerDam3})
        *t = std::max<int16_t>(*t, 0);
}

}  // namespace

void Raid_Report(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    // The result index is not checked when a game is loaded: one that names no result still
    // gets its report, but nothing is copied.
    MissionResult* result = nullptr;
    if (IsMissionResultInUse(g, m.ResultIndex))
        result = &g.MissionResults[static_cast<std::size_t>(m.ResultIndex)];
    const float rate = LossRate(m, result);
    ClearNegativeTallies(m);

    const std::string stars(30, '*');
    const std::string targetName =
        g.Targets.IsValid(m.Target) ? g.Targets[m.Target].Name.Text() : FixedText<20>{}.Text();
    const int germanLost = m.GerLostNf + m.GerLostGuns + m.GerLost3;
    const int germanDamaged = m.GerDamNf + m.GerDamGuns + m.GerDam3;

    ReportWriter w(g);
    w.Line("");
    w.Line(stars + "Raid " + Trim(m.Name) + stars);
    w.Line("Target Name: " + targetName);
    w.Line("Time Over Target: " + m.TimeOverTarget);
    w.Line("Target Damage: " + Str(m.BombResult) + (m.MissionType == TypeCode::Intruder ? "%" : " acres"));
    w.Line(rate > 0.0f ? "Raid Loss Rate:  " + FormatTenths(rate) + "%" : "Raid Loss Rate:  0%");
    w.Line("");
    w.Figure("RAF Aircraft Destroyed: ", m.RafLost);
    w.Figure("    Flak:            ", m.LostFlak);
    w.Figure("    Nightfighter: ", m.LostNf + m.LostNf2);
    w.Figure("    Day Fighter: ", m.LostDay);
    w.Figure("    Landing:      ", m.LostLanding);
    w.Line("");
    w.Figure("RAF Aircraft Damaged: ", m.RafDamaged);
    w.Figure("    Flak:            ", m.DamFlak);
    w.Figure("    Nightfighter: ", m.DamNf + m.DamNf2);
    w.Figure("    Day Fighter: ", m.DamDay);
    w.Figure("    Landing:      ", m.DamLanding);
    w.Line("");
    w.Figure("German Aircraft Destroyed: ", germanLost);
    w.Figure("    Bomber Fire:  ", m.GerLostGuns);
    w.Figure("    Nightfighters: ", m.GerLostNf);
    w.Line("");
    w.Figure("German Aircraft Damaged: ", germanDamaged);
    w.Figure("    Bomber Fire:  ", m.GerDamGuns);
    w.Figure("    Nightfighters: ", m.GerDamNf);
    w.Line("");
    w.Figure("Nachtjagd Interceptions: ", g.NachtjagdInterceptions);
    w.Figure("Nachtjagd Attacks:         ", g.NachtjagdAttacks);
    w.Line(std::string(70, '*'));
    w.Line("");

    if (result == nullptr) return;
    result->Damage = m.BombResult;
    result->RafLost = m.RafLost;
    result->RafDamaged = m.RafDamaged;
    result->GermanLost = Store16(germanLost);
    result->GermanDamaged = Store16(germanDamaged);
}

}  // namespace kav
