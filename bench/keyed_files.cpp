// Single reads and inserts, through the access routine that every program uses.
#include <random>
#include <stdexcept>

#include "bench/bare.h"
#include "bench/measure.h"
#include "bench/subjects.h"
#include "datafiles/data_files.h"
#include "site/menu.h"

namespace jc::bench {
namespace {

// An odd number, so that the median is a time really measured: the 51st of 101.
constexpr int read_rounds = 101;
// A round returns the mean of this many reads, as a single one is short for the clock.
constexpr int reads_in_a_round = 1000;
constexpr int insert_rounds = 501;

// Offers the same read and insert as BareCharges, so that the templates below can drive either.
// The file is open from construction on.
class OurCharges {
public:
    explicit OurCharges(const test::TestSite& site) : common_(shared_common_for(site.settings, {site.data_path()})) {
        files_.init();
        files_.jcmaster_io(KeyedFileOp::open);
    }

    bool read(std::string_view charge) { return succeeds(KeyedFileOp::get_equal, charge); }
    void insert(std::string_view charge) {
        if (!succeeds(KeyedFileOp::insert, charge)) throw std::runtime_error("an insert was refused");
    }

private:
    // The whole image goes into the record area before the call, which takes the key from there.
    // Every status but ok counts as a failure, so read does not tell a missing record from another
    // error.
    bool succeeds(KeyedFileOp op, std::string_view charge) {
        files_.jcmaster.whole.set(charge);
        return files_.jcmaster_io(op) == FileStatus::ok;
    }

    // Declared before files_, which is built from it.
    SharedCommon common_;
    DataFiles files_{common_};
};

// Every round draws its own keys from the whole file, so that nobody reads what the other side has just fetched.
Round random_reads(auto& file, const Agency& agency, std::minstd_rand& random) {
    return [&] {
        std::uniform_int_distribution any_charge(0, agency.charge_count() - 1);
        std::vector<std::string> wanted(reads_in_a_round);
        // The images are made before the clock starts, so that only the look-ups are timed. The
        // draws stay within the charges that the site was loaded with.
        for (std::string& charge : wanted) charge = agency.charge(any_charge(random));
        const auto start = Clock::now();
        for (const std::string& charge : wanted) {
            if (!file.read(charge)) throw std::runtime_error("a stored charge was not found");
        }
        return seconds_since(start) / reads_in_a_round;
    };
}

// Both sides share `number` through the reference, so each insert on either side takes a fresh
// charge. The returned round must not outlive it, nor the file and the agency.
Round next_insert(auto& file, const Agency& agency, int& number) {
    return [&] {
        const std::string charge = agency.charge(number++);
        return seconds_of([&] { file.insert(charge); });
    };
}

}  // namespace

void measure_keyed_files(Table& table, Agencies& agencies) {
    Agency& large = agencies.large;
    OurCharges ours(large.site());
    OurCharges ours_medium(agencies.medium.site());
    BareCharges bare(large.site().data_path());
    // Seeded by default, so each run of the benchmark draws the same sequence.
    std::minstd_rand random;
    const Round our_reads = random_reads(ours, large, random);
    // The first number that is not yet in the file. The 501 rounds use two numbers each, so the
    // file ends up with 1,002 more charges, after the reads have been measured.
    int number = large.charge_count();

    table.heading("Keyed files, on 1,000,000 charges");
    table.ratio("keyed read / bare", side_by_side(read_rounds, our_reads, random_reads(bare, large, random)), 1.5);
    table.ratio("keyed read / the same on 10,000",
                side_by_side(read_rounds, our_reads, random_reads(ours_medium, agencies.medium, random)), 3);
    table.ratio("durable insert / bare",
                side_by_side(insert_rounds, next_insert(ours, large, number), next_insert(bare, large, number)), 1.25);
}

}  // namespace jc::bench
