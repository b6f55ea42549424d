// The network session's settings (see session_settings.h).
#include "ui/net/session_settings.h"

#include <QSettings>

namespace kav::ui {
namespace {

QSettings ProgramSettings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Kavrolund", "Kavrolund"); }

// A port is kept only when it reads as an unsigned number from 1 to 65535; a missing key, text, 0
// or 70000 all give the fallback.
quint16 PortSetting(const QSettings& settings, const char* key, quint16 fallback)
{
    bool ok = false;
    const uint value = settings.value(key).toUInt(&ok);
    return ok && value >= 1 && value <= 65535 ? static_cast<quint16>(value) : fallback;
}

}  // namespace

// The defaults come from SessionPorts itself, and each one is replaced only by a valid setting.
SessionPorts SessionPortsFromSettings()
{
    const QSettings settings = ProgramSettings();
    SessionPorts ports;
    ports.tcpPort = PortSetting(settings, "network/tcpPort", ports.tcpPort);
    ports.searchPort = PortSetting(settings, "network/searchPort", ports.searchPort);
    return ports;
}

session::SessionKey SessionKeyFromSettings()
{
    const QSettings settings = ProgramSettings();
    const QByteArray text = settings.value("network/sessionKey").toString().toLatin1();
    // A missing or unparsable key text falls back to the default key text, whose parse is
    // dereferenced without a check.
    if (std::optional<session::SessionKey> key = session::KeyFromText(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))))
        return *key;
    return *session::KeyFromText(session::kDefaultSessionKeyText);
}

bool StoreSessionPassword(std::string_view password)
{
    // Only the key derived from the password is stored, never the password; false means the
    // derivation failed or the write did not succeed, and sync runs first so status reports write
    // errors.
    const std::optional<session::SessionKey> key = session::DeriveSessionKey(password);
    if (!key) return false;
    QSettings settings = ProgramSettings();
    settings.setValue("network/sessionKey", QString::fromStdString(session::KeyToText(*key)));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace kav::ui
