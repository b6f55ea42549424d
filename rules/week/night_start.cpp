// The start of a night (see night_start.h).
#include "rules/week/night_start.h"

#include "ports/game.h"
#include "ports/records/unit.h"
#include "rules/campaign/airfield_assignment.h"
#include "rules/campaign/demand_checks.h"
#include "rules/campaign/research.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/campaign/unit_rules.h"
#include "rules/savegame/game_file.h"
#include "rules/week/night_opening.h"

namespace kav {

namespace {

// A player who directs the German set-up may leave Gruppen without an airfield; they are
// stationed before the first night is saved, so no Gruppe flies the campaign unbased. The host's
// peer hears of each from the stationing itself.
void BaseUnplacedGruppen(Game& g)
{
    if (g.Week != 1 || g.GermanSetup != GermanSetupCode::PlayerDirected) return;
    for (int unit = FirstGermanUnit; unit <= LastGermanUnit; ++unit) {
        if (Unit_Is_Available(g, unit, SideCode::German) && g.Units[unit].BaseAirfield == 0)
            Assign_Unit_To_Airfield(g, unit);
    }
}

void SaveNightAutosave(Game& g)
{
    g.services.notifications->WaitBegan(g);
    SetGameFilePath(g, g.services.platform->InstallationFolder() + NightAutosaveFile);
    Game_File(g, GameFileMode::Save);
    g.services.notifications->WaitEnded(g);
}

void ComputerPlans(Game& g)
{
    if (g.GameType != GameTypeCode::SinglePlayer) return;
    g.services.notifications->WaitBegan(g);
    OpponentService& opponent = *g.services.opponent;
    switch (g.ComputerSide) {
    case ComputerSideCode::British:
    case ComputerSideCode::German: opponent.AI_Game_Turn(g); break;
    case ComputerSideCode::Both:
        g.ComputerSide = ComputerSideCode::British;
        opponent.AI_Game_Turn(g);
        g.ComputerSide = ComputerSideCode::German;
        opponent.AI_Game_Turn(g);
        g.ComputerSide = ComputerSideCode::Both;
        break;
    default: break;
    }
}

// With the computer on the British side nobody pressed the planning menu's exit, and before its
// planning there was no Main Force to weigh: the morale check of the check weeks is rolled here,
// on the raids the computer has just planned.
void ComputerMoraleCheck(Game& g)
{
    if (g.GameType != GameTypeCode::SinglePlayer) return;
    if (g.ComputerSide != ComputerSideCode::British && g.ComputerSide != ComputerSideCode::Both) return;
    if (!IsMoraleCheckWeek(g.Week)) return;
    g.LowActivityState = static_cast<int16_t>(Check_MoralFibre(g));
}

}  // namespace

void StartNight(Game& g) { StartNight(g, NightWindowSteps{}); }

void StartNight(Game& g, const NightWindowSteps& window)
{
    BaseUnplacedGruppen(g);
    SaveNightAutosave(g);
    ComputerPlans(g);
    ComputerMoraleCheck(g);
    NightOpeningSteps steps;
    steps.beforeNightStart = window.beforeNightStart;
    steps.afterTimers = window.afterTimers;
    steps.beforeNightPhase.push_back([](Game& game) { Update_Tech_Balance(game); });
    if (window.afterTechBalance) steps.beforeNightPhase.push_back(window.afterTechBalance);
    steps.afterNightLayout = window.afterNightLayout;
    OpenNight(g, steps);
}

}  // namespace kav
