#pragma once
// The looks: how each kind of art entry is drawn, and the files an item produces.

#include <filesystem>
#include <string>
#include <vector>

#include "paint/art.hpp"
#include "paint/draw.hpp"

namespace ost::paint {

/// The files an item produces, relative to the resources folder: its picture, and for a sheet the frame table
/// beside it (same name, ".json"); a tone's sound; nothing for a skeleton, which is not drawn yet.
std::vector<std::string> outputsOf(const ArtItem& item);

/// Paints a picture look at exactly its natural size. A nine-patch (an entry with corners) is drawn small and
/// stretched, so everything outside its corners repeats evenly and the picture scales without seams.
/// Throws ContentError for an unknown colour variant or a bad mask path.
Surface paintPicture(const ArtItem& item);

/// Writes every output of the item below `outDir`.
void renderItem(const ArtItem& item, const std::filesystem::path& outDir);

/// The frame table of a sheet, as JSON text: {"frames": [{x, y, width, height, name, ...}], "sheetContentWidth",
/// "sheetContentHeight"}; frames are numbered from 1 and laid out row by row.
std::string sheetTable(const ArtItem& item);

/// A tone's sound as a 16-bit mono WAV file at 44.1 kHz.
std::string synthesizeTone(const ArtEntry& tone);

}  // namespace ost::paint
