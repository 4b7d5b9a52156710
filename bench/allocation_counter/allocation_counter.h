#pragma once
// A counting global operator new for the benchmarks and tests that show a steady state allocates
// nothing. Linking skelvane_allocation_counter replaces the program's operator new: every heap
// allocation of that program is counted, on every thread.
namespace engine::test {

long AllocationCount();

}  // namespace engine::test
