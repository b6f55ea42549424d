// The game transfer's sender (see game_transfer.h). The lines are walked by the game file's own
// section descriptions; only the form of the items differs from a saved file.
#include "rules/savegame/game_transfer.h"

#include <optional>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "rules/protocol/message_codec.h"
#include "rules/savegame/game_file_sections.h"

namespace kav {
namespace {

// A line of the file: the short form carries it in field 13, the long form in field 18, with
// "0" in field 13.
NetMessage FileLineMessage(const std::string& line, bool longForm)
{
    if (longForm) return Outgoing<MessageCode::FileLine>().Line("0").LongLine(line);
    return Outgoing<MessageCode::FileLine>().Line(line);
}

// Builds the lines of the transfer, one line of the file at a time.
class TransferLines {
public:
    void Section(int section)
    {
        section_ = section;
        // Sections 1 to 3, 10 and 11 write their numbers in Str's form, with a blank before a
        // value of zero or more; the record sections write them without it.
        blankBeforeNumbers_ = section <= 3 || section >= 10;
    }

    void Item(int16_t v) { Number(static_cast<int64_t>(v)); }
    void Item(int32_t v) { Number(static_cast<int64_t>(v)); }
    void Item(float v) { Add(blankBeforeNumbers_ ? Str(v) : StrTrim(v)); }
    void Item(const std::optional<int16_t>& v)
    {
        if (v) Item(*v);
        else Add("");
    }
    // Every text in double quotes, as a saved file holds it, so that a comma inside it (a war
    // diary line of the transcript, a name, a path) cannot split it on the other computer.
    void Item(const std::string& v) { Add(QuotedItem(v, true)); }
    template <std::size_t N>
    void FullWidth(const FixedText<N>& v)
    {
        Item(v.Text());
    }
    template <std::size_t N>
    void Trimmed(const FixedText<N>& v)
    {
        Item(v.Text());
    }
    void Trimmed(const std::string& v) { Item(v); }

    void EndLine()
    {
        std::string line = Trim(line_);
        line_.clear();
        started_ = false;
        // A transcript line holds separators of its own and goes in the long form, where the
        // line runs to the end of the message; so does any other line that happens to hold one.
        const bool longForm = section_ == 9 || line.find(kFieldSeparator) != std::string::npos;
        lines.push_back({std::move(line), longForm});
    }

    struct Line {
        std::string text;
        bool longForm = false;
    };
    std::vector<Line> lines;

private:
    void Number(int64_t v) { Add(blankBeforeNumbers_ ? Str(v) : std::to_string(v)); }
    void Add(const std::string& item)
    {
        if (started_) line_ += ',';
        started_ = true;
        line_ += item;
    }

    int section_ = 0;
    bool blankBeforeNumbers_ = true;
    bool started_ = false;
    std::string line_;
};

// The lines of the campaign's transfer; none when its counts promise more records than it holds.
std::optional<std::vector<TransferLines::Line>> BuildLines(const GameState& g)
{
    TransferLines lines;
    if (!game_file::SizeLists(lines, g)) return std::nullopt;
    game_file::CampaignItems(lines, g);
    return std::move(lines.lines);
}

}  // namespace

void Send_Game_Data(Game& g, const std::string& name)
{
    // Counts that promise more records than the lists hold are a fault of this computer: better
    // no file at all on the other one than a broken one.
    const std::optional<std::vector<TransferLines::Line>> lines = BuildLines(g);
    if (!lines) return;
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::FileBegin>().Name(Trim(name)));
    for (const TransferLines::Line& line : *lines)
        SendToPeer(g, kLiveMessage,
                   FileLineMessage(line.text, line.longForm));
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::FileEnd>());
    // The peer confirms each file once (GameDataReceived).
    if (g.IsNetworkGame()) ++g.peerAnswers.filesUnconfirmed;
}

std::optional<std::string> TransferredGameFile(const GameState& g)
{
    const std::optional<std::vector<TransferLines::Line>> lines = BuildLines(g);
    if (!lines) return std::nullopt;
    std::string bytes;
    for (const TransferLines::Line& line : *lines) {
        bytes += line.text;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace kav
