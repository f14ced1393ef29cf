/*
 * Brings an output folder in line with a plan, by way of a cache whose folders are named after
 * each job's fingerprint. run first checks the output names, then makes the entries that are
 * missing, publishes every entry's files and finally deletes what the plan does not own. The order
 * matters: a failed job throws before the output folder is touched, while entries finished by then
 * stay in the cache for the next run. Every new folder or file is prepared under a temporary path
 * and renamed into place.
 */
#include "bake/runner.h"

#include <fmt/format.h>
#include <glib.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "bake/files.h"

namespace bake {
namespace {

/// A job and the folder of the cache that holds, or will hold, its outputs.
struct Entry {
  // Points into the caller's plan, which must stay unchanged while entries are in use.
  const Job* job;
  fs::path folder;
};

using Owners = std::map<std::string, const Job*>;

Owners ownersOfNames(const Plan& plan) {
  Owners owners;
  for (const Job& job : plan) {
    for (const std::string& name : job.outputs) {
      // Names are joined to the cache and output folders as they are, so a slash or a leading dot,
      // as in "..", could lead out of them.
      if (name.empty() || name.front() == '.' || name.find('/') != std::string::npos)
        throw SourceError(job.where, fmt::format("\"{}\" is not a plain file name", name));
      // emplace leaves an existing owner in place, so for a duplicate `owner` is the earlier job,
      // which the message cites.
      const auto [owner, isNew] = owners.emplace(name, &job);
      const Where& first = owner->second->where;
      if (!isNew)
        throw SourceError(job.where,
                          fmt::format("\"{}\" is already defined at {}:{}", name, first.file.string(), first.line));
    }
  }
  return owners;
}

// Covers the output names and the recipe but not `where`, so moving a job within its source file
// does not by itself make it anew. ownersOfNames has ruled out slashes in names, so the slash can
// part them.
std::string fingerprint(const Job& job) {
  const std::string text = fmt::format("{}\n{}", fmt::join(job.outputs, "/"), job.recipe);
  const std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(text.data()), text.size()), g_free);
  return digest.get();
}

/// An entry appears by one rename, so it is either whole or absent.
void makeEntry(const Entry& entry) {
  const Job& job = *entry.job;
  // The scratch folder lies beside the entry, which keeps the rename within one file system.
  const TemporaryFolder scratch(entry.folder.parent_path());
  try {
    job.make(scratch.path());
  } catch (const SourceError&) {
    // A SourceError names its own place already; any other exception is given the job's.
    throw;
  } catch (const std::exception& error) {
    throw SourceError(job.where, error.what());
  }
  // This must precede the rename: later runs look only for the folder, and would take an
  // incomplete entry for a finished one.
  for (const std::string& name : job.outputs)
    if (!fs::exists(scratch.path() / name)) throw SourceError(job.where, fmt::format("\"{}\" was not made", name));

  std::error_code error;
  fs::rename(scratch.path(), entry.folder, error);
  // Another baker may have filled the same entry meanwhile. Its folder comes from the same
  // fingerprint, so it is used and this result is dropped.
  const bool anotherBakerWasFirst = error && fs::exists(entry.folder);
  if (error && !anotherBakerWasFirst) throw fs::filesystem_error("cannot fill the cache", entry.folder, error);
}

// Threads draw indices from one shared counter until it passes the end. `done` and `failure` are
// touched by workers only under the mutex.
void makeInParallel(const std::vector<Entry>& entries, const RunOptions& options) {
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  std::size_t done = 0;
  std::exception_ptr failure;
  const auto work = [&] {
    for (std::size_t i = next++; i < entries.size(); i = next++) {
      try {
        // Looks again, since another baker sharing the cache may have made the entry after run
        // listed it. It still counts as progress.
        if (!fs::exists(entries[i].folder)) makeEntry(entries[i]);
        const std::lock_guard lock(mutex);
        if (options.progress) options.progress(++done, entries.size(), *entries[i].job);
      } catch (...) {
        const std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
        // Stops the handing out of further jobs; those already running are finished.
        next = entries.size();
      }
    }
  };
  {
    // The threads join at the end of this block, so `failure` can be read afterwards without the
    // lock.
    std::vector<std::jthread> helpers;
    // Counts from 1 because the calling thread works too: with 4 threads, 3 helpers start.
    for (unsigned i = 1; i < options.threads; ++i) helpers.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

/// A published file carries the size and time of the cached one, whether it was linked or copied.
bool isPublished(const fs::path& cached, const fs::path& target) {
  return fs::exists(target) && fs::last_write_time(target) == fs::last_write_time(cached) &&
         fs::file_size(target) == fs::file_size(cached);
}

// The rename replaces an older target in one step, so a reader never meets a half-written file.
void publish(const fs::path& cached, const fs::path& target, const fs::path& staging) {
  const fs::path staged = staging / target.filename();
  std::error_code cannotLink;
  // A linked file shares its contents with the cache, so nothing may edit a published file in
  // place.
  fs::create_hard_link(cached, staged, cannotLink);
  if (cannotLink) {
    fs::copy_file(cached, staged);
    // A copy gets a new time; without the cached one, isPublished would fail and the file would be
    // copied on every run.
    fs::last_write_time(staged, fs::last_write_time(cached));
  }
  fs::rename(staged, target);
}

void publishAll(const std::vector<Entry>& entries, const fs::path& output) {
  const TemporaryFolder staging(output);
  for (const Entry& entry : entries)
    for (const std::string& name : entry.job->outputs)
      if (!isPublished(entry.folder / name, output / name)) publish(entry.folder / name, output / name, staging.path());
}

void removeStaleFiles(const fs::path& output, const Owners& owners) {
  // Subfolders are neither entered nor removed.
  for (const fs::directory_entry& file : fs::directory_iterator(output))
    if (file.is_regular_file() && !owners.contains(file.path().filename().string())) fs::remove(file);
}

}  // namespace

std::size_t run(const Plan& plan, const RunOptions& options) {
  const Owners owners = ownersOfNames(plan);
  std::vector<Entry> entries;
  std::vector<Entry> missing;
  for (const Job& job : plan) {
    entries.push_back({&job, options.cache / fingerprint(job)});
    if (!fs::exists(entries.back().folder)) missing.push_back(entries.back());
  }
  makeInParallel(missing, options);
  publishAll(entries, options.output);
  removeStaleFiles(options.output, owners);
  return missing.size();
}

}  // namespace bake
