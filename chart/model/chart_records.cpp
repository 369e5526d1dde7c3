#include "chart/model/chart_records.h"

namespace chart {

int series_axis(const SeriesRecord& series) {
  return series.axis == kSecondYAxis ? kSecondYAxis : kLeftYAxis;
}

}  // namespace chart
