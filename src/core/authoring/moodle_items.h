// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises.h"

#include <string>
#include <vector>

// The items of an exercise as Moodle's ordering question holds them. Moodle
// keeps an item's text with the spaces at its ends trimmed, drops an item left
// empty and tells the items apart by that text alone, so two equal items would
// make even the right order wrong.
namespace authoring {

// The pieces in their right order followed by the last piece, UTF-8. An item
// whose trimmed text is empty or equal to an earlier one's is joined to the
// item before it (by the quiz's joining rule), again and again until every
// item is told apart; fewer than two items are left when the exercise has
// nothing to put in order.
std::vector<std::string> moodleItems(const Exercise& exercise);

} // namespace authoring
