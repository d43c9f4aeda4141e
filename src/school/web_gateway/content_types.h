// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The Content-Type of a file by its name's extension (any case), for the
// page's files and the voices; application/octet-stream for what is not known.
const char* contentTypeOf(const std::string& name);

// The same for a voice, but only a sound's type: a voice named like a page
// is bytes, never a page of the gateway's origin.
const char* soundTypeOf(const std::string& name);
