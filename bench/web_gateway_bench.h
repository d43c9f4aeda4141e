// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// plivor-web on a throw-away PostgreSQL server that allows a connection for
// every learner: 1,000 learners log in through the gateway, then send 20
// answers each, one a request as the page sends them, until every answer is
// on the server. Needs no application object.
bool benchWebGateway(const std::string& folder);
