// What is measured, a file each. A subject adds its rows to the table, and throws when a program does not do what its
// keys ask: the time of a refusal is no figure.
#pragma once

#include "bench/agency.h"
#include "bench/table.h"

namespace jc::bench {

void measure_keyed_files(Table& table, Agencies& agencies);
void measure_load(Table& table, Agencies& agencies);
void measure_terminal(Table& table, Agencies& agencies);
void measure_programs(Table& table, Agencies& agencies);
void measure_timesheet(Table& table, Agencies& agencies);
void measure_long_search(Table& table, Agencies& agencies);
void measure_stations(Table& table, Agencies& agencies);

}  // namespace jc::bench
