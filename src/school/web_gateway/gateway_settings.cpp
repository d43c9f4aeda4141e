// SPDX-License-Identifier: GPL-3.0-or-later
#include "gateway_settings.h"

#include "data/command_arguments.h"

#include <algorithm>
#include <arpa/inet.h>
#include <fstream>
#include <functional>
#include <map>

namespace {

// Reads the gateway's settings by name and checks them. One table, setters(), maps each name to a
// Setter that checks a value and stores it, returning nothing on success or else the reason.
// applySetting looks names up there, and readSettingsFile passes it each line of a file. Each
// layer puts its own context in front of a refusal: first the name, then the path and line number.
// settingsProblem judges how the settings fit together, so it belongs after all of them have been
// applied.
std::optional<bool> yesOrNo(const std::string& text)
{
    if (text == "yes" || text == "true" || text == "on")
        return true;
    if (text == "no" || text == "false" || text == "off")
        return false;
    return std::nullopt;
}

using Setter = std::function<std::optional<std::string>(GatewaySettings&, const std::string&)>;

// The pointer to member lets one function serve the plain text fields. Any value is taken, an
// empty one too, so "page =" clears the field.
Setter text(std::string GatewaySettings::*field)
{
    return [field](GatewaySettings& settings, const std::string& value) -> std::optional<std::string> {
        settings.*field = value;
        return std::nullopt;
    };
}

// The same for a text field of the nested database settings.
Setter databaseText(std::string ClassConnection::*field)
{
    return [field](GatewaySettings& settings, const std::string& value) -> std::optional<std::string> {
        settings.database.*field = value;
        return std::nullopt;
    };
}

// A whole number in decimal digits alone, as the tools read one, from lowest
// to highest, stored by store.
Setter number(long long lowest, long long highest, std::function<void(GatewaySettings&, long long)> store)
{
    // The bounds and store are captured by copy because the Setter outlives this call. Both bounds
    // are included: for a port 1 and 65535 pass, 0 and 65536 are refused, and a refused value
    // never reaches store.
    return [=](GatewaySettings& settings, const std::string& value) -> std::optional<std::string> {
        const std::optional<uint32_t> parsed = wholeNumber(value);
        if (!parsed || *parsed < lowest || *parsed > highest)
            return "not a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) + ": "
                   + value;
        store(settings, *parsed);
        return std::nullopt;
    };
}

// The words are matched exactly in lower case, so "Yes" is refused and the field keeps its value.
Setter flag(bool GatewaySettings::*field)
{
    return [field](GatewaySettings& settings, const std::string& value) -> std::optional<std::string> {
        const std::optional<bool> parsed = yesOrNo(value);
        if (!parsed)
            return "not yes or no: " + value;
        settings.*field = *parsed;
        return std::nullopt;
    };
}

std::optional<std::string> sslMode(GatewaySettings& settings, const std::string& value)
{
    // The message below repeats the modes by hand and has to be kept in step with SslModes.
    if (std::find(std::begin(SslModes), std::end(SslModes), value) == std::end(SslModes))
        return "not a TLS mode (disable, allow, prefer, require, verify-ca, verify-full): " + value;
    settings.database.sslmode = value;
    return std::nullopt;
}

// Built on the first call and shared afterwards; applySetting relies on this when it compares find
// and end from separate calls. The map keeps names sorted, which also sets the order of
// settingNames. Some values change unit on the way in: max-body-kib 256 is stored as 262144 bytes.
const std::map<std::string, Setter>& setters()
{
    static const std::map<std::string, Setter> table = {
        {"listen", text(&GatewaySettings::listen)},
        {"port", number(1, 65535, [](GatewaySettings& s, long long v) { s.port = static_cast<int>(v); })},
        {"certificate", text(&GatewaySettings::certificate)},
        {"key", text(&GatewaySettings::key)},
        {"insecure-http", flag(&GatewaySettings::insecureHttp)},
        {"page", text(&GatewaySettings::page)},
        {"origin", text(&GatewaySettings::origin)},
        {"trust-forwarded-for", flag(&GatewaySettings::trustForwardedFor)},
        {"database-host", databaseText(&ClassConnection::host)},
        {"database-port",
         number(1, 65535, [](GatewaySettings& s, long long v) { s.database.port = static_cast<int>(v); })},
        {"database-name", databaseText(&ClassConnection::database)},
        {"database-sslmode", sslMode},
        {"database-root-certificate", text(&GatewaySettings::databaseRootCertificate)},
        {"idle-minutes", number(1, 24 * 60, [](GatewaySettings& s, long long v) { s.idle = std::chrono::minutes(v); })},
        {"max-body-kib",
         number(1, 64 * 1024, [](GatewaySettings& s, long long v) { s.maxBodyBytes = static_cast<size_t>(v) * 1024; })},
        {"requests-per-minute",
         number(1, 1'000'000, [](GatewaySettings& s, long long v) { s.requestsPerMinute = static_cast<int>(v); })},
        {"logins-per-minute",
         number(1, 1'000'000, [](GatewaySettings& s, long long v) { s.loginsPerMinute = static_cast<int>(v); })},
        {"threads", number(1, 4096, [](GatewaySettings& s, long long v) { s.threads = static_cast<int>(v); })},
    };
    return table;
}

// Taking off "\r" lets files with Windows line ends be read. For " a b " first is 1 and the last
// kept position 3, so three characters remain; a text of blanks alone gives an empty one.
std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The line without its comment: from a "#" at its start or after a blank.
std::string withoutComment(const std::string& line)
{
    // "port = 8443 # x" loses its end, but "page = a#b" is kept whole. There is no quoting, so a
    // value cannot hold a "#" after a blank.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    return line;
}

} // namespace

// Used for the file and the command line alike. A second call for the same name replaces the first
// value, which is how options override the file.
std::optional<std::string> applySetting(GatewaySettings& settings, const std::string& name, const std::string& value)
{
    const auto found = setters().find(name);
    if (found == setters().end())
        return "unknown setting " + name;
    if (const std::optional<std::string> refused = found->second(settings, value))
        return name + ": " + *refused;
    return std::nullopt;
}

std::vector<std::string> settingNames()
{
    std::vector<std::string> names;
    for (const auto& [name, setter] : setters())
        names.push_back(name);
    return names;
}

// Stops at the first bad line; what earlier lines set stays set, so settings should not be used
// after a refusal. A name given twice keeps its last value.
std::optional<std::string> readSettingsFile(GatewaySettings& settings, const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return path + ": cannot be read";
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // The comment goes first, because cutting it can leave blanks at the end that trimmed then
        // removes.
        const std::string content = trimmed(withoutComment(line));
        if (content.empty())
            continue;
        // Only the first "=" divides the line, so "page = a=b" gives the value "a=b".
        const size_t equals = content.find('=');
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (equals == std::string::npos)
            return where + "not \"name = value\"";
        if (const std::optional<std::string> refused =
                applySetting(settings, trimmed(content.substr(0, equals)), trimmed(content.substr(equals + 1))))
            return where + *refused;
    }
    return std::nullopt;
}

// Host names other than "localhost" are not looked up; they count as not loopback.
bool isLoopbackAddress(const std::string& address)
{
    if (address == "localhost")
        return true;
    in_addr v4{};
    if (::inet_pton(AF_INET, address.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    // For IPv6 only ::1 passes; an IPv4 loopback address written in mapped form does not.
    return ::inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// Reports the first problem found, or nothing. Plain HTTP needs no certificate or key but must
// listen on loopback; without insecure-http both are required. Only whether they are set is tested
// here, not whether the files can be read.
std::optional<std::string> settingsProblem(const GatewaySettings& settings)
{
    if (settings.insecureHttp) {
        if (!isLoopbackAddress(settings.listen))
            return "plain HTTP (insecure-http) listens on a loopback address only, not " + settings.listen;
    } else if (settings.certificate.empty() || settings.key.empty()) {
        return "no certificate and key: set certificate and key (PEM), or insecure-http behind a web server that "
               "speaks HTTPS";
    }
    // Needed in both modes, so it stands outside the branches above.
    if (settings.database.database.empty())
        return "no database-name: the class's database";
    return std::nullopt;
}
