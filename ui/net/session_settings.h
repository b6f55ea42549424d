// The network session's settings: the ports and the session key. They are the program's own
// settings (not the game file, not the preferences file). The key is derived from the session
// password, which is never kept: without a stored key the built-in default key is used.
#pragma once

#include <optional>
#include <string_view>

#include "rules/protocol/session_protocol.h"
#include "ui/net/tcp_session.h"

namespace kav::ui {

SessionPorts SessionPortsFromSettings();
session::SessionKey SessionKeyFromSettings();

// Derives the key of `password` and keeps it as the session key; false when it cannot be
// derived or the settings cannot be written.
bool StoreSessionPassword(std::string_view password);

}  // namespace kav::ui
