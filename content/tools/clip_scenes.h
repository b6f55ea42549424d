// The scenes of the game's clips and their sound tracks (see clip_scenes.cpp).
#pragma once

#include <QPainter>
#include <QSizeF>
#include <string>

#include "content/tools/sound_synth.h"

namespace kav::content {

// Draws the scene at t seconds into a clip of the given length; false for an unknown scene.
bool DrawClipFrame(QPainter& p, const std::string& scene, double t, double seconds, const QSizeF& size);
// The scene's sound track, as long as the clip.
Track ClipSound(const std::string& scene, double seconds, int rate);

}  // namespace kav::content
