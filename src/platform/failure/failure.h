#pragma once
// How every operation that can fail says so: by returning what the user must
// be told, never by showing it. The window that asked decides how (a message
// box, a refusal that puts the focus back, a line in the status bar).
#include <string>
#include <utility>

namespace outcome {

// A failure as the user is to be told it: one message in the system's
// language that already names what failed (the file, the box, the row) and
// why (the system's reason, SQLite's message). A default one is success.
// `told()` is a failure the user already knows of (a question declined, a
// message shown by a "try, then show" operation): it stops the work and
// shows nothing more.
class [[nodiscard]] Failure {
public:
    Failure() = default;
    explicit Failure(std::string message) : failed_(true), message_(std::move(message)) {}
    static Failure told() { return Failure(std::string()); }

    bool failed() const { return failed_; }
    // Whether there is anything left to show: a failure not already told.
    bool toShow() const { return failed_ && !message_.empty(); }
    const std::string& message() const { return message_; }

private:
    bool failed_ = false;
    std::string message_;
};

// A value, or the failure that kept it from being made.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_.failed(); }
    const Failure& failure() const { return failure_; }
    T& value() { return value_; }
    const T& value() const { return value_; }

private:
    T value_{};
    Failure failure_;
};

}  // namespace outcome
