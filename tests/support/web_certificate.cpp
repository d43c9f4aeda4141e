// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_certificate.h"

#include "support/command_output.h"

#include <stdexcept>

// Runs the openssl command line to write a self-signed certificate, valid for two days, and its
// unencrypted key into the folder.
WebCertificate makeWebCertificate(const std::string& folder)
{
    const WebCertificate files{folder + "/web.crt", folder + "/web.key"};
    // 2>&1 joins openssl's error text to the output that the exception quotes.
    const auto [output, status] = commandOutput(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '"
        + files.key + "' -out '" + files.certificate + "' 2>&1");
    if (status != 0)
        throw std::runtime_error("openssl could not make a certificate: " + output);
    return files;
}
