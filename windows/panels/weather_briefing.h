// The forecast card: the information window turned into tonight's weather, as pictures, words,
// an illumination bar and three ratings. It only reads the week's weather.
#pragma once

namespace kav {

struct Game;

// Fills and shows the forecast card. Called by the information window when it opens on the
// weather.
void WX_Briefing(Game& g);

// The width of the illumination bar in pixels: none without light, 78 at full light.
int IlluminationBarWidth(int illumination);

}  // namespace kav
