// The cost of the preference stores on disk: one durable write (committed and synced before it
// returns), reported as median and 99th percentile, and a batch of 1,000 reads.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/context_main.h"
#include "engine/core/log.h"
#include "platform/device/clock.h"
#include "platform/dialogs/toast_service.h"
#include "platform/prefs/store_factory.h"
#include "platform/sqlite/damaged_store_handler.h"

namespace {

// A fresh save folder with both stores, removed afterwards.
class StoreFolder {
 public:
  StoreFolder() {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string;
    // it returns null on failure.
    std::string pattern = (std::filesystem::temp_directory_path() / "skelvane-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : "skelvane-bench";
    plain = platform::OpenPlainStore(path_, damaged_);
    obscured = platform::OpenObscuredStore(path_, damaged_);
  }
  ~StoreFolder() {
    // Both stores go before the folder is deleted. Left to the members' own destruction, they
    // would still be open during remove_all, since members are destroyed after this body.
    plain.reset();
    obscured.reset();
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do; the result is ignored.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

 private:
  std::filesystem::path path_;
  platform::SystemClock clock_;
  platform::ToastQueue toasts_;
  // Declared after the clock and toasts it is given, and before the stores opened with it, so it
  // is built and destroyed in a workable order.
  platform::DamagedStoreHandler damaged_{clock_, toasts_, {}};

 public:
  std::unique_ptr<platform::PlainPreferenceStore> plain;
  std::unique_ptr<platform::ObscuredPreferenceStore> obscured;
};

// Takes a copy because it sorts, leaving the caller's samples in order. p runs from 0 to 1.
double Percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // Adding 0.5 rounds to the nearest index: for 500 samples, 0.5 gives 250 and 0.99 gives 494.51,
  // cut to 494.
  size_t index = static_cast<size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[index];
}

template <typename Write>
void DurableWrite(benchmark::State& state, Write write) {
  engine::Logger::SetEcho(false);
  StoreFolder folder;
  std::vector<double> microseconds;
  int32_t value = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    // The 64 keys are reused in turn, but the value keeps rising: Item_5 receives 5, then 69, so a
    // rewrite always changes what is stored.
    write(folder, "Item_" + std::to_string(value % 64), value);
    auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Reports the interval measured above, which leaves out storing the sample; this needs
    // UseManualTime at registration.
    state.SetIterationTime(elapsed);
    microseconds.push_back(elapsed * 1e6);
    ++value;
  }
  state.counters["median_us"] = Percentile(microseconds, 0.5);
  state.counters["p99_us"] = Percentile(microseconds, 0.99);
}

void BM_DurableWritePlain(benchmark::State& state) {
  DurableWrite(state, [](StoreFolder& f, const std::string& key, int32_t v) { f.plain->SetInt(key, v); });
}
void BM_DurableWriteObscured(benchmark::State& state) {
  DurableWrite(state, [](StoreFolder& f, const std::string& key, int32_t v) { f.obscured->SetInt(key, v); });
}

// One iteration is 1,000 reads over 100 keys, so the time per iteration is the time of 1,000 reads.
template <typename Store>
void ThousandReads(benchmark::State& state, Store& store) {
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) {
    keys.push_back("Item_" + std::to_string(i));
    // Written before timing, so the reads find existing keys rather than fall back to the default.
    store.SetInt(keys.back(), i);
  }
  int64_t sum = 0;
  for (auto _ : state) {
    // Each key is read ten times, adding 49,500 to the sum per iteration, hence the 64-bit total.
    for (int i = 0; i < 1000; ++i) sum += store.GetInt(keys[static_cast<size_t>(i) % keys.size()], 0);
    benchmark::DoNotOptimize(sum);
  }
}

void BM_ThousandReadsPlain(benchmark::State& state) {
  engine::Logger::SetEcho(false);
  StoreFolder folder;
  ThousandReads(state, *folder.plain);
}
void BM_ThousandReadsObscured(benchmark::State& state) {
  engine::Logger::SetEcho(false);
  StoreFolder folder;
  ThousandReads(state, *folder.obscured);
}

}  // namespace

// The fixed 500 iterations also set the sample count, leaving five samples above the one reported
// as the 99th percentile.
BENCHMARK(BM_DurableWritePlain)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DurableWriteObscured)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThousandReadsPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThousandReadsObscured)->Unit(benchmark::kMicrosecond);

SKELVANE_BENCHMARK_MAIN()
