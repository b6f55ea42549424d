// The start-up reads of the aircraft, events and preferences files and the saving of the
// preferences, against a real installation folder and the recording dialog fake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ports/game.h"
#include "rules/files/file_io.h"
#include "rules/reference/aircraft_types.h"
#include "rules/reference/binary_data_files.h"
#include "rules/reference/preferences.h"
#include "rules/reference/special_events.h"
#include "tests/fakes/recording_services.h"

using namespace kav;
namespace fs = std::filesystem;

namespace {

// These are the 12 bytes a save writes after SetPreferenceDefaults, as the round-trip test checks.
// The oversize test reuses them as a file's real contents.
const std::string DefaultsBytes("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 12);

class BinaryDataFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own folder, named after it, and any leftovers are removed first.
        // Services are the fakes, so error boxes are recorded rather than shown.
        folder = fs::path(::testing::TempDir()) /
                 ("binary_data_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        fakes.platform.installationFolder = folder.string();
        g->services = fakes.AsServices();
        g->AircraftFilePath = (folder / "data" / "aircraft.dat").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const char* name, const std::string& bytes)
    {
        // Binary mode keeps the bytes exact. The temporary stream is closed at the end of the
        // statement, before the code under test reads the file.
        std::ofstream(folder / "data" / name, std::ios::binary) << bytes;
    }
    std::string Read(const char* name) { return ReadFileBytes((folder / "data" / name).string(), 1 << 24).value_or("<none>"); }

    // Every recorded box must be a file-error box with only OK and style 1; the texts are returned
    // in the order the boxes were shown.
    std::vector<std::string> ErrorTexts()
    {
        std::vector<std::string> texts;
        for (const AnswerBox& b : fakes.dialogs.answerBoxes) {
            EXPECT_EQ(b.title, "  File Error!");
            EXPECT_EQ(b.buttons, "OK");
            EXPECT_EQ(b.style, 1);
            texts.push_back(b.text);
        }
        return texts;
    }

    static AircraftTypeTable SomeAircraft()
    {
        AircraftTypeTable t;
        for (int k = 1; k <= 75; ++k) {
            t[k].NAME = "Type " + std::to_string(k);
            t[k].RANGE = static_cast<int16_t>(k);
            // A nonzero SPARE lets the load test see that reading the file leaves it 0.
            t[k].SPARE = 7;  // on disk only
            t[k].BOMB = 5.5f;
        }
        return t;
    }

    static SpecialEventTable SomeEvents()
    {
        SpecialEventTable e;
        for (int k = 1; k <= 15; ++k) {
            e[k].MSG = "Event " + std::to_string(k);
            // k % 8 + 1 keeps every TYPE between 1 and 8.
            e[k].TYPE = static_cast<int16_t>(k % 8 + 1);
        }
        return e;
    }

    fs::path folder;
    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

}  // namespace

TEST_F(BinaryDataFilesTest, ACompleteAircraftFileFillsTheTableSilently)
{
    Write("aircraft.dat", EncodeAircraftFile(SomeAircraft()));
    // Operation 3 reads the aircraft file; index 0 stays default, as it does in the table decoder.
    Binary_Data_Files(*g, 3);
    EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());
    EXPECT_EQ(g->AircraftTypes[75].NAME.Trimmed(), "Type 75");
    EXPECT_EQ(g->AircraftTypes[75].BOMB, 5.5f);
    EXPECT_EQ(g->AircraftTypes[75].SPARE, 0);
    EXPECT_EQ(g->AircraftTypes[0], AircraftType{});
}

TEST_F(BinaryDataFilesTest, AMissingOrShortAircraftFileIsReportedOnceAndCreatesNothing)
{
    Binary_Data_Files(*g, 3);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Cannot load aircraft file!\nThe file was not found."});
    EXPECT_FALSE(fs::exists(g->AircraftFilePath)) << "a read never creates the file";
    // The error text is also left in DialogText.
    EXPECT_EQ(g->DialogText, "Cannot load aircraft file!\nThe file was not found.");

    // Two and a half records: the first two are taken, the half record and the rest are not.
    fakes.dialogs.answerBoxes.clear();
    // That is 245 bytes: the two whole records are taken, and record 3 stays at its default from
    // the earlier failed read.
    Write("aircraft.dat", EncodeAircraftFile(SomeAircraft()).substr(0, 98 * 2 + 49));
    Binary_Data_Files(*g, 3);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Cannot load aircraft file!\nThe file is damaged."});
    EXPECT_EQ(g->AircraftTypes[2].NAME.Trimmed(), "Type 2");
    EXPECT_EQ(g->AircraftTypes[3], AircraftType{});
}

TEST_F(BinaryDataFilesTest, LoadingEventsLeavesNoEventDrawnEvenWhenTheFileFails)
{
    Write("Events.dat", EncodeEventsFile(10, SomeEvents()));
    g->CurrentEvent = 7;
    // Loading events sets CurrentEvent to 0, and EventCP takes the count given to
    // EncodeEventsFile.
    Binary_Data_Files(*g, 6);
    EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());
    EXPECT_EQ(g->CurrentEvent, 0);
    EXPECT_EQ(g->EventCP, 10);
    EXPECT_EQ(g->SpecialEvents[15].MSG.Trimmed(), "Event 15");

    // An event text changed in play stays until the file is read again.
    g->SpecialEvents.Writable()[3].MSG = "II./NJG 1 was committed to yesterday's daylight operations";
    fs::remove(folder / "data" / "Events.dat");
    g->CurrentEvent = 3;
    // When the read fails, the table keeps what it held, including the text changed in play, yet
    // CurrentEvent is still reset.
    Binary_Data_Files(*g, 6);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Cannot load Events file!\nThe file was not found."});
    EXPECT_EQ(g->CurrentEvent, 0);
    EXPECT_EQ(g->SpecialEvents[3].MSG.Trimmed(), "II./NJG 1 was committed to yesterday's daylight operations");
    EXPECT_FALSE(fs::exists(folder / "data" / "Events.dat"));
}

TEST_F(BinaryDataFilesTest, AShortEventsFileIsReported)
{
    // The cut falls inside the last event, so 14 are taken and event 15 stays blank.
    Write("Events.dat", EncodeEventsFile(10, SomeEvents()).substr(0, 2341));
    Binary_Data_Files(*g, 6);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Cannot load Events file!\nThe file is damaged."});
    EXPECT_EQ(g->SpecialEvents[14].MSG.Trimmed(), "Event 14");
    EXPECT_TRUE(g->SpecialEvents[15].MSG.IsBlank());
}

TEST_F(BinaryDataFilesTest, PreferencesRoundTripAndKeepTheBytesAfterTheTwelfth)
{
    SetPreferenceDefaults(*g);
    // Operation 13 saves the preferences.
    Binary_Data_Files(*g, 13);
    EXPECT_EQ(Read("KAV.dat"), DefaultsBytes);

    Write("KAV.dat", std::string("\xFF\xFF\x00\x00\xFF\xFF\xFF\xFF\x00\x00\x07\x00", 12) + "kept tail");
    // Operation 12 loads them: VideosOn and PreferenceSpare come from the bytes written just
    // above. The save that follows rewrites only the 12 bytes and leaves the tail as it was.
    Binary_Data_Files(*g, 12);
    EXPECT_EQ(g->VideosOn, 0);
    EXPECT_EQ(g->PreferenceSpare, 7);
    g->GermanPause = -1;
    g->GermanUnitsVisible = 0;
    Binary_Data_Files(*g, 13);
    EXPECT_EQ(Read("KAV.dat"), std::string("\xFF\xFF\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\x07\x00", 12) + "kept tail");
    EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());
}

TEST_F(BinaryDataFilesTest, AMissingPreferencesFileKeepsTheDefaultsWithoutABox)
{
    SetPreferenceDefaults(*g);
    Binary_Data_Files(*g, 12);
    EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());
    EXPECT_EQ(g->SoundOn, -1);
    EXPECT_FALSE(fs::exists(folder / "data" / "KAV.dat"));
}

TEST_F(BinaryDataFilesTest, PreferenceFailuresSayWhatFailed)
{
    SetPreferenceDefaults(*g);
    g->DialogText = "text of some earlier box";
    Write("KAV.dat", std::string("\x00\x00\x00", 3));
    // A 3-byte file gives only the first value whole; the rest keep their defaults, and the file
    // is reported as damaged.
    Binary_Data_Files(*g, 12);
    EXPECT_EQ(g->SoundOn, 0) << "the whole value that was there is taken";
    EXPECT_EQ(g->VideosOn, -1);

    // The data folder is gone: saving cannot write the file.
    fs::remove_all(folder / "data");
    // The boxes are not cleared in between, so the load's damaged box comes before the save's
    // folder box.
    Binary_Data_Files(*g, 13);
    EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{"Cannot load preferences file!\nThe file is damaged.",
                                                      "Cannot save preferences file!\nThe folder was not found."}));
}

TEST_F(BinaryDataFilesTest, AFileFarLargerThanItsSizeIsRefusedUnread)
{
    // Each file holds its real contents followed by a megabyte: no such file is ever written.
    Write("aircraft.dat", EncodeAircraftFile(SomeAircraft()) + std::string(1 << 20, '\0'));
    Write("Events.dat", EncodeEventsFile(3, SomeEvents()) + std::string(1 << 20, '\0'));
    Write("KAV.dat", DefaultsBytes + std::string(1 << 20, '\0'));
    const AircraftTypeTable before = g->AircraftTypes;
    // Each operation is refused on size alone, the save included, and the existing file is neither
    // read into the game nor replaced.
    for (int operation : {BinaryDataOperation::LoadAircraft, BinaryDataOperation::LoadEvents,
                          BinaryDataOperation::LoadPreferences, BinaryDataOperation::SavePreferences})
        Binary_Data_Files(*g, operation);
    EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{"Cannot load aircraft file!\nThe file is too large.",
                                                      "Cannot load Events file!\nThe file is too large.",
                                                      "Cannot load preferences file!\nThe file is too large.",
                                                      "Cannot save preferences file!\nThe file is too large."}));
    EXPECT_EQ(g->AircraftTypes[1].NAME, before[1].NAME) << "nothing of a refused file is taken";
    EXPECT_EQ(Read("KAV.dat").size(), DefaultsBytes.size() + (1 << 20)) << "nor is it replaced";
}

TEST_F(BinaryDataFilesTest, OtherOperationsDoNothing)
{
    // Any other number, negative ones included, makes no service call and creates no file.
    for (int operation : {0, 1, 2, 4, 5, 7, 11, 14, -3}) Binary_Data_Files(*g, operation);
    EXPECT_TRUE(fakes.calls.Entries().empty());
    EXPECT_TRUE(fs::is_empty(folder / "data"));
}
