// The targets' icons where they stand close together (see target_icons.h).
#include "windows/display/target_icons.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "rules/savegame/game_file_rebuild.h"

namespace kav {

namespace {

struct IconBox {
    int target = 0;
    int left = 0, top = 0, width = 0, height = 0;
};

IconBox BoxOf(WindowControls& w, Control<ControlKind::Image> icon, int target)
{
    return {target, w.Left(icon), w.Top(icon), w.Width(icon), w.Height(icon)};
}

// How far two boxes run into each other across and down; negative where they keep apart.
int OverlapAcross(const IconBox& a, const IconBox& b)
{
    return std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
}

int OverlapDown(const IconBox& a, const IconBox& b)
{
    return std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
}

bool Overlap(const IconBox& a, const IconBox& b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && OverlapAcross(a, b) > 0 && OverlapDown(a, b) > 0;
}

// Every target on the maps with its icon on one map.
std::vector<IconBox> IconsOn(Game& g, bool overview)
{
    WindowControls w = MainWindow(g);
    std::vector<IconBox> icons;
    for (int i : g.Targets.Indices())
        if (game_file::IsOnTheMaps(g.Targets[i]))
            icons.push_back(BoxOf(w, overview ? frmKAV::imgTarget2[i] : frmKAV::imgTarget[i], i));
    return icons;
}

int OverlapArea(const IconBox& a, const IconBox& b)
{
    return Overlap(a, b) ? OverlapAcross(a, b) * OverlapDown(a, b) : 0;
}

// Moves a and b a pixel apart each along one axis, the one with the smaller centre (or, at equal
// centres, the first given) towards the lower side.
void StepApart(IconBox& a, IconBox& b, bool across)
{
    int IconBox::*at = across ? &IconBox::left : &IconBox::top;
    const int centreA = 2 * (a.*at) + (across ? a.width : a.height);
    const int centreB = 2 * (b.*at) + (across ? b.width : b.height);
    IconBox& low = centreA <= centreB ? a : b;
    IconBox& high = centreA <= centreB ? b : a;
    --(low.*at);
    ++(high.*at);
}

// The icons' order from the back of a map's stack to its front: the cities, then the airfields,
// each from south to north.
auto StackRank(const Game& g, const IconBox& i)
{
    const Target& t = g.Targets[i.target];
    return std::tuple(t.Kind == KindCode::Airfield, -t.Y, i.target);
}

}  // namespace

void Stack_Close_Icons(Game& g)
{
    WindowControls w = MainWindow(g);
    for (bool overview : {false, true}) {
        std::vector<IconBox> crowded;
        const std::vector<IconBox> icons = IconsOn(g, overview);
        for (const IconBox& icon : icons)
            if (std::any_of(icons.begin(), icons.end(), [&](const IconBox& other) { return &other != &icon && Overlap(icon, other); }))
                crowded.push_back(icon);
        std::sort(crowded.begin(), crowded.end(), [&](const IconBox& a, const IconBox& b) { return StackRank(g, a) < StackRank(g, b); });
        for (const IconBox& icon : crowded)
            w.BringToFront(overview ? frmKAV::imgTarget2[icon.target] : frmKAV::imgTarget[icon.target]);
    }
}

void Space_Overview_Icons(Game& g)
{
    WindowControls w = MainWindow(g);
    const std::vector<IconBox> placed = IconsOn(g, true);
    std::vector<IconBox> icons = placed;
    // Each step parts one pair by two pixels; the crowds of the theatre settle in far fewer.
    constexpr int kMostSteps = 1000;
    for (int step = 0; step < kMostSteps; ++step) {
        std::size_t most = icons.size();
        int mostArea = kMostOverlapped;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            int area = 0;
            for (std::size_t j = 0; j < icons.size(); ++j)
                if (j != i && StackRank(g, icons[i]) < StackRank(g, icons[j])) area += OverlapArea(icons[i], icons[j]);
            if (area > mostArea) {
                most = i;
                mostArea = area;
            }
        }
        if (most == icons.size()) break;
        std::size_t neighbour = most;
        int neighbourArea = 0;
        for (std::size_t j = 0; j < icons.size(); ++j) {
            const int area = StackRank(g, icons[most]) < StackRank(g, icons[j]) ? OverlapArea(icons[most], icons[j]) : 0;
            if (area > neighbourArea) {
                neighbour = j;
                neighbourArea = area;
            }
        }
        const IconBox& a = icons[most];
        const IconBox& b = icons[neighbour];
        const int dx = (2 * a.left + a.width) - (2 * b.left + b.width);
        const int dy = (2 * a.top + a.height) - (2 * b.top + b.height);
        StepApart(icons[most], icons[neighbour], std::abs(dx) >= std::abs(dy));
    }
    for (std::size_t k = 0; k < icons.size(); ++k)
        if (icons[k].left != placed[k].left || icons[k].top != placed[k].top)
            w.Move(frmKAV::imgTarget2[icons[k].target], icons[k].left, icons[k].top);
}

}  // namespace kav
