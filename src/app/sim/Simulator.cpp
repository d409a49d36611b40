/*
 * Splits a run into careers, plays them on worker threads and merges their tables into one.
 * Prepare comes first: it checks the options against the content and sets the held tier count and
 * the data folder that Run uses. Each career's games and seed are fixed from the options before a
 * thread starts, and the results are merged in career order, so the number of jobs changes neither
 * who plays what nor the order of the sums. Efficiency works out from the careers' times how busy
 * a number of threads would be.
 */
#include "app/sim/Simulator.h"

#include "app/bots/HumanBot.h"
#include "app/content/OpponentContent.h"
#include "app/content/SceneContent.h"
#include "app/sim/TierHold.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>

namespace ps {
namespace {

// Each step can be undone (the multipliers are odd), so two different inputs never give the same
// output.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A new, private folder for this run's careers (mode 0700, a name nobody else can take).
std::filesystem::path MakeDataRoot(std::string& error) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "pairsiege-sim-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so pattern must be writable, and it holds the
    // real path afterwards.
    if (!mkdtemp(pattern.data())) {
        error = fmt::format("cannot make a data folder under {}", base.string());
        return {};
    }
    return pattern;
}

} // namespace

// For 101 matches at length 25, count is (101 + 24) / 25 = 5; each career gets 20 games and the
// first takes the 1 left over. With 0 matches the loop never runs, so nothing is divided by a
// count of 0.
std::vector<SimCareer::Plan> Simulator::Careers(std::uint64_t matches, std::uint64_t careerLength,
                                                std::uint64_t seed) {
    const std::uint64_t length = std::max<std::uint64_t>(careerLength, 1);
    const std::uint64_t count = (matches + length - 1) / length;
    std::vector<SimCareer::Plan> plans;
    plans.reserve(count);
    for (std::uint64_t k = 0; k < count; ++k)
        plans.push_back({k, matches / count + (k < matches % count ? 1 : 0), CareerSeed(seed, k)});
    return plans;
}

// The run's seed is mixed before the career is added; otherwise career 1 of seed 1 would equal
// career 0 of seed 2.
std::uint64_t Simulator::CareerSeed(std::uint64_t seed, std::uint64_t career) {
    return Mix(Mix(seed) + career);
}

Simulator::Simulator(SimOptions value) : options(std::move(value)) {
    if (options.content.empty()) options.content = ContentLoader::DefaultFolder();
    setup.matches = options.matches;
    setup.seed = options.seed;
    setup.humanBot = options.humanBot;
    setup.tier = options.tier;
    setup.careers = Careers(options.matches, options.careerLength, options.seed).size();
    setup.careerLength = std::max<std::uint64_t>(options.careerLength, 1);
    setup.stallSeconds = options.stallSeconds;
    setup.afterGames = options.afterGames;
}

Simulator::~Simulator() = default;

bool Simulator::Prepare(std::string& error) {
    // Parsed here only to refuse a bad policy before the run; the settings aren't kept.
    HumanBot::Settings bot;
    if (!HumanBot::ParsePolicy(options.humanBot, bot, error)) return false;

    SceneContent::RegisterSchema();
    ContentError contentError;
    auto content = ContentLoader::LoadChecked(options.content, ContentSchema::Global(), contentError);
    if (!content) {
        error = contentError.Line();
        return false;
    }
    if (!options.tier.empty()) {
        const std::optional<typeIA> tier = TypeIAFromName(options.tier);
        if (!tier || *tier == typeIA::Tutorial) {
            error = fmt::format("--tier {}: not a computer tier (Beginner, Meduim, Strong or Ostrel)",
                                options.tier);
            return false;
        }
        ContentReader reader(*content, OpponentContent::FileName);
        const OpponentContent opponent = OpponentContent::Read(reader);
        heldCount = TierHold::CountFor(*tier, opponent.listPalier);
        if (!heldCount) {
            error = fmt::format("--tier {}: no tier count gives it with the thresholds of {}/listPalier",
                                options.tier, OpponentContent::FileName);
            return false;
        }
    }
    // Made last, so a refused option leaves no folder behind.
    dataRoot = MakeDataRoot(error);
    return !dataRoot.empty();
}

// Careers of 4, 3 and 2 seconds on 2 threads: the third starts at 3 and ends at 5, giving 9 / (5 *
// 2) = 0.9. With no time measured the result is 1.
double Simulator::Efficiency(const std::vector<double>& careerSeconds, std::size_t threads) {
    // The careers dealt in order, each to the thread that comes free first, as Run deals them.
    threads = std::max<std::size_t>(threads, 1);
    std::vector<double> freeAt(threads, 0.0);
    double total = 0;
    for (const double seconds : careerSeconds) {
        *std::min_element(freeAt.begin(), freeAt.end()) += seconds;
        total += seconds;
    }
    const double end = *std::max_element(freeAt.begin(), freeAt.end());
    return end > 0 ? total / (end * static_cast<double>(threads)) : 1.0;
}

SimTable Simulator::Run(const std::function<void(std::uint64_t done)>& progress) {
    const std::vector<SimCareer::Plan> plans = Careers(options.matches, options.careerLength, options.seed);
    // Sized before the threads start: each worker writes only the slots it claimed through next,
    // so they need no lock, and they are read after the joins.
    std::vector<SimCareer::Result> results(plans.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::uint64_t> done{0};
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t running = std::clamp<std::size_t>(options.jobs, 1, std::max<std::size_t>(plans.size(), 1));

    std::vector<double> careerCpu(plans.size(), 0.0);
    auto threadCpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    auto work = [&] {
        for (std::size_t i = next++; i < plans.size(); i = next++) {
            const double before = threadCpu();
            const SimCareer career(options, dataRoot / fmt::format("career-{:04}", i), heldCount);
            results[i] = career.Play(plans[i], [&] {
                done.fetch_add(1);
                changed.notify_one();
            });
            careerCpu[i] = threadCpu() - before;
        }
        std::lock_guard lock(mutex);
        --running;
        changed.notify_one();
    };
    std::vector<std::thread> workers;
    const std::size_t threads = running;
    for (std::size_t t = 0; t < threads; ++t)
        workers.emplace_back(work);
    {
        std::unique_lock lock(mutex);
        while (running > 0) {
            // The notice after a game is sent without the mutex and can arrive before this wait
            // begins; the timeout then limits the delay. progress runs unlocked, or a worker that
            // is ending would have to wait for it.
            changed.wait_for(lock, std::chrono::milliseconds(100));
            lock.unlock();
            if (progress) progress(done.load());
            lock.lock();
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    if (progress) progress(done.load());
    careerSeconds = careerCpu;

    SimTable table;
    for (const SimCareer::Result& result : results) {
        table.Merge(result.table);
        if (!result.error.empty()) errors.push_back(result.error);
    }
    if (!options.keepData) {
        std::error_code ec;
        // With an error code, a folder that can't be removed doesn't throw away the finished
        // table.
        std::filesystem::remove_all(dataRoot, ec);
    }
    return table;
}

} // namespace ps
