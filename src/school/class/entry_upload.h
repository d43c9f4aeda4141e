// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/history_outbox.h"

#include <vector>

class PgConnection;

// Sends outbox entries to the class's server in one transaction, as the
// connected learner's rows. A row the server holds already (sent before,
// when the outbox could not learn that it arrived) is skipped there, so that
// sending again is harmless. Texts are sent as UTF-8, the file by its name
// without its folders. Throws a ClassError; the server then keeps none of them.
void uploadEntries(PgConnection& server, const std::vector<OutboxEntry>& entries);
