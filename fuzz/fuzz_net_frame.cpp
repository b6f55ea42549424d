// Feeds arbitrary bytes to the session's frame reader and its handshake, on the host's side of a
// fresh connection, on the joining side after its hello, and on a host whose peer has joined. No
// input may crash or read out of bounds, and a connection that has not proven the password never
// delivers a message: the proof covers a fresh random challenge, which no input can know.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/protocol/session_protocol.h"

namespace {

using namespace kav::session;

void Check(bool condition)
{
    if (!condition) std::abort();
}

SessionKey Key()
{
    SessionKey k{};
    k.fill(0x5A);
    return k;
}

// Cuts the input into pieces of `chunk` bytes, as a socket may hand them over.
template <typename Connection>
void FeedInChunks(Connection& c, std::string_view bytes, std::size_t chunk, bool mayDeliver)
{
    for (std::size_t i = 0; i < bytes.size(); i += chunk) {
        const ConnectionStep step = c.Feed(bytes.substr(i, chunk));
        if (!mayDeliver) Check(step.messages.empty());
        for (const kav::PeerDelivery& m : step.messages) {
            Check(m.kind == 3 || m.kind == 5 || m.kind == 6);
            Check(m.text.size() <= kMaxFrameBody);
        }
        if (step.close) Check(c.Closed());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    FrameReader reader;
    reader.Feed(bytes);
    while (std::optional<Frame> f = reader.Next()) Check(f->body.size() <= kMaxFrameBody && IsKnownFrameKind(f->kind));

    HostConnection fresh(Key(), {kHostPlayerId, "Host", "Host"}, [] { return true; });
    FeedInChunks(fresh, bytes, chunk, false);
    Check(!fresh.Joined());

    ClientConnection joining(Key(), {0, "Player", "Player"});
    joining.Hello();
    FeedInChunks(joining, bytes, chunk, false);
    Check(!joining.Joined());

    // A peer that joined properly may then send anything.
    HostConnection host(Key(), {kHostPlayerId, "Host", "Host"}, [] { return true; });
    ClientConnection client(Key(), {0, "Player", "Player"});
    const ConnectionStep challenge = host.Feed(client.Hello());
    const ConnectionStep proof = client.Feed(challenge.reply);
    host.Feed(proof.reply);
    Check(host.Joined());
    FeedInChunks(host, bytes, chunk, true);

    (void)ParseSessionAnswer(bytes);
    return 0;
}
