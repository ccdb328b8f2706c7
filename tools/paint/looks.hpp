#pragma once
// The looks: how each kind of art entry is drawn, and the files an item produces.

#include <filesystem>
#include <string>
#include <vector>

#include "paint/art.hpp"
#include "paint/draw.hpp"
#include "paint/files.hpp"

namespace ost::paint {

/// The files an item produces, relative to the resources folder: its picture, and for a sheet the frame table
/// beside it (same name, ".json"); a tone's sound; nothing for a skeleton, which is not drawn yet.
std::vector<std::string> outputsOf(const ArtItem& item);

/// Paints a picture look at exactly its natural size. A nine-patch (an entry with corners) is drawn small and
/// stretched, so everything outside its corners repeats evenly and the picture scales without seams.
/// Throws ContentError for an unknown colour variant or a bad mask path.
Surface paintPicture(const ArtItem& item);

/// Draws the item: every output of outputsOf(item), in that order.
std::vector<Output> renderItem(const ArtItem& item);

/// The frame table of a sheet, as JSON text: {"frames": [{x, y, width, height}], "sheetContentWidth",
/// "sheetContentHeight"}; the first frame is frame 1, and they run row by row from the top left.
std::string sheetTable(const ArtItem& item);

/// Where a sheet's sheet module goes: "sheetModules/" + the picture's file name without extension + ".json".
std::string sheetModulePath(const ArtItem& item);
/// The sheet module: {"sheet": the frame table, "frameIndex": name -> position from 1, "textureFullName"}. Frames
/// are ordered by name as byte strings.
std::string sheetModuleText(const ArtItem& item);

/// A tone's sound as a 16-bit mono WAV file at 44.1 kHz.
std::string synthesizeTone(const ArtEntry& tone);

}  // namespace ost::paint
