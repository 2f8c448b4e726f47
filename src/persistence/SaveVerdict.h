#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "persistence/SaveInvariants.h"

namespace myrmica {

// Collects the first rule a save breaks; later checks are skipped once one has failed.
class SaveVerdict {
public:
    bool ok() const { return problem_.empty(); }
    std::string Take() { return std::move(problem_); }

    void Fail(std::string problem) {
        if (ok()) problem_ = std::move(problem);
    }
    // `where` is named by its two parts, put together only for a value out of range: a save
    // holds thousands of values, and nearly always all of them are fine.
    void Within(std::string_view where, std::string_view field, std::int64_t value, std::int64_t least, std::int64_t most) {
        if (ok() && (value < least || value > most))
            Fail(std::string(where) + std::string(field) + " is " + std::to_string(value) + ", outside " + std::to_string(least) + " to " +
                 std::to_string(most));
    }
    void Within(std::string_view where, std::int64_t value, std::int64_t least, std::int64_t most) {
        Within(where, {}, value, least, most);
    }
    void Count(std::string_view where, std::string_view field, std::int64_t value, std::int64_t max = SaveInvariants::kMaxCount) {
        Within(where, field, value, 0, max);
    }
    void Count(std::string_view where, std::int64_t value, std::int64_t max = SaveInvariants::kMaxCount) { Count(where, {}, value, max); }
    template <class Enum>
    void InRange(std::string_view where, std::string_view field, Enum value, Enum last) {
        Count(where, field, static_cast<std::int64_t>(value), static_cast<std::int64_t>(last));
    }
    template <class Enum>
    void InRange(std::string_view where, Enum value, Enum last) {
        InRange(where, {}, value, last);
    }

private:
    std::string problem_;
};

} // namespace myrmica
