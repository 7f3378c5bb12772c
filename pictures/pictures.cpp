#include "pictures.h"

namespace hexaroll {

const std::array<PictureInfo, kPictureCount> &pictureTable()
{
    // Sizes and colour depths follow the controls the pictures are made for: 16 colours for
    // the dice and the icon, 256 for the button and window pictures, 16 grey levels for the
    // portrait.
    static const std::array<PictureInfo, kPictureCount> table{{
        {Picture::FaceStrip, "face_strip.png", ":/pictures/face_strip.png", 96, 192, 16, false},
        {Picture::Icon, "icon.png", ":/pictures/icon.png", 32, 32, 16, false},
        {Picture::SoundOn, "sound_on.png", ":/pictures/sound_on.png", 33, 33, 256, false},
        {Picture::SoundOff, "sound_off.png", ":/pictures/sound_off.png", 33, 33, 256, false},
        {Picture::Undo, "undo.png", ":/pictures/undo.png", 33, 33, 256, false},
        {Picture::NewGame, "new_game.png", ":/pictures/new_game.png", 52, 68, 256, false},
        {Picture::Throw, "throw.png", ":/pictures/throw.png", 64, 45, 256, false},
        {Picture::WarningStripes, "warning_stripes.png", ":/pictures/warning_stripes.png", 70, 23,
         256, false},
        {Picture::About, "about.png", ":/pictures/about.png", 302, 218, 256, false},
        {Picture::Portrait, "portrait.png", ":/pictures/portrait.png", 79, 118, 16, true},
    }};
    return table;
}

std::string pictureFileName(const PictureInfo &info, int ratio)
{
    std::string name = info.fileName;
    if (ratio != 1) {
        // Built by appending: "@" + to_string() draws a false -Wrestrict from GCC 12 at -O3.
        std::string suffix(1, '@');
        suffix += std::to_string(ratio);
        suffix += 'x';
        name.insert(name.rfind('.'), suffix);
    }
    return name;
}

std::string picturePathAt(Picture id, int ratio)
{
    return ":/pictures/" + pictureFileName(pictureInfo(id), ratio);
}

const PictureInfo &pictureInfo(Picture id)
{
    for (const PictureInfo &info : pictureTable()) {
        if (info.id == id) {
            return info;
        }
    }
    return pictureTable().front();
}

} // namespace hexaroll
