// Collects the sample records of one file, to be loaded together.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/layout.h"
#include "site/site_files.h"

namespace jc {

template <class RecordLayout>
class SampleFile : public Record<RecordLayout> {
public:
    // A column of a table of records. Numbers are stored right-justified.
    struct Column {
        Field field;
        bool number = false;
    };

    // Adds a record for each row, on top of what the buffer already holds.
    void add(const std::vector<Column>& columns, std::initializer_list<std::vector<std::string_view>> rows) {
        const std::string shared = this->whole.text();
        for (const auto& row : rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                const Column& column = columns.at(i);
                if (column.number) {
                    column.field.set_right(row[i]);
                } else {
                    column.field.set(row[i]);
                }
            }
            lines_ << this->whole.view() << '\n';
            this->whole.set(shared);
        }
    }

    void load(const std::string& directory, const std::string& file) { load_records(directory, file, lines_); }

private:
    std::stringstream lines_;
};

}  // namespace jc
