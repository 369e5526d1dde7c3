#pragma once
// Derives a glyph of one height from the same character drawn at another
// height, for the characters a font of one size lacks.

#include <cstdint>
#include <span>
#include <vector>

namespace font_gen {

// Where a font draws its frame lines: the rows of the single (─) and double
// (═) horizontal lines. Empty where the font lacks the glyph.
struct FrameRows {
  std::vector<int> single_line;
  std::vector<int> double_line;
};

// The rows that a glyph's strokes carry out to its left or right edge.
std::vector<int> edge_rows(std::span<const std::uint8_t> glyph);

FrameRows frame_rows(std::span<const std::uint8_t> single_line,
                     std::span<const std::uint8_t> double_line);

// Scales a glyph to dst_height rows by picking source rows (columns stay, as
// every size is 8 wide).
std::vector<std::uint8_t> scale_glyph(std::span<const std::uint8_t> src, int dst_height);

// Scales a frame glyph (box drawing, blocks) so that it still joins its
// neighbours in the target size: its first and last rows stay first and last,
// so vertical strokes reach the top and bottom edges, and its horizontal lines
// land on the target font's own frame line rows.
std::vector<std::uint8_t> scale_frame_glyph(std::span<const std::uint8_t> src, int dst_height,
                                            const FrameRows& src_rows, const FrameRows& dst_rows);

}  // namespace font_gen
