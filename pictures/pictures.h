// The game's pictures: their resource names, sizes and colour depths.
//
// The pictures are drawn by hexaroll_picture_gen at build time and compiled into the
// hexaroll_pictures library as Qt resources, so a QPixmap or QImage loads them by path,
// e.g. QImage(picturePath(Picture::FaceStrip)). Each is drawn at every ratio of
// kPixelRatios and kept under Qt's HiDPI name: face_strip.png, face_strip@2x.png, ...
#pragma once

#include <array>
#include <string>

namespace hexaroll {

enum class Picture {
    FaceStrip,      // DiePic: 3 styles x 6 faces of 32 x 32
    Icon,           // window icon: a red die in perspective
    SoundOn,        // GroupPush3D1 up: loudspeaker with sound waves
    SoundOff,       // GroupPush3D1 down: loudspeaker without waves
    Undo,           // Command3D19: a red and white life buoy
    NewGame,        // Command3D25: a score sheet with a yellow pencil
    Throw,          // Command3D24: a red die with a green curved arrow
    WarningStripes, // HISCORE Picture1 and Picture2
    About,          // OM background: globe, logo and rules behind the window's texts
    Portrait,       // OM Picture1: a portrait in grey levels
};

struct PictureInfo
{
    Picture id;
    const char *fileName; // file written by the generator, also the resource's name
    const char *path;     // resource path to load it from
    int width;
    int height;
    int maxColours; // colours the picture may use, a transparent entry included
    bool grey;      // grey levels only
};

inline constexpr int kPictureCount = 10;

// The device pixel ratios every picture is drawn for.
inline constexpr std::array<int, 3> kPixelRatios{1, 2, 3};

const std::array<PictureInfo, kPictureCount> &pictureTable();
const PictureInfo &pictureInfo(Picture id);
inline const char *picturePath(Picture id)
{
    return pictureInfo(id).path;
}
// The file name of the picture drawn for `ratio`: "throw.png", "throw@2x.png", ...
std::string pictureFileName(const PictureInfo &info, int ratio);
// Its resource path: ":/pictures/throw@2x.png".
std::string picturePathAt(Picture id, int ratio);

// The sizes of the game's icon set: the picture of Picture::Icon in full colour, drawn as
// icons/hexaroll_<size>.png (and icons/hexaroll.svg) for the desktop's icon theme and the
// windows.
inline constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};

} // namespace hexaroll
