// Working out, exchanging and comparing the campaign's digest (see campaign_digest.h).
#include "rules/savegame/campaign_digest.h"

#include <memory>
#include <optional>
#include <utility>

#include "ports/controls/answer_box.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/night_week.h"
#include "ports/records/unit.h"
#include "rules/files/file_io.h"
#include "rules/protocol/message_codec.h"
#include "rules/savegame/file_transfer.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/game_transfer.h"

namespace kav {

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

bool IsNetworkHost(const Game& g) { return g.GameType == GameTypeCode::NetworkHost; }

const char* PointName(int point)
{
    switch (point) {
    case DigestPoint::EndOfPlanning: return "at the end of planning";
    case DigestPoint::EndOfNight: return "at the end of the night";
    default: return "after the week's roll-over";
    }
}

void SendDigest(Game& g, int16_t point, int16_t week, uint64_t digest)
{
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::CampaignDigest>()
                   .Point(point)
                   .Week(week)
                   .High(static_cast<int64_t>((digest >> kHalfBits) & kHalfMask))
                   .Low(static_cast<int64_t>(digest & kHalfMask)));
}

// Saves this computer's copy as it stood at the point (`atPoint`; the client's is the campaign
// now); its path, or the empty text when it could not be written.
std::string SaveOwnCopy(Game& g, int week, int point, std::optional<std::string> atPoint)
{
    const std::string path = SavedGamePath(g, DisagreementCopyName(week, point, IsNetworkHost(g)));
    if (!atPoint) atPoint = CampaignToGameFile(g);
    if (!atPoint || !ReplaceFileContents(path, *atPoint)) return {};
    return path;
}

// The host's mend: its campaign as it is now goes to the client, which loads it, and the host
// loads the very same file, since a load works some values out afresh (a city's highest flak
// becomes its present flak) and the campaign in memory may hold others. Both then go on from
// one campaign, taken at the same point of the host's messages. The digests sent before are
// answered from the client's campaign before the mend; their answers are no longer compared.
void GoOnFromThisCopy(Game& g, const std::string& name)
{
    const std::optional<std::string> file = TransferredGameFile(g);
    if (!file) return;
    Send_Game_Data(g, name);
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::LoadReceivedFile>().Side(g.PlayerSide));
    LoadedGame loaded;
    if (LoadCampaignFromGameFile(g, *file, nullptr, nullptr, &loaded))
        g.services.notifications->GameLoaded(g, loaded.dayOrNightTurned);
    g.sentDigests = {};
}

void Disagree(Game& g, int week, int point, std::optional<std::string> atPoint = std::nullopt)
{
    const bool host = IsNetworkHost(g);
    const std::string own = SaveOwnCopy(g, week, point, std::move(atPoint));
    const std::string other = DisagreementCopyName(week, point, !host);
    if (host) {
        // The client goes on from the host's copy: it streams there before the box waits here.
        GoOnFromThisCopy(g, DisagreementCopyName(week, point, true));
    } else {
        g.AwaitingHostCopy = true;
    }
    // One line for each thing the player is told, so that the box shows every line whole: the
    // copies' names are what he needs to find them again.
    std::string text = "The two computers no longer agree about the campaign (week " + std::to_string(week) + ", " +
                       PointName(point) + ").\n";
    text += own.empty() ? "This computer's copy could not be saved.\n"
                        : "This computer's copy was saved as " + own + ".\n";
    text += "The other computer saved its copy as " + other + " in its saved-games folder.\n";
    text += host ? "The game goes on from this computer's copy, which the other computer loads now."
                 : "The game goes on from the host's copy, which is loaded here as it arrives.";
    ShowAnswerBox(g, "  Kavrolund", text, "OK", 0);
}

}  // namespace

std::optional<std::string> Digested_Game_File(const GameState& g)
{
    auto copy = std::make_unique<GameState>(g);
    copy->GameFilePath = "";
    ResizeTurnTranscript(*copy, 0);
    // The clock's caption: the host stamps the night's weather report "1600" whatever the clock
    // shows, and a night in which nothing flies ends before the clock moves, so the client, which
    // draws no weather, still shows the planning clock. The clock itself is compared.
    copy->ClockText = "";
    // The computer opponent's own plans (the airfield it means to move each Gruppe to, its
    // Gruppe policy) are kept by the computer whose side it plans; no rule of the other reads them.
    for (int n : copy->Units.Indices()) copy->Units[n].AiAirfield = 0;
    copy->GruppeStrategy.reset();
    // A load gives the German sorties their types afresh, whatever the file holds: a copy that
    // was saved and loaded is the same campaign.
    int germanUnits = 0;
    for (int n : copy->Units.Indices())
        if (copy->Units[n].Side == SideCode::German) ++germanUnits;
    for (int n : copy->Missions.Indices())
        if (n <= germanUnits) copy->Missions[n].MissionType = 0;
    return CampaignToGameFile(*copy);
}

uint64_t Campaign_Digest(const GameState& g)
{
    uint64_t h = kFnvOffset;
    if (const std::optional<std::string> bytes = Digested_Game_File(g)) {
        for (unsigned char c : *bytes) {
            h ^= c;
            h *= kFnvPrime;
        }
    }
    return h >> 4;
}

std::string DisagreementCopyName(int week, int point, bool host)
{
    return "Disagreement Week " + std::to_string(week) + " Point " + std::to_string(point) +
           (host ? " Host.btl" : " Client.btl");
}

void Send_Campaign_Digest(Game& g, int16_t point)
{
    if (!IsNetworkHost(g) || g.Week < 1 || g.Week > kFirstWeekAfterCampaign) return;
    const uint64_t digest = Campaign_Digest(g);
    // The answer comes later, when the night may have moved on: a mismatch saves this copy.
    g.sentDigests[static_cast<std::size_t>(point - 1)] =
        SentDigest{g.Week, digest, CampaignToGameFile(g).value_or(std::string{})};
    SendDigest(g, point, g.Week, digest);
}

void CampaignDigestReceived(Game& g, const Received<MessageCode::CampaignDigest>& f)
{
    const int16_t point = static_cast<int16_t>(f.Point());
    const int16_t week = static_cast<int16_t>(f.Week());
    const uint64_t received = (static_cast<uint64_t>(f.High()) << kHalfBits) | static_cast<uint64_t>(f.Low());
    if (IsNetworkHost(g)) {
        // The client's answer to a digest this host sent; an answer to none is nothing to compare.
        const SentDigest& sent = g.sentDigests[static_cast<std::size_t>(point - 1)];
        if (sent.week != week || sent.digest == received) return;
        std::optional<std::string> atPoint;
        if (!sent.copy.empty()) atPoint = sent.copy;
        g.sentDigests[static_cast<std::size_t>(point - 1)] = SentDigest{};
        Disagree(g, week, point, std::move(atPoint));
        return;
    }
    const uint64_t own = Campaign_Digest(g);
    SendDigest(g, point, week, own);
    // While the host's copy is on its way, every digest would differ again for the same cause.
    if (g.AwaitingHostCopy) return;
    if (own != received || week != g.Week) Disagree(g, week, point);
}

}  // namespace kav
