// hexaroll_sound_gen OUTPUT_DIR: synthesises the game's four wave files into OUTPUT_DIR.
#include "sounds.h"
#include "wave_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: hexaroll_sound_gen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    // The error is not looked at here: a folder that could not be made shows up as a failed write
    // below.
    std::error_code error;
    std::filesystem::create_directories(out, error);
    for (const hexaroll::sounds::SoundInfo &info : hexaroll::sounds::soundTable()) {
        const auto bytes = hexaroll::sounds::encodeWave(hexaroll::sounds::synthesise(info.id),
                                                        hexaroll::sounds::kSampleRate);
        const std::filesystem::path path = out / info.fileName;
        // The first failed write ends the run with 1 and leaves the waves already written in
        // place; wrong usage returns 2.
        if (!hexaroll::sounds::writeFileBytes(path.string(), bytes)) {
            std::fprintf(stderr, "hexaroll_sound_gen: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
