#pragma once
// Reference passes of the loop for the simulators' tests: the start values
// and the delay cases, each value as the result table prints it (width 12,
// 5 decimals) and the statistics as the value panel prints them.

#include <array>
#include <string>
#include <vector>

namespace loop_cases {

struct Row {
  int i;
  std::string time, x, e, u, x_open;
};

struct Case {
  const char* name;
  double Tau;  // every other parameter at its start value
  int L;
  std::string XMax, XMin, S2u, S2e;
  std::vector<Row> rows;
};

// The result table's row of a sample: i in 3 columns, then the five values.
inline std::string table_row(const Row& row) {
  auto pad = [](const std::string& s, std::size_t w) {
    return std::string(w > s.size() ? w - s.size() : 0, ' ') + s;
  };
  return pad(std::to_string(row.i), 3) + pad(row.time, 12) + pad(row.x, 12) + pad(row.e, 12) +
         pad(row.u, 12) + pad(row.x_open, 12);
}

inline const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"start values",
       5,
       5,
       "0.42746",
       "0.00000",
       "0.19271",
       "0.04931",
       {{1, "0.00000", "0.00000", "0.00000", "1.00000", "0.00000"},
        {5, "4.00000", "0.00000", "0.00000", "1.00000", "0.00000"},
        {6, "5.00000", "0.10746", "-0.10746", "0.81611", "0.10746"},
        {7, "6.00000", "0.19843", "-0.19843", "0.64798", "0.19843"},
        {12, "11.00000", "0.42746", "-0.42746", "0.06664", "0.48202"},
        {14, "13.00000", "0.38874", "-0.38874", "0.03520", "0.54381"},
        {35, "34.00000", "0.10630", "-0.10630", "0.07371", "0.69528"}}},
      {"Tau/To 2.5 rounds up to L 3",
       2.5,
       3,
       "0.34184",
       "0.00000",
       "0.15131",
       "0.04134",
       {{3, "2.00000", "0.00000", "0.00000", "1.00000", "0.00000"},
        {4, "3.00000", "0.10746", "-0.10746", "0.81611", "0.10746"},
        {7, "6.00000", "0.32085", "-0.32085", "0.38353", "0.34061"},
        {35, "34.00000", "0.09955", "-0.09955", "0.09286", "0.69662"}}},
      {"Tau/To 2.4999 rounds down to L 2",
       2.4999,
       2,
       "0.30077",
       "0.00000",
       "0.13524",
       "0.03875",
       {{2, "1.00000", "0.00000", "0.00000", "1.00000", "0.00000"},
        {3, "2.00000", "0.10746", "-0.10746", "0.81611", "0.10746"},
        {7, "6.00000", "0.29877", "-0.29877", "0.39042", "0.39578"},
        {35, "34.00000", "0.09881", "-0.09881", "0.09721", "0.69714"}}},
      {"L 0: the output never moves",
       0.4,
       0,
       "0.00000",
       "0.00000",
       "0.97222",
       "0.00000",
       {{1, "0.00000", "0.00000", "0.00000", "1.00000", "0.10746"},
        {7, "6.00000", "0.00000", "0.00000", "1.00000", "0.48202"},
        {35, "34.00000", "0.00000", "0.00000", "1.00000", "0.69795"}}},
      {"a delay of N: no step runs",
       35,
       35,
       "0.00000",
       "0.00000",
       "0.97222",
       "0.00000",
       {{1, "0.00000", "0.00000", "0.00000", "1.00000", "0.00000"},
        {35, "34.00000", "0.00000", "0.00000", "1.00000", "0.00000"}}},
  };
  return all;
}

}  // namespace loop_cases
