// The notes of the e-mail turns a player has saved (see email_turns.h). One line a turn file:
//     campaign,side,week,own slot,opponent slot,campaign mark
// The slots are the stored password texts, which hold no comma; an empty slot is an empty field.
// Notes written before the marks have no sixth field and read as notes without a mark.
#include "rules/campaign/email_turns.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

#include "ports/game.h"
#include "rules/files/file_io.h"

namespace kav {

namespace {

// A player's notes grow by a line a week; anything far larger is no file of ours.
constexpr std::size_t kMostNoteBytes = std::size_t{1} << 20;
constexpr const char* kHeading =
    "# The e-mail turn files saved in this folder: campaign,side,week,own slot,opponent slot,campaign mark";

std::string NotesPath(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + kEmailTurnsFile;
    return folder + "/" + kEmailTurnsFile;
}

template <class T>
std::optional<T> Number(std::string_view text)
{
    T v{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::optional<EmailTurn> ParseNote(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (fields.size() != 5 && fields.size() != 6) return std::nullopt;
    const auto campaign = Number<int32_t>(fields[0]);
    const auto side = Number<int16_t>(fields[1]);
    const auto week = Number<int16_t>(fields[2]);
    // No sixth field, or an empty one: a note without a mark.
    const auto mark =
        fields.size() == 6 && !fields[5].empty() ? Number<uint64_t>(fields[5]) : std::optional<uint64_t>(0);
    if (!campaign || !side || !week || !mark || *campaign < 1 ||
        (*side != SideCode::British && *side != SideCode::German))
        return std::nullopt;
    return EmailTurn{*campaign, *side, *week, std::string(fields[3]), std::string(fields[4]), *mark};
}

const std::string& SlotOf(const Game& g, int side)
{
    return side == SideCode::German ? g.GermanPassword : g.BritishPassword;
}
int OtherSide(int side) { return side == SideCode::German ? SideCode::British : SideCode::German; }

// Whether the loaded file is of the campaign of note `n`. Marks decide where both have one. A
// marked file and a note from before the marks share their campaign only by a password slot: an
// empty slot tells nothing, since any new campaign without passwords would match it. A file
// from before the marks is matched by the slots alone, as it always was.
bool OfNotedCampaign(const Game& g, const EmailTurn& n)
{
    if (g.CampaignMark != 0 && n.mark != 0) return n.mark == g.CampaignMark;
    const std::string& own = SlotOf(g, g.PlayerSide);
    const std::string& opponent = SlotOf(g, OtherSide(g.PlayerSide));
    const bool slotsMatch =
        (!own.empty() && n.ownSlot == own) || (!opponent.empty() && n.opponentSlot == opponent);
    if (g.CampaignMark != 0) return slotsMatch;
    const bool bothWithout = own.empty() && opponent.empty() && n.ownSlot.empty() && n.opponentSlot.empty();
    return slotsMatch || bothWithout;
}

// The campaign of the player's notes that the loaded file belongs to (the latest one matched);
// 0 for none.
int32_t CampaignOf(const Game& g, const std::vector<EmailTurn>& notes)
{
    int32_t campaign = 0;
    for (const EmailTurn& n : notes)
        if (n.side == g.PlayerSide && OfNotedCampaign(g, n)) campaign = n.campaign;
    return campaign;
}

bool AnyTurnOfSide(const std::vector<EmailTurn>& notes, int side)
{
    return std::any_of(notes.begin(), notes.end(), [side](const EmailTurn& n) { return n.side == side; });
}

// The British turn of week 1 is how a new campaign reaches the German player: its mark is new
// to him.
bool BeginsGermanCampaign(const Game& g)
{
    return g.PlayerSide == SideCode::German && g.Week == 1;
}

}  // namespace

std::vector<EmailTurn> ReadEmailTurns(const std::string& folder)
{
    std::vector<EmailTurn> notes;
    const std::optional<std::string> bytes = ReadFileBytes(NotesPath(folder), kMostNoteBytes);
    if (!bytes) return notes;
    std::istringstream lines(*bytes);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const std::optional<EmailTurn> note = ParseNote(line)) notes.push_back(*note);
    }
    return notes;
}

EmailTurnCheck CheckEmailTurn(Game& g, const std::string& folder)
{
    const std::vector<EmailTurn> notes = ReadEmailTurns(folder);
    EmailTurnCheck check;
    g.EmailCampaign = CampaignOf(g, notes);
    if (g.EmailCampaign == 0) {
        // Only a marked file can be known to be of another campaign; of one from before the
        // marks nothing can be said.
        check.otherCampaign =
            g.CampaignMark != 0 && AnyTurnOfSide(notes, g.PlayerSide) && !BeginsGermanCampaign(g);
        return check;
    }
    int16_t lastWeek = 0;
    for (const EmailTurn& n : notes)
        if (n.side == g.PlayerSide && n.campaign == g.EmailCampaign) lastWeek = n.week;
    // The German night leaves the week as it was; the British computer rolls it over.
    check.expectedWeek = static_cast<int16_t>(g.PlayerSide == SideCode::German ? lastWeek + 1 : lastWeek);
    return check;
}

bool NoteEmailTurn(Game& g, const std::string& folder)
{
    std::vector<EmailTurn> notes = ReadEmailTurns(folder);
    if (g.EmailCampaign == 0) {
        int32_t last = 0;
        for (const EmailTurn& n : notes) last = std::max(last, n.campaign);
        g.EmailCampaign = last + 1;
    }
    notes.push_back({g.EmailCampaign, g.PlayerSide, g.Week, SlotOf(g, g.PlayerSide),
                     SlotOf(g, OtherSide(g.PlayerSide)), g.CampaignMark});
    std::string text = std::string(kHeading) + "\r\n";
    for (const EmailTurn& n : notes) {
        text += std::to_string(n.campaign) + "," + std::to_string(n.side) + "," + std::to_string(n.week) +
                "," + n.ownSlot + "," + n.opponentSlot + "," +
                (n.mark != 0 ? std::to_string(n.mark) : std::string()) + "\r\n";
    }
    return ReplaceFileContents(NotesPath(folder), text);
}

}  // namespace kav
