#pragma once

namespace quillbrook {

// How a background image repeats: the list of the main window's "Tiled" and the tables
// window's "Image Tiled".
inline constexpr const char* kTilings[] = {"no-repeat", "repeat-x", "repeat-y", "repeat"};

}  // namespace quillbrook
