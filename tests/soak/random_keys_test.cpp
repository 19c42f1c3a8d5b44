// Random keys, mixed with enough sense that records do get saved, into each program. Under the sanitizers this is
// the search for crashes; a hang shows as a test that never ends.
#include <gmock/gmock.h>

#include <optional>

#include "datafiles/charge_records.h"
#include "datafiles/dictionary.h"
#include "runtime/keyed/record_store.h"
#include "tests/soak/soak.h"
#include "tests/support/key_script.h"

namespace jc::test {
namespace {

// Counts single keys, not phrases, and goes on counting when a program ends and is started again.
constexpr int keys_per_site = 5000;

// clang-format off
constexpr std::string_view phrases[] = {
    "100\n", "200\n", "300\n", "CITY\n", "1\n", "2\n", "3\n", "4\n", "8\n", "110\n", "120\n", "210\n", "310\n", "RJP\n",
    "INKW\n", "Q\n", "P\n", "V\n", "B\n", "C\n", "O\n", "A\n", "F\n", "Y\n", "DU\n", "/lu /PR /zz/\n", "-5\n", "999.99\n",
    "999999.99\n", "31\n", "2400\n", " \n", "\n", "\n\n\n", "\n\n\n\n\n\n\n\n", "<F9>", "<F9>", "<F9><F9>", "<Up><Up>",
    "<Esc><Esc><F4><F9>", "<F4><F9>", "<F7><F7>", "<F2>", "<F2><F9>", "<F3>y", "<Ctrl-D><F4><F9>", "<F4>\n", "<F12>9*9\n",
};
// clang-format on

std::vector<Key> random_keys(Dice& dice, const MainJob& job) {
    // Out of 20 throws, 9 give a phrase, 7 a named key, 3 an arbitrary character and 1 a whole
    // record with its save.
    const int kind = dice.below(20);
    // A phrase listed twice, such as "<F9>", comes up twice as often.
    if (kind < 9) return parse_keys(dice.one_of(phrases));
    if (kind < 16) return {dice.one_of(named_keys()).key};
    // One time in ten the same character is repeated 60 times, as if the key were held down.
    if (kind < 19) return std::vector(dice.one_in(10) ? 60 : 1, Key::character(static_cast<char>(dice.below(256))));
    std::vector<Key> entry = parse_keys(filled_in(job.entry, tag_of(0, dice.below(1000)), 1 + dice.below(8)) + "<F9>");
    // The new length is at least one short of the full one, so a cut entry always loses its final
    // <F9>, and the next random keys land in a half-filled form.
    if (dice.one_in(2)) entry.resize(dice.below(entry.size()));
    return entry;
}

// Beside each good record go copies of it in which some bytes, or nearly all, are arbitrary.
void add_garbled_records(const TestSite& site, Dice& dice) {
    const auto garbled = [&](std::string image, std::size_t from) {
        // Chosen once for each copy: 1 replaces every byte from `from` on, 12 about one byte in
        // twelve.
        const int rarity = dice.one_in(2) ? 1 : 12;
        for (std::size_t i = from; i < image.size(); ++i) {
            if (dice.one_in(rarity)) image[i] = static_cast<char>(dice.below(256));
        }
        return image;
    };
    for (const KnownFile& file : known_files()) {
        if (file.made_by_programs || file.name == "VNIDX") continue;
        RecordStore store(keyed_file_path(site.data_path(), file.name));
        // The length of the leading part that a garbled copy may keep from its original.
        const int code_length = file.name == "JCMASTER" ? 12 : file.name == "JOB" ? 8 : 4;
        // The records are collected first, so that the scan does not run into the garbled ones
        // added below.
        std::vector<std::pair<RecordPosition, std::string>> good;
        store.scan_from(0, "", [&](RecordPosition position, std::string_view image) {
            good.emplace_back(position, image);
            return true;
        });
        for (const auto& [position, image] : good) {
            // An added copy is garbled from its first byte half the time, while a record changed
            // in place keeps its leading part. JCCONTRL gets no added records, only changes.
            if (file.name != "JCCONTRL") store.insert(garbled(image, dice.one_in(2) ? 0 : code_length));
            if (dice.one_in(5)) store.update(position, image, garbled(image, code_length));
        }
    }
}

// Whole images are returned, so comparing two calls shows a change in any byte of a billed charge.
std::vector<std::string> billed_charges(const TestSite& site) {
    std::vector<std::string> billed = site.records("JCMASTER");
    std::erase_if(billed, [](const std::string& image) {
        const Record<JobMasterRecord> charge(image);
        return !charge.is_billed() || !contains("123", charge.record_type.letter());
    });
    return billed;
}

// Each of the six options is on three times in four. Job costing is off only one time in twenty.
void choose_modules(SiteSettings& site, Dice& dice) {
    for (bool* option : {&site.multi_user, &site.prof_reporting_installed, &site.gl_installed,
                         &site.vendor_file_installed, &site.time_adjust_installed, &site.estimating_installed}) {
        *option = !dice.one_in(4);
    }
    site.job_cost_installed = !dice.one_in(20);
    site.day_first = dice.one_in(6);
}

class RandomKeys : public testing::TestWithParam<MainJob> {};

TEST_P(RandomKeys, NeitherCrashNorHangNorChangeABilledCharge) {
    const MainJob& job = GetParam();
    // The menu letter picks the stream, so a program gets the same keys whether it is tested alone
    // or with the others.
    Dice dice(job.menu_letter);
    // At least two, so that even the shortest run has one site with good records and one with
    // garbled ones.
    const int sites = 2 * soak_scale();
    int sites_written = 0;
    for (int round = 0; round < sites && !HasFailure(); ++round) {
        TestSite site;
        add_sample_charges(site);
        if (round % 2 == 1) add_garbled_records(site, dice);
        // Taken after the garbling, so garbled records that count as billed are protected as well.
        const std::vector<std::string> billed = billed_charges(site);
        const std::vector<std::string> before = site.records(std::string(job.file));

        std::optional<Operator> op;
        // The limit is tested between scripts, so a long one may run past it: 60 keys begun at
        // 4999 end at 5059.
        for (std::size_t typed = 0; typed < keys_per_site;) {
            if (!op || op->has_ended()) {
                // Modules change with every start on the same site, so a program also meets
                // records written under other settings.
                choose_modules(site.settings, dice);
                op.emplace(site, program_of(job), Start{.option = std::string(job.option)});
                op->type(parse_keys(dice.one_in(2) ? job.opening : job.opening.empty() ? "" : "1\n"));
            }
            // Keys go in one at a time, so that an error window is noticed before the next key can
            // close it.
            for (const Key key : random_keys(dice, job)) {
                if (op->has_ended()) break;
                op->type(std::vector{key});
                // Other errors are fair answers to random keys; only this one fails the test, and
                // ends it at once.
                ASSERT_NE(error_shown(*op), ErrorNumber::bad_call) << "on site " << round << op->screen_text();
                ++typed;
            }
        }
        // New billed charges may appear, but each earlier one must still be there unchanged.
        EXPECT_THAT(billed_charges(site), testing::IsSupersetOf(billed)) << "on site " << round;
        if (site.records(std::string(job.file)) != before) ++sites_written;
    }
    // Without this, keys that never got as far as a save would pass the test.
    EXPECT_GT(sites_written, 0) << "the keys never saved a record";
    report_total(job.name() + ": " + std::to_string(sites * keys_per_site) + " random keys on " +
                 std::to_string(sites) + " sites, records saved on " + std::to_string(sites_written));
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachProgram, RandomKeys, testing::ValuesIn(main_jobs().begin(), main_jobs().end()),
                         [](const auto& test) { return test.param.name(); });

}  // namespace
}  // namespace jc::test
