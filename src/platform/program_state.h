// Program-wide state kept with its start value: a module global, a service's installed backend,
// a table the program's composition fills. Each is kept where it is defined:
//
//     int g_nPinX = 0;
//     ZV_PROGRAM_STATE(g_nPinX);
//
// The tests take the start values once the program is composed (TakeStartValues) and put them
// all back before every test (RestoreStartValues), so that no test sees what the one before it
// left. The application never takes them; keeping a variable costs it a registration.
//
// What is not kept: serial numbers and generations that only count up (set back, they would
// let a stale copy pass for a current one) and caches of what a sheet or a file gives. A flag
// that says a registration already ran is kept like the list the registration adds to: put
// back apart from each other, the list would lose its entry while the flag says it is there.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace program_state {

class Entry {
public:
    explicit Entry(std::string name);
    virtual ~Entry();
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    virtual void Take() = 0;
    virtual void Restore() = 0;
    // Where the variable lies, and its size.
    virtual const void* Address() const = 0;
    virtual std::size_t Size() const = 0;
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// Whether TakeStartValues has run.
bool StartValuesTaken();

// Every element of an array, each member of anything else.
template <class T>
void Assign(T& to, const T& from) {
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i) Assign(to[i], from[i]);
    } else {
        to = from;
    }
}

template <class T>
class Kept final : public Entry {
public:
    Kept(std::string name, T& var) : Entry(std::move(name)), var_(var) {}
    void Take() override {
        if (!saved_) saved_ = std::make_unique<Box>();
        Assign(saved_->value, var_);
    }
    void Restore() override {
        if (saved_) Assign(var_, saved_->value);
    }
    const void* Address() const override { return &var_; }
    std::size_t Size() const override { return sizeof(T); }

private:
    struct Box {
        T value{};
    };
    T& var_;
    std::unique_ptr<Box> saved_;
};

// Keeps each of `vars`, named by `names` (their names as written, separated by commas).
class KeptGroup {
public:
    template <class... T>
    explicit KeptGroup(const char* names, T&... vars) {
        std::size_t at = 0;
        (entries_.push_back(std::make_unique<Kept<T>>(NextName(names, at), vars)), ...);
        // A variable that comes into being after the start values were taken (a function's
        // static, at its first call) starts from its value now.
        if (StartValuesTaken())
            for (const auto& e : entries_) e->Take();
    }

private:
    // The next name of the list from `at` on, without its spaces.
    static std::string NextName(const char* names, std::size_t& at);
    std::vector<std::unique_ptr<Entry>> entries_;
};

// The value of every kept variable now is its start value.
void TakeStartValues();
// Every kept variable back to its start value (nothing before TakeStartValues).
void RestoreStartValues();
// The names of the kept variables, in the order they were registered.
std::vector<std::string> KeptNames();
// Where each kept variable lies: its first byte and its size, in the same order.
std::vector<std::pair<const void*, std::size_t>> KeptPlaces();

}  // namespace program_state

#define ZV_PROGRAM_STATE_CAT2(a, b) a##b
#define ZV_PROGRAM_STATE_CAT(a, b) ZV_PROGRAM_STATE_CAT2(a, b)
// Keeps each variable named (of static storage, declared before this line) with its start value.
#define ZV_PROGRAM_STATE(...)                                                      \
    [[maybe_unused]] static const ::program_state::KeptGroup ZV_PROGRAM_STATE_CAT( \
        zvKept_, __COUNTER__) { #__VA_ARGS__, __VA_ARGS__ }
