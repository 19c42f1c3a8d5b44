// Saving, starting and searching in the programs whose record is one charge.
#include "bench/bare.h"
#include "bench/driving.h"
#include "bench/measure.h"
#include "bench/subjects.h"
#include "programs/abentry/abentry.h"
#include "programs/bhentry/bhentry.h"
#include "programs/esentry/esentry.h"
#include "programs/mxentry/mxentry.h"
#include "programs/opentry/opentry.h"
#include "programs/rtentry/rtentry.h"
#include "programs/tsjob/tsjob.h"

namespace jc::bench {
namespace {

using test::Operator;

constexpr int rounds = 101;
constexpr int searched_job = 0;

struct ChargeProgram {
    const char* name;
    Ending (*run)(Platform&);
    const char* save = "save";  // names a fourth write, which the bare side does not make
};

constexpr ChargeProgram charge_programs[] = {
    {"TSJOB", run_tsjob},
    {"OPENTRY", run_opentry},
    {"MXENTRY", run_mxentry},
    {"ABENTRY", run_abentry, "save and posting"},
    {"RTENTRY", run_rtentry, "save and job flag"},
    {"ESENTRY", run_esentry},
    {"BHENTRY", run_bhentry},
};

// A new job each time, since some programs allow a job only one record of their kind.
Pair saves(const ChargeProgram& program, Agency& agency) {
    Clerk clerk(agency, program.name, program.run, "001");
    BareStation bare(agency.site().data_path(), "001");
    int job = searched_job;
    const Round our_save = [&] {
        clerk.fill_in(++job);
        return clerk.save();
    };
    const Round bare_save = [&] {
        const std::string charge = agency.charge(agency.charge_count() + job);
        return seconds_of([&] { bare.save(charge); });
    };
    return side_by_side(rounds, our_save, bare_save);
}

Round start(const ChargeProgram& program, Agency& agency) {
    return [&program, &site = agency.site()] {
        const auto started = Clock::now();
        const Operator op(site, program.run);
        const double seconds = seconds_since(started);
        expect(op.sees(entry_commands));
        return seconds;
    };
}

// In a program just started, which has nothing of the file in memory yet.
Round search(const ChargeProgram& program, Agency& agency) {
    Clerk clerk(agency, program.name, program.run, "001");
    clerk.fill_in(searched_job);
    clerk.save();
    return [&program, &agency] {
        Operator op(agency.site(), program.run);
        const double seconds = seconds_to_answer(op, "<F4>" + agency.keys_for_job(searched_job) + "<F9>");
        expect(op.sees(record_commands));
        return seconds;
    };
}

}  // namespace

void measure_programs(Table& table, Agencies& agencies) {
    Agency& large = agencies.large;
    Agency& small = agencies.small;
    for (const ChargeProgram& program : charge_programs) {
        table.heading(program.name + std::string(", on 1,000,000 charges"));
        table.ratio(program.save + std::string(" / 3 bare durable writes"), saves(program, large), 1.5);
        table.ratio("search by client and job / the same on 1,000",
                    side_by_side(rounds, search(program, large), search(program, small)), 2);
        table.ratio("start / the same on 1,000", side_by_side(rounds, start(program, large), start(program, small)), 2);
    }
}

}  // namespace jc::bench
