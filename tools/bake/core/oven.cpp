/*
 * Bakes in three passes: the sources are read in parallel into jobs, a single thread compares each
 * job's fingerprint with the ledger and picks those that are due, and these run in parallel. The
 * ledger is the memory between runs. It is rewritten before the third pass with the due jobs
 * marked as unfinished, and then gains a line for each success, so a failed or interrupted job is
 * due again next time. Results reach their real names by renaming a finished draft, directly or by
 * way of the cache folder.
 */
#include "tools/bake/core/oven.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "tools/bake/core/files.h"

namespace brambleden {
namespace {

namespace fs = std::filesystem;

// Raise this when a change to a baker gives new results from the same ingredients.
constexpr int kEdition = 1;

// The fingerprint of each file's ingredients, by the file's name.
using Ledger = std::map<std::string, std::string>;

// A later line holds over an earlier one.
Ledger readLedger(const fs::path& file) {
    Ledger ledger;
    std::ifstream in(file);
    // The name is the rest of the line, so it may hold spaces; the fingerprint may not.
    for (std::string fingerprint, name; in >> fingerprint && std::getline(in >> std::ws, name);) {
        ledger[name] = fingerprint;
    }
    return ledger;
}

void writeLedger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [name, fingerprint] : ledger) text += fingerprint + ' ' + name + '\n';
    writeWhole(file, text);
}

std::string fingerprintOf(const Job& job) {
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_MD5,
                                    reinterpret_cast<const guchar*>(job.ingredients.data()),
                                    job.ingredients.size()),
        g_free);
    // With kEdition 1 this is the 32 hex digits of the MD5 followed by 1. A new edition changes
    // every fingerprint and so makes every job due.
    return digest.get() + std::to_string(kEdition);
}

// Workers draw the next index from a shared counter until it passes the end, so a slow item holds
// up only its own thread. The jthreads are declared after the counter, so they are joined on
// return while it still exists. An exception that leaves work would end the process, so work has
// to catch its own.
template <typename Item>
void inParallel(std::vector<Item>& items, const auto& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t at = next++; at < items.size(); at = next++) work(items[at]);
        });
    }
}

// Prints errors and progress for many threads.
class Report {
public:
    void error(const fs::path& source, const std::string& message) {
        const std::scoped_lock lock(mutex_);
        std::fprintf(stderr, "%s%s: error: %s\n", onTerminal_ ? "\r\033[K" : "", source.c_str(),
                     message.c_str());
        clean_ = false;
    }

    // A terminal gets one line that is rewritten, a log a line for each tenth of the work.
    void progress(const std::string& name, std::size_t total) {
        const std::scoped_lock lock(mutex_);
        ++done_;
        if (onTerminal_) {
            std::printf("\r\033[K[%zu/%zu] Baked %s%s", done_, total, name.c_str(),
                        done_ == total ? "\n" : "");
        } else if (done_ * 10 / total != (done_ - 1) * 10 / total) {
            // Of 25 jobs the third is the first to print, since 30 / 25 is 1 while 20 / 25 is 0.
            std::printf("[%zu/%zu] Baked %s\n", done_, total, name.c_str());
        }
        std::fflush(stdout);
    }

    bool clean() const { return clean_; }

private:
    std::mutex mutex_;
    const bool onTerminal_ = isatty(STDOUT_FILENO);
    std::size_t done_ = 0;
    bool clean_ = true;
};

// Accepts pages/a.png; refuses an empty name, pages/, an absolute path, and a/../b, although the
// last would stay inside.
bool staysInside(const fs::path& name) {
    return name.has_filename() && name.is_relative() && std::ranges::count(name, "..") == 0;
}

// Nobody ever sees half a file under its real name.
void writeAtOnce(const fs::path& file, const std::function<void(const fs::path&)>& write) {
    static std::atomic<int> serial = 0;
    fs::create_directories(file.parent_path());
    // The draft lies beside its target so that the rename stays within one folder and replaces the
    // file in one step. Process id and serial keep concurrent drafts apart.
    const fs::path draft =
        file.parent_path() / (".draft-" + std::to_string(getpid()) + '-' +
                              std::to_string(serial++) + file.extension().string());
    try {
        write(draft);
        fs::rename(draft, file);
    } catch (...) {
        fs::remove(draft);
        throw;
    }
}

void copyAtOnce(const fs::path& from, const fs::path& to) {
    writeAtOnce(to, [&](const fs::path& draft) { fs::copy_file(from, draft); });
}

}  // namespace

Oven::Oven(std::string name, fs::path folder) : name_(std::move(name)), folder_(std::move(folder)) {
    if (const char* cache = std::getenv("BRAMBLEDEN_BAKE_CACHE")) cache_ = cache;
}

void Oven::add(const std::vector<fs::path>& sources, const Reader& reader) {
    for (const auto& file : sources) sources_.push_back({file, reader});
}

bool Oven::bake() {
    Report report;
    inParallel(sources_, [&](Source& source) {
        try {
            source.jobs = source.reader(source.file);
        } catch (const std::exception& error) {
            report.error(source.file, error.what());
        }
    });

    fs::create_directories(folder_);
    const fs::path ledgerFile = folder_ / ("." + name_ + ".ledger");
    Ledger ledger = readLedger(ledgerFile);

    struct Due {
        // Both references point into sources_, which must not change until the bake is over.
        const fs::path& source;
        const Job& job;
        std::string fingerprint;
    };
    std::vector<Due> due;
    std::map<std::string, fs::path> makers;
    for (const auto& source : sources_) {
        for (const auto& job : source.jobs) {
            if (!staysInside(job.name)) {
                report.error(source.file, '"' + job.name + "\" is no name for a resource");
            } else if (!makers.emplace(job.name, source.file).second) {
                report.error(source.file,
                             job.name + " is also made by " + makers[job.name].string());
            } else if (auto fingerprint = fingerprintOf(job);
                       ledger[job.name] != fingerprint || !fs::exists(folder_ / job.name)) {
                // Without this mark, a bake stopped between the rename and the new entry would
                // leave a new file under its old fingerprint, and it would pass as current if the
                // source were changed back.
                ledger[job.name] = "unfinished";
                due.push_back({source.file, job, std::move(fingerprint)});
            }
        }
    }

    // While a source is unreadable, nobody knows which files are still wanted.
    if (report.clean()) {
        std::erase_if(ledger, [&](const auto& entry) {
            if (makers.contains(entry.first)) return false;
            // Only names from this oven's ledger are removed, so other files in the folder stay.
            fs::remove(folder_ / entry.first);
            return true;
        });
    }
    writeLedger(ledgerFile, ledger);

    // Each result is entered as it is made, so an interrupted bake carries on where it stopped.
    std::ofstream entries(ledgerFile, std::ios::app);
    std::mutex entriesMutex;
    inParallel(due, [&](const Due& item) {
        try {
            produce(item.job, item.fingerprint);
            const std::scoped_lock lock(entriesMutex);
            // Flushed line by line, so that finished work is on record if the process dies. When
            // the ledger is read, this line overrides the unfinished one.
            entries << item.fingerprint << ' ' << item.job.name << std::endl;
        } catch (const std::exception& error) {
            report.error(item.source, item.job.name + ": " + error.what());
        }
        report.progress(item.job.name, due.size());
    });
    return report.clean();
}

void Oven::produce(const Job& job, const std::string& fingerprint) const {
    const fs::path file = folder_ / job.name;
    if (cache_.empty()) return writeAtOnce(file, job.make);
    // The fingerprint is part of the cached name, so changed ingredients lead to a new file and an
    // old one is never overwritten with different content.
    const fs::path cached = cache_ / (fingerprint + '-' + file.filename().string());
    if (!fs::exists(cached)) writeAtOnce(cached, job.make);
    copyAtOnce(cached, file);
}

}  // namespace brambleden
