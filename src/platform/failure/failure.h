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
// A told failure is one the user already knows of (a question declined, a
// message shown by a "try, then show" operation): it stops the work and
// shows nothing more.
class [[nodiscard]] Failure {
public:
    // What a caller may branch on beside the message: the database's file
    // held by another program, the database opened for reading only, a
    // statement meant for one row that found none, or several.
    enum class Kind { other, busy, readOnly, notFound, severalRows };

    Failure() = default;
    explicit Failure(std::string message, Kind kind = Kind::other)
        : state_(State::toShow), kind_(kind), message_(std::move(message)) {}
    static Failure told(Kind kind = Kind::other) {
        Failure f;
        f.state_ = State::told;
        f.kind_ = kind;
        return f;
    }

    bool failed() const { return state_ != State::succeeded; }
    // Whether there is anything left to show: a failure not already told.
    bool toShow() const { return state_ == State::toShow; }
    bool wasTold() const { return state_ == State::told; }
    Kind kind() const { return kind_; }
    bool is(Kind kind) const { return failed() && kind_ == kind; }
    // Empty for success and for a failure already told.
    const std::string& message() const { return message_; }
    // The same failure once its message has been shown: its kind stays.
    Failure shown() const { return failed() ? told(kind_) : Failure(); }

private:
    enum class State { succeeded, toShow, told };
    State state_ = State::succeeded;
    Kind kind_ = Kind::other;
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
