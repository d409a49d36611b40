#pragma once
// `pairsiege sim`: N headless games dealt over a fixed set of careers (career k plays every
// K-th game with its own seed drawn from the run's seed and k), the careers run on J threads
// and their tables merged in career order, so the same seed and arguments give the same table
// whatever J.
#include "app/sim/SimCareer.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimTable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ps {

class Simulator {
  public:
    // The careers of a run: ceil(N / careerLength) of them, game g going to career g mod K.
    static std::vector<SimCareer::Plan> Careers(std::uint64_t matches, std::uint64_t careerLength,
                                                std::uint64_t seed);
    static std::uint64_t CareerSeed(std::uint64_t seed, std::uint64_t career);

    explicit Simulator(SimOptions options);
    ~Simulator();

    // Loads and checks the content, the bot's policy and the tier to hold; false and one line
    // naming the problem.
    bool Prepare(std::string& error);

    // Plays every career. progress(done) is called on this thread while the workers play, and
    // once more at the end. The careers' data folders are removed unless keepData.
    SimTable Run(const std::function<void(std::uint64_t done)>& progress);

    const SimTable::Setup& Setup() const { return setup; }
    // Where the careers' data folders are (kept with keepData).
    const std::filesystem::path& DataRoot() const { return dataRoot; }
    // The CPU seconds each career of the last run took, in career order.
    const std::vector<double>& CareerSeconds() const { return careerSeconds; }
    // The share of `threads` threads kept busy when careers of those CPU times are dealt in
    // order, each to the first thread free (1 when all end together): the efficiency on a machine
    // with nothing else to do, worked out from CPU times so any machine can tell it.
    static double Efficiency(const std::vector<double>& careerSeconds, std::size_t threads);
    // Careers that could not start a session, one line each.
    const std::vector<std::string>& Errors() const { return errors; }

  private:
    SimOptions options;
    SimTable::Setup setup;
    std::optional<std::int32_t> heldCount;
    std::filesystem::path dataRoot;
    std::vector<std::string> errors;
    std::vector<double> careerSeconds;
};

} // namespace ps
