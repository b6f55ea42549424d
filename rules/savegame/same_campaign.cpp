// Comparing two campaigns by the game file's own walk of its items (see same_campaign.h).
#include "rules/savegame/same_campaign.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ports/game.h"
#include "rules/savegame/game_file_sections.h"

namespace kav {

namespace {

// An item walker that keeps the value of every item the game file would write, in its order.
class SavedItems {
public:
    using Value = std::variant<int32_t, float, std::string, std::optional<int16_t>>;

    void Item(int16_t v) { values_.emplace_back(int32_t{v}); }
    void Item(int32_t v) { values_.emplace_back(v); }
    void Item(float v) { values_.emplace_back(v); }
    void Item(const std::string& v) { values_.emplace_back(v); }
    void Item(const std::optional<int16_t>& v) { values_.emplace_back(v); }
    template <std::size_t N>
    void FullWidth(const FixedText<N>& v)
    {
        values_.emplace_back(v.Text());
    }
    template <std::size_t N>
    void Trimmed(const FixedText<N>& v)
    {
        values_.emplace_back(v.Text());
    }
    void Trimmed(const std::string& v) { values_.emplace_back(v); }
    void EndLine() {}
    void Section(int) {}

    const std::vector<Value>& Values() const { return values_; }

private:
    std::vector<Value> values_;
};

// The values of a campaign's items; nullopt when its lists do not hold what their counts promise.
std::optional<std::vector<SavedItems::Value>> ItemsOf(const Campaign& c)
{
    SavedItems items;
    if (!game_file::CampaignItems(items, c)) return std::nullopt;
    return items.Values();
}

}  // namespace

bool SameCampaign(const Campaign& a, const Campaign& b)
{
    const auto left = ItemsOf(a);
    const auto right = ItemsOf(b);
    // A campaign whose counts and lists disagree cannot be walked; then the records decide.
    if (!left || !right) return a == b;
    return *left == *right;
}

}  // namespace kav
