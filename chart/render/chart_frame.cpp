#include "chart/render/chart_frame.h"

#include "chart/engine.h"
#include "chart/render/axis_scaling.h"

namespace chart {

int draw_chart_frame(Engine& engine, std::int16_t mode) {
  static_cast<void>(mode);
  ChartRecord* chart = chart_record(engine);
  if (!chart || !axis_record(engine, kXAxis) || !series_record(engine, 0)) return -1;
  series_ranges(engine);
  chart->frame_drawn = 1;
  axis_record(engine, kXAxis)->inset = 0;
  axis_record(engine, kLeftYAxis)->inset = 0;
  if (scale_axis(engine, kXAxis) == -1) return -1;
  chart->y_axes_used = 0;
  const int left = scale_axis(engine, kLeftYAxis);
  if (left == -1) return -1;
  if (left > 0) chart->y_axes_used = 1;
  const int second = scale_axis(engine, kSecondYAxis);
  if (second == -1) return -1;
  if (second > 0) chart->y_axes_used = chart->y_axes_used == 1 ? 3 : 2;
  return 0;
}

}  // namespace chart
