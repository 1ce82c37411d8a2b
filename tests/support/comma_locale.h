#pragma once
// For a test of numbers read and written while the process's numeric locale
// writes a comma before the decimals (as a library or a platform plugin may
// set it): mk_MK, else de_DE, until this ends.
#include <clocale>
#include <string>

namespace testing_support {

class CommaLocale {
public:
    CommaLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* name : {"mk_MK.UTF-8", "de_DE.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name)) {
                name_ = name;
                return;
            }
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Whether a comma locale is in force; the test cannot show anything without one.
    bool inForce() const { return !name_.empty() && *std::localeconv()->decimal_point == ','; }
    const std::string& name() const { return name_; }

private:
    const std::string previous_;
    std::string name_;
};

}  // namespace testing_support
