// The one table that a run prints: each figure beside its counterpart, with its target and whether it is met.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace jc::bench {

enum class Unit { seconds, megabytes, percent };

// A figure and what it is held against, both taken in the same run.
struct Pair {
    double ours = 0;
    double beside = 0;
};

class Table {
public:
    void heading(const std::string& text);

    // Our time may be at most `times` the one beside it.
    void ratio(const std::string& figure, Pair seconds, double times);
    // Our time may be longer than the one beside it by at most `more` seconds.
    void margin(const std::string& figure, Pair seconds, double more);
    // Our figure must stay under `limit`; the one beside it is only there to give a scale.
    void ceiling(const std::string& figure, Unit unit, double ours, double limit, std::optional<double> beside = {});
    // A subject that could not be measured counts as missed.
    void failure(const std::string& subject);

    int missed() const { return missed_; }
    void print(std::ostream& out) const;

private:
    void add(const std::string& figure, Unit unit, double ours, std::optional<double> beside, const std::string& target,
             bool met);

    std::vector<std::vector<std::string>> rows_{{"", "ours", "beside", "ratio", "target", ""}};
    int missed_ = 0;
};

}  // namespace jc::bench
