// Writes the game's sound effects into the staged installation folder's "sounds" folder, one
// plain PCM WAV file per line of content/assets/sounds.tsv. Run by the build:
//   make_sounds ASSETSDIR INSTALLDIR
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "content/tables/asset_manifest.h"
#include "content/tools/sound_synth.h"
#include "rules/files/file_io.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sounds ASSETSDIR INSTALLDIR\n");
        return 2;
    }
    try {
        const std::string folder = std::string(argv[2]) + "/sounds";
        std::filesystem::create_directories(folder);
        for (const auto& sound : kav::content::ReadSoundManifest(argv[1])) {
            const auto track = kav::content::SynthesiseSound(sound.recipe, sound.seconds, sound.loop, 22050);
            const auto bytes = kav::content::WavFileBytes(track);
            if (!kav::ReplaceFileContents(folder + "/" + sound.file, std::string(bytes.begin(), bytes.end()))) {
                std::fprintf(stderr, "make_sounds: cannot write %s\n", sound.file.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
