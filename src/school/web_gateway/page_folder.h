// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web_gateway/api_reply.h"

#include <string>
#include <vector>

// The built page, served from its folder and from nowhere else: a path
// with "..", a hidden name or an encoded "/" is refused, and so is a file a
// link leads out of the folder to. "/" is index.html. index.html and sw.js
// are asked for afresh each time (Cache-Control: no-cache); what lies
// under assets/ carries its content's hash in its name and is kept a year.
class PageFolder {
public:
    // Throws std::runtime_error when the folder is not there.
    explicit PageFolder(const std::string& folder);

    // The file for the path's segments, or 404.
    Reply serve(const std::vector<std::string>& segments) const;

private:
    std::string root_;
};
