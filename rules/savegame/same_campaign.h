// Comparing two campaigns: the values a game file saves of each, item by item, and nothing else
// (not what this computer does with the campaign, nor the reference data, nor the few fields of
// the records that the file leaves out).
#pragma once

namespace kav {

struct Campaign;

// True when a game file would hold the same values for both campaigns. Numbers are compared as
// numbers and texts whole, so two campaigns that differ below what the file prints still differ.
bool SameCampaign(const Campaign& a, const Campaign& b);

}  // namespace kav
