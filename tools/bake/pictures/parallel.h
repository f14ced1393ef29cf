#pragma once

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake::pictures {

/// Calls `task(i)` for every i below `count` on all cores, then throws the fault with the lowest i, if any.
template <typename Task>
void forEachInParallel(size_t count, const Task& task) {
  std::vector<std::exception_ptr> faults(count);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        task(i);
      } catch (...) {
        faults[i] = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < std::min<size_t>(count, std::thread::hardware_concurrency()); ++i)
      helpers.emplace_back(work);
    work();
  }
  for (const auto& fault : faults)
    if (fault) std::rethrow_exception(fault);
}

}  // namespace bake::pictures
