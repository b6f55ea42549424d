// The dice of the German week by e-mail: taken with the British turn file, they follow its seed
// (or, in a turn file from before the seeds, the campaign it holds), whatever the program's own
// dice hold; the special event's Gruppe and the seed of the reply come from them; a new campaign
// brings back the program's own dice.
#include "rules/week/email_dice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/records/special_event.h"
#include "ports/records/unit.h"
#include "rules/campaign/email_week.h"
#include "rules/campaign/special_event_effects.h"
#include "rules/protocol/send.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

constexpr int16_t kDaylightEvent = 5;

// What the German computer drew of its week: the Gruppe the daylight operations took, its
// aircraft left, and the seed of the reply.
struct GermanWeek {
    std::string event;
    std::vector<int16_t> ready;
    uint64_t replySeed = 0;
    bool operator==(const GermanWeek&) const = default;
};

// The German computer of a program whose own dice hand out `own`, taking a turn file of week
// 10 whose event is a daylight commitment and which carries `seed` (0: none); `campaign` tells
// two campaigns apart.
class GermanComputer {
public:
    GermanComputer(uint64_t seed, double own, int16_t campaign = 0)
    {
        g->services = fakes.AsServices();
        fakes.notifications.showOnWindows = false;
        g->GameType = GameTypeCode::PlayByEmail;
        g->PlayerSide = SideCode::German;
        g->Week = 10;
        g->AreaDestroyed = campaign;
        g->SpecialEvents.Writable()[kDaylightEvent] = SpecialEvent{SideCode::German, 0, {}, 1};
        for (int u = 1; u <= 23; ++u) {
            Unit& unit = g->Units[u];
            unit.Name = "Gruppe " + std::to_string(u);
            unit.Active = 1;
            unit.Side = SideCode::German;
            unit.ArrivalTurn = 1;
            unit.DepartureTurn = 44;
            unit.Ready1 = 20;
        }
        g->CurrentEvent = kDaylightEvent;
        Record_Week_Event(*g);
        g->CurrentEvent = 0;
        g->GermanWeekSeed = seed;
        ownDice = &testing::ScriptDiceThen(*g, {}, own);
    }

    // The turn taken, the special events card opened, and the turn saved.
    GermanWeek PlayTheWeek()
    {
        Take_British_Turn(*g);
        Carry_Out_Special_Event(*g);
        DrawRollOverSeed(*g);
        GermanWeek week{g->SpecialEvents[kDaylightEvent].MSG.Trimmed(), {}, g->RollOverSeed};
        for (int u = 1; u <= 23; ++u) week.ready.push_back(g->Units[u].Ready1);
        return week;
    }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    testing::ScriptThenTail* ownDice = nullptr;
};

TEST(GermanEmailWeek, OneTurnFileGivesOneWeekWhateverTheProgramsOwnDice)
{
    struct Case {
        const char* what;
        uint64_t seed;
    };
    for (const Case& c : {Case{"a turn file with its seed", 987654321}, Case{"a turn file from before the seeds", 0}}) {
        SCOPED_TRACE(c.what);
        GermanComputer first(c.seed, 0.1), second(c.seed, 0.9);
        const GermanWeek week = first.PlayTheWeek();
        EXPECT_EQ(second.PlayTheWeek(), week);
        EXPECT_NE(week.event.find("was committed to yesterday's daylight operations"), std::string::npos) << week.event;
        for (GermanComputer* computer : {&first, &second}) {
            EXPECT_EQ(computer->ownDice->Drawn(), 0) << "the program's own dice";
            EXPECT_EQ(computer->g->GermanWeekSeed, 0u) << "the seed is spent";
            // The week's dice stay after the turn: the next die is the week's too.
            computer->g->dice.Roll(6);
            EXPECT_EQ(computer->ownDice->Drawn(), 0) << "the program's own dice after the turn";
        }
    }
    // Another seed, or another campaign without one, is another week.
    EXPECT_NE(GermanComputer(1, 0.5).PlayTheWeek(), GermanComputer(2, 0.5).PlayTheWeek());
    EXPECT_NE(GermanComputer(0, 0.5, 1).PlayTheWeek(), GermanComputer(0, 0.5, 2).PlayTheWeek());
}

// The week's dice last until a new campaign: then the program's own dice draw again, from where
// they stood.
TEST(GermanEmailWeek, ANewCampaignBringsBackTheProgramsOwnDice)
{
    GermanComputer german(42, 0.5);
    german.fakes.platform.installationFolder = kav::testing::OwnInstallation();
    german.PlayTheWeek();
    ASSERT_EQ(german.ownDice->Drawn(), 0);
    New_Game(*german.g);
    EXPECT_GT(german.ownDice->Drawn(), 0) << "the new campaign's weather and points";
}

}  // namespace
}  // namespace kav
