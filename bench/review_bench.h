// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Reviews: a version-1 history of 100,000 answers migrated, and the due list
// read over the 100,000 records it then holds. Both figures are the thread's
// processor time; their wall time is shown beside them.
bool benchReviews(const std::string& folder);
