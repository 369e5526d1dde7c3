#include "tools/glyph_derivation.h"

#include <cassert>
#include <utility>

namespace font_gen {
namespace {

constexpr std::uint8_t kEdgeColumns = 0x81;

// A row correspondence: target row first, source row second.
using Anchor = std::pair<int, int>;

// Picks source rows for the target rows between each pair of anchors, evenly
// and rounded to the nearest row.
std::vector<std::uint8_t> resample(std::span<const std::uint8_t> src, int dst_height,
                                   const std::vector<Anchor>& anchors) {
  std::vector<std::uint8_t> dst(static_cast<std::size_t>(dst_height), 0);
  for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
    const auto [d0, s0] = anchors[i];
    const auto [d1, s1] = anchors[i + 1];
    const int span_dst = d1 - d0;
    const int span_src = s1 - s0;
    for (int row = d0; row <= d1; ++row) {
      const int from =
          span_dst == 0 ? s0 : s0 + (2 * (row - d0) * span_src + span_dst) / (2 * span_dst);
      dst[static_cast<std::size_t>(row)] = src[static_cast<std::size_t>(from)];
    }
  }
  return dst;
}

// The line rows of src_rows that this glyph's edge rows are, paired with the
// target's rows of the same line; empty when they match neither line.
std::vector<Anchor> line_anchors(const std::vector<int>& glyph_edges, const FrameRows& src_rows,
                                 const FrameRows& dst_rows) {
  const std::pair<const std::vector<int>*, const std::vector<int>*> lines[] = {
      {&src_rows.single_line, &dst_rows.single_line},
      {&src_rows.double_line, &dst_rows.double_line}};
  for (const auto& [src_line, dst_line] : lines) {
    if (glyph_edges.empty() || glyph_edges != *src_line || src_line->size() != dst_line->size()) {
      continue;
    }
    std::vector<Anchor> anchors;
    for (std::size_t i = 0; i < src_line->size(); ++i) {
      anchors.emplace_back((*dst_line)[i], (*src_line)[i]);
    }
    return anchors;
  }
  return {};
}

bool strictly_increasing(const std::vector<Anchor>& anchors) {
  for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
    if (anchors[i + 1].first <= anchors[i].first || anchors[i + 1].second <= anchors[i].second) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<int> edge_rows(std::span<const std::uint8_t> glyph) {
  std::vector<int> rows;
  for (std::size_t row = 0; row < glyph.size(); ++row) {
    if ((glyph[row] & kEdgeColumns) != 0) rows.push_back(static_cast<int>(row));
  }
  return rows;
}

FrameRows frame_rows(std::span<const std::uint8_t> single_line,
                     std::span<const std::uint8_t> double_line) {
  return {edge_rows(single_line), edge_rows(double_line)};
}

std::vector<std::uint8_t> scale_glyph(std::span<const std::uint8_t> src, int dst_height) {
  assert(!src.empty() && dst_height > 0);
  const std::size_t src_height = src.size();
  std::vector<std::uint8_t> dst(static_cast<std::size_t>(dst_height));
  for (std::size_t row = 0; row < dst.size(); ++row) {
    // The source row under the centre of the target row.
    dst[row] = src[(2 * row + 1) * src_height / (2 * dst.size())];
  }
  return dst;
}

std::vector<std::uint8_t> scale_frame_glyph(std::span<const std::uint8_t> src, int dst_height,
                                            const FrameRows& src_rows, const FrameRows& dst_rows) {
  assert(!src.empty() && dst_height > 0);
  const int last_src = static_cast<int>(src.size()) - 1;
  const int last_dst = dst_height - 1;
  std::vector<Anchor> anchors{{0, 0}};
  for (const Anchor& anchor : line_anchors(edge_rows(src), src_rows, dst_rows)) {
    anchors.push_back(anchor);
  }
  anchors.emplace_back(last_dst, last_src);
  if (!strictly_increasing(anchors)) anchors = {{0, 0}, {last_dst, last_src}};
  return resample(src, dst_height, anchors);
}

}  // namespace font_gen
