/*
 * Keeps the layouts of the keyed files in code and turns them into dictionary entries and back.
 * dictionary_entry_for writes the numbers that definition_in reads, so both must keep the same
 * order: for each key its count of segments, then a start and a length per segment, and a 0 after
 * the last key. Keys are numbered from 0 by their place in the list, so reordering them changes
 * what callers find.
 */
#include "datafiles/dictionary.h"

#include "datafiles/charge_records.h"
#include "datafiles/master_records.h"
#include "runtime/error.h"

namespace jc {
namespace {

template <class RecordLayout>
FileDefinition by_code(KeyDefinition code) {
    return {RecordLayout::length, false, {std::move(code)}};
}

template <class RecordLayout>
FileDefinition with_duplicates(std::vector<KeyDefinition> keys) {
    return {RecordLayout::length, true, std::move(keys)};
}

// The order of segments decides the sorting, not their place in the record: employee stands last
// in the record but leads the second key, which brings each employee's days together.
FileDefinition jcmaster_definition() {
    constexpr KeySegment client{1, 4}, job{5, 4}, category{9, 3}, type{12, 1}, charge_class{30, 1};
    constexpr KeySegment year{31, 2}, month{33, 2}, day{35, 2}, employee{37, 3};
    return with_duplicates<JobMasterRecord>({
        {client, job, category, type, charge_class, year, month, day},
        {employee, year, month, day, client, job, category},
    });
}

// The type closes each key and keeps apart rates whose other fields agree, such as types 4 and 5,
// which share the last key.
FileDefinition jcrates_definition() {
    constexpr KeySegment type{1, 1}, client{2, 4}, job{6, 4}, employee{10, 3}, category{13, 3};
    return with_duplicates<RateRecord>({
        {client, employee, type},
        {client, job, employee, type},
        {client, category, type},
        {client, job, category, type},
    });
}

}  // namespace

std::vector<KnownFile> known_files() {
    return {
        {"VNIDX", by_code<FileDictionaryEntry>({{1, 8}})},
        {"JCMASTER", jcmaster_definition()},
        {"JCRATES", jcrates_definition()},
        {"KMBILEST", with_duplicates<ModuleEstimateRecord>({{{1, 4}}, {{1, 4}, {40, 4}, {9, 3}}})},
        {"JCCONTRL", by_code<ProductionControlRecord>({{1, 1}})},
        {"CLIENT", by_code<ClientRecord>({{1, 4}})},
        {"JOB", by_code<JobRecord>({{1, 4}, {5, 4}})},
        {"BILLCAT", by_code<BillingCategoryRecord>({{1, 3}})},
        {"EMPLOYEE", by_code<EmployeeRecord>({{1, 3}})},
        {"WTCAT", by_code<ReportCategoryRecord>({{1, 3}})},
        {"JCSHAND", by_code<ShorthandRecord>({{1, 2}})},
        {"VNVENDOR", by_code<VendorRecord>({{1, 4}})},
        {"GLACCTNN", by_code<GlAccountRecord>({{1, 7}})},
        {"JCOKJOBS", by_code<ApprovedJobRecord>({{1, 4}, {5, 4}})},
        {"JCTAX", by_code<TaxRecord>({{1, 1}})},
        {std::string(station_log_entry), with_duplicates<AuditLogRecord>({{{1, 1}}}), true},
        {"JCTIMADJ", with_duplicates<TimeAdjustmentRecord>({{{1, 1}}}), true},
    };
}

FileDefinition definition_in(const FileDictionaryEntry& entry) {
    FileDefinition definition{whole_value(entry.page_size), entry.create_flag == "Y"};
    int element = 1;
    const auto next_number = [&] {
        // Checked before each read, so a count that is far too large, such as 9999, ends in the
        // error and not in a read beyond the list.
        if (element > FileDictionaryEntry::key_definition_count) {
            throw Error(
                ErrorNumber::bad_dictionary_entry,
                "The key list of the dictionary entry " + std::string(trim(entry.dictionary_name)) + " has no end.");
        }
        return whole_value(entry.key_definition(element++));
    };
    for (int segments = next_number(); segments >= 1; segments = next_number()) {
        // The numbers 2, 1, 4, 9, 3, 0 give one key with segments {1, 4} and {9, 3}. Braces
        // evaluate from left to right, so the start is read before the length; ordinary call
        // arguments would not promise that.
        KeyDefinition& key = definition.keys.emplace_back();
        while (std::ssize(key) < segments) key.push_back({next_number(), next_number()});
    }
    return definition;
}

std::string dictionary_entry_for(const KnownFile& file) {
    const Record<FileDictionaryEntry> entry;
    entry.dictionary_name.set(file.name);
    entry.page_size.set_right(std::to_string(file.definition.record_length));
    entry.create_flag.set(file.definition.duplicates ? "Y" : "N");
    int element = 1;
    const auto add = [&](auto number) { entry.key_definition(element++).set_right(std::to_string(number)); };
    for (const KeyDefinition& key : file.definition.keys) {
        add(key.size());
        for (const auto [start, length] : key) {
            add(start);
            add(length);
        }
    }
    // Without this 0 definition_in would take whatever follows as another key.
    add(0);
    return entry.whole.text();
}

}  // namespace jc
