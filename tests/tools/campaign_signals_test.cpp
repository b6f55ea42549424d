// kav_campaign ended by SIGTERM or Ctrl+C (SIGINT) while a campaign plays: the real program,
// started as a user starts it, removes its scratch copy and ends by the signal it was sent.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The scratch copy of a campaign that has played a week: it has written the week's autosave.
bool ACampaignHasPlayedAWeek(const fs::path& scratch)
{
    std::error_code ec;
    for (fs::directory_iterator entry(scratch, ec); !ec && entry != fs::directory_iterator(); entry.increment(ec))
        if (fs::exists(entry->path() / "Saved Games" / "AutoSave2.btl", ec)) return true;
    return false;
}

TEST(CampaignRunnerSignals, AStoppedRunRemovesItsScratchCopyAndEndsByTheSignal)
{
    for (const int stop : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(::strsignal(stop));
        const fs::path folder = fs::temp_directory_path() /
                                ("kav_campaign_signal_" + std::to_string(::getpid()) + "_" + std::to_string(stop));
        fs::remove_all(folder);
        const fs::path scratch = folder / "scratch";
        fs::create_directories(scratch);
        const std::string errors = (folder / "stderr.txt").string();

        // Campaigns enough that the program is still playing one whenever the signal comes.
        std::vector<std::string> words = {KAV_CAMPAIGN_PROGRAM, "--install", KAV_STAGE_DIR, "--scratch",
                                          scratch.string(), "--seeds", "1-1000"};
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);

        // The signal comes while a campaign plays, with its scratch copy in place.
        int status = 0;
        while (!ACampaignHasPlayedAWeek(scratch)) {
            ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "kav_campaign ended before a week was played";
            ::usleep(2000);
        }
        ASSERT_EQ(::kill(pid, stop), 0);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);

        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == stop) << "wait status " << status;
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(scratch)) left.push_back(entry.path().filename().string());
        EXPECT_TRUE(left.empty()) << "left behind: " << left.front();
        std::ifstream in(errors);
        const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(said.find("kav_campaign: stopped by signal " + std::to_string(stop)), std::string::npos) << said;
        fs::remove_all(folder);
    }
}

}  // namespace
