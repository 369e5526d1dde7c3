#pragma once
// The layout half of the chart frame: series ranges, the scaling of the
// three axes, the plot area, the insets, the bar width and the X label rows,
// stored in the records (see chart_frame.h for what each field holds after).

#include <cstdint>

namespace chart {

class Engine;

// What the drawing half needs of the layout besides the records: the plot
// area in device pixels (left..right, top..bottom, top the smaller row) and
// the text sizes it was laid out with.
struct FrameLayout {
  std::int32_t left = 0, right = 0, top = 0, bottom = 0;
  std::int32_t title_height = 0;        // of the title font; 0 without a chart title
  std::int32_t label_height = 0;        // of the label font; 0 without any axis title
  std::int32_t scale_height = 0;        // of the scale font
  std::int32_t left_label_width = 0;    // label_width digit cells of the left Y axis
  std::int32_t second_label_width = 0;  // of the second Y axis
};

// Lays the chart out. Returns 0, or -1 when an axis could not be scaled
// ((19, 6) reported; the layout stops there) or when the chart, axis or
// series records are missing (nothing done).
int lay_out_chart(Engine& engine, FrameLayout& layout);

}  // namespace chart
