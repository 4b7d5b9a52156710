#pragma once
// Every heap allocation of this test program goes through the counting operator new of
// allocation_counter.cpp, so a test can see whether a stretch of frames allocates.
namespace engine::test {

long AllocationCount();

}  // namespace engine::test
